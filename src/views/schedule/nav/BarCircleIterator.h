// Steps through the bars of one row in date order, forwards or backwards, wrapping at both ends:
// the go-to-bar command of the Gantt and resource views. Each bar gives one entry per component
// that has dates (scheduled, revised, actual), and the position is 1-based.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cVPlnDB;

class BarCircleIterator {
public:
    enum SortOrder : Long { kUnsorted = 0, kByStart = 1, kByFinish = 2 };

    struct Bar {
        Long kind = 0;  // 1 scheduled, 2 revised, 3 actual dates
        Long bar = 0;   // record id in the bars file
        rMoment start{0, 0};
        rMoment finish{0, 0};
    };

    // Orders two entries by the sort order; with any other order none comes first.
    class BarSorter {
    public:
        explicit BarSorter(SortOrder order) : mOrder(order) {}
        bool operator()(const Bar& a, const Bar& b) const;

    private:
        SortOrder mOrder;
    };

    BarCircleIterator() = default;
    virtual ~BarCircleIterator();
    BarCircleIterator(const BarCircleIterator&) = delete;
    BarCircleIterator& operator=(const BarCircleIterator&) = delete;

    void init(cVPlnDB* document, Long recordId, SortOrder order);
    // Reloads the list and keeps the position within it.
    void validate();
    Long begin() const { return 1; }
    // The count of entries; an empty list counts as 1.
    Long end() const;
    bool getNextBar(Bar& bar);
    bool getPrevBar(Bar& bar);
    // Throws VADIZ::cZOVException outside 1 to end(), changing nothing.
    void setPosition(Long position);
    Long getPosition() const { return mPosition; }
    Long getRecordId() const { return mRecordId; }
    void getMoments(Long bar, rMoment& schedStart, rMoment& schedFinish, rMoment& revStart,
                    rMoment& revFinish, rMoment& actStart, rMoment& actFinish) const;
    template <class Sorter>
    void sort(Sorter& sorter);

    const std::vector<Bar>& entries() const { return mBars; }

protected:
    virtual void loadBarList() {}
    // Appends the entries of one bar; none when its scheduled start is empty.
    void appendBar(UInt bar);
    void sortBars();

    cVPlnDB* mDocument = nullptr;
    Long mRecordId = 0;
    SortOrder mSortOrder = kUnsorted;
    std::vector<Bar> mBars;
    Long mPosition = 1;
};

// The bars of an activity, from its item table in table order.
class ScheduleBarCircleIterator : public BarCircleIterator {
protected:
    void loadBarList() override;
};

// The bars a resource is assigned to, in the order of its assignment table.
class ResourceBarCircleIterator : public BarCircleIterator {
protected:
    void loadBarList() override;
};
