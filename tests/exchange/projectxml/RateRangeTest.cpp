// The key of the reader's rate map: distinct ranges stay apart, ranges sharing a text are one.
#include "exchange/projectxml/RateRange.h"

#include <gtest/gtest.h>

#include <map>

TEST(RateRange, KeysOfTheRateMap) {
    const ProjectXML::RateRange first{"2009-01-01T00:00:00", "2009-06-30T23:59:00"};
    const ProjectXML::RateRange second{"2009-07-01T00:00:00", "2009-12-31T23:59:00"};
    const ProjectXML::RateRange sameStart{"2009-01-01T00:00:00", "2009-12-31T23:59:00"};
    EXPECT_TRUE(first < second);
    EXPECT_FALSE(second < first);
    // Both texts must be lower: these share their start and are the same key.
    EXPECT_FALSE(first < sameStart);
    EXPECT_FALSE(sameStart < first);
    std::map<ProjectXML::RateRange, int> rates;
    rates[second] = 2;
    rates[first] = 1;
    rates[sameStart] = 3;
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_EQ(rates.begin()->second, 3);
    EXPECT_EQ(rates.rbegin()->second, 2);
}
