#include "platform/layer/cMacViewObjectFactory.h"

#include "platform/layer/cMacWindowImp.h"

namespace VADIZ {

cMacViewObjectFactory& cMacViewObjectFactory::Shared() {
    static cMacViewObjectFactory* shared = new cMacViewObjectFactory;
    return *shared;
}

cWindowImp* cMacViewObjectFactory::CreateWindowImp(cWindow* window, const cPaneInfo& paneInfo,
                                                   const cWindowInfo& windowInfo) const {
    return new cMacWindowImp(window, paneInfo, windowInfo);
}

}  // namespace VADIZ
