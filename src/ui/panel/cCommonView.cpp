/*
 * Hosts a panel's own contents and controller inside another dialog's layout. Read takes the pane
 * data from the embedding element, then loads the contents from the panel's resource and renews
 * the controller; Write stores only the embedding element. Messages are the link to the outside:
 * the panel's set-up is renamed for the embedding dialog, and SendModifiedMessage reports changes.
 */
#include "ui/panel/cCommonView.h"

#include "core/text/cDialogStrings.h"
#include "core/xml/CXMLObject.h"
#include "ui/resource/cResourceManager.h"

namespace VADIZ {

cCommonView::~cCommonView() {
    delete mDialogStrings;
    mDialogStrings = nullptr;
}

void cCommonView::Read(cResourceParser& parser, const XML::CXMLObject& element) {
    ReadPaneInfo(parser, element);
    ReadAttributes(parser, element);
    ReadChildren(parser, element);
}

void cCommonView::Write(cResourceParser& parser, XML::CXMLObject& parent) const {
    XML::CXMLObject* element = XML::CXMLGenericObject::CreateInstance(GetXMLClass());
    WritePaneInfo(parser, *element);
    WriteAttributes(parser, *element);
    WriteChildren(parser, *element);
    parent.AddEmbeddedChild(element);
}

// The element's own children are ignored: the contents are the panel's resource.
void cCommonView::ReadChildren(cResourceParser&, const XML::CXMLObject&) {
    cView* root = cResourceManager::ReadCommonView(ResourceID(), this, false, nullptr);
    // When the resource cannot be read, the panel keeps the controller it has.
    if (!root) return;
    // A panel read a second time keeps one controller, not two.
    delete mPaneHelper;
    mPaneHelper = CreateHelper();
    // SendModifiedMessage finds the panel through this pointer and does nothing without it.
    if (mPaneHelper != kNullPaneHelperPtr) mPaneHelper->mHelperParent = this;
    root->PutInside(this);
}

void cCommonView::WriteChildren(cResourceParser&, XML::CXMLObject&) const {}

cDialogStrings* cCommonView::GetContainingStrings() const { return mDialogStrings; }

cPane* cCommonView::FindPaneByID(ULong id) { return id == mPaneID ? this : kNullPanePtr; }

bool cCommonView::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    if (msg == kMsgTooltip || msg == kMsgBalloon) {
        // Answered here in every case, so the embedding dialog never fills a panel's texts.
        if (data && mDialogStrings) {
            auto* text = static_cast<std::wstring*>(data);
            *text = msg == kMsgTooltip ? mDialogStrings->GetTooltip(Long(id))
                                       : mDialogStrings->GetBalloon(Long(id));
        }
        return true;
    }
    // Only the panel's own set-up is renamed; that of its inner panes takes the normal route
    // below.
    if (msg == kMsgSetup && id == mPaneID) return cPane::HandleEvent(this, kMsgCommonViewSetup, id, nullptr);
    return cView::HandleEvent(source, msg, id, data);
}

void cCommonView::SetDialogStrings(cDialogStrings* strings) {
    // Setting the same strings again must return here, or the object would be deleted and then
    // kept.
    if (strings == mDialogStrings) return;
    delete mDialogStrings;
    mDialogStrings = strings;
}

void cCommonViewHelper::SendModifiedMessage() {
    auto* view = dynamic_cast<cCommonView*>(mHelperParent);
    if (!view) return;
    view->SendPaneMessage(view, kMsgCommonViewModified, view->GetPaneID(), nullptr);
}

cCommonViewRegistration::cCommonViewRegistration(const char* name, cResourceParser::Factory factory)
    : mName(name) {
    cResourceParser::RegisterObject(mName, factory);
}

cCommonViewRegistration::~cCommonViewRegistration() { cResourceParser::UnregisterObject(mName); }

}  // namespace VADIZ
