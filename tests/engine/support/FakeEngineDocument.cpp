/*
 * Keeps a whole planning document in memory so that engine code can run against it in tests. Bars,
 * activities and rows sit in tables indexed by id, resources and projects in ordered maps, and
 * nearly every method is a lookup followed by a plain read or write. Asking about a missing bar
 * yields an empty, zero or false value and setting one returns -1, while an unknown project GUID
 * throws. Refresh requests from the engine are not carried out but appended to lists, in call
 * order, for a test to inspect.
 */
#include "engine/support/FakeEngineDocument.h"

#include <cstdlib>
#include <string>

#include "core/except/cZOVException.h"
#include "core/text/cStr.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/WorkCalendarDB.h"

namespace {

// Stands for "no date": what the moment getters give for a missing bar, and the starting value
// wherever a method may return early.
const rMoment kEmpty{NilL, NilI};

}  // namespace

// mStore is the last data member declared, so the tables are already constructed when the store
// receives the pointer to this document.
FakeEngineDocument::FakeEngineDocument() : mStore(ZOV::RetainPointer<cAssignDB>::Adopt(new cAssignDB(this))) {
    getWorkCalendarDB()->init();
    // Indexing creates the document's own project under the empty GUID, with calendar 1. Without
    // it, each bar that has no fileGUID would make project() throw.
    projects[std::wstring()];
}

// The store's assignments point back at the document: drop them first.
FakeEngineDocument::~FakeEngineDocument() {
    // Clearing in the destructor body means that bars, resources and projects still exist while
    // the assignments go away.
    removed.clear();
    mStore.reset();
}

// Writes the same link data into both bars and creates either bar if it is not there yet. With the
// defaults, link(1, 2) gives bar 1 a successor line to bar 2 with type 1, lag 0 and lag calendar
// -4, and bar 2 a predecessor line naming bar 1. A second identical call adds a second pair of
// lines.
void FakeEngineDocument::link(UInt predecessor, UInt successor, Int type, Long lagMinutes, Long lagCalendar) {
    rSuccLinkTL s{};
    s.bar = successor;
    s.link.type = type;
    s.link.lag = lagMinutes;
    s.link.lagCalendar = lagCalendar;
    bar(predecessor).successors.push_back(s);
    rPredLinkTL p{};
    // The same file number that barOf puts in an activity's item line for a bar.
    p.file = 1;
    p.id = predecessor;
    p.link = s.link;
    bar(successor).predecessors.push_back(p);
}

std::vector<FakeUpdate> FakeEngineDocument::updatesOf(const std::string& kind) const {
    std::vector<FakeUpdate> out;
    for (const FakeUpdate& u : updates)
        if (u.kind == kind) out.push_back(u);
    return out;
}

// The table holds each record through its own unique_ptr, so the pointer stays good while other
// bars are added and dies only when this bar is erased or the table cleared.
const FakeBar* FakeEngineDocument::find(UInt bar) const { return bars.get(bar); }

FakeBar* FakeEngineDocument::find(UInt bar) { return bars.get(bar); }

// Looks up without inserting, so a misspelt GUID shows up as an exception and not as a new, empty
// project. The reference points into a std::map and survives later insertions.
FakeProject& FakeEngineDocument::project(const std::wstring& fileGUID) {
    auto it = projects.find(fileGUID);
    if (it == projects.end())
        throw VADIZ::cZOVException("FakeEngineDocument: no such consolidated file", "FakeEngineDocument", 0);
    return it->second;
}

cWrkCal* FakeEngineDocument::getProjectWorkCalendar(std::wstring fileGUID) {
    return getWorkCalendarDB()->getProjectWorkCalendar(project(fileGUID).calendar);
}

// The bar's task calendar comes first, with NilL and 0 both counting as none. Next is the project
// calendar of the bar's source file. A missing bar ends at the document's own project.
cWrkCal* FakeEngineDocument::getWorkCalendar(Long bar) {
    // The range is tested on the Long, before the conversion to UInt, so that a negative or too
    // large number cannot end up as the id of some other bar.
    const FakeBar* b = bar > 0 && bar <= 0xFFFF ? find(UInt(bar)) : nullptr;
    if (b && b->taskCalendar != NilL && b->taskCalendar != 0) return getWorkCalendarFromId(b->taskCalendar);
    return getProjectWorkCalendar(b ? b->fileGUID : std::wstring());
}

Long FakeEngineDocument::getTaskWorkCalendarId(Long bar, Long& id) {
    const FakeBar* b = bar > 0 && bar <= 0xFFFF ? find(UInt(bar)) : nullptr;
    // Hands the same value back twice, through id and as the result, which lets
    // getLagWorkCalendarId test and use it in one expression.
    return id = b ? b->taskCalendar : NilL;
}

Int FakeEngineDocument::setTaskWorkCalendarId(UInt bar, Long id) {
    FakeBar* b = find(bar);
    if (!b) return -1;
    b->taskCalendar = id;
    return 0;
}

// If the predecessor has a link to the successor, the lag calendar stored there replaces the code
// passed in; otherwise the argument counts. The code is then turned into a calendar id: -1 asks
// the predecessor, -2 the successor, -3 the project, and values other than these and -4 are ids
// already. A default link holds -4, which becomes defaultLagCalendar, initially -3, and so gives
// the project's calendar.
Long FakeEngineDocument::getLagWorkCalendarId(Long predecessor, Long successor, Long code) {
    const FakeBar* p = predecessor > 0 ? find(UInt(predecessor)) : nullptr;
    if (p)
        for (const rSuccLinkTL& s : p->successors)
            if (Long(s.bar) == successor) {
                code = s.link.lagCalendar;
                // The first link between the two bars decides when there are several.
                break;
            }
    // Has to precede the switch, because the document default may itself be -1 or -2 and must then
    // be resolved like a code stored in a link.
    if (code == -4) code = defaultLagCalendar;
    Long id = NilL;
    switch (code) {
    case -1:
        return getTaskWorkCalendarId(predecessor, id) != NilL ? id : project(std::wstring()).calendar;
    case -2:
        return getTaskWorkCalendarId(successor, id) != NilL ? id : project(std::wstring()).calendar;
    case -3:
    // Reached only when defaultLagCalendar is itself -4; the project calendar ends the chain
    // there.
    case -4:
        return project(std::wstring()).calendar;
    default:
        return code;
    }
}

// Scans task calendars, the lag calendars of links, and resources. Looking at successor lines is
// enough for links made by link(), which stores the same lag calendar on both sides.
bool FakeEngineDocument::isWorkCalendarUsedByRecords(Long id) const {
    for (const auto& [bid, b] : bars) {
        if (b.taskCalendar == id) return true;
        for (const rSuccLinkTL& s : b.successors)
            if (s.link.lagCalendar == id) return true;
    }
    for (const auto& [rid, r] : resources)
        if (r.calendar == id) return true;
    return false;
}

UInt FakeEngineDocument::getHighestBarId() const { return bars.highestId(); }

// Bits used in this class are 4 for a summary bar, 8 for hidden, 16 for a master summary and 32
// for revised. A missing bar reads as 0, so the tests built on this method are all false for it.
Int FakeEngineDocument::VPlnDB_BarBits(UInt bar) const {
    const FakeBar* b = find(bar);
    return b ? b->bits : 0;
}

Int FakeEngineDocument::markBarRevised(UInt bar, bool on) {
    FakeBar* b = find(bar);
    if (!b) return -1;
    // Touches bit 32 alone: a revised summary bar with bits 36 goes back to 4 when switched off.
    b->bits = on ? Int(b->bits | 32) : Int(b->bits & ~32);
    return 0;
}

bool FakeEngineDocument::isMilestoneBarStyle(UInt bar) {
    const FakeBar* b = find(bar);
    return b && b->milestoneStyle;
}

void FakeEngineDocument::getBarStyleID(UInt bar, UInt& id) {
    const FakeBar* b = find(bar);
    id = b ? b->styleId : 0;
}

// The milestone flag is worked out again on each change. With milestoneStyles holding only 3,
// setting style 3 turns it on and setting style 4 afterwards turns it off, even if a test had set
// the flag by hand.
Int FakeEngineDocument::setBarStyleID(UInt bar, UInt id) {
    FakeBar* b = find(bar);
    if (!b) return -1;
    b->styleId = id;
    // A style change in this document makes a bar a plain one.
    b->milestoneStyle = milestoneStyles.count(id) != 0;
    return 0;
}

// The empty text given for a missing bar is also the key of the document's own project, so the
// result can go straight into a project lookup.
void FakeEngineDocument::getBarFileGUID(Long bar, std::wstring& guid) {
    const FakeBar* b = bar > 0 && bar <= 0xFFFF ? find(UInt(bar)) : nullptr;
    guid = b ? b->fileGUID : std::wstring();
}

void FakeEngineDocument::getBarActivityID(UInt bar, UInt& activity) const {
    const FakeBar* b = find(bar);
    activity = b ? b->activity : 0;
}

// Generates a getter and setter pair over one FakeBar member, so all the moments share the same
// rule for a missing bar: kEmpty on reading, -1 and no change on writing.
#define FAKE_MOMENT(Get, Set, member)                                                                        \
    void FakeEngineDocument::Get(UInt bar, rMoment& m) const {                                               \
        const FakeBar* b = find(bar);                                                                        \
        m = b ? b->member : kEmpty;                                                                          \
    }                                                                                                        \
    Int FakeEngineDocument::Set(UInt bar, const rMoment& m) {                                                \
        FakeBar* b = find(bar);                                                                              \
        if (!b) return -1;                                                                                   \
        b->member = m;                                                                                       \
        return 0;                                                                                            \
    }

FAKE_MOMENT(getScheduledStartMoment, setScheduledStartMoment, scheduledStart)
FAKE_MOMENT(getScheduledFinishMoment, setScheduledFinishMoment, scheduledFinish)
FAKE_MOMENT(getRevisedStartMoment, setRevisedStartMoment, revisedStart)
FAKE_MOMENT(getRevisedFinishMoment, setRevisedFinishMoment, revisedFinish)
FAKE_MOMENT(getActualStartMoment, setActualStartMoment, actualStart)
FAKE_MOMENT(getActualFinishMoment, setActualFinishMoment, actualFinish)
FAKE_MOMENT(getEarlyStartMoment, setEarlyStartMoment, earlyStart)
FAKE_MOMENT(getEarlyFinishMoment, setEarlyFinishMoment, earlyFinish)
FAKE_MOMENT(getLateStartMoment, setLateStartMoment, lateStart)
FAKE_MOMENT(getLateFinishMoment, setLateFinishMoment, lateFinish)
FAKE_MOMENT(getConstraintMoment, setConstraintMoment, constraint)
#undef FAKE_MOMENT

#define FAKE_DOUBLE(Get, Set, member)                                                                        \
    void FakeEngineDocument::Get(UInt bar, Double& v) const {                                                \
        const FakeBar* b = find(bar);                                                                        \
        v = b ? b->member : NilD;                                                                            \
    }                                                                                                        \
    Int FakeEngineDocument::Set(UInt bar, Double v) {                                                        \
        FakeBar* b = find(bar);                                                                              \
        if (!b) return -1;                                                                                   \
        b->member = v;                                                                                       \
        return 0;                                                                                            \
    }

FAKE_DOUBLE(getScheduledDuration, setScheduledDuration, scheduledDuration)
FAKE_DOUBLE(getRevisedDuration, setRevisedDuration, revisedDuration)
FAKE_DOUBLE(getActualDuration, setActualDuration, actualDuration)
FAKE_DOUBLE(getPercentComplete, setPercentComplete, percentComplete)
FAKE_DOUBLE(getStartFloat, setStartFloat, startFloat)
FAKE_DOUBLE(getFinishFloat, setFinishFloat, finishFloat)
FAKE_DOUBLE(getFreeFloat, setFreeFloat, freeFloat)
FAKE_DOUBLE(getTotalFloat, setTotalFloat, totalFloat)
#undef FAKE_DOUBLE

void FakeEngineDocument::getPriority(UInt bar, Double& v) const {
    // This class has no matching setter; a test puts the value into FakeBar::priority directly.
    const FakeBar* b = find(bar);
    v = b ? b->priority : NilD;
}

void FakeEngineDocument::getWork(Long bar, Double& v) {
    const FakeBar* b = bar > 0 && bar <= 0xFFFF ? find(UInt(bar)) : nullptr;
    v = b ? b->work : NilD;
}

// Writes the member that setBarNumber reaches as field 47, so a value set either way is read back
// by both getWork and getBarNumber.
Int FakeEngineDocument::setWork(Long bar, Double v) {
    FakeBar* b = bar > 0 && bar <= 0xFFFF ? find(UInt(bar)) : nullptr;
    if (!b) return -1;
    b->work = v;
    return 0;
}

UInt FakeEngineDocument::getConstraintType(UInt bar) const {
    const FakeBar* b = find(bar);
    // 0 is also the default of an existing bar, so the result alone does not tell whether the bar
    // exists.
    return b ? b->constraintType : 0;
}

Int FakeEngineDocument::setConstraintType(UInt bar, UInt type) {
    FakeBar* b = find(bar);
    if (!b) return -1;
    b->constraintType = type;
    return 0;
}

void FakeEngineDocument::getIsCritical(UInt bar, bool& v) const {
    const FakeBar* b = find(bar);
    v = b && b->critical;
}

Int FakeEngineDocument::setIsCritical(UInt bar, bool v) {
    FakeBar* b = find(bar);
    if (!b) return -1;
    b->critical = v;
    return 0;
}

// Like the moment macro, except that the getter returns the flag itself and a missing bar reads as
// false.
#define FAKE_FLAG(Get, Set, member)                                                                          \
    bool FakeEngineDocument::Get(UInt bar) const {                                                           \
        const FakeBar* b = find(bar);                                                                        \
        return b && b->member;                                                                               \
    }                                                                                                        \
    Int FakeEngineDocument::Set(UInt bar, bool v) {                                                          \
        FakeBar* b = find(bar);                                                                              \
        if (!b) return -1;                                                                                   \
        b->member = v;                                                                                       \
        return 0;                                                                                            \
    }

FAKE_FLAG(isEffortDriven, setEffortDriven, effortDriven)
FAKE_FLAG(isFixedDuration, setFixedDuration, fixedDuration)
FAKE_FLAG(isIgnoreResourceCalendars, setIgnoreResourceCalendars, ignoreResourceCalendars)
#undef FAKE_FLAG

const rSuccLinkTL* FakeEngineDocument::getSuccessorLines(UInt bar, Long& count) const {
    const FakeBar* b = find(bar);
    count = b ? Long(b->successors.size()) : 0;
    // A non-zero count implies that b was found, which is why it can be dereferenced here. The
    // pointer leads into the bar's own vector, so a later link() from this bar may leave it
    // dangling.
    return count ? b->successors.data() : nullptr;
}

const rPredLinkTL* FakeEngineDocument::getPredecessorLines(UInt bar, Long& count) const {
    const FakeBar* b = find(bar);
    count = b ? Long(b->predecessors.size()) : 0;
    return count ? b->predecessors.data() : nullptr;
}

void FakeEngineDocument::setSuccessorLinkDuration(UInt bar, Long line, Long minutes) {
    FakeBar* b = find(bar);
    if (b && line >= 1 && line <= Long(b->successors.size()))
        b->successors[size_t(line - 1)].link.duration = minutes;
}

void FakeEngineDocument::getProjectStartMoment(const std::wstring& fileGUID, rMoment& m) {
    m = project(fileGUID).start;
}

void FakeEngineDocument::getProjectFinishMoment(const std::wstring& fileGUID, rMoment& m) {
    m = project(fileGUID).finish;
}

// An unknown GUID throws here too, so writing never adds a project; tests add one through the
// projects map.
void FakeEngineDocument::setProjectStartMoment(const std::wstring& fileGUID, const rMoment& m) {
    project(fileGUID).start = m;
}

void FakeEngineDocument::setProjectFinishMoment(const std::wstring& fileGUID, const rMoment& m) {
    project(fileGUID).finish = m;
}

// The highest row in use, not a count. After activityOnRow(5, 10, 1) alone it is 10, and
// getRowActivityID gives 0 for rows 1 to 9.
Long FakeEngineDocument::getLastRowID() const { return Long(rows.highestId()); }

UInt FakeEngineDocument::getRowActivityID(Long row) const {
    const UInt* activity = row > 0 && row <= 0xFFFF ? rows.get(UInt(row)) : nullptr;
    return activity ? *activity : 0;
}

Int FakeEngineDocument::VPlnDB_Activity_Level(UInt activity) const {
    const FakeActivity* a = activities.get(activity);
    // 1 is also the level of a freshly created FakeActivity.
    return a ? a->level : 1;
}

// The pointer leads into the activity's vector. Adding or deleting one of its bars can move or
// shift the lines, so a caller that does so must fetch them again.
const rRowItemTL* FakeEngineDocument::getActivityItemLines(UInt activity, Long& count) const {
    const FakeActivity* a = activities.get(activity);
    count = a ? Long(a->items.size()) : 0;
    return count ? a->items.data() : nullptr;
}

UInt FakeEngineDocument::getHighestResourceId() const {
    // The map is ordered by id, so its last entry has the highest one.
    return resources.empty() ? 0 : resources.rbegin()->first;
}

// Unlike getWorkCalendar there is no fallback to the project: a missing resource, or a calendar of
// NilL or 0, gives null. rateDataFromText relies on that to refuse such a resource.
cWrkCal* FakeEngineDocument::getResourceWorkCalendar(Long resource) {
    auto it = resource > 0 && resource <= 0xFFFF ? resources.find(UInt(resource)) : resources.end();
    if (it == resources.end() || it->second.calendar == NilL || it->second.calendar == 0) return nullptr;
    return getWorkCalendarFromId(it->second.calendar);
}

void FakeEngineDocument::getResourceName(Long resource, std::wstring& name) {
    auto it = resource > 0 && resource <= 0xFFFF ? resources.find(UInt(resource)) : resources.end();
    name = it == resources.end() ? std::wstring() : it->second.name;
}

void FakeEngineDocument::getResourceFixedCost(UInt resource, Double& v) const {
    auto it = resources.find(resource);
    v = it == resources.end() ? NilD : it->second.fixedCost;
}

void FakeEngineDocument::getResourceRateData(UInt resource, Int field, rRsrcRateData& rate) const {
    auto it = resources.find(resource);
    // Set first, so an unknown resource or a field other than 5 and 6 leaves the caller with an
    // empty rate and not with old contents.
    rate = rRsrcRateData{NilD, 0.0, 0};
    if (it == resources.end() || (field != 5 && field != 6)) return;
    rate = field == 5 ? it->second.standardRate : it->second.overtimeRate;
    // The stored ratePerMinute serves only as a mark that a rate exists. If it is not NilD, it is
    // computed afresh from ratePerUnit and unit, so a test must set it to some number for the rate
    // to count.
    if (!IS_NilD(rate.ratePerMinute))
        rate.ratePerMinute = RsrcRate_RatePerMin_From_RatePerUnit(rate.ratePerUnit, rate.unit,
                                                                  const_cast<FakeEngineDocument*>(this));
}

namespace {

// Indexed by unit number, two neighbouring units to a letter: 1 and 2 give h, 3 and 4 give d, 11
// and 12 give y. Reading a text back therefore cannot tell the two apart and picks the work unit.
// The first character only fills index 0.
const char kUnitLetters[] = "?hhddwwmmqqyy";

}  // namespace

void FakeEngineDocument::rateDataToText(const rRsrcRateData& rate, Int field, cStr& text) {
    // For other fields the text keeps what it held.
    if (field != 5 && field != 6) return;
    if (IS_NilD(rate.ratePerMinute)) {
        text.Str_Cpy("");
        return;
    }
    cStr amount;
    amount.Str_Cpy_Double(rate.ratePerUnit, 2, false, false);
    std::string s;
    amount.Str_Get(s);
    // The range check keeps the index inside the table; a unit such as 0 is written as d.
    const char letter = rate.unit >= 1 && rate.unit <= 12 ? kUnitLetters[rate.unit] : 'd';
    s += '/';
    s += letter;
    text.Str_Cpy(s);
}

// Splits the text at the first slash into an amount and a unit letter. Both failure paths return
// before rate is assigned, so the caller's value survives a false result.
bool FakeEngineDocument::rateDataFromText(const cStr& text, UInt resource, rRsrcRateData& rate) {
    if (!getResourceWorkCalendar(resource)) return false;
    std::string s;
    text.Str_Get(s);
    const size_t slash = s.find('/');
    // Without a slash the position is npos and substr takes the whole text as the amount.
    const std::string amount = s.substr(0, slash);
    // Hours apply when there is no slash, nothing after it, or a letter the switch does not list,
    // h among them.
    Int unit = UnitsManager::kWorkHours;
    if (slash != std::string::npos && slash + 1 < s.size()) {
        // Only the first character after the slash counts, so "40/day" and "40/d" mean the same.
        switch (s[slash + 1]) {
        case 'd':
            unit = UnitsManager::kWorkDays;
            break;
        case 'w':
            unit = UnitsManager::kWorkWeeks;
            break;
        case 'm':
            unit = UnitsManager::kWorkMonths;
            break;
        case 'q':
            unit = UnitsManager::kWorkQuarters;
            break;
        case 'y':
            unit = UnitsManager::kWorkYears;
            break;
        default:
            break;
        }
    }
    // An empty amount is valid input that clears the rate but keeps the unit: "/w" gives NilD
    // twice, with work weeks.
    if (amount.empty()) {
        rate = rRsrcRateData{NilD, NilD, unit};
        return true;
    }
    char* end = nullptr;
    const Double v = std::strtod(amount.c_str(), &end);
    // The first test catches text with no number at all, the second anything left behind it. "12x"
    // fails, and so does "12 /d", because the space before the slash belongs to the amount.
    if (end == amount.c_str() || *end != 0) return false;
    rate = rRsrcRateData{RsrcRate_RatePerMin_From_RatePerUnit(v, unit, this), v, unit};
    return true;
}

// False means the field is not handled and text is untouched. An empty value in a handled field is
// a success with empty text.
bool FakeEngineDocument::formatNumberAsField(Int file, Int field, Double value, cStr& text) {
    if (!((file == 7 && field == 4) || (file == 1 && field == 23))) return false;
    if (IS_NilD(value))
        text.Str_Cpy("");
    else
        text.Str_Cpy_Double(value, 2, false, false);
    return true;
}

// Finds the period-th stretch of one unit, counting from the unit in which the revised start lies.
// For a 60-minute unit, a revised start on day 10 at minute 610 is 15010 minutes, rounded down to
// 15000. Period 2 then starts at 15060, day 10 minute 660, and finishes at minute 720.
void FakeEngineDocument::calculateDatesForUnitPosition(UInt bar, Long unit, Long period, rMoment& start,
                                                       rMoment& finish) {
    // Done before the checks, so that a missing bar, an empty revised start, a unit without a
    // length or a period below 1 leaves both results empty.
    start = finish = kEmpty;
    const FakeBar* b = find(bar);
    const Double length = UnitsManager::GetMinutesFromUnits(1.0, unit);
    if (!b || b->revisedStart.isEmpty() || IS_NilD(length) || period < 1) return;
    const int64_t unitMinutes = int64_t(length);
    // The integer division drops the part of the unit already elapsed, and the multiplication
    // returns to minutes.
    const int64_t origin = b->revisedStart.get() / unitMinutes * unitMinutes;
    const int64_t from = origin + (period - 1) * unitMinutes;
    start = rMoment(Long(from / 1440), Int(from % 1440));
    // The finish equals the start of the next period. One that falls on midnight is written as
    // minute 0 of the following day.
    finish = rMoment(Long((from + unitMinutes) / 1440), Int((from + unitMinutes) % 1440));
}

void FakeEngineDocument::recordRemovedAssignment(cAssignment* assignment, Long barPosition,
                                                 Long resourcePosition) {
    FakeRemoved r;
    // Keeps a duplicate, so the record does not depend on what later happens to the assignment
    // passed in. A null assignment is still recorded, with an empty pointer and both positions.
    r.assignment = ZOV::RetainPointer<cAssignment>::Adopt(assignment ? assignment->duplicate(this) : nullptr);
    r.barPosition = barPosition;
    r.resourcePosition = resourcePosition;
    removed.push_back(std::move(r));
}

void FakeEngineDocument::VPlnDB_Manually_Update_For_AddDelMod_Assign(UInt bar, UInt resource) {
    // The values fill kind, record, other, file and field in that order. Here the resource goes
    // into other, and the two field numbers stay 0.
    updates.push_back({"assign", bar, resource, 0, 0});
}

void FakeEngineDocument::VPlnDB_Manually_Update_Aff_BarFld(UInt bar, UInt file, UInt field) {
    updates.push_back({"aff-bar", bar, 0, file, field});
}

void FakeEngineDocument::VPlnDB_Manually_Update_For_Aff_BarFld(UInt bar, UInt file, UInt field) {
    updates.push_back({"for-aff-bar", bar, 0, file, field});
}

void FakeEngineDocument::VPlnDB_Manually_Update_Aff_RsrcFld(UInt resource, UInt file, UInt field) {
    // The resource id takes the record slot that holds a bar in the bar kinds, so record can only
    // be read together with kind.
    updates.push_back({"aff-rsrc", resource, 0, file, field});
}

void FakeEngineDocument::VPlnDB_Manually_Update_For_Aff_RsrcFld(UInt resource, UInt file, UInt field) {
    updates.push_back({"for-aff-rsrc", resource, 0, file, field});
}

// Only the switch is kept; the request to clear has no effect here.
void FakeEngineDocument::VPlnDB_Activate_OldValMgr(bool on, bool /*clear*/) { recordingOldValues = on; }

// Empties just the reported pairs. The updates list stays, so a test can still see what was asked
// for before the call.
void FakeEngineDocument::clearModifiedValuesTable() {
    ++clearedModifiedTables;
    reported.clear();
}

void FakeEngineDocument::updateCalculationsForModifiedFields(UInt bar, const Int* fields, Long count) {
    // A null list adds nothing. Otherwise there is one entry per field, in the given order and
    // with repeats kept.
    for (Long i = 0; fields && i < count; ++i) updates.push_back({"calc", bar, 0, 0, UInt(fields[i])});
}

// Stores the relation in both directions, since getActivityRowID reads it from the activity and
// getRowActivityID from the row table.
FakeActivity& FakeEngineDocument::activityOnRow(UInt activity, Long row, Int level) {
    FakeActivity& a = activities[activity];
    a.row = row;
    a.level = level;
    rows[UInt(row)] = activity;
    return a;
}

// Creates the activity or the bar if needed. Each call appends an item line, so calling it twice
// for the same bar lists that bar twice.
FakeBar& FakeEngineDocument::barOf(UInt activity, UInt id) {
    activities[activity].items.push_back(rRowItemTL{1, id});
    FakeBar& b = bars[id];
    b.activity = activity;
    return b;
}

Long FakeEngineDocument::getActivityRowID(UInt activity) const {
    const FakeActivity* a = activities.get(activity);
    return a ? a->row : 0;
}

void FakeEngineDocument::getActivitySummaryOptions(UInt activity, rSummaryOptions& options) const {
    const FakeActivity* a = activities.get(activity);
    options = a ? a->options : rSummaryOptions{};
}

Int FakeEngineDocument::getFieldSummaryType(UInt field) {
    auto it = summaryTypes.find(field);
    // A field without an entry in summaryTypes has type 1.
    return it == summaryTypes.end() ? 1 : it->second;
}

namespace {

// Gives access by field number to the same members that the named getters and setters use, so both
// views agree. Null sends the caller to the bar's numbers map.
Double* NumberField(FakeBar& b, UInt field) {
    switch (field) {
    case 5:
        return &b.scheduledDuration;
    case 10:
        return &b.revisedDuration;
    case 15:
        return &b.actualDuration;
    case 16:
        return &b.percentComplete;
    case 47:
        return &b.work;
    default:
        return nullptr;
    }
}

// Keyed by the date field of each date and time pair. No map stands behind it, so a null result
// means the moment cannot be stored at all.
rMoment* MomentField(FakeBar& b, UInt dateField) {
    switch (dateField) {
    case 1:
        return &b.scheduledStart;
    case 3:
        return &b.scheduledFinish;
    case 6:
        return &b.revisedStart;
    case 8:
        return &b.revisedFinish;
    case 11:
        return &b.actualStart;
    case 13:
        return &b.actualFinish;
    case 29:
        return &b.earlyStart;
    case 31:
        return &b.earlyFinish;
    case 33:
        return &b.lateStart;
    case 35:
        return &b.lateFinish;
    case 38:
        return &b.constraint;
    default:
        return nullptr;
    }
}

}  // namespace

void FakeEngineDocument::getBarNumber(UInt bar, UInt field, Double& v) const {
    v = NilD;
    // NumberField takes a bar it could change, hence the cast; this method only reads through it.
    FakeBar* b = const_cast<FakeEngineDocument*>(this)->find(bar);
    if (!b) return;
    if (Double* named = NumberField(*b, field)) {
        v = *named;
        return;
    }
    // Uses find and not indexing, so that reading an unset field does not add it to the map.
    auto it = b->numbers.find(field);
    if (it != b->numbers.end()) v = it->second;
}

// With field 5 this changes scheduledDuration, which getScheduledDuration then returns; a field
// not known to NumberField lands in numbers under its id.
Int FakeEngineDocument::setBarNumber(UInt bar, UInt field, Double v) {
    FakeBar* b = find(bar);
    if (!b) return -1;
    if (Double* named = NumberField(*b, field))
        *named = v;
    else
        b->numbers[field] = v;
    return 0;
}

Int FakeEngineDocument::setBarShortValue(UInt bar, UInt field, Int v) {
    FakeBar* b = find(bar);
    if (!b) return -1;
    // Kept apart from numbers, so getBarNumber does not see it; a test looks in FakeBar::shorts.
    b->shorts[field] = v;
    return 0;
}

// The time field is ignored because one rMoment carries both the day and the minute.
void FakeEngineDocument::getBarMoment(UInt bar, UInt dateField, UInt, rMoment& m) const {
    m = kEmpty;
    FakeBar* b = const_cast<FakeEngineDocument*>(this)->find(bar);
    if (rMoment* field = b ? MomentField(*b, dateField) : nullptr) m = *field;
}

Int FakeEngineDocument::setBarMoment(UInt bar, UInt dateField, UInt, const rMoment& m) {
    FakeBar* b = find(bar);
    rMoment* field = b ? MomentField(*b, dateField) : nullptr;
    // Covers a missing bar as well as a date field that MomentField does not know.
    if (!field) return -1;
    *field = m;
    return 0;
}

Int FakeEngineDocument::setBarBits(UInt bar, Int bits) {
    FakeBar* b = find(bar);
    if (!b) return -1;
    // Replaces all the bits at once, whereas markBarRevised and hideBar each change a single one.
    b->bits = bits;
    return 0;
}

UInt FakeEngineDocument::createSummaryBar(UInt activity, UInt style, bool master) {
    // Bar ids are 16-bit: a full file makes no more bars.
    if (getHighestBarId() >= 65535) return 0;
    // One above the highest id, without filling gaps: with bars 1 and 4 the new one is 5. Deleting
    // the top bar lowers the highest id, so its number can be given out again.
    const UInt id = UInt(getHighestBarId() + 1);
    FakeBar& b = barOf(activity, id);
    // 4 for an ordinary summary bar, 20 for a master one.
    b.bits = Int(4 | (master ? 16 : 0));
    b.constraintType = 1;
    b.styleId = style;
    b.milestoneStyle = milestoneStyles.count(style) != 0;
    return id;
}

Int FakeEngineDocument::deleteBarRecord(UInt bar) {
    auto it = bars.find(bar);
    if (it == bars.end()) return -1;
    // The item line goes first, because finding the activity needs the bar record, which no longer
    // exists after the erase below.
    auto& items = activities[it->second.activity].items;
    for (auto line = items.begin(); line != items.end(); ++line)
        if (line->file == 1 && line->id == bar) {
            items.erase(line);
            // Erasing invalidates the loop's iterator, so the search must stop here.
            break;
        }
    bars.erase(it);
    // Recorded only for a bar that existed; a failed deletion leaves no trace.
    deletedBars.push_back(bar);
    return 0;
}

void FakeEngineDocument::hideBar(UInt bar, bool hide) {
    // The request is logged even if the bar is missing; only bit 8 needs a record to change.
    hiddenBars.emplace_back(bar, hide);
    if (FakeBar* b = find(bar)) b->bits = Int(hide ? (b->bits | 8) : (b->bits & ~8));
}
