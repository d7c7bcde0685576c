// What the column and time-period summaries ask of the views: the live editor that shows them
// (geometry, redrawing, selection, mouse tracking, the label text editor), the application's
// current event and text drawing, and the spelling manager. The view engine implements them.
#pragma once

#include "core/cTypes.h"

class cStr;
class cFontMap;
class cFontMgr;
struct rTInfo;
struct rCellEInfo;
namespace ZOV {
class DrawingContext;
class TextLayoutManager;
}  // namespace ZOV

// The schedule editor of a report as its summaries see it; coordinates are the editor's.
class ISummaryEditor {
public:
    virtual ~ISummaryEditor() = default;

    virtual bool SRE_Active() const = 0;
    // The view's text layout manager; null while it has none.
    virtual ZOV::TextLayoutManager* asyncTextLayoutManager() = 0;
    virtual void invalidateRect(const Rect& r) = 0;

    // The left and right edges of a combined column; false when it is not displayed.
    virtual bool SRE_Column_LRRect(Long col, bool flag, Int* left, Int* right) = 0;
    // Column section 0 (locked left), 1 (scrolling middle) or 2 (locked right); false without it.
    virtual bool SRE_Section_LR(Int section, Int* left, Int* right) = 0;
    virtual bool SRE_Shows_Section(Int section) = 0;
    // The timeline's left and right; false while the editor has no timeline.
    virtual bool SRE_Timeline_LR(Int* left, Int* right) = 0;
    virtual bool SRE_LineArea_LR(Int* left, Int* right) = 0;
    virtual Int SRE_VertOffset() = 0;
    virtual Int SRE_Timeline_HorizOffset() = 0;
    virtual Long SRE_First_Timeline_Col() = 0;
    virtual Int SRE_Section_HorizOffset(Int section) = 0;
    virtual bool SRE_Shows_TimePerSum() = 0;
    virtual Rect SRE_Bounds() = 0;
    // Line colour, width and dash of the report's gridlines.
    virtual void setDrawingContextForGridlineDrawing(ZOV::DrawingContext& dc) = 0;

    // Mode 2: the current event's modifier bits; mode 1: the keyboard's; else 0. Low three bits.
    virtual UInt SRE_Set_SREA_KeyBits(Int mode) = 0;

    // Selection by item kind (11 value line, 12 label cell, 13 column-summary cell, 16 line).
    virtual Int SRE_SelItemKind() const = 0;
    virtual void SRE_Sel_Item(Int kind, Int mode, Long item, Long sub) = 0;
    virtual void SRE_Mouse_Sel_Item(const Point& p, UInt modifiers, Int kind, Int mode, Long item,
                                    Long sub) = 0;
    virtual void SRE_Set_Sel(Int kind, Int mode, Long item, Long sub) = 0;
    virtual void SRE_Flag_Item_Sel(Int kind, bool on, bool redraw, Long item, Long sub) = 0;
    // The n-th selected item of a kind (from 1); false past the last.
    virtual bool SRE_Get_Sel_Cell(Int kind, Long n, Long* item, Long* sub) = 0;
    virtual bool isAnySummaryGraphSelected() = 0;
    virtual void SRE_Activate_Sel() = 0;
    virtual void SRE_VDate_Menus_For_Sel() = 0;
    virtual void SRE_SaveCurLayout() = 0;

    // Mouse tracking.
    virtual void SRE_Track_Sel_Item(const Point& p, UInt modifiers, Int kind, Long item, Long sub) = 0;
    // A hit of item kind and action type on a combined column.
    virtual void SRE_Track_SzRptCol(const Point& p, UInt modifiers, Int kind, Int action, Long col) = 0;
    // Installs the heading-height tracker (the bottom headings when asked).
    virtual void SRE_Track_HeaderHeight(bool bottom, const Point& p) = 0;
    virtual void SRE_Track_TimePerSumHeight(Long line, const Point& p) = 0;
    // Drags the outline of r with the drop-insertion marker of the kind; false without a drag,
    // else the release point.
    virtual bool SRE_Track_Rectangle(const Rect& r, const Point& p, Int kind, Point* release) = 0;
    // The column format dialog on a tab.
    virtual void SRE_Show_ColumnFormat(Int tab) = 0;

    // The in-place text editor of a label.
    virtual bool SRE_Has_TE() = 0;
    virtual void SRE_New_TE(const Rect& cell, const cStr& text, const rTInfo& attrs, Long selStart,
                            Long selEnd) = 0;
    virtual void SRE_TE_Reset_TEInfo(const rTInfo& attrs) = 0;
    virtual void SRE_TE_Set_Rect(const Rect& r, bool activate) = 0;
    virtual void SRE_TE_Text(cStr* out) = 0;
    virtual void SRE_TE_Mouse(const Point& p, UInt modifiers) = 0;
};

// The application-wide services of the view engine and the shell.
class ISummaryViewHost {
public:
    virtual ~ISummaryViewHost() = default;
    virtual bool CurEvent_Is_ContextClick() = 0;
    // The application's switch that stops row resizing.
    virtual bool App_Blocks_Row_Resize() = 0;
    // Asks the current editor to end its selection: true when allowed or when there is none.
    virtual bool ENT_CUR_Util_SEL() = 0;
    virtual void UNDO_CUR_Util_SEL() = 0;
    // Draws a text as the in-place text editor would.
    virtual void TE_Draw_TE_Text(ZOV::DrawingContext& dc, const rTInfo& attrs, const rCellEInfo& info,
                                 const Rect& r, const Rect& clip, bool flag, const cStr& text) = 0;
    // Merges a change into target by the format mode, keeping the font map's use counts; true
    // when target changed.
    virtual bool FontMgr_Compare_and_Set_TInfo(const rTInfo& change, rTInfo* target, cFontMap* map,
                                               Int mode) = 0;
};

// Not owned; null restores the defaults: no context click, nothing blocks resizing, the
// selection always ends, texts drawn on one line by their alignment, set fields merged.
void SummaryViewHost_Set(ISummaryViewHost* host);
ISummaryViewHost* SummaryViewHost_Get();

// What a spelling check reports for one text.
class ISpellCallbacks {
public:
    virtual ~ISpellCallbacks() = default;
    // A problem at (start, length) of the text.
    virtual void Spell_Problem(Long start, Long length) = 0;
    virtual void Spell_Replace(const cStr& corrected) = 0;
};

// The spelling manager of the view engine.
class ISpellMgr {
public:
    virtual ~ISpellMgr() = default;
    // Checks a text; false when the user ended the check.
    virtual bool SpellMgr_Check(cStr& text, cStr& result, ISpellCallbacks* callbacks) = 0;
};

// Through the installed host, else the defaults above.
bool SumHost_ContextClick();
bool SumHost_Blocks_Row_Resize();
bool SumHost_ENT_CUR_Util_SEL();
void SumHost_UNDO_CUR_Util_SEL();
void SumHost_TE_Draw_TE_Text(ZOV::DrawingContext& dc, const rTInfo& attrs, const rCellEInfo& info,
                             const Rect& r, const Rect& clip, bool flag, const cStr& text);
bool SumHost_Compare_and_Set_TInfo(const rTInfo& change, rTInfo* target, cFontMap* map, Int mode);
