#pragma once
// Command-line parsing of kadres: the command, its options and its operands.

#include <stdexcept>
#include <string>
#include <vector>

namespace kadres {

// A problem with the command line; main prints the usage after it.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bad input of any other kind; main prints it as one line.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Mount {
    std::string path;
    std::string password;
};

struct Options {
    std::string command;
    std::string root = "Resources";
    std::string language;
    std::string password;
    std::vector<Mount> mounts;
    std::vector<std::string> operands;
};

// Options may appear anywhere after the command; "--" ends them.
Options parseOptions(const std::vector<std::string>& args);

}  // namespace kadres
