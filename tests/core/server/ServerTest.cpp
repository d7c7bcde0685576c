#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/RegisterCoreObjTypes.h"
#include "core/server/cObjPosSrv.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "support/ByteImage.h"

namespace {

std::vector<Long> FreeIDs(const cIDSrv& s) {
    std::vector<Long> v;
    Long pos = 0;
    for (Long id = 1; id <= s.mHighID; ++id)
        if (s.IDSrv_ID_Free(id, &pos)) v.push_back(id);
    return v;
}

// The identifiers in use, by the walk the callers make.
std::vector<Long> Walk(const cIDSrv& s) {
    std::vector<Long> v;
    Long freePos = 0, nextFree = 0;
    s.IDSrv_Set_FreeTbl_Counters(1, &freePos, &nextFree);
    for (Long id = 1; id <= s.mHighID; ++id) {
        if (id == nextFree) id = s.IDSrv_Next_Good_ID(id, &freePos, &nextFree);
        v.push_back(id);
    }
    return v;
}

std::vector<Long> Positions(const cObjPosSrv& s) {
    std::vector<Long> v;
    for (Long p = 1; p <= s.ObjPosSrv_Num_Pos(); ++p) v.push_back(s.ObjPosSrv_Get_ID(p));
    return v;
}

cIDSrv* NewIDSrv(Int kind, Long max, bool tracking = false) {
    return INIT_NEW_IDSrv(new cIDSrv, kind, max, tracking);
}

cObjPosSrv* NewObjPosSrv(Long max, bool tracking = false) {
    return INIT_NEW_ObjPosSrv(new cObjPosSrv, 2, max, tracking);
}

struct Servers : testing::Test {
    void SetUp() override { RegisterCoreObjTypes(); }
};

using Ids = std::vector<Long>;

}  // namespace

TEST(IDServer, MaximumThreeHandsOutOneTwoThreeThenNone) {
    cIDSrv* s = NewIDSrv(2, 3);
    EXPECT_EQ(s->IDSrv_Use_NewID(), 1);
    EXPECT_EQ(s->IDSrv_Use_NewID(), 2);
    EXPECT_EQ(s->IDSrv_Use_NewID(), 3);
    EXPECT_EQ(s->mErr, 0);
    EXPECT_EQ(s->IDSrv_Use_NewID(), 0);
    EXPECT_EQ(s->mErr, kSrvErr_NoneLeft);
    s->IDSrv_Free_ID(2);
    EXPECT_EQ(s->IDSrv_Use_NewID(), 2);
    EXPECT_EQ(s->IDSrv_Use_NewID(), 0);
    s->release();
}

TEST(IDServer, LowestFreedFirstAndHighestCollapse) {
    struct Case {
        const char* name;
        Long used;
        Ids freed;
        Long high;
        Ids freeIds;
        Long next;
    } cases[] = {
        {"freed 2 comes back first", 3, {2}, 3, {2}, 2},
        {"freeing 2 then 3 leaves 1", 3, {2, 3}, 1, {}, 2},
        {"freeing 4 then 5 leaves 3", 5, {4, 5}, 3, {}, 4},
        {"freeing 5 then 4 leaves 3", 5, {5, 4}, 3, {}, 4},
        {"freeing the same twice", 5, {2, 2}, 5, {2}, 2},
        {"ids above highest and below 1 are ignored", 3, {7, 0, -1}, 3, {}, 4},
        {"all freed", 3, {1, 2, 3}, 0, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cIDSrv* s = NewIDSrv(2, 100);
        for (Long i = 0; i < c.used; ++i) s->IDSrv_Use_NewID();
        for (Long id : c.freed) s->IDSrv_Free_ID(id);
        EXPECT_EQ(s->mHighID, c.high);
        EXPECT_EQ(FreeIDs(*s), c.freeIds);
        EXPECT_EQ(s->mFreeTbl->mNumLines, Long(c.freeIds.size()));
        EXPECT_EQ(s->IDSrv_Use_NewID(), c.next);
        s->release();
    }
}

TEST(IDServer, ReservingBeyondTheTopFreesTheGap) {
    cIDSrv* s = NewIDSrv(2, 100);
    for (int i = 0; i < 4; ++i) s->IDSrv_Use_NewID();
    s->IDSrv_Rsrv_ID(7);
    EXPECT_EQ(s->mHighID, 7);
    EXPECT_EQ(FreeIDs(*s), (Ids{5, 6}));
    Long pos = 0;
    EXPECT_TRUE(s->IDSrv_ID_Free(0, &pos));
    EXPECT_TRUE(s->IDSrv_ID_Free(8, &pos));
    EXPECT_FALSE(s->IDSrv_ID_Free(7, &pos));
    EXPECT_TRUE(s->IDSrv_ID_Free(6, &pos));
    EXPECT_EQ(pos, 2);
    s->IDSrv_Use_ID(5);
    EXPECT_EQ(FreeIDs(*s), (Ids{6}));
    s->IDSrv_Free_All_IDs();
    EXPECT_EQ(s->mHighID, 0);
    EXPECT_EQ(s->mFreeTbl->mNumLines, 0);
    s->release();
}

TEST(IDServer, WalkSkipsRunsOfFreeIds) {
    struct Case {
        Ids freed;
        Ids walk;
    } cases[] = {{{2, 3, 6}, {1, 4, 5, 7, 8}},
                 {{1}, {2, 3, 4, 5, 6, 7, 8}},
                 {{}, {1, 2, 3, 4, 5, 6, 7, 8}},
                 {{1, 2, 3, 4, 5, 6, 7}, {8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.freed));
        cIDSrv* s = NewIDSrv(2, 100);
        for (int i = 0; i < 8; ++i) s->IDSrv_Use_NewID();
        for (Long id : c.freed) s->IDSrv_Free_ID(id);
        EXPECT_EQ(Walk(*s), c.walk);
        s->release();
    }
    cIDSrv* s = NewIDSrv(2, 100);
    for (int i = 0; i < 8; ++i) s->IDSrv_Use_NewID();
    s->IDSrv_Free_ID(6);
    Long freePos = -1, nextFree = -1;
    s->IDSrv_Set_FreeTbl_Counters(7, &freePos, &nextFree);
    EXPECT_EQ(freePos, 0);
    EXPECT_EQ(nextFree, 0);
    s->release();
}

TEST(IDServer, KindsSetTheirValueSize) {
    struct Case {
        Int kind;
        Int valSize, keyType, err;
    } cases[] = {
        {1, 2, 1, 0}, {2, 2, 2, 0}, {3, 4, 3, 0}, {4, 2, 2, kSrvErr_BadKind}, {0, 2, 2, kSrvErr_BadKind}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        cIDSrv* s = NewIDSrv(c.kind, 10);
        EXPECT_EQ(s->mValSize, c.valSize);
        EXPECT_EQ(s->mKeyType, c.keyType);
        EXPECT_EQ(s->mErr, c.err);
        s->release();
    }
    EXPECT_EQ(INIT_NEW_IDSrv(nullptr, 2, 10, false), nullptr);
    // 32-bit ids above the 16-bit range keep their order in the free table.
    cIDSrv* s = NewIDSrv(3, 200000);
    s->IDSrv_Rsrv_ID(70002);
    s->IDSrv_Use_ID(1);
    EXPECT_EQ(s->mFreeTbl->mNumLines, 70000);
    s->IDSrv_Free_ID(70002);
    EXPECT_EQ(s->mHighID, 1);
    EXPECT_EQ(s->mFreeTbl->mNumLines, 0);
    s->release();
}

TEST(IDServer, TrackingTables) {
    cIDSrv* s = NewIDSrv(2, 100, true);
    ASSERT_NE(s->mRsrvTbl.get(), nullptr);
    ASSERT_NE(s->mDelTbl.get(), nullptr);
    EXPECT_EQ(s->IDSrv_Use_NewID(), 1);
    EXPECT_EQ(s->IDSrv_Rsrv_NewID(), 2);
    EXPECT_EQ(s->IDSrv_Rsrv_NewID(), 3);
    EXPECT_EQ(s->mRsrvTbl->mNumLines, 2);
    s->IDSrv_Use_ID(2);
    EXPECT_EQ(s->mRsrvTbl->mNumLines, 1);
    // Freeing the reserved highest lowers highest rather than leaving it in the free table.
    s->IDSrv_Compact();
    EXPECT_EQ(s->mRsrvTbl->mNumLines, 0);
    EXPECT_EQ(s->mHighID, 2);
    EXPECT_EQ(s->mFreeTbl->mNumLines, 0);
    s->release();
}

TEST(ObjPosServer, AddsAtPositions) {
    cObjPosSrv* s = NewObjPosSrv(65535);
    EXPECT_EQ(s->ObjPosSrv_Add_Obj(new cObj, 0, 0), 1);
    EXPECT_EQ(Positions(*s), (Ids{1}));
    EXPECT_EQ(s->ObjPosSrv_Add_Obj(new cObj, 1, 0), 2);
    EXPECT_EQ(Positions(*s), (Ids{2, 1}));
    EXPECT_EQ(s->ObjPosSrv_Get_Pos(1), 2);
    EXPECT_EQ(s->ObjPosSrv_Add_Obj(new cObj, 0, 0), 3);
    EXPECT_EQ(Positions(*s), (Ids{2, 1, 3}));
    s->ObjPosSrv_Move_ToPos(3, 1);
    EXPECT_EQ(Positions(*s), (Ids{3, 2, 1}));
    s->ObjPosSrv_Move_ToPos(9, 1);
    EXPECT_EQ(s->ObjPosSrv_Get_Pos(9), 0);
    EXPECT_EQ(s->ObjPosSrv_Get_ID(4), 0);
    s->ObjPosSrv_Disp_Obj(2);
    EXPECT_EQ(Positions(*s), (Ids{3, 1}));
    EXPECT_EQ(s->ObjPosSrv_Get_Obj(2), nullptr);
    // The freed id comes back first.
    EXPECT_EQ(s->ObjPosSrv_Add_Obj(new cObj, 0, 0), 2);
    EXPECT_EQ(Positions(*s), (Ids{3, 1, 2}));
    s->release();
}

TEST(ObjPosServer, RemoveKeepsTheObjectDisposeReleasesIt) {
    cObjPosSrv* s = NewObjPosSrv(100);
    auto* a = new cObj;
    auto* b = new cObj;
    b->retain();
    const Long ia = s->ObjPosSrv_Add_Obj(a, 0, 0);
    const Long ib = s->ObjPosSrv_Add_Obj(b, 0, 0);
    EXPECT_EQ(s->ObjPosSrv_Get_Obj(ia), a);
    s->ObjPosSrv_Rmv_Obj(ia);
    EXPECT_EQ(a->retainCount(), 1);
    EXPECT_EQ(s->ObjPosSrv_Get_Obj(ia), nullptr);
    EXPECT_EQ(Positions(*s), (Ids{ib}));
    s->ObjPosSrv_Disp_Obj(ib);
    EXPECT_EQ(b->retainCount(), 1);
    EXPECT_EQ(s->ObjPosSrv_Num_Pos(), 0);
    a->release();
    b->release();
    s->release();
}

TEST(ObjPosServer, LoopVisitsPositionsInOrderWithFreeSlots) {
    cObjPosSrv* s = NewObjPosSrv(100, true);
    cObj* objs[3] = {new cObj, new cObj, new cObj};
    for (cObj* o : objs) s->ObjPosSrv_Add_Obj(o, 0, 0);
    s->ObjPosSrv_Disp_Obj(2);
    std::vector<std::tuple<Long, Long, cObj*>> seen;
    EXPECT_FALSE(s->ObjPosSrv_Loop_Pos(
        [](Long p, Long id, cObj* o, void* user) {
            static_cast<std::vector<std::tuple<Long, Long, cObj*>>*>(user)->emplace_back(p, id, o);
            return false;
        },
        &seen));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_tuple(Long(1), Long(1), objs[0]));
    EXPECT_EQ(seen[1], std::make_tuple(Long(2), Long(0), static_cast<cObj*>(nullptr)));
    EXPECT_EQ(seen[2], std::make_tuple(Long(3), Long(3), objs[2]));
    int calls = 0;
    EXPECT_TRUE(s->ObjPosSrv_Loop_Pos(
        [](Long, Long, cObj*, void* user) { return ++*static_cast<int*>(user) == 2; }, &calls));
    EXPECT_EQ(calls, 2);
    s->release();
}

TEST(ObjPosServer, NothingIsStoredWhenNoIdOrPositionIsLeft) {
    cObjPosSrv* s = NewObjPosSrv(2);
    EXPECT_EQ(s->ObjPosSrv_Add_Obj(new cObj, 0, 0), 1);
    EXPECT_EQ(s->ObjPosSrv_Add_Obj(new cObj, 0, 0), 2);
    auto* extra = new cObj;
    EXPECT_EQ(s->ObjPosSrv_Add_Obj(extra, 0, 0), 0);
    EXPECT_EQ(s->mErr, kSrvErr_NoneLeft);
    EXPECT_EQ(Positions(*s), (Ids{1, 2}));
    EXPECT_EQ(extra->retainCount(), 1);
    // A freed place can be taken again.
    s->ObjPosSrv_Disp_Obj(1);
    EXPECT_EQ(s->ObjPosSrv_Add_Obj(extra, 0, 0), 1);
    EXPECT_EQ(Positions(*s), (Ids{2, 1}));

    // A given id without a position left: the position server reports it, nothing is stored.
    auto* more = new cObj;
    EXPECT_EQ(s->ObjPosSrv_Add_Obj(more, 0, 5), 0);
    EXPECT_EQ(s->mPosSrv->mErr, kSrvErr_NoneLeft);
    EXPECT_EQ(s->ObjPosSrv_Get_Obj(5), nullptr);
    more->release();
    s->release();
}

TEST(PosServer, ReserveDeleteAndMove) {
    cPosSrv* p = INIT_NEW_PosSrv(new cPosSrv, 2, 100, false);
    auto put = [p](Long pos, UInt id) { p->mPosTbl->Put_LDataPtr(pos, &id); };
    put(1, 10);
    put(2, 20);
    put(3, 30);
    p->PosSrv_Rsrv_Pos(2);
    EXPECT_EQ(p->PosSrv_Num_Pos(), 4);
    EXPECT_EQ(p->PosSrv_Get_ID(2), 0);
    EXPECT_EQ(p->PosSrv_Get_ID(3), 20);
    EXPECT_EQ(p->mHighPos, 4);
    p->PosSrv_Del_ID(20);
    EXPECT_EQ(p->PosSrv_Get_Pos(30), 3);
    EXPECT_EQ(p->mHighPos, 3);
    p->PosSrv_Move_ID(30, 1);
    EXPECT_EQ(p->PosSrv_Get_ID(1), 30);
    EXPECT_EQ(p->PosSrv_Get_Pos(0), 0);
    p->PosSrv_Rsrv_Pos(9);
    EXPECT_EQ(p->mHighPos, 9);
    p->release();
}

TEST_F(Servers, RoundTripsKeepHighestFreeIdsPositionsAndObjects) {
    for (bool tracking : {false, true}) {
        SCOPED_TRACE(tracking ? "tracking" : "no tracking");
        cObjPosSrv* s = NewObjPosSrv(65535, tracking);
        for (Long v : {11, 12, 13, 14}) {
            auto* t = new cVLT(4);
            t->Ins_LDataPtr(0, &v);
            s->ObjPosSrv_Add_Obj(t, 1, 0);
        }
        s->ObjPosSrv_Disp_Obj(2);
        s->IDSrv_Rsrv_NewID();

        cExpRWBf* st = NewMemStream();
        ASSERT_EQ(s->Obj_ApndTo_RWBf(st), 0);
        cObj* o = st->RWBf_Read_Obj();
        auto* back = dynamic_cast<cObjPosSrv*>(o);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->mTracking, tracking);
        EXPECT_EQ(back->mMax, 65535);
        EXPECT_EQ(back->mHighID, s->mHighID);
        EXPECT_EQ(FreeIDs(*back), FreeIDs(*s));
        EXPECT_EQ(Positions(*back), Positions(*s));
        EXPECT_EQ(back->mPosSrv->mHighPos, s->mPosSrv->mHighPos);
        if (tracking) {
            EXPECT_EQ(back->mRsrvTbl->mNumLines, s->mRsrvTbl->mNumLines);
        }
        for (Long id : {1, 3, 4}) {
            auto* t = dynamic_cast<cVLT*>(back->ObjPosSrv_Get_Obj(id));
            ASSERT_NE(t, nullptr) << "id " << id;
            Long v = 0;
            t->Get_LData(1, &v);
            EXPECT_EQ(v, 10 + id);
        }
        o->release();
        st->release();
        s->release();
    }
    // Each class comes back as itself through its tag.
    cIDSrv* ids = NewIDSrv(3, 100000);
    ids->IDSrv_Rsrv_ID(70000);
    ids->IDSrv_Use_ID(3);
    cObjSrv* objs = static_cast<cObjSrv*>(INIT_NEW_IDSrv(new cObjSrv, 2, 10, false));
    objs->ObjSrv_Put_Obj(2, new cIB);
    cPosSrv* pos = INIT_NEW_PosSrv(new cPosSrv, 1, 10, false);
    for (cObj* o : std::initializer_list<cObj*>{ids, objs, pos}) {
        cExpRWBf* st = NewMemStream();
        ASSERT_EQ(o->Obj_ApndTo_RWBf(st), 0);
        cObj* back = st->RWBf_Read_Obj();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->ObjectType(), o->ObjectType());
        if (auto* b = dynamic_cast<cIDSrv*>(back)) {
            EXPECT_EQ(FreeIDs(*b), FreeIDs(*static_cast<cIDSrv*>(o)));
        }
        back->release();
        st->release();
        o->release();
    }
}

namespace {

// Stored forms, for the hand-made images of other writers.
void ValSrvPart(ImageBytes& img, bool old, int kind, int valSize, long long max, bool tracking, int keyType) {
    if (old) img.zeros(2);
    img.i16(kind).i16(valSize).i32(max).u8(tracking ? 1 : 0);
    if (old) img.zeros(1);
    img.i16(keyType);
}

void TablePart(ImageBytes& img, bool old, int size, const std::vector<long long>& vals) {
    img.header(10);
    if (old) img.zeros(2);
    img.i32(Long(vals.size())).i16(size);
    if (old) img.zeros(4);
    img.i32(Long(vals.size()) * size);
    for (long long v : vals) size == 4 ? img.i32(v) : img.i16(int(v));
}

}  // namespace

TEST_F(Servers, ReadImagesOfOtherWritersAndOlderFormats) {
    struct Case {
        const char* name;
        bool big;
        int machType, format;
    } cases[] = {{"PowerPC", true, 0, 139},
                 {"PC", false, 1, 139},
                 {"PowerPC format 138", true, 0, 138},
                 {"PC format 138", false, 1, 138}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool old = c.format < 139;
        // Identifier server, kind 2, highest 9, 4 and 7 free.
        {
            ImageBytes img(c.big);
            img.version(c.machType, c.format).header(509);
            ValSrvPart(img, old, 2, 2, 65535, false, 2);
            img.i32(9);
            if (old) img.zeros(12);
            TablePart(img, old, 2, {4, 7});
            cExpRWBf* s = StreamOver(img.bytes());
            auto* srv = dynamic_cast<cIDSrv*>(s->RWBf_Read_Obj());
            ASSERT_NE(srv, nullptr);
            EXPECT_EQ(srv->mHighID, 9);
            EXPECT_EQ(srv->mMax, 65535);
            EXPECT_EQ(FreeIDs(*srv), (Ids{4, 7}));
            EXPECT_EQ(srv->IDSrv_Use_NewID(), 4);
            EXPECT_EQ(s->RWBf_Bytes_Left(), 0);
            srv->release();
            s->release();
        }
        // Object-and-position server, kind 3 with tracking: one object under id 2 at position 1.
        {
            ImageBytes img(c.big);
            img.version(c.machType, c.format).header(508);
            ValSrvPart(img, old, 3, 4, 100000, true, 3);
            img.i32(70000);
            if (old) img.zeros(20);
            TablePart(img, old, 4, {69999});
            TablePart(img, old, 4, {});
            TablePart(img, old, 4, {1, 3});
            img.header(10);
            if (old) img.zeros(2);
            img.i32(2).i16(4);
            if (old) img.zeros(4);
            img.i32(8).i32(0).i32(0x12345678);
            TablePart(img, old, 2, {0x0A0B});
            img.header(507);
            ValSrvPart(img, old, 3, 4, 100000, true, 3);
            img.i32(1);
            if (old) img.zeros(4);
            TablePart(img, old, 4, {2});
            cExpRWBf* s = StreamOver(img.bytes());
            auto* srv = dynamic_cast<cObjPosSrv*>(s->RWBf_Read_Obj());
            ASSERT_NE(srv, nullptr);
            EXPECT_EQ(srv->mHighID, 70000);
            EXPECT_EQ(FreeIDs(*srv), (Ids{1, 3}));
            EXPECT_EQ(srv->ValSrv_Val(srv->mRsrvTbl.get(), 1), 69999);
            EXPECT_EQ(Positions(*srv), (Ids{2}));
            auto* t = dynamic_cast<cVLT*>(srv->ObjPosSrv_Get_Obj(2));
            ASSERT_NE(t, nullptr);
            t->VLT_Swap_LineData(s, "i");
            Int v;
            std::memcpy(&v, t->mLinesHdl, 2);
            EXPECT_EQ(v, 0x0A0B);
            EXPECT_EQ(s->RWBf_Bytes_Left(), 0);
            srv->release();
            s->release();
        }
    }
}

TEST_F(Servers, RefuseStoredValuesOutsideTheirDomain) {
    struct Case {
        const char* name;
        int kind, valSize, keyType;
        long long max, high;
        int tableSize;
        std::vector<long long> freeIds;
    } cases[] = {
        {"unknown kind", 7, 2, 7, 100, 3, 2, {}},
        {"value size not the kind's", 2, 4, 2, 100, 3, 4, {}},
        {"key type not the kind", 2, 2, 4, 100, 3, 2, {}},
        {"maximum beyond the kind", 1, 2, 1, 40000, 3, 2, {}},
        {"highest beyond the kind", 2, 2, 2, 65535, 70000, 2, {}},
        {"negative highest", 2, 2, 2, 100, -1, 2, {}},
        {"free table of another line size", 2, 2, 2, 100, 9, 4, {3}},
        {"free id not below highest", 2, 2, 2, 100, 9, 2, {3, 9}},
        {"free ids not ascending", 2, 2, 2, 100, 9, 2, {5, 3}},
        {"free id 0", 2, 2, 2, 100, 9, 2, {0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes img(true);
        img.version(0).header(509);
        ValSrvPart(img, false, c.kind, c.valSize, c.max, false, c.keyType);
        img.i32(c.high);
        TablePart(img, false, c.tableSize, c.freeIds);
        cExpRWBf* s = StreamOver(img.bytes());
        EXPECT_EQ(s->RWBf_Read_Obj(), nullptr);
        EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadCount);
        s->release();
    }
    // A position table of another line size is refused as well.
    ImageBytes img(false);
    img.version(2).header(507);
    ValSrvPart(img, false, 2, 2, 100, false, 2);
    img.i32(1);
    TablePart(img, false, 4, {1});
    cExpRWBf* s = StreamOver(img.bytes());
    EXPECT_EQ(s->RWBf_Read_Obj(), nullptr);
    s->release();
}

// With tracking the reserved and deleted tables are checked as the free table is, but up to
// highest itself: compacting frees what they hold, so a stray id would free one in use.
TEST_F(Servers, TrackingTablesHoldOnlyIdsUpToHighestAscending) {
    struct Case {
        const char* name;
        std::vector<long long> reserved, deleted;
        bool ok;
    } cases[] = {
        {"reserved and deleted up to highest", {2, 9}, {5}, true}, {"reserved id 0", {0, 2}, {}, false},
        {"reserved id above highest", {2, 10}, {}, false},         {"reserved id twice", {2, 2}, {}, false},
        {"reserved ids not ascending", {6, 2}, {}, false},         {"deleted id 0", {}, {0}, false},
        {"deleted id above highest", {}, {5, 10}, false},          {"deleted id twice", {}, {5, 5}, false},
        {"deleted ids not ascending", {}, {6, 5}, false},
    };
    for (bool big : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (big ? ", big-endian" : ", little-endian"));
            // Kind 2 with tracking, highest 9, 4 and 7 free.
            ImageBytes img(big);
            img.version(big ? 0 : 1).header(509);
            ValSrvPart(img, false, 2, 2, 100, true, 2);
            img.i32(9);
            TablePart(img, false, 2, c.reserved);
            TablePart(img, false, 2, c.deleted);
            TablePart(img, false, 2, {4, 7});
            cExpRWBf* s = StreamOver(img.bytes());
            auto* srv = dynamic_cast<cIDSrv*>(s->RWBf_Read_Obj());
            if (c.ok) {
                ASSERT_NE(srv, nullptr);
                EXPECT_EQ(s->RWBf_Bytes_Left(), 0);
                srv->IDSrv_Compact();
                // Highest was reserved, so compacting lowers it by one; the rest become free.
                EXPECT_EQ(srv->mHighID, 8);
                EXPECT_EQ(FreeIDs(*srv), (Ids{2, 4, 5, 7}));
                srv->release();
            } else {
                EXPECT_EQ(srv, nullptr);
                EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadCount);
            }
            s->release();
        }
    }
}

namespace {

// Object-and-position server image, kind 2 without tracking: highest, free ids, an object
// table whose listed lines hold an empty line table each, and the positions.
std::vector<char> ObjPosImage(long long high, const std::vector<long long>& freeIds,
                              const std::vector<int>& objectLines, int lineCount,
                              const std::vector<long long>& positions) {
    ImageBytes img(false);
    img.version(2).header(508);
    ValSrvPart(img, false, 2, 2, 100, false, 2);
    img.i32(high);
    TablePart(img, false, 2, freeIds);
    img.header(10).i32(lineCount).i16(4).i32(lineCount * 4);
    std::vector<bool> present(size_t(lineCount) + 1, false);
    for (int line : objectLines) present[size_t(line)] = true;
    for (int line = 1; line <= lineCount; ++line) img.i32(present[size_t(line)] ? 1 : 0);
    for (int line = 1; line <= lineCount; ++line)
        if (present[size_t(line)]) TablePart(img, false, 2, {});
    img.header(507);
    ValSrvPart(img, false, 2, 2, 100, false, 2);
    img.i32(Long(positions.size()));
    TablePart(img, false, 2, positions);
    return img.bytes();
}

// Object servers nested n deep, each holding the next under id 1.
std::vector<char> NestedServers(int n) {
    ImageBytes img(false);
    img.version(2);
    for (int level = 0; level < n; ++level) {
        img.header(506);
        ValSrvPart(img, false, 2, 2, 10, false, 2);
        img.i32(level + 1 < n ? 1 : 0);
        TablePart(img, false, 2, {});
        if (level + 1 < n)
            img.header(10).i32(1).i16(4).i32(4).i32(1);
        else
            img.header(10).i32(0).i16(4).i32(0);
    }
    return img.bytes();
}

}  // namespace

// Objects and positions must name identifiers in use: otherwise the next identifier handed
// out replaces an object, and owners that check their objects up to highest miss some.
TEST_F(Servers, ObjectsAndPositionsOnlyUnderIdsInUse) {
    struct Case {
        const char* name;
        long long high;
        std::vector<long long> freeIds;
        std::vector<int> objects;
        int lines;
        std::vector<long long> positions;
        bool accepted;
    } cases[] = {
        {"objects and positions under ids in use", 3, {2}, {1, 3}, 3, {3, 0, 1}, true},
        {"highest 0 with objects 1 and 2", 0, {}, {1, 2}, 2, {1, 2}, false},
        {"object above highest", 2, {}, {1, 2, 3}, 3, {1, 2}, false},
        {"object under a free id", 3, {2}, {1, 2, 3}, 3, {1, 3}, false},
        {"position above highest", 2, {}, {1, 2}, 2, {1, 2, 3}, false},
        {"position naming a free id", 3, {2}, {1, 3}, 3, {1, 2, 3}, false},
        {"position naming id 0 is a free slot", 2, {}, {1, 2}, 2, {1, 0, 2}, true},
        {"one id at two positions", 2, {}, {1, 2}, 2, {1, 2, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cExpRWBf* s = StreamOver(ObjPosImage(c.high, c.freeIds, c.objects, c.lines, c.positions));
        cObj* back = s->RWBf_Read_Obj();
        EXPECT_EQ(back != nullptr, c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadCount);
        }
        DISP_Obj(back);
        s->release();
    }
}

// Objects under each of several free ids, first, middle and last, and beside them: the free
// table's ids are looked at in place of a search for each object's id.
TEST_F(Servers, ObjectsUnderAnyOfSeveralFreeIdsAreRefused) {
    struct Case {
        std::vector<int> objects;
        int lines;
        bool accepted;
    } cases[] = {
        {{1, 3, 4, 6, 7, 8, 10}, 10, true},
        {{1, 2}, 10, false},
        {{5, 10}, 10, false},
        {{9}, 9, false},
        {{3, 4, 6}, 6, true},
        {{1, 3, 4, 6, 7, 8, 10, 11}, 11, false},
        {{}, 12, true},
        {{8}, 8, true},
        {{4, 6}, 12, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "objects " << c.objects.size() << " lines " << c.lines);
        std::vector<long long> positions;
        for (int id : c.objects)
            if (id <= 10 && id != 2 && id != 5 && id != 9) positions.push_back(id);
        cExpRWBf* s = StreamOver(ObjPosImage(10, {2, 5, 9}, c.objects, c.lines, positions));
        cObj* back = s->RWBf_Read_Obj();
        EXPECT_EQ(back != nullptr, c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadCount);
        }
        DISP_Obj(back);
        s->release();
    }
}

TEST_F(Servers, NestingIsBoundedByTheStream) {
    // Each server takes two levels, its own and its object table's.
    const int fits = cRWBf::RWBf_Max_Obj_Depth / 2;
    struct Case {
        int servers;
        bool accepted;
    } cases[] = {{1, true}, {fits, true}, {fits + 1, false}, {60000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.servers << " servers");
        cExpRWBf* s = StreamOver(NestedServers(c.servers));
        cObj* back = s->RWBf_Read_Obj();
        EXPECT_EQ(back != nullptr, c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_TooDeep);
        }
        DISP_Obj(back);
        // A failure deep inside leaves the stream at the outer level: the deepest nest that
        // fits still reads afterwards.
        const std::vector<char> next = NestedServers(fits);
        s->RWBf_Set_DataHdl(DATA_TO_HDL(next.data(), 0, Long(next.size())), Long(next.size()));
        s->RWBf_Set_Last_Err(0);
        ASSERT_EQ(s->RWBf_Read_Version(), 0);
        back = s->RWBf_Read_Obj();
        EXPECT_NE(back, nullptr);
        DISP_Obj(back);
        s->release();
    }
}

TEST_F(Servers, AcceptCheckRefusesObjectsBeforeTheirReaderRuns) {
    for (bool withCheck : {false, true}) {
        SCOPED_TRACE(withCheck ? "checked" : "unchecked");
        // A server holding another server, read by a holder that accepts only line tables.
        cExpRWBf* s = StreamOver(NestedServers(2));
        auto* fresh = new cObjSrv;
        if (withCheck)
            fresh->ObjSrv_Set_Accept([](const cObj* o) { return dynamic_cast<const cVLT*>(o) != nullptr; });
        cObj* back = s->RWBf_Get_Obj(fresh);
        EXPECT_EQ(back != nullptr, !withCheck);
        if (withCheck) {
            EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadClass);
        }
        DISP_Obj(back);
        s->release();
    }
}
