/*
 * Completes a resource row before it is entered. validateRecord is the way in: it fills a record
 * the database does not have yet, then derives initials from the name fields. Values modified in
 * the row win over generated ones, so most steps first ask isValueModified. The name is settled
 * before the calendar, because the calendar copy is given the resource's name.
 */
#include "document/buffer/cRsrcLRBf.h"

#include <cwctype>

#include "core/clip/GUID.h"
#include "core/text/cStr.h"
#include "database/buffer/cRBf.h"
#include "database/field/cFld.h"
#include "document/buffer/ResourceUtils.h"
#include "document/cVPlnDB.h"
#include "document/data/cRecData.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"

namespace {

// Field numbers of the resources file. The inline accessors in the header use the same numbers as
// literals (2, 12, 16), so both places must change together.
constexpr UInt kRsrcLRBfRsrcName = 2;
constexpr UInt kRsrcRecData = 9;
constexpr UInt kRsrcGUID = 12;
constexpr UInt kRsrcWorkCalendar = 16;
constexpr UInt kRsrcBaseCalendar = 17;
constexpr UInt kRsrcFirstName = 80;
constexpr UInt kRsrcLastName = 82;
constexpr UInt kRsrcMiddleName = 84;
constexpr UInt kRsrcInitials = 88;

}  // namespace

cRsrcLRBf::cRsrcLRBf(cVPlnDB* db) : cVPlnLRBf(db, kResourcesFile, kResourceEditor) {}

void cRsrcLRBf::setWorkCalendarId(Long calendar, Long baseCalendar) {
    setLong(kFile, kRsrcWorkCalendar, calendar);
    setLong(kFile, kRsrcBaseCalendar, baseCalendar);
}

bool cRsrcLRBf::setResourceName(const std::wstring& name) {
    return cVPlnDB::VPlnDB_Accept_ResourceName(name) && setString(kFile, kRsrcLRBfRsrcName, name);
}

// True means no objection. Only the name field is checked here; text for other fields, other files
// and a null text pass.
bool cRsrcLRBf::acceptText(UInt file, UInt field, const cStr* text) {
    if (file != kFile || field != kRsrcLRBfRsrcName || !text) return true;
    std::wstring name;
    text->Str_Get(name);
    return cVPlnDB::VPlnDB_Accept_ResourceName(name);
}

// Replaces whatever GUID the row holds; handleNewResourceRecord therefore asks first whether one
// was entered.
void cRsrcLRBf::setNewResourceGUID() {
    cStr guid;
    CreateNewGUID(guid);
    setValue(kFile, kRsrcGUID, nullptr, &guid, nullptr);
}

// A character is taken when it follows white space or starts the text: "Site  crane 2" gives
// "Sc2". Case is kept, and a run of blanks counts as one break.
void cRsrcLRBf::ExtractInitialsFromString(const std::wstring& text, std::wstring& initials) {
    std::wstring out;
    bool afterSpace = true;
    for (wchar_t c : text) {
        const bool space = std::iswspace(wint_t(c)) != 0;
        if (!space && afterSpace) out.push_back(c);
        afterSpace = space;
    }
    // Assigned only after the loop, because UpdateInitials passes the same string as source and
    // result.
    initials = out;
}

// The new-record step runs first, so that UpdateInitials sees a name generated there. A row
// without a buffer for the file counts as not new.
void cRsrcLRBf::validateRecord() {
    if (LRBf_DeleteRow()) return;
    const cRBf* b = LRBf_RBf(kFile);
    const bool isNew = b && !b->RBf_Exists();
    if (isNew) handleNewResourceRecord();
    UpdateInitials(isNew);
}

void cRsrcLRBf::UpdateInitials(bool isNew) {
    // Every entered resource row comes here; only a new one, or one whose initials were
    // changed, can take initials, so only those read the stored ones.
    if (!(isValueModified(kFile, kRsrcInitials) || isNew)) return;
    std::wstring initials;
    getString(kFile, kRsrcInitials, initials);
    // Initials already in the row, typed or stored, are kept.
    if (!initials.empty()) return;
    auto modified = [&](UInt field) { return isValueModified(kFile, field); };
    auto initialsOf = [&](UInt field) {
        std::wstring text;
        getString(kFile, field, text);
        ExtractInitialsFromString(text, text);
        return text;
    };
    // Clearing the initials alone derives nothing: a name field must be modified in the same row.
    // One modified part is enough to use all three, unchanged ones included, so a two-word first
    // name and a one-word last name give three letters. The resource name counts only when none of
    // the parts was modified.
    if (modified(kRsrcFirstName) || modified(kRsrcMiddleName) || modified(kRsrcLastName))
        initials = initialsOf(kRsrcFirstName) + initialsOf(kRsrcMiddleName) + initialsOf(kRsrcLastName);
    else if (modified(kRsrcLRBfRsrcName))
        initials = initialsOf(kRsrcLRBfRsrcName);
    // One letter is too little to tell resources apart.
    if (initials.size() >= 2) setString(kFile, kRsrcInitials, initials);
}

void cRsrcLRBf::handleNewResourceRecord() {
    cVPlnDB* db = getDB();
    if (!db) return;
    // Runs before the checks below, so a default name it leaves in the row is kept and none is
    // generated.
    initDefaultValuesAndCalculations(kFile);

    cFld* dataField = db->DB_Fld(kFile, kRsrcRecData);
    if (dataField && dataField->Fld_Stores_Objects()) {
        cObj* current = nullptr;
        getObj(kFile, kRsrcRecData, current);
        if (!current)
            if (cRecData* data = db->VPlnDB_Clone_Dflt_RecData(kFile, kRsrcRecData))
                setObj(kFile, kRsrcRecData, data);
    }

    std::wstring name;
    getResourceName(name);
    // A name field that was modified and left empty stays empty; only an untouched, empty one gets
    // a name. The empty argument makes MakeUnigueName start from the default resource name.
    if (!isValueModified(kFile, kRsrcLRBfRsrcName) && name.empty()) {
        name = ResourceUtils::MakeUnigueName(db, std::wstring());
        setResourceName(name);
    }

    // Every new resource owns a calendar of its own, unless one was chosen in the row.
    const bool calendarGiven =
        isValueModified(kFile, kRsrcWorkCalendar) && getLong(kFile, kRsrcWorkCalendar) != NilL;
    // A calendar field modified to empty counts as not chosen. The default calendar is duplicated,
    // not shared, so renaming and retyping the copy leaves the model alone. Without a default
    // calendar the row's calendar fields are not touched.
    if (!calendarGiven)
        if (const cWrkCal* model = db->getDefaultResourceWorkCalendar())
            if (auto copy = ZOV::RetainPointer<cWrkCal>::Adopt(model->WrkCal_Duplicate(nullptr))) {
                cStr calendarName;
                calendarName.Str_Cpy(name);
                copy->setCalendarName(calendarName);
                copy->setCalendarType(cWrkCal::kResourceCalendarType);
                // Read before release(), after which copy no longer points to the calendar.
                const Long base = copy->getBaseCalendarId();
                const Long id = db->getWorkCalendarDB()->addWorkCalendar(copy.release());
                setWorkCalendarId(id, base);
            }

    if (!isValueModified(kFile, kRsrcGUID)) setNewResourceGUID();
}
