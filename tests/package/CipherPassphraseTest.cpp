// The passphrase of stored passwords as a user setting: where it is read from, and what it means
// for documents saved with a password under one passphrase and opened under another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/crypt/cCryptAES.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "package/CipherPassphrase.h"
#include "package/PackageTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

using namespace pkgtest;
using ZOV::RetainPointer;

// Checks where the passphrase of stored passwords comes from and which saved documents open under
// it. A test sets the variable or the settings file, calls InstallCipherPassphrase to make that
// value the process-wide default, and then saves or opens documents, which work with the default
// in force at that moment. SetUp points XDG_CONFIG_HOME at a temporary directory and clears the
// variable, so a test starts from no setting whatever the user's own environment holds. The
// default passphrase and the document manager outlive a test, so TearDown has to reset both.
class CipherPassphraseTest : public testing::Test {
protected:
    void SetUp() override {
        mEnv.Set("XDG_CONFIG_HOME", mDir.str());
        mEnv.Unset(kCipherPassphraseVariable);
    }
    // Documents are let go from position 1 until the count is zero, because the list shrinks with
    // each one. Without the reset, the next test would start under this test's passphrase.
    void TearDown() override {
        while (wDBMgr->ObjPosSrv_Num_Pos() > 0) wDBMgr->DBMgr_Disp_DB(wDBMgr->ObjPosSrv_Get_ID(1));
        StrCipher_Set_DefaultPassphrase(StrCipher_BuiltInPassphrase());
    }

    void WriteSettingsFile(const std::string& text) {
        // The directory may be missing, since the table test removes it before each row. Binary
        // mode keeps a "\r\n" in the text as it is.
        std::filesystem::create_directories(mDir.path() / "vantrel-schedule");
        std::ofstream(mDir.path() / "vantrel-schedule" / kCipherPassphraseFileName, std::ios::binary) << text;
    }

    // A new document saved with the password "Secret42" (asked on every opening).
    std::string SavedWithPassword(const std::string& name) {
        const std::string path = mDir / name;
        auto pw = RetainPointer<cPassWord>::Adopt(new cPassWord);
        pw->PassWord_Set_Kind(cPassWord::kKind_Always);
        pw->PassWord_Set_Text(cStr("Secret42"));
        cVPlnDB* doc = BUILD_VPlnDB(false);
        // The ASSERT macros need a function returning void, so failures are recorded with EXPECT
        // and the path is returned anyway.
        EXPECT_NE(doc, nullptr);
        EXPECT_EQ(SaveAs(doc, path, pw.get()), 0);
        return path;
    }

    // Opening with the right password typed once: 0 when it opened, else the error (the prompt
    // asks again after a mismatch and is then cancelled).
    static Int OpenTypingTheRightPassword(const std::string& path) {
        ScriptedPrompts prompts;
        // With a single answer queued, a passphrase mismatch reaches the caller as kErr_Cancelled,
        // which is the value the tests below compare with.
        prompts.passwordAnswers.push_back({1, "Secret42"});
        cVPlnDB* doc = nullptr;
        const Int err = Open(path, &doc);
        if (!err) wDBMgr->DBMgr_Close_DB(doc);
        return err;
    }

    // Members are destroyed in reverse order, so the environment scope ends while the directory
    // still exists.
    testsupport::TempDir mDir{"vantrel-passphrase"};
    testsupport::EnvScope mEnv;
};

}  // namespace

TEST_F(CipherPassphraseTest, EnvironmentThenSettingsFileThenBuiltInValue) {
    struct Case {
        const char* name;
        const char* env;
        const char* file;
        std::string want;
        eCipherPassphraseSource source;
    } cases[] = {
        {"nothing set", nullptr, nullptr, StrCipher_BuiltInPassphrase(), eCipherPassphraseSource::kBuiltIn},
        {"the file's first line", nullptr, "from the file\nsecond line\n", "from the file",
         eCipherPassphraseSource::kSettingsFile},
        {"a file with CR LF", nullptr, "dos line\r\n", "dos line", eCipherPassphraseSource::kSettingsFile},
        {"spaces are kept", nullptr, " padded \n", " padded ", eCipherPassphraseSource::kSettingsFile},
        {"an empty file", nullptr, "", StrCipher_BuiltInPassphrase(), eCipherPassphraseSource::kBuiltIn},
        {"the environment wins", "from the environment", "from the file\n", "from the environment",
         eCipherPassphraseSource::kEnvironment},
        {"an empty variable is none", "", "from the file\n", "from the file",
         eCipherPassphraseSource::kSettingsFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts without a file, or the text of the row before would answer for a row
        // that has none.
        std::filesystem::remove_all(mDir.path() / "vantrel-schedule");
        if (c.file) WriteSettingsFile(c.file);
        if (c.env)
            mEnv.Set(kCipherPassphraseVariable, c.env);
        else
            mEnv.Unset(kCipherPassphraseVariable);
        eCipherPassphraseSource source = eCipherPassphraseSource::kBuiltIn;
        EXPECT_EQ(CipherPassphrase_FromSettings(&source), c.want);
        EXPECT_EQ(source, c.source);
        // Reading the settings and making the value the default are separate steps, so both
        // results are compared with the wanted one.
        InstallCipherPassphrase();
        EXPECT_EQ(StrCipher_DefaultPassphrase(), c.want);
    }
    // The value the passwords of existing documents were enciphered with.
    EXPECT_STREQ(StrCipher_BuiltInPassphrase(), "VantrelSchedule-Pass-Key");
}

TEST_F(CipherPassphraseTest, TheSecretIsNeverLogged) {
    const std::string secret = "do-not-log-me-4711";
    for (bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "file" : "environment");
        if (fromFile) {
            // The variable wins over the file, so it has to go before the file's secret can be the
            // one installed.
            mEnv.Unset(kCipherPassphraseVariable);
            WriteSettingsFile(secret + "\n");
        } else {
            mEnv.Set(kCipherPassphraseVariable, secret);
        }
        // The capture must exist before the install, whose messages it collects.
        cBugCapture log;
        InstallCipherPassphrase();
        ASSERT_EQ(StrCipher_DefaultPassphrase(), secret);
        // An empty log would let the two checks below pass without proving anything.
        EXPECT_FALSE(log.lines().empty());
        EXPECT_FALSE(log.contains(secret));
        // The first part alone is looked for too, so that a shortened secret is also noticed.
        EXPECT_FALSE(log.contains("do-not-log"));
    }
}

TEST_F(CipherPassphraseTest, APasswordOpensOnlyUnderThePassphraseItWasSavedWith) {
    InstallCipherPassphrase();
    const std::string before = SavedWithPassword("before.vrl");

    mEnv.Set(kCipherPassphraseVariable, "a passphrase of our own");
    InstallCipherPassphrase();
    const std::string mine = SavedWithPassword("mine.vrl");
    EXPECT_EQ(OpenTypingTheRightPassword(mine), 0);
    EXPECT_EQ(OpenTypingTheRightPassword(before), cVPlnDBFilePkg::kErr_Cancelled);

    // This differs from the earlier value just in the case of its last letter, so a comparison
    // that ignored case would fail here.
    mEnv.Set(kCipherPassphraseVariable, "a passphrase of our owN");
    InstallCipherPassphrase();
    EXPECT_EQ(OpenTypingTheRightPassword(mine), cVPlnDBFilePkg::kErr_Cancelled);

    // Back to no setting: the documents saved before it still open, the other one does not.
    mEnv.Unset(kCipherPassphraseVariable);
    InstallCipherPassphrase();
    EXPECT_EQ(OpenTypingTheRightPassword(before), 0);
    EXPECT_EQ(OpenTypingTheRightPassword(mine), cVPlnDBFilePkg::kErr_Cancelled);

    // The same value from the settings file opens it again.
    WriteSettingsFile("a passphrase of our own\n");
    InstallCipherPassphrase();
    EXPECT_EQ(OpenTypingTheRightPassword(mine), 0);
}
