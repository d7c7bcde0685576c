#include "engine/critpath/cCritPathTbl.h"

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "engine/IEngineDocument.h"
#include "engine/critpath/cCritPath.h"
#include "engine/links/rLink.h"
#include "engine/schedule/ScheduleTaskOrder.h"

using ZOV::RetainPointer;

cCritPathTbl::cCritPathTbl(IEngineDocument* document) : mDocument(document) {}
cCritPathTbl::~cCritPathTbl() = default;

Int cCritPathTbl::ObjectType() const { return kObjectType; }
cObj* cCritPathTbl::NewSameClassObject() const { return new cCritPathTbl(mDocument); }

Int cCritPathTbl::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    return err ? err : CritPathTbl_ApndTo_RWBf(stream);
}

Int cCritPathTbl::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    return err ? err : CritPathTbl_GetFrom_RWBf(stream);
}

cCritPath* cCritPathTbl::getPath(Long i) const { return static_cast<cCritPath*>(Get_Obj(i)); }

void cCritPathTbl::setDocument(IEngineDocument* document) {
    mDocument = document;
    for (Long i = 1; i <= mNumLines; ++i)
        if (cCritPath* p = getPath(i)) p->setDocument(document);
}

// Body:
//   Int   version (1)
//   Long  line count, then per line a DataRef presence word and, when set, the cCritPath body
Int cCritPathTbl::CritPathTbl_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (!err) err = stream->RWBf_Apnd_Long(mNumLines);
    for (Long i = 1; !err && i <= mNumLines; ++i) {
        cCritPath* p = getPath(i);
        err = stream->RWBf_Apnd_DataRef(p);
        if (!err && p) err = p->CritPath_ApndTo_RWBf(stream);
    }
    return err;
}

Int cCritPathTbl::CritPathTbl_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    Int version = 0;
    Long count = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (!err) err = stream->RWBf_Get_Long(count);
    if (err) return err;
    // There is at most one network per bar.
    if (count < 0 || count > Long(MaxUI)) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    std::vector<RetainPointer<cCritPath>> paths(static_cast<size_t>(count));
    for (auto& p : paths) {
        Long present = 0;
        if ((err = stream->RWBf_Get_DataRef(present))) return err;
        if (!present) continue;
        p = RetainPointer<cCritPath>::Adopt(new cCritPath(mDocument));
        if ((err = p->CritPath_GetFrom_RWBf(stream))) return err;
    }
    Disp_Lines();
    Set_NumLines(count);
    for (Long i = 1; i <= count; ++i)
        if (cCritPath* p = paths[size_t(i - 1)].get()) {
            p->retain();
            Put_Obj(i, p);
        }
    mVersion = version;
    mIndexed = false;
    return 0;
}

bool cCritPathTbl::CritPathTbl_Vertex_UnLinked(UInt bar) const {
    if (!mDocument) return true;
    Long count = 0;
    mDocument->getSuccessorLines(bar, count);
    if (count > 0) return false;
    const rPredLinkTL* lines = mDocument->getPredecessorLines(bar, count);
    for (Long i = 0; i < count; ++i)
        if (lines[i].file == 1) return false;
    return true;
}

void cCritPathTbl::CritPathTbl_Evaluate_Schedule() {
    Disp_Lines();
    mIndexed = false;
    if (!mDocument) return;
    const UInt highest = mDocument->getHighestBarId();
    if (highest == 0) return;
    // The evaluation reads every bar's links and dates and changes no field: the document may
    // look its bar fields up once for all of them.
    const BarFieldsHeld held(*mDocument);
    // One mark per bar id for all networks: a bar belongs to one network only.
    std::vector<uint8_t> covered(size_t(highest) + 1, 0);
    std::vector<RetainPointer<cCritPath>> paths;
    // Worked out once for all networks.
    ScheduleTaskOrder order;
    order.build(mDocument);
    for (UInt bar = 1; bar != 0 && bar <= highest; ++bar) {
        if (covered[bar] || !order.isInUse(bar) || CritPathTbl_Vertex_UnLinked(bar)) continue;
        auto path = RetainPointer<cCritPath>::Adopt(new cCritPath(mDocument));
        path->setTaskOrder(&order);
        path->CritPath_Load(bar, nullptr, covered);
        path->setTaskOrder(nullptr);
        paths.push_back(path);
    }
    // Lines are written in one step: appending one by one would copy the table every time.
    Set_NumLines(Long(paths.size()));
    for (size_t i = 0; i < paths.size(); ++i) {
        paths[i]->retain();
        Put_Obj(Long(i + 1), paths[i].get());
    }
}

void cCritPathTbl::index() const {
    if (mIndexed && mNumberOfLine.size() == size_t(mNumLines) + 1) return;
    mLineOfBar.assign(size_t(MaxUI) + 1, 0);
    mNumberOfLine.assign(size_t(mNumLines) + 1, NilL);
    Long number = 0;
    for (Long i = 1; i <= mNumLines; ++i) {
        const cCritPath* p = getPath(i);
        if (!p) continue;
        for (UInt bar : p->getVertexBars())
            if (!mLineOfBar[bar]) mLineOfBar[bar] = i;
        if (p->getVertexBars().size() >= 2) mNumberOfLine[size_t(i)] = ++number;
    }
    mIndexed = true;
}

bool cCritPathTbl::CritPathTbl_Leg_On_CritPath(UInt from, UInt to) const {
    index();
    // A leg's bars lie in the network of its path.
    const Long line = mLineOfBar[from];
    return line && getPath(line)->CritPath_Leg_On_CritPath(from, to);
}

Long cCritPathTbl::CritPathTbl_CritPathNum_From_Vertex(UInt bar) const {
    index();
    const Long line = mLineOfBar[bar];
    return line ? mNumberOfLine[size_t(line)] : NilL;
}
