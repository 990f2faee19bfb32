#pragma once
// Every test program runs with HOME and the XDG folders in a fresh temporary folder,
// set before anything reads them, so no test (nor a program a test starts, which
// inherits the environment) reads or writes the real home or configuration folder.
#include <string>

namespace testsupport {

class IsolatedHome {
public:
    // Makes the folder and points the environment at it; ends the process if it cannot.
    IsolatedHome();
    // Removes the folder and everything written into it.
    ~IsolatedHome();
    IsolatedHome(const IsolatedHome&) = delete;
    IsolatedHome& operator=(const IsolatedHome&) = delete;

    const std::string& Path() const { return path_; }

    // The one this process made, or null: lets a test tell a home made for this run
    // from one the runner happened to leave under the temporary folder.
    static const IsolatedHome* Current();

private:
    std::string path_;
};

} // namespace testsupport
