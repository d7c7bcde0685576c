// The prompt for a resource id (dialog 9905), asked when a layout is to be read with id 0: a
// number and a choice of three, packed into one 64-bit answer.
#pragma once

#include <cstdint>

#include "ui/pane/cPaneHelper.h"

namespace VADIZ {

class cEditText;
class cPopUpMenu;
class cStaticText;
class cView;

class cQueryAlert : public cPaneHelper {
public:
    static constexpr Long kDialogID = 9905;
    enum : ULong { kFrame = 1002, kText = 1003, kNumber = 1005, kChoice = 1006 };

    // Runs the prompt: the number in the low 32 bits, the choice (1 to 3) in the high ones.
    // Never throws; a failure, like Cancel, answers number 0 and choice 1.
    static int64_t Show();
    static int64_t Pack(Long number, Long choice) {
        return int64_t(uint64_t(uint32_t(number)) | (uint64_t(uint32_t(choice)) << 32));
    }
    static Long NumberOf(int64_t answer) { return Long(uint32_t(uint64_t(answer))); }
    static Long ChoiceOf(int64_t answer) { return Long(uint32_t(uint64_t(answer) >> 32)); }

    Long GetHelpIndex() override { return kDialogID; }
    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandleViewSetup(cView* view, ULong id) override;
    bool HandleStaticTextSetup(cStaticText* text, ULong id) override;
    bool HandleEditTextSetup(cEditText* field, ULong id) override;
    bool HandleEditTextModified(cEditText* field, ULong id) override;
    bool HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) override;
    bool HandleApplyButtonClick() override;

    Long mNumber = 0;
    Long mChoice = 1;
    cEditText* mNumberField = nullptr;
    cPopUpMenu* mChoicePopup = nullptr;
    cStaticText* mText = nullptr;
    cView* mFrameView = nullptr;
};

}  // namespace VADIZ
