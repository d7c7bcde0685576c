// The platform edit text in a dialog on the headless backend: the text and selection as the
// framework sees them, character admission, the messages of the keys that fields may want,
// text from the input method, the default button while a field has the focus, parking while
// hidden, the refusal of a click elsewhere while the text cannot be accepted, and the drawn
// field's own editing (caret, selection, clipboard, undo, the masked and locked forms).
#include <gtest/gtest.h>

#include <set>

#include "RecordingContext.h"
#include "core/clip/UScrap.h"
#include "platform/controls/EditTextView.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacEditText.h"
#include "support/DialogTestSupport.h"
#include "ui/check/cFormatChecker.h"
#include "ui/window/cDialogWindow.h"

using namespace plat;
using namespace VADIZ;

namespace {

// Records every message and answers those it is told to.
class FieldController : public DialogRecorder {
public:
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override {
        const bool recorded = DialogRecorder::HandleEvent(source, msg, id, data);
        return handle.count(msg) ? true : recorded;
    }
    // The messages of the field, in order.
    std::vector<MessageID> Of(std::initializer_list<MessageID> kinds) const {
        std::vector<MessageID> out;
        for (MessageID m : messages)
            if (std::find(kinds.begin(), kinds.end(), m) != kinds.end()) out.push_back(m);
        return out;
    }
    std::set<MessageID> handle;
};

const char* const kEditTextDialog = R"(<dialog>
  <paneinfo id="1" descriptor="Fields"><framesize width="320" height="240"/></paneinfo>
  <modal value="false"/>
  <edittext><paneinfo id="10"><framesize width="120" height="17"/><framelocation x="16" y="14"/></paneinfo>
    <format type="numeric"/></edittext>
  <edittext><paneinfo id="11"><framesize width="120" height="17"/><framelocation x="16" y="40"/></paneinfo>
    <wantenter value="true"/></edittext>
  <edittext><paneinfo id="12"><framesize width="120" height="50"/><framelocation x="16" y="66"/></paneinfo>
    <multiline value="true"/><wantenter value="true"/></edittext>
  <edittext><paneinfo id="13"><framesize width="120" height="17"/><framelocation x="16" y="124"/></paneinfo>
    <password value="true"/></edittext>
  <edittext><paneinfo id="14"><framesize width="120" height="17"/><framelocation x="16" y="150"/></paneinfo>
    <locked value="true"/><wantenter value="true"/></edittext>
  <edittext><paneinfo id="15"><framesize width="120" height="17"/><framelocation x="150" y="14"/></paneinfo>
    <wanttab value="true"/></edittext>
  <edittext><paneinfo id="16"><framesize width="120" height="17"/><framelocation x="150" y="40"/></paneinfo>
    <format type="alpha" allowempty="false"/><autocorrect value="false"/></edittext>
  <checkbox><paneinfo id="20" descriptor="Check"><framesize width="100" height="16"/><framelocation x="150" y="70"/></paneinfo></checkbox>
  <controlgroup><paneinfo id="30"><framesize width="100" height="16"/><framelocation x="150" y="92"/></paneinfo>
    <radiobutton><paneinfo id="31" descriptor="Radio"><framesize width="100" height="16"/></paneinfo></radiobutton>
  </controlgroup>
  <pushbutton><paneinfo id="40" descriptor="Push"><framesize width="80" height="20"/><framelocation x="150" y="116"/></paneinfo></pushbutton>
</dialog>)";

// A key as the event loop hands it to the view holding the focus, travelling up from there.
OSStatus PressKey(View* focus, ULong keyCode, char16_t character, ULong mods = 0) {
    EventHolder e(CreateEvent(FOUR_CC("keyb"), 1));
    e->Set(FOUR_CC("wind"), FOUR_CC("wind"), focus->OwnerWindow());
    e->Set(FOUR_CC("kcod"), FOUR_CC("magn"), keyCode);
    e->Set(FOUR_CC("kchr"), FOUR_CC("TEXT"), char(character < 128 ? character : '?'));
    e->Set(FOUR_CC("kuni"), FOUR_CC("utxt"), character);
    e->Set(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
    return DispatchToTarget(e.get(), focus->Target(), true);
}

// Text of the input method as the event loop hands it to the focused view: confirmed, or still
// being composed.
OSStatus SendText(View* focus, const std::u16string& text, bool composing) {
    EventHolder e(CreateEvent(FOUR_CC("text"), composing ? 1 : 2));
    e->SetParameter(FOUR_CC(composing ? "tsup" : "tstx"), FOUR_CC("utxt"), text.size() * 2, text.data());
    if (composing) e->Set(FOUR_CC("fixl"), FOUR_CC("long"), Long(0));
    return DispatchToTarget(e.get(), focus->Target(), true);
}

OSStatus Return(View* v) { return PressKey(v, 36, 0); }
OSStatus Tab(View* v) { return PressKey(v, 48, u'\t'); }

class EditTexts : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        cFormatChecker::mEnabled = true;
        controller = new FieldController;
        dialog = MakeDialog(kEditTextDialog, controller);
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
    }
    void TearDown() override {
        dialog.reset();
        PlatformDialogTest::TearDown();
    }
    cMacEditText* Field(ULong id) { return dynamic_cast<cMacEditText*>(dialog->FindPaneByID(id)); }
    EditTextView* ViewOfField(ULong id) { return static_cast<EditTextView*>(ViewOf(*dialog, id)); }
    // Gives the field the focus and forgets the messages so far.
    EditTextView* Focus(ULong id) {
        EditTextView* v = ViewOfField(id);
        EXPECT_EQ(SetKeyboardFocus(PlatformOf(*dialog), v, 1), noErr);
        controller->messages.clear();
        return v;
    }
    void Run() {
        mBackend.Then([] { QuitApplicationEventLoop(); });
        RunApplicationEventLoop();
    }
    FieldController* controller = nullptr;
    std::unique_ptr<cDialogWindow> dialog;
};

TEST_F(EditTexts, TheFrameworkSeesTheFieldsTextAndSelection) {
    cMacEditText* field = Field(11);
    ASSERT_NE(field, nullptr);
    field->RawSetDescriptor(L"abcdef");
    field->RawSetSelection(2, 4);
    EXPECT_EQ(field->RawGetSelection(), L"cd");
    field->RawSetSelection(L"XYZ");
    std::wstring text;
    field->RawGetDescriptor(text);
    EXPECT_EQ(text, L"abXYZef");
    Long start = 0, end = 0;
    field->RawGetSelection(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 4);
    field->SetSelection(-1, -1);
    EXPECT_EQ(field->GetSelection(), L"abXYZef");
    // A character beyond 16 bits survives the trip through the field.
    field->RawSetDescriptor(L"a\U0001F600b");
    field->RawGetDescriptor(text);
    EXPECT_EQ(text, L"a\U0001F600b");
    // A lone surrogate is no character: the field keeps what it had.
    EXPECT_TRUE(field->RawSetDescriptor(std::wstring(1, wchar_t(0xD800))));
    field->RawGetDescriptor(text);
    EXPECT_EQ(text, L"a\U0001F600b");

    cMacEditText* lines = Field(12);
    ViewOfField(12)->SetText(u"one\ntwo");
    lines->RawGetDescriptor(text);
    EXPECT_EQ(text, L"one\rtwo");
}

TEST_F(EditTexts, ARefusedCharacterIsDroppedWithoutAMessage) {
    EditTextView* v = Focus(10);
    EXPECT_EQ(PressKey(v, 0, u'a'), noErr);
    EXPECT_EQ(v->Text(), u"");
    EXPECT_TRUE(controller->messages.empty());
    PressKey(v, 0, u'5');
    EXPECT_EQ(v->Text(), u"5");
    EXPECT_EQ(controller->Of({kMsgEditTextKeyDown, kMsgTextProcessed}),
              (std::vector<MessageID>{kMsgEditTextKeyDown}));
    // Editing keys pass without the check; pasted text loses the refused characters.
    PressKey(v, 51, 8);
    EXPECT_EQ(v->Text(), u"");
    const std::u16string clip = u"1a2";
    UScrap::SetData(FOUR_CC("utxt"), clip.data(), Long(clip.size() * 2), true, UScrap::SystemPasteboard());
    PressKey(v, 0, u'v', 0x100);
    EXPECT_EQ(v->Text(), u"12");
}

TEST_F(EditTexts, ReturnEscapeAndTabReachOnlyTheFieldsThatWantThem) {
    struct Case {
        const char* name;
        ULong field;
        OSStatus (*key)(View*);
        std::set<MessageID> handled;
        std::vector<MessageID> sent;
        std::u16string text;
    } cases[] = {
        {"Return wanted", 11, Return, {}, {kMsgEditTextKeyDown, kMsgEditTextReturn}, u""},
        {"Return wanted and taken",
         11,
         Return,
         {kMsgEditTextReturn},
         {kMsgEditTextKeyDown, kMsgEditTextReturn},
         u""},
        {"Return not wanted", 10, Return, {}, {}, u""},
        {"Return in a locked field", 14, Return, {}, {}, u""},
        {"Return in several lines", 12, Return, {}, {kMsgEditTextKeyDown}, u""},
        {"Tab not wanted", 11, Tab, {}, {}, u""},
        {"Tab wanted", 15, Tab, {}, {kMsgEditTextKeyDown, kMsgEditTextTab}, u""},
        {"key down taken",
         11,
         [](View* v) { return PressKey(v, 0, u'q'); },
         {kMsgEditTextKeyDown},
         {kMsgEditTextKeyDown},
         u"q"},
    };
    // The field keeps 37 (typing processed) to itself.
    const std::initializer_list<MessageID> keys = {kMsgEditTextKeyDown, kMsgEditTextReturn, kMsgEditTextTab,
                                                   kMsgEditTextEscape, kMsgTextProcessed};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditTextView* v = Focus(c.field);
        v->SetText(u"");
        controller->handle = c.handled;
        c.key(v);
        EXPECT_EQ(controller->Of(keys), c.sent);
        EXPECT_EQ(v->Text(), c.text);
        controller->handle.clear();
    }
}

TEST_F(EditTexts, UpAndDownArrowsAreReportedAfterTheCaretMoves) {
    EditTextView* v = Focus(11);
    v->SetText(u"abc");
    v->SetSelection(1, 1);
    PressKey(v, 126, 0);
    EXPECT_EQ(v->SelectionStart(), 0);
    PressKey(v, 125, 0);
    EXPECT_EQ(v->SelectionStart(), 3);
    EXPECT_EQ(controller->Of({kMsgEditTextUpArrow, kMsgEditTextDownArrow}),
              (std::vector<MessageID>{kMsgEditTextUpArrow, kMsgEditTextDownArrow}));
}

TEST_F(EditTexts, TextFromTheInputMethodIsComposedUnderlinedThenTyped) {
    EditTextView* v = Focus(11);
    // Modeless dialogs are floating windows, which the backend's input does not reach.
    SendText(v, u"ka", true);
    EXPECT_EQ(v->Preedit(), u"ka");
    EXPECT_EQ(v->Text(), u"");
    {
        RecordingContext dc;
        DrawView(v, dc);
        EXPECT_EQ(dc.Texts(), std::vector<std::string>{"ka"});
        EXPECT_FALSE(dc.Of("line").empty());
    }
    SendText(v, u"", true);
    EXPECT_EQ(v->Preedit(), u"");
    EXPECT_EQ(SendText(v, u"\u304B", false), noErr);
    EXPECT_EQ(v->Text(), u"\u304B");
    // Typed text that the field's format refuses does not go in.
    EditTextView* digits = Focus(10);
    EXPECT_EQ(SendText(digits, u"x", false), noErr);
    EXPECT_EQ(digits->Text(), u"");
    EXPECT_TRUE(controller->messages.empty());
}

TEST_F(EditTexts, AFieldThatWantsReturnHoldsBackTheDefaultButtonWhileFocused) {
    Window* w = PlatformOf(*dialog);
    View* ok = w->DefaultButton();
    ASSERT_NE(ok, nullptr);
    for (ULong id : {ULong(12), ULong(11)}) {
        SCOPED_TRACE(id);
        Focus(id);
        EXPECT_EQ(w->DefaultButton(), nullptr);
        Focus(10);
        EXPECT_EQ(w->DefaultButton(), ok);
    }
    // A locked field leaves it.
    Focus(14);
    EXPECT_EQ(w->DefaultButton(), ok);
}

TEST_F(EditTexts, AHiddenFieldIsParkedOutsideTheWindow) {
    cMacEditText* field = Field(11);
    View* v = ViewOfField(11);
    const HIRect at = v->Frame();
    ASSERT_GE(at.origin.x, 1);
    field->Hide();
    EXPECT_EQ(v->Frame().origin.x, -at.origin.x);
    EXPECT_EQ(v->Frame().origin.y, -at.origin.y);
    EXPECT_FALSE(v->IsVisible());
    field->Show();
    EXPECT_EQ(v->Frame().origin.x, at.origin.x);
    EXPECT_EQ(v->Frame().origin.y, at.origin.y);
    EXPECT_TRUE(v->IsVisible());
}

// A field whose text cannot be accepted keeps the focus: clicks on a check box, a radio button
// and a push button send no click message, and the field keeps its text.
TEST_F(EditTexts, AFieldWithUnacceptableTextRefusesToGiveUpTheFocus) {
    Window* w = PlatformOf(*dialog);
    ClickPane(*dialog, 16);
    Run();
    View* field = ViewOfField(16);
    ASSERT_EQ(w->Focus(), field);
    EXPECT_EQ(controller->Count(kMsgEditTextClick), 1);
    controller->messages.clear();
    for (ULong id : {ULong(20), ULong(31), ULong(40)}) ClickPane(*dialog, id);
    Run();
    EXPECT_EQ(controller->Count(kMsgCheckBoxClick), 0);
    EXPECT_EQ(controller->Count(kMsgRadioButtonClick), 0);
    EXPECT_EQ(controller->Count(kMsgPushButtonClick), 0);
    EXPECT_EQ(controller->Count(kMsgEditTextModified), 0);
    EXPECT_EQ(w->Focus(), field);
    EXPECT_TRUE(cFormatChecker::mEnabled);
    // Once it holds an acceptable text the focus moves and the click arrives.
    static_cast<EditTextView*>(field)->SetText(u"abc");
    ClickPane(*dialog, 20);
    Run();
    EXPECT_EQ(controller->Count(kMsgEditTextModified), 1);
    EXPECT_EQ(controller->Count(kMsgCheckBoxClick), 1);
}

TEST_F(EditTexts, AClickPlacesTheCaretAndReportsTheClick) {
    EditTextView* v = ViewOfField(11);
    v->SetText(u"abcdef");
    controller->messages.clear();
    const HIRect r = v->FrameInWindow();
    mBackend.Click(PlatformOf(*dialog), r.origin.x + 2, r.origin.y + r.size.height / 2);
    Run();
    EXPECT_EQ(v->SelectionStart(), 0);
    EXPECT_EQ(v->SelectionEnd(), 0);
    EXPECT_EQ(PlatformOf(*dialog)->Focus(), v);
    EXPECT_EQ(controller->Count(kMsgEditTextClick), 1);
    EXPECT_EQ(controller->Count(kMsgEditTextGainFocus), 1);
}

// The Edit menu follows the field holding the focus: what can be undone names the item, and
// the items that need a selection, a text or the clipboard are enabled only with them.
TEST_F(EditTexts, TheEditMenuFollowsTheField) {
    EditTextView* v = Focus(12);
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(1, 0, &menu), noErr);
    const ULong commands[] = {FOUR_CC("undo"), FOUR_CC("cut "), FOUR_CC("copy"), FOUR_CC("sall")};
    for (ULong c : commands) InsertMenuItemText(menu, u"x", CountMenuItems(menu), 0, c);
    auto status = [&](UInt index) {
        EventHolder e(CreateEvent(FOUR_CC("cmds"), 2));
        HICommandExtended command;
        command.commandID = commands[index - 1];
        command.menu = menu;
        command.menuItemIndex = index;
        e->Set(FOUR_CC("----"), FOUR_CC("hcmd"), command);
        EXPECT_EQ(DispatchToTarget(e.get(), v->Target(), true), noErr);
        return IsMenuItemEnabled(menu, index);
    };
    EXPECT_FALSE(status(1));
    EXPECT_EQ(menu->Item(1)->text, u"Undo");
    EXPECT_FALSE(status(2));
    EXPECT_FALSE(status(4));
    PressKey(v, 0, u'a');
    EXPECT_TRUE(status(1));
    EXPECT_EQ(menu->Item(1)->text, u"Undo Typing");
    EXPECT_TRUE(status(4));
    v->SelectAll();
    EXPECT_TRUE(status(2));
    EXPECT_TRUE(status(3));
    v->Undo();
    EXPECT_TRUE(status(1));
    EXPECT_EQ(menu->Item(1)->text, u"Redo Typing");
    ReleaseMenu(menu);
}

// Disabling a field takes the focus only from itself.
TEST_F(EditTexts, DisablingAFieldLeavesAnotherFieldsFocus) {
    Window* w = PlatformOf(*dialog);
    View* v = Focus(11);
    Field(15)->Disable();
    EXPECT_EQ(w->Focus(), v);
    Field(11)->Disable();
    EXPECT_EQ(w->Focus(), nullptr);
}

// The drawn field alone: its editing keys, clipboard and undo, and the masked and locked forms.
class DrawnEditText : public PlatformTest {};

TEST_F(DrawnEditText, EditingClipboardAndUndo) {
    EditTextView v;
    v.SetFrame(MakeRect(0, 0, 200, 20));
    v.SetText(u"hello");
    for (char16_t c : u" world") v.HandleKey(c, 0);
    EXPECT_EQ(v.Text(), u"hello world");
    // The typing is one step to undo.
    EXPECT_EQ(v.UndoAction(), EditTextView::kTyping);
    EXPECT_TRUE(v.Undo());
    EXPECT_EQ(v.Text(), u"hello");
    EXPECT_TRUE(v.Redo());
    EXPECT_EQ(v.Text(), u"hello world");

    v.SetSelection(0, 5);
    EXPECT_TRUE(v.Cut());
    EXPECT_EQ(v.Text(), u" world");
    v.HandleKey(EditTextView::kEndChar, 0);
    EXPECT_TRUE(v.Paste());
    EXPECT_EQ(v.Text(), u" worldhello");
    v.HandleKey(EditTextView::kLeftArrowChar, 0x200);
    v.HandleKey(EditTextView::kLeftArrowChar, 0x200);
    EXPECT_EQ(v.SelectedText(), u"lo");
    v.HandleKey(EditTextView::kDeleteChar, 0);
    EXPECT_EQ(v.Text(), u" worldhel");
    EXPECT_TRUE(v.Undo());
    EXPECT_EQ(v.Text(), u" worldhello");
    // A single line takes no line break from the clipboard: the paste ends there.
    const std::u16string two = u"ab\ncd";
    UScrap::SetData(FOUR_CC("utxt"), two.data(), Long(two.size() * 2), true, UScrap::SystemPasteboard());
    v.SetText(u"");
    v.Paste();
    EXPECT_EQ(v.Text(), u"ab");
}

TEST_F(DrawnEditText, PasswordAndLockedFields) {
    EditTextView v;
    v.SetFrame(MakeRect(0, 0, 200, 20));
    v.SetPassword(true);
    v.SetText(u"secret");
    RecordingContext dc;
    DrawView(&v, dc);
    EXPECT_EQ(dc.Texts(), std::vector<std::string>{"\u2022\u2022\u2022\u2022\u2022\u2022"});
    // A masked text is not copied.
    v.SelectAll();
    EXPECT_FALSE(v.Copy());

    EditTextView locked;
    locked.SetFrame(MakeRect(0, 0, 200, 20));
    locked.SetLocked(true);
    locked.SetText(u"fixed");
    locked.SelectAll();
    EXPECT_TRUE(locked.Copy());
    for (bool changed : {locked.InsertText(u"x"), locked.DeleteBackward(), locked.Cut(), locked.Paste()})
        EXPECT_FALSE(changed);
    EXPECT_EQ(locked.Text(), u"fixed");
}

TEST_F(DrawnEditText, SeveralLinesMoveTheCaretByLine) {
    EditTextView v;
    v.SetFrame(MakeRect(0, 0, 200, 60));
    v.SetMultiline(true);
    v.SetText(u"first\nsecond");
    v.SetSelection(2, 2);
    v.HandleKey(EditTextView::kDownArrowChar, 0);
    EXPECT_EQ(v.SelectionStart(), 8);
    v.HandleKey(EditTextView::kEndChar, 0);
    EXPECT_EQ(v.SelectionStart(), 12);
    v.HandleKey(EditTextView::kUpArrowChar, 0);
    EXPECT_EQ(v.SelectionStart(), 5);
    RecordingContext dc;
    DrawView(&v, dc);
    EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"first", "second"}));
}

}  // namespace
