// The layout list (layout 5000): the view model's layouts in their menu order with New, Edit,
// Duplicate, Delete and reordering, each acting on the layout table at once; OK applies the
// selected layout to the view.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/list/cCommonSetup.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnLayoutDisTbl;
class cVPlnLayoutTbl;
class cVPlnSRE;
class cVPlnSRpt;

namespace VADIZ {
class cDialogWindow;
}

class cLayoutSetup;

class cLayoutSetupListCallbacks : public VADIZ::cCommonSetupHelperCallbacks {
public:
    cLayoutSetupListCallbacks(cLayoutSetup* setup, cVPlnSRE* view, cVPlnLayoutDisTbl* order);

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

    cLayoutSetup* mLayoutSetup;
    cVPlnSRE* mSRE;
    cVPlnLayoutDisTbl* mLayoutManager;
};

class cLayoutSetup : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 5000;
    static constexpr ULong kPanel = 1002;
    // Dialog strings: the base of new names, the duplicate marker, the last layout kept.
    static constexpr Long kNewName = 101;
    static constexpr Long kDuplicateMarker = 102;
    static constexpr Long kCannotDeleteLast = 103;

    static void Show(cVPlnSRE* view);
    static cLayoutSetup* Shown();

    cLayoutSetup(VADIZ::cDialogWindow* window, cVPlnSRE* view);

    Long GetHelpIndex() override { return kLayout; }
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleApplyButtonClick() override;

    std::wstring DialogString(Long index) const;
    // The document's modified mark after a change of the layout table.
    void LayoutsChanged() const;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    VADIZ::cCommonSetupHelper* PanelHelper() const { return mPanelHelper; }
    cVPlnSRpt* Report() const { return mSReport; }
    cVPlnLayoutTbl* Table() const { return mLayoutTbl; }

private:
    VADIZ::cDialogWindow* mWindow;
    cVPlnSRE* mSRE;
    cVPlnSRpt* mSReport = nullptr;
    cVPlnLayoutTbl* mLayoutTbl = nullptr;
    cVPlnLayoutDisTbl* mLayoutManager = nullptr;
    VADIZ::cCommonView* mPanel = nullptr;
    VADIZ::cCommonSetupHelper* mPanelHelper = nullptr;
};
