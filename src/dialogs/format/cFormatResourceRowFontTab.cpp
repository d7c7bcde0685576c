/*
 * Lets the user pick one of nine text attributes and edit it in an embedded panel. The selector, 1
 * to 9, ties the two controls together: a pop-up click changes it, the panel's setup fetches the
 * owner's attributes for that number, and the panel's modified handler writes them back under the
 * same number. The owner holds the values being edited, so switching entries needs no save step
 * here.
 */
#include "dialogs/format/cFormatResourceRowFontTab.h"

#include <string>
#include <vector>

#include "dialogs/format/cFormatResourceRow.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

// The dialog string of each entry; 0 for the allocation text alone.
struct RsrcRowFontEntry {
    Long string;
    bool allocationFirst;
};
// Position decides the selector: the first element is selector 1. Selector 5 shows the allocation
// text alone, 6 and 7 show it followed by their own string, and the rest show only a dialog
// string.
constexpr RsrcRowFontEntry kRsrcRowFontEntries[9] = {
    {1035000, false}, {1035001, false}, {1035002, false}, {1035003, false}, {0, true},
    {1035006, true},  {1035007, true},  {1035004, false}, {1035005, false},
};

}  // namespace

Long cFormatResourceRowFontTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatResourceRowFontTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (!popup || id != kSelectorPopUp) return false;
    // The texts are built once; later setups find nine strings and only move the selection.
    if (popup->GetStringCount() != 9) {
        const std::wstring allocation = mOwner->GetAllocationString();
        std::vector<std::wstring> texts;
        for (const RsrcRowFontEntry& e : kRsrcRowFontEntries) {
            std::wstring text = e.allocationFirst ? allocation : std::wstring();
            std::wstring s;
            if (e.string != 0)
                if (cDialogWindow* w = mOwner->Window()) w->GetDialogString(s, e.string);
            texts.push_back(text + s);
        }
        popup->ClearStrings();
        popup->AddStrings(texts);
    }
    popup->SetControlValue(mSelector);
    return true;
}

bool cFormatResourceRowFontTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (!popup || id != kSelectorPopUp) return false;
    const Long v = popup->GetControlValue();
    // A value outside 1 to 9 leaves the old selector in place.
    if (v >= 1 && v <= 9) mSelector = Int(v);
    ValidateHelperParent();
    return true;
}

bool cFormatResourceRowFontTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (!view || id != kPanel) return false;
    if (auto* helper = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper())) {
        mShown = mOwner->GetTInfo(mSelector);
        helper->Set_TInfo(mShown);
    }
    return true;
}

bool cFormatResourceRowFontTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (!view || id != kPanel) return false;
    if (auto* helper = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper()))
        mOwner->SetTInfo(mSelector, helper->mTInfo);
    return true;
}
