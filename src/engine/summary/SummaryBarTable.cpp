/*
 * Gathers the plain bars of one outline group into parallel sets of calculators and writes the
 * results into the summary bars of the group's activity. addBars feeds the master set and then the
 * milestone list or a style set, and addCalculators folds in the sets of a nested group. enter
 * calculates the used sets, reuses or creates their summary bars and deletes or hides the listed
 * ones left over. clear has to run before the table serves another group.
 */
#include "engine/summary/SummaryBarTable.h"

#include "engine/IEngineDocument.h"
#include "engine/summary/ISummaryCalculator.h"

namespace {

constexpr Int kBitSummary = 4;
constexpr Int kBitHidden = 8;
constexpr Int kBitMaster = 16;
constexpr Int kBitDisplayable = 64;

}  // namespace

// The master set is made through the map, because mMaster is still null at that point. Its key -1
// sorts ahead of non-negative style keys, which enter depends on when it stops after the first
// set.
SummaryBarTable::SummaryBarTable(IEngineDocument* document, bool, const CalculatorSet* prototypes)
    : mDocument(document), mPrototypes(prototypes) {
    set(kMasterSet);
    mMaster = &mSets.find(kMasterSet)->second;
    buildColumnCalculatorTable(mBar);
}

SummaryBarTable::~SummaryBarTable() = default;

SummaryBarTable::CalculatorSet& SummaryBarTable::set(Long key) {
    if (key == kMasterSet && mMaster) {
        mMaster->used = true;
        return mMaster->calculators;
    }
    auto it = mSets.find(key);
    if (it == mSets.end()) {
        it = mSets.emplace(key, Set{}).first;
        buildColumnCalculatorTable(it->second.calculators);
    }
    it->second.used = true;
    return it->second.calculators;
}

void SummaryBarTable::useReader(IBarValueReader* reader, IBarValueReader* stored, size_t numbers,
                                size_t moments) {
    mReader = reader;
    mStoredReader = stored;
    mStoredMoments.assign(moments, rMoment{NilL, NilI});
    mStoredNumbers.assign(numbers, NilD);
    mNumbers.assign(numbers, NilD);
    mMoments.assign(moments, rMoment{NilL, NilI});
}

// The values sit in a member because the entry is given their address: the next call overwrites
// them, so one entry has to be finished before another is asked for.
SummaryBarEntry SummaryBarTable::storedEntry(UInt bar) {
    if (!mStoredReader) return SummaryBarEntry(*mDocument, bar);
    IBarValueReader::ColumnView view;
    mStoredValues = SummaryBarValues{mStoredNumbers.data(), mStoredMoments.data()};
    if (mStoredReader->viewBar(bar, mStoredNumbers.data(), mStoredMoments.data(), view))
        mStoredValues = SummaryBarValues{view.numbers, nullptr, view.stride, view.days, view.minutes};
    return SummaryBarEntry(*mDocument, bar, &mStoredValues);
}

void SummaryBarTable::clear() {
    mListedPlain->activity = 0;
    for (auto& [key, s] : mSets) {
        if (!s.used) continue;
        for (auto& c : s.calculators) c->reset();
        s.used = false;
    }
    // The master set stays in use even for a group without bars; enter would otherwise skip it,
    // and with it the break that keeps the style sets out.
    mMaster->used = true;
    mMilestoneBars.clear();
    // Makes styleSetOf go through set again, which marks the set used. If one group ended on style
    // 5 and the next began on it, the kept pointer would fill a set still marked unused, and
    // enter, addCalculators and the next clear would all pass over it.
    mLastStyleSet = nullptr;
}

// Clones in the order of the prototypes: merging pairs calculators by index and casts without a
// check, so the order must be the same in each set. Without prototypes the set stays empty and
// enter writes nothing for it.
void SummaryBarTable::buildColumnCalculatorTable(CalculatorSet& target) const {
    if (!mPrototypes) return;
    target.reserve(target.size() + mPrototypes->size());
    for (const auto& p : *mPrototypes) target.emplace_back(p->clone());
}

// Uses the shared listing when it is for this activity, else reads the item lines. Activity 0
// stands for no listing and so matches none.
void SummaryBarTable::addBars(UInt activity) {
    const bool known = activity != 0 && activity == mListedPlain->activity;
    mListedPlain->activity = 0;
    if (known) {
        for (UInt bar : mListedPlain->bars) takeBar(bar);
        return;
    }
    Long count = 0;
    const rRowItemTL* lines = mDocument->getActivityItemLines(activity, count);
    for (Long i = 0; i < count; ++i) {
        if (lines[i].file != 1) continue;
        const UInt bar = lines[i].id;
        if (mDocument->VPlnDB_BarBits(bar) & (kBitSummary | kBitHidden)) continue;
        takeBar(bar);
    }
}

// Each bar reaches the master set. After that a milestone bar is remembered for a summary bar of
// its own in enter, and another bar goes into the set of its style if style sets are kept.
void SummaryBarTable::takeBar(UInt bar) {
    CalculatorSet& all = mMaster->calculators;
    const size_t n = mBar.size();
    if (mReader) {
        // Taking the gathered values into both sets gives what merging a one-bar
        // accumulator gives, to the bit: each member adds the same value to its own.
        IBarValueReader::ColumnView view;
        SummaryBarValues values{mNumbers.data(), mMoments.data()};
        if (mReader->viewBar(bar, mNumbers.data(), mMoments.data(), view))
            values = SummaryBarValues{view.numbers, nullptr, view.stride, view.days, view.minutes};
        for (size_t k = 0; k < n; ++k) all[k]->addValues(values);
        if (mDocument->isMilestoneBarStyle(bar)) {
            mMilestoneBars.push_back(bar);
            return;
        }
        if (!mStyleSets) return;
        CalculatorSet& styleSet = styleSetOf(bar);
        for (size_t k = 0; k < n; ++k) styleSet[k]->addValues(values);
        return;
    }
    // Merging a one-bar accumulator gives what taking the bar gives, to the bit.
    for (auto& c : mBar) {
        // The values of the bar taken before may still be in mBar, so the reset comes first.
        c->reset();
        c->addBar(*mDocument, bar);
    }
    for (size_t k = 0; k < n; ++k) all[k]->add(*mBar[k]);
    if (mDocument->isMilestoneBarStyle(bar)) {
        mMilestoneBars.push_back(bar);
        return;
    }
    if (!mStyleSets) return;
    CalculatorSet& styleSet = styleSetOf(bar);
    for (size_t k = 0; k < n; ++k) styleSet[k]->add(*mBar[k]);
}

SummaryBarTable::CalculatorSet& SummaryBarTable::styleSetOf(UInt bar) {
    UInt style = 0;
    mDocument->getBarStyleID(bar, style);
    if (!mLastStyleSet || mLastStyle != Long(style)) {
        mLastStyleSet = &set(Long(style));
        mLastStyle = Long(style);
    }
    return *mLastStyleSet;
}

// The parent's set is made on demand, so a style met only in the nested group is still carried
// upward. The child's milestone bars are not passed on.
void SummaryBarTable::addCalculators(const SummaryBarTable& child) {
    for (const auto& [key, childSet] : child.mSets) {
        if (!childSet.used) continue;
        CalculatorSet& own = set(key);
        const size_t n = std::min(own.size(), childSet.calculators.size());
        for (size_t i = 0; i < n; ++i) own[i]->add(*childSet.calculators[i]);
    }
}

void SummaryBarTable::getSummaryBarIDList(UInt activity, SummaryBarList& summaryBars,
                                          std::vector<ListedBar>& milestones) {
    summaryBars.clear();
    milestones.clear();
    mListedPlain->activity = 0;
    mListedPlain->bars.clear();
    std::vector<UInt> extraMasters;
    Long count = 0;
    const rRowItemTL* lines = mDocument->getActivityItemLines(activity, count);
    for (Long i = 0; i < count; ++i) {
        if (lines[i].file != 1) continue;
        const UInt bar = lines[i].id;
        const Int bits = mDocument->VPlnDB_BarBits(bar);
        if (!(bits & kBitSummary)) {
            if (!(bits & kBitHidden)) mListedPlain->bars.push_back(bar);
            continue;
        }
        const bool master = bits & kBitMaster;
        if (!master && mDocument->isMilestoneBarStyle(bar)) {
            milestones.push_back(ListedBar{bar, false});
        } else if (!master) {
            UInt style = 0;
            mDocument->getBarStyleID(bar, style);
            summaryBars.put(style, ListedBar{bar, false});
        } else if (!summaryBars.contains(kMasterKey)) {
            summaryBars.put(kMasterKey, ListedBar{bar, false});
        } else {
            extraMasters.push_back(bar);
        }
    }
    // The listing is declared valid once it is complete. If duplicate masters are deleted below,
    // deleteBar forgets it again and addBars reads the item lines afresh.
    mListedPlain->activity = activity;
    // Deleting changes the item lines, so only once the walk over them is done.
    for (UInt bar : extraMasters) deleteBar(bar, true);
}

bool SummaryBarTable::createSummaryBar(UInt activity, UInt style, bool master, UInt& bar) {
    mListedPlain->activity = 0;
    bar = mDocument->createSummaryBar(activity, style, master);
    if (bar != 0 && mStoredReader) mStoredReader->barWritten(bar);
    return bar != 0;
}

void SummaryBarTable::deleteBar(UInt bar, bool force) {
    mListedPlain->activity = 0;
    if (bar == 0) return;
    if (!force && mDocument->isMasterSummaryBar(bar) && !mDocument->isMilestoneBarStyle(bar)) {
        mDocument->hideBar(bar, true);
        // The bits are read after hideBar, so the write starts from what it left; 92 (64 + 16 + 8
        // + 4) becomes 28.
        const Int bits = mDocument->VPlnDB_BarBits(bar);
        if (bits & kBitDisplayable) mDocument->setBarBits(bar, Int(bits & ~kBitDisplayable));
        return;
    }
    mDocument->deleteBarRecord(bar);
}

UInt SummaryBarTable::getMasterSummaryBarStyleID(UInt activity) const {
    rSummaryOptions options;
    mDocument->getActivitySummaryOptions(activity, options);
    return options.sumBarStyle;
}

UInt SummaryBarTable::getMilestoneBarStyleID(UInt activity) const {
    rSummaryOptions options;
    mDocument->getActivitySummaryOptions(activity, options);
    return options.sumMilestoneStyle;
}

void SummaryBarTable::finishSummaryBar(UInt bar) {
    static constexpr UInt kRecomputed[] = {62, 63};
    mDocument->updateBarCalculationValues(bar, kRecomputed, 2);
    // Written only where the bar does not hold the 0 already: an update rewrites every summary bar.
    static constexpr UInt kZeroed[] = {61, 60, 64};
    mDocument->zeroBarShortValues(bar, kZeroed, 3);
}

void SummaryBarTable::clearConstraint(UInt bar) {
    mDocument->setConstraintMoment(bar, rMoment{NilL, NilI});
    mDocument->setConstraintType(bar, 0);
}

// Works in three steps: the used sets, the milestone bars, then the removal of listed bars that no
// result claimed, as told by their used flag. The sets are calculated but not reset, so a parent
// table can still merge them with addCalculators.
void SummaryBarTable::enter(UInt activity, const rSummaryOptions* known) {
    mListedPlain->activity = 0;
    rSummaryOptions options;
    if (known)
        options = *known;
    else
        mDocument->getActivitySummaryOptions(activity, options);
    const bool showSummaries = mDocument->isShowSummaryBars();

    SummaryBarList& listed = mListed;
    std::vector<ListedBar>& listedMilestones = mListedMilestones;
    getSummaryBarIDList(activity, listed, listedMilestones);

    for (auto& [key, s] : mSets) {
        if (!s.used) continue;
        CalculatorSet& calculators = s.calculators;
        if (!calculators.empty()) {
            // The first calculator speaks for the whole set: if it is empty no bar is written, and
            // a summary bar that exists stays unclaimed and is removed at the end.
            calculators.front()->calculate();
            if (!calculators.front()->isEmpty()) {
                const bool master = key == kMasterSet;
                const UInt style = master ? options.sumBarStyle : UInt(key);
                const UInt listKey = master ? kMasterKey : UInt(key);
                UInt bar = 0;
                if (ListedBar* found = listed.find(listKey)) {
                    bar = found->bar;
                    found->used = true;
                } else if (createSummaryBar(activity, style, master, bar)) {
                    // Listed as used at once, or the last loop would delete the bar just made.
                    listed.put(listKey, ListedBar{bar, true});
                }
                if (bar != 0) {
                    UInt current = 0;
                    mDocument->getBarStyleID(bar, current);
                    if (current != style) mDocument->setBarStyleID(bar, style);
                    const bool hidden = master ? (options.masterBar != 2 || !showSummaries) : !showSummaries;
                    const Int bits = mDocument->VPlnDB_BarBits(bar);
                    // Written only if the hidden bit is wrong or the displayable bit is missing:
                    // bits 12 of a bar to be shown become 68 (12 without 8, plus 64).
                    if (bool(bits & kBitHidden) != hidden || !(bits & kBitDisplayable)) {
                        Int next = Int((bits & ~kBitHidden) | kBitDisplayable);
                        if (hidden) next = Int(next | kBitHidden);
                        mDocument->setBarBits(bar, next);
                    }
                    if (!master) clearConstraint(bar);
                    // One entry serves all calculators of the bar, so its calendar is looked up
                    // once for them.
                    SummaryBarEntry entry = storedEntry(bar);
                    for (auto& c : calculators) {
                        c->calculate();
                        c->enterWith(*mDocument, bar, entry);
                    }
                    finishSummaryBar(bar);
                }
            }
        }
        // The first set is the master. Unless perStyle is 2 the style sets are not entered, and
        // existing style summary bars are deleted below as unused.
        if (options.perStyle != 2) break;
    }

    if (options.milestone == 2 && !mMilestoneBars.empty()) {
        // Every calculator of mBar is reset after use.
        CalculatorSet& fresh = mBar;
        for (auto& c : fresh) c->reset();
        size_t unusedFromBack = listedMilestones.size();
        for (UInt child : mMilestoneBars) {
            UInt style = options.sumMilestoneStyle;
            if (options.milestoneStyle == 1) mDocument->getBarStyleID(child, style);
            UInt bar = 0;
            if (unusedFromBack > 0) {
                // Listed milestone summary bars are reused from the back: with three listed and
                // two milestone bars, the third and second are rewritten and the first is deleted
                // below.
                ListedBar& reuse = listedMilestones[--unusedFromBack];
                reuse.used = true;
                bar = reuse.bar;
            } else if (!createSummaryBar(activity, style, false, bar)) {
                continue;
            }
            UInt current = 0;
            mDocument->getBarStyleID(bar, current);
            if (current != style) mDocument->setBarStyleID(bar, style);
            const Int bits = mDocument->VPlnDB_BarBits(bar);
            // True when the bar is hidden although summaries are shown, or visible although they
            // are not; the bit is then flipped.
            if (bool(bits & kBitHidden) == showSummaries)
                mDocument->setBarBits(bar, showSummaries ? Int(bits & ~kBitHidden) : Int(bits | kBitHidden));
            SummaryBarEntry entry = storedEntry(bar);
            for (auto& c : fresh) {
                // The calculator holds just this one bar, so the child's values pass through it
                // into the summary bar; the reset empties it for the next milestone.
                c->addBar(*mDocument, child);
                c->calculate();
                c->enterWith(*mDocument, bar, entry);
                c->reset();
            }
            finishSummaryBar(bar);
            clearConstraint(bar);
        }
    }

    // What is unused here got no result or is turned off by the options. As force is false, an
    // unused master summary bar without a milestone style is hidden instead.
    for (const ListedBar& m : listedMilestones)
        if (!m.used) deleteBar(m.bar, false);
    for (const auto& [key, entry] : listed)
        if (!entry.used) deleteBar(entry.bar, false);
}

void SummaryBarTable::deleteSummaryBars(UInt activity) {
    mListedPlain->activity = 0;
    mListedPlain->bars.clear();
    // Mostly an activity of bars that are no summary bars: nothing to delete, and the bars the
    // walk takes next are known.
    Long count = 0;
    const rRowItemTL* lines = mDocument->getActivityItemLines(activity, count);
    bool summaries = false;
    // Stops at the first summary bar, as the listing built so far is then incomplete and is
    // dropped for a full one.
    for (Long i = 0; i < count && !summaries; ++i) {
        if (lines[i].file != 1) continue;
        const Int bits = mDocument->VPlnDB_BarBits(lines[i].id);
        if (bits & kBitSummary)
            summaries = true;
        else if (!(bits & kBitHidden))
            mListedPlain->bars.push_back(lines[i].id);
    }
    if (!summaries) {
        mListedPlain->activity = activity;
        return;
    }
    mListedPlain->bars.clear();
    SummaryBarList listed;
    std::vector<ListedBar> milestones;
    getSummaryBarIDList(activity, listed, milestones);
    for (const auto& [key, entry] : listed) deleteBar(entry.bar, false);
    for (const ListedBar& m : milestones) deleteBar(m.bar, true);
}
