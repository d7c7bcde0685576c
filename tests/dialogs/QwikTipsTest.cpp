/*
 * Checks tip boxes from resource to answer: which buttons show, what each click returns, when a
 * dismissal is stored and how the box grows with its message. The fixture swaps in its own
 * resources, dismissal store and screen, and puts shipped resources and the earlier hosts back
 * afterwards. Showing a tip blocks until its box closes, so a test first queues a script, which
 * copies the box's state into a plain record and then clicks. The assertions run on that record
 * once the box is gone. The last test also scans the source tree, so its table of tip ids has to
 * keep up with the code.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/app/IPromptHost.h"
#include "core/app/cUApp.h"
#include "core/appdata/IAppDataStore.h"
#include "core/platform/PlatformHosts.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cQwikTips.h"
#include "platform/core/View.h"
#include "shell/alerts/cShellPromptHost.h"
#include "storage/res/cFileAppResources.h"
#include "support/DialogTestSupport.h"
#include "support/LogCapture.h"
#include "ui/control/cCheckBox.h"
#include "ui/pane/cRect.h"
#include "ui/resource/cResourceManager.h"
#include "ui/tips/cQwikTipDismisTbl.h"
#include "ui/tips/cUIQwikTip.h"
#include "ui/window/cDialogWindow.h"

using VADIZ::cPane;
using VADIZ::cPoint;
using VADIZ::cSize;

namespace {

// The shipped resources with tips of the test's own added.
class QwikTipsTest_Resources : public cFileAppResources {
public:
    // Buttons and message go into the XML as they are, so they must not hold characters such as &
    // or <. The size passed is the length of the text without its closing null.
    void AddTip(Int id, const std::string& buttons, const std::string& message) {
        const std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><resource type=\"qwiktip\" id=\"" +
            std::to_string(id) + "\" version=\"1\"><qwiktip iconid=\"1\" bitmapid=\"0\" " + "buttontype=\"" +
            buttons + "\"><title>Test tip</title><message>" + message + "</message></qwiktip></resource>";
        AddResource(kTipType, id, xml.data(), Long(xml.size()));
    }
    // Added tips are looked up before the shipped files, so one with a shipped id would take its
    // place. GetResource must keep the same order, or the two could disagree about which resource
    // is meant.
    bool FindResource(Int type, Int id) override {
        return cMemAppResources::FindResource(type, id) || cFileAppResources::FindResource(type, id);
    }
    char* GetResource(Int type, Int id) override {
        if (cMemAppResources::FindResource(type, id)) return cMemAppResources::GetResource(type, id);
        return cFileAppResources::GetResource(type, id);
    }
    static constexpr Int kTipType = 2005;
};

class QwikTipsTest_Screen : public IScreenHost {
public:
    // The rectangles run top, left, bottom, right: 800 high and 1000 wide, with the second one
    // starting 24 lower. The width is what the widening test depends on, as 0.6 of it is 600.
    std::vector<ScreenDevice> Screens() override {
        return {ScreenDevice{Rect{0, 0, 800, 1000}, Rect{24, 0, 800, 1000}, true}};
    }
};

// What the box showed, read while it runs.
struct QwikTipsTest_Seen {
    // Stays false unless the script ran, which tells a box that never opened from one with wrong
    // contents.
    bool shown = false;
    bool cancelShown = false;
    std::wstring title;
    cSize window, pane, title1006;
    cPoint ok, cancel, check;
    Rect msgRect{0, 0, 0, 0};
    // The platform views of the message and the title, as drawn.
    plat::HIRect paneView, titleView;
    // The message area is painted pale yellow to its far corner.
    bool drawn = false;
};

// Tips shown on the headless backend with the shipped layout; dismissals go to a store of the
// test's own, and the screen is 1000 pixels wide.
class QwikTipsTest : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        // The earlier hosts are kept before they are replaced, since TearDown has to put them back
        // before mStore and mScreen are destroyed with the fixture.
        mOldStore = AppDataStoreHost_Get();
        AppDataStoreHost_Set(&mStore);
        mOldScreen = ScreenHost_Get();
        ScreenHost_Set(&mScreen);
        auto resources = std::make_unique<QwikTipsTest_Resources>();
        ASSERT_TRUE(resources->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        // The application takes ownership two lines on, so this plain pointer is kept for AddTip.
        // It is good only until TearDown sets other resources.
        mResources = resources.get();
        ASSERT_NE(wUApp, nullptr);
        wUApp->UApp_Set_Resources(std::move(resources));
    }
    void TearDown() override {
        auto shipped = std::make_unique<cFileAppResources>();
        EXPECT_TRUE(shipped->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        wUApp->UApp_Set_Resources(std::move(shipped));
        ScreenHost_Set(mOldScreen);
        AppDataStoreHost_Set(mOldStore);
        PlatformDialogTest::TearDown();
    }
    // Null when no box is up, so it is useful only from a step that runs while the tip is shown.
    static cPane* Pane(ULong id) {
        cQwikTips* box = cQwikTips::Shown();
        return box ? box->Window()->FindPaneByID(id) : nullptr;
    }
    static cPoint At(ULong id) { return Pane(id) ? Pane(id)->GetFrameLocation() : cPoint(); }
    // While the box runs: what it shows, then the clicks on the panes given, in order.
    void Script(QwikTipsTest_Seen& seen, std::vector<ULong> clicks) {
        // The record is held by reference and must outlive the Show call that follows, while the
        // clicks are copied. Everything is read before the first click, because a button click
        // closes the box and its panes go with it.
        mBackend.Then([this, &seen, clicks] {
            cQwikTips* box = cQwikTips::Shown();
            ASSERT_NE(box, nullptr);
            seen.shown = true;
            seen.cancelShown = Pane(cQwikTips::kCancelButton)->IsVisible();
            Pane(cQwikTips::kTitleText)->GetDescriptor(seen.title);
            seen.window = box->Window()->GetFrameSize();
            seen.pane = Pane(cQwikTips::kMsgPane)->GetFrameSize();
            seen.title1006 = Pane(cQwikTips::kTitleText)->GetFrameSize();
            seen.ok = At(cQwikTips::kOkButton);
            seen.cancel = At(cQwikTips::kCancelButton);
            seen.check = At(cQwikTips::kDontShowCheckBox);
            seen.msgRect = box->MsgRect();
            // A pane and its platform view hold separate frames. Both are recorded, so a pane that
            // grew while its view stayed small can be told apart.
            seen.paneView = ViewOf(*box->Window(), cQwikTips::kMsgPane)->Frame();
            seen.titleView = ViewOf(*box->Window(), cQwikTips::kTitleText)->Frame();
            int w = 0, h = 0;
            const std::vector<uint32_t> pixels = mBackend.Pixels(PlatformOf(*box->Window()), &w, &h);
            const plat::HIRect at = ViewOf(*box->Window(), cQwikTips::kMsgPane)->FrameInWindow();
            // The far corner of the message area, inside it: pale yellow.
            const int x = int(at.origin.x + at.size.width) - 3, y = int(at.origin.y + at.size.height) - 3;
            // The pixels lie row by row, w to a row. The bounds are tested first, so a corner past
            // the right or bottom edge counts as not drawn and is never used as an index. The mask
            // drops the top byte and compares the colour alone. A 340 wide area starting at x 20
            // would be sampled at x 357.
            seen.drawn = x < w && y < h && (pixels[size_t(y * w + x)] & 0xFFFFFF) == 0xFFFFC7;
            for (ULong id : clicks) ClickPane(*box->Window(), id);
        });
    }
    // Asks the dismissal table itself, not the box, so it also works after the box has closed.
    bool Dismissed(Int id) const { return cQwikTipDismisTbl::QwikTipDismisTbl_MsgID_In_Tbl(id, nullptr); }

    cMemAppDataStore mStore;
    QwikTipsTest_Screen mScreen;
    QwikTipsTest_Resources* mResources = nullptr;
    IAppDataStoreHost* mOldStore = nullptr;
    IScreenHost* mOldScreen = nullptr;
};

TEST_F(QwikTipsTest, TheCheckBoxAndOkDismissForGoodAndCancelStopsTheAction) {
    struct Case {
        const char* why;
        std::vector<ULong> clicks;
        bool goOn, dismissed;
    } cases[] = {
        {"OK goes on and shows the tip again", {cQwikTips::kOkButton}, true, false},
        {"Cancel stops", {cQwikTips::kCancelButton}, false, false},
        {"a checked box with Cancel dismisses nothing",
         {cQwikTips::kDontShowCheckBox, cQwikTips::kCancelButton},
         false,
         false},
        {"a checked box with OK dismisses the tip",
         {cQwikTips::kDontShowCheckBox, cQwikTips::kOkButton},
         true,
         true},
    };
    // Only the last case dismisses the tip, and the checks after the loop need that, so a case
    // added later belongs before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The stored record is removed first, so that no case starts with the tip already
        // dismissed; Show would then return without a box and the script would not run.
        mStore.DeleteAppData(cQwikTipDismisTbl::kFolder, cQwikTipDismisTbl::kKind,
                             cQwikTipDismisTbl::kRecord);
        QwikTipsTest_Seen seen;
        Script(seen, c.clicks);
        EXPECT_EQ(cQwikTips::Show(132), c.goOn);
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, L"Deleting rows");
        EXPECT_EQ(Dismissed(132), c.dismissed);
        EXPECT_EQ(cQwikTips::Shown(), nullptr);
    }
    // Dismissed, the tip answers "go on" at once: a box shown now would starve the loop.
    ASSERT_TRUE(Dismissed(132));
    // No script is queued here. A box that opened all the same would wait for input that never
    // comes, and mStarved would record it.
    EXPECT_TRUE(cQwikTips::Show(132));
    EXPECT_TRUE(mStarved.empty());
}

TEST_F(QwikTipsTest, OnlyAnOkCancelTipShowsCancel) {
    struct Case {
        Int id;
        bool cancel;
    } cases[] = {{132, true}, {101, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        QwikTipsTest_Seen seen;
        // OK is clicked with the check box left alone, so showing tip 132 here stores no
        // dismissal.
        Script(seen, {cQwikTips::kOkButton});
        EXPECT_TRUE(cQwikTips::Show(c.id));
        EXPECT_EQ(seen.cancelShown, c.cancel);
    }
}

TEST_F(QwikTipsTest, AMissingTipIsNotShownAndStopsTheAction) {
    // The capture has to exist before Show, as the message is logged during that call.
    testsupport::LogCapture log;
    // This is the same answer as Cancel, so a caller that asks before acting does not go on when
    // the tip cannot be read.
    EXPECT_FALSE(cQwikTips::Show(9999));
    EXPECT_TRUE(log.contains("mUIQwikTip is NULL, resource read failed"));
    EXPECT_EQ(cQwikTips::Shown(), nullptr);
}

TEST_F(QwikTipsTest, ALongMessageWidensTheBoxInStepsUntilSquareOrPastTheScreenShare) {
    std::string medium, huge;
    // The sentence has 33 characters, so this makes 1980 of them and the next loop 13200. The
    // first is meant to become about square before the width limit, the second to run into it.
    for (int i = 0; i < 60; ++i) medium += "Every word of this tip is shown. ";
    for (int i = 0; i < 400; ++i) huge += "Every word of this tip is shown. ";
    mResources->AddTip(9001, "ok", "A short tip.");
    mResources->AddTip(9002, "okcancel", medium);
    mResources->AddTip(9003, "okcancel", huge);
    // The sizes in the shipped layout. The short tip proves them first, since all later
    // expectations are these numbers plus the growth.
    const cSize window{380, 180}, pane{340, 64};

    QwikTipsTest_Seen shortTip;
    Script(shortTip, {cQwikTips::kOkButton});
    EXPECT_TRUE(cQwikTips::Show(9001));
    EXPECT_EQ(shortTip.window.width, window.width);
    EXPECT_EQ(shortTip.window.height, window.height);
    EXPECT_EQ(shortTip.pane.width, pane.width);
    EXPECT_EQ(shortTip.pane.height, pane.height);
    // The text sits 10 inside the pane on each side, so the 340 by 64 pane leaves it 320 by 44.
    EXPECT_EQ(shortTip.msgRect.left, 10);
    EXPECT_EQ(shortTip.msgRect.top, 10);

    for (Int id : {9002, 9003}) {
        SCOPED_TRACE(id);
        QwikTipsTest_Seen seen;
        Script(seen, {cQwikTips::kOkButton});
        EXPECT_TRUE(cQwikTips::Show(id));
        const Long width = seen.msgRect.right - seen.msgRect.left;
        const Long height = seen.msgRect.bottom - seen.msgRect.top;
        // Steps of 10 from the laid-out width, and the window, title and buttons follow.
        EXPECT_EQ((width - (pane.width - 20)) % 10, 0);
        // Growth is measured on the pane, so the two margins of 10 are added back to the text. A
        // text width of 610 gives dx = 610 + 20 - 340 = 290, and with it a window 670 wide.
        const Long dx = width + 20 - pane.width, dy = height + 20 - pane.height;
        EXPECT_GT(dx, 0);
        EXPECT_GT(dy, 0);
        EXPECT_EQ(seen.pane.width, pane.width + dx);
        EXPECT_EQ(seen.pane.height, pane.height + dy);
        EXPECT_EQ(seen.window.width, window.width + dx);
        EXPECT_EQ(seen.window.height, window.height + dy);
        EXPECT_EQ(seen.title1006.width, 340 + dx);
        // The views drawn follow the panes, so no text is cut.
        EXPECT_EQ(seen.paneView.size.width, seen.pane.width);
        EXPECT_EQ(seen.paneView.size.height, seen.pane.height);
        EXPECT_EQ(seen.titleView.size.width, seen.title1006.width);
        EXPECT_TRUE(seen.drawn);
        // Both buttons keep their distance from the right edge and so move by dx, while the check
        // box stays at x 20 and only moves down. With dx 290, OK lands at 578 and Cancel at 490.
        EXPECT_EQ(seen.ok.x, 288 + dx);
        EXPECT_EQ(seen.ok.y, 146 + dy);
        EXPECT_EQ(seen.cancel.x, 200 + dx);
        EXPECT_EQ(seen.check.x, 20);
        EXPECT_EQ(seen.check.y, 114 + dy);
        if (id == 9003) {
            // Still taller than wide, the widening stops at the first width past 0.6 of 1000.
            EXPECT_EQ(width, 610);
            EXPECT_GT(height, width);
        } else {
            // About square: as tall as wide or less, where 10 narrower it was taller.
            EXPECT_LE(height, width);
            // Stopping at 600 or less shows that the shape ended the widening, not the share of
            // the screen.
            EXPECT_LE(width, 600);
        }
    }
}

// The tip ids the source names: tip constants ("constexpr Long kSomeTip = 132;") and literal ids
// passed to the tips' calls.
std::set<Int> QwikTipsTest_IdsInSource() {
    // Gives -1 when no digit stands at the position, as in a call that passes a named constant.
    // More than five digits also give -1, which keeps std::stoi within range.
    const auto number = [](const std::string& text, size_t at) {
        size_t end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        return end > at && end - at <= 5 ? std::stoi(text.substr(at, end - at)) : -1;
    };
    std::set<Int> ids;
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(std::string(VANTREL_SOURCE_DIR) + "/src")) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            // The space or exclamation mark before "tip(" keeps longer names that merely end in
            // tip from matching. The search resumes one character on, so several calls in one line
            // are all counted.
            for (const char* call : {"QwikTips_Show(", "ShowTip(", " tip(", "!tip("})
                for (size_t at = line.find(call); at != std::string::npos; at = line.find(call, at + 1))
                    if (const int id = number(line, at + std::strlen(call)); id >= 0) ids.insert(Int(id));
            // A line counts as a tip constant only if it has constexpr, a name starting with k,
            // and "Tip" ahead of the equals sign; tooltip constants are passed over. Matching is
            // by line, so the name and its number must stand together. For "constexpr Long
            // kSomeTip = 132;" the number is read three characters past the start of " = ".
            const size_t k = line.find(" k"), tip = line.find("Tip"), eq = line.find(" = ");
            if (line.find("constexpr") == std::string::npos || k == std::string::npos ||
                tip == std::string::npos || eq == std::string::npos || tip > eq ||
                line.find("ToolTip") != std::string::npos)
                continue;
            if (const int id = number(line, eq + 3); id >= 0) ids.insert(Int(id));
        }
    }
    return ids;
}

// The preferences' tip before a default document takes new fonts is shipped, with OK and Cancel.
TEST_F(QwikTipsTest, TheDefaultFontsTipIsShipped) {
    // The reader hands over a new object that the caller owns, so the unique_ptr frees it.
    std::unique_ptr<VADIZ::cUIQwikTip> tip(VADIZ::cResourceManager::ReadQwikTip(149));
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->mTitle.empty());
    EXPECT_FALSE(tip->mMessage.empty());
    EXPECT_EQ(tip->mButtonType, VADIZ::cUIQwikTip::kOkCancel);
}

// Every tip the program raises has its resource, and reaches the box through the prompt host.
TEST_F(QwikTipsTest, EveryTipTheProgramRaisesIsShownFromItsResource) {
    // Installed here and not in SetUp, because the end of this test needs the prompt host without
    // the dialogs.
    InstallDialogsHosts();
    const Int raised[] = {101, 132, 133, 134, 135, 136, 137, 138, 141, 142,
                          143, 144, 145, 146, 148, 149, 151, 152, 154};
    // The table is the source's tips, and 152 of the iCalendar export to come.
    std::set<Int> named = QwikTipsTest_IdsInSource();
    named.insert(152);
    // Comparing whole sets fails both ways: for a tip named in the source but not in the table,
    // and for a table entry that the source no longer names. A new tip therefore needs its id in
    // the table and a resource of its own.
    EXPECT_EQ(std::set<Int>(std::begin(raised), std::end(raised)), named);
    for (Int id : raised) {
        SCOPED_TRACE(id);
        std::unique_ptr<VADIZ::cUIQwikTip> tip(VADIZ::cResourceManager::ReadQwikTip(id));
        ASSERT_NE(tip, nullptr);
        EXPECT_FALSE(tip->mTitle.empty());
        EXPECT_FALSE(tip->mMessage.empty());
        QwikTipsTest_Seen seen;
        // With no clicks this step only records, and the box stays open for the next one. That
        // step reads cancelShown, so it has to be queued second.
        Script(seen, {});
        // Cancel where the tip offers it, else OK.
        mBackend.Then([this, &seen] {
            ClickPane(*cQwikTips::Shown()->Window(),
                      seen.cancelShown ? cQwikTips::kCancelButton : cQwikTips::kOkButton);
        });
        const bool goOn = cShellPromptHost::Shared().QwikTips_Show(id);
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, tip->mTitle);
        // Cancel was clicked wherever it was offered, so the host must answer false for those tips
        // and true for the ones with OK alone.
        EXPECT_EQ(goOn, !seen.cancelShown);
    }
    // Tip 132 offers Cancel and was answered with it in the loop, so the true that follows can
    // only come from passing the tip without a box.
    UninstallDialogsHosts();
    // Without the box every tip is passed, as the quiet callers expect.
    EXPECT_TRUE(cShellPromptHost::Shared().QwikTips_Show(132));
}

}  // namespace
