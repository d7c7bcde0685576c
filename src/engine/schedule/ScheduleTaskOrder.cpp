#include "engine/schedule/ScheduleTaskOrder.h"

#include "engine/IEngineDocument.h"
#include "engine/links/rLink.h"

void ScheduleTaskOrder::Build(IEngineDocument* document, std::vector<UInt>& bars,
                              std::vector<Long>& position) {
    std::vector<LinkLines> lines;
    Build(document, bars, position, lines);
}

void ScheduleTaskOrder::Build(IEngineDocument* document, std::vector<UInt>& bars, std::vector<Long>& position,
                              std::vector<LinkLines>& lines) {
    std::vector<unsigned char> inUse;
    Build(document, bars, position, lines, inUse);
}

void ScheduleTaskOrder::Build(IEngineDocument* document, std::vector<UInt>& bars, std::vector<Long>& position,
                              std::vector<LinkLines>& lines, std::vector<unsigned char>& inUse) {
    bars.clear();
    position.clear();
    lines.clear();
    inUse.clear();
    if (!document) return;
    const UInt highest = document->getHighestBarId();
    document->getBarsInUse(inUse);
    inUse.resize(size_t(highest) + 1, 0);
    position.assign(size_t(highest) + 1, 0);
    bars.reserve(size_t(highest) + 1);
    lines.assign(size_t(highest) + 1, LinkLines{});

    // The walk marks the ids in use in place: 0 not in use, 1 not yet visited, 2 on the walk's
    // stack, 3 placed, 4 in use and not a task.
    std::vector<unsigned char>& state = inUse;
    for (UInt id = 1; id <= highest && id != 0; ++id) {
        if (!state[id]) continue;
        if (document->isSummaryBar(id)) {
            state[id] = 4;
            continue;
        }
        state[id] = 1;
        LinkLines& l = lines[id];
        l.predecessors = document->getPredecessorLines(id, l.predecessorCount);
        l.successors = document->getSuccessorLines(id, l.successorCount);
    }

    struct Frame {
        UInt bar;
        const rPredLinkTL* lines;
        Long count;
        Long next;
    };
    std::vector<Frame> stack;
    // With a stack of its own: a chain of 65,535 bars needs no deep recursion. A predecessor
    // still on the stack closes a cycle and is passed over; its link then runs against the order.
    auto visit = [&](UInt root) {
        state[root] = 2;
        stack.push_back({root, lines[root].predecessors, lines[root].predecessorCount, 0});
        while (!stack.empty()) {
            Frame& f = stack.back();
            bool pushed = false;
            while (f.next < f.count) {
                const rPredLinkTL& line = f.lines[f.next++];
                if (line.file != 1 || line.id > highest || state[line.id] != 1) continue;
                const UInt p = line.id;
                state[p] = 2;
                stack.push_back({p, lines[p].predecessors, lines[p].predecessorCount, 0});
                pushed = true;
                break;
            }
            if (pushed) continue;
            const UInt done = f.bar;
            stack.pop_back();
            bars.push_back(done);
            position[done] = Long(bars.size());
            state[done] = 3;
        }
    };
    for (UInt id = 1; id <= highest && id != 0; ++id) {
        if (state[id] == 1 && lines[id].successorCount == 0) visit(id);
    }
    for (UInt id = 1; id <= highest && id != 0; ++id)
        if (state[id] == 1) visit(id);
}
