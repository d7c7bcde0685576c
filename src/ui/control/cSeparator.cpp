#include "ui/control/cSeparator.h"

#include "core/log/W_Bug.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

IXMLResource* cSeparator::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cSeparator::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateSeperatorControl();
}

bool cSeparator::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    return cView::HandleEvent(source, msg == kMsgSetup ? kMsgSeperatorSetup : msg, id, data);
}

}  // namespace VADIZ
