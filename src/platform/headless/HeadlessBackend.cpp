/*
 * Stands in for a desktop by running everything from queues that the script calls fill beforehand.
 * Input calls append steps to one script; WaitForInput runs one step per call, while TrackMouse
 * and TakeKey take matching steps from its front during a nested tracking loop. Panels, menus and
 * alerts draw their answers from queues of their own, and an empty queue goes through Unanswered.
 * Time is a number that only AdvanceClock changes, firing timers as it goes, so no call here
 * sleeps. Snapshot and Pixels paint a window into a fresh bitmap each time they are called.
 */
#include "platform/headless/HeadlessBackend.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/color/cZOVColor.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "graphics/color/cColor.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "platform/core/EventLoop.h"
#include "platform/core/HelpTag.h"
#include "platform/core/Menu.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Grey of a window's background, as a desktop theme paints it.
constexpr double kHeadlessBackendBackground = 0.93;

// Turns a point in the window's content into a global one: with the content at (100, 50), the
// point (10, 5) becomes (110, 55). Without a live window the point is taken as global already,
// which ClickGlobal relies on.
HIPoint Global(Window* w, double x, double y) {
    if (!w || !IsValidWindowPtr(w)) return {x, y};
    const HIRect c = w->ContentBounds();
    return {c.origin.x + x, c.origin.y + y};
}

// Contexts keep a reference to their colour, so it outlives them.
const ZOV::cColor& BackgroundColour() {
    static const ZOV::cColor grey{float(kHeadlessBackendBackground), float(kHeadlessBackendBackground),
                                  float(kHeadlessBackendBackground), 1.0f};
    return grey;
}

// The window's content as the desktop would show it: the views paint through a screen context,
// as on the desktop, over a bitmap of the content's size. Null for a window that is gone or a
// bitmap that cannot be made.
ZOV::cQuartzImage* Paint(Window* w) {
    if (!IsValidWindowPtr(w)) return nullptr;
    const HIRect c = w->ContentBounds();
    // Sizes lose their fraction and are at least 1, so a content 200.7 wide gives 200 pixels and
    // an empty window still gives a 1 by 1 bitmap.
    const ZOV::Rectangle bounds(0, 0, float(std::max(1, int(c.size.width))),
                                float(std::max(1, int(c.size.height))));
    ZOV::BitmapQuartzDrawingContext bitmap(bounds, nullptr);
    if (!bitmap.beginDrawing()) return nullptr;
    {
        // The screen context draws into the bitmap's own context, so the inner block ends its life
        // before finishDrawing is called.
        ZOV::ScreenQuartzDrawingContext screen(bitmap.osContext(), bounds, nullptr, nullptr);
        // A transparent window leaves its ground clear, as a compositor shows it.
        if (!w->IsTransparent()) {
            screen.setColor(BackgroundColour());
            screen.fillRectangle(bounds);
            screen.resetBrushState();
        }
        PaintWindow(w, &screen);
    }
    bitmap.finishDrawing();
    // The caller owns the returned image; both callers adopt it into a RetainPointer.
    return static_cast<ZOV::cQuartzImage*>(bitmap.copyDrawnImage());
}

}  // namespace

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

// A waiting step runs at once, whatever the timeout, and the timeout is then not added to the
// clock. With the script empty, a finite timeout passes instantly on the virtual clock, and a
// negative one, a wait without limit, returns false because nothing can arrive.
bool HeadlessBackend::WaitForInput(double timeout) {
    if (!mScript.empty()) {
        // The step leaves the queue before it runs: what it calls may add steps, clear the script
        // or wait in a nested loop, which would otherwise meet the same step again.
        Step step = std::move(mScript.front());
        mScript.pop_front();
        if (step.input)
            DeliverRawInput(*step.input);
        else if (step.call)
            step.call();
        else
            AdvanceClock(step.advance);
        return true;
    }
    if (timeout < 0) return false;
    AdvanceClock(timeout);
    return true;
}

void HeadlessBackend::Starved(const std::string& what) {
    if (mStarved) {
        mStarved(what);
        return;
    }
    if (!mCancelsUnanswered) {
        std::fprintf(stderr, "headless: %s\n", what.c_str());
        std::abort();
    }
    // Only the cancelling mode gets this far. Without a modal window there is nothing to cancel,
    // so the message is all that is left to do.
    Window* modal = ModalWindow();
    if (!modal) {
        std::fprintf(stderr, "headless: %s; the loop ends\n", what.c_str());
        return;
    }
    std::fprintf(stderr, "headless: %s; it is cancelled\n", what.c_str());
    // As the user would: the cancel button, so that the dialog's owner sees a cancel.
    View* cancel = modal->CancelButton();
    if (cancel && cancel->IsShown() && cancel->IsEnabled()) {
        EventHolder hit(CreateEvent(FOUR_CC("cntl"), 1));
        hit->Set(FOUR_CC("----"), FOUR_CC("ctrl"), cancel);
        hit->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), Int(10));
        // Handlers run here and may destroy the window, so the modal pointer is tested again
        // before it is used below.
        SendEventToEventTarget(hit.get(), cancel->Target());
    }
    // The run ends even when the dialog kept itself open: no answer can ever come.
    if (IsValidWindowPtr(modal)) {
        QuitAppModalLoopForWindow(modal);
        EndAppModalStateForWindow(modal);
    }
}

void HeadlessBackend::ShowHelpTag(Window* window, const HIRect& hot, const std::u16string& text) {
    mHelpTag = HelpTag{window, hot, text};
}

std::vector<View*> HeadlessBackend::ViewsWithHelp(Window* window) {
    std::vector<View*> out;
    if (!IsValidWindowPtr(window)) return out;
    // An explicit stack replaces recursion. Subviews are pushed last to first, so the first is
    // popped first: a root with A and B visits A and all below it before B.
    std::vector<View*> stack{window->Root()};
    while (!stack.empty()) {
        View* v = stack.back();
        stack.pop_back();
        if (HMGetControlHelpContent(v)) out.push_back(v);
        const auto& subs = v->Subviews();
        for (auto it = subs.rbegin(); it != subs.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

// Returns to the panel call, which then reports a cancel. Starved is reached only with the
// cancelling mode off, so there it either calls the handler or aborts.
void HeadlessBackend::Unanswered(const std::string& what) {
    if (mCancelsUnanswered) {
        std::fprintf(stderr, "headless: %s; it is cancelled\n", what.c_str());
        return;
    }
    Starved(what);
}

// Returns 2 when the button is up, 5 for a drag and 8 when only time may have passed. Just a
// release or drag at the front of the script is taken as input; another input or a call stays
// queued for WaitForInput or TakeKey.
Int HeadlessBackend::TrackMouse(double timeout, HIPoint* where) {
    if (where) *where = MouseLocation();
    if (!MouseButtonDown()) return 2;
    if (!mScript.empty() && mScript.front().input) {
        // A copy, since popping the step destroys the original.
        const RawInput in = *mScript.front().input;
        if (in.kind == RawInput::kMouseUp || in.kind == RawInput::kMouseDragged) {
            mScript.pop_front();
            NoteTrackedMouse(in.global, in.kind != RawInput::kMouseUp);
            if (where) *where = in.global;
            return in.kind == RawInput::kMouseUp ? 2 : 5;
        }
    }
    // A pause of the script is the mouse held still: the waits of the tracking use it up.
    if (!mScript.empty() && !mScript.front().input && !mScript.front().call) {
        Step& pause = mScript.front();
        // A pause of 0.75 with a timeout of 0.5 lasts two calls: the first uses 0.5, the second
        // the remaining 0.25. A negative timeout uses up the whole pause in one call.
        const double wait = timeout < 0 ? pause.advance : std::min(timeout, pause.advance);
        pause.advance -= wait;
        // The used-up step goes before the clock moves, because timers fired there may change the
        // script. The reference to it must not be used after this line.
        if (pause.advance <= 0) mScript.pop_front();
        AdvanceClock(wait);
        return 8;
    }
    AdvanceClock(std::max(0.0, timeout));
    return 8;
}

// Looks at the front step only, so a key queued behind another step is not reached early. On false
// the caller's key is left untouched.
bool HeadlessBackend::TakeKey(RawInput& key) {
    if (mScript.empty() || !mScript.front().input || mScript.front().input->kind != RawInput::kKeyDown)
        return false;
    key = *mScript.front().input;
    mScript.pop_front();
    return true;
}

// One fixed screen, so that placement depending on the screen comes out the same on every machine.
// The available area gives up 24 at one edge.
std::vector<ScreenDevice> HeadlessBackend::Screens() {
    ScreenDevice main{};
    main.bounds = Rect{0, 0, 900, 1440};
    main.available = Rect{24, 0, 900, 1440};
    main.active = true;
    return {main};
}

// An empty queue and an empty answer differ: the first is reported through Unanswered, the second
// is a scripted cancel. An answer is used up even when the caller passes no place for it.
bool HeadlessBackend::PickColor(const RGBColor&, const char*, RGBColor* chosen) {
    if (mColors.empty()) {
        Unanswered("the colour panel has no answer");
        return false;
    }
    std::optional<RGBColor> answer = mColors.front();
    mColors.pop_front();
    if (!answer) return false;
    if (chosen) *chosen = *answer;
    return true;
}

// The three file panels share this one queue, so answers must be queued in the order the panels
// open, whatever their kind. The path is written only on success.
bool HeadlessBackend::NextFile(std::string& path) {
    if (mFiles.empty()) {
        Unanswered("the file panel has no answer");
        return false;
    }
    std::optional<std::string> answer = mFiles.front();
    mFiles.pop_front();
    if (!answer) return false;
    path = *answer;
    return true;
}

bool HeadlessBackend::GetFile(const rFileDialogOptions& options, IFileDialogFilter* filter,
                              std::string& path) {
    mLastOptions = options;
    // A local string keeps the caller's path unchanged when the filter refuses the file. The
    // refused answer is used up all the same.
    std::string chosen;
    if (!NextFile(chosen)) return false;
    // A panel lists only what the filter shows, so nothing else can be chosen.
    if (filter && !filter->FileDialog_Shows(chosen)) return false;
    path = chosen;
    return true;
}

bool HeadlessBackend::PutFile(const rFileDialogOptions& options, std::string& path) {
    mLastOptions = options;
    return NextFile(path);
}

bool HeadlessBackend::ChooseFolder(const rFileDialogOptions& options, std::string& path) {
    mLastOptions = options;
    return NextFile(path);
}

// The global point is worked out when the step is queued, not when it runs, so a window moved by
// an earlier step does not take the point with it. Queue the input from a Then step if it must
// follow the move.
RawInput HeadlessBackend::At(RawInput::Kind kind, Window* window, double x, double y) const {
    RawInput in;
    in.kind = kind;
    in.window = window;
    in.global = Global(window, x, y);
    return in;
}

void HeadlessBackend::Press(Window* window, double x, double y, UInt button, ULong modifiers,
                            ULong clickCount) {
    RawInput in = At(RawInput::kMouseDown, window, x, y);
    in.button = button;
    in.modifiers = modifiers;
    in.clickCount = clickCount;
    Push(in);
}

void HeadlessBackend::Release(Window* window, double x, double y, UInt button, ULong modifiers) {
    RawInput in = At(RawInput::kMouseUp, window, x, y);
    in.button = button;
    in.modifiers = modifiers;
    Push(in);
}

void HeadlessBackend::Drag(Window* window, double x, double y) {
    Push(At(RawInput::kMouseDragged, window, x, y));
}

void HeadlessBackend::MoveTo(Window* window, double x, double y) {
    Push(At(RawInput::kMouseMoved, window, x, y));
}

// Two separate steps: if handling the press starts a tracking loop, TrackMouse takes the release;
// otherwise the next wait delivers it.
void HeadlessBackend::Click(Window* window, double x, double y, UInt button, ULong modifiers,
                            ULong clickCount) {
    Press(window, x, y, button, modifiers, clickCount);
    Release(window, x, y, button, modifiers);
}

void HeadlessBackend::ClickGlobal(double x, double y) {
    RawInput in = At(RawInput::kMouseDown, nullptr, x, y);
    // The capture and the window under the point are looked up now, at queueing, so the capture
    // must already be in place. The pointer may outlive its window, hence the validity test.
    if (mCaptured && IsValidWindowPtr(mCaptured) && !FindWindowAt(in.global)) in.window = mCaptured;
    Push(in);
    // The same record is reused, so the release has the point and window of the press.
    in.kind = RawInput::kMouseUp;
    Push(in);
}

void HeadlessBackend::Key(ULong keyCode, char16_t character, ULong modifiers) {
    RawInput in;
    in.kind = RawInput::kKeyDown;
    in.keyCode = keyCode;
    in.character = character;
    in.modifiers = modifiers;
    Push(in);
}

void HeadlessBackend::Type(const std::u16string& text) {
    RawInput in;
    in.kind = RawInput::kText;
    in.text = text;
    Push(in);
}

void HeadlessBackend::Compose(const std::u16string& text) {
    RawInput in;
    in.kind = RawInput::kComposing;
    in.text = text;
    Push(in);
}

void HeadlessBackend::Wheel(Window* window, double x, double y, Long delta, UInt axis, ULong modifiers) {
    RawInput in = At(RawInput::kWheel, window, x, y);
    in.wheelDelta = delta;
    in.wheelAxis = axis;
    in.modifiers = modifiers;
    Push(in);
}

void HeadlessBackend::CloseRequest(Window* window) {
    RawInput in;
    in.kind = RawInput::kCloseRequest;
    in.window = window;
    Push(in);
}

// A step with neither input nor call is what the other methods recognise as a pause.
void HeadlessBackend::Advance(double seconds) { mScript.push_back(Step{std::nullopt, seconds, nullptr}); }

// An empty function would make the step a pause of length 0.
void HeadlessBackend::Then(std::function<void()> step) {
    mScript.push_back(Step{std::nullopt, 0, std::move(step)});
}

// Moves from timer to timer so that each sees its own due time as Now. From 10, an advance of 5
// with timers at 12 and 14 stops at 12, at 14 and ends at 15. The next time is asked afresh each
// round, so timers set by a callback within the span fire too.
void HeadlessBackend::AdvanceClock(double seconds) {
    const double end = mNow + std::max(0.0, seconds);
    for (;;) {
        const double next = NextTimerFireTime();
        if (next < 0 || next > end) break;
        // An overdue timer fires at the present time; the clock is not turned back to meet it.
        if (next > mNow) mNow = next;
        // If nothing fired, the same due time could come up again without end, so the loop stops.
        if (FireDueTimers() == 0) break;
    }
    mNow = end;
    // Runs even for an advance of 0 or less, which leaves the clock alone but still fires what is
    // due.
    FireDueTimers();
}

void HeadlessBackend::AnswerColor(std::optional<RGBColor> colour) { mColors.push_back(colour); }

void HeadlessBackend::AnswerMenu(std::optional<std::pair<Int, UInt>> item) { mMenus.push_back(item); }

namespace {

// Items count from 1, and a sub-menu's items follow directly after the item that opens it.
void Record(Menu* menu, std::vector<HeadlessBackend::ShownMenuItem>& out) {
    for (UInt i = 1; i <= menu->Count(); ++i) {
        const MenuItem* item = menu->Item(i);
        out.push_back({menu->ID(), item->text, item->enabled, item->marked,
                       (item->attributes & kMenuItemAttrSeparator) != 0});
        if (item->submenu) Record(item->submenu, out);
    }
}

// Searches depth first, the menu itself before its sub-menus; should two share an id, the first
// met wins.
Menu* FindMenu(Menu* menu, Int id) {
    if (menu->ID() == id) return menu;
    for (UInt i = 1; i <= menu->Count(); ++i)
        if (Menu* sub = menu->Item(i)->submenu)
            if (Menu* found = FindMenu(sub, id)) return found;
    return nullptr;
}

}  // namespace

bool HeadlessBackend::PopUpMenu(Menu* menu, const HIPoint& global, Menu** chosen, UInt* index) {
    mLastMenu.clear();
    mLastMenuPoint = global;
    if (!menu) return false;
    // Recorded before the answer is looked up, so a menu that is dismissed or unanswered can still
    // be inspected.
    Record(menu, mLastMenu);
    if (mMenus.empty()) {
        Unanswered("the pop-up menu has no answer");
        return false;
    }
    const std::optional<std::pair<Int, UInt>> answer = mMenus.front();
    mMenus.pop_front();
    Menu* in = answer ? FindMenu(menu, answer->first) : nullptr;
    // An answer naming an unknown menu or item counts as a dismissal, and it has been used up by
    // then.
    if (!in || !in->Item(answer->second)) return false;
    if (chosen) *chosen = in;
    if (index) *index = answer->second;
    return true;
}

void HeadlessBackend::AnswerFile(std::optional<std::string> path) { mFiles.push_back(std::move(path)); }

bool HeadlessBackend::Snapshot(Window* window, const std::string& path) {
    ZOV::RetainPointer<ZOV::cQuartzImage> image;
    image.adopt(Paint(window));
    if (!image) return false;
    char* png = image->writeToDataObject();
    if (!png) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(png, HDL_SIZE(png));
    DISP_HDL(png);
    // Closing first flushes the buffered bytes, so the result below also covers a write that fails
    // only at that point.
    out.close();
    return bool(out);
}

// When the window cannot be painted the result is empty and width and height keep their old
// values.
std::vector<uint32_t> HeadlessBackend::Pixels(Window* window, int* width, int* height) {
    std::vector<uint32_t> out;
    ZOV::RetainPointer<ZOV::cQuartzImage> image;
    image.adopt(Paint(window));
    if (!image) return out;
    // Rows are found by the stride, not by width times 4, since a row may carry padding at its
    // end.
    const Long w = image->pixelWidth(), h = image->pixelHeight(), stride = image->bytesPerRow();
    const unsigned char* data = image->pixelData();
    out.reserve(size_t(w) * size_t(h));
    for (Long y = 0; y < h; ++y)
        for (Long x = 0; x < w; ++x) {
            const unsigned char* p = data + y * stride + x * 4;
            // The bytes lie in memory as blue, green, red, alpha: 11 22 33 FF in hex becomes
            // 0xFF332211. Shifting them makes the result independent of the machine's byte order.
            out.push_back(uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
        }
    if (width) *width = int(w);
    if (height) *height = int(h);
    return out;
}

}  // namespace plat

namespace plat {

void HeadlessBackend::PresentPanel(PanelKind, bool) { ++mPanelPresentations; }

void HeadlessBackend::AnswerAlert(Int button) { mAlertAnswers.push_back(button); }

Int HeadlessBackend::RunAlert(const AlertRequest& alert) {
    // Stored before an answer is sought, so unanswered alerts are listed too.
    mAlerts.push_back(alert);
    if (mAlertAnswers.empty()) {
        Unanswered("the alert has no answer");
        return 0;
    }
    const Int answer = mAlertAnswers.front();
    mAlertAnswers.pop_front();
    // An alert without buttons counts as having one. With three buttons an answer of 2 stands,
    // while 3 or -1 becomes 0.
    const Int count = alert.buttons.empty() ? 1 : Int(alert.buttons.size());
    // As on the desktop, only a button the alert has can be pressed.
    return answer >= 0 && answer < count ? answer : 0;
}

}  // namespace plat
