/*
 * Moves values between a macro step and the dialog's parameter controls. ShowControlsForCommand
 * asks the macro for the kind of each parameter, then fills and shows the controls for that kind;
 * SaveParms walks the same parameters and reads the controls back, so the two must agree on which
 * control serves which kind. The control handlers below save the selected step as soon as
 * something changes. Two flags link them: mFilling keeps the handlers from saving while code sets
 * the controls, and mDelayTouched tells SaveParms whether the pause delay may be rewritten.
 * ChooseFile and Do_Setup change a step through further dialogs instead.
 */
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "scripting/dialogs/cDefineQwikStep.h"
#include "scripting/macro/IMacroExchangeHost.h"
#include "scripting/macro/cVRLMacro.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cClock.h"
#include "ui/control/cControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/exchange/ITextExchangeHost.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/print/cPrintObj.h"

using namespace VADIZ;

namespace {

// String collection 820, item 13: the label of a file parameter.
constexpr Long kParmsUtils = 820;
constexpr Long kParmsFileLabel = 13;
// The op code whose number may not go below 1; for other steps the lower limit is 0.
constexpr UInt kParmsExpandTo = 57;
// The op code for which the entry picked in kChoices is also copied into the kMacroName field.
constexpr UInt kParmsExMacro = 27;

// ShowControlsForCommand hides everything in this table before it shows what the new step needs. A
// control missing here would stay on screen from the step selected before.
const ULong kParmControls[] = {
    cDefineQwikStep::kLabel,      cDefineQwikStep::kText,           cDefineQwikStep::kSettings,
    cDefineQwikStep::kFlag,       cDefineQwikStep::kChoices,        cDefineQwikStep::kMacroName,
    cDefineQwikStep::kChooseFile, cDefineQwikStep::kMacroNameLabel, cDefineQwikStep::kNumber,
    cDefineQwikStep::kDate,       cDefineQwikStep::kDelayOn,        cDefineQwikStep::kDelayLabel,
    cDefineQwikStep::kDelay};

// Takes the result of FindPaneByID directly, so a pane that the layout lacks is simply passed
// over.
void ParmsShow(cPane* pane, bool show) {
    if (!pane) return;
    if (show)
        pane->Show();
    else
        pane->Hide();
}

void ParmsEnable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// A missing box counts as not ticked.
bool ParmsTicked(const cCheckBox* box) { return box && box->GetControlValue() == cStandardControl::kValueOn; }

}  // namespace

// With step 0 there is no record, so everything is hidden, the frame included, and the loop does
// not run.
void cDefineQwikStep::ShowControlsForCommand(Long step) {
    // While this is set the handlers return without saving. Otherwise a value set here could be
    // written back while other controls still hold the previous step's values.
    mFilling = true;
    for (ULong id : kParmControls) ParmsShow(mWindow->FindPaneByID(id), false);
    ParmsShow(mWindow->FindPaneByID(kParmsFrame), step >= 1);
    // A delay changed on the previous step must not make SaveParms rewrite the delay of this one.
    mDelayTouched = false;
    const rMacroCmd* record = mMacro->MacroObj_CommandPtr(step);
    const UInt op = record ? record->mOpCode : 0;
    const Long count = mMacro->MacroObj_Get_NumParms(step);
    for (Long p = 1; record && p <= count; ++p) {
        rMacroParm value;
        const Int kind = mMacro->MacroObj_Get_ParmType(step, p);
        // The macro fills the dialog's own table rather than a local one, because SaveParms later
        // looks up the chosen line in mChoices.
        if (kind == 6) {
            mChoices.RemoveLines();
            value.mChoices = &mChoices;
        }
        mMacro->MacroObj_Get_ParmValue(step, p, value);
        switch (kind) {
        case 1:
            if (auto* edit = Pane<cEditText>(kText)) {
                edit->SetDescriptor(value.mText);
                edit->Show();
            }
            break;
        // These kinds are text for the user to read. SaveParms has no case for them, so they are
        // never written back.
        case 2:
        case 7:
        case 12:
        case 13:
            if (auto* label = Pane<cStaticText>(kLabel)) {
                label->SetDescriptor(value.mText);
                label->Show();
            }
            break;
        case 4:
            if (auto* box = Pane<cCheckBox>(kFlag)) {
                box->SetControlValue(value.mFlag ? cStandardControl::kValueOn : cStandardControl::kValueOff);
                box->Show();
            }
            break;
        // Kind 4 sets the tick and kind 5 the caption of the same box, so one check box is filled
        // from two parameters. Only the tick is saved.
        case 5:
            if (auto* box = Pane<cCheckBox>(kFlag)) {
                box->SetDescriptor(value.mText);
                box->Show();
            }
            break;
        case 6:
            if (auto* menu = Pane<cPopUpMenu>(kChoices)) {
                menu->ClearStrings();
                // Entries go in by line number, and a null line still adds an empty entry. Menu
                // value n must stay line n of mChoices, since SaveParms uses it as the index.
                for (Long i = 1; i <= mChoices.Count(); ++i) {
                    std::wstring text;
                    if (const cStr* line = mChoices.Line(i)) line->Str_Get(text);
                    menu->AddString(text, 0);
                }
                if (mChoices.Count() == 0) {
                    menu->Disable();
                } else {
                    menu->Enable();
                    menu->SetControlValue(1);
                }
                menu->Show();
            }
            break;
        case 8: {
            if (auto* label = Pane<cStaticText>(kLabel)) {
                label->SetDescriptor(cStr(kParmsUtils, kParmsFileLabel, cStr::kXMLStrings));
                label->Show();
            }
            // A step without a file record, a file or a name shows an empty field.
            const auto* file = dynamic_cast<const rFileInfoMCmd*>(value.mRecord.get());
            if (auto* edit = Pane<cEditText>(kText)) {
                edit->SetDescriptor(file && file->mFile && file->mFile->mName ? cStr(file->mFile->mName)
                                                                              : cStr());
                edit->Show();
            }
            ParmsShow(mWindow->FindPaneByID(kChooseFile), true);
            RedrawStep(step);
            break;
        }
        case 10:
            if (auto* clock = Pane<cClock>(kDate)) {
                // Text that cannot be read as a date shows today; the clock would otherwise be set
                // to day 0.
                Long day = 0;
                if (!cDateTime::DateTime_DayNum_From_Str(&value.mText, &day, NilI))
                    day = cDateTime::DateTime_Cur_Moment().day;
                clock->SetControlValue(day);
                clock->Show();
            }
            break;
        case 11:
            if (auto* spin = Pane<cSpinBox>(kNumber)) {
                // Empty text gives the lower limit and smaller numbers are raised to it: for op
                // code 57 both an empty text and "0" show 1, while for other steps an empty text
                // or "-3" shows 0.
                const Long least = op == kParmsExpandTo ? 1 : 0;
                spin->SetMin(double(least));
                const Long n = value.mText.Str_Empty() ? least : value.mText.Str_Get_Long();
                spin->SetInteger(n < least ? least : n);
                spin->Show();
            }
            break;
        case 14:
            if (auto* edit = Pane<cEditText>(kMacroName)) {
                // An empty name takes the entry selected in kChoices. This relies on the menu
                // having been filled by an earlier parameter of the same step, so the order of the
                // parameters matters.
                cStr text(value.mText);
                if (text.Str_Empty() && op == kParmsExMacro)
                    if (auto* menu = Pane<cPopUpMenu>(kChoices); menu && menu->GetStringCount() > 0)
                        text.Str_Cpy(menu->GetString(menu->GetControlValue()));
                edit->SetDescriptor(text);
                edit->Show();
            }
            break;
        case 15:
            if (auto* label = Pane<cStaticText>(kMacroNameLabel)) {
                label->SetDescriptor(value.mText);
                label->Show();
            }
            break;
        // One pause parameter feeds five controls: the label, the message, the tick, the seconds
        // and their label.
        case 16: {
            const auto* pause = dynamic_cast<const rPauseMCmd*>(value.mRecord.get());
            if (auto* label = Pane<cStaticText>(kLabel)) {
                cStr text;
                mWindow->GetDialogString(text, kPauseLabel);
                label->SetDescriptor(text);
                label->Show();
            }
            if (auto* edit = Pane<cEditText>(kText)) {
                edit->SetDescriptor(pause ? pause->mMessage : cStr());
                edit->Show();
            }
            // The delay as the step holds it: ticked with its seconds, or clear.
            const bool hasDelay = pause && pause->mDelay != NilL;
            if (auto* box = Pane<cCheckBox>(kDelayOn)) {
                box->SetControlValue(hasDelay ? cStandardControl::kValueOn : cStandardControl::kValueOff);
                box->Show();
            }
            if (auto* spin = Pane<cSpinBox>(kDelay)) {
                spin->SetMin(0);
                // The delay is stored in sixtieths of a second and shown in whole seconds: 300
                // shows 5, and so does 330. That rounding is why SaveParms leaves an untouched
                // delay alone.
                spin->SetInteger(hasDelay ? pause->mDelay / 60 : 0);
                ParmsEnable(spin, hasDelay);
                spin->Show();
            }
            if (cPane* label = mWindow->FindPaneByID(kDelayLabel)) {
                ParmsEnable(label, hasDelay);
                label->Show();
            }
            break;
        }
        // The value is a settings object edited in a dialog of its own, so there is only a button
        // to show and nothing for SaveParms to read.
        case 17:
            ParmsShow(mWindow->FindPaneByID(kSettings), true);
            break;
        default:
            break;
        }
    }
    mFilling = false;
}

// Handlers pass SelectedStep() unchecked, so step 0, meaning no selection, has to be turned away
// here.
void cDefineQwikStep::SaveParms(Long step, bool redraw) {
    if (step < 1 || step > mMacro->MacroObj_NumCommands()) return;
    const Long count = mMacro->MacroObj_Get_NumParms(step);
    for (Long p = 1; p <= count; ++p) {
        rMacroParm value;
        // Cleared for kinds that have no control to read, and for records of an unexpected type,
        // so that the stored parameter is not overwritten with an empty value.
        bool write = true;
        switch (mMacro->MacroObj_Get_ParmType(step, p)) {
        case 1:
            if (auto* edit = Pane<cEditText>(kText)) edit->GetDescriptor(value.mText);
            break;
        case 4:
            value.mFlag = ParmsTicked(Pane<cCheckBox>(kFlag));
            break;
        case 6:
            // The menu value is a line number in mChoices, so the table must still hold the list
            // that ShowControlsForCommand loaded for this same step.
            if (auto* menu = Pane<cPopUpMenu>(kChoices))
                if (const cStr* line = mChoices.Line(menu->GetControlValue())) value.mText.Str_Cpy(line);
            break;
        case 8: {
            // The stored record is fetched first and only its name replaced, which keeps whatever
            // else it holds.
            mMacro->MacroObj_Get_ParmValue(step, p, value);
            auto* file = dynamic_cast<rFileInfoMCmd*>(value.mRecord.get());
            if (!file) {
                write = false;
                break;
            }
            cStr name;
            if (auto* edit = Pane<cEditText>(kText)) edit->GetDescriptor(name);
            // The record can exist before any file was chosen; the file object is then made here
            // and owned by the record.
            if (!file->mFile) file->mFile.adopt(new cFileInfo);
            file->mFile->FileInfo_Set_Name(&name, true);
            break;
        }
        case 10:
            if (auto* clock = Pane<cClock>(kDate))
                cDateTime::DateTime_DateStr_From_DayNum(clock->GetControlValue(), &value.mText, 3, 7);
            break;
        case 11:
            if (auto* spin = Pane<cSpinBox>(kNumber)) value.mText.Str_Cpy_Long(spin->GetInteger());
            break;
        case 14:
            if (auto* edit = Pane<cEditText>(kMacroName)) edit->GetDescriptor(value.mText);
            break;
        case 16: {
            // Starting from the stored record is what preserves the delay when only the message
            // was edited.
            mMacro->MacroObj_Get_ParmValue(step, p, value);
            auto* pause = dynamic_cast<rPauseMCmd*>(value.mRecord.get());
            if (!pause) {
                write = false;
                break;
            }
            if (auto* edit = Pane<cEditText>(kText)) edit->GetDescriptor(pause->mMessage);
            // The stored delay stays unless the user changed the delay controls.
            if (mDelayTouched) {
                auto* spin = Pane<cSpinBox>(kDelay);
                // Seconds go back to sixtieths: 5 becomes 300. An unticked box stores NilL, which
                // means no delay, as distinct from 0.
                pause->mDelay =
                    ParmsTicked(Pane<cCheckBox>(kDelayOn)) && spin ? spin->GetInteger() * 60 : NilL;
            }
            break;
        }
        default:
            write = false;
            break;
        }
        if (write) mMacro->MacroObj_Set_ParmValue(step, p, value);
    }
    if (redraw) RedrawStep(step);
}

bool cDefineQwikStep::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    // While filling, the click still counts as handled for the two known boxes, but nothing is
    // saved.
    if (mFilling) return id == kFlag || id == kDelayOn;
    if (id == kFlag) {
        SaveParms(SelectedStep(), true);
        return true;
    }
    if (id == kDelayOn) {
        const bool on = ParmsTicked(box);
        ParmsEnable(mWindow->FindPaneByID(kDelay), on);
        ParmsEnable(mWindow->FindPaneByID(kDelayLabel), on);
        // Must be set before SaveParms, which otherwise keeps the old delay and loses this click.
        mDelayTouched = true;
        SaveParms(SelectedStep(), true);
        return true;
    }
    return false;
}

bool cDefineQwikStep::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    if (id != kChoices) return false;
    if (mFilling) return true;
    const Long step = SelectedStep();
    const rMacroCmd* record = mMacro->MacroObj_CommandPtr(step);
    // The name field has to be updated before the save, because SaveParms reads the name parameter
    // from that field and not from the menu.
    if (record && record->mOpCode == kParmsExMacro)
        if (auto* edit = Pane<cEditText>(kMacroName)) {
            // Marks the new text as the dialog's own change rather than the user's typing; the
            // single SaveParms below stores both the choice and the name.
            mFilling = true;
            edit->SetDescriptor(menu->GetString(menu->GetControlValue()));
            mFilling = false;
        }
    SaveParms(step, true);
    return true;
}

bool cDefineQwikStep::HandleSpinBoxModified(cSpinBox*, ULong id) {
    if (id != kNumber && id != kDelay) return false;
    if (mFilling) return true;
    // As with the tick, the save below writes the delay only once this is set.
    if (id == kDelay) mDelayTouched = true;
    SaveParms(SelectedStep(), true);
    return true;
}

bool cDefineQwikStep::HandleClockClick(cClock*, ULong id) {
    if (id != kDate) return false;
    if (!mFilling) SaveParms(SelectedStep(), true);
    return true;
}

// Expects the file record in parameter 1 and does nothing if another type is there. The dialog
// works on the fetched record, which is then set back and its name shown.
void cDefineQwikStep::ChooseFile(Long step) {
    rMacroParm value;
    mMacro->MacroObj_Get_ParmValue(step, 1, value);
    auto* file = dynamic_cast<rFileInfoMCmd*>(value.mRecord.get());
    if (!file) return;
    mMacro->VRLMacro_Show_SFOpenSave_Dlgs(file);
    mMacro->MacroObj_Set_ParmValue(step, 1, value);
    if (auto* edit = Pane<cEditText>(kText)) {
        mFilling = true;
        edit->SetDescriptor(file->mFile && file->mFile->mName ? cStr(file->mFile->mName) : cStr());
        mFilling = false;
    }
    RedrawStep(step);
}

// A step that carries no settings object has nothing to set up and returns true. For the import,
// export and host dialogs the result is the dialog's own, and the step's error state is cleared
// only when that is true.
bool cDefineQwikStep::Do_Setup(Long step) {
    auto* record = dynamic_cast<rObjectMCmd*>(mMacro->MacroObj_CommandPtr(step));
    if (!record) return true;
    const UInt op = record->mOpCode;
    if (op == 12) {
        if (auto* print = dynamic_cast<cPrintObj*>(record->mSettings.get())) print->PrintObj_Show_PgSetup();
        return false;
    }
    // Text import and export steps edit their settings in the import and export data dialogs.
    if (auto* import = dynamic_cast<cImport*>(record->mSettings.get())) {
        ITextExchangeHost* text = TextExchangeHost_Get();
        const bool done = text && text->SHOW_IMPORT(&import);
        if (done) record->mErrState = 0;
        return done;
    }
    if (auto* exporter = dynamic_cast<cExport*>(record->mSettings.get())) {
        ITextExchangeHost* text = TextExchangeHost_Get();
        const bool done = text && text->SHOW_EXPORT(&exporter, op == 10 || op == 53);
        if (done) record->mErrState = 0;
        return done;
    }
    IMacroSettingsHost* host = MacroSettingsHost_Get();
    if (!host) {
        W_Bug("cDefineQwikStep::Do_Setup - the settings dialog of this step is not available: cancelled");
        return false;
    }
    cObj* settings = record->mSettings.get();
    // The local pointer gets a reference of its own because the host may exchange the object
    // behind it. If it comes back unchanged, that reference is given up below; if it differs,
    // mSettings adopts the new object without retaining it again, so the host must hand over an
    // owned reference.
    RETAIN_Obj(settings);
    const bool done = host->MacroSettings_Edit(op, *mMacro, settings);
    // The dialog may have left another object; the step keeps what it left.
    if (settings != record->mSettings.get())
        record->mSettings.adopt(settings);
    else
        DISP_Obj(settings);
    if (done) record->mErrState = 0;
    return done;
}
