#include "dialogs/format/cOutlineLevelStyles.h"

#include <memory>
#include <string>
#include <vector>

#include "core/clip/Scrap.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cScrapRWBf.h"
#include "document/cVPlnDB.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kOutlineLevelStyles_Source = "UI/Dialogs/uiOutlineLevelStyles";
cOutlineLevelStyles* sOutlineLevelStyles_Shown = nullptr;

void OutlineLevelStyles_Beep() {
    if (IBeepHost* host = BeepHost_Get()) host->Beep();
}

void OutlineLevelStyles_Enable(cPane* pane, bool enabled) {
    if (!pane) return;
    if (enabled)
        pane->Enable();
    else
        pane->Disable();
}

// The kind a radio pane of the group stands for; 0 for any other value.
Int OutlineLevelStyles_KindOfRadio(const ULong (&radios)[4], Long value) {
    for (Int k = 0; k < 4; ++k)
        if (Long(radios[k]) == value) return Int(k + 1);
    return 0;
}

template <class T>
void OutlineLevelStyles_Merge(T& shown, const T& other, const T& mixed) {
    if (!(shown == other)) shown = mixed;
}

}  // namespace

cOutlineLevelStyles* cOutlineLevelStyles::Shown() { return sOutlineLevelStyles_Shown; }

void cOutlineLevelStyles::Show(cSchedSRE* view) {
    cVPlnSRpt* model = view ? view->VPlnSRpt() : nullptr;
    cOutLnLvPrpMgr* table = model ? model->VPlnSRpt_OutLnLvPrpMgr() : nullptr;
    if (!table) return;
    cOutlineLevelStyles* outer = sOutlineLevelStyles_Shown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kOutlineLevelStyles_Source, __LINE__);
        auto* controller = new cOutlineLevelStyles(view, model, table);
        controller->mWindow = window.get();
        window->AttachPaneHelper(controller);
        window->Create();
        sOutlineLevelStyles_Shown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cOutlineLevelStyles::Show - ") + e.what()).c_str());
    }
    sOutlineLevelStyles_Shown = outer;
}

cOutlineLevelStyles::cOutlineLevelStyles(cSchedSRE* view, cVPlnSRpt* model, cOutLnLvPrpMgr* table)
    : mView(view), mModel(model), mTable(table), mWorking(new cOutLnLvPrpMgr) {
    if (mTable) mTable->Duplicate(mWorking);
    mShown = MergedStyle({});
}

cOutlineLevelStyles::~cOutlineLevelStyles() {
    if (mWorking) mWorking->release();
}

cOutLnLvPrp* cOutlineLevelStyles::NewDefaultStyle() {
    auto* style = new cOutLnLvPrp;
    style->RecData_Set_BackColor(cZOVColor::white);
    style->RecData_Set_BotLineColor(cZOVColor::black);
    style->RecData_Set_BackPattern(0);
    style->RecData_Set_ValueC(0);
    style->RecData_Set_BotLineWidth(25);
    style->RecData_Set_BackMode(1);
    style->RecData_Set_LineMode(1);
    style->cRecData::RecData_Set_LineHth(20, nullptr);
    return style;
}

cOutlineLevelStyles::Style cOutlineLevelStyles::StyleOf(const cOutLnLvPrp& s) {
    Style out;
    out.fillColor = s.RecData_BackColor();
    out.lineColor = s.RecData_BotLineColor();
    out.fillPattern = s.RecData_BackPattern();
    out.linePattern = s.RecData_ValueC();
    out.lineWidth = s.RecData_BotLineWidth();
    out.fillKind = s.RecData_BackMode();
    out.lineKind = s.RecData_LineMode();
    return out;
}

cOutlineLevelStyles::Style cOutlineLevelStyles::MergedStyle(const std::set<Long>& levels) const {
    cOutLnLvPrp* fallback = NewDefaultStyle();
    const Style defaults = StyleOf(*fallback);
    fallback->release();
    auto levelStyle = [&](Long level) {
        const cOutLnLvPrp* s = mWorking->Get_OutLnLvPrp(level);
        return s ? StyleOf(*s) : defaults;
    };
    if (levels.empty()) return defaults;
    auto at = levels.begin();
    Style shown = levelStyle(*at);
    const cZOVColor none(true);
    for (++at; at != levels.end(); ++at) {
        const Style other = levelStyle(*at);
        OutlineLevelStyles_Merge(shown.fillColor, other.fillColor, none);
        OutlineLevelStyles_Merge(shown.lineColor, other.lineColor, none);
        OutlineLevelStyles_Merge(shown.fillPattern, other.fillPattern, kMixed);
        OutlineLevelStyles_Merge(shown.linePattern, other.linePattern, kMixed);
        OutlineLevelStyles_Merge(shown.lineWidth, other.lineWidth, kMixed);
        OutlineLevelStyles_Merge(shown.fillKind, other.fillKind, kMixed);
        OutlineLevelStyles_Merge(shown.lineKind, other.lineKind, kMixed);
    }
    return shown;
}

bool cOutlineLevelStyles::ChangeLevels(const std::set<Long>& levels,
                                       const std::function<void(cOutLnLvPrp&)>& change) {
    bool changed = false;
    for (Long level : levels) {
        if (level < 1 || level > kLevels) continue;
        cOutLnLvPrp* style = mWorking->Get_OutLnLvPrp(level);
        if (!style) {
            style = NewDefaultStyle();
            mWorking->Put_OutLnLvPrp(level, style);
        }
        change(*style);
        changed = true;
    }
    return changed;
}

bool cOutlineLevelStyles::CopyOutLineStyle() {
    if (!OPEN_SCRAP()) {
        W_Bug("cOutlineLevelStyles::CopyOutLineStyle - OPEN_SCRAP failed");
        OutlineLevelStyles_Beep();
        return false;
    }
    if (!EMPTY_SCRAP()) {
        W_Bug("cOutlineLevelStyles::CopyOutLineStyle - EMPTY_SCRAP failed");
        OutlineLevelStyles_Beep();
        return false;
    }
    auto* stream = new cExpRWBf;
    bool copied = false;
    if (!INIT_NEW_RWBf(stream, 512, true, MachineType_Native) || !stream->RWBf_Data() ||
        mWorking->Obj_ApndTo_RWBf(stream) != 0) {
        W_Bug("cOutlineLevelStyles::CopyOutLineStyle - Obj_ApndTo_RWBf failed");
        OutlineLevelStyles_Beep();
    } else {
        stream->RWBf_Flush_Blk();
        copied = PUT_SCRAP(kScrapKind, stream->RWBf_Data(), stream->RWBf_Length());
    }
    stream->release();
    if (!CLOSE_SCRAP()) {
        W_Bug("cOutlineLevelStyles::CopyOutLineStyle - CLOSE_SCRAP failed");
        OutlineLevelStyles_Beep();
        return false;
    }
    return copied;
}

bool cOutlineLevelStyles::PasteOutLineStyle() {
    if (!FIND_SCRAP(kScrapKind)) return false;
    // Read into a table of its own, of the table's tag only: the working table takes the
    // styles only once the whole record has been read.
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    cObj* read = nullptr;
    if (INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native) &&
        stream->ScrapRWBf_Load_Scrap(kScrapKind) > 0)
        read = stream->RWBf_Get_Obj_Of_Own_Type(new cOutLnLvPrpMgr);
    auto* table = dynamic_cast<cOutLnLvPrpMgr*>(read);
    if (!table) {
        DISP_Obj(read);
        W_Bug(
            "cOutlineLevelStyles::PasteOutLineStyle - the clipboard holds no table of outline-level styles");
        return false;
    }
    table->Duplicate(mWorking);
    table->release();
    return true;
}

std::set<Long> cOutlineLevelStyles::SelectedLevels() const {
    std::set<Long> levels;
    if (!mLevelList) return levels;
    std::vector<cListViewItem*> cells;
    mLevelList->GetSelectionList(cells);
    for (const cListViewItem* cell : cells)
        if (cell && cell->mRow >= 1 && cell->mRow <= kLevels) levels.insert(cell->mRow);
    return levels;
}

void cOutlineLevelStyles::Refresh() { mShown = MergedStyle(SelectedLevels()); }

void cOutlineLevelStyles::Changed(bool redrawList) {
    if (redrawList && mLevelList) mLevelList->InvalidateRows(1, kLevels);
    ValidateHelperParent();
}

bool cOutlineLevelStyles::HandlePreSetup(cPane* pane, ULong id) {
    if (id != kLevelList) return false;
    mLevelList = dynamic_cast<cListView*>(pane);
    return true;
}

bool cOutlineLevelStyles::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kLevelList || !list) return false;
    if (list->GetRowCount() != kLevels) {
        list->SetNumberRows(kLevels, true);
        list->ClearSelection();
        list->SetItemSelection(1, 1, true, true);
    }
    Refresh();
    list->InvalidateRows(1, kLevels);
    return true;
}

bool cOutlineLevelStyles::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kLevelList || !list) return false;
    item.mText = item.mColumn == 1 ? std::to_wstring(item.mRow) : std::wstring();
    return true;
}

bool cOutlineLevelStyles::HandleListViewItemSet(cListView* list, ULong id, cListViewItem&) {
    return id == kLevelList && list;
}

bool cOutlineLevelStyles::HandleListViewCustomDrawCell(cListView* list, ULong id, cCustomListViewItem& item) {
    if (id != kLevelList || !list || !item.mContext) return false;
    const cOutLnLvPrp* style = mWorking->Get_OutLnLvPrp(item.mItem.mRow);
    if (!style) return true;
    ZOV::DrawingContext& dc = *item.mContext;
    const cRect& r = item.mRect;
    dc.saveState();
    if (style->RecData_BackMode() != 1) {
        dc.setLegacyColor(style->RecData_BackColor(), 1.0f);
        dc.setFillLegacyPattern(style->RecData_BackPattern());
        dc.fillRectangle(
            ZOV::Rectangle(float(r.left + 1), float(r.top + 1), float(r.right - 1), float(r.bottom - 1)));
    }
    if (style->RecData_LineMode() != 1) {
        const Int width = style->RecData_BotLineWidth();
        dc.resetBrushState();
        dc.setLegacyColor(style->RecData_BotLineColor(), 1.0f);
        dc.setLineWidth(width > 0 && width < 3 ? float(width) : 2.0f);
        const float y = float(r.bottom - 1);
        dc.strokeLine(ZOV::Point2D(float(r.left + 1), y), ZOV::Point2D(float(r.right - 1), y));
    }
    dc.restoreState();
    return true;
}

bool cOutlineLevelStyles::HandleListViewItemClick(cListView* list, ULong id, cListViewItem&) {
    if (id != kLevelList || !list) return false;
    Changed(false);
    return true;
}

bool cOutlineLevelStyles::HandleListViewItemSelectionChanged(cListView* list, ULong id) {
    if (id != kLevelList || !list) return false;
    Changed(false);
    return true;
}

bool cOutlineLevelStyles::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (!group || (id != kFillKindGroup && id != kLineKindGroup)) return false;
    Refresh();
    const Int kind = id == kFillKindGroup ? mShown.fillKind : mShown.lineKind;
    const ULong(&radios)[4] = id == kFillKindGroup ? kFillKindRadios : kLineKindRadios;
    group->SetControlValue(kind >= 1 && kind <= 4 ? Long(radios[kind - 1]) : 4);
    return true;
}

bool cOutlineLevelStyles::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!group || (id != kFillKindGroup && id != kLineKindGroup)) return false;
    const bool fill = id == kFillKindGroup;
    const Int kind =
        OutlineLevelStyles_KindOfRadio(fill ? kFillKindRadios : kLineKindRadios, group->GetControlValue());
    if (kind == 0) return true;
    if (ChangeLevels(SelectedLevels(), [fill, kind](cOutLnLvPrp& s) {
            if (fill)
                s.RecData_Set_BackMode(kind);
            else
                s.RecData_Set_LineMode(kind);
        }))
        Changed(true);
    return true;
}

bool cOutlineLevelStyles::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (!popup || (id != kFillColor && id != kLineColor)) return false;
    Refresh();
    const bool fill = id == kFillColor;
    popup->SetColor(fill ? mShown.fillColor : mShown.lineColor);
    OutlineLevelStyles_Enable(popup, (fill ? mShown.fillKind : mShown.lineKind) != 1);
    return true;
}

bool cOutlineLevelStyles::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (!popup || (id != kFillColor && id != kLineColor)) return false;
    const bool fill = id == kFillColor;
    const cZOVColor colour = popup->GetColor();
    if (colour.IsNull()) return true;
    if (ChangeLevels(SelectedLevels(), [fill, colour](cOutLnLvPrp& s) {
            if (fill)
                s.RecData_Set_BackColor(colour);
            else
                s.RecData_Set_BotLineColor(colour);
        }))
        Changed(fill);
    return true;
}

bool cOutlineLevelStyles::HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) {
    if (!popup || (id != kFillPattern && id != kLinePattern)) return false;
    Refresh();
    const bool fill = id == kFillPattern;
    popup->SetPatID(fill ? mShown.fillPattern : mShown.linePattern);
    popup->SetColor(fill ? mShown.fillColor : mShown.lineColor);
    OutlineLevelStyles_Enable(popup, (fill ? mShown.fillKind : mShown.lineKind) != 1);
    return true;
}

bool cOutlineLevelStyles::HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) {
    if (!popup || (id != kFillPattern && id != kLinePattern)) return false;
    const bool fill = id == kFillPattern;
    const Int pattern = popup->GetPatID();
    if (pattern < 0) return true;
    if (ChangeLevels(SelectedLevels(), [fill, pattern](cOutLnLvPrp& s) {
            if (fill)
                s.RecData_Set_BackPattern(pattern);
            else
                s.RecData_Set_ValueC(pattern);
        }))
        Changed(fill);
    return true;
}

bool cOutlineLevelStyles::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    if (!popup || id != kLineSize) return false;
    Refresh();
    const Int width = mShown.lineWidth;
    if (width == kMixed) {
        popup->SetLineSize(kMixed);
        if (cPopUpMenu* part = popup->GetPopUpPart()) part->SetControlValue(0);
    } else {
        popup->SetLineSize(width == 25 ? cLineSizePopUp::kHairline : Long(width / 100));
    }
    popup->SetColor(mShown.lineColor.IsNull() ? cZOVColor::black : mShown.lineColor);
    OutlineLevelStyles_Enable(popup, mShown.lineKind != 1);
    return true;
}

bool cOutlineLevelStyles::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (!popup || id != kLineSize) return false;
    const Long size = popup->GetLineSize();
    const bool hairline = size == cLineSizePopUp::kHairline || size == cLineSizePopUp::kHairline25;
    if (!hairline && (size < 0 || size > 327)) return true;
    const Int width = hairline ? Int(25) : Int(size * 100);
    if (ChangeLevels(SelectedLevels(), [width](cOutLnLvPrp& s) { s.RecData_Set_BotLineWidth(width); }))
        Changed(true);
    return true;
}

bool cOutlineLevelStyles::HandlePushButtonSetup(cPushButton* button, ULong id) {
    return button && (id == kCopyButton || id == kPasteButton);
}

bool cOutlineLevelStyles::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kCopyButton) {
        CopyOutLineStyle();
        return true;
    }
    if (id == kPasteButton) {
        if (PasteOutLineStyle()) Changed(true);
        return true;
    }
    return false;
}

bool cOutlineLevelStyles::HandleApplyButtonClick() {
    if (!mTable) return true;
    mWorking->Duplicate(mTable);
    if (mView)
        if (cVPlnDB* db = mView->utilDB()) db->DB_Flag_Mod(true, nullptr);
    if (mModel) mModel->SRpt_VDate_SREs_For_TopDisLNum(1);
    return true;
}
