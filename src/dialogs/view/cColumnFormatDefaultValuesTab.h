// The Default values tab of the column format dialog (pane 1018): the value a new record gets in
// the column's field (none, a fixed text, the current date and/or time, or a serial number with
// a start and an increment) and whether the field's values are locked to it. It works on a copy
// of the field's default value and writes it on OK.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cColumnFormat;
class cDBDflVal;

class cColumnFormatDefaultValuesTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kLockCheck = 1019,
        kDefaultGroupBox = 1020,
        kNoneRadio = 1021,
        kTextRadio = 1022,
        kTextEdit = 1023,
        kDateTimeRadio = 1024,
        kDateTimePopUp = 1025,
        kSerialRadio = 1026,
        kStartSpin = 1028,
        kStartText = 1029,
        kIncrementText = 1030,
        kIncrementSpin = 1031,
        kKindGroup = 1902,
    };

    explicit cColumnFormatDefaultValuesTab(cColumnFormat* owner);
    ~cColumnFormatDefaultValuesTab() override;

    // Whether the kind's radio is enabled for a field type.
    static bool KindEnabled(Int kind, Int fieldType);
    void Apply();

    Long GetHelpIndex() override { return 0; }
    bool HandleCommonViewSetup(VADIZ::cCommonView*, ULong) override { return true; }
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* radio, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

    cDBDflVal* mDflVal = nullptr;  // owned
    cColumnFormat* mOwner = nullptr;

private:
    Int FieldType() const;
    void Refresh();
};
