/*
 * Runs the search dialog on a private copy of wFindParams. Show makes the copy, hands it to a
 * controller attached to the window and comes back when the window is done. The setup handlers
 * load the controls from the copy, and the click and edit handlers write each change straight back
 * to it. A search starts with InstallParams, which puts a fresh duplicate into wFindParams before
 * the view is asked to do anything.
 */
#include "dialogs/prefs/cFindReplace.h"

#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/find/cFindParams.h"

using namespace VADIZ;

namespace {

constexpr const char* kFindReplaceSource = "UI/Dialogs/uiFindReplace";
constexpr Long kFindReplaceChecked = 2, kFindReplaceUnchecked = 8;

cFindReplace* sFindReplaceShown = nullptr;

Long FindReplace_Box(bool on) { return on ? kFindReplaceChecked : kFindReplaceUnchecked; }

// The first pane of the right type is kept. A pane of another type leaves the member null, so a
// later call can still fill it.
template <class T>
void FindReplace_Bind(T*& member, cPane* pane) {
    if (!member) member = dynamic_cast<T*>(pane);
}

}  // namespace

cFindReplace* cFindReplace::Shown() { return sFindReplaceShown; }

// A std::exception ends here: its text goes to W_Bug and the caller sees a normal return.
void cFindReplace::Show(cVPlnSRE* view) {
    if (!view || !wFindParams) return;
    cFindParams* copy = wFindParams->FindParams_DUPLICATE();
    if (!copy) return;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) {
            // No controller exists yet to dispose of the copy, so it has to be done here before
            // the throw.
            DISP_Obj(copy);
            throw cZOVException("aWindow is NULL", kFindReplaceSource, 80);
        }
        // The window owns the controller, and the controller the copy.
        auto* controller = new cFindReplace(view, window.get(), copy);
        window->AttachPaneHelper(controller);
        window->Create();
        // Until this line mOkButton is null, so SetOKButtonLabel does nothing while the window is
        // being created. That is why it is called once more right after.
        controller->mOkButton = dynamic_cast<cPushButton*>(window->FindPaneByID(cDialogWindow::kOkButton));
        controller->SetOKButtonLabel();
        // The previous pointer is kept so that a dialog opened on top of another hands Shown back
        // to the outer one when it closes.
        cFindReplace* outer = sFindReplaceShown;
        sFindReplaceShown = controller;
        window->Show();
        sFindReplaceShown = outer;
    } catch (const std::exception& e) {
        W_Bug((std::string("cFindReplace::Show - ") + e.what()).c_str());
    }
}

cFindReplace::cFindReplace(cVPlnSRE* view, cDialogWindow* window, cFindParams* params)
    : mView(view), mFindParams(params), mWindow(window) {}

// After a normal run Show has already put the outer dialog back, and the test leaves that pointer
// alone. It matches when an exception skipped the restore, and then keeps Shown from returning a
// deleted controller.
cFindReplace::~cFindReplace() {
    DISP_Obj(mFindParams);
    if (sFindReplaceShown == this) sFindReplaceShown = nullptr;
}

// Duplicates before disposing, so a failed duplicate leaves the old settings in force. The dialog
// keeps its own object, so wFindParams and the destructor never dispose of the same one.
void cFindReplace::InstallParams() {
    cFindParams* copy = mFindParams->FindParams_DUPLICATE();
    if (!copy) return;
    DISP_Obj(wFindParams);
    wFindParams = copy;
}

void cFindReplace::Find() {
    InstallParams();
    if (mView) mView->VPlnSRE_Do_Find();
}

// The find decides: when it returns false nothing is replaced, though the settings have been
// installed by then.
void cFindReplace::Replace() {
    InstallParams();
    // The dialog's replacement is not undoable.
    if (mView && mView->VPlnSRE_Do_Find()) mView->VPlnSRE_Do_Replace(false);
}

// A false result from EnterFocus stops here, with the settings not installed and the dialog still
// open. The view is taken into a local so that nothing after EndDialog reads a member of this
// controller.
void cFindReplace::ReplaceAll() {
    if (mWindow && !mWindow->EnterFocus()) return;
    InstallParams();
    cVPlnSRE* view = mView;
    if (mWindow) mWindow->EndDialog();
    if (view) view->VPlnSRE_Do_Replace_All();
}

// Reads the replace field once it is bound and the copy before that. A missing or empty title
// string leaves the button with the label it has.
void cFindReplace::SetOKButtonLabel() {
    if (!mOkButton || !mWindow || !mWindow->GetContainingStrings()) return;
    std::wstring replace;
    if (mReplaceEdit)
        mReplaceEdit->GetDescriptor(replace);
    else
        mFindParams->FindParams_ReplaceText().Str_Get(replace);
    std::wstring title;
    if (mWindow->GetDialogString(title, replace.empty() ? kFindTitle : kReplaceTitle) && !title.empty())
        mOkButton->SetDescriptor(title);
}

bool cFindReplace::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kIgnoreCaseBox:
        FindReplace_Bind(mIgnoreCaseBox, pane);
        break;
    case kWholeWordsBox:
        FindReplace_Bind(mWholeWordsBox, pane);
        break;
    case kWrapAroundBox:
        FindReplace_Bind(mWrapAroundBox, pane);
        break;
    case kSearchCellsBox:
        FindReplace_Bind(mSearchCellsBox, pane);
        break;
    case kCurrentColumnBox:
        FindReplace_Bind(mCurrentColumnBox, pane);
        break;
    case kSearchItemsBox:
        FindReplace_Bind(mSearchItemsBox, pane);
        break;
    case kFindEdit:
        FindReplace_Bind(mFindEdit, pane);
        break;
    case kReplaceEdit:
        FindReplace_Bind(mReplaceEdit, pane);
        break;
    case kMatchPopUp:
        FindReplace_Bind(mMatchPopUp, pane);
        break;
    case kReplaceAllButton:
        FindReplace_Bind(mReplaceAllButton, pane);
        break;
    case kFindLabel:
        FindReplace_Bind(mFindLabel, pane);
        break;
    case kReplaceLabel:
        FindReplace_Bind(mReplaceLabel, pane);
        break;
    case kMatchLabel:
        FindReplace_Bind(mMatchLabel, pane);
        break;
    default:
        break;
    }
    // False for bound panes too: the handler only notes the pointers.
    return false;
}

bool cFindReplace::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    cFindParams& p = *mFindParams;
    switch (id) {
    // Checked while case is ignored.
    case kIgnoreCaseBox:
        box->SetControlValue(FindReplace_Box(!p.mMatchCase));
        return true;
    case kWholeWordsBox:
        box->SetControlValue(FindReplace_Box(p.mWholeWords));
        return true;
    case kWrapAroundBox:
        box->SetControlValue(FindReplace_Box(p.mWrapAround));
        return true;
    case kSearchCellsBox:
        box->SetControlValue(FindReplace_Box(p.mSearchCells));
        return true;
    case kSearchItemsBox:
        box->SetControlValue(FindReplace_Box(p.mSearchTextBlocks));
        return true;
    // Disabling does not touch the setting, so switching cell search off and on again brings back
    // the earlier choice.
    case kCurrentColumnBox:
        box->SetControlValue(FindReplace_Box(p.mCurrentColumnOnly));
        if (p.mSearchCells)
            box->Enable();
        else
            box->Disable();
        return true;
    default:
        return false;
    }
}

bool cFindReplace::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const bool on = box->GetControlValue() == kFindReplaceChecked;
    cFindParams& p = *mFindParams;
    switch (id) {
    case kIgnoreCaseBox:
        p.mMatchCase = !on;
        return true;
    case kWholeWordsBox:
        p.mWholeWords = on;
        return true;
    case kWrapAroundBox:
        p.mWrapAround = on;
        return true;
    case kSearchItemsBox:
        p.mSearchTextBlocks = on;
        return true;
    case kCurrentColumnBox:
        p.mCurrentColumnOnly = on;
        return true;
    case kSearchCellsBox:
        p.mSearchCells = on;
        // The current-column box follows at once.
        ValidateHelperParent();
        return true;
    default:
        return false;
    }
}

bool cFindReplace::HandleEditTextSetup(cEditText* edit, ULong id) {
    std::wstring text;
    if (id == kFindEdit)
        mFindParams->FindParams_FindText().Str_Get(text);
    else if (id == kReplaceEdit)
        mFindParams->FindParams_ReplaceText().Str_Get(text);
    else
        return false;
    edit->SetDescriptor(text);
    return true;
}

// Any id but kFindEdit is taken as the replace field, so callers check the id first.
void cFindReplace::TakeText(cEditText* edit, ULong id) {
    std::wstring text;
    edit->GetDescriptor(text);
    cStr s;
    s.Str_Cpy(text);
    if (id == kFindEdit)
        mFindParams->FindParams_Set_FindText(s);
    else
        mFindParams->FindParams_Set_ReplaceText(s);
    SetOKButtonLabel();
}

bool cFindReplace::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kFindEdit && id != kReplaceEdit) return false;
    TakeText(edit, id);
    return true;
}

bool cFindReplace::HandleEditTextKeyDown(cEditText* edit, ULong id, ::cKeyInfo&) {
    if (id != kFindEdit && id != kReplaceEdit) return false;
    // The key has gone into the field; OK's title follows what it holds now.
    TakeText(edit, id);
    return false;
}

bool cFindReplace::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kMatchPopUp) return false;
    popup->SetControlValue(mFindParams->mMatchMode);
    return true;
}

bool cFindReplace::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kMatchPopUp) return false;
    const Long item = popup->GetControlValue();
    // The range is checked before the value is narrowed to int8_t, where 257 would otherwise end
    // up as 1. An item outside it keeps the old mode.
    if (item >= cFindParams::kMatchContains && item <= cFindParams::kMatchWhole)
        mFindParams->mMatchMode = int8_t(item);
    return true;
}

bool cFindReplace::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kReplaceAllButton) return false;
    ReplaceAll();
    return true;
}

// The choice matches the title SetOKButtonLabel gives: an empty replace text means find only. OK
// therefore cannot replace a match with nothing, while ReplaceAll has no such test.
bool cFindReplace::HandleApplyButtonClick() {
    if (!mFindParams->FindParams_ReplaceText().Str_Empty())
        Replace();
    else
        Find();
    return true;
}
