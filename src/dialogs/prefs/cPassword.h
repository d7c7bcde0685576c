// The set-password dialog (layout 2390): a document's new password and its protection kind. A new
// password is confirmed in the entry dialog against a separate object, so the document's password
// (which an autosave may write at any time) changes only once it is confirmed, kind included.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cPassWord;
class cVPlnDB;

namespace VADIZ {
class cControlGroup;
class cEditText;
class cRadioButton;
class cStaticText;
}  // namespace VADIZ

class cPassword : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kPasswordEdit = 1003,
        kLabel = 1004,
        kKindGroup = 1005,
        kKindAlways = 1006,
        kKindForWriting = 1007,
        kKindToChange = 1008
    };
    static constexpr Long kLayout = 2390;
    // String collection 801, item 88: the password holds a character that is not allowed.
    static constexpr Long kAlerts = 801, kIllegalPassword = 88;

    // Changes password (and marks the document modified) only after a confirmed OK.
    static void Show(cPassWord* password, cVPlnDB* document, bool allowKind0);
    // The dialog on screen, or null.
    static cPassword* Shown();

    cPassword(cPassWord* password, cVPlnDB* document, bool allowKind0);
    ~cPassword() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* radio, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleApplyButtonClick() override;

    // The kind the radio buttons show at opening: kind 2 stands for kind 0 when that is not offered.
    Int ShownKind() const;

private:
    // The kind of the checked radio button; the current kind when none is checked.
    Int CheckedKind() const;

    cPassWord* mPassWord = nullptr;
    cVPlnDB* mDB = nullptr;
    bool mAllowKind0 = true;
    VADIZ::cControlGroup* mKindGroup = nullptr;
    VADIZ::cEditText* mPasswordEdit = nullptr;
    VADIZ::cRadioButton* mKindAlways = nullptr;
    VADIZ::cRadioButton* mKindForWriting = nullptr;
    VADIZ::cRadioButton* mKindToChange = nullptr;
};
