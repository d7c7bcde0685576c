// Spelling of the schedule view's columns and text boxes against the tests' tiny dictionary:
// the order of the walk, where each questionable word is shown, where a correction goes, and
// stopping; and the data type of a display column.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/appdata/IAppDataStore.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "storage/file/cFileInfo.h"
#include "support/GanttFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/spell/ISpellingDialogHost.h"
#include "viewengine/spell/cSpellMgr.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace fs = std::filesystem;

namespace {

// Drives the schedule editor's two spelling walks, checkColumnsSpelling and checkTextBoxSpelling,
// with a scripted dialog in the place of the real one. The fixture sets up a private home with a
// dictionary and fills the rows. For a questionable word the walk calls Spelling_Show, which
// records the word with its place on screen and hands back the next queued answer. The tests then
// compare the recorded list and the stored texts. Answers have to be queued before the walk
// starts, since it takes them while it runs.
constexpr UInt kSpellingNameFld = 2, kSpellingBarTextFld = 48, kSpellingBarStartFld = 1, kSpellingTextFld = 5;
// Action codes returned by Spelling_Show. After kReplace the word is exchanged in the stored text;
// after kStop the walk ends at once and returns false.
constexpr Long kStop = 8, kReplace = 1;

std::string SpellingTest_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

std::string SpellingTest_Narrow(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    return SpellingTest_Utf8(s);
}

// The Spelling dialog as the test answers it (ignore once when no answer is left), recording
// each word asked with the place the view showed it at: "<word> <place>".
class SpellingTest_Dialog : public ISpellingDialogHost {
public:
    struct Answer {
        Long action;
        std::wstring replacement;
    };
    // Registers itself as the one spelling host, so only one such dialog can be in use at a time.
    // The destructor clears the pointer again, or the next walk would call a destroyed object.
    explicit SpellingTest_Dialog(std::function<std::string()> place) : mPlace(std::move(place)) {
        SpellingDialogHost_Set(this);
    }
    ~SpellingTest_Dialog() override { SpellingDialogHost_Set(nullptr); }
    // The place is read before an answer is taken, while the view still shows the word that is
    // being asked.
    Long Spelling_Show(cSpellMgr*, std::wstring& word, std::wstring& replacement) override {
        asked.push_back(SpellingTest_Narrow(word) + " " + mPlace());
        // With the queue empty the word keeps its spelling and the walk goes on, so a test need
        // queue answers only up to the last one it cares about.
        if (answers.empty()) return 3;
        // A copy, not a reference: pop_front destroys the element, and both of its members are
        // still read afterwards.
        const Answer a = answers.front();
        answers.pop_front();
        // An empty replacement leaves the caller's string as it came in, so an answer such as
        // {kStop, L""} changes no text.
        if (!a.replacement.empty()) replacement = a.replacement;
        return a.action;
    }
    std::deque<Answer> answers;
    std::vector<std::string> asked;

private:
    std::function<std::string()> mPlace;
};

// A private home whose per-user data folder holds the tiny dictionary as en_US; rows with one
// bar each, shown with the name column and a column of bar texts.
struct SpellingTest_Fixture : GanttFixture {
    // The variables are set before the file infos are built, so that the per-user folder worked
    // out from them lies in the temporary home. The dictionary can be copied only after that, once
    // the folder's path is known.
    SpellingTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        mEnv.Set("HOME", mHome.str());
        mEnv.Set("XDG_CONFIG_HOME", mHome / "config");
        mEnv.Set("XDG_DATA_HOME", mHome / "data");
        mEnv.Set("XDG_DATA_DIRS", mHome / "system");
        mEnv.Set("VANTREL_DATA_DIR", mHome / "shared");
        for (const char* d : {"config", "data", "system", "shared"}) fs::create_directories(mHome / d);
        cFileInfo::FileInfo_Build_All_FileInfos();
        cStr path;
        if (cFileInfo* user = cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Local_AppData])
            user->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        const fs::path folder = SpellingTest_Utf8(path);
        fs::create_directories(folder);
        // This form of copy_file throws on failure, so a dictionary that cannot be copied ends the
        // test here and not in a puzzling list of words.
        for (const char* ext : {".aff", ".dic"})
            fs::copy_file(fs::path(VANTREL_TEST_DATA) / (std::string("spell/tiny") + ext),
                          folder / (std::string("en_US") + ext), fs::copy_options::overwrite_existing);
        AppDataStoreHost_Set(&mStore);
        cSpellMgr::SpellMgr_Reset_Missing_Alert();
    }
    // The selection is undone first, while the document and all members are still there. The
    // store's pointer is cleared in the body because mStore itself is destroyed right after it.
    ~SpellingTest_Fixture() {
        if (editor) editor->Util_Undo_Sel();
        AppDataStoreHost_Set(nullptr);
        cFileInfo::FileInfo_Dispose_All_FileInfos();
    }

    void Rows(const std::vector<const char*>& names, const std::vector<const char*>& barTexts = {}) {
        RemoveLinesAndColumns();
        report->SRpt_Insert_RptColumn(report->SRpt_Add_Dflt_Col(kBarsFile, kSpellingBarTextFld, NilI), 0, 2,
                                      false);
        for (size_t i = 0; i < names.size(); ++i) {
            bars.push_back(AddActivityWithBar(Long(1 + i), Long(3 + i)));
            // AddActivityWithBar returns the bar's id, so the activity's id is read from the last
            // line. This relies on a new activity being added at the end of the table.
            activities.push_back(report->SRpt_RecDisTbl_RecID(report->SRpt_RecDisTbl_NumLines()));
            SetText(kActivitiesFile, kSpellingNameFld, activities.back(), names[i]);
            if (i < barTexts.size()) SetText(kBarsFile, kSpellingBarTextFld, bars.back(), barTexts[i]);
        }
        Show();
    }
    Long NameColumn() const { return ColumnOf(kActivitiesFile, kSpellingNameFld); }
    Long BarColumn() const { return ColumnOf(kBarsFile, kSpellingBarTextFld); }

    std::string Place() const { return EditedPlace(); }

    // Declared before the environment scope and the store, so it is destroyed after both of them.
    testsupport::TempDir mHome{"vantrel-view-spelling"};
    testsupport::EnvScope mEnv;
    cMemAppDataStore mStore;
    ScriptedPrompts prompts;
    // The lambda keeps this fixture's address and looks up the place only when a word is asked, so
    // the fixture must not be copied or moved.
    SpellingTest_Dialog dialog{[this] { return Place(); }};
    std::vector<UInt> activities, bars;
};

TEST(SpellingTest, ColumnsAreCheckedLineByLineWithEachWordShownInItsCell) {
    SpellingTest_Fixture f;
    f.Rows({"teh plan", "", "fox jmups"}, {"quikc", "brwn", ""});
    cSpellMgr spelling;
    // Opening the dictionary here makes a failed setup show up as such; the other tests hand over
    // a manager that has not been opened.
    ASSERT_TRUE(spelling.SpellMgr_Lex_Open(cSpellMgr::kMainLex));
    f.dialog.answers.push_back({kReplace, L"the"});
    // True means that the walk was not stopped, not that the texts are right: only "teh" is
    // replaced, and the other three words are passed over.
    EXPECT_TRUE(f.editor->checkColumnsSpelling(spelling));
    // The expected order goes across the columns of a line before the next line. Ranges count from
    // 0 and exclude the end: in "fox jmups" the word starts at 4, after "fox ", and ends at 9.
    const Long name = f.NameColumn(), bar = f.BarColumn();
    // The empty name of line 2 is passed over; its bar is the bar column's.
    EXPECT_EQ(f.dialog.asked, (std::vector<std::string>{
                                  "teh " + f.Cell(1, name, 0, 0, 3),
                                  "quikc " + f.Cell(1, bar, 1, 0, 5),
                                  "brwn " + f.Cell(2, bar, 1, 0, 4),
                                  "jmups " + f.Cell(3, name, 0, 4, 9),
                              }));
    EXPECT_EQ(f.Text(kActivitiesFile, kSpellingNameFld, f.activities[0]), "the plan");
    EXPECT_EQ(f.Text(kActivitiesFile, kSpellingNameFld, f.activities[1]), "");
}

// A row whose name is empty has nothing of its own to check, and its bars are not read for it.
TEST(SpellingTest, AnEmptyNameIsSkippedWithoutTouchingTheRowsBars) {
    SpellingTest_Fixture f;
    f.Rows({"", "dgo"}, {"quikc", ""});
    // Only the name column is shown.
    f.report->SRpt_Remove_RptColumn(f.BarColumn(), false);
    // "quikc" is still stored in the first row's bar. If the name column read the bars for an
    // empty name, that word would be asked as well.
    f.Show();
    cSpellMgr spelling;
    EXPECT_TRUE(f.editor->checkColumnsSpelling(spelling));
    EXPECT_EQ(f.dialog.asked, (std::vector<std::string>{"dgo " + f.Cell(2, f.NameColumn(), 0, 0, 3)}));
}

TEST(SpellingTest, BarsAreCheckedOnTheTextLinesTheyAreShownOn) {
    SpellingTest_Fixture f;
    f.Rows({"fox"}, {"dgo"});
    const UInt hidden = f.AddBarToActivity(f.activities[0], 2, 3);
    const UInt third = f.AddBarToActivity(f.activities[0], 3, 4);
    f.SetText(kBarsFile, kSpellingBarTextFld, hidden, "catt");
    f.SetText(kBarsFile, kSpellingBarTextFld, third, "foxx");
    f.doc->VPlnDB_Set_BarBit(hidden, kBarBit_Hidden, true);
    // A visible bar without text keeps its line: a fourth bar's word is on line 3.
    const UInt empty = f.AddBarToActivity(f.activities[0], 4, 5);
    const UInt fifth = f.AddBarToActivity(f.activities[0], 5, 6);
    f.SetText(kBarsFile, kSpellingBarTextFld, fifth, "lazzy");
    f.Show();
    cSpellMgr spelling;
    f.dialog.answers.push_back({kReplace, L"dog"});
    f.dialog.answers.push_back({kReplace, L"fox"});
    f.dialog.answers.push_back({kReplace, L"lazy"});
    EXPECT_TRUE(f.editor->checkColumnsSpelling(spelling));
    const Long bar = f.BarColumn();
    // The text line in the cell counts visible bars from 1. "dgo" is on 1; the hidden bar takes no
    // line, so "foxx" is on 2; the bar without text takes 3, which puts "lazzy" on 4.
    EXPECT_EQ(f.dialog.asked, (std::vector<std::string>{
                                  "dgo " + f.Cell(1, bar, 1, 0, 3),
                                  "foxx " + f.Cell(1, bar, 2, 0, 4),
                                  "lazzy " + f.Cell(1, bar, 4, 0, 5),
                              }));
    EXPECT_EQ(f.Text(kBarsFile, kSpellingBarTextFld, f.bars[0]), "dog");
    // A hidden bar's word is never asked, so the answers queued for the words after it still meet
    // the right ones.
    EXPECT_EQ(f.Text(kBarsFile, kSpellingBarTextFld, hidden), "catt");
    EXPECT_EQ(f.Text(kBarsFile, kSpellingBarTextFld, third), "fox");
    EXPECT_EQ(f.Text(kBarsFile, kSpellingBarTextFld, empty), "");
    EXPECT_EQ(f.Text(kBarsFile, kSpellingBarTextFld, fifth), "lazy");
}

TEST(SpellingTest, TextBoxesAreCheckedRowByRowInTableOrder) {
    SpellingTest_Fixture f;
    f.Rows({"fox", "dog", "now"});
    // Created out of row order on purpose: b1 and b3 are on the third row and b2 is on the first.
    // The walk must ask b2, b1, b3, so creation order alone would fail.
    const UInt b1 = f.AddTextBlock(f.activities[2], 2, 2, 30, 80, "the quikc fox", false);
    const UInt b2 = f.AddTextBlock(f.activities[0], 3, 2, 30, 80, "lazzy", false);
    const UInt b3 = f.AddTextBlock(f.activities[2], 5, 2, 30, 80, "jumps ovr", false);
    f.Show();
    cSpellMgr spelling;
    f.dialog.answers.push_back({kReplace, L"lazy"});
    EXPECT_TRUE(f.editor->checkTextBoxSpelling(spelling));
    const auto block = [](UInt id, int s, int e) {
        return "block " + std::to_string(id) + " " + std::to_string(s) + "-" + std::to_string(e);
    };
    EXPECT_EQ(f.dialog.asked,
              (std::vector<std::string>{"lazzy " + block(b2, 0, 5), "quikc " + block(b1, 4, 9),
                                        "ovr " + block(b3, 6, 9)}));
    EXPECT_EQ(f.Text(kTextBlocksFile, kSpellingTextFld, b2), "lazy");
    EXPECT_TRUE(f.editor->checkColumnsSpelling(spelling));
}

TEST(SpellingTest, StoppingInTheMiddleOfARowLeavesTheRestUnchecked) {
    SpellingTest_Fixture f;
    f.Rows({"teh", "brwn"}, {"quikc", ""});
    f.AddTextBlock(f.activities[0], 2, 2, 30, 80, "lazzy", false);
    f.Show();
    {
        // The inner block ends this manager before the view's command runs its own check.
        cSpellMgr spelling;
        f.dialog.answers.push_back({kStop, L""});
        EXPECT_FALSE(f.editor->checkColumnsSpelling(spelling));
        EXPECT_EQ(f.dialog.asked, (std::vector<std::string>{"teh " + f.Cell(1, f.NameColumn(), 0, 0, 3)}));
    }
    // The view's command stops there too: no text box, no finished alert.
    f.dialog.asked.clear();
    // The first stop used up its answer, so another is queued for the command.
    f.dialog.answers.push_back({kStop, L""});
    f.prompts.shown.clear();
    f.editor->executeCommand(FOUR_CC("cksp"), nullptr);
    EXPECT_EQ(f.dialog.asked.size(), 1u);
    EXPECT_TRUE(f.prompts.OkAlerts().empty());
    // Unstopped, every part is asked once and the check is finished.
    f.dialog.asked.clear();
    // The stops changed no text, so everything is still there to ask: "teh", "quikc" and "brwn" in
    // the columns and "lazzy" in the text box make 4.
    f.editor->executeCommand(FOUR_CC("cksp"), nullptr);
    EXPECT_EQ(f.dialog.asked.size(), 4u);
    ASSERT_FALSE(f.prompts.OkAlerts().empty());
    EXPECT_EQ(f.prompts.OkAlerts().back(), std::make_pair(Long(683), Long(2)));
}

TEST(SpellingTest, TheDataTypeOfADisplayColumn) {
    SpellingTest_Fixture f;
    f.Rows({"fox"});
    f.report->SRpt_Insert_RptColumn(f.report->SRpt_Add_Dflt_Col(kBarsFile, kSpellingBarStartFld, NilI), 0, 3,
                                    false);
    f.Show();
    const Long start = f.ColumnOf(kBarsFile, kSpellingBarStartFld);
    const Long timeline = f.report->SRpt_First_Sched_ColNum();
    ASSERT_GT(timeline, 0);
    ASSERT_GT(start, timeline) << "a report column after the timeline";
    EXPECT_EQ(f.editor->DataTypeForColumn(timeline), 1) << "a timeline column has no field";
    // A column number past the last one gets the same answer as a column without a field.
    EXPECT_EQ(f.editor->DataTypeForColumn(f.report->SRpt_NumDisColumns() + 5), 1);
    EXPECT_EQ(f.editor->DataTypeForColumn(start),
              f.doc->DB_Fld(kBarsFile, kSpellingBarStartFld)->FieldDataType());
    // Keeps the comparison above meaningful: if the field's type were 1, it could not be told from
    // the answer for a column without a field.
    EXPECT_NE(f.editor->DataTypeForColumn(start), 1);
    // The name column gives 1 too, so that value alone does not tell a caller that a column has no
    // field.
    EXPECT_EQ(f.editor->DataTypeForColumn(f.NameColumn()), 1);
}

}  // namespace
