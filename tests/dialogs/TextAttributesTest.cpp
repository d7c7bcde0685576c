// The text attributes dialog, headless: a record of the caller's with the alignment hidden, and
// the selection's mixed size sent on untouched through the font command's seam.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ViewDialogsFixture.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/format/cTextAttributes.h"
#include "shell/command/IShellDialogsHost.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "viewengine/font/cFontMgr.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

// Keeps what would go to the front view.
class TextAttrTest_FontMgr : public cFontMgr {
public:
    // The call stops here and is not passed to the base class, so no front view is needed. Both
    // lists grow by one entry per call, so sent[i] and modes[i] belong to the same send.
    void FontMgr_SendTInfo(const rTInfo& change, Int styleMode) override {
        sent.push_back(change);
        modes.push_back(styleMode);
    }
    std::vector<rTInfo> sent;
    std::vector<Int> modes;
};

class TextAttributesDialog : public viewdialogs::ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
        mFontMgrBefore = UApp_FontMgr();
        // The fixture takes its own reference to the former manager, so it outlives the swap below
        // whatever the setter does with it; TearDown gives that reference back.
        if (mFontMgrBefore) mFontMgrBefore->retain();
        fonts = new TextAttrTest_FontMgr;
        UApp_Set_FontMgr(fonts);
    }
    void TearDown() override {
        mBackend.ClearScript();
        // The former manager goes back in before the test's one is released, so the application is
        // not left with a pointer to a released object.
        UApp_Set_FontMgr(mFontMgrBefore);
        if (mFontMgrBefore) mFontMgrBefore->release();
        fonts->release();
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }
    // A target opens the dialog on that record with the given alignment flag. Without one the
    // dialog opens through the shell command's host, and the flag is not used.
    void RunText(rTInfo* target, bool alignment, const std::function<void(cTextAttributes&)>& steps,
                 ULong button) {
        bool ran = false;
        // The step is queued first because the dialog call below returns only once the dialog has
        // ended. A failed ASSERT leaves just this lambda, before the button is pressed.
        Then([&, button] {
            cTextAttributes* d = cTextAttributes::Shown();
            ASSERT_NE(d, nullptr);
            ASSERT_NE(d->mPanelHelper, nullptr) << "the panel at 1002";
            ran = true;
            steps(*d);
            Press(d->Window(), button);
        });
        if (target)
            cTextAttributes::Show(target, alignment);
        else
            ShellDialogs().ShowTextAttributes();
        mBackend.ClearScript();
        // Stays false when no dialog came up or its panel was missing, so a test whose steps never
        // ran cannot pass unnoticed.
        EXPECT_TRUE(ran);
    }

    TextAttrTest_FontMgr* fonts = nullptr;
    cFontMgr* mFontMgrBefore = nullptr;
};

TEST_F(TextAttributesDialog, ACallersRecordIsWrittenOnOkOnlyAndKeepsItsHiddenAlignment) {
    const rTInfo start = Make_TInfo(3, 11, 0, 1, 2, cZOVColor::black);
    for (ULong button : {kCancel, kOk}) {
        // Each round starts from a fresh copy, so the size 15 written by one button cannot hide
        // what the other does: Cancel must leave 11, OK must give 15.
        rTInfo record = start;
        RunText(
            &record, false,
            [](cTextAttributes& d) {
                EXPECT_FALSE(d.mPanelHelper->mShowAlignment);
                d.mPanelHelper->mTInfo.size = 15;
            },
            button);
        EXPECT_EQ(record.size, button == kOk ? 15 : 11);
        EXPECT_EQ(record.hAlign, 1);
        EXPECT_EQ(record.vAlign, 2);
    }
    EXPECT_TRUE(fonts->sent.empty());
}

TEST_F(TextAttributesDialog, TwoSizesShowMixedAndANewColourAloneIsSentToBoth) {
    ASSERT_TRUE(ShellDialog_Built(eShellDialog::kTextAttributes)) << "Format > Font is enabled by its dialog";
    fonts->FontMgr_Clear_TInfo();
    // Two texts that differ only in size, 9 and 12, are merged into the manager's record; the size
    // then reads NilI, while the values they share stay as they are.
    fonts->FontMgr_Set_TInfo(Make_TInfo(3, 9, 0, -1, 0, cZOVColor::black), nullptr);
    fonts->FontMgr_Set_TInfo(Make_TInfo(3, 12, 0, -1, 0, cZOVColor::black), nullptr);
    RunText(
        nullptr, true,
        [](cTextAttributes& d) {
            EXPECT_TRUE(d.mEditsSelection);
            EXPECT_EQ(d.mPanelHelper->mTInfo.size, NilI) << "the size shows mixed";
            d.mPanelHelper->mTInfo.color = cZOVColor::red;
        },
        kOk);
    ASSERT_EQ(fonts->sent.size(), 1u);
    EXPECT_EQ(fonts->sent[0].size, NilI) << "each text keeps its size";
    EXPECT_TRUE(fonts->sent[0].color == cZOVColor::red);
    EXPECT_EQ(fonts->modes[0], 1);
    RunText(
        nullptr, true, [](cTextAttributes& d) { d.mPanelHelper->mTInfo.size = 20; }, kCancel);
    // The count is still the 1 left by the OK run above; a send on Cancel would make it 2.
    EXPECT_EQ(fonts->sent.size(), 1u) << "Cancel sends nothing";
}

}  // namespace
