// A recording editor in a host view of a document-style window, for the host view's tests and
// its screenshot under the X server: the editor paints white with a grey block, its selection
// overlay a black block, and every entry point it is offered is counted.
#pragma once

#include <string>
#include <vector>

#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/draw/DrawingFunctionObject.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/TUtilView.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/track/cTrackingManager.h"
#include "viewengine/view/cUtil.h"

// The takes and starts flags choose how the editor answers, and the lists and counters show what
// reached it. Nothing resets them by itself, so a test that loops over cases clears what it
// compares.
class RecordingUtil : public cUtil {
public:
    explicit RecordingUtil(IUtilViewHost& host) : cUtil(host, Rect{0, 0, 0, 0}) {}
    Int utilityType() const override { return 5; }
    // Noted before the answer is given, so a refused offer shows too: three clicks with both flags
    // off leave "triple", "double", "click 3".
    bool tripleClick(const ZOV::Point2D&) override {
        calls.push_back("triple");
        return takesTriple;
    }
    bool doubleClick(const ZOV::Point2D&) override {
        calls.push_back("double");
        return takesDouble;
    }
    bool mouseClick(Point p, Int clicks) override {
        calls.push_back("click " + std::to_string(clicks));
        lastPoint = p;
        // The editor has the manager before the local reference is released; releasing first could
        // destroy it while it is being handed over.
        if (startsTracking) {
            auto* manager = new Manager(*this);
            setTrackingManager(manager);
            manager->release();
        }
        return true;
    }
    bool Util_Context_Click(Point p) override {
        calls.push_back("context");
        lastPoint = p;
        // Sampled inside the call because the answer holds only while the context click is being
        // handled; afterwards the same question gives false.
        contextDuringClick = c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick();
        return true;
    }
    bool Util_MouseWheel(Int direction, Point p) override {
        wheel.push_back(direction);
        lastPoint = p;
        return true;
    }
    // Kept apart from lastPoint, so that pointer moves don't overwrite the position of the last
    // click or wheel turn.
    bool manageCursorForPoint(Point p) override {
        lastCursor = p;
        return true;
    }
    // Returns false to leave the key unhandled, which lets it go on as a character: typing "a"
    // gives "keydown 97" and then "char 97".
    bool Util_KeyDown(UInt key) override {
        calls.push_back("keydown " + std::to_string(key));
        return false;
    }
    void Util_Char(UInt key) override { calls.push_back("char " + std::to_string(key)); }
    // Takes the key, so a selection key leaves only its "advance" entry, with no "keydown" or
    // "char" after it.
    bool Util_Advance_Sel(UInt key, Int direction) override {
        calls.push_back("advance " + std::to_string(key) + " " + std::to_string(direction));
        return true;
    }
    void drawContentInContext(ZOV::DrawingContext& dc) const override {
        // Counts real paints of the content. A test compares it with selectionDraws to see that an
        // overlay change reuses the kept content. Both counters are mutable because the draw
        // methods are const.
        ++contentDraws;
        const ZOV::Rectangle b = dc.contextBounds();
        dc.setColor(ZOV::cColor::white);
        dc.fillRectangle(b);
        dc.setColor(ZOV::cColor::gray);
        dc.fillRectangle(ZOV::Rectangle(10, 10, 60, 40));
    }
    void drawSelectionOverlays(ZOV::DrawingContext& dc) const override {
        ++selectionDraws;
        dc.setColor(ZOV::cColor::black);
        dc.fillRectangle(ZOV::Rectangle(70, 10, 100, 40));
    }

    // A drag that starts after its first move and paints black over the editor's area.
    class Manager : public ZOV::cTrackingManager {
    public:
        // Keeps a reference to the editor and writes its counters, so the manager must not outlive
        // it.
        explicit Manager(RecordingUtil& util) : mUtil(util) {}
        void trackToPoint(Point p) override {
            ++mUtil.trackUpdates;
            // The count lives in the editor, not in the manager: update 1 leaves the drag
            // unstarted and update 2 starts it. A test that tracks again must set trackUpdates
            // back to 0, or the new manager would start at its first update.
            if (mUtil.trackUpdates > 1 && mUtil.dragStarts) mStarted = true;
            mUtil.lastPoint = p;
        }
        // While this is false the operation counts as a still click: releasing the button drops
        // the manager without calling finishTrackingOperation.
        bool didStartTracking() const override { return mStarted; }
        void finishTrackingOperation() override { ++mUtil.trackFinishes; }
        bool doesOverlayDrawing() const override { return true; }
        ZOV::DrawingFunctionObject* createOverlayDrawingFunction() const override { return new BlackFill; }

    private:
        RecordingUtil& mUtil;
        bool mStarted = false;
    };
    class BlackFill : public ZOV::DrawingFunctionObject {
    public:
        void draw(ZOV::DrawingContext& dc) const override {
            dc.setColor(ZOV::cColor::black);
            // Covers the view's point (150, 60), which lies outside the grey and the selection
            // block, so a test can read the tracking overlay there over plain white.
            dc.fillRectangle(ZOV::Rectangle(0, 50, 200, 80));
        }
    };

    bool takesTriple = false, takesDouble = false, startsTracking = false, dragStarts = true;
    std::vector<std::string> calls;
    std::vector<Int> wheel;
    Point lastPoint{0, 0}, lastCursor{0, 0};
    bool contextDuringClick = false;
    mutable int contentDraws = 0, selectionDraws = 0;
    int trackUpdates = 0, trackFinishes = 0;
};

// A document-style window at (100, 80), 320 x 220, with a host view at (20, 10) of 240 x 160.
struct UtilViewFixture {
    // A view point becomes global by adding both offsets: (30, 25) in the view is (50, 35) in the
    // window's content and (150, 115) on the screen.
    static constexpr double kWindowX = 100, kWindowY = 80, kViewX = 20, kViewY = 10;

    // Call it after the platform test's own SetUp. The editor is in place before the window is
    // shown, so the first paint already has content to draw.
    void Make() {
        window = plat::CreateNewWindow(plat::kDocumentWindowClass, plat::kWindowStandardHandlerAttribute,
                                       plat::MakeRect(kWindowX, kWindowY, 320, 220));
        host = TUtilView::Create();
        window->Content()->AddSubview(host->GetHIObject());
        host->GetHIObject()->SetFrame(plat::MakeRect(kViewX, kViewY, 240, 160));
        util = new RecordingUtil(*host);
        host->setCurrentUtil(util);
        util->release();
        plat::ShowWindow(window);
        plat::SelectWindow(window);
    }

    // Null until Make or a derived fixture fills them. They are plain pointers, and the fixture
    // itself disposes of nothing.
    plat::Window* window = nullptr;
    TUtilView* host = nullptr;
    RecordingUtil* util = nullptr;
};
