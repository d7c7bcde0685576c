/*
 * Drives the shell's message boxes against a scripted backend and checks the texts, buttons,
 * styles and answers that result. A test gives the backend its answer before the call and reads
 * the recorded alerts after it. Most expected texts are looked up in the shipped strings through
 * Text(), so those checks pin the item numbers and not the wording.
 */
#include <string>

#include "ShellTestSupport.h"
#include "core/app/IPromptHost.h"
#include "core/text/cStr.h"
#include "platform/core/Panels.h"
#include "shell/alerts/cQwikBox.h"

using namespace shelltest;

namespace {

class AlertsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        App();
    }
    std::string Text(Long collection, Long index) { return Utf8(cStr(collection, index, cStr::kXMLStrings)); }
};

}  // namespace

TEST_F(AlertsTest, ButtonSetsAndStylesReachThePlatformAlert) {
    // Titles are items of collection 801 in button order: set 2 must show 151, then 150. Set 9 has
    // no titles, yet its alert must still appear.
    const struct {
        Long butt, icon;
        std::vector<Long> titles;
        Int style;
    } cases[] = {
        {1, 1, {151}, 2},           {2, 2, {151, 150}, 0},      {3, 3, {148, 149}, 1},
        {4, 4, {147, 150, 146}, 1}, {5, 7, {148, 150, 149}, 3}, {9, 1, {}, 2},
    };
    size_t shown = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.butt);
        cQwikBox::QwikBox_SHOW(cStr("message"), c.butt, c.icon);
        // Counting up inside the check demands exactly one new alert per call, and stops the test
        // before back() could read an empty list.
        ASSERT_EQ(mBackend.Alerts().size(), ++shown);
        const plat::AlertRequest& a = mBackend.Alerts().back();
        EXPECT_EQ(a.style, c.style);
        ASSERT_EQ(a.buttons.size(), c.titles.size());
        for (size_t i = 0; i < c.titles.size(); ++i)
            EXPECT_EQ(Utf8(cStr(a.buttons[i].c_str())), Text(801, c.titles[i]));
        // The headline is the first line of the legacy list 128.
        EXPECT_EQ(Utf8(cStr(a.message.c_str())), "Vantrel Schedule");
    }
}

TEST_F(AlertsTest, TheCancelAlertAnswersWhetherTheUserCancelled) {
    // The backend counts buttons from 0, so answer 1 is the second button, which these calls
    // report as true.
    mBackend.AnswerAlert(0);
    EXPECT_FALSE(SHOW_CAN_ALERT(0, 500, 14));
    mBackend.AnswerAlert(1);
    EXPECT_TRUE(SHOW_CAN_ALERT(0, 500, 14));
    mBackend.AnswerAlert(1);
    EXPECT_TRUE(SHOW_STR_YESNO_ALERT(0, 801, 148, L"x"));
    // The prompt host numbers the buttons from 1.
    mBackend.AnswerAlert(1);
    EXPECT_EQ(PromptHost().QwikBox_SHOW_Variable(cStr("t"), cStr(""), 2, 1), 2);
    mBackend.AnswerAlert(0);
    EXPECT_FALSE(PromptHost().SHOW_CAN_ALERT(0, 500, 14));
}

TEST_F(AlertsTest, TheVariableGoesInAtTheFirstMarkOnly) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a ^ b ^ c", "a X b ^ c"},
        {"no mark", "no markX"},
        {"^", "X"},
    };
    // Without a mark the variable is joined to the end with no space: "no mark" becomes "no
    // markX".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cQwikBox::QwikBox_SHOW_Variable(cStr(c.text), cStr("X"), 1, 1);
        EXPECT_EQ(AlertText(mBackend.Alerts().size() - 1), std::string("Vantrel Schedule|") + c.expected);
    }
}

TEST_F(AlertsTest, SaveErrorsShowTheirTexts) {
    SHOW_SaveErr_ALERT(1);
    // Code 1 shows no box at all.
    EXPECT_TRUE(mBackend.Alerts().empty());
    const struct {
        Long error, k;
    } cases[] = {{13, 15}, {5, 19},  {6, 16}, {7, 17}, {8, 18},
                 {11, 21}, {12, 22}, {2, 15}, {0, 15}, {-3, 15}};
    // The message is item 14, the error's own item and the code: error 5 gives items 14 and 19,
    // then "[5]". Codes 2, 0 and -3 all end at item 15.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        SHOW_SaveErr_ALERT(c.error);
        EXPECT_EQ(AlertText(mBackend.Alerts().size() - 1), "Vantrel Schedule|" + Text(500, 14) + " " +
                                                               Text(500, c.k) + " [" +
                                                               std::to_string(c.error) + "]");
    }
    // Both sides above read the same strings, so a missing text would match itself; this rules
    // that out for item 14.
    EXPECT_FALSE(Text(500, 14).empty());
}

TEST_F(AlertsTest, DialogStringBoxesAnswerWhenTheirStringsAreMissing) {
    EXPECT_TRUE(cQwikBox::QwikBox_SHOW(Long(31999), 1, 1, 1, 0));
    EXPECT_FALSE(cQwikBox::QwikBox_SHOW_Variable(Long(31999), 1, L"v", 1, 1));
    EXPECT_FALSE(cQwikBox::Show(Long(31999), 1));
    EXPECT_TRUE(mBackend.Alerts().empty());
}

TEST_F(AlertsTest, FormattedTextsAreCutAt1023Characters) {
    const std::wstring longText(3000, L'x');
    cQwikBox::Show(L"%ls", longText.c_str());
    ASSERT_EQ(mBackend.Alerts().size(), 1u);
    // The limit applies to the finished text, here 3000 characters before the cut.
    EXPECT_EQ(mBackend.Alerts()[0].informative.size(), 1023u);
    cQwikBox::Show(L"%d of %ls", 3, L"four");
    EXPECT_EQ(AlertText(1), "Vantrel Schedule|3 of four");
}

TEST_F(AlertsTest, TheAutosaveReviewShowsTheCount) {
    // A count of 1 returns -1 without asking.
    EXPECT_EQ(cQwikBox::QwikBox_SHOW_AutoSave_Review(1), -1);
    EXPECT_TRUE(mBackend.Alerts().empty());
    mBackend.AnswerAlert(2);
    EXPECT_EQ(cQwikBox::QwikBox_SHOW_AutoSave_Review(2), 2);
    std::string headline = Text(801, 138);
    // Each replacement uses up the leftmost mark, so the count goes in first and item 89 of
    // collection 805 second.
    headline.replace(headline.find('^'), 1, "2");
    headline.replace(headline.find('^'), 1, Text(805, 89));
    EXPECT_EQ(AlertText(0), headline + "|" + Text(801, 139));
    EXPECT_EQ(mBackend.Alerts()[0].buttons.size(), 3u);
}

TEST_F(AlertsTest, TypingAlertsByCheckKind) {
    const struct {
        Long kind;
        Int code, last;
        Long index;
    } cases[] = {{0, 0, 0, 6},    {0, 3, 0, 8}, {0, 5, 0, 9}, {0, 6, 0, 10},
                 {0, NilI, 5, 9}, {2, 0, 0, 6}, {3, 0, 0, 8}};
    // With NilI as the code, last decides: NilI with last 5 gives item 9, as code 5 does.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.code);
        SHOW_TYPING_ALERT(c.kind, c.code, c.last, 0);
        EXPECT_EQ(AlertText(mBackend.Alerts().size() - 1), "Vantrel Schedule|" + Text(500, c.index));
    }
    const size_t before = mBackend.Alerts().size();
    SHOW_TYPING_ALERT(0, 7, 0, 0);
    SHOW_TYPING_ALERT(9, 0, 0, 0);
    EXPECT_EQ(mBackend.Alerts().size(), before);
    SHOW_TYPING_ALERT(1, 0, 0, 0);
    std::string limit = Text(500, 7);
    limit.replace(limit.find('^'), 1, "32000");
    // The two silent calls added nothing, so before is the index of the alert for kind 1.
    EXPECT_EQ(AlertText(before), "Vantrel Schedule|" + limit);
}

TEST_F(AlertsTest, ABoxAsksForAttentionWhenTheProgramIsNotInFront) {
    cQwikBox::QwikBox_SHOW(cStr("front"), 1, 1);
    EXPECT_EQ(mBackend.AttentionRequests(), 0);
    mBackend.SetFrontProcess(false);
    cQwikBox::QwikBox_SHOW(cStr("behind"), 1, 1);
    EXPECT_EQ(mBackend.AttentionRequests(), 1);
}
