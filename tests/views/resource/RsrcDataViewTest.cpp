/*
 * Checks the attribute record of a resource data view: its defaults, two ways of combining
 * records, and its stream format. Compare builds a record of what two others share, marking
 * differences as unset; Compare_Set goes the other way and copies the set members of one record
 * onto another. The unset markers, NilI, -1 or a null colour depending on the member, link the
 * two. Records are compared whole by writing them to a memory stream and comparing the bytes, so
 * those tests rely on the writer covering the fields they care about.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "support/ByteImage.h"
#include "viewmodel/text/TInfoUtils.h"
#include "views/resource/line/cRsrcDataView.h"
#include "views/resource/row/cRsrcData.h"

namespace {

using ZOV::RetainPointer;

cZOVColor Rgb(UInt r, UInt g, UInt b) { return cZOVColor(r, g, b, false); }

// Gives the fourteen colours that stand outside the three text styles; the styles carry their own.
// The pointers lead into a, so callers can change it through them, and a must outlive the vector.
std::vector<cZOVColor*> Colors(rRsrcDataViewAttr& a) {
    std::vector<cZOVColor*> out{&a.mBackgroundColor,    &a.mBottomLineColor,    &a.m100LineColor,
                                &a.mScale.mScaleColor1, &a.mScale.mScaleColor2, &a.mScale.mScaleColor3};
    for (rGraphAttr* g : {&a.mUnder100, &a.mOver100, &a.mNonWork, &a.mVacation}) {
        out.push_back(&g->mColor);
        out.push_back(&g->mOutColor);
    }
    return out;
}

// Takes the record by value so that const records can be passed although the writer gets a plain
// pointer. The write is checked with EXPECT because ASSERT cannot be used in a function that
// returns a value.
std::vector<char> AttrBytes(rRsrcDataViewAttr a) {
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(cRsrcDataView::RsrcDataView_Attr_ApndTo_RWBf(&a, s.get()), 0);
    return Written(s.get());
}

}  // namespace

TEST(RsrcDataView, NewViewHasTheDefaultAttributes) {
    cRsrcData row;
    for (Long id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        cRsrcDataView* v = row.RsrcData_View(id);
        const rRsrcDataViewAttr& a = v->RsrcDataView_Attr();
        EXPECT_TRUE(v->RsrcDataView_Compacted());
        EXPECT_EQ(a.mCompactedHeight, 30);
        EXPECT_EQ(v->RsrcDataView_Cur_Height(), 30);
        // The third view expands to 70 rather than 50; while compacted, all three still report 30
        // as current height.
        EXPECT_EQ(a.mExpandedHeight, id == 3 ? 70 : 50);
        EXPECT_EQ(a.mBackgroundOption, 1);  // white, applied nowhere
        EXPECT_TRUE(a.mBackgroundColor == Rgb(255, 255, 255));
        EXPECT_TRUE(a.mUnder100.mColor == Rgb(58, 142, 229));
        EXPECT_EQ(a.mUnder100.mPattern, 145);  // the gradient
        EXPECT_NE(a.mUnder100.mOutline, 0);
        EXPECT_EQ(a.mUnder100.mOutWidth, 25);
        EXPECT_TRUE(a.mOver100.mColor == Rgb(244, 107, 130));
        EXPECT_EQ(a.mOver100.mOutline, 0);
        EXPECT_TRUE(a.m100LineColor == Rgb(255, 128, 128));
        EXPECT_EQ(a.mScale.mShowScale, 1);
        EXPECT_EQ(a.mTitleStyle.size, 9);
        EXPECT_EQ(a.mTitleStyle.vAlign, 1);
        EXPECT_EQ(v->RsrcDataView_DataLineHeight(), NilI);
        EXPECT_EQ(v->RsrcDataView_Min_Height(), 30);
    }
    cRsrcDataView base(nullptr);
    EXPECT_EQ(base.ObjectType(), 726);
    EXPECT_EQ(base.RsrcDataView_Attr().mExpandedHeight, 0);  // zero until initialised
    // A view constructed on its own has zero heights until this call, so it must come before the
    // height checks below. Compacted, it then answers 30, and 50 once expanded.
    base.initializeDataViewAfterConstruction();
    EXPECT_EQ(base.RsrcDataView_Dflt_Height(), 30);
    base.RsrcDataView_Flag_Compacted(false);
    EXPECT_EQ(base.RsrcDataView_Cur_Height(), 50);
}

TEST(RsrcDataView, CompareKeepsWhatTwoRecordsShare) {
    const rRsrcDataViewAttr a = cRsrcDataView::RsrcDataView_Dflt_Attr();
    rRsrcDataViewAttr b = a;
    b.mOver100.mColor = Rgb(1, 2, 3);
    b.mExpandedHeight = 99;
    b.mPageBreak = 1;

    rRsrcDataViewAttr c = cRsrcDataView::RsrcDataView_Compare(&a, &b, true, true, true);
    // Differing colours give black with a value, not a null colour, so IsNull cannot tell a
    // difference from a shared black. Differing heights and page breaks do get a marker, NilI and
    // -1.
    EXPECT_TRUE(c.mOver100.mColor == Rgb(0, 0, 0));
    EXPECT_FALSE(c.mOver100.mColor.IsNull());
    EXPECT_EQ(c.mOver100.mPattern, 145);
    EXPECT_TRUE(c.mUnder100.mColor == Rgb(58, 142, 229));
    EXPECT_EQ(c.mExpandedHeight, NilI);
    EXPECT_EQ(c.mCompactedHeight, 30);
    EXPECT_EQ(c.mPageBreak, -1);
    EXPECT_EQ(c.mTitleStyle.size, 9);
    // Never compared.
    EXPECT_FALSE(c.mCompacted);
    EXPECT_EQ(c.mDefaultHeight, 0);
    EXPECT_EQ(c.mMinExpandedHeight, 0);

    // Without graph the bands are a's; without heights the heights are a's; without page
    // break it stays unset.
    c = cRsrcDataView::RsrcDataView_Compare(&b, &a, false, false, false);
    // b is passed first here, so its colour and its 99 come through although a differs. The page
    // break is -1 even though b has 1.
    EXPECT_TRUE(c.mOver100.mColor == Rgb(1, 2, 3));
    EXPECT_EQ(c.mExpandedHeight, 99);
    EXPECT_EQ(c.mPageBreak, -1);

    // A nil data style takes the other's.
    rRsrcDataViewAttr n = a;
    n.mDataStyle = NIL_TInfo();
    n.mDataStyle.size = NilI;
    b.mDataStyle.size = 12;
    c = cRsrcDataView::RsrcDataView_Compare(&n, &b, false, true, false);
    EXPECT_EQ(c.mDataStyle.size, 12);
}

TEST(RsrcDataView, CompareSetCopiesOnlyWhatIsSet) {
    const rRsrcDataViewAttr dflt = cRsrcDataView::RsrcDataView_Dflt_Attr();

    // Every member at its unset marker and every colour without a value: nothing changes.
    rRsrcDataViewAttr unset = cRsrcDataView::RsrcDataView_Empty_Attr();
    // Nulling is needed because the empty record's colours are black and hold a value; left so,
    // they would be copied and the call would return true.
    for (cZOVColor* c : Colors(unset)) c->SetNull(true);
    rRsrcDataViewAttr target = dflt;
    EXPECT_FALSE(cRsrcDataView::RsrcDataView_Compare_Set(&target, &unset, true));
    EXPECT_EQ(AttrBytes(target), AttrBytes(dflt));
    // The same with only the title style set, styles not merged: still nothing.
    unset.mTitleStyle.size = 20;
    EXPECT_FALSE(cRsrcDataView::RsrcDataView_Compare_Set(&target, &unset, false));
    EXPECT_TRUE(cRsrcDataView::RsrcDataView_Compare_Set(&target, &unset, true));
    EXPECT_EQ(target.mTitleStyle.size, 20);

    // Page break: -1 leaves it, 0 clears it.
    target = dflt;
    target.mPageBreak = 1;
    // The copy still has title size 20 from above, which does no harm because the calls below pass
    // false for merging styles.
    rRsrcDataViewAttr source = unset;
    EXPECT_FALSE(cRsrcDataView::RsrcDataView_Compare_Set(&target, &source, false));
    EXPECT_EQ(target.mPageBreak, 1);
    source.mPageBreak = 0;
    EXPECT_TRUE(cRsrcDataView::RsrcDataView_Compare_Set(&target, &source, false));
    EXPECT_EQ(target.mPageBreak, 0);

    // The empty record's colours are black and count as set.
    target = dflt;
    const rRsrcDataViewAttr empty = cRsrcDataView::RsrcDataView_Empty_Attr();
    EXPECT_TRUE(cRsrcDataView::RsrcDataView_Compare_Set(&target, &empty, false));
    for (cZOVColor* c : Colors(target)) EXPECT_TRUE(*c == Rgb(0, 0, 0));
    EXPECT_TRUE(target.mCompacted);  // never copied
    EXPECT_EQ(target.mDefaultHeight, 30);
}

TEST(RsrcDataView, AttributeRecordReadsBackInEitherByteOrder) {
    rRsrcDataViewAttr a = cRsrcDataView::RsrcDataView_Dflt_Attr();
    a.mExpandedHeight = 321;
    a.mCompacted = false;
    a.mVacation.mOutWidth = 75;
    a.mScale.mScaleValue4 = -5;
    a.mDataStyle.font = 3;
    const std::vector<char> native = AttrBytes(a);
    // 33 Ints of 2 bytes, the 1-byte flag, 14 colours of 9 and 3 styles of 19.
    EXPECT_EQ(native.size(), 33u * 2 + 1 + 14u * 9 + 3u * 19);

    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        // The same record in the image's byte order: every Int and colour component swapped.
        ImageBytes b(big);
        b.version(big ? MachineType_Mac : MachineType_PC);
        // Reads the low byte first, so it relies on the native record being little-endian. 321 is
        // stored as 65, 1 and gives 65 + 256; -5 gives 65531, the same 16 bits.
        auto native16 = [&](size_t at) {
            return int(uint8_t(native[at])) | (int(uint8_t(native[at + 1])) << 8);
        };
        // Walk the native bytes by the layout: 2-byte fields except the 1-byte flags.
        std::vector<int> widths;
        auto ints = [&](int n) { widths.insert(widths.end(), size_t(n), 2); };
        auto color = [&] { widths.insert(widths.end(), {2, 2, 2, 2, 1}); };
        auto style = [&] {
            widths.insert(widths.end(), {2, 2, 1, 1, 2, 2});
            color();
        };
        auto band = [&] {
            color();
            ints(2);
            color();
            ints(2);
        };
        // From here the calls must follow the order in which the record is written. A 1-byte field
        // put in the wrong place would pair up the wrong bytes in everything up to the next
        // correction.
        ints(2);
        widths.push_back(1);
        ints(5);
        color();
        ints(2);
        color();
        ints(2);
        style();
        style();
        for (int k = 0; k < 4; ++k) band();
        color();
        ints(2);
        style();
        ints(1);
        color();
        ints(1);
        color();
        ints(1);
        color();
        ints(1);
        size_t at = 0;
        for (int w : widths) {
            if (w == 1)
                b.u8(uint8_t(native[at]));
            else
                b.i16(native16(at));
            at += size_t(w);
        }
        // Proves only that the widths add up to the record's length. A misplaced width shows in
        // the big-endian pass, where the wrong bytes get swapped; in little-endian order the bytes
        // come out the same anyway.
        ASSERT_EQ(at, native.size());
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(b.bytes(), true));
        rRsrcDataViewAttr back;
        ASSERT_EQ(cRsrcDataView::RsrcDataView_Attr_GetFrom_RWBf(&back, s.get()), 0);
        // Writing the record again compares all stored fields at once, including those without a
        // check of their own.
        EXPECT_EQ(AttrBytes(back), native);
        EXPECT_EQ(back.mExpandedHeight, 321);
        EXPECT_EQ(back.mScale.mScaleValue4, -5);
    }

    // A record cut short stops at the first error.
    std::vector<char> cut(native.begin(), native.end() - 3);
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(cut, false));
    rRsrcDataViewAttr back;
    EXPECT_NE(cRsrcDataView::RsrcDataView_Attr_GetFrom_RWBf(&back, s.get()), 0);
}
