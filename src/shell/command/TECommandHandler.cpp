/*
 * Carries out editing commands on the current text editor, CurTE, and the view that owns it,
 * CurEditUtil. Both are globals read afresh on each call, so the one shared handler keeps no state
 * and must cope with either being null. Cut, copy and delete are offered to the next handler first
 * and touch the text only when it declines; paste goes straight to the editor. The update
 * overloads follow the same order to decide what is enabled. Choice-list commands work the other
 * way round: the editor's list comes first, and the chain is asked only when the argument names no
 * choice in it.
 */
#include "shell/command/TECommandHandler.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "core/undo/cCmndTxt.h"
#include "shell/app/cVPlnApp.h"
#include "shell/command/TextServices.h"
#include "viewengine/menu/MenuItem.h"
#include "viewengine/spell/cSpellMgr.h"
#include "viewengine/text/cChoicLst.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"

namespace {

bool SelectionIsEmpty() {
    if (!CurTE) return true;
    Int start = 0, end = 0;
    CurTE->TE_Get_Sel(&start, &end);
    // A caret counts as empty: 4 to 4 is empty, 4 to 7 is not.
    return end <= start;
}

// The editor's choice list when it holds choices; null otherwise.
cChoicLst* ChoicesOfEditor() {
    cChoicLst* list = CurTE ? CurTE->TE_ChoicLst() : nullptr;
    return list && list->ChoicLst_NumChoices() > 0 ? list : nullptr;
}

// The 1-based choice number a choice-list command carries; 0 when none or out of range.
Int ChoiceNumber(const cChoicLst* list, void* argument) {
    const auto number = reinterpret_cast<uintptr_t>(argument);
    // The range is checked at full pointer width before narrowing, so a large argument cannot wrap
    // into a valid number. With three choices, 3 gives 3, while 4 gives 0.
    if (!list || number == 0 || number > uintptr_t(list->ChoicLst_NumChoices())) return 0;
    return Int(number);
}

}  // namespace

TECommandHandler* TECommandHandler::sharedTECommandHandler() {
    static TECommandHandler handler;
    return &handler;
}

CommandHandler* TECommandHandler::nextCommandHandler() const { return CurEditUtil; }

// Cut and delete: the view that owns the editor may take the command for a selection of its
// own; when it does not, the editor's selection is removed as one undoable step.
void TECommandHandler::cut(void*) {
    bool handled = false;
    executeWithNextCommandHandler(&CommandHandler::cut, &handled);
    // CurTE is read after the chain has run, since the command may have changed which editor is
    // current.
    if (handled || !CurTE) return;
    // The undo step is loaded before the text changes; in the other order it would be set up
    // against text already cut.
    LOAD_UNDO(new cCmndCutTxt, UndoWindowOf(CurEditUtil), CurEditUtil, kUndoLabelCollection, kUndoLabelCut);
    CurTE->TE_Cut();
}
void TECommandHandler::cut(bool& checked, bool& enabled, void* argument) const {
    checked = false;
    updateWithNextCommandHandler(&CommandHandler::cut, checked, enabled, argument);
    // Cleared again because the next handler may have set it, and cut never shows a check mark.
    checked = false;
    // The editor is consulted only if the view did not enable the command. Unlike copy, cut also
    // needs the text to be editable.
    if (!enabled) enabled = textEditorIsEditable() && !SelectionIsEmpty();
}

void TECommandHandler::copy(void*) {
    bool handled = false;
    executeWithNextCommandHandler(&CommandHandler::copy, &handled);
    if (!handled && CurTE) CurTE->TE_Copy();
}
void TECommandHandler::copy(bool& checked, bool& enabled, void* argument) const {
    checked = false;
    enabled = false;
    updateWithNextCommandHandler(&CommandHandler::copy, checked, enabled, argument);
    checked = false;
    if (!enabled) enabled = !SelectionIsEmpty();
}

void TECommandHandler::paste(void*) {
    if (!CurTE) return;
    LOAD_UNDO(new cCmndTxt, UndoWindowOf(CurEditUtil), CurEditUtil, kUndoLabelCollection, kUndoLabelPaste);
    CurTE->TE_Paste();
}
void TECommandHandler::paste(bool& checked, bool& enabled, void*) const {
    checked = false;
    cStr probe;
    // The probe string serves only to ask whether the clipboard holds something a string can take;
    // nothing is pasted here.
    enabled = CurTE && textEditorIsEditable() && probe.Str_FindScrap();
}

void TECommandHandler::deleteSelected(void*) {
    bool handled = false;
    executeWithNextCommandHandler(&CommandHandler::deleteSelected, &handled);
    if (handled || !CurTE) return;
    LOAD_UNDO(new cCmndTxt, UndoWindowOf(CurEditUtil), CurEditUtil, kUndoLabelCollection, kUndoLabelClear);
    CurTE->TE_Delete();
}
void TECommandHandler::deleteSelected(bool& checked, bool& enabled, void* argument) const {
    checked = false;
    updateWithNextCommandHandler(&CommandHandler::deleteSelected, checked, enabled, argument);
    checked = false;
    if (!enabled) enabled = textEditorIsEditable() && !SelectionIsEmpty();
}

void TECommandHandler::launchTextUrl(void*) { CurTE_Text_Open_URL(); }
void TECommandHandler::launchTextUrl(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

void TECommandHandler::insertDate(void*) { cDatePicker::CalChLst_ShowCalendar(CurTE, false, 3, 1); }
void TECommandHandler::insertTime(void*) { cTimePicker::TimeChLst_ShowTimeControl(CurTE, false); }

void TECommandHandler::insertCurrentDate(void*) {
    if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_Paste_CurDate();
}
void TECommandHandler::insertCurrentTime(void*) {
    if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_Paste_CurTime();
}

void TECommandHandler::applyChoiceListSelection(void* argument) {
    cChoicLst* list = ChoicesOfEditor();
    // A non-zero number also proves that the list is not null, so it can be used without another
    // test.
    if (const Int number = ChoiceNumber(list, argument)) {
        list->ChoicLst_Choose(number, false);
        return;
    }
    executeWithNextCommandHandler(&CommandHandler::applyChoiceListSelection, argument);
}
void TECommandHandler::applyChoiceListSelection(bool& checked, bool& enabled, void* argument) const {
    cChoicLst* list = ChoicesOfEditor();
    const Int number = ChoiceNumber(list, argument);
    if (!number) {
        updateWithNextCommandHandler(&CommandHandler::applyChoiceListSelection, checked, enabled, argument);
        return;
    }
    enabled = true;
    cStr choice, text;
    list->ChoicLst_Get_Str(number, &choice);
    // CurTE is not null here, because a valid number can only come from the current editor's list.
    CurTE->TE_Cpy_String(text);
    // The check mark goes to the choice whose text equals the editor's whole text, not just its
    // selection.
    checked = choice.Str_Cmp(&text) == 0;
}

void TECommandHandler::checkSelectedTextSpelling(void*) {
    cTE* editor = CurTE;
    cUtil* view = editor ? editor->TE_Host() : nullptr;
    if (!view) return;
    // Finishing the entry may close the editor: the check goes on only with the same one.
    auto keep = ZOV::RetainPointer<cTE>(editor);
    // The selection is read only after the entry is finished, so the offsets belong to the text as
    // it then stands.
    if (!view->Util_Ent_Sel() || CurTE != editor) return;
    Int start = 0, end = 0;
    editor->TE_Get_Sel(&start, &end);
    cStr selected, corrected;
    if (!editor->TE_Cpy_Sel_Str(&selected)) return;
    cSpellMgr manager;
    if (manager.SpellMgr_Check(selected, corrected,
                               static_cast<cSpellMgr::SpellcheckProblemCallbacks*>(nullptr))) {
        editor->TE_Replace_Sel_String(&corrected);
        // Selects the corrected text again, whose length may differ: a start of 5 and 7 corrected
        // characters select 5 to 12.
        editor->TE_Set_Sel(start, Int(start + corrected.Str_Length()));
        manager.finishSpellcheck();
    }
}
void TECommandHandler::checkSelectedTextSpelling(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = !SelectionIsEmpty();
}

void TECommandHandler::populateChoiceListMenu(void* argument) {
    auto* items = static_cast<std::vector<MenuItem>*>(argument);
    if (!items) return;
    // Emptied before the list is looked up, so an editor without choices leaves an empty menu
    // rather than old entries.
    items->clear();
    cChoicLst* list = ChoicesOfEditor();
    if (!list) return;
    const Int count = list->ChoicLst_NumChoices();
    for (Int i = 1; i <= count; ++i) {
        cStr choice;
        list->ChoicLst_Get_Str(i, &choice);
        std::wstring title;
        choice.Str_Get(title);
        // The item carries its 1-based number in the pointer itself, the form ChoiceNumber
        // decodes; 0 stays free to mean no choice.
        MenuItem item(title, CommandID("ACLS"), reinterpret_cast<void*>(uintptr_t(i)));
        item.customDraw = true;
        items->push_back(item);
    }
}
