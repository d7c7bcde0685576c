// Open, save, open again: the input is a file the Open command takes. Its content decides the
// way in as the open does by the file's kind: Project XML goes through the importer, anything
// else is read as a schedule document by its package. What opens is saved by the package's own
// save (a temporary file renamed over the target) and the saved file is opened again; a file
// that opened but whose saved copy does not open is a finding, and so is a save that fails.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzDocuments.h"
#include "FuzzSupport.h"
#include "core/RegisterCoreObjTypes.h"
#include "core/obj/RetainPointer.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/db/cDBMgr.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "engine/RegisterEngineObjTypes.h"
#include "exchange/RegisterExchangeObjTypes.h"
#include "exchange/projectxml/ImportXML.h"
#include "graphics/RegisterGraphicsObjTypes.h"
#include "package/RegisterPackageObjTypes.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/RegisterStorageObjTypes.h"
#include "storage/file/cFileInfo.h"
#include "viewengine/RegisterViewEngineObjTypes.h"
#include "viewmodel/RegisterViewModelObjTypes.h"
#include "views/RegisterViewsObjTypes.h"
#include "views/calendar/RegisterCalendarViewObjTypes.h"
#include "views/resource/RegisterResourceViewObjTypes.h"

namespace {

namespace fs = std::filesystem;

// A private home: whatever the program keeps for the user (settings, recent files, caches) goes
// there, never into the real one, and the files of every input live in it.
fs::path gHome;

void RemoveHome() {
    std::error_code ec;
    fs::remove_all(gHome, ec);
}

bool SetUp() {
    char folder[] = "/tmp/vrl_fuzz_open_save_reopen_XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    gHome = folder;
    for (const char* sub : {"config", "data", "cache", "state", "tmp", "in", "out"})
        fs::create_directory(gHome / sub);
    setenv("HOME", gHome.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (gHome / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (gHome / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (gHome / "cache").c_str(), 1);
    setenv("XDG_STATE_HOME", (gHome / "state").c_str(), 1);
    setenv("TMPDIR", (gHome / "tmp").c_str(), 1);
    std::atexit(RemoveHome);

    // Every stored class the program knows, as its start-up registers them: a saved document holds
    // the objects of its views too.
    RegisterCoreObjTypes();
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterStorageObjTypes();
    RegisterGraphicsObjTypes();
    RegisterDocumentObjTypes();
    RegisterViewModelObjTypes();
    RegisterPackageObjTypes();
    RegisterViewEngineObjTypes();
    RegisterViewsObjTypes();
    RegisterCalendarViewObjTypes();
    // The resource view's classes, which the program registers with that view's hosts.
    RegisterResourceViewObjTypes();
    RegisterExchangeObjTypes();
    fuzz::StartDocuments();
    return true;
}

// Project XML by its first text: an XML declaration or element after an optional byte-order
// mark and white space (UTF-16 too), as the importer reads it.
bool LooksLikeXml(const uint8_t* data, size_t size) {
    size_t i = 0;
    size_t step = 1;
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) i = 3;
    if (size >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF))) {
        i = data[0] == 0xFF ? 2 : 3;
        step = 2;
    }
    for (; i < size; i += step) {
        const uint8_t c = data[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return c == '<';
    }
    return false;
}

cStr PathText(const fs::path& path) {
    cStr s;
    s.Str_Cpy(path.string());
    return s;
}

// The package of a file, as the open command makes it (no lock: nothing else opens it).
ZOV::RetainPointer<cVPlnDBFilePkg> PackageOf(const fs::path& path) {
    auto pkg = ZOV::RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    cStr p = PathText(path);
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    return pkg;
}

// The schedule document in the file, registered with the document manager; null when it does
// not open (the error through err).
cVPlnDB* OpenDocument(const fs::path& path, Int* err) {
    // The manager takes the package's reference when the open succeeds, and releases it when not.
    cVPlnDBFilePkg* pkg = PackageOf(path).release();
    cDB* db = nullptr;
    *err = wDBMgr->DBMgr_Open_DB(pkg, false, true, &db, true);
    if (*err != 0) return nullptr;
    if (auto* doc = dynamic_cast<cVPlnDB*>(db)) return doc;
    wDBMgr->DBMgr_Close_DB(db);
    *err = -1;
    return nullptr;
}

[[noreturn]] void Finding(const char* what, Int err) {
    std::fprintf(stderr, "open_save_reopen: %s (error %d)\n", what, int(err));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    const bool xml = LooksLikeXml(data, size);
    const fs::path in = gHome / "in" / (xml ? "Input.xml" : "Input.vrl");
    const fs::path out = gHome / "out" / "Saved.vrl";
    if (FILE* f = std::fopen(in.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    cVPlnDB* doc = nullptr;
    if (xml) {
        cStr path = PathText(in);
        doc = ImportXML::Import(new cFileInfo(0, 0, &path), true);
    } else {
        Int err = 0;
        doc = OpenDocument(in, &err);
    }
    if (doc) {
        // The document's own package takes the new file, as a Save As to a schedule document does.
        auto* pkg = dynamic_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg());
        if (!pkg) Finding("the opened document has no package", 0);
        cStr outPath = PathText(out);
        auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &outPath));
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, true);
        pkg->OFilePkg_Set_Object(doc);
        const Int saved = wDBMgr->DBMgr_Save_DB(doc, false, false);
        if (saved != 0) Finding("the opened document was not saved", saved);
        wDBMgr->DBMgr_Close_DB(doc);
        Int err = 0;
        cVPlnDB* again = OpenDocument(out, &err);
        if (!again) Finding("the saved document does not open again", err);
        wDBMgr->DBMgr_Close_DB(again);
    }
    std::error_code ec;
    fs::remove(in, ec);
    fs::remove(out, ec);
    return 0;
}
