// The drawn controls: the part a click hits, what each draws for its value, title and states,
// and that a click reports a hit without changing the control's value.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "RecordingContext.h"
#include "graphics/text/FontFamilies.h"
#include "platform/controls/CheckBoxView.h"
#include "platform/controls/GroupBoxView.h"
#include "platform/controls/LittleArrowsView.h"
#include "platform/controls/PushButtonView.h"
#include "platform/controls/RadioButtonView.h"
#include "platform/controls/SeparatorView.h"
#include "platform/controls/StaticTextView.h"
#include "platform/controls/TabsView.h"
#include "platform/controls/UserPaneView.h"
#include "support/PlatformTestSupport.h"

using namespace plat;

namespace {

// Asks a view which part lies at a point, through the same kind of event a handler would get. The
// result stays -1 when the event goes unhandled or carries no part, so silence cannot pass for
// kControlNoPart.
Int HitTest(View* v, double x, double y) {
    EventHolder e(CreateEvent(FOUR_CC("cntl"), 3));
    e->Set(FOUR_CC("mloc"), FOUR_CC("hipt"), HIPoint{x, y});
    Int part = -1;
    if (SendEventToEventTarget(e.get(), v->Target()) == noErr) e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
    return part;
}

// Builds a control with the given constructor arguments and then frames it. The control belongs to
// the returned pointer and to no window until Add() takes it.
template <class V, class... A>
std::unique_ptr<V> Make(const HIRect& frame, A&&... args) {
    auto v = std::make_unique<V>(std::forward<A>(args)...);
    v->SetFrame(frame);
    return v;
}

// Compares the three colour channels exactly and leaves opacity out, so colours that differ only
// in alpha count as the same.
bool SameColour(const ZOV::CGrgba& a, const ZOV::cColor& b) {
    return a.red == b.redComponent() && a.green == b.greenComponent() && a.blue == b.blueComponent();
}

class DrawnControls : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        mWindow = CreateNewWindow(kMovableModalWindowClass, 0, MakeRect(100, 100, 400, 300));
        ShowWindow(mWindow);
    }
    // The view placed in the window's content (owned by it).
    template <class V>
    V* Add(std::unique_ptr<V> v) {
        // Ownership is released before the view joins the window; kept in the smart pointer, it
        // would be deleted twice. The returned pointer only borrows the view.
        V* raw = v.release();
        mWindow->Content()->AddSubview(raw);
        return raw;
    }
    Window* mWindow = nullptr;
};

// The flag beside each title says whether the tab is enabled. Tabs are numbered from 1, so the
// disabled one is tab 3.
std::vector<TabsView::Entry> ThreeTabs() { return {{u"One", true}, {u"Two", true}, {u"Three", false}}; }

TEST_F(DrawnControls, EachControlAnswersThePartUnderTheMouse) {
    auto push = Make<PushButtonView>(MakeRect(0, 0, 80, 20), PushButtonView::kPush);
    auto check = Make<CheckBoxView>(MakeRect(0, 0, 120, 16));
    auto radio = Make<RadioButtonView>(MakeRect(0, 0, 120, 15));
    auto arrows = Make<LittleArrowsView>(MakeRect(0, 0, LittleArrowsView::kWidth, LittleArrowsView::kHeight));
    auto text = Make<StaticTextView>(MakeRect(0, 0, 100, 17));
    auto pane = Make<UserPaneView>(MakeRect(0, 0, 50, 50));
    auto tabs = Make<TabsView>(MakeRect(0, 0, 300, 200), TabsView::kNorth, ThreeTabs());
    // The tabs' places are asked of the control, so the table below does not depend on how wide a
    // title makes its tab.
    const ZOV::Rectangle second = tabs->TabRect(2), third = tabs->TabRect(3);
    // All frames start at (0, 0), so the points can be read against the sizes above: x = 90 is
    // past the 80 wide push button, and y = 3 and y = 19 fall in the upper and lower arrow.
    struct Case {
        const char* what;
        View* view;
        double x, y;
        Int part;
    } cases[] = {
        {"push button", push.get(), 40, 10, kControlButtonPart},
        {"outside the push button", push.get(), 90, 10, kControlNoPart},
        {"check box title", check.get(), 100, 8, kControlCheckBoxPart},
        {"radio button", radio.get(), 5, 7, kControlCheckBoxPart},
        {"upper arrow", arrows.get(), 6, 3, kControlUpButtonPart},
        {"lower arrow", arrows.get(), 6, 19, kControlDownButtonPart},
        {"static text", text.get(), 10, 8, kControlNoPart},
        {"user pane", pane.get(), 10, 10, kControlLabelPart},
        {"second tab", tabs.get(), second.minX() + 3, second.minY() + 5, 2},
        {"disabled third tab", tabs.get(), third.minX() + 3, third.minY() + 5, kControlNoPart},
        {"tab body", tabs.get(), 150, 150, kControlNoPart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HitTest(c.view, c.x, c.y), c.part);
    }
}

// A click in the window tracks the control and hits the part under the mouse; the value stays
// as it was, since only the framework sets it, and so does the focus.
TEST_F(DrawnControls, AClickReportsTheHitAndLeavesTheValue) {
    auto* check = Add(Make<CheckBoxView>(MakeRect(20, 30, 120, 16)));
    auto* arrows =
        Add(Make<LittleArrowsView>(MakeRect(200, 30, LittleArrowsView::kWidth, LittleArrowsView::kHeight)));
    // The box starts at 2, mixed, so a click that switched it to either on or off would be
    // noticed.
    check->SetValue(2);
    // The handlers write here through a pointer, so the vector has to live until the event loop
    // has ended.
    std::vector<std::pair<View*, Int>> hits;
    auto record = [](EventHandlerCallRef, EventRef e, void* user) -> OSStatus {
        View* v = nullptr;
        Int part = 0;
        // The view is read from the event and not assumed from the handler, so a hit reported for
        // the wrong control would show.
        e->Get(FOUR_CC("----"), FOUR_CC("ctrl"), v);
        e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
        static_cast<std::vector<std::pair<View*, Int>>*>(user)->push_back({v, part});
        return noErr;
    };
    const EventTypeSpec hit{FOUR_CC("cntl"), 1};
    for (View* v : {static_cast<View*>(check), static_cast<View*>(arrows)})
        InstallEventHandler(v->Target(), record, 1, &hit, &hits, nullptr);
    // Click points count from the window's content, not from the screen. (30, 38) is inside the
    // check box; (205, 48) is 18 below the arrows' top edge, in the lower arrow.
    mBackend.Click(mWindow, 30, 38);
    mBackend.Click(mWindow, 205, 48);
    // The clicks are handled while the loop runs. The quit is queued behind them, so both are
    // delivered before the loop returns.
    mBackend.Then([] { QuitApplicationEventLoop(); });
    RunApplicationEventLoop();
    // Stops here if a hit is lacking, as the next lines index both.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], std::make_pair(static_cast<View*>(check), Int(kControlCheckBoxPart)));
    EXPECT_EQ(hits[1], std::make_pair(static_cast<View*>(arrows), Int(kControlDownButtonPart)));
    EXPECT_EQ(check->Value(), 2);
    // The focus is the owner's to move.
    EXPECT_EQ(mWindow->Focus(), nullptr);
}

// Off draws no mark, on a tick (two strokes), mixed a bar (one); a radio's on is a dot.
TEST_F(DrawnControls, TwoStateControlsShowOffOnAndMixed) {
    // A radio button's outline is itself an ellipse, so its counts start at 1: off is the ring
    // alone, on adds the dot for 2, and mixed is the ring plus one line. A check box has no
    // ellipse in any state.
    struct Case {
        bool radio;
        Long value;
        size_t lines, dots;
    } cases[] = {{false, 0, 0, 0}, {false, 1, 2, 0}, {false, 2, 1, 0},
                 {true, 0, 0, 1},  {true, 1, 0, 2},  {true, 2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.radio ? "radio " : "check box ") << c.value);
        // Both arms must have one type, so the radio button is held as the CheckBoxView it derives
        // from.
        std::unique_ptr<CheckBoxView> v =
            c.radio ? std::unique_ptr<CheckBoxView>(new RadioButtonView) : std::make_unique<CheckBoxView>();
        v->SetFrame(MakeRect(0, 0, 120, 16));
        v->SetValue(c.value);
        v->SetTitle(u"Option");
        RecordingContext dc;
        DrawView(v.get(), dc);
        EXPECT_EQ(dc.Of("line").size(), c.lines);
        EXPECT_EQ(dc.Of("ellipse").size(), c.dots);
        // The title appears exactly once whatever the value is.
        EXPECT_EQ(dc.Texts(), std::vector<std::string>{"Option"});
    }
}

// Every title is drawn in the small system font; a disabled control's in the dimmed colour.
TEST_F(DrawnControls, TitlesUseTheSmallSystemFontAndDimWhenDisabled) {
    std::vector<std::unique_ptr<ControlView>> views;
    views.push_back(Make<PushButtonView>(MakeRect(0, 0, 80, 20), PushButtonView::kPush));
    views.push_back(Make<PushButtonView>(MakeRect(0, 0, 80, 20), PushButtonView::kBevel));
    views.push_back(Make<CheckBoxView>(MakeRect(0, 0, 120, 16)));
    views.push_back(Make<RadioButtonView>(MakeRect(0, 0, 120, 15)));
    views.push_back(Make<StaticTextView>(MakeRect(0, 0, 120, 17)));
    views.push_back(Make<GroupBoxView>(MakeRect(0, 0, 200, 100)));
    // The same views go through both passes, so the enabled state is set anew before each drawing.
    for (bool enabled : {true, false})
        for (auto& v : views) {
            SCOPED_TRACE(testing::Message()
                         << std::hex << v->KindCode() << (enabled ? " enabled" : " disabled"));
            v->SetTitle(u"Title");
            v->SetEnabled(enabled);
            // A fresh context for each drawing keeps the recorded operations of one control out of
            // the next one's counts.
            RecordingContext dc;
            DrawView(v.get(), dc);
            const auto texts = dc.Of("text");
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, "Title");
            // The fixture's backend leaves the system font in place; a desktop that names its own
            // family is tested further down.
            EXPECT_EQ(texts[0].font.font, ZOV::kSystemFontNumber);
            EXPECT_EQ(texts[0].font.size, ControlView::kSmallSystemFontSize);
            EXPECT_TRUE(SameColour(texts[0].colour,
                                   enabled ? ControlView::TextColor() : ControlView::DimTextColor()));
        }
}

// The painted titles themselves: dark ink when enabled, grey when disabled (the text's own
// colour, not only the context's).
TEST_F(DrawnControls, DisabledTitlesPaintGrey) {
    // One control in two copies, to be shown side by side: on stays enabled, off gets disabled.
    struct Row {
        std::unique_ptr<ControlView> on, off;
    };
    // Calls the maker twice, because a row needs two separate objects and a unique_ptr cannot be
    // copied.
    const auto both = [](auto make) { return Row{make(), make()}; };
    std::vector<Row> rows;
    rows.push_back(both([] { return Make<PushButtonView>(MakeRect(0, 0, 80, 20), PushButtonView::kPush); }));
    rows.push_back(both([] { return Make<PushButtonView>(MakeRect(0, 0, 80, 20), PushButtonView::kBevel); }));
    rows.push_back(both([] { return Make<CheckBoxView>(MakeRect(0, 0, 120, 16)); }));
    rows.push_back(both([] { return Make<RadioButtonView>(MakeRect(0, 0, 120, 15)); }));
    rows.push_back(both([] { return Make<StaticTextView>(MakeRect(0, 0, 120, 17)); }));
    rows.push_back(both([] { return Make<GroupBoxView>(MakeRect(0, 0, 150, 36)); }));
    // Plain pointers, because the window owns the views once they are placed and the rows' smart
    // pointers are then empty.
    std::vector<std::pair<ControlView*, ControlView*>> placed;
    double y = 8;
    for (Row& r : rows) {
        // The size is copied before the views are moved away, since it is still needed to advance
        // y. Rows are stacked 10 apart: the first starts at 8 and is 20 high, so the second starts
        // at 38. The widest control, 150, ends at 160 and so stays clear of the right column at
        // 200.
        const HISize size = r.on->Frame().size;
        r.on->SetFrame(MakeRect(10, y, size.width, size.height));
        r.off->SetFrame(MakeRect(200, y, size.width, size.height));
        r.off->SetEnabled(false);
        for (ControlView* v : {r.on.get(), r.off.get()}) v->SetTitle(u"Title");
        placed.emplace_back(Add(std::move(r.on)), Add(std::move(r.off)));
        y += size.height + 10;
    }
    const std::string file = "platform-snapshots/DisabledTitles.png";
    // The folder has to exist before the snapshot is written; creating it again does no harm.
    std::filesystem::create_directories("platform-snapshots");
    ASSERT_TRUE(mBackend.Snapshot(mWindow, file));
    int width = 0, height = 0;
    // Pixels come row by row, one 32-bit value each, with the three colour channels in the low 24
    // bits.
    const std::vector<uint32_t> px = mBackend.Pixels(mWindow, &width, &height);
    // The darkest channel in a control: its title's ink (every border is lighter than text).
    const auto ink = [&](ControlView* v) {
        const HIRect f = v->FrameInWindow();
        // Starting from white means that a control with no pixels in the image yields 255, which
        // fails the upper limits below instead of passing unnoticed.
        int darkest = 255;
        // Both loops also stop at the image's edge, so a frame reaching beyond it cannot index
        // past the end of px.
        for (int py = int(f.origin.y); py < int(f.MaxY()) && py < height; ++py)
            for (int px0 = int(f.origin.x); px0 < int(f.MaxX()) && px0 < width; ++px0) {
                const uint32_t p = px[size_t(py * width + px0)];
                // The smallest of the three channels counts, so coloured ink is judged by its
                // darkest one: 0x204080 gives 0x20, that is 32. The top byte is ignored.
                darkest = std::min({darkest, int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)});
            }
        return darkest;
    };
    for (const auto& [on, off] : placed) {
        SCOPED_TRACE(testing::Message() << std::hex << on->KindCode() << "; see " << file);
        // The limits leave a gap between 90 and 120, so slight differences in text smoothing
        // cannot turn one state into the other.
        EXPECT_LT(ink(on), 90) << "an enabled title is dark";
        EXPECT_GE(ink(off), 120) << "a disabled title is grey";
        // The upper limit catches a disabled title that is missing or too faint; the lower one
        // alone would accept a blank control.
        EXPECT_LT(ink(off), 190) << "a disabled title still shows";
    }
}

// On a desktop that names its interface font, the controls write with that family.
TEST_F(DrawnControls, TheDesktopsInterfaceFontIsTheSmallSystemFont) {
    // A headless backend that differs in one answer, the interface font's family.
    struct Desktop : HeadlessBackend {
        std::string InterfaceFontFamily() override { return "DejaVu Serif"; }
    } desktop;
    SetBackend(&desktop);
    auto v = Make<StaticTextView>(MakeRect(0, 0, 120, 17));
    v->SetTitle(u"Label");
    RecordingContext dc;
    DrawView(v.get(), dc);
    // The fixture's backend is put back before anything is asserted. A failed ASSERT leaves the
    // test at once, and the local desktop would be destroyed while still in use as the backend.
    SetBackend(&mBackend);
    ASSERT_EQ(dc.Of("text").size(), 1u);
    EXPECT_EQ(dc.Of("text")[0].font.font, ZOV::FontNumberForFamily("DejaVu Serif"));
    // Without this, a lookup that merely fell back to the system font would satisfy the comparison
    // above.
    EXPECT_NE(dc.Of("text")[0].font.font, ZOV::kSystemFontNumber);
}

TEST_F(DrawnControls, StaticTextFollowsItsJustification) {
    struct Case {
        Int justification;
        ZOV::HorizontalAlignment align;
    } cases[] = {{StaticTextView::kFlushDefault, ZOV::kAlignLeft},
                 {StaticTextView::kCenter, ZOV::kAlignCenter},
                 {StaticTextView::kFlushRight, ZOV::kAlignRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.justification);
        // A new view for each case, so no justification carries over from the one before.
        auto v = Make<StaticTextView>(MakeRect(0, 0, 120, 17));
        v->SetTitle(u"Label");
        v->SetJustification(c.justification);
        RecordingContext dc;
        DrawView(v.get(), dc);
        ASSERT_EQ(dc.Of("text").size(), 1u);
        EXPECT_EQ(dc.Of("text")[0].align, c.align);
    }
}

// Only the window's default button wears the accent ring; a flat bevel shows no face until it
// is down, and a stay-down bevel whose value is on is drawn down.
TEST_F(DrawnControls, PushButtonFormsDrawTheirOwnFaces) {
    // These buttons are placed in the window because the default role belongs to the window:
    // SetDefaultButton is what gives ok its ring.
    auto* ok = Add(Make<PushButtonView>(MakeRect(10, 10, 72, 20), PushButtonView::kPush));
    auto* cancel = Add(Make<PushButtonView>(MakeRect(100, 10, 72, 20), PushButtonView::kPush));
    auto* flat = Add(Make<PushButtonView>(MakeRect(200, 10, 30, 30), PushButtonView::kBevel));
    flat->SetFlat(true);
    auto* stay = Add(Make<PushButtonView>(MakeRect(250, 10, 30, 30), PushButtonView::kBevel));
    stay->SetBevelKind(PushButtonView::kBevelRounded);
    mWindow->SetDefaultButton(ok);
    mWindow->SetCancelButton(cancel);
    // Counts the outlines in the accent colour; each match adds 1, as true converts to 1.
    auto accentStrokes = [](View* v) {
        RecordingContext dc;
        DrawView(v, dc);
        size_t n = 0;
        for (const auto& op : dc.Of("stroke")) n += SameColour(op.colour, ControlView::AccentColor());
        return n;
    };
    EXPECT_EQ(accentStrokes(ok), 1u);
    // Being the cancel button earns no ring.
    EXPECT_EQ(accentStrokes(cancel), 0u);
    {
        RecordingContext dc;
        DrawView(flat, dc);
        EXPECT_TRUE(dc.Of("fill").empty());
        // The press is set directly, without a mouse. A second context records this drawing alone,
        // so its single fill must be the pressed face.
        flat->SetPressed(true);
        RecordingContext down;
        DrawView(flat, down);
        ASSERT_EQ(down.Of("fill").size(), 1u);
        EXPECT_TRUE(SameColour(down.Of("fill")[0].colour, ControlView::PressedColor()));
    }
    for (Long value : {0, 1}) {
        SCOPED_TRACE(value);
        stay->SetValue(value);
        RecordingContext dc;
        DrawView(stay, dc);
        // The first fill is taken as the face, with later ones drawn over it, so there has to be
        // at least one before it is read.
        ASSERT_FALSE(dc.Of("fill").empty());
        EXPECT_TRUE(SameColour(dc.Of("fill")[0].colour,
                               value ? ControlView::PressedColor() : ControlView::FaceColor()));
    }
}

TEST(PushButtonIcon, TheGraphicAlignmentPlacesTheIcon) {
    // With a 16 x 16 icon in 40 x 30, centring gives (40 - 16) / 2 = 12 and (30 - 16) / 2 = 7. An
    // edge keeps a margin of 4: left is 4, right 40 - 16 - 4 = 20, bottom 30 - 16 - 4 = 10.
    struct Case {
        Int alignment;
        Long h, v;
        float x, y;
    } cases[] = {
        {PushButtonView::kAlignCenter, 0, 0, 12, 7},         {PushButtonView::kAlignLeft, 0, 0, 4, 7},
        {PushButtonView::kAlignRight, 0, 0, 20, 7},          {PushButtonView::kAlignTop, 0, 0, 12, 4},
        {PushButtonView::kAlignBottom, 0, 0, 12, 10},        {PushButtonView::kAlignTopLeft, 2, 1, 6, 5},
        {PushButtonView::kAlignBottomRight, 2, 1, 18, 9},    {PushButtonView::kAlignCenter, 3, -2, 15, 5},
        {PushButtonView::kAlignSystemDirection, 0, 0, 4, 7},
    };
    // The offsets h and v push inward from the edge the icon is aligned to. Top left with (2, 1)
    // gives 4 + 2 and 4 + 1, bottom right gives 20 - 2 and 10 - 1. A centred icon moves by the
    // signed amounts: 12 + 3 and 7 - 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alignment << " " << c.h << " " << c.v);
        // A 16 x 16 icon in a 40 x 30 button.
        const ZOV::Rectangle r = PushButtonView::IconRect(c.alignment, c.h, c.v, 40, 30, 16, 16);
        EXPECT_FLOAT_EQ(r.minX(), c.x);
        EXPECT_FLOAT_EQ(r.minY(), c.y);
        EXPECT_FLOAT_EQ(r.width(), 16);
    }
}

// The strip lies along its side; the body takes the rest, and the tabs stand across its edge.
TEST_F(DrawnControls, TabsStandOnTheSideTheirDirectionNames) {
    struct Case {
        TabsView::Direction direction;
        const char* side;
    } cases[] = {{TabsView::kNorth, "top"},
                 {TabsView::kSouth, "bottom"},
                 {TabsView::kEast, "right"},
                 {TabsView::kWest, "left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        auto v = Make<TabsView>(MakeRect(0, 0, 300, 200), c.direction, ThreeTabs());
        const ZOV::Rectangle first = v->TabRect(1), body = v->BodyRect();
        // The numbers 200 and 300 are the frame's height and width. For north and south the body's
        // edge runs through the middle of the strip, half a tab height in; for east and west it is
        // only required to leave room at the side.
        switch (c.direction) {
        case TabsView::kNorth:
            EXPECT_EQ(first.minY(), 0);
            EXPECT_EQ(body.minY(), TabsView::kTabHeight / 2);
            // Along the top the tabs follow each other to the right; on the east side, below, they
            // follow downwards.
            EXPECT_GT(v->TabRect(2).minX(), first.minX());
            break;
        case TabsView::kSouth:
            EXPECT_EQ(first.maxY(), 200);
            EXPECT_EQ(body.maxY(), 200 - TabsView::kTabHeight / 2);
            break;
        case TabsView::kEast:
            EXPECT_EQ(first.maxX(), 300);
            EXPECT_LT(body.maxX(), 300);
            EXPECT_GT(v->TabRect(2).minY(), first.minY());
            break;
        case TabsView::kWest:
            EXPECT_EQ(first.minX(), 0);
            EXPECT_GT(body.minX(), 0);
            break;
        }
        // With three tabs, 0 and 4 are just outside the valid numbers 1 to 3. They must give an
        // empty rectangle and not read past the entries.
        EXPECT_TRUE(v->TabRect(0).size().isEmpty());
        EXPECT_TRUE(v->TabRect(4).size().isEmpty());
        // Every tab's middle hits that tab (the disabled third excepted).
        for (Long n = 1; n <= 2; ++n) {
            const ZOV::Point2D m = v->TabRect(n).centerPoint();
            EXPECT_EQ(HitTest(v.get(), m.x(), m.y()), n);
        }
        // Selecting the second tab must not hide or reorder titles: the drawing still has all
        // three, the disabled one included.
        v->SetValue(2);
        RecordingContext dc;
        DrawView(v.get(), dc);
        EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"One", "Two", "Three"}));
    }
}

// Taking the focus turns the part asked for into the control's own focus part; losing it
// answers part 0. Either way the control is marked for repainting its ring.
TEST_F(DrawnControls, FocusLandsOnEachControlsOwnPart) {
    // The controls are added to the window while the table is built, since focus is given through
    // their window. The table just points at them.
    struct Case {
        const char* what;
        ControlView* view;
        Int part;
    } cases[] = {
        {"push button", Add(Make<PushButtonView>(MakeRect(0, 0, 80, 20), PushButtonView::kPush)),
         kControlButtonPart},
        {"check box", Add(Make<CheckBoxView>(MakeRect(0, 30, 80, 16))), kControlCheckBoxPart},
        {"radio button", Add(Make<RadioButtonView>(MakeRect(0, 60, 80, 15))), kControlCheckBoxPart},
        {"little arrows", Add(Make<LittleArrowsView>(MakeRect(100, 0, 13, 22))), kControlLabelPart},
        {"tabs", Add(Make<TabsView>(MakeRect(150, 0, 200, 100), TabsView::kNorth, ThreeTabs())),
         kControlLabelPart},
    };
    std::vector<Int> seen;
    auto record = [](EventHandlerCallRef call, EventRef e, void* user) -> OSStatus {
        // The control's own handling runs first, because that is what replaces the part asked for
        // with the control's own. Read before this call, the event would still hold the request.
        // The status is passed on unchanged, so recording does not alter the outcome.
        const OSStatus st = CallNextEventHandler(call, e);
        Int part = -1;
        e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
        static_cast<std::vector<Int>*>(user)->push_back(part);
        return st;
    };
    const EventTypeSpec focus{FOUR_CC("cntl"), 7};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.view->IsFocusable());
        // The controls can take the focus, but a click does not give it to them, which agrees with
        // the click test above.
        EXPECT_FALSE(c.view->FocusesOnClick());
        InstallEventHandler(c.view->Target(), record, 1, &focus, &seen, nullptr);
        // The list is shared by all the views, so it is emptied before each turn.
        seen.clear();
        // The mark is cleared first, so finding it set afterwards can only come from the focus
        // change.
        c.view->ClearNeedsDisplay();
        // The 1 is merely the part asked for; the part recorded below is the one the control
        // settled on.
        ASSERT_EQ(SetKeyboardFocus(mWindow, c.view, 1), noErr);
        EXPECT_TRUE(c.view->HasFocus());
        EXPECT_TRUE(c.view->NeedsDisplay());
        ClearKeyboardFocus(mWindow);
        // Exactly two events are expected: the control's own part on gaining the focus, and no
        // part on losing it.
        EXPECT_EQ(seen, (std::vector<Int>{c.part, kControlNoPart}));
    }
}

TEST_F(DrawnControls, ASeparatorRunsAlongItsLongerSide) {
    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        // The frame is 2 thick but the line drawn is 1: a 200 x 2 frame gives a fill 200 wide and
        // 1 high, and a 2 x 150 frame one 1 wide and 150 high.
        auto v = Make<SeparatorView>(horizontal ? MakeRect(0, 0, 200, 2) : MakeRect(0, 0, 2, 150));
        RecordingContext dc;
        DrawView(v.get(), dc);
        ASSERT_FALSE(dc.Of("fill").empty());
        const ZOV::Rectangle r = dc.Of("fill")[0].rect;
        EXPECT_EQ(horizontal ? r.width() : r.height(), horizontal ? 200 : 150);
        EXPECT_EQ(horizontal ? r.height() : r.width(), 1);
    }
}

}  // namespace
