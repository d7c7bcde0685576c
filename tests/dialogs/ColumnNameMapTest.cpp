// The column name map run headless on a new document's schedule view: a renamed column shows its
// name beside its default name, the kind column tells bars from activities, and typing in a
// cell changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewDialogsFixture.h"
#include "database/field/cFld.h"
#include "dialogs/view/cColumnNameMap.h"
#include "ui/control/cPopUpMenu.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// The expected names are read from the open schedule's report before the dialog opens, and the
// dialog's cells from a callback queued with Then, which runs while Show has the dialog up. That
// callback copies the cells into local strings, tries one edit and presses OK. Most checks on the
// copies wait until Show has returned.
class ColumnNameMapTest : public viewdialogs::ViewDialogsTest {};

TEST_F(ColumnNameMapTest, ARenamedColumnShowsBothNamesAndTypingChangesNothing) {
    cVPlnSRpt* report = schedule->VPlnSRpt();
    // The first bar column and the first activity column of the view, renamed.
    UInt barColumn = 0, activityColumn = 0;
    for (Long c = 1; c <= report->SRpt_ColTbl()->mNumLines; ++c) {
        UInt file = 0, field = 0;
        report->SRpt_ColID_FileID_FldID(UInt(c), &file, &field);
        // A column with no field behind it, or with a field of category 0, is passed over, so
        // neither chosen column can be one of these.
        if (!doc->DB_Fld(file, field) || doc->getFieldCategory(file, field) == 0) continue;
        // Zero means not found yet, as column numbers start at 1; the first match is kept. File 1
        // is the bar side, and a field of another file counts as an activity.
        if (file == 1 && !barColumn) barColumn = UInt(c);
        if (file != 1 && !activityColumn) activityColumn = UInt(c);
    }
    ASSERT_TRUE(barColumn && activityColumn);
    std::vector<std::string> defaults;
    for (UInt c : {barColumn, activityColumn}) {
        UInt file = 0, field = 0;
        report->SRpt_ColID_FileID_FldID(c, &file, &field);
        cFld* fld = doc->DB_Fld(file, field);
        cStr name;
        // Read before the rename. The bar goes first, so defaults[0] is the bar's and defaults[1]
        // the activity's.
        fld->Fld_Cpy_Default_Name(&name);
        defaults.push_back(viewdialogs::Narrow(name));
        const cStr renamed(c == barColumn ? "Renamed bar" : "Renamed activity");
        fld->Fld_Set_Name(&renamed);
    }
    // Clears the modified flag after the renames, so that the DB_Mod check at the end speaks for
    // the dialog alone.
    doc->DB_Flag_Mod(false, nullptr);
    std::vector<std::vector<std::string>> rows;
    std::string firstKind;
    Then([&] {
        cColumnNameMap& map = *cColumnNameMap::Shown();
        auto* popup =
            dynamic_cast<VADIZ::cPopUpMenu*>(map.Window()->FindPaneByID(cColumnNameMap::kKindPopUp));
        ASSERT_NE(popup, nullptr);
        firstKind = viewdialogs::Narrow(popup->GetString(1));
        auto* list = dynamic_cast<VADIZ::cListView*>(map.Window()->FindPaneByID(cColumnNameMap::kList));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetRowCount(), Long(map.Sorter().group(0).size()));
        for (Long r = 1; r <= list->GetRowCount(); ++r) {
            std::vector<std::string> cells;
            for (Long c = 1; c <= 4; ++c) {
                VADIZ::cListViewItem item(r, c, L"", 0, VADIZ::cListViewItem::kColumnType);
                // The handler fills in mText. List columns count from 1 and the vector from 0, so
                // the shown name in column 3 becomes cells[2].
                map.HandleListViewItemGet(list, cColumnNameMap::kList, item);
                cells.push_back(viewdialogs::Narrow(item.mText));
            }
            rows.push_back(cells);
        }
        VADIZ::cListViewItem typed(1, 3, L"Typed", 0, VADIZ::cListViewItem::kColumnType);
        EXPECT_TRUE(map.HandleListViewItemSet(list, cColumnNameMap::kList, typed));
        Press(map.Window(), kOk);
    });
    cColumnNameMap::Show(schedule);
    EXPECT_EQ(firstKind, "All Fields");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][0], "1");
    auto find = [&](const std::string& name) -> std::vector<std::string> {
        for (const auto& r : rows)
            if (r[2] == name) return r;
        return {};
    };
    const auto bar = find("Renamed bar"), activity = find("Renamed activity");
    // find gives an empty vector when no row has the name, so the size is asserted before the
    // cells are indexed.
    ASSERT_EQ(bar.size(), 4u);
    ASSERT_EQ(activity.size(), 4u);
    EXPECT_EQ(bar[1], defaults[0]);
    EXPECT_EQ(bar[3], "Bar");
    EXPECT_EQ(activity[1], defaults[1]);
    EXPECT_EQ(activity[3], "Activity");
    for (const auto& r : rows) EXPECT_NE(r[2], "Typed");
    EXPECT_FALSE(doc->DB_Mod());
}

}  // namespace
