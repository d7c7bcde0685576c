/*
 * Makes the arrows through the installed view-object factory and gives their click, setup and
 * focus messages numbers of their own before the view handles them.
 */
#include "ui/control/cUpDown.h"

#include "core/log/W_Bug.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

IXMLResource* cUpDown::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cUpDown::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateUpDownControl();
}

bool cUpDown::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    switch (msg) {
    case kMsgClick:
        msg = kMsgUpDownClick;
        break;
    case kMsgSetup:
        msg = kMsgUpDownSetup;
        break;
    case kMsgGainFocus:
        msg = kMsgUpDownGainFocus;
        break;
    case kMsgLoseFocus:
        msg = kMsgUpDownLoseFocus;
        break;
    default:
        break;
    }
    // Source, id and data travel on unchanged, and so does any message not listed above.
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
