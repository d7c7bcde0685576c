#include <gtest/gtest.h>

#include "core/color/cZOVColor.h"
#include "support/PlatformTestSupport.h"

namespace {

// Asks every panel once with no answer scripted; answers how many said yes.
int AskEveryPanel(plat::HeadlessBackend& b, std::string& path) {
    rFileDialogOptions o;
    RGBColor colour;
    return int(b.GetFile(o, nullptr, path)) + int(b.PutFile(o, path)) + int(b.ChooseFolder(o, path)) +
           int(b.PickColor(RGBColor{}, "Colour", &colour));
}

}  // namespace

using HeadlessPanelsTest = PlatformTest;

// In a test an unanswered panel is a fault of the test; in the program without a desktop it is
// a cancel, never the end of the process.
TEST_F(HeadlessPanelsTest, UnansweredPanelsFailTestsAndCancelInTheProgram) {
    struct Case {
        bool cancels;
        size_t starved;
    } cases[] = {{false, 4}, {true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cancels " << c.cancels);
        mStarved.clear();
        mExpectStarved = true;
        mBackend.SetCancelsUnansweredPanels(c.cancels);
        std::string path = "untouched";
        testing::internal::CaptureStderr();
        EXPECT_EQ(AskEveryPanel(mBackend, path), 0);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(path, "untouched");
        EXPECT_EQ(mStarved.size(), c.starved);
        if (c.cancels) {
            EXPECT_NE(log.find("the file panel has no answer; it is cancelled"), std::string::npos) << log;
        }
    }
}

// The panels still take their scripted answers when unanswered ones cancel.
TEST_F(HeadlessPanelsTest, ScriptedAnswersStillCount) {
    mBackend.SetCancelsUnansweredPanels(true);
    mBackend.AnswerFile(std::string("/tmp/plan.vpl"));
    mBackend.AnswerFile(std::nullopt);
    rFileDialogOptions o;
    std::string path;
    EXPECT_TRUE(mBackend.PutFile(o, path));
    EXPECT_EQ(path, "/tmp/plan.vpl");
    EXPECT_FALSE(mBackend.ChooseFolder(o, path));
    EXPECT_EQ(path, "/tmp/plan.vpl");
    EXPECT_TRUE(mStarved.empty());
}
