// The macro table and its macros: their stored form, older and hand-made forms read back, and
// the positions of the editing operations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptingTestSupport.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "scripting/macro/cVRLMacro.h"
#include "scripting/macro/cVRLMacroMgr.h"
#include "scripting/macro/rMacroCmd.h"
#include "shell/window/cDocumentWindow.h"
#include "support/ByteImage.h"
#include "support/TempDir.h"

namespace {

using scripttest::ReadInto;
using scripttest::ScriptingTest;
using scripttest::Write;
using shelltest::Utf8;

std::vector<UInt> Ops(const cMacroObj* macro) {
    std::vector<UInt> ops;
    for (Long i = 1; i <= macro->MacroObj_NumCommands(); ++i)
        ops.push_back(macro->MacroObj_CommandPtr(i)->mOpCode);
    return ops;
}

std::string StepName(cVRLMacro* macro, Long step) {
    cStr name;
    macro->MacroObj_Get_CommandName(&name, 256, step);
    return Utf8(name);
}

class MacroModelTest : public ScriptingTest {};

// Every kind of step keeps what it holds through the stored form, byte for byte on a second
// write, and a copy made through the stream owns its own texts.
TEST_F(MacroModelTest, EveryKindOfStepSurvivesTheStoredForm) {
    cVRLMacroMgr manager(nullptr);
    cVRLMacro* macro =
        AddMacro(&manager, "All kinds", {1, 2, 12, 15, 21, 27, kMacroCmd_Pause, kMacroCmd_Alert, 45});
    ASSERT_EQ(macro->MacroObj_NumCommands(), 9);
    static_cast<rTextMCmd*>(macro->MacroObj_CommandPtr(5))->mText.Str_Cpy("Standard");
    static_cast<rFlagMCmd*>(macro->MacroObj_CommandPtr(4))->mFlag = false;
    auto* run = static_cast<rTwoTextsMCmd*>(macro->MacroObj_CommandPtr(6));
    run->mChoice.Str_Cpy("Print it");
    run->mMacroName.Str_Cpy("Print it");
    auto* pause = static_cast<rPauseMCmd*>(macro->MacroObj_CommandPtr(7));
    pause->mMessage.Str_Cpy("Check the dates");
    pause->mDelay = 120;
    static_cast<rAlertMCmd*>(macro->MacroObj_CommandPtr(8))->mMessage.Str_Cpy("Done");
    macro->mInMenu = false;
    macro->mSeparatorAfter = true;
    manager.MacroMgr_AddNewMacro(manager.MacroMgr_New_Macro(), 0);

    const std::vector<char> bytes = Write(&manager);
    auto back = ZOV::RetainPointer<cVRLMacroMgr>::Adopt(
        ReadInto(new cVRLMacroMgr(nullptr), bytes, MachineType_Native));
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(Write(back.get()), bytes);
    ASSERT_EQ(back->MacroMgr_NumMacros(), 2);
    auto* read = dynamic_cast<cVRLMacro*>(back->MacroMgr_GetMacro(1));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Ops(read), Ops(macro));
    EXPECT_EQ(Utf8(read->mName), "All kinds");
    EXPECT_FALSE(read->mInMenu);
    EXPECT_TRUE(read->mSeparatorAfter);
    EXPECT_EQ(StepName(read, 5), "Apply Layout (Schedule) [Standard]");
    EXPECT_FALSE(static_cast<rFlagMCmd*>(read->MacroObj_CommandPtr(4))->mFlag);
    EXPECT_EQ(Utf8(static_cast<rTwoTextsMCmd*>(read->MacroObj_CommandPtr(6))->mMacroName), "Print it");
    const auto* readPause = static_cast<rPauseMCmd*>(read->MacroObj_CommandPtr(7));
    EXPECT_EQ(Utf8(readPause->mMessage), "Check the dates");
    EXPECT_EQ(readPause->mDelay, 120);
    EXPECT_EQ(Utf8(static_cast<rAlertMCmd*>(read->MacroObj_CommandPtr(8))->mMessage), "Done");

    auto* copy = static_cast<cVRLMacro*>(macro->MacroObj_Duplicate(manager.MacroMgr_New_Macro()));
    ASSERT_NE(copy, nullptr);
    pause->mMessage.Str_Cpy("Changed");
    EXPECT_EQ(Utf8(static_cast<rPauseMCmd*>(copy->MacroObj_CommandPtr(7))->mMessage), "Check the dates");
    copy->release();
}

// An older macro in the other byte order: 8-bit texts of text steps, the old Pause command, a
// file step whose old file reference is read past (it asks for its file when run), and the step
// after it read from the right place.
TEST_F(MacroModelTest, AnOlderMacroInTheOtherByteOrderReads) {
    const std::string layout = "Standard", wait = "Wait", file = "Plan.vrl";
    ImageBytes image(true);
    image.header(cVRLMacro::kObjectType).i32(1);
    StoredStr(image, u"Old steps");
    for (int i = 0; i < 3; ++i) StoredStr(image, u"");
    image.i16(0).i16(0).u8(1).i32(4);
    image.i16(21).i16(1).i16(0).i32(Long(layout.size())).raw({layout.begin(), layout.end()});
    image.i16(28).i16(1).i16(0).i32(Long(wait.size())).raw({wait.begin(), wait.end()});
    image.i16(2).i16(2).i16(0).i16(1).i16(1).i32(Long(file.size())).raw({file.begin(), file.end()});
    image.i16(-1).i32(5);
    image.i16(45).i16(1).i16(0);

    Int err = 0;
    auto macro = ZOV::RetainPointer<cVRLMacro>::Adopt(
        ReadInto(new cVRLMacro(nullptr), image.bytes(), MachineType_Mac, &err));
    ASSERT_NE(macro.get(), nullptr) << err;
    EXPECT_EQ(Utf8(macro->mName), "Old steps");
    EXPECT_EQ(Ops(macro.get()), (std::vector<UInt>{21, kMacroCmd_Pause, 2, 45}));
    EXPECT_EQ(Utf8(static_cast<rTextMCmd*>(macro->MacroObj_CommandPtr(1))->mText), "Standard");
    const auto* pause = static_cast<rPauseMCmd*>(macro->MacroObj_CommandPtr(2));
    EXPECT_EQ(Utf8(pause->mMessage), "Wait");
    EXPECT_EQ(pause->mDelay, NilL);
    EXPECT_EQ(static_cast<rFileInfoMCmd*>(macro->MacroObj_CommandPtr(3))->ValidFile(), nullptr);
    EXPECT_TRUE(macro->mInMenu);
}

// Each version of a macro's record reads its fields: the separator flag from version 4 on.
TEST_F(MacroModelTest, EveryVersionOfAMacroReads) {
    for (Long version = 1; version <= cMacroObj::kCurVersion; ++version) {
        SCOPED_TRACE(version);
        ImageBytes image(true);
        image.header(cVRLMacro::kObjectType).i32(version);
        for (const char16_t* text : {u"Name", u"Two", u"Three", u"Four"}) StoredStr(image, text);
        image.i16(-3).i16(7).u8(0);
        if (version >= 4) image.u8(1);
        image.i32(1).i16(45).i16(1).i16(-2);
        Int err = 0;
        auto macro = ZOV::RetainPointer<cVRLMacro>::Adopt(
            ReadInto(new cVRLMacro(nullptr), image.bytes(), MachineType_Mac, &err));
        ASSERT_NE(macro.get(), nullptr) << err;
        EXPECT_EQ(macro->mVersion, version);
        EXPECT_EQ(Utf8(macro->mName), "Name");
        EXPECT_EQ(Utf8(macro->mText4), "Four");
        EXPECT_EQ(macro->mRunState, -3);
        EXPECT_EQ(macro->mReserved, 7);
        EXPECT_FALSE(macro->mInMenu);
        EXPECT_EQ(macro->mSeparatorAfter, version >= 4);
        EXPECT_EQ(Ops(macro.get()), std::vector<UInt>{45});
        EXPECT_EQ(macro->MacroObj_Command_ErrState(1), -2);
    }
}

// A zero presence word is an empty line, which keeps its place and shows nowhere; a negative
// count reads no macro; a count larger than the stream holds fails without allocating for it.
TEST_F(MacroModelTest, TheLineCountAndPresenceWordsOfAHandMadeTable) {
    cVRLMacroMgr one(nullptr);
    AddMacro(&one, "Second", {45});
    const std::vector<char> written = Write(&one);
    // Header, version and count take 14 bytes, then the presence word of line 1.
    const std::vector<char> macroBytes(written.begin() + 18, written.end());

    ImageBytes gap(false);
    gap.header(cMacroMgr::kObjectType).i32(1).i32(3).i32(0).i32(1).raw(macroBytes).i32(0);
    ImageBytes none(false);
    none.header(cMacroMgr::kObjectType).i32(1).i32(-5);
    ImageBytes huge(false);
    huge.header(cMacroMgr::kObjectType).i32(1).i32(0x7FFFFFF0).i32(1).raw(macroBytes);

    auto withGap = ZOV::RetainPointer<cVRLMacroMgr>::Adopt(
        ReadInto(new cVRLMacroMgr(nullptr), gap.bytes(), MachineType_Native));
    ASSERT_NE(withGap.get(), nullptr);
    EXPECT_EQ(Names(withGap.get()), (std::vector<std::string>{"", "Second"}));
    const cStr second("Second");
    EXPECT_EQ(withGap->MacroMgr_Get_MacroIndex_From_Name(&second), 2);
    cStr name;
    withGap->MacroMgr_GetMacroNames(&name, 256, 1);
    EXPECT_TRUE(name.Str_Empty());

    auto empty = ZOV::RetainPointer<cVRLMacroMgr>::Adopt(
        ReadInto(new cVRLMacroMgr(nullptr), none.bytes(), MachineType_Native));
    ASSERT_NE(empty.get(), nullptr);
    EXPECT_EQ(empty->MacroMgr_NumMacros(), 0);

    Int err = 0;
    cVRLMacroMgr* failed = ReadInto(new cVRLMacroMgr(nullptr), huge.bytes(), MachineType_Native, &err);
    EXPECT_EQ(failed, nullptr);
    if (failed) failed->release();
}

// Steps go before the given position, the step count's position before the last step, 0 and
// positions out of range at the end; macros move so that the target is their final place.
TEST_F(MacroModelTest, EditingPositions) {
    const struct {
        Long position;
        std::vector<UInt> ops;
    } adds[] = {
        {0, {45, 46, 60, 29}},  {1, {29, 45, 46, 60}},  {3, {45, 46, 29, 60}},
        {10, {45, 46, 60, 29}}, {-1, {45, 46, 60, 29}},
    };
    cVRLMacroMgr manager(nullptr);
    for (const auto& c : adds) {
        SCOPED_TRACE(c.position);
        cVRLMacro* macro = AddMacro(&manager, "Steps", {45, 46, 60});
        ASSERT_TRUE(macro->VRLMacro_AddCommandFrom_ResIndex(29, c.position));
        EXPECT_EQ(Ops(macro), c.ops);
    }
    const struct {
        Long from, to;
        std::vector<std::string> names;
    } moves[] = {
        {1, 3, {"B", "C", "A"}},
        {3, 1, {"C", "A", "B"}},
        {2, 9, {"A", "C", "B"}},
        {2, 2, {"A", "B", "C"}},
    };
    for (const auto& c : moves) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        cVRLMacroMgr table(nullptr);
        for (const char* name : {"A", "B", "C"}) AddMacro(&table, name, {});
        table.MacroMgr_MoveMacro(c.from, c.to);
        EXPECT_EQ(Names(&table), c.names);
    }
}

// A document saved with macros opens with them, and a new document has the built-in QwikSteps.
TEST_F(MacroModelTest, ADocumentKeepsItsMacrosThroughSaveAndOpen) {
    testsupport::TempDir folder("vantrel-macros");
    cVPlnDB* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    cVRLMacroMgr* manager = Manager(doc);
    ASSERT_NE(manager, nullptr);
    std::vector<std::string> names = Names(manager);
    ASSERT_EQ(names.size(), 8u);
    for (Long i = 1; i <= 8; ++i) EXPECT_EQ(names[size_t(i - 1)], Utf8(cStr(672, i, cStr::kXMLStrings)));
    AddMacro(manager, "Mine", {kMacroCmd_Alert, 45});
    cVRLMacro* second = AddMacro(manager, "Second", {kMacroCmd_Pause, kMacroCmd_Alert, 21, 30});
    auto* pause = static_cast<rPauseMCmd*>(second->MacroObj_CommandPtr(1));
    pause->mMessage.Str_Cpy("Wait");
    pause->mDelay = 90;
    static_cast<rAlertMCmd*>(second->MacroObj_CommandPtr(2))->mMessage.Str_Cpy("Done");
    static_cast<rTextMCmd*>(second->MacroObj_CommandPtr(3))->mText.Str_Cpy("Standard");
    second->mRunState = -2;
    second->mInMenu = false;
    second->MacroObj_Set_Command_ErrState(3, -2);
    const std::vector<char> before = scripttest::Write(manager);
    ASSERT_EQ(SaveDocumentAs(doc, folder.path() / "Macros.vrl"), 0);
    names.push_back("Mine");
    names.push_back("Second");

    cVPlnDB* opened = nullptr;
    ASSERT_EQ(OpenDocument(folder.path() / "Macros.vrl", &opened), 0);
    ASSERT_NE(opened, nullptr);
    cVRLMacroMgr* reopened = Manager(opened);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Names(reopened), names);
    EXPECT_EQ(reopened->MacroMgr_DB(), opened);
    EXPECT_EQ(Ops(reopened->MacroMgr_GetMacro(9)), (std::vector<UInt>{kMacroCmd_Alert, 45}));
    // Names, flags, steps, run states and settings, to the byte.
    EXPECT_EQ(scripttest::Write(reopened), before);
    CloseDocument(opened);
}

}  // namespace
