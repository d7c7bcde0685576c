/*
 * Binds a framework edit field to an EditTextView and turns its key, text, focus, click and menu
 * status events into edit text messages. Input is checked against IsValidCharacter in two ways: in
 * the event handlers before the field acts, and through the key filter that the view calls. For
 * most keys the view acts first and the messages follow, so that listeners find the text already
 * updated. While a field that wants Return or Escape, or has several lines, holds the focus, the
 * window's default buttons are switched off; mButtonsHeld keeps the switching off and the
 * restoring in pairs. One restore-focus reference is shared by all fields.
 */
#include "platform/layer/cMacEditText.h"

#include <algorithm>
#include <iterator>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "platform/controls/EditTextView.h"
#include "platform/controls/StaticTextView.h"
#include "platform/core/Menu.h"
#include "platform/core/Window.h"
#include "platform/layer/ZOVValueConversions.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacStaticText.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/except/cKeys.h"
#include "ui/window/cWindow.h"

using namespace plat;

namespace VADIZ {

namespace {

const char* const kMacEditTextSource = "UI/Framework/Mac/MacEditText";
// In order: composed text, typed text, key repeat, key press, control hit, focus part change and
// command status.
const EventTypeSpec kEvents[] = {
    {FOUR_CC("text"), 1}, {FOUR_CC("text"), 2}, {FOUR_CC("keyb"), 2}, {FOUR_CC("keyb"), 1},
    {FOUR_CC("cntl"), 1}, {FOUR_CC("cntl"), 7}, {FOUR_CC("cmds"), 2},
};
// The Undo and Redo menu titles.
constexpr Long kUndoTitles = 502;

// Set by RawSetRestoreFocus and shared by all fields, so the last one to ask wins. It does not own
// the control.
ControlRef gRestoreFocusControl = nullptr;

// Null for a pane in no window and for a window with another implementation; callers must test the
// result.
cMacWindowImp* PlatformImp(const cPane& pane) {
    cWindow* window = pane.GetContainingWindow();
    return window ? dynamic_cast<cMacWindowImp*>(window->GetWindowImp()) : nullptr;
}

std::u16string Title(Long index) {
    std::wstring text;
    cStr().Str_Get_From_XML_StringCollection(text, kUndoTitles, index, cStr::kXMLStrings);
    return ZOVNSStringAdditions::stringWithStdWString(text);
}

}  // namespace

cMacEditText::~cMacEditText() {
    // Must come before the disposal, which clears mControlRef and would leave the shared reference
    // pointing at a deleted view.
    if (gRestoreFocusControl == mControlRef) gRestoreFocusControl = nullptr;
    cMacControl::Dispose(mControlRef);
}

// The cast is unchecked and relies on Create putting nothing but an EditTextView behind the
// reference. Null before creation.
EditTextView* cMacEditText::Field() const { return static_cast<EditTextView*>(ToPlatView(mControlRef)); }

ControlRef cMacEditText::RestoreFocusControl() { return gRestoreFocusControl; }

void cMacEditText::Create() {
    if (mControlRef) return;
    // Converted before the view is made, so text that is not valid throws while there is nothing
    // to clean up.
    const std::u16string text = cMacControl::Title(mDescriptor, "title is NULL", kMacEditTextSource, 95);
    auto* view = new EditTextView;
    // The drawn field draws its frame inside its bounds, so it fills the pane's frame.
    view->SetFrame(cMacControl::Bounds(*this, mFrameSize.height));
    view->SetMultiline(mMultiline);
    view->SetPassword(mPassword);
    view->SetLocked(mLocked);
    view->SetJustification(cMacStaticText::Justification(mFontFormat.mJust));
    view->SetText(text);
    // Installed after the initial text is set, so EditProc is not yet in place when the descriptor
    // goes in.
    view->SetKeyFilter(EditProc, this);
    cMacControl::Finish(*this, mControlRef, view, EventHandler, kEvents, Long(std::size(kEvents)),
                        kMacEditTextSource, 110);
    DisableSelf();
    // Hiding also mirrors the frame to negative coordinates; ShowSelf brings it back.
    HideSelf();
    cEditText::Create();
}

void cMacEditText::PostCreate() {
    cMacControl::Embed(*this, mControlRef);
    cEditText::PostCreate();
}

void cMacEditText::GetScreenFrameLocation(cPoint& p) const {
    const View* v = Field();
    const Window* w = v ? v->OwnerWindow() : nullptr;
    // Without a window there is no view position to measure, and the base class answers from the
    // pane instead.
    if (!w) {
        cEditText::GetScreenFrameLocation(p);
        return;
    }
    const HIRect r = v->FrameInWindow();
    // Content at (100, 50) and a view at (20, 30) within the window give (120, 80) on the screen.
    p = cPoint(Long(w->ContentBounds().origin.x + r.origin.x),
               Long(w->ContentBounds().origin.y + r.origin.y));
}

void cMacEditText::EnableSelf() {
    cMacControl::SetEnabled(mControlRef, true);
    // Enabled and active are separate states of the view, and both are switched here.
    if (View* v = Field()) v->SetActive(true);
}

void cMacEditText::DisableSelf() {
    cMacControl::SetEnabled(mControlRef, false);
    View* v = Field();
    if (!v) return;
    v->SetActive(false);
    // Only a field that holds the focus lets it go: taking it from another control would make
    // that one check its input for nothing.
    cMacWindowImp* imp = PlatformImp(*this);
    if (imp && imp->GetFocus() == mControlRef) imp->ClearFocus();
}

void cMacEditText::ShowSelf() {
    View* v = Field();
    if (!v) return;
    HIRect f = v->Frame();
    // Undoes the mirroring of HideSelf: (-20, -30) goes back to (20, 30). A frame that was not
    // mirrored is left where it is.
    if (f.origin.x < 0 && f.origin.y < 0) {
        f.origin = {-f.origin.x, -f.origin.y};
        v->SetFrame(f);
    }
    v->SetVisible(true);
    // A disabled field is shown but stays inactive.
    v->SetActive(IsEnabled());
}

void cMacEditText::HideSelf() {
    View* v = Field();
    if (!v) return;
    v->SetActive(false);
    v->SetVisible(false);
    HIRect f = v->Frame();
    // An origin such as (20, 30) is parked at (-20, -30). One with a coordinate of 0, such as (0,
    // 30), stays put, because ShowSelf looks for two negative values and could not recognise it. A
    // second call finds negative values and changes nothing, so hiding twice does not bring the
    // frame back.
    if (f.origin.x >= 1 && f.origin.y >= 1) {
        f.origin = {-f.origin.x, -f.origin.y};
        v->SetFrame(f);
    }
}

void cMacEditText::MoveSelf(Long, Long) { cMacControl::Move(*this, mControlRef); }

void cMacEditText::ResizeSelf(Long, Long) {
    View* v = Field();
    if (!v) return;
    HIRect f = v->Frame();
    // Only the size is written, so an origin mirrored by HideSelf survives a resize while hidden.
    f.size = {double(mFrameSize.width), double(mFrameSize.height)};
    v->SetFrame(f);
    v->SetNeedsDisplay();
}

void cMacEditText::GainFocusSelf() { cEditText::GainFocusSelf(); }

bool cMacEditText::ResetFocus() {
    // The base class's answer is dropped; this field always reports success.
    cEditText::ResetFocus();
    if (mSelectAllOnFocus) SetSelection(-1, -1);
    return true;
}

void cMacEditText::InvalidateSelf() { cMacControl::Invalidate(mControlRef); }

bool cMacEditText::RawSetDescriptor(const std::wstring& text) const {
    EditTextView* v = Field();
    if (!v) return false;
    std::u16string shown;
    // Characters beyond 16 bits travel as surrogate pairs rather than being cut.
    if (cMacControl::ToPlatformText(text, shown)) v->SetText(shown);
    return true;
}

void cMacEditText::RawGetDescriptor(std::wstring& text) const {
    const EditTextView* v = Field();
    if (!v) {
        text.clear();
        return;
    }
    text = ZOVNSStringAdditions::stdWString(v->Text());
    // Callers get carriage returns as line breaks: a field holding a line feed between "a" and "b"
    // yields "a", a carriage return and "b".
    if (mMultiline) std::replace(text.begin(), text.end(), L'\n', L'\r');
}

bool cMacEditText::RawSetSelection(Long start, Long end) const {
    if (EditTextView* v = Field()) v->SetSelection(start, end);
    return true;
}

// Replaces the selected part, or inserts at the caret when nothing is selected. With the caret at
// 2 in "abcd", inserting "X" gives "abXcd". The offsets count UTF-16 units, which is why the work
// is done on the platform text and not on the wide string.
bool cMacEditText::RawSetSelection(const std::wstring& text) const {
    EditTextView* v = Field();
    if (!v) return true;
    std::u16string inserted;
    if (!cMacControl::ToPlatformText(text, inserted)) return true;
    std::u16string whole = v->Text();
    const Long start = v->SelectionStart(), end = v->SelectionEnd();
    whole.replace(size_t(start), size_t(end - start), inserted);
    v->SetText(whole);
    // The caret stays where it was.
    v->SetSelection(start, end);
    return true;
}

bool cMacEditText::RawGetSelection(Long& start, Long& end) const {
    const EditTextView* v = Field();
    // Without a view both ends are reported as 0, so the caller never reads unset values.
    start = v ? v->SelectionStart() : 0;
    end = v ? v->SelectionEnd() : 0;
    return true;
}

std::wstring cMacEditText::RawGetSelection() const {
    const EditTextView* v = Field();
    return v ? ZOVNSStringAdditions::stdWString(v->SelectedText()) : std::wstring();
}

void cMacEditText::RawSetRestoreFocus() const { gRestoreFocusControl = mControlRef; }

// Keys that skip the character check because they steer the field and are not typed text. Tab is
// one of them only when the field wants tabs; otherwise it is checked like a character.
bool cMacEditText::IsControlKey(char16_t ch) const {
    switch (ch) {
    case EditTextView::kHomeChar:
    case EditTextView::kEnterChar:
    case EditTextView::kEndChar:
    case EditTextView::kBackspaceChar:
    case EditTextView::kPageUpChar:
    case EditTextView::kPageDownChar:
    case EditTextView::kReturnChar:
    case EditTextView::kEscapeChar:
    case EditTextView::kLeftArrowChar:
    case EditTextView::kRightArrowChar:
    case EditTextView::kUpArrowChar:
    case EditTextView::kDownArrowChar:
    case EditTextView::kDeleteChar:
        return true;
    case EditTextView::kTabChar:
        return mWantTab;
    default:
        return false;
    }
}

// True lets the character in. The view calls this as a plain function, so the object arrives as an
// untyped pointer; HandleText uses the same rule for typed text.
bool cMacEditText::EditProc(void* self, char16_t ch) {
    const auto* field = static_cast<const cMacEditText*>(self);
    if (!field || field->IsControlKey(ch)) return true;
    // Line breaks of a multi-line text set or pasted are the text's own.
    if (field->mMultiline && (ch == u'\r' || ch == u'\n')) return true;
    return field->IsValidCharacter(int(ch));
}

OSStatus cMacEditText::HandleKey(EventHandlerCallRef call, EventRef e) {
    ULong code = 0, mods = 0;
    char16_t typed = 0;
    e->Get(FOUR_CC("kcod"), FOUR_CC("magn"), code);
    e->Get(FOUR_CC("kuni"), FOUR_CC("utxt"), typed);
    e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
    const char16_t ch = EditTextView::KeyCharacter(code, typed);
    // Keys that yield no character are left to the next handler without a message.
    if (!ch) return CallNextEventHandler(call, e);
    const bool command = (mods & 0x100) != 0;
    // A refused character is dropped before anything hears of it.
    if (!command && !IsControlKey(ch) && !IsValidCharacter(int(ch))) return noErr;
    const bool isReturn = ch == EditTextView::kReturnChar || ch == EditTextView::kEnterChar;
    const bool isEscape = ch == EditTextView::kEscapeChar, isTab = ch == EditTextView::kTabChar;
    const bool kept = (isReturn && mWantEnter) || (isEscape && mWantEscape) || (isTab && mWantTab);
    // Return, Escape and Tab go on to the next handler unless the field wants them and is not
    // locked. A locked field therefore passes on even an Escape it was set to want.
    if ((isReturn || isEscape || isTab) && (!kept || mLocked)) return eventNotHandledErr;
    OSStatus status = noErr;
    // An ordinary key reaches the field's own handling before the messages below, so listeners see
    // its effect. A kept key is withheld from that handling and is only reported.
    if (!kept) status = CallNextEventHandler(call, e);
    cKeyInfo info(ULong(ch), mods);
    // A listener that handles the raw key message ends the matter; no further message is sent.
    if (cMacControl::Send(*this, kMsgEditTextKeyDown, &info)) return noErr;
    MessageID msg = kMsgTextProcessed;
    if (isReturn)
        msg = mMultiline ? kMsgTextProcessed : kMsgEditTextReturn;
    else if (isTab)
        msg = kMsgEditTextTab;
    else if (isEscape)
        msg = kMsgEditTextEscape;
    else if (ch == EditTextView::kUpArrowChar)
        msg = kMsgEditTextUpArrow;
    else if (ch == EditTextView::kDownArrowChar)
        msg = kMsgEditTextDownArrow;
    // Return in a multi-line field is taken and goes no further: no line break goes in.
    if (isReturn && mMultiline) return noErr;
    // The specific message goes first. If nobody handles it, the general one follows; an ordinary
    // character goes straight to the general one.
    if (msg != kMsgTextProcessed && cMacControl::Send(*this, msg, nullptr)) return noErr;
    cMacControl::Send(*this, kMsgTextProcessed, nullptr);
    // Return in a multi-line field has already left above, so the multi-line case here concerns
    // Tab and Escape: they are reported but still offered to the next handler. In a single-line
    // field a kept key ends here.
    if (kept) return mMultiline ? eventNotHandledErr : noErr;
    return status;
}

OSStatus cMacEditText::HandleText(EventHandlerCallRef call, EventRef e) {
    const ULong name = e->Kind() == 1 ? FOUR_CC("tsup") : FOUR_CC("tstx");
    ULong type = 0;
    size_t size = 0;
    // The first call only asks for the type and size in bytes; the second fetches the text into a
    // buffer of that size. Six bytes make three UTF-16 units.
    if (e->GetParameter(name, FOUR_CC("utxt"), 0, &type, &size, nullptr) != noErr)
        return CallNextEventHandler(call, e);
    std::u16string text(size / sizeof(char16_t), u'\0');
    if (!text.empty()) e->GetParameter(name, FOUR_CC("utxt"), size, nullptr, nullptr, text.data());
    if (e->Kind() == 1) {
        // Text still being composed is shown by the field; only confirmed text is typing.
        Long confirmed = -1;
        e->Get(FOUR_CC("fixl"), FOUR_CC("long"), confirmed);
        const OSStatus status = CallNextEventHandler(call, e);
        // A confirmed length of 0 means that the text is still being composed, and no message is
        // sent. When the event carries no length the initial -1 stands, and the text counts as
        // confirmed.
        if (confirmed != 0 && !text.empty()) cMacControl::Send(*this, kMsgTextProcessed, nullptr);
        return status;
    }
    if (text.empty()) return CallNextEventHandler(call, e);
    // Only the first unit is tested. A refused character is reported as handled, which keeps it
    // from reaching the field.
    if (!EditProc(this, text[0])) return noErr;
    const OSStatus status = CallNextEventHandler(call, e);
    if (status == noErr) cMacControl::Send(*this, kMsgTextProcessed, nullptr);
    return status;
}

OSStatus cMacEditText::HandleFocus(EventHandlerCallRef call, EventRef e) {
    // The next handler runs first, and the part is read afterwards, so that what counts is the
    // part left in the event once that handling is done.
    const OSStatus status = CallNextEventHandler(call, e);
    Int part = 0;
    e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
    const bool gained = part != 0;
    cMacWindowImp* imp = PlatformImp(*this);
    // Without this, Return or Escape could press a default button of the window instead of
    // reaching the field. A locked field passes those keys on and so leaves the buttons alone.
    const bool holdsButtons = (mWantEnter || mWantEscape || mMultiline) && !mLocked;
    if (holdsButtons && imp) {
        // Given back before the loss is reported: a field that refuses takes the focus again.
        if (!gained && mButtonsHeld) {
            imp->RestoreDefaultButtons();
            // The flag makes a repeated loss or gain of focus harmless: the buttons are restored
            // only after they were cleared, and cleared only once.
            mButtonsHeld = false;
        } else if (gained && !mButtonsHeld) {
            imp->ClearDefaultButtons(!mWantEscape);
            mButtonsHeld = true;
        }
    }
    cMacControl::Send(*this, gained ? kMsgGainFocus : kMsgLoseFocus, nullptr);
    return status;
}

OSStatus cMacEditText::HandleCommandStatus(EventRef e) {
    HICommandExtended command;
    // A command that does not come from a menu has no item to enable or disable.
    if (e->Get(FOUR_CC("----"), FOUR_CC("hcmd"), command) != noErr || !command.menu)
        return eventNotHandledErr;
    const EditTextView* v = Field();
    if (!v) return eventNotHandledErr;
    const UInt item = command.menuItemIndex;
    auto enable = [&](bool on) {
        if (on)
            EnableMenuItem(command.menu, item);
        else
            DisableMenuItem(command.menu, item);
    };
    const bool selection = v->SelectionStart() != v->SelectionEnd();
    switch (command.commandID) {
    case FOUR_CC("undo"): {
        // The two tables run in parallel and are indexed by the view's action: action 1 gives
        // title 22 for Redo and 16 for Undo. An action must lie within 0 to 4, and a new one needs
        // an entry in both.
        static const Long kRedoTitles[] = {15, 22, 23, 24, 27};
        static const Long kUndoTitlesOf[] = {14, 16, 17, 18, 21};
        plat::MenuItem* entry = command.menu->Item(item);
        // One menu item serves both commands. While something can be redone it reads as Redo;
        // otherwise it reads as Undo and is enabled only if there is something to undo in an
        // unlocked field.
        if (v->CanRedo()) {
            if (entry) entry->text = Title(kRedoTitles[v->RedoAction()]);
            enable(true);
        } else {
            if (entry) entry->text = Title(kUndoTitlesOf[v->UndoAction()]);
            enable(v->CanUndo() && !v->IsLocked());
        }
        return noErr;
    }
    case FOUR_CC("clea"):
    case FOUR_CC("cut "):
        enable(selection && !v->IsLocked());
        return noErr;
    case FOUR_CC("copy"):
        // Copying changes nothing, so a locked field allows it; a password field does not,
        // whatever is selected.
        enable(selection && !v->IsPassword());
        return noErr;
    case FOUR_CC("past"):
        enable(EditTextView::CanPaste() && !v->IsLocked());
        return noErr;
    case FOUR_CC("sall"):
        enable(!v->Text().empty());
        return noErr;
    default:
        return eventNotHandledErr;
    }
}

OSStatus cMacEditText::EventHandler(EventHandlerCallRef call, EventRef e, void* self) {
    auto* field = static_cast<cMacEditText*>(self);
    // Key, text and command events name no control: they come to the field holding the focus.
    const bool named = e->Class() == FOUR_CC("cntl");
    // A control event must name this very field; one that belongs to another pane is passed on.
    if (named && !cMacControl::PaneOfEvent(e, self, true, false)) return CallNextEventHandler(call, e);
    if (!named && !field->GetContainingWindow()) return CallNextEventHandler(call, e);
    try {
        switch (e->Class()) {
        case FOUR_CC("keyb"):
            return field->HandleKey(call, e);
        case FOUR_CC("text"):
            return field->HandleText(call, e);
        case FOUR_CC("cmds"):
            return field->HandleCommandStatus(e);
        default:
            break;
        }
        // Of the two control events registered, 7 is the focus change, so what remains below is
        // the click.
        if (e->Kind() == 7) return field->HandleFocus(call, e);
        // A refused focus change swallows the click, so the field neither reports it nor acts on
        // it.
        if (!cMacControl::FocusCheck(*field)) return noErr;
        // A listener that handles the click ends it here; otherwise the event goes on to the next
        // handler.
        if (cMacControl::Send(*field, kMsgClick, nullptr)) return noErr;
    } catch (...) {
        W_Bug("cMacEditText::EventHandler: throw caught");
        return noErr;
    }
    return CallNextEventHandler(call, e);
}

}  // namespace VADIZ
