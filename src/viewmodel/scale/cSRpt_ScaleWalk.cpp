// The walks over the lines and cells of a report's current scales, and their drawing.
#include <algorithm>

#include "core/table/cVLT.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/ScaleLineItr.h"
#include "viewmodel/scale/cScale.h"

namespace {

// The band as the walk hands it on: from the scrolled origin to the right edge, and the part
// of it inside rect.
void BandAndClip(const Rect& rect, Int dx, Rect* band, Rect* clip) {
    // The sum is taken in Long and clamped back into Int, so a large scroll offset cannot wrap.
    // With rect.left 50 and dx 30 the band starts at 20 while the clip still starts at 50.
    band->left = Int(std::clamp<Long>(Long(rect.left) - dx, NilI, MaxI));
    band->right = rect.right;
    *clip = *band;
    clip->left = rect.left;
    // A band wholly below rect comes out with bottom less than top: a band 45 to 60 against a rect
    // ending at 40 gives 45 to 40. The callback still gets it.
    clip->top = std::max(band->top, rect.top);
    clip->bottom = std::min(band->bottom, rect.bottom);
}

// Travels through the char* of the line walk to Loop_Scale_Columns. It lives on the caller's
// stack, so it is valid just while the walk runs.
struct ColumnsArgs {
    cSRpt* report;
    tScaleCellProc fn;
    char* data;
};

// The same kind of parcel for Draw_Scale, also on the caller's stack.
struct DrawArgs {
    cSRpt* report;
    ZOV::DrawingContext* dc;
    ISRE* sre;
};

// Gives 1 for a missing line, a generic line or a kind without a fiscal year, so the stored month
// counts for the two fiscal kinds alone.
Int FiscalMonthOf(const rScaleLine* l) {
    if (!l || l->mGeneric) return 1;
    return l->mKind == kScaleKindFiscalQuarters || l->mKind == kScaleKindFiscalYears ? l->mDisp.fiscalMonth
                                                                                     : Int(1);
}

// Has the shape of a tScaleLineProc, so the line walks can call it; it turns each line into a walk
// over its cells and hands fn the caller's own data. args must point to a ColumnsArgs.
void Loop_Scale_Columns(cScale* scale, Int line, Rect band, Rect clip, Long first, char* args) {
    auto* a = reinterpret_cast<ColumnsArgs*>(args);
    const rScaleLine* l = scale ? scale->Scale_LinePtr(line) : nullptr;
    if (!l) return;
    c_SRptSLineItr itr(a->report, scale, line, l->mKind, band, clip, first, FiscalMonthOf(l), a->fn, a->data);
    itr.Iterator_Main();
}

void Draw_Scale(cScale* scale, Int line, Rect band, Rect clip, Long first, char* args) {
    auto* a = reinterpret_cast<DrawArgs*>(args);
    if (!a->sre || !a->report) return;
    // Tested before the iterator is built, so a line outside the area being drawn costs no cell
    // walk.
    if (!a->dc->rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(band))) return;
    a->report->SRpt_Draw_ScaleLine(*a->dc, scale, line, band, clip, first, a->sre->SRE_Clip_Labels(), a->sre);
}

}  // namespace

void cSRpt::SRpt_Loop_TopScale_Lines(tScaleLineProc fn, const Rect& rect, Long first, Int dx, Int dy,
                                     char* data) {
    cScale* s = SRpt_Cur_Top_Scale();
    if (!s || !fn) return;
    Rect base = rect;
    // The vertical scroll goes into base.top, which is why the band is then asked for with a y
    // offset of 0; passing dy there too would scroll twice.
    base.top = Int(std::clamp<Long>(Long(rect.top) - dy, NilI, MaxI));
    for (Long i = 1; i <= s->Scale_NumLines(); ++i) {
        Rect band = SRpt_TopScale_Line_Rect(base, 0, i);
        Rect clip;
        BandAndClip(rect, dx, &band, &clip);
        fn(s, Int(i), band, clip, first, data);
    }
}

// While the bottom mirrors the top, the lines come from the top scale but are still stacked
// downward by SRpt_BotScale_Line_Rect.
void cSRpt::SRpt_Loop_BotScale_Lines(tScaleLineProc fn, const Rect& rect, Long first, Int dx, Int dy,
                                     char* data) {
    cScale* s = SRpt_Cur_Bot_Scale();
    if (!s || !fn) return;
    Rect base = rect;
    base.top = Int(std::clamp<Long>(Long(rect.top) - dy, NilI, MaxI));
    for (Long i = 1; i <= s->Scale_NumLines(); ++i) {
        Rect band = SRpt_BotScale_Line_Rect(base, 0, i);
        Rect clip;
        BandAndClip(rect, dx, &band, &clip);
        fn(s, Int(i), band, clip, first, data);
    }
}

void cSRpt::SRpt_Loop_TopScale_Columns(tScaleCellProc fn, const Rect& rect, Long first, Int dx, Int dy,
                                       char* data) {
    ColumnsArgs args{this, fn, data};
    SRpt_Loop_TopScale_Lines(Loop_Scale_Columns, rect, first, dx, dy, reinterpret_cast<char*>(&args));
}

void cSRpt::SRpt_Loop_BotScale_Columns(tScaleCellProc fn, const Rect& rect, Long first, Int dx, Int dy,
                                       char* data) {
    ColumnsArgs args{this, fn, data};
    SRpt_Loop_BotScale_Lines(Loop_Scale_Columns, rect, first, dx, dy, reinterpret_cast<char*>(&args));
}

// Walks the cells of one line, the master line of the top scale, by calling the line callback
// directly with the band a full walk would have given it.
void cSRpt::SRpt_Loop_Top_MstrScale_Columns(tScaleCellProc fn, const Rect& rect, Long first, Int dx, Int dy,
                                            char* data) {
    cScale* s = SRpt_Cur_Top_Scale();
    const Long master = s ? s->Scale_MstrScale_LineNum() : 0;
    // Line numbers start at 1, so 0 stands for no scale or no line marked as master.
    if (master < 1) return;
    Rect base = rect;
    base.top = Int(std::clamp<Long>(Long(rect.top) - dy, NilI, MaxI));
    Rect band = SRpt_TopScale_Line_Rect(base, 0, master);
    Rect clip;
    BandAndClip(rect, dx, &band, &clip);
    ColumnsArgs args{this, fn, data};
    Loop_Scale_Columns(s, Int(master), band, clip, first, reinterpret_cast<char*>(&args));
}

void cSRpt::SRpt_Draw_TopScale(ZOV::DrawingContext& dc, const Rect& rect, Long first, Int dx, Int dy,
                               ISRE* sre) {
    DrawArgs args{this, &dc, sre};
    SRpt_Loop_TopScale_Lines(Draw_Scale, rect, first, dx, dy, reinterpret_cast<char*>(&args));
}

void cSRpt::SRpt_Draw_BotScale(ZOV::DrawingContext& dc, const Rect& rect, Long first, Int dx, Int dy,
                               ISRE* sre) {
    DrawArgs args{this, &dc, sre};
    SRpt_Loop_BotScale_Lines(Draw_Scale, rect, first, dx, dy, reinterpret_cast<char*>(&args));
}

void cSRpt::SRpt_Draw_ScaleLine(ZOV::DrawingContext& dc, cScale* scale, Int line, const Rect& band,
                                const Rect& clip, Long first, bool clipLabels, ISRE*) {
    // Bands reach one pixel past their line's height, so a line of height 0 has a band of 1 and is
    // skipped, while height 1 gives 2 and is drawn.
    if (Long(band.bottom) - band.top < 2) return;
    ZOV::TextLayoutManager::StateSaver saved(dc);
    dc.clipToRectangle(ZOV::Rectangle(clip));
    Rect cell = band;
    // On screen a band at the very top starts one pixel higher. The clip was set from the
    // unchanged rectangle, so that extra row stays outside what is shown.
    if (dc.hasScreenDestination() && cell.top == 0) cell.top = -1;
    c_SRptDrawSLineItr itr(dc, this, scale, line, cell, clip, first, clipLabels);
    itr.Iterator_Main();
}
