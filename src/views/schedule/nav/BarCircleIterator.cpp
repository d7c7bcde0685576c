/*
 * Builds a flat list of dated entries for one row and moves a 1-based position around it in a
 * circle. Loading is left to the subclasses: each empties the list, collects bar ids from the
 * document, appends up to three entries per bar and then sorts. Loading does not touch the
 * position, so init sets it to 1 and validate pulls it back into range. Call init before stepping;
 * until then there is no document and the list stays empty.
 */
#include "views/schedule/nav/BarCircleIterator.h"

#include <algorithm>

#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"

// Equal moments compare as false both ways, which std::sort requires of its ordering.
bool BarCircleIterator::BarSorter::operator()(const Bar& a, const Bar& b) const {
    if (mOrder == kByStart) return cDateTime::DateTime_Compare_Moment(a.start, b.start) == -1;
    if (mOrder == kByFinish) return cDateTime::DateTime_Compare_Moment(a.finish, b.finish) == -1;
    return false;
}

template <class Sorter>
void BarCircleIterator::sort(Sorter& sorter) {
    // std::sort does not keep the order of equal entries, so bars with the same date may come out
    // in either order. The lambda holds the sorter by reference, so it is not copied.
    std::sort(mBars.begin(), mBars.end(), [&](const Bar& a, const Bar& b) { return sorter(a, b); });
}
// The template's body is in this source file, so a sorter type used from elsewhere needs its own
// instantiation here.
template void BarCircleIterator::sort<BarCircleIterator::BarSorter>(BarSorter&);

BarCircleIterator::~BarCircleIterator() = default;

void BarCircleIterator::init(cVPlnDB* document, Long recordId, SortOrder order) {
    mDocument = document;
    mRecordId = recordId;
    mSortOrder = order;
    loadBarList();
    // Stepping moves before it reads: with three entries, the first getNextBar after init gives
    // entry 2 and the first getPrevBar gives entry 3.
    mPosition = 1;
}

void BarCircleIterator::validate() {
    loadBarList();
    // end() is at least 1, so the clamp's bounds stay in order even for an empty list.
    mPosition = std::clamp<Long>(mPosition, 1, end());
}

Long BarCircleIterator::end() const { return mBars.empty() ? 1 : Long(mBars.size()); }

bool BarCircleIterator::getNextBar(Bar& bar) {
    const Long p = mPosition;
    mPosition = p + 1;
    // From the last entry or beyond, the step wraps to 1; a single entry therefore returns itself
    // each time.
    if (p >= end()) {
        mPosition = 1;
    } else if (p < 0) {
        bar = Bar();
        return false;
    }
    // The empty test is needed because end() is 1 for an empty list, so position 1 would pass the
    // range test alone.
    if (mPosition <= end() && !mBars.empty()) {
        bar = mBars[size_t(mPosition - 1)];
        return true;
    }
    bar = Bar();
    return false;
}

bool BarCircleIterator::getPrevBar(Bar& bar) {
    const Long p = mPosition;
    mPosition = p - 1;
    if (p < 2) mPosition = end();
    if (mPosition > 0 && mPosition <= end() && !mBars.empty()) {
        bar = mBars[size_t(mPosition - 1)];
        return true;
    }
    bar = Bar();
    return false;
}

void BarCircleIterator::setPosition(Long position) {
    if (position < 1 || position > end())
        throw VADIZ::cZOVException("BarCircleIterator::setPosition: i_position exceeds bounds", __FILE__,
                                   __LINE__);
    mPosition = position;
}

void BarCircleIterator::getMoments(Long bar, rMoment& ss, rMoment& sf, rMoment& rs, rMoment& rf, rMoment& as,
                                   rMoment& af) const {
    // Cleared before the document test, so without a document the caller gets empty moments and no
    // leftovers.
    ss.clear(), sf.clear(), rs.clear(), rf.clear(), as.clear(), af.clear();
    if (!mDocument) return;
    mDocument->VPlnDB_Get_Bar_Sched_Moms(UInt(bar), &ss, &sf);
    mDocument->VPlnDB_Get_Bar_Revised_Moms(UInt(bar), &rs, &rf);
    mDocument->VPlnDB_Get_Bar_Actual_Moms(UInt(bar), &as, &af);
}

void BarCircleIterator::appendBar(UInt bar) {
    rMoment ss, sf, rs, rf, as, af;
    getMoments(bar, ss, sf, rs, rf, as, af);
    // The scheduled start decides for the whole bar: without it, revised and actual dates are
    // dropped too. A bar with scheduled and actual dates but no revised start gives two entries,
    // kinds 1 and 3.
    if (cDateTime::DateTime_Empty_Moment(ss)) return;
    mBars.push_back({1, Long(bar), ss, sf});
    if (!cDateTime::DateTime_Empty_Moment(rs)) mBars.push_back({2, Long(bar), rs, rf});
    if (!cDateTime::DateTime_Empty_Moment(as)) mBars.push_back({3, Long(bar), as, af});
}

void BarCircleIterator::sortBars() {
    // Leaves the entries in the order they were appended, which is the table's order.
    if (mSortOrder == kUnsorted) return;
    BarSorter sorter(mSortOrder);
    sort(sorter);
}

void ScheduleBarCircleIterator::loadBarList() {
    mBars.clear();
    if (!mDocument) return;
    Long count = 0;
    const rRowItemTL* lines = mDocument->getActivityItemLines(UInt(mRecordId), count);
    // Copied first: the lines point into the record, which reading the bars' dates may move.
    std::vector<UInt> bars;
    // A null table gives no bars, and items of other files in the activity's lines are skipped.
    for (Long i = 0; lines && i < count; ++i)
        if (lines[i].file == 1) bars.push_back(lines[i].id);
    for (UInt bar : bars) appendBar(bar);
    sortBars();
}

void ResourceBarCircleIterator::loadBarList() {
    mBars.clear();
    if (!mDocument || !mDocument->getAssignDB()) return;
    cRsrcAssTbl* table = mDocument->getAssignDB()->getAssignedTasks(mRecordId);
    if (!table) return;
    // The table's lines count from 1, and the last one is included.
    for (Long line = 1; line <= table->mNumLines; ++line) appendBar(table->RsrcAssTbl_RsrcAssTL(line).bar);
    sortBars();
}
