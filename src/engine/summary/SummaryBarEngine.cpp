#include "engine/summary/SummaryBarEngine.h"

#include <algorithm>
#include <set>

#include "engine/IEngineDocument.h"
#include "engine/calendar/WrkCalChainScope.h"
#include "engine/summary/ISummaryCalculator.h"
#include "engine/summary/SummaryBarTable.h"
#include "engine/summary/SummaryCalculators.h"

namespace {

// Custom fields whose values are text or dates although they lie in the numeric range.
bool IsExcludedColumnField(UInt field) {
    static constexpr UInt kFirsts[] = {1310, 1370, 1430, 1490, 1550, 1610, 1670};
    for (UInt first : kFirsts)
        if (field >= first && field <= first + 9) return true;
    return false;
}

// Restores the old-value recording however the update ends.
class OldValueRecordingOff {
public:
    explicit OldValueRecordingOff(IEngineDocument& document)
        : mDocument(document), mWasOn(document.VPlnDB_Recording_OldVals()) {
        if (mWasOn) mDocument.VPlnDB_Activate_OldValMgr(false, false);
    }
    ~OldValueRecordingOff() {
        if (mWasOn) mDocument.VPlnDB_Activate_OldValMgr(true, false);
    }

private:
    IEngineDocument& mDocument;
    bool mWasOn;
};

}  // namespace

SummaryBarEngine::SummaryBarEngine(IEngineDocument* document) : mDocument(document) {}

SummaryBarEngine::~SummaryBarEngine() = default;

void SummaryBarEngine::includeRow(Long row) {
    if (row <= 0 || row > 65535) return;
    const UInt r = UInt(row);
    mHighRow = std::max(mHighRow, r);
    if (mLowRow == 0 || r < mLowRow) mLowRow = r;
}

void SummaryBarEngine::handleModifiedBar(UInt bar, UInt) {
    if (bar == 0 || !mDocument) return;
    UInt activity = 0;
    mDocument->getBarActivityID(bar, activity);
    if (activity == 0) return;
    includeRow(mDocument->getActivityRowID(activity));
}

void SummaryBarEngine::handleActivityLevelChange(UInt activity) {
    if (activity == 0 || !mDocument) return;
    const Long row = mDocument->getActivityRowID(activity);
    if (row <= 0 || row > 65535) return;
    const UInt r = UInt(row);
    mHighRow = std::max(mHighRow, r);
    if (mLowRow == 0 || r <= mLowRow) {
        // Leaving a group at level 1 changes the summary of the row above.
        mLowRow = (r > 1 && mDocument->VPlnDB_Activity_Level(activity) <= 1) ? UInt(r - 1) : r;
    }
}

void SummaryBarEngine::handleBarSummaryOptionsModified(UInt activity) {
    if (activity == 0 || !mDocument) return;
    includeRow(mDocument->getActivityRowID(activity));
}

void SummaryBarEngine::handleModifiedActivity(UInt activity) {
    if (activity == 0 || !mDocument) return;
    includeRow(mDocument->getActivityRowID(activity));
}

Int SummaryBarEngine::activityLevel(UInt activity) const {
    const Int level = mDocument->VPlnDB_Activity_Level(activity);
    return level < 1 ? 1 : level;
}

void SummaryBarEngine::buildPrototypes() {
    mPrototypes.clear();
    mPrototypes.emplace_back(new StartFinishDurationSummaryCalculator(6, 7, 8, 9, 10));
    mPrototypes.emplace_back(new StartFinishDurationSummaryCalculator(1, 2, 3, 4, 5));
    mPrototypes.emplace_back(new ActualDatesDurationSummaryCalculator(11, 12, 13, 14, 15));
    mPrototypes.emplace_back(new StartFinishDurationSummaryCalculator(29, 30, 31, 32, 0));
    mPrototypes.emplace_back(new StartFinishDurationSummaryCalculator(33, 34, 35, 36, 0));
    const Int rollUp = mDocument->getPercentCompleteRollUp();
    if (rollUp == 1 || rollUp == 0) {
        std::unique_ptr<ISummaryCalculator> percent(
            rollUp == 1 ? static_cast<ISummaryCalculator*>(new WeightedAverageSummaryCalculator)
                        : new AverageSummaryCalculator);
        percent->initialize(16);
        mPrototypes.push_back(std::move(percent));
    }
    std::vector<UInt> fields = {22, 23, 45, 46, 47};
    std::vector<UInt> columns;
    mDocument->getScheduleColumnBarFields(columns);
    std::set<UInt> seen(fields.begin(), fields.end());
    for (UInt field : columns) {
        if (field < 66 || IsExcludedColumnField(field)) continue;
        // A column shown twice would only write the same value twice.
        if (seen.insert(field).second) fields.push_back(field);
    }
    auto& factory = SummaryBarCalculatorFactory::GetFactory();
    for (UInt field : fields) {
        Int type = mDocument->getFieldSummaryType(field);
        if (type < 1 || type > 8) type = 1;
        std::unique_ptr<ISummaryCalculator> c(factory.create(type));
        c->initialize(field);
        mPrototypes.push_back(std::move(c));
    }
}

void SummaryBarEngine::update(bool all) {
    if (!mDocument || !mDocument->hasScheduleViewModel()) return;
    try {
        OldValueRecordingOff recordingOff(*mDocument);
        // No calendar changes during the update: the durations of all summary bars share each
        // calendar's resolved chain.
        WrkCalChainScope chains;
        BarFieldsHeld barFields(*mDocument);
        mLastRow = mDocument->getLastRowID();
        Long low = mLowRow;
        Long high = mHighRow;
        if (all) {
            low = 0;
            high = mLastRow;
        }
        while (high < mLastRow && high > 0) {
            const UInt next = mDocument->getRowActivityID(high + 1);
            if (next == 0 || activityLevel(next) == 1) break;
            ++high;
        }
        if (high >= low && high > 0 && mDocument->getRowActivityID(high) != 0) {
            buildPrototypes();
            // Twice: the numbers taken from the bars first, then those only compared with what the
            // summary bars hold, after them; the bars of a group are read for the first ones only.
            SummaryValueLayout layout;
            for (auto& p : mPrototypes) p->layOutValues(layout);
            layout.closeTakenNumbers();
            for (auto& p : mPrototypes) p->layOutValues(layout);
            const std::vector<UInt> taken(layout.numberFields().begin(),
                                          layout.numberFields().begin() +
                                              std::ptrdiff_t(layout.takenNumbers()));
            mReader = mDocument->newBarValueReader(taken, layout.momentFields());
            mStoredReader = mDocument->newBarValueReader(layout.numberFields(), layout.momentFields());
            // A whole update reads most bars: in blocks. A summary bar is read once before its
            // values are written, unless it is made first.
            if (all) {
                mReader->readInBlocks();
                mStoredReader->readInBlocks();
            }
            mReadNumbers = layout.numberFields().size();
            mReadMoments = layout.momentFields().size();
            mRows.clear();
            // A partial update keeps the style sets: finding out would read every row above it.
            mStyleSets = !all || readRows(high);
            if (all) {
                // Each row that a deeper one follows is a summary: the most bars the walk makes
                // without style sets.
                Long summaries = 0;
                for (size_t row = 1; row + 1 < mRows.size(); ++row)
                    summaries += Long(mRows[row].first != 0 && mRows[row + 1].second > mRows[row].second);
                mDocument->expectNewBars(summaries);
            }
            mWalkDone = false;
            mKnownRow = 0;
            Long row = high;
            calculateSummaries(0, row, 0, low);
        }
    } catch (...) {
        // A failed update leaves what it wrote; the next one starts over.
    }
    mLowRow = mHighRow = 0;
    mTables.clear();
    mPrototypes.clear();
    mRows.clear();
    mReader.reset();
    mStoredReader.reset();
}

bool SummaryBarEngine::readRows(Long last) {
    mRows.assign(size_t(std::max<Long>(last, 0)) + 1, {0, 1});
    mRowOptions.resize(mRows.size());
    bool any = false;
    for (Long row = 1; row <= last; ++row) {
        const UInt activity = mDocument->getRowActivityID(row);
        rSummaryOptions& options = mRowOptions[size_t(row)];
        const Int level = mDocument->getActivityLevelAndSummaryOptions(activity, options);
        mRows[size_t(row)] = {activity, level < 1 ? Int(1) : level};
        // Row 0 and rows without an activity end the walk: they enter nothing.
        if (activity != 0 && options.perStyle == 2) any = true;
    }
    return any;
}

SummaryBarTable& SummaryBarEngine::tableAt(size_t depth) {
    if (depth >= mTables.size()) mTables.resize(depth + 1);
    if (!mTables[depth]) {
        mTables[depth] = std::make_unique<SummaryBarTable>(mDocument, false, &mPrototypes);
        mTables[depth]->useReader(mReader.get(), mStoredReader.get(), mReadNumbers, mReadMoments);
        mTables[depth]->keepStyleSets(mStyleSets);
        // One listing for all depths: a group's activity is listed where its summary is entered
        // and its bars are taken at the depth above.
        if (depth > 0 && mTables[0]) mTables[depth]->shareListedPlainBars(mTables[0]->listedPlainBars());
    } else
        mTables[depth]->clear();
    return *mTables[depth];
}

UInt SummaryBarEngine::unlistedRowActivity(Long row, Int& level) {
    if (row != mKnownRow || row <= 0) {
        mKnownRow = row;
        mKnownActivity = row > 0 ? mDocument->getRowActivityID(row) : 0;
        mKnownLevel = activityLevel(mKnownActivity);
    }
    level = mKnownLevel;
    return mKnownActivity;
}

void SummaryBarEngine::calculateSummaries(size_t depth, Long& row, Int parentLevel, Long low) {
    SummaryBarTable& table = tableAt(depth);
    // The last row is never a summary: its summary bars go.
    if (row == mLastRow) table.deleteSummaryBars(mDocument->getRowActivityID(row));
    while (row > 0 && !mWalkDone) {
        Int aLevel = 1;
        const UInt a = rowActivity(row, aLevel);
        if (aLevel >= 2) {
            table.addBars(a);
        } else if (row <= low) {
            mWalkDone = true;
            return;
        }
        --row;
        Int bLevel = 1;
        const UInt b = row > 0 ? rowActivity(row, bLevel) : 0;
        if (b == 0) {
            mWalkDone = true;
            return;
        }
        if (bLevel < aLevel) {
            table.enter(b, row > 0 && size_t(row) < mRows.size() ? &mRowOptions[size_t(row)] : nullptr);
            if (bLevel == parentLevel) return;
        } else if (bLevel > aLevel) {
            calculateSummaries(depth + 1, row, aLevel, low);
            table.addCalculators(*mTables[depth + 1]);
        } else {
            table.deleteSummaryBars(b);
        }
    }
}
