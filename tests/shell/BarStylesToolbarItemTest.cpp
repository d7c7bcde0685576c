#include "shell/toolbar/BarStylesToolbarItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "platform/controls/DrawnMenu.h"
#include "platform/controls/PopupButtonView.h"
#include "platform/controls/SegmentedControl.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/layer/IBarStyleSampleHost.h"
#include "platform/layer/ZOVFormatBarController.h"
#include "shell/toolbar/TToolbar.h"
#include "support/BuiltDialogs.h"
#include "support/GanttFixture.h"
#include "support/PackageEnvironment.h"
#include "support/ScheduleChainHost.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

cVPlnDB* BarStylesTest_NewDocument() { return BUILD_VPlnDB(false); }
void BarStylesTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

// The front window's side of the chain: the schedule view is displayed, the document is the
// fixture's, and the bar-styles dialog is counted instead of shown.
class BarStylesTest_Chain : public cScheduleChainHost {
public:
    cVPlnDB* documentDatabase(CommandHandler* w) override { return w && w == window ? document : nullptr; }
    void ShowFormatBarStyles() override { ++barStylesDialogs; }
    cVPlnDB* document = nullptr;
    int barStylesDialogs = 0;
};

class BarStylesTest_Window : public CommandHandler {};

// A bitmap to draw samples into, written under shell-drawings/ for a person to look at.
class BarStylesTest_Bitmap {
public:
    BarStylesTest_Bitmap(int width, int height)
        : mWidth(width), mHeight(height),
          mContext(ZOV::Rectangle(0, 0, float(width), float(height)), nullptr) {
        mContext.beginDrawing();
    }
    ZOV::DrawingContext& ctx() { return mContext; }
    void Take(const std::string& name) {
        auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(mContext.copyDrawnImage());
        auto* bitmap = static_cast<ZOV::cQuartzImage*>(image.get());
        mPixels.assign(size_t(mWidth * mHeight * 4), 0);
        for (int y = 0; y < mHeight; ++y)
            for (int x = 0; x < mWidth; ++x) bitmap->pixelAt(x, y, &mPixels[size_t((y * mWidth + x) * 4)]);
        std::filesystem::create_directories("shell-drawings");
        char* png = image->writeToDataObject();
        if (png) std::ofstream("shell-drawings/" + name + ".png", std::ios::binary).write(png, HDL_SIZE(png));
        DISP_HDL(png);
    }
    bool Painted(int x, int y) const {
        return x >= 0 && y >= 0 && x < mWidth && y < mHeight && mPixels[size_t((y * mWidth + x) * 4 + 3)] > 0;
    }
    // The rows of column x that are painted.
    std::vector<int> PaintedRows(int x) const {
        std::vector<int> rows;
        for (int y = 0; y < mHeight; ++y)
            if (Painted(x, y)) rows.push_back(y);
        return rows;
    }
    // Whether the pixel is red, light or dark, as a red bar's shading has it.
    bool Red(int x, int y) const {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return false;
        const unsigned char* bgra = &mPixels[size_t((y * mWidth + x) * 4)];
        return bgra[2] > 180 && bgra[2] > bgra[1] + 60 && bgra[2] > bgra[0] + 60;
    }
    long PaintedIn(int left, int top, int right, int bottom) const {
        long n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += Painted(x, y);
        return n;
    }

private:
    int mWidth, mHeight;
    ZOV::BitmapQuartzDrawingContext mContext;
    std::vector<unsigned char> mPixels;
};

// A document as the program makes it, its schedule view in front showing the ABC bars, and the
// bar-styles item on a toolbar of a headless window.
class BarStylesToolbarItemTest : public testing::Test {
protected:
    void SetUp() override {
        // The toolbar saves its configuration in the preferences of this test's own home.
        for (const char* var :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            mEnv.Set(var, mHome.str());
        plat::ResetEventLoop();
        mBackend.SetStarvedHandler([](const std::string&) {});
        plat::SetBackend(&mBackend);
        mEnvironment.SetUp();
        mFixture = std::make_unique<GanttFixture>(BarStylesTest_NewDocument, BarStylesTest_CloseDocument);
        ASSERT_NE(mFixture->doc, nullptr);
        mABC = mFixture->BuildABC();
        mFixture->host.window = &mWindowHandler;
        mChain.window = &mWindowHandler;
        mChain.shown = mFixture->editor;
        mChain.schedule = mFixture->editor;
        mChain.document = mFixture->doc;
        wDBMgr->DBMgr_Set_CurDB(mFixture->doc);

        // The item on a toolbar of a window, as a document window makes it.
        mWindow = plat::CreateNewWindow(plat::kDocumentWindowClass, 0, plat::HIRect{{0, 0}, {300, 120}});
        mToolbar = std::make_unique<TToolbar>(TToolbar::ApplicationToolbarIdentifier(), mWindow);
        const std::string identifier = TToolbar::ItemIdentifier(BarStylesToolbarItem::kSuffix);
        (void)TToolbarItem::RegisterItemClass(identifier, &BarStylesToolbarItem::Construct);
        plat::Toolbar* bar = mToolbar->GetToolbarRef();
        ASSERT_NE(bar, nullptr);
        bar->SetItemIdentifiers({identifier});
        // Whatever display an earlier toolbar of the identifier saved, the face shows.
        bar->SetDisplayMode(plat::kHIToolbarDisplayModeIconAndLabel);
        ASSERT_EQ(bar->Items().size(), 1u);
        mItem = dynamic_cast<BarStylesToolbarItem*>(TToolbarItem::FromToolbarItem(bar->Items().back()));
        ASSERT_NE(mItem, nullptr);
    }
    void TearDown() override {
        mToolbar.reset();
        if (mWindow) plat::DisposeWindow(mWindow);
        mFixture.reset();
        mEnvironment.TearDown();
        plat::ResetEventLoop();
        plat::SetBackend(nullptr);
    }

    cVPlnDB& Doc() { return *mFixture->doc; }
    cSchedSRE& Editor() { return *mFixture->editor; }
    IDocumentViewModel& Model(Long report) { return *Doc().VPlnDB_ViewModel(report); }
    UInt StyleOf(UInt bar) { return UInt(Doc().DB_Get_Int(kBarsFile, kBarsFile, 26, bar)); }
    void SetStyle(UInt bar, UInt style) { Doc().DB_Set_Int(kBarsFile, 26, bar, Int(style)); }
    std::vector<UInt> OrderedStyles() {
        std::vector<UInt> ids;
        const cVLT* order = Doc().VPlnDB_BarStyleOrdTbl();
        for (Long i = 1; order && i <= order->mNumLines; ++i) {
            UInt id = 0;
            order->Get_LData(i, &id);
            ids.push_back(id);
        }
        return ids;
    }
    // Selects the bars as items of the schedule view, in that order.
    void SelectBars(std::initializer_list<UInt> bars) {
        Editor().SRE_Set_Sel(0, 0, 0);
        for (UInt b : bars) {
            const Long line = b == mABC.barA   ? mFixture->LineOf(mABC.activityA)
                              : b == mABC.barB ? mFixture->LineOf(mABC.activityB)
                                               : mFixture->LineOf(mABC.activityC);
            mFixture->Select(kSel_Items, Item_SelTL(line, kBarsFile, b));
        }
    }
    // A new style made from the document's first bar style: its bar of the body height in the
    // colour, square end markers of the size (none for 0) moved up by the offset, no labels.
    UInt AddStyle(Int bodyHeight, const UInt rgb[3], Int pointSize = 0, Int pointVOffset = 0) {
        rBarStyle style;
        if (!Doc().VPlnDB_Get_BarStyle(Doc().VPlnDB_Get_First_BarStyleID(), &style, true, false)) return 0;
        style.numDataDisp = 0;
        style.dataDisp = nullptr;
        style.dataDispSize = 0;
        rCOMPONENTPARTDef& part = style.parts[0];
        rBar body = Bar_From_Block(part.bodyAppearance);
        body.height = bodyHeight;
        body.fillColor = cZOVColor(rgb[0], rgb[1], rgb[2], false);
        Bar_To_Block(body, part.bodyAppearance);
        for (Char* block : {part.startAppearance, part.endAppearance}) {
            rBarPoint p = BarPoint_From_Block(block);
            p.size = pointSize;
            p.vOffset = pointVOffset;
            p.fillPattern = 1;
            p.fillColor = cZOVColor(0, 0, 0, false);
            BarPoint_To_Block(p, block);
        }
        // Square markers: a bar point of the rectangle shape, at both ends.
        Int square = 0;
        for (UInt point = 1; point <= 100 && square == 0; ++point)
            if (Doc().DB_Get_Int(kBarPointsFile, kBarPointsFile, 1, point) == 3) square = Int(point);
        const Int points[6] = {square, square, -1, -1, -1, -1};
        return Doc().VPlnDB_Add_BarStyle(&style, points, 0, false);
    }

    testsupport::TempDir mHome{"vantrel-barstyles"};
    testsupport::EnvScope mEnv;
    testsupport::PackageEnvironment mEnvironment;
    plat::HeadlessBackend mBackend;
    BarStylesTest_Chain mChain;
    BarStylesTest_Window mWindowHandler;
    std::unique_ptr<GanttFixture> mFixture;
    GanttFixture::ABC mABC;
    plat::Window* mWindow = nullptr;
    std::unique_ptr<TToolbar> mToolbar;
    BarStylesToolbarItem* mItem = nullptr;
};

}  // namespace

// The menu as it opens: the dialog entry, a separator, then one drawn entry per style of the
// document's list in its order; a line with style id 0 makes no entry and takes no command
// number, and the entry of the schedule view model's current style carries the check mark.
TEST_F(BarStylesToolbarItemTest, MenuListsTheDocumentsStylesAndChecksTheCurrentOne) {
    cVLT* order = Doc().VPlnDB_BarStyleOrdTbl();
    ASSERT_GE(order->mNumLines, 3);
    const UInt zero = 0;
    order->Ins_LDataPtr(2, &zero);
    std::vector<UInt> styles = OrderedStyles();
    styles.erase(std::remove(styles.begin(), styles.end(), 0u), styles.end());
    Model(1).setCurrentBarStyleId(styles[1]);

    std::vector<MenuItem> items;
    mItem->getMenuItems(items);
    ASSERT_EQ(items.size(), styles.size() + 2);
    EXPECT_EQ(items[0].commandID, BarStylesToolbarItem::kEditBarStylesCommand);
    EXPECT_EQ(items[0].title, L"Edit Bar Styles...");
    EXPECT_FALSE(items[0].customDraw);
    EXPECT_TRUE(items[1].separator);
    for (size_t k = 0; k < styles.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "entry " << k);
        const MenuItem& entry = items[k + 2];
        EXPECT_EQ(entry.commandID, BarStylesToolbarItem::kFirstStyleCommand + k);
        EXPECT_TRUE(entry.customDraw);
        EXPECT_TRUE(entry.title.empty());
        EXPECT_EQ(mItem->StyleForCommand(entry.commandID), styles[k]);
        bool checked = false, enabled = false;
        EXPECT_EQ(mItem->updateCommand(entry.commandID, checked, enabled), plat::noErr);
        EXPECT_EQ(checked, k == 1);
        EXPECT_TRUE(enabled);
        Int width = 0, height = 0;
        EXPECT_EQ(mItem->getMenuItemWidth(entry.commandID, width), plat::noErr);
        EXPECT_EQ(mItem->getMenuItemHeight(entry.commandID, height), plat::noErr);
        EXPECT_EQ(width, 150);
        EXPECT_EQ(height, 27);
    }
    EXPECT_EQ(mItem->StyleForCommand(BarStylesToolbarItem::kFirstStyleCommand + styles.size()), 0u);

    // The item's own menu, as it is brought up to date when it opens.
    plat::MenuRef menu = mItem->GetItemMenu();
    ASSERT_NE(menu, nullptr);
    plat::UpdateMenuForOpening(menu);
    ASSERT_EQ(plat::CountMenuItems(menu), UInt(styles.size() + 2));
    for (UInt index = 1; index <= plat::CountMenuItems(menu); ++index) {
        SCOPED_TRACE(testing::Message() << "menu item " << index);
        EXPECT_EQ(bool(menu->Item(index)->attributes & plat::kMenuItemAttrCustomDraw), index > 2);
        EXPECT_EQ(plat::IsMenuItemChecked(menu, index), index == 4);
    }

    // Without a current document the menu is empty.
    wDBMgr->DBMgr_Set_CurDB(nullptr);
    mItem->getMenuItems(items);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(mItem->StyleForCommand(BarStylesToolbarItem::kFirstStyleCommand), 0u);
}

// Every command's state is handled: without a document the flags stay as they were; a style
// entry is enabled and marked only for the current style; the dialog's entry is enabled as
// Format > Bar Styles is (here the dialog is built); anything else is enabled, unmarked.
TEST_F(BarStylesToolbarItemTest, UpdateAnswersEveryCommand) {
    cBuiltDialogs built;
    std::vector<MenuItem> items;
    mItem->getMenuItems(items);
    const UInt first = mItem->StyleForCommand(31000), second = mItem->StyleForCommand(31001);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    Model(1).setCurrentBarStyleId(second);
    struct Case {
        ULong command;
        bool withDocument;
        bool checked, enabled;
    } cases[] = {
        {31000, true, false, true},
        {31001, true, true, true},
        {31999, true, false, true},
        {30002, true, false, true},
        {CommandID("quit"), true, false, true},
        {31001, false, true, false},
        {CommandID("quit"), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << (c.withDocument ? "" : " without a document"));
        wDBMgr->DBMgr_Set_CurDB(c.withDocument ? &Doc() : nullptr);
        // Preset the other way, so that a flag left alone shows; without a document they must
        // stay as they came.
        bool checked = c.withDocument ? !c.checked : true;
        bool enabled = c.withDocument ? !c.enabled : false;
        EXPECT_EQ(mItem->updateCommand(c.command, checked, enabled), plat::noErr);
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(enabled, c.enabled);
    }
}

// While the bar styles dialog is not built, its entry is disabled, as Format > Bar Styles is;
// the styles stay on.
TEST_F(BarStylesToolbarItemTest, TheDialogsEntryWaitsForTheDialog) {
    std::vector<MenuItem> items;
    mItem->getMenuItems(items);
    bool checked = true, enabled = true;
    EXPECT_EQ(mItem->updateCommand(BarStylesToolbarItem::kEditBarStylesCommand, checked, enabled),
              plat::noErr);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(checked);
    bool menuChecked = false, menuEnabled = true;
    mFixture->editor->updateCommand(CommandID("FDBS"), menuChecked, menuEnabled, nullptr);
    EXPECT_FALSE(menuEnabled);
    enabled = false;
    EXPECT_EQ(mItem->updateCommand(BarStylesToolbarItem::kFirstStyleCommand, checked, enabled), plat::noErr);
    EXPECT_TRUE(enabled);

    // The format bar's pop-up agrees: its first entry, the dialog's, is off until it is built.
    ZOVFormatBarController bar("ScheduleFormatBar", mFixture->editor);
    auto* popup = dynamic_cast<plat::PopupButtonView*>(bar.outlet("barStylesPopUp"));
    ASSERT_NE(popup, nullptr);
    bar.removeBarStylesCache();
    ASSERT_GT(plat::CountMenuItems(popup->Menu()), 2u);
    EXPECT_FALSE(plat::IsMenuItemEnabled(popup->Menu(), 1));
    EXPECT_TRUE(plat::IsMenuItemEnabled(popup->Menu(), 3));
    {
        cBuiltDialogs built;
        bar.updateFormatBarUI();
        EXPECT_TRUE(plat::IsMenuItemEnabled(popup->Menu(), 1));
        EXPECT_TRUE(mItem->updateCommand(BarStylesToolbarItem::kEditBarStylesCommand, checked, enabled) ==
                        plat::noErr &&
                    enabled);
    }
    bar.updateFormatBarUI();
    EXPECT_FALSE(plat::IsMenuItemEnabled(popup->Menu(), 1));
}

// A style taller than the sample is drawn at the largest odd height that fits, and end points
// offset far from the bar are pulled to within a third of the sample's height: nothing is
// painted outside the sample's rectangle.
TEST_F(BarStylesToolbarItemTest, SamplesFitTheirRectangle) {
    const UInt red[3] = {220, 30, 30}, blue[3] = {30, 30, 220};
    const UInt tall = AddStyle(40, red);
    const UInt offset = AddStyle(6, blue, 5, 30);
    const UInt fitting = AddStyle(7, blue);
    BarStylesTest_Bitmap bitmap(170, 120);
    const ZOV::Rectangle rows[] = {
        {10, 10, 160, 30},  // 20 high: 19 rows
        {10, 40, 160, 67},  // 27 high, a menu entry: 27 rows
        {10, 80, 160, 100},
    };
    BarStylesToolbarItem::drawBarStyle(bitmap.ctx(), tall, rows[0]);
    BarStylesToolbarItem::drawBarStyle(bitmap.ctx(), tall, rows[1]);
    BarStylesToolbarItem::drawBarStyle(bitmap.ctx(), offset, rows[2]);
    bitmap.Take("bar-styles-samples");

    const auto rowsIn = [&](const BarStylesTest_Bitmap& b, int top, int bottom) {
        std::vector<int> in;
        for (int y : b.PaintedRows(85))
            if (y >= top && y < bottom) in.push_back(y);
        return in;
    };
    const std::vector<int> small = rowsIn(bitmap, 10, 30);
    ASSERT_EQ(small.size(), 19u);
    EXPECT_EQ(small.front(), 10);
    EXPECT_EQ(small.back(), 28);
    EXPECT_EQ(rowsIn(bitmap, 40, 67).size(), 27u);
    // The ends: drawn in by 6 pixels and then by (width - 1) / 20 = 6 more.
    EXPECT_FALSE(bitmap.Painted(21, 20));
    EXPECT_TRUE(bitmap.Painted(22, 20));
    EXPECT_TRUE(bitmap.Painted(148, 20));
    EXPECT_FALSE(bitmap.Painted(149, 20));
    // The offset markers stay in their rectangle, the bar in its middle.
    EXPECT_GT(bitmap.PaintedIn(10, 80, 160, 100), 0);
    EXPECT_EQ(bitmap.PaintedIn(0, 67, 170, 80), 0);
    EXPECT_EQ(bitmap.PaintedIn(0, 100, 170, 120), 0);
    EXPECT_EQ(bitmap.PaintedIn(0, 0, 170, 10), 0);

    // A style that fits keeps its own height; a style the document lacks draws nothing.
    BarStylesTest_Bitmap other(170, 40);
    BarStylesToolbarItem::drawBarStyle(other.ctx(), fitting, ZOV::Rectangle(10, 10, 160, 30));
    BarStylesToolbarItem::drawBarStyle(other.ctx(), 999, ZOV::Rectangle(10, 0, 160, 40));
    other.Take("bar-styles-sample-fitting");
    EXPECT_EQ(rowsIn(other, 0, 40).size(), 7u);
}

// The format bar's bar-styles pop-up shows each style's sample through the sample host, drawn
// as the toolbar item draws it; without a host its style entries stay plain.
TEST_F(BarStylesToolbarItemTest, TheFormatBarsPopUpShowsTheSamples) {
    const UInt red[3] = {220, 30, 30};
    const UInt style = AddStyle(10, red);
    ASSERT_NE(style, 0u);
    class Samples : public IBarStyleSampleHost {
    public:
        void drawBarStyleSample(ZOV::DrawingContext& dc, UInt id, const ZOV::Rectangle& rect) override {
            BarStylesToolbarItem::drawBarStyle(dc, id, rect);
        }
    } samples;
    for (bool withHost : {true, false}) {
        SCOPED_TRACE(withHost ? "host" : "no host");
        BarStyleSampleHost_Set(withHost ? &samples : nullptr);
        ZOVFormatBarController bar("ScheduleFormatBar", mFixture->editor);
        auto* popup = dynamic_cast<plat::PopupButtonView*>(bar.outlet("barStylesPopUp"));
        ASSERT_NE(popup, nullptr);
        bar.removeBarStylesCache();
        UInt entry = 0;
        for (UInt i = 1; i <= plat::CountMenuItems(popup->Menu()); ++i) {
            ULong command = 0;
            plat::GetMenuItemCommandID(popup->Menu(), i, &command);
            if (i > 2 && command == style) entry = i;
        }
        ASSERT_NE(entry, 0u);
        EXPECT_EQ(plat::HasCustomDrawnItems(popup->Menu()), withHost);
        if (!withHost) continue;
        plat::DrawnMenu menu(popup->Menu(), nullptr);
        menu.Layout();
        const plat::HIRect r = menu.ItemBounds(entry);
        EXPECT_EQ(r.size.height, BarStylesToolbarItem::kMenuItemHeight);
        EXPECT_GE(r.size.width, plat::DrawnMenu::kMarkColumnWidth + BarStylesToolbarItem::kMenuItemWidth);
        BarStylesTest_Bitmap bitmap(int(menu.Size().width), int(menu.Size().height));
        menu.Draw(bitmap.ctx(), 0);
        bitmap.Take("format-bar-bar-styles-menu");
        // The bar's colour across the middle of the entry, inside its 6-pixel insets.
        const int y = int(r.origin.y + r.size.height / 2);
        const int left = int(r.origin.x + plat::DrawnMenu::kMarkColumnWidth);
        EXPECT_TRUE(bitmap.Red(left + 40, y));
        EXPECT_TRUE(bitmap.Red(left + 110, y));
        EXPECT_FALSE(bitmap.Red(left + 40, int(r.origin.y) + 1)) << "the bar is 10 high, centred";
    }
    BarStyleSampleHost_Set(nullptr);
}

// The face shows the style of the first bar of the schedule view's selection (which keeps its
// items in display order), else the schedule view model's current style; with no view in front
// it shows none.
TEST_F(BarStylesToolbarItemTest, FaceShowsTheFirstSelectedBarsStyle) {
    const std::vector<UInt> styles = OrderedStyles();
    ASSERT_GE(styles.size(), 5u);
    SetStyle(mABC.barA, styles[2]);
    SetStyle(mABC.barB, styles[3]);
    SetStyle(mABC.barC, styles[4]);
    Model(1).setCurrentBarStyleId(styles[1]);
    const auto on = [&](UInt activity, UInt kind, UInt id) {
        return Item_SelTL(mFixture->LineOf(activity), kind, id);
    };
    struct Case {
        const char* what;
        std::vector<rSelTL> selected;
        UInt shown;
    } cases[] = {
        {"A and B",
         {on(mABC.activityA, kBarsFile, mABC.barA), on(mABC.activityB, kBarsFile, mABC.barB)},
         styles[2]},
        {"C and B",
         {on(mABC.activityC, kBarsFile, mABC.barC), on(mABC.activityB, kBarsFile, mABC.barB)},
         styles[3]},
        {"a text block before B",
         {on(mABC.activityA, kTextBlocksFile, mABC.textBlock), on(mABC.activityB, kBarsFile, mABC.barB)},
         styles[3]},
        {"only a text block", {on(mABC.activityA, kTextBlocksFile, mABC.textBlock)}, styles[1]},
        {"nothing", {}, styles[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Editor().SRE_Set_Sel(0, 0, 0);
        for (const rSelTL& l : c.selected) mFixture->Select(kSel_Items, l);
        EXPECT_EQ(mItem->getSelectedBarStyle(), c.shown);
    }
    // A bar whose style is negative counts as none.
    SetStyle(mABC.barA, UInt(0xFFFF));
    SelectBars({mABC.barA, mABC.barB});
    EXPECT_EQ(mItem->getSelectedBarStyle(), styles[1]);
    // Whole rows selected: the model's style.
    SelectBars({});
    mChain.shown = nullptr;
    EXPECT_EQ(mItem->getSelectedBarStyle(), 0u);
}

// The face as the toolbar paints it: the sample of the selected bar's style inside the segment.
TEST_F(BarStylesToolbarItemTest, FaceIsPaintedInTheSegment) {
    const UInt colour[3] = {230, 0, 0};
    const UInt style = AddStyle(9, colour);
    SetStyle(mABC.barA, style);
    SelectBars({mABC.barA});
    mToolbar->Show(true);
    plat::View* face = mItem->GetCustomView();
    ASSERT_NE(face, nullptr);
    // One pushed segment, 100 wide, with the segment's command.
    auto* segment = dynamic_cast<plat::SegmentedControl*>(face);
    ASSERT_NE(segment, nullptr);
    ASSERT_EQ(segment->SegmentCount(), 1);
    EXPECT_EQ(segment->TagForSegment(0), BarStylesToolbarItem::kSegmentCommand);
    EXPECT_EQ(segment->SegmentAt(0).width, 100);
    EXPECT_EQ(segment->Mode(), plat::SegmentedControl::kMomentary);
    int width = 0, height = 0;
    const std::vector<uint32_t> pixels = mBackend.Pixels(mWindow, &width, &height);
    ASSERT_FALSE(pixels.empty());
    std::filesystem::create_directories("shell-drawings");
    mBackend.Snapshot(mWindow, "shell-drawings/bar-styles-face.png");
    const plat::HIRect f = face->FrameInWindow();
    long red = 0, outside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[size_t(y * width + x)];
            const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
            const bool isRed = r > g + 80 && r > b + 80;
            const bool inside = x >= f.origin.x && x < f.MaxX() - 15 && y >= f.origin.y && y < f.MaxY();
            (inside ? red : outside) += isRed;
        }
    EXPECT_GT(red, 300);
    EXPECT_EQ(outside, 0);
}

// A style entry applies its style to the selected bars and makes it the current style of both
// view models; without a view in front nothing happens. The dialog entry runs 'FDBS' and is
// then left to others; a command of no entry is not handled.
TEST_F(BarStylesToolbarItemTest, CommandsApplyStylesAndOpenTheDialog) {
    std::vector<MenuItem> items;
    mItem->getMenuItems(items);
    const ULong command = BarStylesToolbarItem::kFirstStyleCommand + 3;
    const UInt style = mItem->StyleForCommand(command);
    ASSERT_NE(style, 0u);
    ASSERT_NE(StyleOf(mABC.barA), style);
    SelectBars({mABC.barA, mABC.barC});

    mChain.shown = nullptr;
    EXPECT_EQ(mItem->executeCommand(command), plat::noErr);
    EXPECT_NE(StyleOf(mABC.barA), style);
    EXPECT_NE(Model(1).getCurrentBarStyleId(), style);

    mChain.shown = mFixture->editor;
    EXPECT_EQ(mItem->executeCommand(command), plat::noErr);
    EXPECT_EQ(StyleOf(mABC.barA), style);
    EXPECT_EQ(StyleOf(mABC.barC), style);
    EXPECT_NE(StyleOf(mABC.barB), style);
    EXPECT_EQ(Model(1).getCurrentBarStyleId(), style);
    EXPECT_EQ(Model(2).getCurrentBarStyleId(), style);

    EXPECT_EQ(mItem->executeCommand(BarStylesToolbarItem::kEditBarStylesCommand), plat::eventNotHandledErr);
    EXPECT_EQ(mChain.barStylesDialogs, 1);
    EXPECT_EQ(mItem->executeCommand(CommandID("quit")), plat::eventNotHandledErr);
    EXPECT_EQ(mChain.barStylesDialogs, 1);
}

// With the calendar view in front, the face shows the style its selected bars share (else the
// schedule view model's), and a chosen style goes onto the calendar's selected bars, after the
// advisory tip when the calendar keeps bar styles of its own.
TEST_F(BarStylesToolbarItemTest, TheCalendarViewInFrontHasItsOwnSelection) {
    ScriptedPrompts prompts;
    const std::vector<UInt> styles = OrderedStyles();
    ASSERT_GE(styles.size(), 4u);
    SetStyle(mABC.barA, styles[2]);
    SetStyle(mABC.barB, styles[3]);
    SetStyle(mABC.barC, styles[2]);
    Model(1).setCurrentBarStyleId(styles[1]);
    auto* calendar = new cCalendarView(mFixture->host, mFixture->editor);
    mChain.shown = calendar;
    ASSERT_EQ(cCalendarView::frontCalendarView(true), calendar);
    const auto select = [&](std::initializer_list<UInt> bars) {
        calendar->CalViewUtil_Set_Sel(cCalendarView::kSelNothing, false, nullptr);
        for (UInt bar : bars) {
            const cCalendarView::rSelTL line{Long(bar), 0};
            calendar->CalViewUtil_Set_Sel(cCalendarView::kSelBars, true, &line);
        }
    };
    select({mABC.barA, mABC.barC});
    EXPECT_EQ(mItem->getSelectedBarStyle(), styles[2]);
    select({mABC.barA, mABC.barB});
    EXPECT_EQ(mItem->getSelectedBarStyle(), styles[1]);
    select({});
    EXPECT_EQ(mItem->getSelectedBarStyle(), styles[1]);

    std::vector<MenuItem> items;
    mItem->getMenuItems(items);
    const ULong command = BarStylesToolbarItem::kFirstStyleCommand + 3;
    const UInt style = mItem->StyleForCommand(command);
    ASSERT_NE(style, 0u);
    for (Int mode : {Int(1), Int(2)}) {
        SCOPED_TRACE(testing::Message() << "bar-style mode " << mode);
        calendar->CalViewUtil_ActiveProps()->mBarStyleMode = mode;
        SetStyle(mABC.barA, styles[2]);
        prompts.shown.clear();
        select({mABC.barA});
        EXPECT_EQ(mItem->executeCommand(command), plat::noErr);
        EXPECT_EQ(StyleOf(mABC.barA), style);
        EXPECT_EQ(StyleOf(mABC.barB), styles[3]);
        EXPECT_EQ(Model(1).getCurrentBarStyleId(), style);
        EXPECT_EQ(prompts.Tips(), mode == 2 ? std::vector<Long>{138} : std::vector<Long>{});
    }
    // Cancel in the tip leaves the selected bars' style as it was, as the calendar's own command
    // does; the style chosen still becomes the current one.
    SetStyle(mABC.barA, styles[2]);
    Model(1).setCurrentBarStyleId(styles[1]);
    prompts.shown.clear();
    prompts.tipAnswers = {false};
    select({mABC.barA});
    EXPECT_EQ(mItem->executeCommand(command), plat::noErr);
    EXPECT_EQ(prompts.Tips(), std::vector<Long>{138});
    EXPECT_EQ(StyleOf(mABC.barA), styles[2]);
    EXPECT_EQ(Model(1).getCurrentBarStyleId(), style);
    mChain.shown = mFixture->editor;
    DISP_Obj(calendar);
}
