/*
 * Puts the question about unsaved changes on a document's window and gives the document's closing
 * what it needs from the shell. The host object holds no state of its own: it forwards each
 * request to the window walk, the platform window or the program object, whose flags steer a quit.
 * A request for the question ends in the sheet function, which builds the alert, starts it and
 * returns. The answer arrives later in a callback, which first checks that the window is still the
 * same one and then hands the button's code to the delegate.
 */
#include "shell/file/CloseDocuments.h"

#include <memory>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "document/IDocumentCloseHost.h"
#include "document/cVPlnDB.h"
#include "platform/core/CFType.h"
#include "platform/core/Panels.h"
#include "platform/core/Sheets.h"
#include "platform/core/Window.h"
#include "shell/app/cVPlnApp.h"
#include "shell/command/IShellDialogsHost.h"
#include "shell/file/AskSaveChangesSheetDelegate.h"
#include "shell/file/SaveDocuments.h"
#include "shell/window/WindowWalk.h"
#include "shell/window/cDocumentWindow.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/editor/IViewEngineHosts.h"

namespace {

// Texts of collection 500: the buttons Save, Cancel and Don't Save, the message and the
// informative text.
constexpr Long kSheetTexts = 500;
constexpr Long kSheetSaveTitle = 110;
constexpr Long kSheetCancelTitle = 2;
constexpr Long kSheetDontSaveTitle = 111;
constexpr Long kSheetMessage = 112;
constexpr Long kSheetInformative = 113;
constexpr Int kSheetStyle = 1;

std::u16string SheetText(Long index) {
    return plat::Utf16FromStr(cStr(kSheetTexts, index, cStr::kXMLStrings));
}

// Accepts the first window offered, which ends the walk there and makes that window its result.
bool Hk_FrontRemainingWindow(cDocumentWindow*, char*) { return true; }

// Carries the query through the walk's untyped data pointer. It lives on the caller's stack, which
// suffices because the walk is over before the caller returns.
struct rWindowsOfDocument {
    const cDB* document;
    std::vector<cDocumentWindow*> found;
};

bool Hk_CollectWindowsOfDocument(cDocumentWindow* window, char* data) {
    auto* query = reinterpret_cast<rWindowsOfDocument*>(data);
    // Documents are matched by address, not by name. Answering false keeps the walk going, so a
    // document with three windows yields all three.
    if (window->documentDatabase() == query->document) query->found.push_back(window);
    return false;
}

// The platform window is kept until the answer, so that a window closed meanwhile is known
// as closed and its document window is not used.
class cSheetWindow {
public:
    // Null is allowed and stands for a question without a window; nothing is then retained or
    // released.
    explicit cSheetWindow(plat::Window* window) : mWindow(window) {
        if (mWindow) plat::RetainWindow(mWindow);
    }
    ~cSheetWindow() {
        if (mWindow) plat::ReleaseWindow(mWindow);
    }
    // A copy would release the window a second time without having retained it.
    cSheetWindow(const cSheetWindow&) = delete;
    cSheetWindow& operator=(const cSheetWindow&) = delete;
    plat::Window* get() const { return mWindow; }

private:
    plat::Window* mWindow;
};

class cShellDocumentCloseHost : public IDocumentCloseHost {
public:
    void showAskSaveChangesSheet(cVPlnDB& document, cDocumentWindow* window, const cStr& name,
                                 bool fromAutoSave) override {
        cStr shown(name);
        // The flag is inverted: a question from autosave is not a closing one, so its sheet gets
        // no Cancel button.
        FilePkg_ShowAskSaveChangesSheet(document.DB_FilePkg(), &document, &shown, !fromAutoSave, window);
    }
    void showFileProperties(cVPlnDB& document) override { ShellDialogs().ShowFileProperties(&document); }
    bool endInPlaceEdit(cVPlnDB&) override { return ENT_CUR_Util_SEL(); }
    void hideWindow(cDocumentWindow* window) override {
        if (!window) return;
        window->Wnd_Hide();
        // Once the close has finished: was it the program's last window? Only the program's own
        // loop ends so; a test's loop runs on, and so does a running copy that printed for a
        // later start.
        const cVPlnApp* app = cVPlnApp::Get();
        if (app && app->mRunningProgramLoop && !app->mClosingAfterPrint)
            plat::RunLater([] {
                // Looked up again instead of captured, because the program object may be gone by
                // the time this runs.
                if (cVPlnApp* running = cVPlnApp::Get()) running->UApp_Quit_If_No_Window_Left();
            });
    }
    void disposeUndo() override { UApp_Disp_Undo(); }
    // With no program object the answer is false, as for the other flags read from it below.
    bool isQuitting() override {
        const cVPlnApp* app = cVPlnApp::Get();
        return app && (app->mQuitting || app->mClosingForQuit);
    }
    cDocumentWindow* frontRemainingDocumentWindow() override {
        return LOOP_Wnd(5, 0, true, nullptr, Hk_FrontRemainingWindow, nullptr, 0);
    }
    // The quit decides which window closes next, and when it is done.
    void sendCloseCommand(cDocumentWindow*) override {
        if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_Continue_Quit();
    }
    void okToFinishQuitting() override {
        if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_Continue_Quit();
    }
    cDocumentWindow* activeDocumentWindow(cVPlnDB& document) override {
        return cDocumentWindow::frontDocumentWindowForDB(&document, true);
    }
    // The list is a snapshot: a window closed afterwards stays in it, so a caller that closes
    // windows while going through it must not use an entry already closed.
    std::vector<cDocumentWindow*> documentWindows(cVPlnDB& document) override {
        rWindowsOfDocument query{&document, {}};
        LOOP_Wnd(5, 0, false, nullptr, Hk_CollectWindowsOfDocument, reinterpret_cast<char*>(&query), 0);
        return query.found;
    }
    bool discardChanges() override {
        const cVPlnApp* app = cVPlnApp::Get();
        return app && app->mDiscardChanges;
    }
    bool closingAfterPrint() override {
        const cVPlnApp* app = cVPlnApp::Get();
        return app && app->mClosingAfterPrint;
    }
    bool scriptedClose() override {
        const cVPlnApp* app = cVPlnApp::Get();
        return app && app->mScriptedClose;
    }
    ULong saveOption() override {
        const cVPlnApp* app = cVPlnApp::Get();
        return app ? app->mSaveOption : 0;
    }
    // Answers 0 also when there is nothing to expand (no window, or one not collapsed); any other
    // value is the platform's status.
    Int expandWindow(cDocumentWindow* window) override {
        plat::Window* w = window ? window->GetWindowRef() : nullptr;
        if (!w || !plat::IsWindowCollapsed(w)) return 0;
        return Int(plat::CollapseWindow(w, false));
    }
    bool windowHasSheet(cDocumentWindow* window) override {
        return window && plat::WindowHasSheet(window->GetWindowRef());
    }
    bool saveBeforeClosing(cVPlnDB& document) override { return SAVE_VPln_DB(&document, true, true, true); }
};

}  // namespace

Int FilePkg_ShowAskSaveChangesSheet(IFilePkg* package, cVPlnDB* document, cStr*, bool closing,
                                    cDocumentWindow* window) {
    plat::AlertRequest alert;
    alert.style = kSheetStyle;
    // The order of these pushes fixes what each button's position means, and the same closing flag
    // must reach the delegate. Position 1 gives 1000 + 1 = 1001, which is Cancel when closing but
    // Don't Save otherwise.
    alert.buttons.push_back(SheetText(kSheetSaveTitle));
    if (closing) alert.buttons.push_back(SheetText(kSheetCancelTitle));
    alert.buttons.push_back(SheetText(kSheetDontSaveTitle));
    alert.message = SheetText(kSheetMessage);
    alert.informative = SheetText(kSheetInformative);

    // Captures by reference, so it has to run before this function returns. The answer's callback
    // runs later and therefore copies the two shared pointers and the window pointer.
    auto begin = [&](plat::Window* w) {
        auto delegate = std::make_shared<AskSaveChangesSheetDelegate>(package, closing, document);
        auto kept = std::make_shared<cSheetWindow>(w);
        const plat::OSStatus st = plat::BeginAlertSheet(w, alert, [delegate, kept, window](Int button) {
            // The document window may be gone by now, so its pointer is only compared here, not
            // followed. Retaining the platform window keeps its address from being reused, which
            // makes the lookup reliable. Without a window the test is skipped and the delegate
            // receives null.
            if (kept->get() && WIND_Wnd(kept->get()) != window) {
                W_Bug("FilePkg_ShowAskSaveChangesSheet - the window closed before the answer");
                return;
            }
            delegate->alertDidEnd(AskSaveChangesSheetDelegate::kFirstButtonCode + Long(button), window);
        });
        if (st != 0) W_Bug("FilePkg_ShowAskSaveChangesSheet - the sheet could not begin: ", Long(st));
    };
    if (window)
        window->withCocoaWindow(begin);
    else
        begin(nullptr);
    return 0;
}

IDocumentCloseHost& ShellDocumentCloseHost() {
    // Made on the first call and never deleted, so the reference stays valid even while the
    // program's static objects are being destroyed.
    static cShellDocumentCloseHost* host = new cShellDocumentCloseHost;
    return *host;
}
