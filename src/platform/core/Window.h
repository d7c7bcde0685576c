// A platform window: a content rectangle on the screen, a class, a title, its root and content
// views, keyboard focus, default and cancel buttons, properties and its event target. Windows
// are made and disposed through the functions below, which keep the window list (front first)
// and tell the backend.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/EventTarget.h"

namespace ZOV {
class QuartzDrawingContext;
}

namespace plat {

class View;

// Window classes and attributes.
enum : ULong {
    kAlertWindowClass = 1,
    kMovableAlertWindowClass = 2,
    kModalWindowClass = 3,
    kMovableModalWindowClass = 4,
    kFloatingWindowClass = 5,
    kDocumentWindowClass = 6,
    kUtilityWindowClass = 8,
    // Undecorated, above the others: the drawn popup menus.
    kHelpWindowClass = 10,
    kSheetWindowClass = 11,
    // Undecorated, ignores clicks, never active: the layers painted over another window.
    kPlainWindowClass = 13,
};
enum : ULong {
    kWindowCloseBoxAttribute = 1u << 0,
    kWindowResizableAttribute = 1u << 4,
    kWindowStandardHandlerAttribute = 1u << 25,
    kWindowCompositingAttribute = 1u << 19,
    // A floating window that takes typed keys while it is in front: a modeless dialog.
    kWindowTakesKeysAttribute = 1u << 13,
};
// Bounds regions.
enum : UInt { kWindowStructureRgn = 32, kWindowContentRgn = 33 };
// Bounds-change attributes of 'wind' 26 and 27.
enum : ULong {
    kWindowBoundsChangeUserDrag = 1,
    kWindowBoundsChangeSizeChanged = 4,
    kWindowBoundsChangeOriginChanged = 8
};

class Window {
public:
    EventTarget* Target() { return &mTarget; }
    ULong Class() const { return mClass; }
    ULong Attributes() const { return mAttributes; }
    // The content rectangle in global coordinates.
    const HIRect& ContentBounds() const { return mContent; }
    HIRect StructureBounds() const;
    // The height of the title bar above the content; 0 for windows without one.
    double TitleBarHeight() const;
    View* Root() const { return mRoot; }
    View* Content() const { return mContentView; }
    // The room a strip along the top of the root takes (the toolbar); the content view starts
    // below it and keeps the rest of the height.
    double ContentTopInset() const { return mTopInset; }
    void SetContentTopInset(double top);
    const std::u16string& Title() const { return mTitle; }
    bool IsVisible() const { return mVisible; }
    bool IsModified() const { return mModified; }
    // Iconified by CollapseWindow or by the desktop.
    bool IsCollapsed() const { return mCollapsed; }
    // Maximised by the desktop.
    bool IsZoomed() const { return mZoomed; }
    void SetModified(bool m) { mModified = m; }
    bool IsFloating() const { return mClass == kFloatingWindowClass || mClass == kUtilityWindowClass; }
    // Whether the window may be the key window: help windows and layers never are, floating
    // windows only when they ask for keys.
    bool TakesKeys() const {
        return !IsLayer() && mClass != kHelpWindowClass &&
               (!IsFloating() || (mAttributes & kWindowTakesKeysAttribute));
    }
    // A layer of another window: never active, never under the mouse, painted with its parent.
    bool IsLayer() const { return mLayerParent != nullptr; }
    Window* LayerParent() const { return mLayerParent; }
    // Bottom first.
    const std::vector<Window*>& Layers() const { return mLayers; }
    float Alpha() const { return mAlpha; }
    // A transparent window paints no background of its own: what its views leave clear shows
    // the desktop through where a compositor runs. The corner radius cuts the window's corners
    // by a shape where none runs.
    bool IsTransparent() const { return mTransparent; }
    double ShapeCornerRadius() const { return mCornerRadius; }
    void* RefCon() const { return mRefCon; }
    void SetRefCon(void* r) { mRefCon = r; }
    View* Focus() const { return mFocus; }
    View* DefaultButton() const { return mDefault; }
    View* CancelButton() const { return mCancel; }
    void SetDefaultButton(View* v) { mDefault = v; }
    void SetCancelButton(View* v) { mCancel = v; }
    // The window that shows this one as a sheet, and the sheet shown on this one.
    Window* SheetParent() const { return mSheetParent; }
    Window* ActiveSheet() const { return mActiveSheet; }
    // Content-region parts marked for repainting since the last paint: each part marked, or past a
    // few dozen, their bounds in the last part.
    const std::vector<HIRect>& InvalidRects() const { return mInvalid; }
    void ClearInvalid() { mInvalid.clear(); }
    // The backend's object for the window.
    void* BackendData() const { return mBackendData; }
    void SetBackendData(void* d) { mBackendData = d; }

    OSStatus SetProperty(ULong creator, ULong tag, size_t size, const void* data);
    OSStatus GetProperty(ULong creator, ULong tag, size_t size, size_t* outSize, void* data) const;
    OSStatus RemoveProperty(ULong creator, ULong tag);

    void Invalidate(const HIRect& contentRect);
    void InvalidateAll();

private:
    friend Window* CreateNewWindow(ULong, ULong, const HIRect&);
    friend void DisposeWindow(Window*);
    friend void ReleaseWindow(Window*);
    friend void RetainWindow(Window*);
    friend void SetWindowTitle(Window*, const std::u16string&);
    friend void ShowWindow(Window*);
    friend void HideWindow(Window*);
    friend void SetWindowBounds(Window*, UInt, const HIRect&);
    friend OSStatus SetKeyboardFocus(Window*, View*, Int);
    friend OSStatus ShowSheetWindow(Window*, Window*);
    friend OSStatus HideSheetWindow(Window*);
    friend OSStatus SetWindowLayerParent(Window*, Window*);
    friend OSStatus SetWindowAlpha(Window*, float);
    friend OSStatus OrderLayerBelow(Window*, Window*);
    friend OSStatus SetWindowTransparent(Window*, bool, double);
    friend OSStatus CollapseWindow(Window*, bool);
    friend void NoteWindowCollapsed(Window*, bool);
    friend void NoteWindowZoomed(Window*, bool);
    friend void PaintWindow(Window*, ZOV::QuartzDrawingContext*);
    friend class View;
    friend OSStatus StandardWindowHandling(Window*, EventRef);
    Window(ULong windowClass, ULong attributes, const HIRect& content);
    ~Window();

    EventTarget mTarget;
    ULong mClass, mAttributes;
    HIRect mContent;
    View* mRoot;
    View* mContentView;
    std::u16string mTitle;
    bool mVisible = false, mModified = false, mDisposed = false, mCollapsed = false, mZoomed = false;
    void* mRefCon = nullptr;
    View* mFocus = nullptr;
    // The view last under the mouse, for the tracking areas.
    View* mHover = nullptr;
    View* mDefault = nullptr;
    View* mCancel = nullptr;
    Window* mSheetParent = nullptr;
    Window* mActiveSheet = nullptr;
    std::map<std::pair<ULong, ULong>, std::vector<char>> mProperties;
    std::vector<HIRect> mInvalid;
    void* mBackendData = nullptr;
    Long mRetain = 1;
    Window* mLayerParent = nullptr;
    std::vector<Window*> mLayers;
    float mAlpha = 1.0f;
    bool mTransparent = false;
    double mCornerRadius = 0;
    double mTopInset = 0;
    // What the window's own views painted last, kept while it has layers so that a layer's
    // repaint does not repaint the views (a ZOV::cQuartzImage, retained).
    void* mContentCache = nullptr;
};

using WindowRef = Window*;

// A hidden window with its root view and a content view filling it, at the back of the list;
// 'wind' 1004 (initialised) is sent to it.
Window* CreateNewWindow(ULong windowClass, ULong attributes, const HIRect& content);
// Sends 'wind' 1005 (disposed), then removes the window; the memory goes with the last
// reference.
void DisposeWindow(Window* window);
void RetainWindow(Window* window);
void ReleaseWindow(Window* window);
// A window made here and not yet disposed.
bool IsValidWindowPtr(const Window* window);
// Front to back.
std::vector<Window*> WindowList();
Window* FrontWindow();
// The front visible window that is not floating, a help window or a layer.
Window* ActiveNonFloatingWindow();
// Where keys go: the modal window, else the front visible window that takes keys (a modeless
// dialog shown or clicked last, else the active non-floating window).
Window* KeyWindow();
// The window menu commands and the active look follow: the modal window, else the active
// non-floating window, also while a modeless dialog takes the keys.
Window* MainWindow();
// The front visible window whose structure holds the global point.
Window* FindWindowAt(const HIPoint& global);

void SetWindowTitle(Window* window, const std::u16string& title);
// 'wind' 24 (shown) or 25 (hidden).
void ShowWindow(Window* window);
void HideWindow(Window* window);
// To the front; the window that was active gets 'wind' 201 (focus relinquished), 6 and 92,
// this one 'wind' 5, 91 and 200 (focus acquired). Hiding the active window does the same for it
// and the next one.
void SelectWindow(Window* window);
// Content or structure bounds, global; sends 'wind' 26 (changing, which may change the new
// bounds) and 27 (changed).
void SetWindowBounds(Window* window, UInt region, const HIRect& bounds);
HIRect GetWindowBounds(Window* window, UInt region);
void MoveWindowStructure(Window* window, double x, double y);

// The view loses the focus ('cntl' 7 with part 0), the new one gains it (part 1); a null view
// clears the focus. -50 for a view of another window or one that takes no focus.
OSStatus SetKeyboardFocus(Window* window, View* view, Int part);
OSStatus ClearKeyboardFocus(Window* window);
// To the next focusable shown view in tree order, from the start after the last.
OSStatus AdvanceKeyboardFocus(Window* window);

// Shows the sheet window-modal on the parent; -1 when the parent shows another sheet. The parent
// gets 'wind' 210 (sheet opening) before the sheet shows, and 'wind' 213 (sheet closed) after
// HideSheetWindow, each with the sheet as '----'.
OSStatus ShowSheetWindow(Window* sheet, Window* parent);
OSStatus HideSheetWindow(Window* sheet);

// Iconifies the window (true) or brings it back (false); the backend is told. -50 for a window
// that is not valid.
OSStatus CollapseWindow(Window* window, bool collapse);
bool IsWindowCollapsed(const Window* window);
// The backend's report that the desktop iconified the window or brought it back.
void NoteWindowCollapsed(Window* window, bool collapsed);
// The backend's report that the desktop maximised the window or gave it its own size back.
void NoteWindowZoomed(Window* window, bool zoomed);

// Makes the window a layer of the parent (null: a window of its own again), above the layers it
// already has. A layer's content bounds stay global and move with the parent; it is painted by
// the parent's painting, over the parent's views, at its alpha. -50 for a window that is not
// valid, the parent itself, or a parent that is a layer.
OSStatus SetWindowLayerParent(Window* layer, Window* parent);
// Puts the layer just below another layer of the same parent; -50 when they do not share one.
OSStatus OrderLayerBelow(Window* layer, Window* other);
// 0 to 1; a layer's opacity over its parent, a window's as the desktop shows it.
OSStatus SetWindowAlpha(Window* window, float alpha);
OSStatus SetWindowTransparent(Window* window, bool transparent, double cornerRadius);

// Paints the shown views of the window, parents first, through their draw events ('cntl' 4):
// each gets the context ('cntx', a ZOV::DrawingContext*) moved to its own origin, clipped to
// its frame and bounded by it, with the brush state of a fresh context. With layers, the views
// paint only when part of the window is invalid; the shown layers follow, bottom first.
void PaintWindow(Window* window, ZOV::QuartzDrawingContext* context);

}  // namespace plat
