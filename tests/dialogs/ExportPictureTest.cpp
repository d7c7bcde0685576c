// The export picture dialog, run headless with scripted input over the schedule editor, the
// resource editor, the calendar view and the schedule's print preview: what its controls show,
// what reaches the export settings, which names it refuses, and the PNG files OK writes, read
// back at the size of the view they picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ViewDialogsFixture.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/platform/UZOVUtils.h"
#include "core/text/cStr.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cExportPicture.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IFileDialogHost.h"
#include "support/PdfPrintScope.h"
#include "support/TempDir.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/resource/cResourceManager.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/calendar/cCalendarViewPrintPreview.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {

namespace fs = std::filesystem;
using VADIZ::cDialogWindow;
using viewdialogs::Narrow;

// The save panel answers with one path (empty: Cancel) and keeps what it was asked.
class ExportPictureTest_Panel : public IFileDialogHost {
public:
    // The host in place is read before this one replaces it, so the destructor can put it back;
    // scopes like this must therefore end in the reverse order of their making.
    ExportPictureTest_Panel() : mOld(FileDialogHost_Get()) { FileDialogHost_Set(this); }
    ~ExportPictureTest_Panel() override { FileDialogHost_Set(mOld); }
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*, std::string&) override {
        return false;
    }
    // Each call is logged before it is answered, so a cancelled question still counts in kinds.
    // The answer is handed over as it stands: an empty one also empties the caller's path and
    // returns false.
    bool FileDialog_PutFile(const rFileDialogOptions& options, std::string& path) override {
        kinds.push_back(options.kind);
        proposed.push_back(Narrow(options.proposedName));
        path = answer;
        return !answer.empty();
    }
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }
    std::string answer;
    std::vector<Int> kinds;
    std::vector<std::string> proposed;

private:
    IFileDialogHost* mOld;
};

// Width and height from a PNG file's header; 0, 0 for anything else.
std::pair<Long, Long> ExportPictureTest_PngSize(const fs::path& file) {
    // Binary mode keeps the bytes as written. A missing file needs no check of its own, because
    // the read below then fails and the result is 0, 0.
    std::ifstream in(file, std::ios::binary);
    // A PNG starts with an 8 byte signature, then the 4 byte length and 4 byte type of its IHDR
    // chunk, then width and height of 4 bytes each: 24 bytes reach exactly to the end of the
    // height. A shorter file sets the stream's fail state.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
    // PNG numbers are big-endian. The bytes 00 00 04 B0 give 4 * 256 + 176 = 1200. The array must
    // stay unsigned, or a byte such as B0 would be sign-extended and spoil the sum.
    auto be = [&](int at) {
        return Long(head[at]) << 24 | Long(head[at + 1]) << 16 | Long(head[at + 2]) << 8 | head[at + 3];
    };
    return {be(16), be(20)};
}

// Holds a schedule with two bars and everything the dialog asks for while it runs. The static
// helpers imitate the user on an open dialog and may only be called from a step of the script; Run
// queues such a step, opens the dialog and checks that the step was reached.
class ExportPicture : public viewdialogs::ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        // The hosts go in before a dialog opens and come out again in TearDown, ahead of the base
        // class.
        InstallDialogsHosts();
        gantt->AddActivityWithBar(1, 5);
        gantt->AddActivityWithBar(3, 9);
        gantt->Show();
        // Taken after Show, so that it is the editor of the chart as shown.
        schedule = gantt->editor;
    }
    void TearDown() override {
        // Steps left in the script hold references to locals of the test body, which are gone by
        // now, so they are dropped before anything else can run them.
        mBackend.ClearScript();
        // The calendar was built on the schedule editor and so is disposed before the base class
        // takes down the chart. It is null in tests that never called Calendar().
        if (calendar) DISP_Obj(calendar);
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }

    // Null comes back for a null window, an unknown id and a pane of another type alike, so
    // callers that go on to use the pane assert on it first.
    template <class T>
    static T* Pane(cDialogWindow* w, ULong id) {
        return w ? dynamic_cast<T*>(w->FindPaneByID(id)) : nullptr;
    }
    // A radio group's value is the id of the chosen radio button. The click message is sent as
    // well, because the dialog reacts to the message and not to the bare change of value.
    static void Choose(cDialogWindow* w, ULong group, ULong radio) {
        auto* g = Pane<VADIZ::cControlGroup>(w, group);
        ASSERT_NE(g, nullptr) << group;
        g->SetControlValue(Long(radio));
        g->HandleEvent(g, VADIZ::kMsgControlGroupClick, group, nullptr);
    }
    // The pop-up's entries count from 1: 1 is PDF, 2 JPEG and 3 PNG. As with Choose, the value
    // comes first and the message second, since the handler reads the new value.
    static void Format(cDialogWindow* w, Long item) {
        auto* popup = Pane<VADIZ::cPopUpMenu>(w, cExportPicture::kFormatPopUp);
        ASSERT_NE(popup, nullptr);
        popup->SetControlValue(item);
        popup->HandleEvent(popup, VADIZ::kMsgPopUpMenuClick, cExportPicture::kFormatPopUp, nullptr);
    }
    // Sends the message for a modified text, so the dialog checks the name at once, without the
    // field losing the focus.
    static void Type(cDialogWindow* w, const std::wstring& name) {
        auto* edit = Pane<VADIZ::cEditText>(w, cExportPicture::kNameEdit);
        ASSERT_NE(edit, nullptr);
        edit->SetDescriptor(name);
        edit->HandleEvent(edit, VADIZ::kMsgEditTextModified, cExportPicture::kNameEdit, nullptr);
    }
    static bool Enabled(cDialogWindow* w, ULong id) {
        VADIZ::cPane* pane = w ? w->FindPaneByID(id) : nullptr;
        return pane && pane->IsEnabled();
    }
    // Reads the dialog's file and not the name field, so a refused name can be told from an
    // accepted one. Without a file, or with a file that has no name, the result is empty.
    static std::string FileName(cExportPicture& d) {
        return d.File() && d.File()->mName ? Narrow(cStr(d.File()->mName)) : std::string();
    }

    // The dialog over the views, exporting on OK: the steps, then the button.
    void Run(ZOV::IExportableView* editor, ZOV::IExportableView* preview,
             const std::function<void(cExportPicture&, cDialogWindow*)>& steps, ULong button,
             bool keepPartChoice = false) {
        // Set from inside the step: if the dialog never opens, none of the checks in the steps
        // run, and without this flag the test would pass without having tested anything.
        bool ran = false;
        // Queued before Show, which comes back only when the dialog has closed; that also keeps
        // the captured references valid. An ASSERT that fails inside steps leaves only steps, so
        // the button is still pressed and the dialog still closes.
        Then([&, button] {
            cExportPicture* d = cExportPicture::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            steps(*d, d->Window());
            Press(d->Window(), button);
        });
        cExportPicture::Show(nullptr, editor, preview, false, true, keepPartChoice);
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
    }

    // Made on first use and then shared by the whole test, so two calls give the same view. The
    // fixture owns it.
    cCalendarView* Calendar() {
        if (!calendar) {
            calendar = new cCalendarView(resourceHost, schedule);
            // Kept off the screen; the export has to work from a view that is not shown.
            calendar->Util_Show(false);
        }
        return calendar;
    }

    testsupport::TempDir folder{"vantrel-export-picture"};
    ExportPictureTest_Panel panel;
    cCalendarView* calendar = nullptr;
};

}  // namespace

TEST_F(ExportPicture, TheCommandsDialogIsBuilt) {
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kExportPicture));
}

// From an editor the area group goes and the miniature takes its place: the dialog is shorter by
// the distance between the group and the miniature's label. From a preview, or when the area
// choice is kept, the group stays.
TEST_F(ExportPicture, WithoutAPrintPreviewTheAreaGroupIsHiddenAndTheDialogShorter) {
    ZOV::IExportableView* editor = schedule->Util_Exportable();
    ASSERT_NE(editor, nullptr);
    Long fullHeight = 0, shortHeight = 0, keptHeight = 0;
    bool groupShown = true, keptShown = false;
    // Three heights are compared: the dialog with the group hidden, the dialog with the group
    // kept, and the bare layout as read from the resources.
    Run(
        editor, nullptr,
        [&](cExportPicture&, cDialogWindow* w) {
            shortHeight = w->GetPaneInfo().mSize.height;
            groupShown = w->FindPaneByID(cExportPicture::kAreaGroupBox)->IsVisible();
            EXPECT_EQ(w->FindPaneByID(cExportPicture::kMiniatureLabel)->GetFrameLocation().y, 186);
        },
        kCancel);
    Run(
        editor, nullptr,
        [&](cExportPicture&, cDialogWindow* w) {
            keptHeight = w->GetPaneInfo().mSize.height;
            keptShown = w->FindPaneByID(cExportPicture::kAreaGroupBox)->IsVisible();
        },
        kCancel, true);
    // Read but not shown, so no controller has changed its size yet.
    std::unique_ptr<cDialogWindow> layout(
        VADIZ::cResourceManager::ReadDialog(cExportPicture::kLayout, false));
    ASSERT_NE(layout, nullptr);
    fullHeight = layout->GetPaneInfo().mSize.height;
    EXPECT_FALSE(groupShown);
    EXPECT_TRUE(keptShown);
    // The window grows by its button row when it is made.
    EXPECT_GT(keptHeight, fullHeight);
    // The miniature's label moves up from 292 to 186, so the window loses 292 - 186 = 106. The
    // comparison is with the kept height because both windows have been made and carry the button
    // row.
    EXPECT_EQ(shortHeight, keptHeight - (292 - 186));
}

TEST_F(ExportPicture, TheFormatRenamesTheFileAndTheQualityFollowsJpegFiles) {
    Run(
        schedule->Util_Exportable(), nullptr,
        [&](cExportPicture& d, cDialogWindow* w) {
            // The dialog opens on PDF, which has no quality to set.
            EXPECT_EQ(Pane<VADIZ::cPopUpMenu>(w, cExportPicture::kFormatPopUp)->GetControlValue(), 1);
            EXPECT_FALSE(Enabled(w, cExportPicture::kQualitySpinBox));
            Type(w, L"a.pdf");
            Format(w, 3);
            EXPECT_EQ(FileName(d), "a.png");
            EXPECT_EQ(d.Settings()->format(), cGraphicExportData::kFormatPNG);
            Type(w, L"b.PDF");
            Format(w, 1);
            EXPECT_EQ(FileName(d), "b.PDF") << "the extension is the format's already";
            // A name without an extension gets one appended, where a.pdf above had its own
            // replaced.
            Type(w, L"plan");
            Format(w, 2);
            EXPECT_EQ(FileName(d), "plan.jpg");
            EXPECT_TRUE(Enabled(w, cExportPicture::kQualitySpinBox));
            // Back to PDF first, so that the quality can only be enabled by the name typed next.
            Format(w, 1);
            Type(w, L"c.JPG");
            EXPECT_TRUE(Enabled(w, cExportPicture::kQualitySpinBox)) << "a .JPG name takes the quality";
            EXPECT_TRUE(Enabled(w, cExportPicture::kQualityLabel));
            // The name still ends in .JPG here, so the clipboard must win over the rule that
            // enables the quality.
            Choose(w, cExportPicture::kDestinationGroup, cExportPicture::kToClipboard);
            for (ULong id :
                 {cExportPicture::kNameEdit, cExportPicture::kNameText, cExportPicture::kBrowseButton,
                  cExportPicture::kQualitySpinBox, cExportPicture::kQualityLabel})
                EXPECT_FALSE(Enabled(w, id)) << id;
            EXPECT_EQ(d.Settings()->destination(), cGraphicExportData::kDestinationClipboard);
        },
        kCancel);
}

// A typed name is a file name in the file's folder: a path out of it is refused and the name
// stays. A typed name that hits an existing file replaces it only after the save panel asked.
TEST_F(ExportPicture, ATypedNameStaysInItsFolderAndReplacesAFileOnlyAfterTheQuestion) {
    const fs::path first = folder.path() / "first.png";
    panel.answer = first.string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // dialog looks for the file.
    std::ofstream(folder.path() / "taken.png") << "old";
    Run(
        schedule->Util_Exportable(), nullptr,
        [&](cExportPicture& d, cDialogWindow* w) {
            // Browse settles the folder that the typed names below are measured against. The file
            // itself need not exist.
            Press(w, cExportPicture::kBrowseButton);
            ASSERT_EQ(panel.kinds, std::vector<Int>{26});
            EXPECT_EQ(FileName(d), "first.png");
            EXPECT_EQ(d.Format(), cGraphicExportData::kFormatPNG) << "the chosen name's extension";
            EXPECT_EQ(Pane<VADIZ::cPopUpMenu>(w, cExportPicture::kFormatPopUp)->GetControlValue(), 3);
            // A parent folder, a subfolder, an absolute path and the two dot names. Each must
            // leave the file alone and also put the old name back into the field.
            for (const wchar_t* bad : {L"../x.png", L"sub/x.png", L"/tmp/x.png", L"..", L"."}) {
                Type(w, bad);
                EXPECT_EQ(FileName(d), "first.png") << Narrow(std::wstring(bad));
                std::wstring shown;
                Pane<VADIZ::cEditText>(w, cExportPicture::kNameEdit)->GetDescriptor(shown);
                EXPECT_EQ(Narrow(shown), "first.png");
            }
            Type(w, L"taken.png");
            // Cleared only after Browse has used the answer and before Run presses OK, so the
            // question about taken.png is answered with Cancel.
            panel.answer.clear();
        },
        kOk);
    // One question came from Browse and one from OK.
    EXPECT_EQ(panel.kinds.size(), 2u) << "the save panel asked about the existing file";
    std::ifstream in(folder.path() / "taken.png");
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "old") << "Cancel in the panel replaces nothing";
}

TEST_F(ExportPicture, OkWritesAPngAtTheSizeOfTheView) {
    ZOV::IExportableView* scheduleView = schedule->Util_Exportable();
    ZOV::IExportableView* resourceView = ResourceEditor()->Util_Exportable();
    ZOV::IExportableView* calendarView = Calendar()->Util_Exportable();
    ASSERT_NE(scheduleView, nullptr);
    ASSERT_NE(resourceView, nullptr);
    ASSERT_NE(calendarView, nullptr);
    struct Case {
        const char* name;
        ZOV::IExportableView* view;
    } cases[] = {{"schedule", scheduleView}, {"resources", resourceView}, {"calendar", calendarView}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder.path() / (std::string(c.name) + ".png");
        panel.answer = file.string();
        // No format is picked: the .png name chosen through Browse sets it. Browse also directs
        // the file into the test's folder.
        Run(
            c.view, nullptr,
            [&](cExportPicture&, cDialogWindow* w) { Press(w, cExportPicture::kBrowseButton); }, kOk);
        ASSERT_TRUE(fs::exists(file));
        ZOV::rExportRect r;
        // The calendar's rectangle is read between beforeExport and afterExport, and its picture
        // has a margin of 2 on every side: a local area of 600 by 400 makes a PNG of 604 by 404.
        // The other views give their whole enclosing rectangle.
        if (c.view->utilityType() == ZOV::kUtilCalendarView) {
            c.view->beforeExport();
            const ZOV::rExportRect local = c.view->calendarLocalRect();
            c.view->afterExport();
            r = {local.left - 2, local.top - 2, local.right + 2, local.bottom + 2};
        } else {
            r = c.view->totalEnclosingRect();
        }
        // Guards the next check: an unreadable PNG reports 0, 0 and would match an empty
        // rectangle.
        EXPECT_GT(r.width(), 100);
        EXPECT_EQ(ExportPictureTest_PngSize(file), std::make_pair(r.width(), r.height()));
    }
    EXPECT_TRUE(prompts.OkAlerts().empty());
}

// From a print preview the PNG has the size of the chosen part of the current page: its body or
// the whole sheet of paper.
TEST_F(ExportPicture, FromAPreviewThePngHasTheSizeOfThePartChosen) {
    testsupport::PdfPrintScope print{"vantrel-export-picture"};
    Rect paper{}, page{};
    ASSERT_TRUE(gantt->report->SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr));
    auto* schedulePreview = new cSREPrintPreview(*schedule, paper, page, page);
    // The page breaks are built before the preview is shown, and the test stops here if that
    // fails.
    ASSERT_TRUE(schedulePreview->PgE_Build_PgBreaks());
    schedulePreview->Util_Show(true);
    cCalendarViewPrintPreview* calendarPreview = cCalendarViewPrintPreview::CalViewPgE_Make(*Calendar());
    ASSERT_NE(calendarPreview, nullptr);
    calendarPreview->Util_Show(true);
    // Both previews are held through their common base so one loop serves them. The part is the
    // radio button to choose and also decides which rectangle is expected.
    struct Case {
        const char* name;
        cUtil* preview;
        ULong part;
    } cases[] = {
        {"schedule-body", schedulePreview, cExportPicture::kAreaBody},
        {"schedule-sheet", schedulePreview, cExportPicture::kAreaSheet},
        {"calendar-body", calendarPreview, cExportPicture::kAreaBody},
        {"calendar-sheet", calendarPreview, cExportPicture::kAreaSheet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZOV::IExportableView* view = c.preview->Util_Exportable();
        ASSERT_NE(view, nullptr);
        const fs::path file = folder.path() / (std::string(c.name) + ".png");
        panel.answer = file.string();
        // With a preview passed along, the area group stays and the choice of part can be made.
        Run(
            view->associatedEditor(), view,
            [&](cExportPicture&, cDialogWindow* w) {
                Format(w, 3);
                Choose(w, cExportPicture::kAreaGroup, c.part);
                Press(w, cExportPicture::kBrowseButton);
            },
            kOk);
        ASSERT_TRUE(fs::exists(file));
        // The page is laid out before its rectangles are read; the matching cleanup follows once
        // they are copied.
        view->layoutForCurrentPage();
        const ZOV::rExportRect r =
            c.part == cExportPicture::kAreaSheet ? view->paperRect() : view->pageBodyRect();
        view->cleanupAfterPage();
        EXPECT_GT(r.width(), 100);
        EXPECT_EQ(ExportPictureTest_PngSize(file), std::make_pair(r.width(), r.height()));
    }
    const ZOV::rExportRect body = schedulePreview->Util_Exportable()->pageBodyRect();
    const ZOV::rExportRect sheet = schedulePreview->Util_Exportable()->paperRect();
    // Shows that the body and sheet cases expect different sizes, so ignoring the choice could not
    // pass both.
    EXPECT_LT(body.width(), sheet.width());
    EXPECT_TRUE(prompts.OkAlerts().empty());
    // The previews go before TearDown runs, which disposes the calendar that one of them was made
    // from.
    calendarPreview->Util_Show(false);
    DISP_Obj(calendarPreview);
    schedulePreview->Util_Show(false);
    schedulePreview->release();
}

// A PDF file names the PDF format through its extension; the clipboard gets a PNG and no file
// panel is asked.
TEST_F(ExportPicture, OkWritesAPdfFileOrPutsThePictureOnTheClipboard) {
    const fs::path pdf = folder.path() / "plan.pdf";
    panel.answer = pdf.string();
    Run(
        schedule->Util_Exportable(), nullptr,
        [&](cExportPicture& d, cDialogWindow* w) {
            // PNG is chosen first so that the PDF format checked below can only come from the name
            // of the chosen file.
            Format(w, 3);
            Press(w, cExportPicture::kBrowseButton);
            EXPECT_EQ(d.Format(), cGraphicExportData::kFormatPDF);
        },
        kOk);
    std::ifstream in(pdf, std::ios::binary);
    // Filled with zeros, so a missing or shorter file compares unequal to the marker every PDF
    // starts with.
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");

    IPasteboard* clipboard = UScrap::SystemPasteboard();
    ASSERT_NE(clipboard, nullptr);
    // Forgets the question asked by Browse in the first run; the check for no questions then
    // covers the clipboard run alone.
    panel.kinds.clear();
    Run(
        schedule->Util_Exportable(), nullptr,
        [&](cExportPicture&, cDialogWindow* w) {
            Format(w, 3);
            Choose(w, cExportPicture::kDestinationGroup, cExportPicture::kToClipboard);
        },
        kOk);
    std::vector<char> png;
    EXPECT_TRUE(clipboard->copyFlavourData(1, UZOVUtils::kTypePNG, png));
    // The PNG signature alone takes 8 bytes, so more than that means there is content behind it.
    EXPECT_GT(png.size(), 8u);
    EXPECT_TRUE(panel.kinds.empty());
    EXPECT_TRUE(prompts.OkAlerts().empty());
}

// The QwikStep's settings change only through OK; the dialog's own choices before that go to a
// copy.
TEST_F(ExportPicture, StepSettingsChangeOnlyOnOk) {
    auto settings = ZOV::RetainPointer<cGraphicExportData>::Adopt(new cGraphicExportData(nullptr));
    // A value set on purpose, so that both rounds can tell whether the dialog put a quality of its
    // own in its place.
    settings->setQuality(70);
    const Int destination = settings->destination(), format = settings->format();
    // Cancel must come first: its checks compare with the initial settings, which the OK round
    // overwrites.
    for (ULong button : {kCancel, kOk}) {
        SCOPED_TRACE(button);
        bool ran = false;
        Then([&, button] {
            cExportPicture* d = cExportPicture::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            cDialogWindow* w = d->Window();
            EXPECT_TRUE(w->FindPaneByID(cExportPicture::kAreaGroupBox)->IsVisible())
                << "the area choice is kept";
            Choose(w, cExportPicture::kDestinationGroup, cExportPicture::kToFile);
            Format(w, 2);
            Type(w, L"step.jpg");
            Press(w, button);
        });
        // Called directly and not through Run, because this entry point edits the settings handed
        // to it and reports whether OK was pressed, without writing a picture.
        const bool accepted =
            cExportPicture::ExportSettings(schedule->Util_Exportable(), nullptr, settings.get(), true);
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
        EXPECT_EQ(accepted, button == kOk);
        if (button == kCancel) {
            EXPECT_EQ(settings->destination(), destination);
            EXPECT_EQ(settings->format(), format);
            EXPECT_EQ(settings->file(), nullptr);
        } else {
            EXPECT_EQ(settings->destination(), cGraphicExportData::kDestinationFile);
            EXPECT_EQ(settings->format(), cGraphicExportData::kFormatJPEG);
            ASSERT_NE(settings->file(), nullptr);
            EXPECT_EQ(Narrow(cStr(settings->file()->mName)), "step.jpg");
        }
        EXPECT_EQ(settings->quality(), 70) << "the dialog showed the step's quality and kept it";
        EXPECT_TRUE(panel.kinds.empty()) << "nothing was exported";
    }
}
