// The host program run from the build tree on hand-made files, and on trailers written by the
// application's own document-properties writer.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ImporterTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "document/settings/cDocProperties.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileRefNums.h"
#include "support/TempDir.h"

namespace {

using mdtest::Prefixed;
using mdtest::Trailer;

void Spill(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string Line(const std::string& file, const std::string& name, const std::string& kind,
                 const std::string& value) {
    return "{\"file\":\"" + file + "\",\"name\":\"" + name + "\",\"kind\":\"" + kind +
           "\",\"value\":" + value + "}\n";
}

TEST(MdImportHost, PrintsSortedJsonLinesAndExitStatus) {
    testsupport::TempDir dir;
    const std::string doc = dir / "a.vsch", plain = dir / "b.txt", none = dir / "c.vsch";
    Trailer t;
    t.head({"Q\"1", "", "Ann Lee, Bo Chen"}, 86400, 0, 0, 60)
        .map({{"Number of Activities", "number", "3"}})
        .map({});
    Spill(doc, t.file());
    Spill(plain, t.file());
    Spill(none, "no trailer here");

    const mdtest::Run one = mdtest::RunHost({doc});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, Line(doc, "kMDItemAuthors", "text-array", "[\"Ann Lee\",\"Bo Chen\"]") +
                           "{\"file\":\"" + doc +
                           "\",\"name\":\"kMDItemDueDate\",\"kind\":\"date\",\"value\":86400,\"iso\":"
                           "\"1970-01-02T00:00:00Z\"}\n" +
                           Line(doc, "kMDItemDurationSeconds", "double", "60") +
                           Line(doc, "kMDItemTitle", "text", "\"Q\\\"1\"") +
                           Line(doc, Prefixed("_NumberOfActivities"), "int32", "3"));

    const mdtest::Run module = mdtest::RunHost({"--module", VANTREL_MDIMPORTER_MODULE, doc});
    EXPECT_EQ(module.status, 0);
    EXPECT_EQ(module.out, one.out);

    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {"another kind of file", {plain}, 1},
        {"no trailer", {none}, 1},
        {"a missing file", {dir / "missing.vsch"}, 1},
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
    Spill(path, std::string(1000, '\x5A'));
    Int ref = 0;
    EXPECT_EQ(FileRefNums::Open(path, true, false, &ref), 0);
    EXPECT_EQ(cFileInfo::FileInfo_File_SetPos(ref, 3, 0), 0);
    EXPECT_TRUE(p.DocProperties_Write(ref));
    FileRefNums::Close(ref);
    return path;
}

TEST(MdImportHost, ReadsWhatTheApplicationWrites) {
    testsupport::TempDir dir;
    auto fresh = ZOV::RetainPointer<cDocProperties>::Adopt(new cDocProperties);
    fresh->mDueDate = 0;
    const std::string a = WriteWithApplication(*fresh, dir / "new.vsch");
    const mdtest::Run newDoc = mdtest::RunHost({a});
    EXPECT_EQ(newDoc.status, 0);
    EXPECT_EQ(newDoc.out, Line(a, "kMDItemDurationSeconds", "double", "0"));

    auto p = ZOV::RetainPointer<cDocProperties>::Adopt(new cDocProperties);
    p->DocProperties_Set_Text(cDocProperties::kTitle, L"Bridge \u00E9");
    p->DocProperties_Set_Text(cDocProperties::kAuthor, L"Ann Lee, Bo Chen");
    p->DocProperties_Set_Text(cDocProperties::kCompany, L"Acme");
    p->DocProperties_Set_Text(cDocProperties::kKeywords, L"steel  span\nriver");
    p->mDueDate = 1700000000;
    p->mProjectStart = 1699000000;
    p->mProjectFinish = 1701000000;
    p->mProjectDuration = 28800.0;
    p->DocProperties_AddVRLDataProperty(L"Number of Activities", L"number", L"12", L"");
    p->DocProperties_AddVRLDataProperty(L"Total Cost", L"cost", L"1250.50", L"");
    p->DocProperties_AddVRLDataProperty(L"Resources Assigned", L"list", L"Bo;Ann;Bo", L"");
    p->DocProperties_AddVRLDataProperty(L"Current View", L"string", L"Resource View", L"");
    p->DocProperties_CustomProperties()[L"Client"] = {L"string", L"City"};
    const std::string b = WriteWithApplication(*p, dir / "full.vsch");
    const mdtest::Run full = mdtest::RunHost({b});
    EXPECT_EQ(full.status, 0);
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

}  // namespace
