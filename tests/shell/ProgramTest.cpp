// The program itself, started as a process: its options, its signals and its exit statuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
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

#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

std::string ProgramPath() {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "vantrel-schedule").string();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// One run of the program with a private home, no display and the given variables.
class ProgramRun {
public:
    ProgramRun(std::vector<std::string> args, const std::string& dataDir,
               std::vector<std::string> extraEnv = {})
        : mHome("vantrel-program") {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            bool drop = false;
            // No session bus either: the runs of parallel tests would hand their events over.
            for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "HOME=", "XDG_", "VANTREL_",
                                     "ASAN_OPTIONS=", "DBUS_SESSION_BUS_ADDRESS="})
                drop = drop || v.rfind(name, 0) == 0;
            if (!drop) env.push_back(v);
        }
        for (const char* var :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            env.push_back(std::string(var) + "=" + mHome.str());
        env.push_back("VANTREL_DATA_DIR=" + dataDir);
        env.push_back("VANTREL_DEBUG_LOG=0");
        // The sanitizers as the tests run them, but the program's own handler takes the faults
        // (the sanitizer's would not end the program by the signal).
        const char* asan = std::getenv("ASAN_OPTIONS");
        env.push_back(std::string("ASAN_OPTIONS=") +
                      (asan && *asan ? std::string(asan) + ":" : std::string()) +
                      "handle_segv=0:handle_abort=0");
        if (!std::getenv("LSAN_OPTIONS"))
            env.push_back("LSAN_OPTIONS=suppressions=" + std::string(VANTREL_SOURCE_DIR) +
                          "/tests/lsan.supp:print_suppressions=0");
        // A variable given here replaces the one set above: the first of a name would win.
        for (auto& e : extraEnv) {
            const std::string name = e.substr(0, e.find('=') + 1);
            std::erase_if(env, [&](const std::string& v) { return v.rfind(name, 0) == 0; });
            env.push_back(e);
        }
        mOut = mHome / "stdout.txt";
        mErr = mHome / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, mOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, mErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Whatever the program writes by a relative path stays in its own folder.
        posix_spawn_file_actions_addchdir_np(&actions, mHome.path().c_str());
        args.insert(args.begin(), ProgramPath());
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        mStarted = posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgramRun() {
        if (mPid > 0 && !mWaited) {
            ::kill(mPid, SIGKILL);
            Wait();
        }
    }
    bool Started() const { return mStarted; }
    // Waits for the program to say that its loop runs; the bound only stops a hang.
    bool WaitUntilRunning() {
        for (int i = 0; i < 1200; ++i) {
            if (Out().find("Ctrl+C") != std::string::npos) return true;
            int status = 0;
            if (::waitpid(mPid, &status, WNOHANG) == mPid) {
                mWaited = true;
                mStatus = status;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void Signal(int sig) { ::kill(mPid, sig); }
    int Wait() {
        if (!mWaited) {
            ::waitpid(mPid, &mStatus, 0);
            mWaited = true;
        }
        return mStatus;
    }
    std::string Out() const { return ReadFile(mOut); }
    std::string Err() const { return ReadFile(mErr); }
    const std::filesystem::path& Home() const { return mHome.path(); }

private:
    testsupport::TempDir mHome;
    std::string mOut, mErr;
    pid_t mPid = -1;
    bool mStarted = false;
    bool mWaited = false;
    int mStatus = 0;
};

const std::string kResources = VANTREL_SOURCE_DIR;

}  // namespace

TEST(ProgramTest, SigtermEndsTheProgramInOrderWithStatus0) {
    ProgramRun run({}, kResources);
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.WaitUntilRunning()) << run.Err();
    run.Signal(SIGTERM);
    const int status = run.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << run.Err();
    EXPECT_EQ(WEXITSTATUS(status), 0) << run.Err();
    const std::string err = run.Err();
    EXPECT_EQ(Count(err, "KillHander"), 1u) << err;
    EXPECT_EQ(
        Count(err, "[VRL ERROR] KillHander signaled with SIGTERM [software termination signal from kill]\n"),
        1u)
        << err;
}

TEST(ProgramTest, QuitSignalsAllEndInOrder) {
    const struct {
        int sig;
        const char* line;
    } cases[] = {
        {SIGINT, "[VRL ERROR] KillHander signaled with SIGINT [interrupt]\n"},
        {SIGHUP, "[VRL ERROR] KillHander signaled with signal id = 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sig);
        ProgramRun run({}, kResources);
        ASSERT_TRUE(run.WaitUntilRunning()) << run.Err();
        run.Signal(c.sig);
        const int status = run.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << run.Err();
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(Count(run.Err(), c.line), 1u) << run.Err();
    }
}

// The signal of a file-size limit does not end the program: a write past the limit fails with
// its error instead, and the save that made it reports it. The program runs on and ends in order.
TEST(ProgramTest, TheFileSizeLimitSignalIsIgnored) {
    ProgramRun run({}, kResources);
    ASSERT_TRUE(run.WaitUntilRunning()) << run.Err();
    run.Signal(SIGXFSZ);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    run.Signal(SIGTERM);
    const int status = run.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << run.Err();
    EXPECT_EQ(Count(run.Err(), "KillHander"), 1u) << run.Err();
}

TEST(ProgramTest, SigsegvEndsTheProgramByThatSignal) {
    ProgramRun run({}, kResources);
    ASSERT_TRUE(run.WaitUntilRunning()) << run.Err();
    run.Signal(SIGSEGV);
    const int status = run.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << run.Err();
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    EXPECT_EQ(Count(run.Err(), "[VRL ERROR] KillHander signaled with SIGSEGV [segmentation violation]\n"), 1u)
        << run.Err();
}

TEST(ProgramTest, AnEmptyResourceFolderShowsOneBoxAndEndsWithStatus1) {
    testsupport::TempDir empty("vantrel-empty");
    ProgramRun run({}, empty.str());
    const int status = run.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << run.Err();
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string err = run.Err();
    EXPECT_EQ(Count(err, "[alert] "), 2u) << err;
    EXPECT_EQ(Count(err,
                    "Vantrel Schedule cannot run due to a missing resource file!  Please reinstall Vantrel "
                    "Schedule, restart your computer, and then try again."),
              1u)
        << err;
    EXPECT_EQ(Count(err, "[VRL ERROR] Exception Caught in main(): \"error and type unknown\"\n"), 1u) << err;
    // The general error box comes after.
    EXPECT_GT(err.rfind("Vantrel Schedule has experienced an error"), err.find("Exception Caught")) << err;
    EXPECT_EQ(run.Out().find("Ctrl+C"), std::string::npos);
}

TEST(ProgramTest, OptionsAnswerWithoutStarting) {
    {
        ProgramRun run({"--help"}, kResources);
        const int status = run.Wait();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(run.Out().find("Usage: vantrel-schedule"), std::string::npos);
        EXPECT_EQ(run.Err(), "");
    }
    // The version, also where the data folder is not found; nothing is written into the home.
    for (const std::string& data : {kResources, std::string("/nonexistent-vantrel-data")}) {
        SCOPED_TRACE(data);
        ProgramRun run({"--version"}, data);
        const int status = run.Wait();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(run.Out(), "Vantrel 0.1.0\n");
        EXPECT_EQ(run.Err(), "");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(run.Home()))
            EXPECT_TRUE(entry.path().filename() == "stdout.txt" || entry.path().filename() == "stderr.txt")
                << entry.path();
    }
    {
        ProgramRun run({"--frobnicate"}, kResources);
        const int status = run.Wait();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_NE(run.Err().find("Usage: vantrel-schedule"), std::string::npos);
        EXPECT_EQ(run.Out(), "");
    }
}

// A service that never answers, or cannot be reached, holds up neither the start nor the end:
// the loop runs before any reply could have come, and a quit ends the request under way.
TEST(ProgramTest, ASilentOrUnreachableServiceHoldsUpNeitherStartNorQuit) {
    testsupport::LocalHttpServer server;
    server.Silent();
    const std::string unreachable =
        "http://127.0.0.1:" + std::to_string(testsupport::LocalHttpServer::ClosedPort());
    for (const std::string& url : {server.URL("/check"), unreachable}) {
        SCOPED_TRACE(url);
        ProgramRun run({}, kResources, {"VANTREL_UPDATE_URL=" + url});
        ASSERT_TRUE(run.WaitUntilRunning()) << run.Err();
        if (url != unreachable) {
            ASSERT_TRUE(server.WaitForRequests(1));
            EXPECT_EQ(server.RequestLines()[0].rfind("GET /check?", 0), 0u) << server.RequestLines()[0];
        }
        run.Signal(SIGTERM);
        const int status = run.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << run.Err();
        EXPECT_EQ(WEXITSTATUS(status), 0) << run.Err();
    }
}

TEST(ProgramTest, WithNoServiceAddressNoConnectionIsMade) {
    testsupport::LocalHttpServer server;
    ProgramRun run({}, kResources);
    ASSERT_TRUE(run.WaitUntilRunning()) << run.Err();
    run.Signal(SIGTERM);
    EXPECT_EQ(WEXITSTATUS(run.Wait()), 0);
    EXPECT_EQ(server.Connections(), 0);
}

TEST(ProgramTest, ASettingsFolderThatCannotBeMadeEndsWithStatus1) {
    testsupport::TempDir home("vantrel-blocked");
    const std::string blocker = home / "a-file";
    std::ofstream(blocker) << "x";
    ProgramRun run({}, kResources, {"XDG_CONFIG_HOME=" + blocker});
    const int status = run.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << run.Err();
    EXPECT_EQ(WEXITSTATUS(status), 1) << run.Err();
    EXPECT_EQ(Count(run.Err(), "[alert] Vantrel Schedule cannot create its settings folder."), 1u)
        << run.Err();
    EXPECT_EQ(run.Out().find("Ctrl+C"), std::string::npos);
}

// Without a desktop nobody can answer the notification of an available update: it is passed
// over, and the program still ends in order.
TEST(ProgramTest, AnUpdateFoundWithoutADesktopDoesNotHoldTheProgram) {
    testsupport::LocalHttpServer server;
    server.Answer(200, "<r><available>true</available><message>New</message><version>0.2</version>"
                       "<url>https://example.invalid/get</url></r>");
    ProgramRun run({}, kResources, {"VANTREL_UPDATE_URL=" + server.URL("/check")});
    ASSERT_TRUE(run.WaitUntilRunning()) << run.Err();
    ASSERT_TRUE(server.WaitForRequests(1));
    // The notification comes and, with nobody to answer it, goes (the bound only stops a hang).
    for (int i = 0; i < 600 && run.Err().find("\"Vantrel Schedule Update\"") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(run.Err().find("\"Vantrel Schedule Update\""), std::string::npos) << run.Err();
    run.Signal(SIGTERM);
    const int status = run.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << run.Err();
    EXPECT_EQ(WEXITSTATUS(status), 0) << run.Err();
    EXPECT_EQ(server.RequestLines().size(), 1u);
}

// A file named on the command line that does not open is told of by its alert; the program runs
// on without a document window and ends in order.
TEST(ProgramTest, ANamedFileThatDoesNotOpenIsToldAndTheProgramRunsOn) {
    ProgramRun run({"missing.vrl"}, kResources);
    ASSERT_TRUE(run.WaitUntilRunning()) << run.Err();
    EXPECT_EQ(Count(run.Err(), "[alert] "), 1u) << run.Err();
    EXPECT_NE(run.Err().find("cannot be found"), std::string::npos) << run.Err();
    run.Signal(SIGTERM);
    const int status = run.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << run.Err();
    EXPECT_EQ(WEXITSTATUS(status), 0) << run.Err();
}
