// The time-period summary row format (layout 5030): one summary row's period unit, fiscal year
// start, labels and its sums with their data column, function, dates, bar-style filter and
// display. It edits a copy of the row; Apply and OK store the copy under the row it opened on
// and regenerate the summary.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "ui/pane/cPaneHelper.h"

class cTimePerSumRow;
class cTimePerSumSum;
class cVPlnDB;
class cVPlnSRpt;
class cVRLTimePerSum;

namespace VADIZ {
class cBarPopUp;
class cCheckBox;
class cColorPopUp;
class cControlGroup;
class cDialogWindow;
class cEditText;
class cGroupBox;
class cLineSizePopUp;
class cListView;
class cPatternPopUp;
class cPopUpMenu;
class cPushButton;
class cRadioButton;
class cSpinBox;
class cStaticText;
}  // namespace VADIZ

class cFormatTimePeriodSum : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 5030;
    enum : ULong {
        kRightLabelEdit = 1003,
        kLeftLabelEdit = 1004,
        kUnitsPopUp = 1007,
        kInsertButton = 1009,
        kDuplicateButton = 1010,
        kDeleteButton = 1011,
        kSumsList = 1012,
        kDataGroupBox = 1013,
        kBarStylePopUp = 1014,
        kCustomFieldGroup = 1017,
        kRevisedDurationRadio = 1018,
        kScheduledDurationRadio = 1019,
        kActualDurationRadio = 1020,
        kSummaryGroupBox = 1022,
        kCumulativeCheck = 1023,
        kCumulativeGroup = 1024,
        kCumulativeUseRadio = 1025,
        kCumulativeIgnoreRadio = 1026,
        kLabelGroupBox = 1027,
        kLabelThousandCheck = 1028,
        kLabelNegativeCheck = 1029,
        kLabelMoneyCheck = 1030,
        kLabelPercentCheck = 1031,
        kLabelDecimalSpin = 1032,
        kLineGraphGroupBox = 1036,
        kGraphLinePopUp = 1037,
        kGraphColorPopUp = 1040,
        kMirrorLabelsCheck = 1043,
        kNumericGroupBox = 1044,
        kNumericThousandCheck = 1045,
        kNumericNegativeCheck = 1046,
        kNumericMoneyCheck = 1047,
        kNumericPercentCheck = 1048,
        kNumericDecimalSpin = 1049,
        kHistogramGroupBox = 1053,
        kFillPatternPopUp = 1054,
        kFillColorPopUp = 1056,
        kOutlineLinePopUp = 1058,
        kOutlineColorPopUp = 1060,
        kAllBarStylesCheck = 1063,
        kFiscalPopUp = 1064,
        kFiscalStartStatic = 1065,
    };
    // Dialog strings: the functions, the display kinds and the nine built-in bar columns.
    static constexpr Long kFunctionStrings = 1012100;
    static constexpr Long kDisplayStrings = 1012200;
    static constexpr Long kBuiltInColumnStrings = 1012300;

    // One entry of the data-column pop-up.
    struct rDataColumnString {
        std::wstring text;
        UInt file = 0;
        UInt field = 0;
        // By the stem before the last blank, then by a trailing number there (missing: 0).
        bool operator<(const rDataColumnString& other) const;
    };

    // 1 after an Apply or OK wrote the row, 2 when nothing was written, 0 when the dialog failed.
    static Long Show(cVRLTimePerSum* summary);
    static cFormatTimePeriodSum* Shown();

    cFormatTimePeriodSum(VADIZ::cDialogWindow* window, cVRLTimePerSum* summary);

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* check, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSelectionChanged(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleBarPopUpSetup(VADIZ::cBarPopUp* popUp, ULong id) override;
    bool HandleBarPopUpClick(VADIZ::cBarPopUp* popUp, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* radio, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleLineSizePopUpSetup(VADIZ::cLineSizePopUp* popUp, ULong id) override;
    bool HandleLineSizePopUpClick(VADIZ::cLineSizePopUp* popUp, ULong id) override;
    bool HandleColorPopUpSetup(VADIZ::cColorPopUp* popUp, ULong id) override;
    bool HandleColorPopUpClick(VADIZ::cColorPopUp* popUp, ULong id) override;
    bool HandlePatternPopUpSetup(VADIZ::cPatternPopUp* popUp, ULong id) override;
    bool HandlePatternPopUpClick(VADIZ::cPatternPopUp* popUp, ULong id) override;
    bool HandleApplyButtonClick() override;

    void ThrowIfNullControl() const;
    void BuildDataColumnStringsTable();
    // 2 a number; any other type offers the count alone.
    Int GetDataColumnStringType(UInt file, UInt field) const;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    Long Result() const { return mResult; }
    cTimePerSumRow* RowCopy() const { return mTimePeriodSummaryRow.get(); }
    cTimePerSumSum* CurrentSum() const { return mCurrentTimePeriodSummarySum; }
    UInt RowID() const { return mRowID; }
    Long EditedColumn() const { return mEditedColumn; }
    const std::vector<rDataColumnString>& DataColumns() const { return mDataColumns; }
    // Pop-up positions of units 1..8, and back.
    static Long UnitItem(Int unit);
    static Int ItemUnit(Long item);
    static Long FunctionItem(Int function);
    static Long DisplayItem(Int display);

private:
    Long SummaryLine() const;
    Long SelectedRow() const;
    void SelectRow(Long row, Long column);
    void Changed(bool setup);
    // The data-column entry of the current sum, from 1; 0 when none has its file and field.
    Long DataColumnIndex(const cTimePerSumSum* sum) const;
    std::wstring Text(Long index) const;
    void InsertSum(bool duplicate);
    void DeleteSum();

    VADIZ::cEditText* mLeftLabelEdit = nullptr;
    VADIZ::cEditText* mRightLabelEdit = nullptr;
    VADIZ::cCheckBox* mMirrorLabelsCheck = nullptr;
    VADIZ::cPopUpMenu* mUnitsPopUp = nullptr;
    VADIZ::cPopUpMenu* mFiscalPopUp = nullptr;
    VADIZ::cStaticText* mFiscalStartStatic = nullptr;
    VADIZ::cListView* mTimePeriodListView = nullptr;
    VADIZ::cPushButton* mInsertButton = nullptr;
    VADIZ::cPushButton* mDuplicateButton = nullptr;
    VADIZ::cPushButton* mDeleteButton = nullptr;
    VADIZ::cGroupBox* mDataGroupBox = nullptr;
    VADIZ::cBarPopUp* mBarStylePopUp = nullptr;
    VADIZ::cCheckBox* mAllBarStylesCheck = nullptr;
    VADIZ::cControlGroup* mCustomFieldGroup = nullptr;
    VADIZ::cRadioButton* mScheduledDurationRadio = nullptr;
    VADIZ::cRadioButton* mRevisedDurationRadio = nullptr;
    VADIZ::cRadioButton* mActualDurationRadio = nullptr;
    VADIZ::cGroupBox* mSummaryGroupBox = nullptr;
    VADIZ::cCheckBox* mCumulativeCheck = nullptr;
    VADIZ::cControlGroup* mCumulativeGroup = nullptr;
    VADIZ::cRadioButton* mCumulativeUseRadio = nullptr;
    VADIZ::cRadioButton* mCumulativeIgnoreRadio = nullptr;
    VADIZ::cGroupBox* mLabelGroupBox = nullptr;
    VADIZ::cCheckBox* mLabelThousandCheck = nullptr;
    VADIZ::cCheckBox* mLabelNegativeCheck = nullptr;
    VADIZ::cCheckBox* mLabelMoneyCheck = nullptr;
    VADIZ::cCheckBox* mLabelPercentCheck = nullptr;
    VADIZ::cSpinBox* mLabelDecimalSpin = nullptr;
    VADIZ::cGroupBox* mLineGraphGroupBox = nullptr;
    VADIZ::cLineSizePopUp* mGraphLinePopUp = nullptr;
    VADIZ::cColorPopUp* mGraphColorPopUp = nullptr;
    VADIZ::cGroupBox* mNumericGroupBox = nullptr;
    VADIZ::cCheckBox* mNumericThousandCheck = nullptr;
    VADIZ::cCheckBox* mNumericNegativeCheck = nullptr;
    VADIZ::cCheckBox* mNumericMoneyCheck = nullptr;
    VADIZ::cCheckBox* mNumericPercentCheck = nullptr;
    VADIZ::cSpinBox* mNumericDecimalSpin = nullptr;
    VADIZ::cGroupBox* mHistogramGroupBox = nullptr;
    VADIZ::cPatternPopUp* mFillPatternPopUp = nullptr;
    VADIZ::cColorPopUp* mFillColorPopUp = nullptr;
    VADIZ::cLineSizePopUp* mOutlineLinePopUp = nullptr;
    VADIZ::cColorPopUp* mOutlineColorPopUp = nullptr;

    VADIZ::cDialogWindow* mWindow;
    cVRLTimePerSum* mSummary;
    cVPlnSRpt* mSReport = nullptr;
    cVPlnDB* mVPlnDB = nullptr;
    Long mResult = 2;
    // 1 data column, 2 function, 3 display.
    Long mEditedColumn = 1;
    // The row the dialog opened on: Apply stores under it, whatever the view selects meanwhile.
    UInt mRowID = 0;
    ZOV::RetainPointer<cTimePerSumRow> mTimePeriodSummaryRow;
    cTimePerSumSum* mCurrentTimePeriodSummarySum = nullptr;
    bool mirrorLabels = false;
    std::vector<rDataColumnString> mDataColumns;
};
