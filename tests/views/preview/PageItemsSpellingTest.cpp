// Spelling of the page editor's text boxes against the tests' tiny dictionary: the boxes are
// checked front to back, a word in question opens its box at actual size with the word
// selected, a correction goes into the record, and stamps are not checked.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/appdata/IAppDataStore.h"
#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "storage/file/cFileInfo.h"
#include "support/GanttFixture.h"
#include "support/PdfPrintScope.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "viewengine/spell/ISpellingDialogHost.h"
#include "viewengine/spell/cSpellMgr.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace fs = std::filesystem;

namespace {

// Returned together with a filled replacement word; the stored text after the check shows the
// correction was taken.
constexpr Long kPageSpelling_Replace = 1;

std::string PageSpelling_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The Spelling dialog as the test answers it (ignore once when no answer is left), recording
// each word with what the page editor showed then: "<word> <mode> <magnification> <start-end>".
class PageSpelling_Dialog : public ISpellingDialogHost {
public:
    // The dialog registers itself as the spelling host for its lifetime and leaves no host behind,
    // so only one may exist at a time.
    PageSpelling_Dialog() { SpellingDialogHost_Set(this); }
    ~PageSpelling_Dialog() override { SpellingDialogHost_Set(nullptr); }
    Long Spelling_Show(cSpellMgr*, std::wstring& word, std::wstring& replacement) override {
        cStr w;
        w.Str_Cpy(word);
        // Stays "none" when no preview is attached or no text edit is open, so a word asked about
        // without its box open fails the comparison.
        std::string place = "none";
        if (preview && preview->utilTE()) {
            Int start = 0, end = 0;
            preview->utilTE()->TE_Get_Sel(&start, &end);
            // to_string gives a float six decimals, so 1.0 becomes "1.000000" and the first three
            // characters leave "1.0".
            place = std::to_string(preview->selectionMode()) + " " +
                    std::to_string(preview->currentMagnification()).substr(0, 3) + " " +
                    std::to_string(start) + "-" + std::to_string(end);
        }
        asked.push_back(PageSpelling_Utf8(w) + " " + place);
        // Returning here leaves the replacement untouched.
        if (answers.empty()) return 3;
        replacement = answers.front();
        answers.pop_front();
        return kPageSpelling_Replace;
    }
    cSREPrintPreview* preview = nullptr;
    std::deque<std::wstring> answers;
    std::vector<std::string> asked;
};

// Builds a page editor over a schedule, with the home and data folders redirected into a temporary
// folder that holds the tiny dictionary.
struct PageSpelling_Fixture : GanttFixture {
    PageSpelling_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        // The variables are set before the file infos are built below, so that paths taken from
        // them lie in the temporary folder.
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
        const fs::path folder = PageSpelling_Utf8(path);
        fs::create_directories(folder);
        // The tiny dictionary is stored under the en_US name, in the user data folder.
        for (const char* ext : {".aff", ".dic"})
            fs::copy_file(fs::path(VANTREL_TEST_DATA) / (std::string("spell/tiny") + ext),
                          folder / (std::string("en_US") + ext), fs::copy_options::overwrite_existing);
        AppDataStoreHost_Set(&mStore);
        cSpellMgr::SpellMgr_Reset_Missing_Alert();

        BuildMany(40);
        report->SRpt_Update_SchedMom(rMoment(cDateTime::DateTime_DayNum_From_Date(3, 14, 2026), 570));
        Rect paper{}, page{};
        EXPECT_TRUE(report->SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr));
        preview = new cSREPrintPreview(*editor, paper, page, page);
        EXPECT_TRUE(preview->PgE_Build_PgBreaks());
        preview->PgE_Set_Tool(1);
        preview->Util_Show(true);
        dialog.preview = preview;
    }
    // The preview goes first, while the editor it was made from still exists in the base class.
    // The store is unhooked here because members are destroyed only after this body, so the host
    // never points at a dead store.
    ~PageSpelling_Fixture() {
        dialog.preview = nullptr;
        preview->Util_Undo_Sel();
        preview->Util_Show(false);
        preview->release();
        AppDataStoreHost_Set(nullptr);
        cFileInfo::FileInfo_Dispose_All_FileInfos();
    }
    // A newly added box becomes the sole selection, which is where its record number is read from;
    // 0 means the add did not leave exactly one item selected.
    UInt AddText(const char* text) {
        cStr s(text);
        preview->VPlnPgE_Add_PgItm_TxtItem(&s, static_cast<const Point*>(nullptr));
        return preview->VPlnPgE_Sel_Count() == 1 ? preview->VPlnPgE_Sel_Line(1).mItem : 0;
    }
    std::string Stored(UInt id) const {
        cStr s;
        doc->DB_Cpy_ValueStr(kTextBlocksFile, kTextBlocksFile, 5, id, nullptr, &s);
        return PageSpelling_Utf8(s);
    }

    testsupport::TempDir mHome{"vantrel-page-spelling"};
    testsupport::EnvScope mEnv;
    cMemAppDataStore mStore;
    ScriptedPrompts prompts;
    PageSpelling_Dialog dialog;
    testsupport::PdfPrintScope print{"vantrel-pagespell"};
    cSREPrintPreview* preview = nullptr;
};

}  // namespace

TEST(PageItemsSpellingTest, TextBoxesAreCheckedFrontToBackAndStampsAreLeftOut) {
    PageSpelling_Fixture f;
    const UInt back = f.AddText("lazzy dog");
    // The stamp is added between the two boxes, so the check has to pass over it on its way from
    // front to back.
    f.preview->VPlnPgE_Add_PgItm_TxtItem(2, static_cast<const Point*>(nullptr), false);
    const UInt front = f.AddText("the quikc fox");
    ASSERT_NE(back, 0);
    ASSERT_NE(front, 0);
    // Starting at half size with nothing selected makes the recorded "2 1.0" prove that the check
    // itself zoomed and opened the box.
    f.preview->setCurrentMagnification(0.5f);
    f.preview->Util_Undo_Sel();
    cSpellMgr spelling;
    ASSERT_TRUE(spelling.SpellMgr_Lex_Open(cSpellMgr::kMainLex));
    // A single answer serves the first word asked, "quikc" in the front box; "lazzy" finds the
    // queue empty and is ignored.
    f.dialog.answers.push_back(L"quick");
    EXPECT_TRUE(f.preview->checkTextBoxSpelling(spelling));
    // The range is start to one past the end: in "the quikc fox" the word begins after four
    // characters and has five, giving 4-9, while "lazzy" opens its box and gives 0-5.
    EXPECT_EQ(f.dialog.asked, (std::vector<std::string>{"quikc 2 1.0 4-9", "lazzy 2 1.0 0-5"}));
    EXPECT_EQ(f.Stored(front), "the quick fox");
    EXPECT_EQ(f.Stored(back), "lazzy dog");
}
