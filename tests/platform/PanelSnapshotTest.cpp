// The text-attributes panel of its shipped layout, drawn by the headless platform and left as a
// PNG in the folder the tests run in, for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/View.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/DialogTestSupport.h"
#include "ui/control/cControl.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/font/cFontTbl.h"
#include "viewmodel/text/TInfoUtils.h"

using namespace VADIZ;
namespace fs = std::filesystem;

namespace {

// Loads the panel with bold, underlined, centred red text.
class Owner : public cPaneHelper {
public:
    bool HandleCommonViewModified(cCommonView*, ULong) override {
        ++modified;
        return true;
    }
    int modified = 0;
    bool HandleCommonViewSetup(cCommonView* view, ULong) override {
        if (auto* helper = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper())) {
            rTInfo t =
                Make_TInfo(cFontTbl::FontTbl_FontNum_From_LineNum(1), 18, 1 | 4, 0, 1, cZOVColor::darkRed);
            helper->Set_TInfo(t);
            loaded = true;
        }
        return true;
    }
    bool loaded = false;
};

class PanelSnapshot : public PlatformDialogTest {};

TEST_F(PanelSnapshot, TheTextAttributesPanelIsDrawnFromItsLayout) {
    // The installed fonts, so that the font popup lists them and shows the first.
    cFontTbl::FontTbl_Build();
    auto* owner = new Owner;
    auto dialog = MakeDialog(R"(<dialog><paneinfo id="1"><framesize width="440" height="250"/></paneinfo>
        <modal value="false"/><buttonview show="false"/>
        <textattributes><paneinfo id="500"><framesize width="400" height="214"/>
        <framelocation x="20" y="16"/></paneinfo></textattributes></dialog>)",
                             owner);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(owner->loaded);
    dialog->Show();
    const fs::path out = "platform-snapshots";
    fs::create_directories(out);
    const std::string file = (out / "TextAttributesPanel.png").string();
    ASSERT_TRUE(mBackend.Snapshot(PlatformOf(*dialog), file));
    int width = 0, height = 0;
    const std::vector<uint32_t> pixels = mBackend.Pixels(PlatformOf(*dialog), &width, &height);
    ASSERT_GT(width, 0);
    // The example's sample text is dark red on white: some of its pixels are red.
    long red = 0;
    for (uint32_t p : pixels) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        red += r > 100 && g < 60 && b < 60;
    }
    EXPECT_GT(red, 20) << "see " << file;

    // A click on the platform's italic button reaches the panel's controller, not the dialog's.
    auto* panel = dynamic_cast<cCommonView*>(dialog->FindPaneByID(500));
    ASSERT_NE(panel, nullptr);
    auto* root = dynamic_cast<cView*>(panel->GetSubPanes().GetItem(1));
    ASSERT_NE(root, nullptr);
    auto* italic =
        dynamic_cast<cStandardControl*>(root->FindPaneByID(cCommonTextAttributesHelper::kItalicButton));
    ASSERT_NE(italic, nullptr);
    plat::View* view = ToPlatView(italic->GetControlRef());
    ASSERT_NE(view, nullptr);
    const plat::HIRect r = view->FrameInWindow();
    mBackend.Click(PlatformOf(*dialog), r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    mBackend.Then([] { plat::QuitApplicationEventLoop(); });
    plat::RunApplicationEventLoop();
    auto* helper = dynamic_cast<cCommonTextAttributesHelper*>(panel->GetPaneHelper());
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->mTInfo.style, Char(1 | 2 | 4));
    EXPECT_EQ(owner->modified, 1);
}

}  // namespace
