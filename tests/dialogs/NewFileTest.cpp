// New from Template over fixture folders standing in for the shared and the user's data folders:
// what each page lists by category, the hidden files left out, the folders made when missing,
// the help index of each mode, OK with the selected row, Browse and Cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/prefs/cNewFile.h"
#include "document/cVPlnDB.h"
#include "package/templates/cTemplateOptions.h"
#include "platform/InstallPlatformHosts.h"
#include "shell/file/NewDocuments.h"
#include "storage/file/cFileInfo.h"
#include "support/DialogTestSupport.h"
#include "support/TempDir.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cTab.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/window/cDialogWindow.h"

namespace fs = std::filesystem;
using VADIZ::cDialogWindow;

namespace {

std::wstring NewFileTest_Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

cFileInfo* NewFileTest_Folder(const fs::path& path) {
    FSRef ref;
    if (cFileInfo::FileInfo_MakeFSRef(NewFileTest_Wide(path.string()), ref, true, false,
                                      cFileInfo::kPathStylePOSIX) != 0)
        return nullptr;
    return new cFileInfo(ref);
}

// Counts the template options asked for and cancels them, so no document stays open.
struct NewFileTest_Options : ITemplateOptionsHost {
    int asked = 0;
    bool OpenTemplateOptions_Show(cTemplateOptions&) override {
        ++asked;
        return false;
    }
};

class NewFileTest : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        mShared = mRoot.path() / "shared";
        mUser = mRoot.path() / "user";
        fs::create_directories(mShared);
        fs::create_directories(mUser);
        for (Int slot : {cFileInfo::FileInf_UserData_Shared, cFileInfo::FileInf_UserData_Local}) {
            mSaved[slot] = cFileInfo::wFileInfos[slot];
            cFileInfo::wFileInfos[slot] =
                NewFileTest_Folder(slot == cFileInfo::FileInf_UserData_Shared ? mShared : mUser);
        }
        mOldOptions = TemplateOptionsHost_Get();
        TemplateOptionsHost_Set(&mOptions);
        // Browse's open panel.
        InstallPlatformHosts();
    }
    void TearDown() override {
        mBackend.ClearScript();
        UninstallPlatformHosts();
        TemplateOptionsHost_Set(mOldOptions);
        for (auto& [slot, info] : mSaved) {
            DISP_Obj(cFileInfo::wFileInfos[slot]);
            cFileInfo::wFileInfos[slot] = info;
        }
        PlatformDialogTest::TearDown();
    }
    // A schedule document written as the file.
    static void Schedule(const fs::path& file) {
        fs::create_directories(file.parent_path());
        cVPlnDB* db = BUILD_VPlnDB(true);
        ASSERT_NE(db, nullptr);
        auto folder = NewFileTest_Folder(file.parent_path());
        cStr name;
        name.Str_Cpy(file.filename().string());
        DUPLICATE_DB_FILE(db, folder, &name, false);
        DISP_Obj(folder);
        wDBMgr->DBMgr_Close_DB(db);
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
    }
    static void Touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    static cDialogWindow& Window() { return *dynamic_cast<cDialogWindow*>(cNewFile::Shown()->mHelperParent); }
    template <class T>
    static T* Pane(ULong id) {
        return dynamic_cast<T*>(Window().FindPaneByID(id));
    }
    static std::vector<std::wstring> PopUpItems(ULong id) {
        std::vector<std::wstring> out;
        auto* popup = Pane<VADIZ::cPopUpMenu>(id);
        if (!popup) return out;
        for (Long n = 1; n <= popup->GetStringCount(); ++n) out.push_back(popup->GetString(n));
        return out;
    }
    // The names a page's list shows, row by row, as its page answers them for drawing.
    static std::vector<std::wstring> ListRows(ULong id) {
        std::vector<std::wstring> out;
        auto* list = Pane<VADIZ::cListView>(id);
        if (!list) return out;
        VADIZ::cPaneHelper* page = nullptr;
        if (id == cNewFileTemplatesTab::kList) page = cNewFile::Shown()->TemplatesTab();
        if (id == cNewFileExamplesTab::kList) page = cNewFile::Shown()->ExamplesTab();
        for (Long row = 1; row <= list->GetRowCount(); ++row) {
            VADIZ::cListViewItem item(row, 1, L"?", 0, VADIZ::cListViewItem::kColumnType);
            page->HandleListViewItemGet(list, id, item);
            out.push_back(item.mText);
        }
        return out;
    }
    static void Choose(ULong id, Long item) {
        auto* popup = Pane<VADIZ::cPopUpMenu>(id);
        ASSERT_NE(popup, nullptr);
        popup->SetControlValue(item);
        popup->HandleEvent(popup, VADIZ::kMsgPopUpMenuClick, id, nullptr);
    }
    static void Press(ULong id) {
        VADIZ::cPane* button = Window().FindPaneByID(id);
        ASSERT_NE(button, nullptr) << id;
        Window().HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
    }
    std::wstring Path(const fs::path& p) const { return NewFileTest_Wide(p.string()); }

    testsupport::TempDir mRoot{"vantrel-newfile"};
    fs::path mShared, mUser;
    std::map<Int, cFileInfo*> mSaved;
    NewFileTest_Options mOptions;
    ITemplateOptionsHost* mOldOptions = nullptr;
};

}  // namespace

// Templates come from the shared and the user's folders, examples from the shared one only; the
// category is the folder holding the file, the all-category comes first and is sorted by name.
TEST_F(NewFileTest, ListsTemplatesAndExamplesByCategory) {
    Touch(mShared / "Templates" / "Business" / "Plan.vrt");
    Touch(mShared / "Templates" / "Top.vrt");
    Touch(mShared / "Templates" / ".Hidden.vrt");
    Touch(mShared / "Templates" / "Business" / ".DS_Store");
    Touch(mShared / "Templates" / "zeta" / "Alpha.vrt");
    Touch(mUser / "Templates" / "Business" / "Plan.vrt");
    Touch(mShared / "samples" / "Office" / "Move.vrl");
    Touch(mUser / "samples" / "Mine.vrl");
    // Files beside them that cannot start a document are not offered.
    Touch(mShared / "samples" / "README.md");
    Touch(mShared / "samples" / "Office" / "Move.xml");
    Touch(mShared / "Templates" / "notes.txt");
    struct {
        bool shown = false;
        Long help = 0, tab = 0;
        std::vector<std::wstring> categories, all, business, general, lowercase, exampleCategories, examples;
        std::wstring businessPaths[2];
    } seen;
    mBackend.Then([&] {
        cNewFile* d = cNewFile::Shown();
        ASSERT_NE(d, nullptr);
        seen.shown = true;
        seen.help = d->GetHelpIndex();
        seen.tab = Pane<VADIZ::cTab>(cNewFile::kTab)->GetControlValue();
        seen.categories = PopUpItems(cNewFileTemplatesTab::kCategoryPopUp);
        seen.all = ListRows(cNewFileTemplatesTab::kList);
        Choose(cNewFileTemplatesTab::kCategoryPopUp, 2);
        seen.business = ListRows(cNewFileTemplatesTab::kList);
        seen.businessPaths[0] = d->GetTemplatePath(L"Business", 0);
        seen.businessPaths[1] = d->GetTemplatePath(L"Business", 1);
        Choose(cNewFileTemplatesTab::kCategoryPopUp, 3);
        seen.general = ListRows(cNewFileTemplatesTab::kList);
        Choose(cNewFileTemplatesTab::kCategoryPopUp, 4);
        seen.lowercase = ListRows(cNewFileTemplatesTab::kList);
        seen.exampleCategories = PopUpItems(cNewFileExamplesTab::kCategoryPopUp);
        seen.examples = ListRows(cNewFileExamplesTab::kList);
        Press(cDialogWindow::kCancelButton);
    });
    EXPECT_EQ(cNewFile::Show(cNewFile::kTemplatesMode), cNewFile::kNothing);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.help, 2022);
    EXPECT_EQ(seen.tab, 1);
    EXPECT_EQ(seen.categories, (std::vector<std::wstring>{L"All", L"Business", L"General", L"zeta"}));
    EXPECT_EQ(seen.all, (std::vector<std::wstring>{L"Alpha", L"Plan", L"Plan", L"Top"}));
    EXPECT_EQ(seen.business, (std::vector<std::wstring>{L"Plan", L"Plan"}));
    EXPECT_EQ(seen.businessPaths[0], Path(mShared / "Templates" / "Business" / "Plan.vrt"));
    EXPECT_EQ(seen.businessPaths[1], Path(mUser / "Templates" / "Business" / "Plan.vrt"));
    EXPECT_EQ(seen.general, (std::vector<std::wstring>{L"Top"}));
    EXPECT_EQ(seen.lowercase, (std::vector<std::wstring>{L"Alpha"}));
    EXPECT_EQ(seen.exampleCategories, (std::vector<std::wstring>{L"All", L"Office"}));
    EXPECT_EQ(seen.examples, (std::vector<std::wstring>{L"Move.vrl"}));
    EXPECT_EQ(mOptions.asked, 0) << "Cancel makes nothing";
}

// With no folders at all, both are made empty and each page shows only the all-category; mode 1
// opens on the Examples page, whose help index is 2023.
TEST_F(NewFileTest, MissingFoldersAreMadeAndModeOneShowsTheExamples) {
    struct {
        Long help = 0, tab = 0;
        std::vector<std::wstring> categories, rows;
    } seen;
    mBackend.Then([&] {
        seen.help = cNewFile::Shown()->GetHelpIndex();
        seen.tab = Pane<VADIZ::cTab>(cNewFile::kTab)->GetControlValue();
        seen.categories = PopUpItems(cNewFileExamplesTab::kCategoryPopUp);
        seen.rows = ListRows(cNewFileExamplesTab::kList);
        Press(cDialogWindow::kOkButton);
    });
    // OK on an empty list chooses nothing, so nothing is made.
    EXPECT_EQ(cNewFile::Show(cNewFile::kExamplesMode), cNewFile::kExampleChosen);
    EXPECT_EQ(seen.help, 2023);
    EXPECT_EQ(seen.tab, 2);
    EXPECT_EQ(seen.categories, (std::vector<std::wstring>{L"All"}));
    EXPECT_TRUE(seen.rows.empty());
    EXPECT_TRUE(fs::is_directory(mShared / "Templates"));
    EXPECT_TRUE(fs::is_directory(mUser / "Templates"));
    EXPECT_TRUE(fs::is_directory(mShared / "samples"));
    EXPECT_FALSE(fs::exists(mUser / "samples"));
    EXPECT_EQ(mOptions.asked, 0);
}

// OK takes the selected row's template to a new document, which asks for the template options;
// Browse takes the file the open panel answers at once, and a cancelled panel leaves the dialog.
TEST_F(NewFileTest, OkAndBrowseOpenTheTemplateChosen) {
    Schedule(mShared / "Templates" / "Plan.vrt");
    Schedule(mRoot.path() / "Elsewhere.vrl");
    std::wstring selected;
    mBackend.Then([&] {
        if (cFileInfo* file = cNewFile::Shown()->TemplatesTab()->GetFileInfo()) {
            cStr path;
            file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
            path.Str_Get(selected);
            DISP_Obj(file);
        }
        Press(cDialogWindow::kOkButton);
    });
    EXPECT_EQ(cNewFile::Show(cNewFile::kTemplatesMode), cNewFile::kTemplateChosen);
    EXPECT_EQ(selected, Path(mShared / "Templates" / "Plan.vrt"));
    EXPECT_EQ(mOptions.asked, 1) << "the template was opened and its options asked for";

    // The selected row is no schedule now: only Browse's file can be opened.
    Touch(mShared / "Templates" / "Plan.vrt");
    bool openAfterCancelledPanel = false;
    mBackend.AnswerFile(std::nullopt);
    mBackend.AnswerFile((mRoot.path() / "Elsewhere.vrl").string());
    // A click's step goes to the end of the script, so the next step is queued after it.
    mBackend.Then([&] {
        ClickPane(Window(), cNewFileTemplatesTab::kBrowse);
        mBackend.Then([&] {
            openAfterCancelledPanel = cNewFile::Shown() != nullptr;
            ClickPane(Window(), cNewFileTemplatesTab::kBrowse);
        });
    });
    EXPECT_EQ(cNewFile::Show(cNewFile::kTemplatesMode), cNewFile::kTemplateChosen);
    EXPECT_TRUE(openAfterCancelledPanel);
    EXPECT_EQ(mOptions.asked, 2);
    EXPECT_EQ(cNewFile::Shown(), nullptr);
}
