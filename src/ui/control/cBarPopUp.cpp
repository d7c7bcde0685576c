/*
 * Offers the bar styles of a document as drawn samples. mStyleMap ties menu item numbers, counted
 * from 1, to style ids: clicks and drawing look a style up by item, and SetControlValue searches
 * for the item by style. Create builds the map from the mode and the undefined flag, so these have
 * to be set before it, or UpdateStyleMap called again afterwards. Without a document, or with an
 * empty map, no part is made and SetControlValue refuses every value.
 */
#include "ui/control/cBarPopUp.h"

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "ui/control/IControlGraphicsHost.h"
#include "ui/control/PopUpSupport.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

constexpr PopUpMessages kBarPopUpMessages{kMsgBarPopUpClick, kMsgBarPopUpSetup, kMsgBarPopUpGainFocus,
                                          kMsgBarPopUpLoseFocus};

// Indexed directly by Mode, so the order must follow the enum: 0 bar, 1 milestone, 2 all.
const char* const kModeWords[] = {"bar", "milestone", "all"};

// The largest odd number not above n.
Long OddNotAbove(Long n) { return n % 2 != 0 ? n : n - 1; }

}  // namespace

IXMLResource* cBarPopUp::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cBarPopUp::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateBarPopUpControl();
}

void cBarPopUp::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cControl::ReadAttributes(parser, element);
    std::string word;
    // A missing or unknown word leaves mMode as it was.
    if (cResourceParser::GetChildWord(element, "mode", word))
        for (Long m = kModeBar; m <= kModeAll; ++m)
            if (word == kModeWords[m]) mMode = m;
    cResourceParser::GetChildBool(element, "undefined", mUndefined);
}

void cBarPopUp::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cControl::WriteAttributes(parser, element);
    // SetMode accepts any number, so one outside the enum is written as "bar" instead of being
    // used as an index past the words.
    const Long mode = mMode >= kModeBar && mMode <= kModeAll ? mMode : kModeBar;
    cResourceParser::AddChildValue(element, "mode", kModeWords[mode]);
    if (mUndefined) cResourceParser::AddChildValue(element, "undefined", "true");
}

void cBarPopUp::Create() {
    if (mPart) return;
    // A current database of another kind fails the cast and is treated like none: no part is made
    // and just the base Create runs.
    cVPlnDB* document = wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB()) : nullptr;
    if (document) {
        mDocument = document;
        // Document and map must be in place before the part is made. Its creation asks for the
        // item count, which HandleEvent answers from the map, and then only when mDocument is set.
        UpdateStyleMap();
        // A drawn menu cannot be made without items: a document with no style of the kind
        // leaves the popup empty rather than failing the dialog.
        if (mStyleMap.empty())
            W_Bug("cBarPopUp::Create: the document lists no style of mode ", mMode);
        else
            MakeOwnerDrawnPart(*this, mPart, "cBarPopUp::Create");
        DisableSelf();
    }
    cControl::Create();
}

void cBarPopUp::EnableSelf() {
    if (mPart) mPart->Enable();
}

void cBarPopUp::DisableSelf() {
    if (mPart) mPart->Disable();
}

void cBarPopUp::ShowSelf() {
    if (mPart) mPart->Show();
}

void cBarPopUp::HideSelf() {
    if (mPart) mPart->Hide();
}

void cBarPopUp::InvalidateSelf() {
    if (mPart) mPart->Invalidate();
}

void cBarPopUp::UpdateStyleMap() {
    mStyleMap.clear();
    // With the undefined entry and listed styles 5 and 9 the map becomes 1 to 0, 2 to 5 and 3 to
    // 9.
    Long next = 1;
    if (mUndefined) mStyleMap[next++] = 0;
    if (!mDocument) return;
    std::vector<cBarStyleEntry> styles;
    ControlGraphicsHost_Get()->ListBarStyles(*mDocument, styles);
    for (const cBarStyleEntry& style : styles) {
        const bool listed = mMode == kModeAll || (mMode == kModeBar && !style.mMilestone) ||
                            (mMode == kModeMilestone && style.mMilestone);
        // A style left out uses up no number, so the keys run from 1 to the map's size without a
        // gap. DrawItem's range checks rely on this.
        if (listed) mStyleMap[next++] = style.mID;
    }
}

bool cBarPopUp::SetControlValue(Long styleID) {
    if (!mDocument || !mPart) return false;
    // The map is keyed by item, so the style is searched for in item order; if an id appeared
    // twice, the lower item would win.
    for (const auto& [item, style] : mStyleMap)
        if (Long(style) == styleID) {
            // The part holds the item number and mControlValue the style id, so the two must
            // change together.
            mPart->SetControlValue(item);
            mControlValue = styleID;
            return true;
        }
    // An unknown style still returns true. With 1 to 5 and 2 to 9 in the map, asking for 7 selects
    // item 1 and sets the value to 5, so a caller that needs to know must read the value back.
    mPart->SetControlValue(1);
    const auto first = mStyleMap.find(1);
    mControlValue = first == mStyleMap.end() ? 0 : Long(first->second);
    return true;
}

void cBarPopUp::GetGraphBar(UInt styleID, cRect rect, cBarSample* bar) const {
    if (!bar) return;
    const Long h = rect.bottom - rect.top;
    bar->mStyleID = styleID;
    // A rectangle 20 high gives 18, lowered to 17, for the height, and 20 / 3 - 1 = 5, already
    // odd, for the offset.
    bar->mMaxHeight = Int(OddNotAbove(h - 2));
    bar->mMaxOffset = Int(OddNotAbove(h / 3 - 1));
    // rect was passed by value, so the inset does not reach the caller. Top and bottom stay as
    // they are.
    rect.left += 1;
    rect.right -= 2;
    bar->mRect = rect;
}

bool cBarPopUp::DrawItem(cPopUpMenuItem& item) {
    const Long count = Long(mStyleMap.size());
    // The style comes from the item itself if its number is in the map, else from the part's
    // chosen item, else from the control's value. The range checks also keep the map's operator[]
    // from adding entries.
    Long style = mControlValue;
    if (item.mItem >= 1 && item.mItem <= count)
        style = mStyleMap[item.mItem];
    else if (const Long chosen = mPart->GetControlValue(); chosen >= 1 && chosen <= count)
        style = mStyleMap[chosen];
    ZOV::DrawingContext& dc = item.mContext;
    const cRect& r = item.mRect;
    const ZOV::Rectangle area(float(r.left), float(r.top), float(r.right), float(r.bottom));
    ZOV::TextLayoutManager::StateSaver saver(dc);
    dc.clipToRectangle(area);
    const bool enabled = mPart->IsEnabled();
    // Style 0 becomes text only when the undefined entry is offered; otherwise it goes on to the
    // host like any other id.
    if (style == 0 && mUndefined) {
        DrawPopUpText(dc, PopUpString(kTextNoLineLong), area, ZOV::kAlignLeft,
                      enabled ? ZOV::cColor::black : *ZOV::cColor::disabledControlText());
        return true;
    }
    cBarSample sample;
    GetGraphBar(UInt(style), r, &sample);
    sample.mDisabled = !enabled;
    dc.resetBrushState();
    if (!enabled) dc.setColor(ZOV::cColor::lightGray);
    ControlGraphicsHost_Get()->DrawBarSample(dc, *mDocument, sample);
    return true;
}

bool cBarPopUp::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    if (!source || source != mPart)
        return HandlePopUpOwnEvent(*this, kBarPopUpMessages, source, msg, id, data);
    switch (msg) {
    case kMsgPopUpMenuClick: {
        if (!mDocument) break;
        // find is used so that an item number outside the map adds no entry; the value then
        // becomes 0.
        const auto chosen = mStyleMap.find(mPart->GetControlValue());
        mControlValue = chosen == mStyleMap.end() ? 0 : Long(chosen->second);
        return cControl::HandleEvent(this, kBarPopUpMessages.click, mPaneID, nullptr);
    }
    case kMsgPopUpMenuCustomDraw:
        if (!mDocument || !data) break;
        return DrawItem(*static_cast<cPopUpMenuItem*>(data));
    case kMsgPopUpMenuNumItems:
        if (!mDocument || !data) break;
        *static_cast<Long*>(data) = Long(mStyleMap.size());
        return true;
    default:
        break;
    }
    return HandlePopUpPartEvent(*this, kBarPopUpMessages, source, msg, id, data);
}

}  // namespace VADIZ
