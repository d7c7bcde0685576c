// The order in which the scheduling pass takes the bars of a document, and so the links it
// leaves out. The pass and the critical paths both follow it: they leave out one set of links.
#pragma once

#include <vector>

#include "core/cTypes.h"

class IEngineDocument;
struct rPredLinkTL;
struct rSuccLinkTL;

class ScheduleTaskOrder {
public:
    // One bar's stored link lines, where the document holds them.
    // One for every bar id: the pointers first, with no room between.
    struct LinkLines {
        const rPredLinkTL* predecessors = nullptr;
        const rSuccLinkTL* successors = nullptr;
        Long predecessorCount = 0;
        Long successorCount = 0;
    };

    // Every non-summary bar in use, each after all its bar predecessors: depth first over the
    // predecessor lines from the bars without successors in ascending id, then from the bars
    // left (those whose successors all lie outside the pass, or that sit on a cycle). bars gets
    // the order, position one entry per id up to the highest: the bar's place plus one, 0 for
    // a bar outside the pass.
    static void Build(IEngineDocument* document, std::vector<UInt>& bars, std::vector<Long>& position);
    // The same, and lines gets each bar's link lines by id (empty for a bar outside the pass),
    // each read once: the pass takes its links from them while nothing is written.
    static void Build(IEngineDocument* document, std::vector<UInt>& bars, std::vector<Long>& position,
                      std::vector<LinkLines>& lines);
    // The same, and inUse gets for each id up to the highest 0 where it is not in use, as the
    // document's getBarsInUse gives it, and another value where it is.
    static void Build(IEngineDocument* document, std::vector<UInt>& bars, std::vector<Long>& position,
                      std::vector<LinkLines>& lines, std::vector<unsigned char>& inUse);
    // Whether the pass leaves out a link between bars at these positions (0: outside the pass):
    // one that names a bar outside the pass, or runs against the order and so closes a cycle.
    static bool LeavesOut(Long fromPosition, Long toPosition) {
        return fromPosition == 0 || toPosition == 0 || toPosition <= fromPosition;
    }

    // Keeps the link lines it read and which ids are in use: nothing may be written while the
    // order is used.
    void build(IEngineDocument* document) { Build(document, mBars, mPosition, mLines, mInUse); }
    const std::vector<UInt>& getBars() const { return mBars; }
    Long positionOf(UInt bar) const { return bar < mPosition.size() ? mPosition[bar] : 0; }
    bool leavesOut(UInt from, UInt to) const { return LeavesOut(positionOf(from), positionOf(to)); }
    // The link lines of a bar of the pass as the document gave them; null for another bar.
    const LinkLines* linesOf(UInt bar) const { return positionOf(bar) != 0 ? &mLines[bar] : nullptr; }
    // As the document's isBarInUse, for an id up to the highest when the order was built.
    bool isInUse(UInt bar) const { return bar < mInUse.size() && mInUse[bar] != 0; }

private:
    std::vector<UInt> mBars;
    std::vector<Long> mPosition;
    std::vector<LinkLines> mLines;
    // Not 0 where in use (the walk's marks).
    std::vector<unsigned char> mInUse;
};
