// The insert picture dialog (layout 1720): a picture from a file or the clipboard placed as an
// activity picture of the schedule editor, or as an item of the schedule print preview's
// current page.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFileInfo;

namespace ZOV {
class IExportableView;
class cGraphicImportExport;
}  // namespace ZOV

namespace VADIZ {
class cControlGroup;
class cDialogWindow;
class cEditText;
class cGroupBox;
class cPushButton;
class cView;
}  // namespace VADIZ

class cInsertPicture : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 1720;
    enum : ULong {
        kMainView = 1002,
        kGroupBox = 1003,
        kFromFile = 1004,
        kFromClipboard = 1005,
        kNameEdit = 1006,
        kBrowseButton = 1007,
        kSourceGroup = 1008,
    };
    // Open-panel kind of picture files.
    static constexpr Int kPictureFiles = 6;

    // The preview, when given, takes the picture; else the editor.
    static void Show(ZOV::IExportableView* editor, ZOV::IExportableView* preview);
    static cInsertPicture* Shown();

    cInsertPicture(ZOV::IExportableView* editor, ZOV::IExportableView* preview);
    ~cInsertPicture() override;

    void BrowseForFile();

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleApplyButtonClick() override;

    Long Source() const { return mSource; }
    cFileInfo* File() const { return mFile; }
    VADIZ::cDialogWindow* Window() const;

private:
    Long mSource = kFromFile;
    cFileInfo* mFile = nullptr;
    ZOV::cGraphicImportExport* mJob = nullptr;
    VADIZ::cControlGroup* mSourceGroup = nullptr;
    VADIZ::cEditText* mNameEdit = nullptr;
    VADIZ::cGroupBox* mGroupBox = nullptr;
    VADIZ::cPushButton* mBrowseButton = nullptr;
    VADIZ::cView* mMainView = nullptr;
};
