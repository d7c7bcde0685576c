#include "ui/control/cSpinBox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/xml/CXMLObject.h"
#include "ui/control/cEditText.h"
#include "ui/control/cUpDown.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

const char* const kSpinBoxSource = "UI/Framework/SpinBox";
// The parts' ids are the spin box's times these, as far as that leaves them distinct.
constexpr ULong kSpinBoxEditTextIDFactor = 1000;
constexpr ULong kUpDownIDFactor = 2000;

// A whole number toward zero, held to the 32-bit range.
Long Truncated(double v) {
    if (std::isnan(v)) return 0;
    return Long(std::clamp(std::trunc(v), double(-MaxL - 1), double(MaxL)));
}

}  // namespace

IXMLResource* cSpinBox::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cSpinBox::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateSpinBoxControl();
}

void cSpinBox::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cStandardControl::ReadAttributes(parser, element);
    mFormatChecker.Read(parser, element);
    mFontFormat.Read(parser, element);
    if (const XML::CXMLObject* step = element.FindEmbeddedChild(std::string("step"), false)) {
        double value = mStep;
        if (step->GetAttribute("value", value) && std::isfinite(value)) mStep = value;
    }
    cResourceParser::GetChildBool(element, "wrap", mWrap);
}

void cSpinBox::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cStandardControl::WriteAttributes(parser, element);
    mFormatChecker.Write(parser, element);
    mFontFormat.Write(parser, element);
    if (mStep != 1.0) {
        XML::CXMLObject* step = XML::CXMLGenericObject::CreateInstance(std::string("step"));
        step->SetAttribute("value", mStep);
        element.AddEmbeddedChild(step);
    }
    if (mWrap) cResourceParser::AddChildValue(element, "wrap", "true");
}

ULong cSpinBox::PartID(ULong factor) {
    const uint64_t product = uint64_t(mPaneID) * factor;
    if (product > uint64_t(UINT32_MAX)) return mPaneID;
    cPane* root = this;
    while (root->GetSuperView()) root = root->GetSuperView();
    if (root->FindPaneByID(ULong(product))) return mPaneID;
    return ULong(product);
}

void cSpinBox::Create() {
    if (mEditText || mUpDown) return;
    if (mFormatChecker.mType != cFormatChecker::kNumeric && mFormatChecker.mType != cFormatChecker::kPercent)
        mFormatChecker.mType = cFormatChecker::kNumeric;
    mFontFormat.mJust = cFontFormat::kRight;
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    const cPaneInfo info = GetPaneInfo();

    cEditText* edit = factory ? factory->CreateEditTextControl() : nullptr;
    if (!edit) throw cZOVException("mEditText is NULL", kSpinBoxSource, 89);
    cPaneInfo editInfo = info;
    editInfo.mLocation = cPoint(0, 1);
    editInfo.mSize = cSize(info.mSize.width - 20, info.mSize.height);
    editInfo.mID = PartID(kSpinBoxEditTextIDFactor);
    edit->SetPaneInfo(editInfo);
    edit->PutInside(this);
    edit->GetFormatChecker() = mFormatChecker;
    edit->GetFontFormat() = mFontFormat;
    mEditText = edit;

    cUpDown* arrows = factory ? factory->CreateUpDownControl() : nullptr;
    if (!arrows) throw cZOVException("mUpDown is NULL", kSpinBoxSource, 100);
    cPaneInfo arrowsInfo = info;
    arrowsInfo.mLocation = cPoint(info.mSize.width - 14, 0);
    arrowsInfo.mSize = cSize(14, info.mSize.height);
    arrowsInfo.mID = PartID(kUpDownIDFactor);
    arrows->SetPaneInfo(arrowsInfo);
    arrows->PutInside(this);
    mUpDown = arrows;

    // Creating as a view creates the two parts, the field first.
    cStandardControl::Create();
}

ControlRef cSpinBox::GetControlRef() const { return mEditText ? mEditText->GetControlRef() : nullptr; }

Long cSpinBox::GetControlValue() const { return GetInteger(); }
bool cSpinBox::SetControlValue(Long value) { return SetInteger(value); }
Long cSpinBox::GetInteger() const { return mEditText ? mEditText->GetInteger() : 0; }
bool cSpinBox::SetInteger(Long value) { return mEditText && mEditText->SetInteger(value); }
Double cSpinBox::GetFloat() const { return mEditText ? mEditText->GetFloat() : 0; }
bool cSpinBox::SetFloat(Double value) { return mEditText && mEditText->SetFloat(value); }

void cSpinBox::GetDescriptor(std::wstring& text) const {
    text.clear();
    if (mEditText) mEditText->GetDescriptor(text);
}

void cSpinBox::SetAmbiguous() {
    if (mEditText) mEditText->SetAmbiguous();
}

void cSpinBox::SetNumberType(cFormatChecker::NumberType type) {
    mFormatChecker.mNumberType = type;
    if (mEditText) mEditText->GetFormatChecker().mNumberType = type;
}

void cSpinBox::SetMax(double max) {
    mFormatChecker.mMax = max;
    if (mEditText) mEditText->GetFormatChecker().mMax = max;
}

void cSpinBox::SetMin(double min) {
    mFormatChecker.mMin = min;
    if (mEditText) mEditText->GetFormatChecker().mMin = min;
}

void cSpinBox::ChangeValue(bool up) {
    if (!mEditText) return;
    const cFormatChecker& rules = mEditText->GetFormatChecker();
    if (rules.mNumberType == cFormatChecker::kFloat) {
        // An empty field, or one that holds no number, steps from 0.
        const Double shown = mEditText->GetFloat();
        double v = (IS_NilD(shown) ? 0.0 : shown) + (up ? mStep : -mStep);
        if (mWrap) {
            if (up && v > rules.mMax)
                v = rules.mMin;
            else if (!up && v < rules.mMin)
                v = rules.mMax;
        }
        mEditText->SetFloat(v);
        mEditText->SetSelection(0, -1);
    } else if (rules.mNumberType == cFormatChecker::kInteger) {
        const Long shown = mEditText->GetInteger();
        const double v = double(shown == NilL ? 0 : shown) + (up ? mStep : -mStep);
        Long i = Truncated(v);
        if (mWrap) {
            if (up && v > rules.mMax)
                i = Truncated(rules.mMin);
            else if (!up && v < rules.mMin)
                i = Truncated(rules.mMax);
        }
        mEditText->SetInteger(i);
        mEditText->SetSelection(0, -1);
    }
    mEditText->Invalidate();
}

bool cSpinBox::Stepped(bool up, void* data) {
    ChangeValue(up);
    if (mEditText) mEditText->GainFocus();
    if (cStandardControl::HandleEvent(this, kMsgSpinBoxClick, mPaneID, data)) return true;
    cStandardControl::HandleEvent(this, kMsgSpinBoxModified, mPaneID, nullptr);
    return true;
}

bool cSpinBox::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    const bool fromPart = source && (source == mEditText || source == mUpDown);
    switch (msg) {
    case kMsgClick:
    case kMsgEditTextClick:
        return cStandardControl::HandleEvent(this, kMsgSpinBoxClick, mPaneID, data);
    case kMsgSetup:
        return cStandardControl::HandleEvent(this, kMsgSpinBoxSetup, mPaneID, data);
    case kMsgGainFocus:
    case kMsgEditTextGainFocus:
        return cStandardControl::HandleEvent(this, kMsgSpinBoxGainFocus, mPaneID, data);
    case kMsgLoseFocus:
    case kMsgEditTextLoseFocus:
        return cStandardControl::HandleEvent(this, kMsgSpinBoxLoseFocus, mPaneID, data);
    case kMsgEditTextSetup:
        return false;
    case kMsgEditTextModified:
        return cStandardControl::HandleEvent(this, kMsgSpinBoxModified, mPaneID, nullptr);
    case kMsgEditTextUpArrow:
        return Stepped(true, data);
    case kMsgEditTextDownArrow:
        return Stepped(false, data);
    case kMsgUpDownClick:
        if (!data) break;
        return Stepped(*static_cast<const Long*>(data) == cUpDown::kUp, data);
    case kMsgTooltip:
    case kMsgBalloon:
        if (fromPart) return cStandardControl::HandleEvent(this, msg, mPaneID, data);
        break;
    default:
        break;
    }
    return cStandardControl::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
