// The tab control of a dialog (element "tab"): one page view per tab, of which exactly one is
// shown; its value is the 1-based number of that page. The platform subclass made by the
// view-object factory collects the pages when it is created (CollectPages) and draws the strip.
#pragma once

#include <string>
#include <vector>

#include "ui/control/cControl.h"

namespace VADIZ {

class cTab : public cStandardControl {
public:
    // Side of the tab strip.
    enum Direction : Long { kLeft = 1, kTop = 2, kRight = 3, kBottom = 4 };

    // Made through the view-object factory's CreateTabControl.
    static IXMLResource* CreateInstance();

    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    std::string GetXMLClass() const override { return "tab"; }
    ULong GetControlType() const override { return FOUR_CC("tab "); }
    bool IsWidgetContainer() const override { return true; }
    void AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                         bool inside) const override;
    void AddHitRegions(cWidget& widget) const override;

    // Collects the pages, then creates the tab as a view.
    void Create() override;
    // Shows page n and gives the focus to its first control that takes it: true when shown or
    // already shown, false outside 1..page count. Then RawSetControlValue moves the platform
    // strip.
    bool SetControlValue(Long value) override;
    using cPane::GetDescriptor;
    // The current page's descriptor; empty when no page is current.
    void GetDescriptor(std::wstring& text) const override;
    // The view's post-creation, then the first page (or the one asked for) is shown and every
    // other sub-pane hidden.
    void PostCreate() override;
    // Setup becomes 162; a click carrying the clicked tab's number (a Long) shows that page
    // and travels on as 163; a click without data passes unchanged.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    // For the platform's creation: offers each sub-pane that is a view to the controller
    // (164, the sub-pane's id as the value); each accepted one becomes the next page, titled
    // with its descriptor or "Tab " and its page number. Runs once; later calls change nothing.
    void CollectPages();
    Long GetPageCount() const { return Long(mPages.size()); }
    // 1-based; null outside.
    cView* GetPage(Long n) const;
    // 1-based; empty outside.
    std::wstring GetPageTitle(Long n) const;
    Long GetDirection() const { return mDirection; }
    void SetDirection(Long direction) { mDirection = direction; }

protected:
    // Whether the tab or a view above it has a controller to ask about pages.
    bool HasController() const;

    std::vector<cView*> mPages;
    std::vector<std::wstring> mPageTitles;
    bool mPagesCollected = false;
    Long mDirection = kTop;
};

}  // namespace VADIZ
