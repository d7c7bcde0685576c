/*
 * Checks where a project starts by default, how the earliest bar start of an activity is found,
 * and what happens to windows and the save time when a document is modified and saved. The
 * document reaches the clock and the windows through hosts shared by the whole process. The tests
 * install their own hosts for the length of a scope, to fix the time and to record the window
 * calls in order.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/thread/TimeDuration.h"
#include "database/host/IFilePkg.h"
#include "document/DocTestSupport.h"
#include "document/IDocumentWindowHost.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"

namespace {

// Only one may live at a time, since its destructor leaves no clock host at all.
class ProjectStartFixedClock : public IClockHost {
public:
    explicit ProjectStartFixedClock(Long now) : mNow(now) { ClockHost_Set(this); }
    ~ProjectStartFixedClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return mNow; }

private:
    Long mNow;
};

// Turns a local calendar date and hour into seconds, with months counted from 1. std::tm counts
// years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
Long LocalSeconds(int y, int m, int d, int h) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    // A negative value lets mktime work out whether daylight saving time applies; 0 would shift
    // summer dates by an hour in zones that have it.
    t.tm_isdst = -1;
    return Long(std::mktime(&t));
}

// Records the window calls as words in the order they arrive, so one comparison checks both which
// calls came and their order. The front window is null until a test sets it.
class RecordingWindows : public IDocumentWindowHost {
public:
    RecordingWindows() { DocumentWindowHost_Set(this); }
    ~RecordingWindows() override { DocumentWindowHost_Set(nullptr); }
    cDocumentWindow* frontDocumentWindow(cDB*) override { return front; }
    void setWindowProxyFile(cDocumentWindow*, cFileInfo*) override { calls.push_back("proxy"); }
    void setWindowModified(cDocumentWindow*, bool modified) override {
        calls.push_back(modified ? "modified" : "clean");
    }
    cDocumentWindow* front = nullptr;
    std::vector<std::string> calls;
};

TEST(ProjectStart, WithoutBarsItIsTheNextWorkingMomentFromToday) {
    auto doc = NewScheduleDocument();
    // 19 December 2026 is a Saturday: the next working moment is Monday 8:00.
    ProjectStartFixedClock clock(LocalSeconds(2026, 12, 19, 10));
    rMoment m;
    doc->getDefaultProjectStartMoment(m);
    EXPECT_EQ(m.day, cDateTime::DateTime_DayNum_From_Date(12, 21, 2026));
    EXPECT_EQ(m.minute, 8 * 60);
}

TEST(ProjectStart, FindTakesTheEarliestStartOfTheActivitysBars) {
    auto doc = NewScheduleDocument();
    const Long day = cDateTime::DateTime_DayNum_From_Date(3, 2, 2026);
    const UInt activity = 1;
    struct Bar {
        UInt id;
        rMoment scheduled, revised;
    } bars[] = {{1, rMoment(day + 2, 480), rMoment()},
                {2, rMoment(day + 1, 600), rMoment(day + 1, 600)},
                {3, rMoment(day, 1440), rMoment()}};
    for (const auto& b : bars) {
        doc->setMoment(b.id, kBarsFile, 1, 2, b.scheduled);
        // Bars 1 and 3 keep their revised start empty, so their scheduled start has to count.
        if (!b.revised.isEmpty()) doc->setMoment(b.id, kBarsFile, 6, 7, b.revised);
        doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), b.id, 0);
    }
    rMoment m;
    doc->findProjectStartMoment(activity, m);
    // Minute 1440 of a day is 0:00 of the next: bar 3 starts first.
    EXPECT_EQ(m, rMoment(day, 1440));
    // An equal moment does not replace the minimum.
    rMoment same(day + 1, 0);
    doc->findProjectStartMoment(activity, same);
    EXPECT_EQ(same, rMoment(day + 1, 0));
}

TEST(SaveHooks, ModifiedStateMarksTheFrontWindowAndASaveStampsTheTime) {
    auto doc = NewScheduleDocument();
    cDB::initializeNewDB(*doc, nullptr, BUILD_VPlnDBFilePkg(false));
    RecordingWindows windows;
    int w = 0;
    // The address of a local int serves as a window that can be told from null. The recording host
    // never reads through the pointer, and nothing else may either.
    windows.front = reinterpret_cast<cDocumentWindow*>(&w);
    doc->DB_Flag_Mod(true, nullptr);
    EXPECT_TRUE(doc->DB_Mod());
    ProjectStartFixedClock clock(1000);
    doc->DB_Post_Save_Actions(false, windows.front);
    EXPECT_FALSE(doc->DB_Mod());
    // The package has no file yet: no proxy icon.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"modified", "clean"}));
    // The save time is counted in sixtieths of a second: 1000 seconds times 60 gives 60000.
    EXPECT_EQ(doc->getLastSaveTicks(), 60000u);

    auto* pkg = static_cast<cFilePkg*>(doc->DB_FilePkg());
    EXPECT_EQ(pkg->FilePkg_Kind(), 10);
    EXPECT_EQ(pkg->FilePkg_FileInfo()->mType, FOUR_CC("VRlA"));
}

}  // namespace
