// The root of a pane tree: a view that is also the event target of its panes. Its platform
// implementation makes and drives the real window; the window keeps only platform-neutral
// state: its screen location, modality, the focus rules and the memory of dialog positions.
#pragma once

#include <map>

#include "ui/pane/cEventTarget.h"
#include "ui/pane/cView.h"

namespace VADIZ {

class cWindow;
class cWindowImp;

class cWindowInfo {
public:
    cWindowInfo() = default;
    cWindowInfo(cWindow* parent, const cPoint& location) : mParent(parent), mLocation(location) {}
    virtual ~cWindowInfo() = default;

    cWindow* mParent = nullptr;
    // Screen location of the top-left corner.
    cPoint mLocation;
};

extern const cWindowInfo kNullWindowInfo;

class cWindow : public cView, public cEventTarget {
public:
    cWindow();
    // Deletes the sub-panes, the controller and the implementation.
    ~cWindow() override;

    void Read(cResourceParser& parser, const XML::CXMLObject& element) override;
    void Write(cResourceParser& parser, XML::CXMLObject& parent) const override;
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    bool IsWidgetContainer() const override { return true; }
    bool IsWidgetPassThrough() const override { return false; }
    void ResizeFrameBy(Long dw, Long dh, bool refresh) override;
    void GetOSEmbedderFrameLocation(cPoint& p) const override;
    cWindow* GetContainingWindow() const override;
    cPane* GetContainingPane() const override;
    ControlRef GetRef() override;
    void Enable() override;
    void Activate() override;
    void Refresh(bool invalidate) override;
    bool ResetFocus() override;
    GrafPtr GetSysPort() const override;
    WindowRef GetWindowRef() const override;
    ControlRef GetRootControlRef() const override;
    cPane* FindDeepSubPaneContaining(Long x, Long y) const override;
    cPane* FindSubPaneHitBy(Long x, Long y) const override;
    using cPane::SetDescriptor;
    // Also the window title, through the implementation.
    bool SetDescriptor(const std::wstring& text) override;
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void InvalidateSelf() override;
    void MoveSelf(Long, Long) override {}

    virtual bool StillDown();
    virtual cPoint GetMouse();
    virtual void InvalidateRect(const cRect& rect);
    // Targets mouse-down, mouse-up and context clicks at the deepest visible pane under the
    // point; everything else at the source.
    bool ProcessEvent(cPane* source, MessageID msg, ULong id, void* data) override;
    virtual ULong GetOkButtonID() const { return 0; }
    virtual ULong GetCancelButtonID() const { return 0; }

    cWindowInfo GetWindowInfo() const;
    // For a window not yet created: also forgets the implementation without deleting it.
    void SetWindowInfo(const cWindowInfo& info);
    bool SendPaneMessage(cPane* source, MessageID msg, ULong id, void* data);
    void Close();
    // Centres on the screen area of the implementation on the axes asked.
    void CenterWindow(bool horizontally, bool vertically);
    void SaveWindowPosition();
    void RestoreWindowPosition();
    // Asks the control that has the focus to give it up; false when it refuses.
    bool EnterFocus();
    // As EnterFocus, then gives the focus to the control; when the old control refuses to let
    // go, or the new one cannot take it, the old one has it again.
    bool EnterFocusWithRestore(ControlRef control);

    cWindowImp* GetWindowImp() const { return mWindowImp; }
    // Takes the implementation (owned); the window classes make it in Create.
    void SetWindowImp(cWindowImp* imp);
    const cPoint& GetLocation() const { return mLocation; }
    void SetLocation(const cPoint& location) { mLocation = location; }
    bool IsModal() const { return mModal; }
    void SetModal(bool modal) { mModal = modal; }
    // Cleared by a control whose input cannot be accepted while the focus moves.
    void SetAllowFocusChange(bool allow) { mAllowFocusChange = allow; }
    bool GetAllowFocusChange() const { return mAllowFocusChange; }
    ULong GetPositionKey() const { return mPositionKey; }
    void SetPositionKey(ULong key) { mPositionKey = key; }

    // Where dialogs were left on the screen while the program runs, by position key.
    static std::map<ULong, cPoint> s_windowPositionTable;

protected:
    // Shows a latent window's panes between the window's pre-show (19) and post-show (20)
    // messages; true when a controller stopped the show at 19.
    bool ShowWindowPanes();
    // Hides the window and its panes between messages 21 and 22; true when stopped at 21. The
    // window becomes latent again, so a later show shows it.
    bool HideWindowPanes();

    cWindow* mParentWindow = nullptr;
    cWindowImp* mWindowImp = nullptr;
    // A coordinate 0 means centre on that axis when a dialog is created.
    cPoint mLocation;
    bool mModal = true;
    bool mAllowFocusChange = false;
    ULong mPositionKey = 0;
};

}  // namespace VADIZ
