#include "core/platform/cLauncher.h"

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

extern char** environ;

Int cLauncher::Launch(const std::string& program, const std::vector<std::string>& args) {
    if (program.empty()) return kParamErr;
    std::vector<std::string> all;
    all.reserve(args.size() + 1);
    all.push_back(program);
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The program itself ignores SIGXFSZ; what it starts gets the signal's default action back.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
        W_Bug(("cLauncher::Launch - cannot start " + program + ": " + std::strerror(rc)).c_str());
        return rc == ENOENT ? kProgramNotFound : kLaunchFailed;
    }
    // The handler may run long; a detached waiter reaps the child so that no zombie is left.
    try {
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        }).detach();
    } catch (const std::system_error&) {
        // Without a waiter the finished child stays a zombie until the program ends; it was started.
    }
    return kNoErr;
}

Int cLauncher::OpenURL(const cStr& address) {
    std::string text;
    address.Str_Get_UTF8string(text);
    if (text.empty() || text[0] == '-') return kParamErr;
    return Launch("xdg-open", {text});
}

Int cLauncher::ComposeMail(const std::vector<std::string>& args) { return Launch("xdg-email", args); }
