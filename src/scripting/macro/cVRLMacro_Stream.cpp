/*
 * Writes one macro step to a stream and reads it back, with the body layout chosen by the step's
 * opcode and kind. A write puts the header first, then the body; file and settings bodies go
 * through helpers that add a sub-version of their own. A read takes the header, uses its version
 * to pick the current or an older layout, and adds the finished record to the macro. Reads must
 * consume exactly the fields that were written, since nothing here marks where a step ends.
 */
#include "core/stream/cRWBf.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "scripting/macro/cVRLMacro.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/print/cPrintObj.h"

// A step record in the document: the header (UInt opcode, Int the command's version, Int error
// state), then by record kind:
//   plain      nothing
//   flag       Bool flag
//   text       cStr text
//   two texts  cStr choice, cStr macro name
//   file       Int sub-version (3), Int mode, the cFileInfo object record
//   object     Int sub-version (1), the settings object's record
//   Pause      cStr message, Long delay (header version 3); Alert: cStr message (version 1)
// Older versions are read as the reader below says.

namespace {

constexpr Long kVRLStreamDictionaries = 675;
// An unreadable step: its length is unknown, so the rest of the macro cannot be read.
constexpr Int kVRLStreamBadStep = -1;

}  // namespace

Int cVRLMacro::VRLMacro_RWBf_Apnd_FileInfoMCmd(cRWBf* stream, const rFileInfoMCmd& record) {
    Int err = stream->RWBf_Apnd_Int(rFileInfoMCmd::kSubVersion);
    if (!err) err = stream->RWBf_Apnd_Int(record.mMode);
    if (err) return err;
    if (record.mFile) return record.mFile->Obj_ApndTo_RWBf(stream);
    // A step with no file still writes a blank cFileInfo. Without it the reader, which expects an
    // object at sub-version 3, would take the bytes that follow for the file.
    auto empty = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo);
    return empty->Obj_ApndTo_RWBf(stream);
}

// Reads a file body of any sub-version and leaves the record in the current form. On success mFile
// is set, though it may be blank; after an error it is either untouched or empty, depending on how
// far the read got.
Int cVRLMacro::VRLMacro_RWBf_Get_FileInfoMCmd(cRWBf* stream, rFileInfoMCmd& record) {
    Int err = stream->RWBf_Get_Int(record.mSubVersion);
    if (!err) err = stream->RWBf_Get_Int(record.mMode);
    if (err) return err;
    record.mFile.reset();
    if (record.mSubVersion >= 3) {
        auto* file = static_cast<cFileInfo*>(stream->RWBf_Get_Obj(new cFileInfo));
        // A null object must not pass for success, so -1 is returned when the stream itself
        // reports no error.
        if (!file) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : kVRLStreamBadStep;
        record.mFile.adopt(file);
        record.mSubVersion = rFileInfoMCmd::kSubVersion;
        return 0;
    }
    // The older forms name a file by volume, folder number and name, which mean nothing here:
    // they are read past, and the step asks for its file when it runs.
    cStr name;
    // Sub-version 2 holds the name as a cStr, lower ones as a legacy string. The volume and folder
    // follow in both, and all three must be read to reach the next step.
    err = record.mSubVersion == 2 ? name.Str_GetFrom_RWBf(stream)
                                  : MacroObj_RWBf_Get_LegacyString(stream, name);
    Int volume = 0;
    Long folder = 0;
    if (!err) err = stream->RWBf_Get_Int(volume);
    if (!err) err = stream->RWBf_Get_Long(folder);
    if (err) return err;
    record.mFile.adopt(new cFileInfo);
    record.mSubVersion = rFileInfoMCmd::kSubVersion;
    return 0;
}

Int cVRLMacro::VRLMacro_RWBf_Apnd_ObjectMCmd(cRWBf* stream, const rObjectMCmd& record) {
    Int err = stream->RWBf_Apnd_Int(rObjectMCmd::kSubVersion);
    if (err) return err;
    if (record.mSettings) return record.mSettings->Obj_ApndTo_RWBf(stream);
    auto fresh = ZOV::RetainPointer<cObj>::Adopt(VRLMacro_New_Settings(record.mOpCode));
    return fresh ? fresh->Obj_ApndTo_RWBf(stream) : kVRLStreamBadStep;
}

Int cVRLMacro::VRLMacro_RWBf_Get_ObjectMCmd(cRWBf* stream, rObjectMCmd& record) {
    Int err = stream->RWBf_Get_Int(record.mSubVersion);
    if (err) return err;
    // The opcode decides which settings object is made to read into, so the caller must have set
    // mOpCode. After the read, the pointer that RWBf_Get_Obj returns is the one kept.
    cObj* settings = VRLMacro_New_Settings(record.mOpCode);
    if (!settings) return kVRLStreamBadStep;
    settings = stream->RWBf_Get_Obj(settings);
    if (!settings) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : kVRLStreamBadStep;
    record.mSettings.adopt(settings);
    record.mSubVersion = rObjectMCmd::kSubVersion;
    return 0;
}

Int cVRLMacro::MacroObj_RWBf_Apnd_Command(Long index, cRWBf* stream) {
    rMacroCmd* record = MacroObj_CommandPtr(index);
    if (!record) return -1;
    if (record->mOpCode == kMacroCmd_Pause) return MacroObj_RWBf_Apnd_Pause(index, stream);
    if (record->mOpCode == kMacroCmd_Alert) return MacroObj_RWBf_Apnd_Alert(index, stream);
    const rVRLCommandDef* def = VRLMacro_CommandDef(record->mOpCode);
    if (!def) return 0;
    // The header carries the definition's version, not the one the step was read with, so the body
    // below must be in the current form. The switch goes by the record's own kind, while the
    // reader goes by def->record; the two must agree for each opcode.
    Int err = MacroObj_RWBf_Apnd_CmdHeader(stream, *record, def->version);
    if (err) return err;
    switch (record->Kind()) {
    case eMacroCmdKind::kFlag:
        return stream->RWBf_Apnd_Bool(Bool(static_cast<rFlagMCmd*>(record)->mFlag));
    case eMacroCmdKind::kText:
        return static_cast<rTextMCmd*>(record)->mText.Str_ApndTo_RWBf(stream);
    case eMacroCmdKind::kTwoTexts: {
        auto* two = static_cast<rTwoTextsMCmd*>(record);
        if ((err = two->mChoice.Str_ApndTo_RWBf(stream))) return err;
        return two->mMacroName.Str_ApndTo_RWBf(stream);
    }
    case eMacroCmdKind::kFile:
        return VRLMacro_RWBf_Apnd_FileInfoMCmd(stream, *static_cast<rFileInfoMCmd*>(record));
    case eMacroCmdKind::kObject:
        return VRLMacro_RWBf_Apnd_ObjectMCmd(stream, *static_cast<rObjectMCmd*>(record));
    default:
        return 0;
    }
}

// Reads one step and adds it to the macro. For the kinds handled in the switch, the record is
// filled before MacroObj_AddCommand gets it, so a failed read adds nothing and the unique_ptr
// frees the partial record.
Int cVRLMacro::MacroObj_RWBf_Get_Command(Long index, cRWBf* stream) {
    rMacroCmd header;
    Int version = 0;
    Int err = MacroObj_RWBf_Get_CmdHeader(stream, header, &version);
    if (err) return err;
    const UInt op = header.mOpCode;
    // An index beyond the current number of steps is replaced by 0: with 4 steps, 4 stays 4 and 6
    // becomes 0.
    const Long at = index > MacroObj_NumCommands() ? 0 : index;
    // Opcode 28 is read as a Pause too. The header is already consumed here, so it is passed on
    // together with its version.
    if (op == 28 || op == kMacroCmd_Pause) return MacroObj_RWBf_Get_Pause(index, stream, header, version);
    if (op == kMacroCmd_Alert) return MacroObj_RWBf_Get_Alert(index, stream, header, version);
    const rVRLCommandDef* def = VRLMacro_CommandDef(op);
    if (!def) return kVRLStreamBadStep;
    const Int parms = def->numKinds;
    switch (def->record) {
    case eMacroCmdKind::kPlain:
        return MacroObj_AddCommand(std::make_unique<rMacroCmd>(op, parms, header.mErrState), op == 7 ? 0 : at)
                   ? Int(0)
                   : kVRLStreamBadStep;
    case eMacroCmdKind::kFlag: {
        auto record = std::make_unique<rFlagMCmd>(op, parms, header.mErrState);
        if ((err = stream->RWBf_Get_Bool(record->mFlag))) return err;
        MacroObj_AddCommand(std::move(record), at);
        return 0;
    }
    case eMacroCmdKind::kText: {
        cStr text;
        // Only these opcodes have a legacy string at version 1. By this test opcode 20 is legacy
        // at version 1 but a cStr at version 2, and opcode 24 is a cStr at both.
        const bool legacy = version <= 1 && ((op >= 16 && op <= 23) || (op >= 31 && op <= 38) || op == 26);
        err = legacy ? MacroObj_RWBf_Get_LegacyString(stream, text) : text.Str_GetFrom_RWBf(stream);
        if (err) return err;
        if (op == 26 && version <= 2) {
            const cStr five(kVRLStreamDictionaries, 5, cStr::kXMLStrings);
            const cStr six(kVRLStreamDictionaries, 6, cStr::kXMLStrings);
            // An empty table entry is not compared, or it would match a step whose text is empty
            // and replace that text.
            if ((!six.Str_Empty() && text.Str_Cmp(&six) == 0) ||
                (!five.Str_Empty() && text.Str_Cmp(&five) == 0))
                text = VRLMacro_UtilsString(101);
        }
        VRLMacro_AddTextCmd(op, header, &text, at);
        return 0;
    }
    case eMacroCmdKind::kTwoTexts: {
        auto record = std::make_unique<rTwoTextsMCmd>(op, parms, header.mErrState);
        if (version <= 1) {
            if ((err = MacroObj_RWBf_Get_LegacyString(stream, record->mChoice))) return err;
            if ((err = MacroObj_RWBf_Get_LegacyString(stream, record->mMacroName))) return err;
        } else {
            if ((err = record->mChoice.Str_GetFrom_RWBf(stream))) return err;
            if ((err = record->mMacroName.Str_GetFrom_RWBf(stream))) return err;
        }
        MacroObj_AddCommand(std::move(record), at);
        return 0;
    }
    case eMacroCmdKind::kFile: {
        auto record = std::make_unique<rFileInfoMCmd>(op, parms, header.mErrState);
        // Opcode 5 has no file body at version 1, so nothing is read and the step gets a blank
        // file.
        if (op == 5 && version <= 1) {
            record->mFile.adopt(new cFileInfo);
        } else if ((err = VRLMacro_RWBf_Get_FileInfoMCmd(stream, *record))) {
            return err;
        }
        MacroObj_AddCommand(std::move(record), at);
        return 0;
    }
    case eMacroCmdKind::kObject: {
        auto record = std::make_unique<rObjectMCmd>(op, parms, header.mErrState);
        // This tests the command's version from the header, not the sub-version inside the body.
        // Below 2 there is no settings object in the stream, and one is built from the older
        // fields.
        if (version >= 2) {
            if ((err = VRLMacro_RWBf_Get_ObjectMCmd(stream, *record))) return err;
        } else if (op == 12) {
            // The old body of opcode 12 is a single Bool, read only to move past it; the step gets
            // new print settings.
            Bool dropped = 0;
            if ((err = stream->RWBf_Get_Bool(dropped))) return err;
            record->mSettings.adopt(new cPrintObj);
        } else {
            // The other old bodies start with a file body, read into a temporary record. After
            // release() the raw pointer has no owner: the graphic branch passes it to DISP_Obj on
            // both exits, and the import and export branches hand it to their settings object.
            rFileInfoMCmd file(2, 1, 0);
            if ((err = VRLMacro_RWBf_Get_FileInfoMCmd(stream, file))) return err;
            cFileInfo* info = file.mFile.release();
            if (op == 11 || op >= 54) {
                Int format = 0;
                if ((err = stream->RWBf_Get_Int(format))) {
                    DISP_Obj(info);
                    return err;
                }
                record->mSettings.adopt(
                    new cGraphicExportData(cGraphicExportData::kDestinationFile, 1, info, format));
                DISP_Obj(info);
            } else if (op == 8 || op == 51) {
                cObj* settings = VRLMacro_New_Settings(op);
                auto* import = static_cast<cImport*>(settings);
                import->Import_Set_FileInfo(info);
                import->mSource = cImport::kDisk;
                record->mSettings.adopt(settings);
            } else {
                cObj* settings = VRLMacro_New_Settings(op);
                auto* exporter = static_cast<cExport*>(settings);
                exporter->Export_Set_FileInfo(info);
                exporter->mDestination =
                    (op == 10 || op == 53) ? cExport::kDiskUTF16 : cExport::kDiskMacRoman;
                record->mSettings.adopt(settings);
            }
        }
        MacroObj_AddCommand(std::move(record), at);
        return 0;
    }
    default:
        return kVRLStreamBadStep;
    }
}
