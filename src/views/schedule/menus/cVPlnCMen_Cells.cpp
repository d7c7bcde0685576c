// The menus of cells that handle their own clicks: hyperlinks and images.
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/hyperlink/cURLObj.h"
#include "document/cVPlnDB.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/legacy/cLegacyImage.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/menus/ScheduleContextMenuSupport.h"
#include "views/schedule/menus/ScheduleContextMenus.h"
#include "views/schedule/menus/cVPlnCMen.h"

namespace {
constexpr Long kHelp_HyperLink = 3250;

// The row takes the image (null: none) and is entered.
void VPlnCMen_Enter_Image(cLRBf* row, UInt field, const ZOV::cLegacyImage* image) {
    // The buffer has to hold the new image before enter() is called, since entering is what puts
    // the changed row through.
    row->setImage(row->LRBf_MasterFile(), field, image);
    row->enter();
}
}  // namespace

bool cVPlnCMen::VPlnCMen_ContextClick_HyperLink(cVPlnSRE* view, Point p, cLRBf* row, UInt field) {
    if (!view || !row) return false;
    const UInt file = row->LRBf_MasterFile();
    // The clone belongs to this call, which releases it after the switch; the menu just borrows
    // the pointer. It is null when the cell has no object or one that is not a link.
    auto* link = dynamic_cast<cURLObj*>(row->cloneObj(file, field));
    c_HyperLink_ContextMenu menu(kList_HyperLink, link);
    VPlnCMen_Set_Help(menu, kHelp_HyperLink);
    const Int item = VPlnCMen_Track(menu, p, view);
    bool changed = false;
    switch (item) {
    case 1:
        if (link) link->URLObj_CopyLink_toClipBoard();
        break;
    case 3:
        if (!link) break;
        // Clears the link by writing a value built without content, then enters the row. The clone
        // held here is not affected and is still released below.
        row->setValue(file, field, rValue(), nullptr);
        row->enter();
        changed = true;
        break;
    case 5:
        if (link) link->URLObj_Launch(true, view->utilDB());
        break;
    case 6: {
        // The dialog edits a copy of its own: a cancel leaves the row as it was.
        auto* edited = dynamic_cast<cURLObj*>(row->cloneObj(file, field));
        // An empty cell gets a new link object, so the same dialog both edits a link and creates
        // one.
        if (!edited) edited = new cURLObj();
        ISREDialogsHost* dialogs = SREDialogsHost_Get();
        if (dialogs && dialogs->ShowURLProperties(*view, edited)) {
            // On acceptance the object is handed to the row and not released here; on a cancel, or
            // with no dialog host, the other branch releases it.
            row->setObj(file, field, edited);
            row->enter();
            changed = true;
        } else {
            edited->release();
        }
        break;
    }
    default:
        // A menu closed without a choice also arrives here, with its negative number, and the row
        // stays unchanged.
        W_Bug("VPlnCMen_ContextClick_HyperLink - LOGIC PROBLEM: default case Hit (case CntxtM_HyperLink); "
              "aItemNum = ",
              Long(item));
        break;
    }
    if (link) link->release();
    return changed;
}

bool cVPlnCMen::VPlnCMen_ContextClick_ImageCell(cVPlnSRE* view, Point p, cLRBf* row, UInt field) {
    if (!view || !row) return false;
    // As with the link, this clone is owned here until the release at the end, and null stands for
    // a cell without an image.
    auto* image = dynamic_cast<ZOV::cLegacyImage*>(row->cloneObj(row->LRBf_MasterFile(), field));
    c_ImageCell_ContextMenu menu(kList_ImageCell, image);
    const Int item = VPlnCMen_Track(menu, p, view);
    bool changed = false;
    switch (item) {
    case 1:
        if (!image) break;
        // Cutting sends the image to the pasteboard before the field is emptied.
        image->sendToPasteboard(nullptr);
        VPlnCMen_Enter_Image(row, field, nullptr);
        changed = true;
        break;
    case 2:
        if (image) image->sendToPasteboard(nullptr);
        break;
    case 3:
        // Null means that nothing could be imported, and the row is then left alone. Otherwise the
        // image is released only after the row has been entered with it.
        if (ZOV::cLegacyImage* pasted = ZOV::cGraphicImportExport::ImportScrapIntoImageObject(nullptr)) {
            VPlnCMen_Enter_Image(row, field, pasted);
            pasted->release();
            changed = true;
        }
        break;
    case 5:
        // Clearing is the cut without the pasteboard. An empty cell returns false, so the caller
        // has nothing to refresh.
        if (!image) break;
        VPlnCMen_Enter_Image(row, field, nullptr);
        changed = true;
        break;
    case 7:
        // The file import follows the same steps as the paste: a null result, such as no image
        // read, changes nothing, and the reference is given up after the row is entered.
        if (ZOV::cLegacyImage* imported =
                ZOV::cGraphicImportExport::ImportFileIntoImageObject(nullptr, true)) {
            VPlnCMen_Enter_Image(row, field, imported);
            imported->release();
            changed = true;
        }
        break;
    default:
        W_Bug("VPlnCMen_ContextClick_ImageCell - LOGIC PROBLEM: default case Hit (case CntxtM_ImageCell); "
              "aItemNum = ",
              Long(item));
        break;
    }
    if (image) image->release();
    return changed;
}
