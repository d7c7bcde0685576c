// Which display lines of a Gantt view can draw into which others: a line's timeline draws the
// links into and out of its bars, the leaders of its items and of the items that point at its
// bars, and items not confined to their row, so it reaches from the first to the last line any
// of these touch. A paint visits the lines whose reach meets the lines shown, in display-line
// order, instead of every line of the document.
#pragma once

#include <vector>

#include "core/cTypes.h"

class cSchedSRE;

class GanttReachIndex {
public:
    // Brings the index up to date with the view's document, display lines and link setting;
    // rebuilds only when one of them changed since the last call.
    void Update(const cSchedSRE& view);
    // The display line of an activity, checked against the display table and brought up to date
    // when the document or the lines changed; 0 for none. Cheaper than Update for one look-up:
    // the lines are not compared with those the index was built on.
    Long CheckedLineOf(const cSchedSRE& view, UInt activity);
    // Lines first to last (widened by one for strokes that cross a row edge) and the lines
    // reaching into them, ascending, without repeats.
    void LinesReaching(Long first, Long last, std::vector<Long>* out) const;
    // The display line of an activity at the last update; 0 for none.
    Long LineOfActivity(UInt activity) const { return activity < mLineOf.size() ? mLineOf[activity] : 0; }
    Long Rebuilds() const { return mRebuilds; }
    // Lines whose reach goes past their neighbours.
    Long LongReaches() const { return Long(mSpans.size()); }

private:
    struct Span {
        Long line, lo, hi;
    };
    struct Key {
        const void* db = nullptr;
        ULong serial = 0;
        Long lines = 0;
        Long totalHeight = 0;
        bool links = false;
        bool operator==(const Key&) const = default;
    };
    Key KeyOf(const cSchedSRE& view) const;
    // Whether the display lines hold the records, in the order, that the index was built on.
    bool SameOrder(const cSchedSRE& view) const;
    void Build(const cSchedSRE& view);

    Key mKey;
    bool mBuilt = false;
    Long mRebuilds = 0;
    Long mNumLines = 0;
    std::vector<Long> mLineOf;  // by activity id
    std::vector<char> mOrder;   // the display lines' bytes at the last build
    std::vector<Span> mSpans;   // by lo
    // The highest hi of each block of kBlock spans, so that a query skips blocks ending above it;
    // the lo of each block's first span, and the highest hi of the blocks up to each, so that a
    // query finds its first and last blocks without reading the spans before or after them.
    std::vector<Long> mBlockHi;
    std::vector<Long> mBlockLo;
    std::vector<Long> mBlockHiSoFar;
    static constexpr size_t kBlock = 64;
};
