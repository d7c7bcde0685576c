// The application-wide autosave preferences, kept as class data for the whole run and stored in
// application-data record (8, 1, 2755).
#pragma once

#include "core/cTypes.h"

// Tells the application that the autosave interval changed, so that its next autosave comes
// one new interval after the last one. The application shell installs it.
class IAutoSaveScheduleHost {
public:
    virtual ~IAutoSaveScheduleHost() = default;
    virtual void autoSaveIntervalChanged(Long intervalTicks) = 0;
};

// Installs the host (not owned); null removes it.
void AutoSaveScheduleHost_Set(IAutoSaveScheduleHost* host);
IAutoSaveScheduleHost* AutoSaveScheduleHost_Get();

class cAutoSave {
public:
    static constexpr Int kFolder = 8;
    static constexpr Int kKind = 1;
    static constexpr Int kRecordId = 2755;
    static constexpr UInt kRecordVersion = 1;

    static bool sAutoSaveOn;
    // The user is asked before each automatic save.
    static bool sAutoSavePrompt;
    // The document properties dialog comes before the first save of a document.
    static bool sPromptForPropertiesOnSave;
    // Stored with the others; nothing reads it.
    static bool sAutoSaveOnCloseOrQuit;
    // Ticks (1/60 s) between automatic saves.
    static Long sAutoSaveIntervalTicks;
    static bool sAutoSaveInitialized;

    // Once per run: reads the record, or writes the values in memory as a new one.
    static void AutoSave_Init();
    // False without the record or at the first field that cannot be read; the fields read
    // before it keep their new values.
    static bool AutoSave_ReadPreferences();
    static bool AutoSave_WritePreferences();
    // Takes a new interval (the record is not written).
    static void AutoSave_SetAutoSaveIntervalTicks(Long ticks);

    // Back to the values of a fresh installation, not yet read (as at program start).
    static void AutoSave_Forget();
};
