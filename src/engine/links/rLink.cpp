/*
 * Turns a lag-calendar code into the id of the calendar that counts a link's lag. The member form
 * asks the document, while the static form works the code out from the two bars, falling back on
 * the project calendar where a bar or the calendar table gives no answer.
 */
#include "engine/links/rLink.h"

#include <string>

#include "engine/IEngineDocument.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"

namespace {

// A project calendar id the table does not hold gives the standard calendar's.
Long ProjectCalendarId(IEngineDocument& document) {
    WorkCalendarDB* calendars = document.getWorkCalendarDB();
    if (!calendars) return 0;
    const Long id = calendars->getProjectCalendarId();
    return calendars->hasWorkCalendar(id) ? id : calendars->getProjectWorkCalendar(id)->getCalendarId();
}

// The bar's task calendar, else the project calendar of the file the bar came from.
Long BarCalendarId(IEngineDocument& document, Long bar) {
    Long id = NilL;
    // Bar 0 stands for no bar: both lookups are skipped, the GUID stays empty and the project
    // calendar answers.
    if (bar != 0 && document.getTaskWorkCalendarId(bar, id) != NilL) return id;
    std::wstring guid;
    if (bar != 0) document.getBarFileGUID(bar, guid);
    if (guid.empty()) return ProjectCalendarId(document);
    const cWrkCal* calendar = document.getProjectWorkCalendar(guid);
    return calendar ? calendar->getCalendarId() : ProjectCalendarId(document);
}

}  // namespace

Long rLink::getLagCalendarId(IEngineDocument& document, Long predecessor, Long successor) const {
    return document.getLagWorkCalendarId(predecessor, successor, lagCalendar);
}

Long rLink::GetLagCalendarId(IEngineDocument& document, Long code, Long predecessor, Long successor) {
    // The second pass is there for the default: code -4 with a default of -2 becomes -2 in the
    // first pass and gives the successor's calendar in the second. A default of -4 would leave the
    // loop unresolved.
    for (int pass = 0; pass < 2; ++pass) {
        if (code >= 0) return code;
        switch (code) {
        case kLagCal_Predecessor:
            return BarCalendarId(document, predecessor);
        case kLagCal_Successor:
            return BarCalendarId(document, successor);
        case kLagCal_Project:
            return ProjectCalendarId(document);
        default: {
            WorkCalendarDB* calendars = document.getWorkCalendarDB();
            code = calendars ? calendars->getDefaultLagCalendar() : kLagCal_Project;
        }
        }
    }
    return ProjectCalendarId(document);
}
