#include <gtest/gtest.h>

#include <vector>

#include "DocTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "engine/RegisterEngineObjTypes.h"
#include "engine/critpath/cCritPath.h"
#include "engine/critpath/cCritPathTbl.h"
#include "support/ByteImage.h"
#include "support/ScheduleGenerator.h"

namespace {

using ZOV::RetainPointer;

// The document holds its table of critical paths while they are shown, and its section keeps
// every path: the table read back belongs to the document that read it.
TEST(CritPathDoc, TheDocumentsTableKeepsItsPathsThroughTheStream) {
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterDocumentObjTypes();
    auto doc = ScheduleGenerator({ScheduleShape::kChainsOfTen, 95}).build();
    AttachSpyViewModels(doc.get());
    auto table = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(doc.get()));
    table->CritPathTbl_Evaluate_Schedule();
    ASSERT_EQ(table->mNumLines, 10);
    doc->setCritPathTbl(table.get());

    auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(w->RWBf_Apnd_Version(), 0);
    ASSERT_EQ(doc->Obj_ApndTo_RWBf(w.get()), 0);
    auto r = RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), true));
    auto back = RetainPointer<cVPlnDB>::Adopt(static_cast<cVPlnDB*>(r->RWBf_Get_Obj(new cVPlnDB)));
    ASSERT_TRUE(back) << r->RWBf_Last_Err();
    cCritPathTbl* read = back->getCritPathTbl();
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->mNumLines, 10);
    EXPECT_EQ(read->getDocument(), static_cast<IEngineDocument*>(back.get()));
    for (Long i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const cCritPath& p = *read->getPath(i);
        EXPECT_EQ(p.getDocument(), static_cast<IEngineDocument*>(back.get()));
        EXPECT_EQ(p.getVertexBars(), table->getPath(i)->getVertexBars());
        EXPECT_EQ(p.getFinishBar(), table->getPath(i)->getFinishBar());
    }
    // The last chain is bars 91 to 95.
    EXPECT_EQ(read->CritPathTbl_CritPathNum_From_Vertex(93), 10);
    // Evaluated again over the document read, the paths are the same.
    read->CritPathTbl_Evaluate_Schedule();
    ASSERT_EQ(read->mNumLines, 10);
    EXPECT_EQ(read->getPath(10)->getVertexBars(), (std::vector<UInt>{91, 92, 93, 94, 95}));
}

}  // namespace
