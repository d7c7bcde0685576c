/*
 * Tests the outline styles per level, the column outline styles and the font map, by editing them
 * and by taking them through storage. ReadBack writes an object to a memory stream and lets a
 * second stream recreate it, while other tests build the stored bytes by hand to try the other
 * byte order, false counts and cut names. Objects made with new are adopted into a RetainPointer
 * or handed to a table.
 */
#include <gtest/gtest.h>

#include <string>

#include "ViewModelTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "document/data/cActData.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/outline/cColOLPrpMgr.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

using ZOV::RetainPointer;

std::string OutlineFontsUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Returns a new object made from the bytes alone, typed by what was stored, so callers cast it and
// check for null.
RetainPointer<cObj> ReadBack(cObj* obj) {
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(obj->Obj_ApndTo_RWBf(s.get()), 0);
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(s.get()), false));
    return RetainPointer<cObj>::Adopt(in->RWBf_Read_Obj());
}

// Returned raw: the caller adopts it or hands it to a table. The differing red values and back
// modes let a test tell the styles apart.
cOutLnLvPrp* Style(UInt red, Int backMode) {
    auto* s = new cOutLnLvPrp;
    s->RecData_Set_BackColor(cZOVColor(red, 128, 128, false));
    s->RecData_Set_BackMode(backMode);
    s->RecData_Set_BotLineWidth(25);
    return s;
}

TEST(OutlineStyles, AStyleSetsOnlyTheRowLook) {
    auto style = RetainPointer<cOutLnLvPrp>::Adopt(Style(218, 4));
    style->RecData_Set_BotLineColor(cZOVColor(128, 128, 128, false));
    style->RecData_Set_BackPattern(1);
    style->RecData_Set_LineMode(1);
    // The row is 33 high and a style's default is 20, so a style that also copied its height would
    // show below.
    cActData row(33);
    row.ActData_Set_Level(3);
    style->SetRecData(&row);
    EXPECT_EQ(row.RecData_BackColor(), cZOVColor(218, 128, 128, false));
    EXPECT_EQ(row.RecData_BackMode(), 4);
    EXPECT_EQ(row.RecData_BotLineColor(), cZOVColor(128, 128, 128, false));
    EXPECT_EQ(row.RecData_LineHth(), 33);
    EXPECT_EQ(row.ActData_Level(), 3);
    // A null row has to be accepted; the check is that the call returns.
    style->SetRecData(nullptr);
    // A fresh style has the activity defaults: white background, both kinds 1.
    cOutLnLvPrp fresh;
    EXPECT_EQ(fresh.RecData_BackColor(), cZOVColor::white);
    EXPECT_EQ(fresh.RecData_BackMode(), 1);
    EXPECT_EQ(fresh.RecData_LineHth(), 20);
}

TEST(OutlineStyles, TheTableRoundTripsAndDuplicates) {
    auto table = RetainPointer<cOutLnLvPrpMgr>::Adopt(new cOutLnLvPrpMgr);
    table->Put_OutLnLvPrp(1, Style(218, 4));
    table->Put_OutLnLvPrp(3, Style(191, 2));
    ASSERT_EQ(table->mNumLines, 3);
    EXPECT_EQ(table->Get_OutLnLvPrp(2), nullptr);
    EXPECT_EQ(table->Get_OutLnLvPrp(7), nullptr);

    RetainPointer<cObj> back = ReadBack(table.get());
    auto* read = dynamic_cast<cOutLnLvPrpMgr*>(back.get());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->mNumLines, 3);
    EXPECT_EQ(read->Get_OutLnLvPrp(2), nullptr);
    ASSERT_NE(read->Get_OutLnLvPrp(3), nullptr);
    EXPECT_EQ(read->Get_OutLnLvPrp(3)->RecData_BackColor(), cZOVColor(191, 128, 128, false));
    EXPECT_EQ(read->Get_OutLnLvPrp(3)->RecData_BackMode(), 2);

    auto copy = RetainPointer<cOutLnLvPrpMgr>::Adopt(new cOutLnLvPrpMgr);
    // The target starts with five lines to show that Duplicate replaces its content: the count
    // falls to 3. The styles are new objects, not shared with the source.
    copy->Put_OutLnLvPrp(5, Style(1, 1));
    ASSERT_EQ(table->Duplicate(copy.get()), copy.get());
    EXPECT_EQ(copy->mNumLines, 3);
    EXPECT_NE(copy->Get_OutLnLvPrp(1), table->Get_OutLnLvPrp(1));
    EXPECT_EQ(copy->Get_OutLnLvPrp(1)->RecData_BackColor(), cZOVColor(218, 128, 128, false));
    EXPECT_EQ(table->Duplicate(nullptr), nullptr);
    // A single style is copied into a new object for the caller; an empty level gives null.
    auto one = RetainPointer<cOutLnLvPrp>::Adopt(table->Duplicate_OutLnLvPrp(3));
    ASSERT_NE(one.get(), nullptr);
    EXPECT_EQ(one->RecData_BackMode(), 2);
    EXPECT_EQ(table->Duplicate_OutLnLvPrp(2), nullptr);
}

TEST(OutlineStyles, RefusesALevelCountBeyondTheData) {
    ImageBytes img(false);
    // The image claims 100000 levels but is ten bytes long in all, so the count cannot be true and
    // the read has to end with an error.
    img.i16(1).i32(100000).i32(0);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes(), false));
    cOutLnLvPrpMgr table;
    EXPECT_EQ(table.Obj_GetFrom_RWBf(s.get()), RWBf_Err_BadCount);
}

TEST(ColumnOutlineStyles, LinesAddPutAndDelete) {
    cColOLPrpMgr t;
    EXPECT_FALSE(t.ColOLPrpMgr_Use());
    const rTInfo a = Make_TInfo(0, 9, 0, 0, 0, cZOVColor::black),
                 b = Make_TInfo(0, 14, 1, 1, 0, cZOVColor::red);
    EXPECT_TRUE(t.Add_ColOLPrp(0, a));
    EXPECT_TRUE(t.Add_ColOLPrp(9, b));
    EXPECT_TRUE(t.Add_ColOLPrp(1, b));
    rTInfo out;
    ASSERT_TRUE(t.Get_ColOLPrp(1, out));
    EXPECT_EQ(out, b);
    ASSERT_TRUE(t.Get_ColOLPrp(2, out));
    EXPECT_EQ(out, a);
    EXPECT_FALSE(t.Get_ColOLPrp(4, out));
    EXPECT_FALSE(t.Put_ColOLPrp(4, a));
    EXPECT_TRUE(t.Put_ColOLPrp(3, a));
    EXPECT_TRUE(t.Delete_ColOLPrp(1));
    EXPECT_FALSE(t.Delete_ColOLPrp(3));
    t.ColOLPrpMgr_Set_Use(true);
    auto copy = RetainPointer<cColOLPrpMgr>::Adopt(cColOLPrpMgr::Copy_ColOLPrpMgr(&t));
    EXPECT_TRUE(copy->ColOLPrpMgr_Use());
    EXPECT_EQ(copy->mNumLines, 2);
    // A null source gives an empty table that is not in use, rather than a null pointer.
    auto empty = RetainPointer<cColOLPrpMgr>::Adopt(cColOLPrpMgr::Copy_ColOLPrpMgr(nullptr));
    EXPECT_FALSE(empty->ColOLPrpMgr_Use());
    EXPECT_EQ(empty->mNumLines, 0);
}

TEST(FontMap, IdsCountTheirUsesAndComeFree) {
    cFontMap map;
    EXPECT_EQ(map.mNumLines, 0);
    // Id 0 stands for the default font and takes no line, so the map is still empty. A font not in
    // the map has no id, NilI, but an unknown id such as 9 falls back to the default font.
    EXPECT_EQ(map.FontMap_FontID(map.FontMap_DfltFontNum()), 0);
    EXPECT_EQ(map.FontMap_FontNum(0), map.FontMap_DfltFontNum());
    EXPECT_EQ(map.FontMap_FontID(21), NilI);
    const Int helvetica = map.FontMap_Inc_FontNum(21);
    EXPECT_EQ(helvetica, 1);
    EXPECT_EQ(map.FontMap_Inc_FontNum(21), 1);
    EXPECT_EQ(map.FontMap_Inc_FontNum(21), 1);
    EXPECT_EQ(map.FontMap_Use_Count(1), 3);
    EXPECT_EQ(map.FontMap_Inc_FontNum(22), 2);
    EXPECT_EQ(map.FontMap_FontNum(2), 22);
    EXPECT_EQ(map.FontMap_FontNum(9), map.FontMap_DfltFontNum());
    // Each release answers the uses left. Id 1 was taken three times, so the third release frees
    // it.
    for (Int left : {2, 1, 0}) EXPECT_EQ(map.FontMap_Dec_ID(1), left);
    EXPECT_EQ(map.FontMap_FontID(21), NilI);
    // The freed id is taken by the next new font.
    EXPECT_EQ(map.FontMap_Inc_FontNum(20), 1);
    EXPECT_EQ(map.FontMap_Dec_ID(7), 0);
    EXPECT_EQ(map.FontMap_Inc_FontNum(map.FontMap_DfltFontNum()), 0);
}

TEST(FontMap, RoundTripsByName) {
    cFontMap map;
    map.FontMap_Inc_FontNum(21);
    map.FontMap_Inc_FontNum(22);
    map.FontMap_Inc_FontNum(22);
    // Freeing id 1 leaves a hole before id 2. Font 22 has to come back as id 2 and not move up
    // into the hole.
    map.FontMap_Dec_ID(1);
    RetainPointer<cObj> back = ReadBack(&map);
    auto* read = dynamic_cast<cFontMap*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->FontMap_FontID(22), 2);
    EXPECT_EQ(read->FontMap_Use_Count(2), 2);
    EXPECT_EQ(read->FontMap_Use_Count(1), 0);
    EXPECT_EQ(OutlineFontsUtf8(read->FontMap_DfltFontName()), OutlineFontsUtf8(map.FontMap_DfltFontName()));
}

// A big-endian map naming a family this machine lacks keeps it under a number of its own.
TEST(FontMap, ReadsAMapOfTheOtherByteOrder) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    img.header(cFontMap::kObjectType).i32(1);
    StoredStr(img, u"Sans");
    // Two entries follow: font 4711 with 3 uses and its name, then an unused one of zeros without
    // a name, which does not count in mNumLines after reading.
    img.i16(1).i32(2);
    img.i16(4711).i16(3);
    StoredStr(img, u"Nowhere Grotesk");
    img.i16(0).i16(0);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
    auto read = RetainPointer<cObj>::Adopt(s->RWBf_Read_Obj());
    auto* map = dynamic_cast<cFontMap*>(read.get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mNumLines, 1);
    EXPECT_EQ(map->FontMap_Use_Count(1), 3);
    const Int font = map->FontMap_FontNum(1);
    EXPECT_NE(font, 4711);
    EXPECT_EQ(OutlineFontsUtf8(cFontMap::FontMap_FontName_From_FontNum(font)), "Nowhere Grotesk");

    // The count is refused as well when the object is read directly, with no type header in front.
    ImageBytes bad(false);
    bad.i32(1);
    StoredStr(bad, u"Sans");
    bad.i16(1).i32(0x7FFFFFFF);
    auto b = RetainPointer<cExpRWBf>::Adopt(StreamOver(bad.bytes(), false));
    cFontMap other;
    EXPECT_EQ(other.Obj_GetFrom_RWBf(b.get()), RWBf_Err_BadCount);
}

// Damaged maps of either byte order fail with an error: no huge table, no read past the end.
TEST(FontMap, RefusesDamagedImagesInEitherByteOrder) {
    // Version 1 with a count of 1 is the sound form, and each case departs from it in one point.
    struct Case {
        const char* name;
        long long version;
        long long count;
        int linesPresent;
        bool nameCut;
    } cases[] = {
        {"version 0", 0, 1, 1, false},
        {"version 2", 2, 1, 1, false},
        {"a count beyond the bytes left", 1, 3, 1, false},
        {"a count of two billion", 1, 0x7FFFFFFF, 1, false},
        {"a negative count", 1, -1, 1, false},
        {"a name cut short", 1, 1, 1, true},
    };
    for (bool big : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (big ? ", big-endian" : ", little-endian"));
            ImageBytes img(big);
            img.version(big ? MachineType_Mac : MachineType_PC);
            img.header(cFontMap::kObjectType).i32(c.version);
            StoredStr(img, u"Sans");
            img.i16(1).i32(c.count);
            for (int i = 0; i < c.linesPresent; ++i) {
                img.i16(21).i16(2);
                // The cut name claims a length of 4000 but only one character follows.
                if (c.nameCut)
                    img.i16(1).i32(4000).i16('A');
                else
                    StoredStr(img, u"Serif");
            }
            auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
            auto read = RetainPointer<cObj>::Adopt(s->RWBf_Read_Obj());
            // The reader gives back no half-read object, and the stream keeps the error for its
            // caller.
            EXPECT_EQ(read.get(), nullptr);
            EXPECT_NE(s->RWBf_Last_Err(), 0);
        }
        // The same image with a sound version and count reads.
        ImageBytes good(big);
        good.version(big ? MachineType_Mac : MachineType_PC);
        good.header(cFontMap::kObjectType).i32(1);
        StoredStr(good, u"Sans");
        good.i16(1).i32(1).i16(21).i16(2);
        StoredStr(good, u"Serif");
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(good.bytes()));
        auto read = RetainPointer<cObj>::Adopt(s->RWBf_Read_Obj());
        auto* map = dynamic_cast<cFontMap*>(read.get());
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->FontMap_Use_Count(1), 2);
        EXPECT_EQ(OutlineFontsUtf8(cFontMap::FontMap_FontName_From_FontNum(map->FontMap_FontNum(1))),
                  "Serif");
    }
}

}  // namespace
