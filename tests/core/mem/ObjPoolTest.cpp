#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "core/mem/ObjPool.h"
#include "core/obj/cObj.h"

namespace {

// Objects of several sizes, each filled with a pattern of its own that must survive every other
// object's making and dropping.
template <std::size_t kBytes>
class cSizedObj : public cObj {
public:
    explicit cSizedObj(unsigned char mark) { std::memset(bytes, mark, sizeof bytes); }
    bool Holds(unsigned char mark) const {
        return std::all_of(std::begin(bytes), std::end(bytes), [mark](unsigned char b) { return b == mark; });
    }
    unsigned char bytes[kBytes];
};

struct Made {
    cObj* obj;
    unsigned char mark;
    int kind;
};

cObj* MakeKind(int kind, unsigned char mark) {
    switch (kind) {
    case 0:
        return new cSizedObj<1>(mark);
    case 1:
        return new cSizedObj<8>(mark);
    case 2:
        return new cSizedObj<9>(mark);
    case 3:
        return new cSizedObj<120>(mark);
    case 4:
        return new cSizedObj<1000>(mark);
    default:
        return new cSizedObj<4000>(mark);  // above the largest class: the heap's own
    }
}

bool Holds(const Made& m) {
    switch (m.kind) {
    case 0:
        return static_cast<cSizedObj<1>*>(m.obj)->Holds(m.mark);
    case 1:
        return static_cast<cSizedObj<8>*>(m.obj)->Holds(m.mark);
    case 2:
        return static_cast<cSizedObj<9>*>(m.obj)->Holds(m.mark);
    case 3:
        return static_cast<cSizedObj<120>*>(m.obj)->Holds(m.mark);
    case 4:
        return static_cast<cSizedObj<1000>*>(m.obj)->Holds(m.mark);
    default:
        return static_cast<cSizedObj<4000>*>(m.obj)->Holds(m.mark);
    }
}

}  // namespace

// Objects made and dropped in a shuffled order, as a document's read and close do, never share
// room and keep their bytes; the kept blocks of a class never pass its limit.
TEST(ObjPool, MixedSizesKeepTheirBytesThroughShuffledMakingAndDropping) {
    std::mt19937 random(7);
    std::vector<Made> live;
    for (int round = 0; round < 40; ++round) {
        const int making = int(random() % 300);
        for (int i = 0; i < making; ++i) {
            const int kind = int(random() % 6);
            const unsigned char mark = static_cast<unsigned char>(random());
            live.push_back({MakeKind(kind, mark), mark, kind});
        }
        std::shuffle(live.begin(), live.end(), random);
        const size_t dropping = live.size() / 2;
        for (size_t i = 0; i < dropping; ++i) {
            ASSERT_TRUE(Holds(live.back()));
            live.back().obj->release();
            live.pop_back();
        }
        for (const Made& m : live) ASSERT_TRUE(Holds(m));
        for (std::size_t bytes : {std::size_t(16), std::size_t(32), std::size_t(128), std::size_t(1024)})
            EXPECT_LE(ObjPool::Kept(bytes), ObjPool::MostKept(bytes));
    }
    for (const Made& m : live) m.obj->release();
}

// A dropped object's room is the next one of its size class, and of no other class.
TEST(ObjPool, RoomIsReusedWithinItsSizeClassOnly) {
    if (ObjPool::MostKept(24) == 0) GTEST_SKIP() << "this build keeps no room";
    void* a = ObjPool::Allocate(24);
    ObjPool::Free(a, 24);
    const std::size_t kept = ObjPool::Kept(24);
    EXPECT_GE(kept, 1u);
    void* other = ObjPool::Allocate(40);
    EXPECT_NE(other, a);
    void* same = ObjPool::Allocate(32);  // 17 to 32 bytes share a class
    EXPECT_EQ(same, a);
    EXPECT_EQ(ObjPool::Kept(24), kept - 1);
    ObjPool::Free(same, 32);
    ObjPool::Free(other, 40);
}

// A class keeps at most its limit; the rest goes back to the heap.
TEST(ObjPool, AClassKeepsNoMoreThanItsLimit) {
    const std::size_t bytes = 48;
    const std::size_t most = ObjPool::MostKept(bytes);
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < most + 50; ++i) blocks.push_back(ObjPool::Allocate(bytes));
    for (void* b : blocks) ObjPool::Free(b, bytes);
    EXPECT_EQ(ObjPool::Kept(bytes), most);
    EXPECT_EQ(ObjPool::MostKept(5000), 0u);
    EXPECT_EQ(ObjPool::Kept(5000), 0u);
}

// Objects made on one thread may be dropped on another, and a thread that ends with room kept
// gives it back (the sanitizer build's leak check sees any left).
TEST(ObjPool, ObjectsCrossThreadsAndAnEndingThreadGivesItsRoomBack) {
    std::vector<cObj*> made;
    std::thread maker([&made] {
        for (int i = 0; i < 500; ++i) made.push_back(MakeKind(i % 6, static_cast<unsigned char>(i)));
        // Some dropped here, so that this thread ends with room kept.
        for (int i = 0; i < 100; ++i) {
            made.back()->release();
            made.pop_back();
        }
    });
    maker.join();
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_TRUE(Holds({made[i], static_cast<unsigned char>(i), int(i % 6)}));
    std::thread dropper([&made] {
        for (cObj* o : made) o->release();
    });
    dropper.join();
}
