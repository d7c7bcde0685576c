// Runs a command of the desktop tests to its end: no display, a private home and the sanitizers'
// options of the test run, its output and errors gathered into one text.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace apptest {

struct ProcessResult {
    // The exit status; -1 when the command could not be started or did not end by itself.
    int status = -1;
    std::string output;
};

// Runs args[0] (a path, or a name looked up on PATH) in folder home, which stands for the home
// and the XDG folders; extraEnv ("NAME=value") replaces the variables of those names.
inline ProcessResult RunProcess(const std::vector<std::string>& args, const std::filesystem::path& home,
                                const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool drop = false;
        // No session bus either: a copy of the program running there would take the files.
        for (const char* name :
             {"DISPLAY=", "WAYLAND_DISPLAY=", "HOME=", "XDG_", "VANTREL_", "DBUS_SESSION_BUS_ADDRESS="})
            drop = drop || v.rfind(name, 0) == 0;
        if (!drop) env.push_back(v);
    }
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        env.push_back(std::string(var) + "=" + home.string());
    env.push_back("VANTREL_DEBUG_LOG=0");
    if (!getenv("LSAN_OPTIONS"))
        env.push_back("LSAN_OPTIONS=suppressions=" + std::string(VANTREL_SOURCE_DIR) +
                      "/tests/lsan.supp:print_suppressions=0");
    for (const std::string& e : extraEnv) {
        const std::string name = e.substr(0, e.find('=') + 1);
        std::erase_if(env, [&](const std::string& v) { return v.rfind(name, 0) == 0; });
        env.push_back(e);
    }
    const std::filesystem::path out = home / ".process-output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addchdir_np(&actions, home.c_str());
    std::vector<std::string> argStore = args, envStore = env;
    std::vector<char*> argv, envp;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    ProcessResult result;
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) {
        result.output = "cannot start " + args[0];
        return result;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    std::filesystem::remove(out);
    return result;
}

// The command's full path when it is on PATH, else empty.
inline std::string FindOnPath(const std::string& name) {
    const char* path = getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return std::string();
}

}  // namespace apptest
