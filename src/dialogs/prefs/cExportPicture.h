// The export picture dialog (layout 2715): exports what the front view shows as a PDF, JPEG or
// PNG file or to the clipboard; from a print preview, a chosen area of the current page. It
// edits picture export settings and, when asked to, exports on OK; from a QwikStep it only
// edits the step's settings.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFileInfo;
class cGraphicExportData;

namespace ZOV {
class IExportableView;
class cGraphicImportExport;
}  // namespace ZOV

namespace VADIZ {
class cControlGroup;
class cCustomControl;
class cDialogWindow;
class cEditText;
class cGroupBox;
class cPopUpMenu;
class cPushButton;
class cRadioButton;
class cSpinBox;
class cStaticText;
class cView;
}  // namespace VADIZ

class cExportPicture : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2715;
    enum : ULong {
        kMainView = 1002,
        kFileGroupBox = 1003,
        kNameEdit = 1004,
        kBrowseButton = 1005,
        kToFile = 1007,
        kToClipboard = 1008,
        kMiniature = 1009,
        kAreaGroupBox = 1010,
        kAreaBody = 1012,
        kAreaWithHeaders = 1013,
        kAreaSheet = 1014,
        kMiniatureLabel = 1015,
        kFormatGroupBox = 1016,
        kFormatPopUp = 1017,
        kDestinationGroup = 1018,
        kAreaGroup = 1019,
        kQualityLabel = 1020,
        kQualitySpinBox = 1021,
        kNameText = 1022,
    };
    // Dialog strings: the format names (items 1 to 3) and the format group's title.
    static constexpr Long kFormatNames = 1017000, kFormatTitle = 10161;
    // Collection 817: the extensions of the three formats.
    static constexpr Long kExtensions = 817, kPDFExtension = 22, kJPEGExtension = 23, kPNGExtension = 24;

    // job and the views may be null (the command's call): the dialog then makes its own job over
    // new settings, on the front view when useFrontView is set.
    static void Show(ZOV::cGraphicImportExport* job, ZOV::IExportableView* editor,
                     ZOV::IExportableView* preview, bool useFrontView, bool performOnOK, bool keepPartChoice);
    // Edits a copy of the settings and writes it back on OK, so that Cancel changes nothing;
    // nothing is exported. True after OK.
    static bool ExportSettings(ZOV::IExportableView* editor, ZOV::IExportableView* preview,
                               cGraphicExportData* settings, bool keepPartChoice);
    static cExportPicture* Shown();

    cExportPicture(VADIZ::cDialogWindow* window, ZOV::cGraphicImportExport* job, ZOV::IExportableView* editor,
                   ZOV::IExportableView* preview, bool useFrontView, bool performOnOK, bool keepPartChoice);
    ~cExportPicture() override;

    // Without a print preview the area group goes and the dialog is shorter.
    void AdjustForPlatformAndUtil();
    void UpdateGraphicImportExport();
    // Whether the JPEG quality applies (typo kept from the name callers know).
    bool IsSlelectedFileJPEG() const;
    void BrowseForFile();

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxClick(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandleApplyButtonClick() override;

    Long Destination() const { return mDestination; }
    Long Part() const { return mPart; }
    Long Format() const { return mFormat; }
    Long Quality() const { return mQuality; }
    cFileInfo* File() const { return mFile; }
    cGraphicExportData* Settings() const { return mSettings; }
    VADIZ::cDialogWindow* Window() const { return mWindow; }
    // The pop-up's item of a format: 2 JPEG, 3 PNG, 1 any other.
    static Long FormatItem(Long format);

private:
    // Show's run; true when OK ended it.
    static bool Run(ZOV::cGraphicImportExport* job, ZOV::IExportableView* editor,
                    ZOV::IExportableView* preview, bool useFrontView, bool performOnOK, bool keepPartChoice);
    // A typed name is a file name in the file's folder: one holding "/" or naming "." or ".."
    // is refused (false) and the name stays.
    bool TakeTypedName(const std::wstring& name);
    // With a typed name that names an existing file, the save panel asks before it is
    // replaced; false when the user cancels.
    bool ConfirmReplace();
    std::wstring FileName() const;

    Long mDestination = kToFile;
    Long mPart = kAreaBody;
    Long mFormat = 8;
    Long mQuality = 99;
    bool mKeepPartChoice = false;
    bool mPerformOnOK = false;
    // The name came from the name field, not from a save panel.
    bool mNameTyped = false;
    bool mAccepted = false;
    cFileInfo* mFile = nullptr;
    cGraphicExportData* mSettings = nullptr;
    ZOV::cGraphicImportExport* mJob = nullptr;
    bool mOwnsJob = false;
    ZOV::IExportableView* mEditor = nullptr;
    ZOV::IExportableView* mPreview = nullptr;

    VADIZ::cCustomControl* mMiniature = nullptr;
    VADIZ::cControlGroup* mDestinationGroup = nullptr;
    VADIZ::cControlGroup* mAreaGroup = nullptr;
    VADIZ::cEditText* mNameEdit = nullptr;
    VADIZ::cSpinBox* mQualitySpinBox = nullptr;
    VADIZ::cGroupBox* mFileGroupBox = nullptr;
    VADIZ::cGroupBox* mAreaGroupBox = nullptr;
    VADIZ::cGroupBox* mFormatGroupBox = nullptr;
    VADIZ::cPopUpMenu* mFormatPopUp = nullptr;
    VADIZ::cPushButton* mBrowseButton = nullptr;
    VADIZ::cStaticText* mMiniatureLabel = nullptr;
    VADIZ::cStaticText* mQualityLabel = nullptr;
    VADIZ::cStaticText* mNameText = nullptr;
    VADIZ::cView* mMainView = nullptr;
    VADIZ::cDialogWindow* mWindow = nullptr;
};
