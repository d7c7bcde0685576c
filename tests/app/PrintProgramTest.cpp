// The program started with --print and no display: each document prints into a PDF file beside
// it, or into the output named, and the exit status tells what could not be printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "support/TempDir.h"

// Named: the test files of this executable are compiled together.
namespace printprogramtest {

namespace fs = std::filesystem;

const std::string kProgram = std::string(VANTREL_BINARY_DIR) + "/vantrel-schedule";

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PrintProgramTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(mHome.path() / "home");
        fs::copy_file(VANTREL_SAMPLE_VRL, mHome.path() / "plan.vrl");
    }

    // The program in the test's folder, with its own home and the tree's resources.
    apptest::ProcessResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), kProgram);
        // In the test's folder; the settings and archive copies go into a home of their own.
        const fs::path home = mHome.path() / "home";
        std::vector<std::string> cd = {"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"", mHome.str()};
        cd.insert(cd.end(), args.begin(), args.end());
        return apptest::RunProcess(cd, home, {"VANTREL_DATA_DIR=" + std::string(VANTREL_SOURCE_DIR)});
    }

    std::string PdfText(const fs::path& pdf) {
        return apptest::RunProcess({"pdftotext", pdf.string(), "-"}, mHome.path() / "home").output;
    }

    std::string Path(const std::string& name) const { return (mHome.path() / name).string(); }

    testsupport::TempDir mHome{"vantrel-print"};
};

// Beside the document, with an activity of the sample in its text; a PDF file there before is
// replaced.
TEST_F(PrintProgramTest, PrintsBesideTheDocumentWithoutADisplay) {
    std::ofstream(Path("plan.pdf")) << "old";
    const apptest::ProcessResult r = Run({"--print", "plan.vrl"});
    EXPECT_EQ(r.status, 0) << r.output;
    ASSERT_EQ(FileText(Path("plan.pdf")).rfind("%PDF-", 0), 0u) << r.output;
    EXPECT_NE(PdfText(Path("plan.pdf")).find("Agree the move brief"), std::string::npos);
    // The run leaves nothing else beside the document.
    for (const auto& entry : fs::directory_iterator(mHome.path()))
        EXPECT_TRUE(entry.path().filename() == "plan.vrl" || entry.path().filename() == "plan.pdf" ||
                    entry.path().filename() == "home")
            << entry.path();
    // A document opened only to be printed leaves no archive copy at its close.
    for (const auto& entry : fs::recursive_directory_iterator(mHome.path() / "home"))
        EXPECT_NE(entry.path().extension(), ".vrl") << entry.path();
}

TEST_F(PrintProgramTest, PrintsIntoTheOutputNamedElsewhere) {
    fs::create_directories(mHome.path() / "out");
    const apptest::ProcessResult r = Run({"--print", "plan.vrl", "--output", "out/printed.pdf"});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(PdfText(Path("out/printed.pdf")).find("Agree the move brief"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(Path("plan.pdf")));
}

// Usage errors and an output that is the document itself end with 2 and write nothing; a file
// that cannot be opened ends with 3 and is named with the reason.
TEST_F(PrintProgramTest, StatusesOfWhatCannotBePrinted) {
    const std::string before = FileText(Path("plan.vrl"));
    std::ofstream(Path("cut.vrl"), std::ios::binary) << before.substr(0, 3000);
    std::ofstream(Path("text.vrl")) << std::string(200, 'x') << "\n";
    const std::string kNotADocument = "This file is not a Vantrel Schedule document, or it is damaged";
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string says;
    } cases[] = {
        {"output is the document", {"--print", "plan.vrl", "--output", "plan.vrl"}, 2, "plan.vrl"},
        {"output without --print", {"plan.vrl", "--output", "x.pdf"}, 2, "--output"},
        {"output for two files", {"--print", "plan.vrl", "plan.vrl", "--output", "x.pdf"}, 2, "--output"},
        {"a missing file", {"--print", "missing.vrl"}, 3, "missing.vrl"},
        {"a missing file before one that prints", {"--print", "missing.vrl", "plan.vrl"}, 3, "missing.vrl"},
        // A damaged or foreign file is named with the alert's reason.
        {"a copy cut short", {"--print", "cut.vrl"}, 3, "cut.vrl: " + kNotADocument},
        {"a text file", {"--print", "text.vrl"}, 3, "text.vrl: " + kNotADocument},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Path("plan.pdf"));
        const apptest::ProcessResult r = Run(c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_EQ(FileText(Path("plan.vrl")), before);
        EXPECT_FALSE(fs::exists(Path("x.pdf")));
        EXPECT_EQ(fs::exists(Path("plan.pdf")), c.args.back() == "plan.vrl" && c.status == 3);
    }
}

}  // namespace printprogramtest
