// Saving by itself, archive copies, and the order of closing a document.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "database/db/cDBMgr.h"
#include "database/host/IFilePkg.h"
#include "document/IAutoSettingsHost.h"
#include "document/IDocumentCloseHost.h"
#include "document/IDocumentWindowHost.h"
#include "document/cVPlnDB.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "storage/pkg/cOFilePkg.h"

using ZOV::RetainPointer;

namespace {

IAutoSettingsHost* gSettings = nullptr;
IDocumentCloseHost* gClose = nullptr;

// Item 162 of collection 801: the archive folder cannot be found or made; item 163: the
// question before archiving into a folder that a document names.
constexpr Long kArchiveAlerts = 801;
constexpr Long kFolderUnusableIndex = 162;
constexpr Long kUntrustedFolderIndex = 163;
// The second button of the question archives into the document's folder; the first, and any
// quiet answer, into the application's.
constexpr Int kUseDocumentFolderButton = 2;

constexpr int64_t kTicksPerDay = 5184000;
constexpr int64_t kTicksPerMinute = 3600;
constexpr int64_t kSecondsPerDay = 86400;
// The interval of a fresh installation, when no preferences are installed.
constexpr Long kInitialIntervalTicks = 36288000;

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t NowSeconds() {
    if (IClockHost* clock = ClockHost_Get()) return clock->Now();
    return int64_t(std::time(nullptr));
}

// The stored time is 32 bits: a later time keeps the largest one, so it still reads as archived.
Long StoredSeconds(int64_t seconds) {
    if (seconds > std::numeric_limits<Long>::max()) return std::numeric_limits<Long>::max();
    if (seconds < std::numeric_limits<Long>::min()) return std::numeric_limits<Long>::min();
    return Long(seconds);
}

std::string U8(const cStr& s) { return FileInfo_UTF8(s); }

cStr FromU8(const std::string& s) {
    cStr out;
    out.Str_Cpy(s);
    return out;
}

void Log(const char* text, const cStr& value) {
    cStr line(text);
    line.Str_Cat(&value);
    W_Bug(line);
}

cDocumentWindow* FrontWindow(cVPlnDB* doc) {
    IDocumentWindowHost* windows = DocumentWindowHost_Get();
    return windows ? windows->frontDocumentWindow(doc) : nullptr;
}

// A folder the archive may be written into: a real folder (no symbolic link) of this user that
// nobody else can write.
bool SafeFolder(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return st.st_uid == geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The application's archive folder, made when missing; false (after the alert) when there is
// none or it cannot be made.
bool ApplicationFolder(IAutoSettingsHost& prefs, cStr& out) {
    cStr folder;
    prefs.autoArchiveLocationPath(folder);
    std::string path = U8(folder);
    std::error_code ec;
    if (path.empty() || !std::filesystem::path(path).is_absolute() ||
        (!std::filesystem::is_directory(path, ec) && !std::filesystem::create_directories(path, ec))) {
        PromptHost().SHOW_OK_ALERT(0, kArchiveAlerts, kFolderUnusableIndex);
        return false;
    }
    if (path.back() != '/') path += '/';
    out = FromU8(path);
    return true;
}

enum class eFolder { kUse, kFallBack, kUnusable };

// The document's own folder is read from the document, which may come from anywhere: it is
// resolved, shown to the user unless they chose it on this machine, and used only when it is
// a folder of theirs that nobody else can write.
eFolder DocumentFolder(IAutoSettingsHost& prefs, const cStr& stored, cStr& out) {
    std::string raw = U8(stored);
    if (raw.empty() || !std::filesystem::path(raw).is_absolute()) return eFolder::kFallBack;
    while (raw.size() > 1 && raw.back() == '/') raw.pop_back();
    struct stat st;
    if (lstat(raw.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        W_Bug(FromU8("VPlnDB_DoAutoArchive - archive folder is a symbolic link: " + raw));
        return eFolder::kFallBack;
    }
    std::error_code ec;
    const std::string canonical = std::filesystem::weakly_canonical(raw, ec).string();
    if (ec || canonical.empty()) return eFolder::kFallBack;
    const cStr shown = FromU8(canonical);
    if (!prefs.archiveFolderChosenHere(shown)) {
        const cStr question(kArchiveAlerts, kUntrustedFolderIndex, cStr::kXMLStrings);
        if (PromptHost().QwikBox_SHOW_Variable(question, shown, 2, 1) != kUseDocumentFolderButton)
            return eFolder::kFallBack;
        prefs.noteArchiveFolderChosen(shown);
    }
    if (mkdir(canonical.c_str(), 0700) != 0 && errno != EEXIST) {
        PromptHost().SHOW_OK_ALERT(0, kArchiveAlerts, kFolderUnusableIndex);
        return eFolder::kUnusable;
    }
    if (!SafeFolder(canonical)) {
        W_Bug(FromU8("VPlnDB_DoAutoArchive - archive folder refused: " + canonical));
        return eFolder::kFallBack;
    }
    out = FromU8(canonical == "/" ? canonical : canonical + "/");
    return eFolder::kUse;
}

}  // namespace

void AutoSettingsHost_Set(IAutoSettingsHost* host) { gSettings = host; }
IAutoSettingsHost* AutoSettingsHost_Get() { return gSettings; }
void DocumentCloseHost_Set(IDocumentCloseHost* host) { gClose = host; }
IDocumentCloseHost* DocumentCloseHost_Get() { return gClose; }
bool IDocumentCloseHost::saveBeforeClosing(cVPlnDB& document) { return document.DB_Save(false, false) == 0; }

bool cVPlnDB::VPlnDB_DoAutoSave(bool prompt) {
    IFilePkg* pkg = DB_FilePkg();
    if (!pkg || pkg->mReadOnly || !DB_Mod()) return true;
    cDocumentWindow* window = FrontWindow(this);
    if (prompt) {
        // The sheet saves (or not) when the user answers.
        if (gClose) {
            cStr name;
            DB_Get_Display_FileName(&name, false);
            gClose->showAskSaveChangesSheet(*this, window, name, true);
        }
        return true;
    }
    const bool hadFile = pkg->mHasFile;
    if (!hadFile && gSettings && gSettings->promptForPropertiesOnSave() && gClose)
        gClose->showFileProperties(*this);
    W_Bug("VPlnDB_DoAutoSave - SAVING NOW");
    const Int err = DB_Save(false, false);
    if (err != 0) {
        W_Bug("VPlnDB_DoAutoSave - save failed, error ", Long(err));
        return false;
    }
    // A document without a file is saved by the save panel's completion, once a file is chosen.
    if (!DB_FilePkg() || !DB_FilePkg()->mHasFile) return true;
    DB_Post_Save_Actions(!hadFile, window);
    return true;
}

int64_t cVPlnDB::VPlnDB_GetNextAutoArchiveTime() {
    const int64_t last = mAutoArchive ? mAutoArchive->mLastArchiveTime : 0;
    if (last <= 0) return 0;
    const int64_t ticks = gSettings ? gSettings->autoArchiveIntervalTicks() : kInitialIntervalTicks;
    // Whole days go to the day, the rest as whole minutes to the time of day.
    const int64_t days = FloorDiv(ticks, kTicksPerDay);
    const int64_t minutes = (ticks - days * kTicksPerDay) / kTicksPerMinute;
    const int64_t day = FloorDiv(last, kSecondsPerDay) + days;
    const int64_t secondOfDay = last - FloorDiv(last, kSecondsPerDay) * kSecondsPerDay + minutes * 60;
    return day * kSecondsPerDay + secondOfDay;
}

bool cVPlnDB::VPlnDB_DoAutoArchive() {
    IFilePkg* pkg = DB_FilePkg();
    if (!pkg || pkg->mReadOnly || !pkg->mHasFile || !gSettings) return false;
    if (gClose && !gClose->endInPlaceEdit(*this)) return false;
    if (!mAutoArchive) mAutoArchive = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
    cAutoArchiveSettings& settings = *mAutoArchive;

    cStr folder;
    eFolder kind = eFolder::kFallBack;
    if (!settings.mUseDefaultLocation) kind = DocumentFolder(*gSettings, settings.mLocation, folder);
    if (kind == eFolder::kUnusable) return false;
    if (kind == eFolder::kFallBack && !ApplicationFolder(*gSettings, folder)) return false;

    cStr title;
    if (auto* own = dynamic_cast<cFilePkg*>(pkg))
        own->FilePkg_Get_Title(&title);
    else
        pkg->FilePkg_Get_FileName(&title);
    Log("VPlnDB_DoAutoArchive - RUNNING for filename ", title);
    cStr name(title);
    if (!gSettings->nextArchiveFileName(*this, name, folder)) return false;
    Log("VPlnDB_DoAutoArchive - archive filename ", name);

    auto copy = RetainPointer<IFilePkg>::Adopt(BUILD_VPlnDBFilePkg(false));
    auto* target = dynamic_cast<cFilePkg*>(copy.get());
    if (!target) return false;
    // The package's information (its password among it) first: the copy's own file comes after.
    gSettings->copyPackageInfo(*pkg, *copy);
    cStr path(folder);
    path.Str_Cat(&name);
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &path));
    if (cFileInfo* from = pkg->FilePkg_FileInfo()) info->FileInfo_Set_Type(from->mCreator, from->mType);
    target->FilePkg_Set_From_FileInfo(info.get(), nullptr, true, true, false);
    target->mFileKind = pkg->mFileKind;
    copy->mDB = this;
    if (auto* objectPkg = dynamic_cast<cOFilePkg*>(target)) objectPkg->OFilePkg_Set_Object(this);

    // The copy carries settings of its own; the document's come back whatever the write did.
    const bool wasModified = DB_Mod();
    cAutoArchiveSettings saved;
    settings.AutoArchiveSettings_PrepareForArchiving(saved);
    const Int err = copy->FilePkg_Save(pkg->mFileKind, this, false);
    settings = saved;
    if (DB_Mod() != wasModified) DB_Flag_Mod(wasModified, nullptr);
    if (err != 0) {
        W_Bug("VPlnDB_DoAutoArchive - archive not written, error ", Long(err));
        return false;
    }
    const std::string written = U8(path);
    struct stat st;
    if (lstat(written.c_str(), &st) == 0 && S_ISREG(st.st_mode) && chmod(written.c_str(), 0444) != 0)
        W_Bug("VPlnDB_DoAutoArchive - archive left writable, errno ", Long(errno));

    settings.mLastArchiveTime = StoredSeconds(NowSeconds());
    if (settings.mCount < std::numeric_limits<ULong>::max()) ++settings.mCount;
    W_BUG("VPlnDB_DoAutoArchive - FILE archived at (time, count): ", 2, settings.mLastArchiveTime,
          Long(settings.mCount));
    return true;
}

bool cVPlnDB::VPlnDB_OkToFinishClosing(cDocumentWindow* window, bool save) {
    W_Bug("VPlnDB_OkToFinishClosing - VDateFlag = ", Long(save));
    RetainPointer<cVPlnDB> keep(this);
    IFilePkg* pkg = DB_FilePkg();
    if (save && pkg && !pkg->mHasFile && gSettings && gSettings->promptForPropertiesOnSave() && gClose)
        gClose->showFileProperties(*this);
    const bool onClose = gSettings ? gSettings->autoArchiveOnClose() : true;
    const bool printedOnly = gClose && gClose->closingAfterPrint();
    if (mAutoArchive && mAutoArchive->mEnabled && onClose && !printedOnly) VPlnDB_DoAutoArchive();
    if (!save) {
        VPlnDB_Post_Close_Actions(window, false);
        return true;
    }
    return gClose ? gClose->saveBeforeClosing(*this) : DB_Save(false, false) == 0;
}

void cVPlnDB::VPlnDB_Post_Close_Actions(cDocumentWindow* window, bool) {
    W_Bug("VPlnDB_Post_Close_Actions");
    // The manager may hold the last reference.
    RetainPointer<cVPlnDB> keep(this);
    if (gClose && window) gClose->hideWindow(window);
    // No window may outlive its document: the others on it close with it.
    if (gClose)
        for (cDocumentWindow* other : gClose->documentWindows(*this))
            if (other != window) gClose->hideWindow(other);
    if (gClose) gClose->disposeUndo();
    if (wDBMgr) wDBMgr->DBMgr_Close_DB(this);
    if (!gClose || !gClose->isQuitting()) return;
    // Each window's own closing sends the next one on, so the walk stops at a document that
    // first asks the user.
    if (cDocumentWindow* next = gClose->frontRemainingDocumentWindow())
        gClose->sendCloseCommand(next);
    else
        gClose->okToFinishQuitting();
}
