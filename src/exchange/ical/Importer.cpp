/*
 * Reads an iCalendar file into a schedule document, giving each event or to-do an activity row and
 * at most one bar. Import settles the file and the document, go loads the bytes, goText parses
 * them and walks the calendars, and processEventOrToDoComponent fills two row buffers that share
 * one LRBfWrapper. Rows are entered with their renumbering switched off, so goText has to renumber
 * after the walk and before it calculates the schedule. Failures travel as thrown string literals
 * or as false; rows entered by then stay, and Import still refreshes and returns the document.
 */
#include "exchange/ical/Importer.h"

#include <libical/ical.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "document/IDocumentViewModel.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "exchange/IImportHost.h"
#include "exchange/LRBfWrapper.h"
#include "exchange/ical/Exporter.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace ICal {

namespace {

constexpr Int kICalImportKind = 13;
// Given to newSchedule and to setSourceFormat, so a new document carries the same origin in both
// places.
constexpr Int kICalOrigin = 5;
// Activity fields.
constexpr UInt kICalInName = 2, kICalInNotes = 9;
// Bar fields: duration, actual finish date and time, percent complete, style, constraint type,
// constraint date and time, creation text, GUID, attendees, location.
constexpr UInt kICalInDuration = 5, kICalInDoneDate = 13, kICalInDoneTime = 14, kICalInPercent = 16;
constexpr UInt kICalInStyle = 26, kICalInConstraint = 37, kICalInConstraintDate = 38,
               kICalInConstraintTime = 39;
constexpr UInt kICalInCreated = 48, kICalInGUID = 51, kICalInAttendees = 55, kICalInLocation = 56;
// Values for the constraint type field. A component with a start gets the first, one with only an
// end or due date the second.
constexpr Int kICalStartNoEarlier = 3, kICalFinishNoLater = 6;

// libical returns null for a property without a usable value; that becomes empty text, which
// enterString then leaves out.
cStr ICalText(const char* utf8) {
    cStr s;
    s.Str_Cpy(std::string(utf8 ? utf8 : ""));
    return s;
}

// The way back from the exporter's ICalTimeOf. A start written as 09:00 in UTC comes in as 09:00,
// the same as one written without a zone.
rMoment ICalMomentOf(const icaltimetype& t) {
    // The clock time as written: a zone or a UTC mark changes nothing.
    icaltimetype local = t;
    local.zone = nullptr;
    return cDateTime::DateTime_Moment_From_time_t(int64_t(icaltime_as_timet_with_zone(local, nullptr)));
}

// Removes the first occurrence only; text that does not contain it is left as it is.
void ICalStrip(std::string& text, const char* what) {
    const size_t at = text.find(what);
    if (at != std::string::npos) text.erase(at, std::strlen(what));
}

// Brings both views up to date after an import, successful or not, since a failed one may have
// entered rows. Either view model can be null here, so each use is guarded.
void ICalRefresh(cVPlnDB* db) {
    auto* schedule = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_SchedViewModel());
    auto* resources = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_RsrcViewModel());
    db->DB_Flag_Mod(true, nullptr);
    if (schedule) schedule->SRpt_VDate();
    if (resources) resources->SRpt_VDate();
    if (schedule) schedule->VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int(db->getDurationUnits()));
    if (resources) resources->VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(Int(db->getWorkUnits()));
    if (schedule) schedule->SRpt_VDate_All_SREs(1, 1);
    if (resources) resources->SRpt_VDate_All_SREs(1, 1);
    if (cVPlnSRE* editor = cVPlnSRE::frontSRE(true)) editor->SRE_Show_All_Bars_Range();
    for (cVPlnSRpt* model : {schedule, resources})
        if (model && model->VPlnSRpt_LayoutTbl())
            model->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_Set_Layout_From_SRpt(model,
                                                                            model->VPlnSRpt_CurLayoutID());
}

}  // namespace

// Returns null only when no file was chosen or no new document could be made. A failed import is
// logged and the document is still returned, so the result does not tell the caller whether the
// file was read. The file information is released on every path that has one.
cVPlnDB* Importer::Import(cVPlnDB* document, cFileInfo* file) {
    // The file is chosen before a document is made, so a cancelled dialog leaves no empty schedule
    // behind.
    if (!file) {
        file = ImportHost().chooseFile(kICalImportKind);
        if (!file) return nullptr;
    }
    const bool made = document == nullptr;
    if (made) {
        document = ImportHost().newSchedule(cStr(817, 12, cStr::kXMLStrings), kICalOrigin);
        if (!document) {
            DISP_Obj(file);
            return nullptr;
        }
        // Only a document this import made saves an iCalendar copy beside itself.
        document->setSourceFormat(kICalOrigin);
    }
    bool ok = false;
    try {
        // The constructor throws on null and go can throw as well, so both stand inside the try.
        Importer importer(document, file);
        ok = importer.go();
    } catch (...) {
        ok = false;
    }
    if (!ok) W_Bug("ICal::Importer::Import .ics Importer failed");
    // A document made here is shown even after a failure; one passed in by the caller is not shown
    // again.
    if (made) ImportHost().showSchedule(document);
    ICalRefresh(document);
    DISP_Obj(file);
    return document;
}

// Keeps both pointers without owning them; the other methods use mDocument and mFile unchecked and
// rely on these two tests.
Importer::Importer(cVPlnDB* document, cFileInfo* file) : mDocument(document), mFile(file) {
    if (!document) throw "Importer::Importer: m_db is NULL";
    if (!file) throw "Importer::Importer: m_fileInfo is NULL";
}

bool Importer::go() {
    // Closes the progress meter in its destructor, so that each early return and any exception
    // below ends it too.
    struct Meter {
        Meter() { ImportHost().meterOpen(813, 15, 9); }
        ~Meter() { ImportHost().meterClose(); }
    } meter;
    cStr path;
    mFile->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    std::string utf8;
    path.Str_Get_UTF8string(utf8);
    std::ifstream in(utf8, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // The size is checked before the buffer is made, so a huge file is refused without allocating
    // memory for it. A failed tellg gives -1 and is refused here as well.
    if (size < 0 || size > kMaxFileBytes) return false;
    in.seekg(0);
    std::string text(static_cast<size_t>(size), '\0');
    // An empty file skips the read and reaches goText as empty text, which fails there as having
    // no root.
    if (size > 0 && !in.read(text.data(), size)) return false;
    return goText(text);
}

// Parses and imports text that is already in memory; go only adds the loading. The parsed tree
// belongs to this method and is freed on each of its three ways out, followed by the renumbering.
bool Importer::goText(const std::string& text) {
    // The rows entered so far get their numbers and outline texts, also when the file fails.
    const auto renumber = [this] {
        if (IDocumentViewModel* schedule = mDocument->VPlnDB_SchedViewModel()) {
            schedule->renumberLineNumField();
            schedule->renumberRowIDField();
            schedule->updateLinkColumnCalculations();
            schedule->updateParentTreeAndWBS();
        }
    };
    icalcomponent* root = text.empty() ? nullptr : icalparser_parse_string(text.c_str());
    try {
        if (!root) throw "componentRoot == NULL";
        switch (icalcomponent_isa(root)) {
        case ICAL_VCALENDAR_COMPONENT:
            processVCalendarComponent(root);
            break;
        // libical wraps the components in an XROOT when the text holds more than one at the top
        // level, as with several calendars in one file. Only the calendars among them are read.
        case ICAL_XROOT_COMPONENT:
            for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
                 c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
                processVCalendarComponent(c);
            break;
        default:
            throw "Bad type of componentRoot";
        }
    } catch (const char* what) {
        // The thrown text tells which check failed, and icalerrno adds libical's own last error.
        W_Bug_Str("ICal::Importer::go()", what ? what : "");
        W_Bug("ICal::Importer::go() error number", Long(icalerrno));
        if (root) icalcomponent_free(root);
        renumber();
        return false;
    } catch (...) {
        if (root) icalcomponent_free(root);
        renumber();
        return false;
    }
    icalcomponent_free(root);
    renumber();
    // Runs only after success and after the renumbering. The bars were entered with a constraint
    // and a duration but no start or finish, so the schedule is calculated first and the summaries
    // follow.
    if (auto* schedule = dynamic_cast<cVPlnSRpt*>(mDocument->VPlnDB_SchedViewModel())) {
        schedule->calculateSchedule();
        schedule->calculateSummaryBars(false);
        schedule->calculateCriticalPath();
        schedule->calculateGraphSummaries();
        schedule->calculateColumnSummaries();
    }
    return true;
}

void Importer::processVCalendarComponent(icalcomponent* calendar) {
    // A calendar that breaks the iCalendar restrictions is logged and still imported.
    if (!icalrestriction_check(calendar)) W_Bug("Calendar component failed restriction check");
    // libical leaves an error property in the tree for content it could not parse. These are
    // logged, and the rest of the calendar goes on.
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_XLICERROR_PROPERTY)) {
        W_Bug("Error property found");
        W_Bug(icalproperty_get_xlicerror(p));
    }
    // The children are collected first: libical's component iterator is shared with the walks
    // of the properties below.
    std::vector<icalcomponent*> children;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT))
        children.push_back(c);
    for (icalcomponent* c : children) {
        // Only direct children that are events or to-dos become rows; others, such as time zones,
        // are passed over.
        const icalcomponent_kind kind = icalcomponent_isa(c);
        if (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT) processEventOrToDoComponent(c);
    }
}

// Property values go into the buffers as the loop meets them. Dates and duration are only
// collected, because the choice of constraint depends on which of them were present, whatever
// their order in the file.
void Importer::processEventOrToDoComponent(icalcomponent* component) {
    if (!component) throw "Importer::processEventComponent: i_Component is NULL";
    auto* schedule = dynamic_cast<cVPlnSRpt*>(mDocument->VPlnDB_SchedViewModel());
    if (!schedule) throw "Importer::processEventComponent: no schedule view model";
    LRBfWrapper wrapper(schedule, kActivitiesFile, kBarsFile);
    cVPlnLRBf* bar = wrapper.GetLRBf(kBarsFile);
    cVPlnLRBf* activity = wrapper.GetLRBf(kActivitiesFile);
    if (!bar || !activity) throw "Importer::processEventComponent: no row buffers";
    // Rows are entered without renumbering every row each time; goText does it once at the end.
    bar->setVDateFlag(false);
    activity->setVDateFlag(false);
    Int style = 0;
    bar->setValue(kBarsFile, kICalInStyle, rValue(&style, 0, 2), nullptr);

    std::string attendees;
    // Starts from the empty moment, so that a property that is absent can be told from a real date
    // after the loop.
    rMoment start = cDateTime::DateTime_Moment_From_Minutes(NilL);
    rMoment end = start, completed = start;
    double hours = 0.0;
    bool allDay = false;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(p)) {
        case ICAL_SUMMARY_PROPERTY:
            enterString(wrapper, kActivitiesFile, kICalInName, ICalText(icalproperty_get_summary(p)));
            break;
        case ICAL_DESCRIPTION_PROPERTY: {
            const char* d = icalproperty_get_description(p);
            enterString(wrapper, kActivitiesFile, kICalInNotes,
                        ICalText(Utils::LineEndsToCR(d ? d : "").c_str()));
            break;
        }
        case ICAL_UID_PROPERTY:
            enterString(wrapper, kBarsFile, kICalInGUID, ICalText(icalproperty_get_uid(p)));
            break;
        case ICAL_DTSTART_PROPERTY: {
            const icaltimetype t = icalproperty_get_dtstart(p);
            start = ICalMomentOf(t);
            // A start given as a date without a time marks the event as all-day.
            allDay = t.is_date != 0;
            break;
        }
        case ICAL_DTEND_PROPERTY:
            end = ICalMomentOf(icalproperty_get_dtend(p));
            break;
        // DUE of a to-do and DTEND of an event share one variable and are treated alike from here
        // on.
        case ICAL_DUE_PROPERTY:
            end = ICalMomentOf(icalproperty_get_due(p));
            break;
        case ICAL_DURATION_PROPERTY: {
            const icaldurationtype d = icalproperty_get_duration(p);
            // The parts are added up in hours: one day, two hours and thirty minutes give 24 + 2 +
            // 0.5 = 26.5.
            hours = d.weeks * 168.0 + d.days * 24.0 + d.hours + d.minutes / 60.0 + d.seconds / 3600.0;
            break;
        }
        case ICAL_COMPLETED_PROPERTY:
            completed = ICalMomentOf(icalproperty_get_completed(p));
            enterDate(wrapper, kBarsFile, kICalInDoneDate, kICalInDoneTime, completed);
            break;
        case ICAL_CREATED_PROPERTY: {
            const rMoment created = ICalMomentOf(icalproperty_get_created(p));
            cStr date, time;
            // The creation field holds text, so the moment is turned into a date and a time in the
            // importer's own formats, joined by a blank.
            cDateTime::DateTime_DateStr_From_DayNum(created.day, &date, mDateOutputType, 7);
            cDateTime::DateTime_TimeStr_From_MinNum(created.minute, &time, mTimeFormat);
            const cStr blank(" ");
            date.Str_Cat(&blank);
            date.Str_Cat(&time);
            enterString(wrapper, kBarsFile, kICalInCreated, date);
            break;
        }
        case ICAL_PERCENTCOMPLETE_PROPERTY:
            enterDouble(wrapper, kBarsFile, kICalInPercent, icalproperty_get_percentcomplete(p));
            break;
        case ICAL_STATUS_PROPERTY:
            // A completed status stands for 100 percent and goes into the same field as
            // PERCENT-COMPLETE. Other states leave that field alone.
            if (icalproperty_get_status(p) == ICAL_STATUS_COMPLETED)
                enterDouble(wrapper, kBarsFile, kICalInPercent, 100.0);
            break;
        case ICAL_LOCATION_PROPERTY:
            enterString(wrapper, kBarsFile, kICalInLocation, ICalText(icalproperty_get_location(p)));
            break;
        case ICAL_ATTENDEE_PROPERTY: {
            const char* value = icalproperty_get_attendee(p);
            std::string address = value ? value : "";
            // Takes off the URI scheme and the exporter's placeholder, so an attendee written with
            // only a name comes back with an empty address.
            ICalStrip(address, "mailto:");
            ICalStrip(address, "invalid:nomail");
            std::string entry = address;
            // Builds the form that SplitAttendees reads on export. Name "Lead" and address "a@b"
            // give "Lead <a@b>"; without an address the entry is "Lead", and without a name
            // parameter it is "a@b".
            if (icalparameter* cn = icalproperty_get_first_parameter(p, ICAL_CN_PARAMETER)) {
                const char* name = icalparameter_get_cn(cn);
                entry = name ? name : "";
                if (!address.empty()) entry += " <" + address + ">";
            }
            if (!attendees.empty()) attendees += ", ";
            attendees += entry;
            break;
        }
        case ICAL_XLICERROR_PROPERTY:
            W_Bug_Str("ICal::Importer: error property", icalproperty_get_xlicerror(p));
            break;
        default:
            break;
        }
    }
    // ATTENDEE may occur many times, so the entries are joined in the loop and entered once, after
    // the last.
    if (!attendees.empty()) enterString(wrapper, kBarsFile, kICalInAttendees, ICalText(attendees.c_str()));
    // Entered before the dates are judged, so a component without any date still leaves an
    // activity, with no bar.
    activity->enter();

    const bool noStart = cDateTime::DateTime_Empty_Moment(start);
    const bool noEnd = cDateTime::DateTime_Empty_Moment(end);
    if (noStart && noEnd) return;
    rMoment constraintMoment;
    Int constraint;
    double duration;
    // With only an end, the bar is held by its finish, and the length comes from DURATION alone, 0
    // hours if there was none.
    if (noStart) {
        constraintMoment = end;
        constraint = kICalFinishNoLater;
        // The length in hours, in the unit the duration field reads.
        UnitsManager units(mDocument);
        duration = units.changeUnits(hours, UnitsManager::kWorkHours, mDocument->getDurationUnits());
    } else {
        constraintMoment = start;
        constraint = kICalStartNoEarlier;
        if (allDay && noEnd) {
            end = cDateTime::DateTime_Add_Moment(start, 1, 0, false);
        }
        // With a start, the length is worked out between two moments. If the end is absent,
        // DURATION counts as elapsed time from the start: 09:00 plus 26.5 hours is 11:30 on the
        // next day.
        rMoment finish = end;
        if (cDateTime::DateTime_Empty_Moment(finish))
            cDateTime::CalculateFinishDate(start, hours, finish, UnitsManager::kElapsedHours);
        duration = 0.0;
        // Counts the working time between the two moments by the project calendar, in the
        // document's duration units. Without a calendar the duration stays 0.
        if (cWrkCal* calendar = mDocument->getProjectWorkCalendar(kThisFileGUID))
            calendar->calculateUnits(start, finish, duration, mDocument->getDurationUnits());
    }
    // The bar gets a constraint, its moment and a duration instead of fixed dates;
    // calculateSchedule in goText runs on these later.
    bar->setValue(kBarsFile, kICalInConstraint, rValue(&constraint, 0, 2), nullptr);
    enterDouble(wrapper, kBarsFile, kICalInDuration, duration);
    enterDate(wrapper, kBarsFile, kICalInConstraintDate, kICalInConstraintTime, constraintMoment);
    bar->enter();
}

// Writes one moment into a date field and its time field, the day as a 4-byte and the minute as a
// 2-byte value. An empty moment leaves both fields as they were.
void Importer::enterDate(LRBfWrapper& wrapper, UInt file, UInt dateField, UInt timeField, rMoment moment) {
    if (cDateTime::DateTime_Empty_Moment(moment)) return;
    cVPlnLRBf* buffer = wrapper.GetLRBf(file);
    if (!buffer) return;
    // As values: a time text of the import's clock would be read in the user's clock style.
    Long day = moment.day;
    Int minute = moment.minute;
    buffer->setValue(file, dateField, rValue(&day, 0, 4), nullptr);
    buffer->setValue(file, timeField, rValue(&minute, 0, 2), nullptr);
}

// Empty text is not entered, so a blank property does not overwrite what the buffer already holds.
void Importer::enterString(LRBfWrapper& wrapper, UInt file, UInt field, const cStr& text) {
    if (text.Str_Empty()) return;
    if (cVPlnLRBf* buffer = wrapper.GetLRBf(file)) buffer->setValue(file, field, nullptr, &text, nullptr);
}

// Enters the number as text, unlike enterDate. A nil value is skipped, but 0 is not treated as
// missing by its callers and is passed on.
void Importer::enterDouble(LRBfWrapper& wrapper, UInt file, UInt field, double value) {
    if (IS_NilD(value)) return;
    cVPlnLRBf* buffer = wrapper.GetLRBf(file);
    if (!buffer) return;
    cStr text;
    text.Str_Cpy_Double(value, 2, false, false);
    buffer->setValue(file, field, nullptr, &text, nullptr);
}

}  // namespace ICal
