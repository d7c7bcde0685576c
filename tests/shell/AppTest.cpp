/*
 * Starts the application object under a controlled home, environment and record store, and checks
 * its start-up order, its refusals, its object factory, its preferences and its version and system
 * facts. Tests that watch or break the start build an app of their own; the others use the
 * fixture's App(). The update checker, the system facts and the country code are reached through
 * static members, so tests that change them dispose of them or set them again.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/RegisterCoreObjTypes.h"
#include "core/except/cZOVException.h"
#include "core/obj/cObj.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "document/RegisterDocumentObjTypes.h"
#include "engine/RegisterEngineObjTypes.h"
#include "graphics/RegisterGraphicsObjTypes.h"
#include "package/RegisterPackageObjTypes.h"
#include "platform/layer/TXTimer.h"
#include "shell/RegisterShellObjTypes.h"
#include "shell/update/UpdateChecker.h"
#include "storage/InstallStorageHosts.h"
#include "storage/RegisterStorageObjTypes.h"
#include "storage/file/cFileInfo.h"
#include "support/LogCapture.h"
#include "viewengine/RegisterViewEngineObjTypes.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewmodel/RegisterViewModelObjTypes.h"

using namespace shelltest;

namespace {

// Records the steps as they begin.
class cRecordingApp : public cVPlnApp {
public:
    using cVPlnApp::cVPlnApp;
    // Since a step is noted when it begins, the last entry after a failed start names the step
    // that failed.
    void UApp_Note_Step(const char* step) override { steps.push_back(step); }
    std::vector<std::string> steps;
};

class cRecordingLibraries : public ILibraryStartup {
public:
    bool Startup(cUApp*) override {
        ++started;
        return true;
    }
    void Shutdown() override { ++stopped; }
    int started = 0, stopped = 0;
};

class AppTest : public ShellTest {};

}  // namespace

TEST_F(AppTest, StartUpRunsItsStepsInOrder) {
    cRecordingLibraries libraries;
    {
        // The app lives in an inner block so that its destruction is over when stopped is checked;
        // libraries is declared outside because the app is given its address and must not outlive
        // it.
        cRecordingApp app(&libraries);
        ASSERT_TRUE(app.UApp_Init(nullptr));
        // The whole list is compared, so a step that is added, dropped, renamed or moved fails
        // here. A change in the number of steps must also be made in
        // EachStepWritesItsTimeToTheDebugLog, which expects the same 25.
        const std::vector<std::string> expected = {
            "libraries",
            "text converters",
            "INIT_FilePkg",
            "setup check",
            "user folders",
            "standard folders",
            "INIT_LIB",
            "INIT_GRLIB",
            "initSystemInfo",
            "DateTime_Init",
            "NumLib_Init",
            "UApp_Init_Scrap",
            "UApp_Init_Contents",
            "INIT_PrMgr",
            "INIT_DBMgr",
            "INIT_FontMgr",
            "VPlnApp_Init_Preferences",
            "INIT_DBAccess",
            "hover-box customisation",
            "initUpdateChecker",
            "arrow cursor",
            "font menu",
            "InstallEventHandlers",
            "hover-box monitor",
            "done",
        };
        EXPECT_EQ(app.steps, expected);
        EXPECT_EQ(libraries.started, 1);
        ASSERT_NE(RezuzuveMon_Global(), nullptr);
        EXPECT_TRUE(RezuzuveMon_Global()->RezuzuveMon_Active());
        // No service address: a checker that never asks.
        ASSERT_NE(cVPlnApp::s_updateChecker, nullptr);
        EXPECT_FALSE(cVPlnApp::s_updateChecker->isCheckRequired());
        // The checker is held by a static pointer and not by this local app, so the test disposes
        // of it itself.
        cVPlnApp::UApp_Dispose_UpdateChecker();
    }
    EXPECT_EQ(libraries.stopped, 1);
}

TEST_F(AppTest, PerUserFoldersThatCannotBeMadeStopTheStart) {
    const std::string blocker = mHome / "not-a-folder";
    // An ordinary file now stands where the configuration folder should be, and no folder can be
    // created beneath a file.
    std::ofstream(blocker) << "x";
    mEnv.Set("XDG_CONFIG_HOME", blocker);
    cRecordingApp app(nullptr);
    mBackend.AnswerAlert(0);
    EXPECT_FALSE(app.UApp_Init(nullptr));
    ASSERT_EQ(mBackend.Alerts().size(), 1u);
    EXPECT_EQ(AlertText(0),
              Utf8(cStr(801, 211, cStr::kXMLStrings)) + "|" + Utf8(cStr(801, 212, cStr::kXMLStrings)));
    EXPECT_EQ(mBackend.Alerts()[0].style, 1);
    // The start must end at its fifth step: a later entry would mean that it went on without its
    // folders.
    EXPECT_EQ(app.steps.back(), "user folders");
}

TEST_F(AppTest, AResourceIndexWithoutTheSignatureIsRefused) {
    testsupport::TempDir data("vantrel-data");
    std::filesystem::create_directories(data.path() / "resources");
    // The index exists and is well-formed XML, so the refusal comes from its content. The next
    // test leaves the file out and gets a different kind of exception.
    std::ofstream(data / "resources/index.xml") << "<resources></resources>\n";
    mEnv.Set("VANTREL_DATA_DIR", data.str());
    // The constructor itself throws, so no app exists afterwards, and the alert must already have
    // been shown by then.
    EXPECT_THROW(cVPlnApp app(nullptr), VADIZ::cZOVException);
    ASSERT_EQ(mBackend.Alerts().size(), 1u);
    EXPECT_NE(AlertText(0).find("failed to find a needed resource"), std::string::npos) << AlertText(0);
}

TEST_F(AppTest, NoResourceIndexThrowsTheResourceCode) {
    testsupport::TempDir data("vantrel-data");
    mEnv.Set("VANTREL_DATA_DIR", data.str());
    // A try block is used because the thrown value is checked as well as its type. FAIL() leaves
    // the test if the constructor returns.
    try {
        cVPlnApp app(nullptr);
        FAIL() << "made without resources";
    } catch (ULong code) {
        EXPECT_EQ(code, FOUR_CC("!Res"));
    }
    ASSERT_EQ(mBackend.Alerts().size(), 1u);
    EXPECT_NE(AlertText(0).find("cannot run due to a missing resource file!"), std::string::npos)
        << AlertText(0);
}

TEST_F(AppTest, TheClipboardTableHoldsEveryKind) {
    App().UApp_Init_Scrap();
    // The position in this array is the kind: kind 1 is TEXT and kind 15 is OutC. Kind 6 has no
    // code and gives 0.
    const ULong codes[] = {FOUR_CC("ANON"),
                           FOUR_CC("TEXT"),
                           FOUR_CC("utxt"),
                           FOUR_CC("PICT"),
                           FOUR_CC("CPIT"),
                           FOUR_CC("HDFT"),
                           0,
                           FOUR_CC("VPTR"),
                           FOUR_CC("VPTA"),
                           FOUR_CC("VPTI"),
                           FOUR_CC("VPBS"),
                           FOUR_CC("WrkC"),
                           FOUR_CC("WrkD"),
                           FOUR_CC("WrkS"),
                           FOUR_CC("OutS"),
                           FOUR_CC("OutC")};
    for (Int kind = 0; kind < 16; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(App().UApp_GetScrapType(kind), codes[kind]);
    }
    // The first kind past the table also gives 0, so a result of 0 does not tell an unused kind
    // from one out of range.
    EXPECT_EQ(App().UApp_GetScrapType(16), 0u);
}

TEST_F(AppTest, AFirstStartWritesTheFourPreferenceRecords) {
    cVPlnApp& app = App();
    app.VPlnApp_Init_Preferences();
    // The same value is checked in its stored form below: 0x9188 is written low byte first, as
    // 0x88, 0x91.
    EXPECT_EQ(app.mAppFlags, 0x9188);
    EXPECT_TRUE(app.mPrefOptionA);
    EXPECT_TRUE(app.mFitColumnsAfterImport);
    EXPECT_EQ(app.mAdditionalSaveMode, 0);
    EXPECT_EQ(app.mRsrcAllocDrawMode, 0);
    const struct {
        Int id;
        std::vector<char> bytes;
    } records[] = {
        {2750, {char(0x88), char(0x91)}},
        {2751, {2, 1, 1}},
        {2753, {2, 1, 0, 0, 0, 0, 0}},
        {2754, {0, 0, 0, 0}},
    };
    for (const auto& r : records) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(mStore.Record(8, 1, r.id), r.bytes);
        // Store 8 is the per-user one and 2 the shared one; a first start must write to the former
        // and leave the latter without records.
        EXPECT_FALSE(mStore.HasRecord(2, 1, r.id));
    }
}

TEST_F(AppTest, PreferenceRecordsAreReadByTheirVersions) {
    // Shared records only: read from there and left there.
    const char flags[] = {0x20, 0x40};
    // Byte 1 is mPrefOptionA and byte 2 is mFitColumnsAfterImport, so 2, 0, 1 reads as off and on.
    // A first start has both on and writes 2, 1, 1.
    const char options[] = {2, 0, 1};
    // Byte 1 is 2 here, where the record of a first start has 1. The later bytes 1 and 3 are there
    // to show that they are not taken into the mode and the format.
    const char laterSaveMode[] = {2, 2, 0, 1, 0, 3, 0};
    const char drawMode[] = {0, 0, 2, 0};
    mStore.WriteAppData(2, 1, 2750, flags, 0, 2);
    mStore.WriteAppData(2, 1, 2751, options, 0, 3);
    mStore.WriteAppData(2, 1, 2753, laterSaveMode, 0, 7);
    mStore.WriteAppData(2, 1, 2754, drawMode, 0, 4);
    cVPlnApp& app = App();
    app.VPlnApp_Init_Preferences();
    // The bytes 0x20, 0x40 read low byte first give 0x4020.
    EXPECT_EQ(app.mAppFlags, 0x4020);
    EXPECT_FALSE(app.mPrefOptionA);
    EXPECT_TRUE(app.mFitColumnsAfterImport);
    // Version 2 of 2753 is newer than this program: mode and format stay 0.
    EXPECT_EQ(app.mAdditionalSaveMode, 0);
    EXPECT_EQ(app.mAdditionalSaveFormat, 0);
    EXPECT_EQ(app.mRsrcAllocDrawMode, 2);
    for (Int id : {2750, 2751, 2753, 2754}) EXPECT_FALSE(mStore.HasRecord(8, 1, id)) << id;
    app.VPlnApp_Update_Preferences(true);
    // The update, unlike the read, writes to the per-user store; the flags taken from the shared
    // record come out as the same two bytes.
    EXPECT_EQ(mStore.Record(8, 1, 2750), std::vector<char>(flags, flags + 2));
}

TEST_F(AppTest, TheFactoryMakesEveryTableTagsClass) {
    // The registrations come before the first request, since a tag with no class registered gives
    // a plain object of type 0 and the kOwnClass rows would fail.
    RegisterCoreObjTypes();
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterStorageObjTypes();
    RegisterGraphicsObjTypes();
    RegisterDocumentObjTypes();
    RegisterViewModelObjTypes();
    RegisterPackageObjTypes();
    RegisterViewEngineObjTypes();
    RegisterShellObjTypes();
    // kNotInTree: the table names a class that this tree does not register under the tag yet
    // (332 has no class; the two retired outline fields are stored under 364 and 365).
    // When one lands, its row becomes kOwnClass.
    enum Made { kNull, kOwnClass, kPlain, kNotInTree };
    // Unlisted numbers are covered too: -1, 5, 199 and 32000 must give a plain object. Null is
    // expected just for the kNull rows, so a caller can get either answer for a tag without a
    // class of its own.
    const struct {
        Int tag;
        Made made;
    } table[] = {
        {10, kOwnClass},
        {20, kNull},
        {21, kNull},
        {22, kNull},
        {101, kOwnClass},
        {102, kNull},
        {103, kOwnClass},
        {104, kOwnClass},
        {105, kOwnClass},
        {106, kOwnClass},
        {107, kNull},
        {108, kOwnClass},
        {109, kOwnClass},
        {110, kOwnClass},
        {111, kOwnClass},
        {112, kOwnClass},
        {113, kOwnClass},
        {114, kPlain},
        {115, kOwnClass},
        {116, kOwnClass},
        {117, kOwnClass},
        {118, kNull},
        {119, kOwnClass},
        {120, kOwnClass},
        {121, kOwnClass},
        {122, kPlain},
        {123, kPlain},
        {124, kOwnClass},
        {125, kOwnClass},
        {200, kOwnClass},
        {300, kOwnClass},
        {301, kOwnClass},
        {302, kNull},
        {303, kNull},
        {304, kPlain},
        {319, kPlain},
        {320, kOwnClass},
        {321, kNull},
        {322, kOwnClass},
        {323, kOwnClass},
        {324, kOwnClass},
        {325, kOwnClass},
        {326, kOwnClass},
        {327, kPlain},
        {328, kOwnClass},
        {329, kOwnClass},
        {330, kOwnClass},
        {331, kOwnClass},
        {332, kNotInTree},
        {333, kOwnClass},
        {334, kOwnClass},
        {335, kOwnClass},
        {336, kNotInTree},
        {337, kNotInTree},
        {338, kOwnClass},
        {339, kOwnClass},
        {340, kOwnClass},
        {341, kOwnClass},
        {342, kOwnClass},
        {343, kOwnClass},
        {344, kOwnClass},
        {345, kOwnClass},
        {346, kOwnClass},
        {347, kOwnClass},
        {348, kOwnClass},
        {349, kOwnClass},
        {-1, kPlain},
        {0, kPlain},
        {5, kPlain},
        {99, kPlain},
        {199, kPlain},
        {299, kPlain},
        // Documents store registered classes above 349 too: they are made, not read as plain objects.
        {702, kOwnClass},
        {712, kOwnClass},
        {736, kOwnClass},
        {32000, kPlain},
    };
    cVPlnApp& app = App();
    for (const auto& row : table) {
        SCOPED_TRACE(row.tag);
        cObj* obj = app.UApp_Obj_From_ObjType(nullptr, row.tag);
        switch (row.made) {
        case kNull:
            EXPECT_EQ(obj, nullptr);
            break;
        case kOwnClass:
            ASSERT_NE(obj, nullptr);
            // The object must report the tag it was asked for: tag 113 gives type 113, while the
            // plain tag 114 gives type 0.
            EXPECT_EQ(obj->ObjectType(), row.tag);
            // The factory hands over one reference, which the release at the end of the loop gives
            // back.
            EXPECT_EQ(obj->retainCount(), 1);
            break;
        case kPlain:
        // Both kinds are checked alike, so registering a class under 336, for example, fails its
        // row until the row is changed to kOwnClass.
        case kNotInTree:
            ASSERT_NE(obj, nullptr);
            EXPECT_EQ(obj->ObjectType(), 0);
            break;
        }
        if (obj) obj->release();
    }
}

TEST_F(AppTest, TheObsoleteTagsLeaveALogLine) {
    cVPlnApp& app = App();
    const struct {
        Int tag;
        const char* line;
    } cases[] = {
        {20, "cVPlnApp::UApp_Obj_From_ObjType: cCPan is not meant to be created these way."},
        {21, "cVPlnApp::UApp_Obj_From_ObjType: cPnlCPan has been obsoleted. Where this this one come from?"},
        {22,
         "cVPlnApp::UApp_Obj_From_ObjType: cTableUtil has been obsoleted. Where this this one come from?"},
        {321, "cVPlnApp::UApp_Obj_From_ObjType: Asked for a pure cFld object."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // A new capture for each row keeps earlier lines out, so the comparison demands exactly
        // one line, word for word.
        testsupport::LogCapture log;
        EXPECT_EQ(app.UApp_Obj_From_ObjType(nullptr, c.tag), nullptr);
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    }
    testsupport::LogCapture log;
    // Tag 118 also gives null but must log nothing, so null alone does not imply a log line.
    EXPECT_EQ(app.UApp_Obj_From_ObjType(nullptr, 118), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

// The program's own application-data store: the four records land in the per-user folder.
TEST_F(AppTest, AFirstStartWritesTheRecordsToThePerUserFolder) {
    // Takes out the fixture's record store before the program's own hosts are installed, so the
    // records go to files.
    AppDataStoreHost_Set(nullptr);
    InstallStorageHosts();
    cFileInfo::FileInfo_Build_All_FileInfos();
    App().VPlnApp_Init_Preferences();
    EXPECT_EQ(App().mAppFlags, 0x9188);
    for (Int id : {2750, 2751, 2753, 2754}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(cFileInfo::FileInfo_Find_AppData(8, 1, id));
    }
    // Read back by a second start.
    App().mAppFlags = 0x4000;
    App().VPlnApp_Update_Preferences(true);
    // Clearing the field after the write means that 0x4000 can come back only from the stored
    // record; it also differs from the first-start value 0x9188.
    App().mAppFlags = 0;
    App().VPlnApp_Init_Preferences();
    EXPECT_EQ(App().mAppFlags, 0x4000);
    // The file infos go first and the hosts after them, the reverse of the order in which they
    // were set up.
    cFileInfo::FileInfo_Dispose_All_FileInfos();
    UninstallStorageHosts();
}

TEST_F(AppTest, VersionNumbersFromTheVersionText) {
    // The major number joins the first two parts and the minor is the third: 10.2.1 gives 102 and
    // 1, and 0.1.0 gives 1 and 0. Text after the third part makes the minor 0, and four parts give
    // 0 for both.
    const struct {
        const char16_t* text;
        UInt major, minor;
    } cases[] = {
        {u"Vantrel 10.2.1 (beta)", 102, 0},
        {u"Vantrel 10.2.1", 102, 1},
        {u"10.2", 102, 0},
        {u"1.2.3.4", 0, 0},
        {u"", 0, 0},
        {u"Vantrel 0.1.0", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(cStr(c.text)));
        EXPECT_EQ(cVPlnApp::MajorVersionOf(cStr(c.text)), c.major);
        EXPECT_EQ(cVPlnApp::MinorVersionOf(cStr(c.text)), c.minor);
    }
    App();
    // The running program's text is "Vantrel 0.1.0", so its major number is 1 by the same rule; a
    // new version text means changing both checks.
    EXPECT_EQ(cVPlnApp::UApp_GetMajorVersion(), 1);
    cStr version;
    cVPlnApp::UApp_Get_Version_Str(&version);
    EXPECT_EQ(Utf8(version), "Vantrel 0.1.0");
}

TEST_F(AppTest, SystemFacts) {
    App();
    // Forgets facts gathered earlier, so that the checks below see what this call of
    // initSystemInfo finds.
    cVPlnApp::UApp_Forget_SystemInfo();
    cVPlnApp::initSystemInfo();
    const SystemInfo& info = cVPlnApp::getSystemInfo();
    EXPECT_FALSE(info.login.empty());
    EXPECT_NE(info.os.find(" - "), std::string::npos);
    EXPECT_EQ(info.language, "us");
    // Starts at 0 so that the -1 expected for selector 3 must have been written by the call.
    Long v = 0;
    cVPlnApp::UApp_Get_OSVer(3, &v);
    EXPECT_EQ(v, -1);
    Long major = -1, combined = -1;
    cVPlnApp::UApp_Get_OSVer(0, &major);
    cVPlnApp::UApp_Get_OSVer(100, &combined);
    // The combined number holds the major version times 10000 plus the rest: major 6 gives at
    // least 60000.
    EXPECT_GE(combined, major * 10000);
    EXPECT_FALSE(cVPlnApp::Is_RunningOnMacOSX_xxx_OrBetter(4));
    const struct {
        Long code;
        const char* text;
    } languages[] = {{1, "us"},  {20, "de"}, {21, "se"}, {22, "fr"}, {23, "nl"},
                     {24, "es"}, {25, "it"}, {40, "jp"}, {2, "??"}};
    for (const auto& l : languages) {
        cUApp::setCountryCode(l.code);
        EXPECT_EQ(cVPlnApp::getLanguageString(), l.text);
    }
    // The country code is static and would carry over into later tests, so it goes back to 1,
    // "us".
    cUApp::setCountryCode(1);
}

// With the debug log on, each step writes when it began (the cold-start measurements read it).
TEST_F(AppTest, EachStepWritesItsTimeToTheDebugLog) {
    cVPlnApp app(nullptr);
    // Capturing begins after the app is made, so what its constructor logs is not among the lines.
    testsupport::LogCapture log;
    ASSERT_TRUE(app.UApp_Init(nullptr));
    cVPlnApp::UApp_Dispose_UpdateChecker();
    size_t steps = 0;
    // Only lines with both the start-up prefix and the closing " ms" count, so other log output
    // during the start does not disturb the total. The length is tested before 3 is taken from it
    // because size() is unsigned and would wrap on a shorter line.
    for (const std::string& line : log.lines())
        if (line.rfind("UApp_Init - ", 0) == 0 && line.size() > 3 &&
            line.compare(line.size() - 3, 3, " ms") == 0)
            ++steps;
    EXPECT_EQ(steps, 25u);
    EXPECT_TRUE(log.contains("UApp_Init - INIT_FilePkg begins at "));
}
