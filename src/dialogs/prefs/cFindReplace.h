// The find and replace dialog (layout 2875): edits a copy of the program's find settings and
// starts a find, a replace or a replace-all in a grid-and-timeline view. The copy becomes the
// program's settings only when a search starts, so Cancel leaves them as they were.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFindParams;
class cKeyInfo;
class cVPlnSRE;

namespace VADIZ {
class cCheckBox;
class cDialogWindow;
class cEditText;
class cPopUpMenu;
class cPushButton;
class cStaticText;
}  // namespace VADIZ

class cFindReplace : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2875;
    enum : ULong {
        kFindEdit = 1003,
        kFindLabel = 1004,
        kReplaceLabel = 1005,
        kReplaceEdit = 1006,
        kMatchPopUp = 1007,
        kMatchLabel = 1008,
        kIgnoreCaseBox = 1009,
        kWholeWordsBox = 1010,
        kWrapAroundBox = 1011,
        kReplaceAllButton = 1012,
        kSearchCellsBox = 1013,
        kCurrentColumnBox = 1014,
        kSearchItemsBox = 1015,
    };
    // Titles of OK: only find (empty replace field), find and replace.
    static constexpr Long kFindTitle = 1025, kReplaceTitle = 1026;

    // Without a view nothing is shown.
    static void Show(cVPlnSRE* view);
    // The dialog on screen, or null.
    static cFindReplace* Shown();

    cFindReplace(cVPlnSRE* view, VADIZ::cDialogWindow* window, cFindParams* params);
    ~cFindReplace() override;

    // Each makes a copy of the dialog's settings the program's, then searches.
    void Find();
    void Replace();
    void ReplaceAll();
    void SetOKButtonLabel();

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextKeyDown(VADIZ::cEditText* edit, ULong id, cKeyInfo& key) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override;

    const cFindParams& Params() const { return *mFindParams; }
    VADIZ::cDialogWindow* Window() const { return mWindow; }

private:
    // The program's settings become a copy of the dialog's.
    void InstallParams();
    void TakeText(VADIZ::cEditText* edit, ULong id);

    cVPlnSRE* mView = nullptr;
    cFindParams* mFindParams = nullptr;
    VADIZ::cDialogWindow* mWindow = nullptr;
    VADIZ::cPushButton* mOkButton = nullptr;
    VADIZ::cCheckBox* mIgnoreCaseBox = nullptr;
    VADIZ::cCheckBox* mWholeWordsBox = nullptr;
    VADIZ::cCheckBox* mWrapAroundBox = nullptr;
    VADIZ::cCheckBox* mSearchCellsBox = nullptr;
    VADIZ::cCheckBox* mCurrentColumnBox = nullptr;
    VADIZ::cCheckBox* mSearchItemsBox = nullptr;
    VADIZ::cEditText* mFindEdit = nullptr;
    VADIZ::cEditText* mReplaceEdit = nullptr;
    VADIZ::cPopUpMenu* mMatchPopUp = nullptr;
    VADIZ::cPushButton* mReplaceAllButton = nullptr;
    VADIZ::cStaticText* mFindLabel = nullptr;
    VADIZ::cStaticText* mReplaceLabel = nullptr;
    VADIZ::cStaticText* mMatchLabel = nullptr;
};
