// kadres: reads game data exactly as the game does, for content authors and
// for checking data by hand. "--help" prints the usage on stdout. Every
// failure is one line on stderr and a non-zero status (2 for a misused
// command line, which the usage follows); passwords are never printed.

#include "KadresCommands.h"
#include "KadresOptions.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: kadres cat [--root DIR] [--mount REPO[:PASSWORD]]... REFERENCE\n"
    "       kadres list [--root DIR] [--mount REPO[:PASSWORD]]...\n"
    "       kadres pack IN OUT\n"
    "       kadres unpack IN OUT\n"
    "       kadres string [--root DIR] [--lang L] [--password P] ID\n"
    "       kadres --help\n"
    "DIR defaults to ./Resources; repositories mount in the order given.\n";

// "--help" anywhere before "--" asks for the usage, whatever else is given.
bool asksForHelp(const std::vector<std::string>& args) {
    const auto optionsEnd = std::find(args.begin(), args.end(), "--");
    return std::find(args.begin(), optionsEnd, "--help") != optionsEnd;
}

void run(const kadres::Options& options) {
    using Command = void (*)(const kadres::Options&);
    static const std::map<std::string, Command> commands = {
        {"cat", [](const kadres::Options& o) { kadres::catReference(o, std::cout); }},
        {"list", [](const kadres::Options& o) { kadres::listReferences(o, std::cout); }},
        {"pack", kadres::packFile},
        {"unpack", kadres::unpackFile},
        {"string", [](const kadres::Options& o) { kadres::printString(o, std::cout); }},
    };
    auto command = commands.find(options.command);
    if (command == commands.end()) throw kadres::UsageError("unknown command '" + options.command + "'");
    command->second(options);
    std::cout.flush();
    if (!std::cout) throw kadres::Failure("cannot write to standard output");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (asksForHelp(args)) {
        std::cout << kUsage;
        return std::cout.flush() ? 0 : 1;
    }
    try {
        run(kadres::parseOptions(args));
        return 0;
    } catch (const kadres::UsageError& error) {
        std::cerr << "kadres: " << error.what() << '\n' << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kadres: " << error.what() << '\n';
        return 1;
    }
}
