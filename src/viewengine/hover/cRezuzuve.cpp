/*
 * Sizes, places, opens, paints and fades the hover boxes. Rezuzuve_Show drives the opening: a
 * preparing step, a rectangle from the subclass, the window from the shared host, then the
 * monitor's update, stopping at the first step that fails. Painting enters at Rezuzuve_Redraw,
 * which fills the background and leaves the content to the subclass. Grid boxes turn row heights
 * and column widths, counted from 1, into drawing cells and hit tests, and the table box supplies
 * those sizes from a two-column data table. Measuring and drawing share the box's own text layout,
 * whose font must be set before either.
 */
#include "viewengine/hover/cRezuzuve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/color/cZOVColor.h"
#include "core/log/W_Bug.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/font/ThemeFont.h"
#include "viewengine/host/IRezuzuveWindowHost.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/status/cStatMeter.h"

namespace {

IRezuzuveWindowHost* gWindowHost = nullptr;

// Moves r onto the screen that holds its top-left corner (the main screen when none does).
Rect KeepOnScreen(Rect r) {
    IScreenHost* screens = ScreenHost_Get();
    if (!screens) return r;
    const std::vector<ScreenDevice> all = screens->Screens();
    if (all.empty()) return r;
    Rect s = all.front().available;
    // The corner is tested against a screen's full bounds, right and bottom edges excluded, but
    // the box is then fitted into the available part.
    for (const ScreenDevice& d : all)
        if (r.left >= d.bounds.left && r.left < d.bounds.right && r.top >= d.bounds.top &&
            r.top < d.bounds.bottom)
            s = d.available;
    const Int w = Int(r.right - r.left), h = Int(r.bottom - r.top);
    // The right and bottom edges are pulled in first and the left and top corrected last, so a box
    // too large for the screen keeps its top-left corner visible. On a screen from 0 to 1000, a
    // box from 100 to 1300 first gets dh -300, which would put its left at -200, so dh becomes
    // -100 and it ends at 0 to 1200.
    Int dh = 0, dv = 0;
    if (r.right > s.right) dh = Int(s.right - r.right);
    if (r.left + dh < s.left) dh = Int(s.left - r.left);
    if (r.bottom > s.bottom) dv = Int(s.bottom - r.bottom);
    if (r.top + dv < s.top) dv = Int(s.top - r.top);
    return Rect{Int(r.top + dv), Int(r.left + dh), Int(r.top + dv + h), Int(r.left + dh + w)};
}

// The lines of a message: a line break ends a line.
std::vector<cStr> MessageLines(const cStr& message) {
    std::vector<cStr> lines;
    Long first = 0;
    const Long n = message.Str_Length();
    // The loop runs one step past the text and treats the end as a line break, so the last line is
    // stored too. An empty message gives one empty line, and a CR followed by LF gives an extra
    // empty line between its neighbours.
    for (Long i = 0; i <= n; ++i) {
        const UInt c = i < n ? message.Str_Chr_At_Pos(i) : UInt('\n');
        if (c != '\n' && c != '\r') continue;
        cStr line;
        if (i > first) message.Str_Get(&line, first, i - 1);
        lines.push_back(line);
        first = i + 1;
    }
    return lines;
}

// Reads the font currently set in the layout or drawing context, so setFontInfo must come first.
// Callers add the result to a line's top to get the baseline.
float Ascent(const ZOV::TextLayoutManager& layout) {
    float ascent = 0, descent = 0;
    layout.heightForCurrentFont(&ascent, &descent);
    return ascent;
}

}  // namespace

void RezuzuveWindowHost_Set(IRezuzuveWindowHost* host) { gWindowHost = host; }
IRezuzuveWindowHost* RezuzuveWindowHost_Get() { return gWindowHost; }

// ---- cRezuzuve ----

cRezuzuve::cRezuzuve(cRezuzuveMon* monitor) : mMonitor(monitor) {}

cRezuzuve::~cRezuzuve() {
    // Closes a window still open at once, without the fade of Rezuzuve_Hide.
    if (mWindow && gWindowHost) gWindowHost->RezuzuveWindow_Dispose(mWindow);
}

ZOV::ATSUITextLayoutManager& cRezuzuve::asyncTextLayoutManager() {
    if (!mLayout) mLayout = std::make_unique<ZOV::ATSUITextLayoutManager>(nullptr);
    return *mLayout;
}

// Besides filling attrs it sets the same font in the box's layout, so later measurements use it
// and any style left there by an earlier caller is dropped.
void cRezuzuve::Rezuzuve_Setup_TI(rTInfo& attrs) {
    Int size = 0;
    unsigned char style = 0;
    attrs.font = Get_Theme_Font(1, &size, &style);
    attrs.size = size;
    attrs.style = Char(style);
    attrs.hAlign = -1;
    attrs.vAlign = 0;
    attrs.color = cZOVColor::black;
    asyncTextLayoutManager().setFontInfo(attrs);
}

bool cRezuzuve::Rezuzuve_Show() {
    if (!Rezuzuve_PreShow()) return false;
    Rect r{0, 0, 0, 0};
    if (!Rezuzuve_VDate_Rect(&r)) return false;
    mScreenRect = r;
    // Painting works in coordinates that start at 0,0. Rezuzuve_Create may still move the box onto
    // the screen, but that keeps its width and height, so this rectangle stays right.
    mLocalRect = Rect{0, 0, Int(r.bottom - r.top), Int(r.right - r.left)};
    if (!Rezuzuve_Create(mScreenRect)) return false;
    // Comes last because mScreenRect holds the final position only after Rezuzuve_Create.
    Rezuzuve_PostShow();
    return true;
}

void cRezuzuve::Rezuzuve_PostShow() {
    if (mMonitor) mMonitor->RezuzuveMon_Calc_InteractRects();
}

bool cRezuzuve::Rezuzuve_Create(Rect r) {
    // Showing again replaces the old window. The pointer is cleared before anything can fail, so a
    // failed creation leaves the box without a window.
    if (mWindow && gWindowHost) gWindowHost->RezuzuveWindow_Dispose(mWindow);
    mWindow = nullptr;
    r = KeepOnScreen(r);
    mScreenRect = r;
    if (!gWindowHost) {
        W_Bug("ERROR *** Rezuzuve_Create - CreateNewWindow() failed; err = ", Long(-1));
        return false;
    }
    mWindow = gWindowHost->RezuzuveWindow_Create(*this, r);
    if (!mWindow) {
        W_Bug("ERROR *** Rezuzuve_Create - CreateNewWindow() failed; err = ", Long(-1));
        return false;
    }
    gWindowHost->RezuzuveWindow_SetAlpha(mWindow, 1.0f);
    gWindowHost->RezuzuveWindow_ShowHide(mWindow, true);
    return true;
}

// Blocks the caller for the eight ticks of the fade. Returns false when there is no window or
// host, and clears mWindow at the end so that the destructor does not dispose of the window twice.
bool cRezuzuve::Rezuzuve_Hide() {
    if (!mWindow || !gWindowHost) return false;
    // Eight steps of one tick each, 0.8 down to 0.1.
    for (Int step = 8; step >= 1; --step) {
        gWindowHost->RezuzuveWindow_SetAlpha(mWindow, float(step) / 10.0f);
        DELAY(1);
    }
    gWindowHost->RezuzuveWindow_ShowHide(mWindow, false);
    gWindowHost->RezuzuveWindow_Dispose(mWindow);
    mWindow = nullptr;
    return true;
}

bool cRezuzuve::Rezuzuve_Redraw(ZOV::DrawingContext& dc) {
    static const ZOV::cColor background(1.0f, 1.0f, 0.8f, 1.0f);
    dc.saveState();
    dc.setColor(background);
    dc.fillRectangle(ZOV::Rectangle(mLocalRect));
    dc.restoreState();
    Rezuzuve_Draw(dc, mLocalRect);
    return true;
}

// Ignores the rectangle and repaints the whole window, so callers may pass just the cell that
// changed.
void cRezuzuve::invalidateRect(const Rect&) {
    if (mWindow && gWindowHost) gWindowHost->RezuzuveWindow_Invalidate(mWindow);
}

// ---- cSimpleZep ----

cSimpleZep::cSimpleZep(cRezuzuveMon* monitor, Int type, Int id, Int index) : cRezuzuve(monitor) {
    // With an index below 1 the message stays empty, and Rezuzuve_VDate_Rect then refuses to show
    // the box.
    if (index > 0) cStatMeter::GetSysLabel(type, id, index, &mMessage);
}

cSimpleZep::cSimpleZep(cRezuzuveMon* monitor, const cStr* text) : cRezuzuve(monitor) {
    if (text) mMessage.Str_Cpy(text);
}

bool cSimpleZep::Rezuzuve_VDate_Rect(Rect* r) {
    if (mMessage.Str_Empty() || !mMonitor) return false;
    rTInfo attrs;
    Rezuzuve_Setup_TI(attrs);
    // A message of several lines shows them one below the other.
    float w = 0, h = 0;
    for (const cStr& line : MessageLines(mMessage)) {
        float lw = 0, lh = 0, ascent = 0, descent = 0;
        asyncTextLayoutManager().getStringLineMeasurements(line, &lw, &lh, &ascent, &descent);
        w = std::max(w, lw);
        h += lh;
    }
    Point mouse{0, 0};
    GET_MOUSE_GLOBAL(&mouse);
    // The box opens at the pointer's x just below the hot rectangle, unless keeping it on the
    // screen moves it.
    r->left = mouse.h;
    r->top = mMonitor->hotRect().bottom;
    r->right = Int(double(r->left) + w + 7.0);
    r->bottom = Int(double(r->top) + h + 4.0 + 1.0);
    *r = KeepOnScreen(*r);
    return true;
}

void cSimpleZep::Rezuzuve_Draw(ZOV::DrawingContext& dc, const Rect& r) {
    rTInfo attrs;
    asyncTextLayoutManager().getFontInfo(attrs);
    dc.setFontInfo(attrs);
    dc.setColor(ZOV::cColor::black);
    float top = float(r.top + 2);
    for (const cStr& line : MessageLines(mMessage)) {
        float w = 0, h = 0, ascent = 0, descent = 0;
        // The same measurement as in Rezuzuve_VDate_Rect, so the lines advance by the heights the
        // box was sized for.
        asyncTextLayoutManager().getStringLineMeasurements(line, &w, &h, &ascent, &descent);
        dc.drawStringLineAtPoint(line, ZOV::Point2D(float(r.left + 2), top + Ascent(dc)));
        top += h;
    }
}

// ---- cGridZep ----

void cGridZep::GridZep_VDate_CellDim() {
    mTotHeight = 0;
    mTotWidth = 0;
    for (Int row = 1; row <= mRows; ++row) mTotHeight = Int(mTotHeight + GridZep_CellHth(row));
    for (Int column = 1; column <= mColumns; ++column) mTotWidth = Int(mTotWidth + GridZep_CellWid(column));
}

bool cGridZep::Rezuzuve_VDate_Rect(Rect* r) {
    // The row and column counts must be set first: GridZep_VDate_CellDim loops over them, and the
    // table box answers height 0 for a row beyond mRows.
    GridZep_VDate_Dim();
    GridZep_VDate_CellDim();
    if (mTotHeight < 1 || mTotWidth < 1 || mColumns < 1 || mRows < 1 || !mMonitor) return false;
    Point mouse{0, 0};
    GET_MOUSE_GLOBAL(&mouse);
    r->left = mouse.h;
    r->top = mMonitor->hotRect().bottom;
    r->right = Int(r->left + mTotWidth);
    r->bottom = Int(r->top + mTotHeight);
    *r = KeepOnScreen(*r);
    return true;
}

// The rectangle is relative to the grid's own corner, which matches the drawing because the local
// rectangle starts at 0,0. With rows 18 high and columns 100 and 60 wide, row 2, column 2 is left
// 100, top 18, right 160, bottom 36. A cell outside the grid gives an empty rectangle.
void cGridZep::GridZep_Get_Rect(Int row, Int column, Rect* r) {
    *r = Rect{0, 0, 0, 0};
    if (row < 1 || row > mRows || column < 1 || column > mColumns) return;
    Int top = 0, left = 0;
    for (Int i = 1; i < row; ++i) top = Int(top + GridZep_CellHth(i));
    for (Int i = 1; i < column; ++i) left = Int(left + GridZep_CellWid(i));
    *r = Rect{top, left, Int(top + GridZep_CellHth(row)), Int(left + GridZep_CellWid(column))};
}

void cGridZep::Rezuzuve_Draw(ZOV::DrawingContext& dc, const Rect& area) {
    Int top = area.top;
    for (Int row = 1; row <= mRows; ++row) {
        const Int h = GridZep_CellHth(row);
        Int left = area.left;
        for (Int column = 1; column <= mColumns; ++column) {
            const Int w = GridZep_CellWid(column);
            const Rect cell{top, left, Int(top + h), Int(left + w)};
            // The state is saved and restored around each cell so that one cell's clip does not
            // narrow the next one's.
            dc.saveState();
            dc.clipToRectangle(ZOV::Rectangle(cell));
            GridZep_Draw_Cell(dc, row, column, cell);
            dc.restoreState();
            left = Int(left + w);
        }
        top = Int(top + h);
    }
}

void cGridZep::GridZep_Locate_Point(Int h, Int v, Int* row, Int* column) {
    *row = *column = 0;
    Int bottom = 0;
    for (Int r = 1; r <= mRows; ++r) {
        bottom = Int(bottom + GridZep_CellHth(r));
        // The comparison is strict, so a cell's lower and right edges belong to the next cell:
        // with rows 18 high, v 17 is in row 1 and v 18 in row 2. Rows of height 0 are never hit. A
        // point below the last row or right of the last column leaves both results 0.
        if (bottom > v) {
            Int right = 0;
            for (Int c = 1; c <= mColumns; ++c) {
                right = Int(right + GridZep_CellWid(c));
                if (right > h) {
                    *row = r;
                    *column = c;
                    return;
                }
            }
            return;
        }
    }
}

bool cGridZep::Rezuzuve_Mouse(Int h, Int v) {
    mLastPoint = Point{v, h};
    Int row = 0, column = 0;
    GridZep_Locate_Point(h, v, &row, &column);
    // A point outside the cells is passed on as row 0 and column 0, so overrides must accept
    // those.
    return GridZep_Mouse(row, column);
}

bool cGridZep::Rezuzuve_Cursor(Int h, Int v) {
    mLastPoint = Point{v, h};
    Int row = 0, column = 0;
    GridZep_Locate_Point(h, v, &row, &column);
    if (row == 0 || column == 0) return false;
    // Moves within the same cell end here, so entering and leaving are reported only when the cell
    // changes.
    if (row == mHoverRow && column == mHoverColumn) return false;
    // The old cell is left before the new one is entered. Both calls change the table box's single
    // mLinkHover flag, so in the reverse order moving from one link to another would end with the
    // flag cleared.
    if (mHoverRow != 0) GridZep_Post_Cursor(mHoverRow, mHoverColumn);
    mHoverRow = row;
    mHoverColumn = column;
    return GridZep_Cursor(row, column);
}

// ---- cTableZep ----

cTableZep::~cTableZep() { DISP_Obj(mTable); }

bool cTableZep::TableZep_Create_Table() {
    DISP_Obj(mTable);
    mTable = CreateDataTableObject();
    return mTable != nullptr;
}

void cTableZep::TableZep_Adjust_Str(cStr* text) {
    if (!text || text->Str_Length() <= kMaxShownChars) return;
    cStr cut;
    // Positions 0 to 36 are 37 characters, and the three dots make 40. Measuring and drawing both
    // shorten the text here, so a column is as wide as what it shows.
    text->Str_Get(&cut, 0, 36);
    cut.Str_Cat("...");
    text->Str_Cpy(&cut);
}

void cTableZep::TableZep_Calc_TextHth() {
    rTInfo attrs;
    Rezuzuve_Setup_TI(attrs);
    ZOV::ATSUITextLayoutManager& layout = asyncTextLayoutManager();
    float ascent = 0, descent = 0;
    mTextHeight = Long(layout.heightForCurrentFont(&ascent, &descent) + 4.0 + 1.0);
    // Links are measured with style bit 4 added, as their height may differ. The layout keeps this
    // style until Rezuzuve_Setup_TI runs again.
    attrs.style = Char(attrs.style | 4);
    layout.setFontInfo(attrs);
    mLinkHeight = Long(4.0 + layout.heightForCurrentFont(&ascent, &descent) + 1.0);
}

// Finds the widest cell of the column over the table's lines, capped at kMaxColumnWidth. Free
// cells count with their own rectangle, and a cell whose value can't be read counts as 0.
Int cTableZep::TableZep_Calc_ColWid(Int column) {
    if (!mTable) return 0;
    rTInfo attrs;
    Rezuzuve_Setup_TI(attrs);
    ZOV::ATSUITextLayoutManager& layout = asyncTextLayoutManager();
    Int widest = 0;
    for (Int row = 1; row <= Int(mTable->mNumLines); ++row) {
        const Int kind = TableZep_CellType(row, column);
        Int w = 0;
        if (kind == kCellFree) {
            const Rect f = TableZep_Calc_Free(row, column);
            w = Int(f.right - f.left);
        } else if (kind == kCellText || kind == kCellLink) {
            cStr text;
            if (TableZep_Get_Value(row, column, &text)) {
                TableZep_Adjust_Str(&text);
                w = Int(layout.stringLineWidth(text, 0, ULong(text.Str_Length())));
            }
        }
        widest = std::max(widest, w);
    }
    return std::min<Int>(widest, kMaxColumnWidth);
}

bool cTableZep::Rezuzuve_PreShow() {
    // A table already present ends the step here, with nothing built or measured again.
    if (mTable) return true;
    if (!TableZep_Create_Table() || !TableZep_Build_Table()) return false;
    TableZep_Calc_TextHth();
    // The padding covers the 2 pixels drawn left of the text and some room at its right: a widest
    // text of 90 gives a label column of 95. The cap is applied again because the padding could
    // exceed it.
    mLabelWidth = std::min<Long>(TableZep_Calc_ColWid(1) + 5, kMaxColumnWidth);
    if (mLabelWidth < 1) return false;
    mValueWidth = std::min<Long>(TableZep_Calc_ColWid(2) + 7, kMaxColumnWidth);
    return mValueWidth > 0;
}

void cTableZep::GridZep_VDate_Dim() {
    mColumns = 2;
    // Without a table there are no rows, and Rezuzuve_VDate_Rect then refuses the box.
    mRows = mTable ? Int(mTable->mNumLines) : Int(0);
}

// The taller of the row's two cells decides. Kinds other than text, link and free add nothing, so
// a row with only such cells takes no space.
Int cTableZep::GridZep_CellHth(Int row) {
    if (row < 1 || row > mRows) return 0;
    Long best = 0;
    for (Int column = 1; column <= 2; ++column) {
        switch (TableZep_CellType(row, column)) {
        case kCellLink:
            best = std::max(best, mLinkHeight);
            break;
        case kCellFree: {
            const Rect f = TableZep_Calc_Free(row, column);
            best = std::max<Long>(best, f.bottom - f.top);
            break;
        }
        case kCellText:
            best = std::max(best, mTextHeight);
            break;
        default:
            break;
        }
    }
    return Int(best);
}

Int cTableZep::GridZep_CellWid(Int column) {
    return column == 1 ? Int(mLabelWidth) : column == 2 ? Int(mValueWidth) : Int(0);
}

void cTableZep::GridZep_Draw_Cell(ZOV::DrawingContext& dc, Int row, Int column, const Rect& r) {
    rTInfo attrs;
    Rezuzuve_Setup_TI(attrs);
    Char style = attrs.style;
    TableZep_VDate_Style(row, column, style);
    attrs.style = style;
    cZOVColor colour = attrs.color;
    TableZep_VDate_Color(row, column, colour);
    const Int kind = TableZep_CellType(row, column);
    // Comes after TableZep_VDate_Color so that the hover red wins over the cell's own colour.
    if (kind == kCellLink && mLinkHover) colour = cZOVColor::red;
    attrs.color = colour;
    dc.setFontInfo(attrs);
    dc.setLegacyColor(colour, 1.0f);
    if (kind == kCellFree) {
        // Free cells draw themselves, with the font and colour already set in the context.
        TableZep_Draw_Free(dc, row, column, r);
        return;
    }
    if (kind != kCellText && kind != kCellLink) return;
    cStr text;
    if (!TableZep_Get_Value(row, column, &text)) return;
    TableZep_Adjust_Str(&text);
    dc.drawStringLineAtPoint(text, ZOV::Point2D(float(r.left + 2), float(r.top + 2) + Ascent(dc)));
}

bool cTableZep::GridZep_Mouse(Int row, Int column) {
    if (TableZep_CellType(row, column) == kCellLink) TableZep_Link_Hit(row, column);
    // The answer is false even when a link was hit; the hit is reported only through
    // TableZep_Link_Hit.
    return false;
}

bool cTableZep::GridZep_Cursor(Int row, Int column) {
    if (TableZep_CellType(row, column) != kCellLink) return false;
    // The flag only takes effect when GridZep_Draw_Cell runs again, hence the invalidation below.
    mLinkHover = true;
    SET_CURSOR(525);
    Rect r;
    GridZep_Get_Rect(row, column, &r);
    invalidateRect(r);
    return false;
}

// Undoes GridZep_Cursor for the link being left: flag, cursor and, through the repaint, the red
// colour.
bool cTableZep::GridZep_Post_Cursor(Int row, Int column) {
    if (TableZep_CellType(row, column) != kCellLink) return false;
    mLinkHover = false;
    SET_CURSOR(0);
    Rect r;
    GridZep_Get_Rect(row, column, &r);
    invalidateRect(r);
    return false;
}
