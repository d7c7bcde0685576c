/*
 * Lets the user edit the options of a mind-map import in a modal dialog and hands them back only
 * on OK. Show works on a copy, and the controller's click handlers write changes straight into
 * that copy, so nothing has to be collected when the window closes. HandlePreSetup has to see the
 * view before HandleViewSetup can accept it, since the latter tests the pointer the former stored.
 */
#include "exchange/mindmap/cMindManager.h"

#include <exception>
#include <memory>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {
cMindManager* sShown = nullptr;
}  // namespace

cMindManager* cMindManager::Shown() { return sShown; }

bool cMindManager::Show(cVPlnDB* db, MindManagerXML::Importer::Options& options, DialogMode mode) {
    // Stands outside the try block and ahead of the window, because the controller keeps a pointer
    // to it for as long as the window lives.
    MindManagerXML::Importer::Options edited = options;
    bool ok = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) {
            W_Bug("cMindManager::Show(): Failed to create cDialogWindow");
            return false;
        }
        // The window owns its controller.
        auto* controller = new cMindManager(db, edited, mode);
        controller->SetWindow(window.get());
        window->AttachPaneHelper(controller);
        window->Create();
        sShown = controller;
        window->Show();
        sShown = nullptr;
        ok = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cMindManager::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cMindManager::Show - failed");
    }
    // An exception out of Show skips the reset above, and unwinding has by now destroyed the
    // window together with its controller.
    sShown = nullptr;
    if (ok) options = edited;
    return ok;
}

cMindManager::cMindManager(cVPlnDB* db, MindManagerXML::Importer::Options& options, DialogMode mode)
    : m_options(&options), m_mode(mode), m_db(db) {
    if (!db) throw cZOVException("cMindManager::cMindManager: m_db is NULL", "exchange/mindmap", __LINE__);
    // Both start values go through the pointer into the struct the caller passed; Show passes its
    // copy, so Cancel drops them too.
    m_options->summarizeParents = true;
    db->getProjectWorkCalendarId(kThisFileGUID, m_options->workCalendarId);
}

// A known id is claimed even when the pane is of another type; the stored pointer is then null.
bool cMindManager::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kView:
        m_view = dynamic_cast<cView*>(pane);
        return true;
    case kGroupNew:
        m_groupNew = dynamic_cast<cGroupBox*>(pane);
        return true;
    case kGroupInto:
        m_groupInto = dynamic_cast<cGroupBox*>(pane);
        return true;
    case kCalendarPopUp:
        m_calendarPopUp = dynamic_cast<cWorkCalendarPopUp*>(pane);
        return true;
    case kCheckBoxNew:
        m_checkBoxNew = dynamic_cast<cCheckBox*>(pane);
        return true;
    case kCheckBoxInto:
        m_checkBoxInto = dynamic_cast<cCheckBox*>(pane);
        return true;
    default:
        return false;
    }
}

bool cMindManager::HandleViewSetup(cView* view, ULong id) { return id == kView && view && m_view; }

bool cMindManager::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (!box || (id != kGroupNew && id != kGroupInto)) return false;
    // For kGroupInto in NewDocument mode this is false == true, so the box is hidden; in
    // IntoDocument mode false == false shows it.
    const bool shown = (id == kGroupNew) == (m_mode == NewDocument);
    if (shown)
        box->Show();
    else
        box->Hide();
    return true;
}

bool cMindManager::HandleWorkCalendarPopUpSetup(cWorkCalendarPopUp* popUp, ULong id) {
    if (id != kCalendarPopUp || !popUp) return false;
    popUp->SetupList(m_db, m_options->workCalendarId);
    return true;
}

bool cMindManager::HandleWorkCalendarPopUpClick(cWorkCalendarPopUp* popUp, ULong id) {
    if (id != kCalendarPopUp || !popUp) return false;
    m_options->workCalendarId = popUp->GetControlValue();
    ValidateHelperParent();
    return true;
}

bool cMindManager::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (!box || (id != kCheckBoxNew && id != kCheckBoxInto)) return false;
    // 2 is on and 8 is off; the click handler reads every value but 2 as off.
    box->SetControlValue(m_options->summarizeParents ? 2 : 8);
    // Each box stands inside its group box, and goes with it.
    if ((id == kCheckBoxNew) == (m_mode == NewDocument))
        box->Show();
    else
        box->Hide();
    return true;
}

bool cMindManager::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!box || (id != kCheckBoxNew && id != kCheckBoxInto)) return false;
    m_options->summarizeParents = box->GetControlValue() == 2;
    return true;
}
