// Saving and exporting on the headless backend, with the save panel answered by the script: Save
// of a never-saved document, Save As and its format decided from the chosen file, the file types
// a panel allows, read-only documents, failed saves, templates, the save of a document being
// closed, the additional copy in a foreign format, and the save commands of the document.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Sheets.h"
#include "platform/core/Window.h"
#include "shell/app/ShellMain.h"
#include "shell/command/DocumentCommandHandler.h"
#include "shell/file/OpenDocuments.h"
#include "shell/file/SaveDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/pkg/ISaveSheetHost.h"
#include "storage/pkg/cFilePkg.h"
#include "storage/recent/cRFileMgr.h"
#include "viewengine/command/CommandHandler.h"

namespace fs = std::filesystem;
using ZOV::RetainPointer;

// Named: the test files of this executable are compiled together.
namespace savedocstest {

std::string U8(const cStr& s) { return shelltest::Utf8(s); }

using shelltest::Str;

using shelltest::Bytes;

std::string Text(Long collection, Long index) { return U8(cStr(collection, index, cStr::kXMLStrings)); }

// The exchange library's writers as the save path sees them: each export is noted and leaves a
// small file of its own at the path, unless told to fail. A foreign file imports as a new document
// unless told to fail.
class SaveRecordingWriters : public IForeignFileHost {
public:
    struct Export {
        std::string path;
        Int kind;
        bool quiet;
    };
    Int foreignFileKind(const cStr& name) override {
        const std::string text = U8(name);
        return text.size() > 4 && text.compare(text.size() - 4, 4, ".mpx") == 0 ? Int(11) : Int(0);
    }
    cDB* importForeignFile(cFileInfo* file, Int, bool) override {
        file->release();
        return importFails ? nullptr : BUILD_VPlnDB(false);
    }
    bool exportForeignFile(cDB*, cFileInfo* file, Int kind, bool quiet) override {
        cStr path;
        file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        file->release();
        exports.push_back({U8(path), kind, quiet});
        if (exportFails) return false;
        std::ofstream(U8(path), std::ios::binary) << "export " << kind << " #" << exports.size();
        return true;
    }
    std::vector<Export> exports;
    bool exportFails = false;
    bool importFails = false;
};

// Makes one step of every save fail.
class SaveFailingStep : public ISaveHook {
public:
    explicit SaveFailingStep(eSaveStep step) : mStep(step) { SaveHook_Set(this); }
    ~SaveFailingStep() override { SaveHook_Set(nullptr); }
    Int SaveStep(eSaveStep step) override { return step == mStep ? Int(-34) : Int(0); }

private:
    eSaveStep mStep;
};

class SaveDocumentsTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        cFileInfo::FileInfo_Build_All_FileInfos();
        mOldWriters = ForeignFileHost_Get();
        ForeignFileHost_Set(&mWriters);
        cRFileMgr::RFileMgr_Clear_Files();
        fs::create_directories(mDocs);
    }
    void TearDown() override {
        ForeignFileHost_Set(mOldWriters);
        App().mAdditionalSaveMode = 0;
        App().mAdditionalSaveFormat = 0;
        DocumentWindowShellTest::TearDown();
    }

    // Lets the panels' completions run, as the event loop would.
    void Drain() {
        for (int i = 0; i < 10 && plat::FireDueTimers() > 0; ++i) {}
    }

    std::string PathOf(const std::string& name) const { return (mDocs / name).string(); }

    // A new, never-saved document in a window of its own.
    cVPlnDB* NewDocument() {
        cDocumentWindow* window = ShowNewDocument();
        EXPECT_NE(window, nullptr);
        return window ? window->documentDatabase() : nullptr;
    }

    // A schedule document written as name and opened from there (read-only when asked), shown.
    cVPlnDB* OpenSaved(const std::string& name, bool readOnly = false) {
        cVPlnDB* doc = BUILD_VPlnDB(false);
        if (!doc) return nullptr;
        auto written = RetainPointer<cVPlnDBFilePkg>::Adopt(PackageOf(PathOf(name)));
        written->OFilePkg_Set_Object(doc);
        EXPECT_EQ(written->FilePkg_Save_To_Disk(), 0);
        written->FilePkg_Close_File();
        wDBMgr->DBMgr_Close_DB(doc);
        cVPlnDBFilePkg* package = PackageOf(PathOf(name));
        package->FilePkg_Set_Lock_Flags(!readOnly, readOnly);
        cVPlnDB* opened = nullptr;
        EXPECT_TRUE(OPEN_VPln_DB(&opened, package, false, true, true));
        if (opened) SHOW_VPlnDB_SCHEDULE(opened, true, nullptr);
        return opened;
    }

    static cVPlnDBFilePkg* PackageOf(const std::string& path) {
        cVPlnDBFilePkg* pkg = NEW_VPlnDBFilePkg(false);
        cStr p = Str(path);
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        return pkg;
    }

    static cVPlnDBFilePkg* PackageOfDocument(cVPlnDB* doc) {
        return doc ? dynamic_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg()) : nullptr;
    }

    static std::string DocumentPath(cVPlnDB* doc) {
        cVPlnDBFilePkg* pkg = PackageOfDocument(doc);
        return pkg && pkg->mHasFile ? U8(pkg->FilePkg_Path()) : std::string();
    }

    static plat::Window* WindowRefOf(cVPlnDB* doc) {
        cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(doc, false);
        plat::Window* ref = nullptr;
        if (window) window->withCocoaWindow([&ref](plat::Window* w) { ref = w; });
        return ref;
    }

    // Save As through the panel, the script answering with the path (none: cancelled).
    void SaveAs(cVPlnDB* doc, std::optional<std::string> path, int saveType = kSaveType_Document) {
        mBackend.AnswerFile(std::move(path));
        DO_SAVEAS_DB(doc, true, nullptr, saveType, false);
        Drain();
    }

    // The folder the save panels remember, (8, 1, 1505); empty when none.
    static std::string LastFolder() {
        Long size = 0;
        char* block = cFileInfo::FileInfo_Read_AppData(nullptr, cFileInfo::FileInf_UserData_Local_AppData, 1,
                                                       1505, &size);
        if (!block) return {};
        std::u16string units(size_t(size / 2), u'\0');
        std::memcpy(units.data(), block, units.size() * 2);
        cFileInfo::FileInfo_Disp_AppData(block);
        return U8(cStr(units.c_str()));
    }

    size_t AlertCount() const { return mBackend.Alerts().size(); }
    bool AlertShows(size_t i, const std::string& text) const {
        return AlertText(i).find(text) != std::string::npos;
    }

    static size_t DocumentWindowCount() {
        size_t n = 0;
        for (plat::Window* w : plat::WindowList())
            if (dynamic_cast<cDocumentWindow*>(cMacDocumentWindow::FromWindowRef(w))) ++n;
        return n;
    }

    fs::path mDocs = mHome.path() / "docs";
    SaveRecordingWriters mWriters;
    IForeignFileHost* mOldWriters = nullptr;
};

// Save on a document that never had a file runs the Save As panel on its window, proposing its
// name without the document extension; the chosen file is then the document's, in the recent
// files, and its folder is the one the next panel starts in.
TEST_F(SaveDocumentsTest, SaveOfANeverSavedDocumentRunsTheSaveAsPanel) {
    cVPlnDB* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    cStr untitled;
    doc->DB_FilePkg()->FilePkg_Get_FileName(&untitled);
    ASSERT_NE(U8(untitled).find(".vrl"), std::string::npos);
    mBackend.AnswerFile(PathOf("Plan.vrl"));

    EXPECT_TRUE(DO_SAVE_DB(doc, true));
    // The panel is a sheet of the window until its completion has run.
    EXPECT_TRUE(plat::WindowHasSheet(WindowRefOf(doc)));
    EXPECT_EQ(U8(mBackend.LastFileOptions().proposedName), U8(untitled).substr(0, U8(untitled).rfind('.')));
    EXPECT_FALSE(mBackend.LastFileOptions().appModal);
    EXPECT_TRUE(DocumentPath(doc).empty());
    Drain();

    EXPECT_FALSE(plat::WindowHasSheet(WindowRefOf(doc)));
    EXPECT_EQ(DocumentPath(doc), PathOf("Plan.vrl"));
    EXPECT_TRUE(fs::is_regular_file(PathOf("Plan.vrl")));
    EXPECT_FALSE(doc->DB_Mod());
    ASSERT_EQ(cRFileMgr::RFileMgr_Num_Files(), 1);
    cStr recent;
    auto first = RetainPointer<cFileInfo>::Adopt(cRFileMgr::RFileMgr_Get_File(1));
    ASSERT_TRUE(first);
    first->FileInfo_FullPathName(&recent, cFileInfo::kPathStylePOSIX);
    EXPECT_EQ(U8(recent), PathOf("Plan.vrl"));
    EXPECT_EQ(LastFolder(), mDocs.string());

    // The next Save As proposes the saved name without its extension and starts in that folder.
    SaveAs(doc, std::nullopt);
    EXPECT_EQ(U8(mBackend.LastFileOptions().proposedName), "Plan");
    EXPECT_EQ(mBackend.LastFileOptions().startFolder, mDocs.string());
    EXPECT_EQ(AlertCount(), 0u);
}

// The format is decided from the chosen file: Project XML and MPX go to their writers and the
// document keeps its own file; any other name is a schedule document, given the extension of the
// type chosen in the panel. A fixed list (the exports) allows its own extension only.
TEST_F(SaveDocumentsTest, SaveAsDecidesTheFormatFromTheChosenFile) {
    cVPlnDB* doc = OpenSaved("Plan.vrl");
    ASSERT_NE(doc, nullptr);
    const struct {
        const char* chosen;
        int saveType;
        Int list;
        const char* written;
        Int exportKind;  // 0: saved as the document
    } cases[] = {
        // Over its own file: the new file replaces it, and the document holds its lock again.
        {"Plan.vrl", kSaveType_Document, 17, "Plan.vrl", 0},
        {"Plan.mpx", kSaveType_Document, 17, "Plan.mpx", 11},
        {"Shout.MPX", kSaveType_Document, 17, "Shout.MPX", 11},
        {"Plan.xml", kSaveType_Document, 17, "Plan.xml", 12},
        {"Copy", kSaveType_Document, 17, "Copy.vrl", 0},
        {"Copy.v2", kSaveType_Document, 17, "Copy.v2.vrl", 0},
        {"Out.xml", kSaveType_MPX, 11, "Out.xml.mpx", 11},
        {"Out", kSaveType_ProjectXML, 12, "Out.xml", 12},
        {"Plan.ics", kSaveType_Document, 17, "Plan.ics", 13},
        {"Cal", kSaveType_ICalendar, 13, "Cal.ics", 13},
        {"Map.mmap", kSaveType_Document, 17, "Map.mmap", 15},
        {"Map", kSaveType_MindMap, 15, "Map.mmap", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        mWriters.exports.clear();
        const std::string before = DocumentPath(doc);
        SaveAs(doc, PathOf(c.chosen), c.saveType);
        EXPECT_EQ(mBackend.LastFileOptions().kind, c.list);
        if (c.exportKind) {
            ASSERT_EQ(mWriters.exports.size(), 1u);
            EXPECT_EQ(mWriters.exports[0].kind, c.exportKind);
            EXPECT_EQ(mWriters.exports[0].path, PathOf(c.written));
            EXPECT_FALSE(mWriters.exports[0].quiet);
            EXPECT_EQ(DocumentPath(doc), before);
        } else {
            EXPECT_TRUE(mWriters.exports.empty());
            EXPECT_EQ(DocumentPath(doc), PathOf(c.written));
            EXPECT_TRUE(fs::is_regular_file(PathOf(c.written)));
            EXPECT_EQ(PackageOfDocument(doc)->FilePkg_Reopen_Err(), 0);
            EXPECT_NE(PackageOfDocument(doc)->FilePkg_FileRef(), 0);
        }
    }
    EXPECT_EQ(AlertCount(), 0u);
}

// The name a panel's chosen file gets: '/' and ':' turn into '-', and an extension the panel's
// types do not allow gets the chosen type's appended.
TEST(SaveChosenName, MendsTheNameAndKeepsToTheTypes) {
    const auto general = FilePkg_SaveFileTypes(17, false);
    const auto mpx = FilePkg_SaveFileTypes(11, false);
    const auto templates = FilePkg_SaveFileTypes(19, true);
    const auto document = FilePkg_SaveFileTypes(19, false);
    const struct {
        const char* leaf;
        const std::vector<rSaveFileType>* types;
        Int chosen;
        const char* name;
    } cases[] = {
        {"a/b:c", &general, 0, "a-b-c.vrl"},   {"Plan.MPX", &general, 0, "Plan.MPX"},
        {"Plan", &general, 2, "Plan.mpx"},     {"Plan", &general, 1, "Plan.xml"},
        {"Plan", &general, 9, "Plan.vrl"},     {"Plan.xml", &mpx, 0, "Plan.xml.mpx"},
        {"T.vrl", &templates, 0, "T.vrl.vrt"}, {"T.VRT", &templates, 0, "T.VRT"},
        {"New", &document, 0, "New.vrl"},      {".vrl", &general, 0, ".vrl.vrl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leaf);
        EXPECT_EQ(U8(FilePkg_SaveChosenName(c.leaf, *c.types, c.chosen)), c.name);
    }
}

// The other save panels' lists: each type named, with its extension; the picture lists start
// with their own format.
TEST_F(SaveDocumentsTest, TheOtherPanelsListsNameTheirTypes) {
    const struct {
        Int list;
        std::vector<const char*> extensions;
    } cases[] = {
        {3, {".txt"}},
        {30, {".txt"}},
        {4, {".htm"}},
        {29, {".htm"}},
        {26, {".pdf", ".jpg", ".png"}},
        {27, {".jpg", ".pdf", ".png"}},
        {28, {".png", ".pdf", ".jpg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const auto types = FilePkg_SaveFileTypes(c.list, false);
        ASSERT_EQ(types.size(), c.extensions.size());
        for (size_t i = 0; i < types.size(); ++i) {
            EXPECT_FALSE(types[i].label.Str_Empty()) << i;
            EXPECT_EQ(U8(types[i].extension), c.extensions[i]);
        }
    }
    EXPECT_FALSE(cStr(677, 13, cStr::kXMLStrings).Str_Empty()) << "the label of the list of types";
}

// The list of a document's Save As offers what can be written: no iCalendar yet.
TEST_F(SaveDocumentsTest, TheGeneralListOffersTheWritableFormats) {
    const auto types = FilePkg_SaveFileTypes(17, false);
    ASSERT_EQ(types.size(), 5u);
    const char* extensions[] = {".vrl", ".xml", ".mpx", ".mmap", ".ics"};
    for (size_t i = 0; i < types.size(); ++i) {
        EXPECT_FALSE(types[i].label.Str_Empty()) << i;
        EXPECT_EQ(U8(types[i].extension), extensions[i]);
    }
    // A document's own save and Save As Template offer their one type by name.
    for (bool isTemplate : {false, true}) {
        SCOPED_TRACE(isTemplate);
        const auto one = FilePkg_SaveFileTypes(19, isTemplate);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(U8(one[0].extension), isTemplate ? ".vrt" : ".vrl");
        EXPECT_EQ(U8(one[0].label), U8(cStr(501, isTemplate ? 24 : 19, cStr::kXMLStrings)));
        EXPECT_FALSE(one[0].label.Str_Empty());
    }
}

// A chosen name holding ':' is saved with '-' in its place.
TEST_F(SaveDocumentsTest, AColonInTheChosenNameIsSavedAsADash) {
    cVPlnDB* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    SaveAs(doc, PathOf("Q1:Q2.vrl"));
    EXPECT_EQ(DocumentPath(doc), PathOf("Q1-Q2.vrl"));
    EXPECT_TRUE(fs::is_regular_file(PathOf("Q1-Q2.vrl")));
    EXPECT_FALSE(fs::exists(PathOf("Q1:Q2.vrl")));
}

// A read-only document is never written over its file: Save and Save As onto it are refused with
// the alert (quietly for a silent request); another file may still be chosen.
TEST_F(SaveDocumentsTest, AReadOnlyDocumentIsNotSavedOverItsFile) {
    cVPlnDB* doc = OpenSaved("Locked.vrl", true);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->DB_FilePkg()->mReadOnly);
    const std::string bytes = Bytes(PathOf("Locked.vrl"));
    IFilePkg* own = doc->DB_FilePkg();

    EXPECT_FALSE(DO_SAVE_DB(doc, true));
    ASSERT_EQ(AlertCount(), 1u);
    EXPECT_TRUE(AlertShows(0, Text(801, 91)));

    SaveAs(doc, PathOf("Locked.vrl"));
    ASSERT_EQ(AlertCount(), 2u);
    EXPECT_TRUE(AlertShows(1, Text(801, 91)));
    EXPECT_EQ(doc->DB_FilePkg(), own);

    auto quiet = RetainPointer<cVPlnDBFilePkg>::Adopt(PackageOf(PathOf("Locked.vrl")));
    quiet->FilePkg_Set_Flags(false, true);
    EXPECT_EQ(DetectFileTypeAndCompleteSave(doc, quiet.get(), kSaveType_Document, true), -1);
    EXPECT_EQ(AlertCount(), 2u);
    EXPECT_EQ(Bytes(PathOf("Locked.vrl")), bytes);

    SaveAs(doc, PathOf("Unlocked.vrl"));
    EXPECT_EQ(DocumentPath(doc), PathOf("Unlocked.vrl"));
    EXPECT_FALSE(doc->DB_FilePkg()->mReadOnly);
    EXPECT_EQ(AlertCount(), 2u);
}

// A save that fails shows the save error; the document keeps its package and its file, and the
// file already at the chosen path is left as it was (nothing is deleted before the new file is
// written). The same holds for the save of a never-saved document that is being closed.
TEST_F(SaveDocumentsTest, AFailedSaveAsKeepsEverything) {
    cVPlnDB* doc = OpenSaved("Mine.vrl");
    ASSERT_NE(doc, nullptr);
    doc->DB_Flag_Mod(true, nullptr);
    std::ofstream(PathOf("Theirs.vrl"), std::ios::binary) << "someone else's";
    IFilePkg* own = doc->DB_FilePkg();
    const size_t recent = size_t(cRFileMgr::RFileMgr_Num_Files());
    {
        SaveFailingStep failing(eSaveStep::kSyncTemp);
        SaveAs(doc, PathOf("Theirs.vrl"));
    }
    ASSERT_EQ(AlertCount(), 1u);
    EXPECT_TRUE(AlertShows(0, Text(500, 14))) << AlertText(0);
    EXPECT_EQ(doc->DB_FilePkg(), own);
    EXPECT_EQ(DocumentPath(doc), PathOf("Mine.vrl"));
    EXPECT_TRUE(doc->DB_Mod());
    EXPECT_EQ(Bytes(PathOf("Theirs.vrl")), "someone else's");
    EXPECT_EQ(size_t(cRFileMgr::RFileMgr_Num_Files()), recent);
    for (const auto& entry : fs::directory_iterator(mDocs))
        EXPECT_EQ(entry.path().filename().string().find("_TempSaveFile_"), std::string::npos);

    // Without the failure the same choice replaces the file, and the document keeps the new one.
    SaveAs(doc, PathOf("Theirs.vrl"));
    EXPECT_EQ(DocumentPath(doc), PathOf("Theirs.vrl"));
    EXPECT_NE(Bytes(PathOf("Theirs.vrl")), "someone else's");
    EXPECT_FALSE(doc->DB_Mod());

    cVPlnDB* fresh = NewDocument();
    ASSERT_NE(fresh, nullptr);
    IFilePkg* freshOwn = fresh->DB_FilePkg();
    const size_t windows = DocumentWindowCount();
    {
        SaveFailingStep failing(eSaveStep::kRename);
        mBackend.AnswerFile(PathOf("Mine.vrl"));
        EXPECT_TRUE(SAVE_VPln_DB(fresh, true, true, true));
        Drain();
    }
    ASSERT_EQ(AlertCount(), 2u);
    EXPECT_TRUE(AlertShows(1, Text(500, 14)));
    EXPECT_EQ(fresh->DB_FilePkg(), freshOwn);
    EXPECT_FALSE(freshOwn->mHasFile);
    EXPECT_NE(U8(static_cast<cFilePkg*>(freshOwn)->FilePkg_Path()), PathOf("Mine.vrl"));
    EXPECT_EQ(DocumentWindowCount(), windows);
}

// Save As cancelled in the panel changes nothing.
TEST_F(SaveDocumentsTest, ACancelledPanelChangesNothing) {
    cVPlnDB* doc = OpenSaved("Plan.vrl");
    ASSERT_NE(doc, nullptr);
    IFilePkg* own = doc->DB_FilePkg();
    const std::string bytes = Bytes(PathOf("Plan.vrl"));
    SaveAs(doc, std::nullopt);
    EXPECT_EQ(doc->DB_FilePkg(), own);
    EXPECT_EQ(DocumentPath(doc), PathOf("Plan.vrl"));
    EXPECT_EQ(Bytes(PathOf("Plan.vrl")), bytes);
    EXPECT_FALSE(plat::WindowHasSheet(WindowRefOf(doc)));
    EXPECT_EQ(AlertCount(), 0u);
}

// Save As Template starts in the templates folder below the user's data folder, allows the
// template extension only, and leaves the recent files and the last folder alone.
TEST_F(SaveDocumentsTest, ATemplateIsSavedInTheTemplatesFolderOutOfTheRecentFiles) {
    cVPlnDB* doc = OpenSaved("Plan.vrl");
    ASSERT_NE(doc, nullptr);
    cRFileMgr::RFileMgr_Clear_Files();
    SaveAs(doc, PathOf("Elsewhere.vrl"));
    ASSERT_EQ(LastFolder(), mDocs.string());
    const Long recent = cRFileMgr::RFileMgr_Num_Files();

    cStr userData;
    cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Local]->FileInfo_FullPathName(
        &userData, cFileInfo::kPathStylePOSIX);
    const fs::path templates = fs::path(U8(userData)) / Text(817, 4);
    mBackend.AnswerFile((templates / "Weekly").string());
    DO_SAVEAS_DB_TEMPLATE(doc);
    EXPECT_EQ(mBackend.LastFileOptions().kind, 19);
    EXPECT_EQ(fs::path(mBackend.LastFileOptions().startFolder), templates);
    EXPECT_EQ(U8(mBackend.LastFileOptions().proposedName), "Elsewhere");
    Drain();

    EXPECT_TRUE(fs::is_regular_file(templates / "Weekly.vrt"));
    EXPECT_EQ(DocumentPath(doc), (templates / "Weekly.vrt").string());
    EXPECT_TRUE(PackageOfDocument(doc)->FilePkg_IsTemplate());
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), recent);
    EXPECT_EQ(LastFolder(), mDocs.string());

    // Saving the template again keeps it out of the recent files too.
    doc->DB_Flag_Mod(true, nullptr);
    EXPECT_TRUE(DO_SAVE_DB(doc, true));
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), recent);
    EXPECT_EQ(AlertCount(), 0u);
}

// Closing with Save on a document that never had a file: the panel runs, its completion writes
// the file and then closes the document. Cancelling the panel leaves it open.
TEST_F(SaveDocumentsTest, SavingANeverSavedDocumentOnClosingClosesItAfterThePanel) {
    cVPlnDB* kept = NewDocument();
    ASSERT_NE(kept, nullptr);
    const Long documents = wDBMgr->ObjPosSrv_Num_Pos();
    const size_t windows = DocumentWindowCount();

    mBackend.AnswerFile(std::nullopt);
    EXPECT_TRUE(SAVE_VPln_DB(kept, true, true, true));
    Drain();
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), documents);
    EXPECT_EQ(DocumentWindowCount(), windows);
    EXPECT_FALSE(kept->DB_FilePkg()->mHasFile);

    RetainPointer<cVPlnDB> closing(kept);
    mBackend.AnswerFile(PathOf("Closed.vrl"));
    EXPECT_TRUE(SAVE_VPln_DB(kept, true, true, true));
    // Open until the panel has answered.
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), documents);
    Drain();
    EXPECT_TRUE(fs::is_regular_file(PathOf("Closed.vrl")));
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), documents - 1);
    EXPECT_EQ(DocumentWindowCount(), windows - 1);
    EXPECT_EQ(AlertCount(), 0u);

    // The file holds the document: it opens again.
    cVPlnDB* reopened = nullptr;
    EXPECT_TRUE(OPEN_VPln_DB(&reopened, PackageOf(PathOf("Closed.vrl")), false, true, true));
    EXPECT_NE(reopened, nullptr);
}

// Saving keeps where the window stands: the document, closed and opened again, comes back in a
// window at that place.
TEST_F(SaveDocumentsTest, AWindowReopensWhereItWasSaved) {
    cVPlnDB* doc = OpenSaved("Placed.vrl");
    ASSERT_NE(doc, nullptr);
    plat::Window* ref = WindowRefOf(doc);
    ASSERT_NE(ref, nullptr);
    plat::SetWindowBounds(ref, plat::kWindowContentRgn, plat::MakeRect(210, 130, 560, 380));
    const plat::HIRect placed = ref->ContentBounds();

    EXPECT_TRUE(DO_SAVE_DB(doc, false));
    EXPECT_EQ(AlertCount(), 0u);
    RetainPointer<cVPlnDB> closing(doc);
    cDocumentWindow::frontDocumentWindowForDB(doc, false)->executeCommand(CommandID("clos"), nullptr);
    Drain();
    ASSERT_EQ(WindowRefOf(doc), nullptr);

    cVPlnDB* reopened = nullptr;
    ASSERT_TRUE(OPEN_VPln_DB(&reopened, PackageOf(PathOf("Placed.vrl")), false, true, true));
    ASSERT_NE(reopened, nullptr);
    SHOW_VPlnDB_SCHEDULE(reopened, true, nullptr);
    plat::Window* again = WindowRefOf(reopened);
    ASSERT_NE(again, nullptr);
    const plat::HIRect shown = again->ContentBounds();
    EXPECT_EQ(shown.origin.x, placed.origin.x);
    EXPECT_EQ(shown.origin.y, placed.origin.y);
    EXPECT_EQ(shown.size.width, placed.size.width);
    EXPECT_EQ(shown.size.height, placed.size.height);
}

// An automatic save of a document that has no file runs the panel; the document counts as
// changed until the panel's save has written it.
TEST_F(SaveDocumentsTest, AnAutomaticSaveOfANeverSavedDocumentWaitsForThePanel) {
    cVPlnDB* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->DB_Flag_Mod(true, nullptr);
    mBackend.AnswerFile(std::nullopt);
    EXPECT_TRUE(doc->VPlnDB_DoAutoSave(false));
    EXPECT_TRUE(doc->DB_Mod());
    Drain();
    EXPECT_TRUE(doc->DB_Mod());
    EXPECT_FALSE(doc->DB_FilePkg()->mHasFile);

    mBackend.AnswerFile(PathOf("Auto.vrl"));
    EXPECT_TRUE(doc->VPlnDB_DoAutoSave(false));
    EXPECT_TRUE(doc->DB_Mod());
    Drain();
    EXPECT_FALSE(doc->DB_Mod());
    EXPECT_EQ(DocumentPath(doc), PathOf("Auto.vrl"));
    EXPECT_EQ(AlertCount(), 0u);
}

// The additional copy in the document's origin format: written beside the document on each save
// under the document's name with the format's extension; a name without the document extension
// keeps its own, so the copy never takes the document's place.
TEST_F(SaveDocumentsTest, TheAdditionalCopyIsNamedAfterTheDocument) {
    App().mAdditionalSaveMode = 2;
    const struct {
        const char* document;
        Int origin;
        const char* copy;  // null: none
        Int kind;
    } cases[] = {
        {"Imported.vrl", 3, "Imported.mpx", 11}, {"Bare", 3, "Bare.mpx", 11},
        {"Odd.mpx", 3, "Odd.mpx.mpx", 11},       {"Short.v", 1, "Short.xml", 12},
        {"Xer.vrl", 6, "Xer.mpx", 11},           {"Native.vrl", 0, nullptr, 0},
        {"Mpp.vrl", 1, "Mpp.xml", 12},           {"Cal.vrl", 5, "Cal.ics", 13},
        {"Ideas.vrl", 4, "Ideas.mmap", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        mWriters.exports.clear();
        cVPlnDB* doc = OpenSaved(c.document);
        ASSERT_NE(doc, nullptr);
        doc->setSourceFormat(c.origin);
        const std::string bytes = Bytes(PathOf(c.document));
        cStr copyName, copyFileName;
        EXPECT_EQ(DO_SAVE_DB_ADDITIONAL(doc, &copyName, &copyFileName), c.copy != nullptr);
        if (!c.copy) {
            EXPECT_TRUE(mWriters.exports.empty());
            continue;
        }
        ASSERT_EQ(mWriters.exports.size(), 1u);
        EXPECT_EQ(mWriters.exports[0].path, PathOf(c.copy));
        EXPECT_EQ(mWriters.exports[0].kind, c.kind);
        EXPECT_EQ(U8(copyName), PathOf(c.copy));
        EXPECT_EQ(U8(copyFileName), c.copy);
        EXPECT_EQ(Bytes(PathOf(c.document)), bytes);
    }
    // MPP copies are never written; a fixed format is used in mode 1.
    cVPlnDB* doc = OpenSaved("Fixed.vrl");
    ASSERT_NE(doc, nullptr);
    mWriters.exports.clear();
    App().mAdditionalSaveMode = 1;
    App().mAdditionalSaveFormat = 2;
    EXPECT_FALSE(DO_SAVE_DB_ADDITIONAL(doc, nullptr, nullptr));
    App().mAdditionalSaveFormat = 3;
    EXPECT_TRUE(DO_SAVE_DB_ADDITIONAL(doc, nullptr, nullptr));
    App().mAdditionalSaveMode = 3;
    EXPECT_FALSE(DO_SAVE_DB_ADDITIONAL(doc, nullptr, nullptr));
    ASSERT_EQ(mWriters.exports.size(), 1u);
    EXPECT_EQ(mWriters.exports[0].path, PathOf("Fixed.mpx"));
    EXPECT_EQ(AlertCount(), 0u);
}

// Each Save writes the copy again without asking once this run wrote it; a file of its name that
// this program did not write is replaced only after a question, asked once for the document, and
// No writes nothing more.
TEST_F(SaveDocumentsTest, TheAdditionalCopyAsksBeforeReplacingAnotherFile) {
    App().mAdditionalSaveMode = 2;
    cVPlnDB* doc = OpenSaved("Ours.vrl");
    ASSERT_NE(doc, nullptr);
    doc->setSourceFormat(3);
    for (int save = 0; save < 2; ++save) {
        doc->DB_Flag_Mod(true, nullptr);
        EXPECT_TRUE(DO_SAVE_DB(doc, true));
    }
    EXPECT_EQ(mWriters.exports.size(), 2u);
    EXPECT_EQ(AlertCount(), 0u);

    const struct {
        const char* document;
        Int answer;  // 0 Yes, 1 No
        size_t exports;
    } cases[] = {{"Declined.vrl", 1, 0}, {"Accepted.vrl", 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        mWriters.exports.clear();
        cVPlnDB* other = OpenSaved(c.document);
        ASSERT_NE(other, nullptr);
        other->setSourceFormat(3);
        const std::string copy =
            PathOf(std::string(c.document).substr(0, std::string(c.document).size() - 4) + ".mpx");
        std::ofstream(copy, std::ios::binary) << "the user's own MPX file";
        const size_t alerts = AlertCount();
        mBackend.AnswerAlert(c.answer);
        for (int save = 0; save < 3; ++save) {
            other->DB_Flag_Mod(true, nullptr);
            EXPECT_TRUE(DO_SAVE_DB(other, true));
        }
        ASSERT_EQ(AlertCount(), alerts + 1);
        EXPECT_NE(AlertText(alerts).find(fs::path(copy).filename().string()), std::string::npos)
            << AlertText(alerts);
        EXPECT_EQ(mWriters.exports.size(), c.exports);
        if (c.exports == 0)
            EXPECT_EQ(Bytes(copy), "the user's own MPX file");
        else
            EXPECT_NE(Bytes(copy), "the user's own MPX file");
    }
}

// The copy follows Save As of a schedule document, not a failed one nor an export.
TEST_F(SaveDocumentsTest, SaveAsWritesTheAdditionalCopyAfterASavedDocumentOnly) {
    App().mAdditionalSaveMode = 2;
    cVPlnDB* doc = OpenSaved("From.vrl");
    ASSERT_NE(doc, nullptr);
    doc->setSourceFormat(3);
    SaveAs(doc, PathOf("To.vrl"));
    ASSERT_EQ(mWriters.exports.size(), 1u);
    EXPECT_EQ(mWriters.exports[0].path, PathOf("To.mpx"));

    mWriters.exports.clear();
    {
        SaveFailingStep failing(eSaveStep::kSyncTemp);
        SaveAs(doc, PathOf("Failed.vrl"));
    }
    EXPECT_TRUE(mWriters.exports.empty());
    SaveAs(doc, PathOf("Export.xml"));
    ASSERT_EQ(mWriters.exports.size(), 1u);
    EXPECT_EQ(mWriters.exports[0].kind, 12);
}

// Only a document that an importer made gets an origin type: a failed import leaves the current
// document's alone.
TEST_F(SaveDocumentsTest, TheOriginTypeIsSetOnImportedDocumentsOnly) {
    cVPlnDB* current = OpenSaved("Current.vrl");
    ASSERT_NE(current, nullptr);
    std::ofstream(PathOf("In.mpx")) << "MPX";
    cStr path = Str(PathOf("In.mpx"));
    auto file = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &path));

    mWriters.importFails = true;
    EXPECT_FALSE(OPEN_FILE_AS_COMMAND(file.get()));
    EXPECT_EQ(current->getSourceFormat(), 0);

    mWriters.importFails = false;
    EXPECT_TRUE(OPEN_FILE_AS_COMMAND(file.get()));
    auto* imported = dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB());
    ASSERT_NE(imported, nullptr);
    EXPECT_NE(imported, current);
    EXPECT_EQ(imported->getSourceFormat(), 3);
    EXPECT_EQ(current->getSourceFormat(), 0);
}

// The document's save commands go through the save panel: Export MPX allows MPX files only.
TEST_F(SaveDocumentsTest, TheExportCommandsRunThePanelForTheirFormat) {
    cVPlnDB* doc = OpenSaved("Plan.vrl");
    ASSERT_NE(doc, nullptr);
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    const struct {
        ULong id;
        Int list;
        const char* chosen;
        Int kind;
    } cases[] = {{CommandID("EMPX"), 11, "Out", 11}, {CommandID("EXML"), 12, "Out", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(shelltest::CommandIdText(c.id));
        mWriters.exports.clear();
        mBackend.AnswerFile(PathOf(c.chosen));
        EXPECT_TRUE(handler.executeCommand(c.id, nullptr));
        EXPECT_EQ(mBackend.LastFileOptions().kind, c.list);
        Drain();
        ASSERT_EQ(mWriters.exports.size(), 1u);
        EXPECT_EQ(mWriters.exports[0].kind, c.kind);
        EXPECT_EQ(fs::path(mWriters.exports[0].path).parent_path(), mDocs);
        EXPECT_EQ(DocumentPath(doc), PathOf("Plan.vrl"));
    }
    mBackend.AnswerFile(PathOf("Renamed"));
    EXPECT_TRUE(handler.executeCommand(CommandID("svas"), nullptr));
    Drain();
    EXPECT_EQ(DocumentPath(doc), PathOf("Renamed.vrl"));
}

// Under a file-size limit smaller than the document, Save fails as on a full disk instead of
// ending the program: the save error is shown, the document stays open and changed, its old file
// is intact and no temporary file is left. The child process starts as the program does (its
// signal set-up), so the limit's signal would end it were it not ignored.
TEST_F(SaveDocumentsTest, SaveUnderAFileSizeLimitFailsAsOnAFullDisk) {
    cVPlnDB* doc = OpenSaved("Limited.vrl");
    ASSERT_NE(doc, nullptr);
    const std::string before = Bytes(PathOf("Limited.vrl"));
    ASSERT_GT(before.size(), 1024u);
    const size_t windows = DocumentWindowCount();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstallKillHandler();
        struct rlimit limit = {rlim_t(before.size() / 2), rlim_t(before.size() / 2)};
        setrlimit(RLIMIT_FSIZE, &limit);
        doc->DB_Flag_Mod(true, nullptr);
        const bool saved = DO_SAVE_DB(doc, true);
        Drain();
        int wrong = 0;
        if (saved) wrong |= 1;
        if (AlertCount() != 1 || !AlertShows(0, Text(500, 14))) wrong |= 2;
        if (!doc->DB_Mod()) wrong |= 4;
        if (DocumentWindowCount() != windows || DocumentPath(doc) != PathOf("Limited.vrl")) wrong |= 8;
        _exit(wrong);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1 saved, 2 no save error shown, 4 not changed, 8 window or file lost";
    EXPECT_EQ(Bytes(PathOf("Limited.vrl")), before);
    for (const auto& entry : fs::directory_iterator(mDocs))
        EXPECT_EQ(entry.path().filename().string().find("_TempSaveFile_"), std::string::npos);
}

}  // namespace savedocstest
