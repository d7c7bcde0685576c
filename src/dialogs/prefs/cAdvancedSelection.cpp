/*
 * Selects all items of chosen kinds in a schedule view, asking the user only when the view holds
 * more than one kind. The kinds form two groups, items and connections, and a choice in one group
 * disables the boxes of the other. The box handlers share mChosen: a click changes it, and the
 * setup derives each box's check mark and enabling from it. OK sets mAccepted, and Show then
 * passes the choices to the view.
 */
#include "dialogs/prefs/cAdvancedSelection.h"

#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "ui/control/cCheckBox.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {
cAdvancedSelection* sAdvancedSelectionShown = nullptr;
constexpr Long kAdvancedSelectionChecked = 2, kAdvancedSelectionUnchecked = 8;
}  // namespace

cAdvancedSelection* cAdvancedSelection::Shown() { return sAdvancedSelectionShown; }

cDialogWindow* cAdvancedSelection::Window() const { return dynamic_cast<cDialogWindow*>(mHelperParent); }

bool cAdvancedSelection::Show(cVPlnSRE* view) {
    if (!view) return false;
    const bool bars = view->VPlnSRE_Has_Bars(), links = view->VPlnSRE_Has_Links();
    const bool textBlocks = view->VPlnSRE_Has_TBlocks(), pictures = view->VPlnSRE_Has_Picts();
    const bool legends = view->VPlnSRE_Has_Legends(), pointers = view->VPlnSRE_Has_Pointers();
    const int kinds = int(bars) + int(links) + int(textBlocks) + int(pictures) + int(legends) + int(pointers);
    if (kinds == 0) return false;
    // A single kind leaves nothing to ask, so it is selected without a dialog. The constant false
    // is the argument for embedded objects.
    if (kinds == 1) {
        view->VPlnSRE_SelAll_Sched_Items(bars, textBlocks, pictures, legends, false, links, pointers);
        return true;
    }
    bool chosen[kKinds] = {};
    bool accepted = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("window is NULL", "UI/Dialogs/uiAdvancedSelection", 117);
        auto* controller =
            new cAdvancedSelection(bars, textBlocks, pictures, legends, false, links, pointers);
        window->AttachPaneHelper(controller);
        window->Create();
        // The outer dialog is put back after the inner one closes, so that calls can nest.
        cAdvancedSelection* outer = sAdvancedSelectionShown;
        sAdvancedSelectionShown = controller;
        window->Show();
        sAdvancedSelectionShown = outer;
        // The results are copied out here because the window is destroyed at the end of the try
        // block, before the view is told to select.
        accepted = controller->mAccepted;
        for (int k = 0; k < kKinds; ++k) chosen[k] = controller->mChosen[k];
    } catch (const std::exception& e) {
        W_Bug((std::string("cAdvancedSelection::Show - ") + e.what()).c_str());
        return false;
    }
    if (!accepted) return false;
    view->VPlnSRE_SelAll_Sched_Items(chosen[kBars], chosen[kTextBlocks], chosen[kPictures], chosen[kLegends],
                                     chosen[kObjects], chosen[kLinks], chosen[kPointers]);
    return true;
}

cAdvancedSelection::cAdvancedSelection(bool bars, bool textBlocks, bool pictures, bool legends, bool objects,
                                       bool links, bool pointers) {
    mAvailable[kBars] = bars;
    mAvailable[kLinks] = links;
    mAvailable[kTextBlocks] = textBlocks;
    mAvailable[kPictures] = pictures;
    mAvailable[kLegends] = legends;
    mAvailable[kPointers] = pointers;
    mAvailable[kObjects] = objects;
    // Bars and pictures are both items, so a view with just these starts with both boxes checked.
    // Bars and links fall in different groups, so there nothing starts chosen and the available
    // boxes of both groups are enabled.
    const bool items = bars || textBlocks || pictures || legends || objects;
    const bool connections = links || pointers;
    // With kinds of both groups the user chooses; with one group every kind starts chosen.
    if (!(items && connections))
        for (int k = 0; k < kKinds; ++k) mChosen[k] = mAvailable[k];
}

cAdvancedSelection::~cAdvancedSelection() {
    if (sAdvancedSelectionShown == this) sAdvancedSelectionShown = nullptr;
}

cAdvancedSelection::Kind cAdvancedSelection::KindOf(ULong id) {
    switch (id) {
    case kBarsBox:
        return kBars;
    case kLinksBox:
        return kLinks;
    case kTextBlocksBox:
        return kTextBlocks;
    case kPicturesBox:
        return kPictures;
    case kLegendsBox:
        return kLegends;
    case kPointersBox:
        return kPointers;
    case kObjectsBox:
        return kObjects;
    default:
        return kKinds;
    }
}

bool cAdvancedSelection::OtherGroupChosen(Kind k) const {
    // With bars chosen, this answers true for links and pointers but false for pictures, which
    // share the group of bars.
    for (int other = 0; other < kKinds; ++other)
        if (mChosen[other] && IsConnection(Kind(other)) != IsConnection(k)) return true;
    return false;
}

bool cAdvancedSelection::HandlePreSetup(cPane* pane, ULong id) {
    const Kind k = KindOf(id);
    // KindOf answers kKinds for an id without a box; testing that first keeps it from being used
    // as an index. A pointer already found is not replaced.
    if (k != kKinds && !mBoxes[k]) mBoxes[k] = dynamic_cast<cCheckBox*>(pane);
    return false;
}

bool cAdvancedSelection::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    const Kind k = KindOf(id);
    if (k == kKinds) return false;
    if (k == kObjects) {
        // Embedded objects are never offered.
        box->Hide();
        return true;
    }
    box->SetControlValue(mChosen[k] ? kAdvancedSelectionChecked : kAdvancedSelectionUnchecked);
    // A box needs its kind in the view and no choice in the other group. Clearing the last choice
    // of a group therefore lets the other group be enabled at the next setup.
    if (mAvailable[k] && !OtherGroupChosen(k))
        box->Enable();
    else
        box->Disable();
    return true;
}

bool cAdvancedSelection::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const Kind k = KindOf(id);
    if (k == kKinds) return false;
    if (k == kObjects) return true;
    // The choice is stored before the validation because the setup of the boxes depends on it.
    mChosen[k] = box->GetControlValue() == kAdvancedSelectionChecked;
    SetDirty();
    ValidateHelperParent();
    return true;
}

bool cAdvancedSelection::HandleApplyButtonClick() {
    mAccepted = false;
    // OK with no box checked does not count as accepted: Show then answers false and leaves the
    // view's selection alone.
    for (bool chosen : mChosen) mAccepted = mAccepted || chosen;
    return true;
}
