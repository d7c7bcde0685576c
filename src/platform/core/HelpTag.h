// Help tags: the help content a view carries (a short text and a longer one) and the tag the
// desktop shows when the mouse rests over such a view for a moment. The backend draws the tag
// (IBackend::ShowHelpTag); the timing is kept here, on the backend's clock.
#pragma once

#include <string>

#include "platform/core/PlatTypes.h"

namespace plat {

class View;
class Window;

struct HMHelpContentRec {
    Long version = 3;
    // In the view's coordinates; an empty one stands for the view's bounds.
    HIRect hotRect;
    // Where the tag goes beside the hot rectangle; the backend's choice.
    UInt tagSide = 0;
    // Empty: no content. The minimum is the tag's text; the maximum replaces it while the
    // command key is down, and stands in for a missing minimum.
    std::u16string minimum;
    std::u16string maximum;
};

// How long the mouse rests over a view before its tag shows, in seconds.
inline constexpr double kHelpTagDelay = 1.0;

// Replaces the view's help content; null or a content with neither text removes it. -50 for a
// null view.
OSStatus HMSetControlHelpContent(View* view, const HMHelpContentRec* content);
// Null when the view has none.
const HMHelpContentRec* HMGetControlHelpContent(const View* view);
// The view whose tag is shown now, or null.
View* HelpTagView();

// The event loop reports every piece of input: a move over a window (re)starts the wait for the
// tag of the view under the mouse; presses, releases, drags, the wheel and keys (window null)
// take the tag away.
void NoteInputForHelpTags(Window* window, const HIPoint& global, bool moved);
// A view or window going away takes its tag with it.
void ForgetHelpTags(const View* view);
void ForgetHelpTags(const Window* window);
// Forgets the tag and its timer without asking the backend (the event loop's reset).
void ResetHelpTags();

}  // namespace plat
