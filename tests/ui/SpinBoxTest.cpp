// The spin box: its two parts as it makes them, the stepping of integers and floats with and
// without wrapping, and the messages its parts' events become.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "RecordingControls.h"
#include "UITestSupport.h"
#include "core/except/cZOVException.h"
#include "core/xml/CXMLObject.h"
#include "ui/check/cFormatChecker.h"
#include "ui/control/cEditText.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cUpDown.h"
#include "ui/window/cWindow.h"

using namespace VADIZ;
using namespace uitest;

namespace {

// The arrows without a platform of their own; the field keeps its own text.
class SpinFactory : public RecordingFactory {
public:
    // A null result stands for a platform that cannot make the arrows; creating the spin box then
    // throws.
    cUpDown* CreateUpDownControl() const override { return makeArrows ? new cUpDown : nullptr; }
    bool makeArrows = true;
};

// The factory is declared before the window so that it is already installed when the window is
// built and outlives it on destruction.
class SpinBox : public testing::Test {
protected:
    // Loads a spin box with id 12 at (10, 10). `children` is the XML that follows its paneinfo,
    // such as the format, step or wrap. The result is null when the layout yields no spin box.
    cSpinBox* Load(const std::string& children, Long width = 60) {
        win.Load("<spinbox><paneinfo id=\"12\"><framesize width=\"" + std::to_string(width) +
                 "\" height=\"19\"/><framelocation x=\"10\" y=\"10\"/></paneinfo>" + children + "</spinbox>");
        return win.Find<cSpinBox>(12);
    }
    static std::wstring Shown(cSpinBox* box) {
        std::wstring text;
        box->GetDescriptor(text);
        return text;
    }
    SpinFactory factory;
    ControlWindow win;
};

}  // namespace

TEST_F(SpinBox, MakesItsFieldAndArrowsInside) {
    cSpinBox* box = Load("<format type=\"alpha\"/>", 80);
    ASSERT_NE(box, nullptr);
    cEditText* field = box->GetEditText();
    cUpDown* arrows = box->GetUpDown();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(arrows, nullptr);
    // The part ids derive from the spin box's id: 12 * 1000 for the field and 12 * 2000 for the
    // arrows.
    EXPECT_EQ(field->GetPaneID(), 12000u);
    EXPECT_EQ(arrows->GetPaneID(), 24000u);
    EXPECT_EQ(field->GetSuperView(), box);
    EXPECT_EQ(arrows->GetSuperView(), box);
    const cPaneInfo f = field->GetPaneInfo(), a = arrows->GetPaneInfo();
    // Inside the spin box: the field one point lower, the arrows at its right edge.
    const cPoint at = box->GetPaneInfo().mLocation;
    EXPECT_EQ(f.mLocation, cPoint(at.x, at.y + 1));
    EXPECT_EQ(f.mSize, cSize(60, 19));
    // Of the width of 80, the field takes 60 and the arrows the last 14, which puts them at 80 -
    // 14 = 66 and leaves a gap of 6.
    EXPECT_EQ(a.mLocation, cPoint(at.x + 66, at.y));
    EXPECT_EQ(a.mSize, cSize(14, 19));
    // A text kind becomes numeric; the number is right-aligned.
    EXPECT_EQ(field->GetFormatChecker().mType, cFormatChecker::kNumeric);
    EXPECT_EQ(field->GetFontFormat().mJust, cFontFormat::kRight);
    // A second creation makes nothing more.
    box->Create();
    // The same pointer as before shows that the second Create kept the existing field.
    EXPECT_EQ(box->GetEditText(), field);
}

// The parts keep the products of the spin box's id while those fit in 32 bits and no other pane
// has them; else a part takes the spin box's own id, so a lookup never finds it for another.
TEST(SpinBoxParts, IdsNeverMeetAnotherPanesId) {
    // The large ids are chosen for their wrapped products. 2147484 * 1000 = 2147484000 still fits,
    // but 2147484 * 2000 = 4294968000 exceeds 2^32 by 704, the id given to the check box. For
    // 4294968 the field's product is already 4294968000, so both parts fall back to the spin box's
    // id.
    struct Case {
        const char* name;
        ULong id, other;  // other: a check box's id beside the spin box (0: none)
        ULong field, arrows;
    } cases[] = {
        {"small id", 12, 0, 12000, 24000},
        {"arrows past 32 bits, their wrapped id taken", 2147484, 704, 2147484000u, 2147484},
        {"both past 32 bits, the field's wrapped id taken", 4294968, 704, 4294968, 4294968},
        {"field's id taken", 5, 5000, 5, 10000},
        {"arrows' id taken", 5, 10000, 5000, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpinFactory factory;
        ControlWindow w;
        std::string layout = "<spinbox><paneinfo id=\"" + std::to_string(c.id) +
                             "\"><framesize width=\"60\" height=\"19\"/></paneinfo></spinbox>";
        // The check box goes into the same view, so its id is in use in the window where the parts
        // look for theirs.
        if (c.other)
            layout = "<checkbox><paneinfo id=\"" + std::to_string(c.other) + "\"/></checkbox>" + layout;
        w.Load(layout);
        auto* box = w.Find<cSpinBox>(c.id);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->GetEditText(), nullptr);
        ASSERT_NE(box->GetUpDown(), nullptr);
        EXPECT_EQ(box->GetEditText()->GetPaneID(), c.field);
        EXPECT_EQ(box->GetUpDown()->GetPaneID(), c.arrows);
        if (c.other) {
            // The typed lookup would come back null if a part of the spin box were found under
            // this id instead.
            EXPECT_NE(w.Find<cCheckBox>(c.other), nullptr) << "the other pane is still found";
        }
        // A part that fell back shares its id with the spin box, and a lookup of that id must
        // return the spin box; only a part with an id of its own can be looked up.
        if (c.field != c.id) {
            EXPECT_EQ(w.window.FindPaneByID(c.field), box->GetEditText());
        }
        if (c.arrows != c.id) {
            EXPECT_EQ(w.window.FindPaneByID(c.arrows), box->GetUpDown());
        }
    }
}

// Percent is kept as it is, unlike the alpha format, which the spin box turns into numeric.
TEST_F(SpinBox, APercentSpinBoxStaysPercent) {
    cSpinBox* box = Load("<format type=\"percent\"/>");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetEditText()->GetFormatChecker().mType, cFormatChecker::kPercent);
}

// Before creation there is no field and there are no arrows, so reads give 0, a new value is
// refused with false, and stepping has nothing to act on.
TEST(SpinBoxAlone, IsSafeBeforeCreation) {
    cSpinBox box;
    EXPECT_EQ(box.GetControlValue(), 0);
    EXPECT_FALSE(box.SetControlValue(3));
    EXPECT_EQ(box.GetFloat(), 0);
    // Starts non-empty to show that GetDescriptor clears the text rather than leaving it
    // untouched.
    std::wstring text = L"x";
    box.GetDescriptor(text);
    EXPECT_EQ(text, L"");
    box.ChangeValue(true);
    box.SetAmbiguous();
    EXPECT_EQ(box.GetControlRef(), nullptr);
    // The rules change before creation too.
    box.SetNumberType(cFormatChecker::kFloat);
    box.SetMax(9);
    box.SetMin(2);
    EXPECT_EQ(box.GetFormatChecker().mNumberType, cFormatChecker::kFloat);
    EXPECT_EQ(box.GetFormatChecker().mMax, 9);
    EXPECT_EQ(box.GetFormatChecker().mMin, 2);
}

TEST_F(SpinBox, WithoutArrowsNothingIsMade) {
    // Must precede Load, since the parts are made while the window is created.
    factory.makeArrows = false;
    EXPECT_THROW(Load(""), cZOVException);
}

// Integer steps are added first and truncated afterwards: 3 + 0.5 = 3.5 gives 3, so a half step up
// never moves, while 3 - 0.5 = 2.5 gives 2. A float wraps as soon as the sum passes the maximum:
// 1.5 + 0.25 = 1.75 is above 1.6 and becomes the minimum, 0.5.
TEST_F(SpinBox, StepsIntegersAndFloats) {
    struct Case {
        const char* what;
        const char* format;
        const char* step;
        bool wrap;
        double start;
        bool up;
        double expected;
    } cases[] = {
        {"up past the maximum wraps", "numbertype=\"integer\" min=\"1\" max=\"10\"", "1", true, 10, true, 1},
        {"down past the minimum wraps", "numbertype=\"integer\" min=\"1\" max=\"10\"", "1", true, 1, false,
         10},
        {"up at the maximum without wrap stays", "numbertype=\"integer\" min=\"1\" max=\"10\"", "1", false,
         10, true, 10},
        {"down at the minimum without wrap stays", "numbertype=\"integer\" min=\"1\" max=\"10\"", "1", false,
         1, false, 1},
        {"half step up truncates", "numbertype=\"integer\" max=\"100\"", "0.5", false, 3, true, 3},
        {"half step down truncates", "numbertype=\"integer\" max=\"100\"", "0.5", false, 3, false, 2},
        {"float quarter step", "numbertype=\"float\" max=\"100\"", "0.25", false, 1.5, true, 1.75},
        {"float wraps to the minimum", "numbertype=\"float\" min=\"0.5\" max=\"1.6\"", "0.25", true, 1.5,
         true, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlWindow w;
        w.Load(
            std::string("<spinbox><paneinfo id=\"12\"><framesize width=\"60\" height=\"19\"/></paneinfo>") +
            "<format type=\"numeric\" " + c.format + "/><step value=\"" + c.step + "\"/>" +
            (c.wrap ? "<wrap value=\"true\"/>" : "") + "</spinbox>");
        auto* box = w.Find<cSpinBox>(12);
        ASSERT_NE(box, nullptr);
        box->SetFloat(c.start);
        // An integer box gets its start value again through the integer setter, so that the step
        // begins from a whole number.
        if (box->GetEditText()->GetFormatChecker().mNumberType == cFormatChecker::kInteger)
            box->SetInteger(Long(c.start));
        box->ChangeValue(c.up);
        // The value is read with the accessor that fits the field's number type, and an integer is
        // widened to double for the comparison.
        EXPECT_DOUBLE_EQ(box->GetEditText()->GetFormatChecker().mNumberType == cFormatChecker::kFloat
                             ? box->GetFloat()
                             : double(box->GetInteger()),
                         c.expected);
        // The whole text is selected after a step.
        Long start = -1, end = -1;
        box->GetEditText()->GetSelection(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, Long(Shown(box).size()));
    }
}

// The value steps in either case; the controller's answer to the click only decides whether a
// modified message follows.
TEST_F(SpinBox, AnArrowClickIsAClickOrElseAModification) {
    cSpinBox* box = Load("<format type=\"numeric\" numbertype=\"integer\" max=\"100\"/>");
    ASSERT_NE(box, nullptr);
    box->SetInteger(5);
    Long up = cUpDown::kUp, down = cUpDown::kDown;
    // The direction travels as a pointer to a Long in the event's last argument.
    EXPECT_TRUE(box->GetUpDown()->HandleEvent(box->GetUpDown(), kMsgClick, 24000, &up));
    EXPECT_EQ(box->GetInteger(), 6);
    // The controller sees the spin box's id 12, not the id 24000 of the arrows that sent the
    // event.
    EXPECT_EQ(win.Sent(kMsgSpinBoxClick), (std::vector<std::string>{"w:154:12"}));
    EXPECT_EQ(win.Sent(kMsgSpinBoxModified), (std::vector<std::string>{"w:158:12"}));
    // Taken by the controller, the click is not followed by a modification.
    win.helper->handle.insert(kMsgSpinBoxClick);
    win.log.clear();
    EXPECT_TRUE(box->GetUpDown()->HandleEvent(box->GetUpDown(), kMsgClick, 24000, &down));
    // The step down from 6 was still made although the controller took the click.
    EXPECT_EQ(box->GetInteger(), 5);
    EXPECT_EQ(win.Sent(kMsgSpinBoxClick).size(), 1u);
    EXPECT_TRUE(win.Sent(kMsgSpinBoxModified).empty());
}

// Each event is sent as if it came from the field, and the controller must receive the spin box's
// message in its place. The field's setup is swallowed, since the field is an internal part.
TEST_F(SpinBox, ThePartsMessagesBecomeTheSpinBoxs) {
    cSpinBox* box = Load("<format type=\"numeric\" numbertype=\"integer\" max=\"100\"/>");
    ASSERT_NE(box, nullptr);
    cEditText* field = box->GetEditText();
    struct Case {
        MessageID in;
        int out;  // 0: nothing reaches the controller
    } cases[] = {{kMsgEditTextClick, kMsgSpinBoxClick},
                 {kMsgEditTextGainFocus, kMsgSpinBoxGainFocus},
                 {kMsgEditTextLoseFocus, kMsgSpinBoxLoseFocus},
                 {kMsgEditTextModified, kMsgSpinBoxModified},
                 {kMsgEditTextSetup, 0},
                 {kMsgEditTextUpArrow, kMsgSpinBoxClick}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.in));
        // Emptied for each case, so after the loop the log holds only the last one. The up-arrow
        // case has to stay last for the focus check below it.
        win.log.clear();
        box->HandleEvent(field, c.in, 12000, nullptr);
        if (c.out == 0) {
            EXPECT_TRUE(win.log.empty());
        } else {
            EXPECT_FALSE(win.Sent(c.out).empty());
        }
    }
    // The up-arrow key stepped the empty field from 0, and put the focus in it first (155).
    EXPECT_EQ(box->GetInteger(), 1);
    EXPECT_FALSE(win.Sent(kMsgSpinBoxGainFocus).empty());
}

// A step of 1 and no wrap are the defaults and add no child element; 0.25 with wrap adds two, and
// 2.5 alone adds one. Reading the element back into a new box must restore both values even where
// nothing was written.
TEST(SpinBoxAlone, StepAndWrapAreWrittenWhenNotTheDefaults) {
    for (const auto& [step, wrap, children] :
         {std::tuple{1.0, false, size_t(0)}, std::tuple{0.25, true, size_t(2)},
          std::tuple{2.5, false, size_t(1)}}) {
        SCOPED_TRACE(step);
        cSpinBox box;
        box.SetStep(step);
        box.SetWrap(wrap);
        cResourceParser parser;
        std::unique_ptr<XML::CXMLObject> element(
            XML::CXMLGenericObject::CreateInstance(std::string("spinbox")));
        box.WriteAttributes(parser, *element);
        size_t own = 0;
        // Only the two tags in question are counted, since WriteAttributes may add other children;
        // each match adds 1.
        for (const XML::CXMLObject* child : element->GetObjects())
            own += child->GetXMLTag() == "step" || child->GetXMLTag() == "wrap";
        EXPECT_EQ(own, children);
        cSpinBox back;
        back.ReadAttributes(parser, *element);
        // Exact comparison works because 1, 0.25 and 2.5 are all represented exactly in binary.
        EXPECT_EQ(back.GetStep(), step);
        EXPECT_EQ(back.GetWrap(), wrap);
    }
}
