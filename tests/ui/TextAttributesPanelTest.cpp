#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PanelTestSupport.h"
#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/except/cZOVException.h"
#include "core/text/cStr.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cComboBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/font/cFontTbl.h"
#include "viewmodel/text/TInfoUtils.h"

using namespace VADIZ;
using uitest::PanelContext;
using uitest::PanelDialog;
using uitest::Send;
using H = cCommonTextAttributesHelper;

namespace {

// The panel of the shipped layout, loaded with the record by its owner.
struct TextPanel {
    explicit TextPanel(const rTInfo& record, bool showAlignment = true)
        : info(record), dialog("textattributes", [this, showAlignment](cPaneHelper* h) {
              auto* helper = dynamic_cast<H*>(h);
              ASSERT_NE(helper, nullptr);
              helper->Set_TInfo(info);
              helper->mShowAlignment = showAlignment;
              helper->ValidateHelperParent();
          }) {}
    H* helper() const { return dialog.Helper<H>(); }
    template <class T>
    T* Find(ULong id) const {
        return dialog.Find<T>(id);
    }
    // Before the dialog: the owner loads it while the dialog is made.
    rTInfo info;
    PanelDialog dialog;
};

// The font table with three fonts of known numbers, for the length of a test.
struct ThreeFonts {
    ThreeFonts() {
        cFontTbl::FontTbl_Build();
        cFontTbl* table = cFontTbl::FontTbl();
        if (table) table->Disp_Lines();
        for (Int font : {30, 20, 10}) {
            const std::string text = "Font " + std::to_string(font);
            const cStr name(text.c_str());
            cFontTbl::FontTbl_Add_Font(font, &name);
        }
    }
    ~ThreeFonts() { cFontTbl::FontTbl_Build(); }
};

}  // namespace

TEST(TextAttributesPanel, IsBuiltFromItsShippedLayoutAndLoadedByItsOwner) {
    ThreeFonts fonts;
    rTInfo record = Make_TInfo(20, 14, 1 | 4, 0, 2, cZOVColor::red);
    record.lineSpacing = -1;
    TextPanel p(record);
    ASSERT_NE(p.helper(), nullptr);
    EXPECT_EQ(p.dialog.owner->setups, 1);
    EXPECT_EQ(p.helper()->mTInfo, record);

    auto* font = p.Find<cPopUpMenu>(H::kFontPopUp);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetStringCount(), 3);
    EXPECT_EQ(font->GetString(2), L"Font 20");
    // Each name is drawn in its own font: the font of its table line.
    for (const auto& [line, number] : {std::pair{1, 30}, std::pair{2, 20}, std::pair{3, 10}}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(font->GetString(line), L"Font " + std::to_wstring(number));
        EXPECT_EQ(uitest::ItemFontOf(font, line), number);
    }
    EXPECT_EQ(font->GetControlValue(), 2);
    std::wstring size;
    p.Find<cComboBox>(H::kSizeCombo)->GetDescriptor(size);
    EXPECT_EQ(size, L"14");
    struct Case {
        ULong id;
        Long value;
    } buttons[] = {{H::kBoldButton, 2}, {H::kItalicButton, 8}, {H::kUnderlineButton, 2}};
    for (const Case& c : buttons) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(p.Find<cPushButton>(c.id)->GetControlValue(), c.value);
    }
    for (ULong hidden : {H::kStyle8Button, H::kStyle16Button})
        EXPECT_FALSE(p.Find<cPushButton>(hidden)->IsVisible());
    EXPECT_EQ(p.Find<cColorPopUp>(H::kColorPopUp)->GetColor(), cZOVColor::red);
    EXPECT_EQ(p.Find<cPopUpMenu>(H::kSpacingPopUp)->GetControlValue(), 2);
    EXPECT_FALSE(p.Find<cSpinBox>(H::kSpacingSpin)->IsVisible());
    EXPECT_EQ(p.Find<cControlGroup>(H::kHorizGroup)->GetControlValue(), Long(H::kHorizCenter));
    EXPECT_EQ(p.Find<cControlGroup>(H::kVertGroup)->GetControlValue(), Long(H::kVertBottom));
}

TEST(TextAttributesPanel, AMixedRecordShowsNoChoicesAndDrawsEightPointBlackOnWhite) {
    TextPanel p(NIL_TInfo());
    ASSERT_NE(p.helper(), nullptr);
    EXPECT_EQ(p.Find<cPopUpMenu>(H::kFontPopUp)->GetControlValue(), 0);
    std::wstring size = L"x";
    p.Find<cComboBox>(H::kSizeCombo)->GetDescriptor(size);
    EXPECT_EQ(size, L"");
    for (ULong id : {H::kBoldButton, H::kItalicButton, H::kUnderlineButton})
        EXPECT_EQ(p.Find<cPushButton>(id)->GetControlValue(), cStandardControl::kValueOff) << id;
    for (ULong id : {H::kHorizGroup, H::kVertGroup}) {
        const Long value = p.Find<cControlGroup>(id)->GetControlValue();
        EXPECT_TRUE(value != Long(H::kHorizLeft) && value != Long(H::kHorizCenter) &&
                    value != Long(H::kHorizRight) && value != Long(H::kVertTop) &&
                    value != Long(H::kVertMiddle) && value != Long(H::kVertBottom))
            << id;
    }
    PanelContext dc;
    ASSERT_TRUE(p.dialog.Draw(p.Find<cCustomControl>(H::kExample), dc));
    const auto fills = dc.Of("fill");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].colour.red, 1.0);
    const auto texts = dc.Of("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "The quick brown fox") << "dialog string 12000";
    EXPECT_EQ(texts[0].font.size, 8);
    EXPECT_EQ(texts[0].font.font, 1);
    EXPECT_EQ(texts[0].font.style, 0);
    EXPECT_EQ(texts[0].font.color, cZOVColor::black);
    EXPECT_EQ(p.helper()->mSampleText, L"The quick brown fox");
    EXPECT_EQ(p.helper()->mTInfo, NIL_TInfo()) << "drawing changes nothing of the record";
}

TEST(TextAttributesPanel, WhiteTextIsDrawnOnBlack) {
    TextPanel p(Make_TInfo(0, 12, 0, -1, 0, cZOVColor::white));
    PanelContext dc;
    ASSERT_TRUE(p.dialog.Draw(p.Find<cCustomControl>(H::kExample), dc));
    const auto fills = dc.Of("fill");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].colour.red, 0.0);
    EXPECT_EQ(fills[0].colour.green, 0.0);
    EXPECT_EQ(dc.Of("text").at(0).font.color, cZOVColor::white);
}

TEST(TextAttributesPanel, ASizeBelowOneIsRefusedRestoredAndStillReported) {
    ScriptedPrompts prompts;
    TextPanel p(Make_TInfo(0, 12, 0, -1, 0, cZOVColor::black));
    auto* combo = p.Find<cComboBox>(H::kSizeCombo);
    ASSERT_NE(combo, nullptr);
    struct Case {
        const wchar_t* typed;
        Int stored;
        const wchar_t* shown;
        bool refused;
    } cases[] = {
        {L"0", 12, L"12", true}, {L"-3", 12, L"12", true},          {L"18", 18, L"18", false},
        {L"", 18, L"", false},   {L"99999", MaxI, L"99999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "typed '" << std::string(c.typed, c.typed + wcslen(c.typed)) << "'");
        prompts.shown.clear();
        const int before = p.dialog.owner->modified;
        combo->SetDescriptor(std::wstring(c.typed));
        EXPECT_TRUE(p.helper()->HandleComboBoxModified(combo, H::kSizeCombo));
        EXPECT_EQ(p.helper()->mTInfo.size, c.stored);
        std::wstring shown;
        combo->GetDescriptor(shown);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(prompts.shown.size(), c.refused ? 1u : 0u);
        if (c.refused && !prompts.shown.empty()) {
            EXPECT_NE(prompts.shown[0].find("1 point or more"), std::string::npos) << prompts.shown[0];
        }
        EXPECT_EQ(p.dialog.owner->modified, before + 1);
    }
}

TEST(TextAttributesPanel, CustomSpacingShowsTheSpinBoxWithOneAndSingleHidesIt) {
    TextPanel p(Make_TInfo(0, 12, 0, -1, 0, cZOVColor::black));
    auto* spacing = p.Find<cPopUpMenu>(H::kSpacingPopUp);
    auto* spin = p.Find<cSpinBox>(H::kSpacingSpin);
    ASSERT_TRUE(spacing && spin);
    EXPECT_FALSE(spin->IsVisible());
    spacing->SetControlValue(4);
    EXPECT_TRUE(p.helper()->HandlePopUpMenuClick(spacing, H::kSpacingPopUp));
    EXPECT_EQ(p.helper()->mTInfo.lineSpacing, 1);
    EXPECT_TRUE(spin->IsVisible());
    EXPECT_EQ(spin->GetInteger(), 1);
    spin->SetInteger(6);
    EXPECT_TRUE(p.helper()->HandleSpinBoxModified(spin, H::kSpacingSpin));
    EXPECT_EQ(p.helper()->mTInfo.lineSpacing, 6);
    // A spacing of 0 or less is a fixed spacing, not a custom one: the layout's format keeps the
    // custom value at 1 or more.
    spin->SetInteger(0);
    p.helper()->HandleSpinBoxModified(spin, H::kSpacingSpin);
    EXPECT_EQ(p.helper()->mTInfo.lineSpacing, 1);
    spacing->SetControlValue(1);
    EXPECT_TRUE(p.helper()->HandlePopUpMenuClick(spacing, H::kSpacingPopUp));
    EXPECT_EQ(p.helper()->mTInfo.lineSpacing, 0);
    EXPECT_FALSE(spin->IsVisible());
}

TEST(TextAttributesPanel, StyleButtonsAndAlignmentGroupsWriteTheirFields) {
    TextPanel p(NIL_TInfo());
    auto* italic = p.Find<cPushButton>(H::kItalicButton);
    ASSERT_NE(italic, nullptr);
    // A stay-down button turns itself on at the click.
    EXPECT_TRUE(Send(italic, kMsgClick));
    EXPECT_EQ(p.helper()->mTInfo.style & 2, 2);
    EXPECT_TRUE(Send(italic, kMsgClick));
    EXPECT_EQ(p.helper()->mTInfo.style & 2, 0);
    auto* horiz = p.Find<cControlGroup>(H::kHorizGroup);
    horiz->SetControlValue(Long(H::kHorizLeft));
    EXPECT_TRUE(p.helper()->HandleControlGroupClick(horiz, H::kHorizGroup));
    EXPECT_EQ(p.helper()->mTInfo.hAlign, -1);
    auto* vert = p.Find<cControlGroup>(H::kVertGroup);
    vert->SetControlValue(Long(H::kVertMiddle));
    EXPECT_TRUE(p.helper()->HandleControlGroupClick(vert, H::kVertGroup));
    EXPECT_EQ(p.helper()->mTInfo.vAlign, 1);
    vert->SetControlValue(Long(H::kBoldButton));
    EXPECT_FALSE(p.helper()->HandleControlGroupClick(vert, H::kVertGroup)) << "no member of the group";
    EXPECT_EQ(p.helper()->mTInfo.vAlign, 1);
    EXPECT_EQ(p.dialog.owner->modified, 4);
}

TEST(TextAttributesPanel, WithoutAlignmentNeitherGroupIsVisibleAndVerticalMayBeDisabled) {
    TextPanel hidden(Default_TInfo(), false);
    EXPECT_FALSE(hidden.Find<cControlGroup>(H::kHorizGroup)->IsVisible());
    EXPECT_FALSE(hidden.Find<cControlGroup>(H::kVertGroup)->IsVisible());
    TextPanel shown(Default_TInfo());
    EXPECT_TRUE(shown.Find<cControlGroup>(H::kHorizGroup)->IsVisible());
    shown.helper()->mDisableVerticalAlignment = true;
    shown.helper()->ValidateHelperParent();
    EXPECT_FALSE(shown.Find<cControlGroup>(H::kVertGroup)->IsEnabled());
    EXPECT_TRUE(shown.Find<cControlGroup>(H::kHorizGroup)->IsEnabled());
}

namespace {

// The application's resources replaced by a text-attributes layout of the given panes.
struct TextLayout {
    explicit TextLayout(const std::string& panes) {
        saved = wUApp;
        wUApp = &app;
        auto res = std::make_unique<cMemAppResources>();
        const std::string layout = R"(<resource type="commonview" id="10048" version="1"><view>
            <paneinfo id="11001"><framesize width="100" height="100"/></paneinfo>)" +
                                   panes + "</view></resource>";
        res->AddResource(2003, 10048, layout.data(), Long(layout.size()));
        app.UApp_Set_Resources(std::move(res));
    }
    ~TextLayout() { wUApp = saved; }
    cUApp* saved = nullptr;
    cUApp app;
};

}  // namespace

TEST(TextAttributesPanel, AFontPopUpMissingOrOfTheWrongClassEndsTheDialogsCreation) {
    for (const char* panes : {R"(<pushbutton><paneinfo id="11006"/></pushbutton>)",
                              R"(<popupmenu><paneinfo id="11037"/></popupmenu>)"}) {
        SCOPED_TRACE(panes);
        TextLayout resources(panes);
        try {
            PanelDialog p("textattributes");
            ADD_FAILURE() << "no exception";
        } catch (const cZOVException& e) {
            EXPECT_EQ(e.Message(),
                      "cCommonTextAttributesHelper::HandlePreSetup: m11003PopUpMenu control is NULL");
            EXPECT_EQ(e.SourceName(), "UI/Framework/CommonTextAttributes");
        }
    }
    // The other controls may be missing: their handlers do nothing.
    TextLayout resources(R"(<popupmenu><paneinfo id="11006"/></popupmenu>)");
    PanelDialog p("textattributes");
    ASSERT_NE(p.Helper<H>(), nullptr);
    p.Helper<H>()->ValidateHelperParent();
}
