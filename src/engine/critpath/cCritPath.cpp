#include "engine/critpath/cCritPath.h"

#include <algorithm>

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "engine/IEngineDocument.h"
#include "engine/critpath/cPathTbl.h"
#include "engine/links/rLink.h"
#include "engine/schedule/ScheduleTaskOrder.h"

using ZOV::RetainPointer;

namespace {

uint32_t LegKey(UInt from, UInt to) { return uint32_t(from) << 16 | to; }

// Appends bar ids to a list of 16-bit lines in one step.
void AppendBars(cVLT* list, const std::vector<UInt>& bars) {
    if (!list || bars.empty() || list->mSizeLine != Int(sizeof(UInt))) return;
    const Long old = list->mNumLines;
    list->Set_NumLines(old + Long(bars.size()));
    if (list->mNumLines == old + Long(bars.size()))
        std::copy(bars.begin(), bars.end(), reinterpret_cast<UInt*>(list->L_Ptr(old + 1)));
}

}  // namespace

cCritPath::cCritPath(IEngineDocument* document) : mDocument(document) {}
cCritPath::~cCritPath() = default;

Int cCritPath::ObjectType() const { return kObjectType; }
cObj* cCritPath::NewSameClassObject() const { return new cCritPath(mDocument); }

Int cCritPath::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    return err ? err : CritPath_ApndTo_RWBf(stream);
}

Int cCritPath::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    return err ? err : CritPath_GetFrom_RWBf(stream);
}

// Body, version 2:
//   Int   version (2)
//   UInt  finish bar
//   Long  vertex count
//   Long  number of stored vertices, then for each, ascending by bar id: UInt bar id and the
//         cPathTbl body
// Version 1 had, after the vertex count, a Long number of vertex lines and for each line (line n
// the bar of id n) a DataRef presence word followed, when set, by the cPathTbl body.
Int cCritPath::CritPath_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (!err) err = stream->RWBf_Apnd_UInt(mFinishBar);
    if (!err) err = stream->RWBf_Apnd_Long(mVertexCount);
    if (!err) err = stream->RWBf_Apnd_Long(Long(mBars.size()));
    for (size_t i = 0; !err && i < mBars.size(); ++i) {
        err = stream->RWBf_Apnd_UInt(mBars[i]);
        if (!err) err = mVertices[i]->PathTbl_ApndTo_RWBf(stream);
    }
    return err;
}

Int cCritPath::CritPath_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    auto fail = [stream](Int err) {
        stream->RWBf_Set_Last_Err(err);
        return err;
    };
    Int version = 0;
    UInt finish = 0;
    Long vertexCount = 0, lines = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (!err) err = stream->RWBf_Get_UInt(finish);
    if (!err) err = stream->RWBf_Get_Long(vertexCount);
    if (!err) err = stream->RWBf_Get_Long(lines);
    if (err) return err;
    // A newer form than this reader knows, or more lines than there are bar ids: damage.
    if (version > kVersion || lines < 0 || lines > Long(MaxUI)) return fail(RWBf_Err_BadCount);
    std::vector<UInt> bars;
    std::vector<RetainPointer<cPathTbl>> vertices;
    for (Long n = 1; n <= lines; ++n) {
        UInt bar = 0;
        if (version < 2) {
            Long present = 0;
            if ((err = stream->RWBf_Get_DataRef(present))) return err;
            if (!present) continue;
            bar = UInt(n);
        } else {
            if ((err = stream->RWBf_Get_UInt(bar))) return err;
            if (bar == 0 || (!bars.empty() && bar <= bars.back())) return fail(RWBf_Err_BadCount);
        }
        auto vertex = RetainPointer<cPathTbl>::Adopt(new cPathTbl);
        if ((err = vertex->PathTbl_GetFrom_RWBf(stream))) return err;
        bars.push_back(bar);
        vertices.push_back(vertex);
    }
    mVersion = version;
    mFinishBar = finish;
    mVertexCount = vertexCount;
    mBars = std::move(bars);
    mVertices = std::move(vertices);
    mLeftOut.clear();
    indexLegs();
    return 0;
}

Long cCritPath::indexOf(UInt bar) const {
    const auto it = std::lower_bound(mBars.begin(), mBars.end(), bar);
    return it != mBars.end() && *it == bar ? Long(it - mBars.begin()) : -1;
}

cPathTbl* cCritPath::getVertex(UInt bar) const {
    const Long i = indexOf(bar);
    return i < 0 ? nullptr : mVertices[size_t(i)].get();
}

void cCritPath::CritPath_Add_Vertex(UInt bar) {
    const auto it = std::lower_bound(mBars.begin(), mBars.end(), bar);
    if (it != mBars.end() && *it == bar) return;
    const auto at = it - mBars.begin();
    mBars.insert(it, bar);
    mVertices.insert(mVertices.begin() + at, RetainPointer<cPathTbl>::Adopt(new cPathTbl));
    ++mVertexCount;
}

bool cCritPath::isLinkableBar(UInt bar, const std::vector<uint8_t>& marks) const {
    // A link to a free id or past the highest id is damage: it names no bar.
    return bar != 0 && bar < marks.size() && !marks[bar] &&
           (mOrder ? mOrder->isInUse(bar) : mDocument->isBarInUse(bar));
}

const rSuccLinkTL* cCritPath::successorLines(UInt bar, Long& count) const {
    if (const ScheduleTaskOrder::LinkLines* lines = mOrder ? mOrder->linesOf(bar) : nullptr) {
        count = lines->successorCount;
        return lines->successors;
    }
    return mDocument->getSuccessorLines(bar, count);
}

const rPredLinkTL* cCritPath::predecessorLines(UInt bar, Long& count) const {
    if (const ScheduleTaskOrder::LinkLines* lines = mOrder ? mOrder->linesOf(bar) : nullptr) {
        count = lines->predecessorCount;
        return lines->predecessors;
    }
    return mDocument->getPredecessorLines(bar, count);
}

void cCritPath::collect(UInt start, std::vector<UInt>& added, std::vector<uint8_t>& marks) {
    if (!mDocument || !isLinkableBar(start, marks)) return;
    auto visit = [&](UInt bar) {
        marks[bar] = 1;
        mBars.push_back(bar);
        mVertices.push_back(RetainPointer<cPathTbl>::Adopt(new cPathTbl));
        ++mVertexCount;
        added.push_back(bar);
    };
    // Depth first as a recursion would go: the bar, then each of its successors in table order,
    // then each of its bar predecessors, each with all that it reaches before the next.
    struct Frame {
        UInt bar;
        bool predecessors;
        Long next;
    };
    std::vector<Frame> stack;
    visit(start);
    stack.push_back({start, false, 0});
    while (!stack.empty()) {
        Frame f = stack.back();
        UInt found = 0;
        Long count = 0;
        if (!f.predecessors) {
            const rSuccLinkTL* lines = successorLines(f.bar, count);
            while (!found && f.next < count) {
                const UInt b = lines[f.next++].bar;
                if (isLinkableBar(b, marks)) found = b;
            }
            if (!found) f = {f.bar, true, 0};
        }
        if (!found && f.predecessors) {
            const rPredLinkTL* lines = predecessorLines(f.bar, count);
            while (!found && f.next < count) {
                const rPredLinkTL& l = lines[f.next++];
                if (l.file == 1 && isLinkableBar(l.id, marks)) found = l.id;
            }
        }
        if (!found) {
            stack.pop_back();
            continue;
        }
        stack.back() = f;
        visit(found);
        stack.push_back({found, false, 0});
    }
}

void cCritPath::sortVertices() {
    if (std::is_sorted(mBars.begin(), mBars.end())) return;
    // By bar and then place, in one number each.
    std::vector<uint64_t> order(mBars.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = uint64_t(mBars[i]) << 32 | i;
    std::sort(order.begin(), order.end());
    std::vector<UInt> bars(mBars.size());
    std::vector<RetainPointer<cPathTbl>> vertices(mBars.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const size_t at = size_t(order[i] & 0xffffffffu);
        bars[i] = mBars[at];
        vertices[i] = std::move(mVertices[at]);
    }
    mBars = std::move(bars);
    mVertices = std::move(vertices);
}

void cCritPath::CritPath_Load_From_Vertex(UInt bar, cVLT* list, bool /*dispose*/) {
    if (!mDocument) return;
    std::vector<uint8_t> marks(size_t(mDocument->getHighestBarId()) + 1, 0);
    for (UInt b : mBars)
        if (b < marks.size()) marks[b] = 1;
    if (list && list->mSizeLine == Int(sizeof(UInt)))
        for (Long i = 1; i <= list->mNumLines; ++i) {
            const UInt b = *reinterpret_cast<const UInt*>(list->L_Ptr(i));
            if (b < marks.size()) marks[b] = 1;
        }
    addNetwork(bar, list, marks);
}

void cCritPath::addNetwork(UInt bar, cVLT* list, std::vector<uint8_t>& marks) {
    std::vector<UInt> added;
    collect(bar, added, marks);
    sortVertices();
    AppendBars(list, added);
}

void cCritPath::clearVertices() {
    mBars.clear();
    mVertices.clear();
    mVertexCount = 0;
}

void cCritPath::CritPath_Load(UInt bar, cVLT* covered) {
    clearVertices();
    CritPath_Load_From_Vertex(bar, covered, covered == nullptr);
    CritPath_Evaluate();
}

void cCritPath::CritPath_Load(UInt bar, cVLT* covered, std::vector<uint8_t>& marks) {
    clearVertices();
    addNetwork(bar, covered, marks);
    CritPath_Evaluate();
}

void cCritPath::CritPath_Init_StartFinish() {
    if (mBars.empty() || !mDocument) return;
    rMoment earliest(MaxL, MaxI), latest;
    // starts holds vertex indices, finishes bar ids.
    std::vector<size_t> starts;
    std::vector<UInt> finishes;
    for (size_t i = 0; i < mBars.size(); ++i) {
        const UInt bar = mBars[i];
        rMoment s, f;
        mDocument->getRevisedStartMoment(bar, s);
        mDocument->getRevisedFinishMoment(bar, f);
        if (f.isEmpty()) f = s;
        if (s.isEmpty()) s = f;
        Long successors = 0;
        successorLines(bar, successors);
        if (successors > 0) {
            if (s < earliest) {
                earliest = s;
                starts.assign(1, i);
            } else if (s == earliest) {
                starts.push_back(i);
            }
        }
        if (latest < f) {
            latest = f;
            finishes.assign(1, bar);
        } else if (f == latest) {
            finishes.push_back(bar);
        }
    }
    for (auto& v : mVertices) v->reset();
    for (size_t i : starts) mVertices[i]->setDistance(0);
    UInt best = 0;
    Double bestPriority = Double(MaxL);
    for (UInt bar : finishes) {
        Double p = NilD;
        mDocument->getPriority(bar, p);
        if (!IS_NilD(p) && p < bestPriority) {
            best = bar;
            bestPriority = p;
        }
    }
    mFinishBar = best ? best : finishes.empty() ? 0 : finishes.back();
}

void cCritPath::CritPath_Evaluate() {
    mLeftOut.clear();
    mLegKeys.clear();
    // Without an order given, one of its own, whose link lines the evaluation reads as well.
    ScheduleTaskOrder own;
    struct OwnOrder {
        cCritPath& path;
        const ScheduleTaskOrder* given;
        ~OwnOrder() { path.mOrder = given; }
    } restore{*this, mOrder};
    if (!mOrder && !mBars.empty() && mDocument) {
        own.build(mDocument);
        mOrder = &own;
    }
    CritPath_Init_StartFinish();
    if (mBars.empty() || !mDocument) {
        CritPath_Dump();
        return;
    }
    const size_t n = mBars.size();
    const ScheduleTaskOrder& order = *mOrder;

    // The vertex each successor line leads to, found once for both walks below: lines of
    // vertex v at target[first[v]] on, -1 for a line the pass leaves out (every line to a bar
    // outside the network is one of them).
    std::vector<size_t> first(n + 1, 0);
    std::vector<Long> target;
    // A large network finds its vertices by bar id in a table, a small one by search.
    std::vector<Long> vertexOf;
    if (n >= 64 && size_t(mBars.back()) <= 16 * n) {
        vertexOf.assign(size_t(mBars.back()) + 1, -1);
        for (size_t v = 0; v < n; ++v) vertexOf[mBars[v]] = Long(v);
    }
    for (size_t v = 0; v < n; ++v) {
        Long count = 0;
        const rSuccLinkTL* lines = successorLines(mBars[v], count);
        first[v] = target.size();
        for (Long line = 0; line < count; ++line) {
            const UInt to = lines[line].bar;
            const Long w = vertexOf.empty() ? indexOf(to) : to < vertexOf.size() ? vertexOf[to] : -1;
            if (w < 0 || order.leavesOut(mBars[v], to)) {
                mLeftOut.push_back({mBars[v], to});
                target.push_back(-1);
            } else {
                target.push_back(w);
            }
        }
    }
    first[n] = target.size();

    // Every kept link runs forward in the pass's order, so that order is a topological one.
    // Bars outside the pass first, in vertex order, as a stable sort by position leaves them.
    std::vector<uint64_t> keys(n);
    for (size_t i = 0; i < n; ++i) keys[i] = uint64_t(uint32_t(order.positionOf(mBars[i]))) << 32 | i;
    std::sort(keys.begin(), keys.end());
    std::vector<size_t> walk(n);
    for (size_t i = 0; i < n; ++i) walk[i] = size_t(keys[i] & 0xffffffffu);

    std::vector<int64_t> distance(n);
    for (size_t i = 0; i < n; ++i) distance[i] = mVertices[i]->getDistance();
    std::vector<Long> via(n, -1);
    std::vector<rCritLeg> into(n);
    for (const size_t v : walk) {
        mVertices[v]->setVisited(true);
        if (distance[v] == cPathTbl::kNoPath) continue;
        Long count = 0;
        const rSuccLinkTL* lines = successorLines(mBars[v], count);
        for (Long line = 0; line < count; ++line) {
            const Long w = target[first[v] + size_t(line)];
            if (w < 0) continue;
            const rLink& l = lines[line].link;
            // A link no pass has measured yet (one that closed a cycle until an edit) adds
            // nothing: its empty duration is no number of minutes.
            const int64_t sum = distance[v] + (l.duration == kNoLinkDuration ? 0 : l.duration);
            if (distance[size_t(w)] > sum) {
                distance[size_t(w)] = sum;
                via[size_t(w)] = Long(v);
                into[size_t(w)] =
                    rCritLeg{mBars[v], lines[line].bar, l.type, l.lag, l.lagCalendar, l.duration};
            }
        }
    }
    // Each bar keeps the leg by which its best path arrives; the finish bar keeps the whole path
    // (a path to every bar would take quadratic room on a long chain).
    for (size_t i = 0; i < n; ++i) {
        mVertices[i]->setDistance(distance[i]);
        if (via[i] >= 0) mVertices[i]->setLegs(&into[i], 1);
    }
    const Long finish = indexOf(mFinishBar);
    if (finish >= 0 && via[size_t(finish)] >= 0) {
        std::vector<rCritLeg> legs;
        for (Long v = finish; via[size_t(v)] >= 0 && legs.size() < n; v = via[size_t(v)])
            legs.push_back(into[size_t(v)]);
        std::reverse(legs.begin(), legs.end());
        mVertices[size_t(finish)]->setLegs(legs.data(), Long(legs.size()));
    }
    indexLegs();
    CritPath_Dump();
}

void cCritPath::indexLegs() {
    mLegKeys.clear();
    const cPathTbl* finish = getVertex(mFinishBar);
    if (!finish) return;
    mLegKeys.reserve(size_t(finish->countLegs()));
    for (Long i = 1; i <= finish->countLegs(); ++i) {
        const rCritLeg leg = finish->getLeg(i);
        mLegKeys.push_back(LegKey(leg.from, leg.to));
    }
    std::sort(mLegKeys.begin(), mLegKeys.end());
}

bool cCritPath::CritPath_Leg_On_CritPath(UInt from, UInt to) const {
    return std::binary_search(mLegKeys.begin(), mLegKeys.end(), LegKey(from, to));
}

void cCritPath::CritPath_Dump() const {
    const cPathTbl* finish = getVertex(mFinishBar);
    if (!finish || !BUG_Inited()) return;
    // A path of tens of thousands of legs would flood the log: the first ones tell enough.
    constexpr Long kMaxLegsLogged = 200;
    W_Bug("--------------------------------");
    W_Bug("Critical Path TO Bar ID: ", Long(mFinishBar));
    W_Bug("Num Vertices: ", mVertexCount);
    const Long legs = finish->countLegs();
    for (Long i = 1; i <= legs && i <= kMaxLegsLogged; ++i) {
        const rCritLeg leg = finish->getLeg(i);
        W_Bug("Start AT, Go To: ", Long(leg.from), Long(leg.to));
    }
    if (legs > kMaxLegsLogged) W_Bug("Legs not listed: ", legs - kMaxLegsLogged);
    const int64_t d = finish->getDistance();
    W_Bug("Total Cost, Minutes: ", Long(std::clamp<int64_t>(d, -int64_t(MaxL), int64_t(MaxL))));
    W_Bug("--------------------------------");
}
