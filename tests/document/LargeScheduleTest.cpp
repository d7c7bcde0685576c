#include <gtest/gtest.h>

#include "core/obj/RetainPointer.h"
#include "document/cVPlnDB.h"
#include "engine/critpath/cCritPath.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/critpath/cPathTbl.h"
#include "engine/schedule/ScheduleEngine.h"
#include "support/ScheduleGenerator.h"

namespace {

using ZOV::RetainPointer;

// The most bars a document holds, in one finish-to-start chain: every walk over the links must
// be iterative, or the stack runs out long before the last bar.
TEST(LargeSchedule, ASingleChainOfTheMostBarsSchedules) {
    constexpr Long kBars = 65535;
    auto doc = ScheduleGenerator({ScheduleShape::kSingleChain, kBars}).build();
    const ScheduleResult result = doc->getScheduleEngine()->calculate();
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(result.linksLeftOut, 0);

    // Counted, not asserted bar by bar: one failure would otherwise print 65,535 lines.
    Long undated = 0, early = 0;
    rMoment previousFinish;
    for (Long b = 1; b <= kBars; ++b) {
        rMoment s, f;
        doc->getRevisedStartMoment(UInt(b), s);
        doc->getRevisedFinishMoment(UInt(b), f);
        undated += s.isEmpty() || f.isEmpty();
        if (b > 1 && s < previousFinish) ++early;
        previousFinish = f;
    }
    EXPECT_EQ(undated, 0);
    EXPECT_EQ(early, 0);
    rMoment first;
    doc->getRevisedStartMoment(1, first);
    EXPECT_EQ(first, rMoment(ScheduleGenerator::kProjectStartDay, ScheduleGenerator::kProjectStartMinute));

    auto table = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(doc.get()));
    table->CritPathTbl_Evaluate_Schedule();
    ASSERT_EQ(table->mNumLines, 1);
    const cCritPath& path = *table->getPath(1);
    EXPECT_EQ(path.getVertexCount(), kBars);
    EXPECT_EQ(path.getFinishBar(), UInt(kBars));
    EXPECT_EQ(path.getVertex(UInt(kBars))->countLegs(), kBars - 1);
}

}  // namespace
