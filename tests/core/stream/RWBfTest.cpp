/*
 * Exercises the binary streams from single values up to whole object records. Most tests write
 * into a growing stream or lay a stream over fixed bytes, then read back and compare values,
 * position and last error. Conversion hangs on the swap mode, which comes from the machine type,
 * either set directly or found in a version record, so it must be known before the data behind it
 * is read. Primitives holds one set of values, and its writer and reader must keep the same order
 * as the two foreign byte images. The log and the callback recorder are shared static state that
 * tests set up for themselves.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/app/cUApp.h"
#include "core/date/rMoment.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/TestObjects.h"
#include "core/stream/cExpRWBf.h"

using Bytes = std::vector<unsigned char>;

namespace {

// The caller owns the returned stream. The tests hand it to RetainPointer::Adopt, which takes over
// that first reference, so no release call follows.
cExpRWBf* NewExp() {
    auto* s = new cExpRWBf;
    INIT_NEW_RWBf(s, 512, true, MachineType_Native);
    return s;
}

}  // namespace

TEST(RWBf, FreshStreamAndGrowth) {
    // INIT_NEW_RWBf gives back the stream it was handed, which lets creation, set-up and adoption
    // stand in one expression.
    auto plain = ZOV::RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cRWBf, 512, true, MachineType_Native));
    EXPECT_EQ(plain->RWBf_Capacity(), 512);
    EXPECT_EQ(plain->RWBf_Position(), 0);
    EXPECT_EQ(plain->RWBf_Length(), 0);
    EXPECT_EQ(plain->RWBf_SwapMode(), 2);
    EXPECT_EQ(plain->ObjectType(), 501);

    auto exp = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    std::vector<char> bytes(600, 'x');
    ASSERT_EQ(exp->RWBf_Appnd_Blk(bytes.data(), 0, 600), 0);
    // The growing stream adds whole blocks: 600 bytes do not fit in 512, so a second block makes
    // 1024 while the length stays at the bytes written.
    EXPECT_EQ(exp->RWBf_Capacity(), 1024);
    EXPECT_EQ(exp->RWBf_Length(), 600);
}

// A plain stream has one fixed window and keeps nothing that has left it. Of 12 bytes sent through
// a window of 8, the first 8 fill it and are dropped, so the last 4 remain and the first of them
// is 9. The append still reports success.
TEST(RWBf, PlainStreamDropsItsWindowWhenFull) {
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cRWBf, 8, true, MachineType_Native));
    const char data[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ASSERT_EQ(s->RWBf_Appnd_Blk(data, 0, 12), 0);
    EXPECT_EQ(s->RWBf_Length(), 4);
    EXPECT_EQ(s->RWBf_Data()[0], 9);
}

TEST(RWBf, AppendWithoutABufferFailsInsteadOfLooping) {
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cRWBf, 0, false, MachineType_Native));
    EXPECT_NE(s->RWBf_Apnd_Long(1), 0);
    EXPECT_NE(s->RWBf_Last_Err(), 0);
    // The growing class is no way out here: with a block size of 0 there is nothing to grow by, so
    // the append has to report an error.
    auto e = ZOV::RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 0, true, MachineType_Native));
    EXPECT_NE(e->RWBf_Apnd_Long(1), 0);
    // A null source with a nonzero count is answered with the parameter error.
    EXPECT_EQ(s->RWBf_Appnd_Blk(nullptr, 0, 4), RWBf_Err_Param);
}

TEST(RWBf, VersionRecordBeforeTheLogStarts) {
    // The log is global to the process, so its state is noted before it is shut down and restored
    // at the end for the tests that follow.
    const bool wasOn = BUG_Inited();
    CLEANUP_BUG();
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    s->RWBf_Reset_Version();
    ASSERT_EQ(s->RWBf_Apnd_Version(), 0);
    // The record is 28 bytes in native little-endian order: size 28, format number 139, machine
    // type 2 and one more byte, the creation day, then seven version words. With the log off the
    // day is the fixed 9419, stored as CB 24 00 00, which makes the whole record predictable.
    EXPECT_EQ(BytesOf(s.get()), (Bytes{0x1C, 0, 0,    0, 0x8B, 0, 0, 0, 2, 0, 0xCB, 0x24, 0,    0,
                                       0x0C, 0, 0x08, 0, 0,    0, 0, 0, 0, 0, 0,    0,    0x10, 0}));
    if (wasOn) INIT_BUG();
}

TEST(RWBf, VersionRecordOnceTheLogIsOnCarriesToday) {
    // The capture object has to exist before the version is reset, because the creation day is
    // taken at the reset and depends on the log being on.
    cBugCapture log;
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    s->RWBf_Reset_Version();
    // Day numbers of this century lie far beyond the early-start date of 2005.
    EXPECT_GT(s->RWBf_Ver().creationDay, 16000);
    auto r = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    r->RWBf_Reset_Version();
    EXPECT_EQ(r->RWBf_Ver().creationDay, s->RWBf_Ver().creationDay);
}

TEST(RWBf, VersionRecordRoundTripAndOtherByteOrders) {
    // Written natively, read back.
    auto w = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    w->RWBf_Apnd_Version();
    w->RWBf_Apnd_Long(139);
    // The reader is laid over a copy of the written bytes, so the format number and the swap mode
    // must come out of the record itself.
    auto r = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(BytesOf(w.get())));
    ASSERT_EQ(r->RWBf_Read_Version(), 0);
    EXPECT_EQ(r->RWBf_FormatNum(), 139);
    EXPECT_EQ(r->RWBf_SwapMode(), 2);
    EXPECT_EQ(r->RWBf_Ver().creationDay, w->RWBf_Ver().creationDay);

    // A big-endian writer (machine type 0): everything reversed.
    Bytes mac = {0, 0, 0, 0x1C, 0, 0, 0, 0x8A, 0, 0, 0, 0,  0x24, 0xCB, 0, 11,
                 0, 8, 0, 0,    0, 0, 0, 0,    0, 0, 0, 15, 0,    0,    0, 0x8B};
    auto m = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(mac));
    // Reading the version also sets how the rest of the stream is converted. The machine type is a
    // single byte and can be read in either byte order.
    ASSERT_EQ(m->RWBf_Read_Version(), 0);
    // Mode 6 reverses bytes but leaves the order of coordinates alone; mode 3 below does the
    // opposite, and mode 2 is native.
    EXPECT_EQ(m->RWBf_SwapMode(), 6);
    EXPECT_TRUE(m->HasToSwapBytes());
    EXPECT_FALSE(m->HasToSwapPlatforms());
    EXPECT_EQ(m->RWBf_Ver().size, 28);
    EXPECT_EQ(m->RWBf_FormatNum(), 138);
    EXPECT_EQ(m->RWBf_Ver().machType, 0);
    EXPECT_EQ(m->RWBf_Ver().creationDay, 9419);
    // Library versions are numbered from 1, so number 7 is the last of the seven words.
    EXPECT_EQ(m->RWBf_LibVersion(1), 11);
    EXPECT_EQ(m->RWBf_LibVersion(2), 8);
    EXPECT_EQ(m->RWBf_LibVersion(7), 15);
    Long v = 0;
    // The Long behind the record is stored as 00 00 00 8B and comes out as 139 only if the mode
    // found in the record is still in force.
    ASSERT_EQ(m->RWBf_Get_Long(v), 0);
    EXPECT_EQ(v, 139);
    // A nested stream takes its container's conventions.
    auto nested = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    // This copies the version and the swap mode without reading anything, so a nested stream can
    // do without a version record of its own.
    nested->RWBf_Set_Ver_From_RWBf(m.get());
    EXPECT_EQ(nested->RWBf_SwapMode(), 6);
    EXPECT_EQ(nested->RWBf_FormatNum(), 138);

    // A PC writer (machine type 1): little-endian, points stored h then v.
    Bytes pc = {0x1C, 0, 0, 0, 0x8B, 0, 0, 0, 1, 0, 0xCB, 0x24, 0, 0, 12, 0,
                8,    0, 0, 0, 0,    0, 0, 0, 0, 0, 16,   0,    5, 0, 7,  0};
    auto p = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(pc));
    ASSERT_EQ(p->RWBf_Read_Version(), 0);
    EXPECT_EQ(p->RWBf_SwapMode(), 3);
    EXPECT_FALSE(p->HasToSwapBytes());
    EXPECT_TRUE(p->HasToSwapPlatforms());
    Point pt{};
    // The stored words are 5 and then 7. A native point has v first, so the two are exchanged and
    // h becomes 5 and v 7.
    ASSERT_EQ(p->RWBf_Get_Point(pt), 0);
    EXPECT_EQ(pt.v, 7);
    EXPECT_EQ(pt.h, 5);
}

// Types 2, 1 and 0 give modes 2, 3 and 6. The other values tried, 3, 7 and -1, leave the mode as
// it was, which is why each row also names the mode to start from.
TEST(RWBf, MachineTypeSetsTheSwapMode) {
    struct Case {
        MachineType t;
        Long before, after;
    } cases[] = {{2, 6, 2}, {1, 2, 3}, {0, 2, 6}, {3, 6, 6}, {7, 3, 3}, {-1, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "machine type " << c.t);
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
        // The starting mode cannot be set directly, so it is reached through the machine type that
        // produces it: 0 for mode 6, 1 for mode 3 and 2 for mode 2.
        s->SetMachineType(c.before == 6 ? 0 : c.before == 3 ? 1 : 2);
        s->SetMachineType(c.t);
        EXPECT_EQ(s->RWBf_SwapMode(), c.after);
    }
}

namespace {

// One of each primitive, written natively.
struct Primitives {
    // The foreign images below spell out these same values byte by byte, so a change here has to
    // be made in both images as well.
    Bool bo = 1;
    Char ch = 0xA5;
    Int i = -2;
    UInt u = 0xBEEF;
    Long l = -123456789;
    ULong ul = 0xDEADBEEF;
    Double d = -1234.5678;
    Point pt{3, -4};
    Rect r{1, 2, 300, 400};
    rMoment m{9419, 725};
    Int e = 17;

    // The order of the calls is the layout of the images and of readAndCompare; all of them have
    // to change together. A failed ASSERT leaves only this method, and the calling test goes on.
    void write(cRWBf* s) {
        ASSERT_EQ(s->RWBf_Apnd_Bool(bo), 0);
        ASSERT_EQ(s->RWBf_Apnd_Char(ch), 0);
        ASSERT_EQ(s->RWBf_Apnd_Int(i), 0);
        ASSERT_EQ(s->RWBf_Apnd_UInt(u), 0);
        ASSERT_EQ(s->RWBf_Apnd_Long(l), 0);
        ASSERT_EQ(s->RWBf_Apnd_ULong(ul), 0);
        ASSERT_EQ(s->RWBf_Apnd_Double(d), 0);
        // In the images a reference is a four-byte word that tells only whether there was a
        // pointer: 1 for this one, 0 for the null one after it. The address cannot be read back.
        ASSERT_EQ(s->RWBf_Apnd_DataRef(this), 0);
        ASSERT_EQ(s->RWBf_Apnd_DataRef(nullptr), 0);
        ASSERT_EQ(s->RWBf_Apnd_Point(pt), 0);
        ASSERT_EQ(s->RWBf_Apnd_Rect(r), 0);
        ASSERT_EQ(s->RWBf_Apnd_Moment(m), 0);
        ASSERT_EQ(s->RWBf_Apnd_EnumType(e), 0);
        // Offset 1 and length 3 pick "bcd", stored behind a four-byte length, 7 bytes in all. The
        // empty block after it is just its length of 0, 4 bytes.
        ASSERT_EQ(s->RWBf_Appnd_Sz_Blk("abcdef", 1, 3), 0);
        ASSERT_EQ(s->RWBf_Appnd_Sz_Blk("", 0, 0), 0);
    }

    void readAndCompare(cRWBf* s) const {
        // The new object starts with the expected values as its defaults, so they are cleared
        // first; otherwise a read that stored nothing would still compare equal.
        Primitives x;
        x.bo = 0, x.ch = 0, x.i = 0, x.u = 0, x.l = 0, x.ul = 0, x.d = 0, x.pt = {}, x.r = {}, x.m = {};
        bool b = false;
        ASSERT_EQ(s->RWBf_Get_Bool(b), 0);
        EXPECT_TRUE(b);
        ASSERT_EQ(s->RWBf_Get_Char(x.ch), 0);
        EXPECT_EQ(x.ch, ch);
        ASSERT_EQ(s->RWBf_Get_Int(x.i), 0);
        EXPECT_EQ(x.i, i);
        ASSERT_EQ(s->RWBf_Get_UInt(x.u), 0);
        EXPECT_EQ(x.u, u);
        ASSERT_EQ(s->RWBf_Get_Long(x.l), 0);
        EXPECT_EQ(x.l, l);
        ASSERT_EQ(s->RWBf_Get_ULong(x.ul), 0);
        EXPECT_EQ(x.ul, ul);
        ASSERT_EQ(s->RWBf_Get_Double(x.d), 0);
        EXPECT_EQ(x.d, d);
        // Both start with the opposite of what is expected, so each read must really store its
        // result.
        Long ref1 = 0, ref2 = 5;
        ASSERT_EQ(s->RWBf_Get_DataRef(ref1), 0);
        ASSERT_EQ(s->RWBf_Get_DataRef(ref2), 0);
        EXPECT_NE(ref1, 0);
        EXPECT_EQ(ref2, 0);
        ASSERT_EQ(s->RWBf_Get_Point(x.pt), 0);
        EXPECT_EQ(x.pt.v, pt.v);
        EXPECT_EQ(x.pt.h, pt.h);
        ASSERT_EQ(s->RWBf_Get_Rect(x.r), 0);
        EXPECT_EQ(x.r.top, r.top);
        EXPECT_EQ(x.r.left, r.left);
        EXPECT_EQ(x.r.bottom, r.bottom);
        EXPECT_EQ(x.r.right, r.right);
        ASSERT_EQ(s->RWBf_Get_Moment(x.m), 0);
        EXPECT_EQ(x.m, m);
        EXPECT_EQ(s->RWBf_Get_EnumType(), e);
        Long n = 0;
        char* h = s->RWBf_Get_Sz_Hdl(&n);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(n, 3);
        // The block is compared by its length, since the stored bytes have no terminator.
        EXPECT_EQ(std::string(h, 3), "bcd");
        DISP_HDL(h);
        // A stored length of 0 gives a null handle without an error, so null alone does not mean
        // failure; the last error has to tell the two apart.
        EXPECT_EQ(s->RWBf_Get_Sz_Hdl(&n), nullptr);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(s->RWBf_Last_Err(), 0);
        // One more byte must not be there, which proves that the reads above used up exactly what
        // the writer stored. It comes after the error check because it sets an error itself.
        EXPECT_NE(s->RWBf_Get_Char(x.ch), 0);
    }
};

// The same values as a big-endian writer stores them.
const Bytes kMacImage = {1,    0xA5, 0xFF, 0xFE, 0xBE, 0xEF, 0xF8, 0xA4, 0x32, 0xEB, 0xDE,
                         0xAD, 0xBE, 0xEF, 0xC0, 0x93, 0x4A, 0x45, 0x6D, 0x5C, 0xFA, 0xAD,  // -1234.5678
                         0,    0,    0,    1,    0,    0,    0,    0,                       // presence words
                         0,    3,    0xFF, 0xFC,                                            // point v, h
                         0,    1,    0,    2,    0x01, 0x2C, 0x01, 0x90,                    // rect
                         0,    0,    0x24, 0xCB, 0x02, 0xD5,                                // moment
                         0,    17,                                                          // enum
                         0,    0,    0,    3,    'b',  'c',  'd',  0,    0,    0,    0};

// The same values as a PC writer stores them: little-endian, points and rectangles h before v.
const Bytes kPCImage = {1,    0xA5, 0xFE, 0xFF, 0xEF, 0xBE, 0xEB, 0x32, 0xA4, 0xF8, 0xEF, 0xBE, 0xAD,
                        0xDE, 0xAD, 0xFA, 0x5C, 0x6D, 0x45, 0x4A, 0x93, 0xC0, 1,    0,    0,    0,
                        0,    0,    0,    0,    0xFC, 0xFF, 3,    0,    2,    0,    1,    0,    0x90,
                        0x01, 0x2C, 0x01, 0xCB, 0x24, 0,    0,    0xD5, 0x02, 17,   0,    3,    0,
                        0,    0,    'b',  'c',  'd',  0,    0,    0,    0};

}  // namespace

TEST(RWBf, PrimitivesRoundTripInEveryByteOrder) {
    Primitives p;
    auto w = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    p.write(w.get());
    // The terms follow the order of write and add up to 61 bytes, the length of both foreign
    // images too. The last two are the sized blocks, 4 + 3 and 4 + 0.
    EXPECT_EQ(w->RWBf_Length(), 1 + 1 + 2 + 2 + 4 + 4 + 8 + 4 + 4 + 4 + 8 + 6 + 2 + 7 + 4);
    {
        SCOPED_TRACE("native, read back from the writing stream");
        // No position is set between writing and reading: the first read on a stream that has been
        // written starts at its first byte.
        p.readAndCompare(w.get());
    }
    {
        SCOPED_TRACE("big-endian image, machine type 0");
        // The images begin with data, not with a version record, so the writer's machine type has
        // to be passed in.
        auto m = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(kMacImage, MachineType_Mac));
        p.readAndCompare(m.get());
    }
    {
        SCOPED_TRACE("PC image, machine type 1");
        auto c = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(kPCImage, MachineType_PC));
        p.readAndCompare(c.get());
    }
}

TEST(RWBf, ReadPastTheEndFailsAndReadsNothing) {
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(std::vector<unsigned char>{1, 2, 3, 4, 5, 6, 7}));
    Long l = 0;
    ASSERT_EQ(s->RWBf_Get_Long(l), 0);
    // The bytes 1, 2, 3, 4 taken as a little-endian Long.
    EXPECT_EQ(l, 0x04030201);
    // Three bytes left: a Long fails without consuming them.
    l = 99;
    EXPECT_NE(s->RWBf_Get_Long(l), 0);
    EXPECT_NE(s->RWBf_Last_Err(), 0);
    EXPECT_EQ(l, 99);
    // The length is checked before anything moves, so the position and the caller's variable stay
    // as they were, and the smaller reads below can still fetch bytes 5, 6 and 7.
    EXPECT_EQ(s->RWBf_Position(), 4);
    Char c = 0;
    ASSERT_EQ(s->RWBf_Get_Char(c), 0);
    EXPECT_EQ(c, 5);
    Int i = 0;
    ASSERT_EQ(s->RWBf_Get_Int(i), 0);
    // Exhausted: reads fail again and again and never start over from the first byte.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        c = 42;
        EXPECT_NE(s->RWBf_Get_Char(c), 0);
        EXPECT_EQ(c, 42);
        // This call returns the value itself, so NilI is its only direct sign of failure.
        EXPECT_EQ(s->RWBf_Get_EnumType(), NilI);
    }
    EXPECT_NE(s->SkipBytes(1), 0);
    // The new object is given away with the call and released by it on failure, so nothing is left
    // to free here.
    EXPECT_EQ(s->RWBf_Get_Obj(new cPairObj), nullptr);
    EXPECT_EQ(s->RWBf_Read_Obj(), nullptr);
}

TEST(RWBf, EmptyStreamReadFailsAtOnce) {
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    Char c;
    EXPECT_NE(s->RWBf_Get_Char(c), 0);
    // The stream above has a block but no bytes in it; this one is set up with false and has no
    // data to read either.
    auto none = ZOV::RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, false, MachineType_Native));
    EXPECT_NE(none->RWBf_Get_Char(c), 0);
}

// A written stream goes back to its start by itself on the first read. Setting the position takes
// the place of that, so after the single Int the next read must fail and not go back to deliver
// the 5 again.
TEST(RWBf, ExplicitPositionEndsTheRewind) {
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    s->RWBf_Apnd_Int(5);
    s->RWBf_Set_Position(0);
    Int i = 0;
    ASSERT_EQ(s->RWBf_Get_Int(i), 0);
    EXPECT_EQ(i, 5);
    EXPECT_NE(s->RWBf_Get_Int(i), 0);
}

TEST(RWBf, StoredLengthsAreCheckedBeforeUse) {
    // String longer than the caller's buffer: refused, buffer untouched.
    {
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(
            std::vector<unsigned char>{10, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'}));
        char buf[4] = {'z', 'z', 'z', 'z'};
        // The stored length of 10 exceeds the 4 bytes of the buffer. The string is refused as a
        // whole and not cut to fit.
        EXPECT_NE(s->RWBf_Get_String(buf, sizeof buf), 0);
        EXPECT_EQ(std::string(buf, 4), "zzzz");
    }
    {
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(
            StreamOver(std::vector<unsigned char>{3, 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 0}));
        char buf[4] = {};
        // Three characters and the terminator fill the buffer of 4 exactly.
        ASSERT_EQ(s->RWBf_Get_String(buf, sizeof buf), 0);
        EXPECT_EQ(std::string(buf), "abc");
        // A stored length of 0 succeeds but leaves the buffer alone, so it still holds "abc". A
        // caller that needs an empty string here must clear its buffer first.
        ASSERT_EQ(s->RWBf_Get_String(buf, sizeof buf), 0);
        EXPECT_EQ(std::string(buf), "abc");
    }
    // Sized block claiming 2 GB with 4 bytes behind it: refused before any allocation.
    {
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(
            StreamOver(std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4}));
        Long n = 0;
        // The length 0x7FFFFFFF is compared with the 4 bytes left before memory is asked for.
        EXPECT_EQ(s->RWBf_Get_Sz_Hdl(&n), nullptr);
        EXPECT_NE(s->RWBf_Last_Err(), 0);
    }
    {
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(std::vector<unsigned char>{1, 2, 3, 4}));
        EXPECT_EQ(s->RWBf_Get_Hdl(5), nullptr);
        EXPECT_NE(s->RWBf_Last_Err(), 0);
        EXPECT_EQ(s->RWBf_Get_Hdl(0), nullptr);
        // The refused request for 5 bytes moved nothing, and the error it left does not block
        // later reads, so all 4 bytes can still be fetched. The caller disposes of the handle.
        char* h = s->RWBf_Get_Hdl(4);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h[3], 4);
        DISP_HDL(h);
    }
    {
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(std::vector<unsigned char>{1, 2, 3, 4}));
        // Skipping is all or nothing: 5 of 4 bytes fails without moving, so the following skip of
        // 3 still ends just before the last byte.
        EXPECT_NE(s->SkipBytes(5), 0);
        ASSERT_EQ(s->SkipBytes(3), 0);
        Char c = 0;
        ASSERT_EQ(s->RWBf_Get_Char(c), 0);
        EXPECT_EQ(c, 4);
    }
}

TEST(RWBf, HandedInDataIsReadFromItsStart) {
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    const char bytes[] = {7, 0, 8, 0};
    // The handle comes with its length, and reading starts at byte 0 although nothing was
    // appended. The third read fails at the given length of 4.
    s->RWBf_Set_DataHdl(DATA_TO_HDL(bytes, 0, 4), 4);
    Int a = 0, b = 0;
    ASSERT_EQ(s->RWBf_Get_Int(a), 0);
    ASSERT_EQ(s->RWBf_Get_Int(b), 0);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 8);
    EXPECT_NE(s->RWBf_Get_Int(a), 0);
}

namespace {

struct CallbackLog {
    // Swap_Type takes a plain function, which can carry no state, so the log is static. A test
    // must clear the calls and set base to its own data before each walk, because the offsets are
    // measured from base.
    static inline std::vector<std::pair<Int, std::ptrdiff_t>> calls;
    static inline char* base = nullptr;
    static void record(cRWBf*, char* record, const char*, const char* pos, Int ordinal) {
        calls.push_back({ordinal, record - base});
        // The format position handed over points at the mark itself or at the digits behind it.
        EXPECT_TRUE((*pos >= '0' && *pos <= '9') || *pos == '!');
    }
};

}  // namespace

TEST(RWBf, SwapTypeByFormat) {
    // The formats use l and C for 4 bytes, i and u for 2, c for 1, d for 8 and s6 to step over 6.
    // A bracket starts with its repeat count: "[2c[2i]]" is two times one byte and two words, 10
    // bytes.
    struct Case {
        const char* name;
        const char* fmt;
        Bytes in, out;  // converted as a big-endian image
    } cases[] = {
        {"version record",
         "llccl[7i]",
         {0, 0, 0, 28, 0, 0, 0, 139, 0, 0, 0, 0, 0x24, 0xCB, 0, 12, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16},
         {28, 0, 0, 0, 139, 0, 0, 0, 0, 0, 0xCB, 0x24, 0, 0, 12, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0}},
        {"repeated pair", "[2ii]", {0, 1, 0, 2, 0, 3, 0, 4}, {1, 0, 2, 0, 3, 0, 4, 0}},
        {"skip then long", "s6l", {1, 2, 3, 4, 5, 6, 0, 0, 0, 9}, {1, 2, 3, 4, 5, 6, 9, 0, 0, 0}},
        {"braces mark groups only",
         "icccccc{iC}{uui}ccc",
         {0, 1, 1, 2, 3, 4, 5, 6, 0, 2, 0, 0, 0, 3, 0, 4, 0, 5, 0, 6, 7, 8, 9},
         {1, 0, 1, 2, 3, 4, 5, 6, 2, 0, 3, 0, 0, 0, 4, 0, 5, 0, 6, 0, 7, 8, 9}},
        {"zero repetitions skip the group", "[0ll]i", {0, 1}, {1, 0}},
        {"nested groups", "[2c[2i]]", {9, 0, 1, 0, 2, 8, 0, 3, 0, 4}, {9, 1, 0, 2, 0, 8, 3, 0, 4, 0}},
        {"double and colour",
         "dA",
         {1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 0, 2, 0, 3, 4, 5},
         {8, 7, 6, 5, 4, 3, 2, 1, 1, 0, 2, 0, 3, 0, 4, 5}},
        {"text attributes",
         "T",
         {0, 1, 0, 2, 3, 4, 0, 5, 0, 6, 0, 0, 0, 7, 0, 8, 0, 9, 0, 10, 0, 11, 1, 0},
         {1, 0, 2, 0, 3, 4, 5, 0, 6, 0, 7, 0, 0, 0, 8, 0, 9, 0, 10, 0, 11, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
        s->SetMachineType(MachineType_Mac);
        Bytes data = c.in;
        char* p = reinterpret_cast<char*>(data.data());
        // The result points just behind the last converted byte, so a caller can go on from there
        // with the next record.
        EXPECT_EQ(s->Swap_Type(p, c.fmt), p + c.out.size());
        EXPECT_EQ(data, c.out);
        // Native data is never changed, but the walk still advances.
        auto n = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
        Bytes same = c.in;
        char* q = reinterpret_cast<char*>(same.data());
        EXPECT_EQ(n->Swap_Type(q, c.fmt), q + c.out.size());
        EXPECT_EQ(same, c.in);
        // Which is what lets a table of native lines skip the walk.
        EXPECT_TRUE(n->Swap_Type_Changes_Nothing(c.fmt, false));
        // The second argument tells whether a callback will be given. The answer may be true only
        // if the walk has no effect at all, since callers use it to leave the walk out.
        EXPECT_FALSE(s->Swap_Type_Changes_Nothing(c.fmt, false));
    }
    // A callback is called on a native stream too, and a PC stream swaps points.
    auto n = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    EXPECT_FALSE(n->Swap_Type_Changes_Nothing("!8i", true));
    EXPECT_TRUE(n->Swap_Type_Changes_Nothing("!8i", false));
    // Without a mark in the format the callback is never reached, so a native walk still changes
    // nothing.
    EXPECT_TRUE(n->Swap_Type_Changes_Nothing("ii", true));
    n->SetMachineType(MachineType_PC);
    EXPECT_FALSE(n->Swap_Type_Changes_Nothing("p", false));
}

TEST(RWBf, SwapTypeCallbackAndEndCharacter) {
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    s->SetMachineType(MachineType_Mac);
    Bytes data = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 0, 0};
    CallbackLog::calls.clear();
    CallbackLog::base = reinterpret_cast<char*>(data.data());
    // The mark calls back with the start of the record, and the 8 steps over that many bytes
    // unconverted. Only the word at offset 8 is reversed, 0 9 to 9 0, and the walk ends at 10.
    char* end = s->Swap_Type(CallbackLog::base, "!8i", 0, &CallbackLog::record);
    EXPECT_EQ(end, CallbackLog::base + 10);
    ASSERT_EQ(CallbackLog::calls.size(), 1u);
    EXPECT_EQ(CallbackLog::calls[0].first, 1);
    EXPECT_EQ(CallbackLog::calls[0].second, 0);
    EXPECT_EQ(data[8], 9);
    EXPECT_EQ(data[0], 1);

    // Repeated groups pass the callback on, each element counting from 1 at its own start.
    CallbackLog::calls.clear();
    Bytes rep(8, 0);
    CallbackLog::base = reinterpret_cast<char*>(rep.data());
    s->Swap_Type(CallbackLog::base, "![2!2i]", 0, &CallbackLog::record);
    // The outer mark gives one call at offset 0 and the two elements one each. An element is 2
    // skipped bytes and a word, so the second one starts at 4.
    ASSERT_EQ(CallbackLog::calls.size(), 3u);
    EXPECT_EQ(CallbackLog::calls[0], (std::pair<Int, std::ptrdiff_t>{1, 0}));
    EXPECT_EQ(CallbackLog::calls[1], (std::pair<Int, std::ptrdiff_t>{1, 0}));
    EXPECT_EQ(CallbackLog::calls[2], (std::pair<Int, std::ptrdiff_t>{1, 4}));

    Bytes two = {0, 1, 0, 2};
    char* t = reinterpret_cast<char*>(two.data());
    // The walk stops at the end character: the first word is converted, the second stays as it
    // was, and the pointer moves by 2. With the end character in front nothing moves.
    EXPECT_EQ(s->Swap_Type(t, "i|i", '|'), t + 2);
    EXPECT_EQ(two, (Bytes{1, 0, 0, 2}));
    EXPECT_EQ(s->Swap_Type(t, "|i", '|'), t);
}

TEST(RWBf, SwapPoly) {
    // PC polygon of 3 points: word = count, 8-byte points (Long h, Long v).
    Bytes pc = {3, 0, 2, 0, 1, 0, 4, 0, 3, 0};
    for (int i = 0; i < 3; ++i) {
        // Point i is h = 10 + i and v = 20 + i, both as little-endian Longs.
        Bytes pt = {Char(10 + i), 0, 0, 0, Char(20 + i), 0, 0, 0};
        pc.insert(pc.end(), pt.begin(), pt.end());
    }
    {
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
        s->SetMachineType(MachineType_PC);
        char* src = DATA_TO_HDL(reinterpret_cast<const char*>(pc.data()), 0, Long(pc.size()));
        char* out = s->Swap_Poly(src);
        ASSERT_NE(out, nullptr);
        UInt size;
        std::memcpy(&size, out, 2);
        // The native polygon starts with its size in bytes: 2 for the word, 8 for the rectangle
        // and 3 points of 4 bytes give 22. The Long coordinates have shrunk to words, with v
        // before h.
        EXPECT_EQ(size, 22);
        Rect r;
        std::memcpy(&r, out + 2, 8);
        EXPECT_EQ(r.top, 1);
        EXPECT_EQ(r.left, 2);
        EXPECT_EQ(r.bottom, 3);
        EXPECT_EQ(r.right, 4);
        for (int i = 0; i < 3; ++i) {
            Point p;
            std::memcpy(&p, out + 10 + 4 * i, 4);
            EXPECT_EQ(p.v, 20 + i);
            EXPECT_EQ(p.h, 10 + i);
        }
        std::memcpy(&size, src, 2);
        // The source is changed too: its first word now holds the new size and no longer the count
        // of 3, so it must not be converted a second time.
        EXPECT_EQ(size, 22);
        DISP_HDL(out);
        DISP_HDL(src);
    }
    // Big-endian Mac polygon of 2 points: word = byte size 18.
    {
        Bytes mac = {0, 18, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8};
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
        s->SetMachineType(MachineType_Mac);
        char* src = DATA_TO_HDL(reinterpret_cast<const char*>(mac.data()), 0, Long(mac.size()));
        char* out = s->Swap_Poly(src);
        ASSERT_NE(out, nullptr);
        // Here the layout stays the same and only the bytes of the nine words are reversed: size
        // 18, four for the rectangle and four for two points.
        Int w[9];
        std::memcpy(w, out, 18);
        EXPECT_EQ(w[0], 18);
        EXPECT_EQ(w[1], 1);
        EXPECT_EQ(w[4], 4);
        EXPECT_EQ(w[5], 5);
        EXPECT_EQ(w[8], 8);
        DISP_HDL(out);
        DISP_HDL(src);
    }
    // A count larger than the block: refused instead of reading beyond it.
    {
        Bytes bad = {200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
        s->SetMachineType(MachineType_PC);
        char* src = DATA_TO_HDL(reinterpret_cast<const char*>(bad.data()), 0, Long(bad.size()));
        // A count of 200 would need 10 + 200 * 8 = 1610 bytes, but the block has 12. The source is
        // not freed on failure and stays with the caller.
        EXPECT_EQ(s->Swap_Poly(src), nullptr);
        DISP_HDL(src);
    }
}

TEST(RWBf, ObjectRecords) {
    // RWBf_Read_Obj finds the class by the tag in the record, so the class has to be registered
    // before the read.
    RegisterObjType<cPairObj>();
    auto w = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    cPairObj p(5, -6);
    ASSERT_EQ(p.Obj_ApndTo_RWBf(w.get()), 0);
    cObj root;
    ASSERT_EQ(root.Obj_ApndTo_RWBf(w.get()), 0);

    cObj* a = w->RWBf_Read_Obj();
    ASSERT_NE(a, nullptr);
    auto* pa = dynamic_cast<cPairObj*>(a);
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa->a, 5);
    EXPECT_EQ(pa->b, -6);
    cObj* b = w->RWBf_Read_Obj();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ObjectType(), 0);
    // Objects read from a stream belong to the caller, who has to release them.
    a->release();
    b->release();

    // A record of another class is read with the given object's reader.
    auto w2 = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    cPairObj q(1, 2);
    q.Obj_ApndTo_RWBf(w2.get());
    cObj* into = w2->RWBf_Get_Obj(new cObj);
    ASSERT_NE(into, nullptr);
    // The root class reads only the 6 bytes of the record's head. The 6 bytes of the pair's own
    // fields stay unread, so the stream now stands in the middle of the record.
    EXPECT_EQ(w2->RWBf_Position(), 6);
    into->release();

    // A failing reader releases the given object.
    auto w3 = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    root.Obj_ApndTo_RWBf(w3.get());
    // The counter is static and has to be reset just before the call it measures. The root record
    // has only a head, so reading the pair's fields fails.
    cPairObj::destroyed = 0;
    EXPECT_EQ(w3->RWBf_Get_Obj(new cPairObj), nullptr);
    EXPECT_EQ(cPairObj::destroyed, 1);
    EXPECT_EQ(w3->RWBf_Get_Obj(nullptr), nullptr);
}

TEST(RWBf, DumpVersion) {
    cBugCapture log;
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(std::vector<unsigned char>{
        0, 0, 0, 28, 0, 0, 0, 139, 0, 0, 0, 0, 0, 0, 0, 12, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16}));
    ASSERT_EQ(s->RWBf_Read_Version(), 0);
    s->RWBf_Dump_Version();
    // The version number is reversed before it is printed, 139 here, and the swap flag shows 1 for
    // a big-endian writer. A creation day of 0 is reported as no date.
    EXPECT_TRUE(log.contains("RWBf_Dump_Version - VerNum, wSwap = 139, 1"));
    EXPECT_TRUE(log.contains("                    MachType = MAC"));
    EXPECT_TRUE(log.contains("                    NO Date!"));
    EXPECT_TRUE(log.contains("RWBf_Dump_Version - Lib Versions:"));
    EXPECT_TRUE(log.contains("#7, 16"));
    log.clear();
    auto n = ZOV::RetainPointer<cRWBf>::Adopt(NewExp());
    // This stream never had its version reset or read, and still shows a date, so setting it up
    // already fills in the day.
    n->RWBf_Dump_Version();
    EXPECT_TRUE(log.contains("                    Date = "));
}
