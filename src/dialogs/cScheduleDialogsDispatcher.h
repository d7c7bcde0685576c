// The launcher behind the views' dialog seam: each built dialog's Show is forwarded to its
// controller; a dialog not built yet keeps the logged stand-in's answer (cancelled, with its
// log line), and Dialog_Built keeps its commands greyed.
#pragma once

#include "views/schedule/LoggedScheduleDialogs.h"

class cScheduleDialogsDispatcher : public cLoggedScheduleDialogs {
public:
    bool Dialog_Built(eViewDialog dialog) const override;

    // The dialogs built so far, each forwarded to its controller's Show.
    bool ShowFormatBarStyles(Int mode) override;
    bool ShowQwikStepsSetup() override;
    bool ShowICalendarExport(cUtil& view, Int mode) override;
    bool ShowRangeSetup(cUtil& view) override;
    bool ShowSortSetup(cUtil& view) override;
    // The schedule or resource view's filters; the calendar view passes its schedule view.
    bool ShowFilterSetup(cUtil& view) override;
    bool ShowLayoutSetup(cUtil& view) override;
    bool ShowLayoutEdit(cUtil& view, Int mode) override;
    bool ShowColumnNameMap(cUtil& view) override;
    bool ShowImportData(Int mode) override;
    bool ShowExportData(Int mode, bool html) override;
    bool ShowResourceInfo(cUtil& view, cVPlnSRpt* resourceViewModel, Long resource,
                          const std::vector<Long>& resources, Int mode) override;
    bool ShowDocumentPreferences(cVPlnDB* document, Int hoverKind) override;
    // The project of the GUID in the view's document; true once it has run.
    bool ShowProjectInformation(cUtil& view, const std::wstring& guid) override;
    bool ShowPageOptions(cUtil& view) override;
    bool ShowHeaderFooter(cUtil& view, cObj* headerFooter) override;
    bool ShowFindReplace(cUtil& view) override;
    bool ShowGoToRow(cUtil& view) override;
    // The number chosen comes back in *id; the caller saves or clears that baseline.
    bool ShowBaseline(cUtil& view, bool clear, Long* id) override;
    bool ShowShiftSchedule(cUtil& view) override;
    bool ShowShiftItems(cUtil& view) override;
    // The arguments are the dialog's: on the front view, exporting on OK, keeping the area choice.
    bool ShowExportPicture(bool useFrontView, bool performOnOK, bool keepPartChoice) override;
    // From a print preview the picture goes on its current page, else into the view.
    bool ShowInsertPicture(cUtil& view) override;
    bool ShowFormatSchedule(cUtil& view, Int page) override;
    // The legend selected in a schedule editor; mode 2 opens on the Font page.
    bool ShowFormatLegend(cUtil& view, Int mode) override;
    // The schedule view's link styles on a style: NilI the ordinary links', 3 and up a
    // critical path's.
    bool ShowLinkSetup(cUtil& view, cLinkStyleTbl* styles, Int page) override;
    // The selected text blocks and pictures of a schedule view or of its print preview.
    bool ShowFormatItem(cUtil& view, Int page) override;
    bool ShowAutoFitSetup(cUtil& view) override;
    // Page 3 from the schedule view, 4 from the resource view.
    bool ShowAlignmentGridSetup(cUtil& view, Int page) override;
    bool ShowWBSFormat(cUtil& view) override;
};
