/*
 * Covers static texts, group boxes, tabs and custom controls from layout to behaviour: what is
 * read and written, which messages reach the controller, where the focus goes and which guides a
 * layout editor gets. Tests with a window load a layout into it and then compare recorded lists:
 * log holds what the controller heard as tag, message number and pane id, platform holds what the
 * controls themselves carried out, and imp records calls on the window's platform side. The
 * factory is declared ahead of the window so that it outlives the controls inside. Loading can
 * fill these lists too, so they are cleared where only the next step counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingControls.h"
#include "UITestSupport.h"
#include "core/xml/CXMLObject.h"
#include "ui/control/cCustomGroupBox.h"
#include "ui/control/cGroupBox.h"
#include "ui/except/cKeys.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/pane/cWidget.h"

using namespace VADIZ;
using uitest::ControlWindow;
using uitest::Layout;
using uitest::ParseAs;
using uitest::RecordingFactory;

namespace {

// The element of that name written for the object, or null.
const XML::CXMLObject* PassiveControlsWritten(const IXMLResource& object, XML::CXMLGenericObject& root,
                                              const char* name) {
    // Writing is a side effect that callers build on: root holds the whole written object
    // afterwards and can be searched for other elements. The returned pointer is into root and
    // lives no longer than it does.
    cResourceParser parser;
    object.Write(parser, root);
    return root.FindEmbeddedChild(std::string(name), true);
}

}  // namespace

TEST(StaticText, DoubleClicksAndItsOwnMessages) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(
        R"(<statictext><paneinfo id="5" descriptor="Name:"><framesize width="60"/></paneinfo></statictext>)");
    auto* label = w.Find<cStaticText>(5);
    ASSERT_NE(label, nullptr);
    // The layout gives a width only; 17 is the static text's standard height.
    EXPECT_EQ(label->GetFrameSize(), cSize(60, 17));
    EXPECT_EQ(label->GetControlType(), FOUR_CC("stat"));
    // The platform reports the click count: the first click of a double click, then the second.
    EXPECT_TRUE(label->ReportClick(1, nullptr, false));
    EXPECT_TRUE(label->ReportClick(2, nullptr, false));
    w.window.SendPaneMessage(label, kMsgSetup, 5, nullptr);
    // Click, double click and setup reach the controller under the static text's own numbers 159,
    // 160 and 161, and no generic message appears beside them.
    EXPECT_EQ(w.log, (std::vector<std::string>{"w:159:5", "w:160:5", "w:161:5"}));
}

TEST(StaticText, TruncationAndFontAreReadAndWritten) {
    FakeViewObjectFactory factory;
    struct Case {
        const char* truncate;
        Long mode;
        const char* written;
    } cases[] = {{"path", 3, "path"}, {"end", 2, "end"}, {"none", 1, nullptr}, {"middle", 1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.truncate);
        auto label =
            ParseAs<cStaticText>(Layout(std::string(R"(<statictext><font size="12" just="right"/>)") +
                                        "<truncate value=\"" + c.truncate + "\"/></statictext>"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetTruncation(), c.mode);
        EXPECT_EQ(label->GetFontFormat().mSize, 12);
        EXPECT_EQ(label->GetFontFormat().mJust, cFontFormat::kRight);
        // A new root for each case keeps an element written for an earlier one from being found.
        XML::CXMLGenericObject root("resource");
        const XML::CXMLObject* truncate = PassiveControlsWritten(*label, root, "truncate");
        std::string value;
        if (c.written) {
            ASSERT_NE(truncate, nullptr);
            truncate->GetAttribute("value", value);
            EXPECT_EQ(value, c.written);
        } else {
            EXPECT_EQ(truncate, nullptr);
        }
        const XML::CXMLObject* font = root.FindEmbeddedChild(std::string("font"), true);
        ASSERT_NE(font, nullptr);
        EXPECT_TRUE(font->GetAttribute("size", value));
        EXPECT_EQ(value, "12");
    }
}

TEST(GroupBox, ACustomBoxIsMadeOfATitleAndARule) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(R"(<groupbox><paneinfo id="7" descriptor="Options"><framesize width="200" height="90"/>
              <framelocation x="10" y="20"/></paneinfo>
              <checkbox><paneinfo id="8"><framesize width="80"/><framelocation x="10" y="20"/></paneinfo></checkbox>
              </groupbox>)");
    auto* group = w.Find<cGroupBox>(7);
    ASSERT_NE(group, nullptr);
    // The layout names no style, so custom is the default.
    EXPECT_EQ(group->GetStyle(), cGroupBox::kCustomStyle);
    auto* inner = dynamic_cast<cCustomGroupBox*>(group->GetInnerBox());
    ASSERT_NE(inner, nullptr);
    // Ids of the inner parts come from multiplying by 1000: the group box 7 gives 7000, and that
    // gives 7000000 for the title and the rule. These two share an id, so they are reached through
    // GetTitle and GetRule and not by a search.
    EXPECT_EQ(inner->GetPaneID(), 7000u);
    EXPECT_EQ(inner->GetFrameLocation(), cPoint(10, 20)) << "at the group box's own place";
    ASSERT_NE(inner->GetTitle(), nullptr);
    ASSERT_NE(inner->GetRule(), nullptr);
    EXPECT_EQ(inner->GetTitle()->GetPaneID(), 7000000u);
    EXPECT_EQ(inner->GetRule()->GetPaneID(), 7000000u);
    EXPECT_EQ(inner->GetTitle()->GetFrameSize(), cSize(200, 14));
    EXPECT_EQ(inner->GetRule()->GetFrameSize(), cSize(200, 2));
    // The rule starts where the title ends: 20 + 14 = 34.
    EXPECT_EQ(inner->GetRule()->GetFrameLocation(), cPoint(10, 34));
    std::wstring text;
    inner->GetTitle()->GetDescriptor(text);
    EXPECT_EQ(text, L"Options");
    // The group box has no platform control of its own to offer and passes on that of its inner
    // box.
    EXPECT_EQ(group->GetControlRef(), inner->GetControlRef());
    EXPECT_EQ(group->GetRootControlRef(), w.window.GetRootControlRef()) << "custom boxes embed nothing";
    // The check box lies relative to the group box, which is at (10, 20): 10 + 10 and 20 + 20.
    EXPECT_EQ(w.Find<cCheckBox>(8)->GetFrameLocation(), cPoint(20, 40));

    // A new title for the group box goes through the inner box to the static text that shows it.
    EXPECT_TRUE(group->SetDescriptor(std::wstring(L"Choices")));
    inner->GetTitle()->GetDescriptor(text);
    EXPECT_EQ(text, L"Choices");
    group->Create();
    EXPECT_EQ(group->GetInnerBox(), inner) << "a second creation makes nothing";

    // The controller hears the setup of the group box and of its inner box as 104.
    w.log.clear();
    w.window.BroadcastPaneMessage(kMsgSetup, nullptr);
    const std::vector<std::string> setups = w.Sent(104);
    EXPECT_EQ(setups, (std::vector<std::string>{"w:104:7", "w:104:7000"}));
    // 161 is the setup message of a static text, here the title. The shared id 7000000 turns up
    // once under each of the two numbers.
    EXPECT_EQ(w.Sent(161), (std::vector<std::string>{"w:161:7000000"}));
    EXPECT_EQ(w.Sent(153), (std::vector<std::string>{"w:153:7000000"}));

    // The inner box and its parts are made again on reading, not written back.
    XML::CXMLGenericObject root("resource");
    cResourceParser parser;
    group->Write(parser, root);
    EXPECT_EQ(root.FindEmbeddedChild(std::string("customgroupbox"), true), nullptr);
    // Custom is the default style and is left out as well. The check box came from the layout and
    // has to be written.
    EXPECT_EQ(root.FindEmbeddedChild(std::string("style"), true), nullptr);
    EXPECT_NE(root.FindEmbeddedChild(std::string("checkbox"), true), nullptr);
}

namespace {

struct GroupBoxSetups : uitest::RecordingHelper {
    using RecordingHelper::RecordingHelper;
    // Both ids are kept because they differ on the second call: the box is still 7 while the
    // message carries the inner box's 7000. False leaves the message unhandled.
    bool HandleGroupBoxSetup(cGroupBox* box, ULong id) override {
        setups.push_back(std::to_string(box->GetPaneID()) + "/" + std::to_string(id));
        return false;
    }
    std::vector<std::string> setups;
};

}  // namespace

// The controller's handler runs for the group box and for its inner box, each time with the
// group box as its pane.
TEST(GroupBox, TheSetupHandlerSeesTheGroupBoxTwice) {
    for (const char* style : {"custom", "system"}) {
        SCOPED_TRACE(style);
        RecordingFactory factory;
        ControlWindow w;
        auto* setups = new GroupBoxSetups(nullptr, "w");
        // The new helper is attached before the old one is deleted, so the window does not point
        // at a deleted helper in between. Attaching leaves the old one to the caller, and w.helper
        // has to follow because the window's fixture keeps using it.
        w.window.AttachPaneHelper(setups);
        delete w.helper;
        w.helper = setups;
        w.Load(std::string(R"(<groupbox><paneinfo id="7"/><style value=")") + style + "\"/></groupbox>");
        // Drops what loading has recorded, so that the broadcast alone is compared.
        setups->setups.clear();
        w.window.BroadcastPaneMessage(kMsgSetup, nullptr);
        EXPECT_EQ(setups->setups, (std::vector<std::string>{"7/7", "7/7000"}));
    }
}

TEST(GroupBox, ASystemBoxEmbedsTheGroupsControls) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(R"(<groupbox><paneinfo id="7"><framesize width="200" height="90"/></paneinfo>
              <style value="system"/></groupbox>)");
    auto* group = w.Find<cGroupBox>(7);
    ASSERT_NE(group, nullptr);
    // The style decides the class of the inner box, but its id follows the same rule: 7 times
    // 1000.
    auto* inner = dynamic_cast<cSystemGroupBox*>(group->GetInnerBox());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetPaneID(), 7000u);
    EXPECT_EQ(group->GetControlType(), FOUR_CC("grup"));
    EXPECT_EQ(inner->GetControlType(), FOUR_CC("sgrp"));
    XML::CXMLGenericObject root("resource");
    // Unlike custom, the system style is not the default and so must appear in the written
    // element.
    const XML::CXMLObject* style = PassiveControlsWritten(*group, root, "style");
    ASSERT_NE(style, nullptr);
    std::string value;
    style->GetAttribute("value", value);
    EXPECT_EQ(value, "system");
    w.log.clear();
    w.window.BroadcastPaneMessage(kMsgSetup, nullptr);
    EXPECT_EQ(w.Sent(104), (std::vector<std::string>{"w:104:7", "w:104:7000"}));
    // A group box never takes the focus itself.
    w.imp->calls.clear();
    // The hook is called directly, past the checks of GainFocus, to show that even then the
    // platform is not asked for the focus.
    group->GainFocusSelf();
    EXPECT_EQ(w.imp->Count("SetFocus"), 0u);
}

TEST(GroupBox, TitlesCannotBeSetBeforeCreation) {
    RecordingFactory factory;
    cGroupBox group;
    // The title belongs to the inner box, which exists only after creation. Until then there is
    // nothing to take the text and the call reports false.
    EXPECT_FALSE(group.SetDescriptor(std::wstring(L"Options")));
    EXPECT_EQ(group.GetControlRef(), nullptr);
    cCustomGroupBox box;
    box.SetPaneInfo(cPaneInfo(3, {0, 0}, {100, 40}, L"Old", true, true));
    // A custom box needs its title part in the same way. The refused text is dropped altogether,
    // so the descriptor from the pane info is still "Old".
    EXPECT_FALSE(box.SetDescriptor(std::wstring(L"Options")));
    std::wstring text;
    box.GetDescriptor(text);
    EXPECT_EQ(text, L"Old");
    // Creation makes the title, and from here on the same call succeeds.
    box.Create();
    EXPECT_TRUE(box.SetDescriptor(std::wstring(L"Options")));
    box.GetTitle()->GetDescriptor(text);
    EXPECT_EQ(text, L"Options");
}

namespace {

// A tab with three pages whose descriptors are given; the controller refuses the second.
std::string ThreeViews(const char* first, const char* third) {
    // The first and the third view each hold a check box, 35 and 36, so a page switch shows up as
    // one being hidden and the other shown.
    return std::string(R"(<tab><paneinfo id="30"><framesize width="300" height="200"/></paneinfo>)") +
           R"(<view><paneinfo id="31" descriptor=")" + first + R"("/>
              <checkbox><paneinfo id="35"/></checkbox></view>
              <view><paneinfo id="32" descriptor="Refused"/></view>
              <view><paneinfo id="33" descriptor=")" +
           third + R"("/><checkbox><paneinfo id="36"/></checkbox></view></tab>)";
}

class RefusingHelper : public uitest::RecordingHelper {
public:
    using RecordingHelper::RecordingHelper;
    // The last argument is the pane id of the view, not its position among the pages: 32 is the
    // second view.
    bool HandleTabOkToAdd(cTab*, ULong, ULong page) override { return !refuseAll && page != 32; }
    bool refuseAll = false;
};

struct TabWindow : ControlWindow {
    explicit TabWindow(const std::string& layout, bool refuseAll = false) {
        refusing = new RefusingHelper(&log, "w");
        refusing->refuseAll = refuseAll;
        // The helper is exchanged before the layout is loaded, because the tab asks which views it
        // may add while it is being created. A helper attached afterwards would come too late to
        // refuse one.
        window.AttachPaneHelper(refusing);
        delete helper;
        helper = refusing;
        Load(layout);
        tab = Find<cTab>(30);
    }
    RefusingHelper* refusing;
    cTab* tab = nullptr;
};

}  // namespace

TEST(Tab, PagesAreTheViewsTheControllerAccepts) {
    struct Case {
        const char *first, *third, *title1, *title2;
    } cases[] = {{"General", "Advanced", "General", "Advanced"}, {"", "", "Tab 1", "Tab 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title1);
        RecordingFactory factory;
        TabWindow w(ThreeViews(c.first, c.third));
        ASSERT_NE(w.tab, nullptr);
        ASSERT_EQ(w.tab->GetPageCount(), 2);
        EXPECT_EQ(w.tab->GetPageTitle(1), std::wstring(c.title1, c.title1 + strlen(c.title1)));
        EXPECT_EQ(w.tab->GetPageTitle(2), std::wstring(c.title2, c.title2 + strlen(c.title2)));
        EXPECT_EQ(w.tab->GetPage(2)->GetPaneID(), 33u);
        EXPECT_EQ(w.tab->GetControlValue(), 1);
        EXPECT_TRUE(w.Find<cView>(31)->IsVisible());
        EXPECT_FALSE(w.Find<cView>(32)->IsVisible()) << "a refused view is hidden";
        EXPECT_FALSE(w.Find<cView>(33)->IsVisible());
        std::wstring title;
        // The tab's descriptor is that of the view on show and not the title on the strip: with
        // empty descriptors it is empty, although the strip reads "Tab 1".
        w.tab->GetDescriptor(title);
        EXPECT_EQ(title, std::wstring(c.first, c.first + strlen(c.first)));
    }
}

TEST(Tab, SwitchingPages) {
    RecordingFactory factory;
    TabWindow w(ThreeViews("One", "Three"));
    // Two pages were accepted, so 3 is out of range although the layout has three views. Values
    // outside 1 to 2 leave the tab as it was.
    for (Long bad : {0L, 3L, 4L, -1L}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(w.tab->SetControlValue(bad));
        EXPECT_EQ(w.tab->GetControlValue(), 1);
    }
    w.imp->calls.clear();
    EXPECT_TRUE(w.tab->SetControlValue(2));
    // Setting the page that is already shown succeeds but does nothing, so the list below holds
    // one switch.
    EXPECT_TRUE(w.tab->SetControlValue(2));
    // The old page is hidden before the new one is shown, and the strip is set last. The list was
    // not cleared beforehand, so the rejected values above must have left no entry in it either.
    EXPECT_EQ(w.platform, (std::vector<std::string>{"35 HideSelf", "36 ShowSelf", "30 RawSetControlValue 2"}))
        << "one switch only";
    EXPECT_FALSE(w.Find<cView>(31)->IsVisible());
    EXPECT_TRUE(w.Find<cView>(33)->IsVisible());
    EXPECT_GE(w.imp->Count("SetFocus"), 1u) << "the focus was reset";

    // A click carries the tab's number: the page is shown, then the controller hears 163.
    w.log.clear();
    Long first = 1;
    // The first argument is the click count and the second points to the page number.
    EXPECT_TRUE(w.tab->ReportClick(1, &first));
    EXPECT_EQ(w.tab->GetControlValue(), 1);
    EXPECT_EQ(w.Sent(163), (std::vector<std::string>{"w:163:30"}));
    w.log.clear();
    // With no page number there is nothing to switch to, so the controller gets the generic click
    // message 31 instead of 163.
    w.window.SendPaneMessage(w.tab, kMsgClick, 30, nullptr);
    EXPECT_EQ(w.log, (std::vector<std::string>{"w:31:30"})) << "without a number the click passes";
}

TEST(Tab, AFocusedControlThatRefusesKeepsThePage) {
    RecordingFactory factory;
    TabWindow w(ThreeViews("One", "Three"));
    // The control with the focus now refuses to give it up, and a switch depends on its consent:
    // the page stays, and the controller hears no 163 for a change that did not happen.
    w.HoldFocus(true);
    Long second = 2;
    EXPECT_FALSE(w.tab->ReportClick(1, &second));
    EXPECT_EQ(w.tab->GetControlValue(), 1);
    EXPECT_TRUE(w.Find<cView>(31)->IsVisible());
    EXPECT_TRUE(w.Sent(163).empty());
    w.HoldFocus(false);
    // The same click succeeds once the focus is free, so the refusal has left nothing behind in
    // the tab.
    EXPECT_TRUE(w.tab->ReportClick(1, &second));
    EXPECT_EQ(w.tab->GetControlValue(), 2);
}

// A check box before the tab, then pages with a disabled box and a box, and an empty page: a
// switch puts the focus on the first control of the new page that takes it, never on the
// strip or on the control before it.
TEST(Tab, TheFocusGoesIntoTheNewPage) {
    const std::string layout =
        R"(<checkbox><paneinfo id="40"/></checkbox>
           <tab><paneinfo id="30"><framesize width="300" height="200"/></paneinfo>
             <view><paneinfo id="31" descriptor="One"/><checkbox><paneinfo id="35"/></checkbox></view>
             <view><paneinfo id="33" descriptor="Two"/>
               <checkbox><paneinfo id="36" enabled="false"/></checkbox>
               <checkbox><paneinfo id="37"/></checkbox></view>
             <view><paneinfo id="34" descriptor="Empty"/></view></tab>)";
    struct Case {
        Long page;
        bool byClick;
        ULong focused;  // 0: no control has the focus
    } cases[] = {{2, false, 37}, {2, true, 37}, {3, false, 0}, {3, true, 0}};
    // Page 2 starts with the disabled box 36, which is passed over for 37. Page 3 has no control,
    // so the focus ends up nowhere rather than on box 40 ahead of the tab. Clicks and set values
    // must agree.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << (c.byClick ? " clicked" : " set"));
        RecordingFactory factory;
        ControlWindow w;
        w.Load(layout);
        auto* tab = w.Find<cTab>(30);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->GetPageCount(), 3);
        // The focus is put on the first page by hand, so that the switch has a focus to move away
        // from a page that gets hidden.
        w.imp->focus = w.Find<cCheckBox>(35)->GetControlRef();
        Long page = c.page;
        if (c.byClick)
            EXPECT_TRUE(tab->ReportClick(1, &page));
        else
            EXPECT_TRUE(tab->SetControlValue(page));
        EXPECT_EQ(tab->GetControlValue(), c.page);
        const ControlRef expected = c.focused ? w.Find<cCheckBox>(c.focused)->GetControlRef() : nullptr;
        EXPECT_EQ(w.imp->focus, expected);
        EXPECT_NE(w.imp->focus, tab->GetControlRef());
    }
}

TEST(Tab, DirectionWords) {
    FakeViewObjectFactory factory;
    struct Case {
        const char* word;
        Long direction;
        bool written;
    } cases[] = {{"left", 1, true},   {"top", 2, false},   {"right", 3, true},
                 {"bottom", 4, true}, {"north", 2, false}, {"Left", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        auto tab = ParseAs<cTab>(Layout(std::string(R"(<tab><direction value=")") + c.word + "\"/></tab>"));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->GetDirection(), c.direction);
        XML::CXMLGenericObject root("resource");
        const XML::CXMLObject* direction = PassiveControlsWritten(*tab, root, "direction");
        EXPECT_EQ(direction != nullptr, c.written);
        std::string value;
        if (direction) {
            direction->GetAttribute("value", value);
            EXPECT_EQ(value, c.word);
        }
    }
}

TEST(Tab, AllPagesRefusedShowsNone) {
    RecordingFactory factory;
    TabWindow w(ThreeViews("One", "Three"), true);
    ASSERT_NE(w.tab, nullptr);
    EXPECT_EQ(w.tab->GetPageCount(), 0);
    // Page numbers count from 1, and 0 says that no page is shown.
    EXPECT_EQ(w.tab->GetControlValue(), 0);
    for (ULong id : {31u, 32u, 33u}) EXPECT_FALSE(w.Find<cView>(id)->IsVisible()) << id;
    // Filled beforehand so that the check below fails if the tab leaves the string alone instead
    // of emptying it.
    std::wstring title = L"x";
    w.tab->GetDescriptor(title);
    EXPECT_TRUE(title.empty());
    // With no pages even 1 is out of range.
    EXPECT_FALSE(w.tab->SetControlValue(1));
}

TEST(CustomControl, DefaultsAndAttributes) {
    FakeViewObjectFactory factory;
    auto plain = ParseAs<cCustomControl>(Layout("<customcontrol/>"));
    ASSERT_NE(plain, nullptr);
    // These are the values without any elements: framed and showing the focus are on, wanting the
    // focus is off. The writer leaves them out, so the written control holds its pane info and
    // nothing else.
    EXPECT_TRUE(plain->IsFramed());
    EXPECT_TRUE(plain->IsWantDrawFocus());
    EXPECT_FALSE(plain->IsWantFocus());
    EXPECT_FALSE(plain->ResetFocus());
    EXPECT_EQ(plain->GetControlType(), FOUR_CC("cust"));
    XML::CXMLGenericObject root("resource");
    cResourceParser parser;
    plain->Write(parser, root);
    const XML::CXMLObject* written = root.FindEmbeddedChild(std::string("customcontrol"), false);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->GetObjectCount(), 1u) << "only the pane info";

    // Each flag is set against its default, which is why all three are written below. Here "1"
    // reads as true, while for a pane's visible attribute it counts as false.
    auto set = ParseAs<cCustomControl>(Layout(
        R"(<customcontrol><framed value="false"/><wantfocus value="1"/><wantdrawfocus value="0"/></customcontrol>)"));
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->IsFramed());
    EXPECT_TRUE(set->IsWantFocus());
    EXPECT_FALSE(set->IsWantDrawFocus());
    XML::CXMLGenericObject again("resource");
    set->Write(parser, again);
    for (const char* name : {"framed", "wantfocus", "wantdrawfocus"})
        EXPECT_NE(again.FindEmbeddedChild(std::string(name), true), nullptr) << name;

    cPoint p(105, 47);
    set->SetPaneInfo(cPaneInfo(1, {100, 40}, {20, 20}, std::wstring(), true, true));
    // The frame's origin is taken off the point: 105 - 100 and 47 - 40.
    set->NormalizePoint(p);
    EXPECT_EQ(p, cPoint(5, 7));
}

TEST(CustomControl, MessagesReachTheController) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(R"(<customcontrol><paneinfo id="50"><framesize width="40" height="40"/></paneinfo></customcontrol>
              <customcontrol><paneinfo id="51"><framesize width="40" height="40"/></paneinfo>
              <framed value="false"/></customcontrol>)");
    cDrawInfo draw(nullptr, cRect(0, 0, 40, 40));
    cKeyInfo key(cKeys::kEscape);
    cPoint at(3, 4);
    w.window.SendPaneMessage(w.Find<cPane>(50), kMsgDraw, 50, &draw);
    w.window.SendPaneMessage(w.Find<cPane>(51), kMsgDraw, 51, &draw);
    // Without draw data the message cannot become the control's own draw message 87; the
    // controller gets the generic 9 instead, and no frame is drawn.
    w.window.SendPaneMessage(w.Find<cPane>(51), kMsgDraw, 51, nullptr);
    // The frame depends on the flag, but the draw message does not: the log below has 87 for both
    // controls.
    EXPECT_EQ(w.platform, (std::vector<std::string>{"50 DrawFrame"})) << "the unframed one gets no frame";
    EXPECT_EQ(w.log, (std::vector<std::string>{"w:87:50", "w:87:51", "w:9:51"}));

    // Each generic message is turned into a number of the control's own. An unhandled key is
    // offered twice, first as 88 and then as the generic 40.
    struct Case {
        MessageID generic;
        void* data;
        std::vector<std::string> reached;
    } cases[] = {{kMsgClick, &at, {"w:85:50"}},         {kMsgDoubleClick, &at, {"w:86:50"}},
                 {kMsgSetup, nullptr, {"w:89:50"}},     {kMsgGainFocus, nullptr, {"w:90:50"}},
                 {kMsgLoseFocus, nullptr, {"w:91:50"}}, {kMsgKeyDown, &key, {"w:88:50", "w:40:50"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.generic));
        w.log.clear();
        w.window.SendPaneMessage(w.Find<cPane>(50), c.generic, 50, c.data);
        EXPECT_EQ(w.log, c.reached);
    }
    // A key that the controller takes as the control's own goes no further.
    w.helper->handle.insert(88);
    w.log.clear();
    EXPECT_TRUE(w.window.SendPaneMessage(w.Find<cPane>(50), kMsgKeyDown, 50, &key));
    EXPECT_EQ(w.log, (std::vector<std::string>{"w:88:50"}));
}

// Update redraws at once: the control is invalidated and the window drawn without waiting.
TEST(CustomControl, UpdateDrawsAtOnceAndTheRingFollowsTheFlags) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(R"(<customcontrol><paneinfo id="50"/><wantfocus value="true"/></customcontrol>)");
    auto* custom = w.Find<uitest::RecordingCustomControl>(50);
    ASSERT_NE(custom, nullptr);
    w.imp->calls.clear();
    custom->Update();
    EXPECT_EQ(w.imp->calls, (std::vector<std::string>{"Update"}));
    // The ring needs both the focus and the wish to show it. The wish is on by default, so here it
    // is the focus that is lacking.
    EXPECT_FALSE(custom->ShowsFocusRing());
    custom->SetHasFocus(true);
    EXPECT_TRUE(custom->ShowsFocusRing());
    custom->SetWantDrawFocus(false);
    EXPECT_FALSE(custom->ShowsFocusRing()) << "it takes the focus but shows no ring";
}

TEST(CustomControl, TakesTheFocusOnlyWhenItWantsIt) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(R"(<customcontrol><paneinfo id="50"/></customcontrol>
              <customcontrol><paneinfo id="51"/><wantfocus value="true"/></customcontrol>)");
    // The first control in the tree does not want the focus and is passed over, so it goes to 51.
    EXPECT_TRUE(w.window.ResetFocus());
    EXPECT_EQ(w.imp->focus, w.Find<cCustomControl>(51)->GetControlRef());
}

// Controls without a value of their own keep what they are given; focus goes to the first
// control in tree order that the platform accepts.
TEST(StandardControl, ValuesAndTheInitialFocus) {
    cStaticText label;
    // The platform has no value for a static text, and this one was never even created, so the
    // number lives in the control alone.
    EXPECT_TRUE(label.SetControlValue(5));
    EXPECT_EQ(label.GetControlValue(), 5);

    RecordingFactory factory;
    ControlWindow w;
    w.Load(R"(<view><paneinfo id="60"/><statictext><paneinfo id="61"/></statictext></view>
              <checkbox><paneinfo id="62"/></checkbox>)");
    // The platform does not focus static text.
    const ControlRef label61 = w.Find<cStaticText>(61)->GetControlRef();
    struct RefusingImp : FakeWindowImp {
        using FakeWindowImp::FakeWindowImp;
        bool SetFocus(ControlRef control) override {
            return control != refused && FakeWindowImp::SetFocus(control);
        }
        ControlRef refused = nullptr;
    };
    auto* imp = new RefusingImp(&w.window, w.window.GetPaneInfo(), kNullWindowInfo);
    imp->refused = label61;
    // The implementation is exchanged after loading, so the controls keep the references they
    // already have. w.imp is a separate pointer and has to be set along with it.
    w.window.SetWindowImp(imp);
    w.imp = imp;
    // Label 61 comes first because the search goes into view 60 before moving on to the check box.
    // The platform turns it down, so the search continues to 62.
    EXPECT_TRUE(w.window.ResetFocus());
    EXPECT_EQ(imp->focus, w.Find<cCheckBox>(62)->GetControlRef());

    // Without a platform control a standard control hands the question to its sub-panes.
    cCheckBox bare;
    EXPECT_EQ(bare.GetControlRef(), nullptr);
    // The check box has no sub-panes either, so nobody takes the focus.
    EXPECT_FALSE(bare.ResetFocus());
}

// What the controls offer a layout editor: margins against their neighbours, the inner guides
// of containers and the tab's hit regions.
TEST(LayoutGuides, MarginsInsetsAndTabs) {
    FakeViewObjectFactory factory;
    cCheckBox box;
    cCheckBox otherBox;
    cStaticText label;
    cWidget boxWidget(nullptr, &box, {100, 50}, {80, 16});
    cWidget sameKind(nullptr, &otherBox, {0, 0}, {10, 10});
    cWidget otherKind(nullptr, &label, {0, 0}, {10, 10});
    struct Case {
        const cWidget* other;
        bool inside;
        cPoint from, to;
    } cases[] = {{&sameKind, false, {94, 45}, {94, 70}},
                 {&otherKind, false, {93, 43}, {93, 72}},
                 {&sameKind, true, {100, 50}, {100, 65}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.x);
        cGuides guides;
        box.AddWidgetGuides(boxWidget, *c.other, guides, c.inside);
        ASSERT_FALSE(guides.mGuides.empty());
        EXPECT_EQ(guides.mGuides[0].from, c.from);
        EXPECT_EQ(guides.mGuides[0].to, c.to);
    }

    cGroupBox group;
    cWidget groupWidget(nullptr, &group, {0, 0}, {200, 100});
    cGuides inner;
    group.AddWidgetGuides(groupWidget, sameKind, inner, true);
    ASSERT_EQ(inner.mGuides.size(), 4u);
    // A group box insets its content by 8, again counted from the last pixel: the bottom is 99 - 8
    // = 91 and the right edge 199 - 8 = 191.
    EXPECT_EQ(inner.mGuides[0].from, cPoint(8, 8));
    EXPECT_EQ(inner.mGuides[0].to, cPoint(8, 91));
    EXPECT_EQ(inner.mGuides[1].from, cPoint(191, 8));

    cGuides labelGuides;
    cWidget labelWidget(nullptr, &label, {20, 30}, {60, 17});
    label.AddWidgetGuides(labelWidget, sameKind, labelGuides, false);
    ASSERT_FALSE(labelGuides.mGuides.empty());
    // The label keeps 7 at its side but nothing above: x is 20 - 7 = 13 while y stays 30.
    EXPECT_EQ(labelGuides.mGuides[0].from, cPoint(13, 30));
    // The last guide is indented by 8 from the label's left edge, 20 + 8, and lies on its bottom
    // pixel row, 30 + 17 - 1.
    EXPECT_EQ(labelGuides.mGuides.back().from, cPoint(28, 46)) << "the indent of what the label introduces";

    auto tab = ParseAs<cTab>(Layout("<tab><view/><view/><view/></tab>"));
    ASSERT_NE(tab, nullptr);
    cWidget tabWidget(nullptr, tab.get(), {10, 10}, {300, 200});
    tab->AddHitRegions(tabWidget);
    ASSERT_EQ(tabWidget.mHitRegions.size(), 3u);
    // Regions are relative to the widget, so its place at (10, 10) does not show. The second of
    // the three tabs spans 51 to 101.
    EXPECT_EQ(tabWidget.mHitRegions[1], cRect(51, 0, 101, 26));
    cGuides tabGuides;
    tab->AddWidgetGuides(tabWidget, sameKind, tabGuides, true);
    ASSERT_EQ(tabGuides.mGuides.size(), 8u);
    // The two frames come one after the other, four guides each. Seen from the widget at (10, 10),
    // the content starts 18 in and 33 down, and the body at the left edge and 18 down.
    EXPECT_EQ(tabGuides.mGuides[0].from, cPoint(28, 43)) << "the page content";
    EXPECT_EQ(tabGuides.mGuides[4].from, cPoint(10, 28)) << "the tab body";
}

namespace {

struct TooltipImp : FakeWindowImp {
    using FakeWindowImp::FakeWindowImp;
    // Ids are kept in the order of the calls, so the test checks the order of registration too.
    void RegisterTooltip(cStandardControl* control) override { registered.push_back(control->GetPaneID()); }
    std::vector<ULong> registered;
};

}  // namespace

// Every standard control of the new kinds is offered its help tag when the window is made.
TEST(StandardControl, EveryControlIsOfferedItsHelpTag) {
    RecordingFactory factory;
    cWindow window;
    window.SetPaneInfo(cPaneInfo(1, {0, 0}, {400, 300}, std::wstring(), true, true));
    auto* imp = new TooltipImp(&window, window.GetPaneInfo(), kNullWindowInfo);
    // The implementation has to be in place before Create, since that is when the controls are
    // registered.
    window.SetWindowImp(imp);
    auto view = ParseAs<cView>(Layout(R"(<view><checkbox><paneinfo id="3"/></checkbox>
        <radiobutton><paneinfo id="4"/></radiobutton><statictext><paneinfo id="5"/></statictext>
        <customcontrol><paneinfo id="6"/></customcontrol>
        <tab><paneinfo id="7"/><view><paneinfo id="8"/><checkbox><paneinfo id="9"/></checkbox></view></tab></view>)"));
    ASSERT_NE(view, nullptr);
    // The window takes over the view; releasing it from the unique_ptr prevents a second deletion.
    view.release()->PutInside(&window);
    window.Create();
    // Registration follows the tree, with the tab 7 ahead of the check box 9 on its page. The
    // outer view and the page 8 are plain views and not standard controls, so they are absent.
    EXPECT_EQ(imp->registered, (std::vector<ULong>{3, 4, 5, 6, 7, 9}));
}
