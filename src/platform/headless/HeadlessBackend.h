// The backend of the tests: in-memory windows painted into images on request, a virtual clock
// that moves only when a script says so, and scripted input and panel answers. A loop that waits
// for input when the script has run out is reported as starved, naming its window.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/clip/IPasteboard.h"
#include "platform/core/Backend.h"
#include "platform/core/Panels.h"

namespace plat {

class View;

class HeadlessBackend : public IBackend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    const char* Name() const override { return "headless"; }
    double Now() override { return mNow; }
    bool WaitForInput(double timeout) override;
    void Starved(const std::string& what) override;
    Int TrackMouse(double timeout, HIPoint* where) override;
    // The script's next step when it is a key.
    bool TakeKey(RawInput& key) override;
    std::vector<ScreenDevice> Screens() override;
    void SetCursor(Int code) override { mCursor = code; }
    // Records the code only: a test asks which cursor shows, not how it looks.
    bool SetImageCursor(Int code, const char* png, Long size, Int, Int) override {
        if (!png || size <= 0) return false;
        mCursor = code;
        return true;
    }
    IPasteboard* Clipboard() override { return &mClipboard; }
    bool PickColor(const RGBColor& initial, const char* prompt, RGBColor* chosen) override;
    bool GetFile(const rFileDialogOptions& options, IFileDialogFilter* filter, std::string& path) override;
    bool PutFile(const rFileDialogOptions& options, std::string& path) override;
    bool ChooseFolder(const rFileDialogOptions& options, std::string& path) override;
    void RequestAttention() override { ++mAttentionRequests; }
    bool IsFrontProcess() override { return mFront; }
    void ShowHelpTag(Window* window, const HIRect& hot, const std::u16string& text) override;
    void HideHelpTag() override { mHelpTag.reset(); }
    void PresentPanel(PanelKind kind, bool show) override;
    // The scripted answer (AnswerAlert); without one the alert is unanswered and answers 0.
    Int RunAlert(const AlertRequest& alert) override;
    // Answers from the script: the item of that menu id (the menu or one of its sub-menus).
    bool PopUpMenu(Menu* menu, const HIPoint& global, Menu** chosen, UInt* index) override;
    // A window holding the mouse gets the clicks made outside every window (ClickGlobal).
    void CaptureMouse(Window* window, bool capture) override { mCaptured = capture ? window : nullptr; }

    // Script steps, run one per wait. Points are in the window's content coordinates.
    void Press(Window* window, double x, double y, UInt button = 1, ULong modifiers = 0,
               ULong clickCount = 1);
    void Release(Window* window, double x, double y, UInt button = 1, ULong modifiers = 0);
    void Drag(Window* window, double x, double y);
    void MoveTo(Window* window, double x, double y);
    // Press and release.
    void Click(Window* window, double x, double y, UInt button = 1, ULong modifiers = 0,
               ULong clickCount = 1);
    // A click at a global point, outside every window if need be.
    void ClickGlobal(double x, double y);
    void Key(ULong keyCode, char16_t character, ULong modifiers = 0);
    void Type(const std::u16string& text);
    // The input method's text being composed (empty: the composition ended).
    void Compose(const std::u16string& text);
    void Wheel(Window* window, double x, double y, Long delta, UInt axis = 1, ULong modifiers = 0);
    void CloseRequest(Window* window);
    // Moves the clock on, firing the timers that fall due on the way; while the mouse is
    // tracked, the tracking's waits use it up (the button held still that long).
    void Advance(double seconds);
    void Then(std::function<void()> step);
    size_t PendingSteps() const { return mScript.size(); }
    void ClearScript() { mScript.clear(); }

    // At once, outside any script.
    void AdvanceClock(double seconds);
    // The answers of the next panels; an empty answer cancels.
    void AnswerColor(std::optional<RGBColor> colour);
    void AnswerFile(std::optional<std::string> path);
    // The index of the button the next alert answers with.
    void AnswerAlert(Int button);
    // The alerts run so far, oldest first.
    const std::vector<AlertRequest>& Alerts() const { return mAlerts; }
    // How often a panel was shown and hidden through the backend.
    Long PanelPresentations() const { return mPanelPresentations; }
    // The answer of the next pop-up menu: the item (from 1) of the menu of that id; empty
    // dismisses the menu.
    void AnswerMenu(std::optional<std::pair<Int, UInt>> item);
    // The last pop-up menu as it showed: (text, enabled, checked) of each item of the menu and
    // its sub-menus, depth first, with the point it showed at.
    struct ShownMenuItem {
        Int menuID;
        std::u16string text;
        bool enabled, checked, separator;
    };
    const std::vector<ShownMenuItem>& LastPopUpMenu() const { return mLastMenu; }
    const HIPoint& LastPopUpPoint() const { return mLastMenuPoint; }

    // Paints the window's content and writes it as PNG; false when it cannot.
    bool Snapshot(Window* window, const std::string& path);
    // The painted content as 0xAARRGGBB pixels, row by row.
    std::vector<uint32_t> Pixels(Window* window, int* width, int* height);

    // What a starved loop does; by default the message goes to the standard error and the
    // process aborts.
    void SetStarvedHandler(std::function<void(const std::string&)> handler) { mStarved = std::move(handler); }
    // For the running program without a desktop: a panel nobody answers is cancelled with a log
    // line instead of ending the process, and so is a modal run that has no input left (its
    // window's cancel button is pressed and the run ends); a starved application loop ends
    // with a log line. A starved handler, when set, comes first.
    void SetCancelsUnansweredPanels(bool cancels) { mCancelsUnanswered = cancels; }
    Int Cursor() const { return mCursor; }
    Long AttentionRequests() const { return mAttentionRequests; }
    // Whether the program counts as the active one on the desktop (true at first).
    void SetFrontProcess(bool front) { mFront = front; }

    // The help tag shown now: its window, hot rectangle (global) and text.
    struct HelpTag {
        Window* window = nullptr;
        HIRect hot;
        std::u16string text;
    };
    const std::optional<HelpTag>& ShownHelpTag() const { return mHelpTag; }
    // The views of the window that carry help content, in tree order.
    static std::vector<View*> ViewsWithHelp(Window* window);
    // The options and filter verdicts of the last file panel.
    const rFileDialogOptions& LastFileOptions() const { return mLastOptions; }

private:
    struct Step {
        std::optional<RawInput> input;
        double advance = 0;
        std::function<void()> call;
    };
    void Push(RawInput in) { mScript.push_back(Step{in, 0, nullptr}); }
    RawInput At(RawInput::Kind kind, Window* window, double x, double y) const;
    Window* mCaptured = nullptr;
    bool NextFile(std::string& path);
    void Unanswered(const std::string& what);

    double mNow = 0;
    std::deque<Step> mScript;
    std::deque<std::optional<RGBColor>> mColors;
    std::deque<std::optional<std::string>> mFiles;
    std::deque<std::optional<std::pair<Int, UInt>>> mMenus;
    std::vector<ShownMenuItem> mLastMenu;
    HIPoint mLastMenuPoint;
    std::function<void(const std::string&)> mStarved;
    cMemPasteboard mClipboard;
    Int mCursor = 0;
    Long mAttentionRequests = 0;
    rFileDialogOptions mLastOptions;
    bool mCancelsUnanswered = false;
    bool mFront = true;
    std::optional<HelpTag> mHelpTag;
    std::deque<Int> mAlertAnswers;
    std::vector<AlertRequest> mAlerts;
    Long mPanelPresentations = 0;
};

}  // namespace plat
