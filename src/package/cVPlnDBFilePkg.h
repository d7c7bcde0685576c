// The file package of a schedule document: the version block, the header blocks (the first is
// always the password record), the document's object record and the properties trailer.
// Files of formats 136 to 139 are read; 139 is written. Its object type is that of cFilePkg.
#pragma once

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "package/cPassWord.h"
#include "storage/pkg/cOFilePkg.h"

class cVPlnDB;

// A save as in two halves: what the destination package carries from the start of the save panel
// to its completion. The document is not retained here (the panel keeps it alive).
struct rSaveAsRequest {
    cVPlnDB* document = nullptr;
    // 0: the chosen file decides the format; else the format asked for.
    Int saveType = 0;
    bool silent = false;
    // The additional copy follows a save as a schedule document.
    bool additional = false;
};

class cVPlnDBFilePkg : public cDBFilePkg {
public:
    // File kind of schedule documents.
    static constexpr Int kFileKind = 10;
    // Formats read: 136 to 139 (older ones ask first); 121, 123 and 126 are refused by name.
    static constexpr Long kFirstReadFormat = 136;
    // The error of a read or write that the user cancelled or whose trailer failed.
    static constexpr Int kErr_Cancelled = -1;
    static constexpr Int kErr_Refused = 13;
    static constexpr Int kErr_TooOld = 14;
    static constexpr Int kErr_TooOldPC = 15;
    // The file's version record names no machine this program knows (a text or other file under
    // a schedule name): no document, and no alert here; the open command says so.
    static constexpr Int kErr_NotADocument = 16;
    // Bit of the application's preference flags: documents are not kept open with a lock.
    static constexpr ULong kPref_NoDenyWriteLock = 0x40;

    cVPlnDBFilePkg(Long blockSize, cObj* object);
    cVPlnDBFilePkg() : cVPlnDBFilePkg(1024, nullptr) {}
    ~cVPlnDBFilePkg() override;

    cObj* NewSameClassObject() const override { return new cVPlnDBFilePkg(mBlockSize, nullptr); }

    Int FilePkg_Read(bool quiet) override;
    Int FilePkg_Write() override;
    bool FilePkg_File_Meets_Filter(Int kind, const FInfo* finderInfo, const cStr& name) override;
    bool FilePkg_HasPassword() const override;
    bool FilePkg_IsTemplate() const override { return mTemplate; }
    void FilePkg_Request_SaveAs(cDB* document) override;
    Int OFilePkg_Get_Appnd_Blk(bool quiet) override;
    Int OFilePkg_Appnd_To_Blk() override;

    Int VPlnDBFilePkg_Parse_Headers();
    Int VPlnDBFilePkg_Parse_PassWrd_Header(char* block, Long size);
    Int VPlnDBFilePkg_Appnd_Headers();
    // Kind 0 and an empty text (the version and the ignore flag stay): a document made from a
    // template or the default document does not inherit their password.
    void VPlnDBFilePkg_Clear_PassWrd();
    // The next read does not ask for the password (revert, templates, the default document).
    void VPlnDBFilePkg_Ignore_PassWrd();
    // The other package's file info and a copy of its password become this package's.
    void VPlnDBFilePkg_Copy_Info(cVPlnDBFilePkg* other);

    cPassWord* VPlnDBFilePkg_PassWord() const { return mPassWord.get(); }
    rSaveAsRequest& VPlnDBFilePkg_SaveAsRequest() { return mSaveAs; }
    // The package's file is a template (saved in the templates folder, kept out of the recent files).
    void VPlnDBFilePkg_Set_Template(bool on) { mTemplate = on; }

    // The file read was of a format older than the one written.
    bool VPlnDBFilePkg_OlderFormat() const { return mOlderFormat; }

    // The application's preference flags that packages read (kPref_NoDenyWriteLock).
    static void VPlnDBFilePkg_Set_PrefFlags(ULong flags);
    static ULong VPlnDBFilePkg_PrefFlags();

private:
    void ReleaseStream();

    ZOV::RetainPointer<cPassWord> mPassWord;
    bool mOlderFormat = false;
    bool mTemplate = false;
    rSaveAsRequest mSaveAs;
};

// A new package of a schedule document: 1024-byte blocks, no object, an empty password, kind 10
// with codes 'VRLA' and 'VRlA'; the deny-write lock when lock is set and the preferences allow it.
cVPlnDBFilePkg* NEW_VPlnDBFilePkg(bool lock);

// The password prompt: 1 at once when the text is empty; otherwise 1 when the password was
// typed, 2 when the user chose read-only (offered when readOnlyAllowed, enabled for kinds 1
// and 2), 0 when cancelled. A wrong text asks again.
Int PasswordVDate_Show(cPassWord* password, bool readOnlyAllowed);
