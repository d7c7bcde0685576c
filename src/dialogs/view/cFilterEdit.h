// The filter editor (layout 4010): a filter's name, its options (which rows and bars stay, what is
// done before and after filtering, how the kinds of criteria combine), its column-value criteria
// and its date/time criteria (schedule filters) or assignment criteria (resource filters), each
// on its own page. It changes the caller's filter object directly; OK checks the criteria and the
// name, Cancel leaves whatever the pages wrote.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "ui/pane/cPaneHelper.h"

class cActLevelPanelManager;
class cRsrcFilter;
class cSchedFilter;
class cVLT;
class cVPlnDB;
class cVPlnFilter;
class cVPlnSRpt;

namespace VADIZ {
class cCheckBox;
class cClock;
class cControlGroup;
class cCustomControl;
class cDialogWindow;
class cEditText;
class cGroupBox;
class cListView;
class cPopUpMenu;
class cPushButton;
class cRadioButton;
class cSeparator;
class cSpinBox;
class cStaticText;
class cTab;
class cView;
}  // namespace VADIZ

// The two bounds of a filter's custom range as the clocks edit them: kind (1 a fixed moment, 2 a
// formula) and moment of each.
struct rSchedRangeFilter {
    Int startKind = 1;
    rMoment start;
    Int finishKind = 1;
    rMoment finish;
};
// A resource filter's range: the same ordering rules on its two fixed bounds.
struct rRsrcRangeFilter : rSchedRangeFilter {};

class cFilterEdit : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 4010;
    // The collection of the filter keys and the resource filter's titles.
    static constexpr Long kFilterKeyStrings = 4010;
    static constexpr Long kRsrcDateTitle = 1141;
    static constexpr Long kRsrcNoRange = 1142;
    static constexpr Long kRsrcPageTitle = 10270;
    // Dialog strings: another filter's name, an empty name.
    static constexpr Long kNameInUse = 106;
    static constexpr Long kEmptyName = 107;
    enum : ULong {
        kTab = 1003,
        kOptionsPage = 1004,
        kColumnValuePage = 1026,
        kDateTimePage = 1027,
        kNameEdit = 1019
    };
    enum Result : Long { kFailed = 0, kConfirmed = 1, kCancelled = 2 };

    class cOptionsTab;
    class cColumnValueCriteriaTab;
    class cDateTime_AssignmentCriteriaTab;

    // 1 confirmed (the filter holds the edits), 2 cancelled, 0 when the dialog failed.
    static Long Show(cVPlnSRpt* viewModel, cVPlnFilter* filter);
    static cFilterEdit* Shown();

    cFilterEdit(VADIZ::cDialogWindow* window, cVPlnSRpt* viewModel, cVPlnFilter* filter);

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePreShow(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleApplyButtonClick() override;

    // Pages 1026 and 1027 enabled by the criteria mode.
    void HandleEnableDisableTabsBasedOnOptions();
    void ThrowIfNullControl() const;
    // A dialog string of the layout in a message box.
    void ShowMessage(Long index) const;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    cVPlnFilter* Filter() const { return mFilter; }
    cSchedFilter* SchedFilter() const { return mSchedFilter; }
    cRsrcFilter* RsrcFilter() const { return mRsrcFilter; }
    cOptionsTab* OptionsTab() const { return mOptionsTab; }
    cColumnValueCriteriaTab* ColumnValueTab() const { return mColumnValueTab; }
    cDateTime_AssignmentCriteriaTab* DateTimeTab() const { return mDateTimeTab; }
    VADIZ::cTab* TabControl() const { return mTabControl; }
    Long Result() const { return mResult; }

private:
    Int CriteriaMode() const;

    VADIZ::cDialogWindow* mWindow;
    VADIZ::cTab* mTabControl = nullptr;
    VADIZ::cView* mOptionsPage = nullptr;
    VADIZ::cView* mColumnValuePage = nullptr;
    VADIZ::cView* mDateTimePage = nullptr;
    VADIZ::cEditText* mFilterName = nullptr;
    cOptionsTab* mOptionsTab = nullptr;
    cColumnValueCriteriaTab* mColumnValueTab = nullptr;
    cDateTime_AssignmentCriteriaTab* mDateTimeTab = nullptr;
    cVPlnDB* mDB = nullptr;
    cVPlnFilter* mFilter;
    cSchedFilter* mSchedFilter = nullptr;
    cRsrcFilter* mRsrcFilter = nullptr;
    cVPlnSRpt* mViewModel;
    Long mResult = kCancelled;
    std::wstring mName;
};

// Page 1004: the options. Resource filters keep only the three check boxes and the mode radios.
class cFilterEdit::cOptionsTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kRestore = 1131,
        kExpand = 1132,
        kFit = 1133,
        kApplyGroupBox = 1014,
        kApplyGroup = 1072,
        kFieldValue = 1015,
        kDateTime = 1016,
        kFieldValueAndDateTime = 1017,
        kFieldValueOrDateTime = 1018,
        kRsrcFieldValue = 10150,
        kRsrcAssignment = 10160,
        kRsrcFieldValueAndAssignment = 10170,
        kRsrcFieldValueOrAssignment = 10180,
        kRowDisplayGroupBox = 1005,
        kRowOptionsGroupBox = 1010,
        kMatchingRowGroup = 1071,
        kMatchingRowsAnd = 1011,
        kMatchingRowsOnly = 1012,
        kActivityLevel = 1013,
        kPicture = 1006,
        kBarOptionsGroupBox = 1007,
        kMatchingBarGroup = 1070,
        kMatchingBarsOnly = 1008,
        kAllBarsInRow = 1009,
        kRowMatchesGroupBox = 1022,
        kRowMatchesGroup = 1073,
        kAnyBar = 1023,
        kFirstBar = 1024,
        kAllBars = 1025,
    };

    cOptionsTab(cFilterEdit* editor, VADIZ::cDialogWindow* window, cVPlnSRpt* viewModel, cVPlnFilter* filter);
    ~cOptionsTab() override;

    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;

    void ThrowIfNullControl() const;
    const cActLevelPanelManager& Picture() const { return *mPicture; }

private:
    void SetUpPicture(Int level);

    cFilterEdit* mEditor;
    VADIZ::cDialogWindow* mWindow;
    cVPlnDB* mDB = nullptr;
    cVPlnSRpt* mViewModel;
    cVPlnFilter* mFilter;
    cSchedFilter* mSchedFilter = nullptr;
    cRsrcFilter* mRsrcFilter = nullptr;
    ZOV::RetainPointer<cActLevelPanelManager> mPicture;

    VADIZ::cCheckBox* mRestoreBeforeFilter_1131Checkbox = nullptr;
    VADIZ::cCheckBox* mExpandAllBefore_1132Checkbox = nullptr;
    VADIZ::cCheckBox* mFitTimeline_1133Checkbox = nullptr;
    VADIZ::cGroupBox* mApply_1014GroupBox = nullptr;
    VADIZ::cControlGroup* mApply_1072ControlGroup = nullptr;
    VADIZ::cRadioButton* mModeRadios[8] = {};
    VADIZ::cGroupBox* mRowDisplayOptions_1005GroupBox = nullptr;
    VADIZ::cGroupBox* mRowOptions_1010GroupBox = nullptr;
    VADIZ::cControlGroup* mMatchingRow_1071ControlGroup = nullptr;
    VADIZ::cRadioButton* mMatchingRowsAnd_1011RadioButton = nullptr;
    VADIZ::cRadioButton* mMatchingRowsOnly_1012RadioButton = nullptr;
    VADIZ::cPopUpMenu* mActivityLevel_1013PopUpMenu = nullptr;
    VADIZ::cCustomControl* mActivityLevel_1006CustomControl = nullptr;
    VADIZ::cGroupBox* mBarOptions_1007GroupBox = nullptr;
    VADIZ::cControlGroup* mMatchingRowBar_1070ControlGroup = nullptr;
    VADIZ::cRadioButton* mMatchingBarsOnly_1008RadioButton = nullptr;
    VADIZ::cRadioButton* mAllBarsInRow_1009RadioButton = nullptr;
    VADIZ::cGroupBox* mRowMatches_1022GroupBox = nullptr;
    VADIZ::cControlGroup* mRowMatches_1073ControlGroup = nullptr;
    VADIZ::cRadioButton* mAnyBar_1023RadioButton = nullptr;
    VADIZ::cRadioButton* mFirstBar_1024RadioButton = nullptr;
    VADIZ::cRadioButton* mAllBars_1025RadioButton = nullptr;
};

// Page 1026: the column-value criteria lines in list 1069, one blank row below them.
class cFilterEdit::cColumnValueCriteriaTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kInsert = 1068,
        kList = 1069,
        kValueSource = 1079,
        kDelete = 1080,
        kClear = 1081,
        kOptionsGroupBox = 1087,
    };
    enum : Long {
        kOpenColumn = 1,
        kFieldColumn = 2,
        kComparerColumn = 3,
        kValueColumn = 4,
        kCloseColumn = 5,
        kLinkerColumn = 6
    };
    // Dialog strings.
    static constexpr Long kComparerTexts = 1069100;
    static constexpr Long kNoField = 1069200;
    static constexpr Long kOpenParen = 1100000;
    static constexpr Long kCloseParen = 1100001;
    static constexpr Long kAnd = 1100002;
    static constexpr Long kOr = 1100003;
    static constexpr Long kTypedValue = 1100004;
    static constexpr Long kBadLines = 1100006;
    // Dialog strings 101-104 name the built-in values 1-4.
    static constexpr Long kFunctionNameBase = 100;

    cColumnValueCriteriaTab(cFilterEdit* editor, VADIZ::cDialogWindow* window, cVPlnSRpt* viewModel,
                            cVPlnFilter* filter);
    ~cColumnValueCriteriaTab() override;

    // Checks the lines and removes those without a field; false (after its message) keeps the
    // dialog open.
    bool Apply();

    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSelectionChanged(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemOkToSelect(VADIZ::cListView* list, ULong id, VADIZ::cOkToSelect& ok) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;

    void ThrowIfNullControl() const;
    VADIZ::cListView* List() const { return mFilter_1069ListView; }
    // The field-table positions behind entries 2, 3, … of the field pop-up cell.
    const std::vector<Long>& ShownPositions() const { return mShownPositions; }
    // The codes behind entries 2, 3, … of the value-source pop-up.
    const std::vector<Long>& ValueSourceCodes() const { return mValueSourceCodes; }
    // (file id, field id) at a position of the field table.
    bool FieldAt(Long position, UInt& file, UInt& field) const;
    // The page's setup handlers run again (what a click or an edit does).
    void Revalidate();

private:
    // The selected cell, or false.
    bool Selected(Long& row, Long& column) const;
    std::wstring DialogString(Long index) const;
    void Redraw(Long row) const;
    // The field pop-up's entry of line n's field (1 when it shows none).
    Long FieldEntry(Long line) const;

    cFilterEdit* mEditor;
    VADIZ::cDialogWindow* mWindow;
    cVPlnDB* mDB = nullptr;
    cVPlnSRpt* mViewModel;
    cVPlnFilter* mFilter;
    cSchedFilter* mSchedFilter = nullptr;
    cRsrcFilter* mRsrcFilter = nullptr;
    ZOV::RetainPointer<cVLT> mFieldPosTable;
    // Positions of the table whose field is not a hyperlink field (missing fields included).
    std::vector<Long> mEligible;
    // The eligible positions whose field exists: the field pop-up's entries 2, 3, ….
    std::vector<Long> mShownPositions;
    std::vector<std::wstring> mShownNames;
    std::vector<Long> mValueSourceCodes;
    bool mValidating = false;
    bool mRevalidate = false;
    bool mSelectionChanging = false;

    VADIZ::cGroupBox* mOptions_1087GroupBox = nullptr;
    VADIZ::cListView* mFilter_1069ListView = nullptr;
    VADIZ::cPopUpMenu* mFields_1079PopUpMenu = nullptr;
    VADIZ::cPushButton* mClear_1081PushButton = nullptr;
    VADIZ::cPushButton* mInsert_1068PushButton = nullptr;
    VADIZ::cPushButton* mDelete_1080PushButton = nullptr;
};

// Page 1027: a schedule filter's date/time criteria, or a resource filter's assignment criteria
// with its optional date range.
class cFilterEdit::cDateTime_AssignmentCriteriaTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kDatesGroupBox = 1028,
        kBars = 1029,
        kBarsLabel = 1030,
        kStartsIn = 1031,
        kSeparator = 1032,
        kEndsIn = 1033,
        kIsContainedIn = 1034,
        kSpans = 1035,
        kDateTimeGroupBox = 1036,
        kPreDefinedRange = 1037,
        kPreDefinedRangeRadio = 1038,
        kCustomRangeRadio = 1039,
        kFromStartGroupBox = 1040,
        kCustomFromGroup = 1075,
        kCustomFromStart = 1044,
        kStartDate = 1042,
        kStartTime = 1043,
        kCustomFromCalculation = 1045,
        kFromCalculation1 = 1046,
        kStartsPrior = 1048,
        kCustomFromPriorGroup = 1076,
        kCustomFromPrior = 1049,
        kCustomFromSpin = 1053,
        kCustomFromUnits = 1050,
        kCustomFromUnitLabel = 1085,
        kCustomFromPriorCalculation = 1051,
        kFromCalculation2 = 1052,
        kToFinishGroupBox = 1054,
        kCustomToGroup = 1077,
        kCustomToFinish = 1058,
        kFinishDate = 1056,
        kFinishTime = 1057,
        kCustomToCalculation = 1059,
        kToCalculation1 = 1060,
        kEndsAfter = 1062,
        kCustomToAfterGroup = 1078,
        kCustomToAfter = 1063,
        kCustomToSpin = 1067,
        kCustomToUnits = 1064,
        kCustomToUnitLabel = 1086,
        kCustomToAfterCalculation = 1065,
        kToCalculation2 = 1066,
        kAssignmentGroupBox = 1135,
        kAssignmentGroup = 1136,
        kAssignFree = 1137,
        kAssignComfortable = 1138,
        kAssignCapacity = 1139,
        kAssignOver = 1140,
    };
    // Dialog strings: a start or finish on a formula that was never given one; the custom entry.
    static constexpr Long kNoStartFormula = 109;
    static constexpr Long kNoFinishFormula = 110;
    static constexpr Long kCustomRange = 1037;
    // Predefined ranges: collection 516, entries 1-22.
    static constexpr Long kFilterRangeNames = 516;
    static constexpr Long kNumRanges = 22;

    // The resource page's controls were moved in this run of the dialog.
    static bool mAdjustedForRsrcFilter;

    cDateTime_AssignmentCriteriaTab(cFilterEdit* editor, VADIZ::cDialogWindow* window, cVPlnSRpt* viewModel,
                                    cVPlnFilter* filter);

    // A schedule filter's bounds and extensions set to formulas have formulas; false (after its
    // message) keeps the dialog open.
    bool Apply();
    // A fixed range kept in order after an edit of the clock paneId.
    static void ValidateSchedRangeFilter(rSchedRangeFilter& range, Long paneId);
    static void ValidateRsrcRangeFilter(rRsrcRangeFilter& range, Long paneId);

    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePreShow(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleClockSetup(VADIZ::cClock* clock, ULong id) override;
    bool HandleClockClick(VADIZ::cClock* clock, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

    void ThrowIfNullControl() const;

private:
    // Whether the custom range's groups apply: a custom range (and, for a resource filter, one
    // that is used).
    bool CustomRange() const;
    void EditFormula(ULong id);
    void SetRange(const rSchedRangeFilter& range);
    rSchedRangeFilter Range() const;

    cFilterEdit* mEditor;
    VADIZ::cDialogWindow* mWindow;
    cVPlnDB* mDB = nullptr;
    cVPlnSRpt* mViewModel;
    cVPlnFilter* mFilter;
    cSchedFilter* mSchedFilter = nullptr;
    cRsrcFilter* mRsrcFilter = nullptr;
    bool mRsrcTitleShown = false;

    VADIZ::cGroupBox* mDates_1028GroupBox = nullptr;
    VADIZ::cPopUpMenu* mBars_1029PopUpMenu = nullptr;
    VADIZ::cStaticText* mBars_1030StaticText = nullptr;
    VADIZ::cCheckBox* mStartsIn_1031CheckBox = nullptr;
    VADIZ::cSeparator* m_1032Seperator = nullptr;
    VADIZ::cCheckBox* mEndsIn_1033CheckBox = nullptr;
    VADIZ::cCheckBox* mIsContainedIn_1034CheckBox = nullptr;
    VADIZ::cCheckBox* mSpans_1035CheckBox = nullptr;
    VADIZ::cGroupBox* mDateTime_1036GroupBox = nullptr;
    VADIZ::cPopUpMenu* mPreDefinedRange_1037PopUpMenu = nullptr;
    VADIZ::cRadioButton* mPreDefinedRange_1038RadioButton = nullptr;
    VADIZ::cRadioButton* mCustomRange_1039RadioButton = nullptr;
    VADIZ::cGroupBox* mFromStart_1040GroupBox = nullptr;
    VADIZ::cControlGroup* mCustomFrom_1075ControlGroup = nullptr;
    VADIZ::cRadioButton* mCustomFromStart_1044RadioButton = nullptr;
    VADIZ::cClock* mStartDate_1042Clock = nullptr;
    VADIZ::cClock* mStartTime_1043Clock = nullptr;
    VADIZ::cRadioButton* mCustomFromCalculation_1045RadioButton = nullptr;
    VADIZ::cPushButton* mFromCalculation1_1046PushButton = nullptr;
    VADIZ::cCheckBox* mStartsPrior_1048CheckBox = nullptr;
    VADIZ::cControlGroup* mCustomFromPrior_1076ControlGroup = nullptr;
    VADIZ::cRadioButton* mCustomFromPrior_1049RadioButton = nullptr;
    VADIZ::cSpinBox* mCustomFrom_1053SpinBox = nullptr;
    VADIZ::cPopUpMenu* mCustomFromUnits_1050PopUpMenu = nullptr;
    VADIZ::cStaticText* mCustomFromUnitLabel_1085StaticText = nullptr;
    VADIZ::cRadioButton* mCustomFromPriorCalculation_1051RadioButton = nullptr;
    VADIZ::cPushButton* mFromCalculation2_1052PushButton = nullptr;
    VADIZ::cGroupBox* mToFinish_1054GroupBox = nullptr;
    VADIZ::cControlGroup* mCustomTo_1077ControlGroup = nullptr;
    VADIZ::cRadioButton* mCustomToFinish_1058RadioButton = nullptr;
    VADIZ::cClock* mFinishDate_1056Clock = nullptr;
    VADIZ::cClock* mFinishTime_1057Clock = nullptr;
    VADIZ::cRadioButton* mCustomToCalculation_1059RadioButton = nullptr;
    VADIZ::cPushButton* mToCalculation1_1060PushButton = nullptr;
    VADIZ::cCheckBox* mEndsAfter_1062CheckBox = nullptr;
    VADIZ::cControlGroup* mCustomToAfter_1078ControlGroup = nullptr;
    VADIZ::cRadioButton* mCustomToAfter_1063RadioButton = nullptr;
    VADIZ::cSpinBox* mCustomTo_1067SpinBox = nullptr;
    VADIZ::cPopUpMenu* mCustomToUnits_1064PopUpMenu = nullptr;
    VADIZ::cStaticText* mCustomToUnitLabel_1086StaticText = nullptr;
    VADIZ::cRadioButton* mCustomToAfterCalculation_1065RadioButton = nullptr;
    VADIZ::cPushButton* mToCalculation2_1066PushButton = nullptr;
    VADIZ::cGroupBox* mAssignment_1135GroupBox = nullptr;
    VADIZ::cControlGroup* mAssignment_1136ControlGroup = nullptr;
    VADIZ::cRadioButton* mAssignFree_1137RadioButton = nullptr;
    VADIZ::cRadioButton* mAssignComfortable_1138RadioButton = nullptr;
    VADIZ::cRadioButton* mAssignCapacity_1139RadioButton = nullptr;
    VADIZ::cRadioButton* mAssignOver_1140RadioButton = nullptr;
};
