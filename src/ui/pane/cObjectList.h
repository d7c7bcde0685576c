// An owning list of object pointers in order, with 1-based positions.
#pragma once

#include <vector>

#include "core/cTypes.h"

namespace VADIZ {

template <class T>
class cObjectList {
public:
    cObjectList() = default;
    cObjectList(const cObjectList&) = delete;
    cObjectList& operator=(const cObjectList&) = delete;
    ~cObjectList() { DeleteAll(); }

    // Position 0 or past the end appends and answers the new count; otherwise the item goes
    // before the one at the position and the position is answered.
    Long AddItem(T item, Long position) {
        if (position <= 0 || position > Count()) {
            mItems.push_back(item);
            return Count();
        }
        mItems.insert(mItems.begin() + (position - 1), item);
        return position;
    }
    // Deletes the object at the position; the new count.
    Long DeleteItem(Long position) {
        if (position >= 1 && position <= Count()) {
            T item = mItems[position - 1];
            mItems.erase(mItems.begin() + (position - 1));
            delete item;
        }
        return Count();
    }
    // Deletes every object; the former count.
    Long DeleteAll() {
        Long n = Count();
        std::vector<T> items;
        items.swap(mItems);
        for (T item : items) delete item;
        return n;
    }
    // Takes the first occurrence out without deleting it; the new count.
    Long RemoveItem(T item) {
        for (auto it = mItems.begin(); it != mItems.end(); ++it)
            if (*it == item) {
                mItems.erase(it);
                break;
            }
        return Count();
    }

    Long Count() const { return Long(mItems.size()); }
    // The item at a 1-based position, null outside.
    T GetItem(Long position) const {
        return position >= 1 && position <= Count() ? mItems[position - 1] : T();
    }
    typename std::vector<T>::const_iterator begin() const { return mItems.begin(); }
    typename std::vector<T>::const_iterator end() const { return mItems.end(); }

private:
    std::vector<T> mItems;
};

}  // namespace VADIZ
