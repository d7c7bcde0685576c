/*
 * Builds documents of several shapes with ScheduleGenerator and checks them against both the
 * expected ranges and the counts that the generator reports. The helpers read the links back from
 * the successor and the predecessor tables, so the two directions are compared with each other and
 * with info.links. Further tests compare raw table bytes to show that a seed fixes the result, and
 * check that bar counts outside the id range are refused.
 */
#include "ScheduleGenerator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/links/rLink.h"

namespace {

// Every link as (predecessor, successor, link) from the successor tables, after checking that
// the successor's predecessor table holds the same link.
struct SeenLink {
    UInt from, to;
    rLink link;
};

// Both tables are read through pointers into the document. The inner loop keeps using s while it
// asks for predecessor lines, so that call must leave the successor lines where they are.
std::vector<SeenLink> LinksInBothDirections(cVPlnDB& doc) {
    std::vector<SeenLink> out;
    // Bar ids are 16 bits wide: with a highest id of 65535, ++b wraps to 0, and the b != 0 test is
    // what ends the loop.
    for (UInt b = 1; b != 0 && b <= doc.getHighestBarId(); ++b) {
        Long count = 0;
        const rSuccLinkTL* s = doc.getSuccessorLines(b, count);
        for (Long i = 0; i < count; ++i) {
            Long pc = 0;
            const rPredLinkTL* p = doc.getPredecessorLines(s[i].bar, pc);
            bool mirrored = false;
            for (Long k = 0; k < pc && !mirrored; ++k)
                mirrored = p[k].file == kBarsFile && p[k].id == b &&
                           std::memcmp(&p[k].link, &s[i].link, sizeof(rLink)) == 0;
            // A non-fatal check, because an ASSERT cannot be used in a function that returns a
            // value; the walk goes on and reports further bad links too.
            EXPECT_TRUE(mirrored) << b << " -> " << s[i].bar;
            out.push_back({b, s[i].bar, s[i].link});
        }
    }
    return out;
}

// Counts the predecessor lines from their own side. The mirror check above starts from successors
// and would miss a predecessor line that has no successor line; comparing the totals exposes it.
Long PredecessorLineCount(cVPlnDB& doc) {
    Long total = 0;
    for (UInt b = 1; b != 0 && b <= doc.getHighestBarId(); ++b) {
        Long count = 0;
        doc.getPredecessorLines(b, count);
        total += count;
    }
    return total;
}

TEST(ScheduleGenerator, ShapesHoldWhatTheyPromise) {
    // The link bounds follow from the shape: 25 bars in chains of ten are chains of 10, 10 and 5
    // bars, giving 9 + 9 + 4 = 22 links. The network shapes get a range of 1.35 to 1.65 links per
    // bar instead of an exact count.
    struct Case {
        ScheduleShape shape;
        Long bars, minLinks, maxLinks;
        bool resources;
    } cases[] = {
        {ScheduleShape::kChainsOfTen, 1000, 900, 900, false},
        {ScheduleShape::kChainsOfTen, 25, 22, 22, false},
        {ScheduleShape::kSingleChain, 1000, 999, 999, false},
        {ScheduleShape::kNetwork, 1000, 1350, 1650, false},
        {ScheduleShape::kNetworkWithResources, 1000, 1350, 1650, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << ScheduleGenerator::ShapeName(c.shape) << " " << c.bars);
        GeneratedScheduleInfo info;
        auto doc = ScheduleGenerator({c.shape, c.bars}).build(&info);
        EXPECT_EQ(doc->getHighestBarId(), UInt(c.bars));
        EXPECT_EQ(info.bars, c.bars);
        const std::vector<SeenLink> links = LinksInBothDirections(*doc);
        EXPECT_EQ(Long(links.size()), info.links);
        EXPECT_EQ(PredecessorLineCount(*doc), info.links);
        EXPECT_GE(info.links, c.minLinks);
        EXPECT_LE(info.links, c.maxLinks);
        // Indexed by link type, with slot 0 unused. The range checks on type are ASSERTs so that a
        // bad value stops the test before it is used as an index.
        bool mixed[5] = {};
        for (const SeenLink& l : links) {
            // Links only run forward in bar order, so no cycle can form.
            EXPECT_LT(l.from, l.to);
            // Copies: the stored line's members are not aligned.
            const Int type = l.link.type;
            const Long lag = l.link.lag, lagCalendar = l.link.lagCalendar;
            ASSERT_GE(type, kLink_FinishToStart);
            ASSERT_LE(type, kLink_StartToFinish);
            mixed[type] = true;
            EXPECT_EQ(lag % 480, 0);
            EXPECT_GE(lag, -2 * 480);
            EXPECT_LE(lag, 5 * 480);
            EXPECT_EQ(lagCalendar, kLagCal_Default);
        }
        const bool network =
            c.shape == ScheduleShape::kNetwork || c.shape == ScheduleShape::kNetworkWithResources;
        if (network) {
            EXPECT_TRUE(mixed[1] && mixed[2] && mixed[3] && mixed[4]);
            EXPECT_GT(info.constrained, 20);
            EXPECT_LT(info.constrained, 90);
            EXPECT_GT(info.alap, 5);
            EXPECT_LT(info.alap, 40);
        } else {
            EXPECT_EQ(info.constrained, 0);
        }
        Long constrained = 0, alap = 0;
        for (UInt b = 1; b <= UInt(c.bars); ++b) {
            const UInt type = doc->getConstraintType(b);
            constrained += type == 3 || type == 6;
            alap += type == 2;
            Double d = NilD;
            doc->getRevisedDuration(b, d);
            EXPECT_GT(d, 0.0);
            // Bars and activities are paired by number: the first visible bar of activity b is bar
            // b.
            EXPECT_EQ(doc->VPlnDB_Activity_VisBar_RecID(b, 1), b);
        }
        EXPECT_EQ(constrained, info.constrained);
        EXPECT_EQ(alap, info.alap);
        rMoment start;
        doc->getProjectStartMoment(kThisFileGUID, start);
        EXPECT_EQ(start, rMoment(16443, 480));
        cAssignDB* store = doc->getAssignDB();
        EXPECT_EQ(info.assignments, c.resources ? c.bars : 0);
        EXPECT_EQ(doc->getHighestResourceId(), UInt(info.resources));
        for (UInt b = 1; c.resources && b <= UInt(c.bars); ++b)
            EXPECT_EQ(store->countResourcesAssigned(b), 1);
    }
}

TEST(ScheduleGenerator, TheSeedDecidesTheDocument) {
    // Joins the raw successor lines and the low byte of the constraint type of every bar. Equal
    // seeds must therefore agree in every byte of a line.
    auto tables = [](uint32_t seed) {
        auto doc = ScheduleGenerator({ScheduleShape::kNetwork, 300, seed}).build();
        std::vector<char> bytes;
        for (UInt b = 1; b != 0 && b <= doc->getHighestBarId(); ++b) {
            Long count = 0;
            const rSuccLinkTL* s = doc->getSuccessorLines(b, count);
            const char* p = reinterpret_cast<const char*>(s);
            bytes.insert(bytes.end(), p, p + count * Long(sizeof(rSuccLinkTL)));
            bytes.push_back(char(doc->getConstraintType(b)));
        }
        return bytes;
    };
    EXPECT_EQ(tables(7), tables(7));
    EXPECT_NE(tables(7), tables(8));
}

TEST(ScheduleGenerator, RefusesABarCountTheFileCannotHold) {
    // Ids run from 1 to 65535, so 65536 is the first count that no longer fits, and 0 would leave
    // no bar at all.
    for (Long n : {0L, 65536L}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(ScheduleGenerator({ScheduleShape::kSingleChain, n}).build(), std::invalid_argument);
    }
}

}  // namespace
