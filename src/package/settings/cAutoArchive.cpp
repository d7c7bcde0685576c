#include "package/settings/cAutoArchive.h"

#include <sys/stat.h>

#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/AppDataRecord.h"
#include "core/stream/cAppDRWBf.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "document/cVPlnDB.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "storage/file/cFileInfo.h"

namespace {

// Item 8 of collection 508 is the default document name, item 7 of collection 817 the
// document extension and item 17 of 817 the default archive folder's name.
constexpr Long kDatabaseStrings = 508;
constexpr Long kDefaultDocumentNameIndex = 8;
constexpr Long kFolderAndFileStrings = 817;
constexpr Long kExtensionIndex = 7;
constexpr Long kDefaultArchiveFolderIndex = 17;

constexpr Long kInitialIntervalTicks = 36288000;
// Past this many repeated names the folder is taken as unusable.
constexpr Long kMaxRepeats = 100000;

std::set<std::string>& ChosenFolders() {
    static std::set<std::string> folders;
    return folders;
}

int64_t NowSeconds() {
    if (IClockHost* clock = ClockHost_Get()) return clock->Now();
    return int64_t(std::time(nullptr));
}

// The position before the name's last ".", or its end when it has none.
Long InsertionPoint(const cStr& name) {
    const Long dot = name.Str_rChr('.');
    return dot >= 0 && dot < name.Str_Length() ? dot : name.Str_Length();
}

bool ItemExists(const cStr& folder, const cStr& name) {
    std::string path = FileInfo_UTF8(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    path += FileInfo_UTF8(name);
    struct stat st;
    // A dangling symbolic link is an item too.
    return lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool cAutoArchive::sAutoArchiveOnClose = true;
bool cAutoArchive::sAutoArchiveOnInterval = false;
bool cAutoArchive::sAutoArchiveAddSeparator = true;
bool cAutoArchive::sAutoArchiveAppendAsPrefix = false;
char cAutoArchive::sAutoArchiveSeparator = '-';
cAutoArchive::AutoArchiveAppendageType cAutoArchive::sAutoArchiveAppendage =
    cAutoArchive::AutoArchiveAppendageType(0);
Long cAutoArchive::sAutoArchiveIntervalTicks = kInitialIntervalTicks;
cStr cAutoArchive::sAutoArchiveLocationPath;
bool cAutoArchive::sAutoArchiveInitialized = false;

void cAutoArchive::AutoArchive_Init() {
    if (sAutoArchiveInitialized) return;
    if (!AutoArchive_ReadPreferences()) {
        AutoArchive_Init_With_Defaults();
        // A failed write is not reported: the run goes on with the values in memory.
        AutoArchive_WritePreferences();
    }
    sAutoArchiveInitialized = true;
}

// Application-data record (8, 1, 2756), in the byte order its first byte names:
//   Char    machine type (2 when written)
//   UInt    version (1; not tested when read)
//   Bool    archive on close
//   Bool    archive at the interval (shown and stored only)
//   Bool    add the separator
//   Bool    appendage as prefix
//   Char    separator
//   Long    appendage kind (2 date and time, else counter)
//   Long    interval in ticks
//   string  the application's archive folder
bool cAutoArchive::AutoArchive_ReadPreferences() {
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDataRecord_Open(kFolder, kKind, kRecordId, nullptr));
    if (!s) return false;
    for (bool* flag : {&sAutoArchiveOnClose, &sAutoArchiveOnInterval, &sAutoArchiveAddSeparator,
                       &sAutoArchiveAppendAsPrefix})
        if (s->RWBf_Get_Bool(*flag) != 0) return false;
    Char separator = 0;
    if (s->RWBf_Get_Char(separator) != 0) return false;
    sAutoArchiveSeparator = char(separator);
    Long kind = 0;
    if (s->RWBf_Get_Long(kind) != 0) return false;
    sAutoArchiveAppendage = AutoArchiveAppendageType(kind);
    if (s->RWBf_Get_Long(sAutoArchiveIntervalTicks) != 0) return false;
    cStr path;
    if (path.Str_GetFrom_RWBf(s.get()) != 0) return false;
    sAutoArchiveLocationPath = path;
    return true;
}

bool cAutoArchive::AutoArchive_WritePreferences() {
    auto s =
        ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDataRecord_Create(kFolder, kKind, kRecordId, kRecordVersion));
    if (!s) return false;
    Int err = 0;
    for (bool flag :
         {sAutoArchiveOnClose, sAutoArchiveOnInterval, sAutoArchiveAddSeparator, sAutoArchiveAppendAsPrefix})
        if (err == 0) err = s->RWBf_Apnd_Bool(Bool(flag));
    if (err == 0) err = s->RWBf_Apnd_Char(Char(sAutoArchiveSeparator));
    if (err == 0) err = s->RWBf_Apnd_Long(Long(sAutoArchiveAppendage));
    if (err == 0) err = s->RWBf_Apnd_Long(sAutoArchiveIntervalTicks);
    if (err == 0) err = sAutoArchiveLocationPath.Str_ApndTo_RWBf(s.get());
    return err == 0 && s->AppDRWBf_Build_Data();
}

void cAutoArchive::AutoArchive_Init_With_Defaults() {
    cStr path;
    if (!AutoArchive_GetInitialDefaultLocationPath(path)) path.Str_Cpy("");
    sAutoArchiveLocationPath = path;
}

bool cAutoArchive::AutoArchive_GetInitialDefaultLocationPath(cStr& path) {
    try {
        cStr folder(kFolderAndFileStrings, kDefaultArchiveFolderIndex, cStr::kXMLStrings);
        if (folder.Str_Empty())
            throw VADIZ::cZOVException("cAutoArchive::AutoArchive_GetInitialDefaultLocationPath - FAILED to "
                                       "retrieve XML string (VPln_FoldersFilesNameStrings, "
                                       "Fol_AutoArchive_Default)",
                                       __FILE__, __LINE__);
        cStr documents;
        cFileInfo::FileInfo_Get_MyDocuments_Path(&documents);
        // Without the documents folder the name alone would be a path relative to wherever
        // the program runs: there is no default folder then, and the archive folder stays
        // empty. A user without a documents folder is not a fault, so nothing is logged.
        if (documents.Str_Empty()) return false;
        cFileInfo::FileInfo_Path_AppendEnding_DirSeparator(&documents, true);
        documents.Str_Cat(&folder);
        cFileInfo::FileInfo_Path_AppendEnding_DirSeparator(&documents, true);
        path = documents;
        return true;
    } catch (const VADIZ::cZOVException& e) {
        W_Bug(e.what());
        return false;
    }
}

void cAutoArchive::AutoArchive_GetAutoArchiveLocationPath(cStr& path) {
    AutoArchive_Init();
    path = sAutoArchiveLocationPath;
}

void cAutoArchive::AutoArchive_SetAutoArchiveLocationPath(const cStr& path) {
    AutoArchive_Init();
    sAutoArchiveLocationPath = path;
}

void cAutoArchive::AutoArchive_SetAutoArchiveIntervalTicks(Long ticks) {
    AutoArchive_Init();
    sAutoArchiveIntervalTicks = ticks;
}

void cAutoArchive::AutoArchive_BuildArchiveFileName(bool asPrefix, AutoArchiveAppendageType kind,
                                                    char separator, ULong counter, int64_t seconds,
                                                    cStr& name) {
    if (name.Str_Empty()) {
        name = cStr(kDatabaseStrings, kDefaultDocumentNameIndex, cStr::kXMLStrings);
        name.Str_Cat(kFolderAndFileStrings, kExtensionIndex, cStr::kXMLStrings);
    }
    // A view onto someone else's text cannot grow: work on a copy of its own.
    if (!name.Str_Owned()) {
        const cStr own(name);
        name = own;
    }
    char digits[32] = {};
    if (kind == kAppendage_DateTime) {
        const std::time_t t = std::time_t(seconds);
        std::tm local{};
        if (!localtime_r(&t, &local) || std::strftime(digits, sizeof digits, "%Y%m%d%H%M", &local) == 0)
            digits[0] = 0;
    } else {
        std::snprintf(digits, sizeof digits, "%04lu", static_cast<unsigned long>(counter % 10000));
    }
    cStr appendage;
    if (asPrefix) {
        appendage.Str_Cpy(digits);
        if (separator)
            appendage.Str_Insert_Char(appendage.Str_Length(), UInt(static_cast<unsigned char>(separator)));
        name.Str_Insert(&appendage, 0);
    } else {
        if (separator) appendage.Str_Insert_Char(0, UInt(static_cast<unsigned char>(separator)));
        appendage.Str_Cat(digits);
        name.Str_Insert(&appendage, InsertionPoint(name));
    }
}

bool cAutoArchive::AutoArchive_GetNextMangledArchiveFileName(cVPlnDB& document, cStr& name,
                                                             const cStr& folder) {
    AutoArchive_Init();
    const char separator = sAutoArchiveAddSeparator ? sAutoArchiveSeparator : char(0);
    const cAutoArchiveSettings* settings = document.getAutoArchiveSettings();
    const ULong count = settings ? settings->mCount : 0;
    AutoArchive_BuildArchiveFileName(sAutoArchiveAppendAsPrefix, sAutoArchiveAppendage, separator, count + 1,
                                     NowSeconds(), name);
    if (!ItemExists(folder, name)) return true;
    // This "-" does not follow the separator setting.
    for (Long n = 1; n <= kMaxRepeats; ++n) {
        cStr candidate(name);
        cStr repeat("-");
        repeat.Str_Cat_Long(n);
        candidate.Str_Insert(&repeat, InsertionPoint(candidate));
        if (!ItemExists(folder, candidate)) {
            name = candidate;
            return true;
        }
    }
    return false;
}

bool cAutoArchive::AutoArchive_FolderWasChosen(const cStr& folder) {
    return ChosenFolders().count(FileInfo_UTF8(folder)) != 0;
}

void cAutoArchive::AutoArchive_NoteChosenFolder(const cStr& folder) {
    if (!folder.Str_Empty()) ChosenFolders().insert(FileInfo_UTF8(folder));
}

void cAutoArchive::AutoArchive_Forget() {
    sAutoArchiveOnClose = true;
    sAutoArchiveOnInterval = false;
    sAutoArchiveAddSeparator = true;
    sAutoArchiveAppendAsPrefix = false;
    sAutoArchiveSeparator = '-';
    sAutoArchiveAppendage = AutoArchiveAppendageType(0);
    sAutoArchiveIntervalTicks = kInitialIntervalTicks;
    sAutoArchiveLocationPath.Str_Cpy("");
    sAutoArchiveInitialized = false;
    ChosenFolders().clear();
}
