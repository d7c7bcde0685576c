// The import data dialog (layout 2700): where delimited text comes from (a file or the
// clipboard), how its items are read and, for the schedule view, how names and bars are laid
// out; it edits the view's importer (or a QwikStep's) and runs the import on OK.
#pragma once

#include <string>

#include "ui/pane/cPaneHelper.h"

class cFileInfo;
class cImport;
class cSchedImport;
class cVPlnSRE;

namespace VADIZ {
class cDialogWindow;
}

class cImportData : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2700;
    enum : ULong {
        kContentView = 1002,
        kSourceGroup = 1100,
        kFromFile = 1004,
        kFromClipboard = 1005,
        kFileEdit = 1006,
        kBrowseButton = 1007,
        kSeparatorGroup = 1101,
        kTabSeparator = 1014,
        kCommaSeparator = 1015,
        kFirstLineIsDataBox = 1009,
        kMonitorBox = 1010,
        kQuotedBox = 1011,
        kMergeNamesBox = 1012,
        kBarLinesGroup = 1102,
        kBarsOnFirstLine = 1017,
        kBarsOnOwnLines = 1018,
        kNameLevelsLabel = 1019,
        kNameLevelsSpin = 1020,
    };
    // The open panel's kind of text files.
    static constexpr Int kTextFileKind = 3;

    // The importer given, or the front view's own (checking its columns first); runs the import
    // when the dialog is confirmed.
    static void Show(cImport* import, bool visibleOnly);
    // The same on an editor; true when confirmed and the import ran.
    static bool ShowFor(cImport* import, cVPlnSRE* editor);
    static cImportData* Shown();
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    cImportData(VADIZ::cDialogWindow* window, cImport* import, cVPlnSRE* view);
    ~cImportData() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* text, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* text, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* button, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleApplyButtonClick() override;

    void GetCache();
    void ApplyCache();
    void BrowseForFile();
    bool Confirmed() const { return mConfirmed; }

private:
    VADIZ::cDialogWindow* mWindow;
    cImport* mImport;
    cSchedImport* mSchedImport;
    cVPlnSRE* mView;
    Long mSource = 2;
    cFileInfo* mFile = nullptr;
    Long mSeparator = 1;
    Long mBarLines = 1;
    Long mNameLevels = 1;
    bool mFirstLineIsData = true, mQuoted = false, mMergeNames = false, mMonitor = true;
    bool mConfirmed = false;
};
