// The resource-id prompt run modally on the headless backend: a typed number and the popup's
// second item come back packed, Cancel reads nothing.
#include <functional>

#include "platform/core/View.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/DialogTestSupport.h"
#include "support/LogCapture.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/resource/cQueryAlert.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace plat;
using namespace VADIZ;

namespace {

// The pane of a view of the front window, by pane id.
cPane* PaneInFront(ULong id) {
    Window* w = FrontWindow();
    if (!w) return nullptr;
    // A std::function rather than auto, because the lambda calls itself through the captured
    // variable.
    std::function<cPane*(View*)> find = [&](View* v) -> cPane* {
        auto* pane = static_cast<cPane*>(v->Reference());
        // The root and content views are never the answer, even if their pane has the id, but
        // their subviews are still searched. A parent is tested before its children, and the first
        // match wins.
        if (pane && pane->GetPaneID() == id && v != w->Root() && v != w->Content()) return pane;
        for (View* sub : v->Subviews())
            if (cPane* p = find(sub)) return p;
        return nullptr;
    };
    return find(w->Root());
}

class ResourceIdPrompt : public PlatformDialogTest {
protected:
    // The front dialog's button of that id, clicked through the script.
    void ClickButton(ULong id) {
        // The pane is looked up when the step runs, not when it is queued: the dialog opens only
        // later, inside the call under test.
        mBackend.Then([this, id] {
            cPane* button = PaneInFront(id);
            ASSERT_NE(button, nullptr);
            View* v = ToPlatView(dynamic_cast<cStandardControl*>(button)->GetControlRef());
            const HIRect r = v->FrameInWindow();
            mBackend.Click(FrontWindow(), r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
        });
    }
};

}  // namespace

TEST_F(ResourceIdPrompt, TheNumberAndTheChoiceComeBackPacked) {
    // Both steps are queued before Show, which returns only once the dialog is answered. Their
    // order matters: the fields must be filled before OK is clicked.
    mBackend.Then([] {
        auto* field = dynamic_cast<cEditText*>(PaneInFront(cQueryAlert::kNumber));
        auto* popup = dynamic_cast<cPopUpMenu*>(PaneInFront(cQueryAlert::kChoice));
        ASSERT_NE(field, nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetControlValue(), 1);
        EXPECT_EQ(popup->GetStringCount(), 3);
        field->SetDescriptor(std::wstring(L"512"));
        popup->SetControlValue(2);
    });
    ClickButton(cDialogWindow::kOkButton);
    const int64_t answer = cQueryAlert::Show();
    EXPECT_EQ(cQueryAlert::NumberOf(answer), 512);
    EXPECT_EQ(cQueryAlert::ChoiceOf(answer), 2);
    // The number sits in the low 32 bits and the choice above them: 512 + 2 * 4294967296 =
    // 8589935104.
    EXPECT_EQ(answer, int64_t(512) | (int64_t(2) << 32));
}

TEST_F(ResourceIdPrompt, CancelReadsNoDialog) {
    // A number is entered first, so the null result comes from Cancel and not from an empty field.
    mBackend.Then([] {
        if (auto* field = dynamic_cast<cEditText*>(PaneInFront(cQueryAlert::kNumber)))
            field->SetDescriptor(std::wstring(L"9905"));
    });
    ClickButton(cDialogWindow::kCancelButton);
    testsupport::LogCapture log;
    EXPECT_EQ(cResourceManager::ReadDialog(0, false), nullptr);
    EXPECT_TRUE(log.contains("no resource id given"));
}
