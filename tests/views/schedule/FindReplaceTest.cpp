// Find and replace in the schedule view: the comparison of one text, the places a search visits
// and in which order, when it stops, what find and replace-all leave in the document, and the
// stored form of the find settings.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "core/undo/IUndoTextEditor.h"
#include "core/undo/cCmnd.h"
#include "core/undo/cCmndTxt.h"
#include "document/cVPlnDB.h"
#include "support/ByteImage.h"
#include "support/CellEditMetrics.h"
#include "support/GanttFixture.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/find/cFindParams.h"
#include "views/schedule/find/rFindInfo.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The numbers go with different files: 2 and 450 are read and written through kActivitiesFile, 48
// through kBarsFile. Passing one with the other file would address a different field.
constexpr UInt kFindNameFld = 2, kFindText1Fld = 450, kFindBarTextFld = 48;

cStr FindReplaceTest_Str(const std::string& utf8) {
    cStr s;
    s.Str_Cpy(utf8);
    return s;
}

std::string FindReplaceTest_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Counts beeps while it is installed as the beep host. The destructor sets the host to null
// instead of putting an earlier one back, so two of these must not overlap: the end of one would
// unhook the other.
class FindReplaceTest_Beeps : public IBeepHost {
public:
    FindReplaceTest_Beeps() { BeepHost_Set(this); }
    ~FindReplaceTest_Beeps() override { BeepHost_Set(nullptr); }
    void Beep() override { ++count; }
    int count = 0;
};

// The keyboard as a search polls it: escape held, or nothing.
class FindReplaceTest_Keys : public IInputHost {
public:
    // mOld is initialised before the body runs, so it holds the host that was there before this
    // one and the destructor can put it back.
    FindReplaceTest_Keys() : mOld(InputHost_Get()) { InputHost_Set(this); }
    ~FindReplaceTest_Keys() override { InputHost_Set(mOld); }
    KeyModifiers CurrentEventModifiers() override { return {}; }
    bool IsKeyDown(Int code) override {
        // Counts calls for any key code, whether or not escape is held, so a test can show that a
        // search asked at all.
        ++polls;
        return escape && code == 53;
    }
    void MouseGlobal(Double* h, Double* v) override { *h = *v = 0; }
    bool escape = false;
    int polls = 0;

private:
    IInputHost* mOld;
};

// The cell editors' metrics as the program lays cells out (room for 32,000 characters), and the
// editor being typed in for the text commands of undo.
class FindReplaceTest_EditorHosts : public IUndoTextEditorHost {
public:
    // As with the beep host, the destructor leaves null behind, so one object at a time should
    // hold this place.
    FindReplaceTest_EditorHosts() { UndoTextEditorHost_Set(this); }
    ~FindReplaceTest_EditorHosts() override { UndoTextEditorHost_Set(nullptr); }
    IUndoTextEditor* CurrentTextEditor() override { return CurTE; }

private:
    cCellEditMetrics mMetrics;
};

// The settings a test searches with, in place of the program's for the test's length.
class FindReplaceTest_Settings {
public:
    // The old pointer is saved in the initialiser, before the body overwrites the global. A test
    // therefore starts from the defaults: wrap around on, cells searched, text blocks not
    // searched, match mode 1.
    FindReplaceTest_Settings() : mOld(wFindParams) { wFindParams = new cFindParams; }
    ~FindReplaceTest_Settings() {
        // The test's own settings are disposed of while wFindParams still points to them; swapping
        // these two lines would dispose of the program's settings.
        DISP_Obj(wFindParams);
        wFindParams = mOld;
    }
    // Reads the global at each use, so changes made through this operator are the ones the search
    // sees.
    cFindParams* operator->() const { return wFindParams; }
    // Sets both texts each time. Calling it with one argument also empties the replacement text,
    // while the match mode and the switches keep their values.
    void Find(const char* find, const char* replace = "") {
        wFindParams->FindParams_Set_FindText(FindReplaceTest_Str(find));
        wFindParams->FindParams_Set_ReplaceText(FindReplaceTest_Str(replace));
    }

private:
    cFindParams* mOld;
};

// Rows with one bar each and the given names, shown with the name column, a second text column
// and a column of bar texts (the layout's own columns of bar dates and durations are taken away,
// so that their texts do not answer the searches).
struct FindReplaceTest_Fixture : GanttFixture {
    FindReplaceTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {}
    // The body runs before the members are destroyed, so an edit still open is ended while the
    // beep, settings and editor hosts are in place.
    ~FindReplaceTest_Fixture() {
        if (editor) editor->Util_Undo_Sel();
    }

    // One row per name; a second-column text and bar text per row when given.
    void Rows(const std::vector<const char*>& names, const std::vector<const char*>& texts = {},
              const std::vector<const char*>& barTexts = {}) {
        // The table is emptied first, so a test may call Rows again on the same fixture, as the
        // test with nothing to search for does.
        RemoveLinesAndColumns();
        report->SRpt_Insert_RptColumn(report->SRpt_Add_Dflt_Col(kActivitiesFile, kFindText1Fld, NilI), 0, 2,
                                      false);
        report->SRpt_Insert_RptColumn(report->SRpt_Add_Dflt_Col(kBarsFile, kFindBarTextFld, NilI), 0, 3,
                                      false);
        // The ids of rows from an earlier call no longer count; clearing both lists keeps index i
        // in step with line i + 1.
        activities.clear();
        bars.clear();
        for (size_t i = 0; i < names.size(); ++i) {
            // Bars are staggered by row: the first gets 1 and 3, the second 2 and 4.
            bars.push_back(AddActivityWithBar(Long(1 + i), Long(3 + i)));
            // The new activity stands on the last line, so its id is read back from there; the
            // call above returned the id of the bar.
            activities.push_back(report->SRpt_RecDisTbl_RecID(report->SRpt_RecDisTbl_NumLines()));
            SetText(kActivitiesFile, kFindNameFld, activities.back(), names[i]);
            // Shorter lists are allowed. With three names and one bar text, rows two and three
            // simply get no bar text.
            if (i < texts.size()) SetText(kActivitiesFile, kFindText1Fld, activities.back(), texts[i]);
            if (i < barTexts.size()) SetText(kBarsFile, kFindBarTextFld, bars.back(), barTexts[i]);
        }
        // The view is laid out after all texts are set. Tests that add bars or text blocks later
        // call Show again before they search.
        Show();
    }
    // Columns are looked up by file and field, so the tests do not depend on where the layout puts
    // them.
    Long NameColumn() const { return ColumnOf(kActivitiesFile, kFindNameFld); }
    Long TextColumn() const { return ColumnOf(kActivitiesFile, kFindText1Fld); }
    Long BarTextColumn() const { return ColumnOf(kBarsFile, kFindBarTextFld); }

    // Gives the place being edited as a string: the form made by Cell for a cell, "block 12 0-1"
    // for characters 0 to 1 of text block 12, or "none".
    std::string Hit() const { return EditedPlace(); }
    // Reads the open editor and not the document, since a replaced text stays in the editor until
    // it is entered. Without an editor the result is empty.
    std::string EditorText() const {
        cStr text;
        if (cTE* te = editor->utilTE()) te->TE_Cpy_String(text);
        return FindReplaceTest_Utf8(text);
    }
    // The old selection is dropped first, which also ends an open edit, so the search has just
    // this cell to start from. Kind 6 selects a cell.
    void SelectCell(Long line, Long column) {
        editor->Util_Undo_Sel();
        editor->SRE_Flag_Item_Sel(6, true, false, Cell_SelTL(line, UInt(column)));
    }
    // Kind 5 selects a row. The line is passed on unchecked, and tests use that to select a row
    // below the last one.
    void SelectRow(Long line) {
        editor->Util_Undo_Sel();
        editor->SRE_Flag_Item_Sel(5, true, false, rSelTL{line, 0, 0});
    }

    // Index i belongs to line i + 1. Bars that a test adds itself with AddBarToActivity are not
    // entered here.
    std::vector<UInt> activities, bars;
    FindReplaceTest_EditorHosts editorHosts;
    FindReplaceTest_Settings settings;
    FindReplaceTest_Beeps beeps;
};

// ---- One text ----

struct FindReplaceTest_CharsCase {
    const char* text;
    const char* find;
    // 1 matches anywhere, 2 at the start, 3 at the end and 4 the whole text; other values act like
    // 4.
    int mode;
    bool matchCase, wholeWords;
    // Counted in characters of the cStr and not in UTF-8 bytes: in "\xC3\xA9plan plan" the
    // accented letter takes two bytes, yet the match is expected at 1.
    long offset;
    long expected;  // -1 no match
};

// Writes straight into wFindParams, which VPlnSRE_Find_Chars reads. The caller must keep a
// FindReplaceTest_Settings alive, or the program's own settings would be changed.
void FindReplaceTest_CheckChars(const FindReplaceTest_CharsCase& c) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" find \"" << c.find << "\" mode " << c.mode
                                    << (c.matchCase ? " case" : "") << (c.wholeWords ? " words" : "")
                                    << " from " << c.offset);
    wFindParams->FindParams_Set_FindText(FindReplaceTest_Str(c.find));
    wFindParams->mMatchMode = int8_t(c.mode);
    wFindParams->mMatchCase = c.matchCase;
    wFindParams->mWholeWords = c.wholeWords;
    const cStr text = FindReplaceTest_Str(c.text);
    Long at = -1;
    const bool found = cVPlnSRE::VPlnSRE_Find_Chars(&text, c.offset, &at);
    // Folds the answer and the position into one number. The position counts only when a match was
    // reported, so whatever a failed search leaves in it does not matter.
    EXPECT_EQ(found ? long(at) : -1L, c.expected);
}

// Letters, digits and the underscore are word characters; a period, hyphen, bracket or space is
// not. In "replan plan2 plan" the match at 2 follows an "e" and the one at 7 is followed by "2",
// so the answer is 13.
TEST(FindReplaceTest, WholeWordsTouchNoWordCharacterAndLaterOccurrencesStillCount) {
    FindReplaceTest_Settings settings;
    const FindReplaceTest_CharsCase cases[] = {
        {"planning", "plan", 1, false, true, 0, -1},
        {"plan_b", "plan", 1, false, true, 0, -1},
        {"plan.", "plan", 1, false, true, 0, 0},
        {"(plan)", "plan", 1, false, true, 0, 1},
        {"Plan", "plan", 1, false, true, 0, 0},
        {"a plan", "plan", 1, false, true, 0, 2},
        {"replan plan2 plan", "plan", 1, false, true, 0, 13},
        // The first occurrence touches a word character; the second word is still found.
        {"planning plan", "plan", 1, false, true, 0, 9},
        {"planning plan", "plan", 1, false, false, 0, 0},
        {"plan-b", "plan", 1, false, true, 0, 0},
        {"\xC3\xA9plan plan", "plan", 1, false, true, 0, 1},  // an accented letter is no word character
        {"plan", "plan", 4, false, true, 0, 0},
        {"plans", "plan", 2, false, true, 0, -1},
        {"my plan", "plan", 3, false, true, 0, 3},
        {"myplan", "plan", 3, false, true, 0, -1},
    };
    for (const auto& c : cases) FindReplaceTest_CheckChars(c);
}

// Start and whole text are measured from the offset: "a plan" from 2 is the whole text "plan". An
// end match must lie at or after the offset, so from 3 it is missed. An empty text, an empty
// pattern and an offset equal to the length give no match.
TEST(FindReplaceTest, MatchModesCaseAndOffsets) {
    FindReplaceTest_Settings settings;
    const FindReplaceTest_CharsCase cases[] = {
        {"The Plan and the plan", "plan", 1, false, false, 0, 4},
        {"The Plan and the plan", "plan", 1, true, false, 0, 17},
        {"The Plan and the plan", "plan", 1, false, false, 5, 17},
        {"The Plan and the plan", "plan", 1, false, false, 18, -1},
        {"plan b", "PLAN", 2, false, false, 0, 0},
        {"plan b", "PLAN", 2, true, false, 0, -1},
        {"a plan b", "plan", 2, false, false, 0, -1},
        {"a plan b", "plan", 2, false, false, 2, 2},  // starts with, from the offset on
        {"a plan", "plan", 3, false, false, 0, 2},
        {"a plan", "plan", 3, false, false, 3, -1},
        {"a plan x", "plan", 3, false, false, 0, -1},
        {"plan", "PLAN", 4, false, false, 0, 0},
        {"plan", "PLAN", 4, true, false, 0, -1},
        {"plans", "plan", 4, false, false, 0, -1},
        {"a plan", "plan", 4, false, false, 2, 2},
        {"plan", "plan", 0, false, false, 0, 0},  // any other mode is the whole text
        {"plans", "plan", 9, false, false, 0, -1},
        {"", "plan", 1, false, false, 0, -1},
        {"plan", "", 1, false, false, 0, -1},
        {"plan", "plan", 1, false, false, 4, -1},
        // Outside plain ASCII the comparison is the program's collation: diacritics and width
        // do not count.
        {"Caf\xC3\xA9 plan", "cafe", 1, false, false, 0, 0},
        {"\xEF\xBC\xB0lan", "plan", 1, false, false, 0, 0},
    };
    for (const auto& c : cases) FindReplaceTest_CheckChars(c);
}

// Plain ASCII texts are compared without the collation; the answers are the collation's.
TEST(FindReplaceTest, PlainTextsAnswerAsTheCollationDoes) {
    FindReplaceTest_Settings settings;
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(11);
    // Ten characters with both cases of two letters, separators, an underscore and a digit. So
    // small a set makes short patterns match often and lets the case and whole word switches
    // change the answer.
    const std::string alphabet = "aAbB .-_\t1";
    auto make = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += alphabet[random() % alphabet.size()];
        return s;
    };
    for (int i = 0; i < 400; ++i) {
        const std::string text = make(1 + int(random() % 14)), find = make(1 + int(random() % 3));
        const int mode = 1 + int(random() % 4);
        wFindParams->FindParams_Set_FindText(FindReplaceTest_Str(find));
        wFindParams->mMatchMode = int8_t(mode);
        wFindParams->mMatchCase = random() % 2;
        wFindParams->mWholeWords = random() % 2;
        // The arrow is no word character and matches no ASCII pattern, but it is not plain.
        const cStr plain = FindReplaceTest_Str(text), collated = FindReplaceTest_Str("\xE2\x86\x92" + text);
        Long a = -1, b = -1;
        const bool foundPlain = cVPlnSRE::VPlnSRE_Find_Chars(&plain, 0, &a);
        // The search starts behind the arrow, which is one character though three bytes in UTF-8.
        // Start and whole text matches are measured from that offset, so both calls face the same
        // remaining text.
        const bool foundCollated = cVPlnSRE::VPlnSRE_Find_Chars(&collated, 1, &b);
        SCOPED_TRACE(testing::Message() << '"' << text << "\" \"" << find << "\" mode " << mode);
        ASSERT_EQ(foundPlain, foundCollated);
        if (foundPlain) {
            // The arrow shifts positions by one: a match at 4 in the plain text is at 5 in the
            // other.
            ASSERT_EQ(a + 1, b);
        }
    }
}

// ---- The search in the view ----

TEST(FindReplaceTest, FindGoesCellByCellAndBeepsAtTheEndWithoutWrapAround) {
    FindReplaceTest_Fixture f;
    f.Rows({"x one", "two", "x three"}, {"", "the x", ""});
    f.settings.Find("x");
    f.settings->mWrapAround = false;
    const Long name = f.NameColumn(), text = f.TextColumn();
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    // The arguments of Cell are line, column, bar, and the start and end of the found characters.
    // The bar is 0 in activity columns; in bar columns it counts the bars shown, from 1.
    EXPECT_EQ(f.Hit(), f.Cell(1, name, 0, 0, 1));
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(2, text, 0, 4, 5));
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(3, name, 0, 0, 1));
    EXPECT_EQ(f.beeps.count, 0);
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.beeps.count, 1);
    EXPECT_EQ(f.Hit(), f.Cell(3, name, 0, 0, 1)) << "a failed search leaves the selection";
    EXPECT_EQ(GET_CURSOR(), 0);
}

TEST(FindReplaceTest, WrapAroundGoesOnFromLineOneAndBeepsOnlyBackAtTheStart) {
    FindReplaceTest_Fixture f;
    f.Rows({"one", "x two", "three"});
    f.settings.Find("x");
    f.SelectCell(3, f.NameColumn());
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(2, f.NameColumn(), 0, 0, 1));
    EXPECT_EQ(f.beeps.count, 0);
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Find()) << "only the match it started on";
    EXPECT_EQ(f.beeps.count, 1);

    // Without wrap around the same start finds nothing below it.
    f.SelectCell(3, f.NameColumn());
    f.settings->mWrapAround = false;
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.beeps.count, 2);
}

// The last location of the view (the timeline of the last line) is searched before the end.
TEST(FindReplaceTest, TheLastColumnOfTheLastLineIsSearchedWithoutWrapAround) {
    FindReplaceTest_Fixture f;
    f.Rows({"one", "two"});
    const UInt block = f.AddTextBlock(f.activities[1], 2, 2, 30, 80, "x marks", false);
    f.Show();
    f.settings.Find("x");
    f.settings->mWrapAround = false;
    f.settings->mSearchTextBlocks = true;
    // The start is on the last line, so the text block in its timeline is all that is left to find
    // before the end.
    f.SelectCell(2, f.NameColumn());
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), "block " + std::to_string(block) + " 0-1");
    EXPECT_EQ(f.report->VPlnSRpt_ToolID(), 6) << "the text tool edits the block";
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.beeps.count, 1);
}

TEST(FindReplaceTest, CellsAndTextBlocksAreSearchedOnlyWhenAsked) {
    struct Case {
        bool cells, blocks;
        std::vector<std::string> hits;  // "cell" or "block", in order, before the beep
    } cases[] = {
        {true, false, {"cell"}},
        {false, true, {"block"}},
        {true, true, {"cell", "block"}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cells " << c.cells << " blocks " << c.blocks);
        // A new fixture for each case sets the beep count back to zero, so exactly one beep is
        // expected even where neither cells nor blocks are searched.
        FindReplaceTest_Fixture f;
        f.Rows({"note", "two"});
        f.AddTextBlock(f.activities[1], 2, 2, 30, 80, "a note", false);
        f.Show();
        f.settings.Find("note");
        f.settings->mWrapAround = false;
        f.settings->mSearchCells = c.cells;
        f.settings->mSearchTextBlocks = c.blocks;
        std::vector<std::string> hits;
        // The search that fails ends the loop and gives the one beep. The limit of five stops the
        // loop if a search should keep finding the same place.
        while (f.editor->VPlnSRE_Do_Find() && hits.size() < 5)
            hits.push_back(f.Hit().substr(0, 5) == "block" ? "block" : "cell");
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(f.beeps.count, 1);
    }
}

TEST(FindReplaceTest, WholeTextMatchesFindACellOnceThenMoveOn) {
    FindReplaceTest_Fixture f;
    f.Rows({"plan", "plan", "plan b"});
    f.settings.Find("PLAN");
    f.settings->mMatchMode = cFindParams::kMatchWhole;
    const Long name = f.NameColumn();
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(1, name, 0, 0, 4));
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(2, name, 0, 0, 4)) << "the next cell, not the same one again";
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(1, name, 0, 0, 4));
}

// In "planning plan" the first occurrence runs on into "n", so the hit is 9 to 13. "plan_b" is
// passed over because of the underscore, and the brackets of "(plan)" do not count as word
// characters.
TEST(FindReplaceTest, WholeWordsFindTheSecondWordOfACell) {
    FindReplaceTest_Fixture f;
    f.Rows({"planning plan", "plan_b", "(plan)"});
    f.settings.Find("plan");
    f.settings->mWholeWords = true;
    f.settings->mWrapAround = false;
    const Long name = f.NameColumn();
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(1, name, 0, 9, 13));
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(3, name, 0, 1, 5));
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Find());
}

// The names hold "x" on every line as well, so a search that left the text column would show up as
// a hit in the name column.
TEST(FindReplaceTest, CurrentColumnOnlyKeepsToItsColumnAndComesBackToItsStart) {
    FindReplaceTest_Fixture f;
    f.Rows({"x", "x", "x"}, {"x", "", "x"});
    f.settings.Find("x");
    f.settings->mCurrentColumnOnly = true;
    f.settings->mWrapAround = false;
    const Long text = f.TextColumn();
    f.SelectCell(2, text);
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(3, text, 0, 0, 1));
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find()) << "after the last line, line 1 even without wrap around";
    EXPECT_EQ(f.Hit(), f.Cell(1, text, 0, 0, 1));
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(3, text, 0, 0, 1));
    EXPECT_EQ(f.beeps.count, 0);

    f.SetText(kActivitiesFile, kFindText1Fld, f.activities[2], "");
    f.SelectCell(1, text);
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(1, text, 0, 0, 1));
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Find()) << "round its column back to where it started";
    EXPECT_EQ(f.beeps.count, 1);
}

TEST(FindReplaceTest, ABarColumnIsSearchedBarByVisibleBar) {
    FindReplaceTest_Fixture f;
    f.Rows({"one", "two"}, {}, {"alpha", "plan b"});
    // The first row gets three bars: "alpha", a hidden one and "the plan". Both the hidden and the
    // third text contain the pattern, so a search that looked at hidden bars would stop too early.
    const UInt hidden = f.AddBarToActivity(f.activities[0], 2, 3);
    const UInt third = f.AddBarToActivity(f.activities[0], 3, 4);
    f.SetText(kBarsFile, kFindBarTextFld, hidden, "plan hidden");
    f.SetText(kBarsFile, kFindBarTextFld, third, "the plan");
    f.doc->VPlnDB_Set_BarBit(hidden, kBarBit_Hidden, true);
    f.Show();
    f.settings.Find("plan");
    f.settings->mWrapAround = false;
    const Long column = f.BarTextColumn();
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(1, column, 2, 4, 8)) << "the third bar is the second one shown";
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Hit(), f.Cell(2, column, 1, 0, 4));
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.Text(kBarsFile, kFindBarTextFld, hidden), "plan hidden");
}

TEST(FindReplaceTest, TheSearchStartsAtTheSelection) {
    FindReplaceTest_Fixture f;
    f.Rows({"x", "x", "x"}, {"x", "x", "x"});
    const UInt block = f.AddTextBlock(f.activities[1], 2, 2, 30, 80, "x", false);
    const UInt bar2 = f.bars[1];
    f.Show();
    f.settings.Find("x");
    f.settings->mSearchTextBlocks = true;
    const Long name = f.NameColumn(), text = f.TextColumn();
    struct Case {
        const char* what;
        // The cases share one fixture, so each selection first drops the edit left by the search
        // before it. Kind 1 is a heading, 5 a row, 6 a cell, and 8 a bar or a text block.
        std::function<void()> select;
        std::string hit;
    } cases[] = {
        {"nothing", [&] { f.editor->Util_Undo_Sel(); }, f.Cell(1, name, 0, 0, 1)},
        {"a heading",
         [&] {
             f.editor->Util_Undo_Sel();
             f.editor->SRE_Flag_Item_Sel(1, true, false, Cell_SelTL(0, UInt(text)));
         },
         f.Cell(1, text, 0, 0, 1)},
        {"a row", [&] { f.SelectRow(2); }, f.Cell(2, name, 0, 0, 1)},
        {"a cell", [&] { f.SelectCell(3, text); }, f.Cell(3, text, 0, 0, 1)},
        // The timeline of the line comes next in this layout: name, timeline, bar text, text.
        {"an edited cell",
         [&] {
             f.editor->Util_Undo_Sel();
             // The "x" is already selected in the editor, so the search goes on behind it. A cell
             // that is merely selected is itself searched first, as the case above shows.
             f.editor->SRE_TE_Select_Cell(2, name, 1, 0, 1);
         },
         "block " + std::to_string(block) + " 0-1"},
        {"a bar",
         [&] {
             f.editor->Util_Undo_Sel();
             f.editor->SRE_Flag_Item_Sel(8, true, false, Item_SelTL(2, kBarsFile, bar2));
         },
         "block " + std::to_string(block) + " 0-1"},
        {"a text block",
         [&] {
             f.editor->Util_Undo_Sel();
             f.editor->SRE_Flag_Item_Sel(8, true, false, Item_SelTL(2, kTextBlocksFile, block));
         },
         "block " + std::to_string(block) + " 0-1"},
        // The last location (the last column of line 3) first.
        {"a row below the last", [&] { f.SelectRow(7); }, f.Cell(3, text, 0, 0, 1)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.select();
        ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
        EXPECT_EQ(f.Hit(), c.hit);
    }
}

TEST(FindReplaceTest, EscapeHeldEndsTheSearchWithABeep) {
    FindReplaceTest_Fixture f;
    FindReplaceTest_Keys keys;
    f.Rows({"one", "two", "x"});
    f.settings.Find("x");
    keys.escape = true;
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.beeps.count, 1);
    EXPECT_EQ(f.Hit(), "none");
    EXPECT_EQ(GET_CURSOR(), 0);
    keys.escape = false;
    EXPECT_TRUE(f.editor->VPlnSRE_Do_Find());
    EXPECT_GT(keys.polls, 1) << "polled on every pass";
}

// An empty pattern or an empty table ends the search silently, unlike a search that ran and found
// nothing, which beeps.
TEST(FindReplaceTest, NothingToSearchForDoesNothing) {
    FindReplaceTest_Fixture f;
    f.Rows({"one"});
    f.settings.Find("");
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Find());
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Replace_All());
    EXPECT_EQ(f.beeps.count, 0);
    f.Rows({});
    f.settings.Find("x");
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Find());
    EXPECT_EQ(f.beeps.count, 0);
}

// ---- Replacing ----

TEST(FindReplaceTest, ReplaceChangesTheFoundTextUndoably) {
    FindReplaceTest_Fixture f;
    f.Rows({"one plan", "plan"});
    f.settings.Find("plan", "goal");
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find());
    // Clears the current command, so that the one checked after the replace can only come from the
    // replace.
    DISP_CurCmnd();
    // With true the replace leaves an undo command behind; with false, further down, CurCmnd stays
    // null.
    f.editor->VPlnSRE_Do_Replace(true);
    EXPECT_EQ(f.EditorText(), "one goal");
    ASSERT_NE(dynamic_cast<cCmndTxt*>(CurCmnd), nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), 805);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 28);
    CurCmnd->Cmnd_Undo();
    EXPECT_EQ(f.EditorText(), "one plan");
    // Undoing a second time brings the replacement back: one call switches between the two texts.
    CurCmnd->Cmnd_Undo();
    EXPECT_EQ(f.EditorText(), "one goal");
    ASSERT_TRUE(f.editor->VPlnSRE_Do_Find()) << "finding again enters the replaced text";
    EXPECT_EQ(f.Text(kActivitiesFile, kFindNameFld, f.activities[0]), "one goal");
    EXPECT_EQ(f.Hit(), f.Cell(2, f.NameColumn(), 0, 0, 4));
    DISP_CurCmnd();
    f.editor->VPlnSRE_Do_Replace(false);
    EXPECT_EQ(CurCmnd, nullptr);
    // Enters the edited text into the document. Without this step the document check below would
    // not yet see the replacement.
    ASSERT_TRUE(ENT_CUR_Util_SEL());
    EXPECT_EQ(f.Text(kActivitiesFile, kFindNameFld, f.activities[1]), "goal");
    // Without an edited text nothing is replaced.
    f.settings.Find("goal", "plan");
    // A selected row has no text being edited, so the replace changes nothing and makes no
    // command, although "goal" stands in that row.
    f.SelectRow(1);
    f.editor->VPlnSRE_Do_Replace(true);
    EXPECT_EQ(f.Text(kActivitiesFile, kFindNameFld, f.activities[0]), "one goal");
    EXPECT_EQ(CurCmnd, nullptr);
}

// The replacement contains the pattern, so the search must go on behind the inserted text or it
// would replace its own result. The three matches in "banana" give "baanaanaa", each doubled once.
TEST(FindReplaceTest, ReplaceAllFromBelowTheLastLineDoublesEveryMatchOnce) {
    FindReplaceTest_Fixture f;
    f.Rows({"a", "banana", "b"}, {"", "", "a a"}, {"alpha"});
    const UInt block = f.AddTextBlock(f.activities[2], 2, 2, 30, 80, "a cat", false);
    f.Show();
    f.settings.Find("a", "aa");
    f.settings->mSearchTextBlocks = true;
    f.SelectRow(f.report->SRpt_RecDisTbl_NumLines() + 4);
    // Replace-all returns false and beeps once at its end even when it has changed texts, so the
    // return value does not tell whether anything was replaced.
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Replace_All());
    EXPECT_EQ(f.beeps.count, 1);
    EXPECT_EQ(f.Text(kActivitiesFile, kFindNameFld, f.activities[0]), "aa");
    EXPECT_EQ(f.Text(kActivitiesFile, kFindNameFld, f.activities[1]), "baanaanaa");
    EXPECT_EQ(f.Text(kActivitiesFile, kFindNameFld, f.activities[2]), "b");
    EXPECT_EQ(f.Text(kActivitiesFile, kFindText1Fld, f.activities[2]), "aa aa");
    EXPECT_EQ(f.Text(kBarsFile, kFindBarTextFld, f.bars[0]), "aalphaa");
    // Field 5 of the text blocks file holds the text of the block.
    EXPECT_EQ(f.Text(kTextBlocksFile, 5, block), "aa caat");
}

TEST(FindReplaceTest, ReplaceAllFromAnEditedCellCoversTheWholeCycleOnce) {
    FindReplaceTest_Fixture f;
    f.Rows({"plan plan", "plan", "planet"});
    f.settings.Find("plan", "plan b");
    f.settings->mWholeWords = true;
    f.editor->SRE_TE_Select_Cell(2, f.NameColumn(), 1, 4, 4);
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Replace_All());
    EXPECT_EQ(f.Text(kActivitiesFile, kFindNameFld, f.activities[0]), "plan b plan b");
    EXPECT_EQ(f.Text(kActivitiesFile, kFindNameFld, f.activities[1]), "plan b");
    EXPECT_EQ(f.Text(kActivitiesFile, kFindNameFld, f.activities[2]), "planet");
    EXPECT_EQ(f.beeps.count, 1);
}

// A text the user may not type into is not replaced either (a summary bar's); the search goes
// on past it.
TEST(FindReplaceTest, ReplaceLeavesCellsThatMayNotBeEdited) {
    FindReplaceTest_Fixture f;
    ScriptedPrompts prompts;
    f.Rows({"one", "two"}, {}, {"alpha", "alpha"});
    // The summary bit makes the bar's text one that may not be typed into; the second bar stays
    // editable and shows that the search went on.
    f.doc->VPlnDB_Set_BarBit(f.bars[0], kBarBit_Summary, true);
    f.Show();
    f.settings.Find("alpha", "beta");
    EXPECT_FALSE(f.editor->VPlnSRE_Do_Replace_All());
    EXPECT_EQ(f.Text(kBarsFile, kFindBarTextFld, f.bars[0]), "alpha");
    EXPECT_EQ(f.Text(kBarsFile, kFindBarTextFld, f.bars[1]), "beta");
    // Replace-all passes over such a cell without an alert, whereas the single replace below gives
    // one.
    EXPECT_TRUE(prompts.OkAlerts().empty());
    // Replace on such a cell tells why.
    f.editor->SRE_TE_Select_Cell(1, f.BarTextColumn(), 1, 0, 5);
    f.editor->VPlnSRE_Do_Replace(false);
    ASSERT_TRUE(ENT_CUR_Util_SEL());
    EXPECT_EQ(f.Text(kBarsFile, kFindBarTextFld, f.bars[0]), "alpha");
    EXPECT_EQ(prompts.OkAlerts().size(), 1u);
}

// ---- Stored form ----

void FindReplaceTest_SetAll(cFindParams& p) {
    // All values differ from the defaults, so a field lost on copying, writing or reading shows
    // up. The accented letter tests a text outside ASCII, and the negative match mode tests that
    // the sign survives.
    p.FindParams_Set_FindText(cStr(u"pl\u00e4n"));
    p.FindParams_Set_ReplaceText(cStr("goal"));
    p.mMatchCase = true;
    p.mWholeWords = true;
    p.mWrapAround = false;
    p.mSearchCells = false;
    p.mSearchTextBlocks = true;
    p.mCurrentColumnOnly = true;
    p.mMatchMode = -3;
    p.mSpare = true;
}

// The counterpart of FindReplaceTest_SetAll; a value changed in one must be changed in the other.
void FindReplaceTest_ExpectAll(const cFindParams& p) {
    EXPECT_EQ(FindReplaceTest_Utf8(p.FindParams_FindText()), "pl\xC3\xA4n");
    EXPECT_EQ(FindReplaceTest_Utf8(p.FindParams_ReplaceText()), "goal");
    EXPECT_TRUE(p.mMatchCase);
    EXPECT_TRUE(p.mWholeWords);
    EXPECT_FALSE(p.mWrapAround);
    EXPECT_FALSE(p.mSearchCells);
    EXPECT_TRUE(p.mSearchTextBlocks);
    EXPECT_TRUE(p.mCurrentColumnOnly);
    EXPECT_EQ(p.mMatchMode, -3);
    EXPECT_TRUE(p.mSpare);
}

TEST(FindReplaceTest, TheSettingsStartAtTheirDefaults) {
    // Adopt takes over the new object, and the pointer releases it at the end of the test.
    auto p = ZOV::RetainPointer<cFindParams>::Adopt(new cFindParams);
    EXPECT_EQ(p->ObjectType(), 705);
    EXPECT_TRUE(p->FindParams_FindText().Str_Empty());
    EXPECT_TRUE(p->FindParams_ReplaceText().Str_Empty());
    EXPECT_FALSE(p->mMatchCase);
    EXPECT_FALSE(p->mWholeWords);
    EXPECT_TRUE(p->mWrapAround);
    EXPECT_TRUE(p->mSearchCells);
    EXPECT_FALSE(p->mSearchTextBlocks);
    EXPECT_FALSE(p->mCurrentColumnOnly);
    EXPECT_EQ(p->mMatchMode, 1);
    EXPECT_FALSE(p->mSpare);
    FindReplaceTest_SetAll(*p);
    // Sets an object already in use back to its defaults, including the two texts.
    p->FindParams_INIT();
    EXPECT_TRUE(p->FindParams_FindText().Str_Empty());
    EXPECT_TRUE(p->mWrapAround);
    EXPECT_EQ(p->mMatchMode, 1);
}

TEST(FindReplaceTest, TheStoredFormIsWrittenAndReadInEitherByteOrder) {
    auto p = ZOV::RetainPointer<cFindParams>::Adopt(new cFindParams);
    FindReplaceTest_SetAll(*p);
    auto w = ZOV::RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(p->Obj_ApndTo_RWBf(w.get()), 0);
    // Builds the expected record by hand in the byte order asked for, independent of the code that
    // writes it.
    const auto image = [](bool big) {
        ImageBytes b(big);
        b.header(705).i16(3);
        StoredStr(b, u"pl\u00e4n");
        StoredStr(b, u"goal");
        // One byte for each switch and for the match mode, in the order of FindReplaceTest_SetAll.
        // The mode -3 is stored as 0xFD, since 256 - 3 = 253.
        b.u8(1).u8(1).u8(0).u8(0).u8(1).u8(1).u8(0xFD).u8(1);
        return b;
    };
    EXPECT_EQ(Written(w.get()), image(false).bytes());

    auto r = ZOV::RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(w.get()), false));
    // The stream fills the object handed to it and returns it, or returns null when the record
    // cannot be read, so the result is checked before use.
    auto back =
        ZOV::RetainPointer<cFindParams>::Adopt(static_cast<cFindParams*>(r->RWBf_Get_Obj(new cFindParams)));
    ASSERT_TRUE(back);
    FindReplaceTest_ExpectAll(*back);

    ImageBytes big(true);
    // The version with the machine type goes in front of the record; the stream reads from it that
    // the bytes have to be swapped.
    big.version(MachineType_Mac).raw(image(true).bytes());
    auto in = ZOV::RetainPointer<cExpRWBf>::Adopt(StreamOver(big.bytes()));
    ASSERT_TRUE(in->HasToSwapBytes());
    auto swapped =
        ZOV::RetainPointer<cFindParams>::Adopt(static_cast<cFindParams*>(in->RWBf_Get_Obj(new cFindParams)));
    ASSERT_TRUE(swapped);
    FindReplaceTest_ExpectAll(*swapped);

    // A cut record is not read.
    std::vector<char> cut = Written(w.get());
    // Removes just the last byte, the one of mSpare. Both texts and the other settings are
    // complete, yet the whole record is refused.
    cut.pop_back();
    auto c = ZOV::RetainPointer<cExpRWBf>::Adopt(StreamOver(cut, false));
    EXPECT_EQ(c->RWBf_Get_Obj(new cFindParams), nullptr);
}

TEST(FindReplaceTest, ADuplicateIsACopyOfItsOwn) {
    auto p = ZOV::RetainPointer<cFindParams>::Adopt(new cFindParams);
    FindReplaceTest_SetAll(*p);
    auto copy = ZOV::RetainPointer<cFindParams>::Adopt(p->FindParams_DUPLICATE());
    ASSERT_TRUE(copy);
    ASSERT_NE(copy.get(), p.get());
    FindReplaceTest_ExpectAll(*copy);
    // Changing the copy's text must leave the original alone, which would fail if both shared one
    // string.
    copy->FindParams_Set_FindText(cStr("other"));
    EXPECT_EQ(FindReplaceTest_Utf8(p->FindParams_FindText()), "pl\xC3\xA4n");
}

}  // namespace
