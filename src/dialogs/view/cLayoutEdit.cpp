/*
 * Opens the two-page layout editor and carries its outcome back to the view. ShowForEdit
 * duplicates the view's current layout and passes the copy to Show, which builds one controller
 * for the dialog and one helper for each page. OK runs both pages' Apply on that copy, and only
 * then does the result become 1. ShowForEdit then swaps the copy into the layout table at the old
 * position and applies it to the view; with any other result it disposes of the copy.
 */
#include "dialogs/view/cLayoutEdit.h"

#include <memory>
#include <stdexcept>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/layout/cRsrcLayout.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

const char* const kLayoutEditSource = "UI/Dialogs/uiLayoutEdit";
cLayoutEdit* gLayoutEditShown = nullptr;

}  // namespace

cLayoutEdit* cLayoutEdit::Shown() { return gLayoutEditShown; }

Long cLayoutEdit::Show(cVPlnSRpt* report, cVPlnLayout* layout, Long tab) {
    // Kept so that a dialog opened while another is showing gives Shown back its predecessor. The
    // restore stands after the handlers and so covers failure too.
    cLayoutEdit* previous = gLayoutEditShown;
    Long result = 0;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window)
            throw cZOVException("cLayoutEdit::Show: Failed to Read dialog resource", kLayoutEditSource,
                                __LINE__);
        // The page follows the view model the layout belongs to, not the front view: a schedule
        // layout edited while a resource view is in front keeps its summary page.
        const bool resourceView = dynamic_cast<cRsrcSRpt*>(report) != nullptr;
        auto* controller = new cLayoutEdit(resourceView);
        controller->mWindow = window.get();
        window->AttachPaneHelper(controller);
        cPane* columnsPage = window->FindPaneByID(kColumnsPage);
        if (!columnsPage)
            throw cZOVException("cLayoutEdit::Show: Failed to find view 1", kLayoutEditSource, __LINE__);
        controller->mColumnsTab = new cColumnsTab(window.get(), report, layout);
        columnsPage->AttachPaneHelper(controller->mColumnsTab);
        cPane* secondPage = window->FindPaneByID(kSecondPage);
        if (!secondPage)
            throw cZOVException("cLayoutEdit::Show: Failed to create helper 2", kLayoutEditSource, __LINE__);
        if (resourceView) {
            controller->mSecondTab =
                new cResourceSubrowsTab(window.get(), report, dynamic_cast<cRsrcLayout*>(layout));
            std::wstring title;
            window->GetDialogString(title, kResourcePageTitle);
            secondPage->SetDescriptor(title);
        } else {
            controller->mSecondTab = new cSummaryGraphsTab(window.get(), report, layout);
        }
        secondPage->AttachPaneHelper(controller->mSecondTab);
        window->Create();
        // Creating the window is what gives the controls to the HandlePreSetup methods. A missing
        // one is caught here, before mTab is used below and before anything appears on screen.
        controller->ThrowIfNullControl();
        controller->mColumnsTab->ThrowIfNullControl();
        controller->mSecondTab->ThrowIfNullControl();
        // Only 2 opens the second page; every other value, such as 0 or 3, opens the first.
        controller->mTab->SetControlValue(tab == 2 ? 2 : 1);
        gLayoutEditShown = controller;
        window->Show();
        // Read while the window still exists, as it goes at the end of this block. The value is 2
        // unless HandleApplyButtonClick has set it to 1, so closing without OK counts as
        // cancelled.
        result = controller->mResult;
    } catch (const std::exception& e) {
        W_Bug((std::string("cLayoutEdit::Show - ") + e.what()).c_str());
        result = 0;
    } catch (...) {
        W_Bug("cLayoutEdit::Show - failed");
        result = 0;
    }
    gLayoutEditShown = previous;
    return result;
}

Long cLayoutEdit::ShowForEdit(cVPlnSRE* view, Long tab) {
    try {
        if (!view) throw std::invalid_argument("cLayoutEdit::Show: cVPlnSRE* aSRE param is NULL");
        // A cell edit still in progress has to end before the dialog opens; if it cannot, nothing
        // has been touched and the caller sees a cancel.
        if (!ENT_CUR_Util_SEL()) return 2;
        UNDO_CUR_Util_SEL();
        cVPlnSRpt* report = view->VPlnSRpt();
        if (!report)
            throw cZOVException("cLayoutEdit::Show: cVPlnSRpt inited from a cVPlnSRE param is NULL",
                                kLayoutEditSource, __LINE__);
        cVPlnLayoutTbl* table = report->VPlnSRpt_LayoutTbl();
        if (!table)
            throw cZOVException("cLayoutEdit::Show: cVPlnLayoutTbl inited from a cVPlnSRpt param is NULL",
                                kLayoutEditSource, __LINE__);
        cVPlnLayoutDisTbl* order = table->VPlnLayoutTbl_DisTbl();
        if (!order)
            throw cZOVException("cLayoutEdit::Show: cVPlnLayoutDisTbl inited from a cVPlnSRpt param is NULL",
                                kLayoutEditSource, __LINE__);
        const Long current = report->VPlnSRpt_CurLayoutID();
        // The position in the display order is taken now, because the layout's entry is deleted
        // before the copy goes in. NilI means the current ID is not in that order, and there is
        // nothing to edit.
        const Int position = order->VPlnLayoutDisTbl_Num_From_LayoutID(current);
        cVPlnLayout* stored = position == NilI ? nullptr : table->VPlnLayoutTbl_VPlnLayout(current);
        if (!stored) return 0;
        cVPlnLayout* copy = stored->VPlnLayout_Duplicate();
        if (!copy) return 0;
        const Long result = Show(report, copy, tab);
        // Without a confirmation the copy is still owned here and must be disposed of. After a 1
        // it goes to the table instead.
        if (result != 1) {
            DISP_Obj(copy);
            return result == 0 ? 0 : 2;
        }
        // Deleting first keeps the order: with the layout third of five, four remain, and the copy
        // added at the same position is third again. The stored pointer must not be used from here
        // on.
        table->VPlnLayoutTbl_Delete_VPlnLayout(current);
        Long id = 0;
        table->VPlnLayoutTbl_Add_VPlnLayout(copy, position, &id);
        // The copy gets its ID from the table, so the view is switched to that ID and not to
        // current.
        table->VPlnLayoutTbl_Apply_Layout(id, report, true, true);
        if (cVPlnDB* document = report->VPlnDB()) document->DB_Flag_Mod(true, nullptr);
        return 1;
    } catch (const std::exception& e) {
        W_Bug((std::string("cLayoutEdit::ShowForEdit - ") + e.what()).c_str());
    }
    return 0;
}

// The page number is added to a base: a schedule view gives 5011 and 5012, a resource view 5012
// and 5013. Before the tab control is bound the answer is plain 5010.
Long cLayoutEdit::GetHelpIndex() {
    if (!mTab) return kLayout;
    return (mResourceView ? kLayout + 1 : kLayout) + mTab->GetControlValue();
}

// Only the tab control belongs to this helper; the controls on the pages are bound by the pages'
// own helpers.
bool cLayoutEdit::HandlePreSetup(cPane* pane, ULong id) {
    if (id != kTab) return false;
    mTab = dynamic_cast<cTab*>(pane);
    if (!mTab)
        throw cZOVException("cLayoutEdit::HandlePreSetup: mTab shouldn't be NULL", kLayoutEditSource,
                            __LINE__);
    return true;
}

void cLayoutEdit::ThrowIfNullControl() const {
    if (!mTab)
        throw cZOVException("cLayoutEdit::ThrowIfNullControl: mTab control is NULL", kLayoutEditSource,
                            __LINE__);
}

// The columns page goes first, and if it refuses, the second page is not applied. mResult changes
// only after both succeed, so a refused OK followed by a cancel still reports 2.
bool cLayoutEdit::HandleApplyButtonClick() {
    if (!mColumnsTab || !mColumnsTab->Apply()) return false;
    if (!mSecondTab || !mSecondTab->Apply()) return false;
    mResult = 1;
    return true;
}
