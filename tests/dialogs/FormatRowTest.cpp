// The row format and the outline level styles, headless over a schedule editor: the per-record
// write with mixed fields, heights over several rows, the buttons, and the outline styles'
// levels, merged values and their round trip through the clipboard.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ViewDialogsFixture.h"
#include "core/app/cUApp.h"
#include "core/clip/Scrap.h"
#include "core/stream/cExpRWBf.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/format/cFormatRow.h"
#include "dialogs/format/cFormatRowDisplayTab.h"
#include "dialogs/format/cOutlineLevelStyles.h"
#include "document/data/cActData.h"
#include "ui/control/cSpinBox.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"

namespace {

using VADIZ::cDialogWindow;

// Serializes an object so that tests can compare two states whole instead of field by field. The
// stream is flushed before its data and length are read. If the stream cannot be set up, or the
// append returns anything but 0, the result is an empty string.
std::string FormatRowTest_Bytes(cObj* obj) {
    cExpRWBf stream;
    std::string bytes;
    if (INIT_NEW_RWBf(&stream, 512, true, MachineType_Native) && obj->Obj_ApndTo_RWBf(&stream) == 0) {
        stream.RWBf_Flush_Blk();
        bytes.assign(stream.RWBf_Data(), size_t(stream.RWBf_Length()));
    }
    return bytes;
}

// Fixture for both dialogs. It registers the clipboard type the outline styles use, builds the
// gantt view, and keeps its editor and view model for the tests. Dialog steps are queued with Then
// and run while the dialog is open.
class FormatRowDialog : public viewdialogs::ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
        ASSERT_NE(wUApp, nullptr);
        // The application object outlives a single test, so the previous type is kept here and put
        // back in TearDown.
        mScrapTypeBefore = wUApp->UApp_GetScrapType(cOutlineLevelStyles::kScrapKind);
        wUApp->UApp_Set_ScrapType(cOutlineLevelStyles::kScrapKind, FOUR_CC("OutS"));
        gantt->BuildABC();
        schedule = gantt->editor;
        model = schedule->VPlnSRpt();
    }
    // Undoes SetUp in reverse: script, clipboard and scrap type go first, then the hosts, and the
    // base fixture last.
    void TearDown() override {
        mBackend.ClearScript();
        EMPTY_SCRAP();
        // TearDown runs even when the assertion in SetUp failed on a null wUApp, hence the check.
        if (wUApp) wUApp->UApp_Set_ScrapType(cOutlineLevelStyles::kScrapKind, mScrapTypeBefore);
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }
    // Replaces the selection rather than adding to it, so a test can call this repeatedly without
    // rows left over from an earlier call.
    void SelectRows(std::initializer_list<Long> lines) {
        schedule->SRE_Clear_Selection();
        for (Long line : lines) gantt->Select(kSel_Rows, rSelTL{line, 0, 0});
    }
    // Gives null when the record on the line is not a cActData.
    const cActData* Row(Long line) { return dynamic_cast<const cActData*>(model->VPlnSRpt_RecData(line)); }
    static cDialogWindow* WindowOf(VADIZ::cPaneHelper* c) {
        return c ? dynamic_cast<cDialogWindow*>(c->mHelperParent) : nullptr;
    }
    // Opens the row format through the schedule forms seam, runs the steps, then the button.
    void RunRowFormat(const std::function<void(cFormatRow&)>& steps, ULong button) {
        // Set only by the queued step. Without it a dialog that never opened would skip every
        // check in the steps and the test would still pass.
        bool ran = false;
        // Queued before the dialog is shown, because the step has to run while ShowFormatRow is
        // still in progress.
        Then([&, button] {
            cFormatRow* d = cFormatRow::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            steps(*d);
            Press(d->Window(), button);
        });
        ScheduleFormsHost_Get()->ShowFormatRow(*schedule, 1);
        // Drops a step that never ran; it holds references to locals of this call.
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
        EXPECT_EQ(cFormatRow::Shown(), nullptr);
    }

    cVPlnSRpt* model = nullptr;
    ULong mScrapTypeBefore = 0;
};

// Each case fills the working record, applies it to a fresh record and reads that back. The values
// expected for a field left alone are the fresh record's own: fill mode 1, pattern 1, summary
// option 2 and bar style 10.
TEST_F(FormatRowDialog, ThePerRecordWriteLeavesMixedFieldsAndOutlineStyledLooksAsTheyAre) {
    struct Case {
        const char* name;
        bool mixedWorking;  // every field of the working record mixed
        bool targetOnStyles;
        Int height, fill, pattern;
    } cases[] = {
        {"all set: every field written", false, false, 33, 3, 7},
        {"all mixed: nothing written", true, false, 20, 1, 1},
        {"a row on outline-level styles keeps its fill and line", false, true, 33, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cFormatRow d(nullptr, schedule);
        cActData& w = d.Working();
        if (c.mixedWorking) {
            // NilI in the working record means the selected rows differ in this field. The
            // qualified name calls the cRecData setter directly.
            w.cRecData::RecData_Set_LineHth(NilI, nullptr);
            w.ActData_Set_CollapsedLineHth(NilI);
            w.RecData_Set_BackColor(cZOVColor(true));
            w.RecData_Set_BotLineColor(cZOVColor(true));
            // The braced list needs one common pointer-to-member type, so only setters with the
            // same signature can join the loop.
            for (auto set : {&cRecData::RecData_Set_BackPattern, &cRecData::RecData_Set_ValueC,
                             &cRecData::RecData_Set_BotLineWidth, &cRecData::RecData_Set_BackMode,
                             &cRecData::RecData_Set_LineMode})
                (w.*set)(NilI);
            w.ActData_Set_MasterSumOption(NilI);
            w.SetSumBarStyle(NilUI);
            // Yes/no settings have no spare value to mean mixed, so the dialog keeps that state in
            // separate flags.
            d.mPageBreakMixed = d.mUseOutlineStylesMixed = true;
        } else {
            w.cRecData::RecData_Set_LineHth(33, nullptr);
            w.RecData_Set_BackMode(3);
            w.RecData_Set_BackPattern(7);
            w.RecData_Set_BackColor(cZOVColor::red);
            w.RecData_Set_PageBreak(true);
            w.ActData_Set_MasterSumOption(1);
            w.SetSumBarStyle(12);
            // Flag F puts the row on outline-level styles. In the third case the height still goes
            // from 20 to 33 and the summary fields are written, while fill mode and pattern stay
            // at 1.
            w.RecData_Set_FlagF(c.targetOnStyles);
        }
        auto* target = new cActData(20);
        Int after = 0, before = 0;
        // Also reports the record's height after and before the write: 33 and 20 when the height
        // is set, 20 and 20 when it is mixed.
        d.ApplySettingsToActData(target, &after, &before);
        EXPECT_EQ(before, 20);
        EXPECT_EQ(after, c.height);
        EXPECT_EQ(target->RecData_LineHth(), c.height);
        EXPECT_EQ(target->RecData_BackMode(), c.fill);
        EXPECT_EQ(target->RecData_BackPattern(), c.pattern);
        EXPECT_EQ(target->RecData_PageBreak(), !c.mixedWorking);
        EXPECT_EQ(target->ActData_MasterSumOption(), c.mixedWorking ? 2 : 1);
        EXPECT_EQ(target->SumBarStyle(), c.mixedWorking ? 10 : 12);
        target->release();
    }
}

// Heights 20 and 30 merge to NilI. OK without an edit must not flatten them to one value; typing
// 25 must write it to both rows.
TEST_F(FormatRowDialog, TwoHeightsStayUntilOneIsTypedAndZeroChangesNothing) {
    model->SRpt_Set_LineHth(1, 20, false);
    model->SRpt_Set_LineHth(2, 30, false);
    SelectRows({1, 2});
    RunRowFormat([](cFormatRow& d) { EXPECT_EQ(d.Working().RecData_LineHth(), NilI) << "mixed"; }, kOk);
    EXPECT_EQ(Row(1)->RecData_LineHth(), 20);
    EXPECT_EQ(Row(2)->RecData_LineHth(), 30);

    RunRowFormat(
        [](cFormatRow& d) {
            EXPECT_FALSE(d.Window()->IsDirty()) << "Apply starts disabled";
            auto* spin =
                dynamic_cast<VADIZ::cSpinBox*>(d.Window()->FindPaneByID(cFormatRowDisplayTab::kHeightSpin));
            ASSERT_NE(spin, nullptr);
            spin->SetInteger(0);
            // The modified message is sent by hand so that the tab's handler takes the spin box
            // value over into the working record.
            spin->HandleEvent(spin, VADIZ::kMsgSpinBoxModified, cFormatRowDisplayTab::kHeightSpin, nullptr);
            // The entry 0 is ignored and the height stays mixed, so pressing OK at this point
            // would still leave 20 and 30.
            EXPECT_EQ(d.Working().RecData_LineHth(), NilI) << "0 is no height";
            spin->SetInteger(25);
            spin->HandleEvent(spin, VADIZ::kMsgSpinBoxModified, cFormatRowDisplayTab::kHeightSpin, nullptr);
            EXPECT_TRUE(d.Window()->IsDirty()) << "the change enables Apply";
        },
        kOk);
    EXPECT_EQ(Row(1)->RecData_LineHth(), 25);
    EXPECT_EQ(Row(2)->RecData_LineHth(), 25);
}

TEST_F(FormatRowDialog, CancelWritesNothingAndTheDefaultButtonWritesTheDocumentDefault) {
    SelectRows({1});
    // The whole record is compared, so a change to any serialized field would show. The cast is
    // needed because the helper takes a non-const object.
    const std::string before = FormatRowTest_Bytes(const_cast<cActData*>(Row(1)));
    RunRowFormat([](cFormatRow& d) { d.Working().RecData_Set_BackPattern(9); }, kCancel);
    EXPECT_EQ(FormatRowTest_Bytes(const_cast<cActData*>(Row(1))), before);

    RunRowFormat(
        [](cFormatRow& d) {
            d.Working().ActData_Set_MasterSumOption(1);
            // The default is written when this button is pressed, not when the dialog closes, so
            // it survives the Cancel that follows.
            Press(d.Window(), cFormatRow::kDefaultButton);
        },
        kCancel);
    auto* defaults = dynamic_cast<cActData*>(doc->VPlnDB_Dflt_RecData(model->Rpt_FileID()));
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->ActData_MasterSumOption(), 1);
}

// ---- Outline level styles ----

TEST_F(FormatRowDialog, TwoLevelsOfDifferentFillsShowNoColourAndRedSetsBoth) {
    cOutlineLevelStyles d(schedule, model, model->VPlnSRpt_OutLnLvPrpMgr());
    // Taken before the edits below, to find a level later that neither the table nor this test has
    // touched.
    const Long before = d.Working()->mNumLines;
    ASSERT_TRUE(d.ChangeLevels({2}, [](cOutLnLvPrp& s) { s.RecData_Set_BackColor(cZOVColor::blue); }));
    ASSERT_TRUE(d.ChangeLevels({3}, [](cOutLnLvPrp& s) { s.RecData_Set_BackColor(cZOVColor::green); }));
    // Blue and green differ, so the merged fill is null, while a field equal on both levels keeps
    // its value.
    EXPECT_TRUE(d.MergedStyle({2, 3}).fillColor.IsNull());
    EXPECT_EQ(d.MergedStyle({2, 3}).lineWidth, d.MergedStyle({2}).lineWidth) << "shared fields stay";
    d.ChangeLevels({2, 3}, [](cOutLnLvPrp& s) { s.RecData_Set_BackColor(cZOVColor::red); });
    EXPECT_TRUE(d.MergedStyle({2, 3}).fillColor == cZOVColor::red);
    EXPECT_FALSE(d.ChangeLevels({}, [](cOutLnLvPrp&) {})) << "no level selected";
    // A level that never had a style shows the defaults and has no entry.
    const Long untouched = std::max<Long>(before, 3) + 1;
    EXPECT_EQ(d.Working()->Get_OutLnLvPrp(untouched), nullptr);
    EXPECT_EQ(d.MergedStyle({untouched}).lineWidth, 25);
    EXPECT_EQ(d.MergedStyle({untouched}).fillKind, 1);
}

TEST_F(FormatRowDialog, OutlineStylesOfAll64LevelsCopyAndPasteIntoAnotherTable) {
    cOutlineLevelStyles from(schedule, model, model->VPlnSRpt_OutLnLvPrpMgr());
    for (Long level = 1; level <= cOutlineLevelStyles::kLevels; ++level)
        from.ChangeLevels({level}, [level](cOutLnLvPrp& s) {
            // Each level gets its own number as pattern, so a level lost or shifted by the round
            // trip is noticed.
            s.RecData_Set_BackPattern(Int(level));
            s.RecData_Set_BackMode(2);
        });
    ASSERT_TRUE(from.CopyOutLineStyle());
    ASSERT_TRUE(FIND_SCRAP(cOutlineLevelStyles::kScrapKind));

    auto* other = new cOutLnLvPrpMgr;
    {
        cOutlineLevelStyles into(schedule, model, other);
        ASSERT_TRUE(into.PasteOutLineStyle());
        // The paste is checked in the working table first; the loop below then checks what Apply
        // stored in the target table.
        EXPECT_EQ(FormatRowTest_Bytes(into.Working()), FormatRowTest_Bytes(from.Working()));
        ASSERT_TRUE(into.HandleApplyButtonClick());
    }
    for (Long level = 1; level <= cOutlineLevelStyles::kLevels; ++level) {
        ASSERT_NE(other->Get_OutLnLvPrp(level), nullptr) << level;
        EXPECT_EQ(other->Get_OutLnLvPrp(level)->RecData_BackPattern(), level);
    }
    other->release();
}

TEST_F(FormatRowDialog, APasteOfAnotherRecordOrACutOneChangesNothing) {
    cOutlineLevelStyles d(schedule, model, model->VPlnSRpt_OutLnLvPrpMgr());
    d.ChangeLevels({1}, [](cOutLnLvPrp& s) { s.RecData_Set_BackPattern(5); });
    const std::string before = FormatRowTest_Bytes(d.Working());
    auto* style = new cOutLnLvPrp;  // tag 715, not the table's 716
    const std::string wrongTag = FormatRowTest_Bytes(style);
    style->release();
    // Half of a valid stream begins like a real table but ends early, so the paste must fail
    // without leaving the working table partly replaced.
    const std::string cut = before.substr(0, before.size() / 2);
    for (const std::string* bytes : {&wrongTag, &cut}) {
        EMPTY_SCRAP();
        // Has to succeed, otherwise the paste below would be refused for want of data and not
        // because of its content.
        ASSERT_TRUE(PUT_SCRAP(cOutlineLevelStyles::kScrapKind, bytes->data(), Long(bytes->size())));
        EXPECT_FALSE(d.PasteOutLineStyle());
        EXPECT_EQ(FormatRowTest_Bytes(d.Working()), before);
    }
}

TEST_F(FormatRowDialog, OutlineStylesCancelAfterPasteLeavesTheViewModelAndOkStoresIt) {
    cOutLnLvPrpMgr* table = model->VPlnSRpt_OutLnLvPrpMgr();
    ASSERT_NE(table, nullptr);
    {
        auto* source = new cOutLnLvPrpMgr;
        cOutlineLevelStyles copy(schedule, model, source);
        copy.ChangeLevels({4}, [](cOutLnLvPrp& s) { s.RecData_Set_BackPattern(44); });
        ASSERT_TRUE(copy.CopyOutLineStyle());
        source->release();
    }
    const std::string before = FormatRowTest_Bytes(table);
    // Cancel comes first, while the table still equals the saved bytes; OK then changes it. Both
    // rounds paste the same clipboard content.
    for (ULong button : {kCancel, kOk}) {
        bool ran = false;
        Then([&, button] {
            cOutlineLevelStyles* d = cOutlineLevelStyles::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            Press(d->Window(), cOutlineLevelStyles::kPasteButton);
            // Shows that the paste reached the working table, so the Cancel round really discards
            // a change.
            EXPECT_EQ(d->Working()->Get_OutLnLvPrp(4)->RecData_BackPattern(), 44);
            Press(d->Window(), button);
        });
        cOutlineLevelStyles::Show(schedule);
        mBackend.ClearScript();
        ASSERT_TRUE(ran);
        if (button == kCancel) {
            EXPECT_EQ(FormatRowTest_Bytes(table), before);
        }
    }
    ASSERT_NE(table->Get_OutLnLvPrp(4), nullptr);
    EXPECT_EQ(table->Get_OutLnLvPrp(4)->RecData_BackPattern(), 44);
}

}  // namespace
