/*
 * Parses the argument list into Options. The first argument is the command. Each later "--name
 * value" pair sets a field, and everything else becomes an operand, in order.
 */
#include "KadresOptions.h"

namespace kadres {

namespace {

// Splits at the first colon only, so a password may contain colons: "a.zip:x:y" gives path "a.zip"
// and password "x:y". Without a colon the password stays empty.
Mount parseMount(const std::string& text) {
    std::size_t colon = text.find(':');
    if (colon == std::string::npos) return {text, {}};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

// Applies one option that takes a value; false when name is not one.
bool applyOption(Options& options, const std::string& name, const std::string& value) {
    if (name == "--root")
        options.root = value;
    else if (name == "--mount")
        options.mounts.push_back(parseMount(value));
    else if (name == "--lang")
        options.language = value;
    else if (name == "--password")
        options.password = value;
    else
        return false;
    return true;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    if (args.empty()) throw UsageError("no command given");
    Options options;
    options.command = args[0];
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and anything not starting with "--" is an operand; once "--" has been seen,
        // even "--root" is an operand.
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            options.operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (i + 1 >= args.size()) {
            throw UsageError("option " + arg + " needs a value");
        } else if (!applyOption(options, arg, args[i + 1])) {
            throw UsageError("unknown option " + arg);
        } else {
            ++i;
        }
    }
    return options;
}

}  // namespace kadres
