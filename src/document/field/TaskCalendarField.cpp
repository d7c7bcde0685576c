/*
 * Maps a stored calendar id to the calendar's name and back through the document's calendar
 * database. The choice list is rebuilt from that database whenever it is opened, and the resource
 * variant differs only in not offering the project calendar, through one virtual method. Every
 * lookup starts from the document, which may be absent, and each method then has a fallback.
 */
#include "document/field/TaskCalendarField.h"

#include "core/table/cVLT.h"
#include "database/default/cFldChoicLMgr.h"
#include "document/cVPlnDB.h"
#include "document/field/ChoiceFieldSupport.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"

namespace {

// Item 1: the word shown for the project calendar.
constexpr Long kProjectCalendarWord = 679;

}  // namespace

// Starts with an empty list, as the names come from the document; with a count of 0 the null texts
// are never read.
TaskCalendarField::TaskCalendarField() { ChoiceField_Set_List(this, nullptr, 0); }

Int TaskCalendarField::ObjectType() const { return kObjectType; }
cObj* TaskCalendarField::NewSameClassObject() const { return new TaskCalendarField; }
Int TaskCalendarField::FieldType() const { return kFieldType; }
Int TaskCalendarField::FieldDataType() const { return DTyp_Text; }
Int TaskCalendarField::Fld_Dflt_Alignment() { return 1; }
void TaskCalendarField::Fld_Vdate_EInfo(rEInfo*) {}

cVPlnDB* TaskCalendarField::CalendarField_Document() const { return dynamic_cast<cVPlnDB*>(Fld_DB()); }

bool TaskCalendarField::CalendarField_Fill_List() {
    cVPlnDB* doc = CalendarField_Document();
    if (!doc) return false;
    auto* list = new cFldChoicLMgr;
    list->FldChoicLMgr_Set_Kind(cFldChoicLMgr::kDropDown);
    list->FldChoicLMgr_Set_Restrict(true);
    if (CalendarField_Offers_Project()) {
        cStr word(kProjectCalendarWord, 1, cStr::kXMLStrings);
        list->FldChoicLMgr_Ins_Str(&word, 0);
    }
    for (const auto& [id, calendar] : doc->getWorkCalendarDB()->getWorkCalendars()) {
        // Fld_Conv_Str_To_Value applies the same filter, so each calendar name offered here can be
        // converted back to an id.
        if (!calendar || calendar->getCalendarType() != cWrkCal::kBaseCalendarType) continue;
        cStr name(calendar->getCalendarName());
        list->FldChoicLMgr_Ins_Str(&name, 0);
    }
    Fld_Set_ChoicLMgr(list);
    return true;
}

cChoicLst* TaskCalendarField::Fld_Build_ChoicLst(UInt record, cTE* editor) {
    // Refilling at each opening picks up calendars added, renamed or deleted since the last time.
    // Without a document the list stays as it was.
    CalendarField_Fill_List();
    return cLIntFld::Fld_Build_ChoicLst(record, editor);
}

cStr* TaskCalendarField::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp*, cStr* out) {
    if (!out) return out;
    const Long id = ChoiceField_Long(value);
    cVPlnDB* doc = CalendarField_Document();
    // The calendar's type is not tested here, so an id of a calendar that the list does not offer
    // still shows its name.
    if (id != NilL && doc && doc->getWorkCalendarDB()->hasWorkCalendar(id)) {
        if (cWrkCal* calendar = doc->getWorkCalendarFromId(id)) {
            *out = calendar->getCalendarName();
            return out;
        }
    }
    if (CalendarField_Offers_Project())
        *out = cStr(kProjectCalendarWord, 1, cStr::kXMLStrings);
    else
        out->Str_Cpy("");
    return out;
}

bool TaskCalendarField::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    static Long scratch;
    // Clearing first makes the empty value the result for any text that names no base calendar.
    // The project calendar's word normally ends up here, which is how choosing it stores no id.
    if (out) out->clear();
    cVPlnDB* doc = CalendarField_Document();
    if (!text || !doc) return true;
    for (const auto& [id, calendar] : doc->getWorkCalendarDB()->getWorkCalendars()) {
        if (!calendar || calendar->getCalendarType() != cWrkCal::kBaseCalendarType) continue;
        if (text->Str_Cmp(&calendar->getCalendarName()) != 0) continue;
        // Static storage keeps the id alive after the return, until the next successful conversion
        // overwrites it.
        scratch = id;
        if (out) *out = rValue(&scratch, 0, 4);
        break;
    }
    return true;
}

bool TaskCalendarField::Fld_Equal_Values(UInt, const rValue& a, const rValue& b, bool) {
    return ChoiceField_Long(a) == ChoiceField_Long(b);
}

void TaskCalendarField::FixedLFld_Swap_Vals(cRWBf* stream) {
    // The "l" describes each line as one long; a missing or empty table has nothing to swap.
    if (mValTbl && mValTbl->mNumLines > 0) mValTbl->VLT_Swap_LineData(stream, "l");
}

Int ResourceBaseCalendarField::ObjectType() const { return kObjectType; }
cObj* ResourceBaseCalendarField::NewSameClassObject() const { return new ResourceBaseCalendarField; }
