// Views paint through the drawing layer: each view's draw event carries a screen drawing context
// moved to the view's origin, clipped to its frame and bounded by it, and the headless snapshot
// shows what they painted.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "platform/core/HIObject.h"
#include "platform/core/View.h"
#include "platform/layer/TObject.h"
#include "support/PlatformTestSupport.h"

using namespace plat;

namespace {

using Painter = std::function<void(ZOV::DrawingContext&)>;

// The window background, 0.93 grey.
constexpr uint32_t kGrey = 0xFFEEEEEE;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kBlack = 0xFF000000;

OSStatus RunPainter(EventHandlerCallRef, EventRef e, void* user) {
    ZOV::DrawingContext* dc = nullptr;
    if (e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), dc) != noErr || !dc) return eventNotHandledErr;
    (*static_cast<Painter*>(user))(*dc);
    return noErr;
}

// Fills far beyond the view, so that only the clip keeps the colour inside it. Contexts keep a
// reference to their colour: it must outlive them.
Painter Flood(const ZOV::cColor& colour) {
    return [&colour](ZOV::DrawingContext& dc) {
        dc.setColor(colour);
        dc.fillRectangle(ZOV::Rectangle(-500, -500, 500, 500));
    };
}

class Painting : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        mWindow = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(50, 60, 200, 120));
        ShowWindow(mWindow);
    }
    // A view of that frame under the parent (the content view when null), painted by p.
    View* AddView(const HIRect& frame, Painter p, View* parent = nullptr) {
        View* v = new View;
        v->SetFrame(frame);
        (parent ? parent : mWindow->Content())->AddSubview(v);
        mPainters.push_back(std::make_unique<Painter>(std::move(p)));
        const EventTypeSpec draw{FOUR_CC("cntl"), 4};
        InstallEventHandler(v->Target(), RunPainter, 1, &draw, mPainters.back().get(), nullptr);
        return v;
    }
    uint32_t Pixel(int x, int y) {
        int w = 0, h = 0;
        const std::vector<uint32_t> p = mBackend.Pixels(mWindow, &w, &h);
        EXPECT_EQ(w, 200);
        EXPECT_EQ(h, 120);
        return x >= 0 && y >= 0 && x < w && y < h ? p[size_t(y * w + x)] : 0;
    }

    Window* mWindow = nullptr;
    std::vector<std::unique_ptr<Painter>> mPainters;
};

TEST_F(Painting, EachViewPaintsInsideItsFrameAtItsOrigin) {
    View* outer = AddView(MakeRect(20, 10, 100, 80), Flood(ZOV::cColor::red));
    AddView(MakeRect(30, 20, 40, 30), Flood(ZOV::cColor::blue), outer);
    View* hidden = AddView(MakeRect(150, 10, 40, 40), Flood(ZOV::cColor::black));
    hidden->SetVisible(false);
    // Drawn at the view's (0, 0): the square's top-left corner is the view's.
    AddView(MakeRect(140, 70, 30, 30),
            [](ZOV::DrawingContext& dc) { dc.fillRectangle(ZOV::Rectangle(0, 0, 4, 4)); });

    struct Case {
        int x, y;
        uint32_t colour;
        const char* where;
    } cases[] = {
        {5, 5, kGrey, "outside every view"},
        {20, 10, kRed, "the outer view's first pixel"},
        {119, 89, kRed, "the outer view's last pixel"},
        {120, 50, kGrey, "right of the outer view"},
        {50, 30, kBlue, "the inner view's first pixel"},
        {89, 59, kBlue, "the inner view's last pixel"},
        {90, 60, kRed, "past the inner view, inside the outer one"},
        {160, 20, kGrey, "under the hidden view"},
        {140, 70, kBlack, "the square at the last view's origin"},
        {143, 73, kBlack, "the square's last pixel"},
        {144, 74, kGrey, "past the square"},
        {139, 69, kGrey, "before the last view"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(Pixel(c.x, c.y), c.colour) << std::hex << Pixel(c.x, c.y);
    }
}

// What one view sets (colour, alpha, clip, origin) is gone for the next: each starts as a fresh
// context does, and sees its own bounds and a screen destination.
TEST_F(Painting, AViewsStateDoesNotReachTheNext) {
    ZOV::Rectangle seen;
    bool screen = false;
    AddView(MakeRect(10, 10, 50, 50), [](ZOV::DrawingContext& dc) {
        dc.setColor(ZOV::cColor::red);
        dc.setGlobalAlpha(0.2f);
        dc.translateOrigin(ZOV::Vector2D(30, 30));
        dc.clipToRectangle(ZOV::Rectangle(0, 0, 1, 1));
    });
    AddView(MakeRect(100, 20, 60, 40), [&](ZOV::DrawingContext& dc) {
        seen = dc.contextBounds();
        screen = dc.hasScreenDestination() && dc.hasBitmapDestination();
        dc.fillRectangle(ZOV::Rectangle(0, 0, 60, 40));
    });
    EXPECT_EQ(Pixel(100, 20), kBlack);
    EXPECT_EQ(Pixel(159, 59), kBlack);
    EXPECT_EQ(Pixel(160, 60), kGrey);
    EXPECT_FLOAT_EQ(seen.minX(), 0);
    EXPECT_FLOAT_EQ(seen.minY(), 0);
    EXPECT_FLOAT_EQ(seen.width(), 60);
    EXPECT_FLOAT_EQ(seen.height(), 40);
    EXPECT_TRUE(screen);
}

TEST_F(Painting, TextDrawnByAViewStaysInsideIt) {
    AddView(MakeRect(10, 30, 120, 40), [](ZOV::DrawingContext& dc) {
        dc.setColor(ZOV::cColor::black);
        dc.drawStringLineAtPoint(cStr("Wide Wide Wide Wide Wide Wide Wide"), ZOV::Point2D(4, 28));
    });
    int w = 0, h = 0;
    const std::vector<uint32_t> p = mBackend.Pixels(mWindow, &w, &h);
    int inside = 0, outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool dark = (p[size_t(y * w + x)] & 0xFF) < 0x80;
            const bool in = x >= 10 && x < 130 && y >= 30 && y < 70;
            (in ? inside : outside) += dark;
        }
    EXPECT_GT(inside, 50) << "no text was drawn";
    EXPECT_EQ(outside, 0) << "the text ran out of its view";
}

// A view object of the layer gets the same context through its Draw operation.
class DrawingView : public TView {
public:
    static OSStatus Construct(View* peer, TObject** out) {
        *out = new DrawingView(peer);
        return noErr;
    }
    OSStatus Draw(const HIRect*, ZOV::DrawingContext* context) override {
        if (!context) return paramErr;
        context->setColor(ZOV::cColor::blue);
        context->fillRectangle(ZOV::Rectangle(0, 0, 10, 10));
        return noErr;
    }

private:
    explicit DrawingView(View* peer) : TView(peer) {}
};

TEST_F(Painting, LayerViewsDrawThroughTheContext) {
    static const bool registered =
        TObject::RegisterSubclass("com.vantrel.test.drawing", "", DrawingView::Construct) == noErr;
    ASSERT_TRUE(registered);
    View* v = HIObjectCreate("com.vantrel.test.drawing", nullptr);
    ASSERT_NE(v, nullptr);
    v->SetFrame(MakeRect(60, 40, 10, 10));
    mWindow->Content()->AddSubview(v);
    EXPECT_EQ(Pixel(60, 40), kBlue);
    EXPECT_EQ(Pixel(69, 49), kBlue);
    EXPECT_EQ(Pixel(70, 50), kGrey);
}

TEST_F(Painting, SnapshotWritesThePaintedContentAsPNG) {
    AddView(MakeRect(0, 0, 100, 60), Flood(ZOV::cColor::red));
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vantrel-snapshot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(mBackend.Snapshot(mWindow, file.string()));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 20u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The image's last chunk ends the file: nothing of the heap block's slack is written after it.
    EXPECT_EQ(bytes.substr(bytes.size() - 12), std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
    in.close();
    std::filesystem::remove(file);

    EXPECT_FALSE(mBackend.Snapshot(mWindow, "/nonexistent-folder/x.png"));
    Window* gone = mWindow;
    DisposeWindow(gone);
    EXPECT_FALSE(mBackend.Snapshot(gone, file.string()));
    EXPECT_TRUE(mBackend.Pixels(gone, nullptr, nullptr).empty());
}

}  // namespace

// However many parts are marked between two paints, the window keeps a few dozen that cover
// every one of them, and a paint clears them.
TEST_F(Painting, ManyInvalidationsKeepFewPartsThatCoverThemAll) {
    int w = 0, h = 0;
    mBackend.Pixels(mWindow, &w, &h);
    ASSERT_TRUE(mWindow->InvalidRects().empty());
    std::vector<HIRect> marked;
    for (int i = 0; i < 5000; ++i) {
        marked.push_back(MakeRect(i % 190, (i * 7) % 110, 3 + i % 9, 2 + i % 5));
        mWindow->Invalidate(marked.back());
    }
    const std::vector<HIRect>& parts = mWindow->InvalidRects();
    EXPECT_LE(parts.size(), 64u);
    for (const HIRect& r : marked) {
        bool covered = false;
        for (const HIRect& p : parts)
            covered |= p.origin.x <= r.origin.x && p.origin.y <= r.origin.y && r.MaxX() <= p.MaxX() &&
                       r.MaxY() <= p.MaxY();
        ASSERT_TRUE(covered) << r.origin.x << ", " << r.origin.y;
    }
    mBackend.Pixels(mWindow, &w, &h);
    EXPECT_TRUE(mWindow->InvalidRects().empty());
}
