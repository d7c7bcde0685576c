// The vertical scroll bar of a scrolling data line; never stored. The view host holds it weakly
// as one of the scroll bars inside its rows, and shows it over the content after each paint.
#pragma once

#include <memory>

#include "viewengine/host/IInnerScrollBar.h"
#include "viewengine/scroll/cSBar.h"

class cRsrcDataScrl;
class cRsrcSRE;

class cRsrcScrlBar : public cLSBar, public IInnerScrollBar {
public:
    static constexpr Int kObjectType = 732;

    cRsrcScrlBar(Rect frame, IUtilViewHost& owner, Rect place, Int pixelsPerLine, Int pageLines,
                 UInt resource, cRsrcDataScrl* dataView, cRsrcSRE* editor);
    ~cRsrcScrlBar() override;

    Int ObjectType() const override { return kObjectType; }

    Long LSBar_Get_BitsToScroll(Long lines) override;
    void LSBar_Scroll_Contents(Long lines, Long pixels) override;

    UInt RsrcScrlBar_ResourceID() const { return mResourceID; }
    Rect RsrcScrlBar_TitleRect() const { return mTitleRect; }
    void RsrcScrlBar_Set_TitleRect(Rect r) { mTitleRect = r; }
    cRsrcDataScrl* RsrcScrlBar_DataView() const { return mDataView; }
    cRsrcSRE* RsrcScrlBar_Editor() const { return mEditor; }

    // What the view host keeps of the bar; it expires when the bar goes.
    std::weak_ptr<IInnerScrollBar> RsrcScrlBar_HostLink() const { return mHostLink; }
    // False when the line's visible part is too low for a control: the bar then stays hidden.
    void RsrcScrlBar_Set_LaidOut(bool shown);
    bool RsrcScrlBar_LaidOut() const { return mLaidOut; }

    void InnerScrollBar_ShowHide(bool show) override;
    void InnerScrollBar_Render() override;

private:
    UInt mResourceID;
    Rect mTitleRect{0, 0, 0, 0};
    cRsrcDataScrl* mDataView;  // not retained
    cRsrcSRE* mEditor;         // not retained
    bool mLaidOut = true;
    std::shared_ptr<IInnerScrollBar> mHostLink;  // owns nothing
};
