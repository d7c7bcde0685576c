/*
 * Runs a branch of the pane tree: a view reads and writes its sub-panes, creates them, and passes
 * messages, moves and state changes down to them. Showing, enabling and activating change the view
 * first and then its children, while the opposite changes reach the children first. The Super
 * methods carry a parent's change downward and call themselves through nested views. Searches by
 * position walk mSubPanes from the end, the other walks from the start. The view owns what is in
 * that list and deletes it when destroyed.
 */
#include "ui/pane/cView.h"

#include "core/log/W_Bug.h"
#include "core/xml/CXMLObject.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

const cViewInfo kNullViewInfo;

// kNullViewInfo holds a scroll unit of 0 by 0, which is raised to 1 by 1 here. The image starts at
// the frame's location, already initialised by the cPane base.
cView::cView()
    : mImageSize(kNullViewInfo.mImageSize), mImageLocation(mFrameLocation),
      mScrollUnit(kNullViewInfo.mScrollUnit.width < 1 ? 1 : kNullViewInfo.mScrollUnit.width,
                  kNullViewInfo.mScrollUnit.height < 1 ? 1 : kNullViewInfo.mScrollUnit.height),
      mScrollPosition(kNullViewInfo.mScrollPosition) {}

cView::~cView() { DeleteAllSubPanes(); }

// Returns null, after logging, when no factory has been installed.
IXMLResource* cView::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cView::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateView();
}

// The view's own fields come first, so the children are put inside a view that already has its
// data.
void cView::Read(cResourceParser& parser, const XML::CXMLObject& element) {
    ReadPaneInfo(parser, element);
    ReadChildren(parser, element);
}

void cView::Write(cResourceParser& parser, XML::CXMLObject& parent) const {
    XML::CXMLObject* element = XML::CXMLGenericObject::CreateInstance(GetXMLClass());
    parent.AddEmbeddedChild(element);
    WritePaneInfo(parser, *element);
    WriteChildren(parser, *element);
}

// Elements that yield no object are skipped. An object that is not a pane has no place in the tree
// and no other holder here, so it is deleted at once.
void cView::ReadChildren(cResourceParser& parser, const XML::CXMLObject& element) {
    for (const XML::CXMLObject* child : element.GetObjects()) {
        IXMLResource* object = parser.ParseObject(*child);
        if (!object) continue;
        if (cPane* pane = dynamic_cast<cPane*>(object))
            pane->PutInside(this);
        else
            delete object;
    }
}

// AllowWriteChild lets a derived view keep chosen sub-panes out of the written layout.
void cView::WriteChildren(cResourceParser& parser, XML::CXMLObject& element) const {
    for (cPane* pane : mSubPanes)
        if (pane && AllowWriteChild(*pane)) pane->Write(parser, element);
}

void cView::AddSubPane(cPane* pane) { mSubPanes.AddItem(pane, 0); }

void cView::RemoveSubPane(cPane* pane) { mSubPanes.RemoveItem(pane); }

void cView::DeleteAllSubPanes() {
    // Each pane takes itself out of the list as it is destroyed.
    while (cPane* pane = mSubPanes.GetItem(1)) {
        // Unlinking in both directions before the delete makes the loop advance and leaves the
        // dying pane without a pointer to this view, which may itself be in its destructor.
        mSubPanes.RemoveItem(pane);
        pane->mSuperView = nullptr;
        delete pane;
    }
}

// Depth first, starting with the view itself; if an id occurs twice, the first pane in list order
// wins.
cPane* cView::FindPaneByID(ULong id) {
    if (id == mPaneID) return this;
    for (cPane* pane : mSubPanes)
        if (cPane* hit = pane ? pane->FindPaneByID(id) : nullptr) return hit;
    return nullptr;
}

// Going from the last sub-pane to the first lets the later one win where two overlap. Once a
// visible pane contains the point the search ends there, with the pane itself as the answer if
// nothing deeper matches.
cPane* cView::FindDeepSubPaneContaining(Long x, Long y) const {
    for (Long i = mSubPanes.Count(); i >= 1; --i) {
        cPane* pane = mSubPanes.GetItem(i);
        if (!pane || pane->mVisible != kOn || !pane->Contains(x, y)) continue;
        cPane* deeper = pane->FindDeepSubPaneContaining(x, y);
        return deeper ? deeper : pane;
    }
    return kNullPanePtr;
}

cPane* cView::FindSubPaneHitBy(Long x, Long y) const {
    for (Long i = mSubPanes.Count(); i >= 1; --i) {
        cPane* pane = mSubPanes.GetItem(i);
        if (pane && pane->IsHitBy(x, y)) return pane;
    }
    return kNullPanePtr;
}

// Stops at the first enabled sub-pane that accepts the focus; false means none did.
bool cView::ResetFocus() {
    for (cPane* pane : mSubPanes) {
        if (!pane || !pane->IsEnabled()) continue;
        if (pane->ResetFocus()) return true;
    }
    return false;
}

void cView::Draw(cDrawInfo& info) { HandleEvent(this, kMsgDraw, mPaneID, &info); }

void cView::BroadcastPaneMessage(MessageID msg, void* data) {
    for (cPane* pane : mSubPanes)
        if (pane) pane->HandleBroadcastEvent(pane, msg, data);
}

// The view handles the message before its subtree does. The handler's answer is dropped, so
// handling a broadcast does not stop it from going further down.
bool cView::HandleBroadcastEvent(cPane* source, MessageID msg, void* data) {
    HandleEvent(source, msg, mPaneID, data);
    BroadcastPaneMessage(msg, data);
    return false;
}

// The id test matters: setup messages that carry another pane's id pass through unchanged.
bool cView::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    if (msg == kMsgSetup && id == mPaneID) msg = kMsgViewSetup;
    return cPane::HandleEvent(source, msg, id, data);
}

// Children are complete before the view announces its pre-setup, and PostCreate then hands down
// the states.
void cView::Create() {
    for (cPane* pane : mSubPanes)
        if (pane) pane->Create();
    SendPaneMessage(this, kMsgPreSetup, mPaneID, nullptr);
    PostCreate();
}

// A view without a superview has nobody to align it, so it applies its own flags to itself.
void cView::PostCreate() {
    if (mSuperView)
        mSuperView->OrientSubPane(this);
    else
        OrientSubPane(this);
}

void cView::OrientSubPane(cPane* pane) {
    if (!pane) return;
    if (mEnabled == kOn)
        pane->SuperEnable();
    else
        pane->SuperDisable();
    if (mActive == kOn)
        pane->SuperActivate();
    else
        pane->SuperDeactivate();
    if (mVisible == kOn)
        pane->SuperShow();
    else
        pane->SuperHide();
}

// The refresh flag is ignored: just the stored size changes.
void cView::ResizeImageBy(Long dw, Long dh, bool) {
    mImageSize.width = AddSat(mImageSize.width, dw);
    mImageSize.height = AddSat(mImageSize.height, dh);
}

void cView::ResizeFrameBy(Long dw, Long dh, bool refresh) {
    cPane::ResizeFrameBy(dw, dh, refresh);
    for (cPane* pane : mSubPanes)
        if (pane) pane->AdaptToSuperFrameSize(dw, dh, refresh);
}

// The old area is invalidated before the coordinates change and the new one refreshed afterwards;
// in another order the old place would not be marked. Frame and image location shift together,
// then the sub-panes follow by the same distance.
void cView::MoveFrameBy(Long dx, Long dy, bool refresh) {
    if (dx == 0 && dy == 0) return;
    if (refresh) Invalidate();
    mImageLocation.x = AddSat(mImageLocation.x, dx);
    mImageLocation.y = AddSat(mImageLocation.y, dy);
    mFrameLocation.x = AddSat(mFrameLocation.x, dx);
    mFrameLocation.y = AddSat(mFrameLocation.y, dy);
    MoveSelf(dx, dy);
    if (refresh) Refresh(false);
    for (cPane* pane : mSubPanes)
        if (pane) pane->MoveFrameBy(dx, dy, refresh);
}

void cView::AdaptToSuperScroll(Long dx, Long dy) { cPane::AdaptToSuperScroll(dx, dy); }

// cPane::Show decides the new state; the children are told just if the view really ended up
// visible.
bool cView::Show() {
    bool stopped = cPane::Show();
    if (mVisible == kOn)
        for (cPane* pane : mSubPanes)
            if (pane) pane->SuperShow();
    return stopped;
}

// The children are told while mVisible still holds the old state, since the test has to come
// before cPane::Hide changes it.
bool cView::Hide() {
    if (mVisible == kOn)
        for (cPane* pane : mSubPanes)
            if (pane) pane->SuperHide();
    return cPane::Hide();
}

void cView::SuperShow() {
    cPane::SuperShow();
    if (mVisible == kOn)
        for (cPane* pane : mSubPanes)
            if (pane) pane->SuperShow();
}

// A view that is not on has nothing to take back from its children, so the walk ends here.
void cView::SuperHide() {
    if (mVisible != kOn) return;
    for (cPane* pane : mSubPanes)
        if (pane) pane->SuperHide();
    cPane::SuperHide();
}

void cView::Enable() {
    cPane::Enable();
    if (mEnabled == kOn)
        for (cPane* pane : mSubPanes)
            if (pane) pane->SuperEnable();
}

void cView::Disable() {
    if (mEnabled == kOn)
        for (cPane* pane : mSubPanes)
            if (pane) pane->SuperDisable();
    cPane::Disable();
}

void cView::SuperEnable() {
    cPane::SuperEnable();
    if (mEnabled == kOn)
        for (cPane* pane : mSubPanes)
            if (pane) pane->SuperEnable();
}

void cView::SuperDisable() {
    if (mEnabled != kOn) return;
    for (cPane* pane : mSubPanes)
        if (pane) pane->SuperDisable();
    cPane::SuperDisable();
}

void cView::Activate() {
    cPane::Activate();
    if (mActive == kOn)
        for (cPane* pane : mSubPanes)
            if (pane) pane->SuperActivate();
}

void cView::Deactivate() {
    if (mActive == kOn)
        for (cPane* pane : mSubPanes)
            if (pane) pane->SuperDeactivate();
    cPane::Deactivate();
}

void cView::SuperActivate() {
    cPane::SuperActivate();
    if (mActive == kOn)
        for (cPane* pane : mSubPanes)
            if (pane) pane->SuperActivate();
}

void cView::SuperDeactivate() {
    if (mActive != kOn) return;
    for (cPane* pane : mSubPanes)
        if (pane) pane->SuperDeactivate();
    cPane::SuperDeactivate();
}

void cView::Invalidate() {
    if (mEnabled == kOn)
        for (cPane* pane : mSubPanes)
            if (pane) pane->Invalidate();
    if (mVisible == kOn) InvalidateSelf();
}

}  // namespace VADIZ
