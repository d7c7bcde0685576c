#include "engine/critpath/cPathTbl.h"

#include <cstddef>
#include <vector>

#include "core/stream/cRWBf.h"

Int cPathTbl::ObjectType() const { return kObjectType; }
cObj* cPathTbl::NewSameClassObject() const { return new cPathTbl; }

Int cPathTbl::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    return err ? err : PathTbl_ApndTo_RWBf(stream);
}

Int cPathTbl::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    return err ? err : PathTbl_GetFrom_RWBf(stream);
}

rCritLeg cPathTbl::getLeg(Long i) const {
    rCritLeg leg;
    Get_LData(i, &leg);
    return leg;
}

void cPathTbl::setLegs(const rCritLeg* legs, Long count) {
    if (!legs || count <= 0)
        Set_NumLines(0);
    else
        Set_LinesHdl_Data(reinterpret_cast<const char*>(legs), 0, count * Long(sizeof(rCritLeg)));
}

void cPathTbl::reset() {
    Set_NumLines(0);
    mDistance = kNoPath;
    mVisited = false;
}

namespace {

// The stored distance is 32-bit: MaxL for no path, other sums clamped just inside the range.
Long StoredDistance(int64_t d) {
    if (d == cPathTbl::kNoPath) return MaxL;
    if (d >= int64_t(MaxL)) return MaxL - 1;
    if (d <= -int64_t(MaxL)) return -MaxL + 1;
    return Long(d);
}

}  // namespace

// Body:
//   Int   version (1)
//   Long  distance in minutes (MaxL: no path)
//   Bool  visited
//   Long  leg count, then each leg as UInt from, UInt to, Int type, Long lag, Long lag-calendar
//         code, Long link duration
Int cPathTbl::PathTbl_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (!err) err = stream->RWBf_Apnd_Long(StoredDistance(mDistance));
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mVisited ? 1 : 0));
    if (!err) err = stream->RWBf_Apnd_Long(mNumLines);
    for (Long i = 1; !err && i <= mNumLines; ++i) {
        const rCritLeg leg = getLeg(i);
        err = stream->RWBf_Apnd_UInt(leg.from);
        if (!err) err = stream->RWBf_Apnd_UInt(leg.to);
        if (!err) err = stream->RWBf_Apnd_Int(leg.type);
        if (!err) err = stream->RWBf_Apnd_Long(leg.lag);
        if (!err) err = stream->RWBf_Apnd_Long(leg.lagCalendar);
        if (!err) err = stream->RWBf_Apnd_Long(leg.duration);
    }
    return err;
}

Int cPathTbl::PathTbl_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    Int version = 0;
    Long distance = 0, count = 0;
    bool visited = false;
    Int err = stream->RWBf_Get_Int(version);
    if (!err) err = stream->RWBf_Get_Long(distance);
    if (!err) err = stream->RWBf_Get_Bool(visited);
    if (!err) err = stream->RWBf_Get_Long(count);
    if (err) return err;
    // Each leg takes 18 bytes: a count beyond what a path of 16-bit bar ids can hold is damage.
    if (count < 0 || count > 65535) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    std::vector<rCritLeg> legs(static_cast<size_t>(count));
    for (rCritLeg& leg : legs) {
        // The packed leg's members are not aligned: read into locals.
        UInt from = 0, to = 0;
        Int type = 0;
        Long lag = 0, lagCalendar = 0, duration = 0;
        err = stream->RWBf_Get_UInt(from);
        if (!err) err = stream->RWBf_Get_UInt(to);
        if (!err) err = stream->RWBf_Get_Int(type);
        if (!err) err = stream->RWBf_Get_Long(lag);
        if (!err) err = stream->RWBf_Get_Long(lagCalendar);
        if (!err) err = stream->RWBf_Get_Long(duration);
        if (err) return err;
        leg = rCritLeg{from, to, type, lag, lagCalendar, duration};
    }
    setLegs(legs.data(), count);
    mVersion = version;
    mDistance = distance == MaxL ? kNoPath : int64_t(distance);
    mVisited = visited;
    return 0;
}
