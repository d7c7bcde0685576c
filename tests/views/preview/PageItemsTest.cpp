// The page editor's page items on a 40-line schedule: new text boxes and stamps (what they store
// and show), the legend, pictures and their sizes, copying and pasting through the clipboard
// (its text, the item block and a refused block), drops, and the font menus.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/UZOVUtils.h"
#include "core/stream/rTInfo.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/rValue.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/image/cImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "storage/file/cFileInfo.h"
#include "support/GanttFixture.h"
#include "support/PdfPrintScope.h"
#include "support/RecordingScheduleDialogs.h"
#include "support/ScriptedPointer.h"
#include "support/ScriptedPrompts.h"
#include "support/StrFileReading.h"
#include "support/TempDir.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/font/cFontMgr.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/legend/cCompPict.h"
#include "viewmodel/legend/cLegend.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/preview/page/cVPlnPgeDropTarget.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/gantt/CompPictViews.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/print/PageItems.h"

namespace {

std::string PageItemsTest_U8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// A 40-line schedule shown in its page editor at the first page, the schedule's present moment
// fixed at 14 March 2026, 9:30, so that date and time stamps are stable.
struct PageItemsTest_Fixture : GanttFixture {
    PageItemsTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        if (wUApp) {
            wUApp->UApp_Set_ScrapType(2, FOUR_CC("utxt"));
            wUApp->UApp_Set_ScrapType(9, FOUR_CC("VPTI"));
        }
        UScrap::DeclareType(FOUR_CC("VPTI"), {"application/x-vantrel-vpti"});
        DISP_CurCmnd();
        BuildMany(40);
        report->SRpt_Update_SchedMom(rMoment(cDateTime::DateTime_DayNum_From_Date(3, 14, 2026), 570));
        Rect paper{}, page{};
        EXPECT_TRUE(report->SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr));
        preview = new cSREPrintPreview(*editor, paper, page, page);
        EXPECT_TRUE(preview->PgE_Build_PgBreaks());
        preview->PgE_Set_Tool(1);
        preview->Util_Show(true);
        preview->setCurrentMagnification(1.0f);
    }
    ~PageItemsTest_Fixture() {
        DISP_CurCmnd();
        if (!preview) return;
        preview->Util_Show(false);
        preview->release();
    }

    std::vector<rPgESelTL> Selection() const {
        std::vector<rPgESelTL> out;
        for (Long i = 1; i <= preview->VPlnPgE_Sel_Count(); ++i) out.push_back(preview->VPlnPgE_Sel_Line(i));
        return out;
    }
    Long PageItemCount() const {
        const cVLT* t = preview->VPlnPgE_PgItmsVisTbl();
        return t ? t->mNumLines : 0;
    }
    std::string Stored(UInt id) const {
        cStr s;
        doc->DB_Cpy_ValueStr(kTextBlocksFile, kTextBlocksFile, 5, id, nullptr, &s);
        return PageItemsTest_U8(s);
    }
    rTxtItem Text(UInt id) const {
        rTxtItem item{};
        EXPECT_TRUE(doc->VPlnDB_Get_TxtItem(id, &item));
        return item;
    }
    rPictItem Picture(UInt id) const {
        rPictItem item{};
        EXPECT_TRUE(doc->VPlnDB_Get_PictItem(id, &item));
        return item;
    }
    Point Corner(Int file, UInt id) const {
        return PgItem_Pos_From_Long(doc->DB_Get_Long(UInt(file), UInt(file), 1, id));
    }
    // The item just made: the one selected.
    UInt Added(Int file) const {
        const auto sel = Selection();
        EXPECT_EQ(sel.size(), 1u);
        if (sel.size() != 1 || sel[0].mFile != file) return 0;
        return sel[0].mItem;
    }
    UInt AddText(const char* text) {
        cStr s(text);
        preview->VPlnPgE_Add_PgItm_TxtItem(&s, static_cast<const Point*>(nullptr));
        return Added(Int(kTextBlocksFile));
    }
    UInt AddStamp(Int kind) {
        preview->VPlnPgE_Add_PgItm_TxtItem(kind, static_cast<const Point*>(nullptr), true);
        return Added(Int(kTextBlocksFile));
    }
    std::string Shown(UInt id) const {
        const rTxtItem item = Text(id);
        cStr s;
        editor->VPlnSRE_Get_PageItem_Str(PgItem_StampKind(item), PgItem_DispBits(item), &s);
        return PageItemsTest_U8(s);
    }
    // The UTF-8 text flavour that other programs read, and this program's own text.
    static std::string ClipboardFlavour(const char* identifier) {
        std::vector<char> out;
        IPasteboard* pb = UScrap::SystemPasteboard();
        for (Long item = 1; pb && item <= pb->itemCount(); ++item)
            if (pb->copyFlavourData(item, identifier, out)) return std::string(out.begin(), out.end());
        return {};
    }

    testsupport::PdfPrintScope print{"vantrel-pageitems"};
    cSREPrintPreview* preview = nullptr;
};

// A PNG image of the size, and a picture block holding one.
std::vector<char> PageItemsTest_PNG(int width, int height) {
    ZOV::BitmapQuartzDrawingContext bitmap(ZOV::Rectangle(0, 0, float(width), float(height)), nullptr);
    if (!bitmap.beginDrawing()) return {};
    bitmap.finishDrawing();
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(bitmap.copyDrawnImage());
    char* png = image ? image->writeToDataObject() : nullptr;
    if (!png) return {};
    const std::vector<char> bytes(png, png + HDL_SIZE(png));
    DISP_HDL(png);
    return bytes;
}

char* PageItemsTest_Picture(int width, int height) {
    const std::vector<char> bytes = PageItemsTest_PNG(width, height);
    return bytes.empty() ? nullptr : UZOVUtils::wrapPictureDataInPICT(bytes, UZOVUtils::kTypePNG);
}

}  // namespace

// Each stamp stores its kind's placeholder and shows its own text; at 200 % the insertion first
// zooms to actual size. The plain box stores and shows the default text.
TEST(PageItemsTest, StampsStorePlaceholdersAndShowTheirTexts) {
    struct Case {
        Int kind;
        const char* stored;
        Int format;  // NilI: not checked
    } cases[] = {
        {0, "Text", 0},
        {1, "TxtITyp_PgNum (v3.X)", NilI},
        {2, "TxtITyp_Date (v3.X)", 0x0302},
        {3, "TxtITyp_Time (v3.X)", NilI},
        {4, "TxtITyp_FName (v3.X)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stamp kind " << c.kind);
        PageItemsTest_Fixture f;
        f.preview->setCurrentMagnification(2.0f);
        const Long before = f.PageItemCount();
        const UInt id = f.AddStamp(c.kind);
        ASSERT_NE(id, 0);
        EXPECT_FLOAT_EQ(f.preview->currentMagnification(), 1.0f);
        EXPECT_EQ(f.PageItemCount(), before + 1);
        EXPECT_EQ(f.preview->selectionMode(), cSREPrintPreview::kSelItems);
        EXPECT_EQ(f.Stored(id), c.stored);
        const rTxtItem item = f.Text(id);
        EXPECT_EQ(item.header.placement, kPgItem_Placement);
        EXPECT_EQ(PgItem_StampKind(item), c.kind);
        if (c.format != NilI) {
            EXPECT_EQ(item.value86, c.format);
        }
        const std::string shown = f.Shown(id);
        EXPECT_FALSE(shown.empty());
        if (c.kind == 2) {
            EXPECT_NE(shown.find("2026"), std::string::npos) << shown;
            EXPECT_EQ(shown.find("TxtITyp"), std::string::npos) << shown;
        }
        // The box is as wide as its text needs on one line, and centred on the visible sheet.
        Rect r{};
        ASSERT_TRUE(f.preview->VPlnPgE_Item_Rect(Int(kTextBlocksFile), id, r));
        EXPECT_GT(r.right - r.left, 10);
        EXPECT_EQ(f.preview->VPlnPgE_Get_Selected_Item_Type(), c.kind == 0 ? 1 : 4 + c.kind);
        // Undone, the item goes again.
        ASSERT_NE(CurCmnd, nullptr);
        EXPECT_TRUE(CurCmnd->Cmnd_Undo());
        EXPECT_EQ(f.PageItemCount(), before);
    }
}

// Copying a text box and a stamp puts both texts on the clipboard, joined by a carriage
// return; pasting them back makes two new page items, the stamp's stored text emptied, placed
// on the page frame with the group's layout kept.
TEST(PageItemsTest, CopyAndPasteOfATextBoxAndAStamp) {
    PageItemsTest_Fixture f;
    const UInt box = f.AddText("Kick-off");
    const UInt stamp = f.AddStamp(2);
    ASSERT_NE(box, 0);
    ASSERT_NE(stamp, 0);
    const std::string date = f.Shown(stamp);
    f.preview->Util_Undo_Sel();
    for (UInt id : {box, stamp})
        f.preview->VPlnPgE_Flag_Item_Sel(cSREPrintPreview::kSelItems, true, true,
                                         Item_PgESelTL(f.preview->VPlnPgE_Vis_ItemNum(2, id), 2, id));
    f.preview->VPlnPgE_Copy();

    cStr text;
    ASSERT_TRUE(text.Str_Get_Scrap());
    EXPECT_EQ(PageItemsTest_U8(text), "Kick-off\r" + date);
    EXPECT_EQ(f.ClipboardFlavour("text/plain;charset=utf-8"), "Kick-off\r" + date);
    EXPECT_FALSE(f.ClipboardFlavour("application/pdf").empty());
    char* data = nullptr;
    Long size = 0;
    ASSERT_TRUE(GET_SCRAP(9, &data, &size));
    rVPTIScrap head;
    ASSERT_TRUE(VPTIScrap_Read(data, size, head));
    DISP_HDL(data);
    EXPECT_EQ(head.kind, 2);
    EXPECT_EQ(head.others, 2);

    const Point boxAt = f.Corner(2, box), stampAt = f.Corner(2, stamp);
    const Long before = f.PageItemCount();
    ASSERT_TRUE(f.preview->VPlnPgE_Paste_VPTI_Scrap(true, nullptr));
    EXPECT_EQ(f.PageItemCount(), before + 2);
    const auto pasted = f.Selection();
    ASSERT_EQ(pasted.size(), 2u);
    UInt newBox = 0, newStamp = 0;
    for (const rPgESelTL& l : pasted) {
        EXPECT_NE(l.mItem, box);
        EXPECT_NE(l.mItem, stamp);
        (PgItem_StampKind(f.Text(l.mItem)) == 2 ? newStamp : newBox) = l.mItem;
    }
    ASSERT_NE(newBox, 0);
    ASSERT_NE(newStamp, 0);
    EXPECT_EQ(f.Stored(newBox), "Kick-off");
    EXPECT_EQ(f.Stored(newStamp), "");
    EXPECT_EQ(f.Shown(newStamp), date);
    const Point a = f.Corner(2, newBox), b = f.Corner(2, newStamp);
    EXPECT_EQ(b.h - a.h, stampAt.h - boxAt.h);
    EXPECT_EQ(b.v - a.v, stampAt.v - boxAt.v);
    const Rect frame = f.editor->SRE_PageFrame();
    EXPECT_GE(std::min(a.h, b.h), frame.left);
    EXPECT_GE(std::min(a.v, b.v), frame.top);
    // Undone, the paste takes its items away again.
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(f.PageItemCount(), before);
}

// A block of the item kind from any program: counts that do not fit, another version or a cut
// body show alert 801/30 and paste nothing, not even the items before the fault.
TEST(PageItemsTest, RefusedItemBlockShowsTheAlertAndPastesNothing) {
    PageItemsTest_Fixture f;
    const UInt box = f.AddText("Kick-off");
    ASSERT_NE(box, 0);
    f.AddText("Review");
    f.preview->VPlnPgE_SelAll_Items();
    ASSERT_EQ(f.Selection().size(), 2u);
    f.preview->VPlnPgE_Copy();
    char* data = nullptr;
    Long size = 0;
    ASSERT_TRUE(GET_SCRAP(9, &data, &size));
    const std::vector<char> good(data, data + size);
    DISP_HDL(data);
    struct Case {
        const char* name;
        void (*spoil)(std::vector<char>&);
    } cases[] = {
        {"version 138",
         [](std::vector<char>& b) {
             Long v = 138;
             std::memcpy(b.data() + 4, &v, 4);
         }},
        {"item count at 40 beyond the bytes left",
         [](std::vector<char>& b) {
             Int n = 9000;
             std::memcpy(b.data() + 40, &n, 2);
         }},
        {"item count at 38 adds one",
         [](std::vector<char>& b) {
             Int n = 1;
             std::memcpy(b.data() + 38, &n, 2);
         }},
        {"row count after the head beyond the bytes left",
         [](std::vector<char>& b) {
             Long n = 0x7fffffff;
             std::memcpy(b.data() + 42, &n, 4);
         }},
        {"second item cut", [](std::vector<char>& b) { b.resize(b.size() - 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = good;
        c.spoil(bytes);
        EMPTY_SCRAP();
        PUT_SCRAP(9, bytes.data(), Long(bytes.size()));
        ScriptedPrompts prompts;
        const Long before = f.PageItemCount();
        EXPECT_TRUE(f.preview->VPlnPgE_Paste_VPTI_Scrap(true, nullptr));
        EXPECT_EQ(f.PageItemCount(), before);
        EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 30}}));
    }
}

// Insert Legend makes one composite picture item at the top-left of the margins, selected,
// then opens its format; undo takes it away and redo brings it back.
TEST(PageItemsTest, InsertLegendLeavesOneSelectedLegend) {
    PageItemsTest_Fixture f;
    cRecordingScheduleDialogs dialogs;
    const Long before = f.PageItemCount();
    bool checked = true, enabled = false;
    f.preview->insertLegend(checked, enabled, nullptr);
    EXPECT_FALSE(checked);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(f.preview->executeCommand(CommandID("InLe"), nullptr));
    EXPECT_EQ(f.PageItemCount(), before + 1);
    const UInt legend = f.Added(Int(kPicturesFile));
    ASSERT_NE(legend, 0);
    EXPECT_EQ(f.preview->VPlnPgE_Get_Selected_Item_Type(), 3);
    EXPECT_EQ(Int(int16_t(f.Picture(legend).kind)), cCompPict::kItemType);
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"formatLegend"}));
    const Point at = f.Corner(3, legend);
    const Rect margins = f.preview->marginsRect(), paper = f.preview->paperRect();
    const Rect frame = f.editor->SRE_PageFrame();
    EXPECT_NEAR(at.h, frame.left + margins.left - paper.left, 1);
    EXPECT_NEAR(at.v, frame.top + margins.top - paper.top, 1);
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(f.PageItemCount(), before);
    EXPECT_TRUE(CurCmnd->Cmnd_Redo());
    EXPECT_EQ(f.PageItemCount(), before + 1);
    EXPECT_EQ(f.preview->VPlnPgE_Get_Selected_Item_Type(), 3);
}

// With the schedule view behind its print preview, a legend made or entered goes to the page
// editor: a new one becomes a selected page item, a stored one's data lands in its record; once
// the page editor is gone nothing answers for the hidden view.
TEST(PageItemsTest, LegendsOfAHiddenViewGoToItsPrintPreview) {
    PageItemsTest_Fixture f;
    InstallCompPictViewHost();
    if (f.editor->isShown()) f.editor->Util_Hide();
    ICompPictView* view = CompPictViewHost_Get()->CompPict_Find_View(f.doc);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isPrintPreview());

    const Long before = f.PageItemCount();
    auto* made = new cLegend(f.doc);
    made->CompPict_New();
    made->release();
    EXPECT_EQ(f.PageItemCount(), before + 1);
    const UInt legend = f.Added(Int(kPicturesFile));
    ASSERT_NE(legend, 0);
    EXPECT_EQ(Int(int16_t(f.Picture(legend).kind)), cCompPict::kItemType);

    // The legend in the record, read, given a line and entered again.
    const auto load = [&] {
        rValue data;
        f.doc->DB_Get_Value(kPicturesFile, kPicturesFile, 5, legend, false, data);
        cCompPict* pict =
            data.empty() ? nullptr : CompPict_FromID(data.bytes(), 0, data.size, f.doc, -1, nullptr);
        auto* read = dynamic_cast<cLegend*>(pict);
        if (!read && pict) pict->release();
        return ZOV::RetainPointer<cLegend>::Adopt(read);
    };
    auto stored = load();
    ASSERT_TRUE(stored);
    const size_t lines = stored->lines().size();
    stored->setRecordId(legend);
    stored->addLine(0, 1, cStr("Done"));
    stored->CompPict_Enter_Data(true, false, true, nullptr);
    auto back = load();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lines().size(), lines + 1);
    EXPECT_EQ(f.PageItemCount(), before + 1);

    f.preview->Util_Show(false);
    f.preview->release();
    f.preview = nullptr;
    EXPECT_EQ(CompPictViewHost_Get()->CompPict_Find_View(f.doc), nullptr);
    UninstallCompPictViewHost();
}

// A 2000 x 1500 picture is stored scaled to 1024 x 768, then the item fits the sheet as shown
// with 5 % to spare; a small one keeps its size.
TEST(PageItemsTest, PictureItemsFitTheSheet) {
    struct Case {
        int width, height;
        Int storedWidth;  // the stored picture's frame
    } cases[] = {{2000, 1500, 1024}, {200, 100, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        PageItemsTest_Fixture f;
        char* picture = PageItemsTest_Picture(c.width, c.height);
        ASSERT_NE(picture, nullptr);
        f.preview->VPlnPgE_Add_PgItm_Picture(picture, PICT_SIZE(picture), -1, nullptr);
        const UInt id = f.Added(Int(kPicturesFile));
        ASSERT_NE(id, 0);
        rValue data;
        f.doc->DB_Get_Value(kPicturesFile, kPicturesFile, 5, id, false, data);
        ASSERT_FALSE(data.empty());
        char* block = DATA_TO_HDL(data.bytes(), 0, data.size);
        const Rect frame = GET_PICT_RECT(block);
        DISP_HDL(block);
        EXPECT_EQ(frame.right - frame.left, c.storedWidth);
        Rect r{};
        ASSERT_TRUE(f.preview->VPlnPgE_Item_Rect(Int(kPicturesFile), id, r));
        const float sheet = f.preview->viewPaperRectangle().width();
        const float w = float(r.right - r.left);
        if (c.width > 1000) {
            EXPECT_LE(w * 1.05f, sheet + 2);
            EXPECT_GE(w * 1.05f, sheet - 4);
        } else {
            EXPECT_NEAR(w, float(c.width), 2);
        }
        EXPECT_EQ(f.preview->VPlnPgE_Get_Selected_Item_Type(), 2);
    }
}

// A text file dropped on the sheet becomes a text box at the drop point, its lines separated by
// carriage returns; another file a text box with its path; points off the sheet take no drop.
TEST(PageItemsTest, DroppedTextFileBecomesATextBoxAtTheDropPoint) {
    PageItemsTest_Fixture f;
    cStrFileReading reading;
    testsupport::TempDir dir("vantrel-pageitems");
    const std::string path = dir / "notes.txt";
    std::ofstream(path) << "first line\r\nsecond line\nthird";
    FSRef ref;
    ASSERT_TRUE(FSRef::Make(path, ref));
    auto file = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(ref));
    const ZOV::Rectangle sheet = f.preview->viewPaperRectangle();
    const Point at{Int(sheet.minY() + 100), Int(sheet.minX() + 80)};
    ASSERT_TRUE(f.preview->Util_Drop_DroppablePoint(at));
    EXPECT_FALSE(f.preview->Util_Drop_DroppablePoint(Point{Int(sheet.minY() - 5), Int(sheet.minX() - 5)}));
    f.preview->Util_Drop_Import_Str(file.get(), at);
    const UInt id = f.Added(Int(kTextBlocksFile));
    ASSERT_NE(id, 0);
    EXPECT_EQ(f.Stored(id), "first line\rsecond line\rthird");
    const Point corner = f.Corner(2, id);
    const Point expected = f.preview->VPlnPgE_Map_Dest_To_Item(at);
    EXPECT_EQ(corner.h, expected.h);
    EXPECT_EQ(corner.v, expected.v);
    // The box is as high as its three lines.
    Rect r{};
    ASSERT_TRUE(f.preview->VPlnPgE_Item_Rect(Int(kTextBlocksFile), id, r));
    EXPECT_GT(r.bottom - r.top, 24);
}

// The font menus follow the selected text box, and a size chosen there goes into its record.
TEST(PageItemsTest, FontMenusFollowAndChangeTheSelectedTextBox) {
    PageItemsTest_Fixture f;
    auto* fontMgr = new cFontMgr;
    UApp_Set_FontMgr(fontMgr);
    fontMgr->release();
    const UInt id = f.AddText("Kick-off");
    ASSERT_NE(id, 0);
    const Int size = TInfo_From_Block(f.Text(id).textInfo).size;
    EXPECT_EQ(fontMgr->tInfo().size, size);
    rTInfo change = cFontMgr::FontMgr_Nil_TInfo();
    change.size = Int(size + 6);
    f.preview->VPlnPgE_Set_TInfo(change, 0);
    EXPECT_EQ(TInfo_From_Block(f.Text(id).textInfo).size, size + 6);
    EXPECT_EQ(fontMgr->tInfo().size, size + 6);
    UApp_Set_FontMgr(nullptr);
}

// The sheet drawn before and after new items: the kept page image is drawn again with them, so
// the date stamp's text and the legend's frame show where the items are.
TEST(PageItemsTest, NewItemsShowOnTheSheetAlreadyDrawn) {
    PageItemsTest_Fixture f;
    const Rect usable = f.host.usable;
    const auto dark = [](const viewstest::Canvas& c, Rect r) {
        long n = 0;
        for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, c.mHeight); ++y)
            for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, c.mWidth); ++x) {
                const viewstest::RGB p = c.at(x, y);
                n += p.a > 0 && p.r < 140 && p.g < 140 && p.b < 140;
            }
        return n;
    };
    viewstest::Canvas before(usable.right, usable.bottom);
    f.preview->drawContentInContext(before.ctx());
    before.take();
    const UInt stamp = f.AddStamp(2);
    ASSERT_NE(stamp, 0);
    f.preview->VPlnPgE_Insert_Legend();
    const UInt legend = f.Added(Int(kPicturesFile));
    ASSERT_NE(legend, 0);
    f.preview->Util_Undo_Sel();
    viewstest::Canvas after(usable.right, usable.bottom);
    f.preview->drawContentInContext(after.ctx());
    after.take();
    after.save("page-editor-items");
    for (auto [file, id] : {std::pair<Int, UInt>{2, stamp}, {3, legend}}) {
        SCOPED_TRACE(testing::Message() << "file " << file);
        Rect r{};
        ASSERT_TRUE(f.preview->itemSelectionRectangle(file, id, true, r));
        EXPECT_GT(dark(after, r), dark(before, r) + 10);
    }
}

// A text block copied in the schedule view pastes into the page editor as a page item: placed
// on the page, with its text, no moment and no row offset.
TEST(PageItemsTest, ScheduleViewItemsPasteAsPageItems) {
    PageItemsTest_Fixture f;
    const UInt activity = f.report->SRpt_RecDisTbl_RecID(2);
    const UInt block = f.AddTextBlock(activity, 2, 2, 30, 80, "Schedule note", false);
    f.editor->SRE_Clear_Selection();
    Long line = 0, top = 0;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Item_LineNum_RTop32(kTextBlocksFile, block, &line, &top));
    f.GanttFixture::Select(8, Item_SelTL(line, kTextBlocksFile, block));
    f.editor->SchedSRE_Copy_Sel_Items();
    f.editor->SRE_Clear_Selection();
    const Long before = f.PageItemCount();
    ASSERT_TRUE(f.preview->VPlnPgE_Paste_VPTI_Scrap(true, nullptr));
    EXPECT_EQ(f.PageItemCount(), before + 1);
    const UInt id = f.Added(Int(kTextBlocksFile));
    ASSERT_NE(id, 0);
    EXPECT_NE(id, block);
    EXPECT_EQ(f.Text(id).header.placement, kPgItem_Placement);
    EXPECT_EQ(f.Stored(id), "Schedule note");
    for (UInt field : {2u, 3u}) {
        rValue v;
        f.doc->DB_Get_Value(kTextBlocksFile, kTextBlocksFile, field, id, true, v);
        EXPECT_TRUE(v.empty()) << "field " << field;
    }
    const Point at = f.Corner(2, id);
    const Rect frame = f.editor->SRE_PageFrame();
    EXPECT_GE(at.h, frame.left);
    EXPECT_GE(at.v, frame.top);
    // The schedule's own item is where it was.
    EXPECT_EQ(f.Text(block).header.placement, 0);
}

// With the text-box tool a drag on the sheet opens an editor on a new box of the dragged width;
// the record is made only when the editing ends with some text.
TEST(PageItemsTest, TextBoxToolDrawsABoxMadeWhenItsTextIsEntered) {
    struct Case {
        const char* text;
        bool made;
    } cases[] = {{"Milestone review", true}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PageItemsTest_Fixture f;
        f.preview->PgE_Set_Tool(6);
        const ZOV::Rectangle sheet = f.preview->viewPaperRectangle();
        const Point from{Int(sheet.minY() + 200), Int(sheet.minX() + 100)};
        const Point to{Int(from.v + 40), Int(from.h + 150)};
        const Long before = f.PageItemCount();
        ScriptedPointer pointer;
        pointer.press(from.h, from.v).dragTo(to.h, to.v).release(to.h, to.v);
        f.preview->VPlnPgE_Track_New_TxtBlk(from);
        ASSERT_EQ(f.preview->selectionMode(), cSREPrintPreview::kSelText);
        ASSERT_NE(f.preview->utilTE(), nullptr);
        EXPECT_EQ(f.PageItemCount(), before);
        const cStr text(c.text);
        f.preview->utilTE()->TE_Set_TE_String(&text, 0, 0);
        EXPECT_TRUE(f.preview->Util_Ent_Sel());
        EXPECT_EQ(f.PageItemCount(), before + (c.made ? 1 : 0));
        if (!c.made) continue;
        const cVLT* table = f.preview->VPlnPgE_PgItmsVisTbl();
        ASSERT_NE(table, nullptr);
        UInt id = 0;
        std::memcpy(&id, table->L_Ptr(table->mNumLines) + 2, 2);
        EXPECT_EQ(f.Stored(id), c.text);
        Rect r{};
        ASSERT_TRUE(f.preview->VPlnPgE_Item_Rect(Int(kTextBlocksFile), id, r));
        EXPECT_NEAR(r.right - r.left, 150, 3);
        const Point corner = f.Corner(2, id);
        const Point expected = f.preview->VPlnPgE_Map_Dest_To_Item(from);
        EXPECT_NEAR(corner.h, expected.h, 1);
        EXPECT_NEAR(corner.v, expected.v, 1);
    }
}

// The undo of an insertion names the page editor: closing the page editor drops it, so that Undo
// in the edit view shown again has nothing of it left to run.
TEST(PageItemsTest, ClosingThePageEditorDropsItsUndo) {
    PageItemsTest_Fixture f;
    f.preview->executeCommand(CommandID("InLe"), nullptr);
    ASSERT_NE(CurCmnd, nullptr);
    f.preview->Util_Show(false);
    f.preview->release();
    f.preview = nullptr;
    EXPECT_EQ(CurCmnd, nullptr);
}

// A picture dropped on the sheet becomes a picture item at the drop point; the question whether
// pictures are taken (no data) adds nothing.
TEST(PageItemsTest, DroppedPictureBecomesAPictureItemAtTheDropPoint) {
    PageItemsTest_Fixture f;
    cVPlnPgeDropTarget target(f.preview);
    const ZOV::Rectangle sheet = f.preview->viewPaperRectangle();
    const Point at{Int(sheet.minY() + 150), Int(sheet.minX() + 60)};
    const Long before = f.PageItemCount();
    EXPECT_TRUE(target.DropTarget_Enter_Imported_Graphic(nullptr, 0, cDropTarget::kFlavorPict, at));
    EXPECT_EQ(f.PageItemCount(), before);
    // The drop hands over the image data itself, which the drop buffer keeps.
    std::vector<char> bytes = PageItemsTest_PNG(120, 80);
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(target.DropTarget_Enter_Imported_Graphic(bytes.data(), Long(bytes.size()),
                                                         cDropTarget::kFlavorPict, at));
    EXPECT_EQ(f.PageItemCount(), before + 1);
    const UInt id = f.Added(Int(kPicturesFile));
    ASSERT_NE(id, 0);
    const Point corner = f.Corner(3, id);
    const Point expected = f.preview->VPlnPgE_Map_Dest_To_Item(at);
    EXPECT_EQ(corner.h, expected.h);
    EXPECT_EQ(corner.v, expected.v);
}
