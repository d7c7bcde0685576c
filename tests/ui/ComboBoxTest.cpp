// The framework's combo box: its layout attributes and items written back, the check of its
// text when the focus leaves it (repaired or refused), and the messages its events become, on
// a window of the fake implementation.
#include <gtest/gtest.h>

#include <cwctype>

#include "RecordingControls.h"
#include "UITestSupport.h"
#include "core/xml/CXMLObject.h"
#include "ui/check/ICustomValidator.h"
#include "ui/control/cComboBox.h"

using namespace VADIZ;
using namespace uitest;

namespace {

// Corrects a text to capitals and accepts only capitals; counts the errors it shows.
class CapitalsValidator : public ICustomValidator {
public:
    // The count lives outside the validator because DisplayError is const and because the combo
    // box may drop the validator while the test still needs the number. The int must outlive the
    // validator.
    explicit CapitalsValidator(int* shown) : mShown(shown) {}
    std::wstring ValidateValue(const std::wstring& text) const override {
        std::wstring out = text;
        if (correct)
            for (wchar_t& c : out) c = wchar_t(std::towupper(c));
        return out;
    }
    bool IsValidValue(const std::wstring& text) const override {
        // Only lower-case letters are refused, so digits, spaces and an empty text pass.
        for (wchar_t c : text)
            if (std::iswlower(c)) return false;
        return true;
    }
    bool IsValidCharacter(int) const override { return true; }
    void DisplayError(cFormatChecker::ErrorType) const override { ++*mShown; }
    bool correct = true;

private:
    int* mShown;
};

// Supplies the validator to the combo box through message 78.
class ComboHelper : public RecordingHelper {
public:
    using RecordingHelper::RecordingHelper;
    bool HandleComboBoxSetupCustomValidator(cComboBox*, ULong, ICustomValidator** out) override {
        *out = validator = new CapitalsValidator(&shown);
        return true;
    }
    // Returning true means the helper has dealt with the click, and the combo box then reports no
    // modification.
    bool HandleComboBoxClick(cComboBox*, ULong) override { return takeClick; }
    int shown = 0;
    bool takeClick = false;
    CapitalsValidator* validator = nullptr;
};

class ComboFactory : public RecordingFactory {
public:
    // A real combo box, so that its own reading, checking and message code is what runs.
    cComboBox* CreateComboBoxControl() const override { return new cComboBox; }
};

class ComboBox : public testing::Test {
protected:
    void SetUp() override {
        helper = new ComboHelper(&win.log, "w");
        // Deleted before the pointer is overwritten, which would otherwise leak the helper the
        // window came with. The new one writes to the same log under the same "w" prefix.
        delete win.helper;
        win.helper = helper;
        win.window.AttachPaneHelper(helper);
    }
    cComboBox* Load(const std::string& children) {
        win.Load("<combobox><paneinfo id=\"7\"><framesize width=\"120\" height=\"19\"/></paneinfo>" +
                 children + "</combobox>");
        return win.Find<cComboBox>(7);
    }
    ComboFactory factory;
    ControlWindow win;
    ComboHelper* helper = nullptr;
};

}  // namespace

TEST_F(ComboBox, AttributesAndItemsAreWrittenBackOnlyWhenNotDefault) {
    cComboBox* box =
        Load("<wantenter value=\"true\"/><wanttab value=\"1\"/><autocorrect value=\"false\"/>"
             "<strings><string>One</string><string id=\"40\">Two</string><string>Three</string></strings>");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->mWantEnter);
    EXPECT_FALSE(box->mWantEscape);
    EXPECT_TRUE(box->mWantTab);
    EXPECT_FALSE(box->mAutoCorrect);
    // An item without an id takes the one after the item before it, so "Three" follows 40 as 41.
    // The first has none before it and starts at the pane id times 1000, 7000.
    EXPECT_EQ(box->GetLayoutItems(), (cLayoutItems{{7000, L"One"}, {40, L"Two"}, {41, L"Three"}}));

    cResourceParser parser;
    std::unique_ptr<XML::CXMLObject> out(XML::CXMLGenericObject::CreateInstance(std::string("combobox")));
    box->WriteAttributes(parser, *out);
    EXPECT_NE(out->FindEmbeddedChild(std::string("wantenter"), false), nullptr);
    EXPECT_EQ(out->FindEmbeddedChild(std::string("wantescape"), false), nullptr);
    // Auto-correct is on by default, so here it is false that must be written.
    EXPECT_NE(out->FindEmbeddedChild(std::string("autocorrect"), false), nullptr);
    const XML::CXMLObject* strings = out->FindEmbeddedChild(std::string("strings"), false);
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ(strings->GetObjects().size(), 3u);

    cComboBox back;
    back.ReadAttributes(parser, *out);
    // Ids are compared along with the texts, so the derived 7000 and 41 must survive the round
    // trip too.
    EXPECT_EQ(back.GetLayoutItems(), box->GetLayoutItems());
    EXPECT_EQ(back.mWantEnter, true);
    EXPECT_EQ(back.mAutoCorrect, false);
}

// Leaving the field: a text the validator can repair is repaired and reported (79, then 74);
// without auto-correct the error shows, the focus is taken back and the window refuses to move
// it; with checking off nothing is sent.
TEST_F(ComboBox, LeavingTheFieldRepairsOrRefusesTheText) {
    // Accepted means that both messages were sent. With checking off it is false although nothing
    // was refused: no error shows and the focus may still move.
    struct Case {
        const char* what;
        bool autoCorrect;
        bool checking;
        const wchar_t* typed;
        const wchar_t* shown;
        bool accepted;
        int errors;
    } cases[] = {
        {"a valid text", true, true, L"ABC", L"ABC", true, 0},
        {"repaired", true, true, L"abc", L"ABC", true, 0},
        {"refused without auto-correct", false, true, L"abc", L"abc", false, 1},
        {"checking off", false, false, L"abc", L"abc", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A window and helper for each case, so the error count starts at 0 and a refused focus
        // change does not reach the next case.
        ControlWindow w;
        auto* h = new ComboHelper(&w.log, "w");
        delete w.helper;
        w.helper = h;
        w.window.AttachPaneHelper(h);
        w.Load(
            std::string("<combobox><paneinfo id=\"7\"><framesize width=\"120\" height=\"19\"/></paneinfo>") +
            (c.autoCorrect ? "" : "<autocorrect value=\"false\"/>") + "</combobox>");
        auto* box = w.Find<cComboBox>(7);
        ASSERT_NE(box, nullptr);
        box->FindCustomValidator();
        ASSERT_NE(box->GetCustomValidator(), nullptr);
        // The raw call puts the text in as if typed. SetDescriptor would correct "abc" to "ABC" at
        // once and leave nothing to repair.
        box->RawSetDescriptor(c.typed);
        w.log.clear();
        // Set to true first, so that a false afterwards can only come from the refusal.
        w.window.SetAllowFocusChange(true);
        // A static switch shared by all format checkers, so it is turned on again straight after
        // the event, before any check.
        cFormatChecker::mEnabled = c.checking;
        box->HandleEvent(box, kMsgLoseFocus, 7, nullptr);
        cFormatChecker::mEnabled = true;
        std::wstring shown;
        box->RawGetDescriptor(shown);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(h->shown, c.errors);
        EXPECT_EQ(w.Sent(kMsgComboBoxModified).size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(w.Sent(kMsgComboBoxLoseFocus).size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(w.window.GetAllowFocusChange(), c.accepted || !c.checking);
        if (c.accepted) {
            // Modified comes before focus lost.
            ASSERT_EQ(w.log.size(), 2u);
            EXPECT_EQ(w.log[0], "w:79:7");
            EXPECT_EQ(w.log[1], "w:74:7");
        }
    }
}

TEST_F(ComboBox, AChoiceIsAModificationUnlessTheClickIsTaken) {
    cComboBox* box = Load("");
    ASSERT_NE(box, nullptr);
    // A click is announced either way. When the helper takes it, no modification follows and
    // HandleEvent returns false.
    for (bool take : {false, true}) {
        SCOPED_TRACE(take ? "click taken" : "click not taken");
        helper->takeClick = take;
        win.log.clear();
        const bool handled = box->HandleEvent(box, kMsgClick, 7, nullptr);
        EXPECT_EQ(win.Sent(kMsgComboBoxClick).size(), 1u);
        EXPECT_EQ(win.Sent(kMsgComboBoxModified).size(), take ? 0u : 1u);
        if (take) {
            EXPECT_FALSE(handled);
        }
    }
    // A null out marks events that are swallowed: HandleEvent returns true and the log stays
    // empty. For the others the whole log is compared, so a second message would fail the row.
    struct Case {
        MessageID in;
        const char* out;
    } cases[] = {
        {kMsgSetup, "w:75:7"},    {kMsgGainFocus, "w:73:7"},     {kMsgUnused38, "w:76:7"},
        {kMsgUnused39, "w:77:7"}, {kMsgLeftButtonDown, nullptr}, {kMsgTextProcessed, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.in));
        win.log.clear();
        const bool handled = box->HandleEvent(box, c.in, 7, nullptr);
        if (c.out) {
            EXPECT_EQ(win.log, std::vector<std::string>{c.out});
        } else {
            EXPECT_TRUE(handled);
            EXPECT_TRUE(win.log.empty());
        }
    }
}

TEST_F(ComboBox, TheDescriptorIsCorrectedAndTheSelectionClamped) {
    cComboBox* box = Load("");
    ASSERT_NE(box, nullptr);
    // Fetched first, because this validator is what turns "abc" into "ABC" in the next step.
    box->FindCustomValidator();
    EXPECT_TRUE(box->SetDescriptor(std::wstring(L"abc")));
    std::wstring shown;
    box->RawGetDescriptor(shown);
    EXPECT_EQ(shown, L"ABC");
    std::wstring got;
    box->GetDescriptor(got);
    EXPECT_EQ(got, L"ABC");
    EXPECT_TRUE(box->SetSelection(-1, -1));
    // Starts at -5, a value no selection should give, so an output left unwritten shows up.
    Long start = -5, end = -5;
    box->RawGetSelection(start, end);
    // A selection of -1, -1 means the whole text, 0 to 3 for "ABC". An end past the text, such as
    // 99, is cut back to 3.
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    box->SetSelection(2, 99);
    box->RawGetSelection(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 3);
    box->SetAmbiguous();
    box->RawGetDescriptor(shown);
    EXPECT_EQ(shown, L"");
    // A second validator replaces the first (the leak checker sees the first one go).
    box->FindCustomValidator();
    // The helper makes a new validator for each request and remembers the latest, so equality
    // proves the box took the second one.
    EXPECT_EQ(box->GetCustomValidator(), helper->validator);
}
