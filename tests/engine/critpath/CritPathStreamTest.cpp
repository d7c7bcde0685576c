/*
 * Round-trips critical path tables through a memory stream and compares the bytes with images
 * built by hand. The fixture fills a fake document with dated bars and measured links, evaluates a
 * table over it, then writes and reads it through two helpers that check the returned error code.
 * Hand-built images cover the older layout, the opposite byte order and damaged input. The last
 * test needs no fixture: it registers the three classes first, then creates objects by tag and
 * streams them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "engine/critpath/cCritPath.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/critpath/cPathTbl.h"
#include "engine/support/FakeEngineDocument.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

constexpr Long kCritPathStreamMonday = 16443;

class CritPathStreamTest : public testing::Test {
protected:
    // Days count from the shared base day. A bar starts at minute 480 and finishes at minute 1020,
    // so a bar with equal start and finish days still has its finish after its start.
    void addBar(UInt id, Long startDay, Long finishDay) {
        doc.bar(id).revisedStart = rMoment(kCritPathStreamMonday + startDay, 480);
        doc.bar(id).revisedFinish = rMoment(kCritPathStreamMonday + finishDay, 1020);
    }
    // The duration is set on the newest successor entry, so this relies on doc.link having just
    // appended one to the from bar. The predecessor entry keeps its own duration. The fixed -3 is
    // the lag calendar, which reappears in the expected bytes of a leg.
    void link(UInt from, UInt to, Long duration, Long lag = 0) {
        doc.link(from, to, kLink_FinishToStart, lag, -3);
        doc.bar(from).successors.back().link.duration = duration;
    }
    std::vector<char> write(cCritPathTbl& t) {
        auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
        EXPECT_EQ(t.CritPathTbl_ApndTo_RWBf(w.get()), 0);
        return Written(w.get());
    }
    // A failed read still returns the table, so a caller expecting an error can drop it. The
    // checks are EXPECT because the fatal ASSERT forms cannot be used in a function that returns a
    // value.
    RetainPointer<cCritPathTbl> read(const std::vector<char>& bytes, Int expectErr = 0,
                                     bool withVersion = false) {
        auto t = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(&doc));
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, withVersion));
        EXPECT_EQ(t->CritPathTbl_GetFrom_RWBf(s.get()), expectErr);
        return t;
    }

    // Tables keep a pointer to this document. As a fixture member it outlives the tables, which
    // are local to the tests.
    FakeEngineDocument doc;
};

TEST_F(CritPathStreamTest, ATableWrittenAndReadBackKeepsEveryPathLegAndDistance) {
    // A network with a cheaper way round, a chain of high ids, and an unreached bar.
    addBar(1, 0, 1);
    addBar(2, 2, 3);
    addBar(3, 4, 6);
    addBar(4, 5, 5);
    addBar(60000, 0, 2);
    addBar(60001, 3, 4);
    // Going through bar 2 costs 120 + 30 = 150 against 900 for the direct link, so legs 1 to 2 and
    // 2 to 3 are on the path and 1 to 3 is not.
    link(1, 2, 120, 480);
    link(1, 3, 900);
    link(2, 3, 30);
    link(4, 3, 0);
    link(60000, 60001, 7);
    auto table = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(&doc));
    table->CritPathTbl_Evaluate_Schedule();
    ASSERT_EQ(table->mNumLines, 2);
    const std::vector<char> bytes = write(*table);
    auto back = read(bytes);
    ASSERT_EQ(back->mNumLines, table->mNumLines);
    for (Long i = 1; i <= table->mNumLines; ++i) {
        SCOPED_TRACE(i);
        const cCritPath& a = *table->getPath(i);
        const cCritPath& b = *back->getPath(i);
        EXPECT_EQ(b.getDocument(), &doc);
        EXPECT_EQ(b.getVersion(), cCritPath::kVersion);
        EXPECT_EQ(b.getFinishBar(), a.getFinishBar());
        EXPECT_EQ(b.getVertexCount(), a.getVertexCount());
        ASSERT_EQ(b.getVertexBars(), a.getVertexBars());
        for (UInt bar : a.getVertexBars()) {
            SCOPED_TRACE(bar);
            const cPathTbl& va = *a.getVertex(bar);
            const cPathTbl& vb = *b.getVertex(bar);
            EXPECT_EQ(vb.getDistance(), va.getDistance());
            EXPECT_EQ(vb.isVisited(), va.isVisited());
            ASSERT_EQ(vb.countLegs(), va.countLegs());
            for (Long k = 1; k <= va.countLegs(); ++k) {
                const rCritLeg x = va.getLeg(k), y = vb.getLeg(k);
                EXPECT_EQ(std::vector<Long>({y.from, y.to, y.type, y.lag, y.lagCalendar, y.duration}),
                          std::vector<Long>({x.from, x.to, x.type, x.lag, x.lagCalendar, x.duration}));
            }
        }
    }
    // No link enters bar 4, and it starts later than bar 1, so it belongs to the network without
    // being reached. This makes sure the loop above really compared a vertex with no distance.
    EXPECT_EQ(table->getPath(1)->getVertex(4)->getDistance(), cPathTbl::kNoPath);
    EXPECT_TRUE(back->CritPathTbl_Leg_On_CritPath(1, 2));
    EXPECT_TRUE(back->CritPathTbl_Leg_On_CritPath(2, 3));
    EXPECT_FALSE(back->CritPathTbl_Leg_On_CritPath(1, 3));
    EXPECT_TRUE(back->CritPathTbl_Leg_On_CritPath(60000, 60001));
    EXPECT_EQ(back->CritPathTbl_CritPathNum_From_Vertex(60001), 2);
    // Equal bytes on a second write also catch a field that is stored but has no getter compared
    // above.
    EXPECT_EQ(write(*back), bytes);
}

// Only the bars of a network are written: two bars with high ids take two entries, not 60,001
// presence words.
TEST_F(CritPathStreamTest, OnlyTheBarsOfANetworkAreWritten) {
    addBar(60000, 0, 2);
    addBar(60001, 3, 4);
    link(60000, 60001, 7, 480);
    auto table = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(&doc));
    table->CritPathTbl_Evaluate_Schedule();
    ImageBytes expected(false);
    // Table version, number of paths, then a flag saying that the first path is present.
    expected.i16(1).i32(1).i32(1);
    // Path version, finish bar, vertex count and number of entries. Ids above 32767 fill the top
    // bit of their 16-bit field, so a signed read would turn 60000 into -5536.
    expected.i16(2).i16(60001).i32(2).i32(2);
    expected.i16(60000).i16(1).i32(0).u8(1).i32(0);
    // The distance 7 is the duration of the single link, and the one leg that follows holds from,
    // to, type, lag, lag calendar and duration.
    expected.i16(60001).i16(1).i32(7).u8(1).i32(1);
    expected.i16(60000).i16(60001).i16(1).i32(480).i32(-3).i32(7);
    EXPECT_EQ(write(*table), expected.bytes());
}

// Sums are kept in 64 bits; the stored distance is 32-bit, with MaxL for no path.
TEST_F(CritPathStreamTest, DistancesBeyondThirtyTwoBitsAreStoredClamped) {
    // A real distance stops at MaxL - 1, one short of the value that marks no path; clamping
    // 6000000000 to MaxL itself would read back as unreached. The clamped amount is lost, so
    // readBack differs from distance in the first two cases.
    struct Case {
        int64_t distance;
        Long stored;
        int64_t readBack;
    } cases[] = {
        {6000000000LL, MaxL - 1, MaxL - 1},
        {-6000000000LL, -MaxL + 1, -MaxL + 1},
        {cPathTbl::kNoPath, MaxL, cPathTbl::kNoPath},
        {-480, -480, -480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        auto v = RetainPointer<cPathTbl>::Adopt(new cPathTbl);
        v->setDistance(c.distance);
        auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(v->PathTbl_ApndTo_RWBf(w.get()), 0);
        ImageBytes expected(false);
        expected.i16(1).i32(c.stored).u8(0).i32(0);
        EXPECT_EQ(Written(w.get()), expected.bytes());
        auto back = RetainPointer<cPathTbl>::Adopt(new cPathTbl);
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), false));
        ASSERT_EQ(back->PathTbl_GetFrom_RWBf(s.get()), 0);
        EXPECT_EQ(back->getDistance(), c.readBack);
    }
}

// A vertex image: version, distance, visited, one leg.
ImageBytes& Vertex(ImageBytes& img, Long distance, UInt from, UInt to, Long duration) {
    // The leg is written even for bar 2, where its ends are 0. Lag -960 and calendar -1 are fixed
    // here and expected again by the caller.
    img.i16(1).i32(distance).u8(1).i32(1);
    return img.i16(from).i16(to).i16(kLink_StartToStart).i32(-960).i32(-1).i32(duration);
}

// Files written on big-endian machines, in the old form (a line for every bar id up to the
// highest vertex) and in the sparse one.
TEST_F(CritPathStreamTest, ReadsBigEndianImagesOfBothForms) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        ImageBytes img(true);
        img.version(MachineType_Mac);
        img.i16(1).i32(2);
        img.i32(0);
        img.i32(1);
        img.i16(version).i16(3).i32(2);
        if (version == 1) {
            // Three lines stand for bars 1 to 3, each led by a presence flag; bar 1 is absent. The
            // sparse branch has two entries led by the bar id instead.
            img.i32(3);
            img.i32(0);
            Vertex(img.i32(1), 0, 0, 0, 0);
            Vertex(img.i32(1), -720, 2, 3, -720);
        } else {
            img.i32(2);
            Vertex(img.i16(2), 0, 0, 0, 0);
            Vertex(img.i16(3), -720, 2, 3, -720);
        }
        auto t = read(img.bytes(), 0, true);
        ASSERT_EQ(t->mNumLines, 2);
        EXPECT_EQ(t->getPath(1), nullptr);
        const cCritPath& p = *t->getPath(2);
        EXPECT_EQ(p.getVersion(), version);
        EXPECT_EQ(p.getFinishBar(), 3);
        EXPECT_EQ(p.getVertexCount(), 2);
        EXPECT_EQ(p.getVertexBars(), (std::vector<UInt>{2, 3}));
        const cPathTbl& v = *p.getVertex(3);
        EXPECT_EQ(v.getDistance(), -720);
        EXPECT_TRUE(v.isVisited());
        ASSERT_EQ(v.countLegs(), 1);
        const rCritLeg leg = v.getLeg(1);
        EXPECT_EQ(std::vector<Long>({leg.from, leg.to, leg.type, leg.lag, leg.lagCalendar, leg.duration}),
                  std::vector<Long>({2, 3, kLink_StartToStart, -960, -1, -720}));
        EXPECT_TRUE(t->CritPathTbl_Leg_On_CritPath(2, 3));
        EXPECT_EQ(t->CritPathTbl_CritPathNum_From_Vertex(2), 1);
        // Written back in the sparse form, whichever form was read.
        EXPECT_EQ(read(write(*t))->getPath(2)->getVertexBars(), (std::vector<UInt>{2, 3}));
    }
}

TEST_F(CritPathStreamTest, DamagedImagesAreRefused) {
    struct Case {
        const char* name;
        std::vector<char> bytes;
        Int err;
    };
    // No leg data follows the leg counts, so only a count of 0 gives a whole image.
    auto path = [](int version, std::vector<int> bars, long long legs) {
        ImageBytes img(false);
        img.i16(1).i32(1).i32(1).i16(version).i16(0).i32(Long(bars.size())).i32(Long(bars.size()));
        for (int b : bars) img.i16(b).i16(1).i32(0).u8(0).i32(legs);
        return img.bytes();
    };
    const std::vector<char> whole = path(2, {4, 9}, 0);
    // Dropping 3 bytes cuts into the last 4-byte leg count, so the stream ends in the middle of a
    // field.
    const std::vector<char> cut(whole.begin(), whole.begin() + Long(whole.size()) - 3);
    ImageBytes tooMany(false);
    // Nothing follows the count of 70000, so the count itself has to be refused; reading on would
    // give the end-of-stream error instead.
    tooMany.i16(1).i32(70000);
    // Bar ids must rise strictly from 1, which rules out {9, 4}, {4, 4} and {0}.
    const Case cases[] = {
        {"well formed", path(2, {4, 9}, 0), 0},
        {"bars out of order", path(2, {9, 4}, 0), RWBf_Err_BadCount},
        {"a bar twice", path(2, {4, 4}, 0), RWBf_Err_BadCount},
        {"bar 0", path(2, {0}, 0), RWBf_Err_BadCount},
        {"a newer form", path(3, {4}, 0), RWBf_Err_BadCount},
        {"a negative leg count", path(2, {4}, -1), RWBf_Err_BadCount},
        {"more paths than bars", tooMany.bytes(), RWBf_Err_BadCount},
        {"cut short", cut, RWBf_Err_EOF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        read(c.bytes, c.err);
    }
}

// The registry makes each class itself, and a default one round-trips with its header.
TEST(CritPathRegistry, RegisteredTagsMakeTheirClasses) {
    RegisterObjType<cCritPathTbl>();
    RegisterObjType<cCritPath>();
    RegisterObjType<cPathTbl>();
    for (Int tag : {cCritPathTbl::kObjectType, cCritPath::kObjectType, cPathTbl::kObjectType}) {
        SCOPED_TRACE(tag);
        auto obj = RetainPointer<cObj>::Adopt(ObjFromRegistry(nullptr, tag));
        ASSERT_NE(obj.get(), nullptr);
        EXPECT_EQ(obj->ObjectType(), tag);
        auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(obj->Obj_ApndTo_RWBf(w.get()), 0);
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), false));
        auto back = RetainPointer<cObj>::Adopt(s->RWBf_Get_Obj(ObjFromRegistry(nullptr, tag)));
        ASSERT_NE(back.get(), nullptr);
        EXPECT_EQ(back->ObjectType(), tag);
    }
    // The literal pins the table's tag. The loop above compares tags with the class constants, so
    // it would still pass if a constant changed.
    EXPECT_NE(dynamic_cast<cCritPathTbl*>(RetainPointer<cObj>::Adopt(ObjFromRegistry(nullptr, 704)).get()),
              nullptr);
}

}  // namespace
