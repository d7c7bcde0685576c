#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "core/undo/cCmndTxt.h"
#include "shell/alerts/cQwikBox.h"
#include "shell/app/cVPlnApp.h"
#include "shell/command/TextServices.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"

namespace {

// The schedule view may refuse an edit of its selection; it tells the user why itself.
bool EditedViewAllowsChange() {
    if (CurEditUtil->utilityType() != 5) return true;
    auto* schedule = dynamic_cast<cSRE*>(CurEditUtil);
    return !schedule || schedule->SRE_Sel_OK_To_Edit(true);
}

void PasteCurrent(bool date) {
    if (!CurEditUtil || !CurTE) return;
    if (!EditedViewAllowsChange()) return;
    LOAD_UNDO(new cCmndTxt, UndoWindowOf(CurEditUtil), CurEditUtil, kUndoLabelCollection, kUndoLabelPaste);
    cStr text;
    if (date)
        cDateTime::DateTime_Current_DateStr(&text, 3, 1);
    else
        cDateTime::DateTime_Current_TimeStr(&text, NilI);
    CurTE->TE_Replace_Sel_String(&text);
}

}  // namespace

IUndoWindow* UndoWindowOf(cUtil* view) {
    return view ? dynamic_cast<IUndoWindow*>(view->containingWindow()) : nullptr;
}

void cVPlnApp::UApp_Disp_Undo() { DISP_CurCmnd(); }

void cVPlnApp::UApp_TE_Key(cTE*) {
    // The step belongs to the editor being edited, whichever editor reports the key.
    if (!CurEditUtil || !CurTE) return;
    UNDO_TE_Key(CurTE, UndoWindowOf(CurEditUtil), CurEditUtil);
}

void cVPlnApp::UApp_TE_Mouse(cTE* editor) { UNDO_TE_Mouse(editor); }

void cVPlnApp::UApp_TE_Report_TEErrCd(cTE* editor, Int error) {
    if (!editor) editor = CurTE;
    if (!editor) return;
    if (error == NilI) error = editor->TE_ErrCd();
    const rEInfo& metrics = editor->TE_EInfo();
    switch (error) {
    case cTE::kErrTooLong:
        SHOW_TYPING_ALERT(1, NilI, 0, Int(metrics.maxChars));
        return;
    case cTE::kErrLineBreak:
        SHOW_TYPING_ALERT(2, NilI, 0, 0);
        return;
    case cTE::kErrNotNumber: {
        // The check of a date or time cell is the alert that names what it wants.
        const Int code = metrics.entryKind == 5 ? 5 : metrics.entryKind == 6 ? 6 : 1;
        SHOW_TYPING_ALERT(0, code, 0, 0);
        return;
    }
    default:
        return;
    }
}

void cVPlnApp::UApp_Paste_CurDate() { PasteCurrent(true); }
void cVPlnApp::UApp_Paste_CurTime() { PasteCurrent(false); }

void cVPlnApp::UApp_Hide_Wnd(IUndoWindow* window) { UNDO_Hide_Wnd(window); }

void cVPlnApp::UApp_Undo_Util_Sel(cUtil* view) { UNDO_Util_Sel(view); }
