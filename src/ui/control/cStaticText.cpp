#include "ui/control/cStaticText.h"

#include "core/log/W_Bug.h"
#include "ui/pane/cWidget.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

IXMLResource* cStaticText::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cStaticText::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateStaticTextControl();
}

void cStaticText::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    mFontFormat.Read(parser, element);
    std::string word;
    if (!cResourceParser::GetChildWord(element, "truncate", word)) return;
    if (word == "none")
        mTruncation = kTruncateNone;
    else if (word == "end")
        mTruncation = kTruncateEnd;
    else if (word == "path")
        mTruncation = kTruncatePath;
}

void cStaticText::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    mFontFormat.Write(parser, element);
    if (mTruncation == kTruncateEnd) cResourceParser::AddChildValue(element, "truncate", "end");
    if (mTruncation == kTruncatePath) cResourceParser::AddChildValue(element, "truncate", "path");
}

void cStaticText::AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                                  bool inside) const {
    if (inside) {
        cPane::AddWidgetGuides(widget, other, guides, inside);
        return;
    }
    const cRect f = widget.GetFrame(false);
    const Long right = SubSat(f.right, 1), bottom = SubSat(f.bottom, 1);
    guides.AddGuide({SubSat(f.left, 7), f.top}, {SubSat(f.left, 7), bottom});
    guides.AddGuide({AddSat(f.right, 6), f.top}, {AddSat(f.right, 6), bottom});
    guides.AddGuide({f.left, SubSat(f.top, 7)}, {right, SubSat(f.top, 7)});
    guides.AddGuide({f.left, AddSat(f.bottom, 6)}, {right, AddSat(f.bottom, 6)});
    AddAlignmentGuides(widget, guides);
    // The indent of the controls that a label introduces.
    const Long indent = AddSat(f.left, 8);
    guides.AddGuide({indent, bottom}, {indent, AddSat(f.bottom, 599)});
}

bool cStaticText::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    switch (msg) {
    case kMsgClick:
        msg = kMsgStaticTextClick;
        break;
    case kMsgDoubleClick:
        msg = kMsgStaticTextDoubleClick;
        break;
    case kMsgSetup:
        msg = kMsgStaticTextSetup;
        break;
    default:
        break;
    }
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
