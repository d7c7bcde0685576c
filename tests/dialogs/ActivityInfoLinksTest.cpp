#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "engine/links/rLink.h"
#include "support/GanttFixture.h"
#include "support/ScriptedPrompts.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cResourceParser.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

cVPlnDB* ActivityLinksTest_NewDocument() { return BUILD_VPlnDB(false); }
void ActivityLinksTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

std::string ActivityLinksTest_Utf8(const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The form's message of that index as the prompt host records it.
std::string ActivityLinksTest_Message(Long index) {
    std::unique_ptr<VADIZ::cDialogStrings> strings(VADIZ::cResourceManager::ReadDialogStrings(3350));
    const std::wstring text = strings ? strings->GetString(index) : std::wstring();
    return text.empty() ? "(no text " + std::to_string(index) + ")"
                        : "box " + ActivityLinksTest_Utf8(text) + "|";
}

// A, B and C linked finish-to-start A to B to C, with a text block's leader on B, then D (bar id
// 70000), E (bar id 4464, what 70000 is in 16 bits), and S, whose only bar is a summary bar; the
// form is on B.
class ActivityLinks : public testing::Test {
protected:
    void SetUp() override {
        // The form's messages come from its layout's dialog strings, read as the program reads them.
        VADIZ::RegisterUIElements();
        abc = fx.BuildABC();
        barD = fx.AddActivityWithBar(14, 16);
        barE = fx.AddActivityWithBar(17, 18);
        barS = fx.AddActivityWithBar(19, 20);
        fx.doc->VPlnDB_Set_BarBit(barS, kBarBit_Summary, true);
        const UInt bars[] = {abc.barA, abc.barB, abc.barC, barD, barE, barS};
        const Long ids[] = {1, 2, 3, 70000, 4464, 6};
        for (size_t i = 0; i < 6; ++i) fx.doc->DB_Set_Long(kBarsFile, 17, bars[i], ids[i]);
        fx.report->renumberRowIDField();
        fx.MakeEditor();
        fx.editor->SRE_VDate(false, false);
        form = std::make_unique<cActivityInfo>(fx.editor, abc.activityB, abc.barB, UInt(0), UInt(0));
    }
    void TearDown() override { form.reset(); }

    // The bar's successors as (bar, type, lag, lag calendar).
    std::vector<std::vector<Long>> Successors(UInt bar) {
        SuccessorsTable table;
        fx.doc->getSuccessorsTable(bar, table);
        std::vector<std::vector<Long>> out;
        for (Long i = 1; i <= table.mNumLines; ++i) {
            const rSuccLinkTL l = table.Line(i);
            out.push_back({l.bar, l.link.type, l.link.lag, l.link.lagCalendar});
        }
        return out;
    }
    Long RowOf(UInt bar) {
        UInt activity = 0;
        fx.doc->getBarActivityID(bar, activity);
        return fx.doc->getRowID(activity);
    }
    std::wstring Row(UInt bar) { return std::to_wstring(RowOf(bar)); }

    GanttFixture fx{ActivityLinksTest_NewDocument, ActivityLinksTest_CloseDocument};
    GanttFixture::ABC abc;
    UInt barD = 0, barE = 0, barS = 0;
    std::unique_ptr<cActivityInfo> form;
    ScriptedPrompts prompts;
};

TEST_F(ActivityLinks, ReadsBothSidesAndCountsNoLeaderAsAPredecessor) {
    // The text block's leader on B sits in B's predecessor table without being a link.
    PredecessorsTable preds;
    fx.doc->getPredecessorsTable(abc.barB, preds);
    ASSERT_EQ(preds.mNumLines, 2);
    EXPECT_EQ(form->GetPredLinkCount(), 1);
    EXPECT_EQ(form->GetSuccLinkCount(), 1);
    EXPECT_EQ(form->GetPredLinkString(1, cActivityInfo::kLinkBarID), L"1");
    EXPECT_EQ(form->GetPredLinkString(1, cActivityInfo::kLinkRowNumber), Row(abc.barA));
    EXPECT_EQ(form->GetSuccLinkString(1, cActivityInfo::kLinkBarID), L"3");
    EXPECT_EQ(form->GetSuccLinkString(1, cActivityInfo::kLinkLag), L"0.00");
    EXPECT_FALSE(form->GetSuccLinkString(1, cActivityInfo::kLinkTypeField).empty());
    // Past the last link: empty texts and Nil pieces.
    EXPECT_EQ(form->GetPredLinkString(2, cActivityInfo::kLinkBarID), L"");
    rSuccLinkTL succ;
    form->GetSuccLinkTLs(2, succ);
    EXPECT_EQ(succ.bar, NilUI);
}

// Every refusal shows its message and leaves every link as it was.
TEST_F(ActivityLinks, RefusesBadLinksEachWithItsMessage) {
    struct Case {
        const char* why;
        cActivityInfo::LinkType side;
        Long row;
        cActivityInfo::LinkFieldID field;
        std::wstring text;
        Long message;
    } cases[] = {
        {"the current bar's own row", cActivityInfo::kSuccessors, 2, cActivityInfo::kLinkRowNumber,
         Row(abc.barB), 4005},
        {"a bar already linked the other way", cActivityInfo::kSuccessors, 2, cActivityInfo::kLinkRowNumber,
         Row(abc.barA), 4006},
        {"a row whose first bar is a summary bar", cActivityInfo::kSuccessors, 2,
         cActivityInfo::kLinkRowNumber, Row(barS), 4010},
        {"a row without an activity", cActivityInfo::kSuccessors, 2, cActivityInfo::kLinkRowNumber, L"99",
         4007},
        {"an unknown bar id", cActivityInfo::kSuccessors, 2, cActivityInfo::kLinkBarID, L"999", 4004},
        {"a bar id that is no number", cActivityInfo::kPredecessors, 2, cActivityInfo::kLinkBarID, L"12x",
         4004},
        {"a bar id beyond 32 bits", cActivityInfo::kSuccessors, 2, cActivityInfo::kLinkBarID, L"4294971760",
         4004},
        {"a link type that is none of the four", cActivityInfo::kSuccessors, 1, cActivityInfo::kLinkTypeField,
         L"XX", 4001},
        {"a lag beyond 32 bits of minutes", cActivityInfo::kSuccessors, 1, cActivityInfo::kLinkLag,
         L"100000000", 4011},
    };
    const auto before = fx.DocumentRecords();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        prompts.shown.clear();
        if (c.side == cActivityInfo::kPredecessors)
            form->SetPredLinkString(c.row, c.field, c.text);
        else
            form->SetSuccLinkString(c.row, c.field, c.text);
        EXPECT_EQ(prompts.shown, std::vector<std::string>{ActivityLinksTest_Message(c.message)});
        EXPECT_EQ(GanttFixture::RecordsDiff(before, fx.DocumentRecords()), "");
    }
}

TEST_F(ActivityLinks, TypingARowOnTheEmptyRowLinksItsFirstBarAndEmptyingItRemovesTheLink) {
    form->SetSuccLinkString(2, cActivityInfo::kLinkRowNumber, Row(barD));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(Successors(abc.barB),
              (std::vector<std::vector<Long>>{{Long(abc.barC), 1, 0, 0}, {Long(barD), 1, 0, -4}}));
    EXPECT_EQ(form->GetSuccLinkCount(), 2);
    // The row the link already shows changes nothing; nor does the link duration.
    const auto linked = fx.DocumentRecords();
    form->SetSuccLinkString(2, cActivityInfo::kLinkRowNumber, Row(barD));
    form->SetSuccLinkString(2, cActivityInfo::kLinkDuration, L"5");
    EXPECT_EQ(GanttFixture::RecordsDiff(linked, fx.DocumentRecords()), "");
    form->SetSuccLinkString(2, cActivityInfo::kLinkRowNumber, L"");
    EXPECT_EQ(Successors(abc.barB), (std::vector<std::vector<Long>>{{Long(abc.barC), 1, 0, 0}}));
    // Emptying the empty row does nothing.
    form->SetSuccLinkString(2, cActivityInfo::kLinkRowNumber, L"");
    EXPECT_EQ(form->GetSuccLinkCount(), 1);
    EXPECT_TRUE(prompts.shown.empty());
}

// Bar ids are 32-bit: 70000 names D, never E, whose id is 70000 cut to 16 bits.
TEST_F(ActivityLinks, ABarIdIsReadWholeAndAnEmptiedOneRemovesTheLink) {
    form->SetSuccLinkString(2, cActivityInfo::kLinkBarID, L"70000");
    EXPECT_TRUE(prompts.shown.empty());
    ASSERT_EQ(form->GetSuccLinkCount(), 2);
    EXPECT_EQ(Successors(abc.barB)[1][0], Long(barD));
    EXPECT_EQ(form->GetSuccLinkString(2, cActivityInfo::kLinkBarID), L"70000");
    // Moving the successor end keeps the link's place and type.
    form->SetSuccLinkString(2, cActivityInfo::kLinkBarID, L"4464");
    EXPECT_EQ(Successors(abc.barB),
              (std::vector<std::vector<Long>>{{Long(abc.barC), 1, 0, 0}, {Long(barE), 1, 0, -4}}));
    form->SetSuccLinkString(2, cActivityInfo::kLinkBarID, L"");
    EXPECT_EQ(form->GetSuccLinkCount(), 1);
}

TEST_F(ActivityLinks, AnotherRowOnAPredecessorReplacesItKeepingTypeLagAndCalendar) {
    fx.editor->updateLink(abc.barA, abc.barB, kLink_StartToStart, 480, -3);
    form->SetPredLinkString(1, cActivityInfo::kLinkRowNumber, Row(barD));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(Successors(abc.barA).empty());
    EXPECT_EQ(Successors(barD), (std::vector<std::vector<Long>>{{Long(abc.barB), 2, 480, -3}}));
    EXPECT_EQ(form->GetPredLinkCount(), 1);
}

TEST_F(ActivityLinks, ChangesTypeAndLagOnlyWhenTheyDiffer) {
    cStr name;
    std::wstring ss;
    name.Str_Get_From_XML_StringCollection(ss, 666, 2, cStr::kXMLStrings);
    form->SetSuccLinkString(1, cActivityInfo::kLinkTypeField, ss);
    EXPECT_EQ(Successors(abc.barB)[0][1], 2);
    // Days are the fixture's unit: one day of the default calendar.
    form->SetSuccLinkString(1, cActivityInfo::kLinkLag, L"1");
    const Long lag = Successors(abc.barB)[0][2];
    EXPECT_GT(lag, 0);
    const auto set = fx.DocumentRecords();
    form->SetSuccLinkString(1, cActivityInfo::kLinkLag, L"");
    form->SetSuccLinkString(1, cActivityInfo::kLinkLag, L"soon");
    form->SetSuccLinkString(1, cActivityInfo::kLinkTypeField, L"");
    form->SetSuccLinkString(1, cActivityInfo::kLinkTypeField, ss);
    EXPECT_EQ(GanttFixture::RecordsDiff(set, fx.DocumentRecords()), "");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ActivityLinks, OffersEveryUnlinkedPlainBarAndLinksTheChosenOne) {
    VADIZ::cListViewItem item;
    item.mRow = 2;
    form->FillWithLinkBars(cActivityInfo::kSuccessors, item);
    // Not B itself, not A or C (linked), not S (a summary bar).
    ASSERT_EQ(item.mStrings.size(), 2u);
    EXPECT_EQ(item.mStrings[1].substr(0, 5), L"70000");
    EXPECT_EQ(item.mStrings[2].substr(0, 4), L"4464");
    EXPECT_EQ(item.mValue, 0);
    // On a link's row its own bar is offered and chosen.
    item.mRow = 1;
    form->FillWithLinkBars(cActivityInfo::kSuccessors, item);
    ASSERT_EQ(item.mStrings.size(), 3u);
    EXPECT_EQ(item.mText.substr(0, 1), L"3");
    EXPECT_EQ(item.mStrings[size_t(item.mValue)], item.mText);

    form->SetSuccLinkActivity(2, 0);
    EXPECT_EQ(form->GetSuccLinkCount(), 1);
    form->SetSuccLinkActivity(2, 2);
    EXPECT_EQ(Successors(abc.barB),
              (std::vector<std::vector<Long>>{{Long(abc.barC), 1, 0, 0}, {Long(barE), 1, 0, -4}}));
    form->SetPredLinkActivity(2, 1);
    EXPECT_EQ(Successors(barD), (std::vector<std::vector<Long>>{{Long(abc.barB), 1, 0, -4}}));
}

TEST_F(ActivityLinks, DeletesALinkAndGoesToALinkedBar) {
    EXPECT_TRUE(form->CanDoLinkAction(cActivityInfo::kSuccessors, 1));
    EXPECT_FALSE(form->CanDoLinkAction(cActivityInfo::kSuccessors, 2));
    form->DeleteLink(cActivityInfo::kSuccessors, 2);
    form->DeleteLink(cActivityInfo::kPredecessors, 1);
    EXPECT_EQ(form->GetPredLinkCount(), 0);
    EXPECT_TRUE(Successors(abc.barA).empty());
    form->DoLinkAction(cActivityInfo::kSuccessors, 1);
    EXPECT_EQ(form->GetPredLinkString(1, cActivityInfo::kLinkBarID), L"2");
    EXPECT_EQ(form->GetSuccLinkCount(), 0);
}

}  // namespace

namespace {

// A link that would close a loop is refused with 4008 and the link it was to replace stays.
TEST_F(ActivityLinks, ALinkThatClosesALoopIsRefusedAndTheOldOneKept) {
    ASSERT_TRUE(fx.editor->addLink(abc.barC, barD, kLink_FinishToStart, 0, -4));
    ASSERT_TRUE(fx.editor->addLink(barD, barE, kLink_FinishToStart, 0, -4));
    cActivityInfo onC(fx.editor, fx.doc->DB_Get_UInt(kBarsFile, kBarsFile, 27, abc.barC), abc.barC, UInt(0),
                      UInt(0));
    const auto before = fx.DocumentRecords();
    // C's predecessor B replaced by E, which C leads to.
    onC.SetPredLinkString(1, cActivityInfo::kLinkRowNumber, Row(barE));
    // B as a new successor of D would close B to C to D to B.
    cActivityInfo onD(fx.editor, fx.doc->DB_Get_UInt(kBarsFile, kBarsFile, 27, barD), barD, UInt(0), UInt(0));
    onD.SetSuccLinkString(2, cActivityInfo::kLinkRowNumber, Row(abc.barB));
    EXPECT_EQ(prompts.shown,
              (std::vector<std::string>{ActivityLinksTest_Message(4008), ActivityLinksTest_Message(4008)}));
    EXPECT_EQ(GanttFixture::RecordsDiff(before, fx.DocumentRecords()), "");
}

}  // namespace
