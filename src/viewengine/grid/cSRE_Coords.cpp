// The conversions between x coordinates, moments and the timeline grid, and the vertical
// snapping of timeline items to the alignment grid.
#include <algorithm>

#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/grid/SREDrawRules.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/report/cSRpt.h"

// Converts x coordinates to moments, snaps them to the timeline grid and back, and snaps y
// coordinates to the alignment grid. Horizontal snapping goes from x to a moment, to the grid
// moment, then to x again, with SRE_Moment_From_xCoord as the first step. Vertical snapping needs
// no moments and works from a line's top and bottom. The methods use mSRpt without a test, so a
// report must be attached; without a schedule column they return an empty moment, NilI or the
// unchanged y.
rMoment cSRE::SRE_Moment_From_xCoord(Int section, Int x) const {
    cSRpt& r = *mSRpt;
    if (r.SRpt_First_Sched_ColNum() < 1 || section < 0 || section > 2 || x <= NilI || x >= MaxI)
        return rMoment();
    // Makes x relative to the start of the section's first schedule column: with left 100 and
    // offset 40, x 130 becomes 70.
    const Long rel = Long(x) - mSchedRect[section].left + mSchedOffset[section];
    return r.SRpt_Moment_From_xCoord(std::max<Long>(1, mSchedFirstCol[section]), rel);
}

Int cSRE::SRE_Get_Sched_xGrid_Coord(Int section, Int x, Int adjust) const {
    cSRpt& r = *mSRpt;
    if (r.SRpt_First_Sched_ColNum() < 1 || x == NilI) return NilI;
    const rMoment m = r.SRpt_Grid_Moment_From_Moment(SRE_Moment_From_xCoord(section, x));
    const Int gx = SRE_xCoord_From_Moment(section, m);
    if (gx == NilI) return NilI;
    // The adjustment is added after snapping and in Long, so a large sum is capped at MaxI or
    // turned into NilI instead of wrapping round.
    const Long out = Long(gx) + adjust;
    if (out <= NilI) return NilI;
    return Int(std::min<Long>(out, MaxI));
}

rMoment cSRE::SRE_Get_Sched_xGrid_Moment(Int section, Int x, Int adjust) const {
    cSRpt& r = *mSRpt;
    if (r.SRpt_First_Sched_ColNum() < 1) return rMoment();
    // Without an adjustment the grid moment is returned directly, sparing it a round trip through
    // whole pixels.
    if (adjust == 0) return r.SRpt_Grid_Moment_From_Moment(SRE_Moment_From_xCoord(section, x));
    return SRE_Moment_From_xCoord(section, SRE_Get_Sched_xGrid_Coord(section, x, adjust));
}

Int cSRE::SRE_Get_yGrid_Coord(Int y, Long line, Int offset, Int*, Int textLine, Int textLines,
                              unsigned char mode) const {
    cSRpt& r = *mSRpt;
    if (r.SRpt_First_Sched_ColNum() < 1 || !r.SRpt_SnapToGrid()) return y;
    const Int kind = SREDraw::AlignGridKind(r.SRpt_AlignGridKind());
    if (kind == 1) return y;
    if (line == NilL || line < 1) {
        Long found = 0;
        if (!SRE_Find_LNum(y, mContRect.top, mvView.lines.firstLine, mvView.lines.lastDrawn, &found))
            return y;
        line = found;
    }
    Int T = 0, B = 0;
    SRE_Line_TBRect(line, &T, &B);
    if (B - T < 2) return B;
    const Long yo = Long(y) + offset;
    switch (kind) {
    case 2:
        return Int((Long(T) + B) / 2 - offset);
    case 4: {
        const Long s = SREDraw::AlignGridStep(r.SRpt_AlignGridSpacing(),
                                              "SRE - alignment grid spacing below 1 taken as 1");
        // With a line top of 100 and step 10, 127 leaves 7 and goes on to 130; 125 leaves exactly
        // half and stays at 120.
        const Long rem = (yo - T) % s;
        Long g = yo - rem;
        if (rem > s / 2) g += s;
        return Int(std::clamp<Long>(g - offset, -32767, 32767));
    }
    case 3: {
        Int c = 0, dSpacing = 0;
        ZOV::TextLayoutManager* layout = &const_cast<cSRE*>(this)->asyncTextLayoutManager();
        if (layout) r.SRpt_Center_Line_Text(*layout, line, r.SRpt_AlignGridTextField(), &c, &dSpacing);
        const Long d = SREDraw::AlignGridStep(dSpacing, "SRE - text centre-line spacing below 1 taken as 1");
        const Long a = textLine, n = textLines, M = T + (B - T) / 2;
        Long out;
        if (mode == 2) {
            out = B - (c + offset + d * (n - a));
        } else if (mode == 1 && n % 2 == 1) {
            const Long m = (n + 1) / 2;
            out = M - offset + (a - m) * d;
        } else if (mode == 1) {
            const Long m = n / 2;
            // An even number of lines straddles the middle: with M 130, c 6, d 12 and no offset,
            // four lines fall at 112, 124, 136 and 148.
            out = a <= m ? M - c - offset - (m - a) * d : M + c - offset + (a - 1 - m) * d;
        } else {
            const Long k = a != 0 ? a - 1 : (yo - T) / d;
            out = T + c - offset + k * d;
            if (out > B) out -= d;
        }
        return Int(std::clamp<Long>(out, -32767, 32767));
    }
    default:
        return Int(std::clamp<Long>(yo, -32767, 32767));
    }
}
