/*
 * Reads the file's calendars into week records and enters each as a work calendar of the document.
 * A calendar goes through two steps: ReadCalendar fills a week with its days, shifts and dated
 * exceptions, then EnterCalendar builds the calendar, stores it and notes its id under the file's
 * UID. Derived calendars look up their base in that same map, which is why base calendars are
 * entered in a first round. Shifts that do not fit are logged and left out, while a required
 * element that is missing throws.
 */
#include <string>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/projectxml/Importer.h"
#include "exchange/projectxml/Utils.h"

namespace ProjectXML {

using namespace ImportText;

namespace {

// Project DayType 1 (Sunday) … 7 (Saturday) to the week's record (Monday first).
Int CalendarDayRecordOfDayType(Long dayType) { return dayType == 1 ? 6 : Int(dayType - 2); }

// A Project XML time of the day: hours, minutes and seconds in digits (08:00:00), the seconds
// perhaps with a fraction. Any other text would be read as some other time.
bool IsTimeText(const std::string& text) {
    size_t i = 0;
    // Takes up to most digits from the current place and tells whether there were at least that
    // many as least asks. 8:00:00 and 08:00:00.5 pass; 08:00 fails for want of a second colon.
    const auto digits = [&](size_t least, size_t most) {
        size_t n = 0;
        while (i < text.size() && n < most && text[i] >= '0' && text[i] <= '9') ++i, ++n;
        return n >= least;
    };
    if (!digits(1, 2) || i >= text.size() || text[i++] != ':' || !digits(2, 2)) return false;
    if (i >= text.size() || text[i++] != ':' || !digits(2, 2)) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits(1, 9)) return false;
    }
    // Text left over, such as a zone after the seconds, refuses the whole time.
    return i == text.size();
}

// One line for a day whose working times are left out, naming the calendar and the day.
void LogRefusedTimes(const Utils::CalendarWeek& week, const std::string& day) {
    cStr name;
    name.Str_Cpy(week.name);
    const std::string text =
        "Importer: working times out of order or not times, left out for " + day + " of calendar ";
    W_Bug(text.c_str(), name);
}

void CalendarReadWorkingTimes(XML::CXMLObject* workingTimes, std::vector<Utils::TimeRange>& out) {
    out.clear();
    for (XML::CXMLObject* time : workingTimes->GetObjects()) {
        if (time->GetXMLTag() != "WorkingTime") continue;
        std::string from, to;
        if (!Text(time, "FromTime", from) || !Text(time, "ToTime", to)) continue;
        // A text that is not a time stays empty, which no shift takes.
        Utils::TimeRange range;
        // The range is added even when a text is no time, so that TimesFit refuses the whole list;
        // dropping it would pass off the remaining shifts as the full day.
        if (IsTimeText(from)) Utils::ParseTime(from, range.from);
        if (IsTimeText(to)) Utils::ParseTime(to, range.to);
        out.push_back(range);
    }
}

}  // namespace

void Importer::ProcessCalendars(XML::CXMLObject* project) {
    if (!project) throw std::string("Importer::ProcessCalendars: Project node is NULL");
    XML::CXMLObject* calendars = Child(project, "Calendars");
    if (!calendars) return;
    // Every base calendar first, so that a derived one finds its base whatever the order.
    for (XML::CXMLObject* calendar : calendars->GetObjects()) {
        if (calendar->GetXMLTag() != "Calendar") continue;
        std::string base;
        // A calendar without IsBaseCalendar is taken by neither round.
        if (!Text(calendar, "IsBaseCalendar", base) || LongOf(base) != 1) continue;
        const Long uid = ReadUID(calendar);
        if (uid == 0) continue;
        Utils::CalendarWeek week;
        ReadCalendar(calendar, week);
        EnterCalendar(uid, week, 0);
    }
    for (XML::CXMLObject* calendar : calendars->GetObjects()) {
        if (calendar->GetXMLTag() != "Calendar") continue;
        std::string base;
        if (!Text(calendar, "IsBaseCalendar", base) || LongOf(base) == 1) continue;
        const Long uid = ReadUID(calendar);
        // A derived calendar must name its base. If that base is itself derived, it has to come
        // earlier in the file to be found.
        if (uid == 0 || !Child(calendar, "BaseCalendarUID")) continue;
        Utils::CalendarWeek week;
        ReadCalendar(calendar, week);
        EnterCalendar(uid, week, 1);
    }
}

void Importer::ReadCalendar(XML::CXMLObject* calendar, Utils::CalendarWeek& week) {
    // The state of a day the file does not list: it follows the base calendar. Listed days get an
    // index from 1 (Monday) to 7 (Sunday) below.
    for (Int i = 0; i < 7; ++i) {
        week.days[i].index = 8;
        week.days[i].followsBase = true;
    }
    std::string text;
    // Without a name the week stays at its defaults, and its days are not read.
    if (!Text(calendar, "Name", text)) return;
    XML::StringUtilities::UTF8ToWString(text.c_str(), week.name);
    if (!Text(calendar, "IsBaseCalendar", text)) return;
    const bool isBase = LongOf(text) == 1;
    if (Text(calendar, "BaseCalendarUID", text)) {
        auto it = m_calendarByUID.find(LongOf(text));
        // An unknown base leaves id 0 instead of failing the import.
        week.baseCalendarId = it == m_calendarByUID.end() ? 0 : it->second;
    }
    XML::CXMLObject* weekDays = Child(calendar, "WeekDays");
    if (!weekDays) return;
    for (XML::CXMLObject* weekDay : weekDays->GetObjects()) {
        if (weekDay->GetXMLTag() != "WeekDay") continue;
        if (!Text(weekDay, "DayType", text))
            throw std::string("Importer::ReadCalendar: invalid work day format, dayTypeObject = NULL");
        const Long dayType = LongOf(text);
        // Keeps the record within the seven days: DayType 1 gives record 6, 2 gives 0 and 7 gives
        // 5. DayType 0 has no record of its own and stands for a dated period.
        if (dayType < 0 || dayType > 7) continue;
        if (dayType == 0) {
            ReadCalendarExceptionDay(weekDay, week);
            continue;
        }
        Utils::CalendarWeek::Day& day = week.days[CalendarDayRecordOfDayType(dayType)];
        day.index = CalendarDayRecordOfDayType(dayType) + 1;
        // When a weekday is listed twice, the last one counts; its shifts do not add to the
        // earlier ones.
        day.workingTimes.clear();
        if (!Text(weekDay, "DayWorking", text))
            throw std::string("Importer::ReadCalendar: invalid work day format, dayWorkingObject = NULL");
        const bool working = LongOf(text) == 1;
        day.working = working;
        day.followsBase = !working && !isBase;
        if (!working) continue;
        XML::CXMLObject* times = Child(weekDay, "WorkingTimes");
        if (!times)
            throw std::string("Importer::ReadCalendar: invalid work day format, workingIimesObject = NULL");
        CalendarReadWorkingTimes(times, day.workingTimes);
        if (!Utils::CalendarWeek::TimesFit(day.workingTimes)) {
            // Shifts the saved calendar could not be read back with: the day keeps its default.
            static const char* const kDayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                     "Friday", "Saturday", "Sunday"};
            LogRefusedTimes(week, kDayNames[CalendarDayRecordOfDayType(dayType)]);
            day.workingTimes.clear();
            day.working = false;
            day.followsBase = true;
        }
    }
}

void Importer::ReadCalendarExceptionDay(XML::CXMLObject* weekDay, Utils::CalendarWeek& week) {
    XML::CXMLObject* period = Child(weekDay, "TimePeriod");
    if (!period)
        throw std::string(
            "Importer::ReadCalendarExceptionDay: invalid work day format, timePeriodbject = NULL");
    std::string from, to, date, time, working;
    if (!Text(period, "FromDate", from))
        throw std::string(
            "Importer::ReadCalendarExceptionDay: invalid work day format, fromDateObject = NULL");
    if (!Text(period, "ToDate", to))
        throw std::string("Importer::ReadCalendarExceptionDay: invalid work day format, toDateObject = NULL");
    Utils::ParseDateTime(from, date, time);
    // The time parts are dropped: the period counts in whole days with both ends included, so days
    // 100 to 102 make three exceptions.
    const Long first = Utils::DayNum(date);
    Utils::ParseDateTime(to, date, time);
    const Long last = Utils::DayNum(date);
    if (!Text(weekDay, "DayWorking", working))
        throw std::string(
            "Importer::ReadCalendarExceptionDay: invalid work day format, dayWorkingObject = NULL");
    // Comes after the required elements are read, so a period that is skipped for its dates can
    // still throw for a missing DayWorking.
    if (first == NilL || last == NilL || first > last) return;
    // A period beyond a few years is no calendar exception Project writes; it would only
    // spend memory.
    if (last - first > cWrkCal::kMaxIdleDays * 10) return;
    const bool isWorking = LongOf(working) == 1;
    if (isWorking) {
        XML::CXMLObject* workingTimes = Child(weekDay, "WorkingTimes");
        std::vector<Utils::TimeRange> times;
        if (workingTimes) CalendarReadWorkingTimes(workingTimes, times);
        // Checked once before any day is entered, so a refused period leaves no exceptions behind.
        if (workingTimes && !Utils::CalendarWeek::TimesFit(times)) {
            // The period's days keep the week's hours.
            LogRefusedTimes(week, "the exception days " + std::string(from) + " to " + std::string(to));
            return;
        }
    }
    for (Long d = first; d <= last; ++d) {
        const Int weekday = cDateTime::DateTime_WeekDay_From_DayNum(d);
        if (weekday < 1 || weekday > 7)
            throw std::string("Importer::ReadCalendarExceptionDay: parsed invalid day");
        // The weekday counts from Sunday as 1, so Sunday goes to record 6 and Monday (2) to record
        // 0, the same order as the week's days.
        const Int record = weekday == 1 ? 6 : weekday - 2;
        std::vector<Utils::TimeRange> times;
        if (isWorking) {
            // A working period must list its shifts; without WorkingTimes it throws on its first
            // day.
            XML::CXMLObject* workingTimes = Child(weekDay, "WorkingTimes");
            if (!workingTimes)
                throw std::string(
                    "Importer::ReadCalendarExceptionDay: invalid work day format, workingIimesObject = NULL");
            CalendarReadWorkingTimes(workingTimes, times);
        }
        // The exception is kept under its weekday together with its own day number. An empty list
        // of times makes it an idle day. Overlapping periods add an entry each, in file order.
        week.days[record].exceptions.emplace_back(d, times);
    }
}

void Importer::EnterCalendar(Long uid, Utils::CalendarWeek& week, Int kind) {
    // The week is kept even if no calendar can be built from it. Such a UID gets no id, and a
    // calendar derived from it then finds base 0.
    m_calendarWeeks[uid] = week;
    cWrkCal* calendar = week.GetWorkCalendar(m_db);
    if (!calendar) return;
    WorkCalendarDB* table = m_db->getWorkCalendarDB();
    cStr name;
    calendar->getCalendarName(name);
    // Looked up by name and kind (0 for base, 1 for derived), so a base and a derived calendar of
    // the same name stay apart.
    Long id = table->findCalendarId(name, kind);
    // A calendar already there under this name is replaced in place, so whatever refers to its id
    // now gets the file's hours. Two calendars of one name and kind in the file end up sharing an
    // id, with the later one's content.
    if (id == NilL) {
        id = table->addWorkCalendar(calendar);
    } else {
        // The table takes over the reference and keeps the id.
        table->setWorkCalendar(id, calendar);
    }
    // Noted last, once the id is known; the derived calendars and the later passes find the
    // calendar through this entry.
    m_calendarByUID[uid] = id;
}

}  // namespace ProjectXML
