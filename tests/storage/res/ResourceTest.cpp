/*
 * Tests the resource locator (paths, a flag and a table of numbered lines), the resources loaded
 * from loose files listed in an index, and the record names built from templates in those
 * resources. Locator state is turned into bytes by one helper and read back by another, while a
 * third composes big-endian input by hand, so that reading doesn't depend on what the current
 * writer produces. Tests on the fixture keep their files under its root folder and reach the
 * application through mApp. The base-path and application-template tests run without the fixture,
 * and the latter creates its own application objects.
 */
#include <filesystem>

#include "core/mem/cHdl.h"
#include "core/stream/cExpRWBf.h"
#include "storage/StorageFixture.h"
#include "storage/appdata/StandardFolders.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResLoctr.h"

using namespace storage_test;
namespace fs = std::filesystem;

namespace {

class ResourceTest : public StorageTest {
protected:
    // Must match the place where the build keeps its record. Otherwise the existence check fails,
    // and a record planted by a test would go unread.
    std::string RecordPath() { return mRoot + "/share/vantrel-schedule/Name1000.ext"; }
};

// Returns a copy of the bytes, since the stream that holds them ends with this function. The check
// inside is an EXPECT because gtest's ASSERT macros can't be used in a function that returns a
// value.
std::vector<char> StoredForm(cResLoctr& loc) {
    cExpRWBf s;
    INIT_NEW_RWBf(&s, 512, true, MachineType_Native);
    EXPECT_EQ(loc.ResLoctr_ApndTo_RWBf(&s), 0);
    s.RWBf_Flush_Blk();
    return std::vector<char>(s.RWBf_Data(), s.RWBf_Data() + s.RWBf_Length());
}

// The writer argument gives the byte order of the input, so a form made on another machine type
// can be read here.
void ReadForm(cResLoctr& loc, const std::vector<char>& bytes, MachineType writer) {
    cExpRWBf s;
    INIT_NEW_RWBf(&s, 512, false, writer);
    s.RWBf_Set_DataHdl(DATA_TO_HDL(bytes.data(), 0, Long(bytes.size())), Long(bytes.size()));
    EXPECT_EQ(loc.ResLoctr_GetFrom_RWBf(&s), 0);
}

// Big-endian stored string of ASCII text.
void PutBE(std::vector<char>& b, const std::string& text) {
    // For "L" the bytes are 0 1, then 0 0 0 2 as the length, then 0 'L'. The length counts bytes,
    // not characters, hence the doubling.
    b.push_back(0);
    b.push_back(1);
    Long n = Long(text.size() * 2);
    for (int s = 24; s >= 0; s -= 8) b.push_back(char(n >> s));
    for (char c : text) {
        b.push_back(0);
        b.push_back(c);
    }
}

}  // namespace

TEST(ResourceLocator, BaseFromTheApplicationPath) {
    struct Case {
        const char* app;
        const char* base;
        const char* folder;
    } cases[] = {
        {"/Dev/App/BuildOutput/English/Release/App.app", "/Dev/App/", "/Dev/App/Resources/"},
        {"/usr/bin/vantrel-schedule", "", "Resources/"},
        {"/Dev/App/BuildOutput/English/Debug/App.app", "", "Resources/"},
    };
    // Only the Release path yields a base: "/Dev/App/BuildOutput/English/Release/App.app" is cut
    // to "/Dev/App/". The others give an empty base, which makes the resource folder relative.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.app);
        cStr base, folder;
        cResLoctr::ResLoctr_Base_From_AppPath(S(c.app), &base);
        EXPECT_EQ(U8(base), c.base);
        cStr ui = S(U8(base) + "Resources/Common/UI/");
        cResLoctr::ResLoctr_ResourceFolder(ui, &folder);
        EXPECT_EQ(U8(folder), c.folder);
    }
    // The folder name matches in lower case too, and the result ends right after it. A path
    // without that folder empties the output, which still holds "/x/resources/" from the call
    // before.
    cStr folder;
    cResLoctr::ResLoctr_ResourceFolder(S("/x/resources/common/ui/"), &folder);
    EXPECT_EQ(U8(folder), "/x/resources/");
    cResLoctr::ResLoctr_ResourceFolder(S("/x/Other/"), &folder);
    EXPECT_TRUE(folder.Str_Empty());
}

TEST_F(ResourceTest, BuildWritesTheRecordAndKeepsItsTable) {
    // The test program does not run from a build-output folder: the paths are relative.
    std::unique_ptr<cResLoctr> loc(cResLoctr::ResLoctr_Build_From_Appdata(false));
    EXPECT_EQ(U8(*loc->mCommonResPath), "Resources/Common/");
    EXPECT_EQ(U8(*loc->mCommonResPath2), "Resources/Common/");
    EXPECT_EQ(U8(*loc->mUIResPath), "Resources/Common/UI/");
    ASSERT_TRUE(fs::exists(RecordPath()));
    std::string record = ReadFile(RecordPath());
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record[0], char(2));

    loc->mFlag = true;
    loc->ResLoctr_Add_Line(3, -4, S("line text"));
    EXPECT_EQ(loc->ResLoctr_Write_To_Appdata(), 0);
    std::unique_ptr<cResLoctr> again(cResLoctr::ResLoctr_Build_From_Appdata(false));
    EXPECT_TRUE(again->mFlag);
    // Stops the test here if the table is empty, because the line pointer is dereferenced next.
    // Line numbers start at 1.
    ASSERT_EQ(again->mNumLines, 1);
    auto* line = reinterpret_cast<rResLoctrLine*>(again->L_Ptr(1));
    EXPECT_EQ(line->first, 3);
    EXPECT_EQ(line->second, -4);
    EXPECT_EQ(U8(*line->text), "line text");

    // Passing true ignores the stored record: the flag and the line written above don't come back.
    std::unique_ptr<cResLoctr> fresh(cResLoctr::ResLoctr_Build_From_Appdata(true));
    EXPECT_FALSE(fresh->mFlag);
    EXPECT_EQ(fresh->mNumLines, 0);
}

TEST_F(ResourceTest, StoredFormVersionsAndByteOrders) {
    cResLoctr loc;
    loc.mFlag = true;
    loc.mCommonResPath->Str_Cpy("/a/");
    loc.mCommonResPath2->Str_Cpy("/b/");
    loc.mUIResPath->Str_Cpy("/c/");
    loc.ResLoctr_Add_Line(1, 2, S("one"));
    loc.ResLoctr_Add_Line(-1, 7, S(""));
    cResLoctr back;
    ReadForm(back, StoredForm(loc), MachineType_Native);
    EXPECT_TRUE(back.mFlag);
    EXPECT_EQ(U8(*back.mUIResPath), "/c/");
    ASSERT_EQ(back.mNumLines, 2);
    EXPECT_EQ(reinterpret_cast<rResLoctrLine*>(back.L_Ptr(2))->second, 7);
    // Comparing the bytes of both forms also covers what isn't checked singly, such as the empty
    // text of the second line.
    EXPECT_EQ(StoredForm(back), StoredForm(loc));

    // Version 1, written big-endian: no UI path, which becomes the second common path.
    std::vector<char> v1 = {0, 1, 1};
    PutBE(v1, "/old/");
    PutBE(v1, "/old2/");
    // A four-byte line count of 1, then the line's two numbers, 5 and 6, in two bytes each; its
    // text follows.
    v1.insert(v1.end(), {0, 0, 0, 1, 0, 5, 0, 6});
    PutBE(v1, "L");
    cResLoctr old;
    ReadForm(old, v1, MachineType_Mac);
    EXPECT_EQ(U8(*old.mCommonResPath), "/old/");
    EXPECT_EQ(U8(*old.mUIResPath), "/old2/");
    ASSERT_EQ(old.mNumLines, 1);
    EXPECT_EQ(reinterpret_cast<rResLoctrLine*>(old.L_Ptr(1))->first, 5);

    // Such a record in the store: the build replaces the UI path.
    std::string record(1, char(0));
    record.append(v1.begin(), v1.end());
    WriteFile(RecordPath(), record);
    std::unique_ptr<cResLoctr> built(cResLoctr::ResLoctr_Build_From_Appdata(false));
    EXPECT_EQ(U8(*built->mUIResPath), "Resources/Common/UI/");
    // The one line shows that the record was read, as a newly made locator has none.
    EXPECT_EQ(built->mNumLines, 1);
}

TEST_F(ResourceTest, ValidateRebuildsOnlyWhatIsMissing) {
    cResLoctr loc;
    const std::string a = mRoot + "/r/Common/", ui = mRoot + "/r/Common/UI/";
    // Creates both folders, since the UI folder lies inside the common one.
    fs::create_directories(ui);
    loc.mCommonResPath->Str_Cpy(a);
    loc.mCommonResPath2->Str_Cpy(a);
    loc.mUIResPath->Str_Cpy(ui);
    loc.ResLoctr_Validate(0x0100, true);
    EXPECT_EQ(U8(*loc.mUIResPath), ui);
    // One missing common path is enough to replace the UI path, even though the UI folder exists.
    // Both common paths keep their values.
    loc.mCommonResPath2->Str_Cpy(mRoot + "/missing/");
    loc.ResLoctr_Validate(0x0100, true);
    EXPECT_EQ(U8(*loc.mUIResPath), "Resources/Common/UI/");
    EXPECT_EQ(U8(*loc.mCommonResPath), a);
    EXPECT_EQ(U8(*loc.mCommonResPath2), mRoot + "/missing/");
}

TEST_F(ResourceTest, LooseFileResources) {
    const std::string dir = mRoot + "/share/vantrel-schedule/Resources";
    WriteFile(dir + "/index.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resources>\n"
              "  <resource type=\"ST\" id=\"132\" file=\"strings/names.txt\" format=\"lines\"/>\n"
              "  <resource type=\"0x1234\" id=\"7\" file=\"raw.bin\"/>\n"
              "  <resource type=\"FF\" id=\"137\" file=\"filters/list.txt\" format=\"cstrings\"/>\n"
              "  <resource type=\"7\" id=\"9380\" file=\"strings/labels.txt\" format=\"legacylines\"/>\n"
              "  <resource type=\"9\" id=\"1\" file=\"../../secret\"/>\n"
              "  <resource type=\"9\" id=\"2\" file=\"/etc/passwd\"/>\n"
              "</resources>\n");
    WriteFile(dir + "/strings/names.txt", "Prefs^.dat\r\nSecond^\n\nFourth");
    WriteFile(dir + "/raw.bin", std::string("\x01\x00\x02", 3));
    WriteFile(dir + "/filters/list.txt", "# kind 10\n.vrl\r\n\n'VRlA'\n'MPX '\n''\n'#'\nlast");
    WriteFile(dir + "/strings/labels.txt", "\nPage\r\n'of '\n''\nlast");
    // This is where "../../secret" leads from the resource folder. The file exists, so the failed
    // lookup below comes from its path and not from a missing file.
    WriteFile(mRoot + "/share/secret", "no");
    EXPECT_EQ(cFileAppResources::FindResourceFolder(), dir);

    cFileAppResources res;
    ASSERT_TRUE(res.Load(dir));
    EXPECT_TRUE(res.FindResource(0x1234, 7));
    EXPECT_FALSE(res.FindResource(9, 1));
    EXPECT_FALSE(res.FindResource(9, 2));
    EXPECT_EQ(res.GetResource(9, 1), nullptr);
    char* raw = res.GetResource(0x1234, 7);
    ASSERT_NE(raw, nullptr);
    // The size must come from the resource itself, as the data holds a zero byte, and it has to be
    // asked for before the resource is freed.
    EXPECT_EQ(std::string(raw, size_t(res.SizeResource(raw))), std::string("\x01\x00\x02", 3));
    res.FreeResource(raw);
    // Comment and empty lines are left out; quotes keep the spaces at an entry's end.
    char* list = res.GetResource(Int(('F' << 8) | 'F'), 137);
    ASSERT_NE(list, nullptr);
    // Two bytes of count, 5, then the entries, each ended by a zero: 2 + 5 + 5 + 5 + 2 + 5 = 24.
    // The quoted empty entry is dropped too, while the quotes around # keep it from being taken as
    // a comment.
    EXPECT_EQ(std::string(list, size_t(res.SizeResource(list))),
              std::string("\0\5.vrl\0VRlA\0MPX \0#\0last\0", 24));
    res.FreeResource(list);

    // Through the application object, as the record names read it.
    ASSERT_TRUE(InstallFileResources(mApp.get()));
    cStr out;
    // The id replaces the caret and is padded to four digits, so 1 becomes 0001. A template
    // without a caret, such as "Fourth", gets the id at its end, and an empty one in the list
    // gives -1.
    EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&out, 1, 2750), 0);
    EXPECT_EQ(U8(out), "Prefs2750.dat");
    EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&out, 2, 1), 0);
    EXPECT_EQ(U8(out), "Second0001");
    EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&out, 3, 1), -1);
    EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&out, 4, 1), 0);
    EXPECT_EQ(U8(out), "Fourth0001");
    // A list of the older stored form keeps every line as an entry; quotes keep the blanks. (Its
    // id is not a shipped one: lists read by type and id stay cached for the process.)
    const char* const labels[] = {"", "Page", "of ", "", "last", ""};
    // The file has five lines; index 6 lies past the end and gives empty text.
    for (Int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        out.Str_Get_From_Res(7, 9380, i);
        EXPECT_EQ(U8(out), labels[i - 1]);
    }

    WriteFile(dir + "/index.xml", "<resources><resource");
    cFileAppResources broken;
    EXPECT_FALSE(broken.Load(dir));
}

// A record type of 0 or less takes its name template from the application object, none by
// default; the id then goes into it as into a listed one.
TEST(AppDataTypeStr, TypesBelowOneAskTheApplication) {
    struct TemplateApp : cUApp {
        void UApp_Get_AppData_TypeStr(cStr* out, Int type, Int) override {
            if (out) out->Str_Cpy(type == 0 ? "Own^.dat" : "");
        }
    };
    // Starts with text so that a result left unwritten would show.
    cStr out("stale");
    {
        cUApp plain;
        // An empty template is no error here, unlike an empty line in the list: the name is the
        // padded id alone.
        EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&out, 0, 3), 0);
        EXPECT_EQ(U8(out), "0003");
    }
    TemplateApp app;
    ASSERT_EQ(wUApp, &app);
    EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&out, 0, 12), 0);
    EXPECT_EQ(U8(out), "Own0012.dat");
    // An id of 0 isn't inserted, so the caret stays in the name.
    EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&out, 0, 0), 0);
    EXPECT_EQ(U8(out), "Own^.dat");
}

TEST_F(ResourceTest, ShippedResourcesNameEveryRecordType) {
    cFileAppResources res;
    ASSERT_TRUE(res.Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
    auto app = std::make_unique<cFileAppResources>();
    ASSERT_TRUE(app->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
    // The application takes over the resources; the local pointer is empty afterwards.
    mApp->UApp_Set_Resources(std::move(app));
    for (Int type : {1, 3, 4, 6}) {
        SCOPED_TRACE(type);
        cStr out;
        EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&out, type, 1000), 0);
        // 1000 already has four digits, so it appears unpadded wherever the template puts it.
        EXPECT_NE(U8(out).find("1000"), std::string::npos);
    }
}
