// Framework dialogs on the headless platform: the program's resources (the shipped button row
// among them) through an application object, the platform's own view-object factory, and a
// controller that records what it is offered.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/PlatformTestSupport.h"
#include "ui/pane/cPaneHelper.h"

class cUApp;
class cResDialogStrings;
class IDialogStringsHost;

namespace VADIZ {
class cDialogWindow;
class cViewObjectFactory;
class cPoint;
class cWindow;
}  // namespace VADIZ

// Records every message as its number; answers the cancel button and the tooltip requests as
// told.
class DialogRecorder : public VADIZ::cPaneHelper {
public:
    bool HandleEvent(VADIZ::cPane* source, VADIZ::MessageID msg, ULong id, void* data) override;
    bool HandleCancelButtonClick() override { return cancel; }
    int Count(VADIZ::MessageID msg) const;

    std::vector<VADIZ::MessageID> messages;
    bool cancel = true;
    // Texts of messages 5 and 6 by pane id.
    std::map<ULong, std::wstring> tooltips, balloons;
};

class PlatformDialogTest : public PlatformTest {
protected:
    PlatformDialogTest();
    ~PlatformDialogTest() override;
    void SetUp() override;
    void TearDown() override;

    // A dialog of the <dialog> element's layout, made and created with the controller (owned by
    // the dialog; may be null).
    std::unique_ptr<VADIZ::cDialogWindow> MakeDialog(const std::string& dialogElement,
                                                     VADIZ::cPaneHelper* helper);
    // A window of the layout kind ("popup", "tool", ...) at the location, made and created.
    std::unique_ptr<VADIZ::cWindow> MakeWindow(const std::string& kind, const std::string& element,
                                               VADIZ::cPoint location);
    static plat::Window* PlatformOf(const VADIZ::cWindow& window);
    // The platform control of the pane, or null.
    static plat::View* ViewOf(VADIZ::cDialogWindow& dialog, ULong paneID);
    // A click in the middle of the pane's platform control.
    void ClickPane(VADIZ::cDialogWindow& dialog, ULong paneID);

private:
    std::unique_ptr<cUApp> mApp;
    std::unique_ptr<cResDialogStrings> mStrings;
    IDialogStringsHost* mPreviousStrings = nullptr;
    VADIZ::cViewObjectFactory* mPreviousFactory = nullptr;
};
