// A set of recalculation engines that runs nothing and records what a view model asked for.
#pragma once

#include <string>

#include "viewmodel/vplan/IRecalcEngines.h"

// The engines' letters in call order: S, B (B+ for all rows), P, C, G; with noteUpdates also
// M<bar> for a bar reported modified and R<activity> for an activity's row.
class cRecordingEngines : public IRecalcEngines {
public:
    explicit cRecordingEngines(bool noteUpdates = true) : mNoteUpdates(noteUpdates) {}
    void calculateSchedule(cVPlnSRpt& v) override { Note(v, "S"); }
    void calculateSummaryBars(cVPlnSRpt& v, bool all) override { Note(v, all ? "B+" : "B"); }
    void addSummaryBarUpdate(cVPlnSRpt& v, UInt bar) override {
        if (mNoteUpdates) Note(v, "M" + std::to_string(bar));
    }
    void addSummaryRowUpdate(cVPlnSRpt& v, UInt activity) override {
        if (mNoteUpdates) Note(v, "R" + std::to_string(activity));
    }
    void calculateCriticalPath(cVPlnSRpt& v) override { Note(v, "P"); }
    void calculateColumnSummaries(cVPlnSRpt& v) override { Note(v, "C"); }
    void calculateGraphSummaries(cVPlnSRpt& v) override { Note(v, "G"); }
    std::string mCalls;

protected:
    // A test that keeps more of each call (the view model, what the view saw before it)
    // records it here.
    virtual void Note(cVPlnSRpt&, const std::string& letters) { mCalls += letters; }

private:
    bool mNoteUpdates;
};
