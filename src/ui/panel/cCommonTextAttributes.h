// The text-attributes panel (element "textattributes"): font, size, style, colour, line spacing
// and the two alignments of one text-attributes record, with a sample drawn in them. A mixed
// value (the record's nil value) shows as no choice and stays until the user picks one.
#pragma once

#include <string>

#include "core/stream/rTInfo.h"
#include "ui/panel/cCommonView.h"

namespace VADIZ {

class cCommonTextAttributes : public cCommonView {
public:
    static constexpr Long kResourceID = 10048;

    static IXMLResource* CreateInstance();
    std::string GetXMLClass() const override { return "textattributes"; }
    cPaneHelper* CreateHelper() override;
    Long ResourceID() const override { return kResourceID; }
    virtual Long GetHelpIndex() const { return ResourceID(); }
};

class cCommonTextAttributesHelper : public cCommonViewHelper {
public:
    // Pane ids of the panel's layout.
    enum : ULong {
        kFontPopUp = 11006,
        kSizeCombo = 11016,
        kBoldButton = 11014,
        kItalicButton = 11008,
        kUnderlineButton = 11020,
        kStyle8Button = 11004,
        kStyle16Button = 11017,
        kColorPopUp = 11012,
        kSpacingPopUp = 11037,
        kSpacingSpin = 11035,
        kHorizGroup = 11030,
        kHorizRight = 11007,
        kHorizCenter = 11019,
        kHorizLeft = 11021,
        kVertGroup = 11031,
        kVertTop = 11011,
        kVertMiddle = 11015,
        kVertBottom = 11022,
        kExample = 11009,
    };
    // Dialog strings of the panel: the refusal of a size below 1, the default sample text.
    static constexpr Long kSizeRefusedString = 100;
    static constexpr Long kSampleTextString = 12000;

    cCommonTextAttributesHelper();

    // Takes the record to edit and shows it.
    void Set_TInfo(rTInfo& info);

    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) override;
    bool HandleComboBoxSetup(cComboBox* combo, ULong id) override;
    bool HandleComboBoxModified(cComboBox* combo, ULong id) override;
    bool HandlePushButtonSetup(cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(cPushButton* button, ULong id) override;
    bool HandleColorPopUpSetup(cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(cColorPopUp* popup, ULong id) override;
    bool HandleControlGroupSetup(cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(cControlGroup* group, ULong id) override;
    bool HandleSpinBoxSetup(cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(cSpinBox* spin, ULong id) override;
    bool HandleStaticTextSetup(cStaticText* text, ULong id) override;
    bool HandleCustomControlSetup(cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) override;

    rTInfo mTInfo;
    bool mShowAlignment = true;
    bool mDisableVerticalAlignment = false;
    // Empty: dialog string 12000 of the panel, taken at the first drawing.
    std::wstring mSampleText;

private:
    void FillFontPopUp();
    // Redraws the example and tells the owner, when the example is there to show the change.
    void Changed();
    Char StyleBit(ULong id) const;
    void ShowSize(cComboBox& combo) const;

    // The font popup keeps the member name its binding error reports.
    cPopUpMenu* m11003PopUpMenu = nullptr;
    cComboBox* mSizeCombo = nullptr;
    cPushButton* mStyleButtons[5] = {};
    cColorPopUp* mColorPopUp = nullptr;
    cPopUpMenu* mSpacingPopUp = nullptr;
    cSpinBox* mSpacingSpin = nullptr;
    cControlGroup* mHorizGroup = nullptr;
    cControlGroup* mVertGroup = nullptr;
    cCustomControl* mExample = nullptr;
    cStaticText* mLabels[4] = {};
};

}  // namespace VADIZ
