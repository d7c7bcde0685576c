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
    bool ShowImportData(Int mode) override;
    bool ShowExportData(Int mode, bool html) override;
    bool ShowResourceInfo(cUtil& view, cVPlnSRpt* resourceViewModel, Long resource,
                          const std::vector<Long>& resources, Int mode) override;
};
