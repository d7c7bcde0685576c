// The link information, hyperlink properties, shift items and notes dialogs, run headless over
// a schedule editor with scripted input through the seams the views open them by: what OK,
// Cancel and the dialogs' own buttons leave in both link tables, in a hyperlink, in the items'
// moments with their undo, and in a note cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ViewDialogsFixture.h"
#include "core/date/rMoment.h"
#include "core/undo/cCmnd.h"
#include "database/field/cFld.h"
#include "database/hyperlink/IHyperlinkHost.h"
#include "database/hyperlink/cURLObj.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/view/cLinkInfo.h"
#include "dialogs/view/cNotes.h"
#include "dialogs/view/cShiftItems.h"
#include "dialogs/view/cURLProperties.h"
#include "document/commands/EditCmdView.h"
#include "engine/links/rLink.h"
#include "engine/units/UnitsManager.h"
#include "storage/pkg/IFileDialogHost.h"
#include "support/ScriptedPointer.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/except/cKeys.h"
#include "ui/resource/cResourceManager.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"

namespace {

using VADIZ::cDialogWindow;
using viewdialogs::Narrow;

// The day number the shift test starts from. Its other expected days are offsets from it: kMonday
// - 4 is the Thursday before and kMonday - 6 the Tuesday before.
constexpr Long kMonday = 17003;

// Records the activity forms the link dialog's pictures open.
class LinkFormsTest_Forms : public IScheduleFormsHost {
public:
    // Notes the call and answers true without opening a window, so a test can click a picture and
    // go on. The fourth argument is not recorded; bar3 ends up in Opened::position, which the
    // tests compare with the link's place.
    bool ShowActivityInfo(cUtil&, UInt activity, UInt bar1, UInt, UInt bar3) override {
        opened.push_back({activity, bar1, bar3});
        return true;
    }
    void ShowFormatRow(cUtil&, Int) override {}
    struct Opened {
        UInt activity, bar, position;
    };
    std::vector<Opened> opened;
};

// The open-file dialog answering with a path (empty: cancelled).
class LinkFormsTest_Files : public IFileDialogHost {
public:
    // Puts itself in as the host for its own lifetime and gives the former one back on
    // destruction. Instances must therefore end in the reverse order of their creation, which
    // local variables do by themselves.
    LinkFormsTest_Files() : mOld(FileDialogHost_Get()) { FileDialogHost_Set(this); }
    ~LinkFormsTest_Files() override { FileDialogHost_Set(mOld); }
    // Counts the call even when it answers as cancelled, so a test can tell a dialog that was
    // asked and refused from one never asked. The path is overwritten in both cases, with an empty
    // string on cancel.
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*, std::string& path) override {
        ++opened;
        path = answer;
        return !answer.empty();
    }
    bool FileDialog_PutFile(const rFileDialogOptions&, std::string&) override { return false; }
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }
    std::string answer;
    int opened = 0;

private:
    IFileDialogHost* mOld;
};

// The desktop opener of hyperlinks, recording what it is handed.
class LinkFormsTest_Opener : public cDefaultHyperlinkHost {
public:
    // Derives from the default host and replaces OpenURL alone, so the rest of the hyperlink
    // handling runs as usual while no address reaches the desktop.
    LinkFormsTest_Opener() : mOld(HyperlinkHost_Get()) { HyperlinkHost_Set(this); }
    ~LinkFormsTest_Opener() override { HyperlinkHost_Set(mOld); }
    Int OpenURL(const cStr& target) override {
        opened.push_back(Narrow(target));
        return 0;
    }
    std::vector<std::string> opened;

private:
    IHyperlinkHost* mOld;
};

cStr LinkForms_Str(const std::wstring& s) {
    cStr out;
    out.Str_Cpy(s);
    return out;
}

std::wstring LinkForms_Wide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// Shared ground for the dialog tests: a scheduled document with the linked bars A, B and C,
// helpers that set a control and then send the message a user's action would send, and readers
// that fetch a link or a moment back from the document.
class LinkFormsTest : public viewdialogs::ViewDialogsTest {
protected:
    // The order matters: the base fixture comes first because gantt is used right after it, the
    // dialog hosts are installed before a test asks for a dialog, and the schedule is calculated
    // last, from the bars and the project start set here.
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
        abc = gantt->BuildABC();
        schedule = gantt->editor;
        // The durations are set before recalculate() below, which schedules the bars again from
        // the project start.
        for (UInt bar : {abc.barA, abc.barB, abc.barC}) gantt->SetDurationsFromDates(bar);
        // Scheduled from a project start, so that B waits for A.
        doc->setProjectStartMoment(kThisFileGUID, rMoment(17128, 480));
        schedule->recalculate();
    }
    // Undoes SetUp from the inside out. The script is cleared first so that no leftover step meets
    // a later dialog, the selection and the current command go while the editor and document still
    // exist, and the base fixture goes last.
    void TearDown() override {
        mBackend.ClearScript();
        if (schedule) schedule->Util_Undo_Sel();
        DISP_CurCmnd();
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }

    // The dialogs are controllers attached to a pane, so the window is found through the pane they
    // help. Gives null for a null controller or a parent that is no dialog window.
    static cDialogWindow* WindowOf(VADIZ::cPaneHelper* controller) {
        return controller ? dynamic_cast<cDialogWindow*>(controller->mHelperParent) : nullptr;
    }
    // Finds a control by its ID and type. A missing pane and one of another type both give null,
    // which is why the helpers below assert on the result before using it.
    template <class T>
    static T* Pane(cDialogWindow* w, ULong id) {
        return w ? dynamic_cast<T*>(w->FindPaneByID(id)) : nullptr;
    }
    // Setting the value alone does not tell the dialog anything, so the click message is sent by
    // hand with the pop-up as its own sender. A failed assertion leaves only this helper; the test
    // itself runs on.
    static void Choose(cDialogWindow* w, ULong id, Long item) {
        auto* popup = Pane<VADIZ::cPopUpMenu>(w, id);
        ASSERT_NE(popup, nullptr) << id;
        popup->SetControlValue(item);
        popup->HandleEvent(popup, VADIZ::kMsgPopUpMenuClick, id, nullptr);
    }
    // The calendar pop-up's setter reports whether it took the code. Asserting on it stops a
    // refused code from being followed by a click that would report the old calendar.
    static void ChooseCalendar(cDialogWindow* w, ULong id, Long code) {
        auto* popup = Pane<VADIZ::cWorkCalendarPopUp>(w, id);
        ASSERT_NE(popup, nullptr) << id;
        ASSERT_TRUE(popup->SetControlValue(code));
        popup->HandleEvent(popup, VADIZ::kMsgWorkCalendarPopUpClick, id, nullptr);
    }
    // Stores the amount first and then reports the change, so the dialog's handler reads the new
    // value. A value the dialog refuses may be replaced during HandleEvent, so tests read the spin
    // box again afterwards.
    static void SetFloat(cDialogWindow* w, ULong id, Double value) {
        auto* spin = Pane<VADIZ::cSpinBox>(w, id);
        ASSERT_NE(spin, nullptr) << id;
        spin->SetFloat(value);
        spin->HandleEvent(spin, VADIZ::kMsgSpinBoxModified, id, nullptr);
    }
    // The whole-number counterpart of SetFloat, used for the amount of the shift dialog.
    static void SetNumber(cDialogWindow* w, ULong id, Long value) {
        auto* spin = Pane<VADIZ::cSpinBox>(w, id);
        ASSERT_NE(spin, nullptr) << id;
        spin->SetInteger(value);
        spin->HandleEvent(spin, VADIZ::kMsgSpinBoxModified, id, nullptr);
    }
    // A check box holds 2 when it is on and 8 when it is off, not 1 and 0. The shift items test
    // compares GetControlValue() with the same two codes.
    static void Check(cDialogWindow* w, ULong id, bool on) {
        auto* box = Pane<VADIZ::cCheckBox>(w, id);
        ASSERT_NE(box, nullptr) << id;
        box->SetControlValue(on ? 2 : 8);
        box->HandleEvent(box, VADIZ::kMsgCheckBoxClick, id, nullptr);
    }
    // The click message carries the place of the click. The point is a local variable, which is
    // enough because HandleEvent is called directly and returns before it goes out of scope.
    static void Click(cDialogWindow* w, ULong id) {
        auto* control = Pane<VADIZ::cCustomControl>(w, id);
        ASSERT_NE(control, nullptr) << id;
        VADIZ::cPoint where{4, 4};
        control->HandleEvent(control, VADIZ::kMsgCustomControlClick, id, &where);
    }
    // Text typed key by key: the field holds each prefix when its key is reported.
    static void Type(cDialogWindow* w, ULong id, const std::wstring& text) {
        auto* edit = Pane<VADIZ::cEditText>(w, id);
        ASSERT_NE(edit, nullptr) << id;
        // The text is set before the key is reported, so a handler that copies the field sees the
        // key already in it. "Plan" gives four messages, with the field holding P, Pl, Pla and
        // Plan.
        for (size_t n = 1; n <= text.size(); ++n) {
            edit->SetDescriptor(text.substr(0, n));
            cKeyInfo key(ULong(text[n - 1]));
            edit->HandleEvent(edit, VADIZ::kMsgEditTextKeyDown, id, &key);
        }
    }
    // Puts the whole text in at once and reports a single key, the last character. For an empty
    // text a backspace stands in, since back() on an empty string is undefined.
    static void ReplaceText(cDialogWindow* w, ULong id, const std::wstring& text) {
        auto* edit = Pane<VADIZ::cEditText>(w, id);
        ASSERT_NE(edit, nullptr) << id;
        edit->SetDescriptor(text);
        cKeyInfo key(ULong(text.empty() ? L'\b' : text.back()));
        edit->HandleEvent(edit, VADIZ::kMsgEditTextKeyDown, id, &key);
    }
    // Reads a pane's text whatever its type. A missing window or pane gives an empty string
    // instead of a failure.
    static std::wstring Shown(cDialogWindow* w, ULong id) {
        std::wstring out;
        if (VADIZ::cPane* pane = w ? w->FindPaneByID(id) : nullptr) pane->GetDescriptor(out);
        return out;
    }

    // Runs the dialog that show opens: the steps, then the button unless it is 0.
    template <class Dialog>
    void Run(const std::function<void()>& show, const std::function<void(Dialog&, cDialogWindow*)>& steps,
             ULong button) {
        // Stays false unless the scripted step below found the dialog. The check at the end
        // therefore also fails a test whose dialog never opened, whose steps would otherwise be
        // skipped silently.
        bool ran = false;
        // The step is queued before show is called, because show returns only once the dialog is
        // done. It refers to this call's own variables, so it must not outlive the call.
        Then([&, button] {
            Dialog* d = Dialog::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            steps(*d, WindowOf(d));
            // The dialog is used again here after the steps, so it must still be open. Steps that
            // close it themselves, such as a press on Delete, pass 0 for the button.
            if (button) Press(WindowOf(d), button);
        });
        show();
        // Drops a step that was not used, which would otherwise run in a later dialog with
        // references to variables that are gone.
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
    }

    // Table lines count from 1. When no line leads to the bar, the empty record returned has bar
    // 0, which the tests read as "not linked".
    rSuccLinkTL Successor(UInt from, UInt to) const {
        SuccessorsTable table;
        doc->getSuccessorsTable(from, table);
        for (Long i = 1; i <= table.mNumLines; ++i)
            if (table.Line(i).bar == to) return table.Line(i);
        return rSuccLinkTL{};
    }
    // The predecessor table's copy of the link; file 0 when it has none.
    rPredLinkTL Predecessor(UInt from, UInt to) const {
        PredecessorsTable table;
        doc->getPredecessorsTable(to, table);
        for (Long i = 1; i <= table.mNumLines; ++i)
            if (table.Line(i).file == kBarsFile && table.Line(i).id == from) return table.Line(i);
        return rPredLinkTL{};
    }
    // "type lag calendar" of the link in the successor table, then in the predecessor table.
    static std::string Link(Int type, Long lag, Long calendar) {
        return std::to_string(type) + " " + std::to_string(lag) + " " + std::to_string(calendar);
    }
    // Joins both copies of the link into one string, so a single comparison checks that the two
    // tables agree and a failure prints all six values.
    std::string Stored(UInt from, UInt to) const {
        const rLink s = Successor(from, to).link, p = Predecessor(from, to).link;
        const Int st = s.type, pt = p.type;
        const Long sl = s.lag, pl = p.lag, sc = s.lagCalendar, pc = p.lagCalendar;
        return Link(st, sl, sc) + " / " + Link(pt, pl, pc);
    }
    // getMoment takes the record before the file, the reverse of this helper's parameters. The
    // last two arguments are the ones the shift test passes to setMoment, so it reads back the
    // same moment it wrote.
    rMoment ItemMoment(UInt file, UInt id) const {
        rMoment m;
        doc->getMoment(id, file, 1, 2, m);
        return m;
    }

    // The record numbers of the sample activities, bars, text block and picture, filled in by
    // SetUp for each test.
    GanttFixture::ABC abc;
};

}  // namespace

TEST_F(LinkFormsTest, TheViewsCommandsOpenTheBuiltDialogs) {
    for (eViewDialog d : {eViewDialog::kShiftItems, eViewDialog::kURLProperties, eViewDialog::kLinkInfo})
        EXPECT_TRUE(ScheduleDialog_Built(d)) << int(d);
    // Both flags start at the opposite of what a command that does nothing could be credited with:
    // enabled is false, so the check passes only if the call sets it.
    bool checked = true, enabled = false;
    schedule->shiftItems(checked, enabled, nullptr);
    EXPECT_TRUE(enabled) << "a document with text blocks and pictures";
}

// ---- Link information ----

// A new document counts in work days: the unit reads as work days, not elapsed ones, and a
// lag of 1.5 work days of 8 hours is 720 minutes; 0.001 is none; one past 32-bit minutes is
// refused with its alert and the stored lag kept.
TEST_F(LinkFormsTest, LinkInfoConvertsTheLagInTheDocumentsUnit) {
    // The minutes expected below hold for work days only, so the test stops here if a new document
    // counts in another unit.
    ASSERT_EQ(doc->getDurationUnits(), UnitsManager::kWorkDays);
    // The dialog object is built without a window, as the conversion needs none. The last argument
    // is the place of the link in bar A's successor table, counted from 1.
    cLinkInfo d(schedule, abc.activityA, abc.barA, 1);
    EXPECT_EQ(d.UnitText(), L"(days )");
    // The rows share one dialog, so their order counts: a refused row expects the minutes of the
    // last one taken. At 480 minutes a day, 4,000,000 days are 1,920,000,000 minutes and fit below
    // 2,147,483,647, while 5,000,000 days would be 2,400,000,000.
    struct Case {
        Double units;
        bool taken;
        Double minutes;
    } cases[] = {{1.5, true, 720},
                 {0.001, true, 0},
                 {-2, true, -960},
                 {4000000, true, 1920000000},
                 {5000000, false, 1920000000},
                 {-5000000, false, 1920000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        EXPECT_EQ(d.SetLagFromUnits(c.units), c.taken);
        EXPECT_EQ(d.LagMinutes(), c.minutes);
    }
}

TEST_F(LinkFormsTest, LinkInfoShowsBothEndsAndOkStoresTheLinkInBothTables) {
    // The name has two lines on purpose: the dialog shows the first one followed by three dots,
    // "Design...", while the one-line name "Build" is shown as it is.
    gantt->SetText(kActivitiesFile, 2, abc.activityA, "Design\rand review");
    gantt->SetText(kActivitiesFile, 2, abc.activityB, "Build");
    // Four different numbers are stored for the rows and the bars, so that swapping the two ends,
    // or showing a row number for a bar number, cannot pass unnoticed.
    doc->DB_Set_Long(kActivitiesFile, 10, abc.activityA, 11);
    doc->DB_Set_Long(kActivitiesFile, 10, abc.activityB, 12);
    doc->DB_Set_Long(kBarsFile, 17, abc.barA, 21);
    doc->DB_Set_Long(kBarsFile, 17, abc.barB, 22);
    // 90 minutes are 0.1875 of an 8-hour day. If OK rewrote the lag from a rounded amount, say
    // 0.19 days or 91.2 minutes, the stored minutes would differ although only the type was
    // chosen.
    const Long stored = 90;
    ASSERT_TRUE(schedule->VPlnSRpt()->updateLink(abc.barA, abc.barB, kLink_FinishToStart, stored, -2));
    // A double click on the link line, as the view finds it among the row's items.
    const Long lineA = gantt->LineOf(abc.activityA);
    // The selection entry needs the bar's place among the items on its line, not its record
    // number. Places count from 1, so 0 means not found; the search ends at the first match or
    // after ten places.
    UInt place = 0;
    for (UInt n = 1; n <= 10 && place == 0; ++n) {
        UInt kind = 0, record = 0;
        gantt->report->SchedSRpt_Link_FileID_RecID(lineA, Long(n), &kind, &record);
        if (kind == kBarsFile && record == abc.barA) place = n;
    }
    ASSERT_NE(place, 0u);
    // Goes the whole way from the editor's double click to the dialog, which has to work out the
    // activity, the bar and the link from the line, the place and the link number 1.
    Run<cLinkInfo>(
        [&] { schedule->SRE_LnkItem_Double_Click(LnkItem_SelTL(lineA, place, 1)); },
        [&](cLinkInfo& d, cDialogWindow* w) {
            EXPECT_EQ(d.SuccessorBar(), abc.barB);
            EXPECT_EQ(Shown(w, cLinkInfo::kPredName), L"Design...");
            EXPECT_EQ(Shown(w, cLinkInfo::kSuccName), L"Build");
            EXPECT_EQ(Shown(w, cLinkInfo::kPredRow), L"11");
            EXPECT_EQ(Shown(w, cLinkInfo::kSuccRow), L"12");
            EXPECT_EQ(Shown(w, cLinkInfo::kPredBar), L"21");
            EXPECT_EQ(Shown(w, cLinkInfo::kSuccBar), L"22");
            EXPECT_EQ(Pane<VADIZ::cPopUpMenu>(w, cLinkInfo::kTypePopUp)->GetControlValue(),
                      kLink_FinishToStart);
            EXPECT_EQ(Pane<VADIZ::cWorkCalendarPopUp>(w, cLinkInfo::kLagCalendarPopUp)->GetControlValue(),
                      -2);
            Choose(w, cLinkInfo::kTypePopUp, kLink_StartToStart);
        },
        kOk);
    // Only the type changed: the lag and its calendar stay.
    EXPECT_EQ(Stored(abc.barA, abc.barB),
              Link(kLink_StartToStart, stored, -2) + " / " + Link(kLink_StartToStart, stored, -2));

    // The second pass opens the dialog directly and changes lag and type together. The 1.5 days
    // become 720 minutes in both tables, and the calendar -2, not touched, has to stay.
    Run<cLinkInfo>([&] { cLinkInfo::Show(schedule, abc.activityA, abc.barA, 1); },
                   [&](cLinkInfo&, cDialogWindow* w) {
                       SetFloat(w, cLinkInfo::kLagSpinBox, 1.5);
                       Choose(w, cLinkInfo::kTypePopUp, kLink_FinishToFinish);
                   },
                   kOk);
    EXPECT_EQ(Stored(abc.barA, abc.barB),
              Link(kLink_FinishToFinish, 720, -2) + " / " + Link(kLink_FinishToFinish, 720, -2));
}

TEST_F(LinkFormsTest, LinkInfoCancelChangesNothingAndATooLongLagIsRefused) {
    // A copy of all records, taken before the dialog opens, so that the comparison at the end
    // covers the whole document and not just the link.
    const auto before = gantt->DocumentRecords();
    Run<cLinkInfo>([&] { cLinkInfo::Show(schedule, abc.activityA, abc.barA, 1); },
                   [&](cLinkInfo& d, cDialogWindow* w) {
                       Choose(w, cLinkInfo::kTypePopUp, kLink_StartToFinish);
                       SetFloat(w, cLinkInfo::kLagSpinBox, 3);
                       ChooseCalendar(w, cLinkInfo::kLagCalendarPopUp, -3);
                       // Alerts are counted from here, so an earlier one cannot pass for this one.
                       // The assertion on the count also has to come before back(), which needs at
                       // least one entry.
                       const size_t boxes = prompts.shown.size();
                       // 10,000,000 days of 480 minutes are 4,800,000,000 minutes, past the limit
                       // named in the alert. The dialog then falls back to the 3 days entered
                       // before, in its own value (3 x 480 = 1440) as well as in the spin box.
                       SetFloat(w, cLinkInfo::kLagSpinBox, 1e7);
                       ASSERT_EQ(prompts.shown.size(), boxes + 1);
                       EXPECT_NE(prompts.shown.back().find("2,147,483,647"), std::string::npos);
                       EXPECT_EQ(d.LagMinutes(), 1440) << "the lag before stays";
                       EXPECT_EQ(Pane<VADIZ::cSpinBox>(w, cLinkInfo::kLagSpinBox)->GetFloat(), 3.0);
                   },
                   kCancel);
    EXPECT_EQ(GanttFixture::RecordsDiff(before, gantt->DocumentRecords()), "");
}

// Delete takes the link out of both tables and schedules again at once, closing the dialog.
TEST_F(LinkFormsTest, LinkInfoDeleteRemovesTheLinkFromBothTablesAndRecalculates) {
    // Taken while B still waits for A, as the start to compare with. The test does not recalculate
    // by itself after the deletion, so an earlier start shows that the dialog did.
    rMoment startB;
    doc->getScheduledStartMoment(abc.barB, startB);
    // The button is 0 because Delete closes the dialog, and Run must not press anything in it
    // afterwards.
    Run<cLinkInfo>([&] { cLinkInfo::Show(schedule, abc.activityA, abc.barA, 1); },
                   [&](cLinkInfo&, cDialogWindow* w) { Press(w, cLinkInfo::kDeleteButton); }, 0);
    EXPECT_EQ(cLinkInfo::Shown(), nullptr) << "closed";
    EXPECT_EQ(Successor(abc.barA, abc.barB).bar, 0u);
    EXPECT_EQ(Predecessor(abc.barA, abc.barB).file, 0u);
    rMoment now;
    doc->getScheduledStartMoment(abc.barB, now);
    EXPECT_LT(now, startB) << "B no longer waits for A";
    EXPECT_NE(Successor(abc.barB, abc.barC).bar, 0u) << "the other link stays";
}

// Past the successor table there is no link: nothing to show, open, delete or store.
TEST_F(LinkFormsTest, LinkInfoPastTheSuccessorTableActsOnNoBar) {
    // Replaces the activity forms with a recorder, so that a picture click which opens a form
    // leaves an entry instead of a window.
    LinkFormsTest_Forms forms;
    IScheduleFormsHost* old = ScheduleFormsHost_Get();
    ScheduleFormsHost_Set(&forms);
    const auto before = gantt->DocumentRecords();
    // One pass for each button that could act on a link. In the first, Delete leaves the dialog
    // open, so the steps press Cancel themselves and Run gets 0; in the second, Run presses OK.
    for (ULong button : {ULong(cLinkInfo::kDeleteButton), ULong(kOk)}) {
        SCOPED_TRACE(button);
        // Bar A has a single successor, B, at place 1, so place 5 lies past the end of its table.
        Run<cLinkInfo>([&] { cLinkInfo::Show(schedule, abc.activityA, abc.barA, 5); },
                       [&](cLinkInfo& d, cDialogWindow* w) {
                           EXPECT_EQ(d.SuccessorBar(), 0u);
                           EXPECT_EQ(d.LinkType(), 0);
                           EXPECT_EQ(d.LagMinutes(), 0.0);
                           EXPECT_EQ(Shown(w, cLinkInfo::kSuccRow), L"");
                           EXPECT_EQ(Shown(w, cLinkInfo::kSuccBar), L"");
                           EXPECT_EQ(Shown(w, cLinkInfo::kSuccName), L"");
                           Click(w, cLinkInfo::kSuccPicture);
                           EXPECT_NE(cLinkInfo::Shown(), nullptr) << "still open";
                           if (button == cLinkInfo::kDeleteButton) {
                               Press(w, button);
                               Press(w, kCancel);
                           }
                       },
                       button == kOk ? kOk : 0);
    }
    // This must be checked before the next dialog, whose picture click does add an entry.
    EXPECT_TRUE(forms.opened.empty());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, gantt->DocumentRecords()), "");
    // The link's own picture opens the form of its end, with the link's place.
    Run<cLinkInfo>([&] { cLinkInfo::Show(schedule, abc.activityB, abc.barB, 1); },
                   [&](cLinkInfo&, cDialogWindow* w) { Click(w, cLinkInfo::kSuccPicture); }, 0);
    ASSERT_EQ(forms.opened.size(), 1u);
    EXPECT_EQ(forms.opened[0].activity, abc.activityC);
    EXPECT_EQ(forms.opened[0].bar, abc.barC);
    EXPECT_EQ(forms.opened[0].position, 1u);
    EXPECT_EQ(cLinkInfo::Shown(), nullptr);
    ScheduleFormsHost_Set(old);
    // The seam opens nothing for bars that are not linked.
    EXPECT_FALSE(ScheduleLinkFormsHost_Get()->ShowLinkInfo(*schedule, abc.barA, abc.barC, 0));
}

TEST_F(LinkFormsTest, LinkInfoMovesItsPicturesAndTextsOnceForThePlatform) {
    // Reads the layout without running the dialog, so the positions are those of the resource
    // before any adjustment. The test owns the window and deletes it at its end.
    std::unique_ptr<cDialogWindow> window(VADIZ::cResourceManager::ReadDialog(cLinkInfo::kLayout, false));
    ASSERT_NE(window, nullptr);
    // How far each pane has to move down. The rows with 0 name panes that must stay where they
    // are, so moving the whole dialog would fail too.
    struct Case {
        ULong id;
        Long down;
    } cases[] = {{1006, 10}, {1012, 10}, {1007, 8}, {1011, 8}, {1017, 8}, {1018, 0}, {1021, 0}};
    // The positions are noted before the adjustment, as the expected values are relative to them:
    // pane 1006 at y must end at y + 10.
    std::vector<Long> before;
    for (const auto& c : cases) before.push_back(window->FindPaneByID(c.id)->GetFrameLocation().y);
    cLinkInfo::AdjustForPlatform(window.get());
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(window->FindPaneByID(cases[i].id)->GetFrameLocation().y, before[i] + cases[i].down)
            << cases[i].id;
}

// ---- Hyperlink properties ----

TEST_F(LinkFormsTest, HyperlinkCancelPutsBothTextsBackAndOkAnswersWhetherTheyChanged) {
    // One link goes through all three cases, so each starts from what the one before left. The
    // address expected in the third is the first one again, which holds only if Cancel put back
    // the address typed in the second.
    cURLObj link;
    const cStr address = LinkForms_Str(L"https://example.org/plan");
    link.URLObj_Set_AddressStr(&address);
    struct Case {
        const char* name;
        std::wstring typedName, typedAddress;
        ULong button;
        bool changed, confirmed;
    } cases[] = {
        {"OK unchanged", L"", L"", kOk, false, true},
        {"Cancel after both", L"Plan", L"https://example.org/other", kCancel, false, false},
        {"OK after the name", L"Plan", L"", kOk, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both answers start as the opposite of what is expected, so a result that Show leaves
        // unset fails the comparison.
        bool confirmed = !c.confirmed;
        bool answer = !c.changed;
        const std::wstring nameBefore = LinkForms_Wide(link.URLObj_DisplayName());
        const std::wstring addressBefore = LinkForms_Wide(link.URLObj_Address());
        // Show answers two questions apart: its return value tells whether the texts changed, and
        // confirmed tells whether OK was pressed. OK without typing gives false and true.
        Run<cURLProperties>([&] { answer = cURLProperties::Show(&link, &confirmed); },
                            [&](cURLProperties&, cDialogWindow* w) {
                                cStr name;
                                link.URLObj_Get_DisplayNameStr(&name);
                                EXPECT_EQ(Shown(w, cURLProperties::kNameEdit), LinkForms_Wide(name));
                                EXPECT_EQ(Shown(w, cURLProperties::kAddressEdit),
                                          L"https://example.org/plan");
                                // An empty text in the table means that the field is left alone,
                                // not that it is cleared.
                                if (!c.typedName.empty())
                                    ReplaceText(w, cURLProperties::kNameEdit, c.typedName);
                                if (!c.typedAddress.empty())
                                    ReplaceText(w, cURLProperties::kAddressEdit, c.typedAddress);
                            },
                            c.button);
        EXPECT_EQ(answer, c.changed);
        EXPECT_EQ(confirmed, c.confirmed);
        if (c.button == kCancel) {
            EXPECT_EQ(LinkForms_Wide(link.URLObj_DisplayName()), nameBefore);
            EXPECT_EQ(LinkForms_Wide(link.URLObj_Address()), addressBefore);
        }
    }
    EXPECT_EQ(LinkForms_Wide(link.URLObj_DisplayName()), L"Plan");
    EXPECT_EQ(LinkForms_Wide(link.URLObj_Address()), L"https://example.org/plan");
}

// A name typed key by key into a link without an address becomes its whole address; Open hands
// the address to the desktop; a chosen file's absolute path becomes the address.
TEST_F(LinkFormsTest, HyperlinkNameFillsAnEmptyAddressAndAFileChoiceSetsIt) {
    LinkFormsTest_Opener opener;
    LinkFormsTest_Files files;
    cURLObj link;
    Run<cURLProperties>([&] { EXPECT_TRUE(cURLProperties::Show(&link, nullptr)); },
                        [&](cURLProperties&, cDialogWindow* w) {
                            // After the first key the address is "h" and no longer empty, so the
                            // full address appears only if the dialog goes on copying the name
                            // while the two run together. Setting the text in one step would not
                            // show this.
                            Type(w, cURLProperties::kNameEdit, L"https://example.org");
                            EXPECT_EQ(Shown(w, cURLProperties::kAddressEdit), L"https://example.org");
                            // Open is pressed before OK, so the opener must receive the address as
                            // it stands in the dialog.
                            Press(w, cURLProperties::kOpenButton);
                        },
                        kOk);
    EXPECT_EQ(LinkForms_Wide(link.URLObj_Address()), L"https://example.org");
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.org"});

    // An empty answer makes the file dialog report a cancelled choice. The count of 1 below shows
    // that it was really asked, and the address has to survive the OK that follows.
    files.answer = "";
    Run<cURLProperties>(
        [&] { cURLProperties::Show(&link, nullptr); },
        [&](cURLProperties&, cDialogWindow* w) { Press(w, cURLProperties::kChooseFileButton); }, kOk);
    EXPECT_EQ(files.opened, 1);
    EXPECT_EQ(LinkForms_Wide(link.URLObj_Address()), L"https://example.org") << "a cancelled choice";
    // The path contains a space and is expected back unchanged, with no escaping. The link already
    // has an address by now, so the choice replaces the address and leaves the name as typed.
    files.answer = "/tmp/vantrel plans/road map.txt";
    bool confirmed = false;
    Run<cURLProperties>([&] { EXPECT_TRUE(cURLProperties::Show(&link, &confirmed)); },
                        [&](cURLProperties&, cDialogWindow* w) {
                            Press(w, cURLProperties::kChooseFileButton);
                            EXPECT_EQ(Shown(w, cURLProperties::kAddressEdit),
                                      L"/tmp/vantrel plans/road map.txt");
                        },
                        kOk);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(LinkForms_Wide(link.URLObj_Address()), L"/tmp/vantrel plans/road map.txt");
    EXPECT_EQ(LinkForms_Wide(link.URLObj_DisplayName()), L"https://example.org");
}

// The link's own dialog and the editor's seam both reach the dialog; the seam answers OK.
TEST_F(LinkFormsTest, HyperlinkOpensThroughTheLinkAndTheEditorsSeam) {
    cURLObj link;
    Run<cURLProperties>([&] { EXPECT_FALSE(link.URLObj_Show_PropertiesDialog()); },
                        [&](cURLProperties&, cDialogWindow*) {}, kCancel);
    // OK without any change answers true here, whereas cURLProperties::Show answers false for the
    // same input: the seam reports the confirmation, not a change.
    Run<cURLProperties>([&] { EXPECT_TRUE(SREDialogsHost_Get()->ShowURLProperties(*schedule, &link)); },
                        [&](cURLProperties&, cDialogWindow*) {}, kOk);
    // The name typed before Cancel must be gone afterwards, which the check for an empty display
    // name below confirms.
    Run<cURLProperties>(
        [&] { EXPECT_FALSE(SREDialogsHost_Get()->ShowURLProperties(*schedule, &link)); },
        [&](cURLProperties&, cDialogWindow* w) { ReplaceText(w, cURLProperties::kNameEdit, L"x"); }, kCancel);
    EXPECT_TRUE(link.URLObj_DisplayName().Str_Empty());
    // Without a link there is nothing to edit: the answer is false, and no dialog is expected, so
    // no steps are queued for one.
    EXPECT_FALSE(cURLProperties::Show(nullptr, nullptr));
}

// ---- Shift items ----

TEST_F(LinkFormsTest, ShiftItemsOffersTheKindsTheSelectionHolds) {
    // Each row makes its own selection and lists what the dialog should offer for it. With nothing
    // selected the whole document counts, so both kinds are offered; the row of activity C holds
    // the picture but not the text block.
    struct Case {
        const char* name;
        std::function<void()> select;
        bool selectedOnly, textBlocks, pictures;
    } cases[] = {
        {"nothing selected", [&] { schedule->Util_Undo_Sel(); }, false, true, true},
        {"a bar", [&] { gantt->Select(8, Item_SelTL(gantt->LineOf(abc.activityA), kBarsFile, abc.barA)); },
         true, false, false},
        {"the picture's row", [&] { gantt->Select(5, Cell_SelTL(gantt->LineOf(abc.activityC), 0)); }, true,
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the selection left by the row before, so that each case sees just its own.
        schedule->Util_Undo_Sel();
        c.select();
        const auto before = gantt->DocumentRecords();
        Run<cShiftItems>(
            [&] { ScheduleDialogs().ShowShiftItems(*schedule); },
            [&](cShiftItems& d, cDialogWindow* w) {
                // Bit 2 of the flags limits the shift to the selected items. It is set whenever
                // something is selected, even a bar, which this dialog cannot shift.
                EXPECT_EQ((d.ShiftInfo().flags & 2) != 0, c.selectedOnly);
                EXPECT_EQ(Pane<VADIZ::cPopUpMenu>(w, cShiftItems::kUnitsPopUp)->GetControlValue(),
                          UnitsManager::kWorkDays);
                EXPECT_FALSE(w->FindPaneByID(cShiftItems::kBarsBox)->IsVisible());
                auto* text = Pane<VADIZ::cCheckBox>(w, cShiftItems::kTextBlocksBox);
                auto* pict = Pane<VADIZ::cCheckBox>(w, cShiftItems::kPicturesBox);
                EXPECT_EQ(text->IsEnabled(), c.textBlocks);
                EXPECT_EQ(text->GetControlValue(), c.textBlocks ? 2 : 8);
                EXPECT_EQ(pict->IsEnabled(), c.pictures);
                EXPECT_EQ(pict->GetControlValue(), c.pictures ? 2 : 8);
                // With only a bar selected both boxes are disabled and off. Pressing Shift then
                // brings up an alert and leaves the dialog open for the Cancel that Run presses,
                // and the records are compared afterwards.
                if (!c.textBlocks && !c.pictures) {
                    const size_t boxes = prompts.shown.size();
                    Press(w, cShiftItems::kShiftButton);
                    ASSERT_EQ(prompts.shown.size(), boxes + 1);
                    EXPECT_NE(prompts.shown.back().find("Choose the text blocks"), std::string::npos);
                }
            },
            kCancel);
        if (!c.textBlocks && !c.pictures) {
            EXPECT_EQ(GanttFixture::RecordsDiff(before, gantt->DocumentRecords()), "");
        }
    }
}

// Amount 2, work days, earlier, pictures only: a Monday 8:00 picture goes to Thursday, again to
// the Tuesday before; Undo takes back the second shift only. The text block stays.
TEST_F(LinkFormsTest, ShiftItemsShiftsAtEachPressAndUndoTakesBackTheLast) {
    // A second picture on another activity's row, so that the shift and its undo have to cover
    // several records and not just the first.
    const UInt second = gantt->AddPicture(abc.activityA, 3, 2, 20, 20);
    for (UInt picture : {abc.picture, second})
        doc->setMoment(picture, kPicturesFile, 1, 2, rMoment(kMonday, 480));
    const rMoment text = ItemMoment(kTextBlocksFile, abc.textBlock);
    schedule->Util_Undo_Sel();
    // Removes the current command, so that the one found after the dialog can only come from the
    // shifts.
    DISP_CurCmnd();
    Run<cShiftItems>([&] { ScheduleDialogs().ShowShiftItems(*schedule); },
                     [&](cShiftItems&, cDialogWindow* w) {
                         // Counting back two work days from Monday gives Friday, then Thursday,
                         // which is 4 calendar days. The second press passes Wednesday to Tuesday,
                         // 6 days from the start. The time of 480 minutes, 8:00, stays the same.
                         SetNumber(w, cShiftItems::kAmountSpinBox, 2);
                         Choose(w, cShiftItems::kUnitsPopUp, UnitsManager::kWorkDays);
                         Choose(w, cShiftItems::kDirectionPopUp, cShiftItems::kEarlierItem);
                         Check(w, cShiftItems::kTextBlocksBox, false);
                         Press(w, cShiftItems::kShiftButton);
                         EXPECT_EQ(ItemMoment(kPicturesFile, abc.picture), rMoment(kMonday - 4, 480));
                         Press(w, cShiftItems::kShiftButton);
                         EXPECT_NE(cShiftItems::Shown(), nullptr) << "the dialog stays open";
                     },
                     kOk);
    // OK closes the dialog without a third shift: both pictures are still where the second press
    // put them.
    for (UInt picture : {abc.picture, second})
        EXPECT_EQ(ItemMoment(kPicturesFile, picture), rMoment(kMonday - 6, 480));
    EXPECT_EQ(ItemMoment(kTextBlocksFile, abc.textBlock), text);
    ASSERT_NE(CurCmnd, nullptr);
    // Each press is a command of its own. Undoing the last one brings the pictures back to
    // Thursday, not to the Monday they started from.
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    for (UInt picture : {abc.picture, second})
        EXPECT_EQ(ItemMoment(kPicturesFile, picture), rMoment(kMonday - 4, 480));

    // Too far for 32-bit minutes: told, nothing moves, the undo stays the last shift's.
    const cCmnd* last = CurCmnd;
    Run<cShiftItems>([&] { ScheduleDialogs().ShowShiftItems(*schedule); },
                     [&](cShiftItems& d, cDialogWindow* w) {
                         // An elapsed year has about 525,600 minutes, so 2,000,000 of them are
                         // over a million million minutes, far past the limit of 2,147,483,647.
                         SetNumber(w, cShiftItems::kAmountSpinBox, 2000000);
                         Choose(w, cShiftItems::kUnitsPopUp, UnitsManager::kElapsedYears);
                         const size_t boxes = prompts.shown.size();
                         // Calls Shift() directly instead of pressing the button, because the
                         // button would not hand back its answer.
                         EXPECT_FALSE(d.Shift());
                         ASSERT_EQ(prompts.shown.size(), boxes + 1);
                         EXPECT_NE(prompts.shown.back().find("2,147,483,647"), std::string::npos);
                     },
                     kCancel);
    EXPECT_EQ(ItemMoment(kPicturesFile, abc.picture), rMoment(kMonday - 4, 480));
    EXPECT_EQ(CurCmnd, last);
}

// ---- Notes ----

TEST_F(LinkFormsTest, NotesCancelKeepsTheTextAndOkGivesItBackWithCRLF) {
    const UInt field = gantt->FieldOfType(kActivitiesFile, FldTyp_Note, 3);
    ASSERT_NE(field, 0u);
    cStr name;
    // The field's name is fetched because the dialog is expected to use it as its window title.
    doc->DB_Fld(kActivitiesFile, field)->Fld_Cpy_Name(&name);
    struct Case {
        const char* name;
        std::wstring typed;
        ULong button;
        std::wstring out;
        bool confirmed;
    } cases[] = {
        {"Cancel after typing", L"other\nlines", kCancel, L"one\r\ntwo", false},
        {"OK untouched", L"", kOk, L"one\r\ntwo", true},
        {"OK after typing", L"one\ntwo\nthree", kOk, L"one\r\ntwo\r\nthree", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for every case, since Show writes its result into this string. Line ends take
        // three forms on the way: CRLF outside, CR when read from the field, LF in the typed text,
        // and CRLF again on OK.
        std::wstring text = L"one\r\ntwo";
        bool confirmed = !c.confirmed;
        // Show answers 1 in all three cases, Cancel included. Whether the text was accepted is
        // told by confirmed alone.
        Run<cNotes>([&] { EXPECT_EQ(cNotes::Show(doc, kActivitiesFile, long(field), text, &confirmed), 1); },
                    [&](cNotes&, cDialogWindow* w) {
                        EXPECT_EQ(Shown(w, cNotes::kTextEdit), L"one\rtwo")
                            << "the field gives its lines with CR";
                        std::wstring title;
                        w->GetDescriptor(title);
                        EXPECT_EQ(title, LinkForms_Wide(name));
                        auto* edit = Pane<VADIZ::cEditText>(w, cNotes::kTextEdit);
                        EXPECT_FALSE(edit->mSelectAllOnFocus);
                        EXPECT_NE(edit->GetCustomValidator(), nullptr);
                        Long start = -1, end = -1;
                        edit->GetSelection(start, end);
                        // The caret stands at the end with nothing selected: "one", one CR and
                        // "two" make 7 characters. With CRLF kept in the field it would be 8.
                        EXPECT_EQ(start, 7);
                        EXPECT_EQ(end, 7);
                        if (!c.typed.empty()) ReplaceText(w, cNotes::kTextEdit, c.typed);
                    },
                    c.button);
        EXPECT_EQ(text, c.out);
        EXPECT_EQ(confirmed, c.confirmed);
    }
}

// Command-Return in a note cell opens the notes editor, and the cell takes the text back with
// CRs; in the activity name cell it opens the activity form instead.
TEST_F(LinkFormsTest, CommandReturnInANoteCellOpensTheNotesEditor) {
    const UInt field = gantt->FieldOfType(kActivitiesFile, FldTyp_Note, 3);
    ASSERT_NE(field, 0u);
    const Long column = gantt->EnsureColumn(kActivitiesFile, field);
    ASSERT_GT(column, 0);
    const Long line = gantt->LineOf(abc.activityA);
    gantt->SetText(kActivitiesFile, field, abc.activityA, "one\rtwo");
    // Holds the Command key down for the rest of the test, so that the Return sent below as key 13
    // is taken as Command-Return in both kinds of cell.
    ScriptedPointer keys;
    KeyModifiers command;
    command.command = true;
    keys.setKeys(command);
    // Reads the text from the cell being edited, not from the document, because the dialog gives
    // its result back to the open cell editor.
    auto cellText = [&] {
        cStr text;
        schedule->utilTE()->TE_Cpy_String(text);
        return LinkForms_Wide(text);
    };
    // Cancel comes first so that the cell still holds "one\rtwo" when the pass with OK opens the
    // dialog and checks the text shown.
    for (ULong button : {ULong(kCancel), ULong(kOk)}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(schedule->SRE_TE_Select_Cell(line, column, 0, 3, 3));
        Run<cNotes>([&] { EXPECT_TRUE(schedule->Util_KeyDown(13)); },
                    [&](cNotes&, cDialogWindow* w) {
                        EXPECT_EQ(Shown(w, cNotes::kTextEdit), L"one\rtwo")
                            << "the field gives its lines with CR";
                        ReplaceText(w, cNotes::kTextEdit, L"first\nsecond");
                    },
                    button);
        // The cell must still be in edit after the dialog has closed; cellText() uses the editor
        // without a check of its own.
        ASSERT_NE(schedule->utilTE(), nullptr);
        EXPECT_EQ(cellText(), button == kOk ? L"first\rsecond" : L"one\rtwo");
        UNDO_CUR_Util_SEL();
    }

    // The second half needs no Run: the recorder answers in place of the activity form, so
    // Util_KeyDown returns without a dialog.
    LinkFormsTest_Forms forms;
    IScheduleFormsHost* old = ScheduleFormsHost_Get();
    ScheduleFormsHost_Set(&forms);
    const Long nameColumn = gantt->EnsureColumn(kActivitiesFile, 2);
    ASSERT_TRUE(schedule->SRE_TE_Select_Cell(line, nameColumn, 0, 0, 0));
    EXPECT_TRUE(schedule->Util_KeyDown(13));
    // The former host goes back before the assertions, so that a failed one, which leaves the test
    // at once, cannot leave the host pointing at the local recorder.
    ScheduleFormsHost_Set(old);
    ASSERT_EQ(forms.opened.size(), 1u);
    EXPECT_EQ(forms.opened[0].activity, abc.activityA);
    EXPECT_EQ(cNotes::Shown(), nullptr);
    UNDO_CUR_Util_SEL();
}

// Command-Return in a hyperlink cell edits the cell's link; a file chosen there becomes its
// address and the cell shows the link's name.
TEST_F(LinkFormsTest, CommandReturnInAHyperlinkCellEditsTheLink) {
    LinkFormsTest_Files files;
    files.answer = "/tmp/vantrel plans/footings.pdf";
    const UInt field = gantt->FieldOfType(kActivitiesFile, FldTyp_URL);
    ASSERT_NE(field, 0u);
    const Long column = gantt->EnsureColumn(kActivitiesFile, field);
    ASSERT_GT(column, 0);
    const Long line = gantt->LineOf(abc.activityA);
    ScriptedPointer keys;
    KeyModifiers command;
    command.command = true;
    keys.setKeys(command);
    ASSERT_TRUE(schedule->SRE_TE_Select_Cell(line, column, 0, 0, 0));
    Run<cURLProperties>([&] { EXPECT_TRUE(schedule->Util_KeyDown(13)); },
                        [&](cURLProperties&, cDialogWindow* w) {
                            // The name is typed before the file is chosen. In a link without an
                            // address the typing fills the address as well, and the chosen path
                            // then replaces it, so the two texts end up different.
                            Type(w, cURLProperties::kNameEdit, L"Footings");
                            Press(w, cURLProperties::kChooseFileButton);
                        },
                        kOk);
    // Reads the link from the document's record instead of from the dialog, which shows that OK
    // stored it. The object is handed back with release() once both texts have been compared.
    cURLObj* stored = gantt->report->getURLObject(abc.activityA, kActivitiesFile, field);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(LinkForms_Wide(stored->URLObj_Address()), L"/tmp/vantrel plans/footings.pdf");
    EXPECT_EQ(LinkForms_Wide(stored->URLObj_DisplayName()), L"Footings");
    stored->release();
    UNDO_CUR_Util_SEL();
}
