/*
 * Checks the rule by which two column pages of the activity form decide whether a cell may be
 * clicked. Both tests call the static OkToClick directly, so no form, window or document is
 * needed. Each walks a table of cases and compares the answers for columns 1, 2 and 3 with the
 * row's three flags. The activity page also looks at the file and field number, the bars page only
 * at the kind and the lock value.
 */
#include <gtest/gtest.h>

#include "dialogs/view/cActivityInfo_Activity_ColumnsTab.h"
#include "dialogs/view/cActivityInfo_Bars_ColumnsTab.h"

namespace {

// Kinds of the form's field caches.
enum : Long {
    // These numbers go straight into OkToClick as its kind argument, so they must stay equal to
    // the ones the pages test for.
    kColumnsTestText = 1,
    kColumnsTestCalc = 2,
    kColumnsTestNumber = 3,
    kColumnsTestURL = 4,
    kColumnsTestDate = 5,
    kColumnsTestTime = 6,
    kColumnsTestDuration = 7,
    kColumnsTestFlag = 8,
    kColumnsTestImage = 9,
    kColumnsTestOther = 10
};

struct ColumnsTest_ClickCase {
    const char* why;
    UInt file, field;
    Long kind;
    // Zero leaves the field editable. A text field with 3 on the activity page or 7 on the bars
    // page keeps column 1 but loses columns 2 and 3.
    Int notModifiable;
    bool name, value, action;  // columns 1, 2 and 3
};

}  // namespace

TEST(ActivityColumnsPage, DecidesWhichCellsMayBeClicked) {
    // The custom column exception outranks the lock: with lock 3, hyperlink field 700 keeps all
    // three columns, while field 710 keeps only the first. A formula loses columns 2 and 3 even
    // with lock 0.
    const ColumnsTest_ClickCase cases[] = {
        {"a text field: value and notes", 4, 30, kColumnsTestText, 0, true, true, true},
        {"a number has no action", 4, 31, kColumnsTestNumber, 0, true, true, false},
        {"a date has no action", 4, 32, kColumnsTestDate, 0, true, true, false},
        {"a hyperlink opens its editor", 4, 33, kColumnsTestURL, 0, true, true, true},
        {"a flag has notes", 4, 34, kColumnsTestFlag, 0, true, true, true},
        {"an image imports a picture", 4, 35, kColumnsTestImage, 0, true, true, true},
        {"other fields only by value", 4, 36, kColumnsTestOther, 0, true, true, false},
        {"a formula's value is never typed", 4, 37, kColumnsTestCalc, 0, true, false, false},
        {"a field the activity may not change", 4, 30, kColumnsTestText, 3, true, false, false},
        {"custom hyperlink columns always", 4, 700, kColumnsTestURL, 3, true, true, true},
        {"custom image columns always", 4, 1889, kColumnsTestImage, 5, true, true, true},
        {"custom columns of the bars file too", 1, 705, kColumnsTestURL, 3, true, true, true},
        {"just past the custom columns", 4, 710, kColumnsTestURL, 3, true, false, false},
    };
    for (const ColumnsTest_ClickCase& c : cases) {
        // Names the failing row, since the EXPECT checks below carry on to the remaining cases.
        SCOPED_TRACE(c.why);
        using Page = cActivityInfo_Activity_ColumnsTab;
        EXPECT_EQ(Page::OkToClick(c.file, c.field, c.kind, c.notModifiable, 1), c.name);
        EXPECT_EQ(Page::OkToClick(c.file, c.field, c.kind, c.notModifiable, 2), c.value);
        EXPECT_EQ(Page::OkToClick(c.file, c.field, c.kind, c.notModifiable, 3), c.action);
        // Column 4 must be refused whatever the kind, field or lock.
        EXPECT_FALSE(Page::OkToClick(c.file, c.field, c.kind, c.notModifiable, 4));
    }
}

TEST(BarColumnsPage, DecidesWhichCellsMayBeClicked) {
    // The file and field numbers only describe a row here, as they are not passed on.
    const ColumnsTest_ClickCase cases[] = {
        {"a text field: value and notes", 1, 60, kColumnsTestText, 0, true, true, true},
        {"a hyperlink", 1, 61, kColumnsTestURL, 0, true, true, true},
        {"a flag", 1, 62, kColumnsTestFlag, 0, true, true, true},
        {"an image", 1, 63, kColumnsTestImage, 0, true, true, true},
        {"a calculated bar field is seen, not edited", 1, 64, kColumnsTestCalc, 0, true, false, false},
        {"a number by value only", 1, 65, kColumnsTestNumber, 0, true, true, false},
        {"a date by value only", 1, 66, kColumnsTestDate, 0, true, true, false},
        {"a time by value only", 1, 67, kColumnsTestTime, 0, true, true, false},
        {"a duration by value only", 1, 68, kColumnsTestDuration, 0, true, true, false},
        {"other fields by value only", 1, 69, kColumnsTestOther, 0, true, true, false},
        {"a field the bar may not change: no cell", 1, 60, kColumnsTestText, 7, true, false, false},
        // Unlike the activity page, the custom columns get no exception here.
        {"a custom hyperlink column the bar may not change", 1, 700, kColumnsTestURL, 3, true, false, false},
    };
    for (const ColumnsTest_ClickCase& c : cases) {
        SCOPED_TRACE(c.why);
        using Page = cActivityInfo_Bars_ColumnsTab;
        // Without a field argument the page cannot tell column 700 from another hyperlink, so lock
        // 3 closes its columns 2 and 3.
        EXPECT_EQ(Page::OkToClick(c.kind, c.notModifiable, 1), c.name);
        EXPECT_EQ(Page::OkToClick(c.kind, c.notModifiable, 2), c.value);
        EXPECT_EQ(Page::OkToClick(c.kind, c.notModifiable, 3), c.action);
    }
}
