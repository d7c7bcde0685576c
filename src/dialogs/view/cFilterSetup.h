// The filter list (layout 4000): the view model's filters with New, Edit, Duplicate, Delete,
// reordering and two check marks per row, each acting on the filter table at once; OK filters the
// view by the selected filter, showing only the matching rows or selecting them.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/list/cCommonSetup.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnFilterTbl;
class cVPlnSRE;
class cVPlnSRpt;

namespace VADIZ {
class cControlGroup;
class cDialogWindow;
class cGroupBox;
}  // namespace VADIZ

class cFilterSetup;

class cFilterSetupListCallbacks : public VADIZ::cCommonSetupHelperCallbacks {
public:
    cFilterSetupListCallbacks(cFilterSetup* setup, cVPlnSRE* view, cVPlnFilterTbl* filters);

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
    cVPlnSRpt* ViewModel() const;

    cFilterSetup* mFilterSetup;
    cVPlnSRE* mView;
    cVPlnFilterTbl* mFilters;
};

class cFilterSetup : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 4000;
    static constexpr ULong kPanel = 1002;
    static constexpr ULong kMatchingRowsGroupBox = 1003;
    static constexpr ULong kShowSelectGroup = 1004;
    static constexpr ULong kShowMatching = 1005;
    static constexpr ULong kSelectMatching = 1006;
    // Dialog strings: the base of a new filter's name and the marker of a duplicate.
    static constexpr Long kNewName = 101;
    static constexpr Long kDuplicateMarker = 102;

    static void Show(cVPlnSRE* view);
    static cFilterSetup* Shown();

    cFilterSetup(VADIZ::cDialogWindow* window, cVPlnSRE* view);

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleApplyButtonClick() override;
    bool HandleCancelButtonClick() override { return true; }

    void ThrowIfNullControl() const;
    std::wstring DialogString(Long index) const;
    // The document's modified mark after a change of the filter table.
    void FiltersChanged() const;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    VADIZ::cCommonSetupHelper* PanelHelper() const { return mPanelHelper; }
    cVPlnFilterTbl* Filters() const { return mFilterManager; }

private:
    void BindPanel(VADIZ::cPane* pane);

    VADIZ::cControlGroup* mShowSelect_1004ControlGroup = nullptr;
    VADIZ::cCommonView* mPanel = nullptr;
    VADIZ::cCommonSetupHelper* mPanelHelper = nullptr;
    VADIZ::cGroupBox* mMatchingRows_1003GroupBox = nullptr;
    VADIZ::cDialogWindow* mWindow;
    cVPlnSRE* mView;
    cVPlnSRpt* mSReport = nullptr;
    cVPlnFilterTbl* mFilterManager = nullptr;
};
