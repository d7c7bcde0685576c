#include "views/preview/cPrintPreviewUtil.h"

#include "graphics/image/cImage.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"

const float cPrintPreviewUtil::magnificationSteps[kMagnificationStepCount] = {
    0.0625f, 0.125f, 0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f,
};

class cPrintPreviewUtil::MarginTarget {};

struct cPrintPreviewUtil::PageImage {
    Long drawCount = 0;
};

cPrintPreviewUtil::cPrintPreviewUtil(IUtilViewHost& host, const Rect& paper, const Rect& page,
                                     const Rect& margins)
    : cUtil(host, paper), mPaperRect(paper), mPageRect(page), mMarginsRect(margins),
      mMarginTarget(std::make_unique<MarginTarget>()), mPageImage(std::make_unique<PageImage>()) {}

cPrintPreviewUtil::~cPrintPreviewUtil() = default;

void cPrintPreviewUtil::PgE_Build_Page(Int) {}
void cPrintPreviewUtil::PgE_Set_PageNum(Long) {}
Int cPrintPreviewUtil::pageCount() const { return Int(mPagesAcross * mPagesDown); }
void cPrintPreviewUtil::PgE_VDate(bool) {}
bool cPrintPreviewUtil::PgE_Build_PgBreaks() { return true; }
void cPrintPreviewUtil::PgE_Rebuild_PgBreaks(bool, bool) {}
void cPrintPreviewUtil::PgE_PageR_Mod(Int, Int, Rect*) {}
void cPrintPreviewUtil::PgE_Set_ShowPrintArea(bool show) { mShowPrintArea = show; }
void cPrintPreviewUtil::PgE_Set_ShowMargins(bool show) { mShowMargins = show; }
void cPrintPreviewUtil::PgE_Track_Zoom(Point, Int) {}
void cPrintPreviewUtil::PgE_Mouse(const Point&, int, rPgEA) {}
bool cPrintPreviewUtil::PgE_Analyze_Point(Point, rPgEA* ea, Int* cursor) {
    if (ea) *ea = rPgEA();
    if (cursor) *cursor = kCursorArrow;
    return false;
}
void cPrintPreviewUtil::PgE_Draw_Margins(ZOV::DrawingContext&) const {}

void cPrintPreviewUtil::drawContentInContext(ZOV::DrawingContext&) const {}
void cPrintPreviewUtil::Util_Size_Contents() {}
void cPrintPreviewUtil::Util_PreShow() {}
bool cPrintPreviewUtil::Util_Mouse_Contents(Point, Int) { return false; }
bool cPrintPreviewUtil::Util_Cursor_Contents(Point) { return false; }
const cFontMap* cPrintPreviewUtil::fontMap() const {
    cUtil* view = associatedEditView();
    return view ? view->fontMap() : nullptr;
}
void cPrintPreviewUtil::changeToolSelection(TOOL_ID tool) { mTool = tool; }
CommandHandler::TOOL_ID cPrintPreviewUtil::currentTool() const { return TOOL_ID(mTool); }

void cPrintPreviewUtil::setCurrentMagnification(float m) { mMagnification = m; }
float cPrintPreviewUtil::magnificationForFitToView() const { return 1.0f; }
void cPrintPreviewUtil::adjustViewPaperRectangleForView() {}
void cPrintPreviewUtil::centerViewPaperRectangleAtRatios(const std::pair<float, float>&) {}
std::pair<float, float> cPrintPreviewUtil::ratiosForViewPoint(const ZOV::Point2D&) const {
    return {0.5f, 0.5f};
}

void cPrintPreviewUtil::PgE_Inval_Paper() {}
void cPrintPreviewUtil::PgE_VDate_Rects() {}
void cPrintPreviewUtil::PgE_Scroll_Paper(Int*, Int*, bool) {}
void cPrintPreviewUtil::PgE_Track_HandScroll(Point) {}
void cPrintPreviewUtil::PgE_Track_Margins(Point, Int, Int, Int) {}
void cPrintPreviewUtil::PgE_Get_Margin_Handles(Int, Int, Rect handles[2]) const {
    handles[0] = Rect{0, 0, 0, 0};
    handles[1] = Rect{0, 0, 0, 0};
}
bool cPrintPreviewUtil::PgE_Analyze_Margins(Point, rPgEA*, Int*) { return false; }
bool cPrintPreviewUtil::PgE_Analyze_HandScroll(Point, rPgEA*, Int*, bool) { return false; }
bool cPrintPreviewUtil::PgE_Analyze_Zoom(Point, rPgEA*, Int*, bool) { return false; }
void cPrintPreviewUtil::PgE_Process_FlashCards(rPgEA*) {}
void cPrintPreviewUtil::PgE_Inval_PageImage() const {}
Long cPrintPreviewUtil::PgE_PageImage_DrawCount() const { return mPageImage->drawCount; }

void cPrintPreviewUtil::PgE_Forward_Print_Command(ULong, void*) {}
void cPrintPreviewUtil::PgE_Forward_Print_Update(ULong, bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = false;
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
    checked = mTool == kHandTool;
    enabled = true;
}
void cPrintPreviewUtil::selectZoomTool(bool& checked, bool& enabled, void*) const {
    checked = mTool == kZoomTool;
    enabled = true;
}
void cPrintPreviewUtil::zoomIn(void*) {}
void cPrintPreviewUtil::zoomIn(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = mMagnification < kMaxMagnification;
}
void cPrintPreviewUtil::zoomOut(void*) {}
void cPrintPreviewUtil::zoomOut(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = mMagnification > kMinMagnification;
}
void cPrintPreviewUtil::showPrintableArea(void*) { PgE_Set_ShowPrintArea(!mShowPrintArea); }
void cPrintPreviewUtil::showPrintableArea(bool& checked, bool& enabled, void*) const {
    checked = mShowPrintArea;
    enabled = true;
}
void cPrintPreviewUtil::showMargins(void*) { PgE_Set_ShowMargins(!mShowMargins); }
void cPrintPreviewUtil::showMargins(bool& checked, bool& enabled, void*) const {
    checked = mShowMargins;
    enabled = true;
}
void cPrintPreviewUtil::nextPage(void*) { PgE_Set_PageNum(mPageNum + 1); }
void cPrintPreviewUtil::nextPage(bool& checked, bool& enabled, void*) const {
    checked = false;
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
