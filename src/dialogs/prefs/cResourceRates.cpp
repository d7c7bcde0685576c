/*
 * Settles how a changed cost or rate of a resource reaches its existing assignments, and asks the
 * user only when there is something to decide. Show first answers the cases that need no question,
 * then builds the window, attaches a controller and reads the controller's answer once the
 * window's Show returns. HandlePreSetup records the panes, and the setup handlers depend on those
 * records to preselect a radio button and fill in the question. HandleApplyButtonClick alone
 * changes the answer, so a box left without it yields cancelled. A file-level pointer tells the
 * rest of the program which controller is on screen.
 */
#include "dialogs/prefs/cResourceRates.h"

#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "document/field/cRsrcRateFld.h"
#include "engine/assign/cAssignDB.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

constexpr const char* kResourceRates_Source = "UI/Dialogs/uiResourceRates";
constexpr UInt kResourceRates_ResourcesFile = 7;
// Dialog strings of the layout: the title, the title's separator before the field's name, and
// the question for any other field, fixed cost, standard rate and overtime rate.
constexpr Long kResourceRates_TitleString = 1001, kResourceRates_TitleSeparatorString = 10001,
               kResourceRates_OtherQuestionString = 1003, kResourceRates_StandardRateQuestion = 10031,
               kResourceRates_OvertimeRateQuestion = 10032, kResourceRates_FixedCostQuestion = 10033;

// Borrowed, not owned: the window deletes the controller, and the destructor clears this pointer
// if it still names that controller.
cResourceRates* sResourceRates_Shown = nullptr;

// Whether the typed text leaves the stored value as it is, so that nothing need be asked.
bool ResourceRates_Unchanged(cVPlnDB& db, Long field, UInt resource, const std::wstring& text) {
    cStr typed;
    typed.Str_Cpy(text);
    // Rates are compared as whole rate records, not as text, so a different spelling that converts
    // to an equal record raises no question.
    if (field == Long(cResourceRates::kStandardRateFld) || field == Long(cResourceRates::kOvertimeRateFld)) {
        rRsrcRateData wanted{};
        // Text that can't be converted counts as a change, so the question is still asked.
        if (!cRsrcRateFld::RsrcRateFld_Conv_Str_To_RsrcRateData(&typed, resource, &db, &wanted)) return false;
        const rRsrcRateData stored =
            cRsrcRateFld::RsrcRateFld_RsrcRateData_From_Fld(UInt(field), resource, &db);
        return cRsrcRateFld::RsrcRateFld_Equal_RsrcRateData(wanted, stored);
    }
    if (field == Long(cResourceRates::kFixedCostFld)) {
        cFld* fld = db.DB_Fld(kResourceRates_ResourcesFile, field);
        if (!fld) return false;
        rValue value{};
        if (!fld->Fld_Conv_Str_To_Value(&typed, nullptr, &value)) return false;
        // A NaN on either side compares unequal, so the question is asked.
        return fld->Fld_Conv_Val_To_Dbl(value) == db.DB_Get_Double(kResourceRates_ResourcesFile,
                                                                   kResourceRates_ResourcesFile, UInt(field),
                                                                   resource);
    }
    // Fields other than the three above count as unchanged, which makes Show return 1 without
    // opening a window.
    return true;
}

}  // namespace

cResourceRates* cResourceRates::Shown() { return sResourceRates_Shown; }

Long cResourceRates::Show(cVPlnDB* document, Long field, UInt resource, std::wstring text) {
    if (!document) return kKeepOld;
    const cAssignDB* assignments = document->getAssignDB();
    // With no assigned task there is nothing the new value could reach, so the typed text isn't
    // even looked at.
    if (!assignments || assignments->countTasksAssigned(Long(resource)) == 0) return kKeepOld;
    // Must precede the comparison: a fixed cost is converted through its field, and without the
    // field Show gives 0 here. A missing field for a rate only leaves the window's title as it
    // was.
    if (field == Long(kFixedCostFld) && !document->DB_Fld(kResourceRates_ResourcesFile, field))
        return kCancelled;
    if (ResourceRates_Unchanged(*document, field, resource, text)) return kKeepOld;

    Long answer = kCancelled;
    // Declared outside the try block so that the window, and the controller with it, lives until
    // the function returns, after the shown pointer has been cleared.
    std::unique_ptr<cDialogWindow> window;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kResourceRates_Source, 61);
        // The window owns its controller.
        auto* controller = new cResourceRates(window.get(), document, field, resource);
        window->AttachPaneHelper(controller);
        if (cFld* fld = document->DB_Fld(kResourceRates_ResourcesFile, field)) {
            std::wstring title, separator, name;
            window->GetDialogString(title, kResourceRates_TitleString);
            window->GetDialogString(separator, kResourceRates_TitleSeparatorString);
            cStr fieldName;
            fld->Fld_Cpy_Name(&fieldName);
            fieldName.Str_Get(name);
            window->SetDescriptor(title + separator + name);
        }
        window->Create();
        // Set after Create, so Shown() does not report this controller while the window is still
        // being built.
        sResourceRates_Shown = controller;
        window->Show();
        sResourceRates_Shown = nullptr;
        // Read while the window still exists, since the controller dies with it.
        answer = controller->Answer();
    } catch (const std::exception& e) {
        // A failure is logged and reported as cancelled; the caller sees no std::exception from
        // the block above.
        W_Bug((std::string("cResourceRates::Show - ") + e.what()).c_str());
        answer = kCancelled;
    }
    // Needed when an exception leaves the window's Show and skips the reset after it.
    sResourceRates_Shown = nullptr;
    return answer;
}

cResourceRates::cResourceRates(cDialogWindow* window, cVPlnDB* document, Long field, UInt resource)
    : mWindow(window), mDB(document), mField(field), mResource(resource) {}

cResourceRates::~cResourceRates() {
    // The test keeps the end of one controller from clearing the pointer to another.
    if (sResourceRates_Shown == this) sResourceRates_Shown = nullptr;
}

// Records panes and returns false for each id. It has to run before the setup handlers, which
// decline controls whose pane was not recorded.
bool cResourceRates::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kAnswerGroup:
        // A pane of another type gives null; the group's setup then declines, and Apply falls back
        // to keeping the old values.
        mAnswerGroup = dynamic_cast<cControlGroup*>(pane);
        return false;
    case kGroupBox:
        mGroupBox = pane;
        return false;
    case kKeepOldRadio:
    case kClearAllRadio:
    case kNotCompletedRadio:
        // The three ids are consecutive, so 1005, 1006 and 1007 land in slots 0, 1 and 2. A new
        // radio button needs an adjoining id and a larger array.
        mRadios[id - kKeepOldRadio] = pane;
        return false;
    case kQuestionText:
        mQuestion = pane;
        return false;
    case kNoteText:
        mNote = pane;
        return false;
    case kView:
        mView = pane;
        return false;
    default:
        return false;
    }
}

bool cResourceRates::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kAnswerGroup || group != mAnswerGroup || !group) return false;
    // The group's value is the id of the chosen radio button, here 1005, not its position.
    group->SetControlValue(Long(kKeepOldRadio));
    return true;
}

bool cResourceRates::HandleControlGroupClick(cControlGroup* group, ULong id) {
    // Nothing is stored on a click; the selection is read from the group at Apply.
    return id == kAnswerGroup && group && group == mAnswerGroup;
}

bool cResourceRates::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    return id == kGroupBox && box && mGroupBox;
}

bool cResourceRates::HandleRadioButtonSetup(cRadioButton* button, ULong id) {
    // The range test also protects the array: ids are unsigned, so 1004 - 1005 would wrap to a
    // huge index.
    if (id < kKeepOldRadio || id > kNotCompletedRadio || !button) return false;
    return mRadios[id - kKeepOldRadio] != nullptr;
}

bool cResourceRates::HandleViewSetup(cView* view, ULong id) { return id == kView && view && mView; }

bool cResourceRates::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text) return false;
    if (id == kNoteText) return mNote != nullptr;
    if (id != kQuestionText || !mQuestion) return false;
    Long index = kResourceRates_OtherQuestionString;
    if (mField == Long(kFixedCostFld))
        index = kResourceRates_FixedCostQuestion;
    else if (mField == Long(kStandardRateFld))
        index = kResourceRates_StandardRateQuestion;
    else if (mField == Long(kOvertimeRateFld))
        index = kResourceRates_OvertimeRateQuestion;
    std::wstring question;
    // Without a window the question stays empty, and the control is still given that text.
    if (mWindow) mWindow->GetDialogString(question, index);
    text->SetDescriptor(question);
    return true;
}

bool cResourceRates::HandleApplyButtonClick() {
    // Translates a radio id into an answer: 1006 becomes 2, 1007 becomes 3, and anything else, a
    // missing group included, becomes 1.
    const Long selected = mAnswerGroup ? mAnswerGroup->GetControlValue() : Long(kKeepOldRadio);
    if (selected == Long(kClearAllRadio))
        mAnswer = kClearAll;
    else if (selected == Long(kNotCompletedRadio))
        mAnswer = kNotCompleted;
    else
        mAnswer = kKeepOld;
    return true;
}
