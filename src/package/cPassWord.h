// The password of a schedule document (object type 717): an access check of this program, kept
// enciphered in the first header block of the document's file so that it can be asked for
// before any of the document is read. It does not encipher the document.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cRWBf;

class cPassWord : public cObj {
public:
    static constexpr Int kObjectType = 717;
    // Form of the stored text: 1 rotated code units (read only), 2 the cipher's hex text.
    static constexpr ULong kVersion_Rotated = 1;
    static constexpr ULong kVersion_Cipher = 2;
    // Kinds: 0 asked on every opening, 1 asked unless opened read-only, 2 never asked on opening
    // (only before the password itself is changed).
    static constexpr Int kKind_Always = 0;
    static constexpr Int kKind_ForWriting = 1;
    static constexpr Int kKind_ToChange = 2;

    cPassWord() = default;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cPassWord; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // The version-1 transforms, in place on every code unit.
    void PassWord_Encode();
    void PassWord_Unencode();
    // Case-sensitive comparison with the plain text.
    bool PassWord_Equal(const cStr* text) const;

    // A new heap block holding the complete record; its length through size (0 and null when
    // the record cannot be made). The caller frees the block.
    char* PassWord_ApndTo_Block(Long* size);
    // A new password read from such a block with the byte order of the file's stream; null when
    // the record cannot be read. The block stays the caller's.
    static cPassWord* PassWord_GetFrom_Block(const cRWBf* file, char* block, Long size);
    // Copies version, kind and text into other (not the ignore flag) and gives other back; null
    // (other released) when the copy cannot be read back.
    cPassWord* PassWord_Duplicate(cPassWord* other);

    ULong PassWord_Version() const { return mVersion; }
    Int PassWord_Kind() const { return mKind; }
    void PassWord_Set_Kind(Int kind) { mKind = kind; }
    const cStr& PassWord_Text() const { return mText; }
    void PassWord_Set_Text(const cStr& text) { mText.Str_Cpy(&text); }
    bool PassWord_Ignore() const { return mIgnore; }
    void PassWord_Set_Ignore(bool ignore) { mIgnore = ignore; }

private:
    ULong mVersion = 0;
    Int mKind = kKind_Always;
    cStr mText;
    // Not stored: the next password block read is not asked for.
    bool mIgnore = false;
};
