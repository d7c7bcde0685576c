// The outline code format dialog: its sample code, the separator pop-up both ways, the level
// table's empty row and deletion, and what OK does to the outline codes.
#include <gtest/gtest.h>

#include "FormatDialogsFixture.h"
#include "dialogs/format/cWBSFormat.h"
#include "document/outline/cWBSProp.h"
#include "ui/control/cEditText.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {

using formatdialogs::cDialogWindow;
using VADIZ::cListViewItem;

// The field of the activities file from which Code reads an activity's outline code.
constexpr UInt kCodeField = 16;

// The helpers call the dialog's list handlers directly with a cell item, so a test can name a row
// that a user could not click, such as one beyond the empty row.
class WBSFormatDialog : public formatdialogs::FormatDialogsTest {
protected:
    cSchedSRpt* Report() const { return dynamic_cast<cSchedSRpt*>(schedule->SRE_SRpt()); }
    bool Open(const std::function<void(cWBSFormat&, cDialogWindow*)>& steps, ULong button) {
        return Run<cWBSFormat>([&] { return ScheduleDialogs().ShowWBSFormat(*schedule); }, steps, button);
    }
    // Hands the handler a value with an empty text, as a choice in that cell. For the separator
    // column the value is the pop-up entry and not the character: 2 means "-".
    static void Set(cWBSFormat& d, cDialogWindow* w, Long row, Long column, Long value) {
        auto* list = Pane<VADIZ::cListView>(w, cWBSFormat::kLevelList);
        cListViewItem item(row, column, L"", value, cListViewItem::kColumnType);
        d.HandleListViewItemSet(list, cWBSFormat::kLevelList, item);
    }
    // Asks for a cell's value the way the list does when it draws. The handler writes the answer
    // into the item. The list passed is null, so the answer has to come from the row and column
    // alone.
    static Long Shown(cWBSFormat& d, Long row, Long column) {
        cListViewItem item(row, column, L"", 0, cListViewItem::kColumnType);
        d.HandleListViewItemGet(nullptr, cWBSFormat::kLevelList, item);
        return item.mValue;
    }
    std::string Code(UInt activity) { return gantt->Text(kActivitiesFile, kCodeField, activity); }
};

TEST(WBSFormatSeparators, EntriesAndSeparatorsMapBothWays) {
    // Entries count from 1 and the table from 0, so entry 4 is table[3], the slash.
    const wchar_t* table[] = {L".", L"-", L"+", L"/", L",", L":", L";", L"~", L"\\", L"|", L" "};
    for (Long entry = 1; entry <= 11; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(cWBSFormat::GetChar_FromSeperatorControlValue(entry), table[entry - 1]);
        EXPECT_EQ(cWBSFormat::GetSeperatorControlValue_FromChar(table[entry - 1]), entry);
    }
    // Whatever is not exactly one of the table's strings gives entry 1. ".." is there because it
    // starts with a listed separator and still must not be taken for a match of its own. The way
    // back is therefore not exact: "#" gives 1, and 1 gives ".".
    struct Odd {
        const wchar_t* separator;
        Long entry;
    } odd[] = {{L"#", 1}, {L"", 1}, {L"..", 1}};
    for (const Odd& o : odd) EXPECT_EQ(cWBSFormat::GetSeperatorControlValue_FromChar(o.separator), o.entry);
    // Both ends of the range are covered: 0 and -1 lie below the first entry, and 12 is just past
    // the eleventh.
    for (Long entry : {0L, 12L, -1L}) EXPECT_EQ(cWBSFormat::GetChar_FromSeperatorControlValue(entry), L".");
}

// The sample code follows the levels, their separators (none after the last) and the prefix.
TEST_F(WBSFormatDialog, ThePreviewShowsEachLevelsFirstValue) {
    struct Level {
        UInt sequence;
        const wchar_t* separator;
    };
    // Sequences 1, 2, 3 and 4 start with 1, A, a and I. In the first case the prefix P- is
    // followed by 1 and ".", A and "-", then I. The last level's "/" is dropped, which gives
    // "P-1.A-I". With no levels only the prefix is left.
    struct Case {
        const wchar_t* prefix;
        std::vector<Level> levels;
        const wchar_t* preview;
    } cases[] = {
        {L"P-", {{1, L"."}, {2, L"-"}, {4, L"/"}}, L"P-1.A-I"},
        {L"", {{3, L"+"}, {1, L" "}}, L"a+1"},
        {L"X", {}, L"X"},
        {L"", {{4, L"."}}, L"I"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(viewdialogs::Narrow(std::wstring(c.preview)));
        // The format is filled and set on the report before the dialog opens, because the dialog
        // works on a copy of it. The test does not delete it after handing it over.
        auto* format = new cWBSProp;
        format->setPrefix(c.prefix);
        for (const Level& l : c.levels) format->Add_WBSPropTblLn({l.sequence, ULong(MaxL), l.separator});
        Report()->SchedSRpt_Set_WBSProp(format);
        EXPECT_TRUE(Open(
            [&](cWBSFormat& d, cDialogWindow* w) {
                // The generated string and the text in the pane are checked separately, so a
                // correct string that never reaches the pane still fails.
                EXPECT_EQ(d.GeneratePreviewString(), c.preview);
                auto* text = Pane<VADIZ::cStaticText>(w, cWBSFormat::kPreviewText);
                ASSERT_NE(text, nullptr);
                std::wstring shown;
                text->GetDescriptor(shown);
                EXPECT_EQ(shown, c.preview);
                auto* list = Pane<VADIZ::cListView>(w, cWBSFormat::kLevelList);
                ASSERT_NE(list, nullptr);
                // One row more than there are levels, for the empty last row. A format without
                // levels shows exactly one row.
                EXPECT_EQ(list->GetRowCount(), Long(c.levels.size()) + 1);
            },
            kCancel));
    }
}

// The empty last row takes a change as a new default level; a row beyond it takes none; a
// delete removes the last level whatever row is chosen; a separator outside the table shows as
// entry 1 and stays until the row's separator is changed.
TEST_F(WBSFormatDialog, TheLevelTableGrowsFromItsEmptyRowAndShrinksFromItsEnd) {
    auto* format = new cWBSProp;
    for (UInt s : {1u, 2u, 4u}) format->Add_WBSPropTblLn({s, ULong(MaxL), L"#"});
    Report()->SchedSRpt_Set_WBSProp(format);
    EXPECT_TRUE(Open(
        [&](cWBSFormat& d, cDialogWindow* w) {
            cWBSProp* copy = d.WorkingCopy();
            EXPECT_EQ(Shown(d, 1, cWBSFormat::kSeparatorColumn), 1);
            // Row 2 shows entry 1 for its "#". Changing the length must not write that shown entry
            // back as ".".
            Set(d, w, 2, cWBSFormat::kLengthColumn, 1);
            std::wstring separator;
            copy->Get_Seperator(2, separator);
            EXPECT_EQ(separator, L"#");
            // With three levels, row 4 is the empty one. The change first makes a default level,
            // numbers with a "." separator, and then sets its length. Entry 4 of the length column
            // is stored as 3 and shows as 4 again, so here the entry is one more than the length.
            Set(d, w, 4, cWBSFormat::kLengthColumn, 4);
            ASSERT_EQ(copy->Num_WBSPropTblLns(), 4);
            EXPECT_EQ(copy->Get_Sequence(4), UInt(cWBSProp::kSeq_Numbers));
            EXPECT_EQ(copy->Get_Length(4), 3u);
            copy->Get_Seperator(4, separator);
            EXPECT_EQ(separator, L".");
            EXPECT_EQ(Shown(d, 4, cWBSFormat::kLengthColumn), 4);
            // There are four levels now, so row 5 is the empty one and row 6 lies beyond it. Row 5
            // is given 0, which chooses no sequence. Neither call may add a level.
            Set(d, w, 6, cWBSFormat::kSequenceColumn, 2);
            Set(d, w, 5, cWBSFormat::kSequenceColumn, 0);
            EXPECT_EQ(copy->Num_WBSPropTblLns(), 4);
            auto* list = Pane<VADIZ::cListView>(w, cWBSFormat::kLevelList);
            EXPECT_EQ(list->GetRowCount(), 5);
            cListViewItem first(1, 2, L"", 0, cListViewItem::kColumnType);
            // Row 1 is named both times, yet levels 4 and 3 go, as the sequences 1 and 2 left over
            // show.
            d.HandleListViewItemDelete(list, cWBSFormat::kLevelList, first);
            d.HandleListViewItemDelete(list, cWBSFormat::kLevelList, first);
            ASSERT_EQ(copy->Num_WBSPropTblLns(), 2);
            EXPECT_EQ(copy->Get_Sequence(1), 1u);
            EXPECT_EQ(copy->Get_Sequence(2), 2u);
            EXPECT_EQ(list->GetRowCount(), 3);
            // After a delete the selection sits on the empty row, here row 3, in the column of the
            // item that was passed.
            EXPECT_TRUE(list->IsItemSelected(3, 2));
            // An explicit choice does replace the "#". Level 1 now ends in "-", and level 2 is
            // last and shows no separator, so the preview reads "1-A".
            Set(d, w, 1, cWBSFormat::kSeparatorColumn, 2);
            copy->Get_Seperator(1, separator);
            EXPECT_EQ(separator, L"-");
            EXPECT_EQ(d.GeneratePreviewString(), L"1-A");
        },
        kCancel));
    // The working copy was down to two levels, so the three found here belong to the report's own
    // format.
    EXPECT_EQ(Report()->SchedSRpt_WBSProp()->Num_WBSPropTblLns(), 3) << "Cancel keeps the format";
}

// OK without a change keeps the format object and the codes; after a change it installs a copy
// and renumbers every activity.
TEST_F(WBSFormatDialog, OkRecomputesTheOutlineCodesOnlyAfterAChange) {
    // The codes are computed first and the modified flag is cleared afterwards. A flag found set
    // after the first dialog can then come only from that dialog.
    Report()->renumberRowIDField();
    Report()->updateWBS();
    doc->DB_Flag_Mod(false, nullptr);
    cWBSProp* before = Report()->SchedSRpt_WBSProp();
    const std::string codeB = Code(abc.activityB);
    ASSERT_FALSE(codeB.empty());
    EXPECT_TRUE(Open([](cWBSFormat& d, cDialogWindow*) { EXPECT_TRUE(d.Equal_WBSPropTbl()); }, kOk));
    // Compares the object itself and not its content: OK without a change must not even put an
    // equal copy in its place.
    EXPECT_EQ(Report()->SchedSRpt_WBSProp(), before);
    EXPECT_FALSE(doc->DB_Mod());
    EXPECT_TRUE(Open(
        [](cWBSFormat& d, cDialogWindow* w) {
            auto* prefix = Pane<VADIZ::cEditText>(w, cWBSFormat::kPrefixEdit);
            ASSERT_NE(prefix, nullptr);
            prefix->SetDescriptor(std::wstring(L"P-"));
            d.HandleEditTextModified(prefix, cWBSFormat::kPrefixEdit);
            EXPECT_FALSE(d.Equal_WBSPropTbl());
        },
        kOk));
    EXPECT_NE(Report()->SchedSRpt_WBSProp(), before);
    EXPECT_EQ(Report()->SchedSRpt_WBSProp()->prefix(), L"P-");
    // Only the prefix changed, so the new code is the old one with "P-" before it. This shows that
    // OK recomputed the stored codes as well as replacing the format.
    EXPECT_EQ(Code(abc.activityB), "P-" + codeB);
    EXPECT_TRUE(doc->DB_Mod());
}

}  // namespace
