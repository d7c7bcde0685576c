// The resource row format, headless over a resource editor whose document makes its resource
// rows as the program does: widths stored and shown, the graphs' section entries, two rows
// merged and written back, and the default record when no row is selected.
#include <gtest/gtest.h>

#include <functional>

#include "ViewDialogsFixture.h"
#include "core/platform/PlatformHosts.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/format/cFormatResourceRow.h"
#include "dialogs/format/cFormatResourceRowGraphTab.h"
#include "document/IResourceRowHost.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/InstallResourceViewHosts.h"
#include "views/resource/edit/IResourceEditHost.h"
#include "views/resource/row/cRsrcData.h"

namespace {

TEST(FormatResourceRowValues, LineWidthsAreStoredInHundredthsAndTheHairlineAsAQuarterPoint) {
    struct Case {
        Long chosen;
        Int stored;
    } cases[] = {{-1, 25}, {25, 25}, {1, 100}, {2, 200}, {0, NilI}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(cFormatResourceRow::LineSizeStored(c.chosen), c.stored);
        if (c.stored != NilI) {
            EXPECT_EQ(cFormatResourceRow::LineSizeStored(cFormatResourceRow::LineSizeShown(c.stored)),
                      c.stored);
        }
    }
    EXPECT_EQ(cFormatResourceRow::LineSizeShown(200), 2);
    EXPECT_EQ(cFormatResourceRow::LineSizeShown(25), 25) << "the hairline entry";
}

TEST(FormatResourceRowValues, TheSecondSectionEntryIsOver100OnPercentagesAndVacationOnHours) {
    using G = cFormatResourceRowGraphTab;
    struct Case {
        Long entry;
        Int graph, section;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {1, 2, 1}, {2, 2, 4}, {3, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " graph " << c.graph);
        EXPECT_EQ(G::SectionOfEntry(c.entry, c.graph), c.section);
        EXPECT_EQ(G::EntryOfSection(c.section), c.entry);
    }
}

class FormatResourceRowDialog : public viewdialogs::ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallResourceViewHosts();
        // The new document's default row was made before the resource view's rows could be.
        doc->VPlnDB_VDate_RsrcData_Fld();
        InstallDialogsHosts();
    }
    void TearDown() override {
        mBackend.ClearScript();
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
        ResourceRowHost_Set(nullptr);
        RsrcDataHost_Set(nullptr);
    }
    cRsrcData* Defaults() {
        return dynamic_cast<cRsrcData*>(doc->VPlnDB_Dflt_RecData(resourceReport->Rpt_FileID()));
    }
    cRsrcData* Row(Long line) { return ResourceEditor()->RsrcSRE_RsrcData(line); }
    void Run(const std::function<void(cFormatResourceRow&)>& steps, ULong button) {
        bool ran = false;
        Then([&, button] {
            cFormatResourceRow* d = cFormatResourceRow::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            steps(*d);
            Press(d->Window(), button);
        });
        ResourceEditHost_Get()->ShowFormatResourceRow(*ResourceEditor(), 1);
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
    }
};

TEST_F(FormatResourceRowDialog, TwoRowsShowTheirPageBreaksMixedAndOkWritesOnlyTheNewWidth) {
    resourceReport->addResource(L"Ann");
    resourceReport->addResource(L"Bob");
    cRsrcSRE* view = ResourceEditor();
    ASSERT_GE(resourceReport->SRpt_RecDisTbl_NumLines(), 2);
    ASSERT_TRUE(Row(1) && Row(2));
    Row(1)->RecData_Set_PageBreak(true);
    Row(2)->RecData_Set_PageBreak(false);
    view->SRE_Clear_Selection();
    for (Long line : {1, 2}) view->SRE_Flag_Item_Sel(kSel_Rows, true, false, rSelTL{line, 0, 0});
    Run(
        [](cFormatResourceRow& d) {
            EXPECT_EQ(d.Cache(1).mPageBreak, -1) << "mixed";
            d.SetBottomLineSize(1, 200);
        },
        kOk);
    EXPECT_TRUE(Row(1)->RecData_PageBreak());
    EXPECT_FALSE(Row(2)->RecData_PageBreak());
    EXPECT_EQ(Row(1)->RecData_BotLineWidth(), 200);
    EXPECT_EQ(Row(2)->RecData_BotLineWidth(), 200);

    Run([](cFormatResourceRow& d) { d.SetBottomLineSize(1, 25); }, kCancel);
    EXPECT_EQ(Row(1)->RecData_BotLineWidth(), 200) << "Cancel writes nothing";
}

TEST_F(FormatResourceRowDialog, WithNoRowSelectedTheDefaultRecordTakesOnlyTheChange) {
    ResourceEditor()->SRE_Clear_Selection();
    cRsrcData* defaults = Defaults();
    ASSERT_NE(defaults, nullptr);
    const rRsrcDataViewAttr hours = defaults->RsrcData_View_Attr(resourceReport, 2, 0);
    const Int rowHeight = defaults->RecData_LineHth();
    Run(
        [&](cFormatResourceRow& d) {
            EXPECT_EQ(d.Cache(3).mExpandedHeight, hours.mExpandedHeight) << "the default's, not zero";
            EXPECT_FALSE(d.IsDirty()) << "the default button starts disabled";
            d.SetBottomLineSize(3, 200);
            EXPECT_TRUE(d.IsDirty());
            Press(d.Window(), cFormatResourceRow::kDefaultButton);
            EXPECT_FALSE(d.IsDirty()) << "disabled again after use";
        },
        kCancel);
    const rRsrcDataViewAttr after = defaults->RsrcData_View_Attr(resourceReport, 2, 0);
    EXPECT_EQ(after.mBottomLineSize, 200);
    EXPECT_EQ(after.mExpandedHeight, hours.mExpandedHeight);
    EXPECT_EQ(after.mCompactedHeight, hours.mCompactedHeight);
    EXPECT_TRUE(after.mBackgroundColor == hours.mBackgroundColor);
    EXPECT_EQ(after.mUnder100.mPattern, hours.mUnder100.mPattern);
    EXPECT_EQ(defaults->RecData_LineHth(), rowHeight);
}

// Command held for the key being handled.
class FormatResourceRowTest_Command : public IInputHost {
public:
    FormatResourceRowTest_Command() : mOld(InputHost_Get()) { InputHost_Set(this); }
    ~FormatResourceRowTest_Command() override { InputHost_Set(mOld); }
    KeyModifiers CurrentEventModifiers() override {
        KeyModifiers m;
        m.command = true;
        return m;
    }
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override { *h = *v = 0; }

private:
    IInputHost* mOld;
};

TEST_F(FormatResourceRowDialog, CommandReturnOnResourceRowsOpensTheRowFormatOnItsDisplayTab) {
    resourceReport->addResource(L"Ann");
    cRsrcSRE* view = ResourceEditor();
    view->SRE_Clear_Selection();
    view->SRE_Flag_Item_Sel(kSel_Rows, true, false, rSelTL{1, 0, 0});
    bool opened = false;
    Then([&] {
        cFormatResourceRow* d = cFormatResourceRow::Shown();
        ASSERT_NE(d, nullptr);
        opened = true;
        EXPECT_EQ(d->GetHelpIndex(), cFormatResourceRow::kLayout + 1) << "the Display tab";
        Press(d->Window(), kCancel);
    });
    {
        FormatResourceRowTest_Command command;
        EXPECT_TRUE(view->Util_KeyDown(13));
    }
    mBackend.ClearScript();
    EXPECT_TRUE(opened);
    EXPECT_EQ(view->SRE_Sel_Type(), kSel_Rows);
}

}  // namespace
