// Opening documents on the headless backend with files the tests write: the open panel and the
// dispatch of foreign files by extension, an open file brought forward, the read-only questions
// and alerts by error code, the filter upkeep of opened documents, revert, the recent-files host
// and dropped documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/Window.h"
#include "shell/alerts/cQwikBox.h"
#include "shell/file/OpenDocuments.h"
#include "shell/file/ShellFileHosts.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/recent/cRFileMgr.h"
#include "support/LogCapture.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

using ZOV::RetainPointer;

Long OpenDocumentsCount() { return wDBMgr ? wDBMgr->ObjPosSrv_Num_Pos() : 0; }

size_t OpenDocumentWindows() {
    size_t n = 0;
    for (plat::Window* w : plat::WindowList())
        if (dynamic_cast<cDocumentWindow*>(cMacDocumentWindow::FromWindowRef(w))) ++n;
    return n;
}

std::string OpenText(Long collection, Long index) {
    return shelltest::Utf8(cStr(collection, index, cStr::kXMLStrings));
}

RetainPointer<cFileInfo> OpenFileInfo(const std::string& path) {
    cStr p;
    p.Str_Cpy(path);
    return RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
}

// A package of the file, without the lock.
cVPlnDBFilePkg* OpenPackageOf(const std::string& path) {
    cVPlnDBFilePkg* pkg = NEW_VPlnDBFilePkg(false);
    auto info = OpenFileInfo(path);
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    return pkg;
}

// The importers, as the exchange library installs them: the kinds they were asked for, and a
// new document for each.
class OpenRecordingImporters : public IForeignFileHost {
public:
    Int foreignFileKind(const cStr& name) override {
        std::string text = shelltest::Utf8(name);
        for (auto& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
        const auto ends = [&](const char* e) {
            const std::string s(e);
            return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
        };
        if (ends(".xml")) return 12;
        if (ends(".mpx")) return 11;
        if (ends(".mpp") || ends(".mpt") || ends(".xer")) return 14;
        return 0;
    }
    cDB* importForeignFile(cFileInfo* file, Int kind, bool silent) override {
        cStr path;
        file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        asked.push_back({shelltest::Utf8(path), kind, silent});
        file->release();
        return BUILD_VPlnDB(false);
    }
    struct Call {
        std::string path;
        Int kind;
        bool silent;
    };
    std::vector<Call> asked;
};

// A package whose opens fail with the codes given, one per try (the last one repeats).
class OpenScriptedPackage : public cVPlnDBFilePkg {
public:
    explicit OpenScriptedPackage(std::vector<Int> codes) : mCodes(std::move(codes)) {}
    Int FilePkg_Open(Int, bool) override {
        readOnlyAtTry.push_back(mReadOnly);
        const Int code = mCodes[std::min(mTries, mCodes.size() - 1)];
        ++mTries;
        return code;
    }
    std::vector<bool> readOnlyAtTry;

private:
    std::vector<Int> mCodes;
    size_t mTries = 0;
};

class OpenDocumentsTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        mOldImporters = ForeignFileHost_Get();
        ForeignFileHost_Set(&mImporters);
        cRFileMgr::RFileMgr_Clear_Files();
    }
    void TearDown() override {
        ForeignFileHost_Set(mOldImporters);
        DocumentWindowShellTest::TearDown();
    }

    std::string PathOf(const std::string& name) const { return (mHome.path() / name).string(); }

    std::string WriteFile(const std::string& name) {
        const std::string path = PathOf(name);
        std::ofstream(path) << "<Project/>";
        return path;
    }

    // A schedule document saved as name and closed again; prepare changes it before the save.
    std::string WriteSchedule(const std::string& name, void (*prepare)(cVPlnDB*) = nullptr) {
        cVPlnDB* doc = BUILD_VPlnDB(false);
        EXPECT_NE(doc, nullptr);
        if (!doc) return {};
        if (prepare) prepare(doc);
        const std::string path = PathOf(name);
        auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(OpenPackageOf(path));
        pkg->OFilePkg_Set_Object(doc);
        EXPECT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
        pkg->FilePkg_Close_File();
        wDBMgr->DBMgr_Close_DB(doc);
        return path;
    }

    cVPlnDB* Current() const { return wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB()) : nullptr; }

    size_t AlertCount() const { return mBackend.Alerts().size(); }
    bool AlertShows(size_t i, Long collection, Long index) const {
        return AlertText(i).find(OpenText(collection, index)) != std::string::npos;
    }

    OpenRecordingImporters mImporters;
    IForeignFileHost* mOldImporters = nullptr;
};

cSchedFilter* OpenFilterAt(cVPlnDB* doc, Long n) {
    auto* model = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    return model ? dynamic_cast<cSchedFilter*>(model->VPlnSRpt_FilterTbl()->VPlnFilterTbl_Filter(n))
                 : nullptr;
}

cVPlnFilterTbl* OpenFilters(cVPlnDB* doc) {
    auto* model = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    return model ? model->VPlnSRpt_FilterTbl() : nullptr;
}

Long OpenFilterPosition(cVPlnDB* doc, Long nameItem) {
    Long n = 0;
    OpenFilters(doc)->VPlnFilterTbl_Filter_From_Name(cStr(659, nameItem, cStr::kXMLStrings), &n);
    return n;
}

// An older document: the filter named (659, 7) is missing between (659, 6) and (659, 8).
void OpenRemoveWithoutWork(cVPlnDB* doc) {
    const Long n = OpenFilterPosition(doc, 7);
    ASSERT_GT(n, 1);
    OpenFilters(doc)->VPlnFilterTbl_Delete_Filter(n);
}

// Files of other programs go to their importers by extension, compared without case, each with
// its own copy of the file; the new document's origin type names the format.
TEST_F(OpenDocumentsTest, ForeignFilesGoToTheirImportersByExtension) {
    const struct {
        const char* name;
        Int kind;
        Int origin;
    } cases[] = {
        {"PLAN.XML", 12, 1}, {"old.mpx", 11, 3}, {"big.MPP", 14, 1}, {"tmpl.mpt", 14, 1}, {"p6.Xer", 14, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mImporters.asked.clear();
        const std::string path = WriteFile(c.name);
        auto file = OpenFileInfo(path);
        ASSERT_TRUE(OPEN_FILE_AS_COMMAND(file.get()));
        ASSERT_EQ(mImporters.asked.size(), 1u);
        EXPECT_EQ(mImporters.asked[0].kind, c.kind);
        EXPECT_EQ(mImporters.asked[0].path, path);
        EXPECT_FALSE(mImporters.asked[0].silent);
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(Current()->getSourceFormat(), c.origin);
        EXPECT_EQ(file->retainCount(), 1) << "the caller's reference stays the caller's";
    }
    EXPECT_EQ(AlertCount(), 0u);
}

// "PLAN.XML" chosen in the open panel goes to the Project XML importer; the panel lists the
// Open command's file list.
TEST_F(OpenDocumentsTest, TheOpenPanelSendsProjectXMLToItsImporter) {
    const std::string path = WriteFile("PLAN.XML");
    mBackend.AnswerFile(path);
    EXPECT_TRUE(DO_OPEN_SCHEDULE());
    EXPECT_EQ(mBackend.LastFileOptions().kind, 18);
    ASSERT_EQ(mImporters.asked.size(), 1u);
    EXPECT_EQ(mImporters.asked[0].kind, 12);
    EXPECT_EQ(OpenDocumentsCount(), 1);
    // Nothing is added to the recent files for an import.
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), 0);
}

// Mind maps and iCalendar files have no importer: no document, and the alert names the format.
// The open panel does not list them.
TEST_F(OpenDocumentsTest, FormatsWithoutImporterAnswerNoDocumentAndSaySo) {
    const struct {
        const char* name;
        Long format;
    } cases[] = {{"ideas.mmap", 245}, {"ideas.MMAT", 245}, {"cal.ics", 246}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = AlertCount();
        auto file = OpenFileInfo(WriteFile(c.name));
        EXPECT_FALSE(OPEN_FILE_AS_COMMAND(file.get()));
        ASSERT_EQ(AlertCount(), before + 1);
        EXPECT_NE(AlertText(before).find(OpenText(801, c.format)), std::string::npos) << AlertText(before);
        EXPECT_EQ(AlertText(before).find('^'), std::string::npos) << AlertText(before);
        EXPECT_EQ(OpenDocumentsCount(), 0);

        mBackend.AnswerFile(PathOf(c.name));
        EXPECT_FALSE(DO_OPEN_SCHEDULE());
    }
    EXPECT_TRUE(mImporters.asked.empty());

    // Without the exchange library no foreign file opens at all.
    ForeignFileHost_Set(nullptr);
    auto xml = OpenFileInfo(WriteFile("plan.xml"));
    EXPECT_FALSE(OPEN_FILE_AS_COMMAND(xml.get()));
    EXPECT_NE(AlertText(AlertCount() - 1).find(OpenText(801, 241)), std::string::npos);
}

// A schedule file opens shown and goes to the top of the recent files; chosen again while it is
// open, its window comes forward and no second copy opens.
TEST_F(OpenDocumentsTest, AnOpenScheduleFileComesForwardInsteadOfOpeningTwice) {
    const std::string path = WriteSchedule("plan.vrl");
    mBackend.AnswerFile(path);
    ASSERT_TRUE(DO_OPEN_SCHEDULE());
    cVPlnDB* first = Current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(OpenDocumentsCount(), 1);
    EXPECT_EQ(OpenDocumentWindows(), 1u);
    EXPECT_NE(cDocumentWindow::frontDocumentWindowForDB(first, false), nullptr);
    ASSERT_EQ(cRFileMgr::RFileMgr_Num_Files(), 1);
    EXPECT_EQ(first->DB_FilePkg()->mFileKind, cVPlnDBFilePkg::kFileKind);
    EXPECT_FALSE(first->DB_FilePkg()->mReadOnly);

    // Another document in front, then the same file again.
    cVPlnDB* other = BUILD_VPlnDB(false);
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(other, true, nullptr));
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false)->documentDatabase(), other);
    mBackend.AnswerFile(path);
    EXPECT_TRUE(DO_OPEN_SCHEDULE());
    EXPECT_EQ(OpenDocumentsCount(), 2);
    EXPECT_EQ(OpenDocumentWindows(), 2u);
    EXPECT_EQ(Current(), first);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false)->documentDatabase(), first);
    EXPECT_EQ(AlertCount(), 0u);
}

// A file that another program holds open asks whether to open it read-only: OK opens it
// read-only, Cancel leaves nothing open; silentReadOnly opens it read-only without asking.
TEST_F(OpenDocumentsTest, ABusyFileIsOfferedReadOnly) {
    const std::string path = WriteSchedule("busy.vrl");
    // The other program's lock.
    auto holder = RetainPointer<cVPlnDBFilePkg>::Adopt(OpenPackageOf(path));
    ASSERT_EQ(holder->FilePkg_Open_File(false, false, false, true, nullptr), 0);

    const struct {
        const char* what;
        bool silent;
        Int answer;
        bool opened;
        size_t questions;
    } cases[] = {
        {"OK", false, 0, true, 1},
        {"Cancel", false, 1, false, 1},
        {"silent", true, -1, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = AlertCount();
        if (c.answer >= 0) mBackend.AnswerAlert(c.answer);
        cVPlnDB* doc = nullptr;
        cVPlnDBFilePkg* pkg = NEW_VPlnDBFilePkg(true);
        auto info = OpenFileInfo(path);
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        EXPECT_EQ(OPEN_VPln_DB(&doc, pkg, false, true, c.silent), c.opened);
        ASSERT_EQ(AlertCount(), before + c.questions);
        if (c.questions) {
            EXPECT_TRUE(AlertShows(before, 801, 114)) << AlertText(before);
        }
        EXPECT_EQ(doc != nullptr, c.opened);
        EXPECT_EQ(OpenDocumentsCount(), c.opened ? 1 : 0);
        if (doc) {
            EXPECT_TRUE(doc->DB_FilePkg()->mReadOnly);
            wDBMgr->DBMgr_Close_DB(doc);
        }
    }
}

// What each error code of the document manager's open shows: a question for the codes of a file
// that cannot be written (Cancel), an alert for every other code but a cancel and those whose read
// said why already (only the log line then).
TEST_F(OpenDocumentsTest, EachOpenErrorCodeShowsItsAlert) {
    const struct {
        Int code;
        Long index;  // 0: no alert
    } cases[] = {
        {4, 113},  {5, 114},  {7, 115}, {9, 87}, {10, 86}, {14, 27}, {15, 28}, {16, 29},
        {8, 87},   {11, 87},  {2, 29},  {3, 29}, {6, 29},  {12, 29}, {40, 29}, {-39, 29},
        {-40, 29}, {-36, 29}, {1, 0},   {13, 0}, {17, 0},  {-1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        EXPECT_EQ(OPEN_VPln_DB_Alert_Index(c.code), c.index);
        const size_t before = AlertCount();
        testsupport::LogCapture log;
        if (c.index) mBackend.AnswerAlert(1);
        auto* pkg = new OpenScriptedPackage({c.code});
        cVPlnDB* doc = reinterpret_cast<cVPlnDB*>(this);
        EXPECT_FALSE(OPEN_VPln_DB(&doc, pkg, false, true, false));
        EXPECT_EQ(doc, nullptr);
        ASSERT_EQ(AlertCount(), before + (c.index ? 1 : 0));
        if (c.index) {
            EXPECT_TRUE(AlertShows(before, 801, c.index)) << AlertText(before);
        } else {
            EXPECT_TRUE(log.contains("ErrCd = "));
        }
        EXPECT_EQ(OpenDocumentsCount(), 0);
    }
}

// A file that is no schedule document, or a damaged one, is refused with an alert headed with
// its name that says why: a text file and a copy cut short (the stream's end-of-file errors) are
// not documents or are damaged, a file of a newer format says so; nothing opens.
TEST_F(OpenDocumentsTest, DamagedAndForeignFilesAreRefusedWithTheirNameAndWhy) {
    const std::string saved = WriteSchedule("whole.vrl");
    std::string bytes;
    {
        std::ifstream in(saved, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 4000u);
    std::string newer = bytes;
    // The format number after the record's size, in the writer's (little-endian) order.
    newer[4] = char(140);
    newer[5] = newer[6] = newer[7] = 0;
    const struct {
        const char* name;
        std::string content;
        Long index;
    } cases[] = {
        {"short text.vrl", "not a schedule\n", 29},
        {"long text.vrl", std::string(2000, 'x') + "\n", 29},
        {"cut short.vrl", bytes.substr(0, 3000), 29},
        {"head only.vrl", bytes.substr(0, 28), 29},
        {"newer.vrl", newer, 68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(PathOf(c.name), std::ios::binary) << c.content;
        const size_t before = AlertCount();
        auto info = OpenFileInfo(PathOf(c.name));
        EXPECT_FALSE(OPEN_FILE_AS_COMMAND(info.get()));
        ASSERT_EQ(AlertCount(), before + 1);
        std::string headline = OpenText(801, 252);
        headline.replace(headline.find('^'), 1, c.name);
        EXPECT_EQ(AlertText(before), headline + "|" + OpenText(801, c.index));
        EXPECT_EQ(OpenDocumentsCount(), 0);
    }
    // Questions keep the program's headline; alerts after the open do too.
    SHOW_OK_ALERT(0, 801, 29);
    EXPECT_EQ(AlertText(AlertCount() - 1), "Vantrel Schedule|" + OpenText(801, 29));
}

// A file still refused once it is opened read-only gives alert 69, after the question; a package
// that is read-only already gives it at once.
TEST_F(OpenDocumentsTest, AFileRefusedReadOnlyGivesAlert69) {
    auto* pkg = new OpenScriptedPackage({4});
    mBackend.AnswerAlert(0);
    EXPECT_FALSE(OPEN_VPln_DB(nullptr, pkg, false, true, false));
    ASSERT_EQ(AlertCount(), 2u);
    EXPECT_TRUE(AlertShows(0, 801, 113)) << AlertText(0);
    EXPECT_TRUE(AlertShows(1, 801, 69)) << AlertText(1);

    auto* readOnly = new OpenScriptedPackage({7});
    readOnly->mReadOnly = true;
    EXPECT_FALSE(OPEN_VPln_DB(nullptr, readOnly, false, true, true));
    ASSERT_EQ(AlertCount(), 3u);
    EXPECT_TRUE(AlertShows(2, 801, 69)) << AlertText(2);
}

// The silent retry sets the package read-only before it tries again.
TEST_F(OpenDocumentsTest, TheRetryIsReadOnly) {
    auto pkg = RetainPointer<OpenScriptedPackage>::Adopt(new OpenScriptedPackage({5, 9}));
    pkg->retain();
    EXPECT_FALSE(OPEN_VPln_DB(nullptr, pkg.get(), false, true, true));
    EXPECT_EQ(pkg->readOnlyAtTry, (std::vector<bool>{false, true}));
    ASSERT_EQ(AlertCount(), 1u);
    EXPECT_TRUE(AlertShows(0, 801, 87));
    EXPECT_EQ(pkg->retainCount(), 1) << "the failed open released its reference";
}

// Opening an older document whose filters named by (659, 6) and (659, 8) are neighbours puts the
// filter named by (659, 7) between them; a table with a filter between them is left alone.
TEST_F(OpenDocumentsTest, OpeningInsertsTheWithoutWorkFilterBetweenItsNeighbours) {
    const std::string path = WriteSchedule("older.vrl", OpenRemoveWithoutWork);
    cVPlnDB* doc = nullptr;
    ASSERT_TRUE(OPEN_VPln_DB(&doc, OpenPackageOf(path), false, true, false));
    const Long before = OpenFilterPosition(doc, 6);
    ASSERT_GT(before, 0);
    EXPECT_EQ(OpenFilterPosition(doc, 7), before + 1);
    EXPECT_EQ(OpenFilterPosition(doc, 8), before + 2);
    cSchedFilter* f = OpenFilterAt(doc, before + 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->VPlnFilter_NumLines(), 1);
    EXPECT_TRUE(f->mShowInMenu);
    EXPECT_FALSE(f->mSeparatorAfter);
    EXPECT_TRUE(f->mBarRuleForColumns && f->mAnyBar && f->mSeveralBars);
    EXPECT_EQ(f->mOutlineMode, 1);
    EXPECT_TRUE(f->mHideFailingBars);
    EXPECT_EQ(f->mCriteriaMode, 2);
    EXPECT_EQ(f->mDatesTested, 5);
    EXPECT_EQ(f->mRangeTests & 0xF, 0);
    EXPECT_EQ(f->mNamedRange, 9);
    // The same condition as the built-in filter of that name.
    cVPlnDB* fresh = BUILD_VPlnDB(false);
    cSchedFilter* builtIn = OpenFilterAt(fresh, OpenFilterPosition(fresh, 7));
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(f->VPlnFilter_Get_FileID(1), builtIn->VPlnFilter_Get_FileID(1));
    EXPECT_EQ(f->VPlnFilter_Get_FldID(1), builtIn->VPlnFilter_Get_FldID(1));
    EXPECT_EQ(f->VPlnFilter_Get_Comparer(1), builtIn->VPlnFilter_Get_Comparer(1));
    cStr key, builtInKey;
    f->VPlnFilter_Get_Key_Str(1, key);
    builtIn->VPlnFilter_Get_Key_Str(1, builtInKey);
    EXPECT_EQ(shelltest::Utf8(key), shelltest::Utf8(builtInKey));

    // Once there, or in a new document, nothing more is added.
    const Long count = OpenFilters(doc)->VPlnFilterTbl_NumFilters();
    EXPECT_FALSE(VPlnDB_Upkeep_Filters(doc));
    EXPECT_EQ(OpenFilters(doc)->VPlnFilterTbl_NumFilters(), count);
    const Long freshCount = OpenFilters(fresh)->VPlnFilterTbl_NumFilters();
    EXPECT_FALSE(VPlnDB_Upkeep_Filters(fresh));
    EXPECT_EQ(OpenFilters(fresh)->VPlnFilterTbl_NumFilters(), freshCount);
    // A filter with no name matches no text.
    OpenRemoveWithoutWork(fresh);
    OpenFilterAt(fresh, OpenFilterPosition(fresh, 6))->VPlnFilter_Set_Name(cStr());
    EXPECT_FALSE(VPlnDB_Upkeep_Filters(fresh));
}

// Cancelling the open panel opens nothing and answers false.
TEST_F(OpenDocumentsTest, CancellingThePanelOpensNothing) {
    mBackend.AnswerFile(std::nullopt);
    EXPECT_FALSE(DO_OPEN_SCHEDULE());
    EXPECT_EQ(OpenDocumentsCount(), 0);
    EXPECT_EQ(OpenDocumentWindows(), 0u);
    EXPECT_TRUE(mImporters.asked.empty());
    EXPECT_EQ(AlertCount(), 0u);
}

// The recent-files menu opens a listed file shown, and brings an open one forward.
TEST_F(OpenDocumentsTest, TheRecentFilesHostOpensAndBringsForward) {
    ASSERT_EQ(RecentFilesHost_Get(), &ShellRecentFilesHost());
    const std::string path = WriteSchedule("recent.vrl");
    auto info = OpenFileInfo(path);
    cRFileMgr::sharedRecentFileManager()->RFileMgr_OpenFile(info.get());
    cVPlnDB* doc = Current();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(OpenDocumentWindows(), 1u);
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), 1);

    cVPlnDB* other = BUILD_VPlnDB(false);
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(other, true, nullptr));
    EXPECT_TRUE(cRFileMgr::sharedRecentFileManager()->RFileMgr_ActivateIfOpen(info.get()));
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false)->documentDatabase(), doc);
    EXPECT_EQ(OpenDocumentsCount(), 2);
    // A document without a window cannot be brought forward.
    cVPlnDB* hidden = BUILD_VPlnDB(false);
    EXPECT_FALSE(ShellRecentFilesHost().BringDocumentWindowToFront(hidden));
}

// A document dropped on a view opens as the Open command opens it.
TEST_F(OpenDocumentsTest, ADroppedDocumentOpensAsTheOpenCommandOpensIt) {
    const std::string path = WriteSchedule("dropped.vrl");
    auto info = OpenFileInfo(path);
    ASSERT_NE(CommandChainHost_Get(), nullptr);
    CommandChainHost_Get()->OpenDroppedDocument(info.get());
    EXPECT_EQ(OpenDocumentsCount(), 1);
    EXPECT_EQ(OpenDocumentWindows(), 1u);
    CommandChainHost_Get()->OpenDroppedDocument(info.get());
    EXPECT_EQ(OpenDocumentsCount(), 1);
    auto xml = OpenFileInfo(WriteFile("dropped.xml"));
    CommandChainHost_Get()->OpenDroppedDocument(xml.get());
    ASSERT_EQ(mImporters.asked.size(), 1u);
    EXPECT_EQ(mImporters.asked[0].kind, 12);
}

// Revert asks first; OK closes the document without saving and opens its file again, Cancel
// keeps it. A document that has no file is not reverted.
TEST_F(OpenDocumentsTest, RevertReopensTheSavedFile) {
    const std::string path = WriteSchedule("revert.vrl");
    mBackend.AnswerFile(path);
    ASSERT_TRUE(DO_OPEN_SCHEDULE());
    cVPlnDB* doc = Current();
    ASSERT_NE(doc, nullptr);
    const Long count = OpenFilters(doc)->VPlnFilterTbl_NumFilters();
    OpenFilters(doc)->VPlnFilterTbl_Delete_Filter(1);
    doc->DB_Flag_Mod(true, nullptr);

    mBackend.AnswerAlert(1);
    DO_REVERT_DB(doc);
    ASSERT_EQ(AlertCount(), 1u);
    EXPECT_TRUE(AlertShows(0, 801, 112)) << AlertText(0);
    EXPECT_EQ(Current(), doc);
    EXPECT_EQ(OpenFilters(doc)->VPlnFilterTbl_NumFilters(), count - 1);

    mBackend.AnswerAlert(0);
    DO_REVERT_DB(doc);
    ASSERT_GE(AlertCount(), 2u);
    EXPECT_TRUE(AlertShows(1, 801, 112)) << AlertText(1);
    // Closing asks nothing more (the archive copy of a closed document may tell of its folder).
    for (size_t i = 2; i < AlertCount(); ++i)
        EXPECT_LE(mBackend.Alerts()[i].buttons.size(), 1u) << AlertText(i);
    EXPECT_EQ(OpenDocumentsCount(), 1);
    EXPECT_EQ(OpenDocumentWindows(), 1u);
    cVPlnDB* reverted = Current();
    ASSERT_NE(reverted, nullptr);
    EXPECT_EQ(OpenFilters(reverted)->VPlnFilterTbl_NumFilters(), count);
    EXPECT_FALSE(reverted->DB_FilePkg()->mReadOnly);

    cVPlnDB* untitled = BUILD_VPlnDB(false);
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(untitled, true, nullptr));
    const size_t before = AlertCount();
    DO_REVERT_DB(untitled);
    EXPECT_EQ(AlertCount(), before);
    EXPECT_EQ(OpenDocumentsCount(), 2);
}

}  // namespace
