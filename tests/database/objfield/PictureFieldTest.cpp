/*
 * Tests picture storage at two levels: ObjectStorage by itself, then the ImageField that streams
 * its pictures through one. The storage retains the object it is given, while the field asks the
 * picture host for a scaled copy and stores that, so the caller's picture stays its own and must
 * still be disposed of. Stream tests write to bytes or build them by hand, then read them into a
 * new object. The field tests need a picture host installed, since without one the field refuses
 * pictures.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ObjFieldTestSupport.h"
#include "core/stream/rTInfo.h"
#include "database/objfield/FieldStorage.h"
#include "database/objfield/ModularField.h"
#include "database/objfield/ObjRef.h"

using namespace objtest;

namespace {

cObj* NewTestPicture() { return new cTestPicture; }

struct Stored {
    bool compacted;
    Long count;
    Long firstIndex;  // sparse form only
};

// The storage's own header after the object record header: Int version, Bool, Long count, and
// the first Long index of the sparse form.
Stored Header(const std::vector<char>& b) {
    // Offsets follow from the sizes: 6 bytes of record header, version at 6, flag at 8, count at
    // 9, first index at 13. The numbers are copied with memcpy because 9 and 13 are not aligned
    // for a Long.
    Stored s{};
    Int version = 0;
    std::memcpy(&version, b.data() + 6, 2);
    EXPECT_EQ(version, 1);
    s.compacted = b[8] != 0;
    std::memcpy(&s.count, b.data() + 9, 4);
    if (!s.compacted && s.count > 0) std::memcpy(&s.firstIndex, b.data() + 13, 4);
    return s;
}

// The storage retains each picture, so Fill drops its own reference and the storage is left as
// sole owner. The width equals the index, which lets WidthAt tell whether a picture came back in
// its own place.
void Fill(ZOV::ObjectStorage& s, const std::vector<Long>& indices) {
    for (Long i : indices) {
        cObj* p = new cTestPicture(i, 2 * i);
        s.SetValueForIndex(&p, i);
        DISP_Obj(p);
    }
}

Long WidthAt(const ZOV::FieldStorage& s, Long index) {
    // ValueForIndex returns the address of the stored reference, not of the object, so the pointer
    // has to be copied out first.
    const void* p = s.ValueForIndex(index);
    if (!p) return -1;
    cObj* obj = nullptr;
    std::memcpy(&obj, p, sizeof obj);
    return static_cast<cTestPicture*>(obj)->mWidth;
}

TEST(ObjectStorage, ChoosesItsStoredFormByDensityAndReadsBothBack) {
    // The count means different things in the two forms: the highest index when compacted, the
    // number of entries when sparse. Indices 1, 3, 5, 7 fill 4 of 7 places and are written
    // compacted with count 7; 2 and 40 fill 2 of 40 and are written sparse with count 2.
    struct Case {
        std::vector<Long> indices;
        Stored expected;
    } cases[] = {
        {{1, 2, 3}, {true, 3, 0}},    {{2, 40}, {false, 2, 2}}, {{4}, {false, 1, 4}},
        {{1, 3, 5, 7}, {true, 7, 0}}, {{}, {false, 0, 0}},
    };
    RegisterAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "values " << c.indices.size() << ", count " << c.expected.count);
        auto* s = new ZOV::ObjectStorage(&NewTestPicture);
        Fill(*s, c.indices);
        const std::vector<char> bytes = Write(s);
        const Stored h = Header(bytes);
        EXPECT_EQ(h.compacted, c.expected.compacted);
        EXPECT_EQ(h.count, c.expected.count);
        if (!h.compacted) {
            EXPECT_EQ(h.firstIndex, c.expected.firstIndex);
        }

        auto* back =
            static_cast<ZOV::ObjectStorage*>(ReadInto(new ZOV::ObjectStorage(&NewTestPicture), bytes));
        ASSERT_NE(back, nullptr);
        std::vector<Long> indices;
        back->GetAllStoredIndices(indices);
        EXPECT_EQ(indices, c.indices);
        for (Long i : c.indices) {
            EXPECT_EQ(WidthAt(*back, i), i);
            const void* p = back->ValueForIndex(i);
            cObj* obj = nullptr;
            std::memcpy(&obj, p, sizeof obj);
            EXPECT_EQ(obj->retainCount(), 1) << "the storage holds the only reference";
        }
        DISP_Obj(back);
        DISP_Obj(s);
    }
}

TEST(ObjectStorage, ReadsABigEndianImage) {
    RegisterAll();
    BigEndian img;
    img.Header(129).Int16(1).Bool8(false).Long32(2);
    // In the sparse form each picture record is preceded by its index, here 2 and 40.
    img.Long32(2).Header(546).Long32(20).Long32(21);
    img.Long32(40).Header(546).Long32(400).Long32(401);
    img.Int16(1);
    auto* s = static_cast<ZOV::ObjectStorage*>(
        ReadInto(new ZOV::ObjectStorage(&NewTestPicture), img.bytes(), MachineType_Mac));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ValueCount(), 2);
    EXPECT_EQ(s->MaximumIndex(), 40);
    EXPECT_EQ(WidthAt(*s, 2), 20);
    EXPECT_EQ(WidthAt(*s, 40), 400);
    DISP_Obj(s);

    BigEndian dense;
    dense.Header(129).Int16(1).Bool8(true).Long32(3);
    // In the compacted form a presence byte stands for each index from 1: picture, nothing,
    // picture. Count 3 therefore yields two values, at 1 and 3.
    dense.Bool8(true)
        .Header(546)
        .Long32(10)
        .Long32(11)
        .Bool8(false)
        .Bool8(true)
        .Header(546)
        .Long32(30)
        .Long32(31);
    dense.Int16(1);
    s = static_cast<ZOV::ObjectStorage*>(
        ReadInto(new ZOV::ObjectStorage(&NewTestPicture), dense.bytes(), MachineType_Mac));
    ASSERT_NE(s, nullptr);
    std::vector<Long> indices;
    s->GetAllStoredIndices(indices);
    EXPECT_EQ(indices, (std::vector<Long>{1, 3}));
    EXPECT_EQ(WidthAt(*s, 3), 30);
    DISP_Obj(s);
}

// The first two cases pair a true count with an index that is not allowed; the third has a good
// index but promises 50000 entries where the image holds one.
TEST(ObjectStorage, RefusesIndicesAndCountsOutsideTheRecordIds) {
    RegisterAll();
    struct Case {
        const char* name;
        Long count, index;
    } cases[] = {
        {"index 0", 1, 0}, {"index beyond record ids", 1, 70000}, {"count beyond the data", 50000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BigEndian img;
        img.Header(129).Int16(1).Bool8(false).Long32(c.count).Long32(c.index).Header(546).Long32(1).Long32(1);
        img.Int16(1);
        EXPECT_EQ(ReadInto(new ZOV::ObjectStorage(&NewTestPicture), img.bytes(), MachineType_Mac), nullptr);
    }
}

TEST(ObjectStorage, HoldsOneReferencePerEntry) {
    ZOV::ObjectStorage s(&NewTestPicture);
    auto* p = new cTestPicture(1, 1);
    cObj* ref = p;
    s.SetValueForIndex(&ref, 3);
    EXPECT_EQ(p->retainCount(), 2) << "storing retains";
    s.SetValueForIndex(&ref, 3);
    EXPECT_EQ(p->retainCount(), 2) << "the same object again changes nothing";
    EXPECT_EQ(s.ValueForIndex(0), nullptr);
    EXPECT_EQ(s.ValueForIndex(4), nullptr);
    EXPECT_EQ(s.ValueForIndex(1), nullptr);

    cObj* q = new cTestPicture(9, 9);
    s.SetValueForIndex(&q, 9);
    {
        ZOV::ObjectStorage copy(&NewTestPicture);
        // The copy shares the pictures rather than cloning them, raising p to 3; leaving the block
        // destroys the copy and gives that reference back.
        copy.Assign(s);
        EXPECT_EQ(p->retainCount(), 3) << "both storages hold a reference";
        EXPECT_EQ(copy.MaximumIndex(), 9);
    }
    EXPECT_EQ(p->retainCount(), 2);

    s.RemoveValueFromIndex(9);
    EXPECT_EQ(s.MaximumIndex(), 3) << "cut back to the highest remaining index";
    EXPECT_EQ(s.ValueForIndex(9), nullptr);
    // The value is the address of a null pointer, not a null address, and it works as a removal.
    cObj* none = nullptr;
    s.SetValueForIndex(&none, 3);
    EXPECT_EQ(p->retainCount(), 1) << "a nil value removes";
    EXPECT_EQ(s.ValueCount(), 0);
    DISP_Obj(p);
    DISP_Obj(q);
}

// mPictures is a member, so the fake host is installed before SetUp makes the field and removed
// after TearDown has disposed of it.
class PictureFieldTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAll();
        mFld = new ZOV::ImageField;
    }
    void TearDown() override { DISP_Obj(mFld); }

    Int Put(UInt record, cObj* obj) {
        return mFld->Fld_Put_Value(record, obj ? ObjRef_Value(&obj) : rValue());
    }
    cTestPicture* At(UInt record) {
        return static_cast<cTestPicture*>(ObjRef_Obj(mFld->Fld_Get_Value(record, true)));
    }

    PictureHostScope mPictures;
    ZOV::ImageField* mFld = nullptr;
};

TEST_F(PictureFieldTest, StoresAScaledCopyAndNeverTheCallersPicture) {
    auto* big = new cTestPicture(1024, 512);
    ASSERT_EQ(Put(1, big), 0);
    cTestPicture* stored = At(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, big);
    EXPECT_EQ(stored->mWidth, 256);
    EXPECT_EQ(stored->mHeight, 128);
    EXPECT_EQ(stored->retainCount(), 1) << "the storage holds the copy's only reference";
    EXPECT_EQ(big->retainCount(), 1) << "the caller keeps its picture";
    EXPECT_TRUE(mFld->Fld_Stores_Objects());
    EXPECT_EQ(mFld->FieldDataType(), DTyp_Image);
    EXPECT_EQ(mFld->FieldType(), FldTyp_Image);
    DISP_Obj(big);
}

TEST_F(PictureFieldTest, RefusesWhatIsNotAPicture) {
    auto* small = new cTestPicture(10, 10);
    ASSERT_EQ(Put(2, small), 0);
    cTestPicture* before = At(2);

    auto* link = NewLink(u"n", u"a");
    EXPECT_EQ(Put(2, link), -1);
    EXPECT_EQ(At(2), before) << "the record keeps its picture";
    EXPECT_EQ(link->retainCount(), 1);
    const Int n = 5;
    EXPECT_EQ(mFld->Fld_Put_Value(2, rValue(&n, 0, 2)), -1);
    EXPECT_EQ(At(2), before);

    // Without a drawing layer nothing is recognised as a picture.
    ZOV::PictureHost_Set(nullptr);
    EXPECT_EQ(Put(3, small), -1);
    ZOV::PictureHost_Set(&mPictures.host);
    DISP_Obj(link);
    DISP_Obj(small);
}

TEST_F(PictureFieldTest, EmptyValuesAndUnscalablePicturesRemoveTheRecordsPicture) {
    auto* p = new cTestPicture(10, 10);
    Put(1, p);
    Put(2, p);
    EXPECT_FALSE(mFld->Fld_Empty());
    EXPECT_EQ(Put(1, nullptr), 0);
    EXPECT_EQ(At(1), nullptr);
    // From here the host returns null for a scaled copy. Put still reports 0 and the record ends
    // up empty, unlike a value that is no picture, which gives -1 and leaves the record as it was.
    mPictures.host.mCannotScale = true;
    EXPECT_EQ(Put(2, p), 0);
    EXPECT_EQ(At(2), nullptr);
    EXPECT_TRUE(mFld->Fld_Empty());
    EXPECT_EQ(Put(0, p), 0) << "record 0 is ignored";
    EXPECT_TRUE(mFld->Fld_Empty());
    DISP_Obj(p);
}

TEST_F(PictureFieldTest, DrawsThePictureInsideTheCellClippedToTheVisiblePart) {
    auto* p = new cTestPicture(20, 10);
    Put(1, p);
    const Rect cell{10, 10, 50, 110};
    const Rect clip{0, 0, 40, 200};
    mFld->Fld_Draw(mFld->Fld_Get_Value(1, true), FakeContext(), cell, clip, rTInfo());
    // The clip is the overlap of cell and clip, so the bottom drops from 50 to 40. The picture's
    // rectangle is the whole cell moved in by 3 on each side, 13,13,47,107, and is not cut to the
    // visible part.
    EXPECT_EQ(mPictures.host.mCalls,
              (std::vector<std::string>{"save", "clip 10,10,40,110", "draw 20x10 in 13,13,47,107 options 5",
                                        "restore"}));

    mPictures.host.mCalls.clear();
    mFld->Fld_Draw(rValue(), FakeContext(), cell, clip, rTInfo());
    EXPECT_EQ(mPictures.host.mCalls, (std::vector<std::string>{"save", "clip 10,10,40,110", "restore"}));

    EXPECT_EQ(RectText(ZOV::ImageField::CanvasRectForCellAndImage(cell, nullptr)), "0,0,0,0");
    // Centred at full size: (40 - 10) / 2 below 10 is 25, and (100 - 20) / 2 right of 10 is 50.
    EXPECT_EQ(RectText(ZOV::ImageField::CanvasRectForCellAndImage(cell, At(1))), "25,50,35,70");
    EXPECT_FALSE(
        mFld->Fld_Mouse_Track(mFld->Fld_Get_Value(1, true), FakeView(), Point{30, 60}, cell, clip, nullptr));
    EXPECT_EQ(mFld->Fld_Cursor(rValue(), Point{0, 0}, cell), 0);
    DISP_Obj(p);
}

TEST_F(PictureFieldTest, StreamsItsPicturesThroughItsStorage) {
    auto* p = new cTestPicture(30, 40);
    Put(1, p);
    // Record 2 is left out so that a gap has to survive the round trip.
    Put(3, p);
    const std::vector<char> bytes = Write(mFld);
    auto* back = static_cast<ZOV::ImageField*>(ReadInto(new ZOV::ImageField, bytes));
    ASSERT_NE(back, nullptr);
    auto* one = static_cast<cTestPicture*>(ObjRef_Obj(back->Fld_Get_Value(1, true)));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->mWidth, 30);
    EXPECT_EQ(ObjRef_Obj(back->Fld_Get_Value(2, true)), nullptr);
    EXPECT_NE(ObjRef_Obj(back->Fld_Get_Value(3, true)), nullptr);
    DISP_Obj(back);

    // A storage that cannot be read leaves the field without one and fails.
    std::vector<char> cut(bytes.begin(), bytes.end() - 10);
    EXPECT_EQ(ReadInto(new ZOV::ImageField, cut), nullptr);
    DISP_Obj(p);
}

}  // namespace
