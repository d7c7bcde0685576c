/*
 * Drives cFilePkg's open, save and folder prompts without a real user interface, and checks the
 * rules that decide which files an open dialog shows. ScriptedDialogs registers itself as the
 * dialog host, records the options a prompt passes and returns a prepared answer, so a test sets
 * the answer, calls the package and then looks at both the recorded options and the package's file
 * info. Filter lists reach the package as resources that the tests add to mRes beforehand. The
 * last test covers a plain version check and needs no fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "storage/StorageFixture.h"
#include "storage/pkg/IFileDialogHost.h"
#include "storage/pkg/cFilePkg.h"

namespace {

using namespace storage_test;
using ZOV::RetainPointer;

// Two characters packed into 16 bits, 0x4646. The tests file each list under the id kind + 127, so
// the list for kind 10 has id 137.
constexpr Int kFilterType = Int(('F' << 8) | 'F');

// Builds the bytes of a filter resource: a two-byte count, high byte first, then the entries, each
// ended by a null. {".vrl"} gives 0, 1, the four characters and a null, 7 bytes in all; an empty
// list is just two zero bytes.
std::vector<char> FilterList(const std::vector<std::string>& entries) {
    std::vector<char> out{char(entries.size() >> 8), char(entries.size() & 0xFF)};
    for (const auto& e : entries) {
        out.insert(out.end(), e.begin(), e.end());
        out.push_back('\0');
    }
    return out;
}

// Answers each dialog from its script.
class ScriptedDialogs : public IFileDialogHost {
public:
    // Registers the object as the host for its whole lifetime, so it has to be created before the
    // prompt under test and outlive it.
    ScriptedDialogs() { FileDialogHost_Set(this); }
    ~ScriptedDialogs() override { FileDialogHost_Set(nullptr); }
    bool FileDialog_GetFile(const rFileDialogOptions& o, IFileDialogFilter* filter,
                            std::string& path) override {
        // Options and shown files are recorded before the throw and before the answer is looked
        // at, so a test can check them after a failed or cancelled dialog too.
        options = o;
        if (filter)
            for (const auto& f : offered)
                if (filter->FileDialog_Shows(f)) shown.push_back(f);
        if (throws) throw 1;
        // An empty answer stands for a cancelled dialog: the path is emptied and the result is
        // false.
        path = answer;
        return !answer.empty();
    }
    bool FileDialog_PutFile(const rFileDialogOptions& o, std::string& path) override {
        options = o;
        path = answer;
        return !answer.empty();
    }
    bool FileDialog_ChooseFolder(const rFileDialogOptions& o, std::string& path) override {
        options = o;
        path = answer;
        return !answer.empty();
    }
    std::string answer;
    bool throws = false;
    std::vector<std::string> offered, shown;
    rFileDialogOptions options;
};

class FileDialogsTest : public StorageTest {};

TEST_F(FileDialogsTest, FilterShowsFilesByExtensionOrType) {
    auto list = FilterList({".vrl", "VRlA", ".htm"});
    mRes->AddResource(kFilterType, 10 + 127, list.data(), Long(list.size()));
    // Entries with a dot match the end of the name without regard to case, and ".htm" also lets
    // "page.html" through. "VRlA" matches the file type, whatever the name. A name that is nothing
    // but the extension, ".vrl", is not shown.
    struct Case {
        const char* name;
        ULong type;
        bool shown;
    } cases[] = {{"Plan.vrl", 0, true},  {"Plan.VRL", FOUR_CC("TEXT"), true},
                 {"a.vr", 0, false},     {"any", FOUR_CC("VRlA"), true},
                 {"x.vrl", 0, true},     {".vrl", 0, false},
                 {"page.html", 0, true}, {"page.txt", 0, false}};
    cFilePkg pkg;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FInfo info;
        info.fdType = c.type;
        EXPECT_EQ(pkg.FilePkg_File_Meets_Filter(10, &info, S(c.name)), c.shown);
    }
    FInfo none;
    // No list, an empty list, or a kind below 1 show every file.
    EXPECT_TRUE(pkg.FilePkg_File_Meets_Filter(3, &none, S("a.vr")));
    EXPECT_TRUE(pkg.FilePkg_File_Meets_Filter(0, &none, S("a.vr")));
    auto empty = FilterList({});
    mRes->AddResource(kFilterType, 5 + 127, empty.data(), Long(empty.size()));
    EXPECT_TRUE(pkg.FilePkg_File_Meets_Filter(5, &none, S("a.vr")));
}

TEST_F(FileDialogsTest, DefaultCodesOfTheKinds) {
    struct Case {
        Int kind;
        ULong creator, type, wantCreator, wantType;
    } cases[] = {{11, 0, 0, FOUR_CC("????"), FOUR_CC("MPX ")},
                 {4, 0, 0, 0, FOUR_CC("TEXT")},
                 {12, FOUR_CC("ANON"), FOUR_CC("ANON"), FOUR_CC("????"), FOUR_CC("XML ")},
                 {14, 0, 0, FOUR_CC("????"), FOUR_CC("MPP ")},
                 {10, FOUR_CC("VRLA"), FOUR_CC("VRlA"), FOUR_CC("VRLA"), FOUR_CC("VRlA")},
                 {3, 0, 0, FOUR_CC("????"), FOUR_CC("????")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        cFilePkg pkg;
        pkg.FilePkg_Set_FileInfo_Type(c.kind, c.creator, c.type);
        EXPECT_EQ(pkg.FilePkg_Kind(), c.kind);
        EXPECT_EQ(pkg.FilePkg_FileInfo()->mCreator, c.wantCreator);
        EXPECT_EQ(pkg.FilePkg_FileInfo()->mType, c.wantType);
    }
}

TEST_F(FileDialogsTest, OpenDialogSetsTheFileOrLeavesItOnCancel) {
    INIT_FilePkg();
    auto list = FilterList({".vrl"});
    mRes->AddResource(kFilterType, 10 + 127, list.data(), Long(list.size()));
    std::string d = mRoot + "/docs";
    WriteFile(d + "/a.vrl", "x");
    WriteFile(d + "/b.txt", "y");
    ScriptedDialogs dialogs;
    // The last entry is the folder itself. It has no matching extension, yet it must pass the
    // filter, or the user could not move through folders.
    dialogs.offered = {d + "/a.vrl", d + "/b.txt", d};
    cFilePkg pkg;
    cStr before = S("kept");
    pkg.FilePkg_Set_FileName(&before);
    // No answer is set yet, so this is a cancel, and the name set before must survive it.
    EXPECT_FALSE(pkg.FilePkg_SFGetFile(10, false));
    EXPECT_EQ(U8(*pkg.FilePkg_FileInfo()->mName), "kept");
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{d + "/a.vrl", d}));
    EXPECT_EQ(dialogs.options.preferenceKey, FOUR_CC("Open"));
    EXPECT_FALSE(dialogs.options.multipleSelection);
    EXPECT_FALSE(FilePkg_ModalDialogIsRunning());

    // The host now throws although an answer is ready. The exception must end inside
    // FilePkg_SFGetFile as a plain false, again with the name untouched.
    dialogs.throws = true;
    dialogs.answer = d + "/a.vrl";
    EXPECT_FALSE(pkg.FilePkg_SFGetFile(10, false));
    EXPECT_EQ(U8(*pkg.FilePkg_FileInfo()->mName), "kept");

    dialogs.throws = false;
    ASSERT_TRUE(pkg.FilePkg_SFGetFile(10, false));
    EXPECT_EQ(U8(pkg.FilePkg_Path()), d + "/a.vrl");
    ASSERT_EQ(pkg.FilePkg_Open(10, false), 0);
    EXPECT_EQ(std::string(pkg.FilePkg_Data(), size_t(pkg.FilePkg_DataSize())), "x");
    pkg.FilePkg_Disp_Data();
}

TEST_F(FileDialogsTest, SaveAndFolderPromptsGiveFileInfos) {
    std::string d = mRoot + "/docs";
    WriteFile(d + "/z", "");
    ScriptedDialogs dialogs;
    EXPECT_EQ(cFilePkg::FilePkg_SFPUT_FileInfo(5, 0, 0, nullptr), nullptr);
    dialogs.answer = d + "/out.txt";
    cStr proposed = S("Report.txt");
    // Adopt takes over the returned object, which belongs to the caller; on a cancel, as above,
    // there is none.
    auto info =
        RetainPointer<cFileInfo>::Adopt(cFilePkg::FilePkg_SFPUT_FileInfo(5, 0, FOUR_CC("TEXT"), &proposed));
    ASSERT_NE(info.get(), nullptr);
    EXPECT_EQ(U8(dialogs.options.proposedName), "Report.txt");
    EXPECT_EQ(info->mCreator, 0u);
    EXPECT_EQ(info->mType, FOUR_CC("TEXT"));
    cStr full;
    info->FileInfo_FullPathName(&full, cFileInfo::kPathStylePOSIX);
    EXPECT_EQ(U8(full), d + "/out.txt");

    // For the folder prompt the answer is only a folder. The package joins its own file name to
    // it, so "arch.vrl" has to be set first and the path becomes docs/arch.vrl.
    dialogs.answer = d;
    cFilePkg pkg;
    cStr name = S("arch.vrl");
    pkg.FilePkg_Set_FileName(&name);
    ASSERT_TRUE(pkg.FilePkg_ChooseFolder(FOUR_CC("Arch")));
    EXPECT_EQ(dialogs.options.preferenceKey, FOUR_CC("Arch"));
    EXPECT_EQ(U8(pkg.FilePkg_Path()), d + "/arch.vrl");
}

// The save prompt hands the folder that its info names to the panel to start in: the folder of
// a file (made or not), or a folder itself; with no info the panel starts where the host likes.
TEST_F(FileDialogsTest, SavePromptStartsInTheFolderOfItsInfo) {
    const std::string d = mRoot + "/start";
    WriteFile(d + "/old.vrl", "");
    std::filesystem::create_directories(d + "/sub");
    auto infoOf = [](const std::string& path) {
        cStr p = S(path);
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        info->FileInfo_Validate_FSSpecFSRef(true);
        return info;
    };
    struct Case {
        const char* name;
        RetainPointer<cFileInfo> info;
        std::string folder;
    } cases[] = {
        {"a file", infoOf(d + "/old.vrl"), d},
        {"a folder", infoOf(d + "/sub"), d + "/sub"},
        {"a file not made yet", infoOf(d + "/sub/later.vrl"), d + "/sub"},
        {"no info", RetainPointer<cFileInfo>(), ""},
    };
    ScriptedDialogs dialogs;
    dialogs.answer = d + "/new.vrl";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.options = rFileDialogOptions();
        // The host replaces options whole, so "stale" can remain only if the prompt never reached
        // it. The case without an info therefore really tests that an empty folder was passed.
        dialogs.options.startFolder = "stale";
        cFilePkg pkg;
        ASSERT_TRUE(pkg.FilePkg_SFPutFile(19, nullptr, c.info.get(), nullptr));
        EXPECT_EQ(dialogs.options.startFolder, c.folder);
        EXPECT_EQ(U8(pkg.FilePkg_Path()), d + "/new.vrl");
    }
}

TEST(FileDialogs, NavServicesOnlyOnTheSystemsThatHaveThem) {
    // Both arguments must fit. The first has a lower and an upper bound, as 84999 and 101100 fail
    // where 100500 passes; the second fails at 0x010FFFFF.
    EXPECT_TRUE(ZOV_WantsNavServices(100500, 0x02000000));
    EXPECT_FALSE(ZOV_WantsNavServices(101100, 0x02000000));
    EXPECT_FALSE(ZOV_WantsNavServices(100500, 0x010FFFFF));
    EXPECT_FALSE(ZOV_WantsNavServices(84999, 0x02000000));
}

}  // namespace
