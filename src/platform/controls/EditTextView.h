// A drawn text field: one line, or several in a scrolling frame, with a caret, a selection by
// mouse and keys, a filter that every inserted character must pass, cut, copy and paste
// through the system pasteboard, typing undo, a masked (password) form, a locked form, and the
// input method's text being composed shown underlined at the caret.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/ControlView.h"

namespace plat {

inline constexpr Int kControlEditTextPart = 5;
inline constexpr ULong kControlKindEditUnicodeText = 0x65757478;  // 'eutx'

class EditTextView : public ControlView {
public:
    // Answers whether the character may go into the text; refCon is the filter's own.
    using KeyFilter = bool (*)(void* refCon, char16_t ch);
    // What the last undoable action was: typing, cut, paste, clear.
    enum Action : Int { kNoAction = 0, kTyping = 1, kCut = 2, kPaste = 3, kClear = 4 };
    // The control characters of the keys the field knows.
    enum : char16_t {
        kHomeChar = 1,
        kEnterChar = 3,
        kEndChar = 4,
        kBackspaceChar = 8,
        kTabChar = 9,
        kPageUpChar = 11,
        kPageDownChar = 12,
        kReturnChar = 13,
        kEscapeChar = 27,
        kLeftArrowChar = 28,
        kRightArrowChar = 29,
        kUpArrowChar = 30,
        kDownArrowChar = 31,
        kDeleteChar = 127,
    };

    EditTextView();

    // The character a key stands for: the key's control character for the keys that type
    // none (Return, the arrows, Home, ...), else the typed one.
    static char16_t KeyCharacter(ULong keyCode, char16_t typed);

    const std::u16string& Text() const { return mText; }
    // Replaces the whole text; the caret goes to its end and the undo history is cleared.
    void SetText(const std::u16string& text);
    Long SelectionStart() const { return std::min(mAnchor, mCaret); }
    Long SelectionEnd() const { return std::max(mAnchor, mCaret); }
    // Held to the text; an end before the start is the start.
    void SetSelection(Long start, Long end);
    std::u16string SelectedText() const;

    void SetKeyFilter(KeyFilter filter, void* refCon) {
        mFilter = filter;
        mFilterRef = refCon;
    }
    bool Accepts(char16_t ch) const { return !mFilter || mFilter(mFilterRef, ch); }
    bool IsPassword() const { return mPassword; }
    void SetPassword(bool password);
    bool IsLocked() const { return mLocked; }
    void SetLocked(bool locked) { mLocked = locked; }
    bool IsMultiline() const { return mMultiline; }
    void SetMultiline(bool multiline);
    // 0 flush left, 1 centred, -1 flush right, as the static text's.
    void SetJustification(Int justification);
    Int Justification() const { return mJustification; }

    // The input method's text being composed; empty when none.
    const std::u16string& Preedit() const { return mPreedit; }
    void SetPreedit(const std::u16string& text);

    // Editing as the user does it. Inserted text replaces the selection; characters the filter
    // refuses are left out. Each answers whether the text changed (the clipboard operations:
    // whether they did anything). A locked field changes nothing.
    bool InsertText(const std::u16string& text, Action action = kTyping);
    bool DeleteBackward();
    bool DeleteForward();
    bool Cut();
    bool Copy() const;
    bool Paste();
    bool Clear();
    void SelectAll();
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !mUndo.empty(); }
    bool CanRedo() const { return !mRedo.empty(); }
    Action UndoAction() const { return mUndo.empty() ? kNoAction : mUndo.back().action; }
    Action RedoAction() const { return mRedo.empty() ? kNoAction : mRedo.back().action; }
    // The Edit menu's commands ('cut ', 'copy', 'past', 'clea', 'sall', and 'undo', which
    // redoes what was undone last); false for any other.
    bool DoCommand(ULong command);
    // Whether the pasteboard holds text.
    static bool CanPaste();

    // A key the field processes itself: editing, caret movement, the command shortcuts (with
    // 0x100, the command modifier). False for the keys it leaves to others.
    bool HandleKey(char16_t ch, ULong modifiers);

    // The text offset nearest a point of the view.
    Long OffsetAt(const HIPoint& p) const;
    // The caret's place in the view: its x and the top of its line.
    HIPoint CaretPoint() const;

    void Draw(ZOV::DrawingContext& dc) const override;
    Int PartAt(const HIPoint& p) const override;
    Int FocusPart() const override { return kControlEditTextPart; }

    // Inside the frame, the text is inset by this much on each side.
    static constexpr float kInset = 3;

private:
    struct State {
        std::u16string text;
        Long anchor, caret;
        Action action;
    };
    struct Line {
        Long start, end;
    };

    void Remember(Action action);
    void Replace(Long start, Long end, const std::u16string& text);
    void MoveCaret(Long to, bool extend);
    // What is drawn: the text, or as many bullets.
    std::u16string Shown() const;
    std::vector<Line> Lines() const;
    Long LineOf(Long offset, const std::vector<Line>& lines) const;
    // The x of each offset of a line from its start, measured in the small system font.
    std::vector<float> Positions(const std::u16string& line) const;
    float LineHeight() const;
    float LineLeft(float width) const;
    void ScrollToCaret();
    static OSStatus Handle(EventHandlerCallRef call, EventRef event, void* self);
    void Track(const HIPoint& local, ULong modifiers);

    std::u16string mText, mPreedit;
    Long mAnchor = 0, mCaret = 0;
    KeyFilter mFilter = nullptr;
    void* mFilterRef = nullptr;
    bool mPassword = false, mLocked = false, mMultiline = false;
    Int mJustification = 0;
    // Typing goes into the undo step it started until the caret moves some other way.
    bool mTypingOpen = false;
    std::vector<State> mUndo, mRedo;
    float mScrollX = 0, mScrollY = 0;
};

}  // namespace plat
