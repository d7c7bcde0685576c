// The application-wide auto-archive preferences, kept as class data for the whole run and
// stored in application-data record (8, 1, 2756), with the application's archive folder and
// the names of archive files.
#pragma once

#include <cstdint>

#include "core/cTypes.h"

class cStr;
class cVPlnDB;

class cAutoArchive {
public:
    static constexpr Int kFolder = 8;
    static constexpr Int kKind = 1;
    static constexpr Int kRecordId = 2756;
    static constexpr UInt kRecordVersion = 1;

    // Kind 2 appends the date and time of the archive; any other value the archive counter.
    enum AutoArchiveAppendageType : int32_t {
        kAppendage_Counter = 1,
        kAppendage_DateTime = 2,
    };

    static bool sAutoArchiveOnClose;
    // Shown and stored only: interval archiving goes by each document's own setting.
    static bool sAutoArchiveOnInterval;
    static bool sAutoArchiveAddSeparator;
    // The appendage goes before the name; otherwise before the name's extension.
    static bool sAutoArchiveAppendAsPrefix;
    static char sAutoArchiveSeparator;
    static AutoArchiveAppendageType sAutoArchiveAppendage;
    // Ticks (1/60 s) between interval archives.
    static Long sAutoArchiveIntervalTicks;
    // The application's archive folder, ending with "/".
    static cStr sAutoArchiveLocationPath;
    static bool sAutoArchiveInitialized;

    // Once per run: reads the record, or takes the default folder and writes a new record.
    static void AutoArchive_Init();
    static bool AutoArchive_ReadPreferences();
    static bool AutoArchive_WritePreferences();
    static void AutoArchive_Init_With_Defaults();
    // The user's documents folder and the default folder name (collection 817, item 17),
    // ending with "/"; false (path unchanged) when either is missing.
    static bool AutoArchive_GetInitialDefaultLocationPath(cStr& path);
    static void AutoArchive_GetAutoArchiveLocationPath(cStr& path);
    static void AutoArchive_SetAutoArchiveLocationPath(const cStr& path);
    static void AutoArchive_SetAutoArchiveIntervalTicks(Long ticks);

    // Adds the appendage of an archive to name (an empty name becomes the default document
    // name and extension): the counter modulo 10000 in four digits, or for kind 2 the local
    // date and time of seconds (since 1970) as YYYYMMDDhhmm; with separator when it is not 0.
    // As prefix it goes before the name, otherwise before the name's last "." (or at its end).
    static void AutoArchive_BuildArchiveFileName(bool asPrefix, AutoArchiveAppendageType kind, char separator,
                                                 ULong counter, int64_t seconds, cStr& name);
    // The archive name for the document's next archive, made unique in folder (a path) by
    // "-1", "-2", … before the last "."; false when no free name was found.
    static bool AutoArchive_GetNextMangledArchiveFileName(cVPlnDB& document, cStr& name, const cStr& folder);

    // Archive folders (canonical paths) that the user chose in this run.
    static bool AutoArchive_FolderWasChosen(const cStr& folder);
    static void AutoArchive_NoteChosenFolder(const cStr& folder);

    // Back to the values at program start, not yet read.
    static void AutoArchive_Forget();
};
