#include "core/obj/RetainPointer.h"
#include "core/stream/cAppDRWBf.h"
#include "shell/app/cVPlnApp.h"

// Application-data records of kind 1, read from the per-user folder (8), else from the
// application's folder (2), always written to the per-user folder. Numbers in the writer's
// byte order:
//   2750  2 bytes  UInt flags word, no machine-type byte
//   2751  3 bytes  Char machine type (2); Bool option A; Bool fit columns after import
//   2753  7 bytes  Char machine type (2); Int version 1; Int additional save mode; Int format
//   2754  4 bytes  Int version 0; Int resource allocation drawing mode; no machine-type byte
namespace {

constexpr Int kUserFolder = 8;
constexpr Int kAppFolder = 2;
constexpr Int kKind = 1;
constexpr UInt kDefaultFlags = 0x9188;

using Stream = ZOV::RetainPointer<cAppDRWBf>;

// The record's stream, loaded from the first folder that has it; null when none has.
Stream Load(Int id) {
    for (Int folder : {kUserFolder, kAppFolder}) {
        Stream s = Stream::Adopt(AppDRWBf_Init_New(new cAppDRWBf, folder, kKind, id));
        if (s && s->RWBf_Load_Blk() == 0) return s;
    }
    return Stream();
}

void ReadMachineType(cAppDRWBf* s) {
    Char machine = 0;
    if (s->RWBf_Get_Char(machine) == 0) s->SetMachineType(MachineType(machine));
}

Stream NewRecord(Int id) {
    Stream s = Stream::Adopt(AppDRWBf_Init_New(new cAppDRWBf, kUserFolder, kKind, id));
    if (s) s->RWBf_Build_BfBlkHdl();
    return s;
}

}  // namespace

void cVPlnApp::VPlnApp_Init_Preferences() {
    bool writeBack = false;
    if (Stream s = Load(2750)) {
        // Raw, with no machine-type byte: the reader's own order.
        s->SetMachineType(MachineType_Native);
        s->RWBf_Get_UInt(mAppFlags);
    } else {
        mAppFlags = kDefaultFlags;
        writeBack = true;
    }
    if (Stream s = Load(2751)) {
        ReadMachineType(s.get());
        s->RWBf_Get_Bool(mPrefOptionA);
        s->RWBf_Get_Bool(mFitColumnsAfterImport);
    } else {
        mPrefOptionA = mFitColumnsAfterImport = true;
        writeBack = true;
    }
    if (Stream s = Load(2753)) {
        ReadMachineType(s.get());
        Int version = 1;
        if (s->RWBf_Get_Int(version) != 0) version = 1;
        if (version <= 1) {
            s->RWBf_Get_Int(mAdditionalSaveMode);
            s->RWBf_Get_Int(mAdditionalSaveFormat);
        }
    } else {
        mAdditionalSaveMode = mAdditionalSaveFormat = 0;
        writeBack = true;
    }
    if (Stream s = Load(2754)) {
        s->SetMachineType(MachineType_Native);
        Int version = 0;
        if (s->RWBf_Get_Int(version) != 0) version = 0;
        if (version <= 0) s->RWBf_Get_Int(mRsrcAllocDrawMode);
    } else {
        mRsrcAllocDrawMode = 0;
        VPlnApp_Update_Preferences(true);
        return;
    }
    if (writeBack) VPlnApp_Update_Preferences(true);
}

bool cVPlnApp::VPlnApp_Update_Preferences(bool write) {
    if (!write) return true;
    bool stored = true;
    if (Stream s = NewRecord(2750))
        stored &= s->RWBf_Apnd_UInt(mAppFlags) == 0 && s->AppDRWBf_Build_Data();
    else
        stored = false;
    if (Stream s = NewRecord(2751))
        stored &= s->RWBf_Apnd_Char(Char(MachineType_Native)) == 0 &&
                  s->RWBf_Apnd_Bool(Bool(mPrefOptionA)) == 0 &&
                  s->RWBf_Apnd_Bool(Bool(mFitColumnsAfterImport)) == 0 && s->AppDRWBf_Build_Data();
    else
        stored = false;
    if (Stream s = NewRecord(2753))
        stored &= s->RWBf_Apnd_Char(Char(MachineType_Native)) == 0 && s->RWBf_Apnd_Int(1) == 0 &&
                  s->RWBf_Apnd_Int(mAdditionalSaveMode) == 0 &&
                  s->RWBf_Apnd_Int(mAdditionalSaveFormat) == 0 && s->AppDRWBf_Build_Data();
    else
        stored = false;
    if (Stream s = NewRecord(2754))
        stored &=
            s->RWBf_Apnd_Int(0) == 0 && s->RWBf_Apnd_Int(mRsrcAllocDrawMode) == 0 && s->AppDRWBf_Build_Data();
    else
        stored = false;
    return stored;
}
