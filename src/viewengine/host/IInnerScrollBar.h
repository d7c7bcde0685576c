// A scroll bar inside a row of a view (the resource rows'), as the host view sees it: the host
// hides it while the view's content paints and shows and paints it after, so that the content
// never covers it.
#pragma once

class IInnerScrollBar {
public:
    virtual ~IInnerScrollBar() = default;
    virtual void InnerScrollBar_ShowHide(bool show) = 0;
    virtual void InnerScrollBar_Render() = 0;
};
