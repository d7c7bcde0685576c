// What every platform control of the framework shares: its drawn view's bounds, the common
// steps of creation, embedding in its container, the state hooks, disposal, the first steps of
// its event handlers and the click focus check.
#pragma once

#include <string>

#include "platform/core/EventTarget.h"
#include "ui/pane/cPane.h"

namespace plat {
class View;
}

namespace VADIZ {

class cStandardControl;

class cMacControl {
public:
    // The view's frame: the pane's location against the platform container that embeds it,
    // the pane's width and the height given, each cut to 16 bits.
    static plat::HIRect Bounds(const cPane& pane, Long height);
    static plat::HIRect Bounds(const cPoint& location, Long width, Long height);
    // The common steps after the view is made: the class's handler (when it has one) on the
    // view, the pane as the view's reference, hidden without a redraw. The control reference
    // is set, and cleared again when something else disposes of the view. Throws
    // "mControlRef is NULL" for a null view.
    static void Finish(cStandardControl& control, ControlRef& ref, plat::View* view,
                       plat::EventHandlerProc proc, const plat::EventTypeSpec* types, Long count,
                       const char* source, Long line);
    // Adds the view to the root control of the container (the pane's super view unless given).
    static void Embed(const cPane& pane, ControlRef ref, const cPane* container = nullptr);
    static void SetEnabled(ControlRef ref, bool enabled);
    static void SetVisible(ControlRef ref, bool visible);
    // Places the view at the pane's stored frame location, as measured against its embedder.
    static void Move(const cPane& pane, ControlRef ref);
    // Gives the view the pane's stored width and the height given, as its Create measured them.
    static void Resize(const cPane& pane, ControlRef ref, Long height);
    static void Invalidate(ControlRef ref);
    static void Dispose(ControlRef& ref);

    // The handler skeleton: the control named by the event, its pane, the pane's window (and,
    // when asked, a window with the platform implementation). Null when the event is to be
    // passed on.
    static cPane* PaneOfEvent(plat::EventRef event, void* self, bool ownPaneOnly, bool platformWindowOnly);
    // Before a control reports a click its window moves the keyboard focus to it; false when
    // the control holding the focus refuses to let go.
    static bool FocusCheck(cStandardControl& control);
    // Through the containing window; false for a pane in no window.
    static bool Send(cPane& pane, MessageID msg, void* data);

    // The text as the platform's UTF-16; false when it holds a character that is none.
    static bool ToPlatformText(const std::wstring& text, std::u16string& out);
    // The title of a control, or the exception of that message.
    static std::u16string Title(const std::wstring& text, const char* message, const char* source, Long line);
};

}  // namespace VADIZ
