// The insert picture dialog, run headless with scripted input: which controls the source
// enables, and where OK puts a picture read from a file (an activity picture of the schedule
// editor, an item of the print preview's current page); Cancel places nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ViewDialogsFixture.h"
#include "database/file/cFileObj.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cInsertPicture.h"
#include "storage/pkg/IFileDialogHost.h"
#include "support/PdfPrintScope.h"
#include "support/TempDir.h"
#include "ui/control/cControlGroup.h"
#include "viewmodel/report/cSRpt.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {

namespace fs = std::filesystem;
using VADIZ::cDialogWindow;

// An 8 x 6 red PNG.
const unsigned char kInsertPictureTest_Png[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x06, 0x08, 0x02, 0x00, 0x00, 0x00, 0x71,
    0x67, 0x48, 0xac, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0x80, 0x15, 0x61, 0x17, 0xa5, 0x93, 0x04, 0x00, 0x33, 0x28, 0x2f, 0xd1, 0xec,
    0xc1, 0x05, 0xf9, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The open panel answers with one path (empty: Cancel) and counts its openings.
class InsertPictureTest_Panel : public IFileDialogHost {
public:
    // Installing the panel in the constructor and putting the previous host back in the destructor
    // ties the replacement to the fixture's lifetime, so later tests get the host that was there
    // before.
    InsertPictureTest_Panel() : mOld(FileDialogHost_Get()) { FileDialogHost_Set(this); }
    ~InsertPictureTest_Panel() override { FileDialogHost_Set(mOld); }
    // The opening is counted before the answer is looked at, so a cancelled opening counts too.
    // With an empty answer the path is overwritten with an empty string and the result is false.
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

class InsertPicture : public viewdialogs::ViewDialogsTest {
protected:
    // The base set-up runs first because gantt is used right after it. The stream is a temporary
    // that closes at the end of its statement, so the whole PNG is on disk before a test browses
    // to it.
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
        gantt->AddActivityWithBar(1, 5);
        gantt->Show();
        schedule = gantt->editor;
        std::ofstream(picture, std::ios::binary)
            .write(reinterpret_cast<const char*>(kInsertPictureTest_Png), sizeof kInsertPictureTest_Png);
    }
    // The script is cleared first so that no step left by a failed test runs during the closing.
    // The preview was built on the schedule editor, so it is hidden and released before the base
    // class tears its views down.
    void TearDown() override {
        mBackend.ClearScript();
        if (preview) {
            preview->Util_Show(false);
            preview->release();
        }
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }
    // Counts the record ids from 1 to the highest that are not free, so gaps left by deleted
    // records do not count. A missing file gives 0, and the id != 0 test ends the loop if the
    // unsigned id wraps round.
    Long Pictures() const {
        const cFileObj* file = doc->DB_File(kPicturesFile);
        Long n = 0;
        for (UInt id = 1; file && id != 0 && id <= file->File_Highest_RecID(); ++id)
            if (!file->File_Record_Free(id, nullptr)) ++n;
        return n;
    }
    // The fixture keeps the pointer and TearDown releases it, so call this once per test: a second
    // call would overwrite the first preview. The page breaks are built before the view is shown.
    cSREPrintPreview* Preview() {
        Rect paper{}, page{};
        EXPECT_TRUE(gantt->report->SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr));
        preview = new cSREPrintPreview(*schedule, paper, page, page);
        EXPECT_TRUE(preview->PgE_Build_PgBreaks());
        preview->Util_Show(true);
        return preview;
    }
    Long PageItems() const {
        const cVLT* t = preview ? preview->VPlnPgE_PgItmsVisTbl() : nullptr;
        return t ? t->mNumLines : 0;
    }
    // Queues the steps, then opens the dialog, which runs them and is closed by the given button.
    // A failed ASSERT inside the lambda leaves the lambda alone, so the ran flag is what tells the
    // caller that the dialog came up.
    void Run(cUtil& view, const std::function<void(cDialogWindow*)>& steps, ULong button) {
        bool ran = false;
        Then([&, button] {
            cInsertPicture* d = cInsertPicture::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            steps(d->Window());
            Press(d->Window(), button);
        });
        EXPECT_TRUE(ScheduleDialogs().ShowInsertPicture(view));
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
    }
    static bool Enabled(cDialogWindow* w, ULong id) {
        VADIZ::cPane* pane = w ? w->FindPaneByID(id) : nullptr;
        return pane && pane->IsEnabled();
    }
    // Setting the group's value is followed by a click message sent by hand, so that the handler
    // which enables and disables the file controls runs.
    static void Source(cDialogWindow* w, ULong radio) {
        auto* g = dynamic_cast<VADIZ::cControlGroup*>(w->FindPaneByID(cInsertPicture::kSourceGroup));
        ASSERT_NE(g, nullptr);
        g->SetControlValue(Long(radio));
        g->HandleEvent(g, VADIZ::kMsgControlGroupClick, cInsertPicture::kSourceGroup, nullptr);
    }

    testsupport::TempDir folder{"vantrel-insert-picture"};
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    fs::path picture = folder.path() / "red.png";
    InsertPictureTest_Panel panel;
    cSREPrintPreview* preview = nullptr;
};

}  // namespace

TEST_F(InsertPicture, TheClipboardDisablesTheFileControls) {
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kInsertPicture));
    Run(
        *schedule,
        [&](cDialogWindow* w) {
            EXPECT_TRUE(Enabled(w, cInsertPicture::kNameEdit));
            EXPECT_TRUE(Enabled(w, cInsertPicture::kBrowseButton));
            Source(w, cInsertPicture::kFromClipboard);
            EXPECT_FALSE(Enabled(w, cInsertPicture::kNameEdit));
            EXPECT_FALSE(Enabled(w, cInsertPicture::kBrowseButton));
            // Going back to the file source shows that the disabling is undone and not just
            // applied once.
            Source(w, cInsertPicture::kFromFile);
            EXPECT_TRUE(Enabled(w, cInsertPicture::kNameEdit));
            EXPECT_TRUE(Enabled(w, cInsertPicture::kBrowseButton));
        },
        kCancel);
}

// From the editor the file's picture becomes an activity picture; Cancel after Browse places
// nothing, and OK without a file asks for one first.
TEST_F(InsertPicture, FromTheEditorTheFileBecomesAnActivityPicture) {
    // The answer stays set for both runs. The first opens the panel through Browse and is
    // cancelled: one opening, no picture. The second presses OK at once, and the count going to 2
    // shows that the path chosen in the cancelled dialog was not carried over.
    panel.answer = picture.string();
    Run(
        *schedule, [&](cDialogWindow* w) { Press(w, cInsertPicture::kBrowseButton); }, kCancel);
    EXPECT_EQ(Pictures(), 0);
    EXPECT_EQ(panel.opened, 1);
    Run(
        *schedule, [&](cDialogWindow*) {}, kOk);
    EXPECT_EQ(panel.opened, 2) << "OK without a file opens the panel";
    EXPECT_EQ(Pictures(), 1);
    EXPECT_TRUE(prompts.OkAlerts().empty());
}

TEST_F(InsertPicture, FromThePreviewTheFileBecomesAnItemOfTheCurrentPage) {
    testsupport::PdfPrintScope print{"vantrel-insert-picture"};
    cSREPrintPreview* page = Preview();
    // The page may have items of its own, so the test compares with the count taken before the
    // dialog and expects one more.
    const Long before = PageItems();
    panel.answer = picture.string();
    Run(
        *page, [&](cDialogWindow* w) { Press(w, cInsertPicture::kBrowseButton); }, kOk);
    EXPECT_EQ(PageItems(), before + 1);
}
