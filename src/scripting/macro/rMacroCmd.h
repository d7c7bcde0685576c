// One step of a macro: the header every step starts with, and the typed records of the step
// kinds. A record owns what it holds (texts, the file reference, the settings object), so a
// step is copied with Clone and released once, when it goes.
#pragma once

#include <memory>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "storage/file/cFileInfo.h"

class cPUMatStrTbl;

enum class eMacroCmdKind : Int { kPlain, kFlag, kText, kTwoTexts, kFile, kObject, kPause, kAlert };

// Built-in steps of every macro.
inline constexpr UInt kMacroCmd_Pause = 30000;
inline constexpr UInt kMacroCmd_Alert = 30001;

struct rMacroCmd {
    rMacroCmd() = default;
    rMacroCmd(UInt opCode, Long numParms, Int errState)
        : mOpCode(opCode), mNumParms(numParms), mErrState(errState) {}
    virtual ~rMacroCmd() = default;

    virtual eMacroCmdKind Kind() const { return eMacroCmdKind::kPlain; }
    // A copy that holds its own texts, file reference and settings.
    virtual std::unique_ptr<rMacroCmd> Clone() const {
        return std::unique_ptr<rMacroCmd>(new rMacroCmd(*this));
    }
    // Releases what the step holds; the step stays, empty.
    virtual void Dispose() {}

    UInt mOpCode = 0;
    // Parameters offered for editing; set by whoever makes the step, never stored.
    Long mNumParms = 0;
    // 0 for a valid step; a step with another value is not performed.
    Int mErrState = 0;

protected:
    rMacroCmd(const rMacroCmd&) = default;
    rMacroCmd& operator=(const rMacroCmd&) = default;
};

struct rFlagMCmd : rMacroCmd {
    using rMacroCmd::rMacroCmd;
    eMacroCmdKind Kind() const override { return eMacroCmdKind::kFlag; }
    std::unique_ptr<rMacroCmd> Clone() const override {
        return std::unique_ptr<rMacroCmd>(new rFlagMCmd(*this));
    }
    bool mFlag = true;

protected:
    rFlagMCmd(const rFlagMCmd&) = default;
};

struct rTextMCmd : rMacroCmd {
    using rMacroCmd::rMacroCmd;
    eMacroCmdKind Kind() const override { return eMacroCmdKind::kText; }
    std::unique_ptr<rMacroCmd> Clone() const override {
        return std::unique_ptr<rMacroCmd>(new rTextMCmd(*this));
    }
    void Dispose() override { mText.Str_Cpy(); }
    cStr mText;

protected:
    rTextMCmd(const rTextMCmd&) = default;
};

// The Execute-macro step: the choice shown in its pop-up and the name of the macro it runs.
struct rTwoTextsMCmd : rMacroCmd {
    using rMacroCmd::rMacroCmd;
    eMacroCmdKind Kind() const override { return eMacroCmdKind::kTwoTexts; }
    std::unique_ptr<rMacroCmd> Clone() const override {
        return std::unique_ptr<rMacroCmd>(new rTwoTextsMCmd(*this));
    }
    void Dispose() override {
        mChoice.Str_Cpy();
        mMacroName.Str_Cpy();
    }
    cStr mChoice;
    cStr mMacroName;

protected:
    rTwoTextsMCmd(const rTwoTextsMCmd&) = default;
};

struct rFileInfoMCmd : rMacroCmd {
    static constexpr Int kSubVersion = 3;
    using rMacroCmd::rMacroCmd;
    eMacroCmdKind Kind() const override { return eMacroCmdKind::kFile; }
    std::unique_ptr<rMacroCmd> Clone() const override;
    void Dispose() override { mFile.reset(); }
    // The file, when one is set and it names a file.
    cFileInfo* ValidFile() const { return mFile && mFile->FileInfo_IsValid() ? mFile.get() : nullptr; }
    Int mSubVersion = kSubVersion;
    // Stored and read back; read by nothing else.
    Int mMode = 1;
    ZOV::RetainPointer<cFileInfo> mFile;

protected:
    rFileInfoMCmd(const rFileInfoMCmd&) = default;
};

// Import, export, picture-export or print settings, by command.
struct rObjectMCmd : rMacroCmd {
    static constexpr Int kSubVersion = 1;
    using rMacroCmd::rMacroCmd;
    eMacroCmdKind Kind() const override { return eMacroCmdKind::kObject; }
    std::unique_ptr<rMacroCmd> Clone() const override;
    void Dispose() override { mSettings.reset(); }
    Int mSubVersion = kSubVersion;
    ZOV::RetainPointer<cObj> mSettings;

protected:
    rObjectMCmd(const rObjectMCmd&) = default;
};

struct rPauseMCmd : rMacroCmd {
    using rMacroCmd::rMacroCmd;
    eMacroCmdKind Kind() const override { return eMacroCmdKind::kPause; }
    std::unique_ptr<rMacroCmd> Clone() const override {
        return std::unique_ptr<rMacroCmd>(new rPauseMCmd(*this));
    }
    void Dispose() override { mMessage.Str_Cpy(); }
    cStr mMessage;
    // Ticks of 1/60 second; NilL for none.
    Long mDelay = NilL;

protected:
    rPauseMCmd(const rPauseMCmd&) = default;
};

struct rAlertMCmd : rMacroCmd {
    using rMacroCmd::rMacroCmd;
    eMacroCmdKind Kind() const override { return eMacroCmdKind::kAlert; }
    std::unique_ptr<rMacroCmd> Clone() const override {
        return std::unique_ptr<rMacroCmd>(new rAlertMCmd(*this));
    }
    void Dispose() override { mMessage.Str_Cpy(); }
    cStr mMessage;

protected:
    rAlertMCmd(const rAlertMCmd&) = default;
};

// One parameter value exchanged with the definition dialog, by parameter kind: texts (kinds 1,
// 2, 5, 6 when set, 7 and 10 to 15), the flag (4), the choices a kind-6 get appends to, and a
// copy of the whole record (8 file, 16 pause, 17 settings). A set copies the record into the
// step; what the step held before is released once.
struct rMacroParm {
    cStr mText;
    bool mFlag = false;
    cPUMatStrTbl* mChoices = nullptr;
    std::unique_ptr<rMacroCmd> mRecord;
};
