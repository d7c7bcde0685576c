/*
 * Tests the reference counting, stream records, cloning and iteration of cObj, mostly through
 * cPairObj, whose static destroyed counter shows when an object dies. New objects start at a count
 * of one, and the wrappers accept null. The stream tests write through APND_Obj into memory
 * streams and compare the raw bytes, while cBugCapture collects logged errors. ScriptedIterator
 * records one letter for each callback, so the order in which Iterator_Main makes its calls can be
 * compared as a string.
 */
#include <gtest/gtest.h>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/TestObjects.h"
#include "core/stream/cExpRWBf.h"
#include "support/ByteImage.h"

namespace {}  // namespace

TEST(Obj, ReferenceCountDecidesDestruction) {
    cPairObj::destroyed = 0;
    auto* o = new cPairObj;
    EXPECT_EQ(o->retainCount(), 1);
    o->retain();
    o->release();
    EXPECT_EQ(o->retainCount(), 1);
    EXPECT_EQ(cPairObj::destroyed, 0);
    // The count goes to 2 here, so the first DISP_Obj only drops it to 1 and the second destroys
    // the object. After that o must not be used, which is why only the static counter is read.
    RETAIN_Obj(o);
    DISP_Obj(o);
    EXPECT_EQ(cPairObj::destroyed, 0);
    DISP_Obj(o);
    EXPECT_EQ(cPairObj::destroyed, 1);
}

TEST(Obj, AssignmentAndCopyLeaveCountsAlone) {
    cPairObj a(1, 2), b(3, 4);
    b.retain();
    // Assignment copies the values 1 and 2 but not a's count, so b stays at 2 for the references
    // it already has.
    b = a;
    EXPECT_EQ(b.retainCount(), 2);
    EXPECT_EQ(b.a, 1);
    cPairObj c(b);
    EXPECT_EQ(c.retainCount(), 1);
    b.release();
}

TEST(Obj, NullSafeWrappers) {
    auto h = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    DISP_Obj(nullptr);
    RETAIN_Obj(nullptr);
    EXPECT_EQ(APND_Obj(nullptr, h.get()), 0);
    EXPECT_EQ(h.get()->RWBf_Length(), 0);
    EXPECT_EQ(CloneObject(nullptr), nullptr);
}

TEST(Obj, WritingToANullStreamIsAMajorError) {
    cBugCapture log;
    cObj o;
    EXPECT_EQ(APND_Obj(&o, nullptr), -32767);
    EXPECT_TRUE(log.contains("cObj::APND_Obj - *** MAJOR ERROR *** inRWBf param is NULL!"));
    EXPECT_EQ(o.Obj_ApndTo_RWBf(nullptr), NilI);
    EXPECT_TRUE(log.contains("cObj::Obj_ApndTo_RWBf - *** MAJOR ERROR *** RWBf param is NULL!"));
}

TEST(Obj, RootRecordIsSixBytes) {
    auto h = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    cObj o;
    EXPECT_EQ(o.ObjectType(), 0);
    ASSERT_EQ(APND_Obj(&o, h.get()), 0);
    EXPECT_EQ(BytesOf(h.get()), (std::vector<unsigned char>{0, 0, 0, 0, 0, 0}));

    auto h2 = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    cPairObj p(1, 2);
    ASSERT_EQ(APND_Obj(&p, h2.get()), 0);
    // The type comes last in the six-byte root record, low byte first: 0x2329 is 9001. The Int 1
    // follows in two bytes and the Long 2 in four.
    EXPECT_EQ(BytesOf(h2.get()), (std::vector<unsigned char>{0, 0, 0, 0, 0x29, 0x23, 1, 0, 2, 0, 0, 0}));
}

TEST(Obj, CloneCopiesThroughTheStream) {
    cPairObj p(-7, 123456789);
    cObj* c = CloneObject(&p);
    ASSERT_NE(c, nullptr);
    auto* q = dynamic_cast<cPairObj*>(c);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->a, -7);
    EXPECT_EQ(q->b, 123456789);
    EXPECT_EQ(q->retainCount(), 1);
    EXPECT_EQ(p.retainCount(), 1);
    c->release();
}

TEST(Obj, CloneOfAClassWithoutNewSameClassObjectIsNullAndLoggedOnce) {
    cBugCapture log;
    cObj o;
    EXPECT_EQ(o.Clone(), nullptr);
    EXPECT_EQ(log.count("cObj::NewSameClassObject should never be called for unsupported classes"), 1u);
}

namespace {

struct ScriptedIterator : c_Iterator {
    bool init, next, doIt;
    int continues;  // Iterator_Continue answers true this many times
    std::string calls;
    ScriptedIterator(bool i, bool n, bool d, int c) : init(i), next(n), doIt(d), continues(c) {}
    bool Iterator_Init() override {
        calls += 'I';
        return init;
    }
    bool Iterator_Next() override {
        calls += 'N';
        return next;
    }
    bool Iterator_Do() override {
        calls += 'D';
        return doIt;
    }
    bool Iterator_Continue() override {
        calls += 'C';
        // The postfix decrement tests the old value: starting at 1, the first call answers true
        // and the second false, which gives two rounds of NDC after the single I.
        return continues-- > 0;
    }
};

}  // namespace

TEST(Obj, IteratorLoop) {
    struct Case {
        const char* name;
        bool init, next, doIt;
        int continues;
        const char* calls;
    } cases[] = {
        {"init false", false, true, true, 5, "I"},
        {"next false", true, false, true, 5, "IN"},
        {"do false", true, true, false, 5, "IND"},
        {"two rounds", true, true, true, 1, "INDCNDC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedIterator it(c.init, c.next, c.doIt, c.continues);
        it.Iterator_Main();
        EXPECT_EQ(it.calls, c.calls);
    }
}
