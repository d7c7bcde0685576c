/*
 * Runs shell commands through a pipe and judges them by exit status, which also serves to probe
 * for the tools.
 */
#include "support/PopplerTools.h"

#include <sys/wait.h>

#include <cstdio>

namespace testsupport {

std::string RunTool(const std::string& command, bool* ok) {
    std::string out;
    FILE* p = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) {
        if (ok) *ok = false;
        return out;
    }
    char buf[4096];
    // Reads to the end before pclose, so a command with much output cannot block on a full pipe.
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = ::pclose(p);
    // A command killed by a signal has no exit status and counts as failed.
    if (ok) *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

bool PopplerToolsPresent() {
    bool ok = false;
    // Joined by &&, the list exits with 0 only when all three names are found.
    RunTool("command -v pdfinfo && command -v pdftotext && command -v pdftoppm", &ok);
    return ok;
}

}  // namespace testsupport
