// The About box, New from Template, the template options, the Spelling dialog and the spelling
// options in real windows of the GTK backend; a screenshot of each is left for a person to look
// at, the About box's also after its picture has scrolled.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "DialogGuiFixture.h"
#include "core/appdata/IAppDataStore.h"
#include "dialogs/prefs/cAboutDialog.h"
#include "dialogs/prefs/cNewFile.h"
#include "dialogs/prefs/cOpenTemplateOptions.h"
#include "dialogs/prefs/cSpelling.h"
#include "dialogs/prefs/cSpellingOptions.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/control/cCustomControl.h"
#include "ui/pane/cRect.h"
#include "viewengine/spell/cSpellMgr.h"

namespace {

// Waits for the dialog's window, lets it paint, runs the step (when given) and shoots, then ends
// the dialog.
struct NewDocumentDialogsGui_Script {
    XServer* x = nullptr;
    std::function<VADIZ::cDialogWindow*()> shown;
    const char* title = "";
    std::string file;
    std::function<void()> step;
    // turns counts the ticks on which the dialog exists, seen those from the tick its window is
    // first found on the X server. A seen still at 0 after Run means the window never came up.
    int turns = 0, seen = 0;
    size_t colours = 0;

    static void Fire(plat::EventLoopTimerRef, void* data) {
        static_cast<NewDocumentDialogsGui_Script*>(data)->Tick();
    }
    // Runs once per timer tick inside the dialog's own event loop. Until shown() gives a window
    // the tick does nothing, so the script can start before the dialog is built.
    void Tick() {
        VADIZ::cDialogWindow* w = shown();
        if (!w) return;
        // A bound against a hang, not a measurement.
        if (++turns > 400) {
            w->EndDialog();
            return;
        }
        // The title is looked up only until it is found once; after that each tick counts, which
        // gives the window time to paint.
        if (seen == 0 && x->FindTopLevel(title) == 0) return;
        ++seen;
        if (seen == 6 && step) step();
        // Without a step the shot comes on tick 8. With one, the step runs on tick 6 and the shot
        // waits for tick 40, so 34 ticks of 0.05 s, about 1.7 s, are left for the picture to
        // scroll. The equality test keeps a later tick from shooting again.
        if (seen == (step ? 40 : 8)) {
            const plat::HIRect c = VADIZ::ToPlatWindow(w->GetWindowRef())->ContentBounds();
            colours = x->Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + file, int(c.origin.x),
                                    int(c.origin.y), int(c.size.width), int(c.size.height));
            w->EndDialog();
        }
    }
    // show() has to run the dialog's event loop, since Tick fires from there and ends the dialog.
    // The timer holds a plain pointer to this script, so it is removed before Run returns and the
    // script goes out of scope.
    void Run(const std::function<void()>& show) {
        plat::EventLoopTimerRef timer = nullptr;
        plat::InstallEventLoopTimer(0.05, 0.05, &Fire, this, &timer);
        show();
        plat::RemoveEventLoopTimer(timer);
    }
};

class NewDocumentDialogsGui : public DialogGuiFixture {
protected:
    void SetUp() override {
        DialogGuiFixture::SetUp();
        std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
        mPreviousGraphics = ZOV::GraphicsHost_Get();
        ZOV::GraphicsHost_Set(&mImages);
        mPreviousStore = AppDataStoreHost_Get();
        AppDataStoreHost_Set(&mStore);
    }
    void TearDown() override {
        // The hosts are put back in the reverse order of SetUp, while mStore and mImages are still
        // alive, so no global is left pointing at a destroyed member.
        AppDataStoreHost_Set(mPreviousStore);
        ZOV::GraphicsHost_Set(mPreviousGraphics);
        DialogGuiFixture::TearDown();
    }
    // Gives null both when there is no dialog and when its parent is not a dialog window; Tick
    // takes either as not up yet.
    template <class T>
    static VADIZ::cDialogWindow* WindowOf(T* dialog) {
        return dialog ? dynamic_cast<VADIZ::cDialogWindow*>(dialog->mHelperParent) : nullptr;
    }

    ZOV::cFileGraphicsHost mImages{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    ZOV::IGraphicsHost* mPreviousGraphics = nullptr;
    cMemAppDataStore mStore;
    IAppDataStoreHost* mPreviousStore = nullptr;
};

TEST_F(NewDocumentDialogsGui, EachDialogShows) {
    const auto about = [] { return WindowOf(VADIZ::cAboutDialog::Shown()); };
    struct Case {
        std::function<VADIZ::cDialogWindow*()> shown;
        const char* title;
        const char* file;
        std::function<void()> step;
        std::function<void()> show;
    };
    // Declared outside the table because the spelling cases capture it by reference and run later,
    // in the loop below.
    cSpellMgr manager;
    const Case cases[] = {
        {about, "About Vantrel Schedule", "about.png", nullptr, [] { VADIZ::cAboutDialog::Show(); }},
        {about, "About Vantrel Schedule", "about-scrolled.png",
         [] {
             VADIZ::cPoint at;
             VADIZ::cAboutDialog* d = VADIZ::cAboutDialog::Shown();
             // The click goes straight to the dialog's handler, with no pointer event. The step
             // runs only after Tick has found the window in the same tick, so Shown() is not null
             // here.
             d->HandleCustomControlClick(dynamic_cast<VADIZ::cCustomControl*>(
                                             WindowOf(d)->FindPaneByID(VADIZ::cAboutDialog::kPicture)),
                                         VADIZ::cAboutDialog::kPicture, at);
         },
         [] { VADIZ::cAboutDialog::Show(); }},
        {[] { return WindowOf(cNewFile::Shown()); }, "New from Template", "new-from-template.png", nullptr,
         [] { cNewFile::Show(cNewFile::kTemplatesMode); }},
        {[] { return WindowOf(cOpenTemplateOptions::Shown()); }, "Template Options", "template-options.png",
         nullptr,
         [] {
             cTemplateOptions options;
             cOpenTemplateOptions::Show(options);
         }},
        {[] { return WindowOf(cSpelling::Shown()); }, "Spelling", "spelling.png", nullptr,
         [&manager] {
             std::wstring replacement = L"projct";
             cSpelling::Show(&manager, L"projct", replacement);
         }},
        {[] { return WindowOf(cSpellingOptions::Shown()); }, "Spelling Options", "spelling-options.png",
         nullptr, [&manager] { cSpellingOptions::Show(&manager); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh script for each case starts the counters at 0; the two About cases share a title
        // and differ in their step and file.
        NewDocumentDialogsGui_Script script;
        script.x = &mX;
        script.shown = c.shown;
        script.title = c.title;
        script.file = c.file;
        script.step = c.step;
        script.Run(c.show);
        EXPECT_GT(script.seen, 0) << "the dialog did not come up";
        EXPECT_GE(script.colours, 8u) << "the dialog shows too few colours";
    }
}

}  // namespace
