// The "Calendars" section: base calendars first, so that every calendar's base is numbered
// before it, then the calendars built on a base; each with its standard week and its exception
// days, one day per WeekDay.
#include <memory>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/xml/CXMLObject.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "exchange/projectxml/Exporter.h"

namespace ProjectXML {

// Copies the document's calendars and writes them in two passes, those flagged as base first. Each
// writer takes the current m_calendarUID, records it in m_calendarMap under the calendar's id and
// then advances the counter. A calendar of the second pass gets its base's number through
// CalendarUIDFor, so its base must already be in the map. ExportProjectCalendarUID works out the
// same numbering in advance for the project settings, so a change of order or of the calendars
// skipped here has to be made there too.
void Exporter::WriteCalendars(XML::CXMLObject* project) {
    if (!project) throw "Exporter::WriteCalendars: Project node is NULL";
    auto* calendars = new XML::CXMLGenericObject("Calendars");
    project->AddEmbeddedChild(calendars);
    // A copy, held alive for the section.
    std::vector<ZOV::RetainPointer<cWrkCal>> all;
    // Empty entries are dropped here, which lets both passes below use each pointer without a
    // test.
    for (const auto& entry : m_db->getWorkCalendarDB()->getWorkCalendars())
        if (entry.second) all.push_back(entry.second);
    for (const auto& calendar : all)
        if (calendar->isBaseCalendar()) WriteBaseCalendar(calendars, calendar.get());
    for (const auto& calendar : all)
        if (!calendar->isBaseCalendar()) WriteResourceCalendar(calendars, calendar.get());
}

// Returns the UID it gave the calendar. The WeekDays element is attached even when no day is
// written into it, unlike in WriteResourceCalendar.
Long Exporter::WriteBaseCalendar(XML::CXMLObject* calendars, const cWrkCal* calendar) {
    auto* element = new XML::CXMLGenericObject("Calendar");
    calendars->AddEmbeddedChild(element);
    Long uid = m_calendarUID;
    AddTag(element, "UID", uid);
    AddTag(element, "Name", calendar->getCalendarName());
    AddTag(element, "IsBaseCalendar", "1");
    auto* weekDays = new XML::CXMLGenericObject("WeekDays");
    element->AddEmbeddedChild(weekDays);
    WriteCalendarTypicalDays(weekDays, calendar);
    WriteCalendarNonTypicalDays(weekDays, calendar);
    // The entry is made under the document's calendar id, the key by which later sections refer to
    // a calendar.
    m_calendarMap[calendar->getCalendarId()] = uid;
    ++m_calendarUID;
    return uid;
}

void Exporter::WriteResourceCalendar(XML::CXMLObject* calendars, const cWrkCal* calendar) {
    // Resolved before this calendar takes its own number; the base went through the first pass.
    Long baseUID = CalendarUIDFor(calendar->getBaseCalendarId());
    auto* element = new XML::CXMLGenericObject("Calendar");
    calendars->AddEmbeddedChild(element);
    Long uid = m_calendarUID;
    AddTag(element, "UID", uid);
    AddTag(element, "Name", calendar->getCalendarName());
    AddTag(element, "IsBaseCalendar", "0");
    AddTag(element, "BaseCalendarUID", baseUID);
    // Held by a unique_ptr because it may turn out empty: it is then destroyed here, and otherwise
    // release() hands it to the calendar element.
    auto weekDays = std::make_unique<XML::CXMLGenericObject>("WeekDays");
    WriteCalendarTypicalDays(weekDays.get(), calendar);
    WriteCalendarNonTypicalDays(weekDays.get(), calendar);
    if (weekDays->GetObjectCount() > 0) element->AddEmbeddedChild(weekDays.release());
    m_calendarMap[calendar->getCalendarId()] = uid;
    ++m_calendarUID;
}

// Writes the days 1 to 7 that the calendar defines itself, with the day number as DayType.
void Exporter::WriteCalendarTypicalDays(XML::CXMLObject* weekDays, const cWrkCal* calendar) {
    if (!weekDays) throw "Exporter::WriteCalendarTypicalDays: calendar is NULL";
    if (!calendar) throw "Exporter::WriteCalendarTypicalDays: work calendar is NULL";
    for (Int day = 1; day <= 7; ++day) {
        const rWrkDay& work = calendar->getStandardDay(day, false);
        // A day left at its default gets no WeekDay at all, which differs from a day off, written
        // with DayWorking 0.
        if (work.isDefault()) continue;
        auto* weekDay = new XML::CXMLGenericObject("WeekDay");
        weekDays->AddEmbeddedChild(weekDay);
        AddTag(weekDay, "DayType", Long(day));
        AddTag(weekDay, "DayWorking", work.total != 0 ? "1" : "0");
        // A day with no working minutes has no WorkingTimes element.
        if (work.total != 0) WriteCalendarWorkDay(weekDay, work);
    }
}

// Writes each exception as a WeekDay of DayType 0 whose TimePeriod names the date, which keeps it
// apart from the standard days 1 to 7. A calendar without an exception table adds nothing.
void Exporter::WriteCalendarNonTypicalDays(XML::CXMLObject* weekDays, const cWrkCal* calendar) {
    if (!weekDays) throw "Exporter::WriteCalendarNonTypicalDays: weekDays is NULL";
    if (!calendar) throw "Exporter::WriteCalendarNonTypicalDays: work calendar is NULL";
    const cWrkCal::ExceptionTable* table = calendar->getExceptionDayTable();
    if (!table) return;
    for (const rUnTypWrkDay& exception : *table) {
        if (exception.day.isDefault()) continue;
        auto* weekDay = new XML::CXMLGenericObject("WeekDay");
        weekDays->AddEmbeddedChild(weekDay);
        AddTag(weekDay, "DayType", "0");
        AddTag(weekDay, "DayWorking", exception.day.total != 0 ? "1" : "0");
        auto* period = new XML::CXMLGenericObject("TimePeriod");
        weekDay->AddEmbeddedChild(period);
        AddTag(period, "FromDate", BuildDateTime(rMoment(exception.dayNumber, 0)));
        // The period runs from minute 0 to minute 1440 of the same day number, 24 times 60, so it
        // spans one whole day.
        AddTag(period, "ToDate", BuildDateTime(rMoment(exception.dayNumber, 1440)));
        if (exception.day.total != 0) WriteCalendarWorkDay(weekDay, exception.day);
    }
}

// Turns the shifts of a day into WorkingTime pairs. A default day returns before anything is
// allocated.
void Exporter::WriteCalendarWorkDay(XML::CXMLObject* weekDay, const rWrkDay& day) {
    if (!weekDay) throw "Exporter::WriteCalendarWorkDay: weekDay is NULL";
    if (day.isDefault()) return;
    auto* times = new XML::CXMLGenericObject("WorkingTimes");
    for (const rShift& shift : day.shifts) {
        // The first shift lacking a start or a finish ends the list, so shifts have to be filled
        // from the front without gaps.
        if (shift.start == NilI || shift.finish == NilI) break;
        auto* time = new XML::CXMLGenericObject("WorkingTime");
        times->AddEmbeddedChild(time);
        AddTag(time, "FromTime", BuildTime(shift.start));
        // A shift that runs to the end of the day finishes at minute 1440, which is no time of
        // day; it is written as midnight. A shift from 960 to 1440 ends at 00:00:00.
        AddTag(time, "ToTime", shift.finish >= 1440 ? std::string("00:00:00") : BuildTime(shift.finish));
    }
    weekDay->AddEmbeddedChild(times);
}

}  // namespace ProjectXML
