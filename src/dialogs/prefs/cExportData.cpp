/*
 * Lets the user choose how a schedule view is exported as text or as a web page, then runs the
 * export. ShowFor finds the settings, opens the dialog and exports once it has been confirmed.
 * GetCache copies the settings into the controller's members, the handlers change only those
 * members, and ApplyCache writes them back on OK, so Cancel drops the choices. Most two-way
 * choices are held as 1 or 2 and translated to control ids in the handlers. Two small helpers
 * serve the pages and ask the controller for the help number.
 */
#include "dialogs/prefs/cExportData.h"

#include <memory>

#include "core/app/cUApp.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "exchange/text/cTextExport.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cHTMLTablePrefItem.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

cExportData* sExportDataShown = nullptr;
constexpr Long kJapanese = 40;
constexpr Long kExportChecked = 2, kExportUnchecked = 8;
// The proposed names of an exported text and web page.
constexpr Long kExportNames = 508;

// Check boxes take the value 2 for checked and 8 for unchecked, not 1 and 0, so each box setup
// goes through this.
Long ExportBox(bool on) { return on ? kExportChecked : kExportUnchecked; }

std::wstring ExportWide(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return w;
}

void ExportEnable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

}  // namespace

// Both pages pass the question to the controller, which works out the number from the selected
// tab.
Long cExportDataOptionsTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }
Long cExportDataHTMLTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

cExportData* cExportData::Shown() { return sExportDataShown; }

// Nothing opens if ENT_CUR_Util_SEL fails. Otherwise the front editor is used, and ShowFor copes
// with there being none.
void cExportData::Show(cExport* settings, bool visibleOnly, bool html) {
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    ShowFor(settings, cVPlnSRE::frontSRE(visibleOnly), html);
}

// True means that the dialog was confirmed and the export was run. A missing editor, model or
// settings, a cancelled dialog and an exception all give false.
bool cExportData::ShowFor(cExport* settings, cVPlnSRE* editor, bool html) {
    cVPlnSRpt* model = editor ? editor->VPlnSRpt() : nullptr;
    if (!model) return false;
    // Without given settings the model's own are used, and they are created on first use. They
    // stay with the model, so the next export starts from these choices.
    if (!settings) {
        if (!model->VPlnSRpt_Export()) model->VPlnSRpt_Set_Export(model->VPlnSRpt_New_Export());
        settings = model->VPlnSRpt_Export();
    }
    if (!settings) return false;
    bool confirmed = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", "dialogs/prefs/cExportData", __LINE__);
        auto* controller = new cExportData(window.get(), editor, settings, html ? kHTMLMode : kTextMode);
        window->AttachPaneHelper(controller);
        // Both page helpers are attached before Create, so they are in place when the controls are
        // set up. A layout without either page ends the attempt with an exception.
        cPane* options = window->FindPaneByID(kOptionsPage);
        if (!options) throw cZOVException("aOptionsView is NULL", "dialogs/prefs/cExportData", __LINE__);
        cPane* htmlView = window->FindPaneByID(kHTMLPage);
        if (!htmlView) throw cZOVException("aHTMLView is NULL", "dialogs/prefs/cExportData", __LINE__);
        controller->mOptionsTab = new cExportDataOptionsTab(controller);
        options->AttachPaneHelper(controller->mOptionsTab);
        controller->mHTMLTab = new cExportDataHTMLTab(controller);
        htmlView->AttachPaneHelper(controller->mHTMLTab);
        std::wstring title;
        // The title's string number is the layout number times ten, plus 2 for a web page or 1 for
        // text. An empty string keeps the layout's title.
        window->GetDialogString(title, kLayout * 10 + (html ? 2 : 1));
        if (!title.empty()) window->SetDescriptor(title);
        window->Create();
        // The outer controller is remembered and restored, so a dialog opened over another does
        // not leave Shown() empty.
        cExportData* outer = sExportDataShown;
        sExportDataShown = controller;
        window->Show();
        sExportDataShown = outer;
        // Copied to a local because the window is destroyed at the end of this block, before the
        // export starts.
        confirmed = controller->mConfirmed;
    } catch (const std::exception& e) {
        W_Bug((std::string("cExportData::Show - ") + e.what()).c_str());
        return false;
    } catch (...) {
        W_Bug("cExportData::Show - failed");
        return false;
    }
    if (!confirmed) return false;
    // ApplyCache has changed the stored settings by now, so the document is marked as modified
    // whatever the export does.
    if (cVPlnDB* document = editor->utilDB()) document->DB_Flag_Mod(true, nullptr);
    cTextExport run(*settings);
    if (html)
        run.Export_Html(editor);
    else
        run.Export_Do_Export(editor);
    return true;
}

// The cast gives null for settings that are not a schedule export. GetCache and ApplyCache test
// that pointer before they touch the schedule fields.
cExportData::cExportData(cDialogWindow* window, cVPlnSRE* editor, cExport* settings, Long mode)
    : mWindow(window), mEditor(editor), mExport(settings),
      mSchedExport(dynamic_cast<cSchedExport*>(settings)), mMode(mode) {
    GetCache();
}

cExportData::~cExportData() {
    // The controller owns mFile. The settings have their own duplicate, so disposing of this one
    // does not affect them.
    DISP_Obj(mFile);
    if (sExportDataShown == this) sExportDataShown = nullptr;
}

// Each tab has its own help number: the second tab gives the layout number plus 2. Until the tab
// control has been set up, the plain layout number is used.
Long cExportData::GetHelpIndex() { return mTab ? kLayout + mTab->GetControlValue() : kLayout; }

void cExportData::GetCache() {
    const cExport& s = *mExport;
    mDestination = s.mDestination == cExport::kClipboard ? 2 : 1;
    DISP_Obj(mFile);
    // A duplicate is taken because typing a name changes mFile in place, and the settings' file
    // must stay as it is until OK. For the clipboard no file is loaded.
    if (mDestination == 1 && s.Export_FileInfo()) {
        mFile = s.Export_FileInfo()->FileInfo_Duplicate();
        mFileChosen = s.mTargetChosen;
    }
    // Choice 1 is the tab and 2 the comma. Every stored value other than 1 is shown as the comma.
    mDelimiter = s.mDelimiter == 1 ? 1 : 2;
    mFieldNames = s.mFieldNames;
    mColumnSummaries = s.mColumnSummaries;
    mQuote = s.mQuoteText;
    mUnicode = s.mUnicode;
    if (mSchedExport) {
        mOutlineChoice = mSchedExport->mOutlineColumns ? 2 : 1;
        mRepeatParentNames = mSchedExport->mAncestorNames;
        mOmitParentRows = mSchedExport->mSkipParentRows;
        mBarsChoice = mSchedExport->mBarsInOneRecord ? 1 : 2;
        // The numbers cross over here: a stored 1 becomes choice 2, the delimiter, and anything
        // else becomes choice 1, the line feed. ApplyCache turns them back into 1 and 0.
        mSeparatorChoice = mSchedExport->mBarSeparator == 1 ? 2 : 1;
        mRepeatActivityValues = mSchedExport->mRepeatActivityData;
    }
    if (mMode != kHTMLMode) return;
    // Missing web page settings are read from the application's data and given to the export
    // settings at once, before OK. If there are still none, the members keep their initial values.
    if (!mExport->Export_HTMLPrefs())
        mExport->Export_Set_HTMLPrefs(cTextExport::HTMLTablePrefItem_Read_FromAppData());
    const cHTMLTablePrefItem* p = mExport->Export_HTMLPrefs();
    if (!p) return;
    mTitle = ExportWide(p->mTitle);
    mHeader = ExportWide(p->mHeader);
    mFooter = ExportWide(p->mFooter);
    mAuthor = ExportWide(p->mAuthor);
    mEmail = ExportWide(p->mEmail);
    mDate = ExportWide(p->mDate);
    mFirstRowHeadings = p->mHeaderRow;
    mRuleBelowHeader = p->mRuleBelowHeader;
    mRuleAboveFooter = p->mRuleAboveFooter;
    mBorder = p->mBorder;
    mSpacing = p->mCellSpacing;
    mPadding = p->mCellPadding;
    // The include boxes and the alignment show what the settings hold.
    mIncludeAuthor = p->mShowAuthor ? 1 : 0;
    mIncludeEmail = p->mShowEmail ? 1 : 0;
    mIncludeDate = p->mShowDate ? 1 : 0;
    // Stored 0 becomes menu item 2, stored 1 becomes item 3, and any other value becomes item 1.
    mAlignmentChoice = p->mAlignment == 0 ? 2 : p->mAlignment == 1 ? 3 : 1;
}

void cExportData::ApplyCache() {
    // ShowFor exports only if this is set, so each path that should lead to an export has to come
    // through here.
    mConfirmed = true;
    cExport& s = *mExport;
    if (mDestination == 2) {
        // The settings' earlier file is left untouched when the clipboard is chosen.
        s.mDestination = cExport::kClipboard;
    } else {
        // The disk format follows the mode alone. The Unicode choice is stored in a field of its
        // own below.
        s.mDestination = mMode == kHTMLMode ? cExport::kDiskUTF16 : cExport::kDiskMacRoman;
        // The settings receive their own duplicate, since the destructor disposes of the dialog's
        // file soon afterwards.
        s.Export_Set_FileInfo(mFile ? mFile->FileInfo_Duplicate() : nullptr);
        s.mTargetChosen = mFile && mFileChosen;
    }
    s.mDelimiter = mDelimiter == 1 ? 1 : 2;
    s.mFieldNames = mFieldNames;
    s.mColumnSummaries = mColumnSummaries;
    s.mQuoteText = mQuote;
    s.mUnicode = mUnicode;
    if (mSchedExport) {
        mSchedExport->mOutlineColumns = mOutlineChoice == 2;
        mSchedExport->mAncestorNames = mRepeatParentNames;
        mSchedExport->mSkipParentRows = mOmitParentRows;
        mSchedExport->mBarsInOneRecord = mBarsChoice == 1;
        mSchedExport->mBarSeparator = mSeparatorChoice == 2 ? 1 : 0;
        mSchedExport->mRepeatActivityData = mRepeatActivityValues;
    }
    if (mMode != kHTMLMode) return;
    cHTMLTablePrefItem* p = s.Export_HTMLPrefs();
    if (!p) return;
    p->mTitle.Str_Cpy(mTitle);
    p->mHeader.Str_Cpy(mHeader);
    p->mFooter.Str_Cpy(mFooter);
    p->mAuthor.Str_Cpy(mAuthor);
    p->mEmail.Str_Cpy(mEmail);
    p->mDate.Str_Cpy(mDate);
    p->mHeaderRow = mFirstRowHeadings;
    p->mRuleBelowHeader = mRuleBelowHeader;
    p->mRuleAboveFooter = mRuleAboveFooter;
    // A line is written when its box is checked and its text is not empty.
    p->mShowAuthor = mIncludeAuthor != 0;
    p->mShowEmail = mIncludeEmail != 0;
    p->mShowDate = mIncludeDate != 0;
    // Reverses the mapping in GetCache: items 1, 2 and 3 are stored as -1, 0 and 1.
    p->mAlignment = Int(mAlignmentChoice - 2);
    p->mBorder = Int(mBorder);
    p->mCellSpacing = Int(mSpacing);
    p->mCellPadding = Int(mPadding);
}

// Proposes the name of the current file if it has one, then string 10 for a web page or 9 for
// text, and a fixed name if that string is empty.
std::wstring cExportData::ProposedName() const {
    if (mFile && mFile->mName) return ExportWide(cStr(mFile->mName));
    const bool html = mMode == kHTMLMode;
    std::wstring name = ExportWide(cStr(kExportNames, html ? 10 : 9, cStr::kXMLStrings));
    if (name.empty()) name = html ? L"untitled.htm" : L"untitled.txt";
    return name;
}

// The caller takes over the returned file. Both callers treat null as no choice and keep the file
// they had.
cFileInfo* cExportData::AskForFile(Int panel) {
    cStr name;
    name.Str_Cpy(ProposedName());
    return cFilePkg::FilePkg_SFPUT_FileInfo(panel, 0, FOUR_CC("TEXT"), &name);
}

bool cExportData::BuildFileDest_FileInfo() {
    // Both paths propose from the export names: the OK path's collection would propose the
    // extensions of other formats.
    cFileInfo* chosen = AskForFile(mMode == kHTMLMode ? kOkHTMLPanel : kOkTextPanel);
    if (!chosen) return false;
    // The old file is disposed of only after a new one has been chosen, so giving up in the panel
    // loses nothing.
    DISP_Obj(mFile);
    mFile = chosen;
    mFileChosen = true;
    return true;
}

void cExportData::BrowseForFile() {
    cFileInfo* chosen = AskForFile(mMode == kHTMLMode ? kBrowseHTMLPanel : kBrowseTextPanel);
    if (!chosen) return;
    DISP_Obj(mFile);
    mFile = chosen;
    mFileChosen = true;
    SetDirty();
    // The name is shown by other controls, which take the new file's name when they are set up
    // again.
    ValidateHelperParent();
}

bool cExportData::HandleApplyButtonClick() {
    // The save panel appears only when the export goes to disk and there is no valid file yet. If
    // no file is chosen there, ApplyCache is skipped, the settings stay as they were and ShowFor
    // exports nothing.
    if (mDestination == 1 && !(mFile && mFile->FileInfo_IsValid()) && !BuildFileDest_FileInfo()) return true;
    ApplyCache();
    return true;
}

bool cExportData::HandleTabOkToAdd(cTab*, ULong id, ULong page) {
    if (id != kTab) return true;
    // The web page tab is added only in web page mode. In text mode its settings are neither
    // loaded nor written.
    return page != kHTMLPage || mMode == kHTMLMode;
}

bool cExportData::HandleTabSetup(cTab* tab, ULong id) {
    if (id != kTab) return false;
    // Kept so that GetHelpIndex can ask which tab is selected.
    mTab = tab;
    return true;
}

bool cExportData::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    switch (id) {
    case kDestinationGroup:
        // A group's value is the id of its selected radio button, so the stored 1 or 2 is
        // translated to an id here and back in HandleControlGroupClick.
        group->SetControlValue(mDestination == 2 ? kToClipboard : kToFile);
        return true;
    case kDelimiterGroup:
        group->SetControlValue(mDelimiter == 2 ? kCommaDelimiter : kTabDelimiter);
        return true;
    case kOutlineGroup:
        group->SetControlValue(mOutlineChoice == 2 ? kOutlineColumns : kOneColumn);
        ExportEnable(group, ScheduleChoices());
        return true;
    case kBarsGroup:
        group->SetControlValue(mBarsChoice == 2 ? kRecordPerBar : kBarsInOneRecord);
        ExportEnable(group, ScheduleChoices());
        return true;
    case kSeparatorGroup:
        group->SetControlValue(mSeparatorChoice == 2 ? kDelimiterSeparator : kLineFeedSeparator);
        // A separator between bars matters only where several bars share one record, which is
        // choice 1 of the bars group.
        ExportEnable(group, ScheduleChoices() && mBarsChoice == 1);
        return true;
    default:
        return false;
    }
}

bool cExportData::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const Long value = group->GetControlValue();
    switch (id) {
    case kDestinationGroup:
        mDestination = value == kToClipboard ? 2 : 1;
        break;
    case kDelimiterGroup:
        mDelimiter = value == kCommaDelimiter ? 2 : 1;
        break;
    case kOutlineGroup:
        mOutlineChoice = value == kOutlineColumns ? 2 : 1;
        break;
    case kBarsGroup:
        mBarsChoice = value == kRecordPerBar ? 2 : 1;
        break;
    case kSeparatorGroup:
        mSeparatorChoice = value == kDelimiterSeparator ? 2 : 1;
        break;
    default:
        return false;
    }
    SetDirty();
    // One choice can enable or disable others. Picking a record per bar, for example, turns off
    // the separator group and makes the repeat values box available.
    ValidateHelperParent();
    return true;
}

// Only the enabled state is set here, since the group selects the button. The conditions must
// match those in HandleControlGroupSetup, or a group and its buttons would disagree.
bool cExportData::HandleRadioButtonSetup(cRadioButton* button, ULong id) {
    switch (id) {
    case kOneColumn:
    case kOutlineColumns:
    case kBarsInOneRecord:
    case kRecordPerBar:
        ExportEnable(button, ScheduleChoices());
        return true;
    case kLineFeedSeparator:
    case kDelimiterSeparator:
        ExportEnable(button, ScheduleChoices() && mBarsChoice == 1);
        return true;
    default:
        return false;
    }
}

bool cExportData::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    switch (id) {
    case kFieldNamesBox:
        box->SetControlValue(ExportBox(mFieldNames));
        return true;
    case kColumnSummariesBox:
        box->SetControlValue(ExportBox(mColumnSummaries));
        return true;
    case kQuoteBox:
        box->SetControlValue(ExportBox(mQuote));
        return true;
    case kUnicodeBox:
        // With the Japanese country code the choice is switched on during setup, and the dialog is
        // marked as changed because the user did not do it.
        if (cUApp::getCountryCode() == kJapanese && !mUnicode) {
            mUnicode = true;
            SetDirty();
        }
        box->SetControlValue(ExportBox(mUnicode));
        return true;
    case kParentNamesBox:
        box->SetControlValue(ExportBox(mRepeatParentNames));
        // Parent names and parent rows can be chosen only when the outline is spread over columns.
        ExportEnable(box, ScheduleChoices() && mOutlineChoice == 2);
        return true;
    case kOmitParentsBox:
        box->SetControlValue(ExportBox(mOmitParentRows));
        ExportEnable(box, ScheduleChoices() && mOutlineChoice == 2);
        return true;
    case kRepeatValuesBox:
        box->SetControlValue(ExportBox(mRepeatActivityValues));
        // Repeating the activity's values makes sense only with a record per bar, the opposite
        // condition to the separator's.
        ExportEnable(box, ScheduleChoices() && mBarsChoice == 2);
        return true;
    case kAuthorBox:
        box->SetControlValue(ExportBox(mIncludeAuthor != 0));
        return true;
    case kEmailBox:
        box->SetControlValue(ExportBox(mIncludeEmail != 0));
        return true;
    case kDateBox:
        box->SetControlValue(ExportBox(mIncludeDate != 0));
        return true;
    case kHeaderRowBox:
        box->SetControlValue(ExportBox(mFirstRowHeadings));
        return true;
    case kRuleBelowBox:
        box->SetControlValue(ExportBox(mRuleBelowHeader));
        return true;
    case kRuleAboveBox:
        box->SetControlValue(ExportBox(mRuleAboveFooter));
        return true;
    default:
        return false;
    }
}

bool cExportData::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const bool on = box->GetControlValue() == kExportChecked;
    // Set for the author, e-mail and date boxes, because each of them decides whether its text
    // field is enabled. The other boxes have no dependent control, so they need no new setup.
    bool setupAgain = false;
    switch (id) {
    case kFieldNamesBox:
        mFieldNames = on;
        break;
    case kColumnSummariesBox:
        mColumnSummaries = on;
        break;
    case kQuoteBox:
        mQuote = on;
        break;
    case kUnicodeBox:
        mUnicode = on;
        break;
    case kParentNamesBox:
        mRepeatParentNames = on;
        break;
    case kOmitParentsBox:
        mOmitParentRows = on;
        break;
    case kRepeatValuesBox:
        mRepeatActivityValues = on;
        break;
    case kAuthorBox:
        mIncludeAuthor = on;
        setupAgain = true;
        break;
    case kEmailBox:
        mIncludeEmail = on;
        setupAgain = true;
        break;
    case kDateBox:
        mIncludeDate = on;
        setupAgain = true;
        break;
    case kHeaderRowBox:
        mFirstRowHeadings = on;
        break;
    case kRuleBelowBox:
        mRuleBelowHeader = on;
        break;
    case kRuleAboveBox:
        mRuleAboveFooter = on;
        break;
    default:
        return false;
    }
    SetDirty();
    if (setupAgain) ValidateHelperParent();
    return true;
}

bool cExportData::HandleEditTextSetup(cEditText* text, ULong id) {
    switch (id) {
    case kFileNameEdit:
        // The field stays empty without a file. The name that would be proposed appears only in
        // the save panel.
        text->SetDescriptor(mFile && mFile->mName ? ExportWide(cStr(mFile->mName)) : std::wstring());
        ExportEnable(text, FileChoicesEnabled());
        return true;
    case kTitleEdit:
        text->SetDescriptor(mTitle);
        return true;
    case kHeaderEdit:
        text->SetDescriptor(mHeader);
        return true;
    case kFooterEdit:
        text->SetDescriptor(mFooter);
        return true;
    case kAuthorEdit:
        text->SetDescriptor(mAuthor);
        // The text is kept while its box is unchecked, so checking the box again brings it back.
        ExportEnable(text, mIncludeAuthor != 0);
        return true;
    case kEmailEdit:
        text->SetDescriptor(mEmail);
        ExportEnable(text, mIncludeEmail != 0);
        return true;
    case kDateEdit:
        text->SetDescriptor(mDate);
        ExportEnable(text, mIncludeDate != 0);
        return true;
    default:
        return false;
    }
}

bool cExportData::HandleEditTextModified(cEditText* text, ULong id) {
    std::wstring value;
    // Read before the id is known. An unknown id returns false below without marking the dialog as
    // changed.
    text->GetDescriptor(value);
    switch (id) {
    case kFileNameEdit: {
        cStr name;
        name.Str_Cpy(value);
        // Renames the dialog's own file, or makes one that holds just the name if there is none
        // yet. The settings' file is not affected.
        if (mFile) {
            mFile->FileInfo_Set_Name(&name, true);
        } else {
            mFile = new cFileInfo(0, 0, &name);
        }
        // A typed name is no file the user chose: OK asks with the save panel.
        mFileChosen = false;
        break;
    }
    case kTitleEdit:
        mTitle = value;
        break;
    case kHeaderEdit:
        mHeader = value;
        break;
    case kFooterEdit:
        mFooter = value;
        break;
    case kAuthorEdit:
        mAuthor = value;
        break;
    case kEmailEdit:
        mEmail = value;
        break;
    case kDateEdit:
        mDate = value;
        break;
    default:
        return false;
    }
    SetDirty();
    return true;
}

bool cExportData::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kFileNameText) return false;
    text->SetDescriptor(mFile && mFile->mName ? ExportWide(cStr(mFile->mName)) : std::wstring());
    ExportEnable(text, FileChoicesEnabled());
    // The edit field shows the same name and takes typing.
    text->Hide();
    return true;
}

bool cExportData::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kBrowseButton) return false;
    // Browsing follows the same condition as the name field, so the two are enabled and disabled
    // together.
    ExportEnable(button, FileChoicesEnabled());
    return true;
}

bool cExportData::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kBrowseButton) return false;
    BrowseForFile();
    return true;
}

bool cExportData::HandleGroupBoxSetup(cGroupBox*, ULong id) {
    // These boxes need no values. Claiming them here just reports their setup as handled.
    return id == 1005 || id == 1010 || id == 1018 || id == 1023 || id == 1041;
}

bool cExportData::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    if (id != kAlignmentPopUp) return false;
    menu->SetControlValue(mAlignmentChoice);
    return true;
}

bool cExportData::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    if (id != kAlignmentPopUp) return false;
    const Long value = menu->GetControlValue();
    // The choice is also the menu's item number. A value outside 1 to 3 keeps the last choice, so
    // ApplyCache can store nothing but -1, 0 or 1.
    if (value >= 1 && value <= 3) mAlignmentChoice = value;
    SetDirty();
    return true;
}

bool cExportData::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    switch (id) {
    case kBorderSpin:
        spin->SetInteger(mBorder);
        return true;
    case kSpacingSpin:
        spin->SetInteger(mSpacing);
        return true;
    case kPaddingSpin:
        spin->SetInteger(mPadding);
        return true;
    default:
        return false;
    }
}

bool cExportData::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    // Picks the member that belongs to the spin box, so one assignment serves all three. Any other
    // id gives null and is left unhandled.
    Long* value = id == kBorderSpin    ? &mBorder
                  : id == kSpacingSpin ? &mSpacing
                  : id == kPaddingSpin ? &mPadding
                                       : nullptr;
    if (!value) return false;
    *value = spin->GetInteger();
    SetDirty();
    return true;
}
