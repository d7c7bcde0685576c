// The scroll-bar controls of the views on the platform: a drawn scroll bar placed in the view
// that hosts the owner, reporting its presses to the bar's action routine.
#pragma once

#include "viewengine/scroll/IScrollBarControl.h"

namespace plat {

class View;

// A view host that shows its view in a platform view; the document window's view host is one.
class IPlatformViewHost {
public:
    virtual ~IPlatformViewHost() = default;
    virtual View* HostView() const = 0;
};

class ScrollBarControlHost : public IScrollBarControlHost {
public:
    static ScrollBarControlHost& Shared();
    // Null when the owner shows no platform view.
    IScrollBarControl* SBar_New_Control(IUtilViewHost& owner, cSBar* bar) override;
};

}  // namespace plat
