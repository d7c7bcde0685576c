// The Setup tab of the column format dialog (pane 1004): the field's name, whether it shows in
// the activity information form, whether a custom schedule field is stored per bar or per
// activity, and the formula of a calculated column (edited on a copy the dialog keeps). Its Apply
// runs first on OK and may refuse, which keeps the dialog open.
#pragma once

#include "core/cTypes.h"
#include "core/text/cStr.h"
#include "ui/pane/cPaneHelper.h"

class cColumnFormat;
class cFld;

namespace VADIZ {
class cCheckBox;
class cEditText;
class cPushButton;
class cStaticText;
}  // namespace VADIZ

class cColumnFormatSetupTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kNameEdit = 1015,
        kInfoFormCheck = 1016,
        kStoredPerBarCheck = 2000,
        kUseDefaultButton = 2062,
        kDefaultNameEdit = 2064,
        kNameLabel = 2065,
        kFormulaButton = 2066,
    };

    explicit cColumnFormatSetupTab(cColumnFormat* owner);

    // The enabling rule of the information-form option for (target file, column file, field id).
    static bool ShowInInformationFormEnabled(UInt target, UInt file, UInt field);
    // The enabling rule of the stored-per-bar option.
    static bool StoredPerBarEnabled(UInt file, UInt field, Int dataType);
    // A name formulas can hold in brackets: not empty, no "[" or "]".
    static bool NameUsable(const cStr& name);

    bool isDisplayShowInInformationFormOption() const;
    void Launch_CalcSetup();
    cFld* Replace_Fld(UInt file, UInt field);
    // False keeps the dialog open.
    bool Apply();

    Long GetHelpIndex() override { return 0; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText*, ULong) override { return true; }

    cColumnFormat* mOwner = nullptr;
    VADIZ::cCheckBox* mShowininformationform_1016CheckBox = nullptr;
    VADIZ::cCheckBox* mStoredPerBarCheckBox = nullptr;
    VADIZ::cEditText* m1015EditText = nullptr;
    VADIZ::cEditText* mDefualtColumnNameEditText = nullptr;
    VADIZ::cPushButton* mPushButton_CalcSetup_2066 = nullptr;
    VADIZ::cPushButton* mUseDefaultPushButton = nullptr;
    VADIZ::cStaticText* mColumnNameStaticText = nullptr;
    cStr mColumnName;

private:
    void Alert(Long dialogString) const;
};
