// The link information, hyperlink properties, shift items and notes dialogs on a schedule
// document's window, on the X server, each opened the way the view opens it. A screenshot of
// each is left for the developer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ShellDocumentWindowFixture.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/hyperlink/cURLObj.h"
#include "dialogs/InstallDialogsHosts.h"
#include "document/cVPlnDB.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "shell/window/cDocumentWindow.h"
#include "support/GanttFixture.h"
#include "ui/resource/cResourceParser.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Opens four dialogs from one schedule document and takes a picture of each. The test builds the
// document, shows its window and then hands each opening call to Shoot, which runs it with a
// repeating timer. The call blocks in the dialog's own loop, so Tick does the rest from there: it
// finds the new window, lets it paint, takes the screenshot and ends the loop. Shoot then returns
// the dialog's title, which the test compares with the expected one. The document is kept in a
// global because GanttFixture fetches it through a plain function.
cVPlnDB* gLinkFormsGuiDocument = nullptr;
cVPlnDB* LinkFormsGui_Document() { return gLinkFormsGuiDocument; }

class LinkFormsGui : public ShellDocumentWindowFixture {
protected:
    LinkFormsGui() : ShellDocumentWindowFixture(1000, 640, "vantrel-linkforms-gui") {}

    // The dialog's window while it runs, shot once it has painted, then closed.
    struct Watch {
        // Gives the static Tick the fixture's document window and its connection to the X server.
        LinkFormsGui* test = nullptr;
        const char* png = nullptr;
        plat::Window* dialog = nullptr;
        std::string title;
        // Counted only from the tick after the dialog was found.
        int ticks = 0;
        size_t colours = 0;
    };

    static void Tick(plat::EventLoopTimerRef, void* data) {
        auto* w = static_cast<Watch*>(data);
        if (!w->dialog) {
            for (plat::Window* window : plat::WindowList()) {
                // The document's own window is visible too and would otherwise be taken for the
                // dialog.
                if (window == w->test->mWindow || !window->IsVisible()) continue;
                cStr t;
                t.Str_Cpy(window->Title().c_str());
                std::string title;
                t.Str_Get_UTF8string(title);
                // A window counts only once the X server knows it by its title; until then the
                // next tick looks again. The lookup takes UTF-8, hence the conversion above.
                if (title.empty() || !w->test->mX.FindTopLevel(title.c_str())) continue;
                w->dialog = window;
                w->title = title;
                break;
            }
            return;
        }
        // The picture is taken on the twelfth tick after the find, about 1.2 seconds later, which
        // leaves time for painting.
        if (++w->ticks < 12) return;
        const plat::HIRect c = w->dialog->ContentBounds();
        std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
        w->colours =
            w->test->mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + w->png, int(c.origin.x),
                                   int(c.origin.y), int(c.size.width), int(c.size.height));
        // Ends the dialog's loop without pressing a button, so the show call in Shoot returns.
        plat::QuitAppModalLoopForWindow(w->dialog);
    }

    // Runs show with the watch on; the title the dialog had.
    std::string Shoot(const char* png, const std::function<void()>& show, size_t* colours) {
        // A new watch for each dialog, so the window and tick count of the last one are not
        // carried over.
        Watch watch;
        watch.test = this;
        watch.png = png;
        plat::EventLoopTimerRef timer = nullptr;
        plat::InstallEventLoopTimer(0.1, 0.1, Tick, &watch, &timer);
        show();
        // The timer holds the address of watch and must be gone before this function returns.
        plat::RemoveEventLoopTimer(timer);
        *colours = watch.colours;
        // With no dialog found, this text makes the title comparison fail with a readable message.
        return watch.dialog ? watch.title : std::string("(no dialog)");
    }
};

TEST_F(LinkFormsGui, TheLinkAndItemDialogsOpenFromTheView) {
    VADIZ::RegisterUIElements();
    InstallDialogsHosts();
    // Set before GanttFixture is made below, since that asks LinkFormsGui_Document for its
    // document.
    gLinkFormsGuiDocument = BUILD_VPlnDB(false);
    ASSERT_NE(gLinkFormsGuiDocument, nullptr);
    mDoc = gLinkFormsGuiDocument;
    // Declared outside the block because the bar IDs are needed for the link long after the
    // GanttFixture is gone.
    GanttFixture::ABC abc;
    UInt noteField = 0;
    {
        GanttFixture fx{LinkFormsGui_Document, nullptr};
        abc = fx.BuildABC();
        fx.SetText(kActivitiesFile, 2, abc.activityA, "Pour the footings");
        fx.SetText(kActivitiesFile, 2, abc.activityB, "Frame the walls");
        fx.SetText(kActivitiesFile, 2, abc.activityC, "Roof");
        const UInt bars[] = {abc.barA, abc.barB, abc.barC};
        // Bars A, B and C get 101, 102 and 103 in field 17, before the row IDs are renumbered.
        for (Long i = 0; i < 3; ++i) fx.doc->DB_Set_Long(kBarsFile, 17, bars[i], 101 + i);
        fx.report->renumberRowIDField();
        noteField = fx.FieldOfType(kActivitiesFile, FldTyp_Note, 3);
    }
    mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
    if (auto* model = dynamic_cast<cSRpt*>(mDoc->DB_Rpt(1))) {
        // Rect takes top, left, bottom, right, so y comes before x. The placement is stored before
        // the window is shown, as WaitForWindow below looks at a point counted from kX and kY.
        const Rect placement{Int(kY), Int(kX), Int(kY + mHeight), Int(kX + mWidth)};
        model->SRpt_Set_WindowUserStateRect(placement);
        model->SRpt_Set_WindowNormalBounds(placement);
    }
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    ASSERT_NE(window, nullptr);
    // Has to be set before the first Shoot, since Tick uses it to skip the document's window.
    mWindow = window->GetWindowRef();
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";
    auto* editor = dynamic_cast<cSchedSRE*>(window->scheduleReportEditor());
    ASSERT_NE(editor, nullptr);

    // A lag of half a day on the document's default lag calendar, as a link made in the view has.
    ASSERT_TRUE(editor->VPlnSRpt()->updateLink(abc.barA, abc.barB, 1, 240, -4));
    // Each Shoot overwrites this, so it is checked before the next dialog opens.
    size_t colours = 0;
    EXPECT_EQ(Shoot(
                  "link-information.png",
                  [&] { ScheduleLinkFormsHost_Get()->ShowLinkInfo(*editor, abc.barA, abc.barB, 0); },
                  &colours),
              "Link Information");
    EXPECT_GT(colours, 4u);

    cURLObj link;
    const cStr address("https://example.org/plans/footings"), name("Footing plans");
    link.URLObj_Set_AddressStr(&address);
    link.URLObj_Set_DisplayNameStr(&name);
    EXPECT_EQ(Shoot(
                  "hyperlink-properties.png", [&] { link.URLObj_Show_PropertiesDialog(); }, &colours),
              "Hyperlink Properties");
    EXPECT_GT(colours, 4u);

    // The command is enabled with the document's text block and picture, and opens the dialog.
    bool checked = true, enabled = false;
    // This overload only reports the command's state. The two flags start at the opposite of a
    // plain enabled command, so a call that set nothing would fail the check.
    editor->shiftItems(checked, enabled, nullptr);
    EXPECT_TRUE(enabled);
    // The overload with one argument carries the command out and opens the dialog.
    EXPECT_EQ(Shoot(
                  "shift-items.png", [&] { editor->shiftItems(nullptr); }, &colours),
              "Shift Items");
    EXPECT_GT(colours, 4u);

    // 0 would mean that the document has no such note field.
    ASSERT_NE(noteField, 0u);
    cStr notes;
    notes.Str_Cpy(std::wstring(L"Pour after the inspection.\r\nKeep the forms for the walls."));
    std::string noteName;
    {
        cStr fieldName;
        // The notes dialog is titled with the field's name, so the expected title is read from the
        // document.
        mDoc->DB_Fld(kActivitiesFile, noteField)->Fld_Cpy_Name(&fieldName);
        fieldName.Str_Get_UTF8string(noteName);
    }
    EXPECT_EQ(Shoot(
                  "notes.png",
                  [&] { SREDialogsHost_Get()->ShowNotes(*editor, mDoc, kActivitiesFile, noteField, &notes); },
                  &colours),
              noteName);
    EXPECT_GT(colours, 4u);
    UninstallDialogsHosts();
}

}  // namespace
