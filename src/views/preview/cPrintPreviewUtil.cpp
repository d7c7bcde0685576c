/*
 * Shows one page of a print job as a sheet in the view, and turns clicks, keys and commands into
 * zooming, scrolling, margin drags and page changes. The paper, margin and header rectangles are
 * in paper coordinates; mViewPaperRect is the same sheet in the view, and MAP_RECT leads from one
 * to the other. PgE_VDate_Rects settles the magnification first and the position after it.
 * PgE_Analyze_Point describes what lies under a point, and both the cursor and PgE_Mouse work from
 * that answer. Painting goes through a kept picture of the page.
 */
#include "views/preview/cPrintPreviewUtil.h"

#include <algorithm>
#include <cmath>

#include "core/color/cZOVColor.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "document/cVPlnDB.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/image/cImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"
#include "views/preview/cPrintPreviewExportView.h"

// Must stay in ascending order: zooming in takes the first entry above the current magnification,
// zooming out searches from the end for the first one below it.
const float cPrintPreviewUtil::magnificationSteps[kMagnificationStepCount] = {
    0.0625f, 0.125f, 0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f,
};

namespace {

constexpr Long kPreviewMarginNames = 915;
constexpr Int kPreviewCommandKey = 55, kPreviewShiftKey = 56, kPreviewOptionKey = 58;
// Inset of the view inside which a sheet larger than the view may not leave a gap.
constexpr float kPreviewViewInset = 15.0f;
// Room left around a sheet fitted to the view, both sides together.
constexpr float kPreviewFitRoom = 40.0f;
constexpr float kPreviewShadowOffset = 4.0f;

Int PreviewWidth(const Rect& r) { return Int(r.right - r.left); }
Int PreviewHeight(const Rect& r) { return Int(r.bottom - r.top); }

float PreviewClampMagnification(float m) {
    return std::clamp(m, cPrintPreviewUtil::kMinMagnification, cPrintPreviewUtil::kMaxMagnification);
}

// Hover-name entry of collection 915 for a margin handle.
Long PreviewMarginNameEntry(Int kind, Int side) {
    switch (side) {
    case cPrintPreviewUtil::kSideTop:
        return kind == cPrintPreviewUtil::kPgEA_HeadFoot ? 6 : 3;
    // The sides ignore the kind because header and footer handles exist at the top and bottom
    // alone.
    case cPrintPreviewUtil::kSideLeft:
        return 2;
    case cPrintPreviewUtil::kSideBottom:
        return kind == cPrintPreviewUtil::kPgEA_HeadFoot ? 7 : 5;
    default:
        return 4;
    }
}

}  // namespace

// The margin drag's view of the preview: the sheet maps onto the paper, and margins go out as
// far as the printable area.
class cPrintPreviewUtil::MarginTarget : public ZOV::IMarginTrackingTarget {
public:
    explicit MarginTarget(cPrintPreviewUtil& preview) : mPreview(preview) {}
    Rect paperRectInView() const override { return mPreview.mViewPaperRect.legacyRectValue(); }
    Rect pageRect() const override { return mPreview.mPaperRect; }
    Rect marginBounds() const override { return mPreview.mPageRect; }
    Rect margins(Int set) const override {
        return set == kPgEA_HeadFoot ? mPreview.mHeadFootRect : mPreview.mMarginsRect;
    }
    void PgE_PageR_Mod(Int set, Int side, const Rect& margins) override {
        // The virtual call wants a rectangle it may write to, so it gets a copy; what it changes
        // there does not come back to the tracker.
        Rect changed = margins;
        mPreview.PgE_PageR_Mod(set, side, &changed);
    }

private:
    cPrintPreviewUtil& mPreview;
};

// The page drawn once into a PDF page of the paper's size, kept until what it shows changes,
// and for bitmap destinations a bitmap of it at the sheet's size, kept until the sheet's size
// changes, so that a repaint only copies pixels.
struct cPrintPreviewUtil::PageImage {
    // Says that drawing was tried, not that it worked: pdf can be null while this is true.
    bool drawn = false;
    ZOV::RetainPointer<ZOV::cImage> pdf;
    Int page = 0;
    Rect paper{0, 0, 0, 0};
    Rect margins{0, 0, 0, 0};
    Rect headFoot{0, 0, 0, 0};
    // Compared by address only and not read through, so an old value does no harm after its
    // document has gone.
    const cDB* document = nullptr;
    ULong documentChanges = 0;
    ZOV::RetainPointer<ZOV::cImage> bitmap;
    int bitmapWidth = 0, bitmapHeight = 0;
    Long drawCount = 0;

    // The page, paper and margin values may stay stale here, because they are compared only while
    // drawn is true and are written again before it matters. drawCount is kept on purpose of
    // counting across drops.
    void drop() {
        drawn = false;
        pdf.reset();
        bitmap.reset();
    }
};

cPrintPreviewUtil::cPrintPreviewUtil(IUtilViewHost& host, const Rect& paper, const Rect& page,
                                     const Rect& margins)
    : cUtil(host, paper), mPaperRect(paper), mPageRect(page), mMarginsRect(margins),
      mMarginTarget(std::make_unique<MarginTarget>(*this)), mPageImage(std::make_unique<PageImage>()) {}

// Defined here because MarginTarget and PageImage are complete types in this file only, and
// destroying their owning pointers needs the complete types.
cPrintPreviewUtil::~cPrintPreviewUtil() = default;

// Built at the first request and owned by the preview, so the returned pointer must not outlive
// it.
ZOV::IExportableView* cPrintPreviewUtil::Util_Exportable() {
    if (!mExportView) mExportView = std::make_unique<cPrintPreviewExportView>(*this);
    return mExportView.get();
}

void cPrintPreviewUtil::PgE_Build_Page(Int) {}

// Numbers out of range go to the nearest end: with 4 pages, 9 shows page 4 and -3 shows page 1.
// The next and previous commands rely on this and pass their sum unchecked.
void cPrintPreviewUtil::PgE_Set_PageNum(Long page) {
    const Long count = pageCount();
    // Without pages there is nothing to go to.
    if (count < 1) return;
    const Int n = Int(std::clamp<Long>(page, 1, count));
    if (n == mPageNum) return;
    // A refusal here leaves the old page in place, which is why it comes before the selection is
    // undone and the number changes.
    if (!ENT_CUR_Util_SEL()) return;
    Util_Undo_Sel();
    mPageNum = n;
    PgE_Build_Page(n);
    PgE_Inval_Paper();
    cStatBar::VDate();
}

// The factors are widened before the multiplication, so the product is formed in Long. If either
// is 0 there are no pages.
Long cPrintPreviewUtil::pageCount() const { return Long(mPagesAcross) * Long(mPagesDown); }

void cPrintPreviewUtil::PgE_VDate(bool invalidateView) {
    PgE_VDate_Rects();
    if (invalidateView) invalidate();
}

bool cPrintPreviewUtil::PgE_Build_PgBreaks() { return true; }

// The picture is dropped before the test for a hidden view, so a preview shown later does not
// start with an old page. The page number then follows the new count: page 6 of a job cut to 4
// pages becomes 4, and a job cut to none gives 0, from which the next rebuild with pages returns
// to 1.
void cPrintPreviewUtil::PgE_Rebuild_PgBreaks(bool invalidateView, bool fitToView) {
    PgE_Build_PgBreaks();
    PgE_Inval_PageImage();
    if (!isShown()) return;
    const Long count = pageCount();
    if (mPageNum > count) mPageNum = count;
    // A view that had no pages and has some now shows the first.
    if (mPageNum < 1 && count > 0) mPageNum = 1;
    PgE_Build_Page(mPageNum);
    // Switching to fit moves and resizes the whole sheet, so the view is invalidated here even if
    // the caller passed false for invalidateView.
    if (fitToView && !mFitToView) {
        mFitToView = true;
        PgE_VDate(true);
    } else {
        PgE_VDate(invalidateView);
    }
}

void cPrintPreviewUtil::PgE_PageR_Mod(Int, Int, Rect* rect) {
    if (!rect) return;
    W_Bug("New SrcPage = ", Long(rect->top), Long(rect->left), Long(rect->bottom), Long(rect->right));
}

void cPrintPreviewUtil::PgE_Set_ShowPrintArea(bool show) {
    mShowPrintArea = show;
    PgE_Inval_Paper();
}

// Sets the flag without a repaint, unlike PgE_Set_ShowPrintArea; the caller has to invalidate the
// sheet.
void cPrintPreviewUtil::PgE_Set_ShowMargins(bool show) { mShowMargins = show; }

Int cPrintPreviewUtil::PgE_ItemNum_From_ToolID(Int tool) const {
    switch (tool) {
    case kArrowTool:
        return 1;
    case kTextBoxTool:
        return 2;
    case kHandTool:
        return 3;
    case kZoomTool:
        return 4;
    default:
        return 0;
    }
}

// The inverse of PgE_ItemNum_From_ToolID: positions count from 1, and 0 stands for no tool in both
// directions.
Int cPrintPreviewUtil::PgE_ToolID_From_ItemNum(Int position) const {
    static constexpr Int kTools[] = {kArrowTool, kTextBoxTool, kHandTool, kZoomTool};
    return position >= 1 && position <= 4 ? kTools[position - 1] : 0;
}

// Finds the new magnification, or switches to fit, and otherwise brings the paper point under p to
// the middle of the view as far as the sheet's limits allow. The fit cases return early, since
// fitting places the sheet by itself and p no longer counts.
void cPrintPreviewUtil::PgE_Track_Zoom(Point p, Int option) {
    if (option == kZoomFitToView) {
        if (mFitToView) return;
        mFitToView = true;
        PgE_VDate(true);
        return;
    }
    const float fit = magnificationForFitToView(), m = mMagnification;
    // Starting from the current value means that at the end of the table, where no step is found,
    // the magnification stays as it is.
    float step = m;
    switch (option) {
    // At 0.5 the next step is 0.75; if the sheet fits at 0.6, the first zoom in stops at 0.6 in
    // fit mode. The second finds mFitToView set and goes on to 0.75, so the test on that flag is
    // what keeps zooming from sticking at the fit.
    case kZoomIn: {
        bool found = false;
        for (Int i = 1; i < kMagnificationStepCount && !found; ++i)
            if (magnificationSteps[i] > m) {
                step = magnificationSteps[i];
                found = true;
            }
        // Fitting lies between here and the next step: fit instead of passing over it.
        if (found && fit <= step && fit > m && !mFitToView) {
            mFitToView = true;
            PgE_VDate(true);
            return;
        }
        break;
    }
    case kZoomOut: {
        bool found = false;
        for (Int i = kMagnificationStepCount - 1; i >= 0 && !found; --i)
            if (magnificationSteps[i] < m) {
                step = magnificationSteps[i];
                found = true;
            }
        // The mirror case: from 0.75 with a fit of 0.6, the step would be 0.5, so the sheet stops
        // at 0.6 first.
        if (found && fit >= step && m > fit && !mFitToView) {
            mFitToView = true;
            PgE_VDate(true);
            return;
        }
        break;
    }
    case kZoomActualSize:
        step = 1.0f;
        break;
    default:
        W_Bug("cPrintPreviewUtil::PgE_Track_Zoom: unknown zoom option ", Long(option));
        return;
    }
    // Has to be taken before setCurrentMagnification, which rebuilds the sheet at the origin and
    // so loses where the point lay on the paper.
    const std::pair<float, float> ratios = ratiosForViewPoint(ZOV::Point2D(p));
    setCurrentMagnification(step);
    centerViewPaperRectangleAtRatios(ratios);
    invalidate();
}

void cPrintPreviewUtil::PgE_Mouse(const Point& p, int, rPgEA ea) {
    switch (ea.mKind) {
    case kPgEA_Margins:
    case kPgEA_HeadFoot:
        PgE_Track_Margins(p, ea.mKind, ea.mSub, ea.mPart);
        break;
    case kPgEA_HandScroll:
        PgE_Track_HandScroll(p);
        break;
    case kPgEA_Zoom:
        PgE_Track_Zoom(p, ea.mSub);
        break;
    default:
        break;
    }
}

// The order gives priority: a margin handle wins over scrolling and zooming, though it lies on the
// same sheet. Both later tests get false for toolActive, so here the held keys decide and not the
// selected tool.
bool cPrintPreviewUtil::PgE_Analyze_Point(Point p, rPgEA* ea, Int* cursor) {
    rPgEA local;
    Int localCursor = kCursorArrow;
    // Callers may pass null for either result; the locals let the helpers write without testing.
    if (!ea) ea = &local;
    if (!cursor) cursor = &localCursor;
    *ea = rPgEA();
    *cursor = kCursorArrow;
    if (mShowMargins && PgE_Analyze_Margins(p, ea, cursor)) return true;
    if (PgE_Analyze_HandScroll(p, ea, cursor, false)) return true;
    return PgE_Analyze_Zoom(p, ea, cursor, false);
}

void cPrintPreviewUtil::PgE_Draw_Margins(ZOV::DrawingContext& context) const {
    const ZOV::Rectangle& s = mViewPaperRect;
    Rect sheet = s.legacyRectValue(), r{0, 0, 0, 0};
    // The lines run across the whole sheet, not just along the margin box. The right and bottom
    // edges of a rectangle lie one past its last pixel, hence the - 1. The header and footer area
    // gets no vertical lines.
    auto lines = [&](const Rect& m, bool vertical) {
        context.strokeLine(ZOV::Point2D(s.minX() + 1, m.top), ZOV::Point2D(s.maxX() - 2, m.top));
        context.strokeLine(ZOV::Point2D(s.minX() + 1, m.bottom - 1),
                           ZOV::Point2D(s.maxX() - 2, m.bottom - 1));
        if (!vertical) return;
        context.strokeLine(ZOV::Point2D(m.left, s.minY() + 1), ZOV::Point2D(m.left, s.maxY() - 2));
        context.strokeLine(ZOV::Point2D(m.right - 1, s.minY() + 1), ZOV::Point2D(m.right - 1, s.maxY() - 2));
    };
    // Walks the sides by number. The step of 2 used for header and footer relies on the bottom
    // side being numbered two after the top.
    auto handles = [&](Int kind, Int lastSide, Int sideStep) {
        for (Int side = kSideTop; side <= lastSide; side = Int(side + sideStep)) {
            Rect h[2];
            PgE_Get_Margin_Handles(kind, side, h);
            for (const Rect& one : h) context.fillRectangle(ZOV::Rectangle(one));
        }
    };
    // Scales from paper to view: with paper 600 wide from 0 and a sheet 300 wide starting at 100,
    // a margin at 60 lands at 100 + 60 * 300 / 600 = 130.
    MAP_RECT(mMarginsRect, mPaperRect, sheet, &r);
    context.saveState();
    context.resetBrushState();
    context.setLegacyColor(cZOVColor::blue, 0.4f);
    lines(r, true);
    handles(kPgEA_Margins, kSideRight, 1);
    if (!Empty_Rect(mHeadFootRect)) {
        MAP_RECT(mHeadFootRect, mPaperRect, sheet, &r);
        context.setLegacyColor(cZOVColor::red, 0.4f);
        lines(r, false);
        handles(kPgEA_HeadFoot, kSideBottom, 2);
    }
    context.restoreState();
}

// Painted from back to front: desk, shadow, white sheet, page, guides, outline. Each layer covers
// part of the one before, so the order can't be changed freely.
void cPrintPreviewUtil::drawContentInContext(ZOV::DrawingContext& context) const {
    const ZOV::Rectangle& sheet = mViewPaperRect;
    // The grey desk the sheet lies on.
    static const ZOV::cColor kDesk(0.62f, 0.63f, 0.65f, 1.0f);
    context.saveState();
    context.setColor(kDesk);
    context.fillRectangle(ZOV::Rectangle(destinationRect()));
    context.restoreState();

    context.saveState();
    context.resetBrushState();
    context.setLegacyColor(kDefaultLineColor, 0.5f);
    ZOV::Rectangle shadow = sheet;
    shadow.translate(ZOV::Vector2D(kPreviewShadowOffset, kPreviewShadowOffset));
    context.fillRectangle(shadow);
    context.restoreState();

    context.saveState();
    context.setLegacyColor(cZOVColor::white, 1.0f);
    context.fillRectangle(sheet);
    context.restoreState();

    context.saveState();
    // Keeps page contents and guides off the desk; the clip ends with the restoreState before the
    // outline.
    context.clipToRectangle(sheet);
    PgE_Draw_PageImage(context);
    if (mShowPrintArea) {
        Rect r{0, 0, 0, 0};
        MAP_RECT(mPageRect, mPaperRect, sheet.legacyRectValue(), &r);
        context.saveState();
        context.resetBrushState();
        context.setLegacyColor(cZOVColor::darkGray, 1.0f);
        context.strokeRectangle(ZOV::Rectangle(r));
        context.restoreState();
    }
    if (mShowMargins) PgE_Draw_Margins(context);
    context.restoreState();

    // Drawn outside the clip, because a stroke is centred on the edge and the clip would cut off
    // its outer half.
    context.saveState();
    context.resetBrushState();
    context.setLegacyColor(kDefaultLineColor, 1.0f);
    context.strokeRectangle(sheet);
    context.restoreState();
}

// Two stages: the page goes into a PDF, and the PDF into a bitmap of the sheet's size. A zoom
// repeats just the second stage, while a change of page, paper, margins, header area or document
// repeats both. The method can be const because it writes through mPageImage.
void cPrintPreviewUtil::PgE_Draw_PageImage(ZOV::DrawingContext& context) const {
    PageImage& kept = *mPageImage;
    const cUtil* edit = associatedEditView();
    const cDB* document = edit ? edit->utilDB() : nullptr;
    // The document's change count stands for its content: any edit that raises it makes the
    // picture stale. Changes it does not count need PgE_Inval_PageImage.
    const ULong changes = document ? document->DB_Change_Count() : 0;
    if (kept.drawn && (kept.page != mPageNum || !Equal_Rect(kept.paper, mPaperRect) ||
                       !Equal_Rect(kept.margins, mMarginsRect) || !Equal_Rect(kept.headFoot, mHeadFootRect) ||
                       kept.document != document || kept.documentChanges != changes))
        kept.drop();
    if (!kept.drawn) {
        // Set before the drawing starts, so a PDF that could not be made is not tried again on
        // every repaint, but only after the next drop.
        kept.drawn = true;
        kept.page = mPageNum;
        kept.paper = mPaperRect;
        kept.margins = mMarginsRect;
        kept.headFoot = mHeadFootRect;
        kept.document = document;
        kept.documentChanges = changes;
        ++kept.drawCount;
        ZOV::PDFDrawingContext pdf(ZOV::Rectangle(mPaperRect), fontMap());
        if (pdf.beginDrawing()) {
            PgE_Draw_Page_Contents(pdf);
            if (pdf.finishDrawing()) kept.pdf = ZOV::RetainPointer<ZOV::cImage>::Adopt(pdf.copyDrawnImage());
        }
    }
    if (!kept.pdf) return;
    const ZOV::Rectangle& sheet = mViewPaperRect;
    // Other destinations, such as a PDF, get the page as vectors instead of a bitmap fixed at
    // screen size.
    if (!context.hasBitmapDestination()) {
        kept.pdf->drawInContext(context, sheet, 0);
        return;
    }
    // The bitmap needs whole pixels: a sheet 300.4 wide gives 300. One that rounds to 0 in either
    // direction draws nothing.
    const int w = int(std::lround(sheet.width())), h = int(std::lround(sheet.height()));
    if (w < 1 || h < 1) return;
    if (!kept.bitmap || kept.bitmapWidth != w || kept.bitmapHeight != h) {
        kept.bitmap.reset();
        ZOV::BitmapQuartzDrawingContext bitmap(ZOV::Rectangle(0, 0, float(w), float(h)), fontMap());
        if (bitmap.beginDrawing()) {
            kept.pdf->drawInContext(bitmap, ZOV::Rectangle(0, 0, float(w), float(h)), 0);
            bitmap.finishDrawing();
            kept.bitmap = ZOV::RetainPointer<ZOV::cImage>::Adopt(bitmap.copyDrawnImage());
        }
        kept.bitmapWidth = w;
        kept.bitmapHeight = h;
    }
    // Without a bitmap the PDF is drawn straight onto the sheet. The missing bitmap is tried again
    // at the next repaint, since the test above also looks for null.
    if (!kept.bitmap) {
        kept.pdf->drawInContext(context, sheet, 0);
        return;
    }
    // Whole pixels: a bitmap copied between pixels would be smoothed.
    const float x = std::round(sheet.minX()), y = std::round(sheet.minY());
    // The target has exactly the bitmap's size, so no scaling takes place: a sheet starting at
    // 10.6 is copied to 11 up to 11 + w.
    kept.bitmap->drawInContext(context, ZOV::Rectangle(x, y, x + float(w), y + float(h)), 0);
}

void cPrintPreviewUtil::Util_Size_Contents() {
    PgE_VDate(false);
    invalidate();
}

// The page is chosen first and the sheet laid out after it. The layout runs even if
// PgE_Set_PageNum returned early, as it does without pages or when page 1 is already current.
void cPrintPreviewUtil::Util_PreShow() {
    cUtil::Util_PreShow();
    PgE_Set_PageNum(1);
    PgE_VDate(false);
}

bool cPrintPreviewUtil::Util_Mouse_Contents(Point p, Int clicks) {
    rPgEA ea;
    Int cursor = kCursorArrow;
    if (PgE_Analyze_Point(p, &ea, &cursor)) {
        PgE_Mouse(p, clicks, ea);
        return true;
    }
    // A click that hits nothing clears the selection, unless Shift is held to keep it.
    if (!CUREVENT_KEY_DOWN(kPreviewShiftKey)) {
        Util_Ent_Sel();
        Util_Undo_Sel();
    }
    return false;
}

bool cPrintPreviewUtil::Util_Cursor_Contents(Point p) {
    rPgEA ea;
    Int cursor = kCursorArrow;
    if (!PgE_Analyze_Point(p, &ea, &cursor)) return false;
    SET_CURSOR(cursor);
    PgE_Process_FlashCards(&ea);
    return true;
}

const cFontMap* cPrintPreviewUtil::fontMap() const {
    cUtil* view = associatedEditView();
    return view ? view->fontMap() : nullptr;
}

// Unknown tools are ignored, so this method leaves mTool at a value that currentTool accepts.
void cPrintPreviewUtil::changeToolSelection(TOOL_ID tool) {
    switch (tool) {
    case kArrowTool:
    case kTextBoxTool:
    case kHandTool:
    case kZoomTool:
        mTool = tool;
        break;
    default:
        break;
    }
}

CommandHandler::TOOL_ID cPrintPreviewUtil::currentTool() const {
    switch (mTool) {
    case kArrowTool:
    case kTextBoxTool:
    case kHandTool:
    case kZoomTool:
        return TOOL_ID(mTool);
    default:
        W_Bug("cPrintPreviewUtil::currentTool: We got an unknown tool!");
        return kArrowTool;
    }
}

// The sheet is resized about nothing in particular: it starts again at the origin and is then
// centred or pulled into view. Fit mode survives only if the new value equals the clamped fit, so
// any other magnification chosen by the user ends it.
void cPrintPreviewUtil::setCurrentMagnification(float magnification) {
    const float m = PreviewClampMagnification(magnification);
    const ZOV::RectangleSize size(float(PreviewWidth(mPaperRect)) * m, float(PreviewHeight(mPaperRect)) * m);
    // The same magnification still resizes a sheet that does not have the paper's size yet.
    if (magnification == mMagnification && mViewPaperRect.size() == size) return;
    mMagnification = m;
    // A fit value beyond the limits is compared as the magnification it gives.
    if (m != PreviewClampMagnification(magnificationForFitToView())) mFitToView = false;
    mViewPaperRect = ZOV::Rectangle(ZOV::Point2D::origin, size);
    adjustViewPaperRectangleForView();
    cStatBar::VDate();
}

// The tighter direction decides. A view of 840 by 640 and paper of 600 by 800 give 800 / 600 =
// 1.33 and 600 / 800 = 0.75, so the sheet becomes 450 by 600 with 20 free above and below. A view
// smaller than the room gives a negative value, which setCurrentMagnification clamps. Paper
// without size gives 1 and avoids the division by zero.
float cPrintPreviewUtil::magnificationForFitToView() const {
    const Rect d = destinationRect();
    const Int pw = PreviewWidth(mPaperRect), ph = PreviewHeight(mPaperRect);
    if (pw <= 0 || ph <= 0) return 1.0f;
    return std::min((float(PreviewWidth(d)) - kPreviewFitRoom) / float(pw),
                    (float(PreviewHeight(d)) - kPreviewFitRoom) / float(ph));
}

// Each direction is handled alone: a sheet that fits is centred, a larger one is moved just enough
// to close a gap. In a view 800 wide the inset runs from 15 to 785; a sheet from 50 to 1050 has
// left = -35 and moves to 15 to 1015. As the sheet is wider than the inset, closing one gap can't
// open the other.
void cPrintPreviewUtil::adjustViewPaperRectangleForView() {
    ZOV::Rectangle inset(destinationRect());
    inset.inset(kPreviewViewInset, kPreviewViewInset);
    ZOV::Rectangle& s = mViewPaperRect;
    if (inset.width() >= s.width()) {
        s.setCenterPoint(ZOV::Point2D(inset.centerPoint().x(), s.centerPoint().y()));
    } else {
        const float left = inset.minX() - s.minX();
        if (left < 0) s.translate(ZOV::Vector2D(left, 0));
        const float right = inset.maxX() - s.maxX();
        if (right > 0) s.translate(ZOV::Vector2D(right, 0));
    }
    if (inset.height() >= s.height()) {
        s.setCenterPoint(ZOV::Point2D(s.centerPoint().x(), inset.centerPoint().y()));
    } else {
        const float top = inset.minY() - s.minY();
        if (top < 0) s.translate(ZOV::Vector2D(0, top));
        const float bottom = inset.maxY() - s.maxY();
        if (bottom > 0) s.translate(ZOV::Vector2D(0, bottom));
    }
}

void cPrintPreviewUtil::centerViewPaperRectangleAtRatios(const std::pair<float, float>& ratios) {
    const ZOV::Point2D centre = ZOV::Rectangle(destinationRect()).centerPoint();
    const std::pair<float, float> now = ratiosForViewPoint(centre);
    // Moves the sheet by the difference of the ratios. If the wanted point is at 0.25 and the
    // centre now shows 0.5 of a sheet 400 wide, the shift is 0.25 * 400 = 100 to the right, which
    // brings the quarter point to the centre. The adjustment after it may take part of this back
    // at the edges.
    mViewPaperRect.translate(ZOV::Vector2D(-(ratios.first - now.first) * mViewPaperRect.width(),
                                           -(ratios.second - now.second) * mViewPaperRect.height()));
    adjustViewPaperRectangleForView();
}

// Gives the place of a view point as fractions of the sheet, which stay valid when the sheet is
// resized. Points beside the sheet give values below 0 or above 1; a sheet without size gives its
// middle.
std::pair<float, float> cPrintPreviewUtil::ratiosForViewPoint(const ZOV::Point2D& p) const {
    const ZOV::Rectangle& s = mViewPaperRect;
    const float x = s.width() != 0 ? (p.x() - s.minX()) / s.width() : 0.5f;
    const float y = s.height() != 0 ? (p.y() - s.minY()) / s.height() : 0.5f;
    return {x, y};
}

void cPrintPreviewUtil::PgE_Inval_Paper() {
    if (!isShown()) return;
    // With the outline and the shadow beside the sheet.
    Rect r = mViewPaperRect.legacyRectValue();
    // Negative insets enlarge the rectangle: by 1 for the outline, and by 4 + 2 = 6 where the
    // shadow sticks out.
    INSET_RECT(&r, -1, -1, -Int(kPreviewShadowOffset + 2), -Int(kPreviewShadowOffset + 2));
    invalidateRect(r);
}

void cPrintPreviewUtil::PgE_VDate_Rects() {
    if (mFitToView) {
        setCurrentMagnification(magnificationForFitToView());
    } else {
        // New paper at the same magnification: the sheet takes its size where it is.
        const ZOV::RectangleSize size(float(PreviewWidth(mPaperRect)) * mMagnification,
                                      float(PreviewHeight(mPaperRect)) * mMagnification);
        if (!(mViewPaperRect.size() == size)) mViewPaperRect.setSize(size);
    }
    // Needed after a fit as well: if the view grows in the direction that does not decide the fit,
    // the magnification is unchanged, setCurrentMagnification returns early, and this call alone
    // centres the sheet again.
    adjustViewPaperRectangleForView();
}

// A null distance counts as 0. The values are only read, so a caller does not learn how much of
// the movement the adjustment took back.
void cPrintPreviewUtil::PgE_Scroll_Paper(Int* dh, Int* dv, bool redraw) {
    const float h = dh ? float(*dh) : 0.0f, v = dv ? float(*dv) : 0.0f;
    mViewPaperRect.translate(ZOV::Vector2D(h, v));
    adjustViewPaperRectangleForView();
    PgE_VDate(false);
    if (redraw) invalidate();
}

void cPrintPreviewUtil::PgE_Track_HandScroll(Point p) {
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    auto even = [](Point q) {
        // Odd coordinates go up to the next even number, so the sheet moves in steps of two.
        q.h = Int(q.h + (q.h & 1));
        q.v = Int(q.v + (q.v & 1));
        return q;
    };
    Point last = even(p), now{0, 0};
    while (legacyMouseTracking(&now)) {
        const Point at = even(now);
        // Movements that round to the same even point cause no scroll and no repaint.
        if (EQUAL_PT(at, last)) continue;
        Int dh = Int(at.h - last.h), dv = Int(at.v - last.v);
        PgE_Scroll_Paper(&dh, &dv, true);
        // Follows the mouse even when the sheet was held at its limit, so dragging back moves it
        // at once instead of first making up the lost distance.
        last = at;
    }
}

// No loop here, unlike hand scrolling: the manager carries the drag and reaches the preview
// through mMarginTarget, which the preview owns.
void cPrintPreviewUtil::PgE_Track_Margins(Point p, Int kind, Int side, Int) {
    setTrackingManager(new ZOV::cMarginTrackingManager(*mMarginTarget, kind, side, p));
    trackingManager()->release();
}

// Gives two handles for a side, one at each end of its line, 7 long and 5 thick. Drawing, hit
// testing and hover names all take them from here, so what is seen and what can be clicked stay
// together.
void cPrintPreviewUtil::PgE_Get_Margin_Handles(Int kind, Int side, Rect handles[2]) const {
    const ZOV::Rectangle& s = mViewPaperRect;
    Rect r{0, 0, 0, 0};
    MAP_RECT(kind == kPgEA_HeadFoot ? mHeadFootRect : mMarginsRect, mPaperRect, s.legacyRectValue(), &r);
    const Int minX = Int(s.minX() + 1), maxX = Int(s.maxX() - 1);
    const Int minY = Int(s.minY() + 1), maxY = Int(s.maxY() - 1);
    switch (side) {
    case kSideTop:
    case kSideBottom: {
        const Int y = side == kSideTop ? r.top : r.bottom;
        // Centres the handle on the line as drawn. A top margin at 100 gives 98 to 103, with 100
        // in the middle; a bottom edge at 500 is drawn at 499 and gives 497 to 502.
        const Int top = Int(side == kSideTop ? y - 2 : y - 3), bottom = Int(side == kSideTop ? y + 3 : y + 2);
        handles[0] = Rect{top, minX, bottom, Int(minX + 7)};
        handles[1] = Rect{top, Int(maxX - 7), bottom, maxX};
        break;
    }
    default: {
        const Int x = side == kSideLeft ? r.left : r.right;
        const Int left = Int(side == kSideLeft ? x - 2 : x - 3),
                  right = Int(side == kSideLeft ? x + 3 : x + 2);
        handles[0] = Rect{minY, left, Int(minY + 7), right};
        handles[1] = Rect{Int(maxY - 7), left, maxY, right};
        break;
    }
    }
}

bool cPrintPreviewUtil::PgE_Analyze_Margins(Point p, rPgEA* ea, Int* cursor) {
    auto hit = [&](Int kind, Int side) {
        Rect h[2];
        PgE_Get_Margin_Handles(kind, side, h);
        for (Int i = 0; i < 2; ++i) {
            if (!PT_IN_RECT(p, h[i])) continue;
            ea->mKind = kind;
            ea->mSub = side;
            // Remembers which of the two handles was hit, so that the hover name can be placed at
            // that one.
            ea->mPart = i;
            *cursor = side == kSideTop || side == kSideBottom ? kCursorUpDown : kCursorLeftRight;
            return true;
        }
        return false;
    };
    // Header and footer handles are tested first and win where they overlap those of the margins.
    // An empty rectangle has no handles drawn, so none may be hit.
    if (!Empty_Rect(mHeadFootRect))
        for (Int side : {kSideTop, kSideBottom})
            if (hit(kPgEA_HeadFoot, side)) return true;
    for (Int side = kSideTop; side <= kSideRight; ++side)
        if (hit(kPgEA_Margins, side)) return true;
    return false;
}

bool cPrintPreviewUtil::PgE_Analyze_HandScroll(Point p, rPgEA* ea, Int* cursor, bool toolActive) {
    if (!mViewPaperRect.containsPoint(ZOV::Point2D(p))) return false;
    // Without the tool, Option must be held and Command must not, since both together mean zooming
    // out in PgE_Analyze_Zoom, which is asked later.
    if (!toolActive && (!KEY_DOWN(kPreviewOptionKey) || KEY_DOWN(kPreviewCommandKey))) return false;
    // Only a sheet larger than the view can move.
    if (!(magnificationForFitToView() < mMagnification)) return false;
    ea->mKind = kPgEA_HandScroll;
    *cursor = kCursorOpenHand;
    return true;
}

bool cPrintPreviewUtil::PgE_Analyze_Zoom(Point p, rPgEA* ea, Int* cursor, bool toolActive) {
    if (!mViewPaperRect.containsPoint(ZOV::Point2D(p))) return false;
    if (toolActive) {
        ea->mKind = kPgEA_Zoom;
        ea->mSub = kZoomFitToView;
        *cursor = kCursorZoom;
        return true;
    }
    // Command alone fits the sheet, with Shift it zooms in and with Option it zooms out. Shift is
    // tested first, so it wins when all three are held.
    if (!KEY_DOWN(kPreviewCommandKey)) return false;
    ea->mKind = kPgEA_Zoom;
    if (KEY_DOWN(kPreviewShiftKey)) {
        ea->mSub = kZoomIn;
        *cursor = kCursorZoomIn;
    } else if (KEY_DOWN(kPreviewOptionKey)) {
        ea->mSub = kZoomOut;
        *cursor = kCursorZoom;
    } else {
        ea->mSub = kZoomFitToView;
        *cursor = kCursorZoom;
    }
    return true;
}

void cPrintPreviewUtil::PgE_Process_FlashCards(rPgEA* ea) {
    cRezuzuveMon* monitor = RezuzuveMon_Global();
    if (!ea || !monitor || !monitor->RezuzuveMon_Active()) return;
    // Only margin, header and footer handles have names; scrolling and zooming end here.
    if (ea->mKind != kPgEA_Margins && ea->mKind != kPgEA_HeadFoot) return;
    Rect h[2];
    PgE_Get_Margin_Handles(ea->mKind, ea->mSub, h);
    const Long entry = PreviewMarginNameEntry(ea->mKind, ea->mSub);
    cStr name;
    name.Str_Get_From_XML_StringCollection(kPreviewMarginNames, entry, cStr::kXMLStrings);
    monitor->RezuzuveMon_Setup(this, destinationRect(), h[ea->mPart == 1 ? 1 : 0], Int(kPreviewMarginNames),
                               Int(entry), false, &name);
}

// Leaves the screen alone: the page is drawn anew at the next paint, which the caller has to bring
// about if it is wanted now.
void cPrintPreviewUtil::PgE_Inval_PageImage() const { mPageImage->drop(); }

Long cPrintPreviewUtil::PgE_PageImage_DrawCount() const { return mPageImage->drawCount; }

// The edit view carries out the command, and the preview then rebuilds whatever came of it, as the
// command may have changed paper or margins. The second true also puts the sheet back to fit mode,
// so a magnification chosen before is given up.
void cPrintPreviewUtil::PgE_Forward_Print_Command(ULong id, void* argument) {
    cUtil* edit = associatedEditView();
    if (!edit) return;
    edit->executeCommand(id, argument);
    PgE_Rebuild_PgBreaks(true, true);
}

void cPrintPreviewUtil::PgE_Forward_Print_Update(ULong id, bool& checked, bool& enabled,
                                                 void* argument) const {
    // Set first so that a preview without an edit view reports the command as off.
    checked = false;
    enabled = false;
    if (const cUtil* edit = associatedEditView()) edit->updateCommand(id, checked, enabled, argument);
}

void cPrintPreviewUtil::pageOptions(void* argument) {
    PgE_Forward_Print_Command(CommandID("PaOp"), argument);
}
void cPrintPreviewUtil::pageOptions(bool& checked, bool& enabled, void* argument) const {
    PgE_Forward_Print_Update(CommandID("PaOp"), checked, enabled, argument);
}
void cPrintPreviewUtil::printSetup(void* argument) { PgE_Forward_Print_Command(CommandID("page"), argument); }
void cPrintPreviewUtil::printSetup(bool& checked, bool& enabled, void* argument) const {
    PgE_Forward_Print_Update(CommandID("page"), checked, enabled, argument);
}
void cPrintPreviewUtil::printView(void* argument) { PgE_Forward_Print_Command(CommandID("prnt"), argument); }
void cPrintPreviewUtil::printView(bool& checked, bool& enabled, void* argument) const {
    PgE_Forward_Print_Update(CommandID("prnt"), checked, enabled, argument);
}
void cPrintPreviewUtil::formatHeaderFooter(void* argument) {
    PgE_Forward_Print_Command(CommandID("FoHF"), argument);
}
void cPrintPreviewUtil::formatHeaderFooter(bool& checked, bool& enabled, void* argument) const {
    PgE_Forward_Print_Update(CommandID("FoHF"), checked, enabled, argument);
}
void cPrintPreviewUtil::selectHandTool(bool& checked, bool& enabled, void*) const {
    checked = currentTool() == kHandTool;
    enabled = true;
}
void cPrintPreviewUtil::selectZoomTool(bool& checked, bool& enabled, void*) const {
    checked = currentTool() == kZoomTool;
    enabled = true;
}

namespace {
// The point a zoom command zooms around: the argument's, else the view's centre.
Point PreviewZoomPoint(const cPrintPreviewUtil& preview, void* argument) {
    // The untyped argument is read as a Point, so a caller must pass a pointer to one or null.
    if (argument) return *static_cast<const Point*>(argument);
    const Rect d = preview.destinationRect();
    // Point takes the vertical value first: a view 600 high and 800 wide from 0 gives {300, 400}.
    // Zooming about the centre keeps the middle of the view on the same spot of the paper where
    // the limits allow.
    return Point{Int((d.top + d.bottom) / 2), Int((d.left + d.right) / 2)};
}
}  // namespace

void cPrintPreviewUtil::zoomIn(void* argument) { PgE_Track_Zoom(PreviewZoomPoint(*this, argument), kZoomIn); }
void cPrintPreviewUtil::zoomIn(bool& checked, bool& enabled, void*) const {
    checked = false;
    // Tests the limit and not the fit, so the command stays available in fit mode.
    enabled = mMagnification < kMaxMagnification;
}
void cPrintPreviewUtil::zoomOut(void* argument) {
    PgE_Track_Zoom(PreviewZoomPoint(*this, argument), kZoomOut);
}
void cPrintPreviewUtil::zoomOut(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = mMagnification > kMinMagnification;
}
void cPrintPreviewUtil::showPrintableArea(void*) { PgE_Set_ShowPrintArea(!mShowPrintArea); }
void cPrintPreviewUtil::showPrintableArea(bool& checked, bool& enabled, void*) const {
    checked = mShowPrintArea;
    enabled = true;
}
void cPrintPreviewUtil::showMargins(void*) {
    PgE_Set_ShowMargins(!mShowMargins);
    // The setter does not repaint, so the command does.
    PgE_Inval_Paper();
}
void cPrintPreviewUtil::showMargins(bool& checked, bool& enabled, void*) const {
    checked = mShowMargins;
    enabled = true;
}
void cPrintPreviewUtil::nextPage(void*) { PgE_Set_PageNum(mPageNum + 1); }
void cPrintPreviewUtil::nextPage(bool& checked, bool& enabled, void*) const {
    checked = false;
    // Also off when there are no pages and the page number is 0.
    enabled = pageCount() > mPageNum;
}
void cPrintPreviewUtil::previousPage(void*) { PgE_Set_PageNum(mPageNum - 1); }
void cPrintPreviewUtil::previousPage(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = mPageNum > 1;
}
void cPrintPreviewUtil::closePrintPreview(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}
