// The platform controls made by the real view-object factory in a dialog read from the
// fixture layout, on the headless backend: creation, placement and embedding, the values the
// framework sets, clicks and focus through the generic messages, and the dialog's look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "RecordingContext.h"
#include "core/except/cZOVException.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/text/FontFamilies.h"
#include "platform/controls/ControlView.h"
#include "platform/controls/GroupBoxView.h"
#include "platform/controls/PushButtonView.h"
#include "platform/controls/StaticTextView.h"
#include "platform/controls/TabsView.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/layer/cMacCheckBox.h"
#include "platform/layer/cMacCustomControl.h"
#include "platform/layer/cMacEditText.h"
#include "platform/layer/cMacPushButton.h"
#include "platform/layer/cMacRadioButton.h"
#include "platform/layer/cMacSeparator.h"
#include "platform/layer/cMacStaticText.h"
#include "platform/layer/cMacSystemGroupBox.h"
#include "platform/layer/cMacTab.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "support/DialogTestSupport.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cTab.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cWindow.h"
#include "ui/window/cWindowImp.h"

using namespace plat;
using namespace VADIZ;

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(VANTREL_TEST_DATA) / "platform";

std::string FixtureDialog() {
    std::ifstream in(kData / "ControlsFixture.xml");
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    const size_t start = s.find("<dialog>"), end = s.find("</dialog>");
    return start == std::string::npos || end == std::string::npos ? std::string()
                                                                  : s.substr(start, end + 9 - start);
}

// Records every message; refuses pages when told, and the custom control's loss of focus as an
// edit field with text that fails its check does: it forbids the change and keeps the focus.
// It draws a block in the custom control and keeps the point of its last click.
class FixtureController : public DialogRecorder {
public:
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override {
        if (msg == kMsgCustomControlLoseFocus && refuseLoseFocus) {
            messages.push_back(msg);
            cWindow* w = source->GetContainingWindow();
            auto* control = dynamic_cast<cStandardControl*>(source);
            if (w && control) {
                w->SetAllowFocusChange(false);
                w->GetWindowImp()->SetFocus(control->GetControlRef());
            }
            return true;
        }
        if (msg == kMsgCustomControlClick && data) lastClick = *static_cast<const cPoint*>(data);
        return DialogRecorder::HandleEvent(source, msg, id, data);
    }
    bool HandleTabOkToAdd(cTab*, ULong, ULong page) override { return !refusedPages.count(page); }
    bool HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong) override {
        static const ZOV::cColor* const kBlock = new ZOV::cColor(0.85f, 0.35f, 0.20f, 1);
        info.mContext->setColor(*kBlock);
        info.mContext->fillRectangle(ZOV::Rectangle(10, 9, 50, 19));
        return true;
    }
    bool HandleCustomControlKeyDown(cCustomControl*, ULong, const cKeyInfo*) override { return takeKeys; }
    bool refuseLoseFocus = false;
    bool takeKeys = false;
    std::set<ULong> refusedPages;
    cPoint lastClick{-1, -1};
};

class MacControls : public PlatformDialogTest {
protected:
    std::unique_ptr<cDialogWindow> Fixture(FixtureController* controller) {
        auto dialog = MakeDialog(FixtureDialog(), controller);
        if (!dialog) return dialog;
        Value(*dialog, 20)->SetControlValue(4);
        Value(*dialog, 21)->SetControlValue(2);
        Value(*dialog, 31)->SetControlValue(33);
        dialog->Show();
        return dialog;
    }
    static cControl* Value(cDialogWindow& d, ULong id) { return dynamic_cast<cControl*>(d.FindPaneByID(id)); }
    template <class T>
    static T* Pane(cDialogWindow& d, ULong id) {
        return dynamic_cast<T*>(d.FindPaneByID(id));
    }
    void Run() {
        mBackend.Then([] { QuitApplicationEventLoop(); });
        RunApplicationEventLoop();
    }
};

// A key as the event loop hands it to the view holding the focus, travelling up from there.
// (Modeless dialogs are floating windows, which keys do not reach through the backend.)
OSStatus MacControlsPressKey(View* focus, char16_t character) {
    EventHolder e(CreateEvent(FOUR_CC("keyb"), 1));
    Window* w = focus->OwnerWindow();
    e->Set(FOUR_CC("wind"), FOUR_CC("wind"), w);
    e->Set(FOUR_CC("kcod"), FOUR_CC("magn"), ULong(character == u' ' ? 49 : 0));
    e->Set(FOUR_CC("kchr"), FOUR_CC("TEXT"), char(character));
    e->Set(FOUR_CC("kuni"), FOUR_CC("utxt"), character);
    e->Set(FOUR_CC("kmod"), FOUR_CC("magn"), ULong(0));
    return DispatchToTarget(e.get(), focus->Target(), true);
}

// Puts the mouse at a point of the window's content.
void MouseAt(Window* w, double x, double y) {
    NoteTrackedMouse(HIPoint{w->ContentBounds().origin.x + x, w->ContentBounds().origin.y + y}, false);
}

// Counts the views of the window's tree that stand for the pane.
int ViewsStandingFor(Window* w, const cPane* pane) {
    int n = 0;
    std::vector<View*> stack{w->Root()};
    while (!stack.empty()) {
        View* v = stack.back();
        stack.pop_back();
        n += v->Reference() == pane;
        stack.insert(stack.end(), v->Subviews().begin(), v->Subviews().end());
    }
    return n;
}

TEST(MacViewObjectFactory, MakesThePlatformClassOfEachControl) {
    const cViewObjectFactory& f = cMacViewObjectFactory::Shared();
    std::unique_ptr<cPane> made[] = {
        std::unique_ptr<cPane>(f.CreatePushButtonControl()),
        std::unique_ptr<cPane>(f.CreateCheckBoxControl()),
        std::unique_ptr<cPane>(f.CreateRadioButtonControl()),
        std::unique_ptr<cPane>(f.CreateStaticTextControl()),
        std::unique_ptr<cPane>(f.CreateSeperatorControl()),
        std::unique_ptr<cPane>(f.CreateSystemGroupBoxControl()),
        std::unique_ptr<cPane>(f.CreateTabControl()),
        std::unique_ptr<cPane>(f.CreateCustomControl()),
        std::unique_ptr<cPane>(f.CreateEditTextControl()),
    };
    EXPECT_NE(dynamic_cast<cMacPushButton*>(made[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<cMacCheckBox*>(made[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<cMacRadioButton*>(made[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<cMacStaticText*>(made[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<cMacSeparator*>(made[4].get()), nullptr);
    EXPECT_NE(dynamic_cast<cMacSystemGroupBox*>(made[5].get()), nullptr);
    EXPECT_NE(dynamic_cast<cMacTab*>(made[6].get()), nullptr);
    EXPECT_NE(dynamic_cast<cMacCustomControl*>(made[7].get()), nullptr);
    EXPECT_NE(dynamic_cast<cMacEditText*>(made[8].get()), nullptr);
    // No platform control exists before the framework creates it, and destroying such a control
    // touches nothing.
    for (const auto& p : made) EXPECT_EQ(static_cast<cStandardControl*>(p.get())->GetControlRef(), nullptr);
}

TEST_F(MacControls, CreateTwiceLeavesOneControl) {
    auto* controller = new FixtureController;
    auto dialog = Fixture(controller);
    ASSERT_NE(dialog, nullptr);
    Window* w = PlatformOf(*dialog);
    for (ULong id :
         {ULong(8), ULong(10), ULong(20), ULong(32), ULong(30000), ULong(40), ULong(60), ULong(70)}) {
        SCOPED_TRACE(id);
        auto* control = Pane<cStandardControl>(*dialog, id);
        ASSERT_NE(control, nullptr);
        const ControlRef before = control->GetControlRef();
        ASSERT_NE(before, nullptr);
        control->Create();
        EXPECT_EQ(control->GetControlRef(), before);
        EXPECT_EQ(ViewsStandingFor(w, control), 1);
    }
}

// Create makes the control hidden and disabled; the pane's own states decide afterwards.
TEST_F(MacControls, CreationKeepsThePanesStates) {
    const std::string layout = R"(<dialog>
  <paneinfo id="1"><framesize width="200" height="100"/></paneinfo>
  <modal value="false"/>
  <checkbox><paneinfo id="20" visible="false" descriptor="Hidden"><framesize width="80" height="16"/><framelocation x="10" y="10"/></paneinfo></checkbox>
  <checkbox><paneinfo id="21" enabled="false" descriptor="Off"><framesize width="80" height="16"/><framelocation x="10" y="30"/></paneinfo></checkbox>
  <checkbox><paneinfo id="22" descriptor="On"><framesize width="80" height="16"/><framelocation x="10" y="50"/></paneinfo></checkbox>
</dialog>)";
    auto dialog = MakeDialog(layout, new DialogRecorder);
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    struct Case {
        ULong id;
        bool visible, enabled;
    } cases[] = {{20, false, true}, {21, true, false}, {22, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        View* v = ViewOf(*dialog, c.id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->IsVisible(), c.visible);
        EXPECT_EQ(v->IsEnabled(), c.enabled);
    }
}

// Controls in the window are placed in its content; those of a group box or a tab page in the
// box's or tab's control, from its top-left corner. MoveSelf places a control at the pane's
// stored location whatever it is given.
TEST_F(MacControls, ControlsSitAtTheirPanesLocationsInTheirContainers) {
    auto dialog = Fixture(new FixtureController);
    ASSERT_NE(dialog, nullptr);
    Window* w = PlatformOf(*dialog);
    View* box = ViewOf(*dialog, 30000);
    View* tab = ViewOf(*dialog, 40);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(tab, nullptr);
    struct Case {
        ULong id;
        View* parent;
        double x, y;
    } cases[] = {
        {20, w->Content(), 16, 36}, {30000, w->Content(), 16, 82}, {32, box, 10, 26},
        {34, box, 10, 70},          {40, w->Content(), 210, 14},   {43, tab, 16, 40},
        {45, tab, 16, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        View* v = ViewOf(*dialog, c.id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Parent(), c.parent);
        EXPECT_EQ(v->Frame().origin.x, c.x);
        EXPECT_EQ(v->Frame().origin.y, c.y);
    }
    for (ULong id : {ULong(20), ULong(43), ULong(40)}) {
        SCOPED_TRACE(id);
        cPane* pane = dialog->FindPaneByID(id);
        View* v = ViewOf(*dialog, id);
        const HIPoint before = v->Frame().origin;
        pane->MoveFrameBy(7, 5, false);
        EXPECT_EQ(v->Frame().origin.x, before.x + 7);
        EXPECT_EQ(v->Frame().origin.y, before.y + 5);
        pane->MoveSelf(1000, -1000);
        EXPECT_EQ(v->Frame().origin.x, before.x + 7);
        EXPECT_EQ(v->Frame().origin.y, before.y + 5);
    }
}

// The framework's three codes and the platform's three states; anything else is refused or
// reads as 0. A click turns the mixed box on, then off, the framework toggling it.
TEST_F(MacControls, CheckBoxValuesAndClicks) {
    auto* controller = new FixtureController;
    auto dialog = Fixture(controller);
    ASSERT_NE(dialog, nullptr);
    auto* box = Pane<cCheckBox>(*dialog, 20);
    View* v = ViewOf(*dialog, 20);
    EXPECT_EQ(v->Value(), 2);
    EXPECT_EQ(box->GetControlValue(), 4);
    EXPECT_FALSE(box->SetControlValue(3));
    EXPECT_EQ(box->GetControlValue(), 4);
    struct Case {
        Long platform, code;
    } cases[] = {{0, 8}, {1, 2}, {2, 4}, {3, 0}, {7, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        v->SetValue(c.platform);
        EXPECT_EQ(box->GetControlValue(), c.code);
    }
    box->SetControlValue(4);
    ClickPane(*dialog, 20);
    Run();
    EXPECT_EQ(controller->Count(kMsgCheckBoxClick), 1);
    EXPECT_EQ(box->GetControlValue(), 2);
    EXPECT_EQ(v->Value(), 1);
    ClickPane(*dialog, 20);
    Run();
    EXPECT_EQ(controller->Count(kMsgCheckBoxClick), 2);
    EXPECT_EQ(box->GetControlValue(), 8);
    // The click moved the focus to the box (56 is its gained focus).
    EXPECT_EQ(PlatformOf(*dialog)->Focus(), v);
    EXPECT_GE(controller->Count(kMsgCheckBoxGainFocus), 1);
}

TEST_F(MacControls, ARadioClickReachesItsGroupWhichSetsTheValues) {
    auto* controller = new FixtureController;
    auto dialog = Fixture(controller);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ViewOf(*dialog, 33)->Value(), 1);
    ClickPane(*dialog, 34);
    Run();
    EXPECT_EQ(controller->Count(kMsgRadioButtonClick), 1);
    EXPECT_EQ(controller->Count(kMsgControlGroupClick), 1);
    EXPECT_EQ(Value(*dialog, 31)->GetControlValue(), 34);
    struct Case {
        ULong id;
        Long platform;
    } cases[] = {{32, 0}, {33, 0}, {34, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ViewOf(*dialog, c.id)->Value(), c.platform);
    }
}

// While the focused control will not let go, a click on a check box, radio button or push
// button sends nothing and changes nothing; Cancel still reports its click.
TEST_F(MacControls, AClickIsSwallowedWhileTheFocusWillNotMove) {
    auto* controller = new FixtureController;
    auto dialog = Fixture(controller);
    ASSERT_NE(dialog, nullptr);
    Window* w = PlatformOf(*dialog);
    View* custom = ViewOf(*dialog, 70);
    ClickPane(*dialog, 70);
    Run();
    ASSERT_EQ(w->Focus(), custom);
    controller->refuseLoseFocus = true;
    controller->messages.clear();
    for (ULong id : {ULong(20), ULong(32), ULong(51), ULong(40)}) ClickPane(*dialog, id);
    Run();
    EXPECT_EQ(controller->Count(kMsgCheckBoxClick), 0);
    EXPECT_EQ(controller->Count(kMsgRadioButtonClick), 0);
    EXPECT_EQ(controller->Count(kMsgPushButtonClick), 0);
    EXPECT_EQ(controller->Count(kMsgTabClick), 0);
    EXPECT_EQ(Value(*dialog, 40)->GetControlValue(), 1);
    EXPECT_EQ(ViewOf(*dialog, 40)->Value(), 1);
    EXPECT_EQ(Value(*dialog, 20)->GetControlValue(), 4);
    EXPECT_EQ(Value(*dialog, 31)->GetControlValue(), 33);
    EXPECT_EQ(w->Focus(), custom);
    EXPECT_EQ(controller->Count(kMsgCustomControlLoseFocus), 4);
    // Cancel does not ask the focus to move.
    controller->messages.clear();
    ClickPane(*dialog, cDialogWindow::kCancelButton);
    Run();
    EXPECT_EQ(controller->Count(kMsgCustomControlLoseFocus), 0);
    EXPECT_EQ(controller->Count(kMsgCancelButtonClick), 1);
}

// A handler acts only on events naming its own control: one naming another pane's control, or
// none, passes on untouched.
TEST_F(MacControls, EventsForAnotherPanePassOn) {
    auto* controller = new FixtureController;
    auto dialog = Fixture(controller);
    ASSERT_NE(dialog, nullptr);
    View* box = ViewOf(*dialog, 21);
    View* other = ViewOf(*dialog, 20);
    for (View* named : {other, static_cast<View*>(nullptr)}) {
        SCOPED_TRACE(named ? "another control" : "no control");
        EventHolder hit(CreateEvent(FOUR_CC("cntl"), 1));
        if (named) hit->Set(FOUR_CC("----"), FOUR_CC("ctrl"), named);
        hit->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), Int(kControlCheckBoxPart));
        EXPECT_EQ(SendEventToEventTarget(hit.get(), box->Target()), eventNotHandledErr);
    }
    EXPECT_EQ(controller->Count(kMsgCheckBoxClick), 0);
    EXPECT_EQ(Value(*dialog, 21)->GetControlValue(), 2);
}

// A text holding no character (a lone surrogate) cannot be shown: creation refuses it, and a
// new text is refused with each class's message or left off the control, the descriptor being
// stored either way.
TEST_F(MacControls, TextsThatCannotBeShown) {
    const std::wstring bad = std::wstring(L"Bad ") + wchar_t(0xD800);
    auto dialog = Fixture(new FixtureController);
    ASSERT_NE(dialog, nullptr);
    struct Case {
        ULong id;
        const char* thrown;  // null: kept quietly
    } cases[] = {{20, "Descriptor CFString is NULL"},
                 {32, "Radio Button Descriptor CFString is NULL"},
                 {30000, "Descriptor CFString is NULL"},
                 {51, nullptr},
                 {10, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        cPane* pane = dialog->FindPaneByID(c.id);
        View* v = ViewOf(*dialog, c.id);
        ASSERT_NE(v, nullptr);
        const std::u16string before = v->Title();
        if (c.thrown) {
            try {
                pane->SetDescriptor(bad);
                ADD_FAILURE() << "nothing thrown";
            } catch (const cZOVException& e) {
                EXPECT_EQ(e.Message(), c.thrown);
            }
        } else {
            EXPECT_TRUE(pane->SetDescriptor(bad));
            std::wstring stored;
            pane->GetDescriptor(stored);
            EXPECT_EQ(stored, bad);
        }
        EXPECT_EQ(v->Title(), before);
    }
    std::unique_ptr<cStandardControl> made[] = {
        std::make_unique<cMacCheckBox>(), std::make_unique<cMacRadioButton>(),
        std::make_unique<cMacPushButton>(), std::make_unique<cMacStaticText>(),
        std::make_unique<cMacSystemGroupBox>()};
    for (auto& control : made) {
        SCOPED_TRACE(control->GetControlType());
        control->SetPaneInfo(cPaneInfo(9, cPoint(0, 0), cSize(80, 16), bad, true, true));
        try {
            control->Create();
            ADD_FAILURE() << "nothing thrown";
        } catch (const cZOVException& e) {
            EXPECT_EQ(e.Message(), "Control Title CFString is NULL");
        }
        EXPECT_EQ(control->GetControlRef(), nullptr);
    }
}

TEST_F(MacControls, ButtonRolesAndForms) {
    const std::string layout = R"(<dialog>
  <paneinfo id="1"><framesize width="300" height="100"/></paneinfo>
  <modal value="false"/>
  <pushbutton><paneinfo id="20" descriptor="Yes"><framesize width="60" height="19"/><framelocation x="10" y="10"/></paneinfo><default value="yes"/></pushbutton>
  <pushbutton><paneinfo id="21" descriptor="Toggle"><framesize width="60" height="20"/><framelocation x="80" y="10"/></paneinfo><staydown value="true"/></pushbutton>
  <pushbutton><paneinfo id="22" descriptor="Flat"><framesize width="60" height="20"/><framelocation x="150" y="10"/></paneinfo><flat value="1"/></pushbutton>
  <pushbutton><paneinfo id="23" descriptor="Hidden title"><framesize width="28" height="28"/><framelocation x="220" y="10"/></paneinfo>
    <icon value="128" halign="left" valign="bottom" hoffset="2" voffset="1"/></pushbutton>
  <pushbutton><paneinfo id="24"><framesize width="28" height="28"/><framelocation x="260" y="10"/></paneinfo><icon value="4242"/></pushbutton>
</dialog>)";
    auto* controller = new FixtureController;
    auto dialog = MakeDialog(layout, controller);
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    Window* w = PlatformOf(*dialog);
    // "yes" is no Boolean: the button row's OK stays the default button.
    EXPECT_EQ(w->DefaultButton(), ViewOf(*dialog, cDialogWindow::kOkButton));
    EXPECT_EQ(w->CancelButton(), ViewOf(*dialog, cDialogWindow::kCancelButton));
    auto form = [&](ULong id) { return static_cast<PushButtonView*>(ViewOf(*dialog, id)); };
    EXPECT_EQ(form(20)->GetForm(), PushButtonView::kPush);
    // The cross height 19 becomes the platform's 17; other heights stay.
    EXPECT_EQ(form(20)->Frame().size.height, 17);
    EXPECT_EQ(form(21)->Frame().size.height, 20);
    EXPECT_EQ(form(21)->GetForm(), PushButtonView::kBevel);
    EXPECT_EQ(form(21)->BevelKind(), PushButtonView::kBevelRounded);
    EXPECT_EQ(form(22)->GetForm(), PushButtonView::kBevel);
    EXPECT_TRUE(form(22)->IsFlat());
    EXPECT_EQ(form(23)->GetForm(), PushButtonView::kBevel);
    EXPECT_TRUE(form(23)->Title().empty());
    ASSERT_NE(form(23)->Icon(), nullptr);
    EXPECT_EQ(form(23)->IconAlignment(), PushButtonView::kAlignBottomLeft);
    EXPECT_EQ(form(23)->IconHOffset(), 2);
    EXPECT_EQ(form(23)->IconVOffset(), 1);
    EXPECT_EQ(form(24)->Icon(), nullptr);
    auto* help = form(cDialogWindow::kHelpButton);
    EXPECT_EQ(help->GetForm(), PushButtonView::kRound);
    EXPECT_NE(help->Icon(), nullptr);
    EXPECT_TRUE(help->Title().empty());
    EXPECT_EQ(form(8)->Title(), u"OK");
    // A stay-down button toggles through the framework; the platform only reports the hit.
    ClickPane(*dialog, 21);
    Run();
    EXPECT_EQ(Value(*dialog, 21)->GetControlValue(), 2);
    EXPECT_EQ(form(21)->Value(), 1);
    EXPECT_EQ(controller->Count(kMsgPushButtonClick), 1);
}

TEST(MacPushButtonIcon, AlignmentTable) {
    struct Case {
        Long h, v;
        Int code;
    } cases[] = {{1, 1, 5}, {2, 1, 3}, {3, 1, 7}, {1, 2, 1},  {2, 2, 0},  {3, 2, 2},
                 {1, 3, 6}, {2, 3, 4}, {3, 3, 8}, {0, 2, -1}, {2, 4, -1}, {9, 9, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << " " << c.v);
        EXPECT_EQ(cMacPushButton::IconAlignment(c.h, c.v), c.code);
    }
}

// The label keeps the small system font whatever its format says; only the alignment counts.
TEST_F(MacControls, StaticTextUsesTheSmallSystemFont) {
    auto dialog = Fixture(new FixtureController);
    ASSERT_NE(dialog, nullptr);
    auto* label = static_cast<StaticTextView*>(ViewOf(*dialog, 44));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Justification(), StaticTextView::kFlushRight);
    RecordingContext dc;
    DrawView(label, dc);
    const auto texts = dc.Of("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Right edge");
    EXPECT_EQ(texts[0].font.font, ZOV::kSystemFontNumber);
    EXPECT_EQ(texts[0].font.size, ControlView::kSmallSystemFontSize);
    EXPECT_EQ(texts[0].font.style, 0);
    EXPECT_EQ(texts[0].align, ZOV::kAlignRight);
    struct Case {
        Long alignment;
        Int justification;
    } cases[] = {{1, StaticTextView::kFlushDefault},
                 {2, StaticTextView::kCenter},
                 {3, StaticTextView::kFlushRight},
                 {7, StaticTextView::kFlushDefault},
                 {0, StaticTextView::kFlushDefault}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        EXPECT_EQ(cMacStaticText::Justification(c.alignment), c.justification);
    }
    // A new text shows at once.
    dialog->FindPaneByID(44)->SetDescriptor(std::wstring(L"Left"));
    EXPECT_EQ(label->Title(), u"Left");
}

TEST_F(MacControls, AStaticTextClickThenDoubleClick) {
    auto* controller = new FixtureController;
    auto dialog = Fixture(controller);
    ASSERT_NE(dialog, nullptr);
    Window* w = PlatformOf(*dialog);
    const HIRect r = ViewOf(*dialog, 10)->FrameInWindow();
    const HIPoint global{w->ContentBounds().origin.x + r.origin.x + 5,
                         w->ContentBounds().origin.y + r.origin.y + 5};
    for (ULong count : {ULong(1), ULong(2)})
        mBackend.Then([w, global, count] {
            RawInput in;
            in.kind = RawInput::kMouseDown;
            in.window = w;
            in.global = global;
            in.clickCount = count;
            DeliverRawInput(in);
            in.kind = RawInput::kMouseUp;
            DeliverRawInput(in);
        });
    Run();
    std::vector<MessageID> seen;
    for (MessageID m : controller->messages)
        if (m == kMsgStaticTextClick || m == kMsgStaticTextDoubleClick) seen.push_back(m);
    EXPECT_EQ(seen, (std::vector<MessageID>{kMsgStaticTextClick, kMsgStaticTextDoubleClick}));
}

TEST_F(MacControls, TabsShowTheAcceptedPages) {
    struct Case {
        std::set<ULong> refused;
        std::vector<std::u16string> titles;
    } cases[] = {{{}, {u"General", u"Tab 2"}}, {{41}, {u"Tab 1"}}, {{41, 42}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles.size());
        auto* controller = new FixtureController;
        controller->refusedPages = c.refused;
        auto dialog = Fixture(controller);
        ASSERT_NE(dialog, nullptr);
        auto* strip = static_cast<TabsView*>(ViewOf(*dialog, 40));
        ASSERT_NE(strip, nullptr);
        std::vector<std::u16string> titles;
        for (const auto& e : strip->Entries()) titles.push_back(e.title);
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(strip->GetDirection(), TabsView::kNorth);
        EXPECT_EQ(strip->Value(), c.titles.empty() ? 0 : 1);
    }
}

TEST_F(MacControls, AClickOnATabShowsItsPage) {
    auto* controller = new FixtureController;
    auto dialog = Fixture(controller);
    ASSERT_NE(dialog, nullptr);
    auto* strip = static_cast<TabsView*>(ViewOf(*dialog, 40));
    auto* tab = Pane<cTab>(*dialog, 40);
    EXPECT_TRUE(ViewOf(*dialog, 43)->IsShown());
    EXPECT_FALSE(ViewOf(*dialog, 45)->IsShown());
    const ZOV::Rectangle second = strip->TabRect(2);
    const HIRect r = strip->FrameInWindow();
    mBackend.Click(PlatformOf(*dialog), r.origin.x + second.centerPoint().x(),
                   r.origin.y + second.centerPoint().y());
    Run();
    EXPECT_EQ(controller->Count(kMsgTabClick), 1);
    EXPECT_EQ(tab->GetControlValue(), 2);
    EXPECT_EQ(strip->Value(), 2);
    EXPECT_FALSE(ViewOf(*dialog, 43)->IsShown());
    EXPECT_TRUE(ViewOf(*dialog, 45)->IsShown());
    // No control, no switch; a page outside the strip is refused.
    EXPECT_FALSE(tab->SetControlValue(3));
    EXPECT_EQ(strip->Value(), 2);
    cMacTab loose;
    EXPECT_FALSE(loose.SetControlValue(1));
    struct Case {
        Long direction;
        Int side;
    } sides[] = {{1, TabsView::kWest},
                 {2, TabsView::kNorth},
                 {3, TabsView::kEast},
                 {4, TabsView::kSouth},
                 {0, TabsView::kEast}};
    for (const Case& c : sides) {
        SCOPED_TRACE(c.direction);
        EXPECT_EQ(cMacTab::PlatformDirection(c.direction), c.side);
    }
}

// The custom control takes the focus by a click or the Tab key, reports it (90, 91), draws its
// ring only while focused, turns the space bar into a click at the mouse and other keys into
// 88, then 40 when the controller declines.
TEST_F(MacControls, CustomControlFocusKeysAndDrawing) {
    auto* controller = new FixtureController;
    auto dialog = Fixture(controller);
    ASSERT_NE(dialog, nullptr);
    Window* w = PlatformOf(*dialog);
    View* v = ViewOf(*dialog, 70);
    auto* custom = Pane<cCustomControl>(*dialog, 70);
    auto rings = [&] {
        RecordingContext dc;
        DrawView(v, dc);
        size_t n = 0;
        for (const auto& op : dc.Of("stroke")) {
            const ZOV::cColor& f = ControlView::FocusColor();
            n += op.colour.red == f.redComponent() && op.colour.blue == f.blueComponent();
        }
        return n;
    };
    EXPECT_EQ(rings(), 0u);
    ASSERT_EQ(SetKeyboardFocus(w, v, 1), noErr);
    EXPECT_TRUE(custom->HasFocus());
    EXPECT_EQ(controller->Count(kMsgCustomControlGainFocus), 1);
    EXPECT_EQ(rings(), 1u);
    custom->SetWantDrawFocus(false);
    EXPECT_EQ(rings(), 0u);
    custom->SetWantDrawFocus(true);

    controller->messages.clear();
    MouseAt(w, 5, 6);
    MacControlsPressKey(v, u' ');
    MacControlsPressKey(v, u'a');
    EXPECT_EQ(controller->Count(kMsgCustomControlClick), 1);
    EXPECT_EQ(controller->Count(kMsgCustomControlKeyDown), 1);
    EXPECT_GE(controller->Count(kMsgKeyDown), 1);
    // A key the controller takes as the control's own goes no further.
    controller->takeKeys = true;
    controller->messages.clear();
    EXPECT_EQ(MacControlsPressKey(v, u'b'), noErr);
    EXPECT_EQ(controller->Count(kMsgCustomControlKeyDown), 1);
    EXPECT_EQ(controller->Count(kMsgKeyDown), 0);
    ClearKeyboardFocus(w);
    EXPECT_FALSE(custom->HasFocus());
    EXPECT_EQ(controller->Count(kMsgCustomControlLoseFocus), 1);

    // A click and a double click, each at its point in the control's own coordinates.
    controller->messages.clear();
    const HIRect r = v->FrameInWindow();
    for (ULong count : {ULong(1), ULong(2)})
        mBackend.Then([w, r, count] {
            RawInput in;
            in.kind = RawInput::kMouseDown;
            in.window = w;
            in.global = {w->ContentBounds().origin.x + r.origin.x + 7,
                         w->ContentBounds().origin.y + r.origin.y + 3};
            in.clickCount = count;
            DeliverRawInput(in);
            in.kind = RawInput::kMouseUp;
            DeliverRawInput(in);
        });
    Run();
    EXPECT_EQ(controller->Count(kMsgCustomControlClick), 1);
    EXPECT_EQ(controller->Count(kMsgCustomControlDoubleClick), 1);
    EXPECT_EQ(controller->lastClick.x, 7);
    EXPECT_EQ(controller->lastClick.y, 3);

    // The framed control: a bevel, the white inside while enabled, and the controller's block.
    RecordingContext dc;
    DrawView(v, dc);
    const auto fills = dc.Of("fill");
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[0].rect.minX(), 4);
    EXPECT_EQ(fills[0].rect.maxX(), 56);
    EXPECT_EQ(fills.back().rect.minX(), 10);
    custom->Disable();
    RecordingContext off;
    DrawView(v, off);
    EXPECT_EQ(off.Of("fill").size(), 1u);
}

// The point is the mouse's, relative to the pane, even outside it.
TEST_F(MacControls, TheSpaceBarClicksAtTheMouseRelativeToThePane) {
    auto* controller = new FixtureController;
    auto dialog = Fixture(controller);
    ASSERT_NE(dialog, nullptr);
    Window* w = PlatformOf(*dialog);
    ASSERT_EQ(SetKeyboardFocus(w, ViewOf(*dialog, 70), 1), noErr);
    MouseAt(w, 20, 30);
    MacControlsPressKey(ViewOf(*dialog, 70), u' ');
    EXPECT_EQ(controller->Count(kMsgCustomControlClick), 1);
    EXPECT_EQ(controller->lastClick.x, 20 - 150);
    EXPECT_EQ(controller->lastClick.y, 30 - 210);
}

// Hidden panes, pages and windows aside, the fixture dialog looks as reviewed.
TEST_F(MacControls, TheFixtureDialogLooksAsReviewed) {
    auto dialog = Fixture(new FixtureController);
    ASSERT_NE(dialog, nullptr);
    Window* w = PlatformOf(*dialog);
    // Left in the folder the tests run in, for a person to look at.
    const fs::path out = "platform-snapshots";
    fs::create_directories(out);
    ASSERT_TRUE(mBackend.Snapshot(w, (out / "ControlsFixture.png").string()));
    int width = 0, height = 0;
    const std::vector<uint32_t> pixels = mBackend.Pixels(w, &width, &height);
    std::ifstream in(kData / "ControlsFixture.png", std::ios::binary);
    ASSERT_TRUE(in) << "no golden snapshot; review " << (out / "ControlsFixture.png") << " and copy it there";
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ZOV::RetainPointer<ZOV::cQuartzImage> golden;
    golden.adopt(ZOV::cQuartzImage::createFromPNGData(bytes.data(), Long(bytes.size())));
    ASSERT_NE(golden.get(), nullptr);
    ASSERT_EQ(golden->pixelWidth(), width);
    ASSERT_EQ(golden->pixelHeight(), height);
    // Text rasterises a little differently across font library versions: a channel may differ
    // by a few steps anywhere, and by more on a small share of the pixels.
    const unsigned char* g = golden->pixelData();
    long off = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = g + y * golden->bytesPerRow() + x * 4;
            const uint32_t want = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            const uint32_t have = pixels[size_t(y * width + x)] & 0xFFFFFF;
            int worst = 0;
            for (int s = 0; s < 24; s += 8)
                worst = std::max(worst, std::abs(int((want >> s) & 0xFF) - int((have >> s) & 0xFF)));
            off += worst > 24;
        }
    EXPECT_LT(off, long(width) * height / 100)
        << off << " pixels differ; see " << (out / "ControlsFixture.png");
}

}  // namespace
