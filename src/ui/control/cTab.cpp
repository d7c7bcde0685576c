/*
 * Keeps one page view shown at a time and maps 1-based tab numbers to the sub-panes accepted as
 * pages. Create gathers the pages before the base class creates the control, and PostCreate then
 * settles the current number and hides the other sub-panes. From there SetControlValue makes the
 * switch, called directly or by HandleEvent for a click. GetPage answers null for a number outside
 * the list, which the other methods rely on when no page is current.
 */
#include "ui/control/cTab.h"

#include <cstdint>

#include "core/log/W_Bug.h"
#include "ui/pane/cWidget.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"
#include "ui/window/cWindow.h"
#include "ui/window/cWindowImp.h"

namespace VADIZ {

IXMLResource* cTab::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cTab::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateTabControl();
}

void cTab::ReadAttributes(cResourceParser&, const XML::CXMLObject& element) {
    std::string word;
    // A missing element leaves the direction as it was, while an unknown word sets top.
    if (!cResourceParser::GetChildWord(element, "direction", word)) return;
    if (word == "left")
        mDirection = kLeft;
    else if (word == "right")
        mDirection = kRight;
    else if (word == "bottom")
        mDirection = kBottom;
    else
        mDirection = kTop;
}

void cTab::WriteAttributes(cResourceParser&, XML::CXMLObject& element) const {
    // Indexed by the Direction values 1 to 4, so slot 0 is only a filler.
    static const char* const kWords[] = {"", "left", "top", "right", "bottom"};
    // Top is the default and is not written; the test also keeps any other number from indexing
    // past the table.
    if (mDirection == kLeft || mDirection == kRight || mDirection == kBottom)
        cResourceParser::AddChildValue(element, "direction", kWords[mDirection]);
}

void cTab::AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides, bool inside) const {
    if (!inside) {
        cPane::AddWidgetGuides(widget, other, guides, inside);
        return;
    }
    const cRect f = widget.GetFrame(false);
    // For a frame of (0, 0, 300, 200) this gives (18, 33, 282, 182), and the second guide frame
    // (0, 18, 300, 200).
    guides.AddFrame(cRect(AddSat(f.left, 18), AddSat(f.top, 33), SubSat(f.right, 18), SubSat(f.bottom, 18)));
    guides.AddFrame(cRect(f.left, AddSat(f.top, 18), f.right, f.bottom));
}

void cTab::AddHitRegions(cWidget& widget) const {
    const cRect f = widget.GetFrame(false);
    Long left = f.left;
    // Regions are 50 wide with a gap of 1, so the third starts at left + 102. They count
    // sub-panes, not accepted pages.
    for (Long i = 0; i < mSubPanes.Count(); ++i) {
        widget.AddHitRegion(cRect(left, f.top, AddSat(left, 50), AddSat(f.top, 26)));
        left = AddSat(left, 51);
    }
}

bool cTab::HasController() const {
    for (const cPane* pane = this; pane; pane = pane->GetSuperView())
        if (pane->GetPaneHelper()) return true;
    return false;
}

void cTab::Create() {
    CollectPages();
    cStandardControl::Create();
}

void cTab::CollectPages() {
    if (mPagesCollected) return;
    // Set before the loop, so a call arriving while the controller is being asked returns at once.
    mPagesCollected = true;
    for (cPane* pane : mSubPanes) {
        auto* view = dynamic_cast<cView*>(pane);
        if (!view) continue;
        // The page's id travels as the pointer value. With no controller to ask, as with the
        // controller's default answer, the page is added.
        if (HasController() && !SendPaneMessage(this, kMsgTabOkToAdd, mPaneID,
                                                reinterpret_cast<void*>(uintptr_t(view->GetPaneID()))))
            continue;
        std::wstring title;
        view->GetDescriptor(title);
        mPages.push_back(view);
        // The page is already in the list, so the first page without a title becomes "Tab 1".
        if (title.empty()) title = L"Tab " + std::to_wstring(mPages.size());
        mPageTitles.push_back(title);
    }
}

cView* cTab::GetPage(Long n) const { return n >= 1 && n <= GetPageCount() ? mPages[size_t(n - 1)] : nullptr; }

std::wstring cTab::GetPageTitle(Long n) const {
    return n >= 1 && n <= GetPageCount() ? mPageTitles[size_t(n - 1)] : std::wstring();
}

bool cTab::SetControlValue(Long value) {
    if (value == mControlValue) return true;
    // Refused before anything is hidden, so a bad number leaves the current page on screen.
    if (value < 1 || value > GetPageCount()) return false;
    if (cView* current = GetPage(mControlValue)) current->Hide();
    GetPage(value)->Show();
    mControlValue = value;
    RawSetControlValue(value);
    // The focus goes into the new page, never back to the strip or a pane before it; a page
    // with nothing to take it leaves no focus behind on the hidden one.
    cWindow* window = GetContainingWindow();
    if (!GetPage(value)->ResetFocus() && window)
        if (cWindowImp* imp = window->GetWindowImp()) imp->ClearFocus();
    return true;
}

void cTab::GetDescriptor(std::wstring& text) const {
    text.clear();
    if (cView* page = GetPage(mControlValue)) page->GetDescriptor(text);
}

void cTab::PostCreate() {
    cStandardControl::PostCreate();
    // A number below 1 becomes 1 if there are pages, and one above the count drops to the last
    // page: 5 with 3 pages gives 3.
    if (mControlValue < 1 && GetPageCount() > 0) mControlValue = 1;
    if (mControlValue > GetPageCount()) mControlValue = GetPageCount();
    cView* current = GetPage(mControlValue);
    // Runs over the sub-panes rather than the pages, so views the controller refused are hidden
    // too.
    for (cPane* pane : mSubPanes)
        if (pane && (!current || pane->GetPaneID() != current->GetPaneID())) pane->Hide();
}

bool cTab::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    if (msg == kMsgSetup) {
        msg = kMsgTabSetup;
    } else if (msg == kMsgClick && data) {
        // The page changes before the message goes on, so the controller already finds the new
        // page current.
        SetControlValue(*static_cast<const Long*>(data));
        msg = kMsgTabClick;
    }
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
