// The date range list (layout 3698): the document's named ranges with New, Edit, Duplicate,
// Delete and reordering, each acting on the range manager at once; OK applies the selected
// range to the views.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/list/cCommonSetup.h"
#include "ui/pane/cPaneHelper.h"

class cDB;
class cStr;
class cZOVRange;
class cZOVRangeMgr;

namespace VADIZ {
class cDialogWindow;
}

class cRangeSetup;

class cRangeSetupListCallbacks : public VADIZ::cCommonSetupHelperCallbacks {
public:
    cRangeSetupListCallbacks(cRangeSetup* setup, cZOVRangeMgr* ranges);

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
    bool IsOkToDelete(Long row) override;
    // A built-in range is refused with the editor's string 2000; else the panel's question.
    bool HandleShowDeleteQwikBox(cStr* text, Long row) override;

private:
    bool Taken(const std::wstring& name) const;

    cRangeSetup* mRangeSetup;
    cZOVRangeMgr* mRanges;
};

class cRangeSetup : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 3698;
    static constexpr ULong kPanel = 1002;
    // Dialog strings: the base of new names and the duplicate marker.
    static constexpr Long kNewName = 101;
    static constexpr Long kDuplicateMarker = 102;

    // Runs the list on the manager; a range given is edited first and, confirmed, added at the
    // top (cancelled: nothing is shown). The document, when given, is marked modified by every
    // change of its ranges.
    static void Show(cZOVRangeMgr* ranges, cZOVRange* range, cDB* document = nullptr);
    // The list on screen, or null.
    static cRangeSetup* Shown();

    cRangeSetup(VADIZ::cDialogWindow* window, cZOVRangeMgr* ranges);

    Long GetHelpIndex() override { return kLayout; }
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleApplyButtonClick() override;

    std::wstring DialogString(Long index) const;
    // The document's modified mark after a change of its ranges.
    void RangesChanged() const;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    VADIZ::cCommonSetupHelper* PanelHelper() const { return mPanelHelper; }

private:
    VADIZ::cDialogWindow* mWindow;
    cZOVRangeMgr* mRanges;
    cDB* mDocument = nullptr;
    VADIZ::cCommonView* mPanel = nullptr;
    VADIZ::cCommonSetupHelper* mPanelHelper = nullptr;
};
