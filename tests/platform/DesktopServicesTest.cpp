/*
 * Checks that a file is handed to the desktop's default program for its type, by running one test
 * in two roles. The parent builds a fake desktop in a temporary folder, starts its own executable
 * again with the environment pointing there, and waits for it. The child, known by an environment
 * variable, makes the open calls and reports through its exit code. The parent then reads the
 * arguments that the fake program wrote down.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/InstallPlatformHosts.h"
#include "platform/core/DesktopServices.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kChildFolder = "VANTREL_DESKTOP_TEST_FOLDER";

// The desktop's own folders of the test: a fake calendar program is the default of text/calendar
// and records its arguments; no other program is known.
void DesktopServicesTestDesktop(const fs::path& root) {
    fs::create_directories(root / "data/applications");
    fs::create_directories(root / "config");
    fs::create_directories(root / "none");
    const fs::path program = root / "calendar-program";
    // The script writes to args.tmp and renames it, so once args exists its contents are complete.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (root / "args.tmp").string()
                           << "'\nmv '" << (root / "args.tmp").string() << "' '" << (root / "args").string()
                           << "'\n";
    fs::permissions(program, fs::perms::owner_all);
    std::ofstream(root / "data/applications/vantrel-test-calendar.desktop")
        << "[Desktop Entry]\nType=Application\nName=Test Calendar\nExec=" << program.string()
        << " %f\nMimeType=text/calendar;\n";
    std::ofstream(root / "config/mimeapps.list")
        << "[Default Applications]\ntext/calendar=vantrel-test-calendar.desktop\n";
}

// Runs this test again in a process of its own with the desktop's folders of root: GIO reads
// them once a process.
int DesktopServicesTestRunChild(const fs::path& root) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Inherited XDG_ entries are dropped, so the four set below have no duplicates and the
        // user's real desktop settings stay out.
        if (entry.rfind("XDG_", 0) != 0) env.push_back(entry);
    }
    env.push_back(std::string(kChildFolder) + "=" + root.string());
    env.push_back("XDG_DATA_HOME=" + (root / "data").string());
    env.push_back("XDG_CONFIG_HOME=" + (root / "config").string());
    env.push_back("XDG_DATA_DIRS=" + (root / "none").string());
    env.push_back("XDG_CONFIG_DIRS=" + (root / "none").string());
    std::vector<char*> envp;
    // These pointers go into the strings of env, which must not grow or change from here until the
    // spawn.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=DesktopServices.TheDefaultCalendarProgramOpensTheFile";
    std::vector<char*> argv = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child that was killed by a signal has no exit code and counts as -1; failed expectations
    // in the child give a nonzero code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The calendar program is the desktop's default of text/calendar, started on the file; a type no
// program takes is told apart from a failed start.
TEST(DesktopServices, TheDefaultCalendarProgramOpensTheFile) {
    // The child's role: it returns before the code below, which would otherwise spawn another
    // child.
    if (const char* folder = std::getenv(kChildFolder)) {
        InstallPlatformHosts();
        plat::IDesktopServices* desktop = plat::DesktopServices_Get();
        ASSERT_NE(desktop, nullptr);
        const fs::path root = folder;
        EXPECT_EQ(desktop->OpenWithDefaultApplication("text/calendar", (root / "Plan.ics").string()),
                  plat::IDesktopServices::kOpened);
        EXPECT_EQ(
            desktop->OpenWithDefaultApplication("application/x-vantrel-none", (root / "Plan.ics").string()),
            plat::IDesktopServices::kNoApplication);
        UninstallPlatformHosts();
        return;
    }
    InstallPlatformHosts();
    const bool desktop = plat::DesktopServices_Get() != nullptr;
    UninstallPlatformHosts();
    if (!desktop) GTEST_SKIP() << "built without the desktop's services";
    testsupport::TempDir dir;
    DesktopServicesTestDesktop(dir.path());
    std::ofstream(dir / "Plan.ics") << "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
    ASSERT_EQ(DesktopServicesTestRunChild(dir.path()), 0);
    const fs::path args = dir.path() / "args";
    // The program may still be running after the child has exited, so its file is awaited for at
    // most 250 * 20 ms = 5 s. If it never appears, the text stays empty and the comparison fails.
    for (int i = 0; i < 250 && !fs::exists(args); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(args);
    std::stringstream text;
    text << in.rdbuf();
    // The script prints one line for each argument, so this also proves that the path was the sole
    // argument.
    EXPECT_EQ(text.str(), (dir.path() / "Plan.ics").string() + "\n");
}
