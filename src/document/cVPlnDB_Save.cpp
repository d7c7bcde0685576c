// The project start proposed from the bars, and the save and modified-state hooks that tie the
// document to its windows.
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/thread/TimeDuration.h"
#include "database/host/IFilePkg.h"
#include "document/IDocumentViewModel.h"
#include "document/IDocumentWindowHost.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "storage/file/cFileInfo.h"

namespace {

// Borrowed pointer, never deleted here, so a host must stay alive until another one or null is
// set. While it is null, the save and modified hooks skip their window work.
IDocumentWindowHost* gWindows = nullptr;

// Activity fields: the visible-items table (lines of file id and record id, 16 bits each) and
// the compact-activities table (16-bit activity ids).
constexpr UInt kSaveActVisItems = 4;
constexpr UInt kActCompActs = 5;
constexpr UInt kSaveVisItemLine = 4;

// Returns a copy of the stored bytes, starting at the value's offset, so the result outlives the
// local rValue. An empty value gives an empty vector, and the callers' loops then do nothing.
std::vector<char> SaveBytes(const cVPlnDB* db, UInt field, UInt activity) {
    rValue v;
    db->DB_Get_Value(kActivitiesFile, kActivitiesFile, field, activity, false, v);
    if (v.empty() || !v.data) return {};
    return std::vector<char>(v.data + v.offset, v.data + v.offset + v.size);
}

// SaveMinutes since day 0, so that minute 1440 of a day is 0:00 of the next.
int64_t SaveMinutes(const rMoment& m) { return int64_t(m.day) * 1440 + m.minute; }

// Keeps the earlier moment in m; an empty m takes the first candidate that is not empty. With m at
// day 10, minute 1430 (15830), a candidate at day 11, minute 0 (15840) changes nothing.
void Lower(rMoment& m, const rMoment& candidate) {
    if (candidate.isEmpty()) return;
    if (m.isEmpty() || SaveMinutes(candidate) < SaveMinutes(m)) m = candidate;
}

// Today (the clock's day) at 0:00, local time.
rMoment Today() {
    IClockHost* clock = ClockHost_Get();
    const std::time_t now = clock ? std::time_t(clock->Now()) : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return rMoment(cDateTime::DateTime_DayNum_From_Date(Int(local.tm_mon + 1), Int(local.tm_mday),
                                                        Int(local.tm_year + 1900)),
                   0);
}

// Sixtieths of a second.
ULong TickCount() {
    // The host clock counts whole seconds, so its ticks move in steps of 60. The steady clock is
    // finer (1500 ms gives 90) but starts elsewhere, so ticks from the two sources don't compare.
    if (IClockHost* clock = ClockHost_Get()) return ULong(clock->Now()) * 60u;
    auto t = std::chrono::steady_clock::now().time_since_epoch();
    return ULong(std::chrono::duration_cast<std::chrono::milliseconds>(t).count() * 60 / 1000);
}

}  // namespace

void DocumentWindowHost_Set(IDocumentWindowHost* host) { gWindows = host; }
IDocumentWindowHost* DocumentWindowHost_Get() { return gWindows; }

// m is input and output: it is only ever lowered, so one minimum builds up across activities and
// recursive calls.
void cVPlnDB::findProjectStartMoment(UInt activity, rMoment& m) {
    const std::vector<char> items = SaveBytes(this, kSaveActVisItems, activity);
    // The bound drops an incomplete last line: 10 bytes give two lines.
    for (size_t at = 0; at + kSaveVisItemLine <= items.size(); at += kSaveVisItemLine) {
        Int file;
        UInt id;
        std::memcpy(&file, items.data() + at, 2);
        std::memcpy(&id, items.data() + at + 2, 2);
        if (file != Int(kBarsFile)) continue;
        rMoment revised, scheduled;
        getRevisedStartMoment(id, revised);
        Lower(m, revised);
        getScheduledStartMoment(id, scheduled);
        Lower(m, scheduled);
    }
    const std::vector<char> children = SaveBytes(this, kActCompActs, activity);
    for (size_t n = children.size() / 2; n > 0; --n) {
        UInt child;
        std::memcpy(&child, children.data() + (n - 1) * 2, 2);
        // An activity listed in its own table would otherwise recurse without end.
        if (child != activity) findProjectStartMoment(child, m);
    }
}

void cVPlnDB::getDefaultProjectStartMoment(rMoment& m) {
    // Cleared first, because an earlier moment left by the caller would win over each bar.
    m = rMoment();
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) {
        const Long lines = vm->masterRecordCount();
        for (Long line = 1; line <= lines; ++line) findProjectStartMoment(vm->masterRecordActivity(line), m);
    }
    // Reached without a view model too, or when no bar has a start. The snap comes afterwards, so
    // today's date is also moved to working time.
    if (m.isEmpty()) m = Today();
    // Bar 0 has no assignments: the document's calendar for it decides.
    if (cWrkCal* calendar = getWorkCalendar(0)) calendar->snapDateForward(m);
}

void cVPlnDB::DB_Post_Save_Actions(bool addToRecent, cDocumentWindow* window) {
    W_Bug("cVPlnDB::DB_Post_Save_Actions");
    cDB::DB_Post_Save_Actions(addToRecent, window);
    IFilePkg* pkg = DB_FilePkg();
    if (pkg && pkg->mHasFile && window && gWindows) {
        cFileInfo* file = pkg->FilePkg_FileInfo();
        if (file && file->FileInfo_HasValidFSRef(true, false)) gWindows->setWindowProxyFile(window, file);
    }
    // Stamped even when no window was passed or no file proxy was set.
    mLastSaveTicks = TickCount();
}

void cVPlnDB::DB_Flag_Mod(bool modified, cDocumentWindow* window) {
    cDB::DB_Flag_Mod(modified, window);
    if (!gWindows) return;
    // A caller's window takes precedence; the front one is looked up only for a document with a
    // file package.
    if (!window && DB_FilePkg()) window = gWindows->frontDocumentWindow(this);
    if (window) gWindows->setWindowModified(window, modified);
}
