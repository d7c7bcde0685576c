// The platform half of a schedule document's window, made from the interface description
// "DocumentWindow": its toolbar, status bar, the host view of the displayed main view, that
// view's format bar, the restore-all button, the file shown in the title and the unsaved-changes
// mark. Being a command handler, the window is the link of the command chain between its
// displayed view and its document. Every document window is a cDocumentWindow, which knows the
// document and switches the views.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/cTypes.h"
#include "core/undo/cCmnd.h"
#include "platform/core/PlatTypes.h"
#include "platform/layer/TWindow.h"
#include "viewengine/command/CommandHandler.h"

class cFileInfo;
class cStatBar;
class cStr;
class cUtil;
class cVPlnDB;
class TCarbonEvent;
class TToolbar;
class TUtilView;
class ZOVFormatBarController;
namespace plat {
class View;
class Window;
}  // namespace plat

class cMacDocumentWindow : public CommandHandler, public TXWindow, public IUndoWindow {
public:
    // A view of the window by signature and number.
    struct ControlID {
        ULong signature;
        Long id;
    };
    static constexpr ControlID kMainViewID{CommandID("Util"), 0};
    static constexpr ControlID kStatBarViewID{CommandID("Util"), 1};
    static constexpr ControlID kFormatBarViewID{CommandID("FmtB"), 0};
    static constexpr ControlID kRestoreAllButtonID{CommandID("RABu"), 0};
    // The bottom border of the content, which the status bar takes.
    static constexpr Int kBottomBorder = 20;

    // placement is the saved unzoomed rectangle (structure bounds, global); fillScreen puts the
    // window on the main screen's work area instead.
    cMacDocumentWindow(const Rect& placement, bool fillScreen);
    ~cMacDocumentWindow() override;
    cMacDocumentWindow(const cMacDocumentWindow&) = delete;
    cMacDocumentWindow& operator=(const cMacDocumentWindow&) = delete;

    // The document window kept by a platform window; null for any other window and for one
    // that is no longer valid.
    static cMacDocumentWindow* FromWindowRef(plat::Window* window);

    // Shows the window, or brings it forward and activates it when it shows already.
    void Wnd_Show() override;
    // Lets the displayed view go, drops the pending undo, closes any sheet and then the window
    // (which deletes it); true.
    virtual bool Wnd_Hide();
    virtual void setWindowTitle(const cStr& title);
    // Empty when the window has no title.
    virtual void getWindowTitle(cStr& title) const;
    virtual cVPlnDB* documentDatabase() const = 0;
    virtual cUtil* displayedMainUtil() const;
    virtual cStatBar* windowStatBar() const;
    // Stores the placement into the document's schedule view model.
    virtual void saveWindowPosition();
    // Puts the view (null: none) into the main host view and sets its format bar.
    virtual void setDisplayedMainUtil(cUtil* util);
    virtual plat::OSStatus HandleCursorChange(plat::EventHandlerCallRef callRef, TCarbonEvent& event);
    // The description name of the current format bar; "Placeholder" when there is none.
    virtual std::string currentFormatBarIdentifier() const;
    virtual void setFormatBarForUtil(cUtil* util);

    // TXWindow
    bool OnBoundsChange(SBoundsChangeInfo& info, bool changing) override;
    // The close box closes through the document: the window's own close-file command.
    void Close() override;
    void Activated() override;
    void Deactivated() override;
    void Moved() override;
    void Resized() override;
    plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;

    // CommandHandler
    void getConsolidationUpdates(void* argument) override;
    void formatBarStyles(void* argument) override;
    using CommandHandler::formatBarStyles;
    using CommandHandler::getConsolidationUpdates;

    TUtilView* mainUtilView() const;
    // The host view of that id under the window's root view; null when absent or not a host view.
    TUtilView* findUtilView(ControlID id) const;
    plat::View* formatBarView() const;
    plat::View* restoreAllButton() const;
    ZOVFormatBarController* formatBarController() const { return mFormatBar.get(); }
    // Lays the format bar along the top of the content, the main view below it and the status
    // bar with the restore-all button along the bottom border.
    void layoutViews();
    // Lays them out again when the content has another size than at the last layout.
    void layoutViewsIfResized();
    void invalidate();
    // A leading "*" in the title while the document has unsaved changes.
    void setIsWindowModified(bool modified);
    // The file named by the title; none when the file does not exist (or null).
    void setWindowFilePath(cFileInfo* file);
    // The path of the file set last; empty for none.
    const std::string& windowFilePath() const { return mFilePath; }
    // Every toolbar item with a command takes its state from the command chain; then the format
    // bar and the restore-all button. Nothing while a menu is open.
    void updateToolbarItemsStatus();
    // Calls the block with the platform window (save sheets attach to it).
    void withCocoaWindow(const std::function<void(plat::Window*)>& block);
    // Valid and visible, or about to be shown.
    bool Wnd_OnScreen() const override;
    bool Wnd_Active() const override;
    void ActivateOrSelectWindow(bool activate);
    static void ActivateOrSelectWindow(plat::Window* window, bool activate);
    // Makes the toolbar, registers its items (registerToolBarItems) and shows it.
    void createAndAttachToolbar();
    void registerToolBarItems();
    TToolbar* toolbar() const { return mToolbar.get(); }
    // Tiles the visible document windows on each screen (1 horizontally, else vertically).
    static void tileWindows(Int direction);

protected:
    // True between Wnd_Show's decision to show the window and the window showing.
    bool mShowing = false;

private:
    struct ToolbarDeleter {
        void operator()(TToolbar* toolbar) const;
    };
    // Active, or showing a sheet that is.
    static bool IsActive(plat::Window* window);
    // Filling a screen: its placement is not the user's own.
    bool IsZoomed() const;
    void PlaceWindow(const Rect& placement, bool fillScreen);
    void SetRestoreAllImage(bool enabled);
    void ApplyTitle();

    std::unique_ptr<TToolbar, ToolbarDeleter> mToolbar;
    std::unique_ptr<ZOVFormatBarController> mFormatBar;
    std::string mFormatBarName;
    std::u16string mBaseTitle;
    std::string mFilePath;
    bool mModified = false;
    // The content rectangle (global) while the window last did not fill a screen's work area.
    Rect mUserState{0, 0, 0, 0}, mPreviousUserState{0, 0, 0, 0};
    plat::HISize mLaidOut{-1, -1};
};
