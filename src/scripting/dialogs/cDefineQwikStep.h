// The QwikStep definition dialog (layout 3010): the macro's name, the palette of commands under
// their headings, the macro's steps, and below them the controls of the selected step's
// parameters. Every change is made on the macro at once; the caller keeps or drops the macro
// by the result.
#pragma once

#include <memory>

#include "core/cTypes.h"
#include "core/text/cStr.h"
#include "scripting/macro/cPUMatStrTbl.h"
#include "ui/pane/cPaneHelper.h"

class cVRLMacro;

namespace VADIZ {
class cDialogWindow;
}

class cDefineQwikStep : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 3010;
    static constexpr Long kPaletteRows = 70;
    enum : ULong {
        kName = 1003,
        kPalette = 1005,
        kSteps = 1006,
        kParmsFrame = 1008,
        kLabel = 1009,
        kText = 1010,
        kSettings = 1011,
        kFlag = 1012,
        kChoices = 1013,
        kMacroName = 1014,
        kAdd = 1015,
        kRemove = 1016,
        kDescription = 1017,
        kChooseFile = 1018,
        kMacroNameLabel = 1019,
        kNumber = 1020,
        kDate = 1021,
        kDelayOn = 1022,
        kDelayLabel = 1023,
        kDelay = 1024,
    };
    // Dialog string: the label of a pause step's message.
    static constexpr Long kPauseLabel = 2001;

    // 1 when OK closed the dialog, 2 otherwise (Cancel, or a failure on the way).
    static Int Show(cVRLMacro* macro, Long macroIndex, Int messageIndex);
    // The controller on screen, or null.
    static cDefineQwikStep* Shown();
    // Entry r of the palette's rows: a heading 501 to 507, a command number, or 0.
    static Long PaletteEntry(Long row);

    cDefineQwikStep(VADIZ::cDialogWindow* window, cVRLMacro* macro, Long macroIndex, Int messageIndex);

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    cVRLMacro* Macro() const { return mMacro; }
    // The selected step, 0 for none.
    Long SelectedStep() const;
    Long SelectedPaletteRow() const;
    void SelectStep(Long step);
    void SelectPaletteRow(Long row);
    // The palette's selected command as a new step after the selected one.
    void AddSelectedCommand();
    void RemoveSelectedStep();

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override;
    bool HandleWindowPreShow(VADIZ::cPane* pane, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemOkToSelect(VADIZ::cListView* list, ULong id, VADIZ::cOkToSelect& ok) override;
    bool HandleListViewItemSelectionChanged(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandleListViewDoubleClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* text, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* text, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* box, ULong id) override;
    bool HandleClockClick(VADIZ::cClock* clock, ULong id) override;

    // Shows the parameter controls of the step, filled from its values.
    void ShowControlsForCommand(Long step);
    // Writes the controls back into the step's parameters.
    void SaveParms(Long step, bool redraw);
    // The settings dialog of the step's settings object; false when it was not opened or cancelled.
    bool Do_Setup(Long step);

    Int mResult = 2;

private:
    template <class T>
    T* Pane(ULong id) const;
    void ShowDescription();
    void RedrawStep(Long step);
    void ChooseFile(Long step);

    VADIZ::cDialogWindow* mWindow;
    cVRLMacro* mMacro;
    cPUMatStrTbl mChoices;
    cStr mOpeningName;
    Long mMacroIndex;
    Int mMessageIndex;
    // The pause controls were changed by the user: only then is the delay written.
    bool mDelayTouched = false;
    // Filling the controls is not a change by the user.
    bool mFilling = false;
};
