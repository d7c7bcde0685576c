/*
 * Keeps a filter's criteria as fixed-size rFilterTL records in a cVLT and moves them to and from a
 * stream. A record holds a raw pointer to a separately allocated key block, so deletion, copying
 * and reading go through methods that keep each block with exactly one line. Lines are numbered
 * from 1 and new ones join at the end. Writer and reader walk the same field order, and the key's
 * stored form follows from the line's key size and data type. The reader empties the table first,
 * then checks the line count and key sizes against the bytes left.
 */
#include "viewmodel/filter/cFltrLinesTbl.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"

namespace {

// Bar date fields (bars file, ids below 15) were stored as long by older versions.
constexpr UInt kFltrLinesTblBarsFile = 1;
constexpr UInt kFirstNonDateBarField = 15;

// Records the error on the stream as well as returning it, so a caller that looks only at the
// stream's last error sees the same code.
Int Refuse(cRWBf* stream, Int err) {
    stream->RWBf_Set_Last_Err(err);
    return err;
}

// Gives zero when the block is missing or shorter than T; a negative marker size fails the same
// test. A Double key with size 4 thus yields 0 instead of reading past the block. The bytes are
// copied out because a char block promises no alignment for T.
template <class T>
T KeyNumber(const rFilterTL& line) {
    T v{};
    if (line.mKeyHdl && line.mKeySize >= Long(sizeof(T))) std::memcpy(&v, line.mKeyHdl, sizeof(T));
    return v;
}

}  // namespace

cFltrLinesTbl::cFltrLinesTbl() : cVLT(Int(sizeof(rFilterTL))) {}

cFltrLinesTbl::~cFltrLinesTbl() { FltrLinesTbl_Del_All_TL(); }

Int cFltrLinesTbl::ObjectType() const { return kObjectType; }

cObj* cFltrLinesTbl::NewSameClassObject() const { return new cFltrLinesTbl; }

// The copy gets its own key blocks, so either table can be changed or destroyed without touching
// the other.
cObj* cFltrLinesTbl::Clone() const {
    auto* copy = new cFltrLinesTbl;
    FltrLinesTbl_Copy_Into(copy);
    return copy;
}

// Overrides the base method so that clearing the table through a cVLT pointer also frees the key
// blocks.
void cFltrLinesTbl::Disp_Lines() { FltrLinesTbl_Del_All_TL(); }

void cFltrLinesTbl::FltrLinesTbl_Del_TL(Long n) {
    rFilterTL* line = FltrLinesTbl_TL(n);
    if (!line) return;
    DISP_HDL(line->mKeyHdl);
    // Cleared before the deletion so the record never holds a freed block. A line number out of
    // range has already returned above.
    line->mKeyHdl = nullptr;
    Del_Line(n);
}

void cFltrLinesTbl::FltrLinesTbl_Del_All_TL() {
    for (Long n = mNumLines; n >= 1; --n) FltrLinesTbl_Del_TL(n);
}

void cFltrLinesTbl::FltrLinesTbl_Set_KeyBlk(Long n, const char* data, Long size) {
    rFilterTL* line = FltrLinesTbl_TL(n);
    if (!line) return;
    // The new block is made before the old one is freed, so data may point into the line's present
    // block. The line's mKeySize is not touched; the caller keeps it in step with size.
    char* block = size > 0 && data ? DATA_TO_HDL(data, 0, size) : nullptr;
    DISP_HDL(line->mKeyHdl);
    line->mKeyHdl = block;
}

void cFltrLinesTbl::FltrLinesTbl_Copy_Into(cFltrLinesTbl* target) const {
    target->FltrLinesTbl_Del_All_TL();
    for (Long n = 1; n <= mNumLines; ++n) {
        rFilterTL line = *FltrLinesTbl_TL(n);
        const char* key = line.mKeyHdl;
        // The record was copied bit for bit, pointer included. Clearing the pointer before the
        // insertion keeps the two tables from owning, and later freeing, the same block.
        line.mKeyHdl = nullptr;
        target->Ins_LDataPtr(0, &line);
        // A positive key size is the block's length in bytes. The value-to-value marker is not a
        // length, so its two UInts are copied as 4 bytes. With another size, such as the empty
        // marker -1, the copied line has no block.
        if (key && line.mKeySize > 0)
            target->FltrLinesTbl_Set_KeyBlk(target->mNumLines, key, line.mKeySize);
        else if (key && line.mKeySize == kFltr_ValToValKey)
            target->FltrLinesTbl_Set_KeyBlk(target->mNumLines, key, 4);
    }
}

Int cFltrLinesTbl::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return FltrLinesTbl_ApndTo_RWBf(stream);
}

Int cFltrLinesTbl::Obj_GetFrom_RWBf(cRWBf* stream) { return FltrLinesTbl_GetFrom_RWBf(stream); }

// In-place form, writer's byte order:
//   UInt  class version (1)
//   Long  line count n
//   n x   UInt file id, UInt field id, Int comparer, Int linker, Int wildcard mode, Int data type,
//         Int key size, the key, Bool open parenthesis, Bool close parenthesis
// The key: for the value-to-value size (VoidI) two UInt; else by data type 1 and 6 a string of
// the block's UTF-16 units, 2 a Double, 3 and 7 a Long, 4, 5 and 8 an Int, others nothing. An
// empty or missing block writes zeros (or the empty string).
Int cFltrLinesTbl::FltrLinesTbl_ApndTo_RWBf(cRWBf* stream) const {
    Int err = stream->RWBf_Apnd_UInt(kClassVersion);
    if (!err) err = stream->RWBf_Apnd_Long(mNumLines);
    for (Long n = 1; !err && n <= mNumLines; ++n) {
        const rFilterTL& l = *FltrLinesTbl_TL(n);
        if (!err) err = stream->RWBf_Apnd_UInt(l.mFileID);
        if (!err) err = stream->RWBf_Apnd_UInt(l.mFldID);
        if (!err) err = stream->RWBf_Apnd_Int(l.mComparer);
        if (!err) err = stream->RWBf_Apnd_Int(l.mLinker);
        if (!err) err = stream->RWBf_Apnd_Int(l.mWildCard);
        if (!err) err = stream->RWBf_Apnd_Int(l.mDataType);
        if (!err) err = stream->RWBf_Apnd_Int(l.mKeySize);
        // The key code below assigns err without testing it first, so an earlier failure has to
        // leave the loop here or it would be overwritten.
        if (err) break;
        if (l.mKeySize == kFltr_ValToValKey) {
            UInt v[2] = {0, 0};
            if (l.mKeyHdl) std::memcpy(v, l.mKeyHdl, 4);
            err = stream->RWBf_Apnd_UInt(v[0]);
            if (!err) err = stream->RWBf_Apnd_UInt(v[1]);
        } else {
            switch (l.mDataType) {
            case 1:
            case 6: {
                cStr text;
                // An odd size is rounded down to whole UTF-16 units: 7 bytes give 6, which is 3
                // units. Sizes below 2, the empty marker among them, leave the text empty.
                if (l.mKeyHdl && l.mKeySize >= 2)
                    text.Str_Cpy_Data(l.mKeyHdl, 0, l.mKeySize & ~Long(1), cStr::kKindUTF16);
                err = text.Str_ApndTo_RWBf(stream);
                break;
            }
            case 2:
                err = stream->RWBf_Apnd_Double(KeyNumber<Double>(l));
                break;
            case 3:
            case 7:
                err = stream->RWBf_Apnd_Long(KeyNumber<Long>(l));
                break;
            case 4:
            case 5:
            case 8:
                err = stream->RWBf_Apnd_Int(KeyNumber<Int>(l));
                break;
            default:
                break;
            }
        }
        if (!err) err = stream->RWBf_Apnd_Bool(l.mOpenParen);
        if (!err) err = stream->RWBf_Apnd_Bool(l.mCloseParen);
    }
    return err;
}

Int cFltrLinesTbl::FltrLinesTbl_GetFrom_RWBf(cRWBf* stream) {
    // Done before the first read, so a failure never leaves old lines mixed with new ones. A
    // failure later on leaves the lines added so far in the table.
    FltrLinesTbl_Del_All_TL();
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err) return err;
    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    // A stored line takes at least 16 bytes, so with 40 bytes left a count above 2 cannot be true.
    // Refusing it here avoids a long loop on a damaged count.
    if (count < 0 || count > stream->RWBf_Bytes_Left() / kMinStoredLine) {
        W_Bug("cFltrLinesTbl::FltrLinesTbl_GetFrom_RWBf - bad line count", count);
        return Refuse(stream, RWBf_Err_BadCount);
    }
    for (Long n = 1; n <= count; ++n) {
        rFilterTL l;
        if ((err = stream->RWBf_Get_UInt(l.mFileID))) return err;
        if ((err = stream->RWBf_Get_UInt(l.mFldID))) return err;
        if ((err = stream->RWBf_Get_Int(l.mComparer))) return err;
        if ((err = stream->RWBf_Get_Int(l.mLinker))) return err;
        if ((err = stream->RWBf_Get_Int(l.mWildCard))) return err;
        if ((err = stream->RWBf_Get_Int(l.mDataType))) return err;
        if ((err = stream->RWBf_Get_Int(l.mKeySize))) return err;
        const Int size = l.mKeySize;
        // The two markers pass as they are; any other size must be a byte count no larger than
        // what is left in the stream, which bounds the block allocated further down.
        if (size != kFltr_EmptyKey && size != kFltr_ValToValKey &&
            (size < 0 || size > stream->RWBf_Bytes_Left())) {
            W_Bug("cFltrLinesTbl::FltrLinesTbl_GetFrom_RWBf - bad key size", size);
            return Refuse(stream, RWBf_Err_BadCount);
        }
        // The line joins the table first so that its key block is freed on any failure below.
        Ins_LDataPtr(0, &l);
        rFilterTL& line = *FltrLinesTbl_TL(mNumLines);
        std::vector<char> bytes;
        if (size == kFltr_ValToValKey) {
            UInt v[2] = {0, 0};
            if ((err = stream->RWBf_Get_UInt(v[0]))) return err;
            if ((err = stream->RWBf_Get_UInt(v[1]))) return err;
            bytes.assign(reinterpret_cast<char*>(v), reinterpret_cast<char*>(v) + 4);
        } else {
            // These cases must take from the stream exactly what the writer's switch puts there
            // for the same data type, or the parentheses and the lines after them would be read
            // from the wrong place.
            switch (line.mDataType) {
            case 1:
            case 6: {
                cStr text;
                if ((err = text.Str_GetFrom_RWBf(stream))) return err;
                text.Str_Convert_To_Wide();
                const char* data = text.Str_Get_DataPtr();
                // After the conversion to wide a character unit takes two bytes, so a length of 3
                // gives 6 bytes.
                if (data && text.Str_Length() > 0) bytes.assign(data, data + text.Str_Length() * 2);
                break;
            }
            case 2: {
                Double d = 0;
                if ((err = stream->RWBf_Get_Double(d))) return err;
                bytes.assign(reinterpret_cast<char*>(&d), reinterpret_cast<char*>(&d) + 8);
                break;
            }
            case 3:
            case 7: {
                Long v = 0;
                if ((err = stream->RWBf_Get_Long(v))) return err;
                bytes.assign(reinterpret_cast<char*>(&v), reinterpret_cast<char*>(&v) + 4);
                break;
            }
            case 4:
            case 5:
            case 8: {
                Int v = 0;
                if ((err = stream->RWBf_Get_Int(v))) return err;
                bytes.assign(reinterpret_cast<char*>(&v), reinterpret_cast<char*>(&v) + 2);
                break;
            }
            default:
                break;
            }
        }
        // The empty marker's value is read and dropped; otherwise the block has the stored size,
        // filled from what was read (zeros past it).
        const Long blockSize = size == kFltr_ValToValKey ? 4 : size;
        if (blockSize > 0) {
            // The stored size decides the block's length, not the value read. A 3-unit string with
            // size 10 gives 6 bytes of text and 4 zeros; with size 4 only its first 2 units are
            // kept.
            std::vector<char> block(size_t(blockSize), 0);
            std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), block.size()), block.begin());
            FltrLinesTbl_Set_KeyBlk(mNumLines, block.data(), blockSize);
        }
        if ((err = stream->RWBf_Get_Bool(line.mOpenParen))) return err;
        if ((err = stream->RWBf_Get_Bool(line.mCloseParen))) return err;
        // Types 3 and 7 are both stored as a Long, so the key block stays valid when the type
        // changes. In the bars file, field 14 of type 3 becomes type 7, while field 15 keeps type
        // 3.
        if (line.mFileID == kFltrLinesTblBarsFile && line.mFldID < kFirstNonDateBarField &&
            line.mDataType == 3)
            line.mDataType = 7;
    }
    return 0;
}
