// An editor with a plain layout of its own, so that the geometry tests do not rest on layout
// validation: no borders, no line numbers, top headings of a set height, the locked sections at
// their columns' widths at either side, the lines below the headings, and the scroll bars' extents.
#pragma once

#include "support/SREFixture.h"

class cHandLaidSRE : public cTestSRE {
public:
    using cTestSRE::cTestSRE;
    void SRE_VDate(bool redraw, bool withScrollBars) override;

    Int topHdgs = 0;
    int validations = 0;
};

// A fixture whose editor is a cHandLaidSRE.
struct HandLaidFixture : SREFixture {
    HandLaidFixture(IUtilViewHost& host, const SREFixtureOptions& options, Int topHdgs = 0);
    cHandLaidSRE& E() const { return *static_cast<cHandLaidSRE*>(editor); }
};
