#include <cstring>

#include "core/mem/cHdl.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "core/text/detail/StrInternal.h"

namespace {
constexpr UInt kStrStoredVersion = 1;
}

// Stored form of a string, writer's byte order:
//   0  UInt  version, 1 (not checked on reading)
//   2  Long  byte length n of the characters
//   6  n bytes: the UTF-16 units, two bytes each
Int cStr::Str_ApndTo_RWBf(cRWBf* stream) const {
    if (!stream) return NilI;
    Int err = stream->RWBf_Apnd_UInt(kStrStoredVersion);
    if (err) return err;
    if (mKind == kKind8Bit && !Str_Empty()) {
        std::u16string u = StrInternal::Units(this);
        return stream->RWBf_Appnd_Sz_Blk(reinterpret_cast<const char*>(u.data()), 0, Long(u.size()) * 2);
    }
    return stream->RWBf_Appnd_Sz_Blk(Str_Get_DataPtr(), 0, mByteLength);
}

Int cStr::Str_GetFrom_RWBf(cRWBf* stream) { return Str_Read(stream, false); }

Int cStr::Str_GetFrom_RWBf_Referring(cRWBf* stream) { return Str_Read(stream, true); }

Int cStr::Str_Read(cRWBf* stream, bool referLasting) {
    if (!stream) return NilI;
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err) return err;
    // The units are copied straight from the loaded block when it holds them, as most names
    // are; otherwise through a block of their own, as RWBf_Get_Sz_Hdl reads them.
    Long n = 0;
    if ((err = stream->RWBf_Get_Long(n))) return err;
    // Units that the loaded block holds are within what the stream has left: only a longer text
    // asks the stream for that count.
    const char* loaded = stream->RWBf_Take_Loaded(n);
    if (!loaded && n >= 1 && n > stream->RWBf_Bytes_Left()) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    if (loaded) {
        // Units in the writer's order are the kept text's only when no swap is due.
        if (referLasting && n >= 2 && n % 2 == 0 && !stream->HasToSwapBytes())
            if (const cStr* kept = Str_Lasting_Text(loaded, n)) {
                Str_Reference_Data(kept);
                return 0;
            }
        Str_Cpy_Data(loaded, 0, n, kKindUTF16);
    } else {
        char* block = n >= 1 ? stream->RWBf_Get_Hdl(n) : nullptr;
        err = stream->RWBf_Last_Err();
        if (err) {
            if (block) DISP_HDL(block);
            return err;
        }
        Str_Cpy_Data(block, 0, block ? n : 0, kKindUTF16);
        if (block) DISP_HDL(block);
    }
    Str_Swap(stream);
    return 0;
}

void cStr::Str_Swap(cRWBf* stream) {
    if (!stream || mKind != kKindUTF16 || !mOwned || !stream->HasToSwapBytes()) return;
    char* b = Str_Get_DataPtr();
    for (Long i = 0; i < mLength; ++i) {
        UInt u;
        std::memcpy(&u, b + i * 2, 2);
        stream->Swap_UInt16(&u);
        std::memcpy(b + i * 2, &u, 2);
    }
}
