#include "exchange/InstallExchangeHosts.h"

#include "document/cVPlnDB.h"
#include "exchange/mindmap/Exporter.h"
#include "exchange/mindmap/IMindMapOptionsHost.h"
#include "exchange/mindmap/Importer.h"
#include "exchange/mindmap/cMindManager.h"
#include "exchange/mpx/ProjectMPP.h"
#include "exchange/projectxml/Exporter.h"
#include "exchange/projectxml/ImportXML.h"
#include "shell/command/IDocumentExchangeHost.h"
#include "storage/pkg/IForeignFileHost.h"

namespace {

class ExchangeForeignFileHost : public IForeignFileHost {
public:
    Int foreignFileKind(const cStr& name) override {
        const Int kind = MPXForeignFileKind(name);
        return kind ? kind : ForeignFileKind(name);
    }
    cDB* importForeignFile(cFileInfo* file, Int kind, bool silent) override {
        if (kind == ProjectMPP::kMPXFileKind || kind == ProjectMPP::kMPPFileKind)
            return ImportMPXForeignFile(file, kind, silent);
        return ImportForeignFile(file, kind, silent);
    }
    bool exportForeignFile(cDB* db, cFileInfo* file, Int kind, bool quiet) override {
        auto* document = dynamic_cast<cVPlnDB*>(db);
        if (document && kind == ProjectMPP::kMPXFileKind) return EXPORT_MPX_To_File(document, file, quiet);
        if (document && kind == 15) return MindManagerXML::Exporter::Export(document, file, quiet);
        if (kind != 12 || !document) return IForeignFileHost::exportForeignFile(db, file, kind, quiet);
        return ProjectXML::Exporter::Export(document, file, quiet);
    }
};

ExchangeForeignFileHost sExchangeForeignFileHost;

// The import's options come from their dialog.
class ExchangeMindMapOptionsHost : public IMindMapOptionsHost {
public:
    bool showOptions(cVPlnDB* db, MindManagerXML::Importer::Options& options, Int mode) override {
        return cMindManager::Show(db, options,
                                  mode == 2 ? cMindManager::IntoDocument : cMindManager::NewDocument);
    }
};

ExchangeMindMapOptionsHost sExchangeMindMapOptionsHost;

// The document commands of the exchange formats built so far: the mind-map import into the
// document, which asks for the file and never alerts.
class ExchangeDocumentHost : public IDocumentExchangeHost {
public:
    bool Built(eOperation operation) const override { return operation == kImportMindMap; }
    void Run(eOperation operation, cVPlnDB& document) override {
        if (operation == kImportMindMap) MindManagerXML::Importer::Import(nullptr, &document, true);
    }
};

ExchangeDocumentHost sExchangeDocumentHost;

}  // namespace

void InstallExchangeHosts() {
    ForeignFileHost_Set(&sExchangeForeignFileHost);
    MindMapOptionsHost_Set(&sExchangeMindMapOptionsHost);
    DocumentExchangeHost_Set(&sExchangeDocumentHost);
}
