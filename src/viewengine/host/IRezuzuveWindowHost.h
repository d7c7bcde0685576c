// The window of a hover box: the platform makes a borderless window that never takes the focus,
// whose only view paints the box through its monitor. Without a host no box shows.
#pragma once

#include "core/cTypes.h"

class cRezuzuve;

class IRezuzuveWindowHost {
public:
    virtual ~IRezuzuveWindowHost() = default;
    // A new hidden window over the global rectangle; null when none can be made.
    virtual void* RezuzuveWindow_Create(cRezuzuve& box, const Rect& global) = 0;
    virtual void RezuzuveWindow_Dispose(void* window) = 0;
    virtual void RezuzuveWindow_ShowHide(void* window, bool show) = 0;
    virtual void RezuzuveWindow_Invalidate(void* window) = 0;
    // The window's opacity, for the fade-out.
    virtual void RezuzuveWindow_SetAlpha(void* /*window*/, float /*alpha*/) {}
};

// Not owned; null removes it.
void RezuzuveWindowHost_Set(IRezuzuveWindowHost* host);
IRezuzuveWindowHost* RezuzuveWindowHost_Get();
