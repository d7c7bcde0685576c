/*
 * Connects the libraries to the application by registering the shell's implementations of their
 * host interfaces, and withdraws them again. The small adapters defined here forward to the
 * application object, the toolbar or an earlier host; other hosts come from their own shell
 * modules. InstallShellHosts fills the slots, and UninstallShellHosts empties those it handles
 * directly only while they still hold the shell's host. The graphics host is chained: it remembers
 * the host it replaces, uses it for nearly everything and hands the slot back to it at the end.
 */
#include "shell/InstallShellHosts.h"

#include "core/app/IPromptHost.h"
#include "core/undo/cCmnd.h"
#include "database/hyperlink/IHyperlinkHost.h"
#include "document/IDocumentCloseHost.h"
#include "graphics/host/IGraphicsHost.h"
#include "package/settings/cAutoSave.h"
#include "platform/layer/IBarStyleSampleHost.h"
#include "shell/alerts/cShellPromptHost.h"
#include "shell/app/cVPlnApp.h"
#include "shell/command/ShellHyperlinkHost.h"
#include "shell/file/CloseDocuments.h"
#include "shell/file/PrintDocuments.h"
#include "shell/file/SaveDocuments.h"
#include "shell/file/ShellFileHosts.h"
#include "shell/menu/MenuWrappers.h"
#include "shell/toolbar/BarStylesToolbarItem.h"
#include "shell/window/DBShellHost.h"
#include "shell/window/ShellRangeViewsHost.h"
#include "shell/window/ShellWindowHosts.h"
#include "viewmodel/editor/IViewEngineHosts.h"

namespace {

// A new autosave interval moves the next autosave to one new interval after the last.
class cAutoSaveSchedule : public IAutoSaveScheduleHost {
public:
    // With the last autosave at tick 10000 and a new interval of 3600, the next is due at 13600.
    // While both times are 0 nothing is changed, so a new interval alone does not start a
    // schedule.
    void autoSaveIntervalChanged(Long intervalTicks) override {
        if (cVPlnApp* app = cVPlnApp::Get())
            if (app->mLastAutoSaveTicks > 0 || app->mNextAutoSaveTicks > 0)
                app->mNextAutoSaveTicks = app->mLastAutoSaveTicks + ULong(intervalTicks);
    }
};

// The heartbeat's glow phase; everything else is asked of the host installed before.
class cShellGraphicsHost : public ZOV::IGraphicsHost {
public:
    // If this host is already installed, a repeated installation passes in the host itself. The
    // old link is then kept, as linking to itself would make host() forward without end.
    void setNext(ZOV::IGraphicsHost* next) { mNext = next == this ? mNext : next; }
    ZOV::IGraphicsHost* next() const { return mNext; }

    Int fontMapFontID(const cFontMap* map, Int n) override { return host().fontMapFontID(map, n); }
    Int fontMapFontNum(const cFontMap* map, Int id) override { return host().fontMapFontNum(map, id); }
    ZOV::cImage* registeredIcon(ULong id) override { return host().registeredIcon(id); }
    std::string applicationName() override { return host().applicationName(); }
    void systemColor(ZOV::SystemColor which, float rgba[4]) override { host().systemColor(which, rgba); }
    char* bundleResource(const std::string& name) override { return host().bundleResource(name); }
    // The one call not passed on: the phase comes from the application's own counter.
    double circularCounter() override { return cVPlnApp::circularCounter(); }

private:
    // Falls back on the default host when none was installed before, so the forwarding calls above
    // need no null test.
    ZOV::IGraphicsHost& host() { return mNext ? *mNext : mDefaults; }
    ZOV::IGraphicsHost* mNext = nullptr;
    ZOV::cDefaultGraphicsHost mDefaults;
};

// The format bar's bar-style samples, drawn as the toolbar's bar-styles item draws them.
class cBarStyleSampleHost : public IBarStyleSampleHost {
public:
    void drawBarStyleSample(ZOV::DrawingContext& context, UInt styleId, const ZOV::Rectangle& rect) override {
        BarStylesToolbarItem::drawBarStyle(context, styleId, rect);
    }
};

// The libraries drop the current undoable command through the application object.
class cAppUndo : public IAppUndoHost {
public:
    void UApp_Disp_Undo() override {
        // Without an application object the current command is disposed of directly, so the
        // request still takes effect.
        if (cVPlnApp* app = cVPlnApp::Get())
            app->UApp_Disp_Undo();
        else
            DISP_CurCmnd();
    }
};

// Made on first use and never deleted, like the three below. The registered pointer thus stays
// valid until the process ends, whatever the order in which static objects are destroyed, and its
// address can be compared when uninstalling.
cAppUndo& AppUndo() {
    static cAppUndo* host = new cAppUndo;
    return *host;
}

cBarStyleSampleHost& BarStyleSampleHost() {
    static cBarStyleSampleHost* host = new cBarStyleSampleHost;
    return *host;
}

cAutoSaveSchedule& AutoSaveSchedule() {
    static cAutoSaveSchedule* host = new cAutoSaveSchedule;
    return *host;
}

cShellGraphicsHost& GraphicsHost() {
    static cShellGraphicsHost* host = new cShellGraphicsHost;
    return *host;
}

}  // namespace

void InstallShellHosts() {
    PromptHost_Set(&cShellPromptHost::Shared());
    AutoSaveScheduleHost_Set(&AutoSaveSchedule());
    // Must come before the next line: once this host is in the slot, the earlier one can no longer
    // be read from there.
    GraphicsHost().setNext(ZOV::GraphicsHost_Get());
    ZOV::GraphicsHost_Set(&GraphicsHost());
    InstallShellWindowHosts();
    DocumentCloseHost_Set(&ShellDocumentCloseHost());
    DBShellHost_Set(&cDBShellHost::Shared());
    BarStyleSampleHost_Set(&BarStyleSampleHost());
    InstallMenuHosts();
    InstallShellFileHosts();
    InstallSaveSheetHost();
    InstallPrintDialogHost();
    HyperlinkHost_Set(&cShellHyperlinkHost::Shared());
    AppUndoHost_Set(&AppUndo());
    RangeViewsHost_Set(&cShellRangeViewsHost::Shared());
}

// Each slot handled here is compared with the shell's own host first, so a host that someone else
// has installed since is left in place.
void UninstallShellHosts() {
    UninstallShellFileHosts();
    UninstallSaveSheetHost();
    UninstallPrintDialogHost();
    UninstallShellWindowHosts();
    if (RangeViewsHost_Get() == &cShellRangeViewsHost::Shared()) RangeViewsHost_Set(nullptr);
    if (DocumentCloseHost_Get() == &ShellDocumentCloseHost()) DocumentCloseHost_Set(nullptr);
    // PromptHost answers a reference, not a pointer, hence the comparison of addresses.
    if (&PromptHost() == &cShellPromptHost::Shared()) PromptHost_Set(nullptr);
    if (AutoSaveScheduleHost_Get() == &AutoSaveSchedule()) AutoSaveScheduleHost_Set(nullptr);
    // Puts back the host that was there before, not null as for the other slots; the slot gets
    // null only if there was none.
    if (ZOV::GraphicsHost_Get() == &GraphicsHost()) ZOV::GraphicsHost_Set(GraphicsHost().next());
    if (DBShellHost_Get() == &cDBShellHost::Shared()) DBShellHost_Set(nullptr);
    if (BarStyleSampleHost_Get() == &BarStyleSampleHost()) BarStyleSampleHost_Set(nullptr);
    UninstallMenuHosts();
    if (HyperlinkHost_Get() == &cShellHyperlinkHost::Shared()) HyperlinkHost_Set(nullptr);
    if (AppUndoHost_Get() == &AppUndo()) AppUndoHost_Set(nullptr);
}
