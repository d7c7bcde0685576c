// The QwikSteps set-up (layout 3000): the document's macros by name with their two menu marks,
// New, Edit, Duplicate and Delete, reordering by dragging, and on OK the selected macro runs
// from its first step. Edits take effect at once; Cancel only skips the run.
#pragma once

#include <stdexcept>
#include <string>

#include "core/cTypes.h"
#include "ui/list/cCommonSetup.h"
#include "ui/pane/cPaneHelper.h"

class cDB;
class cVRLMacroMgr;
class cVRLMacro;

namespace VADIZ {
class cDialogWindow;
}

// The rows of the panel are the manager's macros in table order; an empty table line (a zero
// presence word read from a file) has no row.
class cQwikStepsSetupListCallbacks : public VADIZ::cCommonSetupHelperCallbacks {
public:
    cQwikStepsSetupListCallbacks(cVRLMacroMgr* manager, VADIZ::cDialogWindow* dialog);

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

    // The manager position of a row; 0 for none.
    Long PositionOfRow(Long row) const;

private:
    cVRLMacro* MacroOfRow(Long row) const;
    cStr DialogString(Long index) const;
    // The first name "<base><n>" from n = 1 up that no macro has.
    cStr FreeName(const cStr& base) const;

    cVRLMacroMgr* mManager;
    cDB* mDB;
    VADIZ::cDialogWindow* mDialog;
};

class cQwikStepsSetup : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 3000;
    static constexpr ULong kPanel = 1002;
    // Dialog strings: the base name of new macros and the copy suffix.
    static constexpr Long kNewName = 1003;
    static constexpr Long kCopySuffix = 102;

    // The front document's set-up; nothing without a document.
    static void Show();
    static void Show(cVRLMacroMgr* manager);
    // The controller on screen, or null.
    static cQwikStepsSetup* Shown();

    cQwikStepsSetup(VADIZ::cDialogWindow* window, cVRLMacroMgr* manager);

    // The manager position of the selected row; 0 when nothing is selected.
    Long GetSelectedMacro() const;
    VADIZ::cDialogWindow* Window() const { return mWindow; }
    VADIZ::cCommonSetupHelper* PanelHelper() const { return mPanelHelper; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleApplyButtonClick() override {
        mConfirmed = true;
        return true;
    }
    bool HandleCancelButtonClick() override {
        mConfirmed = false;
        return true;
    }

    bool mConfirmed = false;

private:
    VADIZ::cDialogWindow* mWindow;
    VADIZ::cCommonView* mPanel = nullptr;
    VADIZ::cCommonSetupHelper* mPanelHelper = nullptr;
    cQwikStepsSetupListCallbacks* mCallbacks = nullptr;
    cVRLMacroMgr* mManager;
};
