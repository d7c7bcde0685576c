// The export data dialog (layout 2710): where a view's rows go as delimited text or an HTML
// page (a file or the clipboard), how the text is built, and for an HTML export the page's
// settings on a page of its own. It edits the view model's export settings (or a QwikStep's)
// and runs the export on OK.
#pragma once

#include <string>

#include "ui/pane/cPaneHelper.h"

class cExport;
class cFileInfo;
class cSchedExport;
class cVPlnSRE;

namespace VADIZ {
class cDialogWindow;
class cTab;
class cView;
}  // namespace VADIZ

class cExportData;

// The Options page (1004): the destination, the text and the schedule's outline and bar choices.
class cExportDataOptionsTab : public VADIZ::cPaneHelper {
public:
    explicit cExportDataOptionsTab(cExportData* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;

private:
    cExportData* mOwner;
};

// The HTML page (1030): the page's texts and lines and the table's attributes.
class cExportDataHTMLTab : public VADIZ::cPaneHelper {
public:
    explicit cExportDataHTMLTab(cExportData* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;

private:
    cExportData* mOwner;
};

class cExportData : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2710;
    static constexpr Long kTextMode = 1;
    static constexpr Long kHTMLMode = 2;
    enum : ULong {
        kContentView = 1002,
        kTab = 1003,
        kOptionsPage = 1004,
        kDestinationGroup = 1100,
        kToFile = 1006,
        kToClipboard = 1007,
        kFileNameEdit = 1008,
        kFileNameText = 1060,
        kBrowseButton = 1009,
        kDelimiterGroup = 1101,
        kTabDelimiter = 1015,
        kCommaDelimiter = 1016,
        kFieldNamesBox = 1011,
        kColumnSummariesBox = 1012,
        kQuoteBox = 1013,
        kUnicodeBox = 1017,
        kOutlineGroup = 1102,
        kOneColumn = 1019,
        kOutlineColumns = 1020,
        kParentNamesBox = 1021,
        kOmitParentsBox = 1022,
        kBarsGroup = 1103,
        kBarsInOneRecord = 1025,
        kRecordPerBar = 1026,
        kSeparatorGroup = 1104,
        kLineFeedSeparator = 1027,
        kDelimiterSeparator = 1028,
        kRepeatValuesBox = 1029,
        kSeparatorLabel = 1014,
        kHTMLPage = 1030,
        kTitleEdit = 1032,
        kHeaderEdit = 1034,
        kFooterEdit = 1036,
        kAuthorBox = 1055,
        kAuthorEdit = 1038,
        kEmailBox = 1057,
        kEmailEdit = 1040,
        kDateBox = 1056,
        kDateEdit = 1054,
        kHeaderRowBox = 1042,
        kRuleBelowBox = 1043,
        kRuleAboveBox = 1044,
        kAlignmentPopUp = 1046,
        kBorderSpin = 1048,
        kSpacingSpin = 1050,
        kPaddingSpin = 1052,
    };
    // The save panels' lists: text and web page at OK, and for Browse.
    static constexpr Int kOkTextPanel = 3, kOkHTMLPanel = 4, kBrowseTextPanel = 30, kBrowseHTMLPanel = 29;

    // The export settings of the front schedule or resource view (export null) or those given;
    // runs the export when the dialog is confirmed.
    static void Show(cExport* settings, bool visibleOnly, bool html);
    // The same on an editor; true when the dialog was confirmed and the export ran.
    static bool ShowFor(cExport* settings, cVPlnSRE* editor, bool html);
    // The controller on screen, or null (for tests).
    static cExportData* Shown();
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    cExportData(VADIZ::cDialogWindow* window, cVPlnSRE* editor, cExport* settings, Long mode);
    ~cExportData() override;

    Long GetHelpIndex() override;
    bool HandleTabOkToAdd(VADIZ::cTab* tab, ULong id, ULong page) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* button, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* text, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* text, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleApplyButtonClick() override;

    void GetCache();
    void ApplyCache();
    // Asks for a file at OK; false when cancelled.
    bool BuildFileDest_FileInfo();
    void BrowseForFile();
    bool Confirmed() const { return mConfirmed; }

private:
    bool FileChoicesEnabled() const { return mDestination == 1; }
    bool ScheduleChoices() const { return mSchedExport != nullptr; }
    std::wstring ProposedName() const;
    cFileInfo* AskForFile(Int panel);

    VADIZ::cDialogWindow* mWindow;
    cVPlnSRE* mEditor;
    cExport* mExport;
    cSchedExport* mSchedExport;
    bool mConfirmed = false;
    Long mMode;
    Long mDestination = 1;
    cFileInfo* mFile = nullptr;
    // The file was chosen in a save panel (here or in an earlier run that wrote it).
    bool mFileChosen = false;
    Long mDelimiter = 1;
    bool mUnicode = false, mFieldNames = false, mColumnSummaries = false, mQuote = false;
    Long mOutlineChoice = 1;
    bool mRepeatParentNames = false, mOmitParentRows = false;
    Long mBarsChoice = 1;
    Long mSeparatorChoice = 1;
    bool mRepeatActivityValues = false;
    std::wstring mTitle, mHeader, mFooter, mAuthor;
    Long mIncludeAuthor = 1;
    std::wstring mDate;
    Long mIncludeDate = 1;
    std::wstring mEmail;
    Long mIncludeEmail = 1;
    Long mAlignmentChoice = 1;
    Long mBorder = 1, mSpacing = 1, mPadding = 1;
    bool mFirstRowHeadings = false, mRuleBelowHeader = false, mRuleAboveFooter = false;
    cExportDataOptionsTab* mOptionsTab = nullptr;
    cExportDataHTMLTab* mHTMLTab = nullptr;
    VADIZ::cTab* mTab = nullptr;
};
