// Editing the resource view in a real document-style window on an X server, with synthesized
// pointer and key events: 6 is typed into an allocation cell of the second resource (the
// document's work unit is hours) and entered with Return, the data-title context menu is opened
// through the platform's menus, and an assignment bar is dragged from sub-line 2 by two
// sub-lines. A screenshot of each step is left for the developer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DocumentWindowFixture.h"
#include "XServer.h"
#include "core/date/rMoment.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "engine/units/UnitsManager.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/layer/ScrollBarControlHost.h"
#include "platform/layer/TUtilView.h"
#include "support/PackageEnvironment.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScheduleChainHost.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/host/IMouseTrackingHost.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/menu/rContextMenu.h"
#include "viewengine/scroll/IScrollBarControl.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/resource/InstallResourceViewHosts.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// The platform's context menus, noting each menu shown before the platform shows it.
class ResourceEditingGui_Menus : public IContextMenuHost {
public:
    explicit ResourceEditingGui_Menus(IContextMenuHost* platform) : mPlatform(platform) {}
    bool IsShowContextualMenuEvent(const IPlatformEvent& event) override {
        return mPlatform->IsShowContextualMenuEvent(event);
    }
    ContextMenuChoice ContextualMenuSelect(const rContextMenu& menu, Point global, const cStr* helpTitle,
                                           const cStr* selectedText, Int* menuId, Int* item) override {
        items = menu.items.size();
        if (!menu.items.empty()) menu.items.front().title.Str_Get_UTF8string(firstItem);
        ++shown;
        const ContextMenuChoice choice =
            mPlatform->ContextualMenuSelect(menu, global, helpTitle, selectedText, menuId, item);
        ++closed;
        return choice;
    }
    bool LaunchHelpFile(const std::wstring& path) override { return mPlatform->LaunchHelpFile(path); }

    std::atomic<int> shown{0}, closed{0};
    std::atomic<size_t> items{0};
    std::string firstItem;

private:
    IContextMenuHost* mPlatform;
};

// The platform's pointer tracking with a step in between: once the pointer has rested during a
// drag (the loop's wait timed out twice after moves), the button is let go where it is.
class ResourceEditingGui_Pointer : public IMouseTrackingHost {
public:
    explicit ResourceEditingGui_Pointer(std::function<void()> release) : mRelease(std::move(release)) {
        mInner = MouseTrackingHost_Get();
        MouseTrackingHost_Set(this);
    }
    ~ResourceEditingGui_Pointer() override { MouseTrackingHost_Set(mInner); }
    MouseTrackingResult TrackMouseLocation(double timeout, Point* global, Long* error) override {
        const MouseTrackingResult r =
            mInner ? mInner->TrackMouseLocation(timeout, global, error) : MouseTrackingResult::kReleased;
        if (r == MouseTrackingResult::kMoved) ++moves;
        if (r == MouseTrackingResult::kTimedOut && moves > 0) ++rests;
        if (rests >= 2 && !released) {
            released = true;
            mRelease();
        }
        return r;
    }
    int moves = 0;
    int rests = 0;
    bool released = false;

private:
    IMouseTrackingHost* mInner = nullptr;
    std::function<void()> mRelease;
};

class ResourceEditingGui : public DocumentWindowFixture {
protected:
    ResourceEditingGui() : DocumentWindowFixture(1200, 700) {}

    void SetUpServices() override {
        mEnvironment.SetUp();
        ScrollBarControlHost_Set(&plat::ScrollBarControlHost::Shared());
    }
    void SetUp() override {
        DocumentWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        InstallViewEngineHosts();
        InstallPlatformHosts();
        InstallResourceViewHosts();
        mPlatformMenus = ContextMenuHost_Get();
        ASSERT_NE(mPlatformMenus, nullptr) << "the platform installs no context menus";
        mMenus = std::make_unique<ResourceEditingGui_Menus>(mPlatformMenus);
        ContextMenuHost_Set(mMenus.get());
    }
    void ReleaseContent() override {
        DISP_Obj(mEditor);
        if (mDoc && wDBMgr) wDBMgr->DBMgr_Close_DB(mDoc);
        mDoc = nullptr;
    }
    void TearDownHosts() override {
        ContextMenuHost_Set(mPlatformMenus);
        UninstallPlatformHosts();
    }
    void TearDownServices() override {
        ScrollBarControlHost_Set(nullptr);
        mEnvironment.TearDown();
    }

    // Ann with bars 1 to 3, Bob with all eight, Cy with none; bar n from day n to day n + 2 of
    // the days timeline, 8:00 to 17:00; every data line shown, the work unit hours.
    void BuildDocument() {
        mDoc = BUILD_VPlnDB(false);
        ASSERT_NE(mDoc, nullptr);
        mDoc->setWorkUnits(UnitsManager::kWorkHours);
        auto* schedule = dynamic_cast<cSchedSRpt*>(mDoc->DB_Rpt(1));
        mReport = dynamic_cast<cRsrcSRpt*>(mDoc->DB_Rpt(2));
        ASSERT_TRUE(schedule && mReport);
        // The recalculation is recorded, not run: the hand-made dates of the bars stay.
        mReport->VPlnSRpt_Set_RecalcEngines(&mEngines);
        schedule->VPlnSRpt_Set_RecalcEngines(&mEngines);
        schedule->SRpt_Set_SchedUnits(2);
        mReport->SRpt_Set_SchedUnits(2);
        const UInt ann = mReport->addResource(L"Ann");
        mBob = mReport->addResource(L"Bob");
        mReport->addResource(L"Cy");
        cAssignDB* store = mDoc->getAssignDB();
        const rMoment origin = schedule->SRpt_StartMom();
        for (Long n = 1; n <= 8; ++n) {
            const UInt activity = mDoc->DB_File(kActivitiesFile)->File_New_RecID();
            const UInt bar = mDoc->DB_File(kBarsFile)->File_New_RecID();
            mDoc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
            mDoc->DB_Set_Int(kBarsFile, 24, bar, 9);
            mDoc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
            const rMoment start(origin.day + n, 480), finish(origin.day + n + 2, 1020);
            mDoc->setScheduledStartMoment(bar, start);
            mDoc->setScheduledFinishMoment(bar, finish);
            Double d = 0.0;
            ScheduleEngineUtils::CalculateUnits(mDoc, bar, start, finish, d, mDoc->getDurationUnits());
            mDoc->setScheduledDuration(bar, d);
            mDoc->setRevisedDuration(bar, d);
            mDoc->setRevisedStartMoment(bar, start);
            mDoc->setRevisedFinishMoment(bar, finish);
            schedule->SRpt_Add_Record(activity, schedule->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
            // Full effort, the work laid out over the bar's working time.
            if (n <= 3) store->addAssignment(ann, bar, NilD, 1.0);
            store->addAssignment(mBob, bar, NilD, 1.0);
            store->performScheduleCalculations(bar);
        }
        for (Long id = cRsrcData::kPercentUsage; id <= cRsrcData::kAssignmentBars; ++id)
            mReport->RsrcSRpt_Show_RsrcDataLine(id);
        mReport->RsrcSRpt_VDate_RsrcData_Line_Hth();
    }
    Long LineOfBob() const {
        for (Long line = 1; line <= mReport->SRpt_RecDisTbl_NumLines(); ++line)
            if (mReport->SRpt_RecDisTbl_RecID(line) == mBob) return line;
        return 0;
    }
    cRsrcData* BobsRow() const { return mEditor->RsrcSRE_RsrcData(LineOfBob()); }
    cRsrcDataBars* BobsBars() const {
        cRsrcData* row = BobsRow();
        return row ? dynamic_cast<cRsrcDataBars*>(row->RsrcData_View(cRsrcData::kAssignmentBars)) : nullptr;
    }
    // Bob's bars in the order of his assignment table, which is the order of his sub-lines.
    std::vector<UInt> BobsOrder() const {
        std::vector<UInt> out;
        cRsrcDataBars* bars = BobsBars();
        for (Int k = 1; bars && k <= Int(bars->RsrcDataScrl_Num_SubLines(mEditor, mBob)); ++k)
            out.push_back(bars->RsrcDataBars_RecID_From_SubLineNum(mEditor, mBob, k));
        return out;
    }
    Rect BobsBarsLine() const {
        return BobsRow()->RsrcData_ScheduleCell_DataLine_Rect(mEditor, LineOfBob(),
                                                              mReport->RsrcSRpt_RsrcDataLNum_From_ID(3));
    }
    void DispatchUntil(const std::function<bool()>& done, int turns) {
        for (int i = 0; i < turns && !done(); ++i) DispatchOne();
    }
    // While the program tracks the menu, another connection takes the screenshot and closes the
    // menu with Escape.
    size_t ShootMenuAndClose(const std::function<void()>& open, const char* name) {
        std::atomic<bool> done{false};
        size_t colours = 0;
        std::thread watcher([&] {
            XServer x;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (mMenus->shown == 0 && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // The menu maps a moment after it is asked for.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
            colours =
                x.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name + ".png", kX, kY, 1000, 700);
            while (mMenus->shown > 0 && mMenus->closed == 0 && std::chrono::steady_clock::now() < until) {
                x.Key("Escape");
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
            done = true;
        });
        open();
        for (int i = 0; i < 2000 && !done; ++i) DispatchOne();
        watcher.join();
        return colours;
    }

    testsupport::PackageEnvironment mEnvironment;
    cScheduleChainHost mChain;
    cRecordingEngines mEngines{false};
    IContextMenuHost* mPlatformMenus = nullptr;
    std::unique_ptr<ResourceEditingGui_Menus> mMenus;
    cVPlnDB* mDoc = nullptr;
    cRsrcSRpt* mReport = nullptr;
    cRsrcSRE* mEditor = nullptr;
    UInt mBob = 0;
};

TEST_F(ResourceEditingGui, SixTypedIntoACellTheDataTitleMenuAndABarDraggedTwoSubLinesDown) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow(u"Resource Editing"));
    ASSERT_NO_FATAL_FAILURE(BuildDocument());
    mEditor = MakeResourceEditor(*mHost, mDoc, mReport);
    mChain.window = mDocumentWindow;
    mChain.shown = mEditor;
    const Long line = LineOfBob();
    ASSERT_GE(line, 1);
    // Bob's assignment bars expanded far enough to show his first sub-lines.
    mEditor->RsrcSRE_Flag_RsrcDataLine_Compacted(line, 3, false);
    BobsRow()->RsrcData_Set_DataLine_Height(cRsrcData::kAssignmentBars, 260);
    BobsRow()->RsrcData_VDate_Line_Hth(mReport);
    mReport->SRpt_Inval_LineTops();
    mHost->setCurrentUtil(mEditor);
    ShowAndWait("Resource Editing");
    ASSERT_NE(mX.FindTopLevel("Resource Editing"), 0u) << "the view's window is not on the screen";
    mEditor->SRE_VDate(true, true);
    Pump(20);
    EXPECT_GE(Screenshot("resource-editing-before"), 3u) << "the view's window is blank";
    cRsrcDataBars* bars = BobsBars();
    ASSERT_NE(bars, nullptr);
    const Rect dataLine = BobsBarsLine();

    // A click on a working period's allocation cell of sub-line 1 opens its editor and 6 is
    // typed over its text.
    UInt cell = 1;
    while (cell < 4 && !BobsRow()->RsrcData_SchedCell_Modifiable(mEditor, mBob, line, cell, 1)) ++cell;
    ASSERT_TRUE(BobsRow()->RsrcData_SchedCell_Modifiable(mEditor, mBob, line, cell, 1))
        << "the bar of sub-line 1 has no period with working time";
    const Rect r = bars->RsrcDataBars_Alloc_Rect(mEditor, mBob, cell, 1, dataLine);
    ASSERT_LT(r.left, r.right) << "allocation cells are not shown";
    const UInt bar1 = bars->RsrcDataBars_RecID_From_SubLineNum(mEditor, mBob, 1);
    cAssignment* assignment = mDoc->getAssignDB()->getAssignment(bar1, mBob);
    ASSERT_NE(assignment, nullptr);
    auto periodWork = [&] {
        cStr text;
        AssignmentUtils::GetAllocationString(assignment, mReport->SRpt_SchedUnits(), cell, text);
        return text.Str_Get_Double();
    };
    const Double workBefore = assignment->getWorkMinutes(), cellBefore = periodWork() * 60.0;
    mEngines.mCalls.clear();
    mX.Click(kX + (r.left + r.right) / 2, kY + (r.top + r.bottom) / 2);
    DispatchUntil([&] { return mEditor->SRE_Sel_Type() == 15 && mEditor->utilTE() != nullptr; }, 300);
    ASSERT_EQ(mEditor->SRE_Sel_Type(), 15) << "the click did not select the allocation cell";
    ASSERT_NE(mEditor->utilTE(), nullptr) << "the allocation cell has no editor";
    mX.Focus(mX.FindTopLevel("Resource Editing"));
    Pump(10);
    mEditor->utilTE()->TE_Set_Sel(0, 32000);
    mX.Key("6");
    cStr typed;
    DispatchUntil(
        [&] {
            if (cTE* te = mEditor->utilTE()) te->TE_Cpy_String(typed);
            return typed.Str_Get_Double() == 6.0;
        },
        300);
    EXPECT_EQ(typed.Str_Get_Double(), 6.0) << "the typed key did not reach the cell";
    Pump(10);
    EXPECT_GE(Screenshot("resource-editing-typing"), 3u);

    // Return finishes the cell's edit: the typed 6 is entered at once. The document counts work
    // in hours: 6 is 360 minutes of the period's work.
    const Double workEntered = workBefore - cellBefore + 360.0;
    mX.Key("Return");
    DispatchUntil([&] { return std::abs(assignment->getWorkMinutes() - workEntered) < 0.01; }, 300);
    EXPECT_NEAR(assignment->getWorkMinutes(), workEntered, 0.01) << "Return did not enter the typed 6";

    // A contextual click on the title of the assignment-bars line finishes any open edit, then
    // opens the data-title menu; item 1 names what it does to the expanded line.
    const Rect title =
        BobsRow()->RsrcData_TitleCell_DataLine_Rect(mEditor, line, mReport->RsrcSRpt_RsrcDataLNum_From_ID(3));
    const int tx = kX + title.left + 12, ty = kY + title.top + 6;
    const size_t colours = ShootMenuAndClose([&] { mX.RightClick(tx, ty); }, "resource-editing-title-menu");
    Pump(10);
    EXPECT_EQ(mMenus->shown.load(), 1) << "the contextual click opened no menu";
    EXPECT_EQ(mMenus->items.load(), 10u) << "the menu shown is not the data-title menu";
    cStr compact;
    compact.Str_Get_From_XML_StringCollection(805, 98, cStr::kXMLStrings);
    std::string compactText;
    compact.Str_Get_UTF8string(compactText);
    EXPECT_EQ(mMenus->firstItem, compactText);
    EXPECT_GE(colours, 3u);
    EXPECT_EQ(mDoc->getWorkUnits(), Long(UnitsManager::kWorkHours));
    EXPECT_NEAR(assignment->getWorkMinutes(), workEntered, 0.01);
    // Each finish of an open cell edit enters it; each entry recalculates in the same order.
    ASSERT_FALSE(mEngines.mCalls.empty()) << "the entry did not recalculate";
    for (size_t at = 0; at < mEngines.mCalls.size(); at += 5)
        EXPECT_EQ(mEngines.mCalls.substr(at, 5), "SBGCP") << mEngines.mCalls;
    mDoc->getAssignDB()->performScheduleCalculations(bar1);
    EXPECT_EQ(periodWork(), 6.0) << "the period's work is not 6 hours";
    mEditor->SRE_VDate(true, true);
    Pump(20);
    EXPECT_GE(Screenshot("resource-editing-entered"), 3u);

    // The bar of sub-line 2 pressed at its middle with Shift held, which lets it leave its
    // sub-line, and let go over the middle of sub-line 4: it ends on sub-line 4, the bars of 3
    // and 4 move up.
    const std::vector<UInt> before = BobsOrder();
    ASSERT_GE(before.size(), 4u);
    const Rect sub2 = bars->RsrcDataScrl_SubLineRect(mEditor, dataLine, 2, mBob);
    const Rect sub4 = bars->RsrcDataScrl_SubLineRect(mEditor, dataLine, 4, mBob);
    ASSERT_LT(sub4.bottom, dataLine.bottom) << "sub-line 4 is not on the screen";
    rGraphBar bar2;
    ASSERT_TRUE(bars->RsrcDataBars_Get_GraphBar(mEditor, mBob, sub2, 2, &bar2)) << "sub-line 2 has no bar";
    const int x0 = kX + (bar2.startX + bar2.finishX) / 2, y0 = kY + bar2.centreY;
    const int y1 = y0 + ((sub4.top + sub4.bottom) / 2 - (sub2.top + sub2.bottom) / 2);
    {
        ResourceEditingGui_Pointer pointer([&] {
            mX.Release(x0, y1);
            mX.HoldShift(false);
        });
        mX.HoldShift(true);
        mX.Press(x0, y0);
        for (int y = y0; y <= y1; y += 3) mX.Move(x0, y);
        mX.Move(x0, y1);
        for (int i = 0; i < 200 && !pointer.released; ++i) DispatchOne();
        EXPECT_TRUE(pointer.released) << "the drag loop did not see the pointer rest";
        if (!pointer.released) mX.HoldShift(false);
        DispatchUntil([&] { return BobsOrder() != before; }, 100);
    }
    const std::vector<UInt> after = BobsOrder();
    ASSERT_GE(after.size(), 4u);
    EXPECT_EQ(after[3], before[1]) << "the bar of sub-line 2 is not on sub-line 4";
    EXPECT_EQ(after[1], before[2]);
    EXPECT_EQ(after[2], before[3]);
    mEditor->SRE_VDate(true, true);
    Pump(20);
    EXPECT_GE(Screenshot("resource-editing-dragged"), 3u);
}

}  // namespace
