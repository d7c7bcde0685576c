#include "exchange/InstallExchangeHosts.h"

#include "document/cVPlnDB.h"
#include "exchange/projectxml/ImportXML.h"
#include "storage/pkg/IForeignFileHost.h"

namespace {

class ExchangeForeignFileHost : public IForeignFileHost {
public:
    Int foreignFileKind(const cStr& name) override { return ForeignFileKind(name); }
    cDB* importForeignFile(cFileInfo* file, Int kind, bool silent) override {
        return ImportForeignFile(file, kind, silent);
    }
};

ExchangeForeignFileHost sExchangeForeignFileHost;

}  // namespace

void InstallExchangeHosts() { ForeignFileHost_Set(&sExchangeForeignFileHost); }
