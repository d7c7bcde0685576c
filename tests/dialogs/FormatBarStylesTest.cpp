// The bar style editor run headless on a new document's schedule view: what it loads and
// selects, what New, Delete, Paste, Apply, OK and Cancel leave in the document, the typed and
// dragged limits of the one-byte offsets and the labels' justification.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "database/db/cDBMgr.h"
#include "dialogs/format/cFormatBarStyles.h"
#include "dialogs/format/cPointSetup.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/legacy/cLegacyImage.h"
#include "platform/core/View.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "support/ScheduleChainHost.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPolygonEditor.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cTab.h"
#include "ui/list/cListView.h"
#include "ui/pane/MessageID.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cViewObjectFactory.h"
#include "viewengine/command/CommandHandler.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The program's stored classes, resources and document manager come from the test program's one
// environment (DialogsTestEnvironment.cpp).

cVPlnDB* NewDocument() { return BUILD_VPlnDB(false); }
void CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

class Chain : public cScheduleChainHost {
public:
    cVPlnDB* documentDatabase(CommandHandler* w) override { return w == window ? doc : nullptr; }
    cVPlnDB* doc = nullptr;
};

class Window : public CommandHandler {};

// One document with its schedule view in front, as the command finds it.
struct Front {
    Front() : gantt(NewDocument, CloseDocument) {
        gantt.MakeEditor();
        chain.window = &window;
        chain.shown = gantt.editor;
        chain.schedule = gantt.editor;
        chain.doc = gantt.doc;
        gantt.host.window = &window;
    }
    GanttFixture gantt;
    Window window;
    Chain chain;
};

std::vector<UInt> Order(cVPlnDB* doc) {
    std::vector<UInt> ids;
    const cVLT* order = doc->VPlnDB_BarStyleOrdTbl();
    for (Long i = 1; order && i <= order->mNumLines; ++i) {
        UInt id = 0;
        order->Get_LData(i, &id);
        ids.push_back(id);
    }
    return ids;
}

// The document's styles as stored: every record of the style and point files, the order and the
// current and default style.
std::string Styles(const Front& f) {
    std::string out;
    for (UInt file : {UInt(kBarStylesFile), UInt(kBarPointsFile)}) {
        for (UInt r = 1; r < 400; ++r)
            for (const auto& [key, bytes] : f.gantt.RecordBytes(file, r)) out += key + "=" + bytes + ";";
    }
    for (UInt id : Order(f.gantt.doc)) out += std::to_string(id) + ",";
    out += " current " + std::to_string(f.gantt.doc->getCurrentBarStyleId());
    out += " default " + std::to_string(f.gantt.doc->getDefaultBarStyleId());
    return out;
}

class FormatBarStylesTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        if (wUApp) wUApp->UApp_Set_ScrapType(cFormatBarStyles::kScrapKind, FOUR_CC("VPBS"));
        UScrap::DeclareType(FOUR_CC("VPBS"), {"application/x-vantrel-vpbs"});
    }
    void TearDown() override {
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }

    // Runs the dialog with step done while it shows, then the button (OK, Cancel or Apply and
    // Cancel) pressed; the dialog's answer.
    Long Run(const std::function<void(cFormatBarStyles&)>& step, std::vector<ULong> buttons) {
        mBackend.Then([step, buttons] {
            cFormatBarStyles* d = cFormatBarStyles::Shown();
            if (!d) {
                ADD_FAILURE() << "the dialog is not shown";
                return;
            }
            step(*d);
            for (ULong id : buttons) Press(*d, id);
        });
        return cFormatBarStyles::Show(2);
    }
    static void Press(cFormatBarStyles& d, ULong id) { Press(*d.mWindow, id); }
    static void Press(VADIZ::cDialogWindow& w, ULong id) {
        VADIZ::cPane* button = w.FindPaneByID(id);
        ASSERT_NE(button, nullptr) << id;
        w.HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
    }
    static constexpr ULong kOk = VADIZ::cDialogWindow::kOkButton;
    static constexpr ULong kCancel = VADIZ::cDialogWindow::kCancelButton;
    static constexpr ULong kApply = VADIZ::cDialogWindow::kApplyButton;
};

}  // namespace

// With no current style the last entry is selected; New after the third entry puts the new style
// fourth and selects it; Cancel takes it out of the document again, which is as before.
TEST_F(FormatBarStylesTest, NewAfterTheThirdEntryThenCancelLeavesTheDocumentAsItWas) {
    Front f;
    // The view model holds no current style (a document of an older version).
    f.gantt.doc->VPlnDB_SchedViewModel()->setCurrentBarStyleId(0);
    const std::string before = Styles(f);
    const std::vector<UInt> order = Order(f.gantt.doc);
    ASSERT_GE(order.size(), 5u);
    Long selected = 0, selectedAfterNew = 0;
    size_t countAfterNew = 0;
    UInt newId = 0;
    const Long result = Run(
        [&](cFormatBarStyles& d) {
            selected = d.mSelectedIndex;
            d.SelectBar(3);
            d.NewBarStyle();
            selectedAfterNew = d.mSelectedIndex;
            countAfterNew = d.mBarStyles.size();
            newId = d.mGraphBar.mStyleId;
        },
        {kCancel});
    EXPECT_EQ(result, 2);
    EXPECT_EQ(selected, Long(order.size()));
    EXPECT_EQ(selectedAfterNew, 4);
    EXPECT_EQ(countAfterNew, order.size() + 1);
    EXPECT_NE(newId, 0u);
    EXPECT_EQ(Styles(f), before);
}

// Apply keeps a new style: a Cancel after it takes nothing out.
TEST_F(FormatBarStylesTest, ANewStyleKeptByApplySurvivesCancel) {
    Front f;
    const size_t count = Order(f.gantt.doc).size();
    UInt newId = 0;
    Run(
        [&](cFormatBarStyles& d) {
            d.NewBarStyle();
            newId = d.mGraphBar.mStyleId;
        },
        {kApply, kCancel});
    const std::vector<UInt> after = Order(f.gantt.doc);
    EXPECT_EQ(after.size(), count + 1);
    EXPECT_NE(std::find(after.begin(), after.end(), newId), after.end());
}

// Deleting the current style and pressing OK makes the first entry current; the default style
// cannot be deleted.
TEST_F(FormatBarStylesTest, DeletingTheCurrentStyleMakesTheFirstCurrent) {
    Front f;
    const std::vector<UInt> order = Order(f.gantt.doc);
    ASSERT_GE(order.size(), 3u);
    f.gantt.doc->setCurrentBarStyleId(order[1]);
    bool defaultDeletable = true;
    const Long result = Run(
        [&](cFormatBarStyles& d) {
            for (size_t i = 0; i < d.mBarStyles.size(); ++i)
                if (Long(d.mBarStyles[i].mStyleId) == f.gantt.doc->getDefaultBarStyleId()) {
                    d.SelectBar(Long(i + 1));
                    d.ValidateHelperParent();
                    defaultDeletable = d.mDeleteBarStyleButton->IsEnabled();
                }
            d.SelectBar(2);
            d.DeleteBarStyle();
        },
        {kOk});
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(defaultDeletable);
    const std::vector<UInt> after = Order(f.gantt.doc);
    EXPECT_EQ(after.size(), order.size() - 1);
    EXPECT_EQ(std::find(after.begin(), after.end(), order[1]), after.end());
    EXPECT_EQ(f.gantt.doc->getCurrentBarStyleId(), after.front());
}

// Typed into the vertical offset, the revised bar stops at 127 (one byte of the record) while a
// start point takes 200; OK stores both.
TEST_F(FormatBarStylesTest, TypedVerticalOffsetsKeepToWhatTheRecordHolds) {
    Front f;
    Long revisedBar = 0, startPoint = 0;
    UInt id = 0;
    Run(
        [&](cFormatBarStyles& d) {
            id = d.mGraphBar.mStyleId;
            auto* spin = dynamic_cast<VADIZ::cSpinBox*>(d.mWindow->FindPaneByID(1026));
            ASSERT_NE(spin, nullptr);
            d.mGraphBar.mRevised.mShowAsLeaders = false;
            d.mCurrentType = cGraphBar::kRevised;
            d.mCurrentPart = cGraphBar::kBar;
            spin->SetInteger(200);
            d.mBarsTab->HandleSpinBoxModified(spin, 1026);
            d.mGraphBar.GetVerticalOffset(cGraphBar::kRevised, cGraphBar::kBar, revisedBar);
            d.mCurrentType = cGraphBar::kScheduled;
            d.mCurrentPart = cGraphBar::kStartPoint;
            spin->SetInteger(200);
            d.mBarsTab->HandleSpinBoxModified(spin, 1026);
            d.mGraphBar.GetVerticalOffset(cGraphBar::kScheduled, cGraphBar::kStartPoint, startPoint);
        },
        {kOk});
    EXPECT_EQ(revisedBar, 127);
    EXPECT_EQ(startPoint, 200);
    rBarStyle stored;
    ASSERT_TRUE(f.gantt.doc->VPlnDB_Get_BarStyle(id, &stored, false, false));
    EXPECT_EQ(int8_t(stored.header[3]), 127);
}

// A field shown on a start point is right-justified, on an end point left-justified and on the
// bar centred.
TEST_F(FormatBarStylesTest, AShownLabelIsJustifiedAwayFromItsPart) {
    Front f;
    std::vector<Int> justification;
    Run(
        [&](cFormatBarStyles& d) {
            cFormatBarStyles::cLabelsTab& page = *d.mScheduleLabelsTab;
            for (cGraphBar::ComponentPart part :
                 {cGraphBar::kStartPoint, cGraphBar::kEndPoint, cGraphBar::kBar}) {
                d.mCurrentType = cGraphBar::kScheduled;
                d.mCurrentPart = part;
                page.ValidateHelperParent();
                page.mHideListView->SetItemSelection(1, 1, true, false);
                page.ShowLabel();
                std::vector<cBarLabel> labels;
                page.GetLabelsList(labels);
                justification.push_back(labels.empty() ? 99 : labels.back().mTextInfo.hAlign);
            }
        },
        {kCancel});
    EXPECT_EQ(justification, (std::vector<Int>{1, -1, 0}));
}

// A clipboard stream of another format is refused with its alert and adds nothing.
TEST_F(FormatBarStylesTest, PastingAnotherFormatShowsTheAlertAndAddsNothing) {
    Front f;
    ScriptedPrompts prompts;
    const std::string junk(600, '\x07');
    ASSERT_TRUE(PUT_SCRAP(cFormatBarStyles::kScrapKind, junk.data(), Long(junk.size())));
    const size_t count = Order(f.gantt.doc).size();
    Run([](cFormatBarStyles& d) { d.PasteBarStyle(); }, {kOk});
    EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 30}}));
    EXPECT_EQ(Order(f.gantt.doc).size(), count);
}

// Copied from one document and pasted into another, a style arrives equal, its point symbols
// with it.
TEST_F(FormatBarStylesTest, CopyThenPasteIntoAnotherDocumentGivesAnEqualStyle) {
    UInt copiedId = 0;
    rBarStyle copied;
    std::string copiedBlock;
    {
        Front from;
        const std::vector<UInt> order = Order(from.gantt.doc);
        Run(
            [&](cFormatBarStyles& d) {
                d.SelectBar(2);
                copiedId = d.mGraphBar.mStyleId;
                d.CopyBarStyle();
            },
            {kCancel});
        ASSERT_TRUE(from.gantt.doc->VPlnDB_Get_BarStyle(copiedId, &copied, false, false));
        char block[kBarStyleBlockSize];
        rBarStyle_To_Block(copied, block);
        copiedBlock.assign(block + 24, block + 420);
    }
    Front to;
    const size_t count = Order(to.gantt.doc).size();
    UInt pastedId = 0;
    Run(
        [&](cFormatBarStyles& d) {
            d.PasteBarStyle();
            pastedId = d.mGraphBar.mStyleId;
        },
        {kOk});
    ASSERT_EQ(Order(to.gantt.doc).size(), count + 1);
    rBarStyle pasted;
    ASSERT_TRUE(to.gantt.doc->VPlnDB_Get_BarStyle(pastedId, &pasted, false, false));
    EXPECT_EQ(std::string(pasted.header, pasted.header + 23), std::string(copied.header, copied.header + 23));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(pasted.parts[k].startShape, copied.parts[k].startShape);
        EXPECT_EQ(pasted.parts[k].endShape, copied.parts[k].endShape);
        EXPECT_EQ(
            std::string(pasted.parts[k].bodyAppearance, pasted.parts[k].bodyAppearance + kBodyAppearanceSize),
            std::string(copied.parts[k].bodyAppearance,
                        copied.parts[k].bodyAppearance + kBodyAppearanceSize));
    }
    EXPECT_EQ(pasted.numDataDisp, copied.numDataDisp);
}

// At shrink factor 2 a part dragged 3 pixels moves 6 units; a label dragged past a vertical
// offset of 127 stops there.
TEST_F(FormatBarStylesTest, DragsMoveByTheScaleAndStopAtTheByteLimit) {
    Front f;
    Long moved = 0, label = 0;
    Run(
        [&](cFormatBarStyles& d) {
            d.mGraphBar.SetFillSize(cGraphBar::kScheduled, cGraphBar::kBar, 50);
            Int count = 0;
            d.mGraphBar.GetrGraphBar(cGraphBar::kScheduled, Rect{0, 0, 120, 404}, nullptr, nullptr, count);
            ASSERT_EQ(d.mGraphBar.ShrinkFactor(), 2);
            d.mCurrentType = cGraphBar::kScheduled;
            d.mCurrentPart = cGraphBar::kStartPoint;
            Long before = 0;
            d.mGraphBar.GetVerticalOffset(cGraphBar::kScheduled, cGraphBar::kStartPoint, before);
            d.DragPartBy(0, 3);
            d.mGraphBar.GetVerticalOffset(cGraphBar::kScheduled, cGraphBar::kStartPoint, moved);
            moved -= before;
            cFormatBarStyles::cLabelsTab& page = *d.mScheduleLabelsTab;
            d.mCurrentPart = cGraphBar::kBar;
            page.mHideListView->SetItemSelection(1, 1, true, false);
            page.ShowLabel();
            for (int i = 0; i < 10; ++i) d.DragLabelBy(page, 1, 0, 20);
            std::vector<cBarLabel> labels;
            page.GetLabelsList(labels);
            label = labels.empty() ? 0 : labels.front().mVerticalOffset;
        },
        {kCancel});
    EXPECT_EQ(moved, 6);
    EXPECT_EQ(label, 127);
}

// A style holds no more than 372 labels: the 372nd is taken, the 373rd refused.
TEST_F(FormatBarStylesTest, TheThreeHundredAndSeventyThirdLabelIsRefused) {
    Front f;
    std::vector<Long> counts;
    Run(
        [&](cFormatBarStyles& d) {
            const Long others = d.mGraphBar.LabelCount() - Long(d.mGraphBar.mLabels.size());
            std::vector<cBarLabel> many(size_t(cGraphBar::kMaxLabels - 1 - others));
            for (size_t i = 0; i < many.size(); ++i) many[i].mFieldID = Long(1000 + i);
            d.mGraphBar.mLabels = many;
            cFormatBarStyles::cLabelsTab& page = *d.mScheduleLabelsTab;
            d.mCurrentType = cGraphBar::kScheduled;
            d.mCurrentPart = cGraphBar::kBar;
            for (int i = 0; i < 2; ++i) {
                page.ValidateHelperParent();
                page.mHideListView->SetItemSelection(1, 1, true, false);
                page.ShowLabel();
                counts.push_back(d.mGraphBar.LabelCount());
            }
        },
        {kCancel});
    EXPECT_EQ(cGraphBar::kMaxLabels, 372);
    EXPECT_EQ(counts, (std::vector<Long>{372, 372}));
}

// A drag on the Alignment page, by the pointer: the bar's alignment offsets follow it.
TEST_F(FormatBarStylesTest, APointerDragInThePreviewMovesTheAlignment) {
    Front f;
    Int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
    mBackend.Then([&] {
        cFormatBarStyles* d = cFormatBarStyles::Shown();
        ASSERT_NE(d, nullptr);
        d->mTab->SetControlValue(4);
        d->ValidateHelperParent();
        h0 = d->mGraphBar.mAlignHorzOffset;
        v0 = d->mGraphBar.mAlignVertOffset;
        Int count = 0;
        const VADIZ::cSize size = d->mComponentCustom->GetFrameSize();
        const cGraphBarRecord r = d->mGraphBar.GetrGraphBar(
            d->PreviewType(), Rect{0, 0, Int(size.height), Int(size.width)}, nullptr, nullptr, count);
        const auto frame = VADIZ::ToPlatView(d->mComponentCustom->GetControlRef())->FrameInWindow();
        const double x = frame.origin.x + (r.bar.startX + r.bar.finishX) / 2.0,
                     y = frame.origin.y + r.bar.centreY;
        plat::Window* w = VADIZ::ToPlatWindow(d->mWindow->GetWindowRef());
        mBackend.Press(w, x, y);
        mBackend.Drag(w, x + 3, y - 2);
        mBackend.Drag(w, x + 5, y - 4);
        mBackend.Release(w, x + 5, y - 4);
        mBackend.Then([&, d] {
            h1 = d->mGraphBar.mAlignHorzOffset;
            v1 = d->mGraphBar.mAlignVertOffset;
            Press(*d, kCancel);
        });
    });
    cFormatBarStyles::Show(2);
    EXPECT_EQ(h1 - h0, 5);
    EXPECT_EQ(v1 - v0, 4);
}

// A closed triangle drawn in the point symbol editor is stored as four points, the first again
// at the end, and opens again as three points with Closed checked.
TEST_F(FormatBarStylesTest, AClosedPolygonSymbolIsStoredAndReopened) {
    Front f;
    using VADIZ::cPoint;
    const std::vector<cPoint> triangle{cPoint(-8, 8), cPoint(8, 8), cPoint(0, -8)};
    mBackend.Then([&] {
        cPointSetup* s = cPointSetup::Shown();
        ASSERT_NE(s, nullptr);
        s->mMode = cPointSetup::kPolygonMode;
        s->ValidateHelperParent();
        ASSERT_NE(s->mEditor, nullptr);
        s->mEditor->Load(triangle, true);
        Press(*s->mWindow, kOk);
    });
    const UInt id = cPointSetup::Show(f.gantt.doc, 0);
    ASSERT_NE(id, 0u);
    ASSERT_NE(id, cPointSetup::kDeleted);
    Int shape = 0;
    char* data = nullptr;
    Long offset = 0, size = 0;
    f.gantt.doc->VPlnDB_Get_BarPoint(id, nullptr, nullptr, true, &shape, &data, &offset, &size);
    EXPECT_EQ(shape, 1);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(cPointSetup::PolygonPoints(data + offset, size).size(), 4u);
    std::vector<cPoint> reopened;
    bool closedChecked = false;
    mBackend.Then([&] {
        cPointSetup* s = cPointSetup::Shown();
        ASSERT_NE(s, nullptr);
        reopened = s->mPoints;
        auto* box = dynamic_cast<VADIZ::cCheckBox*>(s->mWindow->FindPaneByID(cPointSetup::kClosedCheck));
        closedChecked = box && box->GetControlValue() == VADIZ::cStandardControl::kValueOn;
        Press(*s->mWindow, kCancel);
    });
    cPointSetup::Show(f.gantt.doc, Int(id));
    EXPECT_EQ(reopened, triangle);
    EXPECT_TRUE(closedChecked);
}

// A picture of 600 by 400 pixels is kept within 256 by 256, its proportions with it.
TEST_F(FormatBarStylesTest, APictureSymbolIsScaledIntoTheBox) {
    Front f;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 600, 400);
    std::vector<unsigned char> png;
    ASSERT_TRUE(ZOV::EncodePNG(surface, &png));
    cairo_surface_destroy(surface);
    auto image =
        ZOV::RetainPointer<ZOV::cLegacyImage>::Adopt(new ZOV::cLegacyImage(png.data(), ULong(png.size())));
    cPointSetup setup(f.gantt.doc, 0);
    ASSERT_TRUE(setup.TakePicture(image.get()));
    char* block = DATA_TO_HDL(setup.mData.data(), 0, Long(setup.mData.size()));
    const Rect frame = GET_PICT_RECT(block);
    DISP_HDL(block);
    EXPECT_EQ(frame.right - frame.left, 256);
    EXPECT_LE(frame.bottom - frame.top, 256);
    EXPECT_NEAR(frame.bottom - frame.top, 171, 1);
}
