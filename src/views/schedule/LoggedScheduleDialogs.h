// The launcher of the dialogs not built yet: each answers as a cancelled dialog and writes a
// debug-log line naming the dialog, so that a command that "does nothing" can be traced.
#pragma once

#include "views/schedule/IScheduleDialogs.h"

// Adds no data of its own to the interface, so one object can answer for several views, and its
// calls can come in any order. A caller learns the outcome only from the bool, so false must be
// read as "nothing was chosen" and not as an error. Each signature has to match IScheduleDialogs
// exactly: a parameter changed there stops the override here from compiling, and a new pure
// virtual method there leaves this class abstract until it is overridden here as well.
class cLoggedScheduleDialogs : public IScheduleDialogs {
public:
    // The answer is the same for every dialog kind, which is why the parameter has no name; a
    // caller can ask before it relies on a dialog.
    bool Dialog_Built(eViewDialog) const override { return false; }
    bool ShowFormatItem(cUtil& view, Int page) override;
    bool ShowFormatLegend(cUtil& view, Int mode) override;
    bool ShowLinkSetup(cUtil& view, cLinkStyleTbl* styles, Int page) override;
    bool ShowFormatSchedule(cUtil& view, Int page) override;
    bool ShowLayoutEdit(cUtil& view, Int mode) override;
    bool ShowInsertPicture(cUtil& view) override;
    bool ShowAutoFitSetup(cUtil& view) override;
    bool ShowAlignmentGridSetup(cUtil& view, Int page) override;
    bool ShowShiftItems(cUtil& view) override;
    bool ShowShiftSchedule(cUtil& view) override;
    bool ShowWBSFormat(cUtil& view) override;
    bool ShowBaseline(cUtil& view, bool clear, Long* id) override;
    bool ShowResourceInfo(cUtil& view, cVPlnSRpt* resourceViewModel, Long resource,
                          const std::vector<Long>& resources, Int mode) override;
    bool ShowPageOptions(cUtil& view) override;
    bool ShowImportData(Int mode) override;
    bool ShowExportData(Int mode, bool html) override;
    bool ShowFindReplace(cUtil& view) override;
    bool ShowGoToRow(cUtil& view) override;
    bool ShowLayoutSetup(cUtil& view) override;
    bool ShowFilterSetup(cUtil& view) override;
    bool ShowSortSetup(cUtil& view) override;
    bool ShowColumnNameMap(cUtil& view) override;
    bool ShowHeaderFooter(cUtil& view, cObj* headerFooter) override;
    bool ShowFormatBarStyles(Int mode) override;
    bool ShowRangeSetup(cUtil& view) override;
    bool ShowQwikStepsSetup() override;
    bool ShowProjectInformation(cUtil& view, const std::wstring& guid) override;
    bool ShowICalendarExport(cUtil& view, Int mode) override;
    bool ShowExportPicture(bool wholeView, bool withHeaders, bool selectionOnly) override;
    bool ShowDocumentPreferences(cVPlnDB* document, Int hoverKind) override;
};
