// The legend format dialog, run headless over a schedule editor with scripted input: its lines,
// the page range of its Options page, and what OK stores in the legend's picture record.
#include <gtest/gtest.h>

#include <functional>

#include "ViewDialogsFixture.h"
#include "core/obj/RetainPointer.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cFormatLegend.h"
#include "document/items/rSchdlItem.h"
#include "support/PdfPrintScope.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cTab.h"
#include "ui/list/cListView.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "ui/panel/cCommonView.h"
#include "viewengine/command/CommandHandler.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/legend/cLegend.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/gantt/CompPictViews.h"

namespace {

using VADIZ::cDialogWindow;

class FormatLegendDialog : public viewdialogs::ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
        InstallCompPictViewHost();
        gantt->BuildABC();
        schedule = gantt->editor;
        if (!schedule->isShown()) schedule->Util_Show(false);
    }
    void TearDown() override {
        mBackend.ClearScript();
        if (preview) {
            preview->Util_Show(false);
            preview->release();
        }
        UninstallCompPictViewHost();
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }

    // A new legend, stored and selected as Insert > Legend leaves it; its record id.
    UInt NewLegend() {
        auto* legend = new cLegend(doc);
        legend->CompPict_New();
        legend->release();
        return doc->DB_File(kPicturesFile)->File_Highest_RecID();
    }
    ZOV::RetainPointer<cLegend> Stored(UInt record) {
        rValue stored;
        doc->DB_Get_Value(kPicturesFile, kPicturesFile, 5, record, false, stored);
        if (stored.empty()) return {};
        cCompPict* pict = CompPict_FromID(stored.bytes(), 0, stored.size, doc, -1, nullptr);
        auto* legend = dynamic_cast<cLegend*>(pict);
        if (!legend && pict) pict->release();
        return ZOV::RetainPointer<cLegend>::Adopt(legend);
    }
    rPictItem Item(UInt record) {
        rPictItem item{};
        doc->VPlnDB_Get_PictItem(record, &item);
        return item;
    }
    UInt AStyle() {
        cFileObj* styles = doc->DB_File(kBarStylesFile);
        for (UInt id = 1; styles && id <= styles->File_Highest_RecID(); ++id)
            if (!styles->File_Record_Free(id, nullptr)) return id;
        return 0;
    }
    static cDialogWindow* WindowOf(VADIZ::cPaneHelper* controller) {
        return controller ? dynamic_cast<cDialogWindow*>(controller->mHelperParent) : nullptr;
    }
    template <class T>
    static T* Pane(cDialogWindow* w, ULong id) {
        return w ? dynamic_cast<T*>(w->FindPaneByID(id)) : nullptr;
    }
    static void SetNumber(cDialogWindow* w, ULong id, Long value) {
        auto* spin = Pane<VADIZ::cSpinBox>(w, id);
        ASSERT_NE(spin, nullptr) << id;
        spin->SetInteger(value);
        spin->HandleEvent(spin, VADIZ::kMsgSpinBoxModified, id, nullptr);
    }

    cSREPrintPreview* Preview() {
        Rect paper{}, page{};
        EXPECT_TRUE(gantt->report->SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr));
        preview = new cSREPrintPreview(*schedule, paper, page, page);
        EXPECT_TRUE(preview->PgE_Build_PgBreaks());
        preview->Util_Show(true);
        return preview;
    }
    // Runs the dialog that the command opens, the steps, then the button.
    void RunCommand(const std::function<void()>& command,
                    const std::function<void(cFormatLegend&, cDialogWindow*)>& steps, ULong button) {
        bool ran = false;
        Then([&, button] {
            cFormatLegend* d = cFormatLegend::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            steps(*d, WindowOf(d));
            Press(WindowOf(d), button);
        });
        command();
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
    }
    static void ChooseRadio(cDialogWindow* w, ULong group, ULong radio) {
        auto* g = Pane<VADIZ::cControlGroup>(w, group);
        ASSERT_NE(g, nullptr) << group;
        g->SetControlValue(Long(radio));
        g->HandleEvent(g, VADIZ::kMsgControlGroupClick, group, nullptr);
    }

    cSREPrintPreview* preview = nullptr;

    // Opens the selected legend's dialog through the views' seam, runs the steps, then the button.
    bool Run(Int mode, const std::function<void(cFormatLegend&, cDialogWindow*)>& steps, ULong button) {
        bool ran = false;
        Then([&, button] {
            cFormatLegend* d = cFormatLegend::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            steps(*d, WindowOf(d));
            Press(WindowOf(d), button);
        });
        const bool result = ScheduleDialogs().ShowFormatLegend(*schedule, mode);
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
        return result;
    }
};

// A new legend shows one empty line; choosing a style for it adds a second empty line, and OK
// stores only the line with a style. Cancel then leaves the stored legend as it was.
TEST_F(FormatLegendDialog, ANewLegendShowsOneEmptyLineAndChoosingAStyleAddsASecond) {
    EXPECT_TRUE(ScheduleDialogs().Dialog_Built(eViewDialog::kFormatLegend));
    const UInt record = NewLegend();
    const UInt style = AStyle();
    ASSERT_NE(style, 0u);
    const bool ok = Run(
        1,
        [&](cFormatLegend& d, cDialogWindow* w) {
            auto* tab = Pane<VADIZ::cTab>(w, cFormatLegend::kTabControl);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->GetControlValue(), 1);
            auto* list = Pane<VADIZ::cListView>(w, cFormatLegend::kLinesList);
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(d.Lines().size(), 1u);
            EXPECT_EQ(list->GetRowCount(), 1);
            auto* popUp = Pane<VADIZ::cBarPopUp>(w, cFormatLegend::kStylePopUp);
            ASSERT_NE(popUp, nullptr);
            popUp->SetControlValue(Long(style));
            d.mDisplayTab->HandleBarPopUpClick(popUp, cFormatLegend::kStylePopUp);
            ASSERT_EQ(d.Lines().size(), 2u);
            EXPECT_EQ(d.Lines()[0].styleId, style);
            EXPECT_EQ(d.Lines()[1].styleId, 0u);
            EXPECT_EQ(list->GetRowCount(), 2);
            // The empty last line takes no label and cannot be moved or deleted.
            d.SetLLineLabel(1, L"x");
            d.DeleteLLine(1);
            d.ShiftLLine(0, 1);
            ASSERT_EQ(d.Lines().size(), 2u);
            EXPECT_EQ(d.Lines()[0].styleId, style);
            EXPECT_TRUE(d.Lines()[1].label.empty());
            d.SetLLineLabel(0, L"Planned");
        },
        kOk);
    EXPECT_TRUE(ok);
    auto legend = Stored(record);
    ASSERT_TRUE(legend);
    ASSERT_EQ(legend->lines().size(), 1u);
    EXPECT_EQ(legend->lines()[0].styleId, style);
    EXPECT_EQ(viewdialogs::Narrow(legend->lines()[0].label), "Planned");

    const bool cancelled = !Run(
        1,
        [&](cFormatLegend& d, cDialogWindow*) {
            ASSERT_EQ(d.Lines().size(), 2u);
            d.DeleteLLine(0);
            EXPECT_EQ(d.Lines().size(), 1u);
        },
        cDialogWindow::kCancelButton);
    EXPECT_TRUE(cancelled);
    ASSERT_TRUE(Stored(record));
    EXPECT_EQ(Stored(record)->lines().size(), 1u);
}

// A stored line with component 7 shows as component 1 and goes back as 1; the format-font
// command opens the dialog on its Font page, which edits the title's and the labels' text apart.
TEST_F(FormatLegendDialog, AStoredComponentOutOfRangeReadsAsOneAndTheFontCommandOpensTheFontPage) {
    const UInt record = NewLegend();
    const UInt style = AStyle();
    {
        auto legend = Stored(record);
        ASSERT_TRUE(legend);
        legend->addLine(style, 7, cStr());
        legend->setRecordId(record);
        legend->CompPict_Enter_Data(false, false, false, nullptr);
    }
    ASSERT_EQ(Stored(record)->lines().at(0).sampleKind, 7);
    const bool ok = Run(
        2,
        [&](cFormatLegend& d, cDialogWindow* w) {
            auto* tab = Pane<VADIZ::cTab>(w, cFormatLegend::kTabControl);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->GetControlValue(), 2);
            ASSERT_EQ(d.Lines().size(), 2u);
            EXPECT_EQ(d.Lines()[0].component, cFormatLegend::kBar);
            // A size set on the title's panel reaches the title only; the labels then show theirs.
            auto* view = Pane<VADIZ::cCommonView>(w, cFormatLegend::kTextPanel);
            auto* panel =
                view ? dynamic_cast<VADIZ::cCommonTextAttributesHelper*>(view->GetPaneHelper()) : nullptr;
            ASSERT_NE(panel, nullptr);
            const Int labels = d.mLineTextInfo.size;
            const Int title = labels == 31 ? 33 : 31;
            panel->mTInfo.size = title;
            d.mFontTab->HandleCommonViewModified(view, cFormatLegend::kTextPanel);
            EXPECT_EQ(d.mTitleTextInfo.size, title);
            EXPECT_EQ(d.mLineTextInfo.size, labels);
            auto* which = Pane<VADIZ::cPopUpMenu>(w, cFormatLegend::kWhichFontPopUp);
            ASSERT_NE(which, nullptr);
            which->SetControlValue(2);
            which->HandleEvent(which, VADIZ::kMsgPopUpMenuClick, cFormatLegend::kWhichFontPopUp, nullptr);
            EXPECT_EQ(panel->mTInfo.size, labels);
        },
        kOk);
    EXPECT_TRUE(ok);
    ASSERT_EQ(Stored(record)->lines().size(), 1u);
    EXPECT_EQ(Stored(record)->lines()[0].sampleKind, 1);
}

// The range fields keep first at or below last, and never store a page below 1: -1 and -2 in
// the first page field mean "every page" and "one page".
TEST_F(FormatLegendDialog, ThePageRangeStaysInOrderAndNeverBelowOne) {
    struct Case {
        Long from, to;
        ULong field;
        Long value;
        Long wantFrom, wantTo;
    } cases[] = {
        {1, 3, cFormatLegend::kFromSpin, 5, 5, 6},  {6, 8, cFormatLegend::kToSpin, 4, 3, 4},
        {3, 5, cFormatLegend::kToSpin, 1, 1, 2},    {2, 2, cFormatLegend::kToSpin, 2, 2, 2},
        {4, 6, cFormatLegend::kFromSpin, -2, 1, 6}, {4, 6, cFormatLegend::kFromSpin, -1, 1, 6},
        {1, 6, cFormatLegend::kToSpin, -2, 1, 1},
    };
    const UInt record = NewLegend();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to << " field " << c.field << " = " << c.value);
        const bool ok = Run(
            1,
            [&](cFormatLegend& d, cDialogWindow* w) {
                d.mPagesChoice = 3;
                d.mFromPage = c.from;
                d.mToPage = c.to;
                SetNumber(w, c.field, c.value);
                EXPECT_EQ(d.FromPage(), c.wantFrom);
                EXPECT_EQ(d.ToPage(), c.wantTo);
                // The spin boxes show the range as it now is.
                EXPECT_EQ(Pane<VADIZ::cSpinBox>(w, cFormatLegend::kFromSpin)->GetInteger(), c.wantFrom);
                EXPECT_EQ(Pane<VADIZ::cSpinBox>(w, cFormatLegend::kToSpin)->GetInteger(), c.wantTo);
            },
            kOk);
        ASSERT_TRUE(ok);
        const rPictItem item = Item(record);
        EXPECT_EQ(item.header.value50, c.wantFrom);
        EXPECT_EQ(item.header.value52, c.wantTo);
    }
}

// Insert Legend on a print preview opens the new legend's dialog there; "the current page only"
// stores the one-page mark and a page.
TEST_F(FormatLegendDialog, OnAPrintPreviewTheLegendCanBeKeptToTheCurrentPage) {
    testsupport::PdfPrintScope print{"vantrel-format-legend"};
    cSREPrintPreview* page = Preview();
    RunCommand([&] { page->executeCommand(CommandID("InLe"), nullptr); },
               [&](cFormatLegend& d, cDialogWindow* w) {
                   EXPECT_TRUE(d.FromPrintPreview());
                   ChooseRadio(w, cFormatLegend::kPagesGroup, cFormatLegend::kCurrentPage);
                   EXPECT_EQ(d.PagesChoice(), 2);
                   // The range fields wait for a range of pages.
                   EXPECT_FALSE(Pane<VADIZ::cSpinBox>(w, cFormatLegend::kFromSpin)->IsEnabled());
               },
               kOk);
    ASSERT_EQ(page->VPlnPgE_Get_Selected_Item_Type(), 3);
    const rPictItem item = Item(page->VPlnPgE_Sel_Line(1).mItem);
    EXPECT_EQ(item.header.value50, -2);
    EXPECT_GE(item.header.value52, 1);
}

}  // namespace
