// Closing a changed document through its ask-save-changes sheet on the headless backend, whose
// scripted alerts answer the sheet: Save, Cancel and Don't Save, the never-saved document and
// its save panel, the read-only document, and the autosave's question without Cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ShellTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "platform/core/CFType.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Sheets.h"
#include "shell/window/cDocumentWindow.h"
#include "viewengine/command/CommandHandler.h"

// Named: the test files of this executable are compiled together.
namespace closedocstest {

namespace fs = std::filesystem;

// The sheet's buttons as shown, and the autosave question's.
constexpr Int kSave = 0, kCancel = 1, kDontSave = 2;
constexpr Int kAutoSaveDontSave = 1;

Long OpenDocuments() { return wDBMgr ? wDBMgr->ObjPosSrv_Num_Pos() : 0; }

std::string Text(Long index) { return shelltest::Utf8(cStr(500, index, cStr::kXMLStrings)); }

std::string Utf8(const std::u16string& s) { return shelltest::Utf8(cStr(s.c_str())); }

// The sheet's answer comes later, as the desktop's does.
void RunAnswers() {
    for (int i = 0; i < 20 && plat::FireDueTimers() > 0; ++i) {}
}

class CloseDocumentsTest : public shelltest::DocumentWindowShellTest {
protected:
    // A changed document in a window; with a file name its saves go to that file.
    cDocumentWindow* OpenChanged(const char* fileName) {
        return ShowSavableDocument(fileName ? mHome.path() / fileName : fs::path(), true);
    }
    bool IsOpen(cVPlnDB* doc) { return cDocumentWindow::frontDocumentWindowForDB(doc, false) != nullptr; }
};

TEST_F(CloseDocumentsTest, TheSheetOfAChangedDocumentAndItsThreeAnswers) {
    const struct {
        const char* name;
        Int answer;
        bool closes, saved;
    } cases[] = {
        {"Cancel", kCancel, false, false},
        {"Don't Save", kDontSave, true, false},
        {"Save", kSave, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fileName = std::string("Plan ") + c.name + ".vrl";
        cDocumentWindow* window = OpenChanged(fileName.c_str());
        ASSERT_NE(window, nullptr);
        cVPlnDB* doc = window->documentDatabase();
        ZOV::RetainPointer<cVPlnDB> keep(doc);
        const Long open = OpenDocuments();
        const size_t alerts = mBackend.Alerts().size();
        mBackend.AnswerAlert(c.answer);
        window->executeCommand(CommandID("clos"), nullptr);

        ASSERT_EQ(mBackend.Alerts().size(), alerts + 1);
        const plat::AlertRequest& sheet = mBackend.Alerts().back();
        EXPECT_EQ(sheet.style, 1);
        ASSERT_EQ(sheet.buttons.size(), 3u);
        EXPECT_EQ(Utf8(sheet.buttons[0]), "Save");
        EXPECT_EQ(Utf8(sheet.buttons[1]), "Cancel");
        EXPECT_EQ(Utf8(sheet.buttons[2]), "Don't Save");
        EXPECT_EQ(Utf8(sheet.message), Text(112));
        EXPECT_EQ(Utf8(sheet.informative), Text(113));
        EXPECT_FALSE(Utf8(sheet.message).empty());
        // Until the answer comes the document is open and its window carries the sheet.
        EXPECT_TRUE(IsOpen(doc));
        EXPECT_TRUE(plat::WindowHasSheet(window->GetWindowRef()));

        RunAnswers();
        EXPECT_EQ(OpenDocuments(), c.closes ? open - 1 : open);
        EXPECT_EQ(IsOpen(doc), !c.closes);
        EXPECT_EQ(fs::exists(mHome.path() / fileName), c.saved);
        if (!c.closes) {
            EXPECT_TRUE(doc->DB_Mod());
            EXPECT_FALSE(plat::WindowHasSheet(window->GetWindowRef()));
            EXPECT_TRUE(doc->VPlnDB_Close(window, false));
        }
    }
}

// Save on a document that has no file yet goes through the save panel; it closes only once
// the panel's save has written the file.
TEST_F(CloseDocumentsTest, ANeverSavedDocumentClosesOnlyAfterThePanelsSave) {
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "a file chosen" : "the panel cancelled");
        cDocumentWindow* window = OpenChanged(nullptr);
        ASSERT_NE(window, nullptr);
        cVPlnDB* doc = window->documentDatabase();
        ZOV::RetainPointer<cVPlnDB> keep(doc);
        const fs::path file = mHome.path() / "New plan.vrl";
        mBackend.AnswerAlert(kSave);
        mBackend.AnswerFile(chosen ? std::optional<std::string>(file.string()) : std::nullopt);
        window->executeCommand(CommandID("clos"), nullptr);
        EXPECT_TRUE(IsOpen(doc));
        RunAnswers();
        EXPECT_EQ(fs::exists(file), chosen);
        EXPECT_EQ(IsOpen(doc), !chosen);
        if (!chosen) {
            EXPECT_TRUE(doc->DB_Mod());
            EXPECT_TRUE(doc->VPlnDB_Close(window, false));
        }
    }
}

TEST_F(CloseDocumentsTest, AChangedReadOnlyDocumentClosesWithoutQuestionOrSave) {
    cDocumentWindow* window = OpenChanged("Locked.vrl");
    ASSERT_NE(window, nullptr);
    cVPlnDB* doc = window->documentDatabase();
    ZOV::RetainPointer<cVPlnDB> keep(doc);
    doc->DB_FilePkg()->mReadOnly = true;
    window->executeCommand(CommandID("clos"), nullptr);
    EXPECT_TRUE(mBackend.Alerts().empty());
    EXPECT_FALSE(IsOpen(doc));
    EXPECT_FALSE(fs::exists(mHome.path() / "Locked.vrl"));
}

// The autosave's question has no Cancel; its Don't Save leaves the document open and changed.
TEST_F(CloseDocumentsTest, TheAutoSaveQuestionSavesOrLeavesTheDocumentOpen) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save" : "Don't Save");
        const char* name = save ? "Auto saved.vrl" : "Auto unsaved.vrl";
        cDocumentWindow* window = OpenChanged(name);
        ASSERT_NE(window, nullptr);
        cVPlnDB* doc = window->documentDatabase();
        mBackend.AnswerAlert(save ? kSave : kAutoSaveDontSave);
        EXPECT_TRUE(doc->VPlnDB_DoAutoSave(true));
        ASSERT_FALSE(mBackend.Alerts().empty());
        const plat::AlertRequest& question = mBackend.Alerts().back();
        ASSERT_EQ(question.buttons.size(), 2u);
        EXPECT_EQ(Utf8(question.buttons[0]), "Save");
        EXPECT_EQ(Utf8(question.buttons[1]), "Don't Save");
        RunAnswers();
        EXPECT_TRUE(IsOpen(doc));
        EXPECT_EQ(doc->DB_Mod(), !save);
        EXPECT_EQ(fs::exists(mHome.path() / name), save);
        doc->DB_Flag_Mod(false, window);
        EXPECT_TRUE(doc->VPlnDB_Close(window, true));
    }
}

// A window closed while its sheet waits: the late answer finds it gone and does nothing.
TEST_F(CloseDocumentsTest, AnAnswerForAWindowClosedMeanwhileIsDropped) {
    cDocumentWindow* window = OpenChanged("Gone.vrl");
    ASSERT_NE(window, nullptr);
    cVPlnDB* doc = window->documentDatabase();
    ZOV::RetainPointer<cVPlnDB> keep(doc);
    mBackend.AnswerAlert(kSave);
    window->executeCommand(CommandID("clos"), nullptr);
    ASSERT_TRUE(IsOpen(doc));
    EXPECT_TRUE(doc->VPlnDB_Close(window, false));
    const Long open = OpenDocuments();
    RunAnswers();
    EXPECT_EQ(OpenDocuments(), open);
    EXPECT_FALSE(fs::exists(mHome.path() / "Gone.vrl"));
}

}  // namespace closedocstest
