// The schedule view model over a new schedule document for the tests of rows, outline texts,
// recalculation and the stored form, and a recording set of engines.
#pragma once

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "document/cVPlnDB.h"
#include "support/RecordingRecalcEngines.h"
#include "viewmodel/vplan/cSchedSRpt.h"

// A schedule view model whose shown lines a test sets directly.
class cShownSchedSRpt : public cSchedSRpt {
public:
    cObj* NewSameClassObject() const override { return new cShownSchedSRpt; }
    void Show(const std::vector<UInt>& records);
    void SetToolID(Int tool) { mToolID = tool; }
    // The vertical alignment grid: mode, step and snapping.
    void SetVerticalGrid(Int mode, Int step, bool snap) {
        mGridModeB = mode;
        mGridValueA = step;
        mSnapToGrid = snap;
    }
    // First and last working weekday, working-day start and end.
    std::vector<Int> WorkTime() const { return {mWrkDayFirst, mWrkDayLast, mWrkDayStart, mWrkDayEnd}; }
};

// A document with the built-in schema whose report 1 is a cShownSchedSRpt.
struct SchedFixture {
    SchedFixture();
    // A new activity with its name and outline level (display data of its own).
    UInt Activity(const std::u16string& name, Int level);
    // Collapses the activity over the given children (they leave the shown lines).
    void Collapse(UInt activity, const std::vector<UInt>& children);
    std::u16string Text(UInt field, UInt activity) const;
    Long Number(UInt field, UInt activity) const;

    ZOV::RetainPointer<cVPlnDB> doc;
    cShownSchedSRpt* vm = nullptr;  // the document's report 1
};
