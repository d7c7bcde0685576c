// The welcome window: a background image, three large buttons (a new blank schedule, a new
// schedule from a template, open an existing file), three link buttons that open web pages and
// a check box that makes the window the start-up choice. Made from the interface description
// "GettingStarted" on first use and kept for the life of the program; shown modally each time.
#pragma once

#include <memory>
#include <string>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"

namespace ZOV {
class cImage;
}
namespace plat {
class Window;
class View;
struct NibObjects;
}  // namespace plat
class ZOVBackgroundView;
class ZOVRolloverButton;
class ZOVURLButton;
class ZOVGettingStartedButton;

class GettingStartedController {
public:
    // The window's strings: titles and tool tips by the controls' tags; 1001 the window title.
    static constexpr Long kStrings = 2010;
    static constexpr Long kWindowTitle = 1001;
    // The alert of the actions that have nothing behind them yet.
    static constexpr Long kSorryHeadline = 1100, kNotImplemented = 1101, kNoHelp = 1102, kCloseButton = 1103;
    // Title sizes, in points, of the link buttons and of the large buttons.
    static constexpr Int kLinkTitleSize = 16, kIconTitleSize = 13;

    static GettingStartedController& sharedGettingStartedController();

    GettingStartedController();
    ~GettingStartedController();
    GettingStartedController(const GettingStartedController&) = delete;
    GettingStartedController& operator=(const GettingStartedController&) = delete;

    // The window, made again when it was disposed from outside; null when the description is
    // missing.
    plat::Window* window();
    ZOV::cImage* backgroundImage() const { return mBackgroundImage.get(); }
    // Retained; shown by the background view.
    void setBackgroundImage(ZOV::cImage* image);
    // Shows the window and runs it modally until it closes.
    void runModal();
    bool isRunning() const { return mRunning; }
    // As the close box (and Escape or Ctrl+W): the window goes away and its modal run ends; the
    // program ends after it when no document window is left.
    void close();

    ZOVBackgroundView* dialogBackgroundView() const;
    ZOVURLButton* videoTutorialButton() const;
    ZOVURLButton* whatsNewButton() const;
    ZOVURLButton* quickTourButton() const;
    ZOVGettingStartedButton* newBlankScheduleButton() const;
    ZOVGettingStartedButton* newFromTemplateButton() const;
    ZOVGettingStartedButton* openExistingFileButton() const;
    plat::View* showOnStartupButton() const;

    // The check box's value: the welcome window is the start-up choice.
    bool showOnStartup() const;
    void setShowOnStartup(bool show);

    // The actions the controls send, named as in the description's "action" attributes.
    void updateShowOnStartup(plat::View* sender);
    void newBlankSchedule(plat::View* sender);
    void newFromTemplate(plat::View* sender);
    void openExistingFile(plat::View* sender);
    void launchURL(plat::View* sender);
    void showHelp(plat::View* sender);
    void newWithWizard(plat::View* sender);
    void displayHelp(plat::View* sender);
    // Sends the action that the description gives the control; false when it has none.
    bool sendAction(plat::View* control);

    void windowDidLoad();
    void windowWillClose();
    void windowDidBecomeKey();

    // The index of string collection 503 that holds a link button's address.
    static Long URLIndexForTag(Long tag);
    // Whether the new-from-template dialog is there to be shown.
    static bool NewFromTemplateAvailable();

private:
    void ensureWindow();
    void setupURLButton(ZOVURLButton* button);
    void setupIconButton(ZOVGettingStartedButton* button);
    void alert(Long message);

    plat::Window* mWindow = nullptr;
    std::unique_ptr<plat::NibObjects> mObjects;
    ZOV::RetainPointer<ZOV::cImage> mBackgroundImage;
    bool mRunning = false;
};

namespace ZOV {
// Gives the shared controller the background image of the bundle and runs its window.
void ShowGettingStartedDialog();
}  // namespace ZOV
