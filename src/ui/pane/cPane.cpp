/*
 * Gives every pane its frame, its visible, enabled and active states, its message routing and its
 * layout reading and writing. Frame locations are held in the window's coordinates, while layouts,
 * widgets and alignment work relative to the superview, so PutInside, MoveFrameTo and
 * GetLocalFrameLocation convert between the two. Each state is off, latent or on, latent meaning
 * wanted but held back by the superview; the Super methods switch between latent and on. Messages
 * try the attached helper first and then climb the superviews. A pane is read first, which resets
 * its links, and is put inside its view afterwards.
 */
#include "ui/pane/cPane.h"

#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/pane/cView.h"
#include "ui/pane/cWidget.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cWindow.h"

namespace VADIZ {

namespace {

// The text height of panes for the layout guides, the same for every pane of the program.
Long sTextHeight = 0;

// The caller goes on filling the returned child after it was attached, so the parent has to hold
// this same object and not a duplicate.
XML::CXMLObject* AddChild(XML::CXMLObject& parent, const char* tag) {
    XML::CXMLObject* child = XML::CXMLGenericObject::CreateInstance(std::string(tag));
    parent.AddEmbeddedChild(child);
    return child;
}

// "true" in any letter case is true; every other text is false.
bool ReadFlag(const XML::CXMLObject& element, const char* name, bool& value) {
    std::string text;
    // A missing attribute leaves the value alone, so the defaults given to the constructor survive
    // a sparse element.
    if (!element.GetAttribute(name, text)) return false;
    value = XML::StringUtilities::ToLower(text) == "true";
    return true;
}

}  // namespace

const cPaneInfo kNullPaneInfo(0, kNullPoint, kNullSize, std::wstring(), false, false);

cPaneInfo::cPaneInfo(ULong id, const cPoint& location, const cSize& size, const std::wstring& descriptor,
                     bool visible, bool enabled)
    : mID(id), mLocation(location), mSize(size), mDescriptor(descriptor), mVisible(visible),
      mEnabled(enabled) {}

void cPaneInfo::Read(cResourceParser& parser, const XML::CXMLObject& element) {
    ULong id = 0;
    cResourceParser::GetULong(element, "id", id);
    mID = id;
    std::wstring text;
    // The string table wins over the descriptor attribute, which serves only when there is no
    // table or its text is empty. The id is unsigned and is capped at MaxL, so that the cast to
    // Long cannot turn a large id negative.
    if (parser.mDialogStrings) text = parser.mDialogStrings->GetString(Long(id > ULong(MaxL) ? MaxL : id));
    if (text.empty()) element.GetAttribute("descriptor", text);
    mDescriptor = text;
    ReadFlag(element, "enabled", mEnabled);
    ReadFlag(element, "visible", mVisible);
    bool hasHeight = false;
    if (const XML::CXMLObject* size = element.FindEmbeddedChild(std::string("framesize"), false)) {
        cResourceParser::GetLong(*size, "width", mSize.width);
        hasHeight = cResourceParser::GetLong(*size, "height", mSize.height);
    }
    // Only a missing height is marked, not a missing width. ReadPaneInfo then fills in the height
    // from GetControlCrossHeight.
    mHeightFromControl = !hasHeight;
    if (const XML::CXMLObject* location = element.FindEmbeddedChild(std::string("framelocation"), false)) {
        cResourceParser::GetLong(*location, "x", mLocation.x);
        cResourceParser::GetLong(*location, "y", mLocation.y);
    }
}

// The helper goes first, while the superview link still stands. The derived parts are already
// destroyed here, so whatever RemoveSubPane calls on this pane runs cPane's own versions.
cPane::~cPane() {
    delete mPaneHelper;
    mPaneHelper = nullptr;
    if (mSuperView) mSuperView->RemoveSubPane(this);
    mSuperView = nullptr;
}

void cPane::Read(cResourceParser& parser, const XML::CXMLObject& element) { ReadPaneInfo(parser, element); }

void cPane::Write(cResourceParser& parser, XML::CXMLObject& parent) const {
    WritePaneInfo(parser, *AddChild(parent, "pane"));
}

void cPane::ReadAttributes(cResourceParser&, const XML::CXMLObject&) {}
void cPane::WriteAttributes(cResourceParser&, XML::CXMLObject&) const {}

void cPane::DrawWidget(ZOV::DrawingContext& context, const cWidget& widget) const {
    ZOV::TextLayoutManager::StateSaver saved(context);
    const cRect r = widget.GetFrame(true);
    context.clipToRectangle(ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
    context.setColor(widget.mMarked ? ZOV::cColor::red : ZOV::cColor::black);
    // Clipping uses the frame from GetFrame(true), but the text is placed from GetFrame(false): a
    // frame at (20, 40) puts it at (21, 55).
    const cRect frame = widget.GetFrame(false);
    cStr text;
    text.Str_Cpy(widget.mText);
    context.drawStringLineAtPoint(text, ZOV::Point2D(float(frame.left + 1), float(frame.top + 15)));
}

void cPane::AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides, bool inside) const {
    const cRect frame = widget.GetFrame(false);
    // For a container, the guides are its bare frame, with neither margin nor alignment lines.
    if (inside) {
        guides.AddFrame(frame);
        return;
    }
    // Views of one kind sit a pixel closer together than anything else.
    const auto* mine = dynamic_cast<const cView*>(widget.mPane);
    const auto* theirs = dynamic_cast<const cView*>(other.mPane);
    // The margin is the gap at which the other widget snaps beside this one. With two views of the
    // same XML class, a right edge at 100 gives a guide at 107, otherwise at 108. A pane that is
    // not a view always gets 8.
    const Long margin = mine && theirs && mine->GetXMLClass() == theirs->GetXMLClass() ? 7 : 8;
    guides.AddFrame(cRect(SubSat(frame.left, margin), SubSat(frame.top, margin), AddSat(frame.right, margin),
                          AddSat(frame.bottom, margin)));
    AddAlignmentGuides(widget, guides);
}

void cPane::AddAlignmentGuides(const cWidget& widget, cGuides& guides) const {
    const cRect frame = widget.GetFrame(false);
    constexpr Long kReach = 600;
    // Right and bottom edges are exclusive, so the lines run through the last pixel inside the
    // frame, one less than the edge.
    const Long right = SubSat(frame.right, 1), bottom = SubSat(frame.bottom, 1);
    const Long top = SubSat(frame.top, kReach), below = AddSat(bottom, kReach);
    const Long left = SubSat(frame.left, kReach), beyond = AddSat(right, kReach);
    guides.AddGuide({frame.left, top}, {frame.left, below});
    guides.AddGuide({right, top}, {right, below});
    guides.AddGuide({left, frame.top}, {beyond, frame.top});
    guides.AddGuide({left, bottom}, {beyond, bottom});
    if (!IsWidgetObeyTextAlignment()) return;
    const cWindow* window = GetContainingWindow();
    const Long textHeight = window ? GetTextHeight(*window) : sTextHeight;
    // Centres one line of text in the frame and takes its last pixel row. With top 10, bottom 30
    // and text height 12, the line starts at 10 + (20 - 12) / 2 = 14 and the guide lies at 14 + 12
    // - 1 = 25.
    const Long lineTop = AddSat(frame.top, SubSat(SubSat(frame.bottom, frame.top), textHeight) / 2);
    const Long baseline = SubSat(AddSat(lineTop, textHeight), 1);
    guides.AddTextAlign({left, baseline}, {beyond, baseline});
}

void cPane::GetBounds(cSize& size) const {
    size.width = 10;
    Long height = GetControlCrossHeight();
    size.height = height == 0 ? 10 : height;
}

Long cPane::GetTextHeight(const cWindow&) const { return sTextHeight; }

// A latent state is reported as visible or enabled, so a pane whose superview is not shown yet
// still answers what was asked for it. Once enabling is on, IsEnabled decides, which also requires
// the pane to be shown.
void cPane::GetWidget(ULong& id, std::wstring& text, cRect& frame, bool& visible, bool& enabled) {
    id = mPaneID;
    text = mDescriptor;
    cPoint local;
    GetLocalFrameLocation(local);
    frame.Set(local, mFrameSize);
    visible = mVisible != kOff;
    enabled = mEnabled == kLatent ? true : IsEnabled();
}

// Only the frame is applied; id, text and both flags are ignored. The new size reaches
// ResizeFrameBy as a difference from the current one.
void cPane::SetWidget(ULong, const std::wstring&, const cRect& frame, bool, bool) {
    cSize size;
    frame.GetSize(size);
    MoveFrameTo(cPoint(frame.left, frame.top), false);
    ResizeFrameBy(SubSat(size.width, mFrameSize.width), SubSat(size.height, mFrameSize.height), false);
}

void cPane::Create() {
    // The message travels through the containing window, so the pane must already sit in one for
    // it to be heard. PostCreate follows whatever the answer.
    SendPaneMessage(this, kMsgPreSetup, mPaneID, nullptr);
    PostCreate();
}

// The stored size saturates at the limits of Long, but ResizeSelf is given the requested
// difference.
void cPane::ResizeFrameBy(Long dw, Long dh, bool) {
    mFrameSize.width = AddSat(mFrameSize.width, dw);
    mFrameSize.height = AddSat(mFrameSize.height, dh);
    ResizeSelf(dw, dh);
}

void cPane::AdaptToSuperFrameSize(Long, Long, bool) {}

// Adds up the local offsets along the chain of superviews. A pane without a superview counts as
// the origin, so its own location does not enter the sum.
void cPane::GetOSEmbedderFrameLocation(cPoint& p) const {
    if (!mSuperView) {
        p = kNullPoint;
        return;
    }
    cPoint local, super;
    GetLocalFrameLocation(local);
    mSuperView->GetOSEmbedderFrameLocation(super);
    p = cPoint(AddSat(local.x, super.x), AddSat(local.y, super.y));
}

void cPane::GetScreenFrameLocation(cPoint& p) const { p = mFrameLocation; }

void cPane::MoveFrameBy(Long dx, Long dy, bool refresh) {
    if (dx == 0 && dy == 0) return;
    // The area must be invalidated before the location changes, because afterwards the old place
    // could no longer be found and would stay painted.
    if (refresh) Invalidate();
    mFrameLocation.x = AddSat(mFrameLocation.x, dx);
    mFrameLocation.y = AddSat(mFrameLocation.y, dy);
    MoveSelf(dx, dy);
    if (refresh) Refresh(false);
}

cWindow* cPane::GetContainingWindow() const {
    return mSuperView ? mSuperView->GetContainingWindow() : nullptr;
}
cPane* cPane::GetContainingPane() const { return mSuperView ? mSuperView->GetContainingPane() : nullptr; }
cDialogStrings* cPane::GetContainingStrings() const {
    return mSuperView ? mSuperView->GetContainingStrings() : nullptr;
}

bool cPane::Show() {
    if (mVisible != kOff) return false;
    // Showing passes through latent, since SuperShow acts on no other state. Under a superview
    // that is not on, the pane stays latent until the superview calls SuperShow.
    mVisible = kLatent;
    if (mSuperView && mSuperView->mVisible == kOn) SuperShow();
    return false;
}

void cPane::SuperShow() {
    if (mVisible != kLatent) return;
    // A handled pre-show message refuses the showing and leaves the pane latent, so a later
    // SuperShow asks again.
    if (HandleEvent(this, kMsgPreShow, mPaneID, nullptr)) return;
    mVisible = kOn;
    ShowSelf();
    HandleEvent(this, kMsgPostShow, mPaneID, nullptr);
}

bool cPane::Hide() {
    if (mVisible == kOff) return false;
    // A handled pre-hide message refuses, which is the only case answered with true. A latent pane
    // is asked as well, but since it was not on, HideSelf and the post-hide message are left out.
    if (HandleEvent(this, kMsgPreHide, mPaneID, nullptr)) return true;
    bool wasOn = mVisible == kOn;
    mVisible = kOff;
    if (wasOn) {
        HideSelf();
        HandleEvent(this, kMsgPostHide, mPaneID, nullptr);
    }
    return false;
}

// Hiding that comes from the superview ends in latent rather than off, so the pane returns with
// its superview, while one hidden by Hide stays off.
void cPane::SuperHide() {
    if (mVisible != kOn) return;
    if (HandleEvent(this, kMsgPreHide, mPaneID, nullptr)) return;
    mVisible = kLatent;
    HideSelf();
    HandleEvent(this, kMsgPostHide, mPaneID, nullptr);
}

bool cPane::IsEnabled() const { return mEnabled == kOn && mVisible == kOn; }

void cPane::Enable() {
    if (mEnabled != kOff) return;
    // On is reached only under an enabled superview. A pane without one becomes latent and waits
    // for SuperEnable.
    if (mSuperView && mSuperView->mEnabled == kOn) {
        mEnabled = kOn;
        EnableSelf();
    } else {
        mEnabled = kLatent;
    }
}

void cPane::Disable() {
    // The former state is kept because DisableSelf may run only for a pane that was really on; a
    // latent one just turns off.
    bool wasOn = mEnabled == kOn;
    mEnabled = kOff;
    if (wasOn) DisableSelf();
}

void cPane::SuperEnable() {
    if (mEnabled != kLatent) return;
    mEnabled = kOn;
    EnableSelf();
}

void cPane::SuperDisable() {
    if (mEnabled != kOn) return;
    mEnabled = kLatent;
    DisableSelf();
}

// Follows the same three-state rule as Enable: on under an active superview, otherwise latent
// until SuperActivate.
void cPane::Activate() {
    if (mActive != kOff) return;
    if (mSuperView && mSuperView->mActive == kOn) {
        mActive = kOn;
        ActivateSelf();
    } else {
        mActive = kLatent;
    }
}

void cPane::Deactivate() {
    bool wasOn = mActive == kOn;
    mActive = kOff;
    if (wasOn) DeactivateSelf();
}

void cPane::SuperActivate() {
    if (mActive != kLatent) return;
    mActive = kOn;
    ActivateSelf();
}

// Falls back to latent, so that SuperActivate can restore the pane; after Deactivate it could not.
void cPane::SuperDeactivate() {
    if (mActive != kOn) return;
    mActive = kLatent;
    DeactivateSelf();
}

void cPane::Refresh(bool invalidate) {
    if (mSuperView) mSuperView->Refresh(invalidate);
}

void cPane::Invalidate() {
    if (mVisible == kOn) InvalidateSelf();
}

void cPane::Draw(cDrawInfo&) {}

GrafPtr cPane::GetSysPort() const { return mSuperView ? mSuperView->GetSysPort() : nullptr; }
WindowRef cPane::GetWindowRef() const { return mSuperView ? mSuperView->GetWindowRef() : nullptr; }
ControlRef cPane::GetRootControlRef() const { return mSuperView ? mSuperView->GetRootControlRef() : nullptr; }

cPane* cPane::FindDeepSubPaneContaining(Long, Long) const { return kNullPanePtr; }
cPane* cPane::FindSubPaneHitBy(Long, Long) const { return kNullPanePtr; }

// Latent panes are not hit: IsEnabled requires both the enabled and the visible state to be fully
// on.
bool cPane::IsHitBy(Long x, Long y) const { return IsEnabled() && PointIsInFrame(x, y); }

// Takes window coordinates. The right and bottom edges lie outside: at x 10 with width 20, the
// pane covers 10 to 29.
bool cPane::PointIsInFrame(Long x, Long y) const {
    return mFrameLocation.x <= x && x < AddSat(mFrameLocation.x, mFrameSize.width) && mFrameLocation.y <= y &&
           y < AddSat(mFrameLocation.y, mFrameSize.height);
}

void cPane::BroadcastPaneMessage(MessageID msg, void* data) { HandleEvent(this, msg, mPaneID, data); }

cPane* cPane::FindPaneByID(ULong id) { return id == mPaneID ? this : nullptr; }

// Locations are absolute in the window, so a pane has to be shifted along when its superview
// scrolls. No redraw is requested here.
void cPane::AdaptToSuperScroll(Long dx, Long dy) {
    if (dx != 0 || dy != 0) MoveFrameBy(dx, dy, false);
}

bool cPane::SetDescriptor(const std::wstring& text) {
    mDescriptor = text;
    return true;
}

void cPane::GetDescriptor(std::wstring& text) const { text = mDescriptor; }

// Converts and goes through the wide-string version, so both kinds of text end up in the same
// descriptor.
bool cPane::SetDescriptor(const cStr& text) {
    std::wstring wide;
    text.Str_Get(wide);
    return SetDescriptor(wide);
}

void cPane::GetDescriptor(cStr& text) const {
    std::wstring wide;
    GetDescriptor(wide);
    text.Str_Cpy(wide);
}

// The helper can stop a message by answering true. Otherwise it climbs with source and id
// unchanged, so a superview still sees which pane it came from. At the top, unhandled means false.
bool cPane::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    bool handled = mPaneHelper && mPaneHelper->HandleEvent(source, msg, id, data);
    if (!handled && mSuperView) return mSuperView->HandleEvent(source, msg, id, data);
    return handled;
}

// The id passed on is this pane's own, not that of the source.
bool cPane::HandleBroadcastEvent(cPane* source, MessageID msg, void* data) {
    return HandleEvent(source, msg, mPaneID, data);
}

cPaneInfo cPane::GetPaneInfo() const {
    return cPaneInfo(mPaneID, mFrameLocation, mFrameSize, mDescriptor, mVisible != kOff, mEnabled != kOff);
}

// Wanted states start as latent, because nothing may be on before a superview says so. The
// superview and helper links are overwritten with null, so this has to come before PutInside and
// AttachPaneHelper.
void cPane::SetPaneInfo(const cPaneInfo& info) {
    mPaneID = info.mID;
    mFrameSize = info.mSize;
    mFrameLocation = info.mLocation;
    mDescriptor = info.mDescriptor;
    mVisible = info.mVisible ? kLatent : kOff;
    mEnabled = info.mEnabled ? kLatent : kOff;
    mActive = kLatent;
    mSuperView = nullptr;
    mPaneHelper = nullptr;
}

void cPane::GetLocalFrameLocation(cPoint& p) const {
    p = mFrameLocation;
    if (mSuperView) {
        p.x = SubSat(p.x, mSuperView->mFrameLocation.x);
        p.y = SubSat(p.y, mSuperView->mFrameLocation.y);
    }
}

void cPane::PutInside(cView* view) {
    // Leaving the old superview first keeps the pane out of two sub-pane lists at once. A null
    // view only detaches.
    if (mSuperView) mSuperView->RemoveSubPane(this);
    mSuperView = view;
    if (!view) return;
    view->AddSubPane(this);
    // The location read from a layout is relative to the view, and this makes it absolute: (5, 5)
    // in a view at (100, 50) becomes (105, 55). A pane with global coordinates keeps its location
    // as it is.
    if (!mGlobalCoordinates) MoveFrameBy(view->mFrameLocation.x, view->mFrameLocation.y, false);
}

void cPane::MoveFrameTo(const cPoint& local, bool refresh) {
    cPoint super = mSuperView ? mSuperView->mFrameLocation : kNullPoint;
    // Turns the wanted local place into a distance from the current one. With the superview at
    // 100, the pane at 120 and local 5, it moves by 105 - 120 = -15.
    MoveFrameBy(SubSat(AddSat(local.x, super.x), mFrameLocation.x),
                SubSat(AddSat(local.y, super.y), mFrameLocation.y), refresh);
}

void cPane::MoveGlobalFrameTo(cPoint window, bool) {
    MoveFrameBy(SubSat(window.x, mFrameLocation.x), SubSat(window.y, mFrameLocation.y), true);
}

bool cPane::GainFocus() {
    // A handled message refuses the focus, so GainFocusSelf is not called and the answer is false.
    if (HandleEvent(this, kMsgGainFocus, mPaneID, nullptr)) return false;
    GainFocusSelf();
    return true;
}

bool cPane::SendPaneMessage(cPane* source, MessageID msg, ULong id, void* data) {
    cWindow* window = GetContainingWindow();
    return window ? window->SendPaneMessage(source, msg, id, data) : false;
}

// The pane takes over the helper and deletes it in its destructor. The back link is set here, so a
// helper has no parent before this call.
void cPane::AttachPaneHelper(cPaneHelper* helper) {
    mPaneHelper = helper;
    if (helper) helper->mHelperParent = this;
}

void cPane::SetAlignment(Long horiz, Long hoffset, Long vert, Long voffset) {
    mHorizAlign = horiz;
    mHorizOffset = hoffset;
    mVertAlign = vert;
    mVertOffset = voffset;
}

void cPane::ReadPaneInfo(cResourceParser& parser, const XML::CXMLObject& element) {
    const XML::CXMLObject* paneInfo = element.FindEmbeddedChild(std::string("paneinfo"), false);
    // Without a paneinfo element nothing else is read either, neither alignment nor coordinates,
    // and the pane keeps its present values.
    if (!paneInfo) return;
    cPaneInfo info(0, kNullPoint, kNullSize, std::wstring(), true, true);
    info.Read(parser, *paneInfo);
    // The control height is asked for before SetPaneInfo, so GetControlCrossHeight cannot rely on
    // the id, frame or descriptor being read here.
    if (info.mHeightFromControl) info.mSize.height = GetControlCrossHeight();
    SetPaneInfo(info);

    if (const XML::CXMLObject* alignment = element.FindEmbeddedChild(std::string("alignment"), false)) {
        std::string word;
        mHorizAlign = kHorizNone;
        // A missing or unknown word leaves the alignment at none, while the offset is still read.
        if (alignment->GetAttribute("horiz", word)) {
            if (word == "left")
                mHorizAlign = kHorizLeft;
            else if (word == "center")
                mHorizAlign = kHorizCenter;
            else if (word == "right")
                mHorizAlign = kHorizRight;
        }
        cResourceParser::GetLong(*alignment, "hoffset", mHorizOffset);
        word.clear();
        mVertAlign = kVertNone;
        if (alignment->GetAttribute("vert", word)) {
            if (word == "top")
                mVertAlign = kVertTop;
            else if (word == "center")
                mVertAlign = kVertCenter;
            else if (word == "bottom")
                mVertAlign = kVertBottom;
        }
        cResourceParser::GetLong(*alignment, "voffset", mVertOffset);
    }
    if (const XML::CXMLObject* coordinates = element.FindEmbeddedChild(std::string("coordinates"), false)) {
        std::string value;
        if (coordinates->GetAttribute("value", value) && value == "global") mGlobalCoordinates = true;
    }
}

void cPane::WritePaneInfo(cResourceParser& parser, XML::CXMLObject& element) const {
    XML::CXMLObject* info = AddChild(element, "paneinfo");
    info->SetAttribute("id", std::to_string(mPaneID));
    info->SetAttribute("descriptor", mDescriptor);
    // Read prefers the string table to the attribute, so the text is stored in both under the same
    // capped id to stay consistent.
    if (parser.mDialogStrings)
        parser.mDialogStrings->SetText(cDialogStrings::kStrings, Long(mPaneID > ULong(MaxL) ? MaxL : mPaneID),
                                       mDescriptor);
    info->SetAttribute("enabled", mEnabled != kOff);
    info->SetAttribute("visible", mVisible != kOff);
    XML::CXMLObject* size = AddChild(*info, "framesize");
    size->SetAttribute("width", mFrameSize.width);
    // A height equal to the control's own is left out, and reading takes a missing height from the
    // control again. Any other height has to be written or it would be lost.
    if (mFrameSize.height != GetControlCrossHeight()) size->SetAttribute("height", mFrameSize.height);
    cPoint local;
    // Written relative to the superview, the counterpart of the shift that PutInside makes after
    // reading.
    GetLocalFrameLocation(local);
    XML::CXMLObject* location = AddChild(*info, "framelocation");
    location->SetAttribute("x", local.x);
    location->SetAttribute("y", local.y);

    // Indexed directly by the alignment value, with blanks for the two that have no word. The
    // range checks below keep any other value from being used as an index.
    static const char* const kHoriz[] = {"", "", "left", "center", "right"};
    static const char* const kVert[] = {"", "", "top", "center", "bottom"};
    bool horiz = mHorizAlign >= kHorizLeft && mHorizAlign <= kHorizRight;
    bool vert = mVertAlign >= kVertTop && mVertAlign <= kVertBottom;
    if (!horiz && !vert && mHorizOffset == 0 && mVertOffset == 0) return;
    XML::CXMLObject* alignment = AddChild(element, "alignment");
    if (horiz) alignment->SetAttribute("horiz", kHoriz[mHorizAlign]);
    if (mHorizOffset != 0) alignment->SetAttribute("hoffset", mHorizOffset);
    if (vert) alignment->SetAttribute("vert", kVert[mVertAlign]);
    if (mVertOffset != 0) alignment->SetAttribute("voffset", mVertOffset);
}

void cPane::AlignPanes() {
    cView* super = mSuperView;
    bool aligned = super && (mHorizAlign != kHorizNone || mVertAlign != kVertNone) && mVisible != kOff;
    if (aligned) {
        // The free area starts as the whole superview in local coordinates and is narrowed by the
        // siblings found near the pane.
        cRect area(0, 0, super->mFrameSize.width, super->mFrameSize.height);
        cPoint local;
        GetLocalFrameLocation(local);
        cRect band(local, mFrameSize);
        // The band is widened so that siblings close to the pane's row or column limit it too, not
        // just those that overlap it.
        band.Expand(10, 10);
        for (cPane* q : super->GetSubPanes()) {
            // Siblings turned off take no room, but latent ones do, so alignment works before the
            // window is shown.
            if (!q || q == this || q->mVisible == kOff) continue;
            cPoint qLocal;
            q->GetLocalFrameLocation(qLocal);
            cRect r(qLocal, q->mFrameSize);
            if (r.bottom >= band.top && r.top <= band.bottom) {
                // A sibling in the same row cuts off the side it is nearer to. In an area of 0 to
                // 400, one at 300 to 360 has gaps of 300 and 40, so the right edge becomes 300.
                // Equal gaps cut the left side. The gaps are measured against the area as narrowed
                // so far, so the order of siblings can matter.
                if (SubSat(r.left, area.left) > SubSat(area.right, r.right)) {
                    if (r.left < area.right) area.right = r.left;
                } else if (r.right > area.left) {
                    area.left = r.right;
                }
            }
            // The same narrowing for siblings in the pane's column, on the vertical edges. One
            // sibling near a corner may cut both directions.
            if (r.right >= band.left && r.left <= band.right) {
                if (SubSat(r.top, area.top) > SubSat(area.bottom, r.bottom)) {
                    if (r.top < area.bottom) area.bottom = r.top;
                } else if (r.bottom > area.top) {
                    area.top = r.bottom;
                }
            }
        }
        switch (mHorizAlign) {
        case kHorizRight:
            MoveFrameTo(cPoint(SubSat(SubSat(area.right, mFrameSize.width), mHorizOffset), 0), true);
            break;
        case kHorizCenter:
            MoveFrameBy(SubSat(SubSat(area.right, area.left) / 2, mFrameSize.width / 2), 0, true);
            break;
        case kHorizLeft:
            MoveFrameTo(cPoint(AddSat(area.left, mHorizOffset), 0), true);
            break;
        default:
            break;
        }
        switch (mVertAlign) {
        case kVertBottom:
            MoveFrameTo(cPoint(0, SubSat(SubSat(area.bottom, mFrameSize.height), mVertOffset)), true);
            break;
        case kVertCenter:
            MoveFrameBy(0, SubSat(SubSat(area.bottom, area.top) / 2, mFrameSize.height / 2), true);
            break;
        case kVertTop:
            MoveFrameTo(cPoint(0, AddSat(area.top, mVertOffset)), true);
            break;
        default:
            break;
        }
    }
    // Sub-panes come after this pane's own move and are visited even when it has no alignment
    // itself, so one call covers the whole tree below.
    if (cView* view = dynamic_cast<cView*>(this))
        for (cPane* sub : view->GetSubPanes())
            if (sub) sub->AlignPanes();
}

}  // namespace VADIZ
