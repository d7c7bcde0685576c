#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/stream/rTInfo.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/items/rSchdlItem.h"
#include "document/styles/rBarStyle.h"
#include "support/ByteImage.h"

using ZOV::RetainPointer;

namespace {

struct FontSize {
    Int font, size;
};

// A built document with text blocks and a bar style of two labels, each with its font and size,
// and the save's font change switched on for the test's life.
class SaveFontsTest : public testing::Test {
protected:
    void SetUp() override { mDoc = NewScheduleDocument(); }
    void TearDown() override { ChangeTInfo_OnSave() = rChangeTInfo{}; }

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
        if (v.size < 64) return fs;
        std::memcpy(&fs.font, v.bytes() + 60, 2);
        std::memcpy(&fs.size, v.bytes() + 62, 2);
        return fs;
    }
    UInt AddStyle(const std::vector<FontSize>& labels) {
        std::vector<char> lines(labels.size() * kDataDispLineSize, 0);
        for (size_t i = 0; i < labels.size(); ++i) {
            std::memcpy(lines.data() + i * kDataDispLineSize + 16, &labels[i].font, 2);
            std::memcpy(lines.data() + i * kDataDispLineSize + 18, &labels[i].size, 2);
        }
        rBarStyle s;
        s.dataDisp = lines.data();
        s.dataDispSize = Int(lines.size());
        s.numDataDisp = Int(labels.size());
        return mDoc->VPlnDB_Add_BarStyle(&s, nullptr, 0, false);
    }
    std::vector<FontSize> Labels(UInt style) {
        rValue v;
        mDoc->DB_Get_Value(kBarStylesFile, kBarStylesFile, 17, style, false, v);
        std::vector<FontSize> out;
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
        SetUp();
        const UInt block = AddTextBlock(c.before);
        const UInt style = AddStyle({c.before, c.before});
        ChangeTInfo_OnSave() = c.change;
        auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(s->RWBf_Apnd_Version(), 0);
        ASSERT_EQ(mDoc->Obj_ApndTo_RWBf(s.get()), 0);
        ChangeTInfo_OnSave() = rChangeTInfo{};
        const FontSize got = TextBlock(block);
        EXPECT_EQ(got.font, c.after.font);
        EXPECT_EQ(got.size, c.after.size);
        const std::vector<FontSize> labels = Labels(style);
        ASSERT_EQ(labels.size(), 2u);
        for (const FontSize& l : labels) {
            EXPECT_EQ(l.font, c.after.font);
            EXPECT_EQ(l.size, c.after.size);
        }
    }
}

}  // namespace
