/*
 * Frames a set of controls by delegating to an inner box, which Create obtains from the
 * view-object factory according to the style. The style must therefore be settled, by
 * ReadAttributes or SetStyle, before Create runs. Until the inner box exists, titles are refused
 * and questions about the platform control give null or the plain pane's answer. Setup messages of
 * the inner box become the group's own, so receivers need not know which style is in use.
 */
#include "ui/control/cGroupBox.h"

#include "core/log/W_Bug.h"
#include "ui/control/cCustomGroupBox.h"
#include "ui/control/cSystemGroupBox.h"
#include "ui/pane/cWidget.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

// Parts of a control take their owner's pane id times 1000.
constexpr ULong kGroupBoxPartIDFactor = 1000;

}  // namespace

void AddGroupBoxInnerGuides(const cWidget& widget, cGuides& guides) {
    const cRect f = widget.GetFrame(false);
    // For a frame from (0, 0) to (100, 50) the guides run along x = 8 and 91 and y = 8 and 41.
    const Long left = AddSat(f.left, 8), right = SubSat(f.right, 9);
    const Long top = AddSat(f.top, 8), bottom = SubSat(f.bottom, 9);
    guides.AddGuide({left, top}, {left, bottom});
    guides.AddGuide({right, top}, {right, bottom});
    guides.AddGuide({left, top}, {right, top});
    guides.AddGuide({left, bottom}, {right, bottom});
}

IXMLResource* cGroupBox::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cGroupBox::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateGroupBoxControl();
}

void cGroupBox::ReadAttributes(cResourceParser&, const XML::CXMLObject& element) {
    std::string word;
    if (!cResourceParser::GetChildWord(element, "style", word)) return;
    // An unknown word keeps the current style.
    if (word == "system")
        mStyle = kSystemStyle;
    else if (word == "custom")
        mStyle = kCustomStyle;
}

void cGroupBox::WriteAttributes(cResourceParser&, XML::CXMLObject& element) const {
    // Custom is the initial style, so leaving it out says the same on reading.
    if (mStyle == kSystemStyle) cResourceParser::AddChildValue(element, "style", "system");
}

void cGroupBox::AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                                bool inside) const {
    if (inside)
        AddGroupBoxInnerGuides(widget, guides);
    else
        cPane::AddWidgetGuides(widget, other, guides, inside);
}

void cGroupBox::Create() {
    // Once the inner box exists, a further call does nothing at all. When the factory gives no
    // inner box, the view is still created, just without a frame.
    if (mInnerBox) return;
    {
        cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
        cStandardControl* inner = nullptr;
        if (factory) {
            if (mStyle == kSystemStyle)
                inner = factory->CreateSystemGroupBoxControl();
            else
                inner = factory->CreateCustomGroupBoxControl();
        }
        if (!inner) {
            W_Bug("cGroupBox::Create: the factory made no inner box");
        } else {
            cPaneInfo info = GetPaneInfo();
            // The part takes over the group's pane info except for location and id; group 12 gets
            // part 12000. Both are set before PutInside ties the part to the group.
            info.mLocation = kNullPoint;
            info.mID = mPaneID * kGroupBoxPartIDFactor;
            inner->SetPaneInfo(info);
            inner->PutInside(this);
            // First among the sub-panes: the view's creation below makes it before the group's
            // controls, which embed in it, and a hit test finds those controls above the frame.
            mSubPanes.RemoveItem(inner);
            mSubPanes.AddItem(inner, 1);
            mInnerBox = inner;
        }
    }
    cView::Create();
}

bool cGroupBox::SetDescriptor(const std::wstring& text) {
    return mInnerBox && mInnerBox->SetDescriptor(text);
}

ControlRef cGroupBox::GetControlRef() const { return mInnerBox ? mInnerBox->GetControlRef() : nullptr; }

ControlRef cGroupBox::GetRootControlRef() const {
    if (mStyle == kSystemStyle && mInnerBox) return mInnerBox->GetRootControlRef();
    return cPane::GetRootControlRef();
}

void cGroupBox::GetOSEmbedderFrameLocation(cPoint& p) const {
    // An inner box without a platform control is passed over too, and the pane's own calculation
    // is used.
    if (mInnerBox && mInnerBox->GetControlRef()) {
        mInnerBox->GetOSEmbedderFrameLocation(p);
        return;
    }
    cPane::GetOSEmbedderFrameLocation(p);
}

bool cGroupBox::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    if (msg == kMsgSetup || msg == kMsgCustomGroupBoxSetup || msg == kMsgSystemGroupBoxSetup)
        msg = kMsgGroupBoxSetup;
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
