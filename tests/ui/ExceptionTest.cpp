#include <gtest/gtest.h>

#include <string>

#include "core/except/cZOVException.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "support/LogCapture.h"
#include "support/ScriptedPrompts.h"
#include "ui/except/HandleMacException.h"
#include "ui/except/cKeys.h"

using namespace VADIZ;

TEST(ZOVException, ErrorLines) {
    {
        testsupport::StderrCapture err;
        try {
            throw cZOVException("mWindowImp is NULL", "UI/Framework/DialogWindow", 120);
        } catch (const cZOVException& e) {
            EXPECT_STREQ(e.what(), "mWindowImp is NULL");
            EXPECT_EQ(e.Error(), 0);
        }
        EXPECT_EQ(err.text(),
                  "[VRL ERROR] Exception @ (UI/Framework/DialogWindow:120), \"mWindowImp is NULL\"\n");
    }
    {
        testsupport::StderrCapture err;
        try {
            throw cZOVException("UI/Framework/Mac/MacWindowImp", 88, -50);
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "-50");
            EXPECT_EQ(dynamic_cast<const cZOVException&>(e).Error(), -50);
        }
        EXPECT_EQ(err.text(), "[VRL ERROR] Exception @ (UI/Framework/Mac/MacWindowImp:88), error = -50\n");
    }
}

TEST(Keys, SystemCodes) {
    struct Case {
        ULong character;
        cKeys::KeyCode code;
    } cases[] = {
        {1, cKeys::kHome},       {3, cKeys::kReturn},     {13, cKeys::kReturn},     {4, cKeys::kEnd},
        {8, cKeys::kBackspace},  {9, cKeys::kTab},        {11, cKeys::kPageUp},     {12, cKeys::kPageDown},
        {27, cKeys::kEscape},    {28, cKeys::kLeftArrow}, {29, cKeys::kRightArrow}, {30, cKeys::kUpArrow},
        {31, cKeys::kDownArrow}, {32, cKeys::kSpace},     {127, cKeys::kDelete},    {0, cKeys::kNone},
        {65, cKeys::kNone},      {10, cKeys::kNone},      {0x10000, cKeys::kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        EXPECT_EQ(cKeys::SysKeyCodeToKeyCode(c.character), c.code);
    }
    // Each key code made alone carries its key's system code; Return carries Enter's.
    for (Long code = 1; code <= 14; ++code) {
        SCOPED_TRACE(code);
        cKeys keys{cKeys::KeyCode(code)};
        EXPECT_EQ(keys.mCharacter, 0u);
        if (code != cKeys::kReturn) {
            EXPECT_EQ(cKeys::SysKeyCodeToKeyCode(keys.mSysKeyCode), keys.mKeyCode);
        }
    }
    EXPECT_EQ(cKeys(cKeys::kReturn).mSysKeyCode, 3u);
    EXPECT_EQ(cKeys(cKeys::KeyCode(15)).mSysKeyCode, 0u);
    EXPECT_EQ(cKeys(cKeys::kNone).mSysKeyCode, 0u);
}

TEST(Keys, ModifiersAndKeyInfo) {
    cModifiers m(0x0900);
    EXPECT_TRUE(m.mCommand);
    EXPECT_FALSE(m.mShift);
    EXPECT_TRUE(m.mOption);
    cModifiers all(0xFFFFFFFFu);
    EXPECT_TRUE(all.mCommand && all.mShift && all.mOption);
    cModifiers none(0x00FF);
    EXPECT_FALSE(none.mCommand || none.mShift || none.mOption);

    cKeyInfo a(ULong(65));
    EXPECT_EQ(a.mKeys.mKeyCode, cKeys::kNone);
    EXPECT_EQ(a.mKeys.mCharacter, 65u);
    EXPECT_EQ(a.mKeys.mSysKeyCode, 65u);
    EXPECT_FALSE(a.mModifiers.mShift);

    cKeyInfo tab(ULong(9), ULong(0x200));
    EXPECT_EQ(tab.mKeys.mKeyCode, cKeys::kTab);
    EXPECT_TRUE(tab.mModifiers.mShift);
    EXPECT_FALSE(tab.mModifiers.mCommand);

    cKeyInfo escape(cKeys::kEscape);
    EXPECT_EQ(escape.mKeys.mSysKeyCode, 27u);
    EXPECT_EQ(escape.mKeys.mCharacter, 0u);
}

// The last-chance alert: the built-in text while the string collections cannot be read, the
// localised one when they can; always one button and the caution icon.
TEST(LastChance, ShowsTheAlert) {
    ScriptedPrompts prompts;
    // The program's string collections come back for the tests after this one.
    IDialogStringsHost* const installed = DialogStringsHost_Get();
    DialogStringsHost_Set(nullptr);
    // Texts an earlier test read are kept for the run; this one's must not outlive it either.
    cStr::Str_Forget_XML_StringCollections();
    HandleMacException();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].rfind(
                  "box Vantrel Schedule has experienced an error.  Please save your work immediately, "
                  "exit the program, and then re-launch it.  If the problem persists please "
                  "contact technical support at",
                  0),
              0u);

    cMemDialogStrings host;
    cDialogStrings strings;
    strings.SetText(cDialogStrings::kStrings, 71, L"Something went wrong.");
    host.Add(500, strings);
    DialogStringsHost_Set(&host);
    HandleMacException();
    DialogStringsHost_Set(installed);
    cStr::Str_Forget_XML_StringCollections();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1], "box Something went wrong.|");
}

TEST(LastChance, WithoutAPromptHostNothingIsThrown) {
    PromptHost_Set(nullptr);
    EXPECT_NO_THROW(HandleMacException());
}

TEST(CharToWString, WidensInTheApplicationEncoding) {
    EXPECT_EQ(CharToWString(""), L"");
    EXPECT_EQ(CharToWString(nullptr), L"");
    EXPECT_EQ(CharToWString("Plan 7"), L"Plan 7");
    EXPECT_EQ(CharToWString("a\xE9").size(), 2u);
}
