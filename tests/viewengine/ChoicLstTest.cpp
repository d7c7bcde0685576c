#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixedLayout.h"
#include "RecordingViews.h"
#include "ViewEngineTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/platform/PlatformHosts.h"
#include "core/text/cStrLst.h"
#include "database/host/IChoicLstBuilderHost.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/text/ThemeMetric.h"
#include "viewengine/text/cChoicLst.h"
#include "viewengine/text/cTE.h"

namespace {

class cOption : public IInputHost {
public:
    // Tests set this directly, and it stays as set until changed; a test that holds a modifier has
    // to let it go again.
    KeyModifiers keys;
    cOption() { InputHost_Set(this); }
    ~cOption() override { InputHost_Set(nullptr); }
    KeyModifiers CurrentEventModifiers() override { return keys; }
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override { *h = *v = 0; }
};

// The pop-ups as a test scripts them; each records what it was shown.
class cScriptedPopups : public IChoicePopupHost {
public:
    Int pick = 0;
    bool confirm = true;
    // NilI leaves the minutes the list proposed unchanged.
    Int clockMinutes = NilI;
    Int shownMinutes = NilI;
    std::string date;
    std::vector<std::string> log;
    cScriptedPopups() { ChoicePopupHost_Set(this); }
    ~cScriptedPopups() override { ChoicePopupHost_Set(nullptr); }
    Int ChoiceMenu_PopUp(const cStrLst& choices, Point where, Int current) override {
        log.push_back("menu " + std::to_string(choices.StrLst_Count()) + " at " + std::to_string(where.h) +
                      "," + std::to_string(where.v) + " item " + std::to_string(current));
        // Choices count from one: 2 picks the second entry.
        return pick;
    }
    bool ClockPopup_Show(Int* minutes, Rect) override {
        // Noted before the value is overwritten, so a test sees the time the list proposed and not
        // the scripted answer.
        shownMinutes = *minutes;
        log.push_back("clock");
        if (clockMinutes != NilI) *minutes = clockMinutes;
        return confirm;
    }
    bool DatePicker_Show(const cStr& text, Rect, cStr* chosen) override {
        log.push_back("date " + Utf8(text));
        // Filled in even when the pop-up is to answer false, so the caller must go by the return
        // value.
        chosen->Str_Cpy(date);
        return confirm;
    }
};

struct ChoiceFixture : testing::Test {
    cFixedLayout layout;
    cRecordingViewHost host;
    cScriptedChainHost chain;
    cOption option;
    cScriptedPopups popups;
    cRecordingView* view = nullptr;
    cTE* editor = nullptr;

    void SetUp() override {
        InstallViewEngineHosts();
        view = new cRecordingView(host);
    }
    void TearDown() override {
        // The editor goes first because it was built on the view. The layout and hosts are members
        // and are still alive here.
        DISP_Obj(editor);
        DISP_Obj(view);
    }
    // Overwrites the editor pointer, so a test that opens more than once must dispose the previous
    // editor first. The returned list is null for kinds the builder doesn't make, and tests don't
    // dispose it themselves.
    cChoicLst* Open(const char* text, Int kind, std::vector<const char*> choices, bool limit = false,
                    bool append = false) {
        rEInfo m;
        m.hInset = 3;
        m.baseline = 10;
        m.lineHeight = 12;
        m.maxChars = 100;
        rTInfo t;
        cStr s(text);
        editor = new cTE(layout, view, t, m, Rect{10, 10, 30, 110}, Rect{0, 0, 200, 300}, &s, 0, 0);
        editor->TE_Activate(true);
        cStrLst list;
        for (const char* c : choices) {
            cStr entry(c);
            // Positions count from one, so count + 1 appends and keeps the order given.
            list.StrLst_Insert_Str(list.StrLst_Count() + 1, &entry);
        }
        return ChoicLstBuilderHost_Get()->ChoicLstBuilder_Make(kind, editor, limit, append, &list);
    }
    void Type(const char* keys) {
        // Each character is a key press of its own, so completion runs after every one. Keep to
        // plain ASCII: a negative char would turn into a huge key code.
        for (const char* k = keys; *k; ++k) editor->TE_Char(UInt(*k));
    }
    std::string Text() const {
        cStr s;
        editor->TE_Cpy_String(s);
        return Utf8(s);
    }
    std::pair<Int, Int> Sel() const {
        Int s = -1, e = -1;
        editor->TE_Get_Sel(&s, &e);
        return {s, e};
    }
};

TEST_F(ChoiceFixture, TheBuilderMakesListsOfKindsThreeFiveAndSix) {
    struct Case {
        Int kind;
        bool made;
    } cases[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, true}, {6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // On the first pass the pointer is still null, which the disposal has to accept.
        DISP_Obj(editor);
        cChoicLst* list = Open("", c.kind, {"a"}, true, false);
        EXPECT_EQ(list != nullptr, c.made);
        // Holds for refused kinds too: both sides are then null, so the editor kept no list.
        EXPECT_EQ(editor->TE_ChoicLst(), list);
        if (list) {
            EXPECT_TRUE(list->ChoicLst_LimitToList());
            EXPECT_EQ(list->ChoicLst_NumChoices(), 1);
        }
    }
}

TEST_F(ChoiceFixture, TypeAheadCompletesTheFirstMatchIgnoringCase) {
    Open("", 3, {"Mary", "Mark"});
    Type("m");
    EXPECT_EQ(Text(), "Mary");
    // The letters the list added, 1 to 4, stay selected so that the next key replaces them. Mary
    // wins over Mark by list order, not by alphabet, and its capital M replaces the typed one.
    EXPECT_EQ(Sel(), (std::pair<Int, Int>{1, 4}));
    Type("a");
    EXPECT_EQ(Text(), "Mary");
    EXPECT_EQ(Sel(), (std::pair<Int, Int>{2, 4}));
    // After "r" the text "Mar" still completes to Mary; "k" then replaces the selected "y" and
    // only Mark fits.
    Type("rk");
    EXPECT_EQ(Text(), "Mark");
    // No choice starts with "Marks", and a list without the limit lets it stand.
    Type("s");
    EXPECT_EQ(Text(), "Marks");
}

TEST_F(ChoiceFixture, LimitToListRevertsOrEmpties) {
    Open("", 3, {"Mary", "Mark"}, true);
    Type("z");
    EXPECT_EQ(Text(), "");
    Type("ma");
    // "Maz" fits nothing, so the editor returns to the state before the key: Mary with 2 to 4
    // selected.
    Type("z");
    EXPECT_EQ(Text(), "Mary");
    EXPECT_EQ(Sel(), (std::pair<Int, Int>{2, 4}));
}

TEST_F(ChoiceFixture, AppendingAddsEachValueOnce) {
    struct Case {
        const char* text;
        const char* chosen;
        const char* result;
    } cases[] = {
        {"", "Bob", "Bob"},
        {"Ann", "Bob", "Ann, Bob"},
        {"Ann, Bob", "Ann", "Ann, Bob"},
        {"Joanne", "Ann", "Joanne, Ann"},
    };
    // "Joanne" contains the letters of "Ann" when case is ignored, so the check for a repeat must
    // compare whole values between separators and not search the text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DISP_Obj(editor);
        cChoicLst* list = Open(c.text, 3, {"Ann", "Bob"}, false, true);
        cStr separator(", ");
        // Set before choosing, because the choice is joined to the text with it.
        list->ChoicLst_Set_AppendedTextListSeparator(&separator);
        list->ChoicLst_Choose(std::string(c.chosen) == "Ann" ? 1 : 2, false);
        EXPECT_EQ(Text(), c.result);
    }
}

TEST_F(ChoiceFixture, OptionDownOpensTheMenuAndThePickReplacesTheText) {
    cChoicLst* list = Open("x", 3, {"Mary", "Mark"});
    popups.pick = 2;
    // Without the modifier the key is not taken by the list and no menu opens; the log count of
    // one below depends on that.
    EXPECT_FALSE(editor->TE_Curs_Key(31));
    option.keys.option = true;
    EXPECT_TRUE(editor->TE_Curs_Key(31));
    option.keys.option = false;
    ASSERT_EQ(popups.log.size(), 1u);
    // The button's left edge, below it by its width, in global coordinates.
    Rect button;
    ASSERT_TRUE(list->ChoicLst_Get_ButtRect(&button));
    // The text "x" matches neither choice, and the menu still opens with item 1 as the current
    // one.
    EXPECT_EQ(popups.log[0], "menu 2 at " + std::to_string(button.left + 110) + "," +
                                 std::to_string(button.top + cChoicLst::ChoicLst_Butt_Width() + 70) +
                                 " item 1");
    EXPECT_EQ(Text(), "Mark");
    EXPECT_FALSE(list->ChoicLst_Pending());
}

TEST_F(ChoiceFixture, WhilePendingKeysBelongToTheList) {
    cChoicLst* list = Open("ab", 3, {"Mary"});
    // The caret stands between the two letters, so a key that got through to the text would show
    // as a move or an insertion.
    editor->TE_Set_Sel(1, 1);
    list->ChoicLst_Flag_Pending(true);
    // True means the key was taken, although the text doesn't change.
    EXPECT_TRUE(editor->TE_Char('q'));
    EXPECT_EQ(Text(), "ab");
    EXPECT_TRUE(editor->TE_Curs_Key(27));
    EXPECT_EQ(Sel(), (std::pair<Int, Int>{1, 1}));
    EXPECT_EQ(list->ChoicLst_Dir_From_Key(30), 1);
    EXPECT_EQ(list->ChoicLst_Dir_From_Key(31), 3);
    list->ChoicLst_Flag_Pending(false);
    EXPECT_EQ(editor->TE_Dir_From_Key(27), 0);
}

TEST_F(ChoiceFixture, TheButtonTakesClicksAndNarrowsTheText) {
    cChoicLst* list = Open("abc", 3, {"Mary"});
    Rect button;
    ASSERT_TRUE(list->ChoicLst_Get_ButtRect(&button));
    EXPECT_EQ(button.right, 109);
    // With the right edge at 109 the button's rectangle is two narrower than its nominal width.
    EXPECT_EQ(button.left, 111 - cChoicLst::ChoicLst_Butt_Width());
    EXPECT_EQ(button.top, 11);
    EXPECT_EQ(editor->TE_VRect().right, button.left);
    // Point takes the vertical value first and Point2D the horizontal one, so both lines name the
    // same spot inside the button.
    EXPECT_TRUE(editor->TE_PtIn_TEButton(Point{15, Int(button.left + 2)}));
    EXPECT_TRUE(editor->TE_Mouse(ZOV::Point2D(float(button.left + 2), 15), 1));
    EXPECT_EQ(popups.log.size(), 1u);
    // The theme's button: cut to a low editor, at its own height in a tall one.
    EXPECT_EQ(button.bottom, 11 + 18);
    editor->TE_Set_TERect(Rect{10, 10, 80, 110});
    ASSERT_TRUE(list->ChoicLst_Get_ButtRect(&button));
    EXPECT_EQ(button.bottom - button.top, ThemeMetric(kThemeMetricChoiceButtonHeight));
    EXPECT_EQ(cChoicLst::ChoicLst_Butt_Width(), ThemeMetric(kThemeMetricChoiceButtonWidth));
    EXPECT_GT(ThemeMetric(kThemeMetricChoiceButtonWidth), 0);
    EXPECT_EQ(ThemeMetric(1), 0);
}

TEST_F(ChoiceFixture, TheClockOpensAtTheCellsTimeOrNow) {
    // The expected text is formatted with the program's current clock setting, so the test does
    // not depend on which one that is.
    const Int clock = cDateTime::mTimeStl.clock;
    struct Case {
        const char* text;
        bool parses;
    } cases[] = {{"10:30", true}, {"not a time", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DISP_Obj(editor);
        cChoicLst* list = Open(c.text, 6, {});
        popups.clockMinutes = 14 * 60 + 5;
        // Drops calls made while the editor was being opened, so the check below sees just those
        // of the pop-up.
        chain.calls.clear();
        EXPECT_TRUE(list->ChoicLst_Show());
        if (c.parses) {
            // Minutes since midnight: 10 * 60 + 30 = 630.
            EXPECT_EQ(popups.shownMinutes, 10 * 60 + 30);
        } else {
            // The current time can't be predicted, so the test asks only for a real value.
            EXPECT_NE(popups.shownMinutes, NilI);
        }
        cStr expected;
        cDateTime::DateTime_TimeStr_From_MinNum(14 * 60 + 5, &expected, clock);
        EXPECT_EQ(Text(), Utf8(expected));
        EXPECT_EQ(chain.calls, (std::vector<std::string>{"UApp_TE_Key"}));
    }
    // The scripted 14:05 is still handed back, but a cancelled clock must leave the cell as it
    // was.
    popups.confirm = false;
    DISP_Obj(editor);
    cChoicLst* list = Open("10:30", 6, {});
    list->ChoicLst_Show();
    EXPECT_EQ(Text(), "10:30");
}

TEST_F(ChoiceFixture, TheDatePickerPutsItsDateInTheCell) {
    cChoicLst* list = Open("1/2/26", 5, {});
    popups.date = "3/4/26";
    EXPECT_TRUE(list->ChoicLst_Show());
    EXPECT_EQ(popups.log.back(), "date 1/2/26");
    EXPECT_EQ(Text(), "3/4/26");
}

}  // namespace
