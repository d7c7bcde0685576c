// A combo box and a drawn line-size popup in a real window of the GTK backend: text typed on
// the X server's keyboard goes into the combo box's field, a press held on the popup opens its
// drawn menu over the window, and a screenshot of both is left for a person to look at.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "DialogGuiFixture.h"
#include "XServer.h"
#include "core/app/cUApp.h"
#include "core/text/cDialogStrings.h"
#include "platform/controls/EditTextView.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/cMacComboBox.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "ui/control/cEditText.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

namespace {

using namespace plat;
using namespace VADIZ;

constexpr unsigned long kGrey = 0xEEEEEE;

const char* const kLayout = R"(<resource type="dialog" id="78" version="1"><dialog>
  <paneinfo id="1" descriptor="Combo And Popup"><framesize width="320" height="190"/></paneinfo>
  <modal value="false"/>
  <combobox><paneinfo id="26"><framesize width="160" height="19"/><framelocation x="20" y="20"/></paneinfo>
    <strings><string>Alpha</string><string>Beta</string><string>Gamma</string></strings></combobox>
  <linesizepopup><paneinfo id="11"><framesize width="110" height="19"/><framelocation x="20" y="100"/></paneinfo></linesizepopup>
</dialog></resource>)";

// Counts the line-size choices.
class Choices : public cPaneHelper {
public:
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override {
        if (msg == kMsgLineSizePopUpClick) ++lineSizeClicks;
        return cPaneHelper::HandleEvent(source, msg, id, data);
    }
    int lineSizeClicks = 0;
};

class ComboAndPopUpGui : public DialogGuiFixture {
protected:
    // Takes the helper.
    bool Show(cPaneHelper* helper) {
        std::unique_ptr<cPaneHelper> owned(helper);
        cResourceParser parser;
        const std::string xml = kLayout;
        IXMLResource* object = parser.ReadBuffer(xml.data(), ULong(xml.size()), L"dialog");
        mDialog.reset(dynamic_cast<cDialogWindow*>(object));
        if (!mDialog) {
            delete object;
            return false;
        }
        auto* strings = new cDialogStrings;
        for (auto table : {cDialogStrings::kStrings, cDialogStrings::kTooltips, cDialogStrings::kBalloons})
            strings->AddTable(table);
        mDialog->SetDialogStrings(strings);
        mDialog->AttachPaneHelper(owned.release());
        mDialog->Create();
        mDialog->Show();
        Window* w = Platform();
        MoveWindowStructure(w, 120, 90);
        const HIRect content = w->ContentBounds();
        for (int i = 0;
             i < 300 && !(mX.FindTopLevel("Combo And Popup") &&
                          mX.PixelAt(int(content.origin.x) + 4, int(content.origin.y) + 4) == kGrey);
             ++i)
            Pump(1);
        return mX.FindTopLevel("Combo And Popup") != 0;
    }
    Window* Platform() const { return ToPlatWindow(mDialog->GetWindowRef()); }
    HIRect Global(ControlRef ref) const {
        View* v = ToPlatView(ref);
        if (!v) return HIRect{};
        HIRect r = v->FrameInWindow();
        r.origin.x += Platform()->ContentBounds().origin.x;
        r.origin.y += Platform()->ContentBounds().origin.y;
        return r;
    }
};

TEST_F(ComboAndPopUpGui, TypedTextInTheComboBoxAndAnOpenDrawnMenu) {
    auto* choices = new Choices;
    ASSERT_TRUE(Show(choices)) << "the dialog is not on the screen";
    auto* combo = dynamic_cast<cMacComboBox*>(mDialog->FindPaneByID(26));
    auto* popup = dynamic_cast<cLineSizePopUp*>(mDialog->FindPaneByID(11));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->GetPopUpPart(), nullptr);
    popup->SetLineSize(2);
    auto* field = static_cast<EditTextView*>(ToPlatView(combo->GetEditText()->GetControlRef()));
    ASSERT_NE(field, nullptr);

    // Typed on the server's keyboard into the field the click gave the focus.
    const HIRect f = Global(combo->GetEditText()->GetControlRef());
    mX.Click(int(f.origin.x + 10), int(f.origin.y + f.size.height / 2));
    for (int i = 0; i < 100 && Platform()->Focus() != field; ++i) DispatchOne();
    ASSERT_EQ(Platform()->Focus(), field);
    mX.Focus(mX.FindTopLevel("Combo And Popup"));
    Pump(10);
    for (const auto& [key, shift] : {std::pair{"h", true}, std::pair{"e", false}, std::pair{"l", false},
                                     std::pair{"l", false}, std::pair{"o", false}})
        mX.Key(key, false, shift);
    // The modeless dialog in front is the key window: the loop takes the keys to its field.
    for (int i = 0; i < 300 && field->Text() != u"Hello"; ++i) DispatchOne();
    EXPECT_EQ(field->Text(), u"Hello");
    std::wstring typed;
    combo->GetDescriptor(typed);
    EXPECT_EQ(typed, L"Hello");

    // A press held on the popup opens its menu; while the program tracks it, another connection
    // to the server takes the screenshot and lets go over the current item.
    const HIRect p = Global(popup->GetPopUpPart()->GetControlRef());
    const int px = int(p.origin.x + 30), py = int(p.origin.y + p.size.height / 2);
    const HIRect content = Platform()->ContentBounds();
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    const std::string shot = std::string(VANTREL_SCREENSHOT_DIR) + "/combo-and-popup-menu.png";
    std::atomic<bool> done{false};
    size_t colours = 0, menuDark = 0;
    std::thread watcher([&] {
        XServer x;
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        colours = x.Screenshot(shot, int(content.origin.x), int(content.origin.y), int(content.size.width),
                               int(content.size.height) + 60);
        // Below the button the menu's widths 2 to 6 are drawn as dark lines over the window.
        menuDark = x.DarkPixels(px, py + 10, 60, 80);
        x.Release(px, py);
        done = true;
    });
    mX.Press(px, py);
    for (int i = 0; i < 400 && !(done && choices->lineSizeClicks > 0); ++i) DispatchOne();
    watcher.join();
    EXPECT_GE(colours, 8u) << "the screenshot shows too few colours";
    EXPECT_GT(menuDark, 100u) << "no open menu was seen below the popup";
    EXPECT_EQ(choices->lineSizeClicks, 1);
    EXPECT_EQ(popup->GetLineSize(), 2);
}

}  // namespace
