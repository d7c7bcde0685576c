#include "package/cVPlnDBFilePkg.h"

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "document/cVPlnDB.h"
#include "document/settings/cDocProperties.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cDskRWBf.h"

namespace {

using ZOV::RetainPointer;

ULong gPrefFlags = 0;

// Alerts of opening: 56 a format refused by name, 68 a newer format, 83 an older format that
// cannot be read, 104 the question before an older format is converted.
constexpr Long kAlerts = 801;
constexpr Long kAlert_BadFormat = 56;
constexpr Long kAlert_NewerFormat = 68;
constexpr Long kAlert_OlderFormat = 83;
constexpr Long kAsk_ConvertOlder = 104;

// The first format with header blocks.
constexpr Long kFirstHeaderFormat = 128;

constexpr ULong kCreator = FOUR_CC("VRLA");
constexpr ULong kType = FOUR_CC("VRlA");

bool IsDB(const cObj* obj) { return dynamic_cast<const cDB*>(obj) != nullptr; }

void ShowAlert(bool quiet, Long item) {
    if (!quiet) PromptHost().SHOW_OK_ALERT(0, kAlerts, item);
}

cDocProperties* PropertiesOf(cObj* obj) {
    auto* doc = dynamic_cast<cVPlnDB*>(obj);
    return doc ? doc->getDocProperties() : nullptr;
}

}  // namespace

void cVPlnDBFilePkg::VPlnDBFilePkg_Set_PrefFlags(ULong flags) { gPrefFlags = flags; }
ULong cVPlnDBFilePkg::VPlnDBFilePkg_PrefFlags() { return gPrefFlags; }

cVPlnDBFilePkg* NEW_VPlnDBFilePkg(bool lock) {
    auto* pkg = new cVPlnDBFilePkg(1024, nullptr);
    pkg->FilePkg_Set_FileInfo_Type(cVPlnDBFilePkg::kFileKind, kCreator, kType);
    pkg->FilePkg_Set_Lock_Flags(lock && !(gPrefFlags & cVPlnDBFilePkg::kPref_NoDenyWriteLock), false);
    return pkg;
}

Int PasswordVDate_Show(cPassWord* password, bool readOnlyAllowed) {
    if (!password || password->PassWord_Text().Str_Empty()) return 1;
    const bool readOnlyEnabled = password->PassWord_Kind() != cPassWord::kKind_Always;
    bool wrong = false;
    for (;;) {
        cStr typed;
        const Int answer = PromptHost().PasswordPrompt_Show(readOnlyAllowed, readOnlyEnabled, wrong, &typed);
        if (answer == 1) {
            if (password->PassWord_Equal(&typed)) return 1;
            wrong = true;
            continue;
        }
        if (answer == 2 && readOnlyAllowed && readOnlyEnabled) return 2;
        return 0;
    }
}

cVPlnDBFilePkg::cVPlnDBFilePkg(Long blockSize, cObj* object)
    : cDBFilePkg(blockSize, object), mPassWord(RetainPointer<cPassWord>::Adopt(new cPassWord)) {}

cVPlnDBFilePkg::~cVPlnDBFilePkg() {
    ReleaseStream();
    mPassWord.reset();
}

void cVPlnDBFilePkg::ReleaseStream() {
    if (mRWBf) mRWBf->release();
    mRWBf = nullptr;
}

bool cVPlnDBFilePkg::FilePkg_HasPassword() const {
    return mPassWord && !mPassWord->PassWord_Text().Str_Empty();
}

void cVPlnDBFilePkg::FilePkg_Request_SaveAs(cDB* document) {
    mSaveAs = rSaveAsRequest{};
    mSaveAs.document = dynamic_cast<cVPlnDB*>(document);
}

bool cVPlnDBFilePkg::FilePkg_File_Meets_Filter(Int kind, const FInfo* finderInfo, const cStr& name) {
    if (finderInfo && finderInfo->fdType == kType) return true;
    return cDBFilePkg::FilePkg_File_Meets_Filter(kind, finderInfo, name);
}

// The file, in order: the 28-byte version record (writer's byte order), the header blocks (each
// a Long length N and N bytes; a length below 1 ends them; the first is the password record),
// the document's object record, then the properties trailer (big-endian whatever the writer).
Int cVPlnDBFilePkg::FilePkg_Read(bool quiet) {
    ReleaseStream();
    mRWBf = OFilePkg_Build_RWBf();
    if (!mRWBf) return kErr_NoStream;
    mRWBf->RWBf_Set_Quiet(quiet);
    mRWBf->DskRWBf_Set_FileRef(mFileRef);
    // A document made by this read belongs to the caller only when the whole read succeeds.
    const bool fresh = mObject == nullptr;
    Int err = mRWBf->RWBf_Load_Blk();
    if (!err) err = OFilePkg_Get_Appnd_Blk(quiet);
    if (!err) {
        cDocProperties* properties = PropertiesOf(mObject);
        if (properties && !properties->DocProperties_Read_If_Present(mFileRef)) err = kErr_Cancelled;
    }
    ReleaseStream();
    if (err) {
        if (fresh && mObject) {
            mObject->release();
            mObject = nullptr;
        }
        return err;
    }
    if (fresh) mDB = dynamic_cast<cDB*>(mObject);
    return 0;
}

Int cVPlnDBFilePkg::OFilePkg_Get_Appnd_Blk(bool quiet) {
    if (!mRWBf) return kErr_NoStream;
    Int err = mRWBf->RWBf_Read_Version();
    if (err) return err;
    if (BUG_Inited()) mRWBf->RWBf_Dump_Version();

    // Machine types 0 (Mac), 1 (PC) and 2 (this program); anything else is no version record.
    if (UInt(uint8_t(mRWBf->RWBf_Ver().machType)) > 2) return kErr_NotADocument;
    const Long format = mRWBf->RWBf_FormatNum();
    const bool pc = mRWBf->RWBf_Ver().machType == MachineType_PC;
    if (pc && format < 71) return kErr_TooOldPC;
    if (!pc && format < 50) return kErr_TooOld;
    if (format == 121 || format == 123 || format == 126) {
        // With the debug log on these are read anyway, to look into them.
        if (!BUG_Inited()) {
            ShowAlert(quiet, kAlert_BadFormat);
            return kErr_Refused;
        }
        W_Bug("INVALID VERSION!");
    } else if (format < kFirstReadFormat) {
        ShowAlert(quiet, kAlert_OlderFormat);
        return kErr_Refused;
    } else if (format > RWBf_Cur_FormatNum) {
        ShowAlert(quiet, kAlert_NewerFormat);
        return kErr_Refused;
    }
    mOlderFormat = format < RWBf_Cur_FormatNum;
    if (!quiet && mOlderFormat && PromptHost().SHOW_CAN_ALERT(0, kAlerts, kAsk_ConvertOlder))
        return kErr_Cancelled;

    if (format >= kFirstHeaderFormat) {
        if ((err = VPlnDBFilePkg_Parse_Headers())) return err;
    } else {
        mPassWord->PassWord_Set_Kind(cPassWord::kKind_Always);
        mPassWord->PassWord_Set_Text(cStr());
    }
    mRWBf->RWBf_Set_PassWord(mPassWord->PassWord_Kind() != cPassWord::kKind_Always);

    cObj* into = OFilePkg_Build_RefObj();
    cObj* read = nullptr;
    if (into) {
        // The stream releases the object it could not read into; the caller's stays.
        into->retain();
        read = mRWBf->RWBf_Get_Obj(into);
        if (read) read->release();
    } else {
        read = mRWBf->RWBf_Read_Obj(IsDB);
    }
    err = mRWBf->RWBf_Last_Err();
    if (!read) return err ? err : kErr_Cancelled;
    mObject = read;
    return err;
}

Int cVPlnDBFilePkg::VPlnDBFilePkg_Parse_Headers() {
    for (bool first = true;; first = false) {
        Long size = 0;
        char* block = mRWBf->RWBf_Get_Sz_Hdl(&size);
        if (!block) {
            // A length that cannot be read, or more bytes than the file has left, is a damaged
            // file: reading on would take the block's bytes for the document.
            return mRWBf->RWBf_Last_Err();
        }
        Int err = mRWBf->RWBf_Last_Err();
        if (!err && first) err = VPlnDBFilePkg_Parse_PassWrd_Header(block, size);
        DISP_HDL(block);
        if (err) return err;
    }
}

Int cVPlnDBFilePkg::VPlnDBFilePkg_Parse_PassWrd_Header(char* block, Long size) {
    const bool ignore = mPassWord && mPassWord->PassWord_Ignore();
    cPassWord* read = cPassWord::PassWord_GetFrom_Block(mRWBf, block, size);
    // Going on without the password would open a protected document unasked.
    if (!read) return RWBf_Err_EOF;
    mPassWord.adopt(read);
    if (ignore) return 0;
    const Int kind = mPassWord->PassWord_Kind();
    if (kind == cPassWord::kKind_ToChange) return 0;
    if (kind == cPassWord::kKind_ForWriting && mReadOnly) return 0;
    switch (PasswordVDate_Show(mPassWord.get(), true)) {
    case 1:
        return 0;
    case 2:
        FilePkg_Set_Lock_Flags(!(gPrefFlags & kPref_NoDenyWriteLock), true);
        return 0;
    default:
        return kErr_Cancelled;
    }
}

Int cVPlnDBFilePkg::FilePkg_Write() {
    ReleaseStream();
    mRWBf = OFilePkg_Build_RWBf();
    if (!mRWBf) return kErr_NoStream;
    mRWBf->DskRWBf_Set_FileRef(mFileRef);
    Int err = OFilePkg_Appnd_To_Blk();
    if (!err) err = mRWBf->RWBf_Flush_Blk();
    if (!err) err = mRWBf->DskRWBf_Write_Out();
    // The trailer follows the object record directly, at the file's current position.
    if (!err) {
        // The computed properties follow the document as it is written.
        if (auto* doc = dynamic_cast<cVPlnDB*>(mObject)) doc->VPlnDB_SyncDocProperties();
        if (cDocProperties* properties = PropertiesOf(mObject);
            properties && !properties->DocProperties_Write(mFileRef))
            err = kErr_Cancelled;
    }
    ReleaseStream();
    return err;
}

Int cVPlnDBFilePkg::OFilePkg_Appnd_To_Blk() {
    if (!mRWBf) return kErr_NoStream;
    if (!mObject) return kErr_NoObject;
    mRWBf->RWBf_Reset_Version();
    Int err = mRWBf->RWBf_Apnd_Version();
    if (!err) err = VPlnDBFilePkg_Appnd_Headers();
    if (!err) err = mObject->Obj_ApndTo_RWBf(mRWBf);
    return err;
}

Int cVPlnDBFilePkg::VPlnDBFilePkg_Appnd_Headers() {
    Long size = 0;
    char* block = mPassWord->PassWord_ApndTo_Block(&size);
    // An empty first block would end the list: a reader would find no password at all.
    if (!block) return RWBf_Err_NoRoom;
    Int err = mRWBf->RWBf_Appnd_Sz_Blk(block, 0, size);
    DISP_HDL(block);
    if (!err) err = mRWBf->RWBf_Apnd_Long(0);
    return err;
}

void cVPlnDBFilePkg::VPlnDBFilePkg_Clear_PassWrd() {
    mPassWord->PassWord_Set_Kind(cPassWord::kKind_Always);
    mPassWord->PassWord_Set_Text(cStr());
}

void cVPlnDBFilePkg::VPlnDBFilePkg_Ignore_PassWrd() { mPassWord->PassWord_Set_Ignore(true); }

void cVPlnDBFilePkg::VPlnDBFilePkg_Copy_Info(cVPlnDBFilePkg* other) {
    if (!other || other == this) return;
    cFileInfo* info = other->mFileInfo ? other->mFileInfo->FileInfo_Duplicate() : nullptr;
    mFileInfo->release();
    mFileInfo = info ? info : new cFileInfo(0, 0, nullptr);
    // Without a copy the package keeps its own password rather than none.
    if (cPassWord* copy = other->mPassWord->PassWord_Duplicate(new cPassWord)) mPassWord.adopt(copy);
}
