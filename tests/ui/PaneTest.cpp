/*
 * Drives the pane tree in two ways: through XML layouts that are parsed, written and parsed again,
 * and through trees built in code whose state is then changed. The layout tests share a fixture
 * that registers extra element names for as long as one test runs. Many of the state tests pass
 * one string log to HookPane and RecordingHelper, which append to it as things happen, so a
 * comparison checks order as well as content. An entry such as "c:14:2" holds the helper's tag, a
 * message number and a pane id. Where setup steps also write to the log, it is cleared just before
 * the step under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/control/cPushButton.h"
#include "ui/pane/cPane.h"
#include "ui/pane/cView.h"
#include "ui/pane/cWidget.h"
#include "ui/resource/cResourceParser.h"

using namespace VADIZ;
using uitest::HookPane;
using uitest::Layout;
using uitest::MakePane;
using uitest::MakeView;
using uitest::ParseAs;
using uitest::RecordingHelper;

namespace {

// "control" elements make panes with a control's standard height of 22.
IXMLResource* MakeControl() { return new HookPane(nullptr, 22); }

// Both extra element names create the same HookPane without a log, so a layout can leave out a
// height and still get a known one, 22.
class PaneReadTest : public testing::Test {
protected:
    void SetUp() override {
        // The framework's own elements, such as view, come from this call; the two names below are
        // added to them for the tests.
        RegisterUIElements();
        cResourceParser::RegisterObject("control", &MakeControl);
        cResourceParser::RegisterObject("pane", &MakeControl);
    }
    void TearDown() override {
        // Registration goes through static functions and outlives any one parser, so a name left
        // behind would still resolve in later tests of the same process.
        cResourceParser::UnregisterObject("control");
        cResourceParser::UnregisterObject("pane");
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it is alive
    // whenever a test parses a layout. The tests do not use it by name.
    FakeViewObjectFactory mFactory;
};

}  // namespace

TEST_F(PaneReadTest, CommonLayoutData) {
    auto view = ParseAs<cView>(Layout(R"(<view><paneinfo id="3"/>
        <control>
          <paneinfo id="12" descriptor="Name:" enabled="TRUE" visible="1">
            <framesize width="80"/><framelocation x="10" y="20"/>
          </paneinfo>
          <alignment horiz="right" hoffset="12" vert="middle" voffset="4"/>
        </control></view>)"));
    ASSERT_NE(view, nullptr);
    cPane* pane = view->FindPaneByID(12);
    ASSERT_NE(pane, nullptr);
    std::wstring text;
    pane->GetDescriptor(text);
    EXPECT_EQ(text, L"Name:");
    // "TRUE" does count as true, but nothing has enabled the view above, so the pane is latent:
    // ready to be enabled, not yet on.
    EXPECT_EQ(pane->GetEnabledState(), cPane::kLatent);
    // Only "true" in any letter case counts; 1 is false.
    EXPECT_EQ(pane->GetVisibleState(), cPane::kOff);
    // No height: the control's standard height.
    EXPECT_EQ(pane->GetFrameSize(), cSize(80, 22));
    EXPECT_EQ(pane->GetHorizAlign(), cPane::kHorizRight);
    EXPECT_EQ(pane->GetHorizOffset(), 12);
    // "middle" gives no vertical alignment. The offset beside it is read on its own and is kept,
    // as the next check shows.
    EXPECT_EQ(pane->GetVertAlign(), cPane::kVertNone);
    EXPECT_EQ(pane->GetVertOffset(), 4);
}

TEST_F(PaneReadTest, WithoutPaneInfoThePaneKeepsItsConstructionValues) {
    auto view = ParseAs<cView>(Layout(R"(<view><alignment horiz="left"/></view>)"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPaneID(), 0u);
    EXPECT_EQ(view->GetFrameSize(), kNullSize);
    EXPECT_EQ(view->GetVisibleState(), cPane::kLatent);
    // The layout does name an alignment here, yet "left" gives kHorizNone, the value that stands
    // for no alignment.
    EXPECT_EQ(view->GetHorizAlign(), cPane::kHorizNone);
}

TEST_F(PaneReadTest, LocalLocationsBecomeWindowLocations) {
    auto view = ParseAs<cView>(Layout(R"(<view><paneinfo id="1"><framelocation x="100" y="50"/></paneinfo>
        <control><paneinfo id="2"><framelocation x="10" y="20"/></paneinfo></control>
        <control><paneinfo id="3"><framelocation x="10" y="20"/></paneinfo><coordinates value="global"/></control>
        </view>)"));
    ASSERT_NE(view, nullptr);
    cPane* local = view->FindPaneByID(2);
    cPane* global = view->FindPaneByID(3);
    ASSERT_TRUE(local && global);
    // A location in a layout is relative to the enclosing view: 100 + 10 and 50 + 20. The pane
    // marked global skips the addition and stays at (10, 20).
    EXPECT_EQ(local->GetFrameLocation(), cPoint(110, 70));
    EXPECT_EQ(global->GetFrameLocation(), cPoint(10, 20));
    cPoint p;
    // The way back subtracts the view's origin again: 110 - 100 and 70 - 50.
    local->GetLocalFrameLocation(p);
    EXPECT_EQ(p, cPoint(10, 20));
}

TEST_F(PaneReadTest, DialogStringsGiveTheDescriptorFirst) {
    cDialogStrings strings;
    strings.SetText(cDialogStrings::kStrings, 12, L"Localised");
    // An entry that exists but is empty must not blank the pane: 13 falls back to the text in the
    // layout, just as 14 does without any entry.
    strings.SetText(cDialogStrings::kStrings, 13, L"");
    auto view = ParseAs<cView>(Layout(R"(<view>
        <control><paneinfo id="12" descriptor="Layout"/></control>
        <control><paneinfo id="13" descriptor="Fallback"/></control>
        <control><paneinfo id="14" descriptor="Own"/></control></view>)"),
                               L"dialog", &strings);
    ASSERT_NE(view, nullptr);
    struct Case {
        ULong id;
        const wchar_t* text;
    } cases[] = {{12, L"Localised"}, {13, L"Fallback"}, {14, L"Own"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::wstring text;
        view->FindPaneByID(c.id)->GetDescriptor(text);
        EXPECT_EQ(text, c.text);
    }
}

// Writing and reading back gives the same panes; a standard height is left out again.
TEST_F(PaneReadTest, RoundTrip) {
    // The panes cover different branches of the writer: 2 has no height and takes the standard
    // one, 3 has a height of its own and no alignment, and the ampersand in 2 has to survive
    // escaping both ways.
    const std::string layout =
        Layout(R"(<view><paneinfo id="1" descriptor="Box"><framesize width="300" height="200"/>
        <framelocation x="40" y="30"/></paneinfo>
        <control><paneinfo id="2" descriptor="A &amp; B" visible="false"><framesize width="80"/>
          <framelocation x="5" y="6"/></paneinfo><alignment horiz="center" vert="bottom" voffset="3"/></control>
        <control><paneinfo id="3" enabled="false"><framesize width="20" height="40"/></paneinfo></control>
        </view>)");
    auto view = ParseAs<cView>(layout);
    ASSERT_NE(view, nullptr);
    cDialogStrings written;
    cResourceParser parser;
    // The parser is handed a plain pointer; the strings are declared before it and so outlive it.
    parser.mDialogStrings = &written;
    XML::CXMLGenericObject root("resource");
    view->Write(parser, root);
    const XML::CXMLObject* element = root.GetFirstEmbeddedChild();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetXMLTag(), "view");
    // The writer also fills the dialog strings by pane id.
    EXPECT_EQ(written.GetString(2), L"A & B");

    // The search by attribute value ends at the paneinfo element, which carries the id, so
    // framesize is its direct child and GetParent leads to the control element.
    const XML::CXMLObject* second = element->FindEmbeddedChild(std::string("id"), std::string("2"), true);
    ASSERT_NE(second, nullptr);
    const XML::CXMLObject* size = second->FindEmbeddedChild(std::string("framesize"), false);
    ASSERT_NE(size, nullptr);
    std::string height;
    // The pane is 22 high, its standard height, so the writer leaves the attribute out and a later
    // read fills in 22 again.
    EXPECT_FALSE(size->GetAttribute("height", height));
    const XML::CXMLObject* third = element->FindEmbeddedChild(std::string("id"), std::string("3"), true);
    ASSERT_NE(third, nullptr);
    // 40 differs from the standard 22, so it has to be written or the pane would come back 22
    // high.
    EXPECT_TRUE(third->FindEmbeddedChild(std::string("framesize"), false)->GetAttribute("height", height));
    EXPECT_EQ(height, "40");
    // No alignment child for a pane without alignment; never a coordinates child.
    EXPECT_EQ(third->GetParent()->FindEmbeddedChild(std::string("alignment"), false), nullptr);
    EXPECT_EQ(element->FindEmbeddedChild(std::string("coordinates"), true), nullptr);

    std::ostringstream os;
    // The document works on a clone, so the attributes set below do not touch root or the element
    // pointers taken from it above.
    XML::CXMLDocument document(root.MakeNewClone());
    document.GetRootObject()->SetAttribute("type", std::string("dialog"));
    document.GetRootObject()->SetAttribute("version", std::string("1"));
    document.WriteXMLStream(os);
    auto again = ParseAs<cView>(os.str());
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->GetSubPanes().Count(), 2);
    // Id 1 is the view itself, so FindPaneByID has to consider the pane it is called on and not
    // just the ones below it.
    for (ULong id : {1u, 2u, 3u}) {
        SCOPED_TRACE(id);
        cPane* a = view->FindPaneByID(id);
        cPane* b = again->FindPaneByID(id);
        ASSERT_TRUE(a && b);
        std::wstring ta, tb;
        a->GetDescriptor(ta);
        b->GetDescriptor(tb);
        EXPECT_EQ(ta, tb);
        // Both are window locations. Pane 2 sits at (40 + 5, 30 + 6) = (45, 36); a writer that
        // stored this without taking the view's origin off would bring it back at (85, 66).
        EXPECT_EQ(a->GetFrameLocation(), b->GetFrameLocation());
        EXPECT_EQ(a->GetFrameSize(), b->GetFrameSize());
        EXPECT_EQ(a->GetVisibleState(), b->GetVisibleState());
        EXPECT_EQ(a->GetEnabledState(), b->GetEnabledState());
        EXPECT_EQ(a->GetHorizAlign(), b->GetHorizAlign());
        EXPECT_EQ(a->GetVertAlign(), b->GetVertAlign());
        EXPECT_EQ(a->GetVertOffset(), b->GetVertOffset());
    }
}

// Numbers too long for 32 bits are held at the limits, and moving such a pane into its view
// saturates instead of overflowing.
TEST_F(PaneReadTest, HugeNumbersAreClamped) {
    auto view =
        ParseAs<cView>(Layout(R"(<view><paneinfo id="1"><framelocation x="2147483000" y="-2147483000"/>
        </paneinfo><control><paneinfo id="99999999999"><framesize width="99999999999" height="-99999999999"/>
        <framelocation x="99999999999" y="-99999999999"/></paneinfo>
        <alignment hoffset="99999999999"/></control></view>)"));
    ASSERT_NE(view, nullptr);
    // Items count from 1. The pane is fetched by position because its id does not survive reading
    // unchanged.
    cPane* pane = view->GetSubPanes().GetItem(1);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetPaneID(), 4294967295u);
    // Each value is held at the limit on its own side, so a negative height stays negative instead
    // of turning into zero.
    EXPECT_EQ(pane->GetFrameSize(), cSize(MaxL, -MaxL - 1));
    // The clamped location is still moved into the view: 2147483647 + 2147483000 does not fit and
    // is held at MaxL, and the sum for y is held at the lower limit in the same way.
    EXPECT_EQ(pane->GetFrameLocation(), cPoint(MaxL, -MaxL - 1));
    EXPECT_EQ(pane->GetHorizOffset(), MaxL);
    // Left edge and width are both MaxL, so a plain sum for the right edge would wrap. The point
    // lies one short of the left edge and is outside.
    EXPECT_FALSE(pane->PointIsInFrame(MaxL - 1, 0));
    // No result is compared; the call just has to run through with an offset of MaxL in the tree.
    view->AlignPanes();
}

TEST(PaneState, ShowWaitsForTheView) {
    std::vector<std::string> log;
    cView root;
    // Attached to the root, the helper hears the messages of the panes below it as well, which is
    // why ids 1 and 2 both turn up in the log.
    root.AttachPaneHelper(new RecordingHelper(&log, "c"));
    cView* view = MakeView(&root, 1, {0, 0}, {100, 100});
    cPane* pane = MakePane(view, new HookPane(&log), 2, {0, 0}, {10, 10});
    root.SuperShow();
    ASSERT_EQ(view->GetVisibleState(), cPane::kOn);
    ASSERT_EQ(pane->GetVisibleState(), cPane::kOn);

    // With the view hidden, the pane's own Hide takes it to off, and its own Show brings it back
    // no further than latent.
    view->Hide();
    pane->Hide();
    pane->Show();
    log.clear();
    // Showing a pane that is already latent changes nothing and sends nothing; it still waits for
    // its view.
    pane->Show();
    EXPECT_EQ(pane->GetVisibleState(), cPane::kLatent);
    EXPECT_TRUE(log.empty());

    view->Show();
    EXPECT_EQ(pane->GetVisibleState(), cPane::kOn);
    // The view finishes both of its messages, 14 and 15, before the pane starts, and the pane's
    // ShowSelf runs between its own 14 and 15. A pane is thus shown only once its view is.
    EXPECT_EQ(log, (std::vector<std::string>{"c:14:1", "c:15:1", "c:14:2", "2 ShowSelf", "c:15:2"}));
}

TEST(PaneState, AHandledPreHideKeepsThePaneShown) {
    std::vector<std::string> log;
    cView root;
    auto* helper = new RecordingHelper(&log, "c");
    // Numbers in this set are the messages the helper reports as handled. For 16, sent before a
    // pane hides, that amounts to a veto.
    helper->handle = {16};
    root.AttachPaneHelper(helper);
    cPane* pane = MakePane(&root, new HookPane(&log), 2, {0, 0}, {10, 10});
    root.SuperShow();
    root.SuperShow();
    ASSERT_EQ(pane->GetVisibleState(), cPane::kOn);
    log.clear();
    // Hide returns true although the pane stays on, so the result does not tell whether it went
    // away; GetVisibleState does. Neither HideSelf nor a later message follows the veto.
    EXPECT_TRUE(pane->Hide());
    EXPECT_EQ(pane->GetVisibleState(), cPane::kOn);
    EXPECT_EQ(log, std::vector<std::string>{"c:16:2"});
}

TEST(PaneState, EnableAndDisable) {
    std::vector<std::string> log;
    cView root;
    cPane* pane = MakePane(&root, new HookPane(&log), 2, {0, 0}, {10, 10});
    // Two calls give a single EnableSelf in the log compared below, so a pane that is already on
    // is not enabled again.
    root.SuperEnable();
    root.SuperEnable();
    EXPECT_EQ(pane->GetEnabledState(), cPane::kOn);
    pane->Disable();
    EXPECT_EQ(pane->GetEnabledState(), cPane::kOff);
    pane->Enable();
    EXPECT_EQ(pane->GetEnabledState(), cPane::kOn);
    root.SuperDisable();
    // Disabled from above the pane turns latent, while its own Disable turned it off. The
    // difference keeps the pane's own wish for the next time its view is enabled.
    EXPECT_EQ(pane->GetEnabledState(), cPane::kLatent);
    EXPECT_EQ(log,
              (std::vector<std::string>{"2 EnableSelf", "2 DisableSelf", "2 EnableSelf", "2 DisableSelf"}));
    // Enabled only while visible too.
    EXPECT_FALSE(pane->IsEnabled());
}

TEST(PaneState, StillMovesNothing) {
    std::vector<std::string> log;
    cView root;
    cPane* pane = MakePane(&root, new HookPane(&log), 2, {0, 0}, {10, 10});
    root.SuperShow();
    root.SuperShow();
    log.clear();
    // A distance of zero returns before anything is invalidated, even though a redraw is asked
    // for.
    pane->MoveFrameBy(0, 0, true);
    EXPECT_TRUE(log.empty());
    pane->MoveFrameBy(3, -4, true);
    // The invalidation comes before the move, while the pane still has its old frame, so that the
    // area it leaves gets redrawn.
    EXPECT_EQ(log, (std::vector<std::string>{"2 Invalidate", "2 Move 3,-4"}));
    EXPECT_EQ(pane->GetFrameLocation(), cPoint(3, -4));
    // This takes a target, not a distance: from (3, -4) the pane lands on (7, 8) and not on (10,
    // 4).
    pane->MoveFrameTo(cPoint(7, 8), false);
    EXPECT_EQ(pane->GetFrameLocation(), cPoint(7, 8));
}

TEST(PaneState, GainFocusAsksFirst) {
    std::vector<std::string> log;
    cView root;
    cPane* pane = MakePane(&root, new HookPane(&log), 2, {0, 0}, {10, 10});
    auto* helper = new RecordingHelper(&log, "c");
    pane->AttachPaneHelper(helper);
    // Attaching also sets the helper's pointer back to its pane.
    EXPECT_EQ(helper->mHelperParent, pane);
    EXPECT_TRUE(pane->GainFocus());
    EXPECT_EQ(log, (std::vector<std::string>{"c:35:2", "2 GainFocusSelf"}));
    log.clear();
    // Handling 35 means refusing the focus: GainFocus then returns false and GainFocusSelf is
    // never reached.
    helper->handle = {35};
    EXPECT_FALSE(pane->GainFocus());
    EXPECT_EQ(log, std::vector<std::string>{"c:35:2"});
}

TEST(PaneState, APaneInNoWindowSendsNothing) {
    std::vector<std::string> log;
    cView root;
    root.AttachPaneHelper(new RecordingHelper(&log, "c"));
    cPane* pane = MakePane(&root, new HookPane(), 2, {0, 0}, {10, 10});
    // Sending goes by way of the window, so without one the message is dropped and the result is
    // false. Show messages do reach a helper on a root without a window, as ShowWaitsForTheView
    // relies on.
    EXPECT_FALSE(pane->SendPaneMessage(pane, kMsgPushButtonClick, 2, nullptr));
    EXPECT_TRUE(log.empty());
}

TEST(PaneState, DestroyingAPaneDeletesItsControllerAndLeavesItsView) {
    struct Counted : cPaneHelper {
        explicit Counted(int* n) : count(n) {}
        ~Counted() override { ++*count; }
        int* count;
    };
    // The counter lives outside the helper because it is read after the helper is gone.
    int deleted = 0;
    cView root;
    cPane* pane = MakePane(&root, new cPane, 2, {0, 0}, {10, 10});
    pane->AttachPaneHelper(new Counted(&deleted));
    ASSERT_EQ(root.GetSubPanes().Count(), 1);
    // The pane owns its helper and also takes itself out of its view; otherwise the root would
    // keep a pointer to a deleted pane.
    delete pane;
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(root.GetSubPanes().Count(), 0);
}

TEST(PaneState, PaneInfo) {
    cPane pane;
    pane.SetPaneInfo(cPaneInfo(4, {1, 2}, {3, 4}, L"Text", false, true));
    cPaneInfo info = pane.GetPaneInfo();
    EXPECT_EQ(info.mID, 4u);
    EXPECT_EQ(info.mLocation, cPoint(1, 2));
    EXPECT_EQ(info.mSize, cSize(3, 4));
    EXPECT_EQ(info.mDescriptor, L"Text");
    EXPECT_FALSE(info.mVisible);
    EXPECT_TRUE(info.mEnabled);
    // The size was given outright, so the height does not count as taken from the control.
    EXPECT_FALSE(info.mHeightFromControl);
    EXPECT_EQ(pane.GetActiveState(), cPane::kLatent);
    // The cStr and std::wstring overloads work on the same text: what is set through one is read
    // back through the other.
    cStr text;
    pane.GetDescriptor(text);
    EXPECT_EQ(text.Str_Length(), 4);
    EXPECT_TRUE(pane.SetDescriptor(cStr(u"Other")));
    std::wstring wide;
    pane.GetDescriptor(wide);
    EXPECT_EQ(wide, L"Other");
}

TEST(PaneState, WidgetQueries) {
    cView root;
    root.SetPaneInfo(cPaneInfo(1, {100, 50}, {300, 200}, L"", true, true));
    cPane* pane = MakePane(&root, new HookPane(nullptr, 22), 2, {10, 20}, {80, 22});
    pane->SetDescriptor(std::wstring(L"OK"));
    ULong id = 0;
    std::wstring text;
    cRect frame;
    bool visible = false, enabled = false;
    pane->GetWidget(id, text, frame, visible, enabled);
    EXPECT_EQ(id, 2u);
    EXPECT_EQ(text, L"OK");
    // Widget frames are relative to the view and hold edges, not sizes: the right edge is 10 + 80
    // and the bottom 20 + 22.
    EXPECT_EQ(frame, cRect(10, 20, 90, 42));
    EXPECT_TRUE(visible);
    // A latent enabled state counts as enabled.
    EXPECT_TRUE(enabled);
    // The id passed in is ignored. The frame is again relative to the view, so (5, 6) becomes
    // (105, 56), and the size is the difference of the edges, 105 - 5 by 36 - 6.
    pane->SetWidget(9, L"ignored", cRect(5, 6, 105, 36), false, false);
    EXPECT_EQ(pane->GetPaneID(), 2u);
    EXPECT_EQ(pane->GetFrameLocation(), cPoint(105, 56));
    EXPECT_EQ(pane->GetFrameSize(), cSize(100, 30));
    cSize bounds;
    pane->GetBounds(bounds);
    // The pane's standard height of 22 replaces the general 10; a plain pane below has no such
    // height and gives 10 by 10.
    EXPECT_EQ(bounds, cSize(10, 22));
    cPane plain;
    plain.GetBounds(bounds);
    EXPECT_EQ(bounds, cSize(10, 10));
    EXPECT_FALSE(plain.IsWidgetContainer());
    EXPECT_TRUE(root.IsWidgetContainer());
    EXPECT_TRUE(root.IsWidgetPassThrough());
}

// The layout-guide queries of a layout editor: widget geometry and the guides of a pane.
TEST(LayoutGuides, WidgetsAndPaneGuides) {
    cWidget top(nullptr, nullptr, {100, 50}, {400, 300});
    cWidget inner(&top, nullptr, {10, 20}, {60, 19});
    // A widget's location is given relative to its parent and reported with the parent's added:
    // 100 + 10 and 50 + 20.
    EXPECT_EQ(inner.GetLocation(), cPoint(110, 70));
    EXPECT_EQ(inner.GetFrame(false), cRect(110, 70, 170, 89));
    // With true the frame grows by 3 on each side: 110 - 3, 70 - 3, 170 + 3 and 89 + 3.
    EXPECT_EQ(inner.GetFrame(true), cRect(107, 67, 173, 92));
    // The region is passed in the same coordinates as the widget's frame but stored relative to
    // the widget, so (110, 70) becomes (0, 0).
    inner.AddHitRegion(cRect(110, 70, 120, 80));
    ASSERT_EQ(inner.mHitRegions.size(), 1u);
    EXPECT_EQ(inner.mHitRegions[0], cRect(0, 0, 10, 10));

    cPane pane;
    cGuides insideGuides;
    pane.AddWidgetGuides(inner, top, insideGuides, true);
    ASSERT_EQ(insideGuides.mGuides.size(), 4u);
    // Frames exclude their right and bottom edges while guides lie on the last pixel inside: 170 -
    // 1 here and 89 - 1 below.
    EXPECT_EQ(insideGuides.mGuides[1].from, cPoint(169, 70)) << "the right edge one pixel in";
    EXPECT_EQ(insideGuides.mGuides[3].to, cPoint(169, 88)) << "the bottom edge one pixel in";

    struct Case {
        const char* name;
        cPane* mine;
        cPane* other;
        Long margin;
    };
    cView a, b;
    cPane plain;
    // Just two views together use the narrower margin of 7; one view among the two is not enough.
    const Case kinds[] = {
        {"two panes", &plain, &plain, 8}, {"two views", &a, &b, 7}, {"a view and a pane", &a, &plain, 8}};
    for (const auto& c : kinds) {
        SCOPED_TRACE(c.name);
        cWidget w(nullptr, c.mine, {100, 100}, {50, 20});
        cWidget other(nullptr, c.other, {0, 0}, {10, 10});
        cGuides guides;
        pane.AddWidgetGuides(w, other, guides, false);
        ASSERT_EQ(guides.mGuides.size(), 8u) << "margin frame and four alignment lines; no text line";
        EXPECT_EQ(guides.mGuides[0].from, cPoint(100 - c.margin, 100 - c.margin));
        // Guides 0 to 3 are the margin frame and 4 to 7 the alignment lines, which reach 600 past
        // the widget: 100 - 600 = -500 at the top, and from the last pixel row 119 + 600 = 719.
        EXPECT_EQ(guides.mGuides[4].from, cPoint(100, -500));
        EXPECT_EQ(guides.mGuides[4].to, cPoint(100, 719));
        for (const auto& g : guides.mGuides) EXPECT_FALSE(g.textAlign);
    }
    // A push button obeys text alignment: a ninth line one pixel above the centred text line.
    cPushButton button;
    cWidget w(nullptr, &button, {100, 100}, {50, 20});
    cGuides guides;
    button.AddWidgetGuides(w, top, guides, false);
    ASSERT_EQ(guides.mGuides.size(), 9u);
    EXPECT_TRUE(guides.mGuides[8].textAlign);
    // The centre line is at 100 + 20 / 2 = 110, and the guide is one pixel above it.
    EXPECT_EQ(guides.mGuides[8].from, cPoint(-500, 109));
}
