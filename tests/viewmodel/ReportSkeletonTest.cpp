/*
 * Checks the unit, column position and column count that a newly constructed report starts with.
 */
#include <gtest/gtest.h>

#include "ViewModelTestSupport.h"

TEST(Report, NewReportDefaults) {
    auto doc = NewScheduleDocument();
    cTestSRpt report;
    EXPECT_EQ(report.SRpt_SchedUnits(), 2);
    EXPECT_EQ(report.SRpt_SchedColPos(), 2);
    EXPECT_EQ(report.SRpt_NumSchedCols(), 26);
}
