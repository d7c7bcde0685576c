// The progress of a consolidation run as a meter in the status bar: one step per phase of each
// file, then the recalculation.
#pragma once

#include <memory>

#include "consolidation/IConsolidationNotifier.h"

class WaitMeter;

class StatMeterConsolidationNotifier : public IConsolidationNotifier {
public:
    StatMeterConsolidationNotifier();
    ~StatMeterConsolidationNotifier() override;
    StatMeterConsolidationNotifier(const StatMeterConsolidationNotifier&) = delete;
    StatMeterConsolidationNotifier& operator=(const StatMeterConsolidationNotifier&) = delete;

    void start(Long fileCount) override;
    void begin(Long index, const std::wstring& name) override;
    void preConsolidate(const std::wstring& name) override;
    void consolidatingProjectStartDate(const std::wstring& name) override;
    void consolidatingBarStylePoints(const std::wstring& name) override;
    void consolidatingBarStyles(const std::wstring& name) override;
    void consolidatingActivities(const std::wstring& name) override;
    void consolidatingBars(const std::wstring& name) override;
    void consolidatingResources(const std::wstring& name) override;
    void consolidatingTextboxes(const std::wstring& name) override;
    void consolidatingPictures(const std::wstring& name) override;
    void consolidatingLinks(const std::wstring& name) override;
    void consolidatingAssignments(const std::wstring& name) override;
    void postConsolidate(const std::wstring& name) override;
    void end(const std::wstring& name) override;
    void updatingCalculations() override;
    void finish() override;

    // Null before start and after finish.
    WaitMeter* meter() const { return mMeter.get(); }

protected:
    // Every change of the meter passes here: a new label (null: unchanged) and a value.
    virtual void step(const std::wstring* label, Long value);

private:
    std::unique_ptr<WaitMeter> mMeter;
    Long mFileCount = 0;
};
