// The page editor's menu and toolbar commands: the clipboard, selection, tools, insertion of
// text boxes, stamps, legends and pictures, formatting, spelling, stacking order and the
// show-all-pages switch.
#include <cstring>

#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "document/cVPlnDB.h"
#include "document/commands/PageEditorCmds.h"
#include "document/commands/cOldValCmd.h"
#include "viewengine/spell/cSpellMgr.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/print/PageItems.h"

namespace {

// Private clipboard kinds: a picture, the page items.
constexpr Int kSREPreviewCmds_PictureScrap = 3;
constexpr Int kSREPreviewCmds_ItemScrap = 9;
// The undo label of a paste (collection 805).
constexpr Int kSREPreviewCmds_PasteUndo = 8;
// Stamp kinds the insert commands make.
constexpr Int kSREPreviewCmds_TextBox = 0;
constexpr Int kSREPreviewCmds_PageNumber = 1;
constexpr Int kSREPreviewCmds_Date = 2;
constexpr Int kSREPreviewCmds_Time = 3;
constexpr Int kSREPreviewCmds_FileName = 4;
// Selected item types of the format commands.
constexpr Int kSREPreviewCmds_TypeTextBox = 1;
constexpr Int kSREPreviewCmds_TypePicture = 2;
constexpr Int kSREPreviewCmds_TypeLegend = 3;
// Both ends count: types 5, 6, 7 and 8 are stamps and share the text format page with type 1.
constexpr Int kSREPreviewCmds_TypeFirstStamp = 5;
constexpr Int kSREPreviewCmds_TypeLastStamp = 8;
// Format dialog pages.
constexpr int kSREPreviewCmds_FormatItem = 1;
constexpr int kSREPreviewCmds_FormatFont = 2;
constexpr int kSREPreviewCmds_FormatText = 3;
// The schedule view's utility type: pictures are inserted only there.
constexpr Int kSREPreviewCmds_ScheduleView = 5;
// The page-options kinds; the tiled chart is the one that can show all its pages at once.
constexpr Int kSREPreviewCmds_PageOptionKinds = 3;
constexpr Int kSREPreviewCmds_TiledChart = 1;

// Sets the state of a command that has no check mark. Commands that can be checked, such as the
// text box tool and show-all-pages, set both flags without it.
void SREPreviewCmds_Set(bool& checked, bool& enabled, bool on) {
    checked = false;
    enabled = on;
}

// Any of the three is enough, tried in this order: page items, the private picture kind, then a
// PNG from another program. An exception from the clipboard counts as no items, so working out a
// menu's state never throws.
bool SREPreviewCmds_ClipboardHasItems() {
    try {
        return FIND_SCRAP(kSREPreviewCmds_ItemScrap) || FIND_SCRAP(kSREPreviewCmds_PictureScrap) ||
               UScrap::HasData(FOUR_CC("PNGf"), nullptr);
    } catch (...) {
        return false;
    }
}

}  // namespace

// ---- Clipboard ----

void cSREPrintPreview::cut(void*) { VPlnPgE_Cut(); }
// Enabled for selected items only, which matches VPlnPgE_Cut: in the other modes it copies and
// deletes nothing.
void cSREPrintPreview::cut(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, mSelMode == kSelItems);
}
void cSREPrintPreview::copy(void*) { VPlnPgE_Copy(); }
void cSREPrintPreview::copy(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, mSelMode == kSelItems);
}

void cSREPrintPreview::paste(void*) {
    // One undo command covers both ways of pasting, so it is loaded first and both get false. With
    // true, the item paste would load a second one and the picture paste would call UApp_Disp_Undo
    // on the one just loaded.
    LOAD_UNDO(new cCmdPgEPasteItm(VPlnPgE_EditCmdView()), VPlnPgE_UndoWindow(), this, kUndoLabelCollection,
              kSREPreviewCmds_PasteUndo);
    // The picture is tried only when there is no item block. A damaged block returns true, so its
    // alert is not followed by a picture.
    if (!VPlnPgE_Paste_VPTI_Scrap(false, nullptr)) VPlnPgE_Paste_PICT_Scrap(false, nullptr);
}
void cSREPrintPreview::paste(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, SREPreviewCmds_ClipboardHasItems());
}

void cSREPrintPreview::duplicate(void*) {
    if (mSelMode != kSelItems && mSelMode != kSelText) return;
    // Through the head of the chain: while a text box is edited that is its text editor.
    CommandHandler* handler = CommandHandler::currentCommandHandler();
    if (!handler) handler = this;
    // The copy must come first, as the paste takes what it has just put on the clipboard.
    // Duplicating items therefore replaces whatever the clipboard held.
    handler->executeCommand(CommandID("copy"), nullptr);
    handler->executeCommand(CommandID("past"), nullptr);
}
void cSREPrintPreview::duplicate(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, mSelMode == kSelItems || mSelMode == kSelText);
}

void cSREPrintPreview::deleteSelected(void*) {
    // VPlnPgE_Cut tests the selection mode itself; here the test stands before the call, so the
    // command does nothing while text is being edited.
    if (mSelMode == kSelItems) VPlnPgE_Delete_Selected_PgItems(true);
}
void cSREPrintPreview::deleteSelected(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, mSelMode == kSelItems);
}

void cSREPrintPreview::selectAll(void*) { VPlnPgE_Select_All(); }
void cSREPrintPreview::selectAll(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, true);
}

// This command can show a check, so its state comes from updateToolSelection; the common helper
// would clear the mark.
void cSREPrintPreview::selectTextboxTool(bool& checked, bool& enabled, void*) const {
    updateToolSelection(checked, enabled, kTextBoxTool);
}

// ---- Insertion ----

void cSREPrintPreview::insertTextBox(void*) {
    VPlnPgE_Add_PgItm_TxtItem(kSREPreviewCmds_TextBox, nullptr, true);
}
// The text box and the four stamps need no selection, so their commands are enabled in every mode.
// They share one insertion method and differ only in the kind passed to it, 0 being a box without
// a stamp.
void cSREPrintPreview::insertTextBox(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, true);
}
void cSREPrintPreview::insertPageNumberStamp(void*) {
    VPlnPgE_Add_PgItm_TxtItem(kSREPreviewCmds_PageNumber, nullptr, true);
}
void cSREPrintPreview::insertPageNumberStamp(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, true);
}
void cSREPrintPreview::insertDateStamp(void*) {
    VPlnPgE_Add_PgItm_TxtItem(kSREPreviewCmds_Date, nullptr, true);
}
void cSREPrintPreview::insertDateStamp(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, true);
}
void cSREPrintPreview::insertTimeStamp(void*) {
    VPlnPgE_Add_PgItm_TxtItem(kSREPreviewCmds_Time, nullptr, true);
}
void cSREPrintPreview::insertTimeStamp(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, true);
}
void cSREPrintPreview::insertFileNameStamp(void*) {
    VPlnPgE_Add_PgItm_TxtItem(kSREPreviewCmds_FileName, nullptr, true);
}
void cSREPrintPreview::insertFileNameStamp(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, true);
}

// A legend becomes a picture item of its own, selected, before its format opens.
void cSREPrintPreview::insertLegend(void*) { VPlnPgE_Insert_Legend(); }
void cSREPrintPreview::insertLegend(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, true);
}

void cSREPrintPreview::insertPicture(void*) { ScheduleDialogs().ShowInsertPicture(*this); }
void cSREPrintPreview::insertPicture(bool& checked, bool& enabled, void*) const {
    // Both conditions are needed: without an editor there is no utility type to ask for, and the
    // test on mEditor has to come first.
    SREPreviewCmds_Set(checked, enabled, mEditor && mEditor->utilityType() == kSREPreviewCmds_ScheduleView);
    // The dialog gets the same answer as the menu item, so asking for the menu state also updates
    // the dialog.
    ScheduleDialog_Enable(eViewDialog::kInsertPicture, enabled);
}

// ---- Formatting ----

void cSREPrintPreview::formatTextBox(void*) { formatItem(kSREPreviewCmds_FormatText); }
void cSREPrintPreview::formatTextBox(bool& checked, bool& enabled, void*) const {
    // A plain text box (1) or a stamp (5 to 8) enables the command; a picture (2) or a legend (3)
    // does not.
    const Int type = VPlnPgE_Get_Selected_Item_Type();
    SREPreviewCmds_Set(checked, enabled,
                       type == kSREPreviewCmds_TypeTextBox ||
                           (type >= kSREPreviewCmds_TypeFirstStamp && type <= kSREPreviewCmds_TypeLastStamp));
    ScheduleDialog_Enable(eViewDialog::kFormatItem, enabled);
}
void cSREPrintPreview::formatLegend(void*) { formatItem(kSREPreviewCmds_FormatItem); }
void cSREPrintPreview::formatLegend(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, VPlnPgE_Get_Selected_Item_Type() == kSREPreviewCmds_TypeLegend);
    // Legends report to a dialog identifier of their own, while text boxes and pictures share
    // kFormatItem.
    ScheduleDialog_Enable(eViewDialog::kFormatLegend, enabled);
}
void cSREPrintPreview::formatPicture(void*) { formatItem(kSREPreviewCmds_FormatItem); }
void cSREPrintPreview::formatPicture(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, VPlnPgE_Get_Selected_Item_Type() == kSREPreviewCmds_TypePicture);
    ScheduleDialog_Enable(eViewDialog::kFormatItem, enabled);
}
void cSREPrintPreview::formatFont(void* argument) {
    // A selected legend gets its font page in the item format. Everything else, text being edited
    // included, goes on to the next handler in the chain with the argument unchanged.
    if (mSelMode == kSelItems && VPlnPgE_Get_Selected_Item_Type() == kSREPreviewCmds_TypeLegend) {
        formatItem(kSREPreviewCmds_FormatFont);
        return;
    }
    executeWithNextCommandHandler(&CommandHandler::formatFont, argument);
}

// Text being edited can always take a font. Among items only the picture type (2) cannot, so a
// legend (3) or a stamp (5) keeps the font commands on; any other mode turns them off.
bool cSREPrintPreview::fontCommandsShouldBeEnabled() const {
    if (mSelMode == kSelText) return true;
    if (mSelMode == kSelItems) return VPlnPgE_Get_Selected_Item_Type() != kSREPreviewCmds_TypePicture;
    return false;
}

// ---- Spelling ----

void cSREPrintPreview::VPlnPgE_Check_Spelling(bool headerFooter) {
    // One spelling manager serves the whole run. The text boxes come first, and the header and
    // footer follow only if that pass was completed and not stopped.
    cSpellMgr spelling;
    const bool toTheEnd = checkTextBoxSpelling(spelling) && !spelling.SpellMgr_Stopped();
    if (toTheEnd && headerFooter)
        if (cHeadFoot* hf = mViewModel ? mViewModel->SRpt_HeadFoot() : nullptr) hf->checkSpelling(spelling);
    // Reached on every path, so the check is also finished after a stop or when there is no header
    // and footer.
    spelling.finishSpellcheck();
}

bool cSREPrintPreview::VPlnPgE_Can_Check_TextBoxes() const {
    // Looks through the visible-item tables of page-option kinds 0, 1 and 2 and stops at the first
    // text box, so one box under any kind is enough to enable the command.
    if (!mViewModel) return false;
    for (Int kind = 0; kind < kSREPreviewCmds_PageOptionKinds; ++kind) {
        const cVLT* table = mViewModel->VPlnSRpt_PgItmsVisTbl(kind);
        // Table lines count from 1 to mNumLines, and a kind without a table is passed over by the
        // loop's condition.
        for (Long i = 1; table && i <= table->mNumLines; ++i) {
            Int file = 0;
            // The first two bytes of a table line are its file number; they are copied out rather
            // than read through a cast pointer, so the line needs no particular alignment.
            std::memcpy(&file, table->L_Ptr(i), 2);
            if (file == Int(kTextBlocksFile)) return true;
        }
    }
    return false;
}

// The view check includes the header and footer; the text box check below passes false and leaves
// them out.
void cSREPrintPreview::checkViewSpelling(void*) { VPlnPgE_Check_Spelling(true); }
void cSREPrintPreview::checkTextboxesSpelling(void*) { VPlnPgE_Check_Spelling(false); }
void cSREPrintPreview::checkTextboxesSpelling(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, VPlnPgE_Can_Check_TextBoxes());
}

// ---- Stacking order and pages ----

void cSREPrintPreview::bringToFront(void*) { VPlnPgE_Move_Sel_Front_Back(MaxI); }
void cSREPrintPreview::bringToFront(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, mSelMode == kSelItems);
}
// The number is the place in the stacking order: 1 is the back, and bringToFront passes MaxI so
// that it need not know how many items there are.
void cSREPrintPreview::sendToBack(void*) { VPlnPgE_Move_Sel_Front_Back(1); }
void cSREPrintPreview::sendToBack(bool& checked, bool& enabled, void*) const {
    SREPreviewCmds_Set(checked, enabled, mSelMode == kSelItems);
}

void cSREPrintPreview::showAllPages(void*) { VPlnPgE_Flag_ShowAllPages(!VPlnPgE_ShowAllPages()); }
void cSREPrintPreview::showAllPages(bool& checked, bool& enabled, void*) const {
    // The check shows the current setting even where the command is disabled, because the two
    // flags are worked out independently.
    checked = VPlnPgE_ShowAllPages();
    enabled = mViewModel && mViewModel->SRpt_PageOptionsType() == kSREPreviewCmds_TiledChart;
}
