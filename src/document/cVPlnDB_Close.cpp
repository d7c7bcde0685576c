// Closing a document: whether its changes are saved first, and whether the user is asked.
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/host/IFilePkg.h"
#include "document/IDocumentCloseHost.h"
#include "document/cVPlnDB.h"

namespace {

constexpr ULong kSaveYes = FOUR_CC("yes ");
constexpr ULong kSaveAsk = FOUR_CC("ask ");

enum class eCloseChoice { kAsk, kSave, kDiscard };

// The saving option of the quit or scripted close under way: a scripted close asks only when
// told to, and otherwise saves only on 'yes '; every other close asks unless told 'yes '.
eCloseChoice CloseChoice(bool scriptedClose, ULong saveOption) {
    if (saveOption == kSaveYes) return eCloseChoice::kSave;
    if (!scriptedClose || saveOption == kSaveAsk) return eCloseChoice::kAsk;
    return eCloseChoice::kDiscard;
}

}  // namespace

bool cVPlnDB::VPlnDB_Close(cDocumentWindow* window, bool ask) {
    IDocumentCloseHost* shell = DocumentCloseHost_Get();
    if (!window && shell) window = shell->activeDocumentWindow(*this);
    if (!window) return false;
    // The closing steps may release the document's last reference.
    ZOV::RetainPointer<cVPlnDB> keep(this);
    if (!ask) return VPlnDB_OkToFinishClosing(window, false);
    if (shell && shell->isQuitting() && shell->discardChanges())
        return VPlnDB_OkToFinishClosing(window, false);
    if (shell && !shell->endInPlaceEdit(*this)) return false;
    if (!DB_Mod()) return VPlnDB_OkToFinishClosing(window, false);
    IFilePkg* pkg = DB_FilePkg();
    // A read-only document is never saved on closing.
    if (pkg && pkg->mReadOnly) return VPlnDB_OkToFinishClosing(window, false);

    cStr name;
    DB_Get_Display_FileName(&name, true);
    if (shell)
        if (const Int err = shell->expandWindow(window))
            W_Bug("VPlnDB_Close - ERROR returned from CollapseWindow(false): ", Long(err));

    eCloseChoice choice =
        shell ? CloseChoice(shell->scriptedClose(), shell->saveOption()) : CloseChoice(false, 0);
    if (choice == eCloseChoice::kAsk) {
        if (pkg) {
            // The answer finishes the close; until then the document stays open.
            if (shell) shell->showAskSaveChangesSheet(*this, window, name, false);
            return false;
        }
        choice = eCloseChoice::kSave;
    }
    if (choice == eCloseChoice::kDiscard) return VPlnDB_OkToFinishClosing(window, false);

    const bool saved = VPlnDB_OkToFinishClosing(window, true);
    // As after the sheet's Save: the document closes once its save is done, unless a save
    // panel is still open on the window or the document still has no file.
    pkg = DB_FilePkg();
    if (!saved || (shell && shell->windowHasSheet(window)) || !pkg || !pkg->mHasFile) return false;
    VPlnDB_Post_Close_Actions(window, true);
    return true;
}
