/*
 * Carries out the operations on a master's consolidation table: registering a file, removing one,
 * and merging one or all. Each first checks that the table belongs to the current document.
 * Sub-projects are opened through openDB, handed to a fresh ConsolidationEngine and to the
 * calendar log, and closed only after that log is created. Removals and completed merges end in
 * recalculate, which brings the master's rows and schedule up to date.
 */
#include "consolidation/ConsolidationRun.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "consolidation/ConsolidationCalendarDiffsLogger.h"
#include "consolidation/ConsolidationEngine.h"
#include "consolidation/ConsolidationText.h"
#include "consolidation/StatMeterConsolidationNotifier.h"
#include "core/clip/GUID.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/vplan/cSchedSRpt.h"

using namespace consolidation;

namespace {

// The largest signed 32-bit value, used as the end of a line range that is meant to reach the last
// line.
constexpr Long kLastLine = 2147483647;

std::string RunU8(const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return s.Str_Get_Path();
}

std::wstring RunWide(const cStr& text) {
    std::wstring out;
    text.Str_Get(out);
    return out;
}

// Two spellings of one file (a link, "..", a doubled slash) are the same file.
bool RunSameFile(const std::wstring& a, const std::wstring& b) {
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    std::error_code ea, eb;
    const auto ca = std::filesystem::weakly_canonical(RunU8(a), ea);
    const auto cb = std::filesystem::weakly_canonical(RunU8(b), eb);
    return !ea && !eb && ca == cb;
}

// Empty when the package is of another type or has no file behind it, as with an unsaved document.
std::wstring RunMasterFilePath(cVPlnDB* master) {
    auto* pkg = dynamic_cast<cFilePkg*>(master->DB_FilePkg());
    if (!pkg || !pkg->mHasFile) return {};
    return RunWide(pkg->FilePkg_Path());
}

// Adopt takes over the reference that creation gives, so the returned pointer holds the only one
// known here. The path is passed on through a cFileInfo, not opened yet.
ZOV::RetainPointer<cVPlnDBFilePkg> RunPackageOf(const std::wstring& path) {
    auto pkg = ZOV::RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    if (!pkg) return pkg;
    pkg->FilePkg_Set_Lock_Flags(false, true);
    cStr p;
    p.Str_Cpy(path);
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    return pkg;
}

// Uses the notifier it was given, without owning it, or creates the status meter and owns that.
// The reference from get() to an own meter lives only as long as the holder, so keep the holder in
// scope for the whole run.
class RunNotifierHolder {
public:
    explicit RunNotifierHolder(IConsolidationNotifier* given) : mGiven(given) {
        if (!mGiven) mOwn = std::make_unique<StatMeterConsolidationNotifier>();
    }
    IConsolidationNotifier& get() { return mGiven ? *mGiven : *mOwn; }

private:
    IConsolidationNotifier* mGiven;
    std::unique_ptr<StatMeterConsolidationNotifier> mOwn;
};

ConsolidationRun* gRun = nullptr;

}  // namespace

ConsolidationRun* ConsolidationRun_Get() { return gRun; }
void ConsolidationRun_Set(ConsolidationRun* run) { gRun = run; }

// Returns null quietly when there is no current schedule document, and logs only when the document
// has a different table. A non-null result also proves that wDBMgr is set, which callers rely on
// when they close documents.
cVPlnDB* ConsolidationRun::masterOf(ConsolidationManager& table, const char* operation) {
    auto* master = wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB()) : nullptr;
    if (!master) return nullptr;
    if (master->getConsolidationManager() != &table) {
        W_Bug_Str("ConsolidationRun: the current document does not own the table of", operation);
        return nullptr;
    }
    return master;
}

std::wstring ConsolidationRun::masterLogName(cVPlnDB* master) {
    std::wstring path = RunMasterFilePath(master);
    if (!path.empty()) return path;
    cStr name;
    if (IFilePkg* pkg = master->DB_FilePkg()) pkg->FilePkg_Get_FileName(&name);
    return RunWide(name);
}

bool ConsolidationRun::locateFile(ConsolidationManager& table, ConsolidationManager::FileInfo& entry) {
    auto pkg = ZOV::RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    if (!pkg) return false;
    if (!pkg->FilePkg_SFGetFile(cVPlnDBFilePkg::kFileKind, false)) return false;
    const std::wstring chosen = RunWide(pkg->FilePkg_Path());
    if (chosen.empty()) return false;
    // Choosing the entry's own path again is allowed. Any other path already in the table is
    // refused, so one path is not listed under two entries. The entry is unchanged unless the
    // choice is accepted.
    if (chosen != entry.path && table.hasFile(chosen)) {
        ShowAlert(kAlertAlreadyListed, chosen);
        return false;
    }
    entry.path = chosen;
    return true;
}

void ConsolidationRun::openDB(ConsolidationManager& table, ConsolidationManager::FileInfo& entry,
                              cVPlnDB*& out) {
    out = nullptr;
    auto* master = wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB()) : nullptr;
    // Each pass tries the entry's current path. Only a successful locateFile starts another pass,
    // with the new path; every other outcome returns, and out stays null unless the document was
    // accepted.
    for (;;) {
        std::error_code ec;
        if (!std::filesystem::exists(RunU8(entry.path), ec)) {
            if (ShowAlert(kAlertMissing, entry.path, true) != 1) return;
            if (!locateFile(table, entry)) return;
            continue;
        }
        if (!master) return;
        // The stored path comes from a document anyone may have written: only a regular file is
        // read (a device or a pipe could block the run), and the master itself is never opened
        // as its own sub-project, so no run can merge a file into itself.
        if (!std::filesystem::is_regular_file(RunU8(entry.path), ec)) {
            ShowAlert(kAlertNotOpened, entry.name);
            return;
        }
        if (RunSameFile(entry.path, RunMasterFilePath(master))) {
            ShowAlert(kAlertIsThisMaster, L"");
            return;
        }
        auto pkg = RunPackageOf(entry.path);
        if (!pkg) return;
        cDB* db = nullptr;
        // An opened document takes over the reference given with the package; a failed open
        // leaves it with us.
        pkg->retain();
        // The package now has two references, ours and the one meant for the document. On failure
        // the second is released here, and ours goes when pkg leaves scope.
        const Int err = wDBMgr->DBMgr_Open_DB(pkg.get(), false, false, &db, true);
        if (err != 0) pkg->release();
        auto* doc = err == 0 ? dynamic_cast<cVPlnDB*>(db) : nullptr;
        Long refusal = 0;
        if (err == 0) {
            if (!doc)
                refusal = kAlertNotOpened;
            else if (pkg->VPlnDBFilePkg_OlderFormat())
                refusal = kAlertOlderFormat;
            else if (doc->isMasterFile())
                // A master inside a master could lead a run back to itself.
                refusal = kAlertIsMaster;
        } else if (err == cVPlnDBFilePkg::kErr_Refused || pkg->VPlnDBFilePkg_OlderFormat()) {
            refusal = kAlertOlderFormat;
        } else if (err == 9) {
            // Error 9 is treated like a missing file: the user may locate another one and the loop
            // starts over. Declining falls through to the ordinary refusal.
            if (ShowAlert(kAlertMissing, entry.path, true) == 1 && locateFile(table, entry)) continue;
            refusal = kAlertNotOpened;
        } else {
            refusal = kAlertNotOpened;
        }
        if (refusal != 0) {
            // Closed through db, not doc, because doc is null when the opened document is of
            // another type.
            if (err == 0 && db) wDBMgr->DBMgr_Close_DB(db);
            ShowAlert(refusal, entry.name);
            return;
        }
        out = doc;
        return;
    }
}

// Only registers the file; nothing is merged yet. Opening it tests that it can serve as a
// sub-project, and it is closed again at once. If the user located it elsewhere, the path stored
// is the new one.
void ConsolidationRun::addFile(ConsolidationManager& table, const std::wstring& path,
                               const std::wstring& name) {
    if (table.hasFile(path)) {
        ShowAlert(kAlertAlreadyListed, name);
        return;
    }
    if (!masterOf(table, "addFile")) return;
    ConsolidationManager::FileInfo entry;
    entry.path = path;
    entry.name = name;
    cVPlnDB* sub = nullptr;
    openDB(table, entry, sub);
    if (!sub) return;
    cStr guid;
    CreateNewGUID(guid);
    // The table's key for the file is created here, not read from the sub-project. Merged records
    // are stamped with it, which ties them to this entry.
    entry.fileGUID = RunWide(guid);
    table.insertFile(entry.fileGUID, entry);
    wDBMgr->DBMgr_Close_DB(sub);
}

void ConsolidationRun::removeFile(ConsolidationManager& table, const std::wstring& fileGUID) {
    if (!table.hasFileGUID(fileGUID)) return;
    cVPlnDB* master = masterOf(table, "removeFile");
    if (!master) return;
    ConsolidationEngine engine;
    // The engine works while the table still has the entry. The entry is erased next, and the
    // recalculation then sees the master without the file.
    engine.unconsolidate(master, fileGUID);
    table.eraseFile(fileGUID);
    recalculate(master);
}

// Does nothing without a master or when its first view is not a schedule view. Row and line
// numbers are renewed before the outline is checked, and the display lines are updated last, after
// the calculations.
void ConsolidationRun::recalculate(cVPlnDB* master) {
    auto* vm = master ? dynamic_cast<cSchedSRpt*>(master->DB_Rpt(1)) : nullptr;
    if (!vm) return;
    vm->renumberRowIDField();
    vm->renumberLineNumField();
    vm->VPlnSRpt_VDate_Outline(1, kLastLine, false, false, false);
    vm->updateParentTreeAndWBS();
    vm->updateLinkColumnCalculations();
    vm->calculateSchedule();
    vm->calculateSummaryBars(true);
    vm->calculateColumnSummaries();
    vm->calculateGraphSummaries();
    vm->calculateCriticalPath();
    vm->SRpt_VDate_TotHthLines(false);
    vm->SRpt_VDate_SREs_For_TopDisLNum(1);
}

void ConsolidationRun::showDiffs(ConsolidationCalendarDiffsLogger& logger) {
    // The text is kept even when no difference was found; the dialog opens only for differences
    // and only if one is installed.
    mLastLog = logger.logText();
    if (logger.differencesFound() && mDialog) mDialog->Show(logger);
}

void ConsolidationRun::getUpdates(ConsolidationManager& table) {
    // Cleared once per run, before the files, because consolidateResources adds to it for each
    // file. Clearing it inside the loop would leave only the last file's new resources.
    newMasterResourcesTable().clear();
    cVPlnDB* master = masterOf(table, "getUpdates");
    if (!master) return;
    ConsolidationCalendarDiffsLogger logger;
    std::vector<cVPlnDB*> opened;
    RunNotifierHolder holder(mNotifier);
    IConsolidationNotifier& notifier = holder.get();
    notifier.start(table.getFileCount());
    // A copy: the entries change in place, the order does not.
    const std::list<std::wstring> order = table.fileOrder();
    Long index = 0;
    for (const std::wstring& guid : order) {
        ++index;
        // A reference into the table, so a path changed by locateFile during openDB is kept there
        // and also used for the log below.
        ConsolidationManager::FileInfo& entry = table.getFileInfo(guid);
        notifier.begin(index, entry.name);
        cVPlnDB* sub = nullptr;
        openDB(table, entry, sub);
        // A file that was refused or not found is skipped and the others are still merged.
        if (!sub) continue;
        rMoment start;
        sub->getProjectStartMoment(kThisFileGUID, start);
        logger.addCalendars(entry.path, sub, start);
        ConsolidationEngine engine;
        engine.getUpdates(master, sub, notifier, entry);
        notifier.end(entry.name);
        // Kept open because the logger was given this document; they are closed together after the
        // log has been created and shown.
        opened.push_back(sub);
    }
    logger.setMaster(masterLogName(master), master);
    logger.setSeparateProjects(table.isSeperateProjects());
    logger.createLog();
    showDiffs(logger);
    notifier.updatingCalculations();
    for (cVPlnDB* sub : opened) wDBMgr->DBMgr_Close_DB(sub);
    recalculate(master);
    notifier.finish();
}

// The single-file form of getUpdates, with the same order: log the calendars, merge, create the
// log, close, recalculate. A GUID the table does not have ends it before any document is touched.
void ConsolidationRun::getUpdate(ConsolidationManager& table, const std::wstring& fileGUID) {
    newMasterResourcesTable().clear();
    if (!table.hasFileGUID(fileGUID)) return;
    cVPlnDB* master = masterOf(table, "getUpdate");
    if (!master) return;
    ConsolidationManager::FileInfo& entry = table.getFileInfo(fileGUID);
    RunNotifierHolder holder(mNotifier);
    IConsolidationNotifier& notifier = holder.get();
    notifier.start(table.getFileCount());
    notifier.begin(1, entry.name);
    cVPlnDB* sub = nullptr;
    openDB(table, entry, sub);
    if (!sub) return;
    ConsolidationCalendarDiffsLogger logger;
    rMoment start;
    sub->getProjectStartMoment(kThisFileGUID, start);
    logger.addCalendars(entry.path, sub, start);
    ConsolidationEngine engine;
    engine.getUpdates(master, sub, notifier, entry);
    logger.setMaster(masterLogName(master), master);
    logger.setSeparateProjects(table.isSeperateProjects());
    logger.createLog();
    showDiffs(logger);
    notifier.end(entry.name);
    notifier.updatingCalculations();
    wDBMgr->DBMgr_Close_DB(sub);
    recalculate(master);
    notifier.finish();
}
