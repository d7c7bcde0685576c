#include "dialogs/view/cLinkInfo.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "document/cVPlnDB.h"
#include "engine/links/rLink.h"
#include "engine/units/UnitsManager.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

const char* const kLinkInfoSource = "UI/Dialogs/uiLinkInfo";
cLinkInfo* gLinkInfoShown = nullptr;

constexpr UInt kLinkInfoBarNumberFld = 17;
constexpr UInt kLinkInfoActivityNameFld = 2;
constexpr Long kLinkInfoUnitNames = 515;
constexpr Long kLinkInfoUnitNameBase = 78;
constexpr Long kLinkInfoLinkTypes = 666;
constexpr Int kLinkInfoDecimals = 2;
const char* const kLinkInfoPicture = "Info_Info.png";

std::wstring LinkInfoWide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

std::wstring LinkInfoNumber(Long n) { return n == 0 || n == NilL ? std::wstring() : std::to_wstring(n); }

// The bar's number as the form keeps it, in 16 bits; 0 when it has none.
UInt LinkInfoBarNumber(cVPlnDB* db, UInt bar) {
    const Long n = db->DB_Get_Long(kBarsFile, kBarsFile, kLinkInfoBarNumberFld, bar);
    return n == NilL ? 0 : UInt(n);
}

template <class T>
void LinkInfoBind(T*& member, cPane* pane, const char* name) {
    member = dynamic_cast<T*>(pane);
    if (!member)
        throw cZOVException((std::string("cLinkInfo::HandlePreSetup: ") + name + " control is NULL").c_str(),
                            kLinkInfoSource, __LINE__);
}

}  // namespace

cLinkInfo* cLinkInfo::Shown() { return gLinkInfoShown; }

void cLinkInfo::Show(cSchedSRE* view, UInt activity, UInt bar, UInt position) {
    cLinkInfo* previous = gLinkInfoShown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) {
            W_Bug("cLinkInfo::Show(): Failed to create cDialogWindow");
            return;
        }
        auto* controller = new cLinkInfo(view, activity, bar, position);
        controller->mWindow = window.get();
        AdjustForPlatform(window.get());
        window->AttachPaneHelper(controller);
        window->Create();
        gLinkInfoShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cLinkInfo::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cLinkInfo::Show - failed");
    }
    gLinkInfoShown = previous;
}

void cLinkInfo::AdjustForPlatform(cDialogWindow* window) {
    if (!window || !dynamic_cast<cView*>(window->FindPaneByID(kBody))) return;
    for (ULong id = 1003; id <= 1019; ++id)
        if (!window->FindPaneByID(id)) return;
    if (!window->FindPaneByID(kDuration) || !window->FindPaneByID(kUnitName)) return;
    for (ULong id : {ULong(kPredPicture), ULong(kSuccPicture)})
        window->FindPaneByID(id)->MoveFrameBy(0, 10, false);
    for (ULong id : {1007ul, 1008ul, 1009ul, 1010ul, 1011ul, 1013ul, 1014ul, 1015ul, 1016ul, 1017ul})
        window->FindPaneByID(id)->MoveFrameBy(0, 8, false);
}

cLinkInfo::cLinkInfo(cSchedSRE* view, UInt activity, UInt bar, UInt position)
    : mView(view), mPredActivity(activity), mPredBar(bar), mPosition(position) {
    if (!view) throw std::invalid_argument("cLinkInfo::cLinkInfo: cSchedSRE* aSchedSRE param is NULL");
    mDB = view->utilDB();
    if (!mDB)
        throw cZOVException("cLinkInfo::cLinkInfo: the view's cVPlnDB is NULL", kLinkInfoSource, __LINE__);
    mPredRow = mDB->getRowID(activity);
    mPredBarNumber = LinkInfoBarNumber(mDB, bar);

    SuccessorsTable successors;
    mDB->getSuccessorsTable(bar, successors);
    if (position < 1 || Long(position) > successors.mNumLines) return;
    const rSuccLinkTL line = successors.Line(position);
    mSuccBar = line.bar;
    mType = line.link.type;
    mLag = Double(line.link.lag);
    mLagCalendar = line.link.lagCalendar;
    mDuration = line.link.duration;
    if (mSuccBar == 0) return;
    mDB->getBarActivityID(mSuccBar, mSuccActivity);
    mSuccBarNumber = LinkInfoBarNumber(mDB, mSuccBar);
    // The row the successor bar is shown on; its own activity when the view does not show it.
    UInt shown = mSuccActivity;
    if (cVPlnSRpt* report = mView->VPlnSRpt()) {
        const Long displayLine = report->getBarDisplayLineNum(mSuccBar);
        if (displayLine >= 1 && displayLine <= report->SRpt_RecDisTbl_NumLines())
            if (const UInt onLine = report->SRpt_RecDisTbl_RecID(displayLine)) shown = onLine;
    }
    mSuccRow = shown ? mDB->getRowID(shown) : 0;
}

Long cLinkInfo::DurationUnit() const { return mDB->getDurationUnits(); }

std::wstring cLinkInfo::ActivityName(UInt activity) const {
    if (activity == 0 || !mDB->DB_Fld(kActivitiesFile, kLinkInfoActivityNameFld)) return {};
    cStr name;
    mDB->DB_Cpy_ValueStr(kActivitiesFile, kActivitiesFile, kLinkInfoActivityNameFld, activity, nullptr,
                         &name);
    return XML::StringUtilities::CleanseNewline(LinkInfoWide(name));
}

std::wstring cLinkInfo::DurationText() const {
    if (mDuration == kNoLinkDuration) return {};
    const Double units = mDB->getUnitsManager().getUnitsFromMinutes(Double(mDuration), DurationUnit());
    if (IS_NilD(units)) return {};
    cStr text;
    text.Str_Cpy_Double(units, kLinkInfoDecimals, true, false);
    return LinkInfoWide(text);
}

std::wstring cLinkInfo::UnitText() const {
    const Long unit = DurationUnit();
    const Long index = kLinkInfoUnitNameBase +
                       (unit >= UnitsManager::kElapsedHours && unit <= UnitsManager::kWorkYears ? unit : 0);
    std::wstring name;
    cStr().Str_Get_From_XML_StringCollection(name, kLinkInfoUnitNames, index, cStr::kXMLStrings);
    return L"(" + name + L" " + L")";
}

bool cLinkInfo::SetLagFromUnits(Double value) {
    if (IS_NilD(value) || !std::isfinite(value)) return false;
    const Double minutes = std::trunc(mDB->getUnitsManager().getMinutesFromUnits(value, DurationUnit()));
    // A lag is stored as whole minutes in 32 bits: one that does not fit is refused, not cut.
    if (IS_NilD(minutes) || !(std::fabs(minutes) <= Double(MaxL))) {
        std::wstring text;
        if (mWindow) mWindow->GetDialogString(text, kLagTooLongText);
        if (!text.empty()) {
            cStr s;
            s.Str_Cpy(text);
            cQwikBox::QwikBox_SHOW(&s, cQwikBox::kButtOne, cQwikBox::kIconCaution);
        }
        return false;
    }
    mLag = minutes;
    return true;
}

bool cLinkInfo::HandleApplyButtonClick() {
    // Without a successor there is no link to store.
    if (mSuccBar != 0) mView->updateLink(mPredBar, mSuccBar, mType, Long(mLag), mLagCalendar);
    return true;
}

bool cLinkInfo::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kTypePopUp:
        LinkInfoBind(mTypePopUp, pane, "mLinkTypePopUp");
        mTypePopUp->ClearStrings();
        {
            std::vector<std::wstring> names(4);
            for (Long type = 1; type <= 4; ++type)
                cStr().Str_Get_From_XML_StringCollection(names[size_t(type - 1)], kLinkInfoLinkTypes, type,
                                                         cStr::kXMLStrings);
            mTypePopUp->AddStrings(names);
        }
        return true;
    case kLagSpinBox:
        LinkInfoBind(mLagSpinBox, pane, "mLagSpinBox");
        return true;
    case kLagCalendarPopUp:
        LinkInfoBind(mLagCalendarPopUp, pane, "mLagCalendarPopUp");
        return true;
    case kDeleteButton:
        LinkInfoBind(mDeleteButton, pane, "mDeleteButton");
        mDeleteButton->Show();
        mDeleteButton->Enable();
        return true;
    default:
        return false;
    }
}

bool cLinkInfo::HandleViewSetup(cView*, ULong id) { return id == kBody; }

bool cLinkInfo::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text) return false;
    switch (id) {
    case kPredRow:
        text->SetDescriptor(LinkInfoNumber(mPredRow));
        return true;
    case kPredBar:
        text->SetDescriptor(LinkInfoNumber(mPredBarNumber));
        return true;
    case kPredName:
        text->SetDescriptor(ActivityName(mPredActivity));
        return true;
    case kSuccRow:
        text->SetDescriptor(mSuccBar ? LinkInfoNumber(mSuccRow) : std::wstring());
        return true;
    case kSuccBar:
        text->SetDescriptor(mSuccBar ? LinkInfoNumber(mSuccBarNumber) : std::wstring());
        return true;
    case kSuccName:
        text->SetDescriptor(ActivityName(mSuccActivity));
        return true;
    case kDuration:
        text->SetDescriptor(DurationText());
        return true;
    case kUnitName:
        text->SetDescriptor(UnitText());
        return true;
    default:
        return false;
    }
}

bool cLinkInfo::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kTypePopUp || !popup) return false;
    popup->SetControlValue(mType);
    return true;
}

bool cLinkInfo::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kTypePopUp || !popup) return false;
    const Long item = popup->GetControlValue();
    if (item >= kLink_FinishToStart && item <= kLink_StartToFinish) mType = Int(item);
    return true;
}

bool cLinkInfo::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kLagSpinBox || !spin) return false;
    spin->SetFloat(mDB->getUnitsManager().getUnitsFromMinutes(mLag, DurationUnit()));
    return true;
}

bool cLinkInfo::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kLagSpinBox || !spin) return false;
    // A value that cannot be a lag puts the stored one back.
    if (!SetLagFromUnits(spin->GetFloat())) HandleSpinBoxSetup(spin, id);
    return true;
}

bool cLinkInfo::HandleSpinBoxClick(cSpinBox* spin, ULong id) { return HandleSpinBoxModified(spin, id); }

bool cLinkInfo::HandleWorkCalendarPopUpSetup(cWorkCalendarPopUp* popup, ULong id) {
    if (id != kLagCalendarPopUp || !popup) return false;
    popup->SetupList(mDB, mLagCalendar);
    popup->Enable();
    return true;
}

bool cLinkInfo::HandleWorkCalendarPopUpClick(cWorkCalendarPopUp* popup, ULong id) {
    if (id != kLagCalendarPopUp || !popup) return false;
    mLagCalendar = popup->GetControlValue();
    ValidateHelperParent();
    return true;
}

bool cLinkInfo::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) {
    if ((id != kPredPicture && id != kSuccPicture) || !control || !info.mContext) return false;
    const cSize size = control->GetFrameSize();
    info.mContext->drawImageFromBundleResources(
        cStr(kLinkInfoPicture), ZOV::Rectangle(0.0f, 0.0f, float(size.width), float(size.height)));
    return true;
}

void cLinkInfo::ShowActivityForm(UInt activity, UInt bar) {
    // A position past the successor table names no bar: there is no form to open.
    if (activity == 0 || bar == 0) return;
    if (mWindow) mWindow->Hide();
    mView->VPlnSRE_Show_Activity_Form(activity, bar, 0, 0, Int(mPosition), 0);
    if (mWindow) mWindow->EndDialog();
}

bool cLinkInfo::HandleCustomControlClick(cCustomControl*, ULong id, cPoint&) {
    if (id == kPredPicture) {
        ShowActivityForm(mPredActivity, mPredBar);
        return true;
    }
    if (id == kSuccPicture) {
        ShowActivityForm(mSuccActivity, mSuccBar);
        return true;
    }
    return false;
}

void cLinkInfo::DeleteLink() {
    if (mSuccBar == 0) return;
    cVPlnSRpt* report = mView->VPlnSRpt();
    if (!report) return;
    report->clearLink(mPredBar, mSuccBar);
    mView->recalculate(false, cVPlnSRE::SummaryOrder::kGraphFirst);
    mView->invalidate();
    if (mWindow) mWindow->EndDialog();
}

bool cLinkInfo::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kDeleteButton) return false;
    DeleteLink();
    return true;
}
