/*
 * Carries out the importers' requests against the running program, through one shared host object
 * that is put in place at start-up and taken out at shutdown. An import can ask for a new
 * document, have it shown, drive the progress meter and have the views fitted to the imported
 * data. The fitting needs a document window, so it does nothing until one exists. Between calls
 * the host keeps just the open meter.
 */
#include "app/AppImportHost.h"

#include <memory>

#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "exchange/IImportHost.h"
#include "shell/app/cVPlnApp.h"
#include "shell/file/NewDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "viewengine/status/WaitMeter.h"
#include "viewmodel/report/cSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/actions/cActnColView.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

class cAppImportHost : public IImportHost {
public:
    // Imports start from the user's default file of their kind, as New does.
    cVPlnDB* newSchedule(const cStr& defaultName, Int kind) override {
        // A local copy is passed by address, leaving the caller's string alone.
        cStr name(defaultName);
        return DO_NEW_SCHEDULE(false, &name, kind, false);
    }
    void showSchedule(cVPlnDB* document) override { SHOW_VPlnDB_SCHEDULE(document, true, nullptr); }

    bool fitColumnsAfterImport() const override {
        const cVPlnApp* app = cVPlnApp::Get();
        return app && app->mFitColumnsAfterImport;
    }

    // Returns false when there is no document, no window or no report editor to fit. Column widths
    // are fitted only on request; the bar ranges are fitted either way.
    bool fitFrontEditors(cVPlnDB* document, bool fitColumns) override {
        cDocumentWindow* window =
            document ? cDocumentWindow::frontDocumentWindowForDB(document, false) : nullptr;
        if (!window) return false;
        cVPlnSRE* schedule = window->scheduleReportEditor();
        cVPlnSRE* resources = window->resourceReportEditor();
        if (fitColumns) {
            // The schedule view fits through a passing layout, which leaves nothing to undo in a
            // document that was never shown otherwise.
            if (cVPlnSRE* fitted = schedule ? schedule : resources) {
                // One editor gets the column fit: the schedule's if there is one, otherwise the
                // resources'.
                if (fitted == schedule)
                    fitted->VPlnSRE_Best_FitImportMPXXML();
                else
                    fitted->VPlnSRE_Best_Fit();
                if (cActnColView* actions = fitted->VPlnSRE_ActnColView())
                    actions->ActnCol_Best_Fit_ActnColumn_Width(1);
            }
        }
        // The view on display may not be a report editor, in which case the cast gives null and
        // the schedule editor stands in.
        auto* front = dynamic_cast<cSRE*>(window->displayedMainUtil());
        if (!front) front = schedule;
        if (!front) return false;
        front->SRE_Show_All_Bars_Range();
        // The other views were given the new document's period before the import.
        for (cSRE* other : {static_cast<cSRE*>(schedule), static_cast<cSRE*>(resources)})
            if (other && other != front) other->SRE_Show_All_Bars_Range();
        if (cCalendarView* calendar = window->calendarView()) calendar->ShowAllBarsRange();
        auto* model = dynamic_cast<cSRpt*>(document->VPlnDB_SchedViewModel());
        // The master range follows the model's start and finish, and stays as it was if either
        // object is missing.
        if (cZOVRangeMgr* ranges = document->getRangeMgr(); ranges && model)
            ranges->ZOVRangeMgr_Set_MasterRange(model->SRpt_StartMom(), model->SRpt_FinishMom(), true);
        return true;
    }

    void meterOpen(Long collection, Long item, Long maximum) override {
        mMeter = std::make_unique<WaitMeter>(collection, item, maximum);
    }
    void meterSet(Long value) override {
        // Values arriving while no meter is open are ignored.
        if (mMeter) mMeter->Set(value);
    }
    void meterClose() override { mMeter.reset(); }

private:
    std::unique_ptr<WaitMeter> mMeter;
};

}  // namespace

IImportHost& AppImportHost() {
    // Made at the first call and never deleted, so its address stays the same for the comparison
    // in UninstallAppImportHost.
    static cAppImportHost* host = new cAppImportHost;
    return *host;
}

void InstallAppImportHost() { ImportHost_Set(&AppImportHost()); }

void UninstallAppImportHost() {
    if (ImportHost_Get() == &AppImportHost()) ImportHost_Set(nullptr);
}
