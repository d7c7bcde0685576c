// The program end to end, as a user drives it: started on a copy of the sample Project XML file,
// it shows the sample's bars, Ctrl+P shows the print dialog and Escape cancels it, a duration
// typed into the Gantt grid moves the activities after it, Ctrl+S saves through the save panel and
// Ctrl+Q ends the program; started on a damaged copy, it says why it cannot open it. The input is
// synthesized with xdotool on an X server of the test's own; the saved document is then opened
// here and its dates checked. Screenshots of the steps are left for the developer.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "XServer.h"
#include "app/Startup.h"
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/file/cFileInfo.h"
#include "support/TempDir.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using ZOV::RetainPointer;

// What the save changes, computed by hand from the sample: Survey follows Agree the move brief
// (finish to start) and now lasts five working days; Draw the floor plan follows it (finish to
// start, three days); Order new furniture follows Draw (finish to start, one day) and Tell staff
// and clients finishes a day after it (finish to finish, lag one day), over the weekend of 13-14
// March. Agree comes before the edit, and Choose the removal firm starts a day after Survey's
// start (start to start, lag one day): both keep their dates. The calendar works 08:00-17:00 on
// weekdays; its one holiday, 26 March, is later.
struct ExpectedDates {
    const char* activity;
    const char* start;
    const char* finish;
};
constexpr ExpectedDates kExpectedDates[] = {
    {"Agree the move brief", "2027-03-01 08:00", "2027-03-02 17:00"},
    {"Survey the new floor", "2027-03-03 08:00", "2027-03-09 17:00"},
    {"Choose the removal firm", "2027-03-04 08:00", "2027-03-05 17:00"},
    {"Draw the floor plan", "2027-03-10 08:00", "2027-03-12 17:00"},
    {"Order new furniture", "2027-03-15 08:00", "2027-03-15 17:00"},
    {"Tell staff and clients", "2027-03-15 08:00", "2027-03-15 17:00"},
};
// The sample's activities, under its three summaries: none is lost on the way.
constexpr Long kSampleLines = 33;

// The screen of the test's X server (see the CMakeLists.txt), which the document window fills:
// the Activity Name cell of line 1 lies under the toolbar, the format bar and the two lines of the
// Gantt grid's column headings, right of the line numbers and the three indicator columns.
constexpr int kFirstNameCellX = 170, kFirstNameCellY = 154;
// Where the timeline's chart begins in that window: right of the grid's columns, below the scales.
constexpr int kChartLeft = 460, kChartTop = 170;

// Every wait is a poll against a deadline, generous for a loaded machine with the sanitizers.
constexpr double kStartSeconds = 90, kStepSeconds = 30;

bool PollUntil(const std::function<bool()>& done, double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A child process with its output and errors in a file; it inherits the test's environment.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Kill(); }

    bool Start(const std::vector<std::string>& args, const fs::path& output, const fs::path& folder) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        std::vector<std::string> store = args;
        std::vector<char*> argv;
        for (std::string& a : store) argv.push_back(a.data());
        argv.push_back(nullptr);
        const bool started = posix_spawnp(&mPid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!started) mPid = 0;
        return started;
    }
    bool Running() {
        if (mPid == 0) return false;
        int status = 0;
        const pid_t got = ::waitpid(mPid, &status, WNOHANG);
        if (got == 0) return true;
        if (got == mPid) mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        mPid = 0;
        return false;
    }
    // Waits for the end; false when the child still runs after that long.
    bool Wait(double seconds) {
        return PollUntil([this] { return !Running(); }, seconds);
    }
    // The exit status, or 128 and the signal that ended it; -1 while it runs.
    int Status() const { return mStatus; }
    pid_t Pid() const { return mPid; }
    void Kill() {
        if (!Running()) return;
        ::kill(mPid, SIGKILL);
        int status = 0;
        ::waitpid(mPid, &status, 0);
        mPid = 0;
    }

private:
    pid_t mPid = 0;
    int mStatus = -1;
};

std::string MomentText(const rMoment& m) {
    if (m.isEmpty()) return "none";
    Int month = 0, day = 0, year = 0;
    cDateTime::DateTime_Date_From_DayNum(m.day, &month, &day, &year);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", year, month, day, m.minute / 60,
                  m.minute % 60);
    return text;
}

std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The sample's bars are drawn in blue, which nothing else of the chart is: the grid, the weekends
// and the links are grey or black.
bool IsBarBlue(unsigned long p) {
    const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
    return b >= 150 && b - r >= 60 && b - g >= 20;
}

class EndToEnd : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(getenv("DISPLAY")) << "no X server: the test runs under xvfb-run";
        ASSERT_TRUE(mX.IsOpen()) << "the X server cannot be opened";
        ASSERT_TRUE(Xdotool({"version"})) << "xdotool does not run (scripts/deps.sh installs it)";
        // The program's settings, caches and runtime files stay in the test's folder; the
        // file chooser neither asks a portal nor the desktop's settings.
        const fs::path home = mFolder.path() / "home";
        fs::create_directories(home / "Documents");
        std::ofstream(home / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n";
        fs::create_directories(mFolder.path() / "runtime");
        fs::permissions(mFolder.path() / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        mEnv.Set("HOME", home.string());
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            mEnv.Set(var, home.string());
        mEnv.Set("XDG_RUNTIME_DIR", (mFolder.path() / "runtime").string());
        mEnv.Set("GTK_USE_PORTAL", "0");
        mEnv.Set("GSETTINGS_BACKEND", "memory");
        mEnv.Set("NO_AT_BRIDGE", "1");
        mEnv.Set("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR);
        mEnv.Set("VANTREL_DEBUG_LOG", "0");
        if (!getenv("LSAN_OPTIONS"))
            mEnv.Set("LSAN_OPTIONS", std::string("suppressions=") + VANTREL_SOURCE_DIR +
                                         "/tests/lsan.supp:print_suppressions=0");
        fs::create_directories(VANTREL_SCREENSHOT_DIR);
    }
    void TearDown() override {
        mProgram.Kill();
        if (mStarted) {
            if (wDBMgr)
                while (wDBMgr->ObjPosSrv_Num_Pos() > 0)
                    wDBMgr->DBMgr_Close_DB(wDBMgr->DBMgr_DB(wDBMgr->ObjPosSrv_Get_ID(1)));
            Vantrel_Shutdown();
        }
    }

    // Runs xdotool to its end; false when it failed or took longer than that.
    bool Xdotool(const std::vector<std::string>& args, std::string* output = nullptr,
                 double seconds = kStepSeconds) {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), args.begin(), args.end());
        const fs::path out = mFolder.path() / "xdotool.out";
        Child tool;
        if (!tool.Start(command, out, mFolder.path()) || !tool.Wait(seconds) || tool.Status() != 0)
            return false;
        if (output) *output = ReadFile(out);
        return true;
    }
    // The program's shown window whose title matches the pattern, 0 when none comes in time.
    unsigned long WaitForWindow(const std::string& title, double seconds) {
        std::string found;
        Xdotool({"search", "--sync", "--all", "--onlyvisible", "--pid", std::to_string(mProgram.Pid()),
                 "--name", title},
                &found, seconds);
        return std::strtoul(found.c_str(), nullptr, 10);
    }
    // A shown window of the program at least that large other than the one given (an alert has no
    // title to find it by), 0 when none comes in time.
    unsigned long WaitForOtherWindow(unsigned long other, int minWidth, int minHeight, double seconds) {
        unsigned long found = 0;
        PollUntil(
            [&] {
                std::string list;
                if (!Xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(mProgram.Pid()),
                              "--name", ""},
                             &list, 5))
                    return false;
                for (const char* at = list.c_str(); *at;) {
                    char* end = nullptr;
                    const unsigned long w = std::strtoul(at, &end, 10);
                    if (end == at) break;
                    at = end;
                    while (*at == '\n') ++at;
                    int x, y, width, height;
                    if (w != other && mX.Geometry(w, &x, &y, &width, &height) && width >= minWidth &&
                        height >= minHeight) {
                        found = w;
                        return true;
                    }
                }
                return false;
            },
            seconds);
        return found;
    }
    // How many separate bands of lines with dark pixels the window shows: one a line of text, one
    // a button's label.
    int TextBands(unsigned long window) const {
        int x, y, w, h;
        VisibleRect(window, &x, &y, &w, &h);
        int bands = 0;
        bool inBand = false;
        for (int row = 0; row < h; ++row) {
            const bool dark = mX.DarkPixels(x, y + row, w, 1) > 0;
            if (dark && !inBand) ++bands;
            inBand = dark;
        }
        return bands;
    }
    // Pixels of the bars' blue in the window's chart: right of the grid, below the headings.
    size_t ChartBarPixels(unsigned long window) const {
        int x, y, w, h;
        VisibleRect(window, &x, &y, &w, &h);
        const int left = x + kChartLeft, top = y + kChartTop, width = w - kChartLeft - 20,
                  height = h - kChartTop - 40;
        if (width <= 0 || height <= 0) return 0;
        const std::vector<unsigned long> pixels = mX.Pixels(left, top, width, height);
        return size_t(std::count_if(pixels.begin(), pixels.end(), IsBarBlue));
    }

    // Gives the window the keyboard focus: no window manager runs to do it.
    bool Focus(unsigned long window) {
        const std::string id = std::to_string(window);
        return PollUntil(
            [&] {
                std::string focused;
                return Xdotool({"windowfocus", id}) && Xdotool({"getwindowfocus"}, &focused) &&
                       std::strtoul(focused.c_str(), nullptr, 10) == window;
            },
            kStepSeconds);
    }
    // The part of the window that is on the screen.
    void VisibleRect(unsigned long window, int* x, int* y, int* w, int* h) const {
        *x = *y = *w = *h = 0;
        if (!mX.Geometry(window, x, y, w, h)) return;
        const int right = std::min(*x + *w, mX.Width()), bottom = std::min(*y + *h, mX.Height());
        *x = std::max(*x, 0);
        *y = std::max(*y, 0);
        *w = std::max(right - *x, 0);
        *h = std::max(bottom - *y, 0);
    }
    std::vector<unsigned long> WindowPixels(unsigned long window) const {
        int x, y, w, h;
        VisibleRect(window, &x, &y, &w, &h);
        return w > 0 && h > 0 ? mX.Pixels(x, y, w, h) : std::vector<unsigned long>();
    }
    // Until the window shows something other than before, when before is given; then until it
    // has held still for a moment (a blinking caret may keep it from doing so: then it goes on).
    bool WaitForPaint(unsigned long window, const std::vector<unsigned long>* before = nullptr) {
        if (before && !PollUntil([&] { return WindowPixels(window) != *before; }, kStepSeconds)) return false;
        std::vector<unsigned long> last = WindowPixels(window);
        PollUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                std::vector<unsigned long> now = WindowPixels(window);
                // A window not painted yet is one colour.
                const bool painted =
                    std::adjacent_find(now.begin(), now.end(), std::not_equal_to<>()) != now.end();
                const bool still = painted && now == last;
                last = std::move(now);
                return still;
            },
            5);
        return true;
    }
    // Writes the screen to build/test/screenshots/<name>.png; the number of colours in the window.
    size_t Screenshot(const std::string& name, unsigned long window) const {
        int x, y, w, h;
        VisibleRect(window, &x, &y, &w, &h);
        return mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name + ".png", x, y, w, h);
    }
    std::string ProgramOutput() const { return ReadFile(mFolder.path() / "program.out"); }

    // Opens a schedule document through its package, as the Open command does.
    cVPlnDB* Open(const fs::path& path) {
        if (!mStarted) {
            mStarted = true;
            if (!Vantrel_Startup(&mApp)) return nullptr;
        }
        auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
        cStr p;
        p.Str_Cpy(path.string());
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        cDB* opened = nullptr;
        if (wDBMgr->DBMgr_Open_DB(pkg.release(), false, true, &opened, true) != 0) return nullptr;
        return dynamic_cast<cVPlnDB*>(opened);
    }

    testsupport::TempDir mFolder{"vantrel-e2e"};
    testsupport::EnvScope mEnv;
    XServer mX;
    Child mProgram;
    cUApp mApp;
    bool mStarted = false;
};

TEST_F(EndToEnd, ADurationTypedIntoTheImportedSampleIsSavedAndTheProgramQuits) {
    const fs::path xml = mFolder.path() / "office-move.xml", vrl = mFolder.path() / "office-move.vrl";
    const std::string sample = ReadFile(std::string(VANTREL_SOURCE_DIR) + "/samples/office-move.xml");
    ASSERT_FALSE(sample.empty());
    fs::copy_file(std::string(VANTREL_SOURCE_DIR) + "/samples/office-move.xml", xml);

    // 1, 2: the program opens the file in a document window, whose title is the document's name.
    ASSERT_TRUE(
        mProgram.Start({VANTREL_PROGRAM, xml.string()}, mFolder.path() / "program.out", mFolder.path()));
    const unsigned long document = WaitForWindow("\\.vrl$", kStartSeconds);
    ASSERT_NE(document, 0u) << "no document window; the program " << (mProgram.Running() ? "runs" : "ended")
                            << ":\n"
                            << ProgramOutput();
    ASSERT_TRUE(Focus(document)) << "the document window does not take the focus";
    WaitForPaint(document);
    EXPECT_GE(Screenshot("end-to-end-1", document), 50u) << "the document window is blank";
    EXPECT_GE(ChartBarPixels(document), 500u) << "the chart does not show the sample's bars";

    // 2a: Ctrl+P shows the desktop's print dialog over the document; Escape cancels it and
    // nothing is printed (printing to a file through the dialog is the program_print test's).
    const fs::path pdf = mFolder.path() / "home" / "Documents" / "office-move.pdf";
    ASSERT_TRUE(Xdotool({"key", "ctrl+p"}));
    const unsigned long dialog = WaitForOtherWindow(document, 100, 50, kStepSeconds);
    ASSERT_NE(dialog, 0u) << "Ctrl+P shows no print dialog; the program:\n" << ProgramOutput();
    WaitForPaint(dialog);
    Screenshot("end-to-end-print-dialog", dialog);
    ASSERT_TRUE(Focus(dialog));
    ASSERT_TRUE(Xdotool({"key", "Escape"}));
    ASSERT_TRUE(PollUntil([&] { return WaitForOtherWindow(document, 100, 50, 0) == 0; }, kStepSeconds))
        << "the print dialog does not close on Escape";
    EXPECT_FALSE(fs::exists(pdf)) << "a cancelled print wrote " << pdf;
    ASSERT_TRUE(Focus(document));

    // 3: a click opens the editor of line 1's name; Return moves it down a line at a time, with
    // the cell's text selected, and Tab to the next column, Survey's duration.
    const std::vector<unsigned long> beforeClick = WindowPixels(document);
    ASSERT_TRUE(Xdotool({"mousemove", "--window", std::to_string(document), std::to_string(kFirstNameCellX),
                         std::to_string(kFirstNameCellY), "click", "1"}));
    ASSERT_TRUE(WaitForPaint(document, &beforeClick)) << "the click on line 1 shows nothing";
    const std::vector<unsigned long> beforeMoves = WindowPixels(document);
    ASSERT_TRUE(Xdotool({"key", "Return", "Return", "Tab"}));
    ASSERT_TRUE(WaitForPaint(document, &beforeMoves)) << "Return and Tab do not move the cell editor";
    const std::vector<unsigned long> beforeEdit = WindowPixels(document);
    ASSERT_TRUE(Xdotool({"type", "5d"}));
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    ASSERT_TRUE(WaitForPaint(document, &beforeEdit)) << "the typed duration shows nothing";
    Screenshot("end-to-end-2", document);

    // 4: the document came from a foreign file, so Ctrl+S asks where to save it; the name field
    // takes a full path.
    ASSERT_TRUE(Focus(document));
    ASSERT_TRUE(Xdotool({"key", "ctrl+s"}));
    const unsigned long panel = WaitForWindow("^Save$", kStepSeconds);
    ASSERT_NE(panel, 0u) << "Ctrl+S opens no save panel";
    ASSERT_TRUE(Focus(panel));
    ASSERT_TRUE(Xdotool({"key", "ctrl+a"}));
    ASSERT_TRUE(Xdotool({"type", "--delay", "20", vrl.string()}));
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    const bool saved = PollUntil([&] { return fs::exists(vrl); }, kStepSeconds);
    if (!saved) Screenshot("end-to-end-save-panel", document);
    ASSERT_TRUE(saved) << "the save panel wrote no " << vrl;

    // 5: the window takes the saved file's name, without the mark of changes; Ctrl+Q ends the
    // program at once, and the file it was opened on is as it was.
    const unsigned long renamed = WaitForWindow("^office-move\\.vrl$", kStepSeconds);
    ASSERT_NE(renamed, 0u) << "the document window does not take the saved file's name";
    ASSERT_TRUE(Focus(renamed));
    ASSERT_TRUE(Xdotool({"key", "ctrl+q"}));
    ASSERT_TRUE(mProgram.Wait(kStepSeconds)) << "Ctrl+Q does not end the program";
    EXPECT_EQ(mProgram.Status(), 0) << ProgramOutput();
    EXPECT_TRUE(ReadFile(xml) == sample) << "the opened Project XML file was changed";

    // 6: the saved document holds the new dates.
    cVPlnDB* doc = Open(vrl);
    ASSERT_NE(doc, nullptr) << "the saved document does not open";
    auto* schedule = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(schedule->SRpt_RecDisTbl_NumLines(), kSampleLines);
    for (const ExpectedDates& e : kExpectedDates) {
        SCOPED_TRACE(e.activity);
        UInt bar = 0;
        for (Long line = 1; line <= schedule->SRpt_RecDisTbl_NumLines() && bar == 0; ++line) {
            const UInt activity = schedule->SRpt_RecDisTbl_RecID(line);
            cStr name;
            doc->getActivityName(activity, name);
            if (Utf8(name) == e.activity) bar = doc->VPlnDB_Activity_VisBar_RecID(activity, 1);
        }
        ASSERT_TRUE(bar != 0 && bar != NilUI) << "no bar of the activity";
        rMoment start, finish;
        doc->getEarlyStartMoment(bar, start);
        doc->getEarlyFinishMoment(bar, finish);
        EXPECT_EQ(MomentText(start), e.start);
        EXPECT_EQ(MomentText(finish), e.finish);
    }
}

TEST_F(EndToEnd, ADamagedCopyOfTheSampleIsRefusedWithAnAlertThatSaysWhy) {
    const fs::path cut = mFolder.path() / "cut copy.vrl";
    const std::string whole = ReadFile(VANTREL_SAMPLE_VRL);
    ASSERT_GT(whole.size(), 4000u) << "the built sample " << VANTREL_SAMPLE_VRL << " is missing";
    std::ofstream(cut, std::ios::binary) << whole.substr(0, 3000);

    ASSERT_TRUE(
        mProgram.Start({VANTREL_PROGRAM, cut.string()}, mFolder.path() / "program.out", mFolder.path()));
    const unsigned long menuBar = WaitForWindow("Menu Bar", kStartSeconds);
    const unsigned long alert = WaitForOtherWindow(menuBar, 200, 80, kStartSeconds);
    ASSERT_NE(alert, 0u) << "no alert; the program " << (mProgram.Running() ? "runs" : "ended") << ":\n"
                         << ProgramOutput();
    WaitForPaint(alert);
    Screenshot("end-to-end-damaged-file", alert);
    // Its headline names the file, its text says why, and the button is labelled.
    EXPECT_GE(TextBands(alert), 3) << "the alert shows no text under its headline";
    EXPECT_EQ(WaitForWindow("\\.vrl$", 0), 0u) << "a window opened on the damaged file";
}

}  // namespace
