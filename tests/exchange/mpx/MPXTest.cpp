// The MPP, MPT, MPX and XER entries without a Java runtime (the tests that create a virtual
// machine are in a program of their own): the missing runtime's alerts and web address, the
// dispatch by file name, the export's proposed name and the question before exporting a view
// that shows less than the document.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "exchange/InstallExchangeHosts.h"
#include "exchange/mpx/IMPXHost.h"
#include "exchange/mpx/JavaVMRun.h"
#include "exchange/mpx/MPXSettings.h"
#include "exchange/mpx/ProjectMPP.h"
#include "exchange/projectxml/ImportXML.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IFileDialogHost.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/pkg/cFilePkg.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the file panels. The save panel notes the proposed name and then hands back the
// scripted answer, where an empty answer counts as a cancel. The open panel and the folder panel
// cancel every time.
class MPXTestDialogs : public IFileDialogHost {
public:
    std::vector<std::string> proposed;
    std::string answer;
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*, std::string&) override {
        return false;
    }
    bool FileDialog_PutFile(const rFileDialogOptions& options, std::string& path) override {
        std::string name;
        options.proposedName.Str_Get_UTF8string(name);
        proposed.push_back(name);
        path = answer;
        return !answer.empty();
    }
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }
};

// Collects the addresses so that a test can count them and no browser starts.
class MPXTestHost : public IMPXHost {
public:
    std::vector<std::string> opened;
    void openWebAddress(const std::string& address) override { opened.push_back(address); }
};

// Goes through path.string() and Str_Cpy to fill the cStr. The result is a new object on each
// call, and the tests pass it straight into an import or export without keeping it.
cFileInfo* MPXTestFile(const fs::path& path) {
    cStr p;
    p.Str_Cpy(path.string());
    return new cFileInfo(0, 0, &p);
}

class MPXExchange : public testing::Test {
protected:
    void SetUp() override {
        // One folder for the whole process, removed when it ends.
        static testsupport::TempDir processFolder("vrl_mpx");
        // Tests share this folder, so files written by one are still there for the next. Names
        // such as plan.mpp are simply overwritten.
        root = processFolder.path();
        fs::create_directories(root);
        ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
        // A runtime folder without a virtual machine: no machine is ever created in this program.
        ::setenv(kJavaRuntimeVariable, (root / "no-java").c_str(), 1);
        // The tips stop the export until a test lets it go on.
        prompts.tipDefault = false;
        // Both hosts are members of the fixture and are registered by address, so TearDown has to
        // clear them before the fixture is destroyed.
        PromptHost_Set(&prompts);
        MPXHost_Set(&host);
        InstallExchangeHosts();
    }
    void TearDown() override {
        PromptHost_Set(nullptr);
        MPXHost_Set(nullptr);
        FileDialogHost_Set(nullptr);
        // Documents are closed after the hosts are cleared, so closing them can't reach the
        // prompts of this fixture. A test that imports a document must add it to opened to have it
        // closed here.
        for (cVPlnDB* doc : opened)
            if (wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
        ::unsetenv(kJavaRuntimeVariable);
    }
    // True when the cache folder was never made as well as when it was made and emptied again. It
    // looks below the XDG_CACHE_HOME that SetUp sets. As the folder outlives a single test,
    // something left behind by an earlier test would also show up here.
    bool CacheIsEmpty() const {
        const fs::path cache = root / "cache" / "vantrel-schedule";
        return !fs::exists(cache) || fs::is_empty(cache);
    }

    fs::path root;
    ScriptedPrompts prompts;
    MPXTestHost host;
    std::vector<cVPlnDB*> opened;
};

TEST_F(MPXExchange, WithoutJavaTheImportsAlertAndOnlyTheMPPImportOpensTheAddress) {
    const fs::path input = root / "plan.mpp";
    std::ofstream(input) << "<Project/>";
    cStr in, out;
    in.Str_Cpy(input.string());
    out.Str_Cpy((root / "out.xml").string());
    // The converter is called directly first, to show that a missing runtime has a result code of
    // its own and leaves no output file behind.
    EXPECT_EQ(JavaVMRun::InvokeConvertClass(&in, &out), JavaVMRun::kResultNoJava);
    EXPECT_FALSE(fs::exists(root / "out.xml"));

    // The four cases cross the importer with the silent flag. Both importers raise alert 801, 175
    // unless silent, but the address is expected once, for the MPP import that isn't silent.
    struct Case {
        const char* name;
        bool mpp;
        bool silent;
        std::vector<std::pair<Long, Long>> alerts;
        size_t opened;
    } cases[] = {
        {"plan.mpp", true, false, {{801, 175}}, 1},
        {"plan.mpp", true, true, {}, 0},
        {"plan.mpx", false, false, {{801, 175}}, 0},
        {"plan.mpx", false, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (c.silent ? " silent" : ""));
        // The recorders add up over calls, so they are emptied before each case. Otherwise the
        // second case would still see the alert of the first.
        prompts.shown.clear();
        host.opened.clear();
        const fs::path file = root / c.name;
        std::ofstream(file) << "<Project/>";
        cVPlnDB* doc = c.mpp ? ProjectMPP::Importer::Import(MPXTestFile(file), c.silent)
                             : IMPORT_MPX(MPXTestFile(file), false, c.silent);
        EXPECT_EQ(doc, nullptr);
        EXPECT_EQ(prompts.OkAlerts(), c.alerts);
        // This has to be an ASSERT, because the check below reads element 0.
        ASSERT_EQ(host.opened.size(), c.opened);
        if (c.opened) {
            EXPECT_EQ(host.opened[0], "https://openjdk.org/install/");
        }
        EXPECT_TRUE(CacheIsEmpty());
    }
}

// A null file makes the import ask through the open panel, which MPXTestDialogs cancels. The
// user's own cancel is no error, so neither a document nor an alert is expected, although the call
// isn't silent.
TEST_F(MPXExchange, CancellingTheOpenPanelOfTheMPXImportGivesNothingWithoutAlert) {
    MPXTestDialogs dialogs;
    FileDialogHost_Set(&dialogs);
    EXPECT_EQ(IMPORT_MPX(nullptr, false, false), nullptr);
    EXPECT_TRUE(prompts.OkAlerts().empty());
    EXPECT_TRUE(CacheIsEmpty());
}

// Kind 14 covers MPP, MPT and XER, 11 is MPX, 12 is XML and 0 means no foreign importer. Letter
// case doesn't matter, so a.MPT still gives 14. The extension needs its dot and must belong to the
// last part of the path, so mpp and a.mpp/b both give 0.
TEST_F(MPXExchange, FileNamesChooseTheirImporter) {
    IForeignFileHost* foreign = ForeignFileHost_Get();
    ASSERT_NE(foreign, nullptr);
    struct Case {
        const char* name;
        Int kind;
    } cases[] = {{"a.mpp", 14}, {"a.MPT", 14}, {"a.xer", 14},  {"a.Mpx", 11},          {"a.xml", 12},
                 {"a.vrl", 0},  {"mpp", 0},    {"a.mpp/b", 0}, {"Plän 2024 ✓.mpp", 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cStr name;
        name.Str_Cpy(std::string(c.name));
        EXPECT_EQ(foreign->foreignFileKind(name), c.kind);
    }
}

// The last extension is replaced when .vrl occurs after the first character, and otherwise .mpx is
// added to the whole name. So x.vrl.bak loses .bak and becomes x.vrl.mpx, while .vrl.bak starts
// with .vrl and becomes .vrl.bak.mpx.
TEST_F(MPXExchange, TheProposedNameLosesTheDocumentExtensionOnlyAfterItsStart) {
    struct Case {
        const char* display;
        const char* proposed;
    } cases[] = {
        {"Plan.vrl", "Plan.mpx"},         {"Plan", "Plan.mpx"},         {"a.b.vrl", "a.b.mpx"},
        {".vrl notes", ".vrl notes.mpx"}, {".vrl.bak", ".vrl.bak.mpx"}, {"x.vrl.bak", "x.vrl.mpx"},
        {"Plän ✓.vrl", "Plän ✓.mpx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        cStr display;
        display.Str_Cpy(std::string(c.display));
        std::string proposed;
        ProjectMPP::ExportProposedName(display).Str_Get_UTF8string(proposed);
        EXPECT_EQ(proposed, c.proposed);
    }
}

// A view that shows less than the document asks first (tip 145), unless silent; declining ends
// the export before the save panel, the Project XML or any conversion.
TEST_F(MPXExchange, AFilteredViewAsksBeforeTheExport) {
    // The document has two tasks so that one can be hidden while the view still shows the other.
    const fs::path xml = root / "filtered.xml";
    std::ofstream(xml) << "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
                          "<StartDate>2009-06-01T08:00:00</StartDate><Tasks>"
                          "<Task><UID>1</UID><Name>A</Name><Start>2009-06-01T08:00:00</Start>"
                          "<Finish>2009-06-01T17:00:00</Finish></Task><Task><UID>2</UID><Name>B</Name>"
                          "<Start>2009-06-01T08:00:00</Start><Finish>2009-06-01T17:00:00</Finish></Task>"
                          "</Tasks></Project>";
    cVPlnDB* doc = ImportXML::Import(MPXTestFile(xml), true);
    ASSERT_NE(doc, nullptr);
    // Handed to the fixture before the next ASSERT, so the document is closed even if the test
    // stops early.
    opened.push_back(doc);
    auto* schedule = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(schedule, nullptr);
    // Hides the first visible bar of the second line. Lines and bars both count from 1.
    schedule->hideBar(doc->VPlnDB_Activity_VisBar_RecID(schedule->SRpt_RecDisTbl_RecID(2), 1), true);
    // The rest of the test depends on this state. A view that shows everything would give no
    // reason for tip 145.
    ASSERT_TRUE(schedule->SRpt_Needs_Restored());

    MPXTestDialogs dialogs;
    const fs::path target = root / "filtered.mpx";
    dialogs.answer = target.string();
    FileDialogHost_Set(&dialogs);
    // The document's file name is the source of the proposed export name, so Filtered.vrl should
    // lead to Filtered.mpx below.
    cStr name("Filtered.vrl");
    doc->DB_FilePkg()->FilePkg_Set_FileName(&name);

    // The tips answer false here because SetUp cleared tipDefault, which counts as declining. The
    // empty list of proposed names shows that the export ended before the save panel.
    EXPORT_MPX(doc, nullptr, false);
    EXPECT_EQ(prompts.Tips(), (std::vector<Long>{145}));
    EXPECT_TRUE(dialogs.proposed.empty());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(CacheIsEmpty());
    // The same question must come when the export starts from the foreign file host, with kind 11
    // for MPX. The shown prompts weren't cleared in between, so the list now holds 145 twice.
    EXPECT_FALSE(ForeignFileHost_Get()->exportForeignFile(doc, MPXTestFile(target), 11, false));
    EXPECT_EQ(prompts.Tips(), (std::vector<Long>{145, 145}));
    EXPECT_TRUE(CacheIsEmpty());

    // Silent: no question; the save panel proposes the MPX name, and without Java nothing is
    // written, the missing runtime is said and the Project XML's folder goes again.
    prompts.shown.clear();
    // Tip 146 still appears in a silent export, so the tips must now answer true for the export to
    // reach the save panel.
    prompts.tipDefault = true;
    EXPORT_MPX(doc, nullptr, true);
    EXPECT_EQ(prompts.Tips(), (std::vector<Long>{146}));
    ASSERT_EQ(dialogs.proposed.size(), 1u);
    // Compares the last 12 characters, the length of Filtered.mpx, so a folder in front of the
    // name doesn't matter.
    EXPECT_EQ(dialogs.proposed[0].substr(dialogs.proposed[0].size() - 12), "Filtered.mpx");
    EXPECT_FALSE(fs::exists(target));
    // Silent drops the question about the view but not this alert, unlike the silent imports
    // above, which report nothing. The web address stays unopened, as with the MPX import.
    EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 175}}));
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(CacheIsEmpty());
}

}  // namespace
