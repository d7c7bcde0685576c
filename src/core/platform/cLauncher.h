// Starts desktop programs with an argument vector (never through a shell) and does not wait for them.
#pragma once

#include "core/cTypes.h"

#include <string>
#include <vector>

class cStr;

class cLauncher {
public:
    cLauncher() = delete;

    static constexpr Int kNoErr = 0;
    static constexpr Int kParamErr = -50;
    // The program is not installed (not found on the PATH).
    static constexpr Int kProgramNotFound = -10814;
    static constexpr Int kLaunchFailed = -10810;

    // Runs program (looked up on the PATH) with args as its arguments.
    static Int Launch(const std::string& program, const std::vector<std::string>& args);
    // Opens an address or a file with the desktop's handler (xdg-open). A text that is empty or
    // begins with '-' (it would be read as an option) is refused with kParamErr.
    static Int OpenURL(const cStr& address);
    // Composes a mail with the desktop's mail program (xdg-email), e.g. {"--attach", path}.
    static Int ComposeMail(const std::vector<std::string>& args);
};
