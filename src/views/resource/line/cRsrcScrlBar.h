// The vertical scroll bar of a scrolling data line; never stored.
#pragma once

#include "viewengine/scroll/cSBar.h"

class cRsrcDataScrl;
class cRsrcSRE;

class cRsrcScrlBar : public cLSBar {
public:
    static constexpr Int kObjectType = 732;

    cRsrcScrlBar(Rect frame, IUtilViewHost& owner, Rect place, Int pixelsPerLine, Int pageLines,
                 UInt resource, cRsrcDataScrl* dataView, cRsrcSRE* editor);

    Long LSBar_Get_BitsToScroll(Long lines) override;
    void LSBar_Scroll_Contents(Long lines, Long pixels) override;

    UInt RsrcScrlBar_ResourceID() const { return mResourceID; }
    Rect RsrcScrlBar_TitleRect() const { return mTitleRect; }
    void RsrcScrlBar_Set_TitleRect(Rect r) { mTitleRect = r; }
    cRsrcDataScrl* RsrcScrlBar_DataView() const { return mDataView; }
    cRsrcSRE* RsrcScrlBar_Editor() const { return mEditor; }

private:
    UInt mResourceID;
    Rect mTitleRect{0, 0, 0, 0};
    cRsrcDataScrl* mDataView;  // not retained
    cRsrcSRE* mEditor;         // not retained
};
