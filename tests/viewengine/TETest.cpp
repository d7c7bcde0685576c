/*
 * Drives the in-place text editor as the program would, through keys, clicks, the clipboard, undo
 * and drawing, and checks the text, selection and calls it leaves behind. The fixture's Open
 * replaces the editor, activates it and clears the recorded calls, so counts cover only what
 * follows. A fixed layout gives text known sizes, which lets rectangles be checked by arithmetic.
 * The active editor is the global CurTE, which must be null again once the editor is destroyed.
 * Clock, modifier and view engine hosts are global too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FixedLayout.h"
#include "RecordingViews.h"
#include "ViewEngineTestSupport.h"
#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/thread/TimeDuration.h"
#include "core/undo/IUndoTextEditor.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "viewengine/text/cTxtEdit.h"
#include "viewmodel/summary/ISummaryEditor.h"
#include "viewmodel/text/rCellEInfo.h"

namespace {

using TEStrings = std::vector<std::string>;

class cModifiers : public IInputHost {
public:
    // Tests set these flags directly to act as held keys; the editor then reads them through the
    // installed host.
    KeyModifiers keys;
    cModifiers() { InputHost_Set(this); }
    ~cModifiers() override { InputHost_Set(nullptr); }
    KeyModifiers CurrentEventModifiers() override { return keys; }
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override { *h = *v = 0; }
};

// A wrap of 0 makes a one-line cell that refuses line breaks, and 2 a note cell that takes them.
// The kind chooses the content check: 0 takes free text, 2 an integer with an optional leading
// minus. The line height of 12 reappears in the expected heights below.
rEInfo Metrics(Int wrap, Int kind, Int maxChars) {
    rEInfo m;
    m.hInset = 3;
    m.baseline = 10;
    m.lineHeight = 12;
    m.lineBreaks = wrap;
    m.entryKind = kind;
    m.maxChars = maxChars;
    return m;
}

rTInfo Attrs(const cZOVColor& colour = cZOVColor::black) {
    rTInfo t;
    t.font = 0;
    t.size = 12;
    t.color = colour;
    return t;
}

struct EditorFixture : testing::Test {
    cFixedLayout layout;
    cRecordingViewHost host;
    cScriptedChainHost chain;
    cModifiers modifiers;
    cRecordingView* view = nullptr;
    cTE* editor = nullptr;

    void SetUp() override { view = new cRecordingView(host); }
    // The editor goes first because it was built on the view. The check between the two proves
    // that destroying an active editor also clears CurTE.
    void TearDown() override {
        DISP_Obj(editor);
        EXPECT_EQ(CurTE, nullptr);
        DISP_Obj(view);
    }
    // Any earlier editor is disposed of first, so one test can open several in turn. Both
    // selection ends are the text's length, which puts the caret after the last character, where
    // typed keys are appended.
    cTE* Open(const char* text, const rEInfo& metrics, const rTInfo& attrs = Attrs()) {
        DISP_Obj(editor);
        cStr s(text);
        editor = new cTE(layout, view, attrs, metrics, Rect{10, 10, 24, 110}, Rect{0, 0, 200, 300}, &s,
                         Int(s.Str_Length()), Int(s.Str_Length()));
        editor->TE_Activate(true);
        // Activation may record calls of its own; dropping them lets Count start from zero.
        chain.calls.clear();
        return editor;
    }
    std::string Text() const {
        cStr s;
        editor->TE_Cpy_String(s);
        return Utf8(s);
    }
    std::pair<Int, Int> Sel() const {
        // Starting from -1 makes values that were never filled in stand out from a real selection
        // at 0.
        Int s = -1, e = -1;
        editor->TE_Get_Sel(&s, &e);
        return {s, e};
    }
    // The whole string must match, including any argument, so reports with different error codes
    // are counted apart.
    int Count(const std::string& call) const {
        return int(std::count(chain.calls.begin(), chain.calls.end(), call));
    }
};

TEST_F(EditorFixture, IntegerCellTakesALeadingMinusAndRefusesTheSeventhCharacter) {
    // The minus counts towards the maximum of 6, so "-12345" fills the cell exactly.
    Open("", Metrics(0, 2, 6));
    for (char c : std::string("-12345")) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(editor->TE_Char(UInt(c)));
    }
    EXPECT_EQ(Text(), "-12345");
    EXPECT_EQ(Count("UApp_TE_Key"), 6);
    EXPECT_TRUE(editor->TE_Modified());
    EXPECT_TRUE(CUR_TE_Mod());
    // Typing past the limit is refused each time but reported only on the third refusal, which
    // also sets the fail count back to 0. The stored text does not change.
    for (int refusal = 1; refusal <= 3; ++refusal) {
        SCOPED_TRACE(refusal);
        EXPECT_FALSE(editor->TE_Char('6'));
        EXPECT_EQ(editor->TE_ErrCd(), cTE::kErrTooLong);
        EXPECT_EQ(Count("UApp_TE_Report_TEErrCd 1"), refusal == 3 ? 1 : 0);
    }
    EXPECT_EQ(editor->TE_FailCount(), 0);
    EXPECT_EQ(Text(), "-12345");
}

TEST_F(EditorFixture, ContentKindsCheckTheTextAsItWouldRead) {
    // The check applies to the text with the new character in place, not to the character alone: a
    // minus is fine in an empty cell of kind 2 but not after "12", where the result would read
    // "12-".
    struct Case {
        const char* text;
        Int kind;
        UInt typed;
        bool accepted;
        Int error;
    } cases[] = {
        {"", 1, '-', false, cTE::kErrNotNumber},
        {"", 2, '-', true, 0},
        {"", 2, 'x', false, cTE::kErrNotNumber},
        {"1", 3, '.', true, 0},
        {"", 4, '-', true, 0},
        {"1.5", 3, '-', false, cTE::kErrNotNumber},
        {"abc", 0, '-', true, 0},
        {"31.12.", 5, 'x', true, 0},
        // An integer cell takes a whole number only: no minus after the digits, no letters.
        {"12", 2, '-', false, cTE::kErrNotNumber},
        {"12", 1, 'a', false, cTE::kErrNotNumber},
        {"-", 2, '5', true, 0},
        {"", 1, '.', true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" kind " << c.kind << " + " << char(c.typed));
        // Each row gets its own editor, so no error or fail count carries over. The maximum of 63
        // is far above these texts, which leaves the content check as the only reason to refuse.
        Open(c.text, Metrics(0, c.kind, 63));
        EXPECT_EQ(editor->TE_Char(c.typed), c.accepted);
        EXPECT_EQ(editor->TE_ErrCd(), c.error);
    }
}

TEST_F(EditorFixture, SelectAllAndBackspaceEmptiesANumberCell) {
    Open("12345", Metrics(0, 2, 6));
    editor->TE_Select_All();
    EXPECT_EQ(Sel(), (std::pair<Int, Int>{0, 5}));
    // Key 8 is Backspace. It removes the whole selection as one edit, hence the single key call,
    // and the empty result is valid for a number cell.
    EXPECT_TRUE(editor->TE_KeyDown(8));
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Count("UApp_TE_Key"), 1);
}

TEST_F(EditorFixture, ReturnIsRefusedOnOneLineAndGrowsANoteCell) {
    Open("ab", Metrics(0, 0, 100));
    // The key counts as handled although nothing is inserted, so true here does not mean that the
    // text changed.
    EXPECT_TRUE(editor->TE_KeyDown(13));
    EXPECT_EQ(Text(), "ab");
    EXPECT_FALSE(editor->TE_Modified());

    Open("ab", Metrics(2, 0, 100));
    const Int before = editor->TE_TERect().bottom;
    EXPECT_TRUE(editor->TE_KeyDown(13));
    EXPECT_EQ(Text(), "ab\r");
    EXPECT_EQ(editor->TE_NumTxtLines(), 2);
    // The editor grows by exactly one line height when the second line appears.
    EXPECT_EQ(editor->TE_TERect().bottom, before + 12);
    EXPECT_EQ(Count("UApp_TE_Key"), 1);

    // A line break counts against the maximum length.
    Open("ab", Metrics(2, 0, 2));
    // "ab" already fills the maximum of 2, so the break would be the third character. The key is
    // still taken.
    EXPECT_TRUE(editor->TE_KeyDown(13));
    EXPECT_EQ(Text(), "ab");

    // Enter breaks the line as Return does and stores no character 3.
    Open("ab", Metrics(2, 0, 100));
    EXPECT_TRUE(editor->TE_KeyDown(3));
    EXPECT_EQ(Text(), "ab\r");
    EXPECT_EQ(editor->TE_NumTxtLines(), 2);
}

TEST_F(EditorFixture, ReplacingTheSelectionReportsARefusalAtOnce) {
    Open("ab", Metrics(0, 0, 100));
    cStr broken("x\ry");
    // The string is refused as a whole, without inserting the part before the break. Unlike
    // typing, which waits for the third refusal, each failed replacement is reported.
    EXPECT_FALSE(editor->TE_Replace_Sel_String(&broken));
    EXPECT_EQ(Count("UApp_TE_Report_TEErrCd 2"), 1);
    EXPECT_EQ(Text(), "ab");
    EXPECT_FALSE(editor->TE_Replace_Sel_String(&broken));
    EXPECT_EQ(Count("UApp_TE_Report_TEErrCd 2"), 2);
}

TEST_F(EditorFixture, ClipboardCopiesCutsAndPastesTheSelection) {
    cUApp app;
    wUApp->UApp_Set_ScrapType(2, FOUR_CC("utxt"));
    // The pasteboard outlives the test, so it is emptied before and after to keep texts from
    // leaking between tests.
    UScrap::SystemPasteboard()->clear();
    Open("abcdef", Metrics(0, 0, 100));
    // The end of a selection is exclusive: 1 to 3 covers "bc". Pasting at 6 then appends it to
    // "abcdef".
    editor->TE_Set_Sel(1, 3);
    editor->TE_Copy();
    editor->TE_Set_Sel(6, 6);
    editor->TE_Paste();
    EXPECT_EQ(Text(), "abcdefbc");
    editor->TE_Set_Sel(0, 2);
    editor->TE_Cut();
    EXPECT_EQ(Text(), "cdefbc");
    editor->TE_Set_Sel(0, 0);
    editor->TE_Paste();
    EXPECT_EQ(Text(), "abcdefbc");

    // Another program's line feed is a line break, which a one-line cell refuses.
    cStr foreign("x\ny");
    ASSERT_TRUE(foreign.Str_Put_Scrap());
    editor->TE_Paste();
    EXPECT_EQ(Text(), "abcdefbc");
    EXPECT_EQ(Count("UApp_TE_Report_TEErrCd 2"), 1);
    // Opening a new editor leaves the pasteboard alone, so the same text is pasted again. This
    // cell takes line breaks and stores the line feed as a carriage return.
    Open("", Metrics(2, 0, 100));
    editor->TE_Paste();
    EXPECT_EQ(Text(), "x\ry");
    UScrap::SystemPasteboard()->clear();
}

TEST_F(EditorFixture, WhiteTextIsEditedInBlack) {
    Open("ab", Metrics(0, 0, 100), Attrs(cZOVColor::white));
    EXPECT_TRUE(editor->tInfo().color == cZOVColor::black);
    // Built without a view, text or selection, this editor serves for measuring only and keeps the
    // white it was given.
    cTE measuring(layout, nullptr, Attrs(cZOVColor::white), Metrics(0, 0, 100), Rect{0, 0, 20, 100},
                  Rect{0, 0, 20, 100}, nullptr, -1, -1);
    EXPECT_TRUE(measuring.tInfo().color == cZOVColor::white);
}

TEST_F(EditorFixture, CursorKeysAtTheEdgesGoToTheView) {
    Open("abc", Metrics(0, 0, 100));
    editor->TE_Set_Sel(0, 0);
    // A direction of 0 means that the editor does not want the key. At the start of the text, 28
    // (left) has nowhere to go, while 29 (right) does.
    EXPECT_EQ(editor->TE_Dir_From_Key(28), 0);
    EXPECT_FALSE(editor->TE_Curs_Key(28));
    EXPECT_EQ(CUR_TE_DIR_FROM_KEY(29), 4);
    EXPECT_TRUE(editor->TE_Curs_Key(29));
    EXPECT_EQ(Sel(), (std::pair<Int, Int>{1, 1}));
    modifiers.keys.shift = true;
    // Shift keeps the start at 1 and moves only the end, so the caret grows into a selection of
    // one character.
    EXPECT_TRUE(editor->TE_Curs_Key(29));
    EXPECT_EQ(Sel(), (std::pair<Int, Int>{1, 2}));
    modifiers.keys.shift = false;
    // Up and down stay with the view in a one-line editor.
    EXPECT_EQ(editor->TE_Dir_From_Key(30), 0);
    // With the command key down the editor leaves both typing and Backspace alone, as the two
    // false results show.
    modifiers.keys.command = true;
    EXPECT_FALSE(editor->TE_Char('x'));
    EXPECT_FALSE(editor->TE_KeyDown(8));
}

TEST_F(EditorFixture, TheActiveEditorIsCurrentForTheUndoOfTyping) {
    InstallViewEngineHosts();
    Open("ab", Metrics(0, 0, 100));
    EXPECT_EQ(CurTE, editor);
    // The cast to the interface matters because a base class pointer can differ in address from
    // the object's own.
    EXPECT_EQ(UNDO_CurTE(), static_cast<IUndoTextEditor*>(editor));
    editor->TE_Set_TE_String(cStr("hello"), 1, 4);
    EXPECT_EQ(Text(), "hello");
    EXPECT_EQ(Sel(), (std::pair<Int, Int>{1, 4}));
    // Deactivating only gives up the place as current editor; the text survives and is read back
    // after reactivation.
    editor->TE_Activate(false);
    EXPECT_EQ(CurTE, nullptr);
    editor->TE_Activate(true);
    EXPECT_EQ(CurTE, editor);
    // A null destination must be accepted without effect, so it is tried before the real one.
    CurTE_Cpy_String(nullptr);
    cStr current;
    CurTE_Cpy_String(&current);
    EXPECT_EQ(Utf8(current), "hello");
}

// The summaries merge format changes as the current text attributes do (a size of -1 is one
// point bigger, not a size), and draw their labels as the in-place editor draws.
TEST(SummaryViews, TheViewEngineAnswersTheSummaries) {
    InstallViewEngineHosts();
    ASSERT_NE(SummaryViewHost_Get(), nullptr);
    rTInfo target = Attrs();
    // NIL_TInfo holds a change that alters nothing, so only the size set next counts: -1 turns 12
    // into 13. Merging it unmodified returns false.
    rTInfo change = NIL_TInfo();
    change.size = -1;
    EXPECT_TRUE(SumHost_Compare_and_Set_TInfo(change, &target, nullptr, 1));
    EXPECT_EQ(target.size, 13);
    EXPECT_FALSE(SumHost_Compare_and_Set_TInfo(NIL_TInfo(), &target, nullptr, 1));
    EXPECT_TRUE(SumHost_ENT_CUR_Util_SEL());
    EXPECT_FALSE(SumHost_Blocks_Row_Resize());
    EXPECT_FALSE(SumHost_ContextClick());

    ZOV::BitmapQuartzDrawingContext dc(ZOV::Rectangle(0, 0, 120, 40), nullptr);
    dc.beginDrawing();
    rCellEInfo info;
    // Assigning through the base class reference fills only the rEInfo part and leaves the cell's
    // own fields as constructed.
    static_cast<rEInfo&>(info) = Metrics(2, 0, 100);
    SumHost_TE_Draw_TE_Text(dc, Attrs(), info, Rect{0, 0, 40, 120}, Rect{0, 0, 40, 120}, false,
                            cStr("Week 12 total"));
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(dc.copyDrawnImage());
    auto* bitmap = static_cast<ZOV::cQuartzImage*>(image.get());
    long inked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            unsigned char p[4];
            bitmap->pixelAt(x, y, p);
            inked += p[3] > 0;
        }
    EXPECT_GT(inked, 20);
}

TEST_F(EditorFixture, ClicksOutsideTheEditorAreNotTaken) {
    Open("abc", Metrics(0, 0, 100));
    EXPECT_FALSE(editor->TE_Mouse(ZOV::Point2D(5, 5), 1));
    // The editor starts at x 10, so 12 is just inside its left edge and puts the caret before the
    // first character.
    EXPECT_TRUE(editor->TE_Mouse(ZOV::Point2D(12, 15), 1));
    EXPECT_EQ(Count("UApp_TE_Mouse"), 1);
    EXPECT_EQ(Sel(), (std::pair<Int, Int>{0, 0}));
}

// Time stands still until a test moves ticks, which makes blinking repeatable.
struct TickClock : IClockHost {
    Long ticks = 500;
    Long Now() override { return 0; }
    Long Ticks() override { return ticks; }
};

TEST_F(EditorFixture, CaretBlinksOnTheHeartbeat) {
    TickClock clock;
    // The clock is installed before the editor opens, so that its blink timing starts from these
    // ticks. It is a local object, so the host must be cleared before the test returns.
    ClockHost_Set(&clock);
    Open("abc", Metrics(0, 0, 100));
    const int before = host.selectionInvalidations;
    editor->TE_Idle();
    EXPECT_EQ(host.selectionInvalidations, before);
    // With no time passed, the first idle call repainted nothing. After 30 ticks the caret turns
    // off, with one repaint of the selection.
    clock.ticks += 30;
    editor->TE_Idle();
    EXPECT_EQ(host.selectionInvalidations, before + 1);
    EXPECT_FALSE(editor->TE_Engine().TxtEdit_CaretVisible());
    ClockHost_Set(nullptr);
}

TEST_F(EditorFixture, RectanglesFollowTheMarginsAndTheMaximum) {
    rEInfo m = Metrics(2, 0, 100);
    m.margins = Rect{1, 2, 1, 2};
    DISP_Obj(editor);
    cStr s("abc");
    // Built by hand because Open fixes the rectangles. The editor's rectangle reaches down to 40
    // and across to 110, past the maximum of 30 and 100, so the visible one must stop at 29 and
    // 99.
    editor = new cTE(layout, view, Attrs(), m, Rect{10, 10, 40, 110}, Rect{0, 0, 30, 100}, &s, 0, 0);
    const Rect d = editor->TE_Engine().TxtEdit_BndRect();
    EXPECT_EQ(d.top, 12);
    EXPECT_EQ(d.left, 13);
    EXPECT_EQ(d.right, 107);
    const Rect v = editor->TE_VRect();
    EXPECT_EQ(v.bottom, 29);
    EXPECT_EQ(v.right, 99);
    EXPECT_EQ(editor->TE_Calc_TERect_Bottom(), 10 + 1 + 1 + 12 + 2);
    cStr two("a\rb");
    rTInfo t = Attrs();
    // Two lines of 12 make the 24. The result is a height, not a position, so the rectangle's top
    // does not enter: 1 + 1 + 24 + 2 - 1 = 27.
    EXPECT_EQ(cTE::TE_Calc_Hth(layout, &t, &m, Rect{0, 0, 10, 100}, &two), 1 + 1 + 24 + 2 - 1);
}

// Pixels of a bitmap that the editor drew: dark (the text or caret) inside and anything outside a box.
class Canvas {
public:
    Canvas() : mContext(ZOV::Rectangle(0, 0, 200, 60), nullptr) { mContext.beginDrawing(); }
    ZOV::BitmapQuartzDrawingContext& dc() { return mContext; }
    // Outside the box any painted pixel counts, whatever its colour. Inside, a pixel must be
    // painted and have red, green and blue below 100, so a light background is not taken for text.
    // Right and bottom edges are exclusive.
    void count(const Rect& inside, long* dark, long* outside) {
        auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(mContext.copyDrawnImage());
        auto* bitmap = static_cast<ZOV::cQuartzImage*>(image.get());
        *dark = *outside = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x) {
                unsigned char p[4];
                bitmap->pixelAt(x, y, p);
                const bool in = x >= inside.left && x < inside.right && y >= inside.top && y < inside.bottom;
                if (!in && p[3] > 0) ++*outside;
                if (in && p[3] > 0 && p[0] < 100 && p[1] < 100 && p[2] < 100) ++*dark;
            }
    }

private:
    ZOV::BitmapQuartzDrawingContext mContext;
};

TEST_F(EditorFixture, DrawingStaysInsideTheMaximumRectangle) {
    Canvas canvas;
    DISP_Obj(editor);
    cStr s("a long text that overflows its cell by far");
    // The editor's rectangle runs to 300 but the maximum stops at 80, and the canvas is 200 wide,
    // so text spilling past the maximum would land on pixels that are counted. Layout uses the
    // canvas's own context, not the fixed one.
    editor = new cTE(canvas.dc(), view, Attrs(), Metrics(0, 0, 100), Rect{10, 10, 30, 300},
                     Rect{5, 5, 40, 80}, &s, 0, 0);
    editor->TE_Activate(true);
    editor->drawInContext(canvas.dc());
    long dark = 0, outside = 0;
    canvas.count(Rect{5, 5, 40, 80}, &dark, &outside);
    EXPECT_EQ(outside, 0);
    // This guards the check above, which would also pass if nothing had been drawn.
    EXPECT_GT(dark, 0);
}

}  // namespace
