// The timescale format runs headless on a new document's schedule view: one selected scale line
// edited whole, several lines with mixed gridline settings, a selection of no scale, the DisplayPage
// page's unit list, defaults and text limits, and what OK and Cancel leave in the scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ViewDialogsFixture.h"
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/format/cFormatTimescale.h"
#include "dialogs/format/cFormatTimescaleDisplayTab.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cTab.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"
#include "views/schedule/editor/ISREDialogsHost.h"

namespace {

using Timescale = cFormatTimescale;
using DisplayPage = cFormatTimescaleDisplayTab;
using GridPage = cFormatTimescaleGridlinesTab;
constexpr Int kTopLines = 3, kBottomLines = 4;
constexpr Long kOn = 2, kMixed = 4, kOff = 8;

class FormatTimescaleTest : public viewdialogs::ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
    }
    void TearDown() override {
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }
    cSRpt* Report() const { return schedule->SRE_SRpt(); }
    cScale* Top() const { return Report()->SRpt_Cur_Top_Scale(); }
    // The top scale with at least n lines.
    void Grow(Long n) {
        while (Top()->Scale_NumLines() < n) Report()->SRpt_Insert_Top_ScaleLine(0);
        doc->DB_Flag_Mod(false, nullptr);
    }
    void SelectLines(Int type, const std::vector<Long>& lines) {
        schedule->SRE_Set_Sel(0, 0, 0);
        for (Long line : lines) gantt->Select(type, rSelTL{line, 0, 0});
    }
    // Opens the dialog through the editor's seam, as its commands do.
    void Open() {
        ASSERT_NE(SREDialogsHost_Get(), nullptr);
        EXPECT_TRUE(SREDialogsHost_Get()->Dialog_Built(eViewDialog::kFormatTimescale));
        SREDialogsHost_Get()->ShowFormatTimescale(*schedule);
    }
    static Timescale* Ctl() { return Timescale::Shown(); }
    template <class T>
    static T* Pane(ULong id) {
        return dynamic_cast<T*>(Ctl()->Window()->FindPaneByID(id));
    }
    static void ClickCheck(VADIZ::cPaneHelper* page, ULong id, Long value) {
        auto* check = Pane<VADIZ::cCheckBox>(id);
        ASSERT_NE(check, nullptr) << id;
        check->SetControlValue(value);
        page->HandleCheckBoxClick(check, id);
    }
    static void Type(ULong id, const std::string& text) {
        auto* edit = Pane<VADIZ::cEditText>(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->SetDescriptor(viewdialogs::Wide(text));
        Ctl()->DisplayTab()->HandleEditTextModified(edit, id);
    }
    static bool Enabled(ULong id) { return Ctl()->Window()->FindPaneByID(id)->IsEnabled(); }
};

// Two lines that differ in dividers: the box opens mixed and OK keeps each line's own; the same
// pattern in other colours is not mixed, so OK gives both the working line's gridline; ticking
// the extend box sets both. No DisplayPage page for several lines.
TEST_F(FormatTimescaleTest, SeveralLinesKeepWhatIsStillMixed) {
    Grow(3);
    rScaleLine* a = Top()->Scale_LinePtr(2);
    rScaleLine* b = Top()->Scale_LinePtr(3);
    a->mSeparator = 1;
    b->mSeparator = 0;
    a->mLineFlag = 0;
    b->mLineFlag = 0;
    a->mGridline = rGridlineInfo{1, cZOVColor(200, 0, 0, false), 1};
    b->mGridline = rGridlineInfo{1, cZOVColor(0, 0, 200, false), 3};
    SelectLines(kTopLines, {2, 3});
    Long dividers = 0, gridline = 0;
    Long pages = 0;
    Then([&] {
        dividers = Pane<VADIZ::cCheckBox>(GridPage::kDividersCheck)->GetControlValue();
        gridline = Pane<VADIZ::cCheckBox>(GridPage::kGridlineCheck)->GetControlValue();
        pages = Pane<VADIZ::cTab>(Timescale::kTab) ? 1 : 0;
        ClickCheck(Ctl()->GridlinesTab(), GridPage::kExtendCheck, kOn);
        Press(Ctl()->Window(), kOk);
    });
    Open();
    EXPECT_EQ(dividers, kMixed);
    EXPECT_EQ(gridline, kOn);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(a->mSeparator, 1);
    EXPECT_EQ(b->mSeparator, 0);
    EXPECT_EQ(a->mLineFlag, 1);
    EXPECT_EQ(b->mLineFlag, 1);
    EXPECT_EQ(b->mGridline, a->mGridline);
    EXPECT_EQ(b->mGridline.width, 1);
    EXPECT_TRUE(doc->DB_Mod());
}

// Several lines: the DisplayPage page is not offered; one line: it is.
TEST_F(FormatTimescaleTest, TheDisplayPageIsOfferedForOneLineOnly) {
    Grow(3);
    for (const auto& lines : {std::vector<Long>{2}, std::vector<Long>{2, 3}}) {
        SCOPED_TRACE(lines.size());
        SelectLines(kTopLines, lines);
        Long pages = -1;
        Then([&] {
            pages = Pane<VADIZ::cTab>(Timescale::kTab)->GetPageCount();
            Press(Ctl()->Window(), kCancel);
        });
        Open();
        EXPECT_EQ(pages, lines.size() == 1 ? 2 : 1);
    }
}

// Turning the gridline off and on again gives the default gridline, not the line's own; mixed
// gridlines stay each line's own on OK.
TEST_F(FormatTimescaleTest, TheGridlineComesBackAsTheDefault) {
    Grow(3);
    rScaleLine* a = Top()->Scale_LinePtr(2);
    a->mGridline = rGridlineInfo{2, cZOVColor(200, 0, 0, false), 4};
    SelectLines(kTopLines, {2});
    bool offDisablesColour = false;
    Then([&] {
        ClickCheck(Ctl()->GridlinesTab(), GridPage::kGridlineCheck, kOff);
        offDisablesColour = !Enabled(GridPage::kColorPopUp) && !Enabled(GridPage::kPatternPopUp);
        ClickCheck(Ctl()->GridlinesTab(), GridPage::kGridlineCheck, kOn);
        Press(Ctl()->Window(), kOk);
    });
    Open();
    EXPECT_TRUE(offDisablesColour);
    EXPECT_EQ(a->mGridline, cSRpt::SRpt_Dflt_GridlineInfo(false));

    rScaleLine* b = Top()->Scale_LinePtr(3);
    const rGridlineInfo own = rGridlineInfo{2, cZOVColor(0, 200, 0, false), 2};
    b->mGridline = own;
    a->mGridline = EMPTY_GridlineInfo();
    SelectLines(kTopLines, {2, 3});
    Long mixed = 0;
    Then([&] {
        mixed = Pane<VADIZ::cCheckBox>(GridPage::kGridlineCheck)->GetControlValue();
        Press(Ctl()->Window(), kOk);
    });
    Open();
    EXPECT_EQ(mixed, kMixed);
    EXPECT_EQ(a->mGridline, EMPTY_GridlineInfo());
    EXPECT_EQ(b->mGridline, own);
}

// OK on a selection of no scale touches no line; Cancel on one line leaves it as it was.
TEST_F(FormatTimescaleTest, NoScaleAndCancelChangeNothing) {
    Grow(2);
    std::vector<rScaleLine> before;
    for (Long n = 1; n <= Top()->Scale_NumLines(); ++n) before.push_back(*Top()->Scale_LinePtr(n));
    schedule->SRE_Set_Sel(0, 0, 0);
    Then([&] {
        EXPECT_EQ(Ctl()->Scale(), nullptr);
        ClickCheck(Ctl()->GridlinesTab(), GridPage::kDividersCheck, kOn);
        Press(Ctl()->Window(), kOk);
    });
    Open();
    SelectLines(kTopLines, {2});
    Then([&] {
        ClickCheck(Ctl()->GridlinesTab(), GridPage::kDividersCheck, kOn);
        Ctl()->DisplayTab()->SetCurrentUnit(1005013);
        Press(Ctl()->Window(), kCancel);
    });
    Open();
    for (Long n = 1; n <= Top()->Scale_NumLines(); ++n) {
        SCOPED_TRACE(n);
        const rScaleLine& line = *Top()->Scale_LinePtr(n);
        EXPECT_EQ(line.mSeparator, before[size_t(n - 1)].mSeparator);
        EXPECT_EQ(line.mKind, before[size_t(n - 1)].mKind);
        EXPECT_EQ(line.mGeneric, before[size_t(n - 1)].mGeneric);
    }
    EXPECT_FALSE(doc->DB_Mod());
}

// The unit pop-up: the master line lists only its scale's unit, another line every unit from
// the scale's up; the current entry follows the line.
TEST_F(FormatTimescaleTest, TheUnitListFollowsTheScaleAndTheLine) {
    struct Case {
        Int scaleUnit;
        bool master;
        std::vector<Long> entries;
    } cases[] = {
        {4, true, {1005003, 1005011}},
        {2,
         false,
         {1005001, 1005009, 1005002, 1005010, 1005014, 1005003, 1005011, 1005004, 1005012, 1005005, 1005006,
          1005013, 1005007}},
        {5, false, {1005004, 1005012, 1005005, 1005006, 1005013, 1005007}},
        {1, true, {1005000, 1005008}},
    };
    Grow(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleUnit);
        Top()->mUnit = c.scaleUnit;
        rScaleLine* line = Top()->Scale_LinePtr(2);
        line->mMaster = c.master;
        line->mKind = c.scaleUnit;
        line->mGeneric = 0;
        line->mDisp.weekNumbers = 0;
        SelectLines(kTopLines, {2});
        std::vector<Long> entries;
        Long items = 0, shown = 0;
        Then([&] {
            entries = Ctl()->DisplayTab()->UnitList();
            auto* popUp = Pane<VADIZ::cPopUpMenu>(DisplayPage::kUnitPopUp);
            items = popUp->GetStringCount();
            for (Long k = 1; k <= items; ++k) {
                std::wstring caption;
                Ctl()->Window()->GetDialogString(caption, entries[size_t(k - 1)]);
                EXPECT_EQ(viewdialogs::Narrow(popUp->GetString(k)), viewdialogs::Narrow(caption)) << k;
            }
            shown = popUp->GetControlValue();
            Press(Ctl()->Window(), kCancel);
        });
        Open();
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(items, Long(c.entries.size()));
        EXPECT_EQ(shown, 1) << "a new line shows its scale's own unit, the first entry";
    }
}

// The current entry of a line, and the group box each entry shows.
TEST(FormatTimescaleEntries, CurrentEntryAndGroup) {
    struct Case {
        Int unit;
        bool numbered, weekNumbers;
        Long entry;
        ULong group;
    } cases[] = {
        {1, false, false, 1005000, 1150}, {1, true, false, 1005008, 1042},  {2, false, false, 1005001, 1009},
        {3, false, false, 1005002, 1009}, {3, false, true, 1005014, 1057},  {3, true, true, 1005010, 1042},
        {4, false, false, 1005003, 1009}, {5, false, false, 1005004, 1096}, {5, true, false, 1005012, 1042},
        {6, false, false, 1005006, 1009}, {6, true, false, 1005013, 1042},  {7, false, false, 1005005, 1082},
        {8, false, false, 1005007, 1107},
    };
    Timescale dialog;
    DisplayPage page(&dialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        rScaleLine& line = dialog.WorkingLine();
        line.mKind = c.unit;
        line.mGeneric = c.numbered;
        line.mDisp.weekNumbers = c.weekNumbers;
        EXPECT_EQ(page.GetCurrentUnit(), c.entry);
        EXPECT_EQ(DisplayPage::GroupOfEntry(c.entry), c.group);
    }
}

// A unit change takes the new unit's default style; week numbers have no prefix, two-digit
// numbers and the system date order, whatever the line showed.
TEST(FormatTimescaleEntries, AUnitChangeTakesTheDefaultStyle) {
    Timescale dialog;
    DisplayPage page(&dialog);
    rScaleLine& line = dialog.WorkingLine();
    line.mKind = 2;
    line.mDisp.date.month = 5;
    line.mDisp.date.sep[0][0] = u'/';
    page.SetCurrentUnit(1005014);
    EXPECT_EQ(line.mKind, 3);
    EXPECT_TRUE(line.mDisp.weekNumbers);
    EXPECT_EQ(line.mDisp.date.month, 0);
    EXPECT_EQ(line.mDisp.date.day, 2);
    EXPECT_EQ(line.mDisp.date.order, cDateTime::mOrder);
    EXPECT_EQ(line.mDisp.date.sep[0][0], u'\0');
    page.SetCurrentUnit(1005011);
    EXPECT_EQ(line.mKind, 4);
    EXPECT_TRUE(line.mGeneric);
    EXPECT_FALSE(line.mDisp.weekNumbers);
    EXPECT_EQ(line.mDisp.generic.start, 1);
    EXPECT_EQ(line.mDisp.generic.step, 1);
    EXPECT_EQ(line.mDisp.generic.end, NilI);
    page.SetCurrentUnit(1005005);
    EXPECT_EQ(line.mKind, 7);
    EXPECT_FALSE(line.mGeneric);
    EXPECT_EQ(line.mDisp.fiscalMonth, 10);
    page.SetCurrentUnit(999);
    EXPECT_EQ(line.mKind, 7) << "an entry outside the table is ignored";
}

// One line, edited on the DisplayPage page and written whole on OK: a numbered month line whose
// texts keep what their fields hold, spin values within 16 bits, restart on and off; a year
// line greys the month, day and weekday groups.
TEST_F(FormatTimescaleTest, OneLineIsWrittenWholeFromTheDisplayPage) {
    Grow(2);
    Top()->mUnit = 2;
    Top()->Scale_LinePtr(2)->mMaster = 0;
    SelectLines(kTopLines, {2});
    bool limitOffBefore = false, limitOnAfter = false;
    Long limitShown = 0, restartShown = 0;
    bool yearGreys = false, monthGreysDay = false;
    Long firstMax = 0;
    Then([&] {
        DisplayPage* page = Ctl()->DisplayTab();
        auto* unit = Pane<VADIZ::cPopUpMenu>(DisplayPage::kUnitPopUp);
        const auto& list = page->UnitList();
        unit->SetControlValue(Long(std::find(list.begin(), list.end(), 1005006) - list.begin()) + 1);
        page->HandlePopUpMenuClick(unit, DisplayPage::kUnitPopUp);
        yearGreys = !Enabled(1022) && !Enabled(1031) && !Enabled(1035) && Enabled(1018);
        unit->SetControlValue(Long(std::find(list.begin(), list.end(), 1005003) - list.begin()) + 1);
        page->HandlePopUpMenuClick(unit, DisplayPage::kUnitPopUp);
        monthGreysDay = Enabled(1022) && !Enabled(1031) && !Enabled(1035);
        unit->SetControlValue(Long(std::find(list.begin(), list.end(), 1005011) - list.begin()) + 1);
        page->HandlePopUpMenuClick(unit, DisplayPage::kUnitPopUp);
        Type(1014, "abcdefghij");
        Type(DisplayPage::kPrefixEdit, "Period number twenty");
        auto* first = Pane<VADIZ::cSpinBox>(DisplayPage::kFirstNumberSpin);
        first->SetControlValue(40000);
        firstMax = first->GetControlValue();
        page->HandleSpinBoxModified(first, DisplayPage::kFirstNumberSpin);
        first->SetControlValue(7);
        page->HandleSpinBoxModified(first, DisplayPage::kFirstNumberSpin);
        limitOffBefore = !Enabled(DisplayPage::kLimitSpin);
        ClickCheck(page, DisplayPage::kRestartCheck, kOn);
        limitOnAfter = Enabled(DisplayPage::kLimitSpin) && Enabled(DisplayPage::kRestartSpin);
        limitShown = Pane<VADIZ::cSpinBox>(DisplayPage::kLimitSpin)->GetControlValue();
        restartShown = Pane<VADIZ::cSpinBox>(DisplayPage::kRestartSpin)->GetControlValue();
        Press(Ctl()->Window(), kOk);
    });
    Open();
    EXPECT_TRUE(yearGreys);
    EXPECT_TRUE(monthGreysDay);
    EXPECT_LE(firstMax, 32767);
    EXPECT_TRUE(limitOffBefore);
    EXPECT_TRUE(limitOnAfter);
    EXPECT_EQ(limitShown, 1);
    EXPECT_EQ(restartShown, 7);
    const rScaleLine& line = *Top()->Scale_LinePtr(2);
    EXPECT_EQ(line.mKind, 4);
    EXPECT_TRUE(line.mGeneric);
    EXPECT_EQ(line.mDisp.generic.start, 7);
    EXPECT_EQ(line.mDisp.generic.end, 1);
    EXPECT_EQ(line.mDisp.generic.restart, 7);
    EXPECT_EQ(std::u16string(line.mDisp.generic.prefix), std::u16string(u"Period number "));
    EXPECT_EQ(std::u16string(line.mDisp.date.sep[0]), std::u16string(u"abcdef"));
    EXPECT_TRUE(doc->DB_Mod());
}

}  // namespace

namespace {

// The quarter groups repair the line's forms and choose the button of the forms they show.
TEST_F(FormatTimescaleTest, QuarterGroupsRepairAndChooseTheirButton) {
    struct Case {
        Int unit, number, label;
        ULong group, button;
        Int storedNumber, storedLabel;
    } cases[] = {
        {5, 0, 5, 1097, 1104, 2, 2}, {5, 3, 0, 1097, 1100, 3, 0}, {5, 4, 1, 1097, 1100, 4, 1},
        {5, 1, 0, 1097, 1671, 1, 0}, {7, 4, 2, 1083, 1091, 4, 2}, {7, 2, 0, 1083, 1084, 2, 0},
        {7, 9, 9, 1083, 1092, 2, 2},
    };
    Grow(2);
    SelectLines(kTopLines, {2});
    std::vector<std::string> failures;
    Then([&] {
        DisplayPage* page = Ctl()->DisplayTab();
        for (const Case& c : cases) {
            rScaleLine& line = Ctl()->WorkingLine();
            line.mKind = c.unit;
            line.mGeneric = 0;
            line.mDisp.quarter.number = c.number;
            line.mDisp.quarter.label = c.label;
            auto* group = Pane<VADIZ::cControlGroup>(c.group);
            page->HandleControlGroupSetup(group, c.group);
            const std::string at = std::to_string(c.unit) + "/" + std::to_string(c.number) + "/" +
                                   std::to_string(c.label) + ": ";
            if (ULong(group->GetControlValue()) != c.button)
                failures.push_back(at + "button " + std::to_string(group->GetControlValue()));
            if (line.mDisp.quarter.number != c.storedNumber || line.mDisp.quarter.label != c.storedLabel)
                failures.push_back(at + "stored " + std::to_string(line.mDisp.quarter.number) + "," +
                                   std::to_string(line.mDisp.quarter.label));
        }
        Press(Ctl()->Window(), kCancel);
    });
    Open();
    EXPECT_TRUE(failures.empty()) << testing::PrintToString(failures);
}

// In Japanese the month and one weekday name buttons are hidden and week numbers offer only no
// prefix or the short one, which a prefixed line takes.
TEST_F(FormatTimescaleTest, JapaneseHidesNameFormsAndLongWeekPrefixes) {
    const Long country = cUApp::getCountryCode();
    cUApp::setCountryCode(40);
    Grow(2);
    Top()->mUnit = 2;
    rScaleLine* line = Top()->Scale_LinePtr(2);
    line->mMaster = 0;
    line->mKind = 3;
    line->mGeneric = 0;
    line->mDisp.weekNumbers = 1;
    line->mDisp.date.month = 1;
    SelectLines(kTopLines, {2});
    std::vector<bool> hidden;
    Int prefix = 0;
    Then([&] {
        for (ULong id : {1027UL, 1025UL, 1028UL, 1037UL, 1079UL, 1080UL, 1078UL, 1081UL})
            hidden.push_back(!Ctl()->Window()->FindPaneByID(id)->IsVisible());
        prefix = Ctl()->WorkingLine().mDisp.date.month;
        Press(Ctl()->Window(), kCancel);
    });
    Open();
    cUApp::setCountryCode(country);
    EXPECT_EQ(hidden, (std::vector<bool>{true, true, true, true, true, true, false, false}));
    EXPECT_EQ(prefix, 2);
}

}  // namespace
