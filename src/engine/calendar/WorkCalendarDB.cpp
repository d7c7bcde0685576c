#include "engine/calendar/WorkCalendarDB.h"

#include "core/clip/GUID.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "engine/IEngineDocument.h"
#include "engine/calendar/cWrkCal.h"

namespace {

constexpr Long kStringCollection = 682;

std::u16string Key(const cStr& s) {
    std::u16string out(size_t(s.Str_Length()), u'\0');
    if (!out.empty()) s.Str_Get(out.data(), Long(out.size()), false);
    return out;
}

// Smallest stored calendar: id, object head, version, empty name, reserved, week, 0, presence,
// base, id, empty GUID, type.
constexpr Long kMinStoredCalendarBytes = 4 + 6 + 2 + 6 + 2 + 8 * 34 + 2 + 4 + 4 + 4 + 6 + 1;

// The built-in calendars carry the names of the running language, but a name the user gave
// one of them is kept: only an empty name or one of the built-in names is replaced.
bool HasBuiltInName(const cWrkCal& calendar) {
    const std::u16string name = Key(calendar.getCalendarName());
    if (name.empty()) return true;
    for (Long item = 4; item <= 6; ++item)
        if (name == Key(cStr(kStringCollection, item, cStr::kXMLStrings))) return true;
    return false;
}

// The slot takes over the caller's reference, unless it holds that calendar already.
void Place(ZOV::RetainPointer<cWrkCal>& slot, cWrkCal* calendar) {
    if (slot.get() != calendar) slot.adopt(calendar);
}

}  // namespace

WorkCalendarDB::WorkCalendarDB(IEngineDocument* document) : mDocument(document) {}

WorkCalendarDB::~WorkCalendarDB() {
    mCalendars.clear();
    mGuidIndex.clear();
}

Int WorkCalendarDB::ObjectType() const { return kObjectType; }

void WorkCalendarDB::init() {
    auto make = [this](void (cWrkCal::*preset)(), Long item) {
        cWrkCal* cal = new cWrkCal(mDocument);
        (cal->*preset)();
        cal->setCalendarName(cStr(kStringCollection, item, cStr::kXMLStrings));
        return addWorkCalendar(cal);
    };
    mStandardId = make(&cWrkCal::initStandard, 4);
    mProjectId = mStandardId;
    m24HourId = make(&cWrkCal::init24Hour, 5);
    mNightShiftId = make(&cWrkCal::initNightShift, 6);
    mDefaultResourceBaseId = mStandardId;
    mDefaultLagCalendar = mStandardId;
}

Long WorkCalendarDB::addWorkCalendar(cWrkCal* calendar) {
    if (!calendar) return 0;
    cStr guid;
    CreateNewGUID(guid);
    return addWorkCalendar(guid, calendar);
}

Long WorkCalendarDB::addWorkCalendar(const cStr& guid, cWrkCal* calendar) {
    if (!calendar) return 0;
    const std::u16string key = Key(guid);
    auto g = mGuidIndex.find(key);
    const Long id = g != mGuidIndex.end() ? g->second : mNextId++;
    calendar->setCalendarId(id);
    calendar->setCalendarGUID(guid);
    releaseOtherEntries(calendar, id);
    // The calendar that held the id before is the table's own: it goes.
    Place(mCalendars[id], calendar);
    mGuidIndex[key] = id;
    return id;
}

cWrkCal* WorkCalendarDB::getWorkCalendar(Long id) const {
    auto it = mCalendars.find(id);
    if (it == mCalendars.end())
        throw VADIZ::cZOVException(
            "WorkCalendarDB::getWorkCalendar: work calendar not associated with i_uid param",
            "VRL/Source/Vplndbac", 6631);
    return it->second.get();
}

cWrkCal* WorkCalendarDB::getProjectWorkCalendar(Long id) const {
    if (auto it = mCalendars.find(id); it != mCalendars.end()) return it->second.get();
    const Long standard = hasWorkCalendar(mStandardId) ? mStandardId : 1;
    if (mReportedProjectIds.insert(id).second)
        W_Bug("WorkCalendarDB: the project calendar id is not in the table; the standard calendar counts", id,
              standard);
    return getWorkCalendar(standard);
}

cWrkCal* WorkCalendarDB::getBaseWorkCalendar(Long id) const {
    if (auto it = mCalendars.find(id); it != mCalendars.end()) return it->second.get();
    if (mReportedBaseIds.insert(id).second)
        W_Bug("WorkCalendarDB: the base calendar id is not in the table; the project calendar counts", id,
              mProjectId);
    return getProjectWorkCalendar(mProjectId);
}

void WorkCalendarDB::forgetReportedIds() {
    mReportedProjectIds.clear();
    mReportedBaseIds.clear();
    mReportedOtherIds.clear();
}

void WorkCalendarDB::setWorkCalendar(Long id, cWrkCal* calendar) {
    if (!calendar) return;
    calendar->setCalendarId(id);
    auto it = mCalendars.find(id);
    if (it == mCalendars.end()) return;
    releaseOtherEntries(calendar, id);
    // The id is found by the new calendar's GUID from now on, no longer by the old one's.
    if (it->second) {
        auto g = mGuidIndex.find(Key(it->second->getCalendarGUID()));
        if (g != mGuidIndex.end() && g->second == id) mGuidIndex.erase(g);
    }
    if (!calendar->getCalendarGUID().Str_Empty()) mGuidIndex[Key(calendar->getCalendarGUID())] = id;
    Place(it->second, calendar);
}

// A calendar moved to another id must not stay under its old one: the table holds one reference
// to it, which goes with the calendar to its new id, so the old entry gives it up unreleased.
void WorkCalendarDB::releaseOtherEntries(const cWrkCal* calendar, Long id) {
    for (auto it = mCalendars.begin(); it != mCalendars.end();) {
        if (it->second.get() == calendar && it->first != id) {
            it->second.release();
            it = mCalendars.erase(it);
        } else {
            ++it;
        }
    }
}

void WorkCalendarDB::deleteWorkCalendar(Long id) {
    auto it = mCalendars.find(id);
    if (it == mCalendars.end()) return;
    auto g = mGuidIndex.find(Key(it->second->getCalendarGUID()));
    if (g != mGuidIndex.end() && g->second == id) mGuidIndex.erase(g);
    mCalendars.erase(it);
}

Long WorkCalendarDB::findCalendarId(const cStr& name, Int type) const {
    const std::u16string wanted = Key(name);
    for (const auto& [id, cal] : mCalendars) {
        if (type != 0 && cal->isBaseCalendar()) continue;
        if (Key(cal->getCalendarName()) == wanted) return id;
    }
    return NilL;
}

Long WorkCalendarDB::findId(const cStr& guid) const {
    auto g = mGuidIndex.find(Key(guid));
    return g == mGuidIndex.end() ? 0 : g->second;
}

void WorkCalendarDB::findGuid(Long id, cStr& guid) const {
    for (const auto& [key, value] : mGuidIndex)
        if (value == id) {
            guid.Str_nCpy(key.data(), Long(key.size()));
            return;
        }
    guid.Str_Cpy("");
}

// Stored form (the document's own section), writer's byte order:
//   7 x Long  next id, project, 24-hour, standard, night-shift, default resource base calendar
//             ids, default lag calendar
//   Long      number of calendars
//   per calendar, ascending id: Long id, then the calendar's object record
//   Long      number of GUID index entries
//   per entry, ascending GUID: cStr GUID, Long id

Int WorkCalendarDB::Obj_ApndTo_RWBf(cRWBf* stream) {
    for (Long v : {mNextId, mProjectId, m24HourId, mStandardId, mNightShiftId, mDefaultResourceBaseId,
                   mDefaultLagCalendar})
        stream->RWBf_Apnd_Long(v);
    stream->RWBf_Apnd_Long(Long(mCalendars.size()));
    for (auto& [id, cal] : mCalendars) {
        stream->RWBf_Apnd_Long(id);
        cal->Obj_ApndTo_RWBf(stream);
    }
    stream->RWBf_Apnd_Long(Long(mGuidIndex.size()));
    for (const auto& [key, id] : mGuidIndex) {
        cStr guid;
        guid.Str_nCpy(key.data(), Long(key.size()));
        guid.Str_ApndTo_RWBf(stream);
        stream->RWBf_Apnd_Long(id);
    }
    return 0;
}

Int WorkCalendarDB::Obj_GetFrom_RWBf(cRWBf* stream) {
    Long* fields[] = {&mNextId,
                      &mProjectId,
                      &m24HourId,
                      &mStandardId,
                      &mNightShiftId,
                      &mDefaultResourceBaseId,
                      &mDefaultLagCalendar};
    for (Long* f : fields)
        if (Int err = stream->RWBf_Get_Long(*f)) return err;
    Long count = 0;
    if (Int err = stream->RWBf_Get_Long(count)) return err;
    if (count < 0 || count > stream->RWBf_Bytes_Left() / kMinStoredCalendarBytes) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    for (Long i = 0; i < count; ++i) {
        Long id = 0;
        if (Int err = stream->RWBf_Get_Long(id)) return err;
        cWrkCal* cal = static_cast<cWrkCal*>(stream->RWBf_Get_Obj(new cWrkCal(mDocument)));
        if (!cal) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : RWBf_Err_BadCount;
        if (id >= 1 && id <= 3 && HasBuiltInName(*cal))
            cal->setCalendarName(cStr(kStringCollection, 3 + id, cStr::kXMLStrings));
        Place(mCalendars[id], cal);
    }
    Long entries = 0;
    if (Int err = stream->RWBf_Get_Long(entries)) return err;
    if (entries < 1) return stream->RWBf_Last_Err();
    for (Long i = 0; i < entries; ++i) {
        cStr guid;
        Long id = 0;
        if (Int err = guid.Str_GetFrom_RWBf(stream)) return err;
        if (Int err = stream->RWBf_Get_Long(id)) return err;
        mGuidIndex[Key(guid)] = id;
    }
    return stream->RWBf_Last_Err();
}

void WorkCalendarUtils::MakeUnigueName(IEngineDocument* document, const cStr& name, Int type, cStr& unique) {
    unique = name;
    WorkCalendarDB* table = document ? document->getWorkCalendarDB() : nullptr;
    if (!table) return;
    for (Long n = 1; table->findCalendarId(unique, type) != NilL; ++n) {
        unique = name;
        unique.Str_Cat(" ");
        unique.Str_Cat_Long(n);
    }
}

bool WorkCalendarUtils::IsUnigueName(IEngineDocument* document, const cStr& name, Int type) {
    WorkCalendarDB* table = document ? document->getWorkCalendarDB() : nullptr;
    return table && table->findCalendarId(name, type) != NilL;
}

bool WorkCalendarUtils::IsCalendarInUse(IEngineDocument* document, Long id) {
    WorkCalendarDB* table = document ? document->getWorkCalendarDB() : nullptr;
    if (!table) return false;
    if (table->hasWorkCalendar(id) &&
        table->getWorkCalendar(id)->getCalendarType() == cWrkCal::kResourceCalendarType)
        return true;
    if (id == table->getProjectCalendarId() || id == table->getDefaultLagCalendar() ||
        id == table->getDefaultResourceBaseCalendarId())
        return true;
    return document->isWorkCalendarUsedByRecords(id);
}
