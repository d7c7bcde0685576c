// The date/time field: its layout words, the two parts it makes and the messages their events
// become.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordingControls.h"
#include "UITestSupport.h"
#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/xml/CXMLObject.h"
#include "ui/check/cFormatChecker.h"
#include "ui/control/cClock.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"

using namespace VADIZ;
using namespace uitest;

namespace {

// Takes the date/time field from layout XML to live control and out to the messages it sends.
// Field wraps a case's child elements in a datetime element with pane id 12; the layout tests
// parse that straight into a cClock, while the others load it in a ControlWindow, where the clock
// also creates its edit text and button. Those two parts come from this factory, which can be told
// to withhold either one. The factory is never passed to anything: it only has to exist before the
// layout is read. Events are then handed to the clock, and the window's log shows what got
// through.
class ClockFactory : public RecordingFactory {
public:
    cEditText* CreateEditTextControl() const override { return makeField ? new cEditText : nullptr; }
    cPushButton* CreatePushButtonControl() const override {
        return makeButton ? RecordingFactory::CreatePushButtonControl() : nullptr;
    }
    bool makeField = true;
    bool makeButton = true;
};

// Width is the one measure a caller may vary. The default of 90 is what the part sizes further
// down are worked out from.
std::string Field(const std::string& children, Long width = 90) {
    return "<datetime><paneinfo id=\"12\"><framesize width=\"" + std::to_string(width) +
           "\" height=\"19\"/><framelocation x=\"10\" y=\"20\"/></paneinfo>" + children + "</datetime>";
}

class ClockField : public testing::Test {
protected:
    // The clock stays with win, so callers use the pointer and do not delete it.
    cClock* Load(const std::string& children, Long width = 90) {
        win.Load(Field(children, width));
        return win.Find<cClock>(12);
    }
    // Declared before win, so it is built first and destroyed last, and outlives the controls made
    // through it.
    ClockFactory factory;
    ControlWindow win;
};

}  // namespace

TEST(ClockFieldLayout, ReadsItsWords) {
    ClockFactory factory;
    // A word the reader does not know leaves the default: mode "clock" stays the date mode and
    // "yymmdd" stays format 1. Short and long spellings can meet in one format, as "dmyy" and
    // "mmddyyyy" do in 2, but "my" is 3 and "mmyyyy" is 4.
    struct Case {
        const char* children;
        Long mode, date, time;
        bool allowEmpty;
    } cases[] = {
        {"", cClock::kDateMode, 1, 1, false},
        {"<mode value=\"time\"/>", cClock::kTimeMode, 1, 1, false},
        {"<mode value=\"clock\"/>", cClock::kDateMode, 1, 1, false},
        {"<display date=\"dmyy\"/>", cClock::kDateMode, 2, 1, false},
        {"<display date=\"mmddyyyy\"/>", cClock::kDateMode, 2, 1, false},
        {"<display date=\"my\" time=\"hms\"/>", cClock::kDateMode, 3, 2, false},
        {"<display date=\"mmyyyy\" time=\"hhmm\"/>", cClock::kDateMode, 4, 1, false},
        {"<display date=\"yymmdd\"/>", cClock::kDateMode, 1, 1, false},
        {"<allownull value=\"true\"/>", cClock::kDateMode, 1, 1, true},
        // The older name counts only without the newer one.
        {"<allowempty value=\"false\"/><allownull value=\"true\"/>", cClock::kDateMode, 1, 1, false},
        {"<allowempty value=\"true\"/>", cClock::kDateMode, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        auto clock = ParseAs<cClock>(Layout(Field(c.children)));
        ASSERT_NE(clock, nullptr);
        EXPECT_EQ(clock->mMode, c.mode);
        EXPECT_EQ(clock->mDateFormat, c.date);
        EXPECT_EQ(clock->mTimeFormat, c.time);
        EXPECT_EQ(clock->mAllowEmpty, c.allowEmpty);
    }
}

// The writer names the mode always, the formats and flags only when they are not the defaults,
// and what it writes reads back the same.
TEST(ClockFieldLayout, WritesWhatItReadsBack) {
    ClockFactory factory;
    // The written column lists child element names in the order they are added, so a change of
    // order fails as well. An old allownull comes back as allowempty.
    struct Case {
        const char* children;
        const char* written;
    } cases[] = {
        {"", "mode"},
        {"<mode value=\"time\"/><display time=\"hms\"/><wanttab value=\"true\"/>", "mode display wanttab"},
        {"<display date=\"myy\"/><allownull value=\"true\"/><thin value=\"true\"/>"
         "<wantenter value=\"true\"/><wantescape value=\"true\"/>",
         "mode display allowempty thin wantenter wantescape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        auto clock = ParseAs<cClock>(Layout(Field(c.children)));
        ASSERT_NE(clock, nullptr);
        cResourceParser parser;
        std::unique_ptr<XML::CXMLObject> element(
            XML::CXMLGenericObject::CreateInstance(std::string("datetime")));
        clock->WriteAttributes(parser, *element);
        std::string names;
        for (const XML::CXMLObject* child : element->GetObjects())
            names += (names.empty() ? "" : " ") + child->GetXMLTag();
        EXPECT_EQ(names, c.written);
        // Missing in the first case, where both formats are defaults. A default is left out
        // attribute by attribute too: the second case sets only the time, and a date written
        // beside it would have to read "mmyyyy" to pass.
        if (const XML::CXMLObject* display = element->FindEmbeddedChild(std::string("display"), false)) {
            std::string date, time;
            // Only the long names are written.
            if (display->GetAttribute("date", date)) {
                EXPECT_EQ(date, "mmyyyy");
            }
            if (display->GetAttribute("time", time)) {
                EXPECT_EQ(time, "hhmmss");
            }
        }
        // Reads the element object itself, so the round trip covers the attributes but not
        // printing and parsing XML text.
        auto again = std::make_unique<cClock>();
        again->ReadAttributes(parser, *element);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->mMode, clock->mMode);
        EXPECT_EQ(again->mDateFormat, clock->mDateFormat);
        EXPECT_EQ(again->mTimeFormat, clock->mTimeFormat);
        EXPECT_EQ(again->mAllowEmpty, clock->mAllowEmpty);
        EXPECT_EQ(again->mThin, clock->mThin);
        EXPECT_EQ(again->mWantEnter, clock->mWantEnter);
        EXPECT_EQ(again->mWantEscape, clock->mWantEscape);
        EXPECT_EQ(again->mWantTab, clock->mWantTab);
    }
}

TEST_F(ClockField, MakesItsFieldAndButtonInside) {
    cClock* clock = Load("<mode value=\"time\"/><display time=\"hms\"/><allowempty value=\"true\"/>"
                         "<thin value=\"true\"/><wanttab value=\"true\"/>");
    ASSERT_NE(clock, nullptr);
    cEditText* field = clock->GetEditText();
    cPushButton* button = clock->GetPushButton();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(button, nullptr);
    // The parts' ids are derived from the clock's: 12 * 1000 for the field and 12 * 2000 for the
    // button.
    EXPECT_EQ(field->GetPaneID(), 12000u);
    EXPECT_EQ(button->GetPaneID(), 24000u);
    EXPECT_EQ(field->GetSuperView(), clock);
    EXPECT_EQ(button->GetSuperView(), clock);
    // The field at the field's corner, 14 narrower; the button the last 13 points.
    const cPoint at = clock->GetFrameLocation();
    EXPECT_EQ(field->GetFrameLocation(), at);
    EXPECT_EQ(field->GetFrameSize(), cSize(76, 19));
    // The field ends at 76 and the button starts at 77, which leaves one point between them; 77 +
    // 13 fills the width of 90.
    EXPECT_EQ(button->GetFrameLocation(), cPoint(at.x + 77, at.y));
    EXPECT_EQ(button->GetFrameSize(), cSize(13, 19));
    EXPECT_EQ(button->mIconID, cClock::kButtonIconID);
    // Starts as "x" so that a title really set to empty can be told from a string nobody touched.
    std::wstring title = L"x";
    button->GetDescriptor(title);
    EXPECT_EQ(title, L"");
    // The field's rules are the clock's: a time with seconds (the checker's own number), empty allowed.
    const cFormatChecker& rules = field->GetFormatChecker();
    EXPECT_EQ(rules.mType, cFormatChecker::kTime);
    EXPECT_EQ(rules.mTimeType, cFormatChecker::kHHMMSS);
    EXPECT_TRUE(rules.mAllowEmpty);
    EXPECT_TRUE(field->mThin);
    EXPECT_TRUE(field->mWantTab);
    EXPECT_FALSE(field->mWantEnter);
    EXPECT_EQ(field->GetFontFormat().mJust, cFontFormat::kRight);
    // To the outside the clock stands for its field: both give the same control reference.
    EXPECT_EQ(clock->GetControlRef(), field->GetControlRef());
    // A second creation makes nothing more.
    clock->Create();
    EXPECT_EQ(clock->GetEditText(), field);

    // Resizing lays the parts out again along the new width.
    clock->ResizeFrameBy(30, 0, false);
    // The width is now 90 + 30 = 120, so the field gets 120 - 14 = 106 and the button starts at
    // 120 - 13 = 107.
    EXPECT_EQ(field->GetFrameSize(), cSize(106, 19));
    EXPECT_EQ(button->GetFrameLocation(), cPoint(at.x + 107, at.y));
}

// The same control value is a day number in date mode and minutes from midnight in time mode,
// where 13:30 is 810.
TEST_F(ClockField, HoldsADayOrAMinute) {
    cClock* date = Load("");
    ASSERT_NE(date, nullptr);
    const Long day = cDateTime::DateTime_DayNum_From_Date(3, 31, 2024);
    EXPECT_TRUE(date->SetControlValue(day));
    EXPECT_EQ(date->GetControlValue(), day);
    EXPECT_EQ(date->GetEditText()->GetFormatChecker().mType, cFormatChecker::kDate);

    // A second window, because this layout uses pane id 12 again and the date field above still
    // holds it in the first.
    ControlWindow other;
    other.Load(Field("<mode value=\"time\"/>"));
    auto* time = other.Find<cClock>(12);
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(time->SetControlValue(13 * 60 + 30));
    EXPECT_EQ(time->GetControlValue(), 13 * 60 + 30);
    std::wstring text;
    time->GetDescriptor(text);
    EXPECT_FALSE(text.empty());
}

// A clock built by hand has no parts yet, so its accessors must answer without them: value 0, an
// emptied text and null references. SetControlValue returns false because there is no field to
// hold the value.
TEST(ClockFieldAlone, IsSafeBeforeCreation) {
    cClock clock;
    EXPECT_EQ(clock.GetControlValue(), 0);
    EXPECT_FALSE(clock.SetControlValue(3));
    std::wstring text = L"x";
    clock.GetDescriptor(text);
    EXPECT_EQ(text, L"");
    EXPECT_EQ(clock.GetControlRef(), nullptr);
    EXPECT_EQ(clock.GetButtonControlRef(), nullptr);
    EXPECT_EQ(clock.GetControlType(), FOUR_CC("date"));
    EXPECT_EQ(clock.GetControlCrossHeight(), 17);
}

TEST(ClockFieldAlone, WithoutAPartNothingIsMade) {
    struct Case {
        bool field, button;
        const char* message;
    } cases[] = {{false, true, "mEditText is NULL"}, {true, false, "mPushButton is NULL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ClockFactory factory;
        // The flags are read when a part is requested, so they have to be set before Load.
        factory.makeField = c.field;
        factory.makeButton = c.button;
        ControlWindow win;
        try {
            win.Load(Field(""));
            // Reached only if Load returns normally. The parts are made during loading, so the
            // exception has to come out of that call.
            ADD_FAILURE() << "no exception";
        } catch (const cZOVException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(ClockField, ThePartsMessagesBecomeTheClocks) {
    cClock* clock = Load("");
    ASSERT_NE(clock, nullptr);
    cEditText* field = clock->GetEditText();
    cPushButton* button = clock->GetPushButton();
    // Several events collapse into one: typing in the field arrives as a clock click, and focus
    // events of either part become the clock's own. Tooltip and balloon requests keep their
    // number. The parts' setup messages stop here, since the clock announces its own setup.
    struct Case {
        cPane* from;
        MessageID in;
        int out;  // 0: nothing reaches the controller
    } cases[] = {
        {clock, kMsgClick, kMsgClockClick},
        {field, kMsgEditTextClick, kMsgClockClick},
        {field, kMsgEditTextModified, kMsgClockClick},
        {clock, kMsgSetup, kMsgClockSetup},
        {clock, kMsgGainFocus, kMsgClockGainFocus},
        {field, kMsgEditTextGainFocus, kMsgClockGainFocus},
        {button, kMsgPushButtonGainFocus, kMsgClockGainFocus},
        {field, kMsgEditTextLoseFocus, kMsgClockLoseFocus},
        {button, kMsgPushButtonLoseFocus, kMsgClockLoseFocus},
        {field, kMsgEditTextReturn, kMsgClockReturn},
        {field, kMsgEditTextEscape, kMsgClockEscape},
        {field, kMsgEditTextTab, kMsgClockTab},
        {field, kMsgEditTextUpArrow, kMsgClockUpArrow},
        {field, kMsgEditTextDownArrow, kMsgClockDownArrow},
        {field, kMsgTooltip, kMsgTooltip},
        {button, kMsgBalloon, kMsgBalloon},
        {field, kMsgEditTextSetup, 0},
        {button, kMsgPushButtonSetup, 0},
        {clock, kMsgLeftButtonDown, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.in));
        // Loading and the row before leave entries behind; without this the checks for an empty
        // log would fail.
        win.log.clear();
        std::wstring text;
        // The sender's own id goes in, 12000 or 24000 for a part, and 12 has to come out.
        const bool handled = clock->HandleEvent(c.from, c.in, c.from->GetPaneID(), &text);
        if (c.out == 0) {
            EXPECT_TRUE(win.log.empty());
        } else {
            // Sent with the clock's own id.
            EXPECT_EQ(win.Sent(c.out), std::vector<std::string>{"w:" + std::to_string(c.out) + ":12"});
        }
        // A button press is swallowed and reported as handled, whereas the parts' setup messages
        // are equally silent but reported as not handled. The return value is left unchecked for
        // the other rows.
        if (c.in == kMsgLeftButtonDown) {
            EXPECT_TRUE(handled);
        }
        if (c.in == kMsgEditTextSetup || c.in == kMsgPushButtonSetup) {
            EXPECT_FALSE(handled);
        }
    }
}
