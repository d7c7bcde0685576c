// File > Print from a document window on the headless backend: the job goes into a PDF file named
// after the document in the user's documents folder, never over a file there, and an alert says
// where it went.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ShellTestSupport.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "shell/file/PrintDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "viewmodel/print/cPDFPrintPort.h"
#include "viewmodel/print/cPrMgr.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

namespace fs = std::filesystem;

std::string PrintFileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PrintDocumentsTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        mOldPort = PrintPortHost_Get();
        PrintPortHost_Set(&mPort);
        INIT_PrMgr();
    }
    void TearDown() override {
        PrintPortHost_Set(mOldPort);
        DocumentWindowShellTest::TearDown();
    }

    // The documents folder of user-dirs.dirs, as the desktop writes it.
    fs::path UseDocumentsFolder(const std::string& name) {
        fs::create_directories(mHome.path() / name);
        std::ofstream(mHome.path() / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                       << "XDG_DOCUMENTS_DIR=\"$HOME/" << name << "\"\n";
        return mHome.path() / name;
    }

    // What the document window's print command (File > Print, Ctrl+P) does.
    void Print(cDocumentWindow* window) {
        window->scheduleReportEditor()->executeCommand(CommandID("prnt"), nullptr);
    }

    std::string Said(const fs::path& file) {
        std::string text = shelltest::Utf8(cStr(801, 253, cStr::kXMLStrings));
        text.replace(text.find('^'), 1, file.string());
        return "Vantrel Schedule|" + text;
    }

    cPDFPrintPort mPort;
    IPrintPort* mOldPort = nullptr;
};

}  // namespace

TEST_F(PrintDocumentsTest, PrintWritesAPDFFileNamedAfterTheDocumentInTheDocumentsFolder) {
    ASSERT_EQ(PrintDialogHost_Get(), &cShellPrintDialogHost::Shared());
    const fs::path papers = UseDocumentsFolder("Papers");
    cDocumentWindow* window = ShowNewDocument(3);
    ASSERT_NE(window, nullptr);
    cStr title;
    window->documentDatabase()->DB_Get_Display_FileName(&title, false);
    const std::string name = fs::path(shelltest::Utf8(title)).stem().string();
    ASSERT_FALSE(name.empty());

    Print(window);
    const fs::path first = papers / (name + ".pdf");
    ASSERT_EQ(PrintFileText(first).rfind("%PDF-", 0), 0u) << first;
    ASSERT_EQ(mBackend.Alerts().size(), 1u);
    EXPECT_EQ(AlertText(0), Said(first));

    // A second print takes the next free name; the first file stays as it was.
    const std::string printed = PrintFileText(first);
    Print(window);
    const fs::path second = papers / (name + " 2.pdf");
    EXPECT_EQ(PrintFileText(second).rfind("%PDF-", 0), 0u) << second;
    EXPECT_EQ(PrintFileText(first), printed);
    EXPECT_EQ(AlertText(1), Said(second));

    // The file chosen was for that job only: a print without the dialog goes where the port says.
    const fs::path elsewhere = mHome.path() / "elsewhere";
    fs::create_directories(elsewhere);
    mPort.PDFPort_Set_OutputFolder(elsewhere.string());
    cVPlnSRE::rPrintViewArg quiet;
    quiet.showDialog = false;
    window->scheduleReportEditor()->executeCommand(CommandID("prnt"), &quiet);
    EXPECT_EQ(fs::path(mPort.PDFPort_Last_Output()).parent_path(), elsewhere);
    EXPECT_EQ(PrintFileText(second).rfind("%PDF-", 0), 0u);
    EXPECT_FALSE(fs::exists(papers / (name + " 3.pdf")));
    EXPECT_EQ(mBackend.Alerts().size(), 2u);
    mPort.PDFPort_Set_OutputFolder("");

    // Without a documents folder the job goes into the home folder.
    fs::remove(mHome.path() / "user-dirs.dirs");
    Print(window);
    EXPECT_EQ(PrintFileText(mHome.path() / (name + ".pdf")).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(AlertText(2), Said(mHome.path() / (name + ".pdf")));
}

// The file name is the document's without its extension, made safe; names taken count on.
TEST_F(PrintDocumentsTest, TheFileNameIsTheDocumentsAndFree) {
    const fs::path folder = mHome.path();
    std::ofstream(folder / "Plan.pdf") << "mine";
    std::ofstream(folder / "Plan 2.pdf") << "mine";
    const struct {
        const char* document;
        std::string file;
    } cases[] = {
        {"Office move.vrl", "Office move.pdf"},
        {"Office move.VRL", "Office move.pdf"},
        {"Plan.vrl", "Plan 3.pdf"},
        {"a/b", "a-b.pdf"},
        {"..hidden", "hidden.pdf"},
        {"", "Untitled.pdf"},
        {"Untitled Schedule 1", "Untitled Schedule 1.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(cShellPrintDialogHost::FreePDFPath(folder.string(), c.document),
                  (folder / c.file).string());
    }
    EXPECT_EQ(cShellPrintDialogHost::FreePDFPath((folder / "missing").string(), "Plan"), "");
}
