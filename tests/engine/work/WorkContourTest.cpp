/*
 * Drives a work contour, which turns an amount of work, an effort and a shape into a table of
 * pieces laid out in duration minutes. The tests change a contour through its setters or read it
 * from a hand-built stream, then compare the table, the work total and the length it ends up with.
 * Order matters within a test, since later edits build on the table that earlier ones left. The
 * anonymous helpers build flat contours and compare tables, and the stream tests write the same
 * images in big- and little-endian form.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "support/ByteImage.h"

#include "core/obj/RetainPointer.h"
#include "engine/work/WorkContour.h"
#include "support/ByteImage.h"

namespace {

// One expected table row. Start and finish are duration minutes, not calendar dates, and effort is
// a fraction, so 0.5 means half effort.
struct Piece {
    Double start, finish, effort;
};

// The size assertion returns from this helper on a mismatch, so the loop does not index past the
// table. It does not stop the calling test, which goes on with its next line.
void ExpectTable(const WorkContour& c, std::initializer_list<Piece> expected) {
    const WorkRangeTable& t = c.getWorkContourTable();
    ASSERT_EQ(t.size(), expected.size());
    size_t i = 0;
    for (const Piece& p : expected) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        EXPECT_DOUBLE_EQ(t[i].getStartDurationMinute(), p.start);
        EXPECT_DOUBLE_EQ(t[i].getFinishDurationMinute(), p.finish);
        EXPECT_DOUBLE_EQ(t[i].getPercentEffort(), p.effort);
        // Contour pieces carry no ordinal of their own; ordinals appear once a calendar lays the
        // contour.
        EXPECT_EQ(t[i].getOrdinal(), NilL);
        ++i;
    }
}

// Sums length times effort over the pieces, independently of getWorkMinutes(), so a table that has
// drifted from the stored work shows up.
Double TableWork(const WorkContour& c) {
    Double w = 0;
    for (const WorkRange& r : c.getWorkContourTable()) w += r.calculateWorkMinutes();
    return w;
}

// Length follows from work divided by effort: Flat(480, 0.5) lasts 960 minutes. An effort of 0
// would not survive here, because setting work afterwards puts it back to 1.0.
WorkContour Flat(Double work, Double effort) {
    WorkContour c;
    c.setPercentEffort(effort);
    c.setWorkMinutes(work);
    return c;
}

}  // namespace

TEST(WorkRange, WorkInsideASpan) {
    const WorkRange r(100, 300, 0.5);
    EXPECT_EQ(r.getDurationMinutes(), 200);
    EXPECT_EQ(r.calculateWorkMinutes(), 100);
    // One argument is a length: 40 minutes at 0.5 give 20.
    EXPECT_EQ(r.calculateWorkMinutes(40.0), 20);
    // Two arguments are a window, and only its overlap with the span counts: 0 to 200 shares 100
    // to 200 with it, so 100 * 0.5 = 50. The next two windows merely touch an end and give 0.
    EXPECT_EQ(r.calculateWorkMinutes(0, 200), 50);
    EXPECT_EQ(r.calculateWorkMinutes(300, 400), 0);
    EXPECT_EQ(r.calculateWorkMinutes(0, 100), 0);
}

TEST(WorkContour, NewAndFlat) {
    WorkContour c;
    EXPECT_EQ(c.getWorkContourType(), kFlatContour);
    EXPECT_EQ(c.getWorkMinutes(), 0);
    EXPECT_EQ(c.getPercentEffort(), 1.0);
    // Even without work the table holds one piece from 0 to 0, so front() and back() have
    // something to return.
    ExpectTable(c, {{0, 0, 1.0}});
    EXPECT_EQ(c.getDurationMinutes(), 0);

    WorkContour half = Flat(480, 0.5);
    ExpectTable(half, {{0, 960, 0.5}});
    EXPECT_EQ(half.getDurationMinutes(), 960);
    EXPECT_EQ(half.calculateWorkMinutesForDurationMinutes(100), 50);
    EXPECT_EQ(half.calculateWorkMinutes(0, 100), 50);
}

TEST(WorkContour, FixedShapesCarryTheirWholeWork) {
    const struct Case {
        Long type;
        // Shaped length divided by flat length, the reciprocal of the shape's average level. A
        // factor of 5/3 means an average of 0.6, and 2 means 0.5.
        Double lengthFactor;
        size_t pieces;
    } cases[] = {{2, 5.0 / 3, 6}, {3, 5.0 / 3, 6},  {4, 2, 9}, {5, 2, 8},
                 {6, 2, 8},       {7, 10.0 / 7, 7}, {8, 2, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Flat, this lasts 600 / 0.8 = 750 minutes, the base that lengthFactor multiplies below.
        WorkContour k = Flat(600, 0.8);
        k.setWorkContourType(c.type);
        EXPECT_EQ(k.getWorkContourType(), c.type);
        EXPECT_EQ(k.getWorkContourTable().size(), c.pieces);
        EXPECT_NEAR(TableWork(k), 600, 1e-9);
        const Double length = k.getWorkContourTable().back().getFinishDurationMinute();
        EXPECT_NEAR(length, 750 * c.lengthFactor, 1e-9);
        EXPECT_NEAR(k.calculateWorkMinutesForDurationMinutes(length), 600, 1e-9);
        // Pieces follow each other from 0.
        Double at = 0;
        for (const WorkRange& r : k.getWorkContourTable()) {
            EXPECT_DOUBLE_EQ(r.getStartDurationMinute(), at);
            at = r.getFinishDurationMinute();
        }
        // The shape rebuilds on every change.
        k.setWorkMinutes(300);
        EXPECT_NEAR(TableWork(k), 300, 1e-9);
        // Work and effort are now both halved, and 300 / 0.4 is 750 again, so the shape must
        // return to its first length.
        k.setPercentEffort(0.4);
        EXPECT_NEAR(k.getWorkContourTable().back().getFinishDurationMinute(), 750 * c.lengthFactor, 1e-9);
    }
}

// The average level is 0.6, so 600 minutes of work stretch to 1000. By piece the work is 10 + 15 +
// 25 + 100 + 150 + 300 = 600.
TEST(WorkContour, BackLoadedPieces) {
    WorkContour c = Flat(600, 1.0);
    c.setWorkContourType(kBackLoadContour);
    ExpectTable(c, {{0, 100, 0.1},
                    {100, 200, 0.15},
                    {200, 300, 0.25},
                    {300, 500, 0.5},
                    {500, 700, 0.75},
                    {700, 1000, 1.0}});
    EXPECT_NEAR(c.calculateWorkMinutesForDurationMinutes(1000), 600, 1e-9);
}

TEST(WorkContour, EffortAndWorkChanges) {
    WorkContour c;
    c.setPercentEffort(0);
    EXPECT_EQ(c.getPercentEffort(), 0);
    // Work at effort 0 would have no finite length, so giving work to such a contour brings its
    // effort back to 1.0.
    c.setWorkMinutes(120);
    EXPECT_EQ(c.getPercentEffort(), 1.0);
    ExpectTable(c, {{0, 120, 1.0}});

    WorkContour k = Flat(480, 1.0);
    k.setWorkContourType(kTurtleContour);
    // The reverse case: effort 0 on a contour that has work drops the work, and the shaped table
    // collapses to the single empty piece. Repeating the call changes nothing.
    k.setPercentEffort(0);
    EXPECT_EQ(k.getWorkMinutes(), 0);
    ExpectTable(k, {{0, 0, 1.0}});
    k.setPercentEffort(0);
    ExpectTable(k, {{0, 0, 1.0}});
}

TEST(WorkContour, CustomEditing) {
    WorkContour c = Flat(480, 1.0);
    // Setting effort for a span turns the contour into a custom one and recomputes the work from
    // the pieces: 240 * 0.5 + 240 * 1.0 = 360.
    c.setPercentEffort(0, 240, 0.5);
    EXPECT_EQ(c.getWorkContourType(), kCustomContour);
    EXPECT_EQ(c.getWorkMinutes(), 360);
    ExpectTable(c, {{0, 240, 0.5}, {240, 480, 1.0}});
    // An edit past the end fills the stretch from 480 to 600 with an effort-0 piece, which keeps
    // the table contiguous and adds no work.
    c.setPercentEffort(600, 700, 1.0);
    EXPECT_EQ(c.getWorkMinutes(), 460);
    ExpectTable(c, {{0, 240, 0.5}, {240, 480, 1.0}, {480, 600, 0}, {600, 700, 1.0}});
    // Effort 0 past the end would only make a trailing gap, so the table stays as it is.
    c.setPercentEffort(800, 900, 0);
    EXPECT_EQ(c.getWorkMinutes(), 460);
    EXPECT_EQ(c.getWorkContourTable().size(), 4u);
    EXPECT_EQ(c.calculateWorkMinutesForDurationMinutes(300), 120 + 60);
    // The gap uses up none of the 600 minutes. The working pieces take 240 + 240 + 100 = 580 of
    // them, and the 20 left over count at effort 1.0, which gives 480.
    EXPECT_EQ(c.calculateWorkMinutesForDurationMinutes(600), 120 + 240 + 100 + 20);

    // An edit across pieces splits the outer ones; a trailing gap goes.
    c.setPercentEffort(400, 650, 2.0);
    ExpectTable(c, {{0, 240, 0.5}, {240, 400, 1.0}, {400, 650, 2.0}, {650, 700, 1.0}});
    EXPECT_EQ(c.getWorkMinutes(), 120 + 160 + 500 + 50);
    c.setPercentEffort(650, 700, 0);
    ExpectTable(c, {{0, 240, 0.5}, {240, 400, 1.0}, {400, 650, 2.0}});
    EXPECT_EQ(c.getWorkMinutes(), 780);

    // Effort changes stretch or compress the pieces, keeping each one's work.
    c.setPercentEffort(2.0);
    // Going from effort 1.0 to 2.0 doubles each piece's effort and halves its length: 240, 160 and
    // 250 minutes become 120, 80 and 125.
    ExpectTable(c, {{0, 120, 1.0}, {120, 200, 2.0}, {200, 325, 4.0}});
    EXPECT_EQ(TableWork(c), 780);
}

TEST(WorkContour, CustomWorkChanges) {
    WorkContour c = Flat(480, 1.0);
    c.setPercentEffort(0, 240, 0.5);
    c.setPercentEffort(600, 700, 1.0);
    // More work on a last piece with work stretches it.
    c.setWorkMinutes(560);
    EXPECT_EQ(c.getWorkContourTable().back().getFinishDurationMinute(), 800);
    // Less work cuts at the piece where the sum passes it; an emptied piece goes with the gap
    // before it.
    c.setWorkMinutes(360);
    ExpectTable(c, {{0, 240, 0.5}, {240, 480, 1.0}});
    // 60 minutes of work at effort 0.5 end at minute 120, inside the first piece.
    c.setWorkMinutes(60);
    ExpectTable(c, {{0, 120, 0.5}});
    c.setWorkMinutes(0);
    ExpectTable(c, {{0, 0, 1.0}});

    WorkContour g = Flat(480, 1.0);
    g.setPercentEffort(0, 480, 0);
    EXPECT_EQ(g.getWorkMinutes(), 0);
    // A piece of effort 0 is kept when it is the whole table, unlike a gap trailing behind work.
    ExpectTable(g, {{0, 480, 0}});
    // No stretching of an effort-0 piece can hold work, so the new work gets its own piece at 1.0
    // behind it.
    g.setWorkMinutes(100);
    ExpectTable(g, {{0, 480, 0}, {480, 580, 1.0}});
}

TEST(WorkContour, OvertimeWork) {
    WorkContour c = Flat(150, 1.5);
    // 150 minutes of work at 1.5 last 100 minutes, and the 0.5 above the threshold makes 50.
    EXPECT_DOUBLE_EQ(c.calculateWorkMinutesAbovePercentEffort(1.0), 50);
    EXPECT_EQ(Flat(150, 1.0).calculateWorkMinutesAbovePercentEffort(1.0), 0);
}

TEST(WorkContour, CopiesAreIndependent) {
    WorkContour c = Flat(480, 1.0);
    c.setPercentEffort(0, 240, 0.5);
    WorkContour d(c);
    EXPECT_EQ(d.getWorkContourType(), kCustomContour);
    d.setPercentEffort(600, 700, 1.0);
    EXPECT_EQ(c.getWorkContourTable().size(), 2u);
    d = c;
    EXPECT_EQ(d.getWorkContourTable().size(), 2u);
    // Self-assignment must leave the table and the work intact.
    d = d;
    EXPECT_EQ(d.getWorkMinutes(), 360);
}

TEST(WorkContour, StreamRoundTripAndOlderVersions) {
    WorkContour c = Flat(480, 1.0);
    c.setPercentEffort(0, 240, 0.5);
    auto w = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(c.write(w.get()), 0);
    // Version, work, effort, type and piece count, then two pieces of 30 bytes: version 2, start,
    // finish and effort 8 each, ordinal 4.
    EXPECT_EQ(w->RWBf_Length(), 2 + 8 + 8 + 2 + 4 + 2 * 30);
    auto r = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), false));
    WorkContour back;
    ASSERT_EQ(back.read(r.get()), 0);
    EXPECT_EQ(back.getWorkContourType(), kCustomContour);
    EXPECT_EQ(back.getWorkMinutes(), 360);
    EXPECT_EQ(back.getWorkContourTable(), c.getWorkContourTable());

    for (bool big : {true, false}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        // Version 1 of a flat contour: the stored pieces give way to a rebuilt table.
        ImageBytes v1(big);
        v1.version(big ? MachineType_Mac : MachineType_PC);
        v1.i16(1).f64(480).f64(0.5).i16(1).i32(1);
        // The stored piece ends at 5, while work and effort call for 480 / 0.5 = 960, so the
        // result tells whether the table was rebuilt.
        v1.i16(1).f64(0).f64(5).f64(0.5).i32(NilL);
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(v1.bytes()));
        WorkContour flat;
        ASSERT_EQ(flat.read(s.get()), 0);
        ExpectTable(flat, {{0, 960, 0.5}});
        // Version 1 of a custom contour: pieces from 0 to 0 are dropped.
        ImageBytes v1c(big);
        v1c.version(big ? MachineType_Mac : MachineType_PC);
        v1c.i16(1).f64(100).f64(1.0).i16(9).i32(2);
        v1c.i16(1).f64(0).f64(0).f64(1.0).i32(NilL);
        v1c.i16(1).f64(0).f64(100).f64(1.0).i32(NilL);
        auto sc = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(v1c.bytes()));
        WorkContour custom;
        ASSERT_EQ(custom.read(sc.get()), 0);
        ExpectTable(custom, {{0, 100, 1.0}});
        // Version 2 keeps the stored table; an unknown type reads as flat.
        ImageBytes v2(big);
        v2.version(big ? MachineType_Mac : MachineType_PC);
        v2.i16(2).f64(100).f64(1.0).i16(42).i32(1);
        v2.i16(1).f64(0).f64(7).f64(1.0).i32(3);
        auto s2 = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(v2.bytes()));
        WorkContour kept;
        ASSERT_EQ(kept.read(s2.get()), 0);
        EXPECT_EQ(kept.getWorkContourType(), kFlatContour);
        ASSERT_EQ(kept.getWorkContourTable().size(), 1u);
        // A rebuilt table would end at 100, so a finish of 7 shows that the stored piece was kept.
        EXPECT_EQ(kept.getWorkContourTable()[0].getFinishDurationMinute(), 7);
        EXPECT_EQ(kept.getWorkContourTable()[0].getOrdinal(), 3);
    }
    ImageBytes bad(false);
    // The count promises 1000 pieces but no bytes follow, so the read must fail.
    bad.i16(2).f64(100).f64(1.0).i16(1).i32(1000);
    auto sb = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(bad.bytes(), false));
    WorkContour refused;
    EXPECT_NE(refused.read(sb.get()), 0);
}

TEST(WorkContour, ReaderRefusesPiecesACalendarCannotLay) {
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    const Double inf = std::numeric_limits<Double>::infinity();
    // A year here is 365 * 1440 = 525600 minutes, so the limit is 52560000.
    const Double limit = 100.0 * 525600;
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        bool accepted;
    } cases[] = {
        {"pieces with a gap", {{0, 10, 1}, {20, 30, 0.5}}, true},
        {"exactly 100 years", {{0, limit, 1}}, true},
        {"first piece spans 1e12 minutes", {{0, 1e12, 1}, {1e12, 1e12 + 10, 1}}, false},
        {"first piece starts 1e12 minutes before", {{-1e12, -1, 1}, {-1, 0, 0}, {0, 10, 1}}, false},
        {"just beyond 100 years", {{0, limit + 1, 1}}, false},
        {"not in order", {{100, 200, 1}, {0, 50, 1}}, false},
        {"overlapping", {{0, 100, 1}, {50, 150, 1}}, false},
        {"negative length", {{0, 100, 1}, {100, 50, 1}}, false},
        {"finish not a number", {{0, nan, 1}}, false},
        {"start infinite", {{-inf, 0, 1}}, false},
        {"effort not a number", {{0, 10, nan}}, false},
    };
    for (const auto& c : cases) {
        for (bool big : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (big ? ", big-endian" : ", little-endian"));
            ImageBytes img(big);
            img.version(big ? MachineType_Mac : MachineType_PC);
            // The stored work of 10 matches neither accepted case, which shows that the reader
            // does not reject a table for disagreeing with it.
            img.i16(2).f64(10).f64(1.0).i16(kCustomContour).i32(Long(c.pieces.size()));
            for (const Piece& p : c.pieces) img.i16(1).f64(p.start).f64(p.finish).f64(p.effort).i32(NilL);
            auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
            WorkContour contour;
            const Int err = contour.read(s.get());
            if (c.accepted) {
                EXPECT_EQ(err, 0);
                EXPECT_EQ(contour.getWorkContourTable().size(), c.pieces.size());
            } else {
                EXPECT_EQ(err, RWBf_Err_BadCount);
                EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadCount);
                // After a refusal the table has no pieces at all, not even the empty one of a new
                // contour, so front() and back() must not be called on it.
                EXPECT_TRUE(contour.getWorkContourTable().empty());
            }
        }
    }
}
