// Runs of macros: what the user sees when a run ends early, the paused run and how it goes on,
// the user cancel, the nesting bound and a step that closes the run's own document.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ScriptingTestSupport.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "scripting/macro/cVRLMacro.h"
#include "scripting/macro/cVRLMacroMgr.h"
#include "scripting/macro/rMacroCmd.h"
#include "shell/command/IQwikStepsCommandHost.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "support/TempDir.h"
#include "viewengine/menu/MenuItem.h"

namespace {

using scripttest::ScriptingTest;
using shelltest::Utf8;

void SetAlert(cMacroObj* macro, Long step, const char* text) {
    static_cast<rAlertMCmd*>(macro->MacroObj_CommandPtr(step))->mMessage.Str_Cpy(text);
}

class MacroRunTest : public ScriptingTest {
protected:
    void SetUp() override {
        ScriptingTest::SetUp();
        mDoc = NewDocument();
        ASSERT_NE(mDoc, nullptr);
        mManager = Manager(mDoc);
        ASSERT_NE(mManager, nullptr);
        mManager->MacroMgr_ClearMacros();
    }
    cVPlnDB* mDoc = nullptr;
    cVRLMacroMgr* mManager = nullptr;
};

// How a run ends decides what shows: nothing after success or an empty macro, the failure box for
// a run that cannot start, the definition dialog with the message of the failing step's kind.
TEST_F(MacroRunTest, WhatARunShowsWhenItEnds) {
    const struct {
        const char* what;
        std::vector<UInt> steps;
        Long firstStep;
        bool alertAnswer;
        const char* layout;
        std::vector<std::string> alerts;
        int failures;
        Int message;  // of the definition dialog; -1 none
        Int stepError;
    } cases[] = {
        {"two alerts", {kMacroCmd_Alert, kMacroCmd_Alert}, 1, true, nullptr, {"one", "two"}, 0, -1, 0},
        {"from the second step", {kMacroCmd_Alert, kMacroCmd_Alert}, 2, true, nullptr, {"two"}, 0, -1, 0},
        {"no steps", {}, 1, true, nullptr, {}, 0, -1, 0},
        {"step 0", {kMacroCmd_Alert}, 0, true, nullptr, {}, 1, -1, 0},
        {"alert cancelled", {kMacroCmd_Alert, kMacroCmd_Alert}, 1, false, nullptr, {"one"}, 0, 2, -2},
        {"missing layout", {kMacroCmd_Alert, 21}, 1, true, "No such layout", {"one"}, 0, 4, -2},
        {"present layout", {kMacroCmd_Alert, 21}, 1, true, "Standard", {"one"}, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mManager->MacroMgr_ClearMacros();
        mRun = {};
        mRun.mAlertAnswer = c.alertAnswer;
        cVRLMacro* macro = AddMacro(mManager, c.what, {});
        for (UInt op : c.steps)
            if (op == kMacroCmd_Alert)
                macro->MacroObj_AddAlertCmd(rMacroCmd(op, 0, 0), nullptr, 0);
            else
                macro->VRLMacro_AddCommandFrom_ResIndex(Long(op), 0);
        if (c.steps.size() >= 1 && c.steps[0] == kMacroCmd_Alert) SetAlert(macro, 1, "one");
        if (c.steps.size() >= 2 && c.steps[1] == kMacroCmd_Alert) SetAlert(macro, 2, "two");
        if (c.layout) static_cast<rTextMCmd*>(macro->MacroObj_CommandPtr(2))->mText.Str_Cpy(c.layout);

        EXPECT_EQ(mManager->MacroMgr_ExecuteMacro(1, c.firstStep), 0);
        EXPECT_EQ(mRun.mAlerts, c.alerts);
        EXPECT_EQ(mRun.mFailures, c.failures);
        if (c.message < 0) {
            EXPECT_TRUE(mRun.mDefines.empty());
        } else {
            ASSERT_EQ(mRun.mDefines.size(), 1u);
            EXPECT_EQ(mRun.mDefines[0].macro, macro);
            EXPECT_EQ(mRun.mDefines[0].position, 1);
            EXPECT_EQ(mRun.mDefines[0].message, c.message);
            EXPECT_EQ(macro->MacroObj_Command_ErrState(macro->mCurStep), c.stepError);
        }
    }
}

// A Pause stops the run after its step and shows the paused dialog; going on runs the steps after
// it. A user cancel before the first step pauses before it, and going on runs the whole macro.
TEST_F(MacroRunTest, APausedRunGoesOnFromTheRightStep) {
    cVRLMacro* macro = AddMacro(mManager, "Paused", {kMacroCmd_Alert, kMacroCmd_Pause, kMacroCmd_Alert});
    SetAlert(macro, 1, "one");
    SetAlert(macro, 3, "three");
    AddMacro(mManager, "Other", {});
    mManager->MacroMgr_MoveMacro(1, 2);
    ASSERT_EQ(Names(mManager), (std::vector<std::string>{"Other", "Paused"}));

    mManager->MacroMgr_ExecuteMacro(2, 1);
    EXPECT_EQ(mRun.mAlerts, std::vector<std::string>{"one"});
    EXPECT_EQ(mRun.mPauses, (std::vector<std::pair<Long, Long>>{{2, 2}}));
    EXPECT_EQ(mManager->mPausedMacro, 2);
    EXPECT_EQ(macro->mRunState, 1);
    mManager->MacroMgr_Resume();
    EXPECT_EQ(mRun.mAlerts, (std::vector<std::string>{"one", "three"}));
    EXPECT_EQ(mManager->mPausedMacro, 0);
    EXPECT_EQ(macro->mRunState, 0);
    EXPECT_TRUE(mRun.mDefines.empty());

    mRun = {};
    mRun.mCancels = 1;
    mManager->MacroMgr_ExecuteMacro(2, 1);
    EXPECT_TRUE(mRun.mAlerts.empty());
    EXPECT_EQ(mRun.mPauses, (std::vector<std::pair<Long, Long>>{{2, 0}}));
    EXPECT_EQ(mManager->mPausedMacro, 2);
    EXPECT_EQ(mManager->mPausedStep, 0);
    mManager->MacroMgr_Resume();
    EXPECT_EQ(mRun.mAlerts, std::vector<std::string>{"one"});
    EXPECT_EQ(mManager->mPausedStep, 2);
}

// A macro that runs itself stops at the nesting bound with a layout-kind error, once, and the
// bound is free again afterwards; a macro run by name that does not exist fails its step.
TEST_F(MacroRunTest, RunningOtherMacros) {
    cVRLMacro* loop = AddMacro(mManager, "Loop", {kMacroCmd_Alert, 27});
    SetAlert(loop, 1, "again");
    auto* step = static_cast<rTwoTextsMCmd*>(loop->MacroObj_CommandPtr(2));
    step->mChoice.Str_Cpy("Loop");
    step->mMacroName.Str_Cpy("Loop");
    mManager->MacroMgr_ExecuteMacro(1, 1);
    EXPECT_EQ(mRun.mAlerts.size(), size_t(cVRLMacro::kMaxNesting) + 1);
    EXPECT_EQ(cVRLMacro::VRLMacro_Nesting(), 0);
    ASSERT_FALSE(mRun.mDefines.empty());
    EXPECT_EQ(mRun.mDefines.back().message, 4);

    // The failed step stays marked until it is edited.
    EXPECT_EQ(step->mErrState, -2);
    step->mErrState = 0;
    mRun = {};
    step->mChoice.Str_Cpy("Gone");
    step->mMacroName.Str_Cpy("Gone");
    mManager->MacroMgr_ExecuteMacro(1, 1);
    ASSERT_EQ(mRun.mDefines.size(), 1u);
    EXPECT_EQ(mRun.mDefines[0].message, 6);

    const cStr loopName("Loop"), none("None");
    mRun = {};
    step->mMacroName.Str_Cpy();
    EXPECT_TRUE(mManager->MacroMgr_ExecuteMacro_Name(&loopName));
    EXPECT_FALSE(mManager->MacroMgr_ExecuteMacro_Name(&none));
    EXPECT_EQ(mRun.mAlerts, std::vector<std::string>{"again"});
}

// A step that closes the run's own document ends the run quietly: the manager, the macro and
// the document live until the run is over, and no dialog opens on them.
TEST_F(MacroRunTest, ClosingTheRunsDocumentEndsTheRunQuietly) {
    cVRLMacro* macro = AddMacro(mManager, "Close", {6, kMacroCmd_Alert});
    SetAlert(macro, 2, "after");
    mRun.mAlertAnswer = false;
    const Long id = mDoc->DB_ID();
    mManager->MacroMgr_ExecuteMacro(1, 1);
    EXPECT_NE(wDBMgr->DBMgr_DB(id), mDoc);
    EXPECT_TRUE(mRun.mDefines.empty());
    EXPECT_EQ(mRun.mFailures, 0);
}

// Steps act on the run's document: the duration unit by its name (a name that is none gives no
// unit), the view by its choice.
TEST_F(MacroRunTest, StepsActOnTheDocument) {
    const Int before = mDoc->getViewType();
    const struct {
        UInt op;
        std::string text;
        std::function<bool()> holds;
    } cases[] = {
        {17, Utf8(cStr(515, 81, cStr::kXMLStrings)), [&] { return mDoc->getDurationUnits() == 3; }},
        {17, "Fortnights", [&] { return mDoc->getDurationUnits() == 0; }},
        {41, Utf8(cStr(820, 112, cStr::kXMLStrings)), [&] { return mDoc->getViewType() != before; }},
        {41, Utf8(cStr(820, 111, cStr::kXMLStrings)), [&] { return mDoc->getViewType() == before; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.text);
        mManager->MacroMgr_ClearMacros();
        mRun = {};
        cVRLMacro* macro = AddMacro(mManager, "Step", {c.op});
        static_cast<rTextMCmd*>(macro->MacroObj_CommandPtr(1))->mText.Str_Cpy(c.text);
        mManager->MacroMgr_ExecuteMacro(1, 1);
        EXPECT_TRUE(mRun.mDefines.empty());
        EXPECT_TRUE(c.holds());
    }
}

// A Save As step leaves the document on its own file unless the save to the step's file worked;
// when it did, the document is on the new file.
TEST_F(MacroRunTest, SaveAsMovesTheDocumentOnlyWhenTheSaveWorked) {
    testsupport::TempDir folder("vantrel-macros");
    cDocumentWindow* window = ShowSavableDocument(folder.path() / "First.vrl", true);
    ASSERT_NE(window, nullptr);
    cVPlnDB* doc = window->documentDatabase();
    cVRLMacroMgr* manager = Manager(doc);
    ASSERT_NE(manager, nullptr);
    auto fileOf = [&] {
        cStr path;
        if (cFileInfo* info = doc->DB_FilePkg() ? doc->DB_FilePkg()->FilePkg_FileInfo() : nullptr)
            info->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        return Utf8(path);
    };
    const std::string first = fileOf();
    // A folder where the file would go makes the save fail.
    std::filesystem::create_directories(folder.path() / "Taken.vrl");
    const struct {
        std::string target;
        bool moves;
    } cases[] = {
        {(folder.path() / "Taken.vrl").string(), false},
        {(folder.path() / "Second.vrl").string(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        manager->MacroMgr_ClearMacros();
        mRun = {};
        AddMacro(manager, "Save As", {5});
        // A step without a file asks for one.
        mBackend.AnswerFile(c.target);
        manager->MacroMgr_ExecuteMacro(1, 1);
        EXPECT_EQ(fileOf(), c.moves ? c.target : first);
        EXPECT_EQ(std::filesystem::is_regular_file(c.target), c.moves);
        EXPECT_EQ(mRun.mDefines.size(), c.moves ? 0u : 1u);
    }
}

// The QwikSteps menu lists the document's macros that ask for it, with the separators they ask
// for, and an item's command runs its macro.
TEST_F(MacroRunTest, TheQwikStepsMenuListsAndRunsTheDocumentsMacros) {
    IQwikStepsCommandHost* host = QwikStepsCommandHost_Get();
    ASSERT_NE(host, nullptr);
    AddMacro(mManager, "A", {kMacroCmd_Alert})->mSeparatorAfter = true;
    AddMacro(mManager, "B", {kMacroCmd_Alert})->mInMenu = false;
    cVRLMacro* c = AddMacro(mManager, "C", {kMacroCmd_Alert});
    SetAlert(c, 1, "c");
    std::vector<MenuItem> items;
    host->QwikSteps_Populate(*mDoc, items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].title, L"A");
    EXPECT_TRUE(items[1].separator);
    EXPECT_EQ(items[2].title, L"C");
    host->QwikSteps_Execute(*mDoc, Long(reinterpret_cast<intptr_t>(items[2].object)));
    EXPECT_EQ(mRun.mAlerts, std::vector<std::string>{"c"});
}

}  // namespace
