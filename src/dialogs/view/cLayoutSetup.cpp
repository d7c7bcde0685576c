#include "dialogs/view/cLayoutSetup.h"

#include <memory>
#include <stdexcept>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "dialogs/view/SetupListNames.h"
#include "dialogs/view/cLayoutEdit.h"
#include "document/cVPlnDB.h"
#include "ui/alert/cQwikBox.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/panel/cCommonView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

const char* const kLayoutSetupSource = "UI/Dialogs/uiLayoutSetup";
cLayoutSetup* gLayoutSetupShown = nullptr;

cStr LayoutToStr(const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return s;
}

}  // namespace

cLayoutSetupListCallbacks::cLayoutSetupListCallbacks(cLayoutSetup* setup, cVPlnSRE* view,
                                                     cVPlnLayoutDisTbl* order)
    : mLayoutSetup(setup), mSRE(view), mLayoutManager(order) {
    if (!setup)
        throw std::invalid_argument(
            "cLayoutSetupListCallbacks::cLayoutSetupListCallbacks: cLayoutSetup *aLayoutSetup param is NULL");
    if (!view)
        throw std::invalid_argument(
            "cLayoutSetupListCallbacks::cLayoutSetupListCallbacks: cVPlnSRE *aSRE param is NULL");
    if (!order)
        throw std::invalid_argument("cLayoutSetupListCallbacks::cLayoutSetupListCallbacks: cVPlnLayoutDisTbl "
                                    "*aLayoutManager param is NULL");
}

bool cLayoutSetupListCallbacks::Taken(const std::wstring& name) const {
    const cStr s = LayoutToStr(name);
    const cVPlnLayoutTbl* table = mLayoutSetup->Table();
    for (Long id = 1; id <= table->mNumLines; ++id)
        if (const cVPlnLayout* layout = table->VPlnLayoutTbl_VPlnLayout(id))
            if (layout->VPlnLayout_Equal_Name(&s)) return true;
    return false;
}

bool cLayoutSetupListCallbacks::HandleNewButton() {
    cVPlnSRpt* report = mLayoutSetup->Report();
    cVPlnLayout* layout = report->VPlnSRpt_New_Layout();
    if (!layout) return false;
    layout->VPlnLayout_Build_Dflt();
    const cStr name = LayoutToStr(SetupList_NewName(mLayoutSetup->DialogString(cLayoutSetup::kNewName),
                                                    [this](const std::wstring& n) { return Taken(n); }));
    layout->VPlnLayout_Set_Name(&name);
    if (cLayoutEdit::Show(report, layout, 1) != 1) {
        DISP_Obj(layout);
        return false;
    }
    Long id = 0;
    mLayoutSetup->Table()->VPlnLayoutTbl_Add_VPlnLayout(layout, 1, &id);
    mLayoutSetup->LayoutsChanged();
    return true;
}

bool cLayoutSetupListCallbacks::HandleEditButton(Long row) {
    cVPlnSRpt* report = mLayoutSetup->Report();
    cVPlnLayoutTbl* table = mLayoutSetup->Table();
    const Long storedId = mLayoutManager->VPlnLayoutDisTbl_LayoutID_From_Num(row);
    cVPlnLayout* stored = mLayoutManager->VPlnLayoutDisTbl_Layout_From_Num(row);
    if (!stored) return false;
    cVPlnLayout* copy = stored->VPlnLayout_Duplicate();
    if (!copy) return false;
    if (cLayoutEdit::Show(report, copy, 1) != 1) {
        DISP_Obj(copy);
        return false;
    }
    const bool current = storedId == report->VPlnSRpt_CurLayoutID();
    table->VPlnLayoutTbl_Delete_VPlnLayout(storedId);
    Long id = 0;
    table->VPlnLayoutTbl_Add_VPlnLayout(copy, row, &id);
    if (current) table->VPlnLayoutTbl_Apply_Layout(id, report, true, true);
    mLayoutSetup->LayoutsChanged();
    return true;
}

bool cLayoutSetupListCallbacks::HandleDuplicateButton(Long row) {
    cVPlnLayout* stored = mLayoutManager->VPlnLayoutDisTbl_Layout_From_Num(row);
    if (!stored) return false;
    cVPlnLayout* copy = stored->VPlnLayout_Duplicate();
    if (!copy) return false;
    std::wstring rowText;
    GetRowText(row, rowText);
    const cStr name = LayoutToStr(
        SetupList_DuplicateName(rowText, mLayoutSetup->DialogString(cLayoutSetup::kDuplicateMarker),
                                [this](const std::wstring& n) { return Taken(n); }));
    copy->VPlnLayout_Set_Name(&name);
    if (cLayoutEdit::Show(mLayoutSetup->Report(), copy, 1) != 1) {
        DISP_Obj(copy);
        return false;
    }
    Long id = 0;
    mLayoutSetup->Table()->VPlnLayoutTbl_Add_VPlnLayout(copy, 1, &id);
    mLayoutSetup->LayoutsChanged();
    return true;
}

bool cLayoutSetupListCallbacks::HandleDeleteButton(Long row) {
    if (mLayoutManager->mNumLines == 1) {
        cStr text = LayoutToStr(mLayoutSetup->DialogString(cLayoutSetup::kCannotDeleteLast));
        cQwikBox::QwikBox_SHOW(&text, cQwikBox::kButtOne, cQwikBox::kIconNote);
        return false;
    }
    const Long id = mLayoutManager->VPlnLayoutDisTbl_LayoutID_From_Num(row);
    if (id == NilL || !mLayoutManager->VPlnLayoutDisTbl_Layout_From_Num(row)) return false;
    cVPlnSRpt* report = mLayoutSetup->Report();
    cVPlnLayoutTbl* table = mLayoutSetup->Table();
    const bool current = id == report->VPlnSRpt_CurLayoutID();
    table->VPlnLayoutTbl_Delete_VPlnLayout(id);
    if (current) {
        table->VPlnLayoutTbl_Apply_Layout(mLayoutManager->VPlnLayoutDisTbl_LayoutID_From_Num(1), report, true,
                                          true);
        if (cCommonSetupHelper* helper = mLayoutSetup->PanelHelper())
            if (helper->mListView) {
                helper->mListView->ClearSelection();
                helper->mListView->SetItemSelection(1, 1, true, true);
            }
    }
    mLayoutSetup->LayoutsChanged();
    return true;
}

void cLayoutSetupListCallbacks::ShiftRow(Long from, Long to) {
    if (from < 1 || from > mLayoutManager->mNumLines || from == to) return;
    Long id = 0;
    mLayoutManager->GetDel_LData(from, &id);
    mLayoutManager->VPlnLayoutDisTbl_Add_LayoutID(to, id);
    mLayoutSetup->LayoutsChanged();
}

Long cLayoutSetupListCallbacks::GetLineCount() { return mLayoutManager->mNumLines; }

bool cLayoutSetupListCallbacks::GetRowText(Long row, std::wstring& text) {
    text.clear();
    const cVPlnLayout* layout = mLayoutManager->VPlnLayoutDisTbl_Layout_From_Num(row);
    if (!layout) return false;
    layout->VPlnLayout_Name().Str_Get(text);
    return true;
}

bool cLayoutSetupListCallbacks::IsCheckBoxChecked(Long row) {
    const cVPlnLayout* layout = mLayoutManager->VPlnLayoutDisTbl_Layout_From_Num(row);
    return layout && layout->VPlnLayout_ShowInMenu();
}

void cLayoutSetupListCallbacks::SetCheckBoxChecked(Long row, bool checked) {
    cVPlnLayout* layout = mLayoutManager->VPlnLayoutDisTbl_Layout_From_Num(row);
    if (!layout || layout->VPlnLayout_ShowInMenu() == checked) return;
    layout->VPlnLayout_Set_ShowInMenu(checked);
    mLayoutSetup->LayoutsChanged();
}

bool cLayoutSetupListCallbacks::IsCustomDrawChecked(Long row) {
    const cVPlnLayout* layout = mLayoutManager->VPlnLayoutDisTbl_Layout_From_Num(row);
    return layout && layout->VPlnLayout_SepAfter();
}

void cLayoutSetupListCallbacks::SetCustomDrawChecked(Long row, bool checked) {
    cVPlnLayout* layout = mLayoutManager->VPlnLayoutDisTbl_Layout_From_Num(row);
    if (!layout || layout->VPlnLayout_SepAfter() == checked) return;
    layout->VPlnLayout_Set_SepAfter(checked);
    mLayoutSetup->LayoutsChanged();
}

cLayoutSetup* cLayoutSetup::Shown() { return gLayoutSetupShown; }

void cLayoutSetup::Show(cVPlnSRE* view) {
    cLayoutSetup* previous = gLayoutSetupShown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window)
            throw cZOVException("cLayoutSetup::Show: Failed to Read dialog resource", kLayoutSetupSource,
                                __LINE__);
        auto* controller = new cLayoutSetup(window.get(), view);
        window->AttachPaneHelper(controller);
        window->Create();
        gLayoutSetupShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cLayoutSetup::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cLayoutSetup::Show - failed");
    }
    gLayoutSetupShown = previous;
}

cLayoutSetup::cLayoutSetup(cDialogWindow* window, cVPlnSRE* view) : mWindow(window), mSRE(view) {
    if (!window)
        throw std::invalid_argument(
            "cLayoutSetup::cLayoutSetup: cDialogWindow *aDialogWindow  param is NULL");
    if (!view) throw std::invalid_argument("cLayoutSetup::cLayoutSetup: cVPlnSRE* aSRE param is NULL");
    mSReport = view->VPlnSRpt();
    if (!mSReport)
        throw cZOVException("cLayoutSetup::cLayoutSetup: cVPlnSRpt inited from a cVPlnSRE param is NULL",
                            kLayoutSetupSource, __LINE__);
    mLayoutTbl = mSReport->VPlnSRpt_LayoutTbl();
    if (!mLayoutTbl)
        throw cZOVException(
            "cLayoutSetup::cLayoutSetup: cVPlnLayoutTbl inited from a cVPlnSRpt param is NULL",
            kLayoutSetupSource, __LINE__);
    mLayoutManager = mLayoutTbl->VPlnLayoutTbl_DisTbl();
    if (!mLayoutManager)
        throw cZOVException(
            "cLayoutSetup::cLayoutSetup: cVPlnLayoutDisTbl inited from a cVPlnSRpt param is NULL",
            kLayoutSetupSource, __LINE__);
}

std::wstring cLayoutSetup::DialogString(Long index) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, index);
    return text;
}

void cLayoutSetup::LayoutsChanged() const {
    if (cVPlnDB* document = mSReport->VPlnDB()) document->DB_Flag_Mod(true, nullptr);
}

bool cLayoutSetup::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != kPanel || mPanel) return false;
    if (!view)
        throw cZOVException("cLayoutSetup::HandleCommonViewSetup: Failed to get common view pointer (NULL)",
                            kLayoutSetupSource, __LINE__);
    auto* helper = dynamic_cast<cCommonSetupHelper*>(view->GetPaneHelper());
    if (!helper)
        throw cZOVException(
            "cLayoutSetup::HandleCommonViewSetup: Failed to get common view helper pointer (NULL)",
            kLayoutSetupSource, __LINE__);
    mPanel = view;
    mPanelHelper = helper;
    helper->SetCommonSetupImp(new cLayoutSetupListCallbacks(this, mSRE, mLayoutManager));
    const Int row = mLayoutManager->VPlnLayoutDisTbl_Num_From_LayoutID(mSReport->VPlnSRpt_CurLayoutID());
    if (row != NilI && helper->mListView) {
        helper->mListView->ClearSelection();
        helper->mListView->SetItemSelection(row, 1, true, true);
    }
    return false;
}

bool cLayoutSetup::HandleApplyButtonClick() {
    cListViewItem item;
    if (!mPanelHelper || !mPanelHelper->mListView || !mPanelHelper->mListView->HasSelections() ||
        !mPanelHelper->mListView->GetSelectedItem(item))
        return true;
    const Long id = mLayoutManager->VPlnLayoutDisTbl_LayoutID_From_Num(item.mRow);
    if (id == NilL || !mLayoutTbl->VPlnLayoutTbl_VPlnLayout(id)) return true;
    mLayoutTbl->VPlnLayoutTbl_Apply_Layout(id, mSReport, true, true);
    LayoutsChanged();
    return true;
}
