// The password entry dialog (layout 2395): asks for a document's password before it is opened,
// before its password is changed and to confirm a new one. It can offer to open the document
// read-only instead. The field shows placeholders only.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cPassWord;
class cStr;

namespace VADIZ {
class cDialogWindow;
class cEditText;
class cPushButton;
class cStaticText;
}  // namespace VADIZ

// Overwrites a password text before it is given up, then empties it.
void WipePassword(std::wstring& text);
// Makes the window's edit text a password field before the window is created.
void MakePasswordField(VADIZ::cDialogWindow& window, ULong id);

class cPasswordVDate : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kPasswordEdit = 1003,
        kLabel = 1004,
        kLabel2 = 1005,
        kLabel3 = 1006,
        kReadOnlyButton = 1007
    };
    static constexpr Long kLayout = 2395;
    // Dialog string: the text typed was not the password.
    static constexpr Long kWrongPassword = 1010;
    enum : Long { kCancelled = 0, kCorrect = 1, kOpenReadOnly = 2 };

    // Compares in the dialog and asks again after a wrong text; 1 at once for a null password or
    // an empty text, 0 when the dialog cannot be made.
    static Long Show(cPassWord* password, bool showReadOnly);
    // The prompt of a document being opened, whose package compares: 1 with the text typed in
    // typed, 2 read-only chosen, 0 cancelled. After a wrong text the message comes first and the
    // field starts empty.
    static Int ShowPrompt(bool showReadOnly, bool readOnlyEnabled, bool wrongBefore, cStr* typed);
    // The dialog on screen, or null.
    static cPasswordVDate* Shown();

    // Without a password the controller only collects the text (the prompt).
    cPasswordVDate(cPassWord* password, bool showReadOnly, bool readOnlyEnabled);
    ~cPasswordVDate() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleApplyButtonClick() override;

    Long Result() const { return mResult; }
    VADIZ::cDialogWindow* Window() const { return mWindow; }

private:
    static Long Run(cPasswordVDate* controller, VADIZ::cDialogWindow* window);
    std::wstring FieldText() const;

    VADIZ::cEditText* mPasswordEdit = nullptr;
    VADIZ::cPushButton* mReadOnlyButton = nullptr;
    cPassWord* mPassWord = nullptr;
    bool mShowReadOnly = false;
    bool mReadOnlyEnabled = false;
    Long mResult = kCancelled;
    VADIZ::cDialogWindow* mWindow = nullptr;
    // What the prompt's OK took from the field; wiped as soon as it is handed on.
    std::wstring mTyped;
};
