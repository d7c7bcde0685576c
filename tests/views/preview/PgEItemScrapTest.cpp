// The page editor's reading of the item clipboard: a block from the page editor or from the
// schedule view reads whole into its text boxes and pictures, and a block whose version, counts
// or contents do not hold reads as bad without any item.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/app/cUApp.h"
#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cScrapRWBf.h"
#include "core/text/cStr.h"
#include "document/buffer/cSchedScrapLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "support/GanttFixture.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/preview/page/PgEItemScrap.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

struct PgEItemScrapTest_Doc : GanttFixture {
    PgEItemScrapTest_Doc() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        abc = BuildABC();
    }
    ABC abc;
};

// One entry of a block written by hand: the record of an item file, its corner and source id.
struct PgEItemScrapTest_Entry {
    UInt file, record;
    Int x, y;
};

std::vector<char> PgEItemScrapTest_Stream_Bytes(cScrapRWBf& s) {
    s.RWBf_Flush_Blk();
    return std::vector<char>(s.RWBf_Data(), s.RWBf_Data() + s.RWBf_Length());
}

// The page editor's form of the block: the head (source kind 2, the count at 40), no stored
// rows, then the entries.
std::vector<char> PgEItemScrapTest_Block(cVPlnDB* doc, const std::vector<PgEItemScrapTest_Entry>& entries) {
    cScrapRWBf s;
    INIT_NEW_RWBf(&s, 512, true, MachineType_Native);
    rVPTIScrap head;
    head.kind = 2;
    head.rect = Rect{10, 20, 110, 220};
    head.others = Int(entries.size());
    char raw[rVPTIScrap::kSize];
    VPTIScrap_Write(head, raw);
    s.RWBf_Appnd_Blk(raw, 0, rVPTIScrap::kSize);
    s.RWBf_Apnd_Long(0);
    for (const auto& e : entries) {
        auto row = ZOV::RetainPointer<cSchedScrapLRBf>::Adopt(new cSchedScrapLRBf(doc, e.file));
        row->load(e.record);
        row->detach();
        EXPECT_EQ(APND_Obj(row.get(), &s), 0);
        s.RWBf_Apnd_Int(e.x);
        s.RWBf_Apnd_Int(e.y);
        s.RWBf_Apnd_UInt(e.record);
    }
    return PgEItemScrapTest_Stream_Bytes(s);
}

Int PgEItemScrapTest_Read(cVPlnDB* doc, const std::vector<char>& bytes, rVPTIScrap* head,
                          std::vector<rPgEScrapItem>* items) {
    auto s = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(s.get(), 512, false, MachineType_Native);
    char* data = NEW_HDL(Long(bytes.size()));
    if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
    s->RWBf_Set_DataHdl(data, Long(bytes.size()));
    return PgEItemScrap_Read(doc, s.get(), head, items);
}

template <class T>
void PgEItemScrapTest_Put(std::vector<char>& bytes, size_t at, T v) {
    std::memcpy(bytes.data() + at, &v, sizeof v);
}

}  // namespace

TEST(PgEItemScrapTest, PageEditorBlockReadsIntoItsItemsInOrder) {
    PgEItemScrapTest_Doc f;
    const auto bytes = PgEItemScrapTest_Block(
        f.doc, {{kTextBlocksFile, f.abc.textBlock, 30, 40}, {kPicturesFile, f.abc.picture, -5, 300}});
    rVPTIScrap head;
    std::vector<rPgEScrapItem> items;
    ASSERT_EQ(PgEItemScrapTest_Read(f.doc, bytes, &head, &items), kPgEScrap_Read);
    EXPECT_EQ(head.kind, 2);
    EXPECT_EQ(head.rect.right, 220);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].row->LRBf_MasterFile(), kTextBlocksFile);
    EXPECT_EQ(items[0].x, 30);
    EXPECT_EQ(items[0].y, 40);
    EXPECT_EQ(items[0].source, f.abc.textBlock);
    EXPECT_EQ(items[1].row->LRBf_MasterFile(), kPicturesFile);
    EXPECT_EQ(items[1].x, -5);
    EXPECT_EQ(items[1].source, f.abc.picture);
}

// Any program may write the kind: each fault of the head or the body makes the whole block bad,
// also when the items before the fault read well.
TEST(PgEItemScrapTest, BlockThatDoesNotHoldReadsAsBadWithoutItems) {
    PgEItemScrapTest_Doc f;
    const auto good = PgEItemScrapTest_Block(
        f.doc, {{kTextBlocksFile, f.abc.textBlock, 30, 40}, {kPicturesFile, f.abc.picture, 50, 60}});
    const size_t rowsAt = rVPTIScrap::kSize;
    struct Case {
        const char* name;
        void (*spoil)(std::vector<char>&, size_t rowsAt);
    } cases[] = {
        {"version 140", [](std::vector<char>& b, size_t) { PgEItemScrapTest_Put<Long>(b, 4, 140); }},
        {"one item more than written",
         [](std::vector<char>& b, size_t) {
             PgEItemScrapTest_Put<Int>(b, rVPTIScrap::kOtherCountOffset, 3);
         }},
        {"item count beyond the bytes left",
         [](std::vector<char>& b, size_t) {
             PgEItemScrapTest_Put<Int>(b, rVPTIScrap::kOtherCountOffset, 30000);
         }},
        {"bar count adds an item not written",
         [](std::vector<char>& b, size_t) { PgEItemScrapTest_Put<Int>(b, rVPTIScrap::kBarCountOffset, 1); }},
        {"negative item count",
         [](std::vector<char>& b, size_t) {
             PgEItemScrapTest_Put<Int>(b, rVPTIScrap::kOtherCountOffset, -2);
         }},
        {"row count beyond the bytes left",
         [](std::vector<char>& b, size_t at) { PgEItemScrapTest_Put<Long>(b, at, 1000000); }},
        {"negative row count",
         [](std::vector<char>& b, size_t at) { PgEItemScrapTest_Put<Long>(b, at, -1); }},
        {"row count naming the first item as a stored row",
         [](std::vector<char>& b, size_t at) { PgEItemScrapTest_Put<Long>(b, at, 1); }},
        {"last record number cut off", [](std::vector<char>& b, size_t) { b.resize(b.size() - 1); }},
        {"second item cut in its row", [](std::vector<char>& b, size_t) { b.resize(b.size() - 40); }},
        {"head cut short", [](std::vector<char>& b, size_t) { b.resize(rVPTIScrap::kSize - 1); }},
        {"item tag forged",
         [](std::vector<char>& b, size_t at) { PgEItemScrapTest_Put<Int>(b, at + 4 + 4, Int(564)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = good;
        c.spoil(bytes, rowsAt);
        std::vector<rPgEScrapItem> items;
        rVPTIScrap head;
        head.rect = Rect{1, 2, 3, 4};
        EXPECT_EQ(PgEItemScrapTest_Read(f.doc, bytes, &head, &items), kPgEScrap_Bad);
        EXPECT_TRUE(items.empty());
        EXPECT_EQ(head.rect.bottom, 3);
    }
    std::vector<rPgEScrapItem> items;
    EXPECT_EQ(PgEItemScrapTest_Read(f.doc, good, nullptr, &items), kPgEScrap_Read);
    EXPECT_EQ(items.size(), 2u);
}

// The schedule view's block carries a relink table, a resources block with calendars and bar
// data after each bar: the page editor passes over all of it and keeps the text box and the
// picture.
TEST(PgEItemScrapTest, ScheduleViewBlockGivesItsTextBlocksAndPictures) {
    PgEItemScrapTest_Doc f;
    if (wUApp) wUApp->UApp_Set_ScrapType(9, FOUR_CC("VPTI"));
    UScrap::DeclareType(FOUR_CC("VPTI"), {"application/x-vantrel-vpti"});
    f.editor->SRE_Clear_Selection();
    for (auto [file, id] : {std::pair<UInt, UInt>{kBarsFile, f.abc.barA},
                            {kTextBlocksFile, f.abc.textBlock},
                            {kPicturesFile, f.abc.picture}}) {
        Long line = 0, top = 0;
        if (file == kBarsFile)
            ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_LineNum_RTop32(id, &line, &top));
        else
            ASSERT_TRUE(f.editor->SchedSRE_Get_Item_LineNum_RTop32(file, id, &line, &top));
        f.Select(8, Item_SelTL(line, file, id));
    }
    f.editor->SchedSRE_Copy_Sel_Items();
    char* data = nullptr;
    Long size = 0;
    ASSERT_TRUE(GET_SCRAP(9, &data, &size));
    std::vector<char> bytes(data, data + size);
    DISP_HDL(data);
    rVPTIScrap head;
    std::vector<rPgEScrapItem> items;
    ASSERT_EQ(PgEItemScrapTest_Read(f.doc, bytes, &head, &items), kPgEScrap_Read);
    EXPECT_EQ(head.kind, 1);
    EXPECT_EQ(head.bars, 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].row->LRBf_MasterFile(), kTextBlocksFile);
    EXPECT_EQ(items[0].source, f.abc.textBlock);
    EXPECT_EQ(items[1].row->LRBf_MasterFile(), kPicturesFile);
}
