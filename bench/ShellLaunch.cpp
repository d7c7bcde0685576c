// The program as the user starts and ends it, on a generated 10,000-bar schedule document saved
// as a schedule file: the cold start, from exec to the end of the first paint of the document
// window (which the program reports on the standard error when VANTREL_BENCH_FIRST_PAINT is
// set), and the quit, from Ctrl+Q typed through XTest to the process's exit — also while an
// update check waits on a local server that accepts and never answers. Each runs five times in
// fresh processes with a private home; the first run is reported beside the median. It needs an
// X server (scripts/bench.sh runs it under xvfb-run).
#include <benchmark/benchmark.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchProjectXml.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr long kBars = 10000;
constexpr double kTimeout = 60;

double Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The run's private folder: the document and the program's home, removed when the run ends.
struct LaunchFolder {
    std::string path;
    LaunchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string t = (tmp && *tmp ? tmp : "/tmp") + std::string("/vantrel-bench-launchXXXXXX");
        std::vector<char> name(t.begin(), t.end());
        name.push_back('\0');
        if (mkdtemp(name.data())) path = name.data();
    }
    ~LaunchFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

const LaunchFolder& Folder() {
    static const LaunchFolder folder;
    return folder;
}

std::string DocumentPath() { return Folder().path + "/bench-10000.vrl"; }

// A generated network of 10,000 bars under 100 summaries (links of the four kinds, some with
// lags), written as Project XML on the sample's calendars and made a schedule document by the
// program's own converter (import, then save), so it opens with its views as a user's does. The
// importer takes a task's duration from its start and finish, so each task names both: one to five
// working days from Monday 4 January 2027 at 8:00.
std::string NetworkXML() {
    std::string out = SampleUpToItsTasks();
    if (out.empty()) return {};
    constexpr long kGroups = 100, kPerGroup = kBars / kGroups;
    long uid = 0;
    for (long g = 0; g < kGroups; ++g) {
        ++uid;
        out += "<Task><UID>" + std::to_string(uid) + "</UID><ID>" + std::to_string(uid) +
               "</ID><Name>Phase " + std::to_string(g + 1) +
               "</Name><OutlineLevel>1</OutlineLevel><Summary>1</Summary></Task>\n";
        for (long i = 0; i < kPerGroup; ++i) {
            ++uid;
            out +=
                "<Task><UID>" + std::to_string(uid) + "</UID><ID>" + std::to_string(uid) +
                "</ID><Name>Activity " + std::to_string(g * kPerGroup + i + 1) +
                "</Name><OutlineLevel>2</OutlineLevel><Summary>0</Summary><Start>2027-01-04T08:00:00</Start>"
                "<Finish>2027-01-0" +
                std::to_string(4 + uid % 5) + "T17:00:00</Finish><Duration>PT" +
                std::to_string(8 * (1 + uid % 5)) + "H0M0S</Duration><DurationFormat>7</DurationFormat>";
            if (i > 0) {
                // Finish-to-start on the one before; every seventh also starts with the third one
                // before, a day later, and every eleventh finishes with the second one before.
                AppendPredecessorLink(out, uid - 1, 1, 0);
                if (i >= 3 && i % 7 == 0) AppendPredecessorLink(out, uid - 3, 3, 4800);
                if (i >= 2 && i % 11 == 0) AppendPredecessorLink(out, uid - 2, 0, 0);
                if (i >= 4 && i % 13 == 0) AppendPredecessorLink(out, uid - 4, 2, 2400);
            }
            out += "</Task>\n";
        }
    }
    return out + "</Tasks>\n</Project>\n";
}

bool Document() {
    static const bool saved = [] {
        if (Folder().path.empty()) return false;
        const std::string xml = Folder().path + "/bench-10000.xml", network = NetworkXML();
        if (network.empty()) return false;
        std::ofstream(xml) << network;
        std::string tool = VANTREL_CONVERTER, in = xml, out = DocumentPath();
        char* argv[] = {tool.data(), in.data(), out.data(), nullptr};
        setenv("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR, 1);
        pid_t pid = -1;
        if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
        int status = 0;
        return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }();
    return saved;
}

// A server on 127.0.0.1 that takes every connection and never answers, for the update check
// to wait on.
class SilentServer {
public:
    SilentServer() {
        mFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (mFd < 0 || bind(mFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(mFd, 16) != 0 ||
            getsockname(mFd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        mPort = ntohs(a.sin_port);
        mThread = std::thread([this] {
            while (!mStop) {
                pollfd p{mFd, POLLIN, 0};
                if (poll(&p, 1, 100) > 0) {
                    const int c = accept4(mFd, nullptr, nullptr, SOCK_CLOEXEC);
                    if (c >= 0) mClients.push_back(c);
                }
            }
        });
    }
    ~SilentServer() {
        mStop = true;
        if (mThread.joinable()) mThread.join();
        for (int c : mClients) close(c);
        if (mFd >= 0) close(mFd);
    }
    int Port() const { return mPort; }
    size_t Connections() const { return mClients.size(); }

private:
    int mFd = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::thread mThread;
    std::vector<int> mClients;
};

// One run of the program on the document, its standard error read through a pipe.
class Program {
public:
    explicit Program(const std::string& updateURL) {
        const std::string home = Folder().path + "/home";
        fs::remove_all(home);
        for (const char* sub : {"", "/config", "/data", "/cache", "/runtime"})
            fs::create_directories(home + sub);
        fs::permissions(home + "/runtime", fs::perms::owner_all);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            // A copy already running on the session bus would take the start over.
            if (v.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) == 0 || v.rfind("HOME=", 0) == 0 ||
                v.rfind("XDG_", 0) == 0 || v.rfind("VANTREL_", 0) == 0)
                continue;
            env.push_back(v);
        }
        env.push_back("HOME=" + home);
        env.push_back("XDG_CONFIG_HOME=" + home + "/config");
        env.push_back("XDG_DATA_HOME=" + home + "/data");
        env.push_back("XDG_CACHE_HOME=" + home + "/cache");
        env.push_back("XDG_RUNTIME_DIR=" + home + "/runtime");
        env.push_back("VANTREL_DATA_DIR=" VANTREL_SOURCE_DIR);
        env.push_back("VANTREL_BENCH_FIRST_PAINT=1");
        env.push_back("VANTREL_DEBUG_LOG=1");
        env.push_back("GTK_USE_PORTAL=0");
        env.push_back("GSETTINGS_BACKEND=memory");
        env.push_back("NO_AT_BRIDGE=1");
        if (!updateURL.empty()) env.push_back("VANTREL_UPDATE_URL=" + updateURL);
        std::vector<char*> envp;
        for (auto& v : env) envp.push_back(v.data());
        envp.push_back(nullptr);

        int err[2];
        if (pipe2(err, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = VANTREL_PROGRAM, doc = DocumentPath();
        char* argv[] = {program.data(), doc.data(), nullptr};
        mStart = Now();
        if (posix_spawn(&mPid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) mPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(err[1]);
        mErr = err[0];
    }
    ~Program() {
        if (mPid > 0 && !mEnded) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
        if (mErr >= 0) close(mErr);
    }

    // Reads the standard error until the first-paint line; the seconds from the spawn, or a negative
    // value. The start-up steps' lines of the debug log are kept.
    double FirstPaint() {
        std::string buffer;
        const double limit = Now() + kTimeout;
        while (Now() < limit && mPid > 0) {
            pollfd p{mErr, POLLIN, 0};
            if (poll(&p, 1, 200) <= 0) continue;
            char chunk[4096];
            const ssize_t n = read(mErr, chunk, sizeof chunk);
            if (n <= 0) return -1;
            buffer.append(chunk, size_t(n));
            size_t eol;
            while ((eol = buffer.find('\n')) != std::string::npos) {
                const std::string line = buffer.substr(0, eol);
                buffer.erase(0, eol + 1);
                mTail.push_back(line);
                if (mTail.size() > 8) mTail.erase(mTail.begin());
                if (line.find("UApp_Init - ") != std::string::npos &&
                    line.find(" begins at ") != std::string::npos)
                    mSteps.push_back(line);
                // Timed here, from the spawn: the program's own clock starts after the loader.
                if (line.find("first paint") != std::string::npos) return Now() - mStart;
            }
        }
        return -1;
    }
    // Types Ctrl+Q into the program's window and waits for its exit: the seconds from the key to
    // the exit, negative when it did not end in time or ended with a status other than 0.
    double Quit(Display* display) {
        const unsigned long window = WindowOf(display);
        if (!window) return -1;
        XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
        const KeyCode ctrl = XKeysymToKeycode(display, XK_Control_L), q = XKeysymToKeycode(display, XK_q);
        const double start = Now();
        XTestFakeKeyEvent(display, ctrl, True, 0);
        XTestFakeKeyEvent(display, q, True, 0);
        XTestFakeKeyEvent(display, q, False, 0);
        XTestFakeKeyEvent(display, ctrl, False, 0);
        XFlush(display);
        int status = 0;
        while (Now() < start + kTimeout) {
            const pid_t r = waitpid(mPid, &status, WNOHANG);
            if (r == mPid) {
                mEnded = true;
                const double took = Now() - start;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took : -1;
            }
            usleep(200);
        }
        return -1;
    }
    const std::vector<std::string>& Steps() const { return mSteps; }
    // The last lines the program wrote, for a run that went wrong.
    void PrintTail() const {
        for (const std::string& line : mTail) std::fprintf(stderr, "  | %s\n", line.c_str());
    }

private:
    // The program's largest shown top-level window (the document window, not the menu strip).
    unsigned long WindowOf(Display* display) const {
        const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
        if (pidAtom == None) return 0;
        const double limit = Now() + kTimeout;
        while (Now() < limit) {
            Window root = DefaultRootWindow(display), parent, *children = nullptr;
            unsigned count = 0;
            unsigned long best = 0;
            long bestArea = 0;
            if (XQueryTree(display, root, &root, &parent, &children, &count)) {
                for (unsigned i = 0; i < count; ++i) {
                    Atom type;
                    int format;
                    unsigned long items, after;
                    unsigned char* data = nullptr;
                    XWindowAttributes a;
                    if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                           &format, &items, &after, &data) == Success &&
                        data && items == 1 && pid_t(*reinterpret_cast<unsigned long*>(data)) == mPid &&
                        XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
                        long(a.width) * a.height > bestArea) {
                        best = children[i];
                        bestArea = long(a.width) * a.height;
                    }
                    if (data) XFree(data);
                }
                if (children) XFree(children);
            }
            if (best) return best;
            usleep(10000);
        }
        return 0;
    }

    pid_t mPid = -1;
    int mErr = -1;
    bool mEnded = false;
    double mStart = 0;
    std::vector<std::string> mSteps;
    std::vector<std::string> mTail;
};

Display* OpenDisplay() {
    static Display* display = std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr;
    return display;
}

bool Ready(benchmark::State& state) {
    if (!OpenDisplay()) {
        state.SkipWithError("no X server: run under xvfb-run (scripts/bench.sh does)");
        return false;
    }
    if (!Document()) {
        state.SkipWithError("the 10,000-bar document could not be generated or saved");
        return false;
    }
    return true;
}

// The first repetition's figure, kept for the report beside the median.
void NoteFirst(benchmark::State& state, double& first, double seconds) {
    if (first < 0) first = seconds;
    state.counters["first_ms"] = first * 1e3;
}

void BM_ColdStartToFirstPaint(benchmark::State& state) {
    if (!Ready(state)) return;
    static double first = -1;
    for (auto _ : state) {
        Program program("");
        const double painted = program.FirstPaint();
        if (painted < 0) {
            program.PrintTail();
            state.SkipWithError("the program did not report its first paint");
            return;
        }
        state.SetIterationTime(painted);
        NoteFirst(state, first, painted);
        if (first == painted)
            for (const std::string& step : program.Steps()) std::fprintf(stderr, "  %s\n", step.c_str());
        if (program.Quit(OpenDisplay()) < 0) {
            state.SkipWithError("the program did not end with status 0 after Ctrl+Q");
            return;
        }
    }
}
BENCHMARK(BM_ColdStartToFirstPaint)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void Quit(benchmark::State& state, bool updateWaits) {
    if (!Ready(state)) return;
    static double first[2] = {-1, -1};
    for (auto _ : state) {
        SilentServer server;
        const std::string url =
            updateWaits ? "http://127.0.0.1:" + std::to_string(server.Port()) + "/check" : std::string();
        Program program(url);
        if (program.FirstPaint() < 0) {
            state.SkipWithError("the program did not report its first paint");
            return;
        }
        if (updateWaits) {
            // The heartbeat starts the check a moment after start-up.
            const double limit = Now() + 10;
            while (server.Connections() == 0 && Now() < limit) usleep(1000);
            if (server.Connections() == 0) {
                state.SkipWithError("the update check never reached the local server");
                return;
            }
        }
        const double took = program.Quit(OpenDisplay());
        if (took < 0) {
            state.SkipWithError("the program did not end with status 0 after Ctrl+Q");
            return;
        }
        state.SetIterationTime(took);
        NoteFirst(state, first[updateWaits ? 1 : 0], took);
    }
}

void BM_QuitNoUnsavedDocument(benchmark::State& state) { Quit(state, false); }
BENCHMARK(BM_QuitNoUnsavedDocument)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_QuitWhileUpdateCheckWaits(benchmark::State& state) { Quit(state, true); }
BENCHMARK(BM_QuitWhileUpdateCheckWaits)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
