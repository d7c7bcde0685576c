/*
 * Turns the lines of the schedule view into iCalendar text and stores it in a file. Control runs
 * from Export, which settles the view and the file, through go and calendarText down to one
 * addBarEvent call for each bar that is not a summary. The libical tree is built from the top: the
 * calendar is made first, each event is filled and then handed to it, and freeing the calendar
 * frees what it holds. Helpers below go report trouble by throwing string literals; go catches and
 * logs them, and the target file is then not touched.
 */
#include "exchange/ical/Exporter.h"

#include <libical/ical.h>

#include <cstdlib>
#include <cstring>

#include "core/app/IPromptHost.h"
#include "core/clip/GUID.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/field/cTableFld.h"
#include "document/cVPlnDB.h"
#include "storage/file/WholeFile.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ICal {

namespace {

// Passed to the save dialog as the kind of file; the importer passes the same number to its open
// dialog.
constexpr Int kICalFileKind = 13;
constexpr Long kICalFilteredViewTip = 152;
constexpr const char* kICalProductId = "org.vantrel.schedule.10";
// Activity fields: name, item table, notes, outline parents' names with its own.
constexpr UInt kICalActName = 2, kICalActItems = 4, kICalActNotes = 9, kICalActTree = 17;
// Bar fields: revised start and finish dates and times, percent complete, bits, GUID,
// attendees, location.
constexpr UInt kICalStartDate = 6, kICalStartTime = 7, kICalFinishDate = 8, kICalFinishTime = 9;
constexpr UInt kICalPercent = 16, kICalBits = 25, kICalGUID = 51, kICalAttendees = 55, kICalLocation = 56;

// libical takes its texts as UTF-8 char pointers and copies them, so the temporary string returned
// here may be used through c_str() within a single call.
std::string ICalUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// With no zone given, the result is a floating time: 09:00 in the plan is written as 09:00 without
// a UTC mark, and a calendar program shows it as 09:00 wherever it runs. ICalMomentOf in the
// importer is the way back.
icaltimetype ICalTimeOf(const rMoment& m) {
    return icaltime_from_timet_with_zone(time_t(cDateTime::DateTime_time_t_From_Moment(m)), 0, nullptr);
}

// The libical constructors return null when they cannot make a property. Such a property is left
// out and the rest of the component is still written.
void ICalAdd(icalcomponent* component, icalproperty* property) {
    if (property) icalcomponent_add_property(component, property);
}

}  // namespace

namespace Utils {

void CleanupSTLString(std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    // Text of nothing but blanks, or empty text, has no first character to keep. Without this
    // return, substr would get npos as its start and throw.
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    const size_t last = text.find_last_not_of(" \t");
    text = text.substr(first, last - first + 1);
}

// The LF of a CR LF pair is skipped after the CR has been turned into LF, so a pair gives one line
// end: "a CR LF b CR c" becomes "a LF b LF c". An LF on its own passes through unchanged.
std::string LineEndsToLF(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string LineEndsToCR(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops the CR of a CR LF pair; the LF that follows then becomes the single CR. A CR on
        // its own falls through to the next line and is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\n' ? '\r' : text[i];
    }
    return out;
}

// Works entry by entry, taking the text around an '@' as the address and what is left as the name.
// "Lead <a@b>, Crew" gives address "a@b" with name "Lead", then an empty address with name "Crew".
// An entry without '@' is a name only.
void SplitAttendees(const std::string& text, std::vector<Attendee>& out) {
    out.clear();
    size_t from = 0;
    // The test is <= so that text ending in a comma still gets a last, empty entry, which is
    // dropped below. The break at the end of the loop body stops the walk once the entry that
    // reaches the end of the text is done.
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        if (comma == std::string::npos) comma = text.size();
        std::string entry = text.substr(from, comma - from);
        from = comma + 1;
        CleanupSTLString(entry);
        Attendee a;
        const size_t at = entry.find('@');
        if (at != std::string::npos) {
            // Widens from the '@' in both directions until a blank, a tab or an angle bracket. In
            // "Lead <a@b>" the '@' is at 7, begin stops at 6 and end at 9.
            size_t begin = at;
            while (begin > 0 && !std::strchr(" \t<", entry[begin - 1])) --begin;
            size_t end = at;
            while (end < entry.size() && !std::strchr(" \t>", entry[end])) ++end;
            a.address = entry.substr(begin, end - begin);
            // The address goes with the delimiter on each side of it.
            const size_t cutFrom = begin > 0 ? begin - 1 : begin;
            const size_t cutTo = end < entry.size() ? end + 1 : end;
            // In the same example positions 5 to 9 go, brackets included, leaving "Lead " to be
            // trimmed to "Lead".
            entry.erase(cutFrom, cutTo - cutFrom);
            CleanupSTLString(entry);
        }
        a.name = entry;
        if (!a.address.empty() || !a.name.empty()) out.push_back(a);
        if (comma == text.size()) break;
    }
}

}  // namespace Utils

bool Exporter::Export(cVPlnDB& document, cFileInfo* file) {
    auto* schedule = dynamic_cast<cVPlnSRpt*>(document.VPlnDB_SchedViewModel());
    if (!schedule) {
        DISP_Obj(file);
        return false;
    }
    // Asked before the save dialog, so that declining the tip does not first make the user choose
    // a file name.
    if (schedule->SRpt_Needs_Restored() && !PromptHost().QwikTips_Show(kICalFilteredViewTip)) {
        DISP_Obj(file);
        return false;
    }
    // A caller that passes no file gets the save dialog, with the document's display name and the
    // extension .ics as the suggestion. A null result counts as cancelled.
    if (!file) {
        cStr name;
        document.DB_Get_Display_FileName(&name, true);
        name.SetFileExtensionTo(".ics");
        file = cFilePkg::FilePkg_SFPUT_FileInfo(kICalFileKind, FOUR_CC("VRLA"), FOUR_CC("iCal"), &name);
        if (!file) return false;
    }
    bool ok = false;
    {
        // The exporter keeps the bare file pointer, so its block ends before the file information
        // is released.
        Exporter exporter(&document, file);
        ok = exporter.go();
    }
    DISP_Obj(file);
    return ok;
}

// Stores both pointers without owning them. Null is accepted here and turned into a logged failure
// by go.
Exporter::Exporter(cVPlnDB* document, cFileInfo* file) : mDocument(document), mFile(file) {}

// No exception leaves this method: thrown literals and strings are logged with their text,
// anything else with a general message, and the result is false in each case.
bool Exporter::go() {
    try {
        if (!mDocument || !mFile) throw "Exporter::go: no document or file";
        cStr path;
        mFile->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        const std::string target = ICalUtf8(path);
        if (target.empty()) throw "Exporter::go: no path";
        const std::string text = calendarText();
        // calendarText returns empty text when libical could not make the calendar or write it.
        // Stopping here keeps an existing file from being replaced by an empty one.
        if (text.empty()) throw "Exporter::go: libical made no text";
        // The old file stays until the new one is complete.
        const Int err = WholeFile::Replace(target, text);
        if (err) {
            W_Bug("ICal::Exporter::go: the file could not be written, error ", Long(err));
            return false;
        }
        return true;
    } catch (const char* what) {
        W_Bug_Str("ICal::Exporter::go()", what ? what : "");
    } catch (const std::string& what) {
        W_Bug_Str("ICal::Exporter::go()", what.c_str());
    } catch (...) {
        W_Bug("ICal::Exporter::go() failed");
    }
    return false;
}

std::string Exporter::calendarText() {
    // The calendar owns what is added to it, so freeing it on both the normal and the throwing
    // path releases the events as well.
    icalcomponent* calendar = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    if (!calendar) return std::string();
    std::string text;
    try {
        ICalAdd(calendar, icalproperty_new_version("2.0"));
        ICalAdd(calendar, icalproperty_new_prodid(kICalProductId));
        ICalAdd(calendar, icalproperty_new_calscale("GREGORIAN"));
        ICalAdd(calendar, icalproperty_new_method(ICAL_METHOD_PUBLISH));
        addEventComponents(calendar);
        // The _r form hands over a buffer that the caller must free, so the text is copied into a
        // string first.
        if (char* written = icalcomponent_as_ical_string_r(calendar)) {
            text = written;
            std::free(written);
        }
    } catch (...) {
        // The helpers throw through this frame. The calendar is freed and the exception passed on,
        // so that go can log its text.
        icalcomponent_free(calendar);
        throw;
    }
    icalcomponent_free(calendar);
    return text;
}

void Exporter::addEventComponents(icalcomponent* calendar) {
    if (!calendar) throw "Exporter::addEventComponents: i_calendarComponent is NULL";
    auto* schedule = dynamic_cast<cVPlnSRpt*>(mDocument->VPlnDB_SchedViewModel());
    if (!schedule) return;
    // View lines count from 1, and the last one is included. A line whose record ID is 0 has no
    // activity and is passed over.
    const Long lines = schedule->SRpt_RecDisTbl_NumLines();
    for (Long line = 1; line <= lines; ++line)
        if (const UInt activity = schedule->SRpt_RecDisTbl_RecID(line)) addEventComponent(calendar, activity);
}

// Name, description text and category belong to the activity, so they are built once here and
// shared by the events of its bars.
void Exporter::addEventComponent(icalcomponent* calendar, UInt activity) {
    if (!calendar) throw "Exporter::addEventComponent: i_calendarComponent is NULL";
    cStr value;
    getFieldValue(kActivitiesFile, kICalActName, activity, value);
    const std::string name = ICalUtf8(value);
    getFieldValue(kActivitiesFile, kICalActTree, activity, value);
    // The description starts with the outline text, then " - ", then the notes. The separator is
    // there even when the notes are empty.
    std::string text = ICalUtf8(value) + " - ";
    getFieldValue(kActivitiesFile, kICalActNotes, activity, value);
    text += ICalUtf8(value);
    cStr display;
    mDocument->DB_Get_Display_FileName(&display, false);
    std::string category = ICalUtf8(display);
    // Cuts at the last dot only: "Plan.v2.abc" gives the category "Plan.v2". A name without a dot
    // is used whole.
    if (const size_t dot = category.rfind('.'); dot != std::string::npos) category.resize(dot);

    auto* items = dynamic_cast<cTableFld*>(mDocument->DB_Fld(kActivitiesFile, kICalActItems));
    if (!items) return;
    for (Long n = 1;; ++n) {
        const char* line = items->TableFld_Tbl_L_Ptr(activity, n);
        if (!line) break;
        uint16_t file = 0, id = 0;
        // Each table line begins with two 16-bit numbers, the file and then the record ID. They
        // are copied out, as the line pointer need not be aligned for a direct 16-bit read.
        std::memcpy(&file, line, 2);
        std::memcpy(&id, line + 2, 2);
        // The table can hold items of other files too. Those lines, and lines with ID 0, are
        // skipped without ending the walk.
        if (file != kBarsFile || id == 0) continue;
        if (mDocument->VPlnDB_BarBits(id) & kBarBit_Summary) continue;
        addBarEvent(calendar, activity, id, name, text, category);
    }
}

void Exporter::addBarEvent(icalcomponent* calendar, UInt, UInt bar, const std::string& name,
                           const std::string& text, const std::string& category) {
    // The event stays outside the calendar until it is complete; the last line of this method
    // hands it over.
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    if (!event) throw "Exporter::addEventComponent: eventComponent is NULL";
    rMoment startMoment, finishMoment;
    GetDBMoment(kICalStartDate, kICalStartTime, bar, startMoment);
    GetDBMoment(kICalFinishDate, kICalFinishTime, bar, finishMoment);
    icaltimetype start = ICalTimeOf(startMoment);
    icaltimetype finish = ICalTimeOf(finishMoment);

    const bool sameDay = start.year == finish.year && start.month == finish.month && start.day == finish.day;
    const bool atMidnight = finish.hour == 0 && finish.minute == 0 && finish.second == 0;
    const int span = icaldurationtype_as_int(icaltime_subtract(finish, start));
    std::string description = Utils::LineEndsToLF(text);
    // An event keeps its clock times if it starts and ends on one day, or ends at midnight after
    // less than 24 hours. Monday 22:00 to Tuesday 00:00 spans 7200 seconds and stays timed. Monday
    // 00:00 to Tuesday 00:00 spans 86400 and becomes an all-day event, as does Monday 22:00 to
    // Tuesday 02:00.
    if (!sameDay && !(atMidnight && span <= 86399)) {
        // The end date of an all-day event is exclusive in iCalendar. Monday 09:00 to Wednesday
        // 17:00 must therefore end on Thursday to cover Wednesday, while a finish at midnight
        // already names the day after the last one.
        if (!atMidnight) icaltime_adjust(&finish, 1, 0, 0, 0);
        start.is_date = 1;
        finish.is_date = 1;
        start.hour = start.minute = start.second = 0;
        finish.hour = finish.minute = finish.second = 0;
        // An all-day event carries dates only, so the bar's exact start and finish are put in
        // front of the description, or they would be lost.
        cStr part;
        std::string exact;
        getFieldValue(kBarsFile, kICalStartDate, bar, part);
        exact += ICalUtf8(part) + " ";
        getFieldValue(kBarsFile, kICalStartTime, bar, part);
        exact += ICalUtf8(part) + " - ";
        getFieldValue(kBarsFile, kICalFinishDate, bar, part);
        exact += ICalUtf8(part) + " ";
        getFieldValue(kBarsFile, kICalFinishTime, bar, part);
        exact += ICalUtf8(part) + ". ";
        description = exact + description;
    }
    ICalAdd(event, icalproperty_new_dtstart(start));
    ICalAdd(event, icalproperty_new_dtend(finish));

    cStr value;
    getFieldValue(kBarsFile, kICalAttendees, bar, value);
    std::vector<Utils::Attendee> attendees;
    Utils::SplitAttendees(ICalUtf8(value), attendees);
    for (const Utils::Attendee& a : attendees) {
        // ATTENDEE needs a URI as its value, so an attendee with only a name gets this
        // placeholder. The importer strips the same text again, and the two must stay alike.
        icalproperty* p = icalproperty_new_attendee(a.address.empty() ? "invalid:nomail" : a.address.c_str());
        if (!p) continue;
        if (!a.name.empty()) icalproperty_add_parameter(p, icalparameter_new_cn(a.name.c_str()));
        icalcomponent_add_property(event, p);
    }
    ICalAdd(event, icalproperty_new_categories(category.c_str()));
    getFieldValue(kBarsFile, kICalLocation, bar, value);
    if (!value.Str_Empty()) ICalAdd(event, icalproperty_new_location(ICalUtf8(value).c_str()));
    ICalAdd(event, icalproperty_new_transp(ICAL_TRANSP_OPAQUE));
    ICalAdd(event, icalproperty_new_sequence(0));
    // The stored number, not its rounded display text: 37.6 percent is 37.
    double percent = 0.0;
    if (cFld* field = mDocument->DB_Fld(kBarsFile, kICalPercent)) {
        const rValue v = field->Fld_Get_Value(bar, true);
        // Only a value of exactly 8 bytes is copied as a double, and a nil one counts as 0.
        // Anything else goes through the field's text, where strtod stops at the first character
        // that is not part of a number.
        if (v.size == 8 && v.data) {
            std::memcpy(&percent, v.data + v.offset, 8);
            if (IS_NilD(percent)) percent = 0.0;
        } else {
            getFieldValue(kBarsFile, kICalPercent, bar, value);
            percent = std::strtod(ICalUtf8(value).c_str(), nullptr);
        }
    }
    // The fraction is cut off before the test, so 0.4 percent becomes 0 and no property is
    // written.
    if (int(percent) > 0) ICalAdd(event, icalproperty_new_percentcomplete(int(percent)));
    getFieldValue(kBarsFile, kICalGUID, bar, value);
    // iCalendar requires a UID in every event, so a bar without a GUID gets a new one for it.
    if (value.Str_Empty()) CreateNewGUID(value);
    ICalAdd(event, icalproperty_new_uid(ICalUtf8(value).c_str()));
    // DTSTAMP must be in UTC, unlike the start and finish above, which carry no zone.
    ICalAdd(event,
            icalproperty_new_dtstamp(icaltime_current_time_with_zone(icaltimezone_get_utc_timezone())));
    if (!name.empty()) ICalAdd(event, icalproperty_new_summary(name.c_str()));
    if (!description.empty()) ICalAdd(event, icalproperty_new_description(description.c_str()));

    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    if (alarm) {
        icaltriggertype trigger;
        // A null time makes the trigger relative: libical then writes the duration, here twelve
        // hours before the start of the event.
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_from_string("-PT12H");
        ICalAdd(alarm, icalproperty_new_trigger(trigger));
        ICalAdd(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        // A display alarm must have a description of its own; it is the program's reminder text
        // followed by the activity name.
        const std::string reminder = ICalUtf8(cStr(800, 1, cStr::kXMLStrings)) + " " + name;
        ICalAdd(alarm, icalproperty_new_description(reminder.c_str()));
        icalcomponent_add_component(event, alarm);
    }
    icalcomponent_add_component(calendar, event);
}

// Gives the field's value as text. Callers reuse one cStr for several fields, so it is reset
// before the new value goes in. An unknown field throws, which ends the whole export.
void Exporter::getFieldValue(UInt file, UInt field, UInt record, cStr& result) {
    cFld* f = mDocument->DB_Fld(file, field);
    if (!f) throw "Exporter::getFieldValue: field is NULL";
    result.Str_Cpy();
    const rValue v = f->Fld_Get_Value(record, true);
    f->Fld_Cpy_Value_To_Str(v, nullptr, &result);
}

// Joins a date field and its time field of one bar into a moment. Both fields must exist; a
// missing one throws up to go.
void Exporter::GetDBMoment(UInt dateField, UInt timeField, UInt bar, rMoment& result) {
    cFld* date = mDocument->DB_Fld(kBarsFile, dateField);
    if (!date) throw "dateFld is NULL";
    cFld* time = mDocument->DB_Fld(kBarsFile, timeField);
    if (!time) throw "timefld is NULL";
    mDocument->VPlnDB_Get_Moment(date, time, bar, &result);
}

}  // namespace ICal
