// The root of every element of a dialog layout: a pane with an id, a frame in window
// coordinates, alignment instructions, three three-state flags, a descriptor text, its super
// view and, optionally, the dialog controller that it owns.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/IWidgetable.h"
#include "ui/pane/IXMLResource.h"
#include "ui/pane/MessageID.h"
#include "ui/pane/cRect.h"

class cStr;

namespace VADIZ {

class cDialogStrings;
class cDrawInfo;
class cPaneHelper;
class cView;
class cWindow;

// Platform objects the framework only passes along; the platform layer says what they are.
struct OpaqueControlRef;
struct OpaqueWindowRef;
struct OpaqueGrafPort;
using ControlRef = OpaqueControlRef*;
using WindowRef = OpaqueWindowRef*;
using GrafPtr = OpaqueGrafPort*;

// A pane as a layout describes it.
class cPaneInfo {
public:
    cPaneInfo() = default;
    cPaneInfo(ULong id, const cPoint& location, const cSize& size, const std::wstring& descriptor,
              bool visible, bool enabled);
    virtual ~cPaneInfo() = default;

    // Reads a "paneinfo" element; dialog strings of the parser give the descriptor first.
    void Read(cResourceParser& parser, const XML::CXMLObject& element);

    ULong mID = 0;
    cPoint mLocation;
    cSize mSize;
    std::wstring mDescriptor;
    bool mVisible = false;
    bool mEnabled = false;
    // Set by Read when the layout gives no height.
    bool mHeightFromControl = false;
};

inline constexpr ULong kNullPaneID = 0;
extern const cPaneInfo kNullPaneInfo;

class cPane : public IXMLResource, public IWidgetable {
public:
    // Pane states: the pane itself is off; it and every view above it are on; it is on itself
    // but held back by a view above it.
    enum State : Int { kOff = 0, kOn = 1, kLatent = 2 };
    enum HorizAlign : Long { kHorizNone = 1, kHorizLeft = 2, kHorizCenter = 3, kHorizRight = 4 };
    enum VertAlign : Long { kVertNone = 1, kVertTop = 2, kVertCenter = 3, kVertBottom = 4 };

    cPane() = default;
    cPane(const cPane&) = delete;
    cPane& operator=(const cPane&) = delete;
    // Deletes the controller and leaves the super view's list.
    ~cPane() override;

    void Read(cResourceParser& parser, const XML::CXMLObject& element) override;
    void Write(cResourceParser& parser, XML::CXMLObject& parent) const override;
    virtual void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element);
    virtual void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const;

    void DrawWidget(ZOV::DrawingContext& context, const cWidget& widget) const override;
    void AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                         bool inside) const override;
    // The edges of the widget's frame drawn out 600 points, and the baseline of its text when
    // it obeys text alignment.
    void AddAlignmentGuides(const cWidget& widget, cGuides& guides) const;
    void AddHitRegions(cWidget&) const override {}
    void GetBounds(cSize& size) const override;
    Long GetTextHeight(const cWindow& window) const override;
    void GetWidget(ULong& id, std::wstring& text, cRect& frame, bool& visible, bool& enabled) override;
    void SetWidget(ULong id, const std::wstring& text, const cRect& frame, bool visible,
                   bool enabled) override;
    bool IsWidgetContainer() const override { return false; }
    bool IsWidgetPassThrough() const override { return false; }
    bool IsWidgetObeyTextAlignment() const override { return false; }

    // Standard heights of a control; 0 for other panes.
    virtual Long GetControlCrossHeight() const { return 0; }
    virtual Long GetControlWinHeight() const { return 0; }
    virtual Long GetControlMacHeight() const { return 0; }

    // Sends the pre-setup message for the pane, then PostCreate.
    virtual void Create();
    virtual void ResizeFrameBy(Long dw, Long dh, bool refresh);
    virtual void AdaptToSuperFrameSize(Long dw, Long dh, bool refresh);
    virtual void GetOSEmbedderFrameLocation(cPoint& p) const;
    virtual void GetScreenFrameLocation(cPoint& p) const;
    virtual void MoveFrameBy(Long dx, Long dy, bool refresh);
    virtual cWindow* GetContainingWindow() const;
    virtual cPane* GetContainingPane() const;
    virtual cDialogStrings* GetContainingStrings() const;
    // The platform control, when the pane has one.
    virtual ControlRef GetRef() { return nullptr; }
    // Each answers true when a controller stopped the change.
    virtual bool Show();
    virtual bool Hide();
    virtual bool IsEnabled() const;
    virtual void Enable();
    virtual void Disable();
    virtual void Activate();
    virtual void Deactivate();
    virtual void Refresh(bool invalidate);
    virtual void Invalidate();
    // Whether the pane took the keyboard focus.
    virtual bool ResetFocus() { return false; }
    virtual void Draw(cDrawInfo& info);
    virtual GrafPtr GetSysPort() const;
    virtual WindowRef GetWindowRef() const;
    virtual ControlRef GetRootControlRef() const;
    virtual bool Contains(Long x, Long y) const { return PointIsInFrame(x, y); }
    virtual cPane* FindDeepSubPaneContaining(Long x, Long y) const;
    virtual cPane* FindSubPaneHitBy(Long x, Long y) const;
    virtual bool IsHitBy(Long x, Long y) const;
    virtual bool PointIsInFrame(Long x, Long y) const;
    virtual void BroadcastPaneMessage(MessageID msg, void* data);
    virtual cPane* FindPaneByID(ULong id);
    virtual void AdaptToSuperScroll(Long dx, Long dy);
    virtual bool SetDescriptor(const std::wstring& text);
    virtual void GetDescriptor(std::wstring& text) const;
    virtual bool SetDescriptor(const cStr& text);
    virtual void GetDescriptor(cStr& text) const;
    // The pane's controller, then the super views'; true when one of them handled it.
    virtual bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data);
    virtual bool HandleBroadcastEvent(cPane* source, MessageID msg, void* data);
    virtual void FinishCreate() {}
    virtual void PostCreate() {}
    virtual void EnableSelf() {}
    virtual void SuperEnable();
    virtual void DisableSelf() {}
    virtual void SuperDisable();
    virtual void ActivateSelf() {}
    virtual void SuperActivate();
    virtual void DeactivateSelf() {}
    virtual void SuperDeactivate();
    virtual void ShowSelf() {}
    virtual void SuperShow();
    virtual void HideSelf() {}
    virtual void SuperHide();
    // Platform hooks.
    virtual void MoveSelf(Long, Long) {}
    virtual void ResizeSelf(Long, Long) {}
    virtual void GainFocusSelf() {}
    virtual void LoseFocusSelf() {}
    virtual void InvalidateSelf() {}

    cPaneInfo GetPaneInfo() const;
    // (Re)initialises a pane that is in no view and has no controller; the alignment stays.
    void SetPaneInfo(const cPaneInfo& info);
    void GetLocalFrameLocation(cPoint& p) const;
    // Makes the pane a sub-pane of the view (null only detaches it); a local location becomes
    // a window location unless the layout gave it in window coordinates.
    void PutInside(cView* view);
    void MoveFrameTo(const cPoint& local, bool refresh);
    void MoveGlobalFrameTo(cPoint window, bool refresh);
    // Asks first (message 35): a controller that handles it keeps the focus where it is.
    bool GainFocus();
    // Through the containing window; false for a pane in no window.
    bool SendPaneMessage(cPane* source, MessageID msg, ULong id, void* data);
    // Lays the pane out by its alignment against its siblings, then everything below it.
    void AlignPanes();
    void ReadPaneInfo(cResourceParser& parser, const XML::CXMLObject& element);
    void WritePaneInfo(cResourceParser& parser, XML::CXMLObject& element) const;

    // The controller is owned from here on; a previous one is not deleted, so attach once,
    // before Create.
    void AttachPaneHelper(cPaneHelper* helper);
    cPaneHelper* GetPaneHelper() const { return mPaneHelper; }

    ULong GetPaneID() const { return mPaneID; }
    void SetPaneID(ULong id) { mPaneID = id; }
    // The stored (window) location.
    const cPoint& GetFrameLocation() const { return mFrameLocation; }
    const cSize& GetFrameSize() const { return mFrameSize; }
    State GetVisibleState() const { return mVisible; }
    State GetEnabledState() const { return mEnabled; }
    State GetActiveState() const { return mActive; }
    bool IsVisible() const { return mVisible == kOn; }
    cView* GetSuperView() const { return mSuperView; }
    Long GetHorizAlign() const { return mHorizAlign; }
    Long GetHorizOffset() const { return mHorizOffset; }
    Long GetVertAlign() const { return mVertAlign; }
    Long GetVertOffset() const { return mVertOffset; }
    void SetAlignment(Long horiz, Long hoffset, Long vert, Long voffset);
    bool HasGlobalCoordinates() const { return mGlobalCoordinates; }

protected:
    friend class cView;

    ULong mPaneID = 0;
    cPoint mFrameLocation;
    cSize mFrameSize;
    State mVisible = kLatent;
    State mEnabled = kLatent;
    State mActive = kLatent;
    std::wstring mDescriptor;
    cView* mSuperView = nullptr;
    Long mHorizAlign = kHorizNone;
    Long mHorizOffset = 0;
    Long mVertAlign = kVertNone;
    Long mVertOffset = 0;
    cPaneHelper* mPaneHelper = nullptr;
    bool mGlobalCoordinates = false;
};

inline constexpr cPane* kNullPanePtr = nullptr;
inline constexpr cPaneHelper* kNullPaneHelperPtr = nullptr;

}  // namespace VADIZ
