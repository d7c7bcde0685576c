// A print preview over no edit view for the base's tests: a grid of pages of one paper size,
// each page drawn as a green square at one inch from the top left and a blue bar whose width
// is 20 points a page number, and a host that counts what the preview asks of it.
#pragma once

#include <vector>

#include "core/platform/PlatformHosts.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "views/preview/cPrintPreviewUtil.h"

namespace previewtest {

class CountingHost : public NullUtilViewHost {
public:
    explicit CountingHost(Rect usable) : NullUtilViewHost(usable, true), mRect(usable) {}
    Rect useableRect() const override { return mRect; }
    void invalidate() override { ++invalidations; }
    void invalidateRect(const Rect& r) const override { const_cast<CountingHost*>(this)->rects.push_back(r); }
    void resize(Int width, Int height) { mRect = Rect{0, 0, height, width}; }

    int invalidations = 0;
    std::vector<Rect> rects;

private:
    Rect mRect;
};

// The cursor set last, installed for its lifetime.
class RecordingCursors : public ICursorHost {
public:
    RecordingCursors() : mOld(CursorHost_Get()) { CursorHost_Set(this); }
    ~RecordingCursors() override { CursorHost_Set(mOld); }
    void ShowCursor(bool) override {}
    void SetArrowCursor() override { last = 0; }
    bool SetThemeCursor(Int code) override { return (last = code), true; }
    bool SetResourceCursor(Int id) override { return (last = id), true; }
    Int last = -1;

private:
    ICursorHost* mOld;
};

struct MarginChange {
    Int kind, side;
    Rect rect;
};

class SheetPreview : public cPrintPreviewUtil {
public:
    SheetPreview(IUtilViewHost& host, Rect paper, Rect page, Rect margins, Int across = 1, Int down = 1)
        : cPrintPreviewUtil(host, paper, page, margins), mAcross(across), mDown(down) {}

    Int utilityType() const override { return 6; }
    bool PgE_Build_PgBreaks() override {
        mPagesAcross = mAcross;
        mPagesDown = mDown;
        ++builds;
        return true;
    }
    void PgE_PageR_Mod(Int kind, Int side, Rect* rect) override {
        changes.push_back({kind, side, *rect});
        (kind == kPgEA_HeadFoot ? mHeadFootRect : mMarginsRect) = *rect;
    }
    Int PgE_ItemNum_From_ToolID(Int) const override { return 0; }
    Int PgE_ToolID_From_ItemNum(Int) const override { return 0; }
    void PgE_Draw_Page_Contents(ZOV::DrawingContext& context) const override;
    cUtil* associatedEditView() const override { return edit; }

    void setPages(Int across, Int down) {
        mAcross = across;
        mDown = down;
    }
    void setHeadFoot(const Rect& r) { mHeadFootRect = r; }
    void setPaper(const Rect& r) { mPaperRect = r; }
    void setTool(Int tool) { mTool = tool; }

    cUtil* edit = nullptr;
    int builds = 0;
    mutable int pageDraws = 0;
    std::vector<MarginChange> changes;

private:
    Int mAcross, mDown;
};

// Letter paper with a printable area 18 points in and margins of one inch, as a preview over a
// view of 1000 x 900 (fit 1.0859 on letter) shown on page 1.
struct Sheet {
    static constexpr Rect kPaper{0, 0, 792, 612};
    static constexpr Rect kPage{18, 18, 774, 594};
    static constexpr Rect kMargins{72, 72, 720, 540};

    explicit Sheet(Int width = 1000, Int height = 900, Int across = 1, Int down = 1);
    ~Sheet();

    CountingHost host;
    SheetPreview* preview;
};

}  // namespace previewtest
