/*
 * Stores, reads and looks up the summary options of bar fields, kept as table lines numbered from
 * 1. Reading fills a separate table first and replaces this one's lines and version only after the
 * last line has arrived.
 */
#include "document/cSumBarFldTbl.h"

#include <cstring>

#include "core/stream/cRWBf.h"
#include "database/db/rValue.h"

// Stored form:
//   ULong  version (1)
//   Long   line count n
//   n x    UInt field id, Int summary option
Int cSumBarFldTbl::SumBarFldTbl_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    Int err = stream->RWBf_Apnd_ULong(mVersion);
    if (err == 0) err = stream->RWBf_Apnd_Long(mNumLines);
    for (Long i = 1; err == 0 && i <= mNumLines; ++i) {
        rSumBarFldTL l;
        // Lines are raw bytes in the table, so each is copied into a struct before its members are
        // used.
        std::memcpy(&l, L_Ptr(i), sizeof l);
        err = stream->RWBf_Apnd_UInt(l.field);
        if (err == 0) err = stream->RWBf_Apnd_Int(l.option);
    }
    return err;
}

Int cSumBarFldTbl::SumBarFldTbl_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    ULong version = 0;
    Long count = 0;
    Int err = stream->RWBf_Get_ULong(version);
    if (err == 0) err = stream->RWBf_Get_Long(count);
    if (err) return err;
    constexpr Long kStoredLine = 4;
    // With 10 bytes left, a count of 2 passes and 3 is refused. Dividing the bytes left also
    // avoids an overflow that multiplying a huge count could cause.
    if (count < 0 || count > stream->RWBf_Bytes_Left() / kStoredLine) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    cSumBarFldTbl read;
    read.Set_NumLines(count);
    for (Long i = 1; err == 0 && i <= count; ++i) {
        rSumBarFldTL l{};
        err = stream->RWBf_Get_UInt(l.field);
        if (err == 0) err = stream->RWBf_Get_Int(l.option);
        if (err == 0) std::memcpy(read.L_Ptr(i), &l, sizeof l);
    }
    if (err) return err;
    Set_LinesHdl_Data(read.mLinesHdl, 0, count * Long(mSizeLine));
    // The version read is kept, and the next write stores it again.
    mVersion = version;
    return 0;
}

Int cSumBarFldTbl::SumBarFldTbl_Get_SumOpt_From_FldID(UInt field, Int dataType, Long& line) const {
    Long pos = 0;
    if (LSearch(&field, 2, 0, 1, &pos)) {
        line = pos;
        rSumBarFldTL l;
        std::memcpy(&l, L_Ptr(pos), sizeof l);
        return l.option;
    }
    // NilL tells the caller that the option is a default without a line: 1 for text, 2 for a date.
    line = NilL;
    return dataType == DTyp_Text ? kTextDefault : kOtherDefault;
}
