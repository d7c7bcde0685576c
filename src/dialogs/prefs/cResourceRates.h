// The rate question (layout 5110): how a new fixed cost, standard rate or overtime rate of a
// resource with assignments reaches those assignments. The caller applies the answer through the
// assignment table before it writes the new value.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnDB;

namespace VADIZ {
class cDialogWindow;
}  // namespace VADIZ

class cResourceRates : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kView = 1002,
        kQuestionText = 1003,
        kGroupBox = 1004,
        kKeepOldRadio = 1005,
        kClearAllRadio = 1006,
        kNotCompletedRadio = 1007,
        kNoteText = 1008,
        kAnswerGroup = 1010,
    };
    // The answers: 0 cancelled, then one per radio button in order.
    enum : Long { kCancelled = 0, kKeepOld = 1, kClearAll = 2, kNotCompleted = 3 };
    static constexpr Long kLayout = 5110;
    static constexpr ULong kFixedCostFld = 4, kStandardRateFld = 5, kOvertimeRateFld = 6;

    // The answer for the resource's field about to take the typed text: 1 without asking when
    // there is no document, the resource has no assignment or the value does not change.
    static Long Show(cVPlnDB* document, Long field, UInt resource, std::wstring text);
    // The box on screen, or null.
    static cResourceRates* Shown();

    cResourceRates(VADIZ::cDialogWindow* window, cVPlnDB* document, Long field, UInt resource);
    ~cResourceRates() override;

    Long Answer() const { return mAnswer; }
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* button, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleApplyButtonClick() override;

private:
    VADIZ::cDialogWindow* mWindow = nullptr;
    cVPlnDB* mDB = nullptr;
    Long mField = 0;
    UInt mResource = 0;
    Long mAnswer = kCancelled;
    VADIZ::cControlGroup* mAnswerGroup = nullptr;
    VADIZ::cPane* mGroupBox = nullptr;
    VADIZ::cPane* mRadios[3] = {nullptr, nullptr, nullptr};
    VADIZ::cPane* mQuestion = nullptr;
    VADIZ::cPane* mNote = nullptr;
    VADIZ::cPane* mView = nullptr;
};
