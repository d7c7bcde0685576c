#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/FontMapViewModel.h"
#include "document/styles/rBarStyle.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

// Data-display lines showing bar field 48, one per font.
std::vector<char> Lines(const std::vector<Int>& fonts) {
    std::vector<char> b(fonts.size() * kDataDispLineSize, 0);
    for (size_t i = 0; i < fonts.size(); ++i) {
        char* l = b.data() + i * kDataDispLineSize;
        std::memcpy(l + 16, &fonts[i], 2);
        const UInt file = kBarsFile, field = 48;
        std::memcpy(l + 84, &file, 2);
        std::memcpy(l + 86, &field, 2);
    }
    return b;
}

std::vector<Int> LabelFonts(cVPlnDB* db, UInt style) {
    rValue v;
    db->DB_Get_Value(kBarStylesFile, kBarStylesFile, 17, style, false, v);
    std::vector<Int> out;
    for (Long at = 0; at + kDataDispLineSize <= v.size; at += kDataDispLineSize) {
        Int f;
        std::memcpy(&f, v.bytes() + at + 16, 2);
        out.push_back(f);
    }
    return out;
}

rBarStyle StyleWith(const std::vector<char>& lines) {
    rBarStyle s;
    s.dataDisp = lines.data();
    s.dataDispSize = Int(lines.size());
    s.numDataDisp = Int(lines.size() / kDataDispLineSize);
    return s;
}

// Two documents whose font maps differ: font number 20 is id 1 in the first and id 2 in the
// second; number 30 is id 2 in the first and not in the second's map at all.
class BarStyleFonts : public testing::Test {
protected:
    void SetUp() override {
        mFirst = NewScheduleDocument();
        mSecond = NewScheduleDocument();
        mFirstFonts = AttachFontMaps(mFirst.get()).first;
        mSecondFonts = AttachFontMaps(mSecond.get()).first;
        mFirstFonts->addFont(1, 20);
        mFirstFonts->addFont(2, 30);
        mSecondFonts->addFont(1, 40);
        mSecondFonts->addFont(2, 20);
    }

    RetainPointer<cVPlnDB> mFirst, mSecond;
    FontMapViewModel* mFirstFonts = nullptr;
    FontMapViewModel* mSecondFonts = nullptr;
};

// A style entered with its fonts converted keeps the ids it came with and takes a use of each.
TEST_F(BarStyleFonts, EnteringWithConversionKeepsTheIdsAndTakesTheirUses) {
    const std::vector<char> lines = Lines({2, 1, 2});
    rBarStyle s = StyleWith(lines);
    const UInt id = mSecond->VPlnDB_Add_BarStyle(&s, nullptr, 0, true);
    ASSERT_NE(id, 0);
    EXPECT_EQ(LabelFonts(mSecond.get(), id), (std::vector<Int>{2, 1, 2}));
    EXPECT_EQ(mSecondFonts->uses(2), 2);
    EXPECT_EQ(mSecondFonts->uses(1), 1);
    // The caller's lines are its own.
    EXPECT_EQ(std::vector<char>(s.dataDisp, s.dataDisp + s.dataDispSize), lines);

    // Without conversion the lines are stored as given, and no use is taken.
    const UInt plain = mSecond->VPlnDB_Add_BarStyle(&s, nullptr, 0, false);
    EXPECT_EQ(LabelFonts(mSecond.get(), plain), (std::vector<Int>{2, 1, 2}));
    EXPECT_EQ(mSecondFonts->uses(2), 2);
}

// Copied through the transfer form, a label keeps its font (the same font number), under the id
// that the receiving document's map gives that number; a number the map lacks gets a new id.
TEST_F(BarStyleFonts, StyleCopiedBetweenDocumentsKeepsItsLabelFonts) {
    const std::vector<char> lines = Lines({1, 2});
    rBarStyle s = StyleWith(lines);
    const UInt id = mFirst->VPlnDB_Add_BarStyle(&s, nullptr, 0, false);
    auto out = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(mFirst->VPlnDB_Appnd_BarStyle_To_RWBf(id, true, out.get()), 0);
    // The sender's record is back to its own ids.
    EXPECT_EQ(LabelFonts(mFirst.get(), id), (std::vector<Int>{1, 2}));

    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(out.get()), false));
    const Long copy = mSecond->VPlnDB_Enter_BarStyle_From_RWBf(in.get(), 0, true);
    ASSERT_GT(copy, 0);
    const std::vector<Int> fonts = LabelFonts(mSecond.get(), UInt(copy));
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(mSecondFonts->convertFont(1, fonts[0]), 20);
    EXPECT_EQ(mSecondFonts->convertFont(1, fonts[1]), 30);
    EXPECT_EQ(fonts[0], 2);
    EXPECT_EQ(fonts[1], mSecondFonts->idOf(30));
    // One use per label, not two.
    EXPECT_EQ(mSecondFonts->uses(fonts[0]), 1);
    EXPECT_EQ(mSecondFonts->uses(fonts[1]), 1);

    // And back again into the first document: the original ids.
    auto back = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(mSecond->VPlnDB_Appnd_BarStyle_To_RWBf(UInt(copy), true, back.get()), 0);
    auto again = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(back.get()), false));
    const Long home = mFirst->VPlnDB_Enter_BarStyle_From_RWBf(again.get(), 0, true);
    ASSERT_GT(home, 0);
    EXPECT_EQ(LabelFonts(mFirst.get(), UInt(home)), (std::vector<Int>{1, 2}));
}

// Mode 1 stores font numbers, mode 2 ids again; both straight, without old values.
TEST_F(BarStyleFonts, DataDisplayConversionStoresNumbersThenIds) {
    const std::vector<char> lines = Lines({1, 2});
    rBarStyle s = StyleWith(lines);
    const UInt id = mFirst->VPlnDB_Add_BarStyle(&s, nullptr, 0, false);
    rBarStyle none;
    const UInt empty = mFirst->VPlnDB_Add_BarStyle(&none, nullptr, 0, false);
    mFirst->VPlnDB_Activate_OldValMgr(true, true);
    mFirst->VPlnDB_VDate_BarDataDisp(1, id);
    EXPECT_EQ(LabelFonts(mFirst.get(), id), (std::vector<Int>{20, 30}));
    mFirst->VPlnDB_VDate_BarDataDisp(2, id);
    EXPECT_EQ(LabelFonts(mFirst.get(), id), (std::vector<Int>{1, 2}));
    EXPECT_FALSE(mFirst->DB_Get_OldVal_Val(kBarStylesFile, 17, id, nullptr));
    mFirst->VPlnDB_Activate_OldValMgr(false, true);
    // A style without lines stays without them.
    mFirst->VPlnDB_VDate_BarDataDisp(1, empty);
    EXPECT_TRUE(mFirst->DB_Value_Empty(kBarStylesFile, kBarStylesFile, 17, empty));
}

}  // namespace
