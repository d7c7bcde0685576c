// The framework's edit text: its layout attributes, the check of its text when the focus
// leaves it (with the format checker and with a controller's validator), typed values and the
// selection, on a window of the fake implementation.
#include <gtest/gtest.h>

#include <cwchar>

#include "RecordingControls.h"
#include "UITestSupport.h"
#include "core/xml/CXMLObject.h"
#include "ui/check/ICustomValidator.h"
#include "ui/control/cEditText.h"

using namespace VADIZ;
using namespace uitest;

namespace {

// Accepts every text but "bad"; counts the errors it is asked to show.
class PickyValidator : public ICustomValidator {
public:
    explicit PickyValidator(int* shown) : mShown(shown) {}
    std::wstring ValidateValue(const std::wstring& text) const override { return text; }
    bool IsValidValue(const std::wstring& text) const override { return text != L"bad"; }
    bool IsValidCharacter(int ch) const override { return ch != 'x'; }
    void DisplayError(cFormatChecker::ErrorType error) const override {
        ++*mShown;
        lastError = error;
    }
    mutable cFormatChecker::ErrorType lastError = cFormatChecker::E_NoError;

private:
    int* mShown;
};

// Supplies a validator to the field whose id it is told.
class ValidatorHelper : public RecordingHelper {
public:
    using RecordingHelper::RecordingHelper;
    bool HandleEditTextSetupCustomValidator(cEditText*, ULong id, ICustomValidator** out) override {
        if (id != supplyTo) return false;
        *out = validator = new PickyValidator(&shown);
        return true;
    }
    ULong supplyTo = 0;
    int shown = 0;
    PickyValidator* validator = nullptr;
};

const char* const kField =
    "<edittext><paneinfo id=\"5\"><framesize width=\"80\" height=\"17\"/></paneinfo>%s</edittext>";

std::string EditTextField(const std::string& children) {
    std::string s = kField;
    s.replace(s.find("%s"), 2, children);
    return s;
}

class EditText : public testing::Test {
protected:
    void SetUp() override { cFormatChecker::mEnabled = true; }
    void TearDown() override { cFormatChecker::mEnabled = true; }
    cEditText* Load(const std::string& children) {
        win.Load(EditTextField(children));
        return win.Find<cEditText>(5);
    }
    bool LoseFocus(cEditText* field) {
        win.window.SetAllowFocusChange(true);
        return field->HandleEvent(field, kMsgLoseFocus, 5, nullptr);
    }
    RecordingFactory factory;
    ControlWindow win;
};

TEST_F(EditText, FlagsAreReadAndWrittenOnlyWhenTheyDifferFromTheDefaults) {
    struct Case {
        const char* child;
        bool cEditText::*member;
        bool read;
    } cases[] = {
        {"<password value=\"true\"/>", &cEditText::mPassword, true},
        {"<thin value=\"1\"/>", &cEditText::mThin, true},
        {"<multiline value=\"true\"/>", &cEditText::mMultiline, true},
        {"<wantenter value=\"true\"/>", &cEditText::mWantEnter, true},
        {"<wantescape value=\"true\"/>", &cEditText::mWantEscape, true},
        {"<wanttab value=\"true\"/>", &cEditText::mWantTab, true},
        {"<autocorrect value=\"0\"/>", &cEditText::mAutoCorrect, false},
        {"<locked value=\"true\"/>", &cEditText::mLocked, true},
        // No valid value leaves the default.
        {"<locked value=\"yes\"/>", &cEditText::mLocked, false},
        {"<autocorrect/>", &cEditText::mAutoCorrect, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        ControlWindow w;
        w.Load(EditTextField(c.child));
        auto* field = w.Find<cEditText>(5);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->*c.member, c.read);
        XML::CXMLGenericObject parent("x");
        cResourceParser parser;
        field->WriteAttributes(parser, parent);
        const std::string child = c.child;
        const std::string name = child.substr(1, child.find_first_of(" /") - 1);
        const XML::CXMLObject* written = parent.FindEmbeddedChild(name, false);
        const bool isDefault = c.read == (name == "autocorrect");
        EXPECT_EQ(written != nullptr, !isDefault);
        if (written) {
            bool value = !c.read;
            EXPECT_TRUE(cResourceParser::GetChildBool(parent, name, value));
            EXPECT_EQ(value, c.read);
        }
    }
}

TEST_F(EditText, AnAcceptedTextIsReportedAsModifiedThenFocusLost) {
    cEditText* field = Load("");
    ASSERT_NE(field, nullptr);
    for (const wchar_t* text : {L"", L"same"}) {
        SCOPED_TRACE(testing::Message() << "text " << std::string(text, text + wcslen(text)));
        field->RawSetDescriptor(text);
        win.log.clear();
        LoseFocus(field);
        EXPECT_EQ(win.log, (std::vector<std::string>{"w:97:5", "w:94:5"}));
        EXPECT_TRUE(win.window.GetAllowFocusChange());
    }
}

TEST_F(EditText, AFloatFieldIsRewrittenWithTwoDecimals) {
    cEditText* field = Load("<format type=\"numeric\" numbertype=\"float\"/>");
    ASSERT_NE(field, nullptr);
    field->RawSetDescriptor(L"12");
    LoseFocus(field);
    std::wstring shown;
    field->RawGetDescriptor(shown);
    EXPECT_EQ(shown, L"12.00");
    EXPECT_EQ(win.Sent(kMsgEditTextModified).size(), 1u);
    EXPECT_EQ(field->GetFloat(), 12.0);
}

TEST_F(EditText, AnAlphaFieldDropsTwoWords) {
    cEditText* field = Load("<format type=\"alpha\" allowempty=\"true\"/>");
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->IsValidCharacter('a'));
    EXPECT_FALSE(field->IsValidCharacter('1'));
    field->RawSetDescriptor(L"New York");
    LoseFocus(field);
    std::wstring shown;
    field->RawGetDescriptor(shown);
    EXPECT_EQ(shown, L"");
    EXPECT_EQ(win.Sent(kMsgEditTextModified).size(), 1u);
}

// A validator's refusal: with auto-correct off the message shows, the focus is taken back and
// the window refuses the focus change; with it on, the last text the field was given returns.
TEST_F(EditText, AValidatorJudgesTheTextOnFocusLoss) {
    for (bool autoCorrect : {false, true}) {
        SCOPED_TRACE(autoCorrect ? "auto-correct" : "no auto-correct");
        ControlWindow w;
        auto* helper = new ValidatorHelper(&w.log, "w");
        helper->supplyTo = 5;
        delete w.helper;
        w.helper = helper;
        w.window.AttachPaneHelper(helper);
        w.Load(EditTextField(autoCorrect ? "" : "<autocorrect value=\"false\"/>"));
        auto* field = w.Find<cEditText>(5);
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(field->GetCustomValidator(), helper->validator);
        EXPECT_FALSE(field->IsValidCharacter('x'));
        field->SetDescriptor(L"good");
        field->RawSetDescriptor(L"bad");
        w.log.clear();
        w.window.SetAllowFocusChange(true);
        field->HandleEvent(field, kMsgLoseFocus, 5, nullptr);
        std::wstring shown;
        field->RawGetDescriptor(shown);
        EXPECT_TRUE(cFormatChecker::mEnabled);
        if (autoCorrect) {
            EXPECT_EQ(helper->shown, 0);
            EXPECT_EQ(shown, L"good");
            EXPECT_EQ(w.Sent(kMsgEditTextModified).size(), 1u);
            EXPECT_TRUE(w.window.GetAllowFocusChange());
        } else {
            EXPECT_EQ(helper->shown, 1);
            EXPECT_EQ(helper->validator->lastError, cFormatChecker::E_Invalid);
            EXPECT_EQ(shown, L"bad");
            EXPECT_TRUE(w.Sent(kMsgEditTextModified).empty());
            EXPECT_EQ(w.Sent(kMsgEditTextGainFocus).size(), 1u);
            EXPECT_FALSE(w.window.GetAllowFocusChange());
        }
    }
}

TEST_F(EditText, AControllerThatStoresNoValidatorLeavesTheChecker) {
    auto* helper = new ValidatorHelper(&win.log, "w");
    helper->supplyTo = 99;
    helper->handle.insert(kMsgEditTextSetupCustomValidator);
    delete win.helper;
    win.helper = helper;
    win.window.AttachPaneHelper(helper);
    cEditText* field = Load("<format type=\"alpha\"/>");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetCustomValidator(), nullptr);
    EXPECT_FALSE(field->IsValidCharacter('1'));
}

TEST_F(EditText, WhileCheckingIsOffFocusLossChecksNothing) {
    cEditText* field = Load("<format type=\"alpha\"/>");
    ASSERT_NE(field, nullptr);
    field->RawSetDescriptor(L"a1");
    cFormatChecker::mEnabled = false;
    EXPECT_FALSE(LoseFocus(field));
    EXPECT_TRUE(field->EnterDescriptor());
    std::wstring shown;
    field->RawGetDescriptor(shown);
    EXPECT_EQ(shown, L"a1");
    EXPECT_TRUE(win.Sent(kMsgEditTextModified).empty());
    EXPECT_TRUE(win.Sent(kMsgEditTextLoseFocus).empty());
}

TEST_F(EditText, MessagesBecomeTheEditTextsOwn) {
    cEditText* field = Load("");
    ASSERT_NE(field, nullptr);
    struct Case {
        MessageID in;
        const char* out;
    } cases[] = {
        {kMsgClick, "w:92:5"},         {kMsgSetup, "w:95:5"},        {kMsgGainFocus, "w:93:5"},
        {kMsgLeftButtonDown, nullptr}, {kMsgTextProcessed, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.in));
        win.log.clear();
        const bool handled = field->HandleEvent(field, c.in, 5, nullptr);
        if (c.out) {
            EXPECT_EQ(win.log, std::vector<std::string>{c.out});
        } else {
            EXPECT_TRUE(handled);
            EXPECT_TRUE(win.log.empty());
        }
    }
}

TEST_F(EditText, TypedValuesAndTheSelection) {
    cEditText* field = Load("");
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->SetInteger(42));
    EXPECT_EQ(field->GetInteger(), 42);
    EXPECT_TRUE(field->SetInteger(NilL));
    EXPECT_EQ(field->GetInteger(), NilL);
    field->SetInteger(7);
    EXPECT_TRUE(field->SetFloat(NilD));
    EXPECT_EQ(field->GetFloat(), NilD);
    field->SetDescriptor(L"not a number");
    EXPECT_EQ(field->GetFloat(), NilD);
    EXPECT_EQ(field->GetDate(), NilL);

    field->SetDescriptor(L"abcdef");
    EXPECT_TRUE(field->SetSelection(-1, -1));
    Long start = -5, end = -5;
    field->GetSelection(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);
    field->SetSelection(2, 4);
    EXPECT_EQ(field->GetSelection(), L"cd");
    field->SetSelection(L"XY");
    std::wstring shown;
    field->RawGetDescriptor(shown);
    EXPECT_EQ(shown, L"abXYef");
    // A range past the text is held to it.
    field->SetSelection(4, 99);
    EXPECT_EQ(field->GetSelection(), L"ef");
}

}  // namespace
