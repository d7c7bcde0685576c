#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"

namespace {

constexpr Int kPtrSize = Int(sizeof(cObj*));
// Lines are stored as 4-byte presence words whatever the pointer size of the writer.
constexpr Int kStoredLineSize = 4;

cObj* ObjAt(const cVLT& t, Long i) {
    cObj* obj = nullptr;
    std::memcpy(&obj, t.L_Ptr(i), sizeof obj);
    return obj;
}

}  // namespace

cIOT::cIOT() : cDynVLT(kPtrSize) {}

Long cIOT::IOT_Scan_Obj(Long from, Long last) const {
    const Long end = std::min(last, mNumLines);
    Long i = std::max<Long>(from, 1);
    if (mSizeLine != kPtrSize) {
        for (; i <= end; ++i)
            if (Get_Obj(i)) return i;
        return last + 1;
    }
    const char* const lines = mLinesHdl;
    auto word = [lines](Long line) {
        uint64_t w;
        std::memcpy(&w, lines + (line - 1) * Long(kPtrSize), sizeof w);
        return w;
    };
    for (; i + 3 <= end; i += 4)
        if ((word(i) | word(i + 1) | word(i + 2) | word(i + 3)) != 0) break;
    for (; i <= end; ++i)
        if (word(i) != 0) return i;
    return last + 1;
}

cIOT::~cIOT() { ClearLineContents(); }

void cIOT::Disp_Lines() { ClearLineContents(); }

void cIOT::ClearLineContents() {
    for (Long i = 1; i <= mNumLines; ++i) {
        // The line's reference goes once the line no longer names the object.
        auto obj = ZOV::RetainPointer<cObj>::Adopt(ObjAt(*this, i));
        std::memset(L_Ptr(i), 0, sizeof(cObj*));
    }
    Set_NumLines(0);
}

void cIOT::Put_Obj(Long i, cObj* obj) {
    if (i >= 1 && i <= mNumLines) {
        auto held = ZOV::RetainPointer<cObj>::Adopt(ObjAt(*this, i));
        std::memset(L_Ptr(i), 0, sizeof(cObj*));
    }
    Put_LDataPtr(i, &obj);
}

// Object table, after the object header, writer's byte order:
//   0  Long  line count n
//   4  Int   line size, 4
//   6  Long  block length (n x 4), then n ULong presence words (non-zero: an object follows)
// then the full object record of every present object, in line order.
Int cIOT::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Long(mNumLines);
    if (err == 0) err = stream->RWBf_Apnd_Int(kStoredLineSize);
    if (err == 0) err = stream->RWBf_Apnd_Long(mNumLines * Long(kStoredLineSize));
    for (Long i = 1; err == 0 && i <= mNumLines; ++i) err = stream->RWBf_Apnd_ULong(ObjAt(*this, i) ? 1 : 0);
    for (Long i = 1; err == 0 && i <= mNumLines; ++i)
        if (cObj* obj = ObjAt(*this, i)) err = obj->Obj_ApndTo_RWBf(stream);
    return err;
}

Int cIOT::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    ClearLineContents();
    err = VLT_Read_Lines(stream);
    if (err) {
        // The stored line size may have been taken over: lines are pointers again, and none is held.
        mSizeLine = kPtrSize;
        Set_NumLines(0);
        return err;
    }
    // The stored lines are only present/absent marks: turn them into empty pointer lines.
    const Long count = mNumLines;
    const Int storedSize = mSizeLine;
    char* ptrs = count <= MaxL / kPtrSize ? NEW_HDL(count * Long(kPtrSize)) : nullptr;
    if (!ptrs) {
        mSizeLine = kPtrSize;
        Set_NumLines(0);
        return -1;
    }
    std::memset(ptrs, 0, size_t(count) * sizeof(cObj*));
    char* marks = mLinesHdl;
    mLinesHdl = ptrs;
    mSizeLine = kPtrSize;
    for (Long i = 1; err == 0 && i <= count; ++i) {
        const char* mark = marks + (i - 1) * Long(storedSize);
        bool present = false;
        // Marks are most often 4 bytes (a table of thousands of field positions, most of them
        // empty): tested whole, and runs of empty ones two at a time.
        if (storedSize == 4) {
            const auto emptyPair = [](const char* m) {
                uint64_t pair;
                std::memcpy(&pair, m, 8);
                return pair == 0;
            };
            while (i < count && emptyPair(mark)) {
                i += 2;
                mark += 8;
            }
            if (i > count) break;
            ULong word;
            std::memcpy(&word, mark, 4);
            present = word != 0;
        } else {
            for (Int k = 0; k < storedSize && !present; ++k) present = mark[k] != 0;
        }
        if (!present) continue;
        cObj* obj = stream->RWBf_Read_Obj(mAccept);
        if (!obj) {
            err = stream->RWBf_Last_Err();
            if (err == 0) err = RWBf_Err_BadCount;
            break;
        }
        std::memcpy(L_Ptr(i), &obj, sizeof obj);
    }
    DISP_HDL(marks);
    Compact();
    return err;
}
