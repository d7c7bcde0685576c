/*
 * Checks how cResourceManager finds resources and help pages that lie on disk as loose files,
 * working in temporary folder trees. LooseFiles points the shared locator at such a tree, where
 * FindFile reads index.xml and rebuilds it when an entry is lacking. HelpFiles instead swaps one
 * slot of the static cFileInfo table and writes a ready help index beneath it. Both fixtures
 * change state that the whole process shares, so they save it in SetUp and put it back in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "storage/file/FileRefs.h"
#include "storage/file/cFileInfo.h"
#include "storage/res/cResLoctr.h"
#include "support/FakeViewObjectFactory.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

using VADIZ::cResourceManager;
namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& p, const std::string& text) {
    // An ofstream makes no folders, so the parents come first. The temporary stream closes at the
    // end of its statement, which puts the text on disk before a lookup reads it.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& p) {
    // A file that cannot be opened gives an empty string, so an absent index shows up as a failed
    // search for its text. Binary mode on both sides lets a test compare content byte for byte.
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The inner object is a qwiktip whatever the type says, which is enough for lookups by the type
// and id on the root. A test that parses a real dialog writes its own text.
std::string Layout(const char* type, int id) {
    return std::string("<resource type=\"") + type + "\" id=\"" + std::to_string(id) +
           "\" version=\"1\"><qwiktip/></resource>";
}

// Loose resources in a folder named Resources, found through the shared resource locator.
class LooseFiles : public testing::Test {
protected:
    void SetUp() override {
        mRes = mTemp.path() / "Resources";
        fs::create_directories(mRes / "Common/UI/Dialogs");
        fs::create_directories(mRes / "Localizations/English/XML");
        cResLoctr* loc = cResLoctr::sharedResourceLocator();
        ASSERT_NE(loc, nullptr);
        // The texts are copied rather than the pointers, because the lines below overwrite the
        // cStr objects in place.
        mSaved[0] = *loc->mCommonResPath;
        mSaved[1] = *loc->mCommonResPath2;
        mSaved[2] = *loc->mUIResPath;
        // The closing slash matters: relative names are joined straight on, as in the folder plus
        // Common/UI/Dialogs/sub/b.xml.
        loc->mCommonResPath->Str_Cpy(mRes.string() + "/");
        loc->mCommonResPath2->Str_Cpy(mRes.string() + "/");
        loc->mUIResPath->Str_Cpy((mRes / "Common/UI").string() + "/");
    }
    void TearDown() override {
        cResLoctr* loc = cResLoctr::sharedResourceLocator();
        *loc->mCommonResPath = mSaved[0];
        *loc->mCommonResPath2 = mSaved[1];
        *loc->mUIResPath = mSaved[2];
    }

    testsupport::TempDir mTemp;
    fs::path mRes;
    cStr mSaved[3];
};

}  // namespace

TEST(ResourceManager, KindsAndFolders) {
    EXPECT_EQ(cResourceManager::GetResourceTypeID(L"dialog"), 2000);
    EXPECT_EQ(cResourceManager::GetResourceTypeID(L"mainframe"), 2001);
    EXPECT_EQ(cResourceManager::GetResourceTypeID(L"dialogstrings"), 2002);
    EXPECT_EQ(cResourceManager::GetResourceTypeID(L"popup"), 2007);
    // An unknown word gives 0 and no error, so 0 cannot serve as a type number.
    EXPECT_EQ(cResourceManager::GetResourceTypeID(L"menu"), 0);
    EXPECT_EQ(cResourceManager::GetLocalizedResPath(L"/r/", 0), L"/r/Localizations/English/");
    EXPECT_EQ(cResourceManager::GetLocalizedResPath(L"/r/", 21), L"/r/Localizations/Swedish/");
    EXPECT_EQ(cResourceManager::GetLocalizedResPath(L"/r/", 40), L"/r/Localizations/Japanese/");
}

// FindFileHelper consults the index as it stands, while FindFile rebuilds it after a miss and
// looks again. The steps depend on that difference, so their order must stay.
TEST_F(LooseFiles, AFileAddedLaterIsFoundThroughOneRebuild) {
    const std::wstring folder = cResourceManager::GetResPath();
    ASSERT_EQ(folder, (mRes.wstring() + L"/"));
    WriteFile(mRes / "Common/UI/Dialogs/a.xml", Layout("qwiktip", 152));
    // With no index yet, this lookup builds the first one. It lists a.xml alone, and the files
    // written next are therefore unknown to it.
    EXPECT_NE(cResourceManager::FindFile(152, L"qwiktip"), L"");
    WriteFile(mRes / "Common/UI/Dialogs/sub/b.xml", Layout("qwiktip", 153));
    WriteFile(mRes / "Localizations/English/XML/c.xml", Layout("dialogstrings", 154));
    WriteFile(mRes / "Common/UI/Dialogs/D.XML", Layout("qwiktip", 155));
    WriteFile(mRes / "Common/UI/Dialogs/e.xml.bak", Layout("qwiktip", 156));
    EXPECT_EQ(cResourceManager::FindFileHelper(153, folder, L"qwiktip"), L"") << "not yet in the index";
    EXPECT_EQ(cResourceManager::FindFile(153, L"qwiktip"), folder + L"Common/UI/Dialogs/sub/b.xml");
    // The helper does not rebuild, so finding 154 proves that the rebuild for 153 also took in the
    // localized folder.
    EXPECT_EQ(cResourceManager::FindFileHelper(154, folder, L"dialogstrings"),
              folder + L"Localizations/English/XML/c.xml");
    EXPECT_EQ(cResourceManager::FindFile(155, L"qwiktip"), L"") << "capitals are not indexed";
    // The name must end in .xml; e.xml.bak merely contains it and stays out even after a rebuild.
    EXPECT_EQ(cResourceManager::FindFile(156, L"qwiktip"), L"");
    const std::string index = ReadFile(mRes / "index.xml");
    EXPECT_NE(index.find("<resourceindex version=\"1\">"), std::string::npos) << index;
    // Paths are stored relative to the resource folder, with forward slashes.
    EXPECT_NE(index.find(">Common/UI/Dialogs/a.xml<"), std::string::npos) << index;
}

TEST_F(LooseFiles, BadFilesAndForeignIndexes) {
    ScriptedPrompts prompts;
    WriteFile(mRes / "Common/UI/Dialogs/broken.xml", "<resource type=\"qwiktip\"");
    WriteFile(mRes / "Common/UI/Dialogs/ok.xml", Layout("qwiktip", 7));
    EXPECT_NE(cResourceManager::FindFile(7, L"qwiktip"), L"") << "the walk goes on past a bad file";
    // One broken file and one rebuild make exactly one prompt.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].find("RebuildIndex_HK: invalid XML File."), std::string::npos);

    // The application's own resource list is also called index.xml: it is never replaced.
    const std::string foreign = "<resources><resource type=\"DS\" id=\"1\" file=\"x.txt\"/></resources>";
    WriteFile(mRes / "index.xml", foreign);
    cBugCapture log;
    // Although ok.xml is still there, the lookup gives nothing: an index with another root element
    // is neither used nor rebuilt.
    EXPECT_EQ(cResourceManager::FindFile(7, L"qwiktip"), L"");
    EXPECT_EQ(ReadFile(mRes / "index.xml"), foreign);
    EXPECT_TRUE(log.contains("not a resource index"));

    // The foreign index has to go first, or the lookup would stop at it again and never reach the
    // rebuild.
    fs::remove(mRes / "index.xml");
    fs::remove_all(mRes / "Localizations");
    // ok.xml lies in the Common folder, which still exists, yet one missing source folder makes
    // the whole rebuild fail.
    EXPECT_EQ(cResourceManager::FindFile(7, L"qwiktip"), L"") << "a missing source folder fails the lookup";
    EXPECT_TRUE(log.contains("cResourceManager::RebuildIndexHelper - aFileInfo is NULL"));
}

namespace {

// The help folder is the program's shared data folder followed by string 6 of collection 817.
class HelpFiles : public testing::Test {
protected:
    void SetUp() override {
        mSaved = cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Shared_AppData];
        FSRef ref;
        ASSERT_EQ(cFileInfo::FileInfo_MakeFSRef(mTemp.path().wstring(), ref, true, false, 0), 0);
        cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Shared_AppData] = new cFileInfo(ref);
        // The tail must equal the text that the manager appends to the shared data folder, or it
        // would not find this index.
        mHelp = mTemp.path() / "resources/help";
        // The pages cover a repeated number (2), a nested page (3), backslashes (4), an absolute
        // path (5), two ways out of the folder (6 and 7) and a page without a file (8).
        WriteFile(mHelp / "index.xml",
                  "<helpindex><page id=\"1\">start.html</page><page id=\"2\">first.html</page>"
                  "<page id=\"2\">second.html</page><group><page id=\"3\">deep.html</page></group>"
                  "<page id=\"4\">topics\\dialogs\\four.html</page><page id=\"5\">/etc/passwd</page>"
                  "<page id=\"6\">../../outside.html</page><page id=\"7\">a/..\\..\\b.html</page>"
                  "<page id=\"8\">missing.html</page></helpindex>");
        WriteFile(mHelp / "start.html", "<html/>");
    }
    void TearDown() override {
        // The cFileInfo made in SetUp is adopted while the slot still holds it; restoring the slot
        // first would hand over the program's own object instead.
        ZOV::RetainPointer<cFileInfo>::Adopt(
            cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Shared_AppData]);
        cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Shared_AppData] = mSaved;
    }

    testsupport::TempDir mTemp;
    fs::path mHelp;
    cFileInfo* mSaved = nullptr;
};

}  // namespace

// The first of two equal numbers wins, and a page inside a group is not seen. Page 7 is refused
// because a/.. returns to the help folder and the second .. leaves it. Page 8 succeeds, since this
// lookup does not ask whether the file exists.
TEST_F(HelpFiles, LookupByNumber) {
    const std::wstring folder = mHelp.wstring() + L"/";
    struct Case {
        Long index;
        bool found;
        std::wstring path;
    } cases[] = {
        {1, true, folder + L"start.html"},
        {2, true, folder + L"first.html"},
        {3, false, L""},
        {4, true, folder + L"topics/dialogs/four.html"},
        {5, false, L""},
        {6, false, L""},
        {7, false, L""},
        {8, true, folder + L"missing.html"},
        {99, false, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The marker shows that a failed lookup leaves the caller's path untouched.
        std::wstring path = L"unchanged";
        EXPECT_EQ(cResourceManager::GetHelpFile(c.index, path), c.found);
        EXPECT_EQ(path, c.found ? c.path : L"unchanged");
    }
}

TEST_F(HelpFiles, RefusalsAreLoggedAndMissingFilesAreNotOpened) {
    cBugCapture log;
    std::wstring path;
    EXPECT_FALSE(cResourceManager::GetHelpFile(6, path));
    EXPECT_TRUE(log.contains("outside the help folder"));
    EXPECT_FALSE(cResourceManager::LaunchHelpFile(99));
    EXPECT_TRUE(log.contains("cResourceManager::LaunchHelpFile - FindEmbeddedChild FAILED"));
    // GetHelpFile accepts page 8, so the refusal here comes from the launch step's own check for
    // the file.
    EXPECT_FALSE(cResourceManager::LaunchHelpFile(8)) << "listed, but the file is not there";
    EXPECT_FALSE(cResourceManager::LaunchHelpFile(std::wstring()));
}

// A dialog read from loose files: the layout added after the last rebuild is found, the setting
// of the manager is given back, and a file in capitals stays unlisted.
TEST_F(LooseFiles, ADialogIsReadFromLooseFiles) {
    FakeViewObjectFactory factory;
    VADIZ::RegisterUIElements();
    WriteFile(mRes / "Common/UI/Dialogs/first.xml", Layout("qwiktip", 1));
    // This builds the index before later.xml exists, so reading dialog 161 has to go through a
    // rebuild.
    ASSERT_NE(cResourceManager::FindFile(1, L"qwiktip"), L"");
    WriteFile(mRes / "Common/UI/Dialogs/later.xml",
              "<resource type=\"dialog\" id=\"161\" version=\"1\"><dialog><paneinfo "
              "id=\"1\"/></dialog></resource>");
    WriteFile(mRes / "Common/UI/Dialogs/LOUD.XML",
              "<resource type=\"dialog\" id=\"162\" version=\"1\"><dialog/></resource>");
    std::unique_ptr<VADIZ::cDialogWindow> dialog(cResourceManager::ReadDialog(161, true));
    EXPECT_NE(dialog, nullptr);
    EXPECT_FALSE(cResourceManager::mReadFromFile);
    EXPECT_EQ(cResourceManager::ReadDialog(162, true), nullptr);
    // The same id fails once loose files are switched off, which shows that the earlier success
    // came from disk.
    EXPECT_EQ(cResourceManager::ReadDialog(161, false), nullptr) << "the application's resources lack it";
}
