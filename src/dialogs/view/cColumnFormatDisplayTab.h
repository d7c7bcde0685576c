// The Display tab of the column format dialog (pane 1046): the width of every selected column and
// the display format of their kind (number, percent, duration and work, date, time), merged over
// the columns: a part on which they differ shows mixed and is written only when the user sets
// it. The activity name column also sets the indent per outline level; the outline-code column
// opens the WBS format dialog.
#pragma once

#include <array>

#include "core/cTypes.h"
#include "database/field/rFldDisp.h"
#include "ui/pane/cPaneHelper.h"

class cColumnFormat;
class cStr;

namespace VADIZ {
class cCheckBox;
class cCustomControl;
class cDrawInfo;
class cControlGroup;
class cPopUpMenu;
class cSpinBox;
}  // namespace VADIZ

class cColumnFormatDisplayTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kKindsDifferText = 1047,
        kPercentDurationGroup = 1048,
        kTimeRadio2 = 1049,
        kTimeRadio1 = 1050,
        kOutlineCodeGroup = 1051,
        kUnitsCheck = 1052,
        kUnitsText = 1053,
        kDecimalsLabel = 1054,
        kPercentSignCheck = 1055,
        kDurationDecimalsSpin = 1057,
        kIndentLabel = 1058,
        kIndentGroup = 1059,
        kDateGroup = 1060,
        kIndentSpin = 1061,
        kIndentPreview = 1062,
        kTimeGroup = 1063,
        kDateLabel = 1064,
        kDateRadio1 = 1065,
        kExampleLabel = 1067,
        kDateRadio3 = 1068,
        kDateVariantPopUp = 1069,
        kDateRadio2 = 1070,
        kNumberGroup = 1071,
        kNumberDecimalsSpin = 1072,
        kCurrencyCheck = 1073,
        kNumberDecimalsLabel = 1074,
        kThousandsCheck = 1076,
        kParensCheck = 1077,
        kNumberPercentCheck = 1078,
        kWidthLabel = 1079,
        kWidthSpin = 1080,
        kExampleText = 1267,
        kWBSButton = 1275,
        kIndentLabel2 = 1276,
        kTimeGroupRadios = 1904,
        kDateGroupRadios = 1905,
        kUnitsPopUp = 2061,
    };
    // Bits of mMixedBits: the format bytes and word on which the columns differ.
    enum : UInt {
        kMixedByte0 = 0x0800,
        kMixedByte3 = 0x1000,
        kMixedByte1 = 0x2000,
        kMixedByte2 = 0x4000,
        kMixedWord2 = 0x8000
    };

    explicit cColumnFormatDisplayTab(cColumnFormat* owner);

    Int RslvColWdthAmbiguity() const;
    void SetupFieldDisplay();
    void Set_Parameters(Int kind, const rFldDisp& format);
    void Set_FldDisp(Int kind, rFldDisp& format) const;
    void Get_Example_Str(cStr& out) const;
    void Apply();

    static bool IsNumberKind(Int kind);
    static bool IsPercentKind(Int kind);
    static bool IsDurationKind(Int kind);
    // The kind a formula's data type shows as: 2 gives 10, 7 gives 8, 8 gives 9, else 16.
    static Int FormulaDisplayKind(Int dataType);

    Long GetHelpIndex() override { return 0; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView*, ULong) override { return true; }
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

    cColumnFormat* mOwner = nullptr;
    bool mUnitsSpecific = false;
    Int mColumnWidth = 0;
    UInt mNameIndent = 0;
    VADIZ::cCustomControl* mIndentPreview = nullptr;
    bool mParamsLoaded = false;
    Int mDisplayType = 0;
    rFldDisp mFormat;  // words 0 to 3 of the merged format; word 4 is mDecimals
    Int mDecimals = 0;
    UInt mMixedBits = 0;
    // The columns' duration units differ and the user has not set them: each column keeps its own.
    bool mUnitsMixed = false;
    std::array<Long, 5> mDateVariantOf{};

private:
    bool Shown(ULong id) const;
    bool IsNameColumn() const;
    bool IsOutlineCodeColumn() const;
    bool IsCustomDuration() const;
    void Refresh();
    void SetByte(int byte, UInt mixedBit, Long value);
    Long CheckValue(int byte, UInt mixedBit) const;
    Int DocumentDurationUnits() const;
    Int DocumentWorkUnits() const;
    bool FieldHasOwnUnits(UInt file, UInt field) const;
};
