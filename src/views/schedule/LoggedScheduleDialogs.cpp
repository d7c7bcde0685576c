/*
 * Stands in for the real dialogs: each Show method writes a debug-log line naming its dialog and
 * returns false, which callers take as cancelled. Dialogs whose name says enough go through one
 * helper; those with a telling page, mode or number log it beside the text. No method touches the
 * view or the other objects passed in, so a command that gets this answer finds its data as it
 * was.
 */
#include "views/schedule/LoggedScheduleDialogs.h"

#include "core/log/W_Bug.h"

namespace {
bool LoggedScheduleDialogs_Cancelled(const char* dialog) {
    // The joined string is a temporary that lives until the call ends, so its characters are valid
    // only during the logging.
    W_Bug((std::string("dialog not available, answered as cancelled: ") + dialog).c_str());
    return false;
}
}  // namespace

bool cLoggedScheduleDialogs::ShowFormatItem(cUtil&, Int page) {
    // Calls W_Bug directly because the helper takes only a name and the page has to be logged too.
    W_Bug("dialog not available, answered as cancelled: format item, page", page);
    return false;
}
bool cLoggedScheduleDialogs::ShowFormatLegend(cUtil&, Int) {
    // The mode, which chooses between the Font and Lines pages, is not logged.
    return LoggedScheduleDialogs_Cancelled("format legend");
}
bool cLoggedScheduleDialogs::ShowLinkSetup(cUtil&, cLinkStyleTbl*, Int page) {
    // The page is logged as passed, so a caller asking for the default page shows up as the NilI
    // value.
    W_Bug("dialog not available, answered as cancelled: link setup, page", page);
    return false;
}
bool cLoggedScheduleDialogs::ShowFormatSchedule(cUtil&, Int page) {
    W_Bug("dialog not available, answered as cancelled: format schedule, page", page);
    return false;
}
bool cLoggedScheduleDialogs::ShowLayoutEdit(cUtil&, Int mode) {
    // Mode 1 in the log means columns and 2 summary graphs.
    W_Bug("dialog not available, answered as cancelled: layout editor, mode", mode);
    return false;
}
bool cLoggedScheduleDialogs::ShowInsertPicture(cUtil&) {
    return LoggedScheduleDialogs_Cancelled("insert picture");
}
bool cLoggedScheduleDialogs::ShowAutoFitSetup(cUtil&) {
    return LoggedScheduleDialogs_Cancelled("auto fit setup");
}
bool cLoggedScheduleDialogs::ShowAlignmentGridSetup(cUtil&, Int page) {
    W_Bug("dialog not available, answered as cancelled: alignment grid setup, page", page);
    return false;
}
bool cLoggedScheduleDialogs::ShowShiftItems(cUtil&) { return LoggedScheduleDialogs_Cancelled("shift items"); }
bool cLoggedScheduleDialogs::ShowShiftSchedule(cUtil&) {
    return LoggedScheduleDialogs_Cancelled("shift schedule");
}
bool cLoggedScheduleDialogs::ShowWBSFormat(cUtil&) { return LoggedScheduleDialogs_Cancelled("WBS format"); }
bool cLoggedScheduleDialogs::ShowBaseline(cUtil&, bool clear, Long*) {
    // The id is left alone, so the caller's NilL preset still says that no baseline was chosen.
    // The flag only selects the name in the log.
    return LoggedScheduleDialogs_Cancelled(clear ? "clear baseline" : "save baseline");
}
bool cLoggedScheduleDialogs::ShowResourceInfo(cUtil&, cVPlnSRpt*, Long resource, const std::vector<Long>&,
                                              Int mode) {
    // Logs the resource number and then the mode; the list of resources to step through is
    // ignored.
    W_Bug("dialog not available, answered as cancelled: resource information, resource and mode", resource,
          mode);
    return false;
}
bool cLoggedScheduleDialogs::ShowPageOptions(cUtil&) {
    return LoggedScheduleDialogs_Cancelled("page options");
}
bool cLoggedScheduleDialogs::ShowImportData(Int mode) {
    W_Bug("dialog not available, answered as cancelled: import data, mode", mode);
    return false;
}
bool cLoggedScheduleDialogs::ShowExportData(Int mode, bool html) {
    // The flag is logged as a number, 1 for HTML and 0 otherwise, after the mode.
    W_Bug("dialog not available, answered as cancelled: export data, mode and html", mode, html ? 1 : 0);
    return false;
}
bool cLoggedScheduleDialogs::ShowFindReplace(cUtil&) {
    return LoggedScheduleDialogs_Cancelled("find and replace");
}
bool cLoggedScheduleDialogs::ShowGoToRow(cUtil&) { return LoggedScheduleDialogs_Cancelled("go to row"); }
bool cLoggedScheduleDialogs::ShowLayoutSetup(cUtil&) {
    return LoggedScheduleDialogs_Cancelled("layout list");
}
bool cLoggedScheduleDialogs::ShowFilterSetup(cUtil&) {
    return LoggedScheduleDialogs_Cancelled("filter list");
}
bool cLoggedScheduleDialogs::ShowSortSetup(cUtil&) { return LoggedScheduleDialogs_Cancelled("sort list"); }
bool cLoggedScheduleDialogs::ShowColumnNameMap(cUtil&) {
    return LoggedScheduleDialogs_Cancelled("column name map");
}
bool cLoggedScheduleDialogs::ShowHeaderFooter(cUtil&, cObj*) {
    // The header or footer object is neither read nor changed.
    return LoggedScheduleDialogs_Cancelled("header and footer");
}
bool cLoggedScheduleDialogs::ShowFormatBarStyles(Int mode) {
    W_Bug("dialog not available, answered as cancelled: bar styles, mode", mode);
    return false;
}
bool cLoggedScheduleDialogs::ShowRangeSetup(cUtil&) {
    return LoggedScheduleDialogs_Cancelled("named ranges");
}
bool cLoggedScheduleDialogs::ShowQwikStepsSetup() { return LoggedScheduleDialogs_Cancelled("macro list"); }
bool cLoggedScheduleDialogs::ShowProjectInformation(cUtil&, const std::wstring&) {
    // The sub-project's GUID is left out, so the log doesn't tell which project was asked for.
    return LoggedScheduleDialogs_Cancelled("project information");
}
bool cLoggedScheduleDialogs::ShowICalendarExport(cUtil&, Int mode) {
    W_Bug("dialog not available, answered as cancelled: iCalendar export, mode", mode);
    return false;
}
bool cLoggedScheduleDialogs::ShowExportPicture(bool, bool, bool) {
    // None of the three flags is logged, so exports of the whole view and of the selection look
    // alike.
    return LoggedScheduleDialogs_Cancelled("picture export");
}
bool cLoggedScheduleDialogs::ShowDocumentPreferences(cVPlnDB*, Int hoverKind) {
    // The number tells which hover box was being set up, such as 100 for a bar or 102 for a link.
    W_Bug("dialog not available, answered as cancelled: document preferences, hover kind", hoverKind);
    return false;
}
