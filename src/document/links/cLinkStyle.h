// The line style of a link or of an item's leader: routing shape, line pattern, width and colour,
// and the arrowhead at its end. Owned by the leader line or the style table that holds it.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/obj/cObj.h"
#include "graphics/helpers/GrLib.h"

class cLinkStyle : public cObj {
public:
    static constexpr Int kObjectType = 350;
    static constexpr Int kVersion = 2;
    // Bytes of the object record, header included.
    static constexpr Long kStoredSize = 48;

    cLinkStyle() = default;
    cLinkStyle(const cLinkStyle&) = default;
    cLinkStyle& operator=(const cLinkStyle&) = default;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cLinkStyle; }

    void LinkStyle_Set_Default();
    // A new, independent copy through the stream form; null when it cannot be made.
    cLinkStyle* LinkStyle_Duplicate() const;

    // Compares every stored member.
    bool operator==(const cLinkStyle& o) const;
    bool operator!=(const cLinkStyle& o) const { return !(*this == o); }

    Char mShape = 1;  // 1, 2 or 3
    bool mFlag = true;
    Int mLinePattern = 1;
    Int mLineWidth = 1;  // NilI is shown as 4
    cZOVColor mLineColor = cZOVColor::black;
    // The default link head: a half-angle of pi/6, 8 long, no notch.
    rArrwHd mArrowHead{0.5235987755982988, 8, 0};
    Int mFillPattern = 1;
    cZOVColor mFillColor = cZOVColor::black;
    Int mArrowKind = 3;  // 1 no head; 2, 3 and 4 three head shapes
};
