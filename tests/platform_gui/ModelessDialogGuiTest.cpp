// A modeless dialog over a document window in real windows of the GTK backend: text typed on
// the X server's keyboard after a click in the dialog's field goes into that field, and the
// document window hears none of it; a screenshot is left for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "ui/control/cControl.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

namespace {

using namespace plat;
using namespace VADIZ;

constexpr unsigned long kModelessGuiGrey = 0xEEEEEE;

const char* const kModelessGuiLayout = R"(<resource type="dialog" id="79" version="1"><dialog>
  <paneinfo id="1" descriptor="Modeless Test"><framesize width="280" height="100"/></paneinfo>
  <modal value="false"/>
  <edittext><paneinfo id="10"><framesize width="160" height="19"/><framelocation x="20" y="20"/></paneinfo></edittext>
</dialog></resource>)";

// Counts the keys and the text that reach the document window.
OSStatus CountModelessGuiDocumentKeys(EventHandlerCallRef, EventRef, void* data) {
    ++*static_cast<int*>(data);
    return noErr;
}

class ModelessDialogGui : public DialogGuiFixture {
protected:
    bool ShowDocument() {
        mDocument = CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                                    MakeRect(60, 80, 500, 360));
        static const EventTypeSpec kKeys[] = {{FOUR_CC("keyb"), 1}, {FOUR_CC("text"), 2}};
        InstallEventHandler(mDocument->Target(), CountModelessGuiDocumentKeys, 2, kKeys, &mDocumentKeys,
                            nullptr);
        SetWindowTitle(mDocument, u"Modeless Document");
        ShowWindow(mDocument);
        SelectWindow(mDocument);
        for (int i = 0; i < 300 && !mX.FindTopLevel("Modeless Document"); ++i) Pump(1);
        return mX.FindTopLevel("Modeless Document") != 0;
    }
    bool ShowDialog() {
        cResourceParser parser;
        const std::string xml = kModelessGuiLayout;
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
        mDialog->AttachPaneHelper(new cPaneHelper);
        mDialog->Create();
        mDialog->Show();
        Window* w = Dialog();
        MoveWindowStructure(w, 620, 120);
        const HIRect content = w->ContentBounds();
        for (int i = 0; i < 300 && !(mX.FindTopLevel("Modeless Test") &&
                                     mX.PixelAt(int(content.origin.x) + 4, int(content.origin.y) + 4) ==
                                         kModelessGuiGrey);
             ++i)
            Pump(1);
        return mX.FindTopLevel("Modeless Test") != 0;
    }
    Window* Dialog() const { return ToPlatWindow(mDialog->GetWindowRef()); }
    EditTextView* Field() const {
        auto* control = dynamic_cast<cStandardControl*>(mDialog->FindPaneByID(10));
        return control ? static_cast<EditTextView*>(ToPlatView(control->GetControlRef())) : nullptr;
    }

    Window* mDocument = nullptr;
    int mDocumentKeys = 0;
};

TEST_F(ModelessDialogGui, TypedTextGoesToTheDialogsFieldAndNotToTheDocument) {
    ASSERT_TRUE(ShowDocument()) << "the document window is not on the screen";
    ASSERT_TRUE(ShowDialog()) << "the dialog is not on the screen";
    EditTextView* field = Field();
    ASSERT_NE(field, nullptr);

    HIRect f = field->FrameInWindow();
    f.origin.x += Dialog()->ContentBounds().origin.x;
    f.origin.y += Dialog()->ContentBounds().origin.y;
    mX.Click(int(f.origin.x + 10), int(f.origin.y + f.size.height / 2));
    for (int i = 0; i < 100 && Dialog()->Focus() != field; ++i) DispatchOne();
    ASSERT_EQ(Dialog()->Focus(), field);
    EXPECT_EQ(KeyWindow(), Dialog());
    mX.Focus(mX.FindTopLevel("Modeless Test"));
    Pump(10);
    for (const char* key : {"a", "b", "c"}) mX.Key(key);
    for (int i = 0; i < 300 && field->Text() != u"abc"; ++i) DispatchOne();
    // Whatever else is still on its way comes in before the document is asked.
    for (int i = 0; i < 10; ++i) DispatchOne();
    EXPECT_EQ(field->Text(), u"abc");
    EXPECT_EQ(mDocumentKeys, 0);

    const HIRect content = Dialog()->ContentBounds();
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    EXPECT_GE(mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/modeless-dialog-keys.png",
                            int(content.origin.x), int(content.origin.y), int(content.size.width),
                            int(content.size.height)),
              2u);
}

// Keys typed while the mouse is held down in the field (a selection drag takes no keys) reach the
// field once the button is let go.
TEST_F(ModelessDialogGui, KeysTypedDuringADragInTheFieldReachIt) {
    ASSERT_TRUE(ShowDocument()) << "the document window is not on the screen";
    ASSERT_TRUE(ShowDialog()) << "the dialog is not on the screen";
    EditTextView* field = Field();
    ASSERT_NE(field, nullptr);
    HIRect f = field->FrameInWindow();
    f.origin.x += Dialog()->ContentBounds().origin.x;
    f.origin.y += Dialog()->ContentBounds().origin.y;
    const int x = int(f.origin.x + 10), y = int(f.origin.y + f.size.height / 2);
    mX.Click(x, y);
    for (int i = 0; i < 100 && Dialog()->Focus() != field; ++i) DispatchOne();
    ASSERT_EQ(Dialog()->Focus(), field);
    mX.Focus(mX.FindTopLevel("Modeless Test"));
    Pump(10);
    // All of it is on its way before the press is dispatched: the field's drag loop reads it.
    mX.Press(x, y);
    mX.Key("x");
    mX.Key("y");
    mX.Release(x + 20, y);
    for (int i = 0; i < 300 && field->Text() != u"xy"; ++i) DispatchOne();
    EXPECT_EQ(field->Text(), u"xy");
    EXPECT_EQ(mDocumentKeys, 0);
}

}  // namespace
