// Hover boxes ("rezuzuves"): the small information windows over an item of a view. The box owns
// its window; its monitor paints it, takes its clicks and sets the cursor over it. The views
// fill the monitors in; one monitor at a time is the global one that decides when a box goes.
#pragma once

#include "core/cTypes.h"

namespace ZOV {
class DrawingContext;
}

class cRezuzuveMon {
public:
    virtual ~cRezuzuveMon();
    virtual void RezuzuveMon_Process_Update(ZOV::DrawingContext& context) = 0;
    // A click at a point of the box (its own coordinates); false when the monitor does not use it.
    virtual bool RezuzuveMon_Process_Mouse(Int h, Int v) = 0;
    virtual void RezuzuveMon_Process_Cursor(Int h, Int v) = 0;
    // Takes the monitor's box away; the base does nothing.
    virtual void RezuzuveMon_Hide();
    // Looks at the pointer and takes the box away when it has left; the base does nothing.
    virtual void RezuzuveMon_Process_FlashCard();
};

// The global monitor (not owned); null for none. A monitor going away stops being it.
void RezuzuveMon_Set_Global(cRezuzuveMon* monitor);
cRezuzuveMon* RezuzuveMon_Global();
// Hides any hover box and resets the global monitor.
void NIL_RezuzuveMons();
// Lets the global monitor check the pointer, when there is one.
void PROCESS_FlashCardMon();

class cRezuzuve {
public:
    // The monitor is not owned; the frame is global.
    cRezuzuve(cRezuzuveMon* monitor, const Rect& frame);
    // Disposes of the window.
    ~cRezuzuve();
    cRezuzuve(const cRezuzuve&) = delete;
    cRezuzuve& operator=(const cRezuzuve&) = delete;

    cRezuzuveMon* monitor() const { return mMonitor; }
    const Rect& frame() const { return mFrame; }
    // The window is made on the first show; false when there is none to show.
    bool Rezuzuve_Show();
    void Rezuzuve_Hide();
    bool isShown() const { return mShown; }
    // The box repaints.
    void Rezuzuve_Invalidate();

private:
    cRezuzuveMon* mMonitor;
    Rect mFrame;
    void* mWindow = nullptr;
    bool mShown = false;
};
