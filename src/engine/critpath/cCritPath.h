// The critical path of one network of linked bars: every bar connected to the first one through
// links in either direction, and the chain of links from the network's earliest-starting bars
// to its latest-finishing bar along which the stored link durations add up to the least.
#pragma once

#include <cstdint>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"

class IEngineDocument;
class cPathTbl;
class ScheduleTaskOrder;
class cRWBf;
class cVLT;
struct rPredLinkTL;
struct rSuccLinkTL;

class cCritPath : public cObj {
public:
    static constexpr Int kObjectType = 703;
    // Version 1 stored a line for every bar id up to the highest vertex; version 2 stores only
    // the bars of the network, each after its bar id. Both are read.
    static constexpr Int kVersion = 2;

    explicit cCritPath(IEngineDocument* document = nullptr);
    ~cCritPath() override;
    cCritPath(const cCritPath&) = delete;
    cCritPath& operator=(const cCritPath&) = delete;

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    // The object header, then the body.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    Int CritPath_ApndTo_RWBf(cRWBf* stream);
    Int CritPath_GetFrom_RWBf(cRWBf* stream);

    // Collects the network of the bar and evaluates it; covered (16-bit bar ids, may be null)
    // receives the network's bars.
    void CritPath_Load(UInt bar, cVLT* covered);
    // Adds the network of the bar to the vertices, appending each new bar to list (a temporary
    // list when null; dispose says so). Iterative: a chain of 65,535 bars needs no deep stack.
    void CritPath_Load_From_Vertex(UInt bar, cVLT* list, bool dispose);
    // Makes a vertex for the bar unless it has one.
    void CritPath_Add_Vertex(UInt bar);
    // Chooses the start and finish bars and resets every vertex.
    void CritPath_Init_StartFinish();
    // Least sums from the start bars, relaxing the links in the scheduling pass's order: leads
    // and overlaps give negative link durations, for which taking the nearest unvisited bar
    // first is wrong. The links the pass leaves out (one that closes a cycle in a damaged file,
    // one that joins a bar outside the pass) are left out here too; the pass logs them.
    void CritPath_Evaluate();
    // Whether the path to the finish bar has the leg from → to.
    bool CritPath_Leg_On_CritPath(UInt from, UInt to) const;
    void CritPath_Dump() const;

    IEngineDocument* getDocument() const { return mDocument; }
    void setDocument(IEngineDocument* document) { mDocument = document; }
    Int getVersion() const { return mVersion; }
    UInt getFinishBar() const { return mFinishBar; }
    Long getVertexCount() const { return mVertexCount; }
    // The bars of the network, ascending.
    const std::vector<UInt>& getVertexBars() const { return mBars; }
    // The vertex of the bar; null for a bar outside the network.
    cPathTbl* getVertex(UInt bar) const;
    // The successor lines of the network's bars that the last evaluation left out, as (from
    // bar, to bar) in ascending bar and line order.
    const std::vector<std::pair<UInt, UInt>>& getLinksLeftOut() const { return mLeftOut; }

    // The pass's order of the document, shared by the paths of one table while it evaluates
    // them; null (the default) makes each evaluation work it out.
    void setTaskOrder(const ScheduleTaskOrder* order) { mOrder = order; }
    // With a mark per bar id (1 for a bar already in some network), collection tests membership
    // in constant time; the table shares one between its paths.
    void CritPath_Load(UInt bar, cVLT* covered, std::vector<uint8_t>& marks);

private:
    // Index of the bar in mBars, -1 when absent.
    Long indexOf(UInt bar) const;
    // Collects into the vertices (unsorted) and added; sortVertices restores the order.
    void collect(UInt bar, std::vector<UInt>& added, std::vector<uint8_t>& marks);
    void sortVertices();
    // Collects the bar's network, restores the order and appends the new bars to list.
    void addNetwork(UInt bar, cVLT* list, std::vector<uint8_t>& marks);
    void clearVertices();
    bool isLinkableBar(UInt bar, const std::vector<uint8_t>& marks) const;
    // The bar's link lines, from the order where it read them.
    const rSuccLinkTL* successorLines(UInt bar, Long& count) const;
    const rPredLinkTL* predecessorLines(UInt bar, Long& count) const;
    void indexLegs();

    IEngineDocument* mDocument;
    Int mVersion = kVersion;
    UInt mFinishBar = 0;
    Long mVertexCount = 0;
    // Parallel, ascending by bar id; sparse, so a network of ten bars with high ids costs ten.
    std::vector<UInt> mBars;
    std::vector<ZOV::RetainPointer<cPathTbl>> mVertices;
    // The finish bar's legs as from << 16 | to, sorted.
    std::vector<uint32_t> mLegKeys;
    std::vector<std::pair<UInt, UInt>> mLeftOut;
    const ScheduleTaskOrder* mOrder = nullptr;
};
