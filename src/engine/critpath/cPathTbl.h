// One bar of a network on the way to its critical path: the least sum of link durations from a
// start bar, and legs of the best path into the bar (the whole path for the network's finish
// bar, the last leg for the others).
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/cTypes.h"
#include "core/table/cVLT.h"

#pragma pack(push, 2)
// Leg, 18 bytes, as stored:
//   0  UInt  from bar
//   2  UInt  to bar
//   4  Int   link type
//   6  Long  lag in minutes
//  10  Long  lag-calendar code
//  14  Long  link duration in minutes
struct rCritLeg {
    UInt from = 0;
    UInt to = 0;
    Int type = 0;
    Long lag = 0;
    Long lagCalendar = 0;
    Long duration = 0;
};
#pragma pack(pop)
static_assert(std::is_trivially_copyable_v<rCritLeg> && sizeof(rCritLeg) == 18);

class cPathTbl : public cVLT {
public:
    static constexpr Int kObjectType = 718;
    static constexpr Int kVersion = 1;
    // The distance of a bar that no path reaches; stored as MaxL.
    static constexpr int64_t kNoPath = INT64_MAX;

    cPathTbl() : cVLT(Int(sizeof(rCritLeg))) {}
    // Hides the line table's maker, which would make a plain table for this tag.
    static cObj* NewUnreadObject() { return new cPathTbl; }

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    // The object header, then the body.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    Int PathTbl_ApndTo_RWBf(cRWBf* stream);
    Int PathTbl_GetFrom_RWBf(cRWBf* stream);

    Int getVersion() const { return mVersion; }
    // Sums are kept in 64 bits: 65,535 link durations of a century each overflow 32 bits.
    int64_t getDistance() const { return mDistance; }
    void setDistance(int64_t d) { mDistance = d; }
    bool isVisited() const { return mVisited; }
    void setVisited(bool on) { mVisited = on; }

    Long countLegs() const { return mNumLines; }
    // Leg i (1-based), a default leg out of range.
    rCritLeg getLeg(Long i) const;
    void appendLeg(const rCritLeg& leg) { Ins_LDataPtr(0, &leg); }
    // Replaces all legs at once; a line at a time would copy the table again for every leg.
    void setLegs(const rCritLeg* legs, Long count);
    // No legs, no path, not visited.
    void reset();

private:
    Int mVersion = kVersion;
    int64_t mDistance = 0;
    bool mVisited = false;
};
