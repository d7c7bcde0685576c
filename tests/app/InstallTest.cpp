// The build installed into a temporary prefix, as the desktop sees it: the program finds its data
// folder there, the desktop entry is valid and names the types the MIME package defines, and with
// the package in the MIME database our files get our types while other XML files stay plain XML.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A tool of the desktop packages; the test is skipped without it, but not on the CI machine.
#define REQUIRE_TOOL(name)                                                                                   \
    if (apptest::FindOnPath(name).empty()) {                                                                 \
        if (std::getenv("CI")) FAIL() << name << " is not installed (scripts/deps.sh)";                      \
        GTEST_SKIP() << name << " is not installed (scripts/deps.sh installs it)";                           \
    }

// One install for the cases of the suite: it copies the whole program.
class InstallTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sPrefix = new testsupport::TempDir("vantrel-install");
        testsupport::TempDir home("vantrel-install-home");
        sInstall = new apptest::ProcessResult(apptest::RunProcess(
            {VANTREL_CMAKE_COMMAND, "--install", VANTREL_BINARY_DIR, "--prefix", sPrefix->str()},
            home.path()));
    }
    static void TearDownTestSuite() {
        delete sPrefix;
        delete sInstall;
        sPrefix = nullptr;
        sInstall = nullptr;
    }
    void SetUp() override { ASSERT_EQ(sInstall->status, 0) << sInstall->output; }

    const fs::path& Prefix() const { return sPrefix->path(); }
    fs::path Share() const { return Prefix() / "share"; }

    static testsupport::TempDir* sPrefix;
    static apptest::ProcessResult* sInstall;
    testsupport::TempDir mHome{"vantrel-install-home"};
    testsupport::TempDir mFiles{"vantrel-install-files"};
};

testsupport::TempDir* InstallTest::sPrefix = nullptr;
apptest::ProcessResult* InstallTest::sInstall = nullptr;

TEST_F(InstallTest, TheProgramItsDataAndItsDesktopFilesAreInPlace) {
    const char* files[] = {
        "bin/vantrel-schedule",
        "share/applications/org.vantrel.schedule.desktop",
        "share/mime/packages/org.vantrel.schedule.xml",
        "share/icons/hicolor/16x16/apps/org.vantrel.schedule.png",
        "share/icons/hicolor/48x48/apps/org.vantrel.schedule.png",
        "share/icons/hicolor/256x256/apps/org.vantrel.schedule.png",
        "share/icons/hicolor/scalable/apps/org.vantrel.schedule.svg",
        "share/vantrel-schedule/resources/index.xml",
        "share/vantrel-schedule/samples/office-move.xml",
        "share/vantrel-schedule/samples/office-move.vrl",
    };
    for (const char* f : files) EXPECT_TRUE(fs::is_regular_file(Prefix() / f)) << f;

    // With no data folder named, the installed program reads its version from its own resources
    // (without them it would say "Unknown Version Number").
    const apptest::ProcessResult version =
        apptest::RunProcess({(Prefix() / "bin/vantrel-schedule").string(), "--version"}, mHome.path());
    EXPECT_EQ(version.status, 0) << version.output;
    EXPECT_TRUE(std::regex_search(version.output, std::regex("[0-9]+\\.[0-9]+"))) << version.output;
    EXPECT_EQ(version.output.find("Unknown"), std::string::npos) << version.output;
}

TEST_F(InstallTest, TheDesktopEntryIsValidAndNamesTheTypesOfThePackage) {
    REQUIRE_TOOL("desktop-file-validate");
    const fs::path entry = Share() / "applications/org.vantrel.schedule.desktop";
    const apptest::ProcessResult run =
        apptest::RunProcess({"desktop-file-validate", entry.string()}, mHome.path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");

    // Every type the entry opens is one of the package's or a standard one, and the other way round.
    const std::string text = ReadText(entry),
                      package = ReadText(Share() / "mime/packages/org.vantrel.schedule.xml");
    std::smatch line;
    ASSERT_TRUE(std::regex_search(text, line, std::regex("\nMimeType=([^\n]*)")));
    std::vector<std::string> opened;
    std::stringstream types(line[1].str());
    for (std::string type; std::getline(types, type, ';');)
        if (!type.empty()) opened.push_back(type);
    for (const std::string& type : opened) {
        if (type == "text/calendar") continue;
        EXPECT_NE(package.find("<mime-type type=\"" + type + "\""), std::string::npos) << type;
    }
    const std::regex defined("<mime-type type=\"([^\"]+)\"");
    for (std::sregex_iterator it(package.begin(), package.end(), defined), end; it != end; ++it)
        EXPECT_NE(std::find(opened.begin(), opened.end(), (*it)[1].str()), opened.end()) << (*it)[1].str();
    EXPECT_NE(std::find(opened.begin(), opened.end(), "text/calendar"), opened.end());
}

TEST_F(InstallTest, OurFilesGetOurTypesAndOtherXMLStaysXML) {
    REQUIRE_TOOL("update-mime-database");
    REQUIRE_TOOL("gio");
    const apptest::ProcessResult update =
        apptest::RunProcess({"update-mime-database", (Share() / "mime").string()}, mHome.path());
    ASSERT_EQ(update.status, 0) << update.output;

    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(mFiles.path() / name, std::ios::binary) << text;
        return (mFiles.path() / name).string();
    };
    struct Case {
        std::string file, type;
    } cases[] = {
        {(Share() / "vantrel-schedule/samples/office-move.vrl").string(), "application/x-vantrel-schedule"},
        {write("Plan.vrt", "a template"), "application/x-vantrel-schedule-template"},
        {(Share() / "vantrel-schedule/samples/office-move.xml").string(),
         "application/x-vantrel-project-xml"},
        {write("project.xml",
               "<?xml version=\"1.0\"?>\n<Project xmlns=\"http://schemas.microsoft.com/project\">"
               "<Name>x</Name></Project>\n"),
         "application/x-vantrel-project-xml"},
        {write("notes.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<notes><note>Call the movers</note></notes>\n"),
         "application/xml"},
        // A root element of the name in another namespace is not ours.
        {write("build.xml",
               "<?xml version=\"1.0\"?>\n<Project xmlns=\"http://schemas.microsoft.com/developer/"
               "msbuild/2003\"><Target Name=\"Build\"/></Project>\n"),
         "application/xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const apptest::ProcessResult run =
            apptest::RunProcess({"gio", "info", "-a", "standard::content-type", c.file}, mHome.path(),
                                {"XDG_DATA_DIRS=" + Share().string() + ":/usr/share"});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("standard::content-type: " + c.type + "\n"), std::string::npos)
            << run.output;
    }
}

}  // namespace
