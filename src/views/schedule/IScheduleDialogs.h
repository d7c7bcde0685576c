// The dialogs that the schedule-family views open from their commands and forms. The dialogs
// library installs the real launcher as each dialog is built; until then start-up installs
// one that answers every dialog as cancelled and writes a debug-log line naming it. Dialogs
// opened elsewhere keep their own hosts (activity and link forms, leader setup, column and
// timescale format: IScheduleFormsHost, IScheduleLinkFormsHost, IColumnFormatHost,
// ISREDialogsHost).
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"

class cLinkStyleTbl;
class cObj;
class cUtil;
class cVPlnDB;
class cVPlnSRpt;

// The dialogs that commands open, built one by one. A command (or context menu item) whose work
// is to open a dialog not built yet shows disabled: its update asks the seam that serves the
// dialog, ScheduleDialog_Built for the seams of this library, ICalendarDialogs and
// IResourceViewDialogs for theirs. Once a dialog is built, its seam answers true for
// it, which enables its commands everywhere.
enum class eViewDialog : Int {
    // IScheduleDialogs; kPageSetup is the print settings' page setup, which it serves too.
    kFormatItem,
    kFormatLegend,
    kLinkSetup,
    kFormatSchedule,
    kLayoutEdit,
    kInsertPicture,
    kAutoFitSetup,
    kAlignmentGridSetup,
    kShiftItems,
    kShiftSchedule,
    kWBSFormat,
    kBaseline,
    kResourceInfo,
    kPageOptions,
    kPageSetup,
    kImportData,
    kExportData,
    kFindReplace,
    kGoToRow,
    kLayoutSetup,
    kFilterSetup,
    kSortSetup,
    kColumnNameMap,
    kHeaderFooter,
    kFormatBarStyles,
    kRangeSetup,
    kQwikStepsSetup,
    kProjectInformation,
    kICalendarExport,
    kExportPicture,
    kDocumentPreferences,
    // ISREDialogsHost
    kFormatTimescale,
    kAdvancedSelection,
    kInsertColumn,
    kURLProperties,
    // IScheduleFormsHost
    kActivityInfo,
    kFormatRow,
    // IColumnFormatHost, IScheduleLinkFormsHost (leaders, link information), ITimePerSumFormatHost
    kFormatColumn,
    kLeaderSetup,
    kLinkInfo,
    kFormatSummaryGraph,
    // ICalendarDialogs
    kFormatCalendar,
    kCalendarPageOptions,
    // IResourceViewDialogs
    kFormatResource,
};

class IScheduleDialogs {
public:
    virtual ~IScheduleDialogs() = default;

    // True when the dialog is built, so that the commands opening it are enabled. A launcher
    // installed in its place serves every dialog unless it says otherwise; the one of the
    // dialogs not built yet answers false.
    virtual bool Dialog_Built(eViewDialog) const { return true; }

    // Every Show answers true when the user confirmed, false when the dialog was cancelled
    // (or is not there yet).

    // The item format dialog on a page (1 the first), for the view's selected items.
    virtual bool ShowFormatItem(cUtil& view, Int page) = 0;
    // The legend's own format dialog, for the one legend selected; mode 2 opens it on its Font
    // page, any other on its Lines page.
    virtual bool ShowFormatLegend(cUtil& view, Int mode) = 0;
    // The link format dialog over the view model's link styles on a page (NilI: its default, 2).
    virtual bool ShowLinkSetup(cUtil& view, cLinkStyleTbl* styles, Int page) = 0;
    // The schedule format dialog on a page: 1 display, 2 range, 3 datelines, 4 gridlines.
    virtual bool ShowFormatSchedule(cUtil& view, Int page) = 0;
    // The layout editor: mode 1 columns, 2 summary graphs.
    virtual bool ShowLayoutEdit(cUtil& view, Int mode) = 0;
    virtual bool ShowInsertPicture(cUtil& view) = 0;
    virtual bool ShowAutoFitSetup(cUtil& view) = 0;
    virtual bool ShowAlignmentGridSetup(cUtil& view, Int page) = 0;
    virtual bool ShowShiftItems(cUtil& view) = 0;
    virtual bool ShowShiftSchedule(cUtil& view) = 0;
    virtual bool ShowWBSFormat(cUtil& view) = 0;
    // The baseline chooser (to save, or with clear to clear one); the id chosen comes back in
    // *id, which the caller presets to NilL.
    virtual bool ShowBaseline(cUtil& view, bool clear, Long* id) = 0;
    // The resource information dialog over the resource view model on a resource number, with
    // the list of resource numbers it can step through, in a mode (1 from the schedule view).
    virtual bool ShowResourceInfo(cUtil& view, cVPlnSRpt* resourceViewModel, Long resource,
                                  const std::vector<Long>& resources, Int mode) = 0;
    virtual bool ShowPageOptions(cUtil& view) = 0;
    // Import (for no importer) and export (html: on its HTML kind) in a mode (1 the views').
    virtual bool ShowImportData(Int mode) = 0;
    virtual bool ShowExportData(Int mode, bool html) = 0;
    virtual bool ShowFindReplace(cUtil& view) = 0;
    virtual bool ShowGoToRow(cUtil& view) = 0;
    // The lists of the view model's layouts, filters and sorts.
    virtual bool ShowLayoutSetup(cUtil& view) = 0;
    virtual bool ShowFilterSetup(cUtil& view) = 0;
    virtual bool ShowSortSetup(cUtil& view) = 0;
    virtual bool ShowColumnNameMap(cUtil& view) = 0;
    virtual bool ShowHeaderFooter(cUtil& view, cObj* headerFooter) = 0;
    // The bar styles dialog in a mode (2 from a view).
    virtual bool ShowFormatBarStyles(Int mode) = 0;
    // The document's named date ranges.
    virtual bool ShowRangeSetup(cUtil& view) = 0;
    // The list of the application's macros.
    virtual bool ShowQwikStepsSetup() = 0;
    // The project information of a consolidated sub-project, by the sub-project file's GUID.
    virtual bool ShowProjectInformation(cUtil& view, const std::wstring& guid) = 0;
    // The iCalendar export of the view's document in a mode (10 from a context menu).
    virtual bool ShowICalendarExport(cUtil& view, Int mode) = 0;
    // The picture export of the front view or print preview.
    virtual bool ShowExportPicture(bool wholeView, bool withHeaders, bool selectionOnly) = 0;
    // The document preferences of a document, opened at the hover-box page of a box kind
    // (100 bar, 101 revised bar, 102 link, 103 calendar bar).
    virtual bool ShowDocumentPreferences(cVPlnDB* document, Int hoverKind) = 0;
};

// Not owned; null removes it.
void ScheduleDialogs_Set(IScheduleDialogs* dialogs);
IScheduleDialogs* ScheduleDialogs_Get();
// The installed launcher; without one, a launcher that answers every dialog as cancelled.
IScheduleDialogs& ScheduleDialogs();
// Whether the seam of this library that serves the dialog has it built.
bool ScheduleDialog_Built(eViewDialog dialog);
// Clears enabled when the dialog is not built: the one step a command's update adds.
void ScheduleDialog_Enable(eViewDialog dialog, bool& enabled);
