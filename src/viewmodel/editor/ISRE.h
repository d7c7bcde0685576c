// A live editor of a report: what a report asks of the views that show it. The view engine
// implements it; a report keeps the editors that show it but does not own them.
#pragma once

#include "core/cTypes.h"

class cLRBf;
class cSRpt;
class IEditCmdView;
class IResourceUsageGraphScrollBar;
class IUndoWindow;
class ISummaryEditor;

class ISRE {
public:
    virtual ~ISRE() = default;

    // Refresh requests go to active editors only.
    virtual bool SRE_Active() const = 0;
    // What the report's summaries ask of this editor; null when they cannot be shown in it.
    virtual ISummaryEditor* SRE_SummaryEditor() { return nullptr; }
    // Brings the editor's layout up to date with its report.
    virtual void SRE_VDate(bool whole, bool redraw) = 0;
    virtual void invalidate() = 0;
    virtual void SRE_Inval_Lines() = 0;
    virtual void SRE_Inval_DateLines() = 0;
    virtual void SRE_Inval_Top_Scales() = 0;
    virtual void SRE_Inval_Bot_Scales() = 0;
    // Redraws from a display line down; MaxL redraws everything.
    virtual void SRE_Inval_TopDisLNum(Long line) = 0;
    virtual void SRE_VDate_HorizOff() = 0;
    virtual void SRE_VDate_VertOff(Long line) = 0;
    // Makes col the first scrolled column with offset 0, then recomputes the horizontal offset.
    virtual void SRE_Reset_ColOrigin(Long col) = 0;
    virtual void SRE_Flag_Master_Info_Loaded(bool loaded) = 0;

    // The first scrolled column; the setter only stores it.
    virtual Long SRE_ColOrigin() const = 0;
    virtual void SRE_Set_ColOrigin(Long col) = 0;
    // The top display line and the editor's second top value.
    virtual Long SRE_TopDisLNum() const = 0;
    virtual void SRE_Set_TopDisLNum(Long line) = 0;
    virtual Long SRE_TopValue2() const = 0;
    virtual void SRE_Set_TopValue2(Long value) = 0;
    // Scrolls so that the line is the top one; the views redraw when asked.
    virtual void SRE_Go_To_Line_Num(Long line, bool /*redraw*/) { SRE_Set_TopDisLNum(line); }

    // Whether labels of the scale lines are kept inside the shown part of their cells.
    virtual bool SRE_Clip_Labels() const { return false; }

    // The report the editor shows; null when it shows none.
    virtual cSRpt* SRE_SRpt() const { return nullptr; }
    // The editor's selection type: 1 columns (the combined column number in number), 5 to 7
    // display lines, 8 items (kind and number). Type 0 empties the selection.
    virtual Int SRE_Sel_Type() const { return 0; }
    // Entry `position` (from 1) of the selection list of a selection type: the display line, or
    // the item's kind and number; false past the last entry or for another type.
    virtual bool SRE_Get_Sel_Item(Int /*selType*/, Long /*position*/, Long* /*line*/, Int* /*kind*/,
                                  Long* /*number*/) const {
        return false;
    }
    virtual void SRE_Set_Sel_Type(Int /*selType*/) {}
    // The editor as its undoable commands see it, and its window; none by default: then edits
    // through the view model are not recorded for undo.
    virtual IEditCmdView* SRE_EditCmdView() const { return nullptr; }
    virtual IUndoWindow* SRE_UndoWindow() const { return nullptr; }
    // What a search asks of the editor it filters or selects in: its scroll bars hidden for the
    // search's length and the kept lines selected as whole rows (selection kind 5).
    virtual void VPlnSRE_ShowHide_SBars(bool /*show*/) {}
    virtual void SRE_Flag_Item_Sel(Int /*kind*/, Long /*line*/) {}
    // The view model's current bar style changed: the selection follows it.
    virtual void VPlnSRE_VDate_Sel_For_CurBarID() {}
    // What the schedule rows ask of the editor: its selection follows an entered row buffer;
    // the selection's highlight is undone; the shown period is fitted to all bars.
    virtual void VPlnSRE_Update_Sel_With_LRBf(cLRBf* /*buffer*/) {}
    virtual void Util_Undo_Sel() {}
    virtual void SRE_Show_All_Bars_Range() {}

    // The scroll bar beside the resource-usage graph, and the graph's rectangle; none by default.
    virtual IResourceUsageGraphScrollBar* SRE_RsrcGraph_SBar() const { return nullptr; }
    virtual Rect SRE_RsrcGraph_Rect() const { return Rect{0, 0, 0, 0}; }
};
