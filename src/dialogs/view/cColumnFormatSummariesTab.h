// The Summaries tab of the column format dialog (pane 1104): which values the summary row under
// the column shows and how they are labelled, and how summary bars roll up the bars' values in
// this field (a setting of the bar field for the whole document). State is merged over the
// selected columns and written only on OK.
#pragma once

#include <array>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"
#include "viewmodel/summary/cColumnSummary.h"

class cColumnFormat;
class cColumnFormatSummariesTab;

// The example cell of the Summaries tab: the real summary row's drawing over sample values and
// the tab's current choices.
class cColumnSummaryExample : public cColumnSummary {
public:
    explicit cColumnSummaryExample(cColumnFormatSummariesTab* tab) : mTab(tab) {}
    bool ColSum_Has_Entry(UInt) override { return true; }
    Int ColSum_Label_Disp(UInt) override;
    bool ColSum_Has_Val_Opt(UInt colID, Int option) override;
    Double ColSum_Get_Val_Dbl(UInt colID, Int option) override;
    void ColSum_Get_Val_Str(UInt colID, Int option, cStr* out) override;
    // Draws into the rectangle when one column is selected and some value is shown.
    void Draw(ZOV::DrawingContext& dc, const Rect& control, bool anyShown);

    cColumnFormatSummariesTab* mTab = nullptr;
    UInt mColumnID = 0;
};

class cColumnFormatSummariesTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kTotalCheck = 1106,
        kAverageCheck = 1107,
        kStdDevCheck = 1108,
        kMinimumCheck = 1109,
        kMaximumCheck = 1110,
        kCountCheck = 1111,
        kLabelDisplayText = 1112,
        kDontShowLabelRadio = 1113,
        kShowLabelRadio = 1114,
        kUsesJustificationText = 1115,
        kIgnoresJustificationText = 1116,
        kShortLabelRadio = 1117,
        kMediumLabelRadio = 1118,
        kLongLabelRadio = 1119,
        kExample = 1120,
        kExampleText = 1121,
        kSummaryBarGroupBox = 1122,
        kNoneRadio = 1123,
        kStdDevBarRadio = 1129,
        kSummarizationGroupBox = 1130,
        kSummarizationText = 1131,
        kAverageRadio = 1132,
        kWeightedAverageRadio = 1133,
        kLabelDisplayGroup = 1907,
        kLabelStyleGroup = 1908,
        kSummaryBarGroup = 1909,
        kSummarizeGroup = 1910,
    };
    static constexpr Long kShown = 2, kNotShown = 8, kMixed = 4, kNotApplicable = -1;
    static constexpr UInt kMixedOption = 65535;

    explicit cColumnFormatSummariesTab(cColumnFormat* owner);

    void RslvAmbiguity();
    // One column's states per print order, label display and summary-bar option.
    void SummOptnFromColID(cColumnSummary* summary, UInt columnID, UInt field, std::array<Long, 6>& states,
                           UInt& label, UInt& option) const;
    // Whether the value option applies to a display kind.
    static bool CheckFldType(Int option, Int displayKind);
    bool columnSummariesSelected() const;
    bool IsPercentCompleteColumn() const;
    // The enabling rules for (target file, field id, data kind d), the bar radios also by field type.
    static bool ColumnValueEnabled(Int printOrder, UInt target, UInt field, Int d);
    static bool BarOptionEnabled(Int option, UInt target, UInt field, Int d, Int fieldType);
    void Apply();

    Long GetHelpIndex() override { return 0; }
    bool HandlePreShow(VADIZ::cPane*, ULong) override { return false; }
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* radio, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    ~cColumnFormatSummariesTab() override;

    std::array<Long, 6> mValueState{kNotShown, kNotShown, kNotShown, kNotShown, kNotShown, kNotShown};
    UInt mLabelDisp = 0;
    UInt mSumBarOption = 1;
    // The document's percent-complete roll-up as chosen: 0 average, 1 weighted average.
    UInt mSummarization = 0;
    cColumnFormat* mOwner = nullptr;
    cColumnSummaryExample* mExample = nullptr;  // owned

private:
    Int DisplayKindOf(UInt file, UInt field) const;
    void Refresh();
};
