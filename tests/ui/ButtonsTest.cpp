/*
 * Checks how check boxes, radio buttons, push buttons and control groups turn values and reported
 * clicks into platform states and controller messages. Most tests create a RecordingFactory, load
 * a layout string into a ControlWindow, act on a control found by id and compare the window's
 * records. Messages are logged as w:message:id, and changes of the platform state are listed in
 * w.platform. Control values are codes, 2 for on, 8 for off and 4 for mixed, which the platform
 * holds as 1, 0 and 2. A group's value is instead usually the id of the member that is on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingControls.h"
#include "UITestSupport.h"
#include "core/xml/CXMLObject.h"
#include "ui/control/cControlGroup.h"

using namespace VADIZ;
using uitest::ControlWindow;
using uitest::Layout;
using uitest::ParseAs;
using uitest::RecordingFactory;
using uitest::TwoStateControl;

namespace {

// One control of each kind, with ids 10, 11 and 12, placed 20 apart so that they do not overlap.
// No heights are given, which leaves them to the kind of control. The push button stays down, so
// it has an on and an off state like the others.
const char* const kButtons = R"(
    <checkbox><paneinfo id="10" descriptor="Mixed"><framesize width="80"/></paneinfo></checkbox>
    <radiobutton><paneinfo id="11"><framesize width="80"/><framelocation y="20"/></paneinfo></radiobutton>
    <pushbutton><paneinfo id="12"><framesize width="80"/><framelocation y="40"/></paneinfo>
      <staydown value="true"/></pushbutton>)";

// Value, platform state and messages of a two-state control of the fixture.
Long PlatformState(ControlWindow& w, ULong id) {
    // Each recording class is a separate template type, so the lookup is tried per kind and a null
    // result moves on to the next.
    if (auto* box = w.Find<TwoStateControl<cCheckBox>>(id)) return box->platformState;
    if (auto* radio = w.Find<TwoStateControl<cRadioButton>>(id)) return radio->platformState;
    if (auto* push = w.Find<TwoStateControl<cPushButton>>(id)) return push->platformState;
    // Lies outside the states the tests expect, so an unknown id or kind fails the comparison
    // instead of passing for off, which is 0.
    return -99;
}

}  // namespace

// Only the three codes are values; anything else is refused and the platform state stays.
TEST(TwoStateControls, AcceptOnlyTheThreeCodes) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(kButtons);
    for (ULong id : {10u, 11u, 12u}) {
        SCOPED_TRACE(id);
        auto* control = w.Find<cStandardControl>(id);
        ASSERT_NE(control, nullptr);
        // The rows build on each other: a refused value must leave what the last accepted row set.
        // After 4 the platform state is 2, and the refused 3 still reads 4 and 2. The value 1 is
        // refused although it is the platform's state for on, since the two number ranges must not
        // be mixed.
        struct Case {
            Long value;
            bool accepted;
            Long reads, state;
        } cases[] = {{4, true, 4, 2},  {3, false, 4, 2}, {2, true, 2, 1},   {0, false, 2, 1},
                     {5, false, 2, 1}, {8, true, 8, 0},  {-1, false, 8, 0}, {1, false, 8, 0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.value);
            EXPECT_EQ(control->SetControlValue(c.value), c.accepted);
            EXPECT_EQ(control->GetControlValue(), c.reads);
            EXPECT_EQ(PlatformState(w, id), c.state);
        }
        // A platform state outside off, on and mixed reads as 0.
        for (Long state : {3L, 7L, -1L}) {
            // Changes the state beneath the control without SetControlValue. GetControlValue has
            // to convert the present platform state, as a remembered value would still read 8
            // here.
            if (auto* box = w.Find<TwoStateControl<cCheckBox>>(id)) box->platformState = state;
            if (auto* radio = w.Find<TwoStateControl<cRadioButton>>(id)) radio->platformState = state;
            if (auto* push = w.Find<TwoStateControl<cPushButton>>(id)) push->platformState = state;
            EXPECT_EQ(control->GetControlValue(), 0) << state;
        }
    }
    // The conversions by themselves: 3 is no value code and gives -1, while platform state 2 gives
    // the code 4 for mixed.
    EXPECT_EQ(cStandardControl::TwoStateToPlatform(3), -1);
    EXPECT_EQ(cStandardControl::TwoStateFromPlatform(2), 4);
}

// The platform reports the click; the framework turns the box and tells the controller.
TEST(CheckBox, AMixedBoxTurnsOnThenOff) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(kButtons);
    auto* box = w.Find<TwoStateControl<cCheckBox>>(10);
    // Starts from mixed, the state in which the direction of the first click is not obvious.
    ASSERT_TRUE(box->SetControlValue(4));
    // Drops the entry left by the setting above, so that the list holds changes made by the
    // clicks.
    w.platform.clear();
    std::vector<Long> values;
    // The value is read after each click, giving 4 to 2, then 8, then 2. Mixed counts as not on,
    // and no click leads back to it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(box->ReportClick());
        values.push_back(box->GetControlValue());
    }
    EXPECT_EQ(values, (std::vector<Long>{2, 8, 2}));
    EXPECT_EQ(w.Sent(55), (std::vector<std::string>(3, "w:55:10")));
    // Every change of the platform state came from the framework, one per click.
    EXPECT_EQ(w.platform, (std::vector<std::string>{"10 RawSetControlValue 2", "10 RawSetControlValue 8",
                                                    "10 RawSetControlValue 2"}));
    EXPECT_EQ(w.imp->focus, box->GetControlRef()) << "the click took the focus";
}

// Unlike a check box, a radio button leaves turning on to its group; by itself it just takes the
// click and sends message 149.
TEST(RadioButton, AClickDoesNotTurnItOn) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(kButtons);
    auto* radio = w.Find<cRadioButton>(11);
    EXPECT_TRUE(radio->ReportClick());
    EXPECT_EQ(radio->GetControlValue(), 8) << "the platform's off state";
    EXPECT_EQ(w.Sent(149), (std::vector<std::string>{"w:149:11"}));
    // The empty list shows that the state was not even rewritten with its old value.
    EXPECT_TRUE(w.platform.empty());
}

// A focused field whose input fails its check keeps the focus, and the click does nothing.
TEST(TwoStateControls, AClickIsSwallowedWhileTheFocusIsRefused) {
    // Pairs each control with the message its kind sends for a click, so one loop covers all three
    // kinds.
    struct Case {
        ULong id;
        int msg;
    } cases[] = {{10, 55}, {11, 149}, {12, 136}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A new window for every row keeps focus and logs from carrying over into the next kind.
        RecordingFactory factory;
        ControlWindow w;
        w.Load(kButtons);
        auto* control = w.Find<cStandardControl>(c.id);
        // Off is a useful start: a click that got through would turn the check box or the
        // stay-down button on and show up in the value.
        ASSERT_TRUE(control->SetControlValue(8));
        w.platform.clear();
        // From here the window refuses to move the focus. The click asks for the focus first, so
        // it ends before a message is sent or a state changes.
        w.HoldFocus(true);
        EXPECT_FALSE(control->ReportClick());
        EXPECT_TRUE(w.Sent(c.msg).empty());
        EXPECT_TRUE(w.Sent(31).empty());
        EXPECT_EQ(control->GetControlValue(), 8);
        EXPECT_TRUE(w.platform.empty());

        // The same control answers once the focus is free, which shows that the refusal came from
        // the focus and not from the control.
        w.HoldFocus(false);
        EXPECT_TRUE(control->ReportClick());
        EXPECT_EQ(w.Sent(c.msg).size(), 1u);
        EXPECT_EQ(w.imp->focus, control->GetControlRef());
    }
}

TEST(TwoStateControls, ReadFromLayouts) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(kButtons);
    auto* box = w.Find<cCheckBox>(10);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetControlType(), FOUR_CC("chec"));
    // The layout gives a width of 80 and no height, so the 16 comes from the check box; the radio
    // button below gets 15 in the same way.
    EXPECT_EQ(box->GetFrameSize(), cSize(80, 16));
    std::wstring title;
    box->GetDescriptor(title);
    EXPECT_EQ(title, L"Mixed");
    auto* radio = w.Find<cRadioButton>(11);
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->GetControlType(), FOUR_CC("radi"));
    EXPECT_EQ(radio->GetFrameSize(), cSize(80, 15));
    EXPECT_EQ((std::vector<Long>{radio->GetControlCrossHeight(), radio->GetControlWinHeight(),
                                 radio->GetControlMacHeight()}),
              (std::vector<Long>{15, 15, 15}));

    // Setup and focus messages become the kind's own.
    struct Case {
        // Check box and radio button number these messages separately: setup, gaining and losing
        // the focus arrive as 58, 56 and 57 for one and as 152, 150 and 151 for the other.
        ULong id;
        MessageID generic;
        const char* reached;
    } cases[] = {{10, kMsgSetup, "w:58:10"},      {10, kMsgGainFocus, "w:56:10"},
                 {10, kMsgLoseFocus, "w:57:10"},  {11, kMsgSetup, "w:152:11"},
                 {11, kMsgGainFocus, "w:150:11"}, {11, kMsgLoseFocus, "w:151:11"},
                 {10, kMsgDoubleClick, "w:32:10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reached);
        // Cleared for each row because the whole log is compared, which also shows that the
        // generic message is not sent in addition to the kind's own.
        w.log.clear();
        w.window.SendPaneMessage(w.window.FindPaneByID(c.id), c.generic, c.id, nullptr);
        EXPECT_EQ(w.log, (std::vector<std::string>{c.reached}));
    }
}

namespace {

// Wraps members in a group with id 20. An empty type leaves out the grouptype element, and the
// group is then a radio group.
std::string Group(const std::string& type, const std::string& members) {
    return R"(<controlgroup><paneinfo id="20"><framesize width="200" height="100"/></paneinfo>)" + type +
           members + "</controlgroup>";
}

}  // namespace

// The group sets its members: a stay-down button in a group does not toggle itself.
TEST(ControlGroup, AStayDownButtonInAGroupIsTurnedOnByTheGroup) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(Group(R"(<grouptype value="pushbutton"/>)",
                 R"(<pushbutton><paneinfo id="21"/><staydown value="true"/></pushbutton>
                    <pushbutton><paneinfo id="22"/><staydown value="true"/></pushbutton>
                    <pushbutton><paneinfo id="23"/><staydown value="true"/></pushbutton>)"));
    auto* group = w.Find<cControlGroup>(20);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetGroupType(), cControlGroup::kPushButtons);
    // The value given to the group is a member's id, here the second button, and not one of the
    // codes 2, 4 and 8.
    ASSERT_TRUE(group->SetControlValue(22));
    w.platform.clear();

    // Clicking the button that is on leaves it on: a toggle of its own would have turned it off.
    auto* second = w.Find<cPushButton>(22);
    EXPECT_TRUE(second->ReportClick());
    // The button's message comes first and the group's 83 after it. The log was not cleared before
    // the click, so the comparison also shows that setting the group's value from code sent the
    // controller nothing.
    EXPECT_EQ(w.log, (std::vector<std::string>{"w:136:22", "w:83:20"}));
    EXPECT_EQ(second->GetControlValue(), 2);
    // The group writes the state of all three members, also where it does not change, so a click
    // on the button that is on still gives three entries.
    EXPECT_EQ(w.platform, (std::vector<std::string>{"21 RawSetControlValue 8", "22 RawSetControlValue 2",
                                                    "23 RawSetControlValue 8"}));

    w.log.clear();
    EXPECT_TRUE(w.Find<cPushButton>(23)->ReportClick());
    EXPECT_EQ(group->GetControlValue(), 23);
    EXPECT_EQ((std::vector<Long>{w.Find<cPushButton>(21)->GetControlValue(), second->GetControlValue(),
                                 w.Find<cPushButton>(23)->GetControlValue()}),
              (std::vector<Long>{8, 8, 2}));

    // Outside a group the same button toggles.
    auto* alone = w.Find<cPushButton>(23);
    // Moves the button from the group to the window. It is on at this point, so its own toggle
    // takes it to 8.
    alone->PutInside(&w.window);
    EXPECT_TRUE(alone->ReportClick());
    EXPECT_EQ(alone->GetControlValue(), 8);
}

TEST(ControlGroup, ValuesOfARadioGroup) {
    RecordingFactory factory;
    ControlWindow w;
    w.Load(Group("", R"(<radiobutton><paneinfo id="21"/></radiobutton>
                        <radiobutton><paneinfo id="22"/></radiobutton>
                        <checkbox><paneinfo id="24"/></checkbox>)"));
    auto* group = w.Find<cControlGroup>(20);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetControlType(), FOUR_CC("cgrp"));
    // Before a value is set or a member clicked, no member is chosen and the group reads 0.
    EXPECT_EQ(group->GetControlValue(), 0);
    // Reads the members anew at every call, so the same lambda serves each row after the group has
    // changed them.
    auto values = [&] {
        return std::vector<Long>{w.Find<cRadioButton>(21)->GetControlValue(),
                                 w.Find<cRadioButton>(22)->GetControlValue(),
                                 w.Find<cCheckBox>(24)->GetControlValue()};
    };
    // A member's id turns that member on and the others off. The code 4 is passed on, making both
    // radio buttons mixed. With 99 or with the check box's id 24 no radio button matches, so both
    // go off, yet the group still reads back the number it was given.
    struct Case {
        Long value;
        std::vector<Long> members;
    } cases[] = {{22, {8, 2, 8}}, {4, {4, 4, 8}}, {99, {8, 8, 8}}, {24, {8, 8, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_TRUE(group->SetControlValue(c.value));
        EXPECT_EQ(group->GetControlValue(), c.value);
        EXPECT_EQ(values(), c.members) << "the check box is no member of a radio group";
    }

    // A click reaches the controller as 149 first and, unhandled, as the group's 83.
    w.log.clear();
    EXPECT_TRUE(w.Find<cRadioButton>(21)->ReportClick());
    EXPECT_EQ(w.log, (std::vector<std::string>{"w:149:21", "w:83:20"}));
    EXPECT_EQ(group->GetControlValue(), 21);
    // A controller that handles the button's click keeps it from the group.
    w.helper->handle.insert(149);
    w.log.clear();
    EXPECT_TRUE(w.Find<cRadioButton>(22)->ReportClick());
    EXPECT_EQ(w.log, (std::vector<std::string>{"w:149:22"}));
    EXPECT_EQ(group->GetControlValue(), 21);

    w.log.clear();
    // The group answers the broadcast with its own setup message 84. Sent(84) picks that one out,
    // as a broadcast is not meant for the group alone.
    w.window.BroadcastPaneMessage(kMsgSetup, nullptr);
    EXPECT_EQ(w.Sent(84), (std::vector<std::string>{"w:84:20"}));
}

TEST(ControlGroup, GroupTypeIsReadAndWritten) {
    FakeViewObjectFactory factory;
    // A null in written means that the element must be absent: type 1 is what a group without the
    // element gets, so leaving it out reads back the same. An explicit radiobutton is therefore
    // read as 1 and dropped on writing. Names are matched with their case, so Checkbox also ends
    // as type 1.
    struct Case {
        const char* element;
        Long type;
        const char* written;
    } cases[] = {{"", 1, nullptr},
                 {R"(<grouptype value="checkbox"/>)", 3, "checkbox"},
                 {R"(<grouptype value="pushbutton"/>)", 2, "pushbutton"},
                 {R"(<grouptype value="radiobutton"/>)", 1, nullptr},
                 {R"(<grouptype value="Checkbox"/>)", 1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        auto group =
            ParseAs<cControlGroup>(Layout(std::string("<controlgroup>") + c.element + "</controlgroup>"));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetGroupType(), c.type);
        cResourceParser parser;
        // A fresh root for each row, so an element found below can come from nothing but this
        // Write.
        XML::CXMLGenericObject root("resource");
        group->Write(parser, root);
        const XML::CXMLObject* written = root.FindEmbeddedChild(std::string("grouptype"), true);
        std::string value;
        if (c.written) {
            // Asserted before the attribute is read through the pointer; in the other branch null
            // is the expected result.
            ASSERT_NE(written, nullptr);
            EXPECT_TRUE(written->GetAttribute("value", value));
            EXPECT_EQ(value, c.written);
        } else {
            EXPECT_EQ(written, nullptr);
        }
    }
}
