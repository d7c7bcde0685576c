/*
 * Gives the strip its shared cell types: row ids, page breaks, information and expand/collapse
 * buttons. Drawing, cursors and clicks each switch on the column's type, handle the types known
 * here and pass others to cActnColView, while derived views replace single steps through virtual
 * methods. Button clicks go through one tracking helper with an action object, so the change
 * happens on release. Column fitting and showing work on the view model's stored columns and end
 * in a revalidation of the editors when something must be redrawn.
 */
#include "views/schedule/actions/cVPlnActnColView.h"

#include <string>

#include "core/app/IPromptHost.h"
#include "core/platform/Toolbox.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

constexpr Int kVPlnActnColView_RowSel = 5;
// Modifier bits, tested against both KEY_BITS and CUREVENT_KEY_BITS.
constexpr UInt kVPlnActnColView_Command = 1, kVPlnActnColView_Option = 2, kVPlnActnColView_Shift = 4;
// The best fit of the row-id column leaves this much room beside its widest id.
constexpr Int kVPlnActnColView_FitMargin = 8;

bool VPlnActnColView_ContextClick() { return c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick(); }

// Toggles a line's page break once the button is released over it.
class PageBreakButtonAction : public ZOV::cButtonTrackingManager::ButtonAction {
public:
    PageBreakButtonAction(cVPlnActnColView& view, Long line) : mView(view), mLine(line) {}
    void executeAction() override { mView.VPlnActnCol_Toggle_PageBreak(mLine); }

private:
    cVPlnActnColView& mView;
    Long mLine;
};

// Makes the line the only selected row and shows its record's form.
class ActivityInfoButtonAction : public ZOV::cButtonTrackingManager::ButtonAction {
public:
    ActivityInfoButtonAction(cVPlnSRE& editor, Long line) : mEditor(editor), mLine(line) {}
    void executeAction() override {
        // The form call takes no line, so the selection has to be reduced to this row before the
        // form is shown.
        mEditor.Util_Undo_Sel();
        mEditor.SRE_Flag_Item_Sel(kVPlnActnColView_RowSel, mLine);
        mEditor.VPlnSRE_Show_Record_Form();
    }

private:
    cVPlnSRE& mEditor;
    Long mLine;
};

}  // namespace

void cVPlnActnColView::VPlnActnCol_Track_Button(const Point& p, const Rect& button,
                                                ZOV::cButtonTrackingManager::ButtonAction* action) {
    mSRE.setTrackingManager(new ZOV::cButtonTrackingManager(mSRE, button, action, p));
    if (mSRE.trackingManager()) mSRE.trackingManager()->release();
}

// ---- Cells ----

void cVPlnActnColView::ActnCol_Draw_ActnType_Cell(ZOV::DrawingContext& dc, Rect cell, Long line,
                                                  Int type) const {
    switch (type) {
    case cActnCol::kExpandCollapse:
        VPlnActnCol_Draw_ActnType_ExpComp(dc, cell, line);
        return;
    case cActnCol::kInformation:
        VPlnActnCol_Draw_ActnType_Information(dc, cell, line);
        return;
    case cActnCol::kPageBreak: {
        cVPlnSRpt* report = ActnCol_SRpt();
        // The icon appears only on lines that have a page break; other cells stay empty but can
        // still be clicked to set one.
        if (report && report->SRpt_Break_Page(line))
            dc.drawLegacyIconInRectangle(kIconPageBreak, ZOV::Rectangle(cell));
        return;
    }
    default:
        cActnColView::ActnCol_Draw_ActnType_Cell(dc, cell, line, type);
        return;
    }
}

// ---- Hits and cursors ----

bool cVPlnActnColView::ActnCol_Analyze_Actn_Point(Point p, rActnColA* a, Int* cursor) {
    // With Option held, the line-insertion test comes before the ordinary cell test, so it wins
    // where both would match.
    if ((KEY_BITS() & kVPlnActnColView_Option) && ActnCol_PtIn_InsRptLine(p, a, cursor)) return true;
    return cActnColView::ActnCol_Analyze_Actn_Point(p, a, cursor);
}

void cVPlnActnColView::ActnCol_ActnType_Cursor(const Point& p, Int type, Int* cursor) {
    // The cursor is left unchanged for this type, and the matching click below is ignored too.
    if (type == cActnCol::kNoContent) return;
    if (type == cActnCol::kInformation) {
        *cursor = kCursPointingHand;
        return;
    }
    cActnColView::ActnCol_ActnType_Cursor(p, type, cursor);
}

// ---- Clicks ----

void cVPlnActnColView::ActnCol_Mouse_Action(const Point& p, Int clicks, rActnCell cell) {
    switch (cell.type) {
    case cActnCol::kRowID: {
        const UInt keys = CUREVENT_KEY_BITS();
        // A row is dragged only if it is already selected and the press is a single one without
        // Command, Shift or a context click. So a plain click on unselected row 4 goes to line
        // selection, and the next single click, with row 4 selected, starts the move.
        if (ActnCol_Row_Selected(cell.line) &&
            !(keys & (kVPlnActnColView_Command | kVPlnActnColView_Shift)) && clicks == 1 &&
            !VPlnActnColView_ContextClick())
            mSRE.VPlnSRE_Track_Move_Record(p, 0, cell.line);
        else
            ActnCol_Mouse_SelLine(p, clicks, cell);
        return;
    }
    case cActnCol::kNoContent:
        return;
    case cActnCol::kPageBreak:
    case cActnCol::kInformation:
    case cActnCol::kExpandCollapse:
        // A context click on a button column acts on the line and must not press the button, so it
        // is tested before the type is examined.
        if (VPlnActnColView_ContextClick()) {
            ActnCol_Mouse_SelLine(p, clicks, cell);
            return;
        }
        if (cell.type == cActnCol::kPageBreak)
            VPlnActnCol_Mouse_PageBreak(p, cell);
        else if (cell.type == cActnCol::kInformation)
            VPlnActnCol_Mouse_ActInfo(p, clicks, cell);
        else
            VPlnActnCol_Mouse_ExpComp(p, clicks, cell);
        return;
    default:
        cActnColView::ActnCol_Mouse_Action(p, clicks, cell);
        return;
    }
}

void cVPlnActnColView::VPlnActnCol_Mouse_PageBreak(const Point& p, rActnCell cell) {
    Rect button;
    // Here the whole cell is the button. The cell is tested first, so a pending edit is not ended
    // for a cell that isn't displayed; if the edit can't be ended, no tracking starts.
    if (!ActnCol_Get_Cell_Rect(cell.line, cell.position, button) || !cVPlnSRE::VPlnSRE_End_Pending_Edit())
        return;
    VPlnActnCol_Track_Button(p, button, new PageBreakButtonAction(*this, cell.line));
}

void cVPlnActnColView::VPlnActnCol_Mouse_ActInfo(const Point& p, Int, rActnCell cell) {
    cVPlnSRpt* report = ActnCol_SRpt();
    Rect button;
    // A line with record id 0 has no record to show, so it gets no button action and leaves a
    // pending edit alone.
    if (!report || cell.line < 1 || cell.line > report->SRpt_RecDisTbl_NumLines() ||
        report->SRpt_RecDisTbl_RecID(cell.line) == 0)
        return;
    if (!ActnCol_Get_Cell_Rect(cell.line, cell.position, button) || !cVPlnSRE::VPlnSRE_End_Pending_Edit())
        return;
    // The factory is virtual: a derived view can supply or wrap the action without repeating the
    // checks above.
    VPlnActnCol_Track_Button(p, button, buttonActionForActivityInfo(cell.line));
}

ZOV::cButtonTrackingManager::ButtonAction* cVPlnActnColView::buttonActionForActivityInfo(Long line) {
    return new ActivityInfoButtonAction(mSRE, line);
}

void cVPlnActnColView::VPlnActnCol_Toggle_PageBreak(Long line) {
    cVPlnSRpt* report = ActnCol_SRpt();
    if (!report) return;
    if (line < 1 || line > report->SRpt_RecDisTbl_NumLines()) {
        PromptHost().SHOW_OK_ALERT(0, kAlertCollection, kAlertNoLine);
        return;
    }
    const bool on = report->SRpt_Break_Page(line);
    // The tip shown depends on the change about to be made. A false result cancels the toggle.
    if (!PromptHost().QwikTips_Show(on ? kTipRemovePageBreak : kTipSetPageBreak)) return;
    // If the report doesn't accept the change, the document is not marked modified and nothing is
    // revalidated.
    if (!report->VPlnSRpt_Set_Break_Page(line, !on)) return;
    if (cVPlnDB* db = mSRE.utilDB()) db->DB_Flag_Mod(true, nullptr);
    report->SRpt_VDate_All_SREs(1, 1);
}

// ---- Columns ----

void cVPlnActnColView::ActnCol_Best_Fit_ActnColumn_Width(Long column) {
    cActnCol* cols = ActnCol_Cols();
    cVPlnSRpt* report = ActnCol_SRpt();
    // Only the row id column is fitted; requests for other columns return without effect.
    if (column != cActnCol::kRowID || !cols || !report) return;
    const Long last = report->SRpt_RecDisTbl_NumLines();
    Long id = last >= 1 ? report->getRowID(last) : 0;
    // An empty report, a nil id or a negative one is measured as the single digit 0.
    if (id == NilL || id < 0) id = 0;
    // Digits differ in width in some fonts: the widest id of that many digits is measured as zeros.
    std::string digits = std::to_string(id);
    // For a last id of 137 the text measured is "000". If that comes to 21.6, the fraction is
    // dropped and the width becomes 21 + 8 = 29.
    for (char& c : digits) c = '0';
    cStr text;
    text.Str_Cpy(digits.c_str());
    ZOV::TextLayoutManager& layout = mSRE.asyncTextLayoutManager();
    // The layout manager belongs to the editor, so the row id font is set between a save and a
    // restore to keep it from affecting later text.
    layout.saveState();
    ActnCol_Set_RowID_Font(layout);
    const float measured = layout.stringLineWidth(text, 0, ULong(text.Str_Length()));
    layout.restoreState();
    const Int width = Int(Int(measured) + kVPlnActnColView_FitMargin);
    // An unchanged width is not stored again, which saves a recompute and a refresh.
    if (width > 0 && width != cols->ActnCol_Get_ColID_Wth(UInt(column)))
        cols->ActnCol_Set_ColID_Wth(UInt(column), width, true, true);
}

void cVPlnActnColView::ActnCol_ShowHide_All(bool show, bool refresh) {
    cActnCol* cols = ActnCol_Cols();
    cVPlnSRpt* report = ActnCol_SRpt();
    cVPlnLayout* layout = report ? report->CurrentLayout() : nullptr;
    if (!cols || !layout) return;
    if (show) {
        // Showing starts from an empty display table, so columns already shown are not added
        // twice. The inner call passes refresh as false to leave the redraw to this one.
        ActnCol_ShowHide_All(false, false);
        for (Int type = cActnCol::kRowID; type <= cActnCol::kExpandCollapse; ++type) {
            if (type == cActnCol::kNoContent) continue;
            // The column id of a type is the line that building the columns gave it.
            if (cols->ActnCol_Get_ColID_Wth(UInt(type)) == NilI) continue;
            cols->ActnCol_Add_Column_To_ColDisTbl(type, type);
            layout->VPlnLayout_Set_ActionColFlag(type, true);
        }
    } else {
        cols->ActnCol_Clear_ColDisTbl();
        cols->ActnCol_Disp_ColDisTbl();
        // Flags are cleared over the whole range, kNoContent included, though showing never turns
        // that one on.
        for (Int type = cActnCol::kRowID; type <= cActnCol::kExpandCollapse; ++type)
            layout->VPlnLayout_Set_ActionColFlag(type, false);
    }
    // Without refresh the widths and the editors are left untouched, so the caller has to bring
    // them up to date.
    if (!refresh) return;
    cols->ActnCol_VDate_ColWth();
    report->SRpt_VDate_All_SREs(1, 1);
}
