// The outline-level styles of a column: levels grown with the defaults and trimmed back on OK,
// the panel's mixed fields over several levels, the table's round trip through the clipboard,
// a paste that cannot be read leaving the table as it was, and Cancel leaving the column's
// table untouched.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/clip/Scrap.h"
#include "core/stream/cExpRWBf.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/view/cColumnOutlineLevelStyles.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/PlatformTestSupport.h"
#include "ui/control/cControl.h"
#include "ui/list/cListView.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/outline/cColOLPrpMgr.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

// Some tests build the editor directly over the fixture's two-level table and call its methods,
// while Run opens the real dialog and plays a list of steps inside it. The editor works on a copy,
// reached through Table(), so what was edited can be told from what was written back. Tables are
// compared whole through the bytes of their stored block. Copy and paste go through the shared
// scrap, which the fixture empties after each test.
rTInfo OutlineTest_Defaults() { return Make_TInfo(3, 9, 0, -1, 0, cZOVColor::black); }
rTInfo OutlineTest_Sized(Int size) { return Make_TInfo(3, size, 0, -1, 0, cZOVColor::black); }

// The table's stored block.
std::string OutlineTest_Bytes(const cColOLPrpMgr* table) {
    auto* stream = new cExpRWBf;
    std::string bytes;
    // Each condition guards the next, and a failure leaves the string empty. The bytes are copied
    // out by length, so zeros inside the block survive, and before the release below gives up the
    // stream.
    if (INIT_NEW_RWBf(stream, 512, true, MachineType_Native) && stream->RWBf_Data() &&
        table->ColOLPrpMgr_ApndTo_RWBf(stream) == 0)
        bytes.assign(stream->RWBf_Data(), size_t(stream->RWBf_Length()));
    stream->release();
    return bytes;
}

class ColumnOutlineLevelStylesTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        InstallDialogsHosts();
        ASSERT_NE(wUApp, nullptr);
        // Kept so that TearDown can put the application's own type back; the setting outlives the
        // test.
        mScrapTypeBefore = wUApp->UApp_GetScrapType(cColumnOutlineLevelStyles::kScrapKind);
        // As the program's scrap table has it.
        wUApp->UApp_Set_ScrapType(cColumnOutlineLevelStyles::kScrapKind, FOUR_CC("OutC"));
        table = new cColOLPrpMgr;
        // Position 0 appends, so size 14 becomes level 1 and size 12 level 2. The tests below
        // count on these two sizes, both different from the defaults' 9.
        table->Add_ColOLPrp(0, OutlineTest_Sized(14));
        table->Add_ColOLPrp(0, OutlineTest_Sized(12));
    }
    void TearDown() override {
        // A block left by one test would otherwise be found by the next, and the unreadable-paste
        // test begins by expecting an empty clipboard.
        EMPTY_SCRAP();
        if (wUApp) wUApp->UApp_Set_ScrapType(cColumnOutlineLevelStyles::kScrapKind, mScrapTypeBefore);
        UninstallDialogsHosts();
        table->release();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    // Clicks the middle of the control's frame in the window. A failed ASSERT returns from this
    // function only, so the step that called it goes on.
    void ClickPane(ULong id) {
        cColumnOutlineLevelStyles* d = cColumnOutlineLevelStyles::Shown();
        ASSERT_NE(d, nullptr);
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(d->Window()->FindPaneByID(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* v = ToPlatView(control->GetControlRef());
        ASSERT_NE(v, nullptr) << id;
        const plat::HIRect r = v->FrameInWindow();
        mBackend.Click(ToPlatWindow(d->Window()->GetWindowRef()), r.origin.x + r.size.width / 2,
                       r.origin.y + r.size.height / 2);
    }
    using Steps = std::vector<std::function<void()>>;
    // The first step is queued before Show, because Show comes back only once the dialog has
    // closed. The last step therefore has to click OK or Cancel. ClearScript drops whatever was
    // not reached.
    void Run(Steps steps) {
        Chain(std::make_shared<Steps>(std::move(steps)), 0);
        cColumnOutlineLevelStyles::Show(table, OutlineTest_Defaults());
        mBackend.ClearScript();
        EXPECT_EQ(cColumnOutlineLevelStyles::Shown(), nullptr) << "the dialog closed";
    }
    // Queues one step at a time: with two steps, step 0 runs and then queues step 1, which queues
    // nothing more. If the dialog has closed too early, the ASSERT returns before the step runs
    // and the rest are not queued. The shared pointer keeps the steps alive between callbacks.
    void Chain(std::shared_ptr<Steps> steps, size_t i) {
        mBackend.Then([this, steps, i] {
            ASSERT_NE(cColumnOutlineLevelStyles::Shown(), nullptr) << "open at step " << i;
            (*steps)[i]();
            if (i + 1 < steps->size()) Chain(steps, i + 1);
        });
    }

    // Plays the column's own table. The fixture holds it from SetUp to the release in TearDown.
    cColOLPrpMgr* table = nullptr;
    ULong mScrapTypeBefore = 0;
};

// Trim takes default levels off the end until it meets one that differs or only level 1 is left.
// Sizes 12, 9, 11 keep all three, since level 3 differs and protects the default level 2 before
// it; a lone 9 keeps one level although it equals the defaults.
TEST_F(ColumnOutlineLevelStylesTest, OkTrimsTheTrailingDefaultLevelsAndKeepsLevelOne) {
    struct Case {
        const char* name;
        std::vector<Int> sizes;  // level n's size; 9 is the defaults'
        Long left;
    } cases[] = {
        {"level 2 changed, 3 to 64 default", {9, 11}, 2},
        {"all default", {9}, 1},
        {"a default level between changed ones stays", {12, 9, 11}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cColumnOutlineLevelStyles editor(table, OutlineTest_Defaults(), nullptr);
        // Called for its side effect: asking for a level past the end grows the copy, here up to
        // kLevels.
        for (Long n = 1; n <= cColumnOutlineLevelStyles::kLevels; ++n) editor.Level(n);
        ASSERT_EQ(editor.Table()->mNumLines, cColumnOutlineLevelStyles::kLevels);
        // Wipes the fixture's 14 and 12 first. Without this the case with the single size 9 would
        // still have 12 at level 2, and Trim would stop there with two levels instead of one.
        for (Long n = 1; n <= cColumnOutlineLevelStyles::kLevels; ++n)
            editor.Table()->Put_ColOLPrp(n, OutlineTest_Defaults());
        for (size_t i = 0; i < c.sizes.size(); ++i)
            editor.Table()->Put_ColOLPrp(Long(i + 1), OutlineTest_Sized(c.sizes[i]));
        editor.Trim();
        EXPECT_EQ(editor.Table()->mNumLines, c.left);
    }
}

TEST_F(ColumnOutlineLevelStylesTest, ALevelPastTheTableGrowsItWithTheDefaults) {
    cColumnOutlineLevelStyles editor(table, OutlineTest_Defaults(), nullptr);
    EXPECT_TRUE(EQUAL_TInfo(editor.Level(10), OutlineTest_Defaults()));
    EXPECT_EQ(editor.Table()->mNumLines, 10);
    EXPECT_EQ(table->mNumLines, 2) << "the column's table is not the one edited";
    // Levels 3 to 10 still equal the defaults, so these eight go, and level 2 with its size 12
    // stops the trimming.
    editor.Trim();
    EXPECT_EQ(editor.Table()->mNumLines, 2);
}

TEST_F(ColumnOutlineLevelStylesTest, TwoLevelsShowTheirDifferentSizesMixedAndBoldKeepsBothSizes) {
    cColumnOutlineLevelStyles editor(table, OutlineTest_Defaults(), nullptr);
    rTInfo panel = editor.PanelAttributes({1, 2});
    // The levels have 14 and 12, so the panel may show neither. The test leaves open which value
    // marks a mixed field; the font, 3 in both, comes through as it is.
    EXPECT_NE(panel.size, 14);
    EXPECT_NE(panel.size, 12);
    EXPECT_EQ(panel.font, 3);
    // Only the style is changed. The size goes back still marked as mixed, and ApplyPanel has to
    // leave such a field alone in each level.
    panel.style = 1;
    editor.ApplyPanel(panel, {1, 2});
    EXPECT_EQ(editor.Level(1).style, 1);
    EXPECT_EQ(editor.Level(2).style, 1);
    EXPECT_EQ(editor.Level(1).size, 14);
    EXPECT_EQ(editor.Level(2).size, 12);
}

TEST_F(ColumnOutlineLevelStylesTest, TheTableRoundTripsThroughTheClipboard) {
    cColumnOutlineLevelStyles from(table, OutlineTest_Defaults(), nullptr);
    // Grows the copy to five levels so that there is a level 5 to replace; levels 3 and 4 stay at
    // the defaults and travel inside the block.
    from.Level(5);
    from.Table()->Put_ColOLPrp(5, OutlineTest_Sized(20));
    ASSERT_TRUE(from.CopyOutLineStyle());
    ASSERT_TRUE(FIND_SCRAP(cColumnOutlineLevelStyles::kScrapKind));
    // Starts with no levels, so whatever the pasted table holds came from the clipboard.
    cColOLPrpMgr* other = new cColOLPrpMgr;
    cColumnOutlineLevelStyles into(other, OutlineTest_Defaults(), nullptr);
    ASSERT_TRUE(into.PasteOutLineStyle());
    EXPECT_EQ(OutlineTest_Bytes(into.Table()), OutlineTest_Bytes(from.Table()));
    EXPECT_EQ(into.Level(5).size, 20);
    other->release();
}

TEST_F(ColumnOutlineLevelStylesTest, APasteThatCannotBeReadLeavesTheTableAsItWas) {
    cColumnOutlineLevelStyles editor(table, OutlineTest_Defaults(), nullptr);
    const std::string before = OutlineTest_Bytes(editor.Table());
    // Nothing on the clipboard, then a block cut short, then a count the bytes cannot hold.
    EXPECT_FALSE(editor.PasteOutLineStyle());
    std::string whole = OutlineTest_Bytes(table);
    // The count still promises every level, but the last one's data ends five bytes early.
    std::string cut = whole.substr(0, whole.size() - 5);
    std::string counted = whole;
    counted[3] = char(0x7f);
    for (const std::string* bytes : {&cut, &counted}) {
        EMPTY_SCRAP();
        ASSERT_TRUE(PUT_SCRAP(cColumnOutlineLevelStyles::kScrapKind, bytes->data(), Long(bytes->size())));
        EXPECT_FALSE(editor.PasteOutLineStyle());
        // The bytes are compared as well as the result, because a paste that failed halfway could
        // have replaced some levels already.
        EXPECT_EQ(OutlineTest_Bytes(editor.Table()), before);
    }
}

TEST_F(ColumnOutlineLevelStylesTest, CancelAfterEditsAndAPasteLeavesTheColumnsTableUnchanged) {
    const std::string before = OutlineTest_Bytes(table);
    {
        // This editor changes only its own copy, so the clipboard gets a level 1 of size 30 while
        // the column's table keeps 14.
        cColumnOutlineLevelStyles source(table, OutlineTest_Defaults(), nullptr);
        source.Table()->Put_ColOLPrp(1, OutlineTest_Sized(30));
        ASSERT_TRUE(source.CopyOutLineStyle());
    }
    Run({[&] {
             cColumnOutlineLevelStyles* d = cColumnOutlineLevelStyles::Shown();
             // An edit before the paste gives Cancel both kinds of change to throw away.
             d->ApplyPanel(OutlineTest_Sized(18), {2});
             ClickPane(cColumnOutlineLevelStyles::kPasteButton);
         },
         [&] {
             EXPECT_EQ(cColumnOutlineLevelStyles::Shown()->Level(1).size, 30) << "the paste was taken";
             ClickPane(VADIZ::cDialogWindow::kCancelButton);
         }});
    EXPECT_EQ(OutlineTest_Bytes(table), before);
}

TEST_F(ColumnOutlineLevelStylesTest, OkWritesTheTrimmedCopyIntoTheColumnsTable) {
    Run({[&] {
        cColumnOutlineLevelStyles* d = cColumnOutlineLevelStyles::Shown();
        ASSERT_NE(d->mLevelList, nullptr);
        EXPECT_EQ(d->mLevelList->GetRowCount(), cColumnOutlineLevelStyles::kLevels);
        d->ApplyPanel(OutlineTest_Sized(18), {2});
        // Makes the copy reach well past level 2 with default levels, so the two lines expected
        // below show that OK trims before it writes.
        d->Level(40);
        ClickPane(VADIZ::cDialogWindow::kOkButton);
    }});
    ASSERT_EQ(table->mNumLines, 2);
    rTInfo second;
    ASSERT_TRUE(table->Get_ColOLPrp(2, second));
    EXPECT_EQ(second.size, 18);
}

}  // namespace
