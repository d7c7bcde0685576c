// The report's print-preview page options, the frame border, the print settings made on first
// need, the paper and page rectangles and the header/footer object.
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/report/cSRpt.h"

rPrintPreviewPageOptions cSRpt::SRpt_Dflt_PrintPreviewPageOptions(Int kind) {
    rPrintPreviewPageOptions o;
    o.mPageKind = kind;
    o.mMargins = Rect{100, 50, 100, 50};
    o.mFillBlankLines = true;
    o.mPageFlags = kPageFlag_ShowMargins | kPageFlag_ShowPrintArea;
    const auto repeatAll = [&o](bool on) {
        o.mRepeatLLckCols = o.mRepeatRLckCols = o.mRepeatTopHdgs = o.mRepeatBotHdgs = on;
    };
    switch (kind) {
    case 0:
        o.mPageFlags = 0x7003;
        repeatAll(true);
        break;
    case 1:
        o.mHorizAlign = -1;
        o.mPageFlags = 0x7800;
        o.mFrameShown = true;
        o.mFrameWidth = 500;
        o.mFrameGaps = Rect{100, 50, 50, 50};
        repeatAll(false);
        break;
    case 2:
        // Two pages across, line numbers, print area and margins shown.
        o.mPageFlags = 0x7012;
        repeatAll(true);
        break;
    default:
        break;
    }
    return o;
}

void cSRpt::SRpt_Set_PageOptionsType(Int kind) {
    if (kind < 0 || kind >= kNumPrintPreviewKinds) {
        W_Bug("cSRpt::SRpt_Set_PageOptionsType - no such print-preview kind", kind);
        return;
    }
    PageOptionsType = kind;
}

rPrintPreviewPageOptions& cSRpt::SRpt_PageOptions(Int kind) {
    return PageOptions[kind >= 0 && kind < kNumPrintPreviewKinds ? kind : 0];
}

const rPrintPreviewPageOptions& cSRpt::SRpt_PageOptions(Int kind) const {
    return PageOptions[kind >= 0 && kind < kNumPrintPreviewKinds ? kind : 0];
}

rPrintPreviewPageOptions cSRpt::SRpt_Curr_PrintPreviewPageOptions() const {
    return SRpt_PageOptions(PageOptionsType);
}

bool cSRpt::SRpt_Curr_PrintPreviewPageOptions_Supports_HeaderFooter() { return PageOptionsType != 1; }

Int cSRpt::SRpt_Tot_Border_Pixels(rPrintPreviewPageOptions options, Int side, Int resolution) {
    Int gap = 0;
    switch (side) {
    case 1:
        gap = options.mFrameGaps.top;
        break;
    case 2:
        gap = options.mFrameGaps.left;
        break;
    case 3:
        gap = options.mFrameGaps.bottom;
        break;
    case 4:
        gap = options.mFrameGaps.right;
        break;
    default:
        return 0;
    }
    // The frame's line width in hundredths of a pixel, rounded up to whole pixels.
    const Long width = options.mFrameWidth;
    const Long line = width / 100 + (width % 100 != 0 ? 1 : 0);
    const Long total = Long(PIXELS_FROM_RES_UNITS100(resolution, gap)) + line;
    return Int(total > MaxI ? MaxI : total < -MaxI ? -MaxI : total);
}

bool cSRpt::SRpt_Init_PrintObj() {
    if (mPrintObj) return true;
    if (!OPEN_PRINTER()) return false;
    mPrintObj = SRpt_New_PrintObj();
    return mPrintObj != nullptr;
}

bool cSRpt::SRpt_Get_Paper_Page_Rects(Rect* paper, Rect* page, Rect* inner) {
    if (!SRpt_Init_PrintObj()) return false;
    Rect pa{0, 0, 0, 0}, pg{0, 0, 0, 0};
    mPrintObj->PrintObj_Page_Useable_Rects(&pa, &pg);
    if (paper) *paper = pa;
    if (page) *page = pg;
    // One measurement unit on every side at the screen resolution.
    if (inner)
        *inner = cPrintObj::PrintObj_PageR_From_Margins(pa, pg, iScrnRes, iScrnRes, 100, 100, 100, 100);
    return true;
}

cHeadFoot* cSRpt::SRpt_New_HeaderFooter() { return new cHeadFoot(this); }
cHeadFoot* cSRpt::SRpt_Init_New_HeaderFooter() { return SRpt_New_HeaderFooter(); }

cHeadFoot* cSRpt::SRpt_Exchange_HeadFoot(cHeadFoot* headFoot) {
    cHeadFoot* old = mHeadFoot;
    mHeadFoot = headFoot;
    if (mHeadFoot) mHeadFoot->HeadFoot_Set_Owner(this);
    return old;
}

bool cSRpt::SRpt_Get_HeadFoot_UsableRect(Rect paper, Rect page, Rect content, Rect* out) {
    if (!mHeadFoot) {
        if (out) *out = Rect{0, 0, 0, 0};
        return false;
    }
    mHeadFoot->HeadFoot_Get_UsableRect(paper, page, content, out);
    return true;
}

void cSRpt::SRpt_Delete_HeaderFooter() {
    if (!mHeadFoot) return;
    mHeadFoot->HeadFoot_VDate_Fontmap(1, true, mFontMap);
    DISP_Obj(mHeadFoot);
    mHeadFoot = SRpt_New_HeaderFooter();
}

// Page-options record, field 10 of the report stream, writer's byte order:
//   Int  kind, Int horizontal alignment
//   Int  left, top, right, bottom margin (not the rectangle's own order)
//   Bool frame shown, Int frame width, Rect frame gaps
//   Int  least blank lines, Int most blank lines, Bool fill blank lines
//   Bool frame shown again (read over the first)
//   Bool repeat left locked columns, right locked columns, top headings, bottom headings
//   Bool repeat bottom headings again (read over the first)
//   UInt page flags, UInt further page value
Int cSRpt::SRpt_PageOptions_ApndTo_RWBf(cRWBf* s, const rPrintPreviewPageOptions& o) {
    const auto b = [](bool v) { return Bool(v ? 1 : 0); };
    Int err = s->RWBf_Apnd_Int(o.mPageKind);
    if (err == 0) err = s->RWBf_Apnd_Int(o.mHorizAlign);
    if (err == 0) err = s->RWBf_Apnd_Int(o.mMargins.left);
    if (err == 0) err = s->RWBf_Apnd_Int(o.mMargins.top);
    if (err == 0) err = s->RWBf_Apnd_Int(o.mMargins.right);
    if (err == 0) err = s->RWBf_Apnd_Int(o.mMargins.bottom);
    if (err == 0) err = s->RWBf_Apnd_Bool(b(o.mFrameShown));
    if (err == 0) err = s->RWBf_Apnd_Int(o.mFrameWidth);
    if (err == 0) err = s->RWBf_Apnd_Rect(o.mFrameGaps);
    if (err == 0) err = s->RWBf_Apnd_Int(o.mBlankLinesMin);
    if (err == 0) err = s->RWBf_Apnd_Int(o.mBlankLinesMax);
    if (err == 0) err = s->RWBf_Apnd_Bool(b(o.mFillBlankLines));
    if (err == 0) err = s->RWBf_Apnd_Bool(b(o.mFrameShown));
    if (err == 0) err = s->RWBf_Apnd_Bool(b(o.mRepeatLLckCols));
    if (err == 0) err = s->RWBf_Apnd_Bool(b(o.mRepeatRLckCols));
    if (err == 0) err = s->RWBf_Apnd_Bool(b(o.mRepeatTopHdgs));
    if (err == 0) err = s->RWBf_Apnd_Bool(b(o.mRepeatBotHdgs));
    if (err == 0) err = s->RWBf_Apnd_Bool(b(o.mRepeatBotHdgs));
    if (err == 0) err = s->RWBf_Apnd_UInt(o.mPageFlags);
    if (err == 0) err = s->RWBf_Apnd_UInt(o.mPageValueB);
    return err;
}

Int cSRpt::SRpt_PageOptions_GetFrom_RWBf(cRWBf* s, rPrintPreviewPageOptions& o, Int version) {
    Int err = s->RWBf_Get_Int(o.mPageKind);
    if (err == 0) err = s->RWBf_Get_Int(o.mHorizAlign);
    if (err == 0) err = s->RWBf_Get_Int(o.mMargins.left);
    if (err == 0) err = s->RWBf_Get_Int(o.mMargins.top);
    if (err == 0) err = s->RWBf_Get_Int(o.mMargins.right);
    if (err == 0) err = s->RWBf_Get_Int(o.mMargins.bottom);
    if (err == 0) err = s->RWBf_Get_Bool(o.mFrameShown);
    if (err == 0) err = s->RWBf_Get_Int(o.mFrameWidth);
    if (err == 0) err = s->RWBf_Get_Rect(o.mFrameGaps);
    if (err == 0) err = s->RWBf_Get_Int(o.mBlankLinesMin);
    if (err == 0) err = s->RWBf_Get_Int(o.mBlankLinesMax);
    if (err == 0) err = s->RWBf_Get_Bool(o.mFillBlankLines);
    if (err == 0) err = s->RWBf_Get_Bool(o.mFrameShown);
    if (err == 0) err = s->RWBf_Get_Bool(o.mRepeatLLckCols);
    if (err == 0) err = s->RWBf_Get_Bool(o.mRepeatRLckCols);
    if (err == 0) err = s->RWBf_Get_Bool(o.mRepeatTopHdgs);
    if (err == 0) err = s->RWBf_Get_Bool(o.mRepeatBotHdgs);
    if (err == 0) err = s->RWBf_Get_Bool(o.mRepeatBotHdgs);
    if (err == 0) err = s->RWBf_Get_UInt(o.mPageFlags);
    if (err == 0) err = s->RWBf_Get_UInt(o.mPageValueB);
    if (err) return err;
    o.mFillBlankLines = true;
    if (version <= 6) o.mPageFlags |= kPageFlag_ShowMargins;
    return 0;
}
