// The item format dialog on the text blocks and pictures selected in a schedule view or a print
// preview: the page range, mixed selections, the border and sizes, the preview's page, the
// default items; and the one default border of new items.
#include <gtest/gtest.h>

#include <cstring>

#include "FormatDialogsFixture.h"
#include "dialogs/format/cFormatItem.h"
#include "dialogs/format/cFormatItemBorderTab.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "support/PdfPrintScope.h"
#include "ui/control/cTab.h"
#include "ui/panel/cCommonBorder.h"
#include "viewengine/font/cFontMgr.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

using formatdialogs::cDialogWindow;

// The value Click gives a check box to turn it on.
constexpr Long kOn = 2;

// Tests select items by file and ID, open the dialog over a schedule view or a preview, and then
// read the stored records back from the document, so they check what was saved and not what the
// dialog held.
class FormatItemDialog : public formatdialogs::FormatDialogsTest {
protected:
    void TearDown() override {
        // Tests without a preview leave the pointer null. A preview is built on the schedule, so
        // it is hidden and released before the base class tears that down.
        if (preview) {
            preview->Util_Show(false);
            preview->release();
        }
        formatdialogs::FormatDialogsTest::TearDown();
    }
    // Page is the tab to open on, counted from 1. The return value says whether the dialog
    // appeared and the steps ran; what ShowFormatItem itself answered goes to answer, if given.
    bool Open(cUtil& view, Int page, const std::function<void(cFormatItem&, cDialogWindow*)>& steps,
              ULong button, bool* answer = nullptr) {
        return Run<cFormatItem>([&] { return ScheduleDialogs().ShowFormatItem(view, page); }, steps, button,
                                answer);
    }
    void SelectItems(std::initializer_list<std::pair<UInt, UInt>> items) {
        // Clears the old selection first, so the list is exactly what the dialog sees. An item is
        // selected through the line of its activity: the ABC text block sits on A, and whatever
        // else is passed is looked up on C.
        schedule->SRE_Set_Sel(kSel_Items, 0, 0, nullptr);
        for (auto [file, id] : items) {
            const UInt activity =
                file == kTextBlocksFile && id == abc.textBlock ? abc.activityA : abc.activityC;
            gantt->Select(kSel_Items, Item_SelTL(gantt->LineOf(activity), file, id));
        }
    }
    // Returns a copy, so a header read before the dialog opens can be compared with one read after
    // it closes.
    rSchdlItem Header(UInt file, UInt id) {
        rSchdlItem h{};
        doc->getItemHeader(file, id, h);
        return h;
    }
    // Writes the pages of the item's header.
    void PutPages(UInt file, UInt id, Int first, Int last) {
        // Text blocks and pictures are different records with the same header, so the file decides
        // which is read. The whole record is read, value50 (first page) and value52 (last page)
        // are replaced, and the whole record is written back, which keeps its other fields.
        if (file == kTextBlocksFile) {
            rTxtItem t{};
            doc->VPlnDB_Get_TxtItem(id, &t);
            t.header.value50 = first;
            t.header.value52 = last;
            doc->DB_Put_Value(file, 4, id, rValue(&t, 0, Long(sizeof t)));
        } else {
            rPictItem p{};
            doc->VPlnDB_Get_PictItem(id, &p);
            p.header.value50 = first;
            p.header.value52 = last;
            doc->DB_Put_Value(file, 4, id, rValue(&p, 0, Long(sizeof p)));
        }
    }
    cSREPrintPreview* preview = nullptr;
};

// The range stays ordered and never goes below page 1.
TEST_F(FormatItemDialog, SetFirstPageAndSetLastPageKeepTheRangeOrdered) {
    SelectItems({{kTextBlocksFile, abc.textBlock}});
    // A page set past the other end moves that end to one page away: last 3 on 5-9 gives 2-3, and
    // first 7 on 2-3 gives 7-8. Last 1 on 4-9 gives 1-2, because the first page cannot go below 1.
    // A first page of -1 is no page number and stays when the last page is set.
    struct Case {
        Long first, last;
        bool setFirst;
        Long value, wantFirst, wantLast;
    } cases[] = {
        {5, 9, false, 3, 2, 3}, {2, 3, true, 7, 7, 8}, {4, 9, false, 1, 1, 2}, {4, 9, false, 0, 1, 2},
        {1, 5, true, -2, 1, 5}, {3, 8, true, 5, 5, 8}, {3, 8, false, 6, 3, 6}, {-1, -1, false, 4, -1, 4},
    };
    EXPECT_TRUE(Open(
        *schedule, 1,
        [&](cFormatItem& d, cDialogWindow*) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << c.first << "-" << c.last << (c.setFirst ? " first " : " last ") << c.value);
                // Both fields are set afresh for each case, so one dialog serves the whole table
                // and no case depends on the one before. Cancel then discards the last of them.
                d.mFirstPage = c.first;
                d.mLastPage = c.last;
                if (c.setFirst)
                    d.SetFirstPage(c.value);
                else
                    d.SetLastPage(c.value);
                EXPECT_EQ(d.mFirstPage, c.wantFirst);
                EXPECT_EQ(d.mLastPage, c.wantLast);
            }
        },
        kCancel));
}

// A text block and a picture together: kind 1, no Font tab, the picture and text-block only
// controls disabled; OK with nothing touched keeps each item's border and size.
TEST_F(FormatItemDialog, ATextBlockAndAPictureShareNoFontTabAndOkKeepsTheirBorders) {
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kFormatItem));
    rTxtItem t{};
    doc->VPlnDB_Get_TxtItem(abc.textBlock, &t);
    // A margin of 5 makes the text block's border stand out. If OK gave the border shown in the
    // dialog to both items, the picture would end up with 5 as well.
    t.header.border4 = 5;
    doc->DB_Put_Value(kTextBlocksFile, 4, abc.textBlock, rValue(&t, 0, Long(sizeof t)));
    // Read after the border change and before the dialog opens, so any difference found later was
    // made by OK.
    const rSchdlItem text = Header(kTextBlocksFile, abc.textBlock), pict = Header(kPicturesFile, abc.picture);
    SelectItems({{kTextBlocksFile, abc.textBlock}, {kPicturesFile, abc.picture}});
    bool answer = false;
    EXPECT_TRUE(Open(
        *schedule, 3,
        [&](cFormatItem& d, cDialogWindow* w) {
            EXPECT_EQ(d.ItemKind(), cFormatItem::kBothKinds);
            auto* tab = Pane<VADIZ::cTab>(w, cFormatItem::kTabControl);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->GetPageCount(), 2);
            // The dialog was asked for tab 3, but this selection has two tabs, so it opens on the
            // first.
            EXPECT_EQ(tab->GetControlValue(), 1);
            for (ULong id : {1008ul, 1009ul, 1100ul}) EXPECT_FALSE(w->FindPaneByID(id)->IsEnabled()) << id;
            EXPECT_EQ(d.mBorder.backMargin, 5) << "the first item's border";
            // The default button stays disabled until a setting is changed; choosing the attach
            // option enables it.
            EXPECT_FALSE(w->FindPaneByID(cFormatItem::kDefaultButton)->IsEnabled());
            ChooseRadio(w, 1101, 1022);
            EXPECT_TRUE(w->FindPaneByID(cFormatItem::kDefaultButton)->IsEnabled());
        },
        kOk, &answer));
    EXPECT_TRUE(answer);
    const rSchdlItem text2 = Header(kTextBlocksFile, abc.textBlock),
                     pict2 = Header(kPicturesFile, abc.picture);
    EXPECT_EQ(SchdlItem_Border(pict2).backMargin, SchdlItem_Border(pict).backMargin);
    EXPECT_EQ(text2.border4, 5);
    EXPECT_EQ(pict2.position.v, pict.position.v);
    EXPECT_EQ(pict2.position.h, pict.position.h);
    EXPECT_EQ(text2.position.v, text.position.v);
    // The attach option is the one setting chosen in the dialog, and it reaches both items, while
    // borders and sizes that were not touched stay as they were.
    EXPECT_TRUE(UInt(text2.placement) & cFormatItem::kAttachBit);
    EXPECT_TRUE(UInt(pict2.placement) & cFormatItem::kAttachBit);
}

// Raising the margin from 1 to 3 in the Border tab grows both dimensions of each item by 4,
// within 1 to 32,767, and gives each item the border.
TEST_F(FormatItemDialog, RaisingTheMarginGrowsEachItemByTwiceTheIncrease) {
    const rSchdlItem text = Header(kTextBlocksFile, abc.textBlock), pict = Header(kPicturesFile, abc.picture);
    // The growth below is worked out from a margin of 1, so the test stops here if the items start
    // with another one.
    ASSERT_EQ(SchdlItem_Border(text).backMargin, 1);
    ASSERT_EQ(SchdlItem_Border(pict).backMargin, 1);
    SelectItems({{kTextBlocksFile, abc.textBlock}, {kPicturesFile, abc.picture}});
    EXPECT_TRUE(Open(
        *schedule, 2,
        [&](cFormatItem& d, cDialogWindow* w) {
            auto* view = Pane<VADIZ::cCommonView>(w, cFormatItem::kBorderPanel);
            auto* panel = view ? dynamic_cast<VADIZ::cCommonBorderHelper*>(view->GetPaneHelper()) : nullptr;
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->mItemBorder.backMargin, 1);
            // Changes the panel's border and then calls the tab's handler by hand, as a modified
            // panel would; the handler is what makes BorderChanged() true.
            panel->mItemBorder.backMargin = 3;
            d.mBorderTab->HandleCommonViewModified(view, cFormatItem::kBorderPanel);
            EXPECT_TRUE(d.BorderChanged());
        },
        kOk));
    const rSchdlItem text2 = Header(kTextBlocksFile, abc.textBlock),
                     pict2 = Header(kPicturesFile, abc.picture);
    // The margin counts on both sides, so 2 * (3 - 1) = 4 is added to position.v and position.h,
    // which hold the item's two dimensions. The space inside the border stays the same size.
    EXPECT_EQ(text2.position.v, text.position.v + 4);
    EXPECT_EQ(text2.position.h, text.position.h + 4);
    EXPECT_EQ(pict2.position.v, pict.position.v + 4);
    EXPECT_EQ(pict2.position.h, pict.position.h + 4);
    EXPECT_EQ(SchdlItem_Border(text2).backMargin, 3);
    EXPECT_EQ(SchdlItem_Border(pict2).backMargin, 3);
}

// Two items on different page ranges show empty range boxes; OK with the range untouched
// keeps each item's own range, and a range never stores the markers.
TEST_F(FormatItemDialog, DifferentRangesShowEmptyAndStayEachItemsOwn) {
    PutPages(kTextBlocksFile, abc.textBlock, 2, 5);
    PutPages(kPicturesFile, abc.picture, 3, 9);
    SelectItems({{kTextBlocksFile, abc.textBlock}, {kPicturesFile, abc.picture}});
    EXPECT_TRUE(Open(
        *schedule, 1,
        [&](cFormatItem& d, cDialogWindow* w) {
            // Both items are on a range, so the range choice 4 is shown although the pages differ.
            // The first page holds kMixed, and the boxes read NilL, which shows as empty.
            EXPECT_EQ(d.mPagesChoice, 4);
            EXPECT_EQ(d.mFirstPage, cFormatItem::kMixed);
            EXPECT_EQ(Pane<VADIZ::cSpinBox>(w, 1027)->GetInteger(), NilL);
            EXPECT_EQ(Pane<VADIZ::cSpinBox>(w, 1029)->GetInteger(), NilL);
        },
        kOk));
    // kMixed is a marker inside the dialog. OK must skip it, or both items would get the marker as
    // their page.
    EXPECT_EQ(Header(kTextBlocksFile, abc.textBlock).value50, 2);
    EXPECT_EQ(Header(kTextBlocksFile, abc.textBlock).value52, 5);
    EXPECT_EQ(Header(kPicturesFile, abc.picture).value50, 3);
    EXPECT_EQ(Header(kPicturesFile, abc.picture).value52, 9);
    // One on every page, one on a range: with the first page left mixed, the item that showed
    // on every page starts on page 1, not on the marker, and the other keeps its first page.
    PutPages(kTextBlocksFile, abc.textBlock, -1, 0);
    // The selection is still the one made above, so the dialog opens again on the same two items.
    EXPECT_TRUE(Open(
        *schedule, 1,
        [&](cFormatItem& d, cDialogWindow* w) {
            EXPECT_EQ(d.mPagesChoice, 1);
            // Switches to the range choice and sets just the last page, leaving the first one
            // mixed. The text block goes from -1 and 0 to 1-6, and the picture from 3-9 to 3-6.
            ChooseRadio(w, 1102, 1026);
            d.SetLastPage(6);
        },
        kOk));
    EXPECT_EQ(Header(kTextBlocksFile, abc.textBlock).value50, 1);
    EXPECT_EQ(Header(kTextBlocksFile, abc.textBlock).value52, 6);
    EXPECT_EQ(Header(kPicturesFile, abc.picture).value50, 3);
    EXPECT_EQ(Header(kPicturesFile, abc.picture).value52, 6);
}

// The default button stores the settings in the view model's default text and picture items.
TEST_F(FormatItemDialog, TheDefaultButtonStoresTheDefaultItems) {
    SelectItems({{kTextBlocksFile, abc.textBlock}});
    cVPlnSRpt* model = schedule->VPlnSRpt();
    EXPECT_TRUE(Open(
        *schedule, 1,
        [&](cFormatItem&, cDialogWindow* w) {
            Click(w, 1006, kOn);
            ChooseRadio(w, 1100, 1011);
            // This button leaves the dialog open, and Run presses Cancel afterwards. The defaults
            // are stored at once and so survive Cancel, while the selected text block stays
            // unchanged.
            Press(w, cFormatItem::kDefaultButton);
        },
        kCancel));
    rTxtItem text{};
    rPictItem pict{};
    model->VPlnSRpt_Get_DfltTxtItem(&text);
    model->VPlnSRpt_Get_DfltPictItem(&pict);
    EXPECT_TRUE(UInt(text.header.value58) & cFormatItem::kAlignStartBit);
    // The placement is kept in the bits from 8 upwards, so it is masked and shifted down before it
    // is compared: radio 1011 stands for placement 2.
    EXPECT_EQ((UInt(text.header.value58) & cFormatItem::kPlacementMask) >> 8, 2u);
    // Only a text block was selected, yet the default picture item takes the same settings.
    EXPECT_EQ(pict.header.value58, text.header.value58);
    EXPECT_EQ(text.header.position.v, 80) << "the default size stays";
    EXPECT_FALSE(UInt(Header(kTextBlocksFile, abc.textBlock).value58) & cFormatItem::kAlignStartBit)
        << "Cancel leaves the item";
}

// Every new border is the default border; new view models have real default items.
TEST(ItemDefaults, OneDefaultBorderAndRealDefaultItems) {
    rItemBorder fresh, dflt;
    // Starts from a value that is not the default, so the check of 1 below proves that
    // GET_DFLT_ItemBorder overwrites what it is given.
    dflt.backMargin = 9;
    GET_DFLT_ItemBorder(&dflt);
    for (const rItemBorder* b : {&fresh, &dflt}) {
        EXPECT_EQ(b->backMargin, 1);
        EXPECT_EQ(b->lineSize, 50);
        EXPECT_EQ(b->cornerRadius, 0);
        EXPECT_EQ(b->shadowSize, 2);
        EXPECT_EQ(b->backColor, cZOVColor(255, 255, 255, false));
        // White is a real colour here and must not be taken for the null colour.
        EXPECT_FALSE(b->backColor.IsNull());
        EXPECT_EQ(b->lineColor, cZOVColor(128, 128, 128, false));
        EXPECT_EQ(b->shadowColor, cZOVColor(128, 128, 128, false));
    }
    cSchedSRpt model;
    // The default items are read after this second step of construction, which a new view model
    // has to go through first.
    model.initializeReportAfterConstruction();
    rTxtItem text{};
    rPictItem pict{};
    model.VPlnSRpt_Get_DfltTxtItem(&text);
    model.VPlnSRpt_Get_DfltPictItem(&pict);
    EXPECT_EQ(text.header.position.v, 80);
    EXPECT_EQ(text.header.position.h, 100);
    EXPECT_EQ(SchdlItem_Border(text.header).backMargin, 1);
    EXPECT_EQ(SchdlItem_Border(pict.header).lineSize, 50);
}

}  // namespace

namespace {

class FormatItemPreview : public FormatItemDialog {
protected:
    // The row count is set in the constructor because SetUp reads it to choose between the large
    // document and ABC. With 400 rows abc is not filled, so tests here cannot use its IDs.
    FormatItemPreview() { mRows = 400; }
};

// In a print preview showing page 4, "the page shown" stores first page -2 and last page 4.
TEST_F(FormatItemPreview, ThePageShownStoresTheOnePageMarkerAndThatPage) {
    testsupport::PdfPrintScope print{"vantrel-format-item"};
    Rect paper{}, page{};
    ASSERT_TRUE(gantt->report->SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr));
    preview = new cSREPrintPreview(*schedule, paper, page, page);
    // The page breaks are built before the preview is shown, since the page count and the move to
    // page 4 depend on them.
    ASSERT_TRUE(preview->PgE_Build_PgBreaks());
    preview->Util_Show(true);
    ASSERT_GE(preview->pageCount(), 4);
    preview->PgE_Set_PageNum(4);
    ASSERT_EQ(preview->pageNum(), 4);
    Point where{40, 40};
    preview->VPlnPgE_Add_PgItm_TxtItem(1, &where, false);
    // Adding a text item can leave the preview editing its text. The dialog works on selected
    // items, so text editing is ended first and the new item is then the selected one.
    if (preview->selectionMode() == cSREPrintPreview::kSelText) preview->VPlnPgE_Reset_ItemTE_Sel();
    ASSERT_EQ(preview->selectionMode(), cSREPrintPreview::kSelItems);
    const rPgESelTL item = preview->VPlnPgE_Sel_Line(1);
    ASSERT_EQ(item.mFile, Int(kTextBlocksFile));
    bool answer = false;
    EXPECT_TRUE(Open(
        *preview, 1,
        [&](cFormatItem& d, cDialogWindow* w) {
            EXPECT_EQ(d.DialogMode(), cFormatItem::kPrintPreview);
            EXPECT_TRUE(w->FindPaneByID(1023)->IsEnabled());
            EXPECT_FALSE(w->FindPaneByID(1101)->IsEnabled()) << "the attach option is the schedule view's";
            ChooseRadio(w, 1102, 1025);
        },
        kOk, &answer));
    EXPECT_TRUE(answer);
    rTxtItem stored{};
    // The item is read back from the document by the ID taken from the selection line, as this
    // fixture has no ABC IDs to go by.
    ASSERT_TRUE(doc->VPlnDB_Get_TxtItem(item.mItem, &stored));
    // The two fields change meaning together: -2 in value50 is a marker for a single page and not
    // a page number, and value52 then holds that page, here the 4 shown in the preview.
    EXPECT_EQ(stored.header.value50, -2);
    EXPECT_EQ(stored.header.value52, 4);
}

}  // namespace

namespace {

// Over two text blocks of sizes 9 and 12 the Font tab shows the size mixed; a new colour
// confirmed there reaches both blocks, each keeping its own size.
TEST_F(FormatItemDialog, TheFontTabOverTwoTextBlocksChangesOnlyTheColour) {
    auto* fontMgr = new cFontMgr;
    UApp_Set_FontMgr(fontMgr);
    // The test gives up its own reference once the manager has been handed over. Passing null at
    // the end takes it out again, so that later tests do not find it installed.
    fontMgr->release();
    const UInt second = gantt->AddTextBlock(abc.activityC, 3, 2, 30, 60, "Note on C", false);
    schedule->SRE_VDate(false, false);
    // Unpacks the text settings from the record, changes the size, packs them again and writes the
    // whole record back, so the block's other font settings are kept.
    auto putSize = [&](UInt id, Int size) {
        rTxtItem item{};
        ASSERT_TRUE(doc->VPlnDB_Get_TxtItem(id, &item));
        rTInfo t = TInfo_From_Block(item.textInfo);
        t.size = size;
        TInfo_To_Block(t, item.textInfo);
        doc->DB_Put_Value(kTextBlocksFile, 4, id, rValue(&item, 0, sizeof item));
    };
    putSize(abc.textBlock, 9);
    putSize(second, 12);
    schedule->SRE_Set_Sel(kSel_Items, 0, 0, nullptr);
    gantt->Select(kSel_Items, Item_SelTL(gantt->LineOf(abc.activityA), kTextBlocksFile, abc.textBlock));
    gantt->Select(kSel_Items, Item_SelTL(gantt->LineOf(abc.activityC), kTextBlocksFile, second));
    const cZOVColor red(200, 0, 0, false);
    EXPECT_TRUE(Open(
        *schedule, 3,
        [&](cFormatItem& d, cDialogWindow* w) {
            EXPECT_EQ(d.ItemKind(), cFormatItem::kTextBlocks);
            auto* tab = Pane<VADIZ::cTab>(w, cFormatItem::kTabControl);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->GetPageCount(), 3);
            // Two text blocks give the dialog its third tab, so the request for tab 3 is met here,
            // unlike with a picture in the selection.
            EXPECT_EQ(tab->GetControlValue(), 3) << "the Font tab";
            // NilI marks a size on which the blocks differ. It stays in mTextInfo while the colour
            // is set, so OK applies the colour to both blocks and leaves the sizes at 9 and 12.
            EXPECT_EQ(d.mTextInfo.size, NilI) << "mixed";
            d.mTextInfo.color = red;
        },
        kOk));
    for (auto [id, size] : {std::pair{abc.textBlock, Int(9)}, std::pair{second, Int(12)}}) {
        SCOPED_TRACE(id);
        rTxtItem after{};
        ASSERT_TRUE(doc->VPlnDB_Get_TxtItem(id, &after));
        const rTInfo now = TInfo_From_Block(after.textInfo);
        EXPECT_EQ(now.color, red);
        EXPECT_EQ(now.size, size);
    }
    UApp_Set_FontMgr(nullptr);
}

}  // namespace
