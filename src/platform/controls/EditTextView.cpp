/*
 * Edits, draws and tracks a field of UTF-16 text with a selection, undo and redo, the pasteboard,
 * password bullets and text still being composed. Handle takes the control, command, keyboard and
 * text events and passes them to Track, DoCommand, HandleKey or InsertText. An edit calls Remember
 * before Replace, so that the undo list holds the state from before the change. Offsets count
 * UTF-16 units in mText: Lines, Positions and LineLeft turn them into points for Draw and
 * CaretPoint, and OffsetAt goes the opposite way for the mouse. Composed text stays apart in
 * mPreedit until it is confirmed.
 */
#include "platform/controls/EditTextView.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "core/clip/UScrap.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Handle must have a branch for each class listed here. It tells the two text kinds apart by
// number: 1 carries text being composed, 2 finished text.
const EventTypeSpec kFieldEvents[] = {
    {FOUR_CC("keyb"), 1}, {FOUR_CC("keyb"), 2},  {FOUR_CC("text"), 1},
    {FOUR_CC("text"), 2}, {FOUR_CC("cntl"), 51}, {FOUR_CC("cmds"), 1},
};

// Bits tested in the modifiers of key events; Shift is also tested for clicks, where it extends
// the selection.
constexpr ULong kCommandKey = 0x100, kShiftKey = 0x200;
constexpr char16_t kBullet = 0x2022;
// Tracking gives up after this many quiet timeouts, so a lost release cannot hold the field.
constexpr int kMaxQuietTracks = 600;

// The colour is allocated once and not freed, so the reference stays valid even while other
// statics are being destroyed at exit.
const ZOV::cColor& White() {
    static const ZOV::cColor& c = *new ZOV::cColor(1, 1, 1, 1);
    return c;
}

bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

}  // namespace

// The handler gets this object as its user data, which Handle casts back to an EditTextView.
EditTextView::EditTextView() : ControlView(kControlKindEditUnicodeText) {
    SetFocusable(true);
    InstallEventHandler(Target(), Handle, Long(std::size(kFieldEvents)), kFieldEvents, this, nullptr);
}

// The key code wins over the typed character, so HandleKey can switch on one set of characters:
// code 123 gives kLeftArrowChar whatever was typed. Codes not listed keep the typed character,
// which may be 0; Handle then declines the event.
char16_t EditTextView::KeyCharacter(ULong keyCode, char16_t typed) {
    switch (keyCode) {
    case 36:
        return kReturnChar;
    case 76:
        return kEnterChar;
    case 48:
        return kTabChar;
    case 51:
        return kBackspaceChar;
    case 53:
        return kEscapeChar;
    case 115:
        return kHomeChar;
    case 116:
        return kPageUpChar;
    case 117:
        return kDeleteChar;
    case 119:
        return kEndChar;
    case 121:
        return kPageDownChar;
    case 123:
        return kLeftArrowChar;
    case 124:
        return kRightArrowChar;
    case 125:
        return kDownArrowChar;
    case 126:
        return kUpArrowChar;
    default:
        return typed;
    }
}

// Replaces the text as given, without the lock, Accepts or line-break checks of InsertText. The
// history goes too, because its entries hold whole copies of the former text and an undo would
// bring that back.
void EditTextView::SetText(const std::u16string& text) {
    mText = text;
    mAnchor = mCaret = Long(mText.size());
    mUndo.clear();
    mRedo.clear();
    mTypingOpen = false;
    ScrollToCaret();
    SetNeedsDisplay();
}

// The start is clamped to the text and the end to what follows the start, so the caret ends up at
// or after the anchor. With five characters, (2, 99) selects 2 to 5 and (3, 1) leaves a bare caret
// at 3.
void EditTextView::SetSelection(Long start, Long end) {
    const Long length = Long(mText.size());
    mAnchor = std::clamp<Long>(start, 0, length);
    mCaret = std::clamp<Long>(end, mAnchor, length);
    mTypingOpen = false;
    ScrollToCaret();
    SetNeedsDisplay();
}

std::u16string EditTextView::SelectedText() const {
    return mText.substr(size_t(SelectionStart()), size_t(SelectionEnd() - SelectionStart()));
}

void EditTextView::SetPassword(bool password) {
    mPassword = password;
    SetNeedsDisplay();
}

void EditTextView::SetMultiline(bool multiline) {
    mMultiline = multiline;
    SetNeedsDisplay();
}

void EditTextView::SetJustification(Int justification) {
    mJustification = justification;
    SetNeedsDisplay();
}

void EditTextView::SetPreedit(const std::u16string& text) {
    mPreedit = text;
    SetNeedsDisplay();
}

// Call this before changing the text, since it stores the current text and selection. A new edit
// drops the redo list, whose states no longer follow from the text.
void EditTextView::Remember(Action action) {
    mRedo.clear();
    // A run of typing shares the entry made at its start: three backspaces in a row push one
    // state, and one undo restores all three characters. Moving the caret, setting the selection
    // or undoing closes the run.
    if (action == kTyping && mTypingOpen && !mUndo.empty() && mUndo.back().action == kTyping) return;
    mUndo.push_back({mText, mAnchor, mCaret, action});
    mTypingOpen = action == kTyping;
}

// Changes the text without touching the history or checking the lock; callers do both first and
// pass start <= end within the text. The caret lands after the new text: putting "X" over 1 to 3
// of "abcd" gives "aXd" with the caret at 2.
void EditTextView::Replace(Long start, Long end, const std::u16string& text) {
    mText.replace(size_t(start), size_t(end - start), text);
    mAnchor = mCaret = start + Long(text.size());
    ScrollToCaret();
    SetNeedsDisplay();
}

// Typing, pasting and confirmed input all come through here, so the lock and Accepts hold for each
// of them. Pasting "ab\rcd" into a single line offers only "ab".
bool EditTextView::InsertText(const std::u16string& text, Action action) {
    if (mLocked) return false;
    std::u16string admitted;
    for (char16_t c : text) {
        // A single line takes no line break; a pasted one ends the text pasted.
        if (!mMultiline && IsLineBreak(c)) break;
        if (Accepts(c)) admitted.push_back(c);
    }
    // Leaving before Remember keeps the redo list alive when there is nothing to insert and
    // nothing to remove.
    if (admitted.empty() && SelectionStart() == SelectionEnd()) return false;
    Remember(action);
    Replace(SelectionStart(), SelectionEnd(), admitted);
    return true;
}

// Removes the selection, or the one unit before the caret when nothing is selected. At the start
// of the text it returns before Remember, so a press without effect leaves no undo entry.
bool EditTextView::DeleteBackward() {
    if (mLocked) return false;
    Long start = SelectionStart(), end = SelectionEnd();
    if (start == end) {
        if (start == 0) return false;
        --start;
    }
    Remember(kTyping);
    Replace(start, end, std::u16string());
    return true;
}

bool EditTextView::DeleteForward() {
    if (mLocked) return false;
    Long start = SelectionStart(), end = SelectionEnd();
    if (start == end) {
        // Nothing follows the caret at the end of the text, so the history is left alone here as
        // well.
        if (end >= Long(mText.size())) return false;
        ++end;
    }
    Remember(kTyping);
    Replace(start, end, std::u16string());
    return true;
}

bool EditTextView::Copy() const {
    // A masked text never leaves the field.
    if (mPassword || SelectionStart() == SelectionEnd()) return false;
    const std::u16string text = SelectedText();
    try {
        // The length is given in bytes, two for each UTF-16 unit.
        UScrap::SetData(FOUR_CC("utxt"), text.data(), Long(text.size() * sizeof(char16_t)), true,
                        UScrap::SystemPasteboard());
    } catch (ULong) {
        return false;
    }
    return true;
}

// The copy has to succeed before anything is removed, so a pasteboard failure, an empty selection
// or a password field leaves the text as it was.
bool EditTextView::Cut() {
    if (mLocked || !Copy()) return false;
    Remember(kCut);
    Replace(SelectionStart(), SelectionEnd(), std::u16string());
    return true;
}

// Unlike Cut this does not go through Copy, so it works in a password field and leaves the
// pasteboard alone.
bool EditTextView::Clear() {
    if (mLocked || SelectionStart() == SelectionEnd()) return false;
    Remember(kClear);
    Replace(SelectionStart(), SelectionEnd(), std::u16string());
    return true;
}

bool EditTextView::CanPaste() {
    try {
        return UScrap::HasData(FOUR_CC("utxt"), UScrap::SystemPasteboard());
    } catch (ULong) {
        return false;
    }
}

bool EditTextView::Paste() {
    if (mLocked) return false;
    std::u16string text;
    try {
        const auto data = UScrap::GetData(FOUR_CC("utxt"), UScrap::SystemPasteboard());
        if (!data) return false;
        // The data comes as bytes; an odd last byte is dropped, so 7 bytes give 3 units.
        text.resize(data->size() / sizeof(char16_t));
        if (!text.empty()) std::memcpy(text.data(), data->data(), text.size() * sizeof(char16_t));
    } catch (ULong) {
        return false;
    }
    return InsertText(text, kPaste);
}

void EditTextView::SelectAll() { SetSelection(0, Long(mText.size())); }

// The current state moves to the redo list under the action of the entry taken back, so the
// action's name travels with the edit in both directions.
bool EditTextView::Undo() {
    if (mLocked || mUndo.empty()) return false;
    // A copy, not a reference: pop_back destroys the entry before its fields are used.
    State s = mUndo.back();
    mUndo.pop_back();
    mRedo.push_back({mText, mAnchor, mCaret, s.action});
    mText = s.text;
    mAnchor = s.anchor;
    mCaret = s.caret;
    // The next typed character must start an entry of its own, not join a run that ended before
    // the undo.
    mTypingOpen = false;
    ScrollToCaret();
    SetNeedsDisplay();
    return true;
}

bool EditTextView::Redo() {
    if (mLocked || mRedo.empty()) return false;
    State s = mRedo.back();
    mRedo.pop_back();
    // Pushed directly because Remember would clear the redo entries still waiting.
    mUndo.push_back({mText, mAnchor, mCaret, s.action});
    mText = s.text;
    mAnchor = s.anchor;
    mCaret = s.caret;
    mTypingOpen = false;
    ScrollToCaret();
    SetNeedsDisplay();
    return true;
}

// True means the command is one of the field's own, not that it changed something: a copy with no
// selection still answers true, and Handle reports the event as handled.
bool EditTextView::DoCommand(ULong command) {
    switch (command) {
    case FOUR_CC("cut "):
        Cut();
        return true;
    case FOUR_CC("copy"):
        Copy();
        return true;
    case FOUR_CC("past"):
        Paste();
        return true;
    case FOUR_CC("clea"):
        Clear();
        return true;
    case FOUR_CC("sall"):
        SelectAll();
        return true;
    // This command redoes whenever CanRedo allows it and undoes otherwise. Command-Z in HandleKey
    // differs: it undoes each time and needs Shift to redo.
    case FOUR_CC("undo"):
        if (CanRedo())
            Redo();
        else
            Undo();
        return true;
    default:
        return false;
    }
}

// The clamp lets the arrow keys pass the caret plus or minus one without checking the ends. When
// extending, the anchor stays put and the selection lies between it and the caret.
void EditTextView::MoveCaret(Long to, bool extend) {
    mCaret = std::clamp<Long>(to, 0, Long(mText.size()));
    if (!extend) mAnchor = mCaret;
    mTypingOpen = false;
    ScrollToCaret();
    SetNeedsDisplay();
}

// False hands the key back through Handle as not handled; this is the answer for unknown Command
// keys and for Return, Enter, Escape, Tab and the page keys. Editing keys answer true even when
// they change nothing, as with Backspace at the start.
bool EditTextView::HandleKey(char16_t ch, ULong modifiers) {
    const bool extend = (modifiers & kShiftKey) != 0;
    if (modifiers & kCommandKey) {
        switch (ch) {
        case u'a':
        case u'A':
            SelectAll();
            return true;
        case u'c':
        case u'C':
            Copy();
            return true;
        case u'x':
        case u'X':
            Cut();
            return true;
        case u'v':
        case u'V':
            Paste();
            return true;
        case u'z':
        case u'Z':
            if (extend)
                Redo();
            else
                Undo();
            return true;
        default:
            return false;
        }
    }
    const std::vector<Line> lines = Lines();
    const Long line = LineOf(mCaret, lines);
    switch (ch) {
    case kLeftArrowChar:
        // Without Shift an arrow first collapses the selection to its near end and goes no
        // further: Left on a selection from 2 to 5 puts the caret at 2, not 1.
        if (!extend && SelectionStart() != SelectionEnd())
            MoveCaret(SelectionStart(), false);
        else
            MoveCaret(mCaret - 1, extend);
        return true;
    case kRightArrowChar:
        if (!extend && SelectionStart() != SelectionEnd())
            MoveCaret(SelectionEnd(), false);
        else
            MoveCaret(mCaret + 1, extend);
        return true;
    case kHomeChar:
        MoveCaret(mMultiline ? lines[size_t(line)].start : 0, extend);
        return true;
    case kEndChar:
        MoveCaret(mMultiline ? lines[size_t(line)].end : Long(mText.size()), extend);
        return true;
    case kUpArrowChar:
    case kDownArrowChar: {
        const bool up = ch == kUpArrowChar;
        // With no line to go to, Up jumps to the start of the text and Down to its end.
        if (!mMultiline || (up && line == 0) || (!up && line + 1 >= Long(lines.size()))) {
            MoveCaret(up ? 0 : Long(mText.size()), extend);
            return true;
        }
        // The column counts characters, not pixels, and is cut to the length of the target line.
        // In "abcd\ref" with the caret at 3, Down aims at 5 + 3 = 8 and stops at the line's end,
        // 7.
        const Long column = mCaret - lines[size_t(line)].start;
        const Line& to = lines[size_t(up ? line - 1 : line + 1)];
        MoveCaret(std::min(to.start + column, to.end), extend);
        return true;
    }
    case kBackspaceChar:
        DeleteBackward();
        return true;
    case kDeleteChar:
        DeleteForward();
        return true;
    case kReturnChar:
    case kEnterChar:
    case kEscapeChar:
    case kTabChar:
    case kPageUpChar:
    case kPageDownChar:
        return false;
    default:
        // Control characters without a case above are not text and must not reach InsertText.
        if (ch < 32) return false;
        InsertText(std::u16string(1, ch));
        return true;
    }
}

// A password gives one bullet per unit, so the result is as long as mText and the same offsets fit
// both.
std::u16string EditTextView::Shown() const {
    std::u16string shown = mPassword ? std::u16string(mText.size(), kBullet) : mText;
    if (mPassword)
        for (size_t i = 0; i < mText.size(); ++i)
            if (IsLineBreak(mText[i])) shown[i] = mText[i];
    return shown;
}

// Each line runs from its start up to, but not including, its break: "ab\rc" gives 0 to 2 and 3 to
// 4. There is at least one line, even for an empty text, so callers may index the result. A
// single-line field is one line whatever the text holds.
std::vector<EditTextView::Line> EditTextView::Lines() const {
    std::vector<Line> lines;
    Long start = 0;
    for (Long i = 0; i < Long(mText.size()); ++i) {
        if (!mMultiline || !IsLineBreak(mText[size_t(i)])) continue;
        lines.push_back({start, i});
        start = i + 1;
    }
    lines.push_back({start, Long(mText.size())});
    return lines;
}

Long EditTextView::LineOf(Long offset, const std::vector<Line>& lines) const {
    for (size_t i = 0; i < lines.size(); ++i)
        if (offset <= lines[i].end) return Long(i);
    return Long(lines.size()) - 1;
}

// Entry i is the width of the first i units, so there is one entry more than units and back() is
// the width of the whole line. The font must be the one Draw uses, or the caret and clicks drift
// from the glyphs. If the measuring context cannot begin drawing, all entries stay 0.
std::vector<float> EditTextView::Positions(const std::u16string& line) const {
    std::vector<float> x(line.size() + 1, 0);
    if (line.empty()) return x;
    ZOV::BitmapQuartzDrawingContext measure(ZOV::Rectangle(0, 0, 1, 1), nullptr);
    if (!measure.beginDrawing()) return x;
    UseSmallSystemFont(measure, true);
    const cStr text(line.c_str());
    for (size_t i = 1; i <= line.size(); ++i) x[i] = measure.stringLineWidth(text, 0, ULong(i));
    return x;
}

float EditTextView::LineHeight() const { return float(kSmallSystemFontSize) + 4; }

float EditTextView::LineLeft(float width) const {
    const float room = float(Frame().size.width) - 2 * kInset;
    if (mJustification == 1) return kInset + (room - width) / 2;
    if (mJustification == -1) return kInset + room - width;
    return kInset;
}

// The top of the caret in the view's coordinates, with the scrolling already taken off. Composed
// text is left out of the measure.
HIPoint EditTextView::CaretPoint() const {
    const std::vector<Line> lines = Lines();
    const Long line = LineOf(mCaret, lines);
    const Line& l = lines[size_t(line)];
    const std::u16string shown = Shown().substr(size_t(l.start), size_t(l.end - l.start));
    const std::vector<float> x = Positions(shown);
    const float left = LineLeft(x.back());
    return HIPoint{left + x[size_t(mCaret - l.start)] - mScrollX,
                   kInset + float(line) * LineHeight() - mScrollY};
}

void EditTextView::ScrollToCaret() {
    // A view without a width has no edges to scroll against, so text set before it is sized leaves
    // the scrolling alone.
    if (Frame().size.width <= 0) return;
    const HIPoint p = CaretPoint();
    const float right = float(Frame().size.width) - kInset, bottom = float(Frame().size.height) - kInset;
    if (!mMultiline) {
        // Scrolls just far enough to bring the caret to the edge: with the right edge at 96 and
        // the caret at 110, mScrollX grows by 14. A single line scrolls only sideways, a multiline
        // field only up and down.
        if (p.x > right) mScrollX += float(p.x) - right;
        if (p.x < kInset) mScrollX = std::max(0.0f, mScrollX - (kInset - float(p.x)));
    } else {
        if (p.y + LineHeight() > bottom) mScrollY += float(p.y) + LineHeight() - bottom;
        if (p.y < kInset) mScrollY = std::max(0.0f, mScrollY - (kInset - float(p.y)));
    }
}

// Points above or below the text count as the first or last line. Within a line the nearer side of
// a character wins: with edges at 0, 8 and 16, a point at 3 gives the line's start, 5 the next
// offset and 13 the line's end.
Long EditTextView::OffsetAt(const HIPoint& p) const {
    const std::vector<Line> lines = Lines();
    const Long row =
        std::clamp<Long>(Long((p.y - kInset + mScrollY) / LineHeight()), 0, Long(lines.size()) - 1);
    const Line& l = lines[size_t(row)];
    const std::u16string shown = Shown().substr(size_t(l.start), size_t(l.end - l.start));
    const std::vector<float> x = Positions(shown);
    const float local = float(p.x) + mScrollX - LineLeft(x.back());
    for (size_t i = 0; i + 1 < x.size(); ++i)
        if (local < (x[i] + x[i + 1]) / 2) return l.start + Long(i);
    return l.end;
}

Int EditTextView::PartAt(const HIPoint& p) const {
    return Bounds().Contains(p) ? kControlEditTextPart : kControlNoPart;
}

void EditTextView::Draw(ZOV::DrawingContext& dc) const {
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    const bool live = IsLive();
    dc.setColor(White());
    dc.fillRectangle(ZOV::Rectangle(0, 0, w, h));
    dc.setColor(live ? BorderColor() : DimBorderColor());
    dc.strokeRectangle(ZOV::Rectangle(0.5f, 0.5f, w - 0.5f, h - 0.5f));
    const bool focused = HasFocus() && live;
    if (focused) DrawFocusRing(dc, 0, 0, w, h);

    dc.saveState();
    // Keeps scrolled text off the border, while the focus ring, drawn before this, is not cut.
    dc.clipToRectangle(ZOV::Rectangle(1, 1, w - 1, h - 1));
    UseSmallSystemFont(dc, live);
    const std::u16string shown = Shown();
    const std::vector<Line> lines = Lines();
    const Long caretLine = LineOf(mCaret, lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        std::u16string text = shown.substr(size_t(l.start), size_t(l.end - l.start));
        const bool composing = !mPreedit.empty() && Long(i) == caretLine;
        // Meaningful only on the caret's line; on lines after it the subtraction wraps round, so
        // use it only behind the composing or caretLine tests.
        const size_t at = size_t(mCaret - l.start);
        // The composed text goes into this line's copy only; mText and the offsets into it stay
        // unchanged.
        if (composing) text.insert(at, mPreedit);
        const std::vector<float> x = Positions(text);
        const float left = LineLeft(x.back()) - mScrollX;
        const float top = kInset + float(i) * LineHeight() - mScrollY;
        const float underline = top + LineHeight() - 2.5f;
        // The selection shows while the field has the focus.
        const Long s0 = std::max(SelectionStart(), l.start), s1 = std::min(SelectionEnd(), l.end);
        // While composing, x also measures the inserted text, so selection offsets taken from
        // mText would not match it.
        if (focused && s0 < s1 && !composing) {
            dc.setColor(PressedColor());
            dc.fillRectangle(ZOV::Rectangle(left + x[size_t(s0 - l.start)], top,
                                            left + x[size_t(s1 - l.start)], top + LineHeight()));
        }
        dc.setColor(live ? TextColor() : DimTextColor());
        if (!text.empty())
            dc.drawStringLineWithAlignment(cStr(text.c_str()),
                                           ZOV::Rectangle(left, top, left + x.back() + 1, top + LineHeight()),
                                           ZOV::kAlignLeft, ZOV::kAlignMiddle);
        if (composing) {
            dc.setLineWidth(1);
            dc.strokeLine(ZOV::Point2D(left + x[at], underline),
                          ZOV::Point2D(left + x[at + mPreedit.size()], underline));
        }
        if (focused && !mLocked && Long(i) == caretLine && SelectionStart() == SelectionEnd()) {
            // The caret stands after the composed text, and the half-pixel position keeps its
            // one-pixel line sharp.
            const float cx = std::floor(left + x[at + (composing ? mPreedit.size() : 0)]) + 0.5f;
            dc.strokeLine(ZOV::Point2D(cx, top + 1), ZOV::Point2D(cx, top + LineHeight() - 1));
        }
    }
    dc.restoreState();
}

// The press places the caret, with Shift extending from the old anchor; each later move extends,
// so the anchor stays where the drag began. Without a window or a backend only the press counts.
void EditTextView::Track(const HIPoint& local, ULong modifiers) {
    MoveCaret(OffsetAt(local), (modifiers & kShiftKey) != 0);
    const Window* w = OwnerWindow();
    if (!w || !HasBackend()) return;
    int quiet = 0;
    while (MouseButtonDown() && quiet < kMaxQuietTracks) {
        HIPoint where;
        const Int result = CurrentBackend().TrackMouse(0.05, &where);
        if (result == 2 || result == 7) break;
        if (result == 8) {
            ++quiet;
            continue;
        }
        // Only timeouts in a row count towards the limit, so a long drag that keeps moving is not
        // cut off.
        quiet = 0;
        // Read again on each turn because the window may move during the drag; the mouse point is
        // global and has to be made relative to the content.
        const HIRect c = w->ContentBounds();
        MoveCaret(OffsetAt(ConvertFromWindow(HIPoint{where.x - c.origin.x, where.y - c.origin.y})), true);
    }
}

OSStatus EditTextView::Handle(EventHandlerCallRef, EventRef e, void* self) {
    auto* v = static_cast<EditTextView*>(self);
    const ULong cls = e->Class(), kind = e->Kind();
    if (cls == FOUR_CC("cntl")) {
        // The click places the caret and drags the selection, then reports the part as usual.
        HIPoint global;
        const Window* w = v->OwnerWindow();
        if (e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global) == noErr && w && v->IsLive()) {
            const HIRect c = w->ContentBounds();
            // Stays 0 when the event carries no modifiers, which makes it a plain click.
            ULong mods = 0;
            e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
            v->Track(v->ConvertFromWindow(HIPoint{global.x - c.origin.x, global.y - c.origin.y}), mods);
        }
        e->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), kControlEditTextPart);
        return noErr;
    }
    if (cls == FOUR_CC("cmds")) {
        HICommandExtended command;
        if (e->Get(FOUR_CC("----"), FOUR_CC("hcmd"), command) != noErr) return eventNotHandledErr;
        return v->DoCommand(command.commandID) ? noErr : eventNotHandledErr;
    }
    if (cls == FOUR_CC("keyb")) {
        ULong code = 0, mods = 0;
        char16_t ch = 0;
        e->Get(FOUR_CC("kcod"), FOUR_CC("magn"), code);
        e->Get(FOUR_CC("kuni"), FOUR_CC("utxt"), ch);
        e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
        ch = KeyCharacter(code, ch);
        if (!ch || !v->IsEnabled()) return eventNotHandledErr;
        return v->HandleKey(ch, mods) ? noErr : eventNotHandledErr;
    }
    if (cls == FOUR_CC("text")) {
        ULong type = 0;
        size_t size = 0;
        const ULong name = kind == 1 ? FOUR_CC("tsup") : FOUR_CC("tstx");
        // This first call asks only for the size; the second one below fills a buffer of that
        // size. A composition event without text ends the composition.
        if (e->GetParameter(name, FOUR_CC("utxt"), 0, &type, &size, nullptr) != noErr)
            return kind == 1 ? (v->SetPreedit(std::u16string()), noErr) : eventNotHandledErr;
        std::u16string text(size / sizeof(char16_t), u'\0');
        if (!text.empty()) e->GetParameter(name, FOUR_CC("utxt"), size, nullptr, nullptr, text.data());
        if (kind == 1) {
            // The value kept when the event does not give one, so its text counts as confirmed. A
            // length of 0 keeps the text in the preedit, underlined by Draw; other values clear
            // the preedit and insert the text.
            Long confirmed = -1;
            e->Get(FOUR_CC("fixl"), FOUR_CC("long"), confirmed);
            v->SetPreedit(confirmed == 0 ? text : std::u16string());
            if (confirmed != 0 && !text.empty()) v->InsertText(text);
            return noErr;
        }
        // Finished text replaces what was being composed, so the preedit goes first or both would
        // be drawn.
        v->SetPreedit(std::u16string());
        if (text.empty()) return eventNotHandledErr;
        v->InsertText(text);
        return noErr;
    }
    return eventNotHandledErr;
}

}  // namespace plat
