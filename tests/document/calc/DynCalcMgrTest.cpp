/*
 * Checks the table in which cVPlnDynCalcMgr records, for a source field, the fields that depend on
 * it. The helpers copy that table into plain vectors, which makes whole tables comparable,
 * including the order of entries. The tests compare the table of a new document with the expected
 * dependants, rebuild it file by file and from nothing, and pass it through a stream. Hand-made
 * byte images cover both byte orders and a stream that ends too early.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "../DocTestSupport.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/file/cFileObj.h"
#include "document/calc/cVPlnDynCalcMgr.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;
using Pairs = std::vector<std::pair<UInt, UInt>>;

// Lines count from 1 and hold the file at byte offset 0 and the field at offset 2. A null list
// gives an empty result.
Pairs DynCalcMgrList(const cVLT* list) {
    Pairs out;
    for (Long i = 1; list && i <= list->mNumLines; ++i)
        out.emplace_back(VLT_UInt(list, i, 0), VLT_UInt(list, i, 2));
    return out;
}

// Every entry: source, then its dependants in order.
std::vector<std::pair<std::pair<UInt, UInt>, Pairs>> Table(const cDBCalcMgr& mgr) {
    // The result holds copies of the numbers, so it stays usable after the manager rebuilds or
    // disposes of its table.
    std::vector<std::pair<std::pair<UInt, UInt>, Pairs>> out;
    const cVLT* t = mgr.DBCalcMgr_ModUpdateTbl();
    for (Long i = 1; t && i <= t->mNumLines; ++i) {
        rModUpdtTL l;
        // A table line is raw bytes, so it is copied into a properly aligned struct before its
        // members are read. The list pointer in the copy still belongs to the table.
        std::memcpy(&l, t->L_Ptr(i), sizeof l);
        out.push_back({{l.file, l.field}, DynCalcMgrList(l.list)});
    }
    return out;
}

constexpr UInt B = kBarsFile;
constexpr UInt R = kResourcesFile;

TEST(VPlnDynCalcMgr, ANewDocumentKnowsWhatEachValueDrives) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    auto* mgr = dynamic_cast<cVPlnDynCalcMgr*>(doc->DB_AppDynCalcMgr());
    ASSERT_NE(mgr, nullptr);
    // The reported type is the one of the base class, so the cast above is what proves the actual
    // class.
    EXPECT_EQ(mgr->ObjectType(), cAppDynCalcMgr::kObjectType);
    // Dependants are compared in order: bar sources list resource field 7 before 8, resource
    // sources list 8 before 7.
    struct Case {
        UInt file, field;
        Pairs dependants;
    } cases[] = {
        {B, 6, {{B, 22}, {B, 23}, {R, 7}, {R, 8}, {B, 62}}},
        {B, 9, {{B, 22}, {B, 23}, {R, 7}, {R, 8}, {B, 62}}},
        {B, 10, {{B, 22}, {B, 23}, {R, 7}, {R, 8}, {B, 62}}},
        {R, 2, {{B, 21}}},
        {R, 4, {{R, 8}, {R, 7}, {B, 23}}},
        {R, 6, {{R, 8}, {R, 7}, {B, 23}}},
        {B, 17, {{B, 28}}},
        {B, 23, {{B, 45}}},
        {B, 46, {{B, 45}}},
        {0, kPseudoFld_Moment, {{B, 62}}},
        {B, 62, {{B, 63}}},
        {B, 16, {{B, 63}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "file " << c.file << " field " << c.field);
        // Lists hold direct dependants. Bars 6 drives 23, and 23 drives 45, but 45 does not appear
        // under 6; the chain has to be followed entry by entry.
        EXPECT_EQ(DynCalcMgrList(mgr->DBCalcMgr_FileFld_UpdateTbl(c.file, c.field)), c.dependants);
    }
    // Sources: bars 6-10, 16, 17, 23, 46, 62, resources 2, 4-6 and the current moment.
    EXPECT_EQ(Table(*mgr).size(), 15u);
    // A field that drives nothing has no entry, and the answer is null instead of an empty list.
    EXPECT_EQ(mgr->DBCalcMgr_FileFld_UpdateTbl(B, 1), nullptr);
}

TEST(VPlnDynCalcMgr, RebuildingGivesTheSameTable) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    cDBCalcMgr* mgr = doc->DB_AppDynCalcMgr();
    const auto before = Table(*mgr);
    // File 4 has no sources in the table, and 0 is the file of the moment entry. Rebuilding for
    // one file must neither duplicate entries nor move them.
    for (UInt file : {UInt(4), B, R, UInt(0)}) {
        SCOPED_TRACE(file);
        mgr->DBCalcMgr_Build_ModUpadteTbl(file);
        EXPECT_EQ(Table(*mgr), before);
    }
    // After disposal the initialisation starts from nothing, and must arrive at the same entries
    // in the same order.
    mgr->DBCalcMgr_Disp_ModUpadteTbl();
    mgr->initializeCalculationManagerAfterConstruction();
    EXPECT_EQ(Table(*mgr), before);
}

TEST(VPlnDynCalcMgr, StoredFormRoundTripsAndReadsInBothByteOrders) {
    cVPlnDynCalcMgr mgr;
    // Initialisation alone fills the table; no document is needed.
    mgr.initializeCalculationManagerAfterConstruction();
    auto out = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(mgr.Obj_ApndTo_RWBf(out.get()), 0);
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(out.get()), false));
    auto back = RetainPointer<cVPlnDynCalcMgr>::Adopt(
        static_cast<cVPlnDynCalcMgr*>(in->RWBf_Get_Obj(new cVPlnDynCalcMgr)));
    ASSERT_TRUE(back);
    EXPECT_EQ(Table(*back), Table(mgr));

    // The calculation manager's part without a table, its version, the base's and this class's.
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big" : "little");
        ImageBytes img(big);
        // The last i16 is this class's version, which the shortened image further down leaves out.
        img.version(big ? 0 : 2).header(cAppDynCalcMgr::kObjectType).i16(1).i32(0).i16(1).i16(1);
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
        auto read = RetainPointer<cVPlnDynCalcMgr>::Adopt(
            static_cast<cVPlnDynCalcMgr*>(s->RWBf_Get_Obj(new cVPlnDynCalcMgr)));
        ASSERT_TRUE(read);
        // Reading does not build a table on its own: what was stored without one comes back
        // without one.
        EXPECT_EQ(read->DBCalcMgr_ModUpdateTbl(), nullptr);
        EXPECT_EQ(read->AppDynCalcMgr_Version(), 1);
    }
    // A stream that ends before this class's version is an error.
    ImageBytes cut(false);
    // No header here, because Obj_GetFrom_RWBf is called on the object directly and not through
    // RWBf_Get_Obj.
    cut.version(2).i16(1).i32(0).i16(1);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(cut.bytes()));
    cVPlnDynCalcMgr partial;
    // Zero means success, as with the write above, so a missing version must give another value.
    EXPECT_NE(partial.Obj_GetFrom_RWBf(s.get()), 0);
}

}  // namespace
