// A link between two bars and the lines of the successor and predecessor tables (bars fields 58
// and 57) that embed it. Every link is stored twice: in the predecessor's successor table and in
// the successor's predecessor table. The lines are kept with 2-byte alignment and no padding, as
// stored, so a line is copied to and from a record's bytes whole.
#pragma once

#include <type_traits>

#include "core/cTypes.h"
#include "core/table/cVLT.h"

class IEngineDocument;

// Link types.
enum : Int {
    kLink_None = 0,
    kLink_FinishToStart = 1,
    kLink_StartToStart = 2,
    kLink_FinishToFinish = 3,
    kLink_StartToFinish = 4,
};

// Lag-calendar codes besides a calendar id (0 or more).
enum : Long {
    kLagCal_Predecessor = -1,
    kLagCal_Successor = -2,
    kLagCal_Project = -3,
    kLagCal_Default = -4,
};

// The link duration of a link the last scheduling pass left out (one that closes a cycle or
// joins a bar outside the pass): it has none.
inline constexpr Long kNoLinkDuration = NilL;

#pragma pack(push, 2)
// Link, 14 bytes:
//   0  Int   type (0 none, 1 FS, 2 SS, 3 FF, 4 SF)
//   2  Long  lag in minutes (negative for a lead)
//   6  Long  lag-calendar code
//  10  Long  link duration in minutes, as the last scheduling pass found it
struct rLink {
    Int type = kLink_None;
    Long lag = 0;
    Long lagCalendar = 0;
    Long duration = 0;

    // The work calendar that counts this link's lag, through the document's lookup.
    Long getLagCalendarId(IEngineDocument& document, Long predecessor, Long successor) const;
    // Resolves a lag-calendar code: an id as it is; -1 the predecessor's calendar, -2 the
    // successor's, -3 the project calendar; any other code the default lag calendar of the
    // document's calendar table, itself resolved the same way (a default that is again not one
    // of -1 to -3 gives the project calendar).
    static Long GetLagCalendarId(IEngineDocument& document, Long code, Long predecessor, Long successor);
};

// Successor line, 16 bytes, form "i{illl}": 0 UInt successor bar, 2 the link.
struct rSuccLinkTL {
    UInt bar = 0;
    rLink link;
};

// Predecessor line, 18 bytes, form "ii{illl}": 0 UInt source file (1 a bar, 2 a text block,
// 3 a picture), 2 UInt source record id, 4 the link (all zero for a leader's line).
struct rPredLinkTL {
    UInt file = 0;
    UInt id = 0;
    rLink link;
};
#pragma pack(pop)
using rLinkFromTL = rPredLinkTL;

static_assert(std::is_trivially_copyable_v<rLink> && sizeof(rLink) == 14);
static_assert(std::is_trivially_copyable_v<rSuccLinkTL> && sizeof(rSuccLinkTL) == 16);
static_assert(std::is_trivially_copyable_v<rPredLinkTL> && sizeof(rPredLinkTL) == 18);

// The successor lines of one bar.
class SuccessorsTable : public cVLT {
public:
    SuccessorsTable() : cVLT(Int(sizeof(rSuccLinkTL))) {}
    cObj* NewSameClassObject() const override { return new SuccessorsTable; }
    // Line i (1-based); a default line out of range.
    rSuccLinkTL Line(Long i) const {
        rSuccLinkTL l;
        Get_LData(i, &l);
        return l;
    }
    void Append(const rSuccLinkTL& l) { Ins_LDataPtr(0, &l); }
};

// The predecessor lines of one bar.
class PredecessorsTable : public cVLT {
public:
    PredecessorsTable() : cVLT(Int(sizeof(rPredLinkTL))) {}
    cObj* NewSameClassObject() const override { return new PredecessorsTable; }
    rPredLinkTL Line(Long i) const {
        rPredLinkTL l;
        Get_LData(i, &l);
        return l;
    }
    void Append(const rPredLinkTL& l) { Ins_LDataPtr(0, &l); }
};
