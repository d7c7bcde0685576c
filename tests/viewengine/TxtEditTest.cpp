/*
 * Runs the text editing engine on a fixed-width layout, where 6 pixels per character make line
 * breaks, hits and carets computable by hand. A test builds an Engine, places the caret or
 * selection, sends a key, click or paste, and reads back text, offsets or rectangles. Characters
 * and line starts count from 1, while selections are reported as gaps from 0. A position is a
 * character index with a side: -1 is the gap before the character, 0 the gap after it. The blink
 * and mouse tests install a global host and must remove it before that local dies.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "FixedLayout.h"
#include "RecordingViews.h"
#include "ViewEngineTestSupport.h"
#include "core/thread/TimeDuration.h"
#include "viewengine/host/IMouseTrackingHost.h"
#include "viewengine/text/cTxtEdit.h"

namespace {

using Pos = cTxtEdit::rCharPos;

// A box 40 pixels wide for the text (six characters), insets 9 above the baseline, 2 at the sides.
struct Engine {
    cFixedLayout layout;
    cTxtEdit edit;
    // Rectangles are top, left, bottom, right. The width of 44 less 2 on both sides leaves 40, so
    // six characters (36) fit and a seventh (42) does not.
    Engine(const char* text, Int wrap, Rect bounds = Rect{0, 0, 100, 44})
        : edit(layout, rTInfo(), bounds, Rect{9, 2, 3, 2}, 12, 9, wrap, Text(text)) {}
    static const cStr* Text(const char* t) {
        // One static string serves all calls, so the returned pointer shows the new text as soon
        // as the next Engine is built.
        static cStr s;
        s.Str_Cpy(t);
        return &s;
    }
    // Returns the first character of the lines in order, then the exclusive end of the last line.
    // For "abc" and a return under wrap 1 that is 1, 5, 5: the second line starts and ends at 5
    // and so is empty.
    std::vector<Long> starts() const {
        std::vector<Long> out;
        for (Int line = 1; line <= edit.TxtEdit_NumLines(); ++line)
            out.push_back(edit.TxtEdit_LineStart(line));
        out.push_back(edit.TxtEdit_LineEnd(edit.TxtEdit_NumLines()));
        return out;
    }
    // Passing the same position for both ends makes a caret.
    void caret(Long offset) {
        const Pos p = edit.TxtEdit_PosFromOffset(offset);
        edit.TxtEdit_SetSel(1, p, p);
    }
    std::pair<Int, Int> sel() const {
        // The -1 values show up in a failed comparison if TxtEdit_GetSel leaves an end unset.
        Int s = -1, e = -1;
        edit.TxtEdit_GetSel(&s, &e);
        return {s, e};
    }
    std::string text() const { return Utf8(edit.TxtEdit_Text()); }
};

TEST(TxtEdit, LineBreaksByWrapMode) {
    struct Case {
        const char* text;
        Int wrap;
        std::vector<Long> starts;
        bool endsEmpty;
    } cases[] = {
        {"", 1, {1, 1}, false},
        {"abc\r", 1, {1, 5, 5}, true},
        {"abc\r", 0, {1, 5}, false},
        {"ab\rcd", 0, {1, 6}, false},
        {"ab\rcd", 2, {1, 4, 6}, false},
        {"aaa bbb ccc", 1, {1, 5, 9, 12}, false},
        {"aaa bbb ccc", 2, {1, 9, 12}, false},
        {"abcdefghijklmn", 1, {1, 7, 13, 15}, false},
        {"abcdefghijklmn", 2, {1, 15}, false},
        {"aaaaaa      ", 1, {1, 13}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" wrap " << c.wrap);
        Engine e(c.text, c.wrap);
        EXPECT_EQ(e.starts(), c.starts);
        EXPECT_EQ(e.edit.TxtEdit_EndsWithEmptyLine(), c.endsEmpty);
    }
}

// The answer is the gap before character 1 although no such character exists, so callers get a
// usable position from empty text and from points outside the box.
TEST(TxtEdit, EmptyTextTakesEveryClickAsTheFirstGap) {
    Engine e("", 1);
    EXPECT_EQ(e.edit.TxtEdit_NumLines(), 1);
    for (Point p : {Point{0, 0}, Point{50, 30}, Point{-10, 500}}) {
        const Pos hit = e.edit.TxtEdit_CharPosFromPt(p, false);
        EXPECT_EQ(hit.index, 1);
        EXPECT_EQ(hit.side, -1);
    }
}

// At 12 the click is past the middle and gives the gap after character 2, at 9 the gap before it.
// Far to the right, the last character with side 0 is used.
TEST(TxtEdit, ClickHalvesOfACharacterPickTheNearerGap) {
    Engine e("abc", 0);
    // Character 2 spans 8..13 (origin 2); its middle is 11.
    struct Case {
        Int x;
        Long index, side;
    } cases[] = {{12, 2, 0}, {9, 2, -1}, {2, 1, -1}, {100, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const Pos p = e.edit.TxtEdit_CharPosFromPt(Point{5, c.x}, false);
        EXPECT_EQ(p.index, c.index);
        EXPECT_EQ(p.side, c.side);
    }
}

// {5, 0} is gap 5 and {2, -1} is gap 1, so the reversed ends come out as 1 and 5. {3, 0} and {4,
// -1} name the same gap from two sides, which turns a range into a caret of kind 1. Index 99 is
// held at the end of the text, and kind 0 has no rectangles.
TEST(TxtEdit, SelectionOrdersItsEndsAndCollapsesToACaret) {
    Engine e("abcdef", 0);
    e.edit.TxtEdit_SetSel(2, Pos{5, 0}, Pos{2, -1});
    EXPECT_EQ(e.sel(), (std::pair<Int, Int>{1, 5}));
    EXPECT_EQ(e.edit.TxtEdit_SelKind(), 2);
    e.edit.TxtEdit_SetSel(2, Pos{3, 0}, Pos{4, -1});
    EXPECT_EQ(e.edit.TxtEdit_SelKind(), 1);
    EXPECT_EQ(e.sel(), (std::pair<Int, Int>{3, 3}));
    e.edit.TxtEdit_SetSel(2, Pos{0, -1}, Pos{99, 0});
    EXPECT_EQ(e.sel(), (std::pair<Int, Int>{0, 6}));
    e.edit.TxtEdit_SetSel(0, Pos{}, Pos{});
    EXPECT_EQ(e.sel(), (std::pair<Int, Int>{0, 0}));
    EXPECT_EQ(e.edit.TxtEdit_NumSelRects(), 0);
}

TEST(TxtEdit, RightAtTheEndOfALineBreakGoesToTheEmptyLastLine) {
    Engine e("abc\r", 2);
    e.caret(3);
    e.edit.TxtEdit_Curs_Key(4, false, false);
    EXPECT_EQ(e.sel(), (std::pair<Int, Int>{4, 4}));
    EXPECT_EQ(e.edit.TxtEdit_LineOfPos(e.edit.TxtEdit_SelStart()), 2);
    EXPECT_EQ(e.edit.TxtEdit_SelRect(0).top, e.edit.TxtEdit_LineRectFromLineNum(2).top);
}

TEST(TxtEdit, ExtendingOnlyGrows) {
    Engine e("abcdefgh", 0);
    e.caret(2);
    e.edit.TxtEdit_Curs_Key(4, true, false);
    e.edit.TxtEdit_Curs_Key(4, true, false);
    EXPECT_EQ(e.sel(), (std::pair<Int, Int>{2, 4}));
    // Left with extend moves the start from 2 to 1. It does not pull the end back to 3, although
    // the range was made by moving right.
    e.edit.TxtEdit_Curs_Key(2, true, false);
    EXPECT_EQ(e.sel(), (std::pair<Int, Int>{1, 4}));
    // Without extend a range gives way to a caret at its own end.
    e.edit.TxtEdit_Curs_Key(4, false, false);
    EXPECT_EQ(e.sel(), (std::pair<Int, Int>{4, 4}));
}

// Directions are 1 up, 2 left, 3 down, 4 right, 7 line start and 8 line end. An underscore belongs
// to its word, so a word move from 2 goes to 7. Up from the end of "cdef" stops at gap 2, before
// the return and not after it; down from 3 stops at 7 because "xy" is shorter.
TEST(TxtEdit, CursorMovesByCharacterWordLineAndEnds) {
    struct Case {
        const char* text;
        Int wrap;
        Long caret;
        Int direction;
        bool byWords;
        Int expected;
    } cases[] = {
        {"abc_def ghi", 0, 2, 4, true, 7},    {"abc_def ghi", 0, 9, 2, true, 8},
        {"abc_def ghi", 0, 7, 4, true, 8},    {"abc_def ghi", 0, 0, 2, false, 0},
        {"abc_def ghi", 0, 11, 4, false, 11}, {"abc_def ghi", 0, 5, 7, false, 0},
        {"abc_def ghi", 0, 5, 8, false, 11},  {"ab\rcdef", 2, 7, 1, false, 2},
        {"abcd\rxy", 2, 3, 3, false, 7},      {"abcd\rxy", 2, 2, 8, false, 4},
        {"ab\rcd", 2, 5, 7, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" from " << c.caret << " dir " << c.direction);
        Engine e(c.text, c.wrap);
        e.caret(c.caret);
        e.edit.TxtEdit_Curs_Key(c.direction, false, c.byWords);
        EXPECT_EQ(e.sel(), (std::pair<Int, Int>{c.expected, c.expected}));
    }
}

// The result 0 means that the key is not used here. Left at gap 0, right at gap 5, up on the first
// line and down on the last give 0, as does an up key when the vertical flag is 0 and a plain
// letter such as 65.
TEST(TxtEdit, DirectionsLeaveKeysAtTheEdgesToTheView) {
    Engine e("ab\rcd", 2);
    struct Case {
        Long caret;
        UInt key;
        Int vertical;
        Int expected;
    } cases[] = {
        {0, 28, 1, 0}, {1, 28, 1, 2}, {5, 29, 1, 0}, {4, 29, 1, 4}, {1, 30, 1, 0}, {4, 30, 1, 1},
        {4, 30, 0, 0}, {1, 31, 1, 3}, {4, 31, 1, 0}, {2, 1, 0, 7},  {2, 4, 0, 8},  {2, 65, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "caret " << c.caret << " key " << c.key);
        e.caret(c.caret);
        EXPECT_EQ(e.edit.TxtEdit_DirFromKey(c.key, c.vertical), c.expected);
    }
}

// The steps build on one another, so their order matters. 8 deletes backwards and 127 forwards; at
// the matching end of the text they change nothing.
TEST(TxtEdit, TypingDeletingAndPasting) {
    Engine e("abc", 0);
    e.caret(0);
    e.edit.TxtEdit_DeleteKey(8);
    EXPECT_EQ(e.text(), "abc");
    e.caret(3);
    e.edit.TxtEdit_DeleteKey(127);
    EXPECT_EQ(e.text(), "abc");
    e.edit.TxtEdit_DeleteKey(8);
    EXPECT_EQ(e.text(), "ab");
    EXPECT_EQ(e.sel(), (std::pair<Int, Int>{2, 2}));
    e.caret(0);
    e.edit.TxtEdit_DeleteKey(127);
    EXPECT_EQ(e.text(), "b");
    e.edit.TxtEdit_Char('X');
    EXPECT_EQ(e.text(), "Xb");
    EXPECT_EQ(e.sel(), (std::pair<Int, Int>{1, 1}));
    // Selects both characters of "Xb", so the paste replaces them and leaves the caret at 7, the
    // length of the new text.
    e.edit.TxtEdit_SetSel(2, Pos{1, -1}, Pos{2, 0});
    cStr pasted("one\rtwo");
    e.edit.TxtEdit_Paste(&pasted);
    EXPECT_EQ(e.text(), "one\rtwo");
    EXPECT_EQ(e.sel(), (std::pair<Int, Int>{7, 7}));
    e.edit.TxtEdit_SetSel(2, Pos{4, -1}, Pos{4, 0});
    e.edit.TxtEdit_Char(13);
    EXPECT_EQ(e.text(), "one\rtwo");
    EXPECT_EQ(e.edit.TxtEdit_LineOfPos(e.edit.TxtEdit_SelStart()), 1);
    // A range of two NilI values must delete nothing.
    const Long nil[2] = {NilI, NilI};
    e.edit.TxtEdit_DelCharNumRng(nil);
    EXPECT_EQ(e.text(), "one\rtwo");
}

// The lines are "aaaa ", "bbbb " and "cccc", and gaps 2 to 12 touch all three. The rectangles come
// as first, last, middle, not from top to bottom. They reach the box edges at 0 and 44, beyond the
// text insets.
TEST(TxtEdit, SelectionRectanglesCoverEachLineOfTheRange) {
    Engine e("aaaa bbbb cccc", 1);
    ASSERT_EQ(e.edit.TxtEdit_NumLines(), 3);
    e.edit.TxtEdit_SetSel(2, e.edit.TxtEdit_PosFromOffset(2), e.edit.TxtEdit_PosFromOffset(12));
    ASSERT_EQ(e.edit.TxtEdit_NumSelRects(), 3);
    const Rect first = e.edit.TxtEdit_SelRect(0), last = e.edit.TxtEdit_SelRect(1),
               middle = e.edit.TxtEdit_SelRect(2);
    EXPECT_EQ(first.top, 0);
    EXPECT_EQ(first.right, 44);
    EXPECT_EQ(last.left, 0);
    EXPECT_EQ(middle.top, first.bottom);
    EXPECT_EQ(middle.bottom, last.top);
    e.caret(2);
    ASSERT_EQ(e.edit.TxtEdit_NumSelRects(), 1);
    // The left inset of 2 plus two characters of 6 pixels; a caret is one pixel wide.
    EXPECT_EQ(e.edit.TxtEdit_SelRect(0).left, 2 + 12);
    EXPECT_EQ(e.edit.TxtEdit_SelRect(0).right - e.edit.TxtEdit_SelRect(0).left, 1);
}

// About every seventh word has twelve letters and must be split, the others wrap whole. A line may
// exceed the 40 pixels by up to six characters. Start below end proves that no line is empty, so
// the layout always advances.
TEST(TxtEdit, LongTextLayoutStaysWithinItsBox) {
    std::string words;
    for (int i = 0; i < 400; ++i) words += (i % 7 == 0) ? "abcdefghijkl " : "ab cd ";
    Engine e(words.c_str(), 1);
    for (Int line = 1; line <= e.edit.TxtEdit_NumLines(); ++line) {
        SCOPED_TRACE(line);
        EXPECT_LE(e.edit.TxtEdit_LineTextWidth(line), 40 + 6 * 6);
        EXPECT_LT(e.edit.TxtEdit_LineStart(line), e.edit.TxtEdit_LineEnd(line));
    }
}

struct TxtEditTickClock : IClockHost {
    Long ticks = 1000;
    Long Now() override { return 0; }
    Long Ticks() override { return ticks; }
};

// At 29 ticks nothing is due; the 30th flips the caret, and TxtEdit_IdleSel returns true just when
// it did so. A range has no caret to blink, so even 60 more ticks report nothing.
TEST(TxtEdit, CaretBlinksEveryThirtyTicks) {
    TxtEditTickClock clock;
    // Installed before the caret is set, so that the blink is timed by this clock from the start.
    ClockHost_Set(&clock);
    Engine e("abc", 0);
    e.caret(1);
    EXPECT_TRUE(e.edit.TxtEdit_CaretVisible());
    clock.ticks += 29;
    EXPECT_FALSE(e.edit.TxtEdit_IdleSel(nullptr));
    clock.ticks += 1;
    EXPECT_TRUE(e.edit.TxtEdit_IdleSel(nullptr));
    EXPECT_FALSE(e.edit.TxtEdit_CaretVisible());
    clock.ticks += 30;
    EXPECT_TRUE(e.edit.TxtEdit_IdleSel(nullptr));
    EXPECT_TRUE(e.edit.TxtEdit_CaretVisible());
    e.edit.TxtEdit_SetSel(2, Pos{1, -1}, Pos{2, 0});
    clock.ticks += 60;
    EXPECT_FALSE(e.edit.TxtEdit_IdleSel(nullptr));
    ClockHost_Set(nullptr);
}

// The mouse as a script of local points; the drag ends when the script does.
struct TxtEditScriptedMouse : IMouseTrackingHost {
    std::deque<Point> moves;
    // The host reports global points while the script is in view coordinates, so the window and
    // view offsets are added. On release the point is left untouched.
    MouseTrackingResult TrackMouseLocation(double, Point* global, Long* error) override {
        *error = 0;
        if (moves.empty()) return MouseTrackingResult::kReleased;
        const Point local = moves.front();
        moves.pop_front();
        *global = Point{Int(local.v + cRecordingViewHost::kWindowV + cRecordingViewHost::kViewV),
                        Int(local.h + cRecordingViewHost::kWindowH + cRecordingViewHost::kViewH)};
        return MouseTrackingResult::kMoved;
    }
};

// With an origin of 2, x = 9 falls in the left half of character 2, gap 1, and x = 33 gives gap 5;
// both drag directions yield the same ordered range. Kind 2 takes the word under the press, kind 3
// the whole line. Extending from the caret at 3 to x = 45, gap 7, gives 3 to 7.
TEST(TxtEdit, MouseDragsSelectFromWhereThePressStarted) {
    cRecordingViewHost host;
    cRecordingView* view = new cRecordingView(host);
    TxtEditScriptedMouse mouse;
    MouseTrackingHost_Set(&mouse);
    struct Case {
        Int x0;
        std::vector<Int> moves;
        int kind;
        bool extend;
        std::pair<Int, Int> expected;
    } cases[] = {
        {9, {}, 1, false, {1, 1}},  {9, {33}, 1, false, {1, 5}}, {33, {9}, 1, false, {1, 5}},
        {12, {}, 2, false, {0, 7}}, {50, {}, 2, false, {8, 11}}, {20, {}, 3, false, {0, 11}},
        {45, {}, 1, true, {3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "press at " << c.x0 << " kind " << c.kind);
        Engine e("abc_def ghi", 0, Rect{0, 0, 100, 90});
        // Gives a known starting caret, which the extending case uses as its fixed end.
        e.caret(3);
        for (Int x : c.moves) mouse.moves.push_back(Point{5, x});
        const int before = host.selectionInvalidations;
        e.edit.TxtEdit_Mouse(*view, Point{5, c.x0}, c.kind, c.extend);
        EXPECT_EQ(e.sel(), c.expected);
        EXPECT_GT(host.selectionInvalidations, before);
    }
    MouseTrackingHost_Set(nullptr);
    DISP_Obj(view);
}

}  // namespace
