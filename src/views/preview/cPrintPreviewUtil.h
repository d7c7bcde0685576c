// The base of the print previews: one printed page at a time as a white sheet on the grey view
// background, zoomed in fixed steps or fitted to the view, dragged with the hand, paged forward
// and back, with the printable area, the margins and margin lines that the mouse drags. The
// subclass draws its page in paper coordinates; the base draws that into a PDF page of the
// paper's size once and places the image, scaled, on the sheet.
#pragma once

#include <memory>
#include <utility>

#include "graphics/geometry/Geometry.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/view/cUtil.h"

// What a point of a preview hits.
class IPasteboard;
class cPrintPreviewExportView;

struct rPgEA {
    // 1 zoom, 2 hand scroll, 4 a margin handle, 5 a header/footer margin handle, 6 a page item,
    // 7 the page contents; 0 nothing.
    Int mKind = 0;
    // Zoom: the option (1 in, 2 out, 3 fit to view, 4 actual size); margins: the side (1 top,
    // 2 left, 3 bottom, 4 right); page item: its record file.
    Int mSub = 0;
    // Page item: its record number.
    Int mItem = 0;
    // Margins: which of the side's two handles (0 or 1); page item: the part hit.
    Int mPart = 0;
};

class cPrintPreviewUtil : public cUtil, public IStatusPreview {
public:
    enum : Int {
        kPgEA_Nothing = 0,
        kPgEA_Zoom = 1,
        kPgEA_HandScroll = 2,
        kPgEA_Margins = 4,
        kPgEA_HeadFoot = 5,
        kPgEA_PageItem = 6,
        kPgEA_Contents = 7,
    };
    enum : Int { kZoomIn = 1, kZoomOut = 2, kZoomFitToView = 3, kZoomActualSize = 4 };
    enum : Int { kSideTop = 1, kSideLeft = 2, kSideBottom = 3, kSideRight = 4 };
    // Cursor codes of the analysis; 501, 502, 504 and 505 are the program's cursor resources.
    enum : Int {
        kCursorArrow = 0,
        kCursorLeftRight = 501,
        kCursorUpDown = 502,
        kCursorOpenHand = 503,
        kCursorZoom = 504,
        kCursorZoomIn = 505,
        kCursorIBeam = 506,
    };
    static constexpr float kMinMagnification = 0.0625f;
    static constexpr float kMaxMagnification = 5.0f;
    static constexpr Int kMagnificationStepCount = 14;
    static const float magnificationSteps[kMagnificationStepCount];
    // The hover names of the margin handles.
    static constexpr Int kMarginNamesCollection = 915;

    cPrintPreviewUtil(IUtilViewHost& host, const Rect& paper, const Rect& page, const Rect& margins);
    ~cPrintPreviewUtil() override;
    cPrintPreviewUtil(const cPrintPreviewUtil&) = delete;
    cPrintPreviewUtil& operator=(const cPrintPreviewUtil&) = delete;

    // Prepares a page for drawing; the base does nothing.
    virtual void PgE_Build_Page(Int page);
    // Clamps to 1..pageCount(); commits and clears the selection before it changes the page.
    virtual void PgE_Set_PageNum(Long page);
    // Pages across times pages down.
    virtual Long pageCount() const;
    virtual void PgE_VDate(bool invalidateView);
    // Page breaks and the four rectangles; false when the view cannot be paginated. The base
    // answers true and changes nothing.
    virtual bool PgE_Build_PgBreaks();
    virtual void PgE_Rebuild_PgBreaks(bool invalidateView, bool fitToView);
    // A margins rectangle (kind 4) or header/footer rectangle (kind 5) changed by margin tracking,
    // in paper coordinates; the subclass stores it. The base only logs it.
    virtual void PgE_PageR_Mod(Int kind, Int side, Rect* rect);
    virtual void PgE_Set_ShowPrintArea(bool show);
    virtual void PgE_Set_ShowMargins(bool show);
    // The position of a tool in the tool cycle (0 for none), and back. The base cycles arrow,
    // text box, hand and zoom at positions 1 to 4.
    virtual Int PgE_ItemNum_From_ToolID(Int tool) const;
    virtual Int PgE_ToolID_From_ItemNum(Int position) const;
    // Options as in rPgEA::mSub for kind 1; the point is in view coordinates.
    virtual void PgE_Track_Zoom(Point p, Int option);
    // A press on what the analysis found.
    virtual void PgE_Mouse(const Point& p, int clicks, rPgEA ea);
    // Clears ea and the cursor; true when something is hit (margins, option-hand, command-zoom).
    virtual bool PgE_Analyze_Point(Point p, rPgEA* ea, Int* cursor);
    virtual void PgE_Draw_Margins(ZOV::DrawingContext& context) const;
    // The current page in paper coordinates.
    virtual void PgE_Draw_Page_Contents(ZOV::DrawingContext& context) const = 0;
    // The edit view whose pages are previewed.
    virtual cUtil* associatedEditView() const = 0;

    // Picture export draws the current page; picture import adds to it.
    ZOV::IExportableView* Util_Exportable() override;
    // The page's body as the export takes it, in paper coordinates: the base the page rectangle.
    virtual Rect PgE_Export_BodyRect() const { return mPageRect; }
    // The union of the page's own items; empty when it has none (the base).
    virtual Rect PgE_Export_ItemsRect() const { return Rect{0, 0, 0, 0}; }
    // A picture of picture import (copied) as a page item, and the clipboard's picture pasted
    // on the page; the base adds nothing.
    virtual void PgE_Import_Picture(const char* /*data*/, Long /*length*/, Int /*itemType*/) {}
    virtual void PgE_Import_Picture_Scrap(IPasteboard* /*pasteboard*/) {}

    // What the base overrides of the view.
    void drawContentInContext(ZOV::DrawingContext& context) const override;
    void Util_Size_Contents() override;
    void Util_PreShow() override;
    bool Util_Mouse_Contents(Point p, Int clicks) override;
    bool Util_Cursor_Contents(Point p) override;
    const cFontMap* fontMap() const override;
    void changeToolSelection(TOOL_ID tool) override;
    TOOL_ID currentTool() const override;

    // Geometry of the sheet.
    const ZOV::Rectangle& viewPaperRectangle() const { return mViewPaperRect; }
    float currentMagnification() const { return mMagnification; }
    bool isFitToView() const { return mFitToView; }
    // The page and zoom sections of the window's status bar.
    Int statusPageNumber() const override { return mPageNum; }
    Long statusPageCount() const override { return pageCount(); }
    Double statusMagnification(bool* fit) const override {
        if (fit) *fit = mFitToView;
        return Double(mMagnification);
    }
    void setCurrentMagnification(float magnification);
    float magnificationForFitToView() const;
    void adjustViewPaperRectangleForView();
    void centerViewPaperRectangleAtRatios(const std::pair<float, float>& ratios);
    std::pair<float, float> ratiosForViewPoint(const ZOV::Point2D& p) const;

    const Rect& paperRect() const { return mPaperRect; }
    const Rect& pageRect() const { return mPageRect; }
    const Rect& marginsRect() const { return mMarginsRect; }
    const Rect& headFootRect() const { return mHeadFootRect; }
    Int pageNum() const { return mPageNum; }
    Int pagesAcross() const { return mPagesAcross; }
    Int pagesDown() const { return mPagesDown; }
    bool showsPrintArea() const { return mShowPrintArea; }
    bool showsMargins() const { return mShowMargins; }

    // Invalidates the sheet when the view is shown.
    void PgE_Inval_Paper();
    void PgE_VDate_Rects();
    // Moves the sheet by (dh, dv) as far as adjusting lets it, and redraws it.
    void PgE_Scroll_Paper(Int* dh, Int* dv, bool redraw);
    void PgE_Track_HandScroll(Point p);
    void PgE_Track_Margins(Point p, Int kind, Int side, Int handle);
    // The two handles of a side of the margins (kind 4) or header/footer rectangle (kind 5),
    // in view coordinates.
    void PgE_Get_Margin_Handles(Int kind, Int side, Rect handles[2]) const;
    bool PgE_Analyze_Margins(Point p, rPgEA* ea, Int* cursor);
    // toolActive: the hand (or zoom) tool is the current one, so no modifier key is needed.
    bool PgE_Analyze_HandScroll(Point p, rPgEA* ea, Int* cursor, bool toolActive);
    bool PgE_Analyze_Zoom(Point p, rPgEA* ea, Int* cursor, bool toolActive);
    // Arms the hover box of a margin handle.
    void PgE_Process_FlashCards(rPgEA* ea);

    // Drops the kept image of the page: the next drawing draws the page again. Call it when
    // what the page shows changed in a way the base cannot see (page items, a view's settings).
    void PgE_Inval_PageImage() const;
    // How many times the page was drawn into its image since construction.
    Long PgE_PageImage_DrawCount() const;

    // Commands; the print-setting ones go to the associated edit view and repaginate.
    void pageOptions(void* argument) override;
    void pageOptions(bool& checked, bool& enabled, void* argument) const override;
    void printSetup(void* argument) override;
    void printSetup(bool& checked, bool& enabled, void* argument) const override;
    void printView(void* argument) override;
    void printView(bool& checked, bool& enabled, void* argument) const override;
    void formatHeaderFooter(void* argument) override;
    void formatHeaderFooter(bool& checked, bool& enabled, void* argument) const override;
    using cUtil::selectHandTool;
    using cUtil::selectZoomTool;
    void selectHandTool(bool& checked, bool& enabled, void* argument) const override;
    void selectZoomTool(bool& checked, bool& enabled, void* argument) const override;
    // The argument, when given, is the Point to zoom around; else the view's centre.
    void zoomIn(void* argument) override;
    void zoomIn(bool& checked, bool& enabled, void* argument) const override;
    void zoomOut(void* argument) override;
    void zoomOut(bool& checked, bool& enabled, void* argument) const override;
    void showPrintableArea(void* argument) override;
    void showPrintableArea(bool& checked, bool& enabled, void* argument) const override;
    void showMargins(void* argument) override;
    void showMargins(bool& checked, bool& enabled, void* argument) const override;
    void nextPage(void* argument) override;
    void nextPage(bool& checked, bool& enabled, void* argument) const override;
    void previousPage(void* argument) override;
    void previousPage(bool& checked, bool& enabled, void* argument) const override;
    // Executing passes along the chain to the document window, which shows the edit view again.
    using cUtil::closePrintPreview;
    void closePrintPreview(bool& checked, bool& enabled, void* argument) const override;

protected:
    // Hands a print-setting command to the associated edit view, then repaginates.
    void PgE_Forward_Print_Command(ULong id, void* argument);
    void PgE_Forward_Print_Update(ULong id, bool& checked, bool& enabled, void* argument) const;

    float mMagnification = 1.0f;
    bool mFitToView = true;
    ZOV::Rectangle mViewPaperRect;
    Rect mPaperRect{0, 0, 0, 0};
    Rect mPageRect{0, 0, 0, 0};
    Rect mMarginsRect{0, 0, 0, 0};
    Rect mHeadFootRect{0, 0, 0, 0};
    Int mPageNum = 0;
    bool mShowPrintArea = true;
    bool mShowMargins = true;
    Int mPagesAcross = 0;
    Int mPagesDown = 0;
    Int mTool = 0;

private:
    // The kept page image on the sheet, drawn again first when what it shows changed.
    void PgE_Draw_PageImage(ZOV::DrawingContext& context) const;

    class MarginTarget;
    struct PageImage;
    std::unique_ptr<MarginTarget> mMarginTarget;
    std::unique_ptr<PageImage> mPageImage;
    std::unique_ptr<cPrintPreviewExportView> mExportView;
};
