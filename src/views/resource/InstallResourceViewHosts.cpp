#include "views/resource/InstallResourceViewHosts.h"

#include "database/field/cFld.h"
#include "document/IResourceRowHost.h"
#include "views/resource/RegisterResourceViewObjTypes.h"
#include "views/resource/row/cRsrcData.h"
#include "views/resource/row/cRsrcDataFld.h"

namespace {

class cResourceRowMaker : public IResourceRowHost {
public:
    cRecData* newResourceRow() override { return new cRsrcData; }
    cFld* newResourceRowField() override { return new cRsrcDataFld; }
    bool isResourceRowField(const cFld* field) const override {
        return dynamic_cast<const cRsrcDataFld*>(field) != nullptr;
    }
};

cResourceRowMaker gResourceRowMaker;

}  // namespace

void InstallResourceViewHosts() {
    RegisterResourceViewObjTypes();
    ResourceRowHost_Set(&gResourceRowMaker);
}
