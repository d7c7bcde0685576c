/*
 * Saves real documents to a private folder and opens them again through the database manager,
 * checking the file's layout, its locking, the version gate, the password prompt and the handling
 * of damaged files. Most tests save a good file, change chosen bytes at known offsets, write it
 * back and compare the error, the prompts shown and the number of managed documents. The offsets
 * rest on one layout: a 28-byte version record, then a list of length-prefixed blocks ended by a
 * zero length, then the document and a trailer. Documents left open are released after each test,
 * since the manager is shared.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "package/PackageTestSupport.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/file/cFileInfo.h"
#include "support/ByteImage.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

using namespace pkgtest;
using ZOV::RetainPointer;

std::string VPlnDBFilePkgU8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The bytes are copied because many fields lie at offsets that do not suit their type, such as the
// Long at 10. The value is taken in the machine's own byte order, and the caller must make sure
// that offset plus the size of T stays inside b.
template <class T>
T At(const std::vector<char>& b, size_t offset) {
    T v{};
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
}

// Overwrites bytes in place and never grows the vector, so the field must already exist.
template <class T>
void Put(std::vector<char>& b, size_t offset, T v) {
    std::memcpy(b.data() + offset, &v, sizeof v);
}

class VPlnDBFilePkgTest : public testing::Test {
protected:
    // The loop takes position 1 again and again, because disposing of a document removes it from
    // the manager's list and the next one moves up. It ends when the list is empty.
    void TearDown() override {
        while (wDBMgr->ObjPosSrv_Num_Pos() > 0) wDBMgr->DBMgr_Disp_DB(wDBMgr->ObjPosSrv_Get_ID(1));
        // The preference flags are static and outlive the fixture, so a value set by one test
        // would change the locks of the next.
        cVPlnDBFilePkg::VPlnDBFilePkg_Set_PrefFlags(0);
    }

    // A new document, registered with the manager (which releases it at the end of the test).
    cVPlnDB* NewDoc() {
        cVPlnDB* doc = BUILD_VPlnDB(false);
        EXPECT_NE(doc, nullptr);
        return doc;
    }

    // A saved document's file; with a password of the kind and text when text is given.
    std::string Saved(const std::string& name, Int kind = 0, const char* text = nullptr) {
        // The document made here stays registered until TearDown. Tests that compare document
        // counts therefore take their starting count after calling this.
        const std::string path = mDir / name;
        auto pw = RetainPointer<cPassWord>::Adopt(new cPassWord);
        pw->PassWord_Set_Kind(kind);
        // Without text the kind is still set, but the password stays empty and the file opens
        // without a prompt.
        if (text) pw->PassWord_Set_Text(cStr(text));
        EXPECT_EQ(SaveAs(NewDoc(), path, pw.get()), 0);
        return path;
    }

    // The offset of the Long that ends the header list of a file written here.
    static size_t HeaderEnd(const std::vector<char>& b) { return 32 + size_t(At<Long>(b, 28)); }

    // Members are destroyed after TearDown has run, so the documents are released before the
    // folder object goes.
    testsupport::TempDir mDir{"vantrel-pkg"};
};

}  // namespace

TEST_F(VPlnDBFilePkgTest, NewDocumentsGetTheDocumentPackage) {
    cVPlnDB* doc = NewDoc();
    auto* pkg = dynamic_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg());
    ASSERT_NE(pkg, nullptr);
    EXPECT_EQ(pkg->mFileKind, 10);
    // The creator and type codes differ only in the case of the third letter; swapping them would
    // be easy to overlook.
    EXPECT_EQ(pkg->FilePkg_FileInfo()->mCreator, FOUR_CC("VRLA"));
    EXPECT_EQ(pkg->FilePkg_FileInfo()->mType, FOUR_CC("VRlA"));
    EXPECT_EQ(pkg->OFilePkg_BlockSize(), 1024);
    EXPECT_FALSE(pkg->FilePkg_HasPassword());
    EXPECT_TRUE(pkg->VPlnDBFilePkg_PassWord()->PassWord_Text().Str_Empty());
}

TEST_F(VPlnDBFilePkgTest, DenyWriteLockFollowsTheArgumentAndThePreference) {
    struct Case {
        bool lock;
        ULong prefs;
        bool want;
    } cases[] = {{true, 0, true}, {false, 0, false}, {true, 0x40, false}, {true, 0x01, true}};
    // With the lock asked for, flag 0x40 turns it off while 0x01 has no effect on it. The flags
    // are set before the package is made, and no case makes the package read-only.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lock << " " << c.prefs);
        cVPlnDBFilePkg::VPlnDBFilePkg_Set_PrefFlags(c.prefs);
        auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(c.lock));
        EXPECT_EQ(pkg->FilePkg_DenyWrite(), c.want);
        EXPECT_FALSE(pkg->mReadOnly);
    }
}

// A new document's first save leaves its file locked the way an opened one is: while it is open,
// the file cannot be opened a second time.
TEST_F(VPlnDBFilePkgTest, SavedNewDocumentCannotBeOpenedASecondTime) {
    cVPlnDB* doc = NewDoc();
    auto* pkg = static_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg());
    EXPECT_TRUE(pkg->FilePkg_DenyWrite());
    const std::string path = mDir / "new plan.vrl";
    cStr p;
    p.Str_Cpy(path);
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    // The file info and the object must both be set before the save: the first says where to
    // write, the second what to write.
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, false, true);
    pkg->OFilePkg_Set_Object(doc);
    ASSERT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
    // The save leaves the file open, and this held reference is what makes the second open below
    // report busy.
    EXPECT_NE(pkg->FilePkg_FileRef(), 0);
    EXPECT_EQ(pkg->FilePkg_Reopen_Err(), 0);

    const Long before = ManagedCount();
    cVPlnDB* second = nullptr;
    EXPECT_EQ(Open(path, &second), cFilePkg::kErr_Busy);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(ManagedCount(), before);

    // Closed, it opens again.
    wDBMgr->DBMgr_Close_DB(doc);
    // This works only because the first document was closed just before, which gave up its lock.
    EXPECT_EQ(Open(path, &second), 0);
    EXPECT_NE(second, nullptr);
}

TEST_F(VPlnDBFilePkgTest, FilterTakesTheDocumentTypeCode) {
    auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    FInfo info;
    info.fdType = FOUR_CC("VRlA");
    // The name has no extension, so the match rests on the type code alone.
    EXPECT_TRUE(pkg->FilePkg_File_Meets_Filter(10, &info, cStr("any name")));
}

// Version record, header list (the password block, then 0) and the document's record head.
TEST_F(VPlnDBFilePkgTest, WrittenFileStartsWithTheVersionRecordAndThePasswordBlock) {
    const std::vector<char> b = ReadBytes(Saved("plan.vrl", 1, "Secret42"));
    ASSERT_GT(b.size(), size_t(100));
    // The first Long is the record's whole length, itself included: 4 + 4 for length and format, 1
    // + 1 for two bytes, 4 for a Long and 14 for seven Ints make 28.
    EXPECT_EQ(At<Long>(b, 0), 28);
    EXPECT_EQ(At<Long>(b, 4), 139);
    EXPECT_EQ(b[8], 2);
    EXPECT_EQ(b[9], 0);
    EXPECT_EQ(At<Long>(b, 10), 9419);
    const Int lib[7] = {12, 8, 0, 0, 0, 0, 16};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(At<Int>(b, 14 + 2 * size_t(i)), lib[i]) << i;
    const Long block = At<Long>(b, 28);
    ASSERT_GT(block, 12);
    // The block opens with the password's 6-byte head, a Long 0 and the Int 717. Its version
    // follows at 38 and its kind at 42.
    EXPECT_EQ(At<Long>(b, 32), 0);
    EXPECT_EQ(At<Int>(b, 36), 717);
    EXPECT_EQ(At<ULong>(b, 38), 2u);
    EXPECT_EQ(At<Int>(b, 42), 1);
    const size_t end = HeaderEnd(b);
    // This zero ends the header list. The document's own head comes next in the same form as the
    // password's, a Long 0 and then the Int 300.
    EXPECT_EQ(At<Long>(b, end), 0);
    EXPECT_EQ(At<Long>(b, end + 4), 0);
    EXPECT_EQ(At<Int>(b, end + 8), 300);
    // The trailer closes the file.
    EXPECT_EQ(At<ULong>(b, b.size() - 4), 0xBFD4B9F7u);
    // The text is stored enciphered.
    EXPECT_EQ(std::string(b.begin(), b.end()).find("Secret42"), std::string::npos);
}

// Older formats pass the gate into the document's reader, which reads the older stored forms:
// a 139 file with an older format number in its version record is not one of them.
constexpr Int kPastGate = 1;

// Only format 139 opens directly. Formats 136 to 138 ask first and go on unless cancelled, while
// 135 and 140 are refused with 13. A quiet open gives the same result with no prompt. An unknown
// machine type is refused with 16 before the format counts, as the case with 'x' and 140 shows.
TEST_F(VPlnDBFilePkgTest, VersionGate) {
    const std::vector<char> good = ReadBytes(Saved("good.vrl"));
    struct Case {
        const char* name;
        int machType;
        Long format;
        bool quiet;
        bool cancel;
        Int want;
        std::vector<std::string> shown;
    } cases[] = {
        {"current", 2, 139, false, false, 0, {}},
        {"138 asked, OK", 2, 138, false, false, kPastGate, {"cancel 801/104"}},
        {"137 asked, OK", 2, 137, false, false, kPastGate, {"cancel 801/104"}},
        {"136 asked, cancelled", 2, 136, false, true, -1, {"cancel 801/104"}},
        {"136 quiet", 2, 136, true, false, kPastGate, {}},
        {"135", 2, 135, false, false, 13, {"ok 801/83"}},
        {"135 quiet", 2, 135, true, false, 13, {}},
        {"140", 2, 140, false, false, 13, {"ok 801/68"}},
        {"140 quiet", 2, 140, true, false, 13, {}},
        {"121", 2, 121, false, false, 13, {"ok 801/56"}},
        {"123", 2, 123, false, false, 13, {"ok 801/56"}},
        {"126", 2, 126, false, false, 13, {"ok 801/56"}},
        {"126 quiet", 2, 126, true, false, 13, {}},
        {"PC 70", 1, 70, false, false, 15, {}},
        {"Mac 49", 0, 49, false, false, 14, {}},
        {"PC 49", 1, 49, false, false, 15, {}},
        {"native 49", 2, 49, false, false, 14, {}},
        // No machine this program knows: a text file, or no document at all; the open says so.
        {"machine 3", 3, 139, false, false, 16, {}},
        {"machine 'x'", 'x', 140, false, false, 16, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> bytes;
        // Types from 2 up, 'x' included, reuse the good file with the format at 4 and the machine
        // byte at 8 replaced. Types 0 and 1 need only a version record, big-endian for 0, since
        // the gate refuses them before anything else is read.
        if (c.machType >= 2) {
            bytes = good;
            Put<Long>(bytes, 4, c.format);
            bytes[8] = char(c.machType);
        } else {
            bytes = ImageBytes(c.machType == 0).version(c.machType, int(c.format)).bytes();
        }
        const std::string path = mDir / (std::string("gate-") + c.name);
        WriteBytes(path, bytes);
        ScriptedPrompts prompts;
        // The answer is queued even for cases that show no prompt. It cannot reach the next case,
        // because prompts is made anew each time.
        prompts.cancelAnswers.push_back(c.cancel);
        const Long before = ManagedCount();
        cVPlnDB* doc = nullptr;
        const Int err = Open(path, &doc, c.quiet);
        if (c.want == kPastGate) {
            // The file is not a true older document, so some error must follow. What matters is
            // that it is none of the gate's own results.
            for (Int gate : {Int(0), Int(-1), Int(13), Int(14), Int(15)}) EXPECT_NE(err, gate);
            RetainPointer<cVPlnDBFilePkg> held = PackageOf(path);
            // A second open, on a package the test holds itself, lets its state be examined after
            // the failure. The prompts are compared only later, so this open must not add one.
            EXPECT_NE(held->FilePkg_Open(10, true), 0);
            EXPECT_TRUE(held->VPlnDBFilePkg_OlderFormat());
            EXPECT_EQ(held->OFilePkg_Object(), nullptr);
        } else {
            EXPECT_EQ(err, c.want);
        }
        EXPECT_EQ(prompts.shown, c.shown);
        EXPECT_EQ(ManagedCount(), before + (err == 0 ? 1 : 0));
        if (doc) wDBMgr->DBMgr_Close_DB(doc);
    }
}

TEST_F(VPlnDBFilePkgTest, PasswordPromptOnOpening) {
    // Kind 0 needs the right text, kind 1 also lets the user open read-only without it, and kind 2
    // does not ask. The first number of an answer is 1 for a typed text and 2 for read-only. With
    // no answers queued, the prompt counts as cancelled.
    struct Case {
        const char* name;
        Int kind;
        const char* text;
        bool readOnly;
        std::vector<std::pair<Int, std::string>> answers;
        Int want;
        std::vector<std::string> shown;
        bool openedReadOnly;
    } cases[] = {
        {"kind 1, right", 1, "Secret42", false, {{1, "Secret42"}}, 0, {"password ro=11 wrong=0"}, false},
        {"kind 0, wrong then right",
         0,
         "Secret42",
         false,
         {{1, "secret42"}, {1, "Secret42"}},
         0,
         {"password ro=10 wrong=0", "password ro=10 wrong=1"},
         false},
        {"kind 0, cancelled", 0, "Secret42", false, {}, -1, {"password ro=10 wrong=0"}, false},
        {"kind 0, read-only is not enabled",
         0,
         "Secret42",
         false,
         {{2, ""}},
         -1,
         {"password ro=10 wrong=0"},
         false},
        {"kind 1, read-only", 1, "Secret42", false, {{2, ""}}, 0, {"password ro=11 wrong=0"}, true},
        {"kind 1, already read-only", 1, "Secret42", true, {}, 0, {}, true},
        {"kind 2", 2, "Secret42", false, {}, 0, {}, false},
        {"kind 0, no text", 0, nullptr, false, {}, 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Saved(std::string("pw-") + c.name, c.kind, c.text);
        ScriptedPrompts prompts;
        for (const auto& a : c.answers) prompts.passwordAnswers.push_back(a);
        const Long before = ManagedCount();
        // The package is passed to the manager as a raw pointer, so the test gives up its own
        // reference first. The lock flags have to be set before the open.
        cVPlnDBFilePkg* pkg = PackageOf(path).release();
        pkg->FilePkg_Set_Lock_Flags(true, c.readOnly);
        cDB* db = nullptr;
        EXPECT_EQ(wDBMgr->DBMgr_Open_DB(pkg, false, true, &db, true), c.want);
        EXPECT_EQ(prompts.shown, c.shown);
        EXPECT_EQ(ManagedCount(), before + (c.want == 0 ? 1 : 0));
        // A refused open gives no document, so neither db nor pkg is touched after this point.
        if (c.want != 0) continue;
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->DB_FilePkg(), pkg);
        EXPECT_EQ(pkg->mReadOnly, c.openedReadOnly);
        // A read-only document keeps no file open; a writable one keeps its lock.
        EXPECT_EQ(pkg->FilePkg_FileRef() != 0, !c.openedReadOnly);
        EXPECT_EQ(pkg->VPlnDBFilePkg_PassWord()->PassWord_Kind(), c.kind);
        EXPECT_EQ(VPlnDBFilePkgU8(pkg->VPlnDBFilePkg_PassWord()->PassWord_Text()), c.text ? c.text : "");
        EXPECT_EQ(pkg->FilePkg_HasPassword(), c.text != nullptr);
        wDBMgr->DBMgr_Close_DB(db);
    }
}

// Reverting: the new package copies the file info and the password, and ignores the password
// on its next read.
TEST_F(VPlnDBFilePkgTest, CopiedAndIgnoredPasswordReopensWithoutAsking) {
    const std::string path = Saved("revert.vrl", 0, "Secret42");
    ScriptedPrompts prompts;
    prompts.passwordAnswers.push_back({1, "Secret42"});
    cVPlnDB* doc = nullptr;
    ASSERT_EQ(Open(path, &doc), 0);
    auto* first = static_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg());
    // The first open asked once. Emptying the list makes the later check cover the reopening
    // alone.
    prompts.shown.clear();

    cVPlnDBFilePkg* again = NEW_VPlnDBFilePkg(false);
    again->VPlnDBFilePkg_Copy_Info(first);
    // Copying a package onto itself must leave its path and password as they were; a copy that
    // cleared the target first would lose both.
    again->VPlnDBFilePkg_Copy_Info(again);
    EXPECT_EQ(VPlnDBFilePkgU8(again->FilePkg_Path()), VPlnDBFilePkgU8(first->FilePkg_Path()));
    EXPECT_EQ(VPlnDBFilePkgU8(again->VPlnDBFilePkg_PassWord()->PassWord_Text()), "Secret42");
    again->VPlnDBFilePkg_Ignore_PassWrd();
    // A writable document keeps its file open, and a file held that way cannot be opened again, so
    // the first package lets go before the second one opens it.
    first->FilePkg_Close_File();
    cDB* db = nullptr;
    ASSERT_EQ(wDBMgr->DBMgr_Open_DB(again, false, true, &db, true), 0);
    EXPECT_TRUE(prompts.shown.empty());
    // The password read is the file's, and the next read asks again.
    EXPECT_FALSE(again->VPlnDBFilePkg_PassWord()->PassWord_Ignore());
    EXPECT_EQ(VPlnDBFilePkgU8(again->VPlnDBFilePkg_PassWord()->PassWord_Text()), "Secret42");

    again->VPlnDBFilePkg_Clear_PassWrd();
    EXPECT_EQ(again->VPlnDBFilePkg_PassWord()->PassWord_Kind(), 0);
    EXPECT_FALSE(again->FilePkg_HasPassword());
}

TEST_F(VPlnDBFilePkgTest, HeaderBlocksAfterThePasswordAreSkipped) {
    const std::string path = Saved("blocks.vrl", 2, "Secret42");
    std::vector<char> b = ReadBytes(path);
    const size_t end = HeaderEnd(b);
    // Two further blocks of 5 and 3 bytes, each after its length, add 16 bytes in front of the
    // zero that ends the list. A reader that misjudged one length would take the document's start
    // from the wrong place.
    std::vector<char> extra =
        ImageBytes(false).i32(5).raw({'a', 'b', 'c', 'd', 'e'}).i32(3).raw({1, 2, 3}).bytes();
    b.insert(b.begin() + long(end), extra.begin(), extra.end());
    WriteBytes(path, b);
    cVPlnDB* doc = nullptr;
    ASSERT_EQ(Open(path, &doc), 0);
    auto* pkg = static_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg());
    EXPECT_EQ(pkg->VPlnDBFilePkg_PassWord()->PassWord_Kind(), 2);
}

// A header list whose first length is 0 has no password block: the package's password stays.
TEST_F(VPlnDBFilePkgTest, EmptyHeaderListKeepsThePackagesPassword) {
    const std::string path = Saved("nopw.vrl", 1, "Secret42");
    std::vector<char> b = ReadBytes(path);
    // Removes the password's length and its bytes but leaves the closing zero, which moves to 28
    // and becomes the first length read.
    b.erase(b.begin() + 28, b.begin() + long(HeaderEnd(b)));
    WriteBytes(path, b);
    RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(path);
    // Kind and text differ from those the file was saved with, so the checks below can tell which
    // password survived.
    pkg->VPlnDBFilePkg_PassWord()->PassWord_Set_Kind(2);
    pkg->VPlnDBFilePkg_PassWord()->PassWord_Set_Text(cStr("kept"));
    cVPlnDBFilePkg* raw = pkg.release();
    cDB* db = nullptr;
    ASSERT_EQ(wDBMgr->DBMgr_Open_DB(raw, false, true, &db, true), 0);
    EXPECT_EQ(raw->VPlnDBFilePkg_PassWord()->PassWord_Kind(), 2);
    EXPECT_EQ(VPlnDBFilePkgU8(raw->VPlnDBFilePkg_PassWord()->PassWord_Text()), "kept");
}

// A header length past the end of the file fails the open before anything is allocated or read
// as the document; no failed open leaves a document with the manager (or in memory).
TEST_F(VPlnDBFilePkgTest, DamagedFilesFailAndLeaveNoDocument) {
    const std::vector<char> good = ReadBytes(Saved("damage.vrl", 1, "Secret42"));
    const size_t end = HeaderEnd(good);
    struct Case {
        const char* name;
        std::vector<char> bytes;
        Int want;  // 0: any error
    };
    std::vector<Case> cases;
    {
        std::vector<char> b = good;
        Put<Long>(b, 28, 0x7FFFFFF0);
        cases.push_back({"password block longer than the file", b, RWBf_Err_BadCount});
    }
    {
        std::vector<char> b = good;
        Put<Long>(b, 28, Long(b.size()) - 28);
        cases.push_back({"password block one byte past the end", b, RWBf_Err_BadCount});
    }
    {
        std::vector<char> b = good;
        // The zero that ended the list now reads as the length of a second block, far larger than
        // the file.
        Put<Long>(b, end, 0x40000000);
        cases.push_back({"second block longer than the file", b, RWBf_Err_BadCount});
    }
    {
        std::vector<char> b = good;
        // The length is set to 5 and everything from 32 + 5 = 37 to the list's closing zero is
        // removed. The list stays well formed, but the block ends inside the record's 6-byte head.
        Put<Long>(b, 28, 5);
        b.erase(b.begin() + 37, b.begin() + long(end));
        cases.push_back({"password block too short for its record", b, RWBf_Err_EOF});
    }
    {
        // The trailer's body length (big-endian, before the magic) claims more than the file.
        std::vector<char> b = good;
        const size_t at = b.size() - 8;
        // Only the highest byte changes, which makes the claimed length at least 0x40000000.
        b[at] = 0x40;
        cases.push_back({"trailer longer than the file", b, -1});
    }
    // Forty bytes leave just 8 of the password block, whose length still promises more than 12.
    cases.push_back({"cut in the header list", std::vector<char>(good.begin(), good.begin() + 40), 0});
    cases.push_back(
        {"cut in the document", std::vector<char>(good.begin(), good.begin() + long(end) + 400), 0});
    {
        // Just before the trailer, whose length depends on the computed properties: its body
        // length stands big-endian before the magic.
        const size_t at = good.size() - 8;
        const size_t body = (size_t(uint8_t(good[at])) << 24) | (size_t(uint8_t(good[at + 1])) << 16) |
                            (size_t(uint8_t(good[at + 2])) << 8) | size_t(uint8_t(good[at + 3]));
        // Keeps the unsigned subtraction below from wrapping. A body of 200 bytes takes 228 off
        // the end: the body, the 8 bytes of length and magic, and 20 more.
        ASSERT_LT(body + 28, good.size());
        cases.push_back({"cut before the document's end",
                         std::vector<char>(good.begin(), good.begin() + long(good.size() - body - 28)), 0});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = mDir / "damaged.vrl";
        WriteBytes(path, c.bytes);
        ScriptedPrompts prompts;
        // The file has a kind 1 password, so cases whose password block is intact may ask for it.
        // The right answer makes sure that the damage, not the password, causes the failure.
        prompts.passwordAnswers.push_back({1, "Secret42"});
        const Long before = ManagedCount();
        cVPlnDB* doc = nullptr;
        const Int err = Open(path, &doc);
        if (c.want)
            EXPECT_EQ(err, c.want);
        else
            EXPECT_NE(err, 0);
        EXPECT_EQ(doc, nullptr);
        EXPECT_EQ(ManagedCount(), before);
    }
}

TEST_F(VPlnDBFilePkgTest, WritingWithoutADocumentFails) {
    const std::string path = mDir / "none.vrl";
    RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(path);
    // The package has a path but was never given an object, so the save returns 3.
    EXPECT_EQ(pkg->FilePkg_Save_To_Disk(), 3);
}
