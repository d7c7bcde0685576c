#include "dialogs/format/cLinkSetup.h"

#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "dialogs/format/ViewFormatCommon.h"
#include "dialogs/format/cLinkSetup_FormatCriticalPathTab.h"
#include "dialogs/format/cLinkSetup_FormatLinkTab.h"
#include "document/cVPlnDB.h"
#include "document/links/cLinkStyle.h"
#include "document/links/cLinkStyleTbl.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/panel/cCommonLink.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kLinkSetup_Source = "UI/Dialogs/uiLinkSetup";
cLinkSetup* sLinkSetup_Shown = nullptr;

}  // namespace

cLinkSetup* cLinkSetup::Shown() { return sLinkSetup_Shown; }

bool cLinkSetup::Show(cLinkStyleTbl* table, cSchedSRE* view, Int style) {
    cLinkSetup* outer = sLinkSetup_Shown;
    bool ok = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kLinkSetup_Source, __LINE__);
        auto dialog = std::make_unique<cLinkSetup>(window.get(), table, view, style);
        window->AttachPaneHelper(dialog.get());
        cLinkSetup* d = dialog.release();
        d->mLinkTab = ViewFormat_AttachPage<cFormatLinkTab>(d, window.get(), kLinkPage, "aLinkView is NULL",
                                                            kLinkSetup_Source);
        d->mCriticalPathTab = ViewFormat_AttachPage<cFormatCriticalPathTab>(
            d, window.get(), kCriticalPathPage, "aCriticalPathView is NULL", kLinkSetup_Source);
        window->Create();
        sLinkSetup_Shown = d;
        window->Show();
        ok = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cLinkSetup::Show - ") + e.what()).c_str());
    }
    sLinkSetup_Shown = outer;
    return ok;
}

cLinkSetup::cLinkSetup(cDialogWindow* window, cLinkStyleTbl* table, cSchedSRE* view, Int style)
    : mWindow(window), mCurrentStyle(style == NilI ? 2 : style), mView(view) {
    if (!view) throw cZOVException("aView is NULL", kLinkSetup_Source, __LINE__);
    mLinkStyleTbl = table ? table->LinkStyleTbl_Duplicate() : nullptr;
    if (!mLinkStyleTbl) throw cZOVException("mLinkStyleTbl is NULL", kLinkSetup_Source, __LINE__);
    if (mCurrentStyle < 1) mCurrentStyle = 2;
}

cLinkSetup::~cLinkSetup() {
    if (sLinkSetup_Shown == this) sLinkSetup_Shown = nullptr;
    DISP_Obj(mLinkStyleTbl);
}

cLinkStyle* cLinkSetup::CurrentLinkStyle() const {
    return mLinkStyleTbl && mCurrentStyle <= mLinkStyleTbl->LinkStyleTbl_NumStyles()
               ? mLinkStyleTbl->LinkStyleTbl_LinkStyle(mCurrentStyle)
               : nullptr;
}

Long cLinkSetup::GetHelpIndex() { return kLayout + (mTab ? mTab->GetControlValue() : 0); }

bool cLinkSetup::HandlePreSetup(cPane* pane, ULong id) {
    if (id != kTabControl || mTab) return false;
    mTab = dynamic_cast<cTab*>(pane);
    if (!mTab)
        throw cZOVException("cLinkSetup::HandlePreSetup mTab control is NULL", kLinkSetup_Source, __LINE__);
    mTab->SetControlValue(mCurrentStyle < 3 ? 1 : 2);
    return true;
}

bool cLinkSetup::HandleTabSetup(cTab* tab, ULong id) { return id == kTabControl && tab == mTab; }

bool cLinkSetup::HandleTabOkToAdd(cTab*, ULong id, ULong page) {
    return id == kTabControl && (page == kLinkPage || page == kCriticalPathPage);
}

bool cLinkSetup::HandleTabClick(cTab* tab, ULong id) {
    if (id != kTabControl || !tab) return false;
    if (tab->GetControlValue() == 1 && mLinkTab) mCurrentStyle = mLinkTab->GetLinkType();
    if (tab->GetControlValue() == 2 && mCriticalPathTab) mCurrentStyle = mCriticalPathTab->LinkTypeIndex();
    ValidateHelperParent();
    return true;
}

bool cLinkSetup::HandleApplyButtonClick() {
    auto* report = dynamic_cast<cSchedSRpt*>(mView->SRE_SRpt());
    if (!report || !mLinkStyleTbl) return true;
    report->SchedSRpt_Set_LinkStyles(mLinkStyleTbl);
    mLinkStyleTbl = nullptr;
    report->SRpt_VDate_All_SREs(0, 1);
    if (cVPlnDB* db = mView->utilDB()) db->DB_Flag_Mod(true, nullptr);
    return true;
}

bool cLinkSetup::HandleCancelButtonClick() {
    DISP_Obj(mLinkStyleTbl);
    mLinkStyleTbl = nullptr;
    return true;
}

// ---- What both tabs share ----

bool cLinkSetup::cLinkSetupTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != PanelID()) return false;
    auto* panel = dynamic_cast<cCommonLinkHelper*>(view->GetPaneHelper());
    if (!panel)
        throw cZOVException("cLinkSetupTab::HandleCommonViewSetup aLinkHelper is NULL", kLinkSetup_Source,
                            __LINE__);
    mPanel = view;
    cLinkStyleTbl* table = mOwner->Table();
    // A table of the two ordinary styles has no critical-path style until Add makes one: the
    // panel then stays empty and disabled.
    cLinkStyle* style = table && mLinkType <= table->LinkStyleTbl_NumStyles()
                            ? table->LinkStyleTbl_LinkStyle(mLinkType)
                            : nullptr;
    panel->mLinkStyle = style;
    panel->mArrowType = 0;
    if (style)
        view->Enable();
    else
        view->Disable();
    return true;
}

bool cLinkSetup::cLinkSetupTab::HandleCommonViewModified(cCommonView*, ULong id) {
    if (id != PanelID()) return false;
    SetDirty();
    return true;
}

bool cLinkSetup::cLinkSetupTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kStylePopUp) return false;
    mPopUp = popup;
    BuildPopUpMenuStrings();
    const Long value = GetLinkType();
    popup->SetControlValue(value >= 1 && value <= popup->GetStringCount() ? value : 0);
    if (popup->GetStringCount() > 0)
        popup->Enable();
    else
        popup->Disable();
    return true;
}

bool cLinkSetup::cLinkSetupTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kStylePopUp) return false;
    const Long value = popup->GetControlValue();
    if (value >= 1 && value <= popup->GetStringCount()) SetLinkType(value);
    mOwner->ValidateHelperParent();
    return true;
}

bool cLinkSetup::cLinkSetupTab::HandleStaticTextSetup(cStaticText*, ULong id) { return id == kCaption; }
