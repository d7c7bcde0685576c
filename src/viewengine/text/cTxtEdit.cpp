/*
 * Keeps a text, breaks it into display lines, tracks the selection, and turns points into
 * character positions and back. Characters count from 1, and a position is a character plus a
 * side, so the two sides of a wrap can be told apart. An edit runs in a fixed order: the text, the
 * cached widths, the line breaks, the selection and last its rectangles, each step reading the one
 * before. The layout object is shared with the caller, so the font is set again before measuring.
 * Drawing and hit testing both work from mDispRect, the bounds after vertical alignment.
 */
#include "viewengine/text/cTxtEdit.h"

#include <algorithm>
#include <cmath>

#include "core/geom/Geometry.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/draw/TextLayoutManager.h"
#include "viewengine/host/IUtilViewHost.h"
#include "viewengine/view/cUtil.h"

namespace {

constexpr UInt kSpace = 32;
constexpr Int kTxtEditShiftKey = 56;

// A line break counts as blank, so a word ends at either one.
bool IsBlank(UInt c) { return c == kSpace || c == cTxtEdit::kLineBreak; }
Int Round(float f) { return Int(std::lround(f)); }

}  // namespace

// One pass over the text that records where each display line starts. Runs are either
// characters up to the next space or line break, or spaces (ending after a line break met in them).
class cTxtEdit::cTxtEdLineBreaker {
public:
    // perLine is a rough count of characters per line that lets Run skip ahead; 0 turns the
    // skipping off.
    cTxtEdLineBreaker(const cTxtEdit& edit, float available, Long perLine)
        : mEdit(edit), mAvailable(available), mPerLine(perLine), mLength(edit.TxtEdit_NumChars()) {}

    // Fills starts with the first character of each line and, at the end, the text length plus 1.
    // "ab", a line break and "cd" give 1, 4, 6 when everything fits.
    void Run(std::vector<Long>* starts) {
        starts->assign(1, 1);
        Long lineStart = 1;
        Long pos = 1;
        bool newLine = true;
        while (pos <= mLength) {
            if (newLine) {
                pos = Shortcut(lineStart);
                newLine = false;
                if (pos > mLength) break;
            }
            const bool spaces = IsBlank(mEdit.ch(pos));
            Long runEnd = pos;
            bool lineBreak = false;
            if (spaces) {
                // Takes in the spaces and at most one line break, which ends the run: two spaces
                // and a line break form one run of three, while a second line break starts a run
                // of its own.
                while (true) {
                    if (mEdit.ch(runEnd) == kLineBreak) {
                        lineBreak = true;
                        break;
                    }
                    if (runEnd + 1 > mLength || mEdit.ch(runEnd + 1) != kSpace) {
                        if (runEnd + 1 <= mLength && mEdit.ch(runEnd + 1) == kLineBreak) {
                            ++runEnd;
                            lineBreak = true;
                        }
                        break;
                    }
                    ++runEnd;
                }
            } else {
                while (runEnd + 1 <= mLength && !IsBlank(mEdit.ch(runEnd + 1))) ++runEnd;
            }
            const float lineWidth = mEdit.width(lineStart, runEnd);
            if (spaces) {
                // Trailing spaces that overflow at the very end would only make an empty last line.
                if (lineBreak || (lineWidth > mAvailable && runEnd < mLength)) {
                    // Blanks stay on the line they overflow, so the next line begins with what
                    // follows them. With room for 5 equal characters, "abcde fg" starts its second
                    // line at 7, not at the space.
                    lineStart = runEnd + 1;
                    starts->push_back(lineStart);
                    newLine = true;
                }
                pos = runEnd + 1;
                continue;
            }
            if (mEdit.mWrapMode == 1 && lineWidth > mAvailable) {
                // A word that does not fit moves down whole if something stands before it on the
                // line. pos stays put, so the next pass measures the word again from its new line
                // start.
                if (pos != lineStart) {
                    lineStart = pos;
                    starts->push_back(lineStart);
                    continue;
                }
                // A word wider than a whole line is cut where it still fits: 12 letters with room
                // for 5 start lines at 1, 6 and 11. At least one character stays on the line, so
                // the loop moves on even when the width is tiny.
                Long cut = pos;
                while (cut + 1 <= runEnd && mEdit.width(lineStart, cut + 1) <= mAvailable) ++cut;
                if (cut < runEnd) {
                    lineStart = cut + 1;
                    starts->push_back(lineStart);
                    pos = lineStart;
                    continue;
                }
            }
            pos = runEnd + 1;
        }
        // The closing entry lets the end of a line be read as the start of the next. After a final
        // line break it equals the entry before it, which marks an empty last line.
        starts->push_back(mLength + 1);
    }

private:
    // Skips ahead to the last word end within the estimate that still fits the line.
    Long Shortcut(Long lineStart) const {
        if (mPerLine <= 0) return lineStart;
        // Stops one short of the text's end because the loop below looks at the character after k,
        // and before the first line break because the line must end there.
        Long limit = std::min(mLength - 1, lineStart + mPerLine - 1);
        for (Long k = lineStart; k <= limit; ++k)
            if (mEdit.ch(k) == kLineBreak) {
                limit = k - 1;
                break;
            }
        // Tries a single candidate, the last word end in range. If it fits, Run resumes at the
        // blank after it, so blanks and line breaks still get the normal treatment; if not, the
        // line is scanned from its start.
        for (Long k = limit; k >= lineStart; --k) {
            if (IsBlank(mEdit.ch(k)) || !IsBlank(mEdit.ch(k + 1))) continue;
            return mEdit.width(lineStart, k) <= mAvailable ? k + 1 : lineStart;
        }
        return lineStart;
    }

    const cTxtEdit& mEdit;
    float mAvailable;
    Long mPerLine;
    Long mLength;
};

// Makes its own copy of the text; a null text gives an empty one. The lines and selection
// rectangles are ready when construction ends.
cTxtEdit::cTxtEdit(ZOV::TextLayoutManager& layout, const rTInfo& attrs, Rect bounds, Rect insets,
                   Int lineHeight, Int ascent, Int wrapMode, const cStr* text)
    : mLayout(layout), mTInfo(attrs), mBndRect(bounds), mDispRect(bounds), mInsets(insets),
      mLineHeight(lineHeight), mAscent(ascent), mDescent(Int(lineHeight - ascent)), mWrapMode(wrapMode),
      mText(new cStr) {
    if (text) mText->Str_Cpy(text);
    TxtEdit_CalcLineBreaks();
    TxtEdit_CalcSelRect();
}

cTxtEdit::~cTxtEdit() { delete mText; }

Int cTxtEdit::ObjectType() const { return kObjectType; }

// Stores the values without a new layout; cTE follows it with TxtEdit_Set_BndRect. Ascent and
// descent add up to the line height, so neighbouring line rectangles meet.
void cTxtEdit::TxtEdit_Set_EInfo(Int lineHeight, Int ascent, Int wrapMode) {
    mLineHeight = lineHeight;
    mAscent = ascent;
    mDescent = Int(lineHeight - ascent);
    mWrapMode = wrapMode;
}

// Passing the engine's own string skips the copy but still lays it out again. The selection is
// dropped to kind 0, in which typing, pasting and cursor keys do nothing until TxtEdit_SetSel is
// called.
void cTxtEdit::TxtEdit_Set_Text(const cStr* text) {
    if (text && text != mText)
        mText->Str_Cpy(text);
    else if (!text)
        mText->Str_Cpy("");
    forgetWidths();
    TxtEdit_CalcLineBreaks();
    TxtEdit_SetSel(0, rCharPos(), rCharPos());
}

// Widths are measured again when next needed, but line breaks and selection rectangles stay as
// they are until TxtEdit_Set_BndRect or an edit renews them.
void cTxtEdit::TxtEdit_Set_TInfo(const rTInfo& attrs) {
    mTInfo = attrs;
    forgetWidths();
}

void cTxtEdit::TxtEdit_Set_BndRect(Rect bounds, Rect insets) {
    mBndRect = bounds;
    // The line breaking takes its width from mDispRect, so this must be set first; the vertical
    // alignment is then worked out from the new line count.
    mDispRect = bounds;
    mInsets = insets;
    TxtEdit_CalcLineBreaks();
    TxtEdit_CalcSelRect();
}

const cStr& cTxtEdit::TxtEdit_Text() const { return *mText; }

Long cTxtEdit::TxtEdit_NumChars() const { return mText->Str_Length(); }

Long cTxtEdit::TxtEdit_LineStart(Int line) const {
    if (line < 1 || line > TxtEdit_NumLines()) return 1;
    return mLineStarts[size_t(line - 1)];
}

// The end is exclusive: it is the start of the following line, or the text length plus 1 for the
// last.
Long cTxtEdit::TxtEdit_LineEnd(Int line) const {
    if (line < 1 || line > TxtEdit_NumLines()) return 1;
    return mLineStarts[size_t(line)];
}

// Gives 0 outside the text, which lets callers look one character past either end without a test
// of their own.
UInt cTxtEdit::ch(Long index) const {
    if (index < 1 || index > TxtEdit_NumChars()) return 0;
    return mText->Str_Chr_At_Pos(index - 1);
}

// mEnds holds each character's right edge measured from the start of the text, so a width is the
// difference of two entries. With characters 6 wide, characters 2 to 3 give 18 - 6 = 12. The table
// is built on first use for the whole text, and the layout's font is restored afterwards.
float cTxtEdit::width(Long first, Long last) const {
    const Long n = TxtEdit_NumChars();
    first = std::max<Long>(first, 1);
    last = std::min(last, n);
    if (last < first) return 0;
    if (!mEndsValid) {
        mEnds.assign(size_t(n), 0);
        ZOV::TextLayoutManager::StateSaver saved(mLayout);
        mLayout.setFontInfo(mTInfo);
        mLayout.stringLineCharacterEnds(*mText, 0, ULong(n), mEnds.data());
        mEndsValid = true;
    }
    return mEnds[size_t(last - 1)] - (first > 1 ? mEnds[size_t(first - 2)] : 0.0f);
}

// Call after mText has changed; at is zero-based. Just the paragraph around the edit is measured
// again, and later edges move by the difference: a character 6 wide typed into the first paragraph
// shifts the edges of those after it by 6.
void cTxtEdit::widthsAfterEdit(Long at, Long removed, Long inserted, bool lineBreaks) {
    const Long n = TxtEdit_NumChars();
    const Long delta = inserted - removed;
    // A line break added or removed joins or splits paragraphs, so everything is measured afresh.
    // The same happens if the table does not match the length the text had before the edit.
    if (!mEndsValid || lineBreaks || Long(mEnds.size()) != n - delta) {
        forgetWidths();
        return;
    }
    // The paragraph holding the edit, its line break (if any) included: [first, last], 0-based.
    Long first = std::clamp<Long>(at, 0, n);
    while (first > 0 && mText->Str_Chr_At_Pos(first - 1) != kLineBreak) --first;
    Long last = std::min(at + inserted, n);
    while (last < n && mText->Str_Chr_At_Pos(last) != kLineBreak) ++last;
    if (last >= n) last = n - 1;
    const std::vector<float> old = std::move(mEnds);
    mEnds.assign(size_t(n), 0);
    std::copy(old.begin(), old.begin() + first, mEnds.begin());
    const float base = first > 0 ? old[size_t(first - 1)] : 0.0f;
    if (last >= first) {
        ZOV::TextLayoutManager::StateSaver saved(mLayout);
        mLayout.setFontInfo(mTInfo);
        mLayout.stringLineCharacterEnds(*mText, ULong(first), ULong(last - first + 1), &mEnds[size_t(first)]);
        for (Long i = first; i <= last; ++i) mEnds[size_t(i)] += base;
    }
    // The paragraph's last character as numbered before the edit, so its old and new right edges
    // can be compared.
    const Long oldLast = last - delta;
    const float oldEnd = oldLast >= first ? old[size_t(oldLast)] : base;
    const float newEnd = last >= first ? mEnds[size_t(last)] : base;
    for (Long i = last + 1; i < n; ++i) mEnds[size_t(i)] = old[size_t(i - delta)] + (newEnd - oldEnd);
}

// A gap is the number of characters before the position. {4, -1} and {3, 0} are both gap 3, but
// where a line wraps after character 3 the first is the start of the lower line and the second the
// end of the upper one.
Long cTxtEdit::gapOf(rCharPos p) const { return p.side == -1 ? p.index - 1 : p.index; }

// Reduces the side to 0 or -1 and moves an index outside the text to its start or end. The end is
// {n + 1, -1}, which is gap n.
cTxtEdit::rCharPos cTxtEdit::clampPos(rCharPos p) const {
    const Long n = TxtEdit_NumChars();
    if (p.side != 0) p.side = -1;
    if (p.index < 1) return rCharPos{1, -1};
    if (p.index > n) return rCharPos{n + 1, -1};
    return p;
}

// The result hangs on the character after the gap, so an offset at a wrap means the start of the
// lower line.
cTxtEdit::rCharPos cTxtEdit::TxtEdit_PosFromOffset(Long offset) const {
    offset = std::clamp<Long>(offset, 0, TxtEdit_NumChars());
    return rCharPos{offset + 1, -1};
}

// The gap as a position that lies on the given line.
cTxtEdit::rCharPos cTxtEdit::posOnLine(Long gap, Int line) const {
    const Long start = TxtEdit_LineStart(line);
    // At a line's start the position must hang on the line's own first character, because the
    // character before the gap belongs to the line above.
    if (gap <= start - 1) return rCharPos{start, -1};
    return rCharPos{gap, 0};
}

// Goes by the index and ignores the side. The position after the last character lies in no range
// and falls to the last line, which also covers an empty last line.
Int cTxtEdit::TxtEdit_LineOfPos(rCharPos p) const {
    const Int lines = TxtEdit_NumLines();
    for (Int line = 1; line <= lines; ++line)
        if (p.index >= mLineStarts[size_t(line - 1)] && p.index < mLineStarts[size_t(line)]) return line;
    return p.index < 1 ? 1 : lines;
}

// For an empty line the result is one below its start.
Long cTxtEdit::TxtEdit_LineLastChar(Int line, bool dropLineBreaks) const {
    const Long start = TxtEdit_LineStart(line);
    Long last = TxtEdit_LineEnd(line) - 1;
    if (dropLineBreaks)
        while (last >= start && ch(last) == kLineBreak) --last;
    return last;
}

Int cTxtEdit::TxtEdit_LineTextWidth(Int line) const {
    if (line < 1 || line > TxtEdit_NumLines()) return 0;
    mLayout.setFontInfo(mTInfo);
    return Round(width(TxtEdit_LineStart(line), TxtEdit_LineLastChar(line, true)));
}

void cTxtEdit::TxtEdit_GetSel(Int* start, Int* end) const {
    Long s = 0, e = 0;
    if (mSelKind == 1) {
        s = e = gapOf(mSelStart);
    } else if (mSelKind == 2) {
        s = gapOf(mSelStart);
        e = gapOf(mSelEnd);
    }
    if (start) *start = Int(s);
    if (end) *end = Int(e);
}

// Rebuilds mLogicalLines, splitting at line breaks and not at wraps. "ab", a line break and "cd"
// give 1 to 3 and 4 to 5; a text that ends in a line break gets an empty last range.
Int cTxtEdit::TxtEdit_NumLogicalLines() {
    mLogicalLines.clear();
    const Long n = TxtEdit_NumChars();
    if (mWrapMode == 0) {
        mLogicalLines.push_back({1, n});
    } else {
        Long start = 1;
        for (Long i = 1; i <= n; ++i)
            if (ch(i) == kLineBreak) {
                mLogicalLines.push_back({start, i});
                start = i + 1;
            }
        mLogicalLines.push_back({start, n});
    }
    return Int(mLogicalLines.size());
}

// Kind 1 is a caret and reads just start, kind 2 a range, and any other value no selection.
// Setting a caret shows it and restarts its blink time, so it stays visible while it is being
// moved.
void cTxtEdit::TxtEdit_SetSel(Long kind, const rCharPos& start, const rCharPos& end) {
    if (kind == 1) {
        mSelKind = 1;
        mSelStart = mSelEnd = clampPos(start);
        mCaretVisible = true;
        mBlinkTime = Clock_Ticks();
    } else if (kind == 2) {
        rCharPos a = clampPos(start), b = clampPos(end);
        // The ends may come in either order. A range with nothing in it becomes a caret, unless
        // its two ends lie on different lines.
        if (a.index > b.index || (a.index == b.index && a.side == 0)) std::swap(a, b);
        if (gapOf(a) == gapOf(b) && TxtEdit_LineOfPos(a) == TxtEdit_LineOfPos(b)) {
            TxtEdit_SetSel(1, a, a);
            return;
        }
        mSelKind = 2;
        mSelStart = a;
        mSelEnd = b;
    } else {
        mSelKind = 0;
        mSelStart = mSelEnd = rCharPos();
    }
    TxtEdit_CalcSelRect();
}

// The widths must be brought up to date before the line breaking that measures with them, and the
// lines before the selection whose rectangles depend on them.
void cTxtEdit::insertAt(rCharPos at, const cStr& text) {
    if (text.Str_Empty()) return;
    const Long offset = std::clamp<Long>(gapOf(clampPos(at)), 0, TxtEdit_NumChars());
    mText->Str_Insert(&text, offset);
    widthsAfterEdit(offset, 0, text.Str_Length(), text.Str_Chr(kLineBreak) >= 0);
    TxtEdit_CalcLineBreaks();
    const Long after = offset + text.Str_Length();
    // After a line break the caret hangs on the next character and so shows at the start of the
    // new line; otherwise it stays behind the last character inserted.
    if (ch(after) == kLineBreak)
        TxtEdit_SetSel(1, rCharPos{after + 1, -1}, rCharPos{after + 1, -1});
    else
        TxtEdit_SetSel(1, rCharPos{after, 0}, rCharPos{after, 0});
}

// first and last are 1-based and both are removed. NilI at either end, or an empty range, deletes
// nothing. The caret ends up where the removed characters were.
void cTxtEdit::deleteChars(Long first, Long last) {
    if (first == NilI || last == NilI || first > last) return;
    first = std::max<Long>(first, 1);
    last = std::min<Long>(last, TxtEdit_NumChars());
    if (first > last) return;
    bool lineBreaks = false;
    // Has to be found out before the deletion, while the characters are still there.
    for (Long i = first; i <= last && !lineBreaks; ++i) lineBreaks = ch(i) == kLineBreak;
    mText->Str_Delete(first - 1, last - 1);
    widthsAfterEdit(first - 1, last - first + 1, 0, lineBreaks);
    TxtEdit_CalcLineBreaks();
    TxtEdit_SetSel(1, rCharPos{first, -1}, rCharPos{first, -1});
}

void cTxtEdit::TxtEdit_DelSelChars() {
    if (mSelKind != 2) return;
    // A start behind its character leaves that character out, and so does an end in front of its
    // own: {2, 0} to {6, -1} deletes 3 to 5.
    const Long first = mSelStart.index + (mSelStart.side == 0 ? 1 : 0);
    const Long last = mSelEnd.index - (mSelEnd.side == -1 ? 1 : 0);
    if (first > last) return;
    deleteChars(first, last);
}

void cTxtEdit::TxtEdit_DelCharNumRng(const Long range[2]) {
    if (!range) return;
    deleteChars(range[0], range[1]);
}

void cTxtEdit::TxtEdit_Char(UInt c) {
    if (mSelKind == 0) return;
    // Deleting the range leaves a caret in its place, so mSelStart is where the new character
    // belongs.
    TxtEdit_DelSelChars();
    cStr one;
    one.Str_Insert_Char(0, c);
    insertAt(mSelStart, one);
}

// With a range selected both keys delete it. With a caret, 127 takes the character after the gap
// and 8 the one before; at the end or start of the text there is none and nothing happens.
void cTxtEdit::TxtEdit_DeleteKey(UInt key) {
    if (mSelKind == 2) {
        TxtEdit_DelSelChars();
        return;
    }
    if (mSelKind != 1) return;
    const Long gap = gapOf(mSelStart);
    if (key == 127) {
        if (gap < TxtEdit_NumChars()) deleteChars(gap + 1, gap + 1);
    } else if (key == 8) {
        if (gap > 0) deleteChars(gap, gap);
    }
}

void cTxtEdit::TxtEdit_Paste(const cStr* text) {
    if (mSelKind == 0) return;
    TxtEdit_DelSelChars();
    if (text && !text->Str_Empty()) insertAt(mSelStart, *text);
}

void cTxtEdit::TxtEdit_InsStringAtCharPos(rCharPos at, const cStr* text) {
    if (text) insertAt(at, *text);
}

// Gives the direction code that TxtEdit_Curs_Key expects, or 0 when the caret has nowhere to go,
// so the caller can use the key for something else. With a caret at offset 0, key 28 gives 0
// unless Shift is down.
Int cTxtEdit::TxtEdit_DirFromKey(UInt key, Int verticalAllowed) const {
    const bool shift = CUREVENT_KEY_DOWN(kTxtEditShiftKey);
    Int s = 0, e = 0;
    TxtEdit_GetSel(&s, &e);
    const bool range = mSelKind == 2;
    switch (key) {
    case 28:
        return range || s != 0 || shift ? 2 : 0;
    case 29:
        return range || e < TxtEdit_NumChars() || shift ? 4 : 0;
    case 30:
        return (verticalAllowed && TxtEdit_LineOfPos(mSelStart) > 1) || shift ? 1 : 0;
    case 31:
        return (verticalAllowed && TxtEdit_LineOfPos(mSelEnd) < TxtEdit_NumLines()) || shift ? 3 : 0;
    case 1:
        return 7;
    case 4:
        return 8;
    default:
        return 0;
    }
}

// Characters of type 0 are not joined into runs by charRange, so punctuation is taken one at a
// time, and so is a letter outside A to Z.
Int cTxtEdit::TxtEdit_CharType(UInt c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') return 1;
    if (c == kSpace) return 2;
    return 0;
}

// The character at index as a range: itself, or by words the run of its class around it. An end
// after a line break becomes the gap before the next character.
void cTxtEdit::charRange(Long index, bool byWords, rCharPos* start, rCharPos* end) const {
    // In "foo bar", index 5 by words gives 5 to 7.
    Long first = index, last = index;
    if (byWords) {
        const Int type = TxtEdit_CharType(ch(index));
        if (type != 0) {
            while (first > 1 && TxtEdit_CharType(ch(first - 1)) == type) --first;
            while (last < TxtEdit_NumChars() && TxtEdit_CharType(ch(last + 1)) == type) ++last;
        }
    }
    *start = rCharPos{first, -1};
    *end = ch(last) == kLineBreak ? rCharPos{last + 1, -1} : rCharPos{last, 0};
}

// Works out a target range from rs to re, then either sets a caret at one end of it or joins it to
// the selection. Without extend, a range first collapses to its edge on the side of the move. A
// move past the text or the first or last line changes nothing.
void cTxtEdit::TxtEdit_Curs_Key(Int direction, bool extend, bool byWords) {
    if (mSelKind == 0) return;
    rCharPos start = mSelStart, end = mSelEnd;
    const Long n = TxtEdit_NumChars();
    rCharPos rs, re;
    switch (direction) {
    case 2: {
        const Long gap = gapOf(start);
        if (mSelKind == 2 && !extend) {
            rs = re = start;
            break;
        }
        if (gap <= 0) return;
        charRange(gap, byWords, &rs, &re);
        break;
    }
    case 4: {
        const Long gap = gapOf(end);
        if (mSelKind == 2 && !extend) {
            rs = re = end;
            break;
        }
        if (gap >= n) return;
        charRange(gap + 1, byWords, &rs, &re);
        break;
    }
    case 1:
    case 3: {
        const rCharPos from = direction == 1 ? start : end;
        const Int line = TxtEdit_LineOfPos(from);
        const Int target = Int(direction == 1 ? line - 1 : line + 1);
        if (target < 1 || target > TxtEdit_NumLines()) return;
        // The column is counted in characters, not pixels. From column 8 to a line holding
        // characters 11 to 13, the gap is min(18, 13) = 13, the end of that line.
        const Long column = gapOf(from) - (TxtEdit_LineStart(line) - 1);
        const Long lastGap = TxtEdit_LineLastChar(target, true);
        const Long gap = std::min(TxtEdit_LineStart(target) - 1 + column,
                                  std::max(lastGap, TxtEdit_LineStart(target) - 1));
        rs = re = posOnLine(gap, target);
        break;
    }
    case 7:
        rs = re = rCharPos{TxtEdit_LineStart(TxtEdit_LineOfPos(start)), -1};
        break;
    case 8: {
        const Int line = TxtEdit_LineOfPos(end);
        rs = re = posOnLine(TxtEdit_LineLastChar(line, true), line);
        break;
    }
    default:
        return;
    }
    if (!extend) {
        const rCharPos caret = direction == 2 || direction == 1 ? rs : re;
        TxtEdit_SetSel(1, caret, caret);
        return;
    }
    // The result covers the old selection and the new range together.
    const rCharPos newStart = gapOf(rs) < gapOf(start) ? rs : start;
    const rCharPos newEnd = gapOf(re) > gapOf(end) ? re : end;
    TxtEdit_SetSel(2, newStart, newEnd);
}

// Runs its own loop until the view stops tracking the mouse or the click loop returns false,
// updating the selection as it goes. Click kind 2 selects by words and 3 by lines.
void cTxtEdit::TxtEdit_Mouse(const cUtil& view, const Point& where, int clickKind, bool extend) {
    const Long n = TxtEdit_NumChars();
    bool anchored = false;
    rCharPos anchorStart, anchorEnd;
    if (extend && mSelKind == 1) {
        anchorStart = anchorEnd = mSelStart;
        anchored = true;
    } else if (extend && mSelKind == 2) {
        // Shift-clicking a range keeps its far end: with 4 to 9 selected, a click at 2 gives 2 to
        // 9 and one at 12 gives 4 to 12.
        const Long click = gapOf(TxtEdit_CharPosFromPt(where, false));
        anchorStart = anchorEnd = click <= gapOf(mSelStart) ? mSelEnd : mSelStart;
        anchored = true;
    }
    Point mouse = where;
    bool first = true, force = false;
    rCharPos last{-1, -1};
    while (true) {
        const rCharPos p = TxtEdit_CharPosFromPt(mouse, !extend);
        // An unmoved position needs no work, except after a scroll, when other text has come under
        // the mouse.
        if (first || force || p.index != last.index || p.side != last.side) {
            last = p;
            rCharPos rs = p, re = p;
            if (clickKind == 2 && n > 0) {
                const Long index = std::clamp<Long>(p.side == -1 ? p.index : p.index, 1, n);
                charRange(index, true, &rs, &re);
            } else if (clickKind == 3) {
                const Int line = TxtEdit_LineOfPos(p);
                // The whole display line, with its line break if it has one: the end then lies at
                // the start of the next line.
                rs = rCharPos{TxtEdit_LineStart(line), -1};
                re = posOnLine(TxtEdit_LineEnd(line) - 1, line);
                if (ch(TxtEdit_LineEnd(line) - 1) == kLineBreak) re = rCharPos{TxtEdit_LineEnd(line), -1};
            }
            // The first range of a drag anchors it, so moving the mouse selects from there.
            if (!anchored) {
                anchorStart = rs;
                anchorEnd = re;
                anchored = true;
            }
            // Joins the anchor with the range under the mouse, so dragging back past a
            // double-clicked word keeps that word selected.
            const rCharPos s = gapOf(rs) < gapOf(anchorStart) ? rs : anchorStart;
            const rCharPos e = gapOf(re) > gapOf(anchorEnd) ? re : anchorEnd;
            const Int oldStart = Int(gapOf(mSelStart)), oldEnd = Int(gapOf(mSelEnd));
            const Int oldKind = mSelKind;
            TxtEdit_SetSel(gapOf(s) == gapOf(e) ? 1 : 2, s, e);
            if (first || oldKind != mSelKind || oldStart != gapOf(mSelStart) || oldEnd != gapOf(mSelEnd))
                view.host().invalidateSelectionOverlay();
        }
        first = false;
        force = false;
        Point next{};
        if (!view.legacyMouseTracking(&next)) break;
        mouse = next;
        bool scrolled = false;
        if (mClickLoop && !mClickLoop(mouse, &scrolled)) break;
        if (scrolled) {
            view.host().invalidateSelectionOverlay();
            force = true;
        }
    }
}

bool cTxtEdit::TxtEdit_IdleSel(const cUtil*) {
    if (mSelKind != 1) return false;
    const Long now = Clock_Ticks();
    if (now - mBlinkTime < TxtEdit_TEditIdleTicks()) return false;
    mBlinkTime = now;
    mCaretVisible = !mCaretVisible;
    return true;
}

// Leaves at least two entries in mLineStarts, so even an empty text has one line. The alignment at
// the end comes last because it needs the line count.
void cTxtEdit::TxtEdit_CalcLineBreaks() {
    const Long n = TxtEdit_NumChars();
    if (n == 0) {
        mLineStarts = {1, 1};
    } else if (mWrapMode == 0) {
        mLineStarts = {1, n + 1};
    } else {
        mLayout.setFontInfo(mTInfo);
        const float available = float(mDispRect.right - mDispRect.left - mInsets.left - mInsets.right);
        static const cStr kE("e");
        // Estimates characters per line from the width of "e": 120 pixels at 6 give 20. A zero
        // width gives 0 and so no skipping.
        const Int e = Round(mLayout.stringLineWidth(kE, 0, 1));
        const Long perLine = e > 0 ? Long(available) / e : 0;
        cTxtEdLineBreaker(*this, available, perLine).Run(&mLineStarts);
    }
    const size_t count = mLineStarts.size();
    mEndsWithEmptyLine = n > 0 && mLineStarts[count - 1] == mLineStarts[count - 2];
    TxtEdit_VDateBndRect();
}

// Works out the height of the text block, aligns it within mBndRect and keeps the full width.
// cTE's insets add up to the line height less 1, so 3 lines of 12 make 11 + 24 + 1 = 36.
void cTxtEdit::TxtEdit_Reset_BndRect(Int verticalAlignment) {
    Rect r = mBndRect;
    r.bottom = Int(r.top + mInsets.top + mInsets.bottom + mLineHeight * (TxtEdit_NumLines() - 1) + 1);
    const Int code = verticalAlignment == 1 ? 768 : verticalAlignment == 2 ? 512 : 256;
    mDispRect = ALIGN_RECT(mBndRect, r, code);
    mDispRect.left = mBndRect.left;
    mDispRect.right = mBndRect.right;
}

// Returns to the alignment in the attributes, which also ends the temporary centring in
// cTE::TE_Draw_Text.
void cTxtEdit::TxtEdit_VDateBndRect() { TxtEdit_Reset_BndRect(mTInfo.vAlign); }

// The first line reaches up to the top of mDispRect and the last down to its bottom; those between
// are one line height tall and touch each other.
Rect cTxtEdit::TxtEdit_LineRectFromLineNum(Int line) const {
    const Int lines = TxtEdit_NumLines();
    Rect r{mDispRect.top, mDispRect.left, mDispRect.bottom, mDispRect.right};
    const Int base = Int(mDispRect.top + mInsets.top + mLineHeight * (line - 1));
    if (line > 1) r.top = Int(base - mAscent);
    if (line < lines) r.bottom = Int(base + mDescent);
    return r;
}

// Where the line's text starts. Right-aligned with the edge at 200, an inset of 5 and a width of
// 50, that is 145.
Int cTxtEdit::TxtEdit_xLineOrigin(Long line) const {
    const Int w = TxtEdit_LineTextWidth(Int(line));
    switch (mTInfo.hAlign) {
    case 1:
        return Int(mDispRect.right - w - mInsets.right);
    case 0:
        return Int(RND_DIV(mDispRect.left - 1 - w + mInsets.left + mDispRect.right - mInsets.right, 2));
    default:
        // Unset or unknown alignments read as left rather than pinning the text to x = 0.
        return Int(mDispRect.left + mInsets.left);
    }
}

// Mode 2 carries a selection that starts at the line's start out to the left edge, and mode 4 one
// that ends at the line's end out to the right edge, so the highlight fills the line. Other modes
// give the text position, one more than the caret's left edge.
Int cTxtEdit::TxtEdit_xCoordFromCharPos(rCharPos p, Int line, Int mode) const {
    const Long start = TxtEdit_LineStart(line);
    const Long last = TxtEdit_LineEnd(line) - 1;
    const Long gap = gapOf(p);
    if (mode == 2 && gap <= start - 1) return mDispRect.left;
    if (mode == 4 && gap >= last && last >= start) return Int(mDispRect.right - 1);
    mLayout.setFontInfo(mTInfo);
    const Long through = std::min(gap, TxtEdit_LineLastChar(line, true));
    return Int(Round(width(start, through)) + TxtEdit_xLineOrigin(line) + 1);
}

cTxtEdit::rCharPos cTxtEdit::TxtEdit_CharPosFromPt(Point p, bool beforeLineBreak) const {
    const Int lines = TxtEdit_NumLines();
    // With the top at 20 and lines of 12, v = 45 gives 25 / 12 + 1 = 3. Points above or below the
    // text go to the first or last line.
    Long line = mLineHeight > 0 ? (p.v - mDispRect.top) / mLineHeight + 1 : 1;
    if (p.v < mDispRect.top) line = 1;
    line = std::clamp<Long>(line, 1, lines);
    return TxtEdit_CharPosFromxCoord(p.h, Int(line), beforeLineBreak);
}

cTxtEdit::rCharPos cTxtEdit::TxtEdit_CharPosFromxCoord(Int x, Int line, bool beforeLineBreak) const {
    const Long start = TxtEdit_LineStart(line);
    const Long last = TxtEdit_LineEnd(line) - 1;
    if (last < start) return rCharPos{start, -1};
    const Int rx = Int(x - TxtEdit_xLineOrigin(line));
    mLayout.setFontInfo(mTInfo);
    rCharPos result{last, 0};
    Int previousEdge = -1;
    for (Long k = start; k <= last; ++k) {
        const Int edge = Int(Round(width(start, k)) - 1);
        if (edge >= rx) {
            // The half of the character that was hit decides the side. A first character 7 wide
            // covers columns 0 to 6 with its middle at 3, so 3 falls before it and 4 after it.
            const Long middle = RND_DIV(previousEdge + 1 + edge, 2);
            result = rx > middle ? rCharPos{k, 0} : rCharPos{k, -1};
            break;
        }
        previousEdge = edge;
    }
    // Past the end of a line that closes with a line break, a plain click lands in front of the
    // break, so the caret stays on the line that was clicked.
    if (beforeLineBreak && result.side == 0 && result.index == last && ch(last) == kLineBreak)
        result.side = -1;
    return result;
}

// Produces no rectangle without a selection, one for a caret and up to three for a range. It must
// run again whenever the lines, the bounds or the selection change.
void cTxtEdit::TxtEdit_CalcSelRect() {
    mNumSelRects = 0;
    if (mSelKind == 1) {
        const Int line = TxtEdit_LineOfPos(mSelStart);
        Rect r = TxtEdit_LineRectFromLineNum(line);
        // The caret is one pixel wide and is held inside the right inset, so it stays visible
        // after a full line.
        const Int x = Int(std::min<Int>(Int(TxtEdit_xCoordFromCharPos(mSelStart, line, 0) - 1),
                                        Int(mDispRect.right - mInsets.right - 1)));
        r.left = x;
        r.right = Int(x + 1);
        mSelRects[mNumSelRects++] = r;
    } else if (mSelKind == 2) {
        const Int startLine = TxtEdit_LineOfPos(mSelStart);
        const Int endLine = TxtEdit_LineOfPos(mSelEnd);
        const Int x1 = TxtEdit_xCoordFromCharPos(mSelStart, startLine, 2);
        Int x2 = TxtEdit_xCoordFromCharPos(mSelEnd, endLine, 4);
        if (x2 != mDispRect.right - 1) ++x2;
        Rect first = TxtEdit_LineRectFromLineNum(startLine);
        if (startLine == endLine) {
            first.left = x1;
            first.right = x2;
            mSelRects[mNumSelRects++] = first;
            return;
        }
        // The order is first line, last line, then a block for all the lines between, added only
        // when there are any.
        first.left = x1;
        mSelRects[mNumSelRects++] = first;
        Rect lastRect = TxtEdit_LineRectFromLineNum(endLine);
        lastRect.right = x2;
        mSelRects[mNumSelRects++] = lastRect;
        if (endLine > startLine + 1) {
            Rect middle{first.bottom, mDispRect.left, lastRect.top, mDispRect.right};
            mSelRects[mNumSelRects++] = middle;
        }
    }
}

// Line numbers outside the text are cut to the range that exists. Line breaks are left out of the
// drawn string, and a line holding nothing else is skipped but still takes up its height.
void cTxtEdit::TxtEdit_Draw(ZOV::DrawingContext& context, Int firstLine, Int lastLine) const {
    if (mText->Str_Empty()) return;
    context.setFontInfo(mTInfo);
    firstLine = std::max<Int>(firstLine, 1);
    lastLine = std::min<Int>(lastLine, TxtEdit_NumLines());
    cStr line;
    for (Int n = firstLine; n <= lastLine; ++n) {
        const Long start = TxtEdit_LineStart(n);
        const Long last = TxtEdit_LineLastChar(n, true);
        if (last < start) continue;
        line.Str_Cpy(mText, start - 1, last - start + 1);
        const float x = float(TxtEdit_xLineOrigin(n));
        const float y = float(mDispRect.top + mInsets.top + mLineHeight * (n - 1));
        context.drawStringLineAtPoint(line, ZOV::Point2D(x, y));
    }
}
