// The accumulators of one outline group during a summary update: a set of calculators for all
// bars of the group (key -1, the master summary bar) and one per bar style, and the milestone
// bars met; and the writing of the results into the summary bars of the group's activity.
// An update keeps one table per nesting depth and clears it for the next group of that depth,
// so the calculators are made once per update, not once per group.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "engine/summary/ISummaryCalculator.h"

class IBarValueReader;
class IEngineDocument;
class ISummaryCalculator;
class SummaryBarEntry;
struct rSummaryOptions;

class SummaryBarTable {
public:
    using CalculatorSet = std::vector<std::unique_ptr<ISummaryCalculator>>;
    static constexpr Long kMasterSet = -1;
    // The key of the master summary bar in a listing of an activity's summary bars.
    static constexpr UInt kMasterKey = 65535;

    struct ListedBar {
        UInt bar = 0;
        bool used = false;
    };
    // An activity's summary bars by key (the style id, kMasterKey for the master summary bar)
    // in key order; an activity has a few, so a sorted vector keeps them without allocating.
    class SummaryBarList {
    public:
        using Entry = std::pair<UInt, ListedBar>;
        void clear() { mEntries.clear(); }
        ListedBar* find(UInt key) {
            for (Entry& e : mEntries)
                if (e.first == key) return &e.second;
            return nullptr;
        }
        bool contains(UInt key) { return find(key) != nullptr; }
        // Sets the key's bar, in its place by key.
        void put(UInt key, const ListedBar& bar) {
            auto at = mEntries.begin();
            while (at != mEntries.end() && at->first < key) ++at;
            if (at != mEntries.end() && at->first == key)
                at->second = bar;
            else
                mEntries.insert(at, Entry(key, bar));
        }
        std::vector<Entry>::const_iterator begin() const { return mEntries.begin(); }
        std::vector<Entry>::const_iterator end() const { return mEntries.end(); }

    private:
        std::vector<Entry> mEntries;
    };

    // The flag is not used.
    SummaryBarTable(IEngineDocument* document, bool flag, const CalculatorSet* prototypes);
    ~SummaryBarTable();
    SummaryBarTable(const SummaryBarTable&) = delete;
    SummaryBarTable& operator=(const SummaryBarTable&) = delete;

    // From now on the bars taken are read through the reader, whose fields are the layout of
    // the prototypes' values (numbers and moments); null: each calculator reads its own.
    // stored reads the values of the layout of the summary bars entered.
    void useReader(IBarValueReader* reader, IBarValueReader* stored, size_t numbers, size_t moments);
    // Without, the bars taken reach only the set of all bars and the milestones: for an update
    // in which no activity sums per style.
    void keepStyleSets(bool keep) { mStyleSets = keep; }
    // Empties every set, as a table just made; the sets made stay for the next group.
    void clear();
    // Takes the activity's bars that are neither summary bars nor hidden.
    void addBars(UInt activity);
    // Merges a nested group's accumulators, set by set.
    void addCalculators(const SummaryBarTable& child);
    // Writes the results into the activity's summary bars; options, when given, are the
    // activity's summary options as getActivitySummaryOptions gives them.
    void enter(UInt activity, const rSummaryOptions* options = nullptr);
    void deleteSummaryBars(UInt activity);
    // Sorts the activity's summary bars; duplicate master summary bars are deleted.
    void getSummaryBarIDList(UInt activity, SummaryBarList& summaryBars, std::vector<ListedBar>& milestones);
    bool createSummaryBar(UInt activity, UInt style, bool master, UInt& bar);
    // Without force a master summary bar that is no milestone is only hidden.
    void deleteBar(UInt bar, bool force);
    UInt getMasterSummaryBarStyleID(UInt activity) const;
    UInt getMilestoneBarStyleID(UInt activity) const;
    void buildColumnCalculatorTable(CalculatorSet& set) const;

    const std::vector<UInt>& getMilestoneBars() const { return mMilestoneBars; }

    // The activity whose bars were last listed, and its bars that are neither summary bars nor
    // hidden in the order of its item lines: deleteSummaryBars lists an activity without summary
    // bars, getSummaryBarIDList every activity, and the walk takes that activity's bars next.
    // Creating or deleting a bar, clearing a table or taking bars forgets it; nothing else the
    // tables write changes an activity's items or which of its bars are plain and shown.
    struct ListedPlainBars {
        UInt activity = 0;
        std::vector<UInt> bars;
    };
    // The listing shared by the tables of an update (a group's summary is entered by its table
    // and its activity's bars taken by its parent's); not owned.
    void shareListedPlainBars(ListedPlainBars* listed) { mListedPlain = listed ? listed : &mOwnListed; }
    ListedPlainBars* listedPlainBars() { return mListedPlain; }

private:
    struct Set {
        // False: no bar has reached the set since the table was made or cleared.
        bool used = false;
        CalculatorSet calculators;
    };
    CalculatorSet& set(Long key);
    // The entry of a summary bar with its values of the layout as it holds them (none without a
    // stored reader).
    SummaryBarEntry storedEntry(UInt bar);
    // The set of the bar's style, marked used.
    CalculatorSet& styleSetOf(UInt bar);
    // Takes one bar of a group that is neither a summary bar nor hidden.
    void takeBar(UInt bar);
    // Bars fields 62 and 63 recomputed, 61, 60 and 64 set to 0, after a summary bar was written.
    void finishSummaryBar(UInt bar);
    void clearConstraint(UInt bar);

    IEngineDocument* mDocument;
    const CalculatorSet* mPrototypes;
    std::vector<UInt> mMilestoneBars;
    std::map<Long, Set> mSets;
    // The set of all bars, which every bar taken reaches: its node stays where it was made.
    Set* mMaster = nullptr;
    // One bar's values, read once for both the master set and the bar's style set.
    CalculatorSet mBar;
    // The style set of the last bar taken; bars of a group mostly share a few styles.
    Long mLastStyle = kMasterSet;
    CalculatorSet* mLastStyleSet = nullptr;
    bool mStyleSets = true;
    IBarValueReader* mReader = nullptr;
    IBarValueReader* mStoredReader = nullptr;
    // A summary bar's stored moments and numbers, as the stored reader gives them.
    std::vector<rMoment> mStoredMoments;
    std::vector<Double> mStoredNumbers;
    // Where the entry of the summary bar under way finds them.
    SummaryBarValues mStoredValues;
    // One bar's values, as the reader gives them.
    std::vector<Double> mNumbers;
    std::vector<rMoment> mMoments;
    // Reused by enter: the listing of the activity's summary bars.
    SummaryBarList mListed;
    std::vector<ListedBar> mListedMilestones;
    // The table's own listing of plain bars, unless it shares the update's.
    ListedPlainBars mOwnListed;
    ListedPlainBars* mListedPlain = &mOwnListed;
};
