/*
 * Works out the standard paths from the environment, the account database, user-dirs.dirs and
 * /proc/self/exe. Nothing is cached, so a changed variable takes effect at the next call. Home
 * feeds ConfigHome, on which the user's settings and directories rest, and ApplicationPath feeds
 * SharedDataFolder. Folders are created only in ConfigHome, and so also by calls that go through
 * it.
 */
#include "storage/appdata/StandardFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "storage/file/detail/FileSys.h"

#ifndef VANTREL_INSTALL_DATA_DIR
#define VANTREL_INSTALL_DATA_DIR "/usr/local/share/vantrel-schedule"
#endif
#ifndef VANTREL_DATA_DIR_FROM_BIN
#define VANTREL_DATA_DIR_FROM_BIN "../share/vantrel-schedule"
#endif

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Creates the missing levels of an absolute path with the mode.
void MakePath(const std::string& path, unsigned mode) {
    if (path.empty() || FileSys::IsDir(path)) return;
    // Climbs to the first level that exists and creates folders on the way back, so each parent is
    // there before its child.
    MakePath(FileSys::Parent(path), mode);
    FileSys::MakeFolder(path, mode);
}

}  // namespace

namespace StandardFolders {

std::string Home() {
    std::string home = Env("HOME");
    if (!home.empty() && home[0] == '/') return FileSys::Normalize(home);
    // sysconf returns -1 when the system states no limit, hence the fallback of 16384 bytes.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size_t(size > 0 ? size : 16384));
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        return FileSys::Normalize(found->pw_dir);
    return "/";
}

std::string ConfigHome() {
    std::string dir = Env("XDG_CONFIG_HOME");
    // Relative values are to be ignored, as the base directory rules say.
    if (dir.empty() || dir[0] != '/') dir = FileSys::Join(Home(), ".config");
    dir = FileSys::Normalize(dir);
    MakePath(dir, 0700);
    return dir;
}

std::string UserSettingsFolder() { return FileSys::Join(ConfigHome(), kAppFolderName); }

std::string UserSetting(const char* variable, const char* fileName) {
    // A variable that is set but empty does not count, and the file is read instead.
    if (const char* v = std::getenv(variable); v && *v) return v;
    std::ifstream in(FileSys::Join(UserSettingsFolder(), fileName));
    std::string line;
    if (in && std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        return line;
    }
    return std::string();
}

std::string UserDir(const std::string& key) {
    const std::string home = Home();
    const std::string var = "XDG_" + key + "_DIR";
    std::string value;
    std::ifstream in(FileSys::Join(ConfigHome(), "user-dirs.dirs"));
    for (std::string line; std::getline(in, line);) {
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] == '#' || line.compare(at, var.size() + 1, var + "=") != 0)
            continue;
        std::string v = line.substr(at + var.size() + 1);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // The loop goes on after a match, so the last matching line of the file wins.
        value = v;
    }
    if (value.empty()) value = Env(var.c_str());
    // With a home of /home/u, "$HOME/Papers" becomes /home/u/Papers. Other variables are not
    // expanded, and a value that is still not absolute gives the home folder.
    if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
    if (value.empty() || value[0] != '/') return home;
    value = FileSys::Normalize(value);
    return FileSys::IsDir(value) ? value : home;
}

std::string SharedDataFolder() {
    std::string dir = Env("VANTREL_DATA_DIR");
    if (dir.empty()) {
        // The installed layout, wherever the installation was put; else the configured place.
        const std::string app = ApplicationFolder();
        // A program in /opt/v/bin looks for /opt/v/share/vantrel-schedule when the default
        // relative path is built in.
        const std::string beside =
            app.empty() ? std::string() : FileSys::Normalize(FileSys::Join(app, VANTREL_DATA_DIR_FROM_BIN));
        dir = !beside.empty() && FileSys::IsDir(beside) ? beside : std::string(VANTREL_INSTALL_DATA_DIR);
    }
    return FileSys::Normalize(dir);
}

std::string ApplicationPath() {
    char buf[4096];
    // readlink adds no terminator, so one byte is kept back for it.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return std::string();
    buf[n] = '\0';
    return buf;
}

std::string ApplicationFolder() { return FileSys::Parent(ApplicationPath()); }

}  // namespace StandardFolders
