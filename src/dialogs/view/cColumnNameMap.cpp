/*
 * Fills a list with the columns of one report, in rows that a sorter arranges by the choice in a
 * pop-up menu. Show() reads the window and attaches a controller, which answers through the Handle
 * methods. Setting up the list pane loads the sorter, and the pop-up takes its entries from it.
 * Each cell request then asks the sorter which report column stands in that row before the field
 * is looked up, so the pop-up's value links menu, rows and cells.
 */
#include "dialogs/view/cColumnNameMap.h"

#include <memory>
#include <string>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

cColumnNameMap* gColumnNameMapShown = nullptr;
// The record file of the bars; every other column shows an activity field.
constexpr UInt kNameMapBarsFile = 1;

}  // namespace

cColumnNameMap* cColumnNameMap::Shown() { return gColumnNameMapShown; }

void cColumnNameMap::Show(cVPlnSRE* view) {
    // Kept so that a map opened from within another one gives Shown() back to the outer
    // controller.
    cColumnNameMap* previous = gColumnNameMapShown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) {
            W_Bug("cColumnNameMap::Show(): Failed to create cDialogWindow");
            return;
        }
        auto* controller = new cColumnNameMap(view);
        controller->mWindow = window.get();
        window->AttachPaneHelper(controller);
        window->Create();
        // Set only after Create() has returned: an exception in there leaves Shown() at the
        // previous controller.
        gColumnNameMapShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cColumnNameMap::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cColumnNameMap::Show - failed");
    }
    // Reached after a normal end and after either handler. The early return above skips it, but
    // nothing has been changed by then.
    gColumnNameMapShown = previous;
}

// A null view is refused here because the handlers use m_sre without testing it.
cColumnNameMap::cColumnNameMap(cVPlnSRE* view) : m_sre(view) {
    if (!view)
        throw cZOVException("cColumnNameMap::cColumnNameMap: m_sre = NULL", "UI/Dialogs/uiColumnNameMap",
                            __LINE__);
}

// Gives 0 while no pop-up is bound; the pop-up's own setup starts it at 1.
Long cColumnNameMap::PopUpItem() const { return mPopUp ? mPopUp->GetControlValue() : 0; }

bool cColumnNameMap::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kList: {
        mListView = dynamic_cast<cListView*>(pane);
        cVPlnSRpt* report = m_sre->VPlnSRpt();
        mSorter.init();
        // Without a report or column table the count is 0 and the sorter gets no fields. Column
        // numbers start at 1, so three columns are added as 1, 2 and 3, and sorted after the last
        // one.
        const Long count = report && report->SRpt_ColTbl() ? report->SRpt_ColTbl()->mNumLines : 0;
        for (Long c = 1; c <= count; ++c) mSorter.addField(report, UInt(c));
        if (report) mSorter.sort(report);
        return true;
    }
    case kKindPopUp:
        mPopUp = dynamic_cast<cPopUpMenu*>(pane);
        return true;
    case kBody:
        mView = dynamic_cast<cView*>(pane);
        return true;
    default:
        return false;
    }
}

bool cColumnNameMap::HandleViewSetup(cView*, ULong id) { return id == kBody; }

bool cColumnNameMap::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kKindPopUp || !popup) return false;
    // Only an empty menu is filled; a repeated setup would otherwise add the texts again and put
    // the user's choice back to 1.
    if (popup->GetStringCount() == 0) {
        std::vector<std::wstring> texts;
        mSorter.buildMenuStrings(texts);
        popup->AddStrings(texts);
        popup->SetControlValue(1);
    }
    return true;
}

bool cColumnNameMap::HandlePopUpMenuClick(cPopUpMenu*, ULong id) {
    if (id != kKindPopUp) return false;
    if (mListView) mSorter.handleListViewItemSetup(PopUpItem(), mListView);
    return true;
}

bool cColumnNameMap::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kList || !list) return false;
    mSorter.handleListViewItemSetup(PopUpItem(), list);
    return true;
}

bool cColumnNameMap::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kList) return false;
    item.mText.clear();
    if (item.mColumn == 1) {
        item.mText = std::to_wstring(item.mRow);
        return true;
    }
    // Stays 0 when the sorter names no column for the row. The test below lets through 1 to
    // mNumLines only: with 12 columns, 0 and 13 both give an empty cell that still counts as
    // answered.
    UInt column = 0;
    mSorter.handleListViewItemGet(PopUpItem(), list, item, column);
    cVPlnSRpt* report = m_sre->VPlnSRpt();
    cVPlnDB* document = report ? report->VPlnDB() : nullptr;
    if (column == 0 || !document || !report->SRpt_ColTbl() || column > report->SRpt_ColTbl()->mNumLines)
        return true;
    UInt file = 0, field = 0;
    report->SRpt_ColID_FileID_FldID(column, &file, &field);
    const cFld* fld = document->DB_Fld(file, field);
    if (!fld) return true;
    cStr text;
    switch (item.mColumn) {
    case 2:
        fld->Fld_Cpy_Default_Name(&text);
        break;
    case 3:
        fld->Fld_Cpy_Name(&text);
        break;
    case 4:
        // File 1 takes string 1003032; another file, say 3, takes 1003031. Without a window the
        // text stays empty.
        if (mWindow) mWindow->GetDialogString(text, file == kNameMapBarsFile ? kBarField : kActivityField);
        break;
    default:
        return true;
    }
    text.Str_Get(item.mText);
    return true;
}

// Typing in a cell is taken and forgotten: the map changes nothing.
bool cColumnNameMap::HandleListViewItemSet(cListView*, ULong id, cListViewItem&) { return id == kList; }
