/*
 * Checks that a font and size change set for saving reaches the text blocks and the labels of bar
 * styles, first through a whole document save, then through the two override calls with a view
 * model attached. The change is one global behind ChangeTInfo_OnSave(), so the tests store their
 * records first, set it next and then run the save or override. TearDown puts the default back,
 * also after a failed assertion. Helpers write and read fonts at fixed byte offsets in raw field
 * values, and results are read from the document, not from the saved stream.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/stream/rTInfo.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/FontMapViewModel.h"
#include "document/items/rSchdlItem.h"
#include "document/styles/rBarStyle.h"
#include "support/ByteImage.h"

using ZOV::RetainPointer;

namespace {

// Two bytes of each number go into a record, the font first and the size right after it.
struct FontSize {
    Int font, size;
};

// A built document with text blocks and a bar style of two labels, each with its font and size,
// and the save's font change switched on for the test's life.
class SaveFontsTest : public testing::Test {
protected:
    void SetUp() override { mDoc = NewScheduleDocument(); }
    void TearDown() override { ChangeTInfo_OnSave() = rChangeTInfo{}; }

    // Stores a zeroed item with just its font and size set as field 4 of a new record. TextBlock
    // reads the same four bytes back at offset 60, so the two agree only while textInfo starts 60
    // bytes into rTxtItem.
    UInt AddTextBlock(FontSize fs) {
        const UInt id = mDoc->DB_File(kTextBlocksFile)->File_New_RecID();
        rTxtItem item{};
        std::memcpy(item.textInfo, &fs.font, 2);
        std::memcpy(item.textInfo + 2, &fs.size, 2);
        mDoc->DB_Put_Value(kTextBlocksFile, 4, id, rValue(&item, 0, Long(sizeof item)));
        return id;
    }
    FontSize TextBlock(UInt id) {
        rValue v;
        mDoc->DB_Get_Value(kTextBlocksFile, kTextBlocksFile, 4, id, false, v);
        FontSize fs{};
        // The size ends at byte 64, so a shorter or empty value can't be read and gives font 0,
        // size 0.
        if (v.size < 64) return fs;
        std::memcpy(&fs.font, v.bytes() + 60, 2);
        std::memcpy(&fs.size, v.bytes() + 62, 2);
        return fs;
    }
    // Lays the labels end to end, one line of kDataDispLineSize bytes each, with the font at byte
    // 16 and the size at byte 18 of its line. The font of the second label is thus at
    // kDataDispLineSize + 16.
    UInt AddStyle(const std::vector<FontSize>& labels) {
        std::vector<char> lines(labels.size() * kDataDispLineSize, 0);
        for (size_t i = 0; i < labels.size(); ++i) {
            std::memcpy(lines.data() + i * kDataDispLineSize + 16, &labels[i].font, 2);
            std::memcpy(lines.data() + i * kDataDispLineSize + 18, &labels[i].size, 2);
        }
        rBarStyle s;
        // The style points into the local vector, which must stay alive and unresized until the
        // add call returns.
        s.dataDisp = lines.data();
        s.dataDispSize = Int(lines.size());
        s.numDataDisp = Int(labels.size());
        return mDoc->VPlnDB_Add_BarStyle(&s, nullptr, 0, false);
    }
    std::vector<FontSize> Labels(UInt style) {
        rValue v;
        mDoc->DB_Get_Value(kBarStylesFile, kBarStylesFile, 17, style, false, v);
        std::vector<FontSize> out;
        // Takes whole lines only: an empty value gives no labels, and a partial line at the end is
        // passed over.
        for (Long at = 0; at + kDataDispLineSize <= v.size; at += kDataDispLineSize) {
            FontSize fs{};
            std::memcpy(&fs.font, v.bytes() + at + 16, 2);
            std::memcpy(&fs.size, v.bytes() + at + 18, 2);
            out.push_back(fs);
        }
        return out;
    }

    RetainPointer<cVPlnDB> mDoc;
};

// The font is replaced, while the size is a step added to the old one: 10 with 2 gives 12, and 10
// with -4 gives 6. NilI leaves its half alone. A step of -9 would give 1, so the size stays 10
// though the font still becomes 7. A size already at 1 is kept when no step is given.
TEST_F(SaveFontsTest, WritingTheDocumentChangesTextBlocksAndBarLabels) {
    struct Case {
        const char* name;
        rChangeTInfo change;
        FontSize before, after;
    } cases[] = {
        {"font and size", {true, 7, 2}, {3, 10}, {7, 12}},
        {"size only", {true, NilI, -4}, {3, 10}, {3, 6}},
        {"a size that would drop below 2 stays", {true, 7, -9}, {3, 10}, {7, 10}},
        {"font only", {true, 9, NilI}, {3, 1}, {9, 1}},
        {"switched off", {false, 7, 2}, {3, 10}, {3, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh document, on top of the one the framework set up, so no records
        // carry over from the case before.
        SetUp();
        const UInt block = AddTextBlock(c.before);
        const UInt style = AddStyle({c.before, c.before});
        ChangeTInfo_OnSave() = c.change;
        auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(s->RWBf_Apnd_Version(), 0);
        ASSERT_EQ(mDoc->Obj_ApndTo_RWBf(s.get()), 0);
        // Switched off before the next case builds its records. If an assertion above ends the
        // test early, TearDown does this instead.
        ChangeTInfo_OnSave() = rChangeTInfo{};
        const FontSize got = TextBlock(block);
        EXPECT_EQ(got.font, c.after.font);
        EXPECT_EQ(got.size, c.after.size);
        const std::vector<FontSize> labels = Labels(style);
        // Without this count, a style that lost its labels would pass, as the loop below would
        // check nothing.
        ASSERT_EQ(labels.size(), 2u);
        for (const FontSize& l : labels) {
            EXPECT_EQ(l.font, c.after.font);
            EXPECT_EQ(l.size, c.after.size);
        }
    }
}

// The same change with a view model: the default text item and the font manager are told,
// and each changed bar style is entered back whole.
class SaveFontsWithModel : public SaveFontsTest {
protected:
    // The base part must run first, since the model is attached to the document it creates.
    void SetUp() override {
        SaveFontsTest::SetUp();
        mModel = AttachFontMaps(mDoc.get()).first;
    }
    // Returns a copy of the raw bytes, so a value taken before a change can be compared with the
    // one after it. An empty value gives an empty vector.
    std::vector<char> Value(UInt file, UInt field, UInt id) {
        rValue v;
        mDoc->DB_Get_Value(file, file, field, id, false, v);
        return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
    }

    // A plain pointer that the fixture never deletes.
    FontMapViewModel* mModel = nullptr;
};

// The default item is told the change as given, font 7 and step 2, while each text block is
// reported with its resulting size: 10 becomes 12 and 12 becomes 14. The second block already has
// font 7 but is still reported, because its size changes.
TEST_F(SaveFontsWithModel, TextBlocksTellTheDefaultItemAndTheFontManager) {
    const UInt changed = AddTextBlock({3, 10});
    const UInt second = AddTextBlock({7, 12});
    // The rest of the item record is carried over.
    rValue v;
    mDoc->DB_Get_Value(kTextBlocksFile, kTextBlocksFile, 4, changed, false, v);
    std::vector<char> item(v.bytes(), v.bytes() + v.size);
    // Bytes 5 and 86 lie outside the font and size at 60 to 63, so they show whether the rest of
    // the item survives.
    item[5] = 42;
    item[86] = 9;
    mDoc->DB_Put_Value(kTextBlocksFile, 4, changed, rValue(item.data(), 0, Long(item.size())));

    ChangeTInfo_OnSave() = rChangeTInfo{true, 7, 2};
    mDoc->VPlnDB_Override_All_TxtItem_Tinfo();
    const std::vector<std::string> calls = {"overrideDefaultTextItemTInfo(7,2)",
                                            "textItemTInfoChanged(" + std::to_string(changed) + ",7,12)",
                                            "textItemTInfoChanged(" + std::to_string(second) + ",7,14)"};
    EXPECT_EQ(mModel->mCalls, calls);
    const std::vector<char> after = Value(kTextBlocksFile, 4, changed);
    ASSERT_EQ(after.size(), item.size());
    EXPECT_EQ(after[5], 42);
    EXPECT_EQ(after[86], 9);

    // A change that changes nothing tells only the default item.
    mModel->mCalls.clear();
    // Both blocks have font 7 by now, so asking for 7 with no size step alters neither. This
    // relies on the first override above.
    ChangeTInfo_OnSave() = rChangeTInfo{true, 7, NilI};
    mDoc->VPlnDB_Override_All_TxtItem_Tinfo();
    EXPECT_EQ(mModel->mCalls,
              std::vector<std::string>{"overrideDefaultTextItemTInfo(7," + std::to_string(NilI) + ")"});
    // With the change switched off, not even the default item is told.
    ChangeTInfo_OnSave() = rChangeTInfo{false, 7, 2};
    mModel->mCalls.clear();
    mDoc->VPlnDB_Override_All_TxtItem_Tinfo();
    EXPECT_TRUE(mModel->mCalls.empty());
}

TEST_F(SaveFontsWithModel, BarStylesAreEnteredBackWithTheirPoints) {
    std::vector<char> lines(kDataDispLineSize, 0);
    const Int font = 3, size = 10;
    std::memcpy(lines.data() + 16, &font, 2);
    std::memcpy(lines.data() + 18, &size, 2);
    // A mark outside bytes 16 to 19, checked at the end to show that the rest of the label line is
    // kept.
    lines[84] = 1;
    rBarStyle s;
    s.header[3] = 5;
    std::memset(s.parts[1].bodyAppearance, 6, kBodyAppearanceSize);
    s.dataDisp = lines.data();
    s.dataDispSize = Int(lines.size());
    s.numDataDisp = 1;
    // The revised start point is left empty, the actual end is 0.
    const Int points[6] = {3, 4, -1, 5, 6, 0};
    const UInt style = mDoc->VPlnDB_Add_BarStyle(&s, points, 0, false);
    // Forgets what adding the style may have recorded, so that the list shows just the effect of
    // the override.
    mModel->mDropped.clear();
    std::vector<std::vector<char>> before;
    // Field f is kept at index f - 1. Field 17, the label lines, is left out because it is the one
    // meant to change.
    for (UInt f = 1; f <= 16; ++f) before.push_back(Value(kBarStylesFile, f, style));

    ChangeTInfo_OnSave() = rChangeTInfo{true, 7, 2};
    mDoc->VPlnDB_Override_All_BarLabels_Tinfo();
    EXPECT_EQ(mModel->mDropped, std::vector<UInt>{style});
    for (UInt f = 1; f <= 16; ++f) {
        SCOPED_TRACE(testing::Message() << "field " << f);
        EXPECT_EQ(Value(kBarStylesFile, f, style), before[f - 1]);
    }
    // Comparing bytes shows that nothing moved; these two lines also pin the meaning. The point
    // given as -1 is an empty field 6, while the 0 in field 15 is a real value and must not turn
    // into an empty one.
    EXPECT_TRUE(mDoc->DB_Value_Empty(kBarStylesFile, kBarStylesFile, 6, style));
    EXPECT_EQ(mDoc->DB_Get_Int(kBarStylesFile, kBarStylesFile, 15, style), 0);
    const std::vector<FontSize> labels = Labels(style);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].font, 7);
    EXPECT_EQ(labels[0].size, 12);
    EXPECT_EQ(Value(kBarStylesFile, 17, style)[84], 1);
}

}  // namespace
