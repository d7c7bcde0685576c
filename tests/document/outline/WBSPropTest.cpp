/*
 * Checks how outline codes such as "PA-2.12" are built from a prefix and a table with one line per
 * level, each line holding a sequence, a maximum length and a separator. Code joins the parts the
 * way the expected strings need them, and the other tests cover single parts, edits to the table,
 * copying, and reading and writing streams in either byte order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "document/outline/cWBSProp.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

std::string WBSPropText(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The code of an activity whose position among its siblings is given per level, from level 1.
std::string Code(const cWBSProp& p, const std::vector<Long>& positions) {
    cStr code;
    p.getPrefix(&code);
    for (size_t i = 0; i < positions.size(); ++i) {
        const UInt level = UInt(i + 1);
        if (level > 1) {
            cStr sep;
            // A separator belongs to the level before it, so level 3 is preceded by the one of
            // level 2, and level 1 follows the prefix directly.
            p.getSeparator(level - 1, &sep);
            code.Str_Cat(&sep);
        }
        cStr part;
        p.getValue(level, positions[i], &part);
        code.Str_Cat(&part);
    }
    return WBSPropText(code);
}

TEST(WBSProp, CodesFromPrefixAndLevelLines) {
    cWBSProp p;
    p.setPrefix(L"P");
    p.Add_WBSPropTblLn({cWBSProp::kSeq_Capitals, ULong(MaxL), L"-"});
    EXPECT_EQ(Code(p, {1}), "PA");
    EXPECT_EQ(Code(p, {2}), "PB");
    p.Add_WBSPropTblLn({cWBSProp::kSeq_Numbers, ULong(MaxL), L"."});
    EXPECT_EQ(Code(p, {1, 1}), "PA-1");
    EXPECT_EQ(Code(p, {1, 2}), "PA-2");
    // Level 3 lies beyond the table: decimal numbers after the separator of level 2.
    EXPECT_EQ(Code(p, {1, 2, 12}), "PA-2.12");
    EXPECT_EQ(p.Get_Sequence(3), cWBSProp::kSeq_Numbers);
    // Level 0 has no line either, and its length reads as MaxL, the value used here for no limit.
    EXPECT_EQ(p.Get_Length(0), ULong(MaxL));
}

TEST(WBSProp, LevelParts) {
    // The length cuts from the right: 123 limited to 2 gives "12", and 27, which is "AA", limited
    // to 1 gives "A". A length of 0 or the number NilL gives an empty part.
    struct Case {
        UInt sequence;
        ULong length;
        Long number;
        const char* part;
    } cases[] = {
        {cWBSProp::kSeq_Numbers, 2, 123, "12"},          {cWBSProp::kSeq_Roman, ULong(MaxL), 14, "XIV"},
        {cWBSProp::kSeq_Smalls, ULong(MaxL), 28, "ab"},  {cWBSProp::kSeq_Capitals, 1, 27, "A"},
        {cWBSProp::kSeq_Numbers, ULong(MaxL), NilL, ""}, {cWBSProp::kSeq_Numbers, 0, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        cWBSProp p;
        p.Add_WBSPropTblLn({c.sequence, c.length, L"."});
        cStr out;
        p.getValue(1, c.number, &out);
        EXPECT_EQ(WBSPropText(out), c.part);
    }
    // An unknown sequence leaves the text as it was.
    cWBSProp p;
    p.Add_WBSPropTblLn({9, ULong(MaxL), L"."});
    cStr out("keep");
    p.getValue(1, 3, &out);
    EXPECT_EQ(WBSPropText(out), "keep");
}

TEST(WBSProp, NumberToLetterCountsInBijectiveBase26) {
    // There is no zero digit, so each place runs from 1 to 26: 52 is 1 * 26 + 26, or "AZ", and 702
    // is 26 * 26 + 26, or "ZZ". Zero and negative numbers give an empty string.
    const std::pair<Long, const char*> cases[] = {{0, ""},    {-3, ""},    {1, "A"},
                                                  {26, "Z"},  {27, "AA"},  {52, "AZ"},
                                                  {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [n, letters] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(cWBSProp::numberToLetter(n, true), letters);
    }
    EXPECT_EQ(cWBSProp::numberToLetter(28, false), "ab");
}

TEST(WBSProp, EditingLinesIgnoresLevelsOutsideTheTable) {
    cWBSProp p;
    p.Add_Default_WBSPropTblLn();
    p.Add_Default_WBSPropTblLn();
    p.Set_Sequence(0, cWBSProp::kSeq_Roman);
    p.Set_Sequence(3, cWBSProp::kSeq_Roman);
    p.Set_Sequence(2, cWBSProp::kSeq_Smalls);
    p.Set_Length(2, 4);
    p.Set_Seperator(2, L"/");
    EXPECT_EQ(p.Get_Sequence(1), cWBSProp::kSeq_Numbers);
    EXPECT_EQ(p.Get_Sequence(2), cWBSProp::kSeq_Smalls);
    std::wstring sep;
    p.Get_Seperator(2, sep);
    EXPECT_EQ(sep, L"/");
    // The argument counts from 0, unlike the levels above: 1 removes the second line, the one set
    // to small letters, and the numbers line remains as level 1.
    p.Del_WBSPropTblLn(1);
    ASSERT_EQ(p.Num_WBSPropTblLns(), 1);
    EXPECT_EQ(p.Get_Sequence(1), cWBSProp::kSeq_Numbers);
}

// The caller owns the returned object and has to adopt it. The three lines differ from each other,
// so lines lost or swapped in a copy would show up as unequal.
cWBSProp* ThreeLines() {
    auto* p = new cWBSProp;
    p->setPrefix(L"Proj ");
    p->setFlag(false);
    p->Add_WBSPropTblLn({cWBSProp::kSeq_Capitals, 3, L"-"});
    p->Add_WBSPropTblLn({cWBSProp::kSeq_Roman, ULong(MaxL), L"."});
    p->Add_WBSPropTblLn({cWBSProp::kSeq_Smalls, 2, L""});
    return p;
}

TEST(WBSProp, DuplicateAndStreamRoundTrip) {
    auto p = RetainPointer<cWBSProp>::Adopt(ThreeLines());
    auto d = RetainPointer<cWBSProp>::Adopt(p->Duplicate());
    ASSERT_TRUE(d);
    EXPECT_TRUE(*d == *p);

    auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(p->Obj_ApndTo_RWBf(w.get()), 0);
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), false));
    auto back = RetainPointer<cWBSProp>::Adopt(static_cast<cWBSProp*>(s->RWBf_Get_Obj(new cWBSProp)));
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == *p);
    // Nothing may be left over, because whatever is read next from a stream starts where this
    // object ends.
    EXPECT_EQ(s->RWBf_Bytes_Left(), 0);
}

TEST(WBSProp, ReadsTheOtherByteOrder) {
    ImageBytes img(true);
    // The i32(2) is the line count. Each line then stores its sequence, its length and its
    // separator, and the prefix "X" comes last, after the lines.
    img.version(MachineType_Mac).header(cWBSProp::kObjectType).i16(2).u8(0).u8(1).i32(2);
    img.i16(2).i32(MaxL);
    StoredStr(img, u"-");
    img.i16(4).i32(3);
    StoredStr(img, u".");
    StoredStr(img, u"X");
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
    auto p = RetainPointer<cWBSProp>::Adopt(static_cast<cWBSProp*>(s->RWBf_Get_Obj(new cWBSProp)));
    ASSERT_TRUE(p);
    // Position 2 in capitals is B and 14 in Roman numerals is XIV, which just fits the stored
    // length of 3.
    EXPECT_EQ(Code(*p, {2, 14}), "XB-XIV");
    EXPECT_EQ(p->Get_Length(2), 3u);
}

TEST(WBSProp, RefusesALineCountTheStreamCannotHold) {
    ImageBytes img(false);
    // The count claims 268,435,456 lines, but only 12 bytes follow. A line takes 6 bytes for
    // sequence and length alone, so the read has to fail and give null.
    img.header(cWBSProp::kObjectType).i16(2).u8(0).u8(1).i32(0x10000000).zeros(12);
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes(), false));
    EXPECT_FALSE(s->RWBf_Get_Obj(new cWBSProp));
}

}  // namespace
