// Keeps the summary bars of one document in step with the bars below them: remembers the range
// of rows whose summaries may be out of date and, when asked, walks it upward rolling the bars
// of every outline group into the summary bars of the group's summary activity.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/cTypes.h"

class IBarValueReader;
class IEngineDocument;
class ISummaryCalculator;
class SummaryBarTable;
struct rSummaryOptions;

class SummaryBarEngine {
public:
    using CalculatorList = std::vector<std::unique_ptr<ISummaryCalculator>>;

    explicit SummaryBarEngine(IEngineDocument* document);
    virtual ~SummaryBarEngine();
    SummaryBarEngine(const SummaryBarEngine&) = delete;
    SummaryBarEngine& operator=(const SummaryBarEngine&) = delete;

    IEngineDocument* getDocument() const { return mDocument; }

    // A bar changed: its row joins the range of rows whose summaries are out of date.
    void handleModifiedBar(UInt bar, UInt field);
    // An activity's outline level changed; moving it to level 1 also dirties the row above.
    void handleActivityLevelChange(UInt activity);
    void handleBarSummaryOptionsModified(UInt activity);
    // What lies under the activity changed (its children were hidden): its row joins the range.
    void handleModifiedActivity(UInt activity);
    // Recalculates the dirty range, or every row with all; the range is empty afterwards.
    void update(bool all);

    UInt getLowRow() const { return mLowRow; }
    UInt getHighRow() const { return mHighRow; }
    const CalculatorList& getPrototypes() const { return mPrototypes; }
    // Whether the last update kept a set per bar style: only an activity that sums per style
    // enters one, so a whole update without any keeps only the sets of all bars.
    bool keptStyleSets() const { return mStyleSets; }

private:
    void includeRow(Long row);
    void buildPrototypes();
    // Walks one group with the table of its nesting depth.
    void calculateSummaries(size_t depth, Long& row, Int parentLevel, Long low);
    SummaryBarTable& tableAt(size_t depth);
    Int activityLevel(UInt activity) const;
    // Reads the activity and level of every row up to the last one for the walk; true when an
    // activity among them sums its group's bars per style.
    bool readRows(Long last);
    // The activity on a row and its level; the walk asks for every row twice, as the row below
    // a group's row and as the group's row, so the last answer is kept.
    UInt rowActivity(Long row, Int& level) {
        if (row > 0 && size_t(row) < mRows.size()) {
            level = mRows[size_t(row)].second;
            return mRows[size_t(row)].first;
        }
        return unlistedRowActivity(row, level);
    }
    // rowActivity of a row that mRows does not hold.
    UInt unlistedRowActivity(Long row, Int& level);

    IEngineDocument* mDocument;
    UInt mLowRow = 0;
    UInt mHighRow = 0;
    CalculatorList mPrototypes;
    // The reader of the prototypes' fields for the update under way, and how many of each kind.
    std::unique_ptr<IBarValueReader> mReader;
    // The reader of the layout's values, for the summary bars' stored ones.
    std::unique_ptr<IBarValueReader> mStoredReader;
    size_t mReadNumbers = 0;
    size_t mReadMoments = 0;
    // The tables of the update under way, by nesting depth, cleared for each group.
    std::vector<std::unique_ptr<SummaryBarTable>> mTables;
    Long mLastRow = 0;
    bool mStyleSets = true;
    bool mWalkDone = false;
    Long mKnownRow = 0;
    UInt mKnownActivity = 0;
    Int mKnownLevel = 1;
    // The activity and level of each row of a whole update, by row id; empty otherwise.
    std::vector<std::pair<UInt, Int>> mRows;
    // The summary options of each row's activity, read with its level: the update writes bars
    // and their items, never an activity's data.
    std::vector<rSummaryOptions> mRowOptions;
};
