#pragma once
// The window commands text messages can give ("windows::open::Shop").

#include <string>

namespace KAD {

class KIWindowCommands {
public:
    virtual ~KIWindowCommands() = default;
    // Opens the window of that name; an unknown or empty name opens nothing.
    virtual void openWindow(const std::string& name) = 0;
    // Closes the open window of that name, if there is one.
    virtual void closeWindow(const std::string& name) = 0;
};

}  // namespace KAD
