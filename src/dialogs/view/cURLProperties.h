// The hyperlink properties dialog (layout 3250): a hyperlink's display name and address, edited
// in the object while the dialog is open, a file chooser whose file becomes the address, and a
// test opening of the address. Cancel puts both texts back.
#pragma once

#include "core/cTypes.h"
#include "core/text/cStr.h"
#include "ui/pane/cPaneHelper.h"

class cURLObj;

namespace VADIZ {
class cDialogWindow;
class cEditText;
class cPushButton;
class cView;
}  // namespace VADIZ

class cURLProperties : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 3250;
    enum : ULong {
        kBody = 1002,
        kNameEdit = 1004,
        kAddressEdit = 1006,
        kChooseFileButton = 1007,
        kOpenButton = 1008,
    };
    // What "Choose file" asks the open-file dialog for: any file.
    static constexpr Int kAnyFileKind = 1;

    // True when the user confirmed and the address or the display name changed; *confirmed
    // (when given) tells whether OK closed the dialog. Without a link: false, no dialog.
    static bool Show(cURLObj* link, bool* confirmed);
    static cURLProperties* Shown();

    explicit cURLProperties(cURLObj* link);

    bool Confirmed() const { return mConfirmed; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextKeyDown(VADIZ::cEditText* edit, ULong id, cKeyInfo& key) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

    // The address of a file chosen with "Choose file".
    void ChooseFile();

private:
    void TakeText(VADIZ::cEditText* edit, ULong id);

    cURLObj* mLink = nullptr;
    bool mConfirmed = false;
    // While set, the address follows the display name: it was empty when the typing began.
    bool mAddressFollowsName = false;
    VADIZ::cEditText* mNameEdit = nullptr;
    VADIZ::cEditText* mAddressEdit = nullptr;
};
