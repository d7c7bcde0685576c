// The project settings at the head of the "Project" element and the definitions of the
// extended attributes that tasks and resources use.
#include <string>

#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "document/cVPlnDB.h"
#include "document/settings/cDocProperties.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/projectxml/Exporter.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML {

namespace {

// Reads the document's settings and adds them as direct children of the project node, then defines
// each custom column in use by tasks or resources. The unit helpers turn the document's unit
// numbers into format codes, and the calendar helper predicts a UID instead of reading
// m_calendarMap, so it does not depend on the calendars having been written. The tasks and
// resources later refer to the column definitions by the same field ids. Tags appear in the order
// of the calls, so moving a call moves its element.
Long ExportProjectDurationFormat(Long unit) {
    switch (unit) {
    // Neighbouring units share one code here, so 3 and 4 both give 7, while the format written for
    // each task tells them apart.
    case 3:
    case 4:
        return 7;
    case 5:
    case 6:
        return 9;
    case 7:
    case 8:
        return 11;
    default:
        return 5;
    }
}

// Work has its own codes: units 5 and 6 give 4 here but 9 for durations. Unlisted units, 3 and 4
// among them, give 3.
Long ExportProjectWorkFormat(Long unit) {
    switch (unit) {
    case 1:
    case 2:
        return 2;
    case 5:
    case 6:
        return 4;
    case 7:
    case 8:
        return 5;
    default:
        return 3;
    }
}

// The UID calendar export will give the calendar: base calendars first, then the others, each
// group in ascending id; 0 when the document has no such calendar.
Long ExportProjectCalendarUID(cVPlnDB* db, Long id) {
    // Repeats the two passes of WriteCalendars without writing. With ids 1 and 3 as base calendars
    // and 2 built on a base, the UIDs are 1 for id 1, 2 for id 3 and 3 for id 2.
    const auto& calendars = db->getWorkCalendarDB()->getWorkCalendars();
    Long uid = 1;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& [calendarId, calendar] : calendars) {
            // The same entries must be skipped as in the export; counting an empty one would shift
            // every later UID.
            if (!calendar || calendar->isBaseCalendar() != (pass == 0)) continue;
            if (calendarId == id) return uid;
            ++uid;
        }
    return 0;
}

}  // namespace

void Exporter::WriteProject(XML::CXMLObject* project) {
    if (!project) throw "Exporter::WriteProject: Project node is NULL";
    cStr display;
    m_db->DB_Get_Display_FileName(&display, true);
    std::string name;
    display.Str_Get_UTF8string(name);
    size_t dot = name.rfind('.');
    // The title is the name up to its last dot: "Plan.v2.xml" gives "Plan.v2", and a name without
    // a dot is kept whole.
    std::string title = dot == std::string::npos ? name : name.substr(0, dot);

    rMoment start, finish;
    m_db->getProjectStartMoment(kThisFileGUID, start);
    m_db->getProjectFinishMoment(kThisFileGUID, finish);
    Long calendarId = 0;
    m_db->getProjectWorkCalendarId(kThisFileGUID, calendarId);
    UnitsManager& units = m_db->getUnitsManager();
    auto* schedule = dynamic_cast<cVPlnSRpt*>(m_db->VPlnDB_SchedViewModel());
    // Without a schedule view model the week starts on day 1 and the status date stays empty.
    Int weekStart = schedule ? schedule->SRpt_WeekStartDay() : 1;
    rMoment status = schedule ? schedule->SRpt_DateLine(0).moment : rMoment();

    AddTag(project, "Name", name);
    AddTag(project, "Title", title);
    // The organisation and the author are those of the document's properties.
    for (const auto& [tag, which] : {std::pair<const char*, Int>{"Company", cDocProperties::kCompany},
                                     std::pair<const char*, Int>{"Author", cDocProperties::kAuthor}}) {
        std::string text;
        // Without document properties the text stays empty, and the tag is still written.
        if (const cDocProperties* props = m_db->getDocProperties())
            XML::StringUtilities::WStringToUTF8(props->DocProperties_Text(which), text);
        AddTag(project, tag, text);
    }
    AddTag(project, "ScheduleFromStart", "1");
    AddTag(project, "StartDate", BuildDateTime(start));
    AddTag(project, "FinishDate", BuildDateTime(finish));
    AddTag(project, "FYStartDate", "1");
    AddTag(project, "CurrencySymbol", cNumLib::mCurSep[0]);
    AddTag(project, "CurrencySymbolPosition", "0");
    AddTag(project, "CalendarUID", ExportProjectCalendarUID(m_db, calendarId));
    // Times of day are in minutes after midnight: 480 is 08:00 and 1020, below, is 17:00.
    AddTag(project, "DefaultStartTime", BuildTime(480));
    AddTag(project, "DefaultFinishTime", BuildTime(1020));
    AddTag(project, "MinutesPerDay", Long(units.getWorkMinutesPerDay()));
    AddTag(project, "MinutesPerWeek", Long(units.getWorkMinutesPerWeek()));
    AddTag(project, "DefaultTaskType", "0");
    AddTag(project, "DefaultFixedCostAccrual", "2");
    AddTag(project, "DurationFormat", ExportProjectDurationFormat(m_db->getDurationUnits()));
    AddTag(project, "WorkFormat", ExportProjectWorkFormat(m_db->getWorkUnits()));
    // The document counts weekdays from 1 and the file from 0, so 2 becomes 1. A value outside 1
    // to 7 falls back to 0.
    AddTag(project, "WeekStartDay", Long(weekStart >= 1 && weekStart <= 7 ? weekStart - 1 : 0));
    // The schema has the status date before the current date.
    AddTag(project, "StatusDate", BuildDateTime(status));
    AddTag(project, "CurrentDate", BuildDateTime(cDateTime::DateTime_Cur_Moment()));
    AddTag(project, "ProjectExternallyEdited", "0");

    auto* attributes = new XML::CXMLGenericObject("ExtendedAttributes");
    project->AddEmbeddedChild(attributes);
    // Both tables go into the one ExtendedAttributes list, the task columns first.
    for (Utils::FieldTable* table : {&m_taskColumns, &m_resourceColumns})
        for (Utils::ICustomColumn* column : UsedColumns(*table)) {
            std::string alias, field;
            column->GetName(schedule, alias);
            column->GetProjectFieldName(field);
            auto* attribute = new XML::CXMLGenericObject("ExtendedAttribute");
            AddTag(attribute, "FieldID", column->GetProjectFieldID());
            AddTag(attribute, "FieldName", field);
            // An alias is written when the column's name in the document differs from the field's
            // name in the file.
            if (alias != field) AddTag(attribute, "Alias", alias);
            attributes->AddEmbeddedChild(attribute);
        }
}

}  // namespace ProjectXML
