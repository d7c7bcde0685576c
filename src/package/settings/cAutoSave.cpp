#include "package/settings/cAutoSave.h"

#include "core/obj/RetainPointer.h"
#include "core/stream/AppDataRecord.h"
#include "core/stream/cAppDRWBf.h"

namespace {

IAutoSaveScheduleHost* gSchedule = nullptr;

constexpr Long kAutoSaveInitialIntervalTicks = 36000;

}  // namespace

void AutoSaveScheduleHost_Set(IAutoSaveScheduleHost* host) { gSchedule = host; }
IAutoSaveScheduleHost* AutoSaveScheduleHost_Get() { return gSchedule; }

bool cAutoSave::sAutoSaveOn = false;
bool cAutoSave::sAutoSavePrompt = false;
bool cAutoSave::sPromptForPropertiesOnSave = false;
bool cAutoSave::sAutoSaveOnCloseOrQuit = false;
Long cAutoSave::sAutoSaveIntervalTicks = kAutoSaveInitialIntervalTicks;
bool cAutoSave::sAutoSaveInitialized = false;

void cAutoSave::AutoSave_Init() {
    if (sAutoSaveInitialized) return;
    // A failed write is not reported: the run goes on with the values in memory.
    if (!AutoSave_ReadPreferences()) AutoSave_WritePreferences();
    sAutoSaveInitialized = true;
}

// Application-data record (8, 1, 2755), in the byte order its first byte names:
//   Char  machine type (2 when written)
//   UInt  version (1; not tested when read)
//   Bool  autosave on
//   Bool  ask before each automatic save
//   Bool  document properties before the first save
//   Bool  save on close or quit
//   Long  interval in ticks
bool cAutoSave::AutoSave_ReadPreferences() {
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDataRecord_Open(kFolder, kKind, kRecordId, nullptr));
    if (!s) return false;
    for (bool* flag : {&sAutoSaveOn, &sAutoSavePrompt, &sPromptForPropertiesOnSave, &sAutoSaveOnCloseOrQuit})
        if (s->RWBf_Get_Bool(*flag) != 0) return false;
    return s->RWBf_Get_Long(sAutoSaveIntervalTicks) == 0;
}

bool cAutoSave::AutoSave_WritePreferences() {
    auto s =
        ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDataRecord_Create(kFolder, kKind, kRecordId, kRecordVersion));
    if (!s) return false;
    Int err = 0;
    for (bool flag : {sAutoSaveOn, sAutoSavePrompt, sPromptForPropertiesOnSave, sAutoSaveOnCloseOrQuit})
        if (err == 0) err = s->RWBf_Apnd_Bool(Bool(flag));
    if (err == 0) err = s->RWBf_Apnd_Long(sAutoSaveIntervalTicks);
    return err == 0 && s->AppDRWBf_Build_Data();
}

void cAutoSave::AutoSave_SetAutoSaveIntervalTicks(Long ticks) {
    AutoSave_Init();
    if (ticks == sAutoSaveIntervalTicks) return;
    sAutoSaveIntervalTicks = ticks;
    if (gSchedule) gSchedule->autoSaveIntervalChanged(ticks);
}

void cAutoSave::AutoSave_Forget() {
    sAutoSaveOn = false;
    sAutoSavePrompt = false;
    sPromptForPropertiesOnSave = false;
    sAutoSaveOnCloseOrQuit = false;
    sAutoSaveIntervalTicks = kAutoSaveInitialIntervalTicks;
    sAutoSaveInitialized = false;
}
