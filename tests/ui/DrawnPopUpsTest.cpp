// The drawn choosers as the framework sees them: the part each makes inside itself, the
// line-size menu's items and its float-size spin box, the colour picker behind the colour
// popup, the pattern items, the arrowheads and the bar styles listed, and what their parts'
// messages become. The parts are stand-ins that keep a value; drawing is the platform tests'.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "RecordingControls.h"
#include "UITestSupport.h"
#include "core/color/cZOVColor.h"
#include "core/xml/CXMLObject.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/links/cLinkStyle.h"
#include "ui/control/IControlGraphicsHost.h"
#include "ui/control/cArrowPopUp.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cEditText.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cUpDown.h"

using namespace VADIZ;
using namespace uitest;

namespace {

// A popup part that counts its Validate calls; its value is the framework's own.
class PartPopUp : public cPopUpMenu {
public:
    // Const like the method it overrides, which is why the counter it raises has to be mutable. It
    // answers true each time, so validation does not hold up a test.
    bool RawValidate() const override {
        ++validated;
        return true;
    }
    mutable int validated = 0;
};

// Gives the controls under test parts the tests can steer. The arrow test casts its part straight
// to PartPopUp to read the counter, so it depends on CreatePopUpMenuControl returning that class.
class PopUpFactory : public RecordingFactory {
public:
    cPopUpMenu* CreatePopUpMenuControl() const override { return new PartPopUp; }
    cUpDown* CreateUpDownControl() const override { return new cUpDown; }
};

// Answers the colour picker with a colour, or cancels.
class ScriptedPicker : public IColorPickerHost {
public:
    // The picker registers itself for as long as it lives and puts null back in the destructor, so
    // no pointer to a dead stack object stays behind for a later test. One instance at a time: a
    // second would replace the first.
    ScriptedPicker() { ColorPickerHost_Set(this); }
    ~ScriptedPicker() override { ColorPickerHost_Set(nullptr); }
    bool PickColor(const RGBColor& initial, const char*, RGBColor* chosen) override {
        // Counted before the cancel check, so a cancelled request counts as well. The colour test
        // relies on this when it expects 2 after one choice and one cancel.
        ++asked;
        shown = initial;
        // On cancel the output colour is left untouched; the caller has to go by the return value
        // and keep the colour it had.
        if (cancel) return false;
        *chosen = answer;
        return true;
    }
    RGBColor answer{0xFFFF, 0, 0}, shown;
    bool cancel = false;
    int asked = 0;
};

// Fixture for one control with ID 9 in a recording window. The tests drive the control through its
// part's messages and read the outcome from the control and from the window's log.
class DrawnPopUps : public testing::Test {
protected:
    // Builds the XML for a single element, places the extra child elements after its pane info,
    // and looks the control up again by ID 9. Callers check the result for null before using it.
    template <class T>
    T* Load(const std::string& element, const std::string& children = "", Long width = 100) {
        win.Load("<" + element + "><paneinfo id=\"9\"><framesize width=\"" + std::to_string(width) +
                 "\" height=\"19\"/><framelocation x=\"20\" y=\"30\"/></paneinfo>" + children + "</" +
                 element + ">");
        return win.Find<T>(9);
    }
    // The part reports a choice of the item, as the platform does.
    static void Choose(cPopUpMenu* part, Long item) {
        // The value goes in before the message is sent, because the control that handles the click
        // takes the chosen item from the part. In the reverse order it would see the previous
        // item.
        part->SetControlValue(item);
        part->HandleEvent(part, kMsgClick, part->GetPaneID(), nullptr);
    }
    static Long Ask(cPane* part, MessageID msg) {
        // Starts at -1 so that a message nobody answers cannot pass for a real count, not even for
        // a count of 0.
        Long count = -1;
        part->HandleEvent(part, msg, part->GetPaneID(), &count);
        return count;
    }
    // Declared before the window, so the factory exists when the window is constructed and, as
    // members are destroyed in reverse order, is still there when the window goes.
    PopUpFactory factory;
    ControlWindow win;
};

}  // namespace

TEST_F(DrawnPopUps, EachMakesItsPartOverItsWholeArea) {
    struct Case {
        const char* element;
    } cases[] = {{"colorpopup"}, {"patternpopup"}, {"linesizepopup"}, {"arrowpopup"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // A new window for each element, since all four controls use ID 9 and their parts ID 9000;
        // in a shared window the lookups could find the pane of an earlier case.
        ControlWindow w;
        w.Load(
            std::string("<") + c.element +
            "><paneinfo id=\"9\"><framesize width=\"100\" height=\"19\"/><framelocation x=\"20\" y=\"30\"/>"
            "</paneinfo></" +
            c.element + ">");
        auto* control = w.Find<cControl>(9);
        ASSERT_NE(control, nullptr);
        cPane* part = w.window.FindPaneByID(9000);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetSuperView(), control);
        // The part is a child of the control yet carries the same location, 20 and 30, not an
        // offset of 0 from its parent.
        EXPECT_EQ(part->GetPaneInfo().mLocation, control->GetPaneInfo().mLocation);
        // Compared with the control and not with the 19 in the XML, because the line-size popup
        // replaces that height with its own.
        EXPECT_EQ(part->GetFrameSize(), control->GetFrameSize());
        // The enabled window enables the part, which was made in its disabled look.
        EXPECT_TRUE(part->IsEnabled());
        // Owner drawing is asked only of parts that are menus. The colour popup hands out its part
        // as a plain custom control, so the cast decides whether the check applies.
        if (auto* menu = dynamic_cast<cPopUpMenu*>(part)) {
            EXPECT_TRUE(menu->IsOwnerDraw());
        }
        // Creating again makes nothing more.
        control->Create();
        EXPECT_EQ(w.window.FindPaneByID(9000), part);
    }
}

// The menu always has 7 items: the zero item when shown, the hairline when shown, then widths.
TEST_F(DrawnPopUps, LineSizeItemsFollowTheZeroAndHairlineSettings) {
    struct Case {
        const char* what;
        const char* children;
        std::vector<Long> sizes;  // of items 1 to 7
    } cases[] = {
        {"defaults", "", {-1, 1, 2, 3, 4, 5, 6}},
        {"zero, no hairline",
         "<showzero value=\"true\"/><showhairline value=\"false\"/>",
         {0, 1, 2, 3, 4, 5, 6}},
        {"zero and hairline", "<showzero value=\"true\"/>", {0, -1, 1, 2, 3, 4, 5}},
        {"widths only", "<showhairline value=\"false\"/>", {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlWindow w;
        w.Load(std::string(
                   "<linesizepopup><paneinfo id=\"9\"><framesize width=\"60\" height=\"19\"/></paneinfo>") +
               c.children + "</linesizepopup>");
        auto* popup = w.Find<cLineSizePopUp>(9);
        ASSERT_NE(popup, nullptr);
        cPopUpMenu* part = popup->GetPopUpPart();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(Ask(part, kMsgPopUpNumItems), 7);
        for (Long item = 1; item <= 7; ++item) {
            SCOPED_TRACE(item);
            const Long size = c.sizes[size_t(item - 1)];
            // The two conversions must be inverses for every item. With the defaults the hairline,
            // -1, takes item 1 and shifts the widths by one, so item 4 is size 3; with zero and
            // hairline both shown, item 4 is size 2.
            EXPECT_EQ(popup->LineSizeFromControlValue(item), size);
            EXPECT_EQ(popup->ControlValueFromLineSize(size), item);
        }
        // Nothing chosen gives the stored size.
        popup->SetLineSize(4);
        EXPECT_EQ(popup->LineSizeFromControlValue(0), 4);
        // The menu is never narrower than 90.
        cSize size;
        // The frame is only 60 wide, so the 90 can come only from the lower limit. The height of
        // 17 is the popup's adjusted height, not the 19 of the layout.
        part->HandleEvent(part, kMsgPopUpMeasureItems, part->GetPaneID(), &size);
        EXPECT_EQ(size, cSize(90, 17));
    }
}

TEST_F(DrawnPopUps, ALineSizeChoiceIsReportedAsASize) {
    auto* popup = Load<cLineSizePopUp>("linesizepopup");
    ASSERT_NE(popup, nullptr);
    cPopUpMenu* part = popup->GetPopUpPart();
    ASSERT_NE(part, nullptr);
    // The layout's height gives way to the Mac height.
    EXPECT_EQ(popup->GetFrameSize().height, 17);
    EXPECT_TRUE(popup->SetLineSize(3));
    // By default item 1 is the hairline and item 2 is size 1, which puts size 3 on item 4.
    EXPECT_EQ(part->GetControlValue(), 4);
    Choose(part, 1);
    EXPECT_EQ(popup->GetLineSize(), -1);
    // One entry, though the size was also set by SetLineSize above: setting a size from code is
    // silent, and only a choice reports. The entry ends in 9, the popup's ID, so the window hears
    // from the popup and not from its part.
    EXPECT_EQ(win.Sent(kMsgLineSizePopUpClick), std::vector<std::string>{"w:107:9"});
    // The hairline given as 25 comes back as 25.
    popup->SetLineSize(25);
    EXPECT_EQ(part->GetControlValue(), 1);
    // What item 1 yields depends on the stored size. From 3 it gave -1; from 25, which is already
    // shown as the hairline, choosing it again must leave 25 alone.
    Choose(part, 1);
    EXPECT_EQ(popup->GetLineSize(), 25);
    Choose(part, 7);
    EXPECT_EQ(popup->GetLineSize(), 6);
    // The part's focus and menu messages become the popup's or end here.
    struct Case {
        MessageID in;
        // Null means the message must stop at the popup. The whole log is compared below, so any
        // other message that got through would fail the case too.
        const char* out;
    } cases[] = {
        {kMsgGainFocus, "w:108:9"}, {kMsgLoseFocus, "w:109:9"}, {kMsgSetup, nullptr},
        {kMsgUnused38, nullptr},    {kMsgUnused39, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.in));
        win.log.clear();
        part->HandleEvent(part, c.in, part->GetPaneID(), nullptr);
        EXPECT_EQ(win.log, c.out ? std::vector<std::string>{c.out} : std::vector<std::string>{});
    }
}

// Hundredths of a point in a spin box of quarter steps; typed points are rounded to the
// hundredth (0.29 and 0.57 are held as doubles just below them).
TEST_F(DrawnPopUps, FloatSizeIsASpinBoxOfPoints) {
    auto* popup = Load<cLineSizePopUp>("linesizepopup", "<floatsize value=\"true\"/>");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetPopUpPart(), nullptr);
    cSpinBox* spin = popup->GetSpinPart();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(popup->GetFrameSize().height, 13);
    EXPECT_EQ(spin->GetStep(), 0.25);
    EXPECT_EQ(spin->GetEditText()->GetFormatChecker().mNumberType, cFormatChecker::kFloat);
    EXPECT_EQ(spin->GetEditText()->GetFormatChecker().mMin, 0);
    // In float mode the size is itself the control value, with no item numbers in between: 150
    // stays 150 and shows as 1.5 points.
    EXPECT_EQ(popup->ControlValueFromLineSize(150), 150);
    EXPECT_TRUE(popup->SetLineSize(150));
    EXPECT_DOUBLE_EQ(spin->GetFloat(), 1.5);
    // True steps upward, by one step of 0.25: 1.5 becomes 1.75.
    spin->ChangeValue(true);
    EXPECT_DOUBLE_EQ(spin->GetFloat(), 1.75);
    struct Case {
        const wchar_t* typed;
        // Truncating would lose a hundredth here: 0.29 times 100 comes out just under 29 in
        // doubles and would be cut to 28. Likewise 0.57 would give 56.
        Long size;
    } cases[] = {{L"0.29", 29}, {L"0.57", 57}, {L"1.75", 175}, {L"2", 200}, {L"0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.typed).size() << " characters");
        win.log.clear();
        spin->GetEditText()->RawSetDescriptor(c.typed);
        // The field's text is set directly and the test delivers the modified message itself, with
        // the edit field as sender. The spin box must pass it on so that the popup takes the new
        // size and reports exactly once.
        spin->HandleEvent(spin->GetEditText(), kMsgEditTextModified, spin->GetEditText()->GetPaneID(),
                          nullptr);
        EXPECT_EQ(popup->GetLineSize(), c.size);
        EXPECT_EQ(win.Sent(kMsgLineSizePopUpClick).size(), 1u);
    }
    // An empty field keeps the size.
    spin->GetEditText()->RawSetDescriptor(L"");
    spin->HandleEvent(spin->GetEditText(), kMsgEditTextModified, spin->GetEditText()->GetPaneID(), nullptr);
    EXPECT_EQ(popup->GetLineSize(), 0);
}

// Two attributes are moved off their defaults and two left alone. Only the changed ones may appear
// in the output, and a new object that reads it must end up with the same settings.
TEST_F(DrawnPopUps, LineSizeAttributesAreWrittenOnlyWhenNotDefault) {
    auto* popup =
        Load<cLineSizePopUp>("linesizepopup", "<showzero value=\"true\"/><longwords value=\"false\"/>");
    ASSERT_NE(popup, nullptr);
    cResourceParser parser;
    std::unique_ptr<XML::CXMLObject> out(
        XML::CXMLGenericObject::CreateInstance(std::string("linesizepopup")));
    popup->WriteAttributes(parser, *out);
    for (const auto& [name, written] : {std::pair{"showzero", true}, std::pair{"longwords", true},
                                        std::pair{"showhairline", false}, std::pair{"floatsize", false}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(out->FindEmbeddedChild(std::string(name), false) != nullptr, written);
    }
    cLineSizePopUp back;
    back.ReadAttributes(parser, *out);
    EXPECT_TRUE(back.mShowZero);
    EXPECT_FALSE(back.mLongWords);
    // The hairline setting was not written, so this true comes from the new object's own default.
    // Changing that default would change what existing layouts without the element mean.
    EXPECT_TRUE(back.mShowHairline);
}

TEST_F(DrawnPopUps, TheColourPopUpAsksThePickerAndAlwaysReports) {
    ScriptedPicker picker;
    auto* popup = Load<cColorPopUp>("colorpopup");
    ASSERT_NE(popup, nullptr);
    cCustomControl* part = popup->GetPart();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->IsWantFocus());
    EXPECT_EQ(popup->GetColor(), cZOVColor::black);
    // The part and the control both get the setup broadcast.
    win.window.BroadcastPaneMessage(kMsgSetup, nullptr);
    EXPECT_EQ(win.Sent(kMsgColorPopUpSetup).size(), 2u);
    // The order matters: the first round picks red, and the cancelled round then expects red to be
    // kept. The click is reported in both rounds, so a listener cannot take the message as proof
    // that the colour changed.
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "chosen");
        picker.cancel = cancel;
        win.log.clear();
        part->HandleEvent(part, kMsgClick, part->GetPaneID(), nullptr);
        EXPECT_EQ(win.Sent(kMsgColorPopUpClick), std::vector<std::string>{"w:68:9"});
        EXPECT_EQ(popup->GetColor(), cZOVColor(0xFFFF, 0, 0, true));
    }
    EXPECT_EQ(picker.asked, 2);
    // A disabled part asks nothing and reports nothing.
    popup->Disable();
    win.log.clear();
    part->HandleEvent(part, kMsgClick, part->GetPaneID(), nullptr);
    EXPECT_EQ(picker.asked, 2);
    EXPECT_TRUE(win.Sent(kMsgColorPopUpClick).empty());
}

TEST_F(DrawnPopUps, APatternChoiceTakesTheItemsPattern) {
    auto* popup = Load<cPatternPopUp>("patternpopup");
    ASSERT_NE(popup, nullptr);
    cPopUpMenu* part = popup->GetPart();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(Ask(part, kMsgPopUpNumItems), 58);
    cSize size;
    part->HandleEvent(part, kMsgPopUpMeasureItems, part->GetPaneID(), &size);
    // Unlike the line-size menu, which has a minimum width, this menu's items are measured as
    // exactly the popup's frame.
    EXPECT_EQ(size, popup->GetFrameSize());
    popup->SetPatID(0);
    EXPECT_EQ(part->GetControlValue(), 1);
    std::set<Int> patterns;
    // Takes items from the start, middle and end of the 58 and leaves item 1 for last. The set
    // rejects a value it already holds, so a pattern shared by two of these items fails the
    // insert.
    for (Long item : {Long(2), Long(10), Long(58), Long(1)}) {
        SCOPED_TRACE(item);
        win.log.clear();
        Choose(part, item);
        // Item 1 is no pattern; every other item has a pattern of its own.
        EXPECT_EQ(popup->GetPatID() == 0, item == 1);
        EXPECT_TRUE(patterns.insert(popup->GetPatID()).second);
        EXPECT_EQ(part->GetControlValue(), item);
        EXPECT_EQ(win.Sent(kMsgPatternPopUpClick), std::vector<std::string>{"w:128:9"});
        // Setting the pattern just read must lead back to the same item, which checks the lookup
        // from pattern to item as well as the one from item to pattern.
        popup->SetPatID(popup->GetPatID());
        EXPECT_EQ(part->GetControlValue(), item);
    }
}

// Items 2 to 7 carry the head at the end (code 3), 8 to 13 at the start (2), 14 to 19 at both
// ends (4); a filled head's fill becomes its offset.
TEST_F(DrawnPopUps, ArrowheadsAndCodesChooseTheirItems) {
    auto* popup = Load<cArrowPopUp>("arrowpopup");
    ASSERT_NE(popup, nullptr);
    cPopUpMenu* part = popup->GetPart();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(Ask(part, kMsgPopUpNumItems), 7);
    const int before = static_cast<PartPopUp*>(part)->validated;
    popup->Set_ArrowType(1);
    // Changing the type must validate the part once, no more and no less, hence a count taken just
    // before the call.
    EXPECT_EQ(static_cast<PartPopUp*>(part)->validated, before + 1);
    // Type 1 lists the no-head item and three groups of six, 19 in all; type 0 lists the no-head
    // item and one group, 7 in all.
    EXPECT_EQ(Ask(part, kMsgPopUpNumItems), 19);
    // Back to the short list, yet the cases below still expect values up to 19: the item numbers
    // are the same for both types, whatever the menu lists.
    popup->Set_ArrowType(0);

    const Double quarter = std::numbers::pi / 4, sixth = std::numbers::pi / 6;
    // For a head of length 8 at a sixth of pi: 8 times 0.866 is 6.93, half of that 3.46, plus 0.5
    // is 3.96, truncated to 3. Fills of 5 and of 1 both come back as this 3.
    const Int filledOffset = Int(std::trunc(8 * std::cos(sixth) / 2.0 + 0.5));
    struct Case {
        const char* what;
        Long code;
        Double angle;
        // NilI stands for an open head, 0 for a closed one and other values for a filled one.
        // Within a group of six the open quarter adds 0, the closed quarter 1, the open sixth 3
        // and the filled sixth 5, so a filled sixth at both ends is 14 + 5 = 19.
        Int fill;
        Long item;
        Int fillBack;
    } cases[] = {
        {"open quarter at the end", 3, quarter, NilI, 2, NilI},
        {"closed quarter at the start", 2, quarter, 0, 9, 0},
        {"filled sixth at the start", 2, sixth, 5, 13, filledOffset},
        {"filled sixth at both ends", 4, sixth, 1, 19, filledOffset},
        {"an unknown code is the end", 7, sixth, NilI, 5, NilI},
        {"no head", 1, sixth, 0, 1, 0},
        {"no angle", 3, NilD, 0, 1, 0},
        {"an angle no item has", 3, 0.3, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rArrwHd head;
        head.halfAngle = c.angle;
        head.notch = c.fill;
        popup->SetArrow(c.code, head);
        EXPECT_EQ(part->GetControlValue(), c.item);
        rArrwHd back;
        const Long code = popup->GetArrow(back);
        // Whatever made the head impossible, whether code, missing angle or unlisted angle, it
        // reads back the same way: code 1 and no angle.
        if (c.item == 1) {
            EXPECT_EQ(code, 1);
            EXPECT_EQ(back.halfAngle, NilD);
            continue;
        }
        EXPECT_EQ(code, c.code == 7 ? 3 : c.code);
        // An exact comparison of doubles, so the angle has to come back as the very value computed
        // above from pi, not as a near one.
        EXPECT_EQ(back.halfAngle, c.angle);
        EXPECT_EQ(back.length, 8);
        EXPECT_EQ(back.notch, c.fillBack);
    }
    // A choice from the menu becomes the value.
    Choose(part, 15);
    // Item 15 is the second of the group that starts at 14, a head at both ends, hence code 4.
    rArrwHd head;
    EXPECT_EQ(popup->GetArrow(head), 4);
    // The log has not been cleared in this test, so a count of 1 also shows that the SetArrow and
    // Set_ArrowType calls before it reported nothing.
    EXPECT_EQ(win.Sent(kMsgArrowPopUpClick).size(), 1u);
}

namespace {

// Lists the styles it is given and counts the samples it draws.
class ListedStyles : public IControlGraphicsHost {
public:
    ListedStyles() { ControlGraphicsHost_Set(this); }
    ~ListedStyles() override { ControlGraphicsHost_Set(nullptr); }
    // Replaces the caller's list with the scripted one, whichever document is passed. A test can
    // therefore change the styles without touching the document.
    void ListBarStyles(cVPlnDB&, std::vector<cBarStyleEntry>& out) override { out = styles; }
    void DrawBarSample(ZOV::DrawingContext&, cVPlnDB&, const cBarSample& sample) override {
        drawn.push_back(sample.mStyleID);
    }
    void DrawLinkSample(ZOV::DrawingContext&, const cLinkStyle&, const cRect&, bool, bool, bool) override {}
    std::vector<cBarStyleEntry> styles;
    std::vector<UInt> drawn;
};

// Adds a document and a scripted style list to the popup fixture. The document is not made current
// here, so each test decides whether a popup finds one; MakeCurrent has to run before the popup is
// loaded.
class BarPopUps : public DrawnPopUps {
protected:
    void SetUp() override {
        INIT_DBMgr();
        mDocument = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
        // Each entry is a style ID and a flag that marks milestones: 3 and 8 are bars, 5 and 9
        // milestones.
        host.styles = {{3, false}, {5, true}, {8, false}, {9, true}};
    }
    void TearDown() override {
        // The manager has to drop the document while it is still alive; mDocument lets go of it
        // only after this, when the fixture is destroyed.
        if (wDBMgr) wDBMgr->DBMgr_Forget_DB(mDocument.get());
    }
    void MakeCurrent() { wDBMgr->DBMgr_Set_CurDB(mDocument.get()); }
    ListedStyles host;
    ZOV::RetainPointer<cVPlnDB> mDocument;
};

}  // namespace

// MakeCurrent is left out on purpose. The popup itself still loads, but without a part, and it
// refuses a value by returning false instead of failing.
TEST_F(BarPopUps, WithoutADocumentThereIsNoPart) {
    auto* popup = Load<cBarPopUp>("barpopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetPart(), nullptr);
    EXPECT_EQ(popup->GetDocument(), nullptr);
    EXPECT_FALSE(popup->SetControlValue(3));
}

TEST_F(BarPopUps, TheModeChoosesTheStylesListed) {
    MakeCurrent();
    struct Case {
        const char* what;
        const char* children;
        // Item number to style ID. Items run from 1 without gaps over the styles that pass the
        // mode, in the order the host lists them; the undefined style, ID 0, takes item 1 when
        // shown and moves the rest down by one.
        std::map<Long, UInt> items;
    } cases[] = {
        {"bars", "", {{1, 3}, {2, 8}}},
        {"milestones after the undefined style",
         "<mode value=\"milestone\"/><undefined value=\"true\"/>",
         {{1, 0}, {2, 5}, {3, 9}}},
        {"all", "<mode value=\"all\"/>", {{1, 3}, {2, 5}, {3, 8}, {4, 9}}},
        {"an unknown word leaves the mode", "<mode value=\"gantt\"/>", {{1, 3}, {2, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlWindow w;
        w.Load(
            std::string("<barpopup><paneinfo id=\"9\"><framesize width=\"100\" height=\"19\"/></paneinfo>") +
            c.children + "</barpopup>");
        auto* popup = w.Find<cBarPopUp>(9);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->GetDocument(), mDocument.get());
        ASSERT_NE(popup->GetPart(), nullptr);
        EXPECT_EQ(popup->GetStyleMap(), c.items);
        EXPECT_EQ(Ask(popup->GetPart(), kMsgPopUpNumItems), Long(c.items.size()));
    }
}

TEST_F(BarPopUps, AStyleChoosesItsItemOrTheFirst) {
    MakeCurrent();
    auto* popup = Load<cBarPopUp>("barpopup", "<mode value=\"milestone\"/><undefined value=\"true\"/>");
    ASSERT_NE(popup, nullptr);
    cPopUpMenu* part = popup->GetPart();
    ASSERT_NE(part, nullptr);
    struct Case {
        // Style 3 exists but is a bar, which milestone mode does not list, and 77 does not exist.
        // Both land on item 1, the undefined style, and read back as 0 and not as the number
        // given.
        Long style, item, value;
    } cases[] = {{9, 3, 9}, {0, 1, 0}, {5, 2, 5}, {3, 1, 0}, {77, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_TRUE(popup->SetControlValue(c.style));
        EXPECT_EQ(part->GetControlValue(), c.item);
        EXPECT_EQ(popup->GetControlValue(), c.value);
    }
    Choose(part, 2);
    EXPECT_EQ(popup->GetControlValue(), 5);
    // A single entry after five SetControlValue calls: like the other popups, this one reports
    // choices and stays silent when code sets the value.
    EXPECT_EQ(win.Sent(kMsgBarPopUpClick), std::vector<std::string>{"w:46:9"});
    // Styles added to the document show after the map is rebuilt.
    host.styles.push_back({12, true});
    // The popup works from a map it keeps, so new styles count only after this call. The 4 entries
    // are then the undefined style, 5, 9 and 12.
    popup->UpdateStyleMap();
    EXPECT_EQ(popup->GetStyleMap().size(), 4u);
}

TEST_F(BarPopUps, ASampleBarFitsItsItem) {
    MakeCurrent();
    auto* popup = Load<cBarPopUp>("barpopup");
    ASSERT_NE(popup, nullptr);
    struct Case {
        Long height;
        // In these cases the bar height is the item height less 2, taken down to an odd number: 20
        // gives 18 and then 17, while 21 gives 19 at once. The offsets are odd as well.
        Int maxHeight, maxOffset;
    } cases[] = {{20, 17, 5}, {21, 19, 5}, {17, 15, 3}, {24, 21, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        cBarSample bar;
        popup->GetGraphBar(8, cRect(10, 0, 110, c.height), &bar);
        EXPECT_EQ(bar.mStyleID, 8);
        EXPECT_EQ(bar.mMaxHeight, c.maxHeight);
        EXPECT_EQ(bar.mMaxOffset, c.maxOffset);
        // The sample is inset at the sides only, by 1 on the left (10 to 11) and 2 on the right
        // (110 to 108); the vertical extent stays that of the item.
        EXPECT_EQ(bar.mRect, cRect(11, 0, 108, c.height));
    }
}

// Here the mode appears in the output even at its default, unlike the line-size popup's settings,
// while the undefined setting is still left out when it is off.
TEST_F(BarPopUps, TheModeIsAlwaysWritten) {
    cBarPopUp popup;
    cResourceParser parser;
    std::unique_ptr<XML::CXMLObject> out(XML::CXMLGenericObject::CreateInstance(std::string("barpopup")));
    popup.WriteAttributes(parser, *out);
    const XML::CXMLObject* mode = out->FindEmbeddedChild(std::string("mode"), false);
    ASSERT_NE(mode, nullptr);
    std::string word;
    EXPECT_TRUE(mode->GetAttribute("value", word));
    EXPECT_EQ(word, "bar");
    EXPECT_EQ(out->FindEmbeddedChild(std::string("undefined"), false), nullptr);
}
