#include "package/cPassWord.h"

#include <cstring>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"

namespace {

using ZOV::RetainPointer;

constexpr Long kGrowth = 512;

// A stream over a block that stays its owner's: the block is let go before the base frees it.
class cBlockRWBf : public cRWBf {
public:
    cBlockRWBf(char* block, Long size) {
        INIT_NEW_RWBf(this, 0, false, MachineType_Native);
        mData = block;
        mCapacity = mLength = size;
    }
    ~cBlockRWBf() override {
        mData = nullptr;
        mCapacity = mLength = 0;
    }

protected:
    void RWBf_Free_Data() override {
        mData = nullptr;
        mCapacity = 0;
    }
};

// The record written to a growing memory stream; null when it cannot be made.
RetainPointer<cExpRWBf> Written(cPassWord* pw) {
    auto s = RetainPointer<cExpRWBf>::Adopt(new cExpRWBf);
    INIT_NEW_RWBf(s.get(), kGrowth, true, MachineType_Native);
    if (!s->RWBf_Data()) return {};
    if (pw->Obj_ApndTo_RWBf(s.get()) != 0) return {};
    if (s->RWBf_Flush_Blk() != 0) return {};
    return s;
}

}  // namespace

// Record, writer's byte order:
//   0  Long  0, Int 717 (object record head)
//   6  ULong version (always 2 when written)
//  10  Int   kind (16-bit enumeration)
//  12  the text's string record: version 2 the cipher's hex digits of the UTF-8 text padded with
//      zero bytes to a multiple of 32; version 1 each code unit's low byte rotated left by three
Int cPassWord::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mVersion = kVersion_Cipher;
    if ((err = stream->RWBf_Apnd_ULong(mVersion))) return err;
    if ((err = stream->RWBf_Apnd_EnumType(mKind))) return err;
    // Only the stream sees the enciphered form; the text is plain again whatever the write did.
    mText.Str_EncryptAES(nullptr);
    err = mText.Str_ApndTo_RWBf(stream);
    mText.Str_DecryptAES(nullptr);
    return err;
}

Int cPassWord::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if (!stream) return NilI;
    if ((err = stream->RWBf_Get_ULong(mVersion))) return err;
    // The text read that follows reports a failed kind read.
    mKind = stream->RWBf_Get_EnumType();
    cStr text;
    if ((err = text.Str_GetFrom_RWBf(stream))) return err;
    mText.Str_Cpy(&text);
    if (mVersion >= kVersion_Cipher)
        mText.Str_DecryptAES(nullptr);
    else
        PassWord_Unencode();
    return 0;
}

void cPassWord::PassWord_Encode() {
    for (Long i = 0; i < mText.Str_Length(); ++i) {
        UInt c = mText.Str_Chr_At_Pos(i);
        for (int step = 0; step < 3; ++step) c = UInt((c << 1) | ((c >> 7) & 1));
        mText.Str_Set_Chr_At_Pos(i, c);
    }
}

void cPassWord::PassWord_Unencode() {
    for (Long i = 0; i < mText.Str_Length(); ++i) {
        UInt c = mText.Str_Chr_At_Pos(i);
        for (int step = 0; step < 3; ++step) c = UInt((((c & 1) << 7) | ((c >> 1) & 0x7F)) & 0xFF);
        mText.Str_Set_Chr_At_Pos(i, c);
    }
}

bool cPassWord::PassWord_Equal(const cStr* text) const { return text && mText.Str_Cmp(text) == 0; }

char* cPassWord::PassWord_ApndTo_Block(Long* size) {
    if (size) *size = 0;
    RetainPointer<cExpRWBf> s = Written(this);
    if (!s) return nullptr;
    const Long n = s->RWBf_Length();
    char* block = n > 0 ? NEW_HDL(n) : nullptr;
    if (!block) return nullptr;
    std::memcpy(block, s->RWBf_Data(), size_t(n));
    if (size) *size = n;
    return block;
}

cPassWord* cPassWord::PassWord_GetFrom_Block(const cRWBf* file, char* block, Long size) {
    if (!block || size < 1) return nullptr;
    auto s = RetainPointer<cBlockRWBf>::Adopt(new cBlockRWBf(block, size));
    if (file) s->RWBf_Set_Ver_From_RWBf(file);
    // The type tag is not checked: the block is the package's first header block.
    return static_cast<cPassWord*>(s->RWBf_Get_Obj(new cPassWord));
}

cPassWord* cPassWord::PassWord_Duplicate(cPassWord* other) {
    if (!other) return nullptr;
    RetainPointer<cExpRWBf> s = Written(this);
    if (!s) return other;
    s->RWBf_Set_Position(0);
    const bool ignore = other->mIgnore;
    cPassWord* back = static_cast<cPassWord*>(s->RWBf_Get_Obj(other));
    if (back) back->mIgnore = ignore;
    return back;
}
