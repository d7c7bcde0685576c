/*
 * Checks how the push button and the separator are read from a layout, what the push button writes
 * back and which messages reach the window above a control. Layout tests parse a small document;
 * message tests put a control into a cWindow whose recording controller logs what arrives as name,
 * message number and pane id. The log is declared before the window so that it outlives the
 * controller writing to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "core/xml/CXMLObject.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSeparator.h"
#include "ui/window/cWindow.h"

using namespace VADIZ;
using uitest::Layout;
using uitest::ParseAs;
using uitest::RecordingHelper;

TEST(PushButton, ReadsAndWritesItsAttributes) {
    FakeViewObjectFactory factory;
    auto button =
        ParseAs<cPushButton>(Layout(R"(<pushbutton><paneinfo id="3"><framesize width="60"/></paneinfo>
        <default value="yes"/><cancel value="1"/><staydown value="true"/>
        <icon value="5" halign="right" valign="middle" hoffset="2"/></pushbutton>)"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->mDefault) << "\"yes\" is no boolean";
    // Both "1" and "true" count as true, while any word that is no boolean leaves the member as
    // constructed.
    EXPECT_TRUE(button->mCancel);
    EXPECT_TRUE(button->mStayDown);
    EXPECT_EQ(button->mIconID, 5);
    EXPECT_EQ(button->mDisabledIconID, 5) << "without its own icon a disabled button shows the icon";
    EXPECT_EQ(button->mIconHAlign, cPushButton::kAlignEnd);
    EXPECT_EQ(button->mIconVAlign, cPushButton::kAlignCenter) << "an unknown word leaves it";
    EXPECT_EQ(button->mIconHOffset, 2);
    EXPECT_EQ(button->GetFrameSize(), cSize(60, 19)) << "the push button's standard height";
    EXPECT_EQ(button->GetControlType(), FOUR_CC("push"));

    cResourceParser parser;
    XML::CXMLGenericObject root("resource");
    button->Write(parser, root);
    const XML::CXMLObject* written = root.FindEmbeddedChild(std::string("pushbutton"), false);
    ASSERT_NE(written, nullptr);
    const XML::CXMLObject* icon = written->FindEmbeddedChild(std::string("icon"), false);
    ASSERT_NE(icon, nullptr);
    std::string value;
    EXPECT_TRUE(icon->GetAttribute("value", value));
    EXPECT_EQ(value, "5");
    // The alignment given in the layout is not repeated in the written icon, and a button that is
    // not the default one gets no default element.
    EXPECT_FALSE(icon->GetAttribute("halign", value));
    EXPECT_EQ(written->FindEmbeddedChild(std::string("default"), false), nullptr);
    EXPECT_NE(written->FindEmbeddedChild(std::string("cancel"), false), nullptr);

    auto disabled = ParseAs<cPushButton>(
        Layout(R"(<pushbutton><icon value="5"/><disabledIcon value="6"/></pushbutton>)"));
    EXPECT_EQ(disabled->mDisabledIconID, 6);
}

// The generic messages of the platform become the control's own before they travel on.
TEST(PushButton, TranslatesTheGenericMessages) {
    struct Case {
        MessageID generic;
        const char* reached;
    } cases[] = {{kMsgClick, "w:136:3"},
                 {kMsgSetup, "w:139:3"},
                 {kMsgGainFocus, "w:137:3"},
                 {kMsgLoseFocus, "w:138:3"},
                 {kMsgDoubleClick, "w:32:3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.generic));
        std::vector<std::string> log;
        cWindow window;
        // The controller sits on the window, so the message has to be passed up from the button.
        // Comparing the whole log also proves that exactly one message arrives.
        window.AttachPaneHelper(new RecordingHelper(&log, "w"));
        auto* button =
            static_cast<cPushButton*>(uitest::MakePane(&window, new cPushButton, 3, {0, 0}, {60, 19}));
        button->HandleEvent(button, c.generic, 3, nullptr);
        EXPECT_EQ(log, (std::vector<std::string>{c.reached}));
    }
}

TEST(PushButton, AStayDownButtonTogglesOnClick) {
    cWindow window;
    auto* button = static_cast<cPushButton*>(uitest::MakePane(&window, new cPushButton, 3, {0, 0}, {60, 19}));
    button->HandleEvent(button, kMsgClick, 3, nullptr);
    EXPECT_EQ(button->GetControlValue(), 0) << "a plain button keeps its value";
    button->mStayDown = true;
    std::vector<Long> values;
    // Clicks switch between 2 and 8: from 0 the three clicks give 2, 8, 2. A start value of 4 is
    // neither of the two and also goes to 2 first, so both rounds give the same list.
    for (Long start : {0L, 4L}) {
        button->SetControlValue(start);
        for (int i = 0; i < 3; ++i) {
            button->HandleEvent(button, kMsgClick, 3, nullptr);
            values.push_back(button->GetControlValue());
        }
    }
    EXPECT_EQ(values, (std::vector<Long>{2, 8, 2, 2, 8, 2}));
}

TEST(Separator, IsReadUnderTheLayoutsSpelling) {
    FakeViewObjectFactory factory;
    auto separator = ParseAs<cSeparator>(Layout(R"(<seperator><paneinfo id="9"/></seperator>)"));
    ASSERT_NE(separator, nullptr);
    // The code has four characters, hence the trailing space.
    EXPECT_EQ(separator->GetControlType(), FOUR_CC("sep "));
    EXPECT_EQ(separator->GetFrameSize(), cSize(0, 0)) << "no standard height";
    // The usual spelling yields no object, so renaming the registered tag would make layouts that
    // use seperator unreadable.
    EXPECT_EQ(ParseAs<cSeparator>(Layout(R"(<separator><paneinfo id="9"/></separator>)")), nullptr);
    EXPECT_TRUE(cResourceParser::IsRegistered("seperator"));
    EXPECT_FALSE(cResourceParser::IsRegistered("separator"));

    std::vector<std::string> log;
    cWindow window;
    window.AttachPaneHelper(new RecordingHelper(&log, "w"));
    // release gives the pointer up to the window, so the unique_ptr does not delete the separator
    // as well.
    separator.release()->PutInside(&window);
    window.BroadcastPaneMessage(kMsgSetup, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"w:153:9"}));
}
