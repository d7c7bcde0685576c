// The pane that contains other panes: it owns its sub-panes, builds them from its layout
// element's children, passes the state flags down the tree, delivers broadcasts, finds panes
// by id or position and lays its sub-panes out by their alignment.
#pragma once

#include <string>

#include "ui/pane/cObjectList.h"
#include "ui/pane/cPane.h"

namespace VADIZ {

class cViewInfo {
public:
    cViewInfo() = default;
    cViewInfo(const cSize& imageSize, const cPoint& scrollPosition, const cSize& scrollUnit)
        : mImageSize(imageSize), mScrollPosition(scrollPosition), mScrollUnit(scrollUnit) {}
    virtual ~cViewInfo() = default;

    cSize mImageSize;
    cPoint mScrollPosition;
    cSize mScrollUnit;
};

extern const cViewInfo kNullViewInfo;

class cView : public cPane {
public:
    cView();
    // Deletes the sub-panes.
    ~cView() override;

    // Element name "view"; made through the view-object factory's CreateView.
    static IXMLResource* CreateInstance();

    void Read(cResourceParser& parser, const XML::CXMLObject& element) override;
    void Write(cResourceParser& parser, XML::CXMLObject& parent) const override;
    void ReadChildren(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteChildren(cResourceParser& parser, XML::CXMLObject& element) const override;
    bool IsWidgetContainer() const override { return true; }
    bool IsWidgetPassThrough() const override { return true; }

    void Create() override;
    void ResizeFrameBy(Long dw, Long dh, bool refresh) override;
    void MoveFrameBy(Long dx, Long dy, bool refresh) override;
    bool Show() override;
    bool Hide() override;
    void Enable() override;
    void Disable() override;
    void Activate() override;
    void Deactivate() override;
    void Invalidate() override;
    bool ResetFocus() override;
    void Draw(cDrawInfo& info) override;
    cPane* FindDeepSubPaneContaining(Long x, Long y) const override;
    cPane* FindSubPaneHitBy(Long x, Long y) const override;
    void BroadcastPaneMessage(MessageID msg, void* data) override;
    cPane* FindPaneByID(ULong id) override;
    void AdaptToSuperScroll(Long dx, Long dy) override;
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
    bool HandleBroadcastEvent(cPane* source, MessageID msg, void* data) override;
    void PostCreate() override;
    void SuperEnable() override;
    void SuperDisable() override;
    void SuperActivate() override;
    void SuperDeactivate() override;
    void SuperShow() override;
    void SuperHide() override;

    // The element name the view writes itself under.
    virtual std::string GetXMLClass() const { return "view"; }
    virtual bool AllowWriteChild(const cPane&) const { return true; }
    // Brings a sub-pane in line with this view's states.
    virtual void OrientSubPane(cPane* pane);
    virtual void ResizeImageBy(Long dw, Long dh, bool refresh);

    void AddSubPane(cPane* pane);
    void RemoveSubPane(cPane* pane);
    void DeleteAllSubPanes();
    const cObjectList<cPane*>& GetSubPanes() const { return mSubPanes; }

    const cSize& GetImageSize() const { return mImageSize; }
    const cPoint& GetImageLocation() const { return mImageLocation; }
    const cSize& GetScrollUnit() const { return mScrollUnit; }
    const cPoint& GetScrollPosition() const { return mScrollPosition; }

protected:
    cObjectList<cPane*> mSubPanes;
    cSize mImageSize;
    cPoint mImageLocation;
    cSize mScrollUnit;
    cPoint mScrollPosition;
};

}  // namespace VADIZ
