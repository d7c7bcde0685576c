// A modeless dialog over a document window on the headless backend: shown or clicked it takes
// the typed keys, Tab and Return for its focused field, the document hears none of them, and
// once it is closed the keys go back to the document. Floating windows that do not ask for keys
// never take them.
#include <gtest/gtest.h>

#include "platform/controls/EditTextView.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "support/DialogTestSupport.h"
#include "ui/window/cDialogWindow.h"

using namespace plat;
using namespace VADIZ;

namespace {

const char* const kModelessKeysDialog = R"(<dialog>
  <paneinfo id="1" descriptor="Modeless"><framesize width="260" height="120"/></paneinfo>
  <modal value="false"/>
  <edittext><paneinfo id="10"><framesize width="120" height="17"/><framelocation x="16" y="14"/></paneinfo></edittext>
  <edittext><paneinfo id="11"><framesize width="120" height="17"/><framelocation x="16" y="40"/></paneinfo></edittext>
</dialog>)";

// Counts the keys and the text that reach the document window or its views.
OSStatus CountDocumentKeys(EventHandlerCallRef, EventRef, void* data) {
    ++*static_cast<int*>(data);
    return noErr;
}

class ModelessDialogKeys : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        document = CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                                   MakeRect(40, 60, 600, 400));
        static const EventTypeSpec kKeys[] = {{FOUR_CC("keyb"), 1}, {FOUR_CC("text"), 2}};
        InstallEventHandler(document->Target(), CountDocumentKeys, 2, kKeys, &documentKeys, nullptr);
        ShowWindow(document);
        SelectWindow(document);
        ASSERT_EQ(KeyWindow(), document);
        controller = new DialogRecorder;
        dialog = MakeDialog(kModelessKeysDialog, controller);
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override {
        dialog.reset();
        PlatformDialogTest::TearDown();
    }
    Window* Dialog() const { return PlatformOf(*dialog); }
    EditTextView* Field(ULong id) { return static_cast<EditTextView*>(ViewOf(*dialog, id)); }
    void Run() {
        mBackend.Then([] { QuitApplicationEventLoop(); });
        RunApplicationEventLoop();
    }

    Window* document = nullptr;
    int documentKeys = 0;
    DialogRecorder* controller = nullptr;
    std::unique_ptr<cDialogWindow> dialog;
};

TEST_F(ModelessDialogKeys, AShownDialogTakesTypedKeysTabAndReturnUntilItCloses) {
    dialog->Show();
    ASSERT_TRUE(Dialog()->IsVisible());
    EXPECT_TRUE(Dialog()->IsFloating());
    EXPECT_EQ(KeyWindow(), Dialog());
    // The document stays the window that menu commands and the active look follow.
    EXPECT_EQ(MainWindow(), document);
    ASSERT_EQ(SetKeyboardFocus(Dialog(), Field(10), 1), noErr);
    mBackend.Type(u"abc");
    mBackend.Key(48, u'\t');
    mBackend.Type(u"de");
    Run();
    EXPECT_EQ(Field(10)->Text(), u"abc");
    EXPECT_EQ(Field(11)->Text(), u"de");
    EXPECT_EQ(Dialog()->Focus(), Field(11));
    // Return in a one-line field presses the dialog's default button.
    ASSERT_NE(Dialog()->DefaultButton(), nullptr);
    controller->messages.clear();
    mBackend.Key(36, 0);
    Run();
    EXPECT_GT(controller->Count(kMsgApplyButtonClick), 0) << "Return did not reach the default button";
    EXPECT_EQ(documentKeys, 0);

    dialog->Close();
    EXPECT_FALSE(Dialog()->IsVisible());
    EXPECT_EQ(KeyWindow(), document);
    mBackend.Type(u"x");
    Run();
    EXPECT_EQ(documentKeys, 1);
    EXPECT_EQ(Field(11)->Text(), u"de");
}

TEST_F(ModelessDialogKeys, AClickTakesTheKeysToTheWindowClicked) {
    dialog->Show();
    // A click in the document gives it the keys back, though the dialog floats above it.
    mBackend.Click(document, 300, 300);
    mBackend.Type(u"z");
    Run();
    EXPECT_EQ(KeyWindow(), document);
    EXPECT_EQ(documentKeys, 1);
    EXPECT_EQ(Field(10)->Text(), u"");
    // A click in the dialog's field takes them to the field.
    ClickPane(*dialog, 10);
    mBackend.Type(u"abc");
    Run();
    EXPECT_EQ(KeyWindow(), Dialog());
    EXPECT_EQ(Dialog()->Focus(), Field(10));
    EXPECT_EQ(Field(10)->Text(), u"abc");
    EXPECT_EQ(documentKeys, 1);
}

// Palettes, tool windows, help tags, drawn menus and layers keep away from the keys, shown in
// front and clicked.
TEST_F(ModelessDialogKeys, FloatingWindowsThatDoNotAskForKeysNeverTakeThem) {
    struct Case {
        const char* what;
        ULong cls, attributes;
        bool layer;
    } cases[] = {
        {"floating", kFloatingWindowClass, kWindowStandardHandlerAttribute, false},
        {"utility", kUtilityWindowClass, kWindowStandardHandlerAttribute, false},
        {"help", kHelpWindowClass, kWindowStandardHandlerAttribute | kWindowTakesKeysAttribute, false},
        {"layer", kPlainWindowClass, kWindowTakesKeysAttribute, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window* w = CreateNewWindow(c.cls, c.attributes, MakeRect(100, 100, 120, 80));
        if (c.layer) {
            ASSERT_EQ(SetWindowLayerParent(w, document), noErr);
        }
        ShowWindow(w);
        // Help windows come to the front when shown; the others are brought there.
        if (c.cls != kHelpWindowClass && !c.layer) SelectWindow(w);
        if (!c.layer) {
            mBackend.Click(w, 20, 20);
        }
        mBackend.Type(u"k");
        documentKeys = 0;
        Run();
        EXPECT_FALSE(w->TakesKeys());
        EXPECT_EQ(KeyWindow(), document);
        EXPECT_EQ(documentKeys, 1);
        DisposeWindow(w);
    }
}

}  // namespace
