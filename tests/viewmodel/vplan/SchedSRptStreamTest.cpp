#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cOpaqueObj.h"
#include "core/table/cVLT.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/links/cLinkStyleTbl.h"
#include "document/outline/cWBSProp.h"
#include "support/ByteImage.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cSchedImport.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/report/ReportImage.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/SchedSRptTestSupport.h"
#include "viewmodel/vplan/cActnCol.h"

namespace {

using ZOV::RetainPointer;

// The offset of the document format version (the seventh 16-bit value) in a version record.
constexpr size_t kFormatAt = 26;

std::vector<char> Bytes(const std::function<void(cRWBf*)>& write, bool withVersion) {
    cExpRWBf* s = NewMemStream();
    if (withVersion) s->RWBf_Apnd_Version();
    write(s);
    std::vector<char> out = Written(s);
    DISP_Obj(s);
    return out;
}

// Reads a schedule view model record (after its version record) into a new object bound to the
// document, as the document's report list does; null on failure, with the error.
cShownSchedSRpt* Read(const std::vector<char>& bytes, cVPlnDB* doc, Int* err = nullptr,
                      Long* left = nullptr) {
    cExpRWBf* s = StreamOver(bytes, true);
    auto* vm = static_cast<cShownSchedSRpt*>(s->RWBf_Get_Obj(new cShownSchedSRpt));
    if (vm) vm->Rpt_Set_DB(s, doc);
    if (err) *err = s->RWBf_Last_Err();
    if (left) *left = s->RWBf_Bytes_Left();
    DISP_Obj(s);
    return vm;
}

void SetFormat(std::vector<char>& bytes, Int format) { std::memcpy(bytes.data() + kFormatAt, &format, 2); }

struct Activities : SchedFixture {
    Activities() {
        for (const char16_t* n : {u"A", u"B", u"C"}) acts.push_back(Activity(n, 1));
        vm->Show(acts);
    }
    std::vector<UInt> acts;
};

}  // namespace

TEST(SchedSRptStream, ARecordReadBackHoldsItsSettings) {
    Activities f;
    f.vm->SetToolID(3);
    f.vm->VPlnSRpt_Set_CurBarID(5);
    f.vm->VPlnSRpt_Add_PgItm(2, 7);
    f.vm->VPlnSRpt_Add_PgItm(3, 9);
    Char item[88] = {};
    item[0] = 11;
    item[87] = 12;
    f.vm->VPlnSRpt_Set_DfltTxtItem(item);
    rTrkWndOptions options;
    options.flag1 = true;
    options.kind2 = 3;
    f.vm->VPlnSRpt_Set_TrkWndOptions(options);
    f.vm->VPlnSRpt_Set_ShowSummaryBars(false);
    f.vm->setHiddenBarCount(4);
    f.vm->SchedSRpt_ShowHide_Links(false);
    f.vm->mFitRowsToPictures = true;
    f.vm->SchedSRpt_WBSProp()->setPrefix(L"P-");
    f.vm->VPlnSRpt_OutLnLvPrpMgr()->Put_OutLnLvPrp(2, new cOutLnLvPrp);
    ASSERT_NE(f.vm->VPlnSRpt_CalViewProp(), nullptr);
    f.vm->VPlnSRpt_CalViewProp()->SetRowHeight(222);
    f.vm->VPlnSRpt_CalViewProp()->CalViewProp_Add_LblFld(1, 3);
    auto* exp = dynamic_cast<cSchedExport*>(f.vm->VPlnSRpt_Export());
    auto* imp = dynamic_cast<cSchedImport*>(f.vm->VPlnSRpt_Import());
    ASSERT_NE(exp, nullptr);
    ASSERT_NE(imp, nullptr);
    exp->mDelimiter = 2;
    exp->mOutlineColumns = 0;
    imp->mOutlineLevels = 4;
    // Filtered: the master record order is stored with it.
    f.vm->SRpt_Load_Master_Info();
    f.vm->SRpt_Remove_Record(f.acts[1], 2, false, false, false);

    const std::vector<char> bytes = Bytes([&](cRWBf* s) { f.vm->Obj_ApndTo_RWBf(s); }, true);
    Int err = -1;
    Long left = -1;
    RetainPointer<cShownSchedSRpt> r =
        RetainPointer<cShownSchedSRpt>::Adopt(Read(bytes, f.doc.get(), &err, &left));
    ASSERT_TRUE(r);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(r->VPlnSRpt_Version(), 4);
    EXPECT_EQ(r->SchedSRpt_Version(), 4u);
    EXPECT_EQ(r->VPlnSRpt_ToolID(), 3);
    EXPECT_EQ(r->VPlnSRpt_CurBarID(), 5);
    ASSERT_NE(r->VPlnSRpt_PgItmsVisTbl(0), nullptr);
    EXPECT_EQ(r->VPlnSRpt_PgItmsVisTbl(0)->mNumLines, 2);
    EXPECT_EQ(r->VPlnSRpt_PgItmsVisTbl(1), nullptr);
    Char back[88] = {};
    r->VPlnSRpt_Get_DfltTxtItem(back);
    EXPECT_EQ(std::memcmp(back, item, sizeof item), 0);
    EXPECT_EQ(r->VPlnSRpt_TrkWndOptions(), options);
    EXPECT_FALSE(r->VPlnSRpt_ShowSummaryBars());
    EXPECT_EQ(r->VPlnSRpt_HiddenBarCount(), 4);
    EXPECT_FALSE(r->SchedSRpt_ShowLinks());
    EXPECT_TRUE(r->mFitRowsToBars);
    EXPECT_TRUE(r->mFitRowsToPictures);
    EXPECT_EQ(r->SchedSRpt_WBSProp()->prefix(), L"P-");
    EXPECT_NE(r->VPlnSRpt_OutLnLvPrpMgr()->Get_OutLnLvPrp(2), nullptr);
    ASSERT_NE(r->VPlnSRpt_ActnColObj(), nullptr);
    EXPECT_EQ(r->VPlnSRpt_ActnColObj()->ActnCol_NumDisColumns(),
              f.vm->VPlnSRpt_ActnColObj()->ActnCol_NumDisColumns());
    EXPECT_NE(r->SchedSRpt_LinkStyles(), nullptr);
    EXPECT_EQ(r->SchedSRpt_RestoreRecordManager().records().size(), 3u);
    ASSERT_NE(r->VPlnSRpt_CalViewProp(), nullptr);
    EXPECT_EQ(r->VPlnSRpt_CalViewProp()->SchedSRpt(), r.get());
    EXPECT_EQ(r->VPlnSRpt_CalViewProp()->mRowHeight, 222);
    EXPECT_TRUE(r->VPlnSRpt_CalViewProp()->CalViewProp_Using_LblFld(1, 3, nullptr));
    auto* expBack = dynamic_cast<cSchedExport*>(r->VPlnSRpt_Export());
    auto* impBack = dynamic_cast<cSchedImport*>(r->VPlnSRpt_Import());
    ASSERT_NE(expBack, nullptr);
    ASSERT_NE(impBack, nullptr);
    EXPECT_EQ(expBack->mDelimiter, 2);
    EXPECT_FALSE(expBack->mOutlineColumns);
    EXPECT_EQ(impBack->mOutlineLevels, 4);
    EXPECT_NE(r->VPlnSRpt_RstrMon(), nullptr);

    // Written again, the record is the same.
    EXPECT_EQ(Bytes([&](cRWBf* s) { r->Obj_ApndTo_RWBf(s); }, true), bytes);
}

// A stored tool of 9 or more is no tool this program has: the arrow.
TEST(SchedSRptStream, AStoredToolOfNineOrMoreReadsAsTheArrow) {
    Activities f;
    for (Int tool : {8, 9, 12}) {
        SCOPED_TRACE(tool);
        f.vm->SetToolID(tool);
        const std::vector<char> bytes = Bytes([&](cRWBf* s) { f.vm->Obj_ApndTo_RWBf(s); }, true);
        RetainPointer<cShownSchedSRpt> r = RetainPointer<cShownSchedSRpt>::Adopt(Read(bytes, f.doc.get()));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->VPlnSRpt_ToolID(), tool >= 9 ? 1 : tool);
    }
}

// Format 14 and older carry an Int after the schedule part's class version; from 14 the master
// record order follows; 13 and older get it rebuilt from the master table.
TEST(SchedSRptStream, TheDocumentFormatDecidesTheExtraIntAndTheMasterOrder) {
    Activities f;
    f.vm->SRpt_Load_Master_Info();
    f.vm->SRpt_Remove_Record(f.acts[2], 3, false, false, false);
    const std::vector<char> full = Bytes([&](cRWBf* s) { f.vm->Obj_ApndTo_RWBf(s); }, true);
    const size_t base = Bytes([&](cRWBf* s) { f.vm->cVPlnSRpt::Obj_ApndTo_RWBf(s); }, true).size();
    const size_t order =
        Bytes([&](cRWBf* s) { f.vm->SchedSRpt_RestoreRecordManager().Obj_ApndTo_RWBf(s); }, false).size();
    ASSERT_GT(order, 0u);
    struct Case {
        Int format;
        bool extraInt, masterOrder;
    } cases[] = {{13, true, false}, {14, true, true}, {15, false, true}, {16, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        std::vector<char> bytes = full;
        if (!c.masterOrder) bytes.resize(bytes.size() - order);
        if (c.extraInt) {
            const char extra[2] = {0x77, 0x77};
            bytes.insert(bytes.begin() + long(base + 2), extra, extra + 2);
        }
        SetFormat(bytes, c.format);
        Int err = -1;
        Long left = -1;
        RetainPointer<cShownSchedSRpt> r =
            RetainPointer<cShownSchedSRpt>::Adopt(Read(bytes, f.doc.get(), &err, &left));
        ASSERT_TRUE(r);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(r->SchedSRpt_Version(), 4u);
        // Read or rebuilt, the order holds every activity of the full outline.
        EXPECT_EQ(r->SchedSRpt_RestoreRecordManager().records().size(), 3u);
    }
}

// Older class versions of the view model's part: version 2 has a dropped Bool after the bar
// style and no show-summary-bars flag; versions 2 and 3 pack the tracking-window options in
// two UInt values and store no layout name.
TEST(SchedSRptStream, ReadsTheOlderClassVersionsOfTheViewModelPart) {
    Activities f;
    f.vm->VPlnSRpt_Set_ShowSummaryBars(true);
    for (Int version : {2, 3}) {
        SCOPED_TRACE(version);
        const std::vector<char> head = Bytes([&](cRWBf* s) { f.vm->cSRpt::Obj_ApndTo_RWBf(s); }, true);
        ImageBytes mine(false);
        mine.i16(version).i16(2).i16(6);
        if (version <= 2) mine.u8(1);
        // Flag 1 (bit 15 of the low half) and kind 1 = 3 (bits 24 to 28).
        mine.i16(0x8000).i16(3 << 8);
        mine.i32(0).i32(0).i32(0).i32(0);  // no action columns, no page items
        mine.i32(88).zeros(88).i32(84).zeros(84);
        mine.i16(1).i16(2).i16(3);
        std::vector<char> bytes = head;
        bytes.insert(bytes.end(), mine.bytes().begin(), mine.bytes().end());
        const auto append = [&](const std::function<void(cRWBf*)>& w) {
            const std::vector<char> b = Bytes(w, false);
            bytes.insert(bytes.end(), b.begin(), b.end());
        };
        append([&](cRWBf* s) { f.vm->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_ApndTo_RWBf(s); });
        append([&](cRWBf* s) { f.vm->VPlnSRpt_RstrMon()->Obj_ApndTo_RWBf(s); });
        append([&](cRWBf* s) { f.vm->VPlnSRpt_SortTbl()->VPlnSortTbl_ApndTo_RWBf(s); });
        append([&](cRWBf* s) { f.vm->VPlnSRpt_FilterTbl()->VPlnFilterTbl_ApndTo_RWBf(s); });
        ImageBytes tail(false);
        tail.header(0).i32(6).header(0).header(0);  // no calendar view, 6 hidden bars, no export, no import
        bytes.insert(bytes.end(), tail.bytes().begin(), tail.bytes().end());
        append([&](cRWBf* s) { f.vm->VPlnSRpt_OutLnLvPrpMgr()->Obj_ApndTo_RWBf(s); });
        if (version >= 3) bytes.push_back(0);  // show summary bars: false
        const std::vector<char> whole = Bytes([&](cRWBf* s) { f.vm->Obj_ApndTo_RWBf(s); }, true);
        const size_t mineEnd = Bytes([&](cRWBf* s) { f.vm->cVPlnSRpt::Obj_ApndTo_RWBf(s); }, true).size();
        bytes.insert(bytes.end(), whole.begin() + long(mineEnd), whole.end());

        Int err = -1;
        Long left = -1;
        RetainPointer<cShownSchedSRpt> r =
            RetainPointer<cShownSchedSRpt>::Adopt(Read(bytes, f.doc.get(), &err, &left));
        ASSERT_TRUE(r);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(r->VPlnSRpt_Version(), version);
        EXPECT_EQ(r->VPlnSRpt_CurBarID(), 6);
        EXPECT_TRUE(r->VPlnSRpt_TrkWndOptions().flag1);
        EXPECT_EQ(r->VPlnSRpt_TrkWndOptions().kind1, 3);
        EXPECT_EQ(r->VPlnSRpt_DfltBarAlignment()[2], 3);
        EXPECT_EQ(r->VPlnSRpt_HiddenBarCount(), 6);
        // Without a stored flag the default stays.
        EXPECT_EQ(r->VPlnSRpt_ShowSummaryBars(), version <= 2);
    }
}

namespace {

// Where the calendar view properties' record starts in a written view model, and the sizes of
// the records from there on: calendar view, Long hidden-bar count, export, import.
struct HeldObjects {
    explicit HeldObjects(cShownSchedSRpt* vm) {
        const auto size = [](const std::function<void(cRWBf*)>& w) { return Bytes(w, false).size(); };
        calendar = size([&](cRWBf* s) { vm->VPlnSRpt_CalViewProp()->Obj_ApndTo_RWBf(s); });
        exportSize = size([&](cRWBf* s) { vm->VPlnSRpt_Export()->Obj_ApndTo_RWBf(s); });
        importSize = size([&](cRWBf* s) { vm->VPlnSRpt_Import()->Obj_ApndTo_RWBf(s); });
        const size_t partEnd = Bytes([&](cRWBf* s) { vm->cVPlnSRpt::Obj_ApndTo_RWBf(s); }, true).size();
        const size_t styles = size([&](cRWBf* s) { vm->VPlnSRpt_OutLnLvPrpMgr()->Obj_ApndTo_RWBf(s); });
        at = partEnd - 1 - styles - importSize - exportSize - 4 - calendar;
    }
    size_t at, calendar, exportSize, importSize;
};

}  // namespace

// An object the view model holds of a class this program lacks cannot be read past: the read
// fails instead of taking its bytes for the rest of the view.
TEST(SchedSRptStream, AnObjectOfAClassThisProgramLacksFailsTheRead) {
    Activities f;
    std::vector<char> bytes = Bytes([&](cRWBf* s) { f.vm->Obj_ApndTo_RWBf(s); }, true);
    const HeldObjects held(f.vm);
    struct Case {
        const char* name;
        size_t at;
        Int tag;
    } cases[] = {
        {"calendar view", held.at, 32000},
        {"export", held.at + held.calendar + 4, 32000},
        // An import where the export belongs: a class the view model cannot hold there.
        {"import in the export's place", held.at + held.calendar + 4, cSchedImport::kObjectType},
        {"import", held.at + held.calendar + 4 + held.exportSize, 32000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> patched = bytes;
        Int stored;
        std::memcpy(&stored, patched.data() + c.at + 4, 2);
        ASSERT_NE(stored, 0);
        std::memcpy(patched.data() + c.at + 4, &c.tag, 2);
        Int err = 0;
        RetainPointer<cShownSchedSRpt> r =
            RetainPointer<cShownSchedSRpt>::Adopt(Read(patched, f.doc.get(), &err));
        EXPECT_FALSE(r);
        EXPECT_NE(err, 0);
    }
}

// A view model written before its calendar view, export and import could be stored holds plain
// records (tag 0) in their places: it reads with the calendar view's defaults and no export or
// import, and is written back in a form that reads again. Such a record kept whole as bytes (an opaque
// object) is written back unchanged and reads the same way.
TEST(SchedSRptStream, ARecordOfAnEarlierBuildReadsWithDefaultsAndIsWrittenBackReadable) {
    Activities f;
    f.vm->setHiddenBarCount(3);
    const std::vector<char> current = Bytes([&](cRWBf* s) { f.vm->Obj_ApndTo_RWBf(s); }, true);
    const HeldObjects held(f.vm);
    std::vector<char> earlier(current.begin(), current.begin() + long(held.at));
    ImageBytes plain(false);
    plain.header(0).i32(3).header(0).header(0);
    earlier.insert(earlier.end(), plain.bytes().begin(), plain.bytes().end());
    const size_t rest = held.at + held.calendar + 4 + held.exportSize + held.importSize;
    earlier.insert(earlier.end(), current.begin() + long(rest), current.end());

    // Kept whole by a build that had no class for the view model, and written back.
    cExpRWBf* in = StreamOver(earlier, true);
    ASSERT_EQ(in->SkipBytes(6), 0);
    auto opaque = RetainPointer<cOpaqueObj>::Adopt(new cOpaqueObj(cSchedSRpt::kObjectType));
    ASSERT_EQ(opaque->Obj_GetFrom_RWBf(in), 0);
    DISP_Obj(in);
    const std::vector<char> kept = Bytes([&](cRWBf* s) { opaque->Obj_ApndTo_RWBf(s); }, true);
    EXPECT_EQ(kept, earlier);

    for (const std::vector<char>* bytes : {&std::as_const(earlier), &kept}) {
        Int err = -1;
        Long left = -1;
        RetainPointer<cShownSchedSRpt> r =
            RetainPointer<cShownSchedSRpt>::Adopt(Read(*bytes, f.doc.get(), &err, &left));
        ASSERT_TRUE(r);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(r->VPlnSRpt_HiddenBarCount(), 3);
        ASSERT_NE(r->VPlnSRpt_CalViewProp(), nullptr);
        EXPECT_EQ(r->VPlnSRpt_CalViewProp()->mRowHeight, 132);
        // None was stored: none is read.
        EXPECT_EQ(r->VPlnSRpt_Export(), nullptr);
        EXPECT_EQ(r->VPlnSRpt_Import(), nullptr);

        const std::vector<char> again = Bytes([&](cRWBf* s) { r->Obj_ApndTo_RWBf(s); }, true);
        RetainPointer<cShownSchedSRpt> r2 =
            RetainPointer<cShownSchedSRpt>::Adopt(Read(again, f.doc.get(), &err, &left));
        ASSERT_TRUE(r2);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(Bytes([&](cRWBf* s) { r2->Obj_ApndTo_RWBf(s); }, true), again);
    }
}

// A new view model's default items: the text item (default border, 80 by 100, 10 points) and the
// picture item (no size, stored picture data), and the bar alignment 0, 3 with the flags 1110.
// They are written and read back as they are, and a big-endian text item converts to them.
TEST(SchedSRptStream, TheDefaultItemsOfANewViewModelRoundTrip) {
    Activities f;
    Char txt[88], pict[84];
    f.vm->VPlnSRpt_Get_DfltTxtItem(txt);
    f.vm->VPlnSRpt_Get_DfltPictItem(pict);
    auto at = [](const Char* item, int offset) {
        Int v;
        std::memcpy(&v, item + offset, 2);
        return v;
    };
    struct Case {
        const char* what;
        const Char* item;
        int offset;
        Int want;
    } cases[] = {
        {"text margin", txt, 4, 1},     {"text frame", txt, 6, 50},      {"text shadow", txt, 14, 2},
        {"text height", txt, 44, 80},   {"text width", txt, 46, 100},    {"text placement", txt, 48, 0},
        {"text value", txt, 50, -1},    {"text font", txt, 60, 0},       {"text size", txt, 62, 10},
        {"text h-align", txt, 66, 0},   {"picture margin", pict, 4, 1},  {"picture height", pict, 44, 0},
        {"picture width", pict, 46, 0}, {"picture value", pict, 50, -1}, {"picture kind", pict, 60, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(at(c.item, c.offset), c.want);
    }
    EXPECT_EQ(Char(txt[64]), 0) << "plain";
    const Int* align = f.vm->VPlnSRpt_DfltBarAlignment();
    EXPECT_EQ(align[0], 0);
    EXPECT_EQ(align[1], 3);
    EXPECT_EQ(UInt(align[2]), 0xE000u);

    const std::vector<char> bytes = Bytes([&](cRWBf* s) { f.vm->Obj_ApndTo_RWBf(s); }, true);
    RetainPointer<cShownSchedSRpt> r = RetainPointer<cShownSchedSRpt>::Adopt(Read(bytes, f.doc.get()));
    ASSERT_TRUE(r);
    Char txtBack[88], pictBack[84];
    r->VPlnSRpt_Get_DfltTxtItem(txtBack);
    r->VPlnSRpt_Get_DfltPictItem(pictBack);
    EXPECT_EQ(std::memcmp(txtBack, txt, 88), 0);
    EXPECT_EQ(std::memcmp(pictBack, pict, 84), 0);
    EXPECT_EQ(std::vector<Int>(r->VPlnSRpt_DfltBarAlignment(), r->VPlnSRpt_DfltBarAlignment() + 3),
              std::vector<Int>(align, align + 3));

    // The text item as a big-endian writer stores it: every 16-bit value with its bytes
    // reversed (borders, size, colour parts, font, size, alignment, spacing), bytes as they are.
    Char big[88];
    std::memcpy(big, txt, 88);
    for (int offset :
         {4, 6, 12, 14, 20, 22, 24, 28, 30, 32, 36, 38, 40, 44, 46, 48, 50, 60, 62, 66, 68, 76, 78, 80})
        std::swap(big[offset], big[offset + 1]);
    r->VPlnSRpt_Set_DfltTxtItem(big);
    ImageBytes image(true);
    image.version(MachineType_Mac);
    cExpRWBf* s = StreamOver(image.bytes(), true);
    r->swapDefaultItems(s);
    DISP_Obj(s);
    r->VPlnSRpt_Get_DfltTxtItem(txtBack);
    for (int i = 0; i < 88; ++i) {
        SCOPED_TRACE(testing::Message() << "byte " << i);
        EXPECT_EQ(txtBack[i], txt[i]);
    }
}

// The document converts the default items of a file of the other byte order.
TEST(SchedSRptStream, DefaultItemsAreConvertedForTheOtherByteOrder) {
    SchedFixture f;
    Char item[88] = {};
    item[60] = 0x01;  // font id, 16 bits
    item[61] = 0x02;
    f.vm->VPlnSRpt_Set_DfltTxtItem(item);
    ImageBytes image(true);
    image.version(MachineType_Mac);
    cExpRWBf* s = StreamOver(image.bytes(), true);
    ASSERT_TRUE(s->HasToSwapBytes());
    f.vm->swapDefaultItems(s);
    DISP_Obj(s);
    Char back[88] = {};
    f.vm->VPlnSRpt_Get_DfltTxtItem(back);
    EXPECT_EQ(back[60], 0x02);
    EXPECT_EQ(back[61], 0x01);
}

// The save-time font change: the font when given, and a size change only when the size stays
// 2 or more.
TEST(SchedSRptStream, TheSaveTimeFontChangeKeepsASizeOfAtLeastTwo) {
    SchedFixture f;
    struct Case {
        Int size, font, delta, wantFont, wantSize;
    } cases[] = {{10, 4, -8, 4, 2}, {10, NilI, -9, 0, 10}, {10, NilI, NilI, 0, 10}, {3, 7, 5, 7, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.delta);
        Char item[88] = {};
        std::memcpy(item + 62, &c.size, 2);
        f.vm->VPlnSRpt_Set_DfltTxtItem(item);
        f.vm->overrideDefaultTextItemTInfo(c.font, c.delta);
        f.vm->VPlnSRpt_Get_DfltTxtItem(item);
        Int font, size;
        std::memcpy(&font, item + 60, 2);
        std::memcpy(&size, item + 62, 2);
        EXPECT_EQ(font, c.wantFont);
        EXPECT_EQ(size, c.wantSize);
    }
}

// Deleting the last page item of a set leaves the set without a table.
TEST(SchedSRptStream, TheLastPageItemTakesItsTableWithIt) {
    SchedFixture f;
    f.vm->VPlnSRpt_Add_PgItm(2, 4);
    f.vm->VPlnSRpt_Add_PgItm(3, 4);
    f.vm->VPlnSRpt_Delete_PgItm(NilI, 2, 4);
    ASSERT_NE(f.vm->VPlnSRpt_PgItmsVisTbl(0), nullptr);
    EXPECT_EQ(f.vm->VPlnSRpt_PgItmsVisTbl(0)->mNumLines, 1);
    f.vm->VPlnSRpt_Delete_PgItm(0, 3, 4);
    EXPECT_EQ(f.vm->VPlnSRpt_PgItmsVisTbl(0), nullptr);
}

// Page-editor rows of text blocks and pictures: a record entered new joins the current page set,
// entering an existing one again adds nothing, deleting it takes it out; rows of the schedule
// editor leave the page sets alone.
TEST(SchedSRptStream, EnteredPageItemRowsKeepThePageSetsTable) {
    for (UInt file : {UInt(kTextBlocksFile), UInt(kPicturesFile)}) {
        SCOPED_TRACE(testing::Message() << "file " << file);
        SchedFixture f;
        f.vm->SRpt_Set_PageOptionsType(1);
        auto row = RetainPointer<cSRptLRBf>::Adopt(f.vm->SRpt_Build_LRBf(file));
        auto* page = dynamic_cast<cSchedLRBf*>(row.get());
        ASSERT_NE(page, nullptr);
        page->setEditorType(cVPlnLRBf::kPageEditor);
        page->load(0);
        page->setString(file, 8, L"first");
        ASSERT_TRUE(page->enter());
        const UInt rec = page->LRBf_MasterRecID();
        ASSERT_NE(rec, 0);
        EXPECT_EQ(f.vm->VPlnSRpt_PgItmsVisTbl(0), nullptr);
        const cVLT* table = f.vm->VPlnSRpt_PgItmsVisTbl(1);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->mNumLines, 1);
        Int storedFile;
        UInt storedRec;
        std::memcpy(&storedFile, table->L_Ptr(1), 2);
        std::memcpy(&storedRec, table->L_Ptr(1) + 2, 2);
        EXPECT_EQ(storedFile, Int(file));
        EXPECT_EQ(storedRec, rec);

        // The same buffer after its entry, and a buffer loaded with the record: not new.
        page->setString(file, 8, L"again");
        ASSERT_TRUE(page->enter());
        page->load(rec);
        page->setString(file, 8, L"loaded");
        ASSERT_TRUE(page->enter());
        EXPECT_EQ(f.vm->VPlnSRpt_PgItmsVisTbl(1)->mNumLines, 1);

        auto other = RetainPointer<cSRptLRBf>::Adopt(f.vm->SRpt_Build_LRBf(file));
        other->load(0);
        other->setString(file, 8, L"schedule row");
        ASSERT_TRUE(other->enter());
        EXPECT_EQ(f.vm->VPlnSRpt_PgItmsVisTbl(1)->mNumLines, 1) << "a schedule-editor row";

        page->load(rec);
        page->deleteRecord();
        ASSERT_TRUE(page->enter());
        EXPECT_EQ(f.vm->VPlnSRpt_PgItmsVisTbl(1), nullptr);
    }
}

// A whole schedule view model record as a big-endian writer stored it: the report's part, the
// view model's part and the schedule's part, each value where its reader looks for it.
TEST(SchedSRptStream, ReadsAWholeRecordOfTheOtherByteOrder) {
    SchedFixture f;
    ReportImageLayout layout;
    layout.tag = cSchedSRpt::kObjectType;
    layout.lines = {3, 1, 2};
    ImageBytes i = ReportImage(layout);
    // The view model's part.
    i.i16(4).i16(3).i16(5);                                     // class version, tool, bar style
    i.u8(1).u8(0).u8(1).u8(0).i16(2).u8(0).u8(1).u8(0).i16(3);  // tracking-window options
    i.i32(0);                                                   // no action columns
    i.i32(1).header(10).i32(1).i16(4).i32(4).i16(2).i16(7);     // page set 0: text block 7
    i.i32(0).i32(0);                                            // page sets 1 and 2: none
    i.i32(88).u8(0x11).zeros(86).u8(0x22);                      // default text item
    i.i32(84).u8(0x33).zeros(83);                               // default picture item
    i.i16(-2).i16(3).i16(int(0xE000));                          // default bar alignment
    i.i32(MaxL).i16(1).i32(0).i16(2).i32(0);                    // no layouts
    StoredStr(i, u"");
    i.header(cRstrMon::kObjectType).i16(2).i16(1);
    StoredStr(i, u"Late");
    i.i16(0);
    StoredStr(i, u"");
    i.i32(0).i32(0);        // no sorts, no filters
    i.header(0).i32(6);     // no calendar view, 6 hidden bars
    i.header(0).header(0);  // no export, no import
    i.header(cOutLnLvPrpMgr::kObjectType).i16(1).i32(0);
    i.u8(0);  // summary bars hidden
    // The schedule's part.
    i.i16(4).u8(0);
    i.header(cLinkStyleTbl::kObjectType).i16(1).i32(0);
    i.u8(1).u8(0).u8(1);
    i.header(cWBSProp::kObjectType).i16(2).u8(0).u8(1).i32(1).i16(1).i32(2);
    StoredStr(i, u".");
    StoredStr(i, u"P-");
    // The master order: height 54, activity 3 with its collapsed child 4, then 1 and 2.
    i.i16(1).i32(54).i32(3).i16(3).i32(1).i16(4).i32(0).i16(1).i32(0).i16(2).i32(0);

    Int err = -1;
    Long left = -1;
    RetainPointer<cShownSchedSRpt> r =
        RetainPointer<cShownSchedSRpt>::Adopt(Read(i.bytes(), f.doc.get(), &err, &left));
    ASSERT_TRUE(r);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(r->SRpt_RecDisTbl_NumLines(), 3);
    EXPECT_EQ(r->SRpt_RecDisTbl_RecID(1), 3u);
    EXPECT_EQ(r->VPlnSRpt_Version(), 4);
    EXPECT_EQ(r->VPlnSRpt_ToolID(), 3);
    EXPECT_EQ(r->VPlnSRpt_CurBarID(), 5);
    rTrkWndOptions options;
    options.flag1 = true;
    options.flag2 = false;
    options.flag3 = true;
    options.flag4 = false;
    options.kind1 = 2;
    options.flag5 = false;
    options.flag6 = true;
    options.flag7 = false;
    options.kind2 = 3;
    EXPECT_EQ(r->VPlnSRpt_TrkWndOptions(), options);
    EXPECT_EQ(r->VPlnSRpt_ActnColObj(), nullptr);
    const cVLT* items = r->VPlnSRpt_PgItmsVisTbl(0);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->mNumLines, 1);
    Int file;
    UInt rec;
    std::memcpy(&file, items->L_Ptr(1), 2);
    std::memcpy(&rec, items->L_Ptr(1) + 2, 2);
    EXPECT_EQ(file, 2);
    EXPECT_EQ(rec, 7u);
    EXPECT_EQ(r->VPlnSRpt_PgItmsVisTbl(1), nullptr);
    Char text[88], picture[84];
    r->VPlnSRpt_Get_DfltTxtItem(text);
    r->VPlnSRpt_Get_DfltPictItem(picture);
    EXPECT_EQ(text[0], 0x11);
    EXPECT_EQ(text[87], 0x22);
    EXPECT_EQ(picture[0], 0x33);
    EXPECT_EQ(r->VPlnSRpt_DfltBarAlignment()[0], -2);
    EXPECT_EQ(r->VPlnSRpt_DfltBarAlignment()[1], 3);
    EXPECT_EQ(UInt(r->VPlnSRpt_DfltBarAlignment()[2]), 0xE000u);
    ASSERT_NE(r->VPlnSRpt_RstrMon(), nullptr);
    cStr filter;
    r->VPlnSRpt_RstrMon()->RstrMon_Get_Last_Filter_Str(&filter);
    EXPECT_EQ(filter.Str_Length(), 4);
    EXPECT_EQ(r->VPlnSRpt_HiddenBarCount(), 6);
    EXPECT_FALSE(r->VPlnSRpt_ShowSummaryBars());
    EXPECT_EQ(r->SchedSRpt_Version(), 4u);
    EXPECT_FALSE(r->SchedSRpt_ShowLinks());
    EXPECT_TRUE(r->mFitRowsToBars);
    EXPECT_FALSE(r->mFitRowsToTextBlocks);
    EXPECT_TRUE(r->mFitRowsToPictures);
    EXPECT_EQ(r->SchedSRpt_WBSProp()->prefix(), L"P-");
    const RestoreRecordManager& order = r->SchedSRpt_RestoreRecordManager();
    EXPECT_EQ(order.masterLineHeight(), 54);
    ASSERT_EQ(order.records().size(), 3u);
    EXPECT_EQ(order.records()[0].id, 3u);
    ASSERT_EQ(order.records()[0].children.size(), 1u);
    EXPECT_EQ(order.records()[0].children[0].id, 4u);
    EXPECT_EQ(order.records()[2].id, 2u);
}

// Earlier builds wrote default items of all zeros: a view model read with them gets the
// built-in ones, and a record with real ones keeps its own.
TEST(SchedSRptStream, AllZeroDefaultItemsReadAsTheBuiltInOnes) {
    Activities f;
    Char builtTxt[88], builtPict[84];
    f.vm->VPlnSRpt_Get_DfltTxtItem(builtTxt);
    f.vm->VPlnSRpt_Get_DfltPictItem(builtPict);
    const Char zeroTxt[88] = {}, zeroPict[84] = {};
    f.vm->VPlnSRpt_Set_DfltTxtItem(zeroTxt);
    f.vm->VPlnSRpt_Set_DfltPictItem(zeroPict);
    const std::vector<char> bytes = Bytes([&](cRWBf* s) { f.vm->Obj_ApndTo_RWBf(s); }, true);
    RetainPointer<cShownSchedSRpt> r = RetainPointer<cShownSchedSRpt>::Adopt(Read(bytes, f.doc.get()));
    ASSERT_TRUE(r);
    Char txt[88], pict[84];
    r->VPlnSRpt_Get_DfltTxtItem(txt);
    r->VPlnSRpt_Get_DfltPictItem(pict);
    EXPECT_EQ(std::memcmp(txt, builtTxt, 88), 0);
    EXPECT_EQ(std::memcmp(pict, builtPict, 84), 0);

    Char custom[88];
    std::memcpy(custom, builtTxt, 88);
    custom[44] = 33;
    f.vm->VPlnSRpt_Set_DfltTxtItem(custom);
    const std::vector<char> again = Bytes([&](cRWBf* s) { f.vm->Obj_ApndTo_RWBf(s); }, true);
    RetainPointer<cShownSchedSRpt> r2 = RetainPointer<cShownSchedSRpt>::Adopt(Read(again, f.doc.get()));
    ASSERT_TRUE(r2);
    r2->VPlnSRpt_Get_DfltTxtItem(txt);
    r2->VPlnSRpt_Get_DfltPictItem(pict);
    EXPECT_EQ(std::memcmp(txt, custom, 88), 0);
    EXPECT_EQ(std::memcmp(pict, builtPict, 84), 0);
}
