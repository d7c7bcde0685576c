// The host program run from the build tree on hand-made files, on trailers written by the
// application's own document-properties writer and on documents saved by the application.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ImporterTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/settings/cDocProperties.h"
#include "package/PackageTestSupport.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileRefNums.h"
#include "support/ByteImage.h"
#include "support/TempDir.h"

namespace {

using mdtest::Prefixed;
using mdtest::Trailer;

// The stream must be closed before the host, a separate process, reads the file; leaving this
// function does that.
void MdImportHostSpill(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Nothing is escaped here: value is finished JSON, quotes included, such as "60" for a number or
// "\"City\"" for a text. Date lines carry an extra iso member, so the tests spell those out.
std::string Line(const std::string& file, const std::string& name, const std::string& kind,
                 const std::string& value) {
    return "{\"file\":\"" + file + "\",\"name\":\"" + name + "\",\"kind\":\"" + kind +
           "\",\"value\":" + value + "}\n";
}

TEST(MdImportHost, PrintsSortedJsonLinesAndExitStatus) {
    testsupport::TempDir dir;
    const std::string doc = dir / "a.vrl", plain = dir / "b.txt", none = dir / "c.vrl";
    Trailer t;
    // The quote in the title must come out escaped. The due date of 86400 is one day after the
    // epoch, hence 1970-01-02, and the zero start and finish give no line.
    t.head({"Q\"1", "", "Ann Lee, Bo Chen"}, 86400, 0, 0, 60)
        .map({{"Number of Activities", "number", "3"}})
        .map({});
    MdImportHostSpill(doc, t.file());
    // The same bytes as the document under a .txt name. The front is just "DOC", with no version
    // record, so a valid trailer alone must not make this file a document.
    MdImportHostSpill(plain, t.file());
    MdImportHostSpill(none, "no trailer here");

    const mdtest::Run one = mdtest::RunHost({doc});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, Line(doc, "kMDItemAuthors", "text-array", "[\"Ann Lee\",\"Bo Chen\"]") +
                           "{\"file\":\"" + doc +
                           "\",\"name\":\"kMDItemDueDate\",\"kind\":\"date\",\"value\":86400,\"iso\":"
                           "\"1970-01-02T00:00:00Z\"}\n" +
                           Line(doc, "kMDItemDurationSeconds", "double", "60") +
                           Line(doc, "kMDItemTitle", "text", "\"Q\\\"1\"") +
                           Line(doc, Prefixed("_NumberOfActivities"), "int32", "3"));

    // Naming the build tree's module explicitly must change nothing in the output.
    const mdtest::Run module = mdtest::RunHost({"--module", VANTREL_MDIMPORTER_MODULE, doc});
    EXPECT_EQ(module.status, 0);
    EXPECT_EQ(module.out, one.out);

    struct Case {
        const char* name;
        std::vector<std::string> args;
        // 1 means that at least one file gave nothing, even when another was imported; 2 means
        // that the command line or the module could not be used.
        int status;
    } cases[] = {
        {"another kind of file", {plain}, 1},
        {"no trailer", {none}, 1},
        {"a missing file", {dir / "missing.vrl"}, 1},
        {"one of two not imported", {doc, none}, 1},
        {"no files", {}, 2},
        {"an unknown option", {"--verbose", doc}, 2},
        {"--module without a path", {"--module"}, 2},
        {"a module that does not load", {"--module", dir / "nothing.so", doc}, 2},
        {"a module without the factory", {"--module", plain, doc}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mdtest::RunHost(c.args).status, c.status);
    }
    const mdtest::Run help = mdtest::RunHost({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: vantrel-schedule-mdimport [--module PATH] FILE..."), std::string::npos);
}

// Trailers written by the application's own writer, after a stand-in for the object stream.
std::string WriteWithApplication(cDocProperties& p, const std::string& path) {
    MdImportHostSpill(path, std::string(1000, '\x5A'));
    Int ref = 0;
    EXPECT_EQ(FileRefNums::Open(path, true, false, &ref), 0);
    EXPECT_EQ(cFileInfo::FileInfo_File_SetPos(ref, 3, 0), 0);
    EXPECT_TRUE(p.DocProperties_Write(ref));
    // Closed before the path goes back, since the caller hands the file to another process at
    // once.
    FileRefNums::Close(ref);
    return path;
}

TEST(MdImportHost, ReadsWhatTheApplicationWrites) {
    testsupport::TempDir dir;
    auto fresh = ZOV::RetainPointer<cDocProperties>::Adopt(new cDocProperties);
    // Set so that the result does not depend on the constructor's due date; with 0 the duration is
    // the only line expected.
    fresh->mDueDate = 0;
    const std::string a = WriteWithApplication(*fresh, dir / "new.vrl");
    const mdtest::Run newDoc = mdtest::RunHost({a});
    EXPECT_EQ(newDoc.status, 0);
    EXPECT_EQ(newDoc.out, Line(a, "kMDItemDurationSeconds", "double", "0"));

    auto p = ZOV::RetainPointer<cDocProperties>::Adopt(new cDocProperties);
    // A character outside ASCII checks the path from wide text to UTF-8: U+00E9 is expected as the
    // bytes C3 A9.
    p->DocProperties_Set_Text(cDocProperties::kTitle, L"Bridge \u00E9");
    p->DocProperties_Set_Text(cDocProperties::kAuthor, L"Ann Lee, Bo Chen");
    p->DocProperties_Set_Text(cDocProperties::kCompany, L"Acme");
    // Two spaces and a line break each count as one separator, so three keywords come out with no
    // empty one between them.
    p->DocProperties_Set_Text(cDocProperties::kKeywords, L"steel  span\nriver");
    p->mDueDate = 1700000000;
    p->mProjectStart = 1699000000;
    p->mProjectFinish = 1701000000;
    p->mProjectDuration = 28800.0;
    p->DocProperties_AddVRLDataProperty(L"Number of Activities", L"number", L"12", L"");
    p->DocProperties_AddVRLDataProperty(L"Total Cost", L"cost", L"1250.50", L"");
    // The list goes in as Bo, Ann, Bo and is expected as Ann, Bo: sorted and without the repeat.
    p->DocProperties_AddVRLDataProperty(L"Resources Assigned", L"list", L"Bo;Ann;Bo", L"");
    p->DocProperties_AddVRLDataProperty(L"Current View", L"string", L"Resource View", L"");
    // A custom property keeps its own name, without the prefix.
    p->DocProperties_CustomProperties()[L"Client"] = {L"string", L"City"};
    const std::string b = WriteWithApplication(*p, dir / "full.vrl");
    const mdtest::Run full = mdtest::RunHost({b});
    EXPECT_EQ(full.status, 0);
    // Lines are sorted by the bytes of the attribute name, so Client comes first: the capital C
    // sorts before the k of kMDItemAuthors. The company appears twice, once under each of its two
    // names.
    const std::string expected =
        Line(b, "Client", "text", "\"City\"") +
        Line(b, "kMDItemAuthors", "text-array", "[\"Ann Lee\",\"Bo Chen\"]") + "{\"file\":\"" + b +
        "\",\"name\":\"kMDItemDueDate\",\"kind\":\"date\",\"value\":1700000000,\"iso\":\"2023-11-14T22:13:"
        "20Z\"}\n" +
        Line(b, "kMDItemDurationSeconds", "double", "28800") +
        Line(b, "kMDItemKeywords", "text-array", "[\"steel\",\"span\",\"river\"]") +
        Line(b, "kMDItemOrganizations", "text-array", "[\"Acme\"]") +
        Line(b, "kMDItemTitle", "text", "\"Bridge \xC3\xA9\"") +
        Line(b, Prefixed("_Company"), "text-array", "[\"Acme\"]") +
        Line(b, Prefixed("_CurrentView"), "text", "\"Resource View\"") + "{\"file\":\"" + b +
        "\",\"name\":\"" + Prefixed("_FinishDate") +
        "\",\"kind\":\"date\",\"value\":1701000000,\"iso\":\"2023-11-26T12:00:00Z\"}\n" +
        Line(b, Prefixed("_NumberOfActivities"), "int32", "12") +
        Line(b, Prefixed("_ResourcesAssigned"), "text-array", "[\"Ann\",\"Bo\"]") + "{\"file\":\"" + b +
        "\",\"name\":\"" + Prefixed("_StartDate") +
        "\",\"kind\":\"date\",\"value\":1699000000,\"iso\":\"2023-11-03T08:26:40Z\"}\n" +
        Line(b, Prefixed("_TotalCost"), "double", "1250.5");
    EXPECT_EQ(full.out, expected);
}

// A new document with a title, saved by the application's own package to path.
std::string SavedDocument(const std::string& path) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    EXPECT_NE(doc, nullptr);
    // ASSERT_NE cannot be used in a function that returns a value, so the null case leaves by
    // hand; the caller's own checks then fail on the file that was not saved.
    if (!doc) return path;
    doc->getDocProperties()->DocProperties_Set_Text(cDocProperties::kTitle, L"Bridge");
    EXPECT_EQ(pkgtest::SaveAs(doc, path), 0);
    while (wDBMgr->ObjPosSrv_Num_Pos() > 0) wDBMgr->DBMgr_Disp_DB(wDBMgr->ObjPosSrv_Get_ID(1));
    // The loop has disposed of every database the manager listed, not just this one, so the next
    // SavedDocument() in this process starts with none open.
    return path;
}

// The search goes on behind the inserted text, so a replacement that contains from is not replaced
// again. from must not be empty: it would match at each position and the loop would never end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string Bytes(const std::vector<char>& b) { return std::string(b.begin(), b.end()); }

TEST(MdImportHost, KnowsADocumentByItsNameOrByItsBytes) {
    testsupport::TempDir dir;
    const std::string vrl = SavedDocument(dir / "plan.vrl");
    // plan.bin has no telling extension and PLAN.VRL has it in capitals. The second needs a file
    // system that keeps case apart, as copy_file throws when the target exists.
    const std::string bin = dir / "plan.bin", upper = dir / "PLAN.VRL";
    std::filesystem::copy_file(vrl, bin);
    std::filesystem::copy_file(vrl, upper);

    const mdtest::Run named = mdtest::RunHost({vrl});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.err, "");
    EXPECT_NE(named.out.find(Line(vrl, "kMDItemTitle", "text", "\"Bridge\"")), std::string::npos)
        << named.out;
    for (const std::string& other : {bin, upper}) {
        SCOPED_TRACE(other);
        const mdtest::Run run = mdtest::RunHost({other});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // The three files hold the same bytes, so the output may differ in the path alone. The
        // quotes around it limit the replacement to whole JSON strings.
        EXPECT_EQ(run.out, Replaced(named.out, "\"" + vrl + "\"", "\"" + other + "\""));
    }

    // A document written on a big-endian machine: its version record is in the other order.
    mdtest::Trailer t;
    t.head({"Old plan"}, 0, 0, 0, 0).map({}).map({});
    ImageBytes big(true);
    big.version(0, 138).zeros(100);
    // With a .bin name the host has only the bytes to go by.
    const std::string old = dir / "old.bin";
    // The image takes the place of the default "DOC", which puts the version record at the front
    // of the file and the trailer at its end.
    MdImportHostSpill(old, t.file(Bytes(big.bytes())));
    const mdtest::Run oldRun = mdtest::RunHost({old});
    EXPECT_EQ(oldRun.status, 0) << oldRun.err;
    EXPECT_NE(oldRun.out.find(Line(old, "kMDItemTitle", "text", "\"Old plan\"")), std::string::npos)
        << oldRun.out;
}

// Every file that gives nothing gets one line naming it and why; the others go on.
TEST(MdImportHost, SaysWhyAFileGivesNothing) {
    testsupport::TempDir dir;
    const std::string whole = SavedDocument(dir / "whole.vrl");
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    MdImportHostSpill(dir / "cut.vrl", bytes.substr(0, bytes.size() / 2));
    // Three bytes less leave one byte of the magic, so no trailer is found at the end. The name
    // gives no hint either: the file is known as a document by its front and reported as
    // truncated.
    MdImportHostSpill(dir / "cut.bin", bytes.substr(0, bytes.size() - 3));
    MdImportHostSpill(dir / "notes.txt", "Meeting on Monday.\n");
    // The counterpart: a .vrl name over bytes that are no document must not be called truncated.
    MdImportHostSpill(dir / "fake.vrl", std::string(200, 'x'));
    MdImportHostSpill(dir / "empty.vrl", "");
    // A version record and a trailer whose body ends before its maps.
    mdtest::Trailer shortBody;
    // The fixed part is whole and file() writes its true length, 43 bytes, but neither map count
    // follows, so the fault shows only when the maps are read.
    shortBody.head({"T"}, 0, 0, 0, 0);
    ImageBytes native(false);
    native.version(2).zeros(40);
    MdImportHostSpill(dir / "damaged.bin", shortBody.file(Bytes(native.bytes())));
    // A body length past the start of the file.
    mdtest::Trailer tooLong;
    // Put together by hand because file() would write the true length. 0x00FFFFFF is 16777215, far
    // more than the file holds, while the magic is right.
    tooLong.raw(std::string(40, '\0')).u32(0x00FFFFFF).u32(0xF7B9D4BF);
    MdImportHostSpill(dir / "overlong.bin", Bytes(native.bytes()) + tooLong.bytes());
    std::filesystem::create_directory(dir / "folder.vrl");
    ASSERT_EQ(mkfifo((dir / "pipe.vrl").c_str(), 0600), 0);

    // Has to live as long as cases, which keeps pointers into it.
    const std::string truncated = "is a truncated Vantrel Schedule document: its end is missing";
    const struct Case {
        const char* name;
        const char* why;
    } cases[] = {
        {"missing.vrl", "no such file"},
        {"cut.vrl", truncated.c_str()},
        {"cut.bin", truncated.c_str()},
        {"notes.txt", "is not a Vantrel Schedule document"},
        {"fake.vrl", "is not a Vantrel Schedule document"},
        {"empty.vrl", "is empty"},
        {"damaged.bin", "has damaged document properties"},
        {"overlong.bin", "has damaged document properties"},
        {"folder.vrl", "is a directory"},
        // A pipe is never opened for reading: it would keep the host waiting.
        {"pipe.vrl", "is not a regular file"},
    };
    std::vector<std::string> all;
    std::string allErr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / c.name;
        // The whole of standard error is compared, so a second message or another wording fails:
        // for empty.vrl the line ends in "empty.vrl: is empty".
        const std::string line = "vantrel-schedule-mdimport: " + path + ": " + c.why + "\n";
        const mdtest::Run run = mdtest::RunHost({path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, line);
        all.push_back(path);
        allErr += line;
    }
    // The good document goes in as the third argument, after missing.vrl and cut.vrl and before
    // cut.bin, so it is imported only if the host goes on after a failure.
    all.insert(all.begin() + 2, whole);
    const mdtest::Run together = mdtest::RunHost(all);
    EXPECT_EQ(together.status, 1);
    // The messages come in the order of the arguments, and the good document adds none.
    EXPECT_EQ(together.err, allErr);
    EXPECT_NE(together.out.find(Line(whole, "kMDItemTitle", "text", "\"Bridge\"")), std::string::npos);
}

}  // namespace
