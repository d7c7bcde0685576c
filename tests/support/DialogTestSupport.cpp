/*
 * Puts real framework dialogs on the test platform. SetUp installs the application, its resources
 * and the two shared hosts; the Make functions then parse a small layout text into a window and
 * create it; ViewOf and ClickPane reach its platform controls. TearDown hands the hosts back, so
 * windows are to be made and used between the two.
 */
#include "support/DialogTestSupport.h"

#include <algorithm>

#include "core/app/cUApp.h"
#include "core/text/cDialogStrings.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "ui/control/cControl.h"
#include "ui/pane/IXMLResource.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

using namespace plat;
using namespace VADIZ;

// The message is logged before anything is answered, so Count also sees those the base class
// handles. A tooltip or balloon request with a known pane id gets its text written through data,
// which must then point to a std::wstring; an unknown id goes to the base class.
bool DialogRecorder::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    messages.push_back(msg);
    if (data && (msg == kMsgTooltip || msg == kMsgBalloon)) {
        const auto& texts = msg == kMsgTooltip ? tooltips : balloons;
        auto it = texts.find(id);
        if (it != texts.end()) {
            *static_cast<std::wstring*>(data) = it->second;
            return true;
        }
    }
    return cPaneHelper::HandleEvent(source, msg, id, data);
}

int DialogRecorder::Count(MessageID msg) const {
    return int(std::count(messages.begin(), messages.end(), msg));
}

// Defined here, where cUApp and cResDialogStrings are complete types; the header only declares
// them, and the unique_ptr members need the full types to delete them.
PlatformDialogTest::PlatformDialogTest() = default;
PlatformDialogTest::~PlatformDialogTest() = default;

void PlatformDialogTest::SetUp() {
    PlatformTest::SetUp();
    RegisterUIElements();
    mApp = std::make_unique<cUApp>();
    auto res = std::make_unique<cFileAppResources>();
    ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
    mApp->UApp_Set_Resources(std::move(res));
    mStrings = std::make_unique<cResDialogStrings>();
    // A test program's environment may have installed its own: they come back after the test.
    mPreviousStrings = DialogStringsHost_Get();
    mPreviousFactory = ViewObjectFactoryHost_Get();
    DialogStringsHost_Set(mStrings.get());
    ViewObjectFactoryHost_Set(&cMacViewObjectFactory::Shared());
}

// The hosts go back first, so that the global pointer no longer refers to mStrings when the
// fixture is destroyed.
void PlatformDialogTest::TearDown() {
    ViewObjectFactoryHost_Set(mPreviousFactory);
    DialogStringsHost_Set(mPreviousStrings);
    PlatformTest::TearDown();
    mApp.reset();
}

namespace {

// Wraps the element in a resource of the given kind and returns what the parser makes of it, owned
// by the caller. The kind is widened character by character, which suits plain ASCII names.
IXMLResource* Parse(const std::string& kind, const std::string& element) {
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource type=\"" + kind +
                            "\" id=\"77\" version=\"1\">" + element + "</resource>";
    cResourceParser parser;
    return parser.ReadBuffer(xml.data(), ULong(xml.size()), std::wstring(kind.begin(), kind.end()));
}

}  // namespace

std::unique_ptr<cWindow> PlatformDialogTest::MakeWindow(const std::string& kind, const std::string& element,
                                                        cPoint location) {
    IXMLResource* object = Parse(kind, element);
    std::unique_ptr<cWindow> window(dynamic_cast<cWindow*>(object));
    // The cast gave null, so the unique_ptr holds nothing and the parsed object has to be deleted
    // by hand.
    if (!window) delete object;
    EXPECT_NE(window, nullptr);
    if (!window) return window;
    window->SetWindowInfo(cWindowInfo(nullptr, location));
    window->Create();
    return window;
}

std::unique_ptr<cDialogWindow> PlatformDialogTest::MakeDialog(const std::string& dialogElement,
                                                              cPaneHelper* helper) {
    IXMLResource* object = Parse("dialog", dialogElement);
    std::unique_ptr<cDialogWindow> dialog(dynamic_cast<cDialogWindow*>(object));
    if (!dialog) delete object;
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return dialog;
    // As the resource manager gives a dialog its texts; the button row's join the tables the
    // dialog has.
    auto* strings = new cDialogStrings;
    for (auto table : {cDialogStrings::kStrings, cDialogStrings::kTooltips, cDialogStrings::kBalloons})
        strings->AddTable(table);
    dialog->SetDialogStrings(strings);
    // The helper and the texts are in place before Create runs, so both are available while the
    // dialog is being created.
    if (helper) dialog->AttachPaneHelper(helper);
    dialog->Create();
    return dialog;
}

Window* PlatformDialogTest::PlatformOf(const cWindow& window) { return ToPlatWindow(window.GetWindowRef()); }

View* PlatformDialogTest::ViewOf(cDialogWindow& dialog, ULong paneID) {
    auto* control = dynamic_cast<cStandardControl*>(dialog.FindPaneByID(paneID));
    return control ? ToPlatView(control->GetControlRef()) : nullptr;
}

void PlatformDialogTest::ClickPane(cDialogWindow& dialog, ULong paneID) {
    View* v = ViewOf(dialog, paneID);
    ASSERT_NE(v, nullptr) << paneID;
    const HIRect r = v->FrameInWindow();
    // Window coordinates: a control at (20, 10) measuring 80 by 24 is clicked at (60, 22).
    mBackend.Click(PlatformOf(dialog), r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}
