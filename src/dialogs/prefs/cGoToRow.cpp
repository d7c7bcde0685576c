/*
 * Asks for a row number in a dialog and, on OK, selects that row in the schedule editor. Show
 * builds the window and its controller and waits until the dialog closes; meanwhile the spin box
 * handlers keep mRow equal to the box. The editor's selection is changed only after OK, from the
 * controller's mRow, while the window is still in scope.
 */
#include "dialogs/prefs/cGoToRow.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "ui/control/cEditText.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {
cGoToRow* sGoToRowShown = nullptr;
}

cGoToRow* cGoToRow::Shown() { return sGoToRowShown; }

void cGoToRow::Show(cVPlnSRE* view) {
    if (!view || !ENT_CUR_Util_SEL()) return;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", "UI/Dialogs/uiGoToRow", 65);
        auto* controller = new cGoToRow(view);
        window->AttachPaneHelper(controller);
        window->Create();
        // Put back after Show, so a dialog opened on top of another does not leave Shown() empty
        // for the outer one.
        cGoToRow* outer = sGoToRowShown;
        sGoToRowShown = controller;
        window->Show();
        sGoToRowShown = outer;
        if (window->mLastButtonID == cDialogWindow::kOkButton) {
            view->SRE_Clear_Selection();
            // The count is taken again here, so a larger number lands on the last row: 40 with 25
            // rows goes to 25.
            view->SRE_Go_To_Line_Num(std::min(controller->mRow, controller->RowCount()), true);
        }
    } catch (const std::exception& e) {
        W_Bug((std::string("cGoToRow::Show - ") + e.what()).c_str());
    }
}

cGoToRow::cGoToRow(cVPlnSRE* view) : mView(view) {}

// The rows of the view's records, not the empty rows drawn below them.
Long cGoToRow::RowCount() const {
    cVPlnSRpt* report = mView ? mView->VPlnSRpt() : nullptr;
    // Without a report the count is 1, which keeps the spin box range valid at 1 to 1.
    const Long rows = report ? report->SRpt_RecDisTbl_NumLines() : 1;
    return rows < 1 ? 1 : rows;
}

cGoToRow::~cGoToRow() {
    if (sGoToRowShown == this) sGoToRowShown = nullptr;
}

bool cGoToRow::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kCaption && !mCaption) mCaption = dynamic_cast<cStaticText*>(pane);
    return false;
}

bool cGoToRow::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kRowSpinBox) return false;
    mSpinBox = spin;
    spin->SetMin(1);
    spin->SetMax(double(RowCount()));
    spin->SetInteger(mRow);
    if (cEditText* field = spin->GetEditText()) {
        field->GainFocus();
        // Selects the whole number, so the first digit typed replaces it.
        field->SetSelection(0, 32767);
    }
    return true;
}

bool cGoToRow::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kRowSpinBox) return false;
    mRow = spin->GetInteger();
    return true;
}

bool cGoToRow::HandleSpinBoxClick(cSpinBox* spin, ULong id) { return HandleSpinBoxModified(spin, id); }
