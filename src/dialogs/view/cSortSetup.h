// The sort list (layout 4020): the view model's sorts with New, Edit, Duplicate, Delete and
// reordering, each acting on the sort table at once; OK sorts the view by the selected sort,
// as its new master order when the box is ticked.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/list/cCommonSetup.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnSRE;
class cVPlnSRpt;
class cVPlnSortTbl;

namespace VADIZ {
class cCheckBox;
class cDialogWindow;
class cGroupBox;
}  // namespace VADIZ

class cSortSetup;

class cSortSetupListCallbacks : public VADIZ::cCommonSetupHelperCallbacks {
public:
    cSortSetupListCallbacks(cSortSetup* setup, cVPlnSRpt* report, cVPlnSortTbl* sorts);

    bool HandleNewButton() override;
    bool HandleEditButton(Long row) override;
    bool HandleDuplicateButton(Long row) override;
    bool HandleDeleteButton(Long row) override;
    void ShiftRow(Long from, Long to) override;
    Long GetLineCount() override;
    bool GetRowText(Long row, std::wstring& text) override;
    bool IsCheckBoxChecked(Long row) override;
    void SetCheckBoxChecked(Long row, bool checked) override;
    bool IsCustomDrawChecked(Long row) override;
    void SetCustomDrawChecked(Long row, bool checked) override;

private:
    bool Taken(const std::wstring& name) const;

    cSortSetup* mSortSetup;
    cVPlnSRpt* mReport;
    cVPlnSortTbl* mSorts;
};

class cSortSetup : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 4020;
    static constexpr ULong kPanel = 1002;
    static constexpr ULong kMasterSortGroup = 1003;
    static constexpr ULong kMasterSortCheck = 1005;
    static constexpr Long kNewName = 101;
    static constexpr Long kDuplicateMarker = 102;

    static void Show(cVPlnSRE* view);
    static cSortSetup* Shown();

    cSortSetup(VADIZ::cDialogWindow* window, cVPlnSRE* view);

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleApplyButtonClick() override;

    void ThrowIfNullControl() const;
    std::wstring DialogString(Long index) const;
    // The document's modified mark after a change of the sort table.
    void SortsChanged() const;
    // The master-sort option: enabled while the list has rows and the view shows its master order.
    void UpdateMasterSortGroup();

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    VADIZ::cCommonSetupHelper* PanelHelper() const { return mPanelHelper; }
    cVPlnSRpt* Report() const { return mSReport; }

private:
    VADIZ::cCommonView* mPanel = nullptr;
    VADIZ::cCommonSetupHelper* mPanelHelper = nullptr;
    VADIZ::cGroupBox* mMasterSortGroup = nullptr;
    VADIZ::cCheckBox* mMasterSortCheck = nullptr;
    VADIZ::cDialogWindow* mWindow;
    cVPlnSRpt* mSReport = nullptr;
    cVPlnSortTbl* mSortManager = nullptr;
};
