// A label of a dialog (element "statictext"): its text is the descriptor; it keeps a font
// format and a truncation mode for the platform, and reports clicks (159) and double clicks
// (160). The platform subclass made by the view-object factory shows it.
#pragma once

#include "ui/control/cControl.h"
#include "ui/control/cFontFormat.h"

namespace VADIZ {

class cStaticText : public cStandardControl {
public:
    enum Truncation : Long { kTruncateNone = 1, kTruncateEnd = 2, kTruncatePath = 3 };

    // Made through the view-object factory's CreateStaticTextControl.
    static IXMLResource* CreateInstance();

    // The font format first, then "truncate".
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    std::string GetXMLClass() const override { return "statictext"; }
    ULong GetControlType() const override { return FOUR_CC("stat"); }
    Long GetControlCrossHeight() const override { return 17; }
    Long GetControlWinHeight() const override { return 19; }
    Long GetControlMacHeight() const override { return 13; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    void AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                         bool inside) const override;
    // Click, double click and setup become 159, 160 and 161.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    const cFontFormat& GetFontFormat() const { return mFontFormat; }
    cFontFormat& GetFontFormat() { return mFontFormat; }
    Long GetTruncation() const { return mTruncation; }
    void SetTruncation(Long mode) { mTruncation = mode; }

protected:
    cFontFormat mFontFormat;
    Long mTruncation = kTruncateNone;
};

}  // namespace VADIZ
