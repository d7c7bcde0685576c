// Keys of the grid-and-timeline editor: directions, moving each kind of selection with wrap-around
// and the option-key jumps, Tab cycling, and the in-place cell editor that Return, Tab and the
// arrows move from cell to cell.
#include <algorithm>
#include <cstring>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/db/cDB.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace {

constexpr UInt kHome = 1, kEnter = 3, kEnd = 4, kTab = 9, kPageUp = 11, kPageDown = 12, kReturn = 13,
               kEscape = 27, kLeft = 28, kRight = 29, kUp = 30, kDown = 31;

// The modifier tests read the current event and not the key passed to a method, so they have to be
// called while that key is still being handled.
bool KeysOptionDown() { return (CUREVENT_KEY_BITS() & 2) != 0; }
bool KeysShiftDown() { return (CUREVENT_KEY_BITS() & 4) != 0; }

// Packs a line and a column into a selection entry, with the column split into its low and high 16
// bits: 65538 gives a = 2 and b = 1. Summary selections store their section in the column's place.
rSelTL KeysCellTL(Long line, Long column) {
    rSelTL l;
    l.line = line;
    l.a = UInt(ULong(column) & 0xFFFF);
    l.b = UInt(ULong(column) >> 16);
    return l;
}

}  // namespace

cSRECellTE::cSRECellTE(cSRE& editor, ZOV::TextLayoutManager& layout, const rTInfo& attrs,
                       const rEInfo& metrics, Rect rect, Rect maximum, const cStr* text, Int selStart,
                       Int selEnd)
    : cTE(layout, &editor, attrs, metrics, rect, maximum, text, selStart, selEnd), mEditor(editor) {}

// Fits the row to the text while it is being typed. It does nothing unless this object is the
// editor of the selected cell, so an editor that has been replaced cannot resize a row.
void cSRECellTE::TE_ShrinkExpand_TERect() {
    cSRpt* report = mEditor.SRE_SRpt();
    Long l = 0, c = 0;
    if (!report || mEditor.utilTE() != this || !mEditor.SRE_Get_Sel_Cell(7, 1, &l, &c)) return;
    const Int now = mEditor.SRE_LineHth(l);
    // The row changes by as much as the text's bottom differs from the editor's: a row of 20 whose
    // text ends 15 pixels lower asks for 35.
    Int wanted = Int(now + (TE_Calc_TERect_Bottom() - TE_TERect().bottom));
    Long r = 0;
    report->SRpt_ColType(c, &r);
    // The row may not become lower than either of these heights, however little text is left in
    // this cell.
    const Int floor = std::max(mEditor.SRE_TE_Line_Hth(l, r), mEditor.SRE_Row_Hth(l));
    wanted = std::max(wanted, floor);
    wanted = mEditor.SRE_VDate_AutoCalcd_While_Typing_LineHth(mEditor.SRE_Vdate_Hth_Cell(wanted));
    if (wanted == now) return;
    // Growing and shrinking are allowed separately, so a report may let rows grow with the text
    // and yet keep them from shrinking back.
    if (wanted > now && !mEditor.SRE_Grow_Rows_While_Typing()) return;
    if (wanted < now && !mEditor.SRE_Shrink_Rows_While_Typing()) return;
    mEditor.SRE_Set_RptLine_LineHth(l, wanted);
}

// Arrow keys may reach filler lines drawn below the last row, so the larger of the two numbers is
// the end. SRE_Last_Record_Line is the stricter limit that the option-key jumps use.
Long cSRE::SRE_Last_Nav_Line() const { return std::max(mvView.lines.lastDrawn, mNumLines); }

// An empty table still gives 1, so a jump has a valid target line.
Long cSRE::SRE_Last_Record_Line() const { return std::max<Long>(1, mRecDisTbl ? mRecDisTbl->mNumLines : 0); }

Int cSRE::Util_Dir_From_Key(UInt key) {
    // When the selection cannot be edited, arrows and Tab map straight to directions and other
    // keys to none. Otherwise the base class decides, since keys may belong to the text.
    if (!SRE_Sel_OK_To_Edit(false)) {
        switch (key) {
        case kLeft:
            return kDirLeft;
        case kRight:
            return kDirRight;
        case kUp:
            return kDirUp;
        case kDown:
            return kDirDown;
        case kTab:
            return KeysShiftDown() ? kDirLeft : kDirRight;
        default:
            return kDirNone;
        }
    }
    return cEditorUtil::Util_Dir_From_Key(key);
}

bool cSRE::Util_Advance_Sel(UInt key, Int direction) {
    if (mSelType == 15) {
        Long line = 0;
        UInt a = 0, b = 0;
        // If no timeline cell can be read from the selection there is nothing to move, and the key
        // counts as handled.
        if (!SRE_Get_Sel_SchedCell(15, 1, &line, &a, &b)) return true;
        return SRE_Advance_SchedCell_Sel(direction, line, a, b);
    }
    // The null pointers show that just the existence of a selected cell matters here; the advance
    // methods read its position themselves.
    if (SRE_Get_Sel_Cell(mSelType, MaxI, nullptr, nullptr)) return SRE_Advance_Sel(key, direction);
    return true;
}

bool cSRE::Util_Curs_Key_Select(UInt key, Int direction) {
    if (mSelType == 0 || !SRE_Get_Sel_Cell(mSelType, MaxI, nullptr, nullptr)) return true;
    return SRE_Advance_Sel(key, direction);
}

// Remembers the line and the report column separately. A zero does not overwrite the old value, so
// a heading keeps the last line and a row keeps the last column, and Tab can return to the same
// cell.
void cSRE::SRE_VDate_Last_Sel_Report_Cell() {
    Long line = 0, column = 0;
    if (!mSRpt || !SRE_Get_Sel_Cell(mSelType, MaxI, &line, &column)) return;
    Long r = 0;
    mSRpt->SRpt_ColType(column, &r);
    if (line != 0) mLastSelLine = line;
    if (r != 0) mLastSelCol = r;
}

// Tab goes round a ring: heading to cell, cell to row, row to heading, and Shift-Tab the other
// way. Other keys move within the current kind of selection.
bool cSRE::SRE_Advance_Sel(UInt key, Int direction) {
    const bool tab = key == kTab, shiftTab = tab && KeysShiftDown();
    switch (mSelType) {
    case 1:
    case 2:
        if (tab) {
            // The position must be stored before the kind changes, because the new selection is
            // built from mLastSelLine and mLastSelCol.
            SRE_VDate_Last_Sel_Report_Cell();
            if (shiftTab)
                SRE_Change_Sel_Type(5, mLastSelLine, 0);
            else
                SRE_Change_Sel_Type(6, mLastSelLine, mLastSelCol);
            return true;
        }
        return SRE_Advance_Column_Heading_Selection(direction);
    case 3:
    case 4:
        return SRE_Advance_Timescale_Selection(direction);
    case 5:
        if (tab) {
            SRE_VDate_Last_Sel_Report_Cell();
            if (shiftTab)
                SRE_Change_Sel_Type(6, mLastSelLine, mLastSelCol);
            else
                SRE_Change_Sel_Type(1, 0, mLastSelCol);
            return true;
        }
        return SRE_Advance_Row_Selection(direction);
    case 6:
        if (tab) {
            SRE_VDate_Last_Sel_Report_Cell();
            if (shiftTab)
                SRE_Change_Sel_Type(1, 0, mLastSelCol);
            else
                SRE_Change_Sel_Type(5, mLastSelLine, 0);
            return true;
        }
        return SRE_Advance_Cell_Selection(direction);
    case 7:
        return SRE_Advance_TE_Selection(key, direction);
    case 11:
    case 12:
    case 16:
    case 17:
        return SRE_Advance_SummaryGraph_Selection(direction);
    case 13:
        return SRE_Advance_Column_Summary_Selection(direction);
    // Kinds without a movement rule report the key as unhandled.
    default:
        return false;
    }
}

bool cSRE::SRE_Advance_Cell_Selection(Int direction) {
    if (mSelType != 6 || direction < 1 || direction > 4 || !mSRpt) return false;
    Long l = 0, column = 0;
    if (!SRE_Get_Sel_Cell(6, MaxI, &l, &column)) return false;
    Long c = 0;
    // Movement is worked out in report column numbers, 1 to N, so timeline columns are skipped.
    // The target is turned back into a display column at the end.
    if (mSRpt->SRpt_ColType(column, &c) != 1) return false;
    const Long L = SRE_Last_Nav_Line(), N = mSRpt->SRpt_NumRptColumns();
    Long nl = l, nc = c;
    if (KeysOptionDown()) {
        if (direction == kDirUp) nl = 1;
        if (direction == kDirLeft) nc = 1;
        // The jump down stops at the last record, while single steps can go on into the drawn
        // filler lines.
        if (direction == kDirDown) nl = std::min(SRE_Last_Record_Line(), L);
        if (direction == kDirRight) nc = N;
    } else {
        switch (direction) {
        case kDirUp:
            if (l > 1)
                nl = l - 1;
            else
                nl = L, nc = c > 1 ? c - 1 : N;
            break;
        case kDirLeft:
            // Going left from column 1 wraps to the last column of the line above, or of the last
            // line when there is none above.
            if (c > 1)
                nc = c - 1;
            else
                nc = N, nl = l > 1 ? l - 1 : L;
            break;
        case kDirDown:
            if (l < L)
                nl = l + 1;
            else
                nl = 1, nc = c < N ? c + 1 : 1;
            break;
        default:
            if (c < N)
                nc = c + 1;
            else
                nc = 1, nl = l < L ? l + 1 : 1;
            break;
        }
    }
    // With a single line and column the target equals the start, and the selection is left as it
    // is.
    if (nl != l || nc != c) SRE_Curs_Key_Sel_Cell(nl, mSRpt->SRpt_ActCRptCNum_ColNum(nc));
    return true;
}

bool cSRE::SRE_Advance_Row_Selection(Int direction) {
    if (mSelType != 5 || direction < 1 || direction > 4) return false;
    Long l = 0;
    if (!SRE_Get_Sel_Cell(5, MaxI, &l, nullptr)) return false;
    const Long L = SRE_Last_Nav_Line();
    // Up and Left both mean the previous row and Down and Right the next, because a row selection
    // has no sideways movement.
    const bool back = direction == kDirUp || direction == kDirLeft;
    Long nl;
    if (KeysOptionDown())
        nl = back ? 1 : SRE_Last_Record_Line();
    else
        nl = back ? (l > 1 ? l - 1 : L) : (l < L ? l + 1 : 1);
    if (nl != l) SRE_Curs_Key_Sel_Cell(nl, 0);
    return true;
}

namespace {
// The report column a key moves a heading or summary selection to: the next or previous one,
// wrapping at the ends, or with option the first or last.
Long SREKeys_Next_Report_Column(Long c, Long count, Int direction) {
    const bool back = direction == cSRE::kDirUp || direction == cSRE::kDirLeft;
    if (KeysOptionDown()) return back ? 1 : count;
    return back ? (c > 1 ? c - 1 : count) : (c < count ? c + 1 : 1);
}
}  // namespace

bool cSRE::SRE_Advance_Column_Heading_Selection(Int direction) {
    if ((mSelType != 1 && mSelType != 2) || direction < 1 || direction > 4 || !mSRpt) return false;
    Long column = 0;
    if (!SRE_Get_Sel_Cell(mSelType, MaxI, nullptr, &column)) return false;
    Long c = 0;
    mSRpt->SRpt_ColType(column, &c);
    const Long nc = SREKeys_Next_Report_Column(c, mSRpt->SRpt_NumRptColumns(), direction);
    if (nc != c) SRE_Curs_Key_Sel_Cell(0, mSRpt->SRpt_ActCRptCNum_ColNum(nc));
    return true;
}

bool cSRE::SRE_Advance_Column_Summary_Selection(Int direction) {
    if (mSelType != 13 || direction < 1 || direction > 4 || !mSRpt) return false;
    Long column = 0;
    if (!SRE_Get_Sel_Cell(13, MaxI, nullptr, &column)) return false;
    Long c = 0;
    mSRpt->SRpt_ColType(column, &c);
    const Long nc = SREKeys_Next_Report_Column(c, mSRpt->SRpt_NumRptColumns(), direction);
    if (nc != c) SRE_Curs_Key_Sel_Cell(0, mSRpt->SRpt_ActCRptCNum_ColNum(nc));
    return true;
}

bool cSRE::SRE_Advance_SummaryGraph_Selection(Int direction) {
    const Int type = mSelType;
    if ((type != 11 && type != 12 && type != 16 && type != 17) || direction < 1 || direction > 4 || !mSRpt)
        return false;
    cTimePeriodSummary* sum = mSRpt->SRpt_TimePerSum();
    Long n = 0, section = 0;
    // For summary selections the column output holds the section, and n is the summary line.
    if (!sum || !SRE_Get_Sel_Cell(type, MaxI, &n, &section)) return false;
    const Long count = sum->TimePerSum_Num_DisLines();
    if (count < 1) return false;
    const bool back = direction == kDirUp || direction == kDirLeft;
    Long t;
    if (KeysOptionDown())
        t = back ? 1 : count;
    else
        t = back ? (n > 1 ? n - 1 : count) : (n < count ? n + 1 : 1);
    if (t == n) return true;
    // Kind 12 is a label open for text editing, so moving opens the next label with its text
    // selected. The other kinds just move the highlight.
    if (type == 12) {
        sum->TimePerSum_Sel_LabelTE(t, Int(section), 0, 32000);
        return true;
    }
    // The old selection must be cleared before the new one is flagged, and the menus follow once
    // the new one is in place.
    Util_Undo_Sel();
    SRE_Flag_Item_Sel_Helper(type, true, true, KeysCellTL(t, section));
    SRE_VDate_Menus_For_Sel();
    return true;
}

bool cSRE::SRE_Advance_Timescale_Selection(Int direction) {
    if ((mSelType != 3 && mSelType != 4) || direction < 1 || direction > 4 || !mSRpt) return false;
    const cScale* scale = mSelType == 3 ? mSRpt->SRpt_Cur_Top_Scale() : mSRpt->SRpt_Cur_Bot_Scale();
    if (!scale) return false;
    Long n = 0;
    if (!SRE_Get_Sel_Cell(mSelType, MaxI, &n, nullptr)) return false;
    const Long K = scale->Scale_NumLines();
    const bool back = direction == kDirUp || direction == kDirLeft;
    // Top lines count upward from the grid and bottom lines downward: up always moves up.
    const bool upward = mSelType == 3 ? back : !back;
    Long t;
    if (KeysOptionDown())
        t = mSelType == 3 ? (back ? K : 1) : (back ? 1 : K);
    else
        t = upward ? (n < K ? n + 1 : 1) : (n > 1 ? n - 1 : K);
    if (t != n) SRE_Curs_Key_Sel_Cell(t, 0);
    return true;
}

bool cSRE::SRE_Advance_TE_Selection(UInt key, Int direction) {
    if (mSelType != 7 || !mSRpt) return false;
    const bool option = KeysOptionDown();
    // Pending text is stored before anything moves. If it is refused, the editor stays where it is
    // and the key counts as used.
    if (!ENT_CUR_Util_SEL()) return true;
    Long l = 0, column = 0;
    if (!SRE_Get_Sel_Cell(7, 1, &l, &column)) return false;
    Long c = 0;
    mSRpt->SRpt_ColType(column, &c);
    // A cell without numbered text lines stores 0, which is treated as its first line.
    const Long k = mEditTextLine > 0 ? mEditTextLine : 1;
    const Long L = SRE_Last_Nav_Line(), R = SRE_Last_Record_Line(), N = mSRpt->SRpt_NumRptColumns();
    auto cellLines = [&](Long line, Long r) {
        return SRE_Get_NumCellLines(line, mSRpt->SRpt_ActCRptCNum_ColNum(r));
    };
    const bool returnKey = key == kReturn || key == kEnter;
    const bool tab = key == kTab;
    // Unless a case below sets nk, the move lands on the first text line of the target cell.
    Long nl = l, nc = c, nk = 1;
    switch (direction) {
    case kDirUp:
        if (returnKey) {
            if (!option) {
                if (l > 1)
                    nl = l - 1;
                else
                    nl = L, nc = c < N ? c + 1 : 1;
            } else if (k > 1) {
                nk = k - 1;
            } else {
                if (l > 1)
                    nl = l - 1;
                else
                    nl = L, nc = c < N ? c + 1 : 1;
                nk = cellLines(nl, nc) + 1;
            }
        } else if (!option) {
            if (k > 1) {
                nk = k - 1;
            } else {
                if (l > 1)
                    nl = l - 1;
                else
                    nl = L, nc = c > 1 ? c - 1 : N;
                nk = std::max<Long>(1, cellLines(nl, nc));
            }
        } else {
            nl = 1;
        }
        break;
    case kDirLeft:
        if (!option) {
            if (c > 1)
                nc = c - 1;
            else
                nc = N, nl = l > 1 ? l - 1 : L;
            nk = std::max<Long>(1, std::min(k, cellLines(nl, nc)));
        } else {
            nc = 1;
        }
        break;
    case kDirDown:
    case kDirAdvance:
        if (returnKey || direction == kDirAdvance) {
            if (!option) {
                // After a series of Tabs, Return goes back to the column where the series began.
                // Starting in column 2 and tabbing to 4, Return opens column 2 on the next line.
                // The stored column is used once.
                if (mTabRetCol != 0) {
                    nc = mTabRetCol;
                    mTabRetCol = 0;
                }
                if (l < L)
                    nl = l + 1;
                else
                    nl = 1, nc = nc < N ? nc + 1 : 1;
            } else if (k < cellLines(l, c) + 1) {
                // Option with Return may also step onto the blank line after the last. With 2 text
                // lines it goes from 2 to 3, and from 3 to the next row.
                nk = k + 1;
            } else {
                if (l < L)
                    nl = l + 1;
                else
                    nl = 1, nc = c < N ? c + 1 : 1;
            }
        } else if (!option) {
            // The plain arrow visits existing text lines and not the blank one after them.
            if (k < cellLines(l, c)) {
                nk = k + 1;
            } else {
                if (l < L)
                    nl = l + 1;
                else
                    nl = 1, nc = c < N ? c + 1 : 1;
            }
        } else {
            // The option jump ends at the last record, not at the last filler line.
            nl = R;
        }
        break;
    case kDirRight:
        if (!option) {
            if (c < N)
                nc = c + 1;
            else
                nc = 1, nl = l < L ? l + 1 : 1;
            nk = std::max<Long>(1, std::min(k, cellLines(nl, nc)));
        } else {
            nc = N;
        }
        break;
    default:
        return false;
    }
    if (tab && !KeysShiftDown()) {
        // The first Tab of a series stores the column it left, and later Tabs keep that value.
        // Shift-Tab or an arrow breaks the series and clears it.
        if (mTabRetCol == 0) mTabRetCol = Int(c);
    } else if (!returnKey) {
        mTabRetCol = 0;
    }
    if (nl == l && nc == c && nk == k) return true;
    // Return and Tab select the whole text of the new cell. Arrows place a caret instead: at the
    // end when moving up or left, at the start when moving down or right.
    Int selStart = 0, selEnd = 32000;
    if (!returnKey && !tab) {
        const bool up = direction == kDirUp || direction == kDirLeft;
        selStart = selEnd = up ? 32000 : 0;
    }
    // The target is turned from a report column number into a display column, which is what the
    // selection stores.
    SRE_Curs_Key_Sel_TECell(nl, mSRpt->SRpt_ActCRptCNum_ColNum(nc), nk, selStart, selEnd);
    return true;
}

bool cSRE::Util_KeyDown(UInt key) {
    switch (key) {
    case kHome:
        if (mVSBar) mVSBar->SBar_Do_Slider(0);
        if (mHSBar) mHSBar->SBar_Do_Slider(0);
        return true;
    case kEnd:
        if (mVSBar) mVSBar->SBar_Do_Slider(mVSBar->BSBar_MaxBits());
        // End goes to the bottom but back to the left edge, so the first columns of the last rows
        // are shown.
        if (mHSBar) mHSBar->SBar_Do_Slider(0);
        return true;
    case kPageUp:
        // The bar's own page step: its visible extent while the step is unset.
        if (mVSBar) mVSBar->SBar_Track_PageUp();
        return true;
    case kPageDown:
        if (mVSBar) mVSBar->SBar_Track_PageDown();
        return true;
    case kLeft:
    case kRight:
        if (mHSBar)
            mHSBar->BSBar_Do_Scroll(key == kLeft ? -mHSBar->BSBar_LineStep() : mHSBar->BSBar_LineStep(),
                                    true);
        return true;
    case kUp:
    case kDown:
        if (mVSBar)
            mVSBar->BSBar_Do_Scroll(key == kUp ? -mVSBar->BSBar_LineStep() : mVSBar->BSBar_LineStep(), true);
        return true;
    case kEscape:
        if (mSelType == 19) {
            UNDO_CUR_Util_SEL();
            return true;
        }
        if (mSelType == 12) {
            Long line = 0, section = 0;
            // The label's line and section have to be read now, because Util_Undo_Sel clears the
            // selection further down.
            SRE_Get_Sel_Cell(12, 1, &line, &section);
            mRedrawOnUndo = true;
            // Util_Undo_Sel drops the redraw flag for any kind but 7, so the summary cell is
            // invalidated here.
            cTimePeriodSummary* sum = mSRpt ? mSRpt->SRpt_TimePerSum() : nullptr;
            if (sum && mSRpt->SRpt_TimePerSum_Visible())
                invalidateRect(sum->TimePerSum_Cell_Rect(17, line, Int(section), false));
            // The label's own cell, by summary line and section (no report cell to scroll to).
            Util_Undo_Sel();
            SRE_Flag_Item_Sel(17, true, true, KeysCellTL(line, section));
            SRE_VDate_Menus_For_Sel();
            return true;
        }
        if (mSelType == 7) {
            // The cell is remembered before the undo clears it, then selected again as a plain
            // cell. The flag asks Util_Undo_Sel to repaint it, so the abandoned text disappears.
            SRE_VDate_Last_Sel_Report_Cell();
            mRedrawOnUndo = true;
            UNDO_CUR_Util_SEL();
            SRE_Change_Sel_Type(6, mLastSelLine, mLastSelCol);
            return true;
        }
        return cEditorUtil::Util_KeyDown(key);
    default:
        // A key that would change the text of a cell the subclass keeps as it is goes nowhere.
        if (cTE* te = utilTE(); te && te->TE_KeyEvent_CanMod(key) && !SRE_Sel_OK_To_Edit(true)) return true;
        return cEditorUtil::Util_KeyDown(key);
    }
}

void cSRE::Util_Char(UInt c) {
    if (!utilTE() || mSelType >= 20) return;
    if (mSelType == 7) {
        Long line = 0, column = 0;
        // Scrolls the edited text line back into view before the character goes in, in case the
        // grid was scrolled away from it.
        if (SRE_Get_Sel_Cell(7, 1, &line, &column)) SRE_Show_Cell(line, column, mEditTextLine);
    } else if (mSelType == 15) {
        SRE_Show_SchedCell();
    } else if (mSelType != 10 && mSelType != 12 && mSelType != 19) {
        // The remaining kinds take no typed text.
        return;
    }
    // The view may already have scrolled, but a character for a cell that may not be edited is
    // dropped.
    if (SRE_Sel_OK_To_Edit(true)) cEditorUtil::Util_Char(c);
}

bool cSRE::Util_MouseWheel(Int direction, Point) {
    // Directions 1 and 3 use the vertical bar, 2 and 4 the horizontal one; 1 and 2 go backward and
    // 3 and 4 forward. If the bar is missing the event is reported as unhandled.
    cSRESBar* bar = direction == 1 || direction == 3 ? mVSBar : mHSBar;
    if ((direction >= 1 && direction <= 4) && !bar) return false;
    switch (direction) {
    case 1:
        bar->BSBar_Do_Scroll(-bar->BSBar_LineStep(), true);
        break;
    case 3:
        bar->BSBar_Do_Scroll(bar->BSBar_LineStep(), true);
        break;
    case 2:
        bar->BSBar_Do_Scroll(-bar->BSBar_LineStep(), true);
        break;
    case 4:
        bar->BSBar_Do_Scroll(bar->BSBar_LineStep(), true);
        break;
    default:
        break;
    }
    return true;
}

// Stores the text of whichever editor is open. The base class finishes the entry after a
// successful store; a refusal returns false and leaves the selection in place.
bool cSRE::Util_Ent_Sel() {
    bool ok = true;
    switch (mSelType) {
    case 7:
        ok = SRE_Enter_Cell_Text_LRBf();
        break;
    case 10:
        ok = SRE_Enter_Item_Text();
        break;
    case 12:
        if (cTimePeriodSummary* sum = mSRpt ? mSRpt->SRpt_TimePerSum() : nullptr)
            ok = sum->TimePerSum_Enter_Label_Str();
        break;
    case 15:
        ok = SRE_Enter_SchedCell_Text();
        break;
    default:
        break;
    }
    if (!ok) return false;
    return cEditorUtil::Util_Ent_Sel();
}

void cSRE::Util_Undo_Sel() {
    const Int type = mSelType;
    Long line = 0, column = 0;
    // The cell and its text line are copied first, because the steps below reset them and the
    // height and redraw code still needs them.
    const bool edited = type == 7 && SRE_Get_Sel_Cell(7, 1, &line, &column);
    const Long textLine = mEditTextLine;
    // This needs the selection kind and the text editor, so it has to run before the base class
    // undoes the selection.
    SRE_Inval_Sel_For_Undo();
    cEditorUtil::Util_Undo_Sel();
    if (mRedrawOnUndo && !edited) mRedrawOnUndo = false;
    Util_Act_Selection(false);
    mLoadedLine = 0;
    mEditCol = 0;
    mEditTextLine = 0;
    SRE_Clear_Selection();
    // A saved height exists if editing began on the blank line after the last one, where
    // SRE_Curs_Key_Sel_TECell stored it.
    if (edited && mSRpt && mSavedLineHth != NilI && mSavedLineHth != 0) {
        UInt file = 0, field = 0;
        SRE_Get_Column_FileID_FldID(column, &file, &field);
        const Long n = SRE_Get_NumCellLines(line, column);
        if (file != mSRpt->Rpt_FileID() && n > 0 && textLine > n) {
            mSRpt->SRpt_Set_LineHth(line, mSavedLineHth, false);
            mSRpt->SRpt_VDate_SREs_For_TopDisLNum(line);
        }
        mSavedLineHth = NilI;
    }
    if (mRedrawOnUndo) {
        W_Bug("SelInvalid - Undo & Redraw");
        SRE_Redraw_Cell(6, line, column, 0, false);
        mRedrawOnUndo = false;
    }
    if (type != 0) SRE_VDate_Menus_For_Sel();
}

// ---- The cell editor ----

// Through the row buffer, as the cell is drawn: a field with a default (a bar's calendar) shows
// it where the record stores none.
void cSRE::SRE_Cpy_Cell_Value(UInt file, UInt field, UInt record, const rColTL* col, cStr* text) {
    const rFldDisp* display = col ? &col->mFldDisp : nullptr;
    cSRptLRBf* buffer = getLRBf(file);
    // The row buffer is used if it holds exactly this record; otherwise the value is read from the
    // database. If there is no database either, the text stays as the caller passed it.
    if (buffer && buffer->LRBf_MasterRecID() == record) {
        buffer->getValue(file, field, display, text);
        return;
    }
    if (cDB* db = mSRpt ? mSRpt->Rpt_DB() : nullptr)
        db->DB_Cpy_ValueStr(file, file, field, record, display, text);
}

// Builds the editor for a cell from its stored value, text attributes and rectangle. The edited
// text line, mEditTextLine, must be set beforehand because it selects both the record and the
// rectangle. Returns null for a column that is not a report column.
cSRECellTE* cSRE::SRE_New_Cell_TE(Long line, Long column, Int selStart, Int selEnd) {
    if (!mSRpt) return nullptr;
    Long r = 0;
    if (mSRpt->SRpt_ColType(column, &r) != 1) return nullptr;
    const UInt rec = SRE_RecDisTbl_RecID(line);
    UInt file = 0, fld = 0;
    mSRpt->SRpt_ColDis_FileID_FldID(r, &file, &fld);
    cStr text;
    cDB* db = mSRpt->Rpt_DB();
    cFld* field = db ? db->DB_Fld(file, fld) : nullptr;
    const rColTL* col = mSRpt->SRpt_ColDisTbl_ColPtr(r);
    // A line without a record, such as a new or filler row, opens with empty text.
    if (db && field && rec != 0 && rec != NilUI) {
        // A cell of another file's field shows the record of its text line (a bar of the row).
        UInt recordFile = 0, record = rec;
        if (file != mSRpt->Rpt_FileID())
            SRE_Get_Record_From_Cell(line, column, mEditTextLine, &recordFile, &record);
        if (record != 0 && record != NilUI) SRE_Cpy_Cell_Value(file, fld, record, col, &text);
    }
    const rTInfo attrs = mSRpt->SRpt_Column_TInfo(r, rec, line);
    ZOV::TextLayoutManager& layout = asyncTextLayoutManager();
    const rCellEInfo info = mSRpt->SRpt_EInfo(layout, attrs, field);
    // The editor gets the full cell, even the part scrolled out of view, and separately the part
    // inside the content area as its limit.
    const Rect cell = SRE_Cell_Rect(7, NilI, line, column, mEditTextLine, NullRect, false, false, false);
    const Rect maximum = SRE_Cell_Rect(7, NilI, line, column, mEditTextLine, mContRect, true, false, false);
    auto* te = new cSRECellTE(*this, layout, attrs, info, cell, maximum, &text, selStart, selEnd);
    setUtilTE(te);
    // Gives up the reference from new, so the editor set by setUtilTE is what keeps the object
    // alive. Callers must not release the returned pointer.
    te->release();
    return te;
}

bool cSRE::SRE_TE_Select_Cell(Long line, Long column, Long cellLine, Int selStart, Int selEnd) {
    // When the cell may not be edited, the range the caller asked for is ignored and the whole
    // text is selected.
    const bool editable = SRE_Sel_OK_To_Edit(Int(line), column, cellLine);
    if (!CurEditUtil) CurEditUtil = this;
    // Pending text must be accepted before the old selection is undone; if it is refused, the old
    // editor stays open and the caller gets false.
    if (!ENT_CUR_Util_SEL()) return false;
    UNDO_CUR_Util_SEL();
    const rSelTL l = KeysCellTL(line, column);
    SRE_Set_Sel(7, editable ? selStart : 0, editable ? selEnd : 32000, &l, cellLine);
    // An inactive view keeps its new selection but does not become the current editor or change
    // the menus.
    if (isActive()) {
        CurEditUtil = this;
        Util_Act_Selection(true);
        SRE_VDate_Menus_For_Sel();
    }
    SRE_Inval_TopDisLNum(line - 1);
    return true;
}

void cSRE::SRE_Curs_Key_Sel_TECell(Long line, Long column, Long cellLine, Int selStart, Int selEnd) {
    // Selecting the same text line again would rebuild the editor and lose its caret, so nothing
    // is done.
    if (SRE_Equal_Sel(7, KeysCellTL(line, column), cellLine) && mSelType == 7) return;
    SRE_Show_Cell(line, column, cellLine);
    if (!SRE_TE_Select_Cell(line, column, cellLine, selStart, selEnd)) return;
    // The saved height is reset after the new selection is made, because undoing the previous one
    // may still need the old value to restore its row.
    mSavedLineHth = NilI;
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    const Long n = SRE_Get_NumCellLines(line, column);
    // Just the blank line after existing ones, in a column of another file, can make a row taller
    // than its contents need. The fitting height is kept so that Util_Undo_Sel can put it back.
    if (mSRpt && file != mSRpt->Rpt_FileID() && n > 0 && cellLine > n)
        mSavedLineHth = SRE_Best_Fit_Column(line, column, true, true);
}

// Loads the stored value into the open editor again, replacing whatever was typed, and selects it
// all.
void cSRE::SRE_Reset_TE(bool redraw) {
    cTE* te = utilTE();
    if (!te || !mSRpt) return;
    Long line = 0, column = 0;
    if (!SRE_Get_Sel_Cell(7, 1, &line, &column)) return;
    UInt file = 0, fld = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &fld);
    cStr text;
    const UInt rec = SRE_RecDisTbl_RecID(line);
    Long r = 0;
    mSRpt->SRpt_ColType(column, &r);
    const rColTL* col = mSRpt->SRpt_ColDisTbl_ColPtr(r);
    UInt recordFile = 0, record = rec;
    // In a column of another file the record depends on the text line, so it is looked up from the
    // cell; otherwise the row's own record is used.
    if (rec != 0 && rec != NilUI && file != mSRpt->Rpt_FileID())
        SRE_Get_Record_From_Cell(line, column, mEditTextLine, &recordFile, &record);
    if (mSRpt->Rpt_DB() && record != 0 && record != NilUI && fld != 0)
        SRE_Cpy_Cell_Value(file, fld, record, col, &text);
    // This runs even when there is no record or field, in which case the editor is emptied.
    te->TE_Set_TE_String(&text, 0, 32000);
    if (redraw) te->invalidateEditor();
}

// Moves the open editor after the grid's geometry has changed. As when it was created, the limit
// is clipped to the content area and the editor's own rectangle is the full cell; the limit is set
// first.
void cSRE::SRE_VDate_Cell_TERects() {
    cTE* te = utilTE();
    Long line = 0, column = 0;
    if (!te || mSelType != 7 || !SRE_Get_Sel_Cell(7, 1, &line, &column)) return;
    te->TE_Set_MaxV(SRE_Cell_Rect(7, NilI, line, column, mEditTextLine, mContRect, true, false, false));
    te->TE_Set_TERect(SRE_Cell_Rect(7, NilI, line, column, mEditTextLine, NullRect, false, false, false));
}
