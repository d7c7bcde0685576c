#include "exchange/InstallExchangeHosts.h"

#include <cctype>
#include <string>

#include "document/cVPlnDB.h"
#include "exchange/ical/Exporter.h"
#include "exchange/ical/Importer.h"
#include "exchange/mpx/ProjectMPP.h"
#include "exchange/projectxml/Exporter.h"
#include "exchange/projectxml/ImportXML.h"
#include "storage/pkg/IForeignFileHost.h"

namespace {

constexpr Int kICalendarFileKind = 13;

bool IsICalendarName(const cStr& name) {
    std::string text;
    name.Str_Get_UTF8string(text);
    if (text.size() < 4) return false;
    std::string extension = text.substr(text.size() - 4);
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".ics";
}

class ExchangeForeignFileHost : public IForeignFileHost {
public:
    Int foreignFileKind(const cStr& name) override {
        if (IsICalendarName(name)) return kICalendarFileKind;
        const Int kind = MPXForeignFileKind(name);
        return kind ? kind : ForeignFileKind(name);
    }
    cDB* importForeignFile(cFileInfo* file, Int kind, bool silent) override {
        if (kind == kICalendarFileKind) return ICal::Importer::Import(nullptr, file);
        if (kind == ProjectMPP::kMPXFileKind || kind == ProjectMPP::kMPPFileKind)
            return ImportMPXForeignFile(file, kind, silent);
        return ImportForeignFile(file, kind, silent);
    }
    bool exportForeignFile(cDB* db, cFileInfo* file, Int kind, bool quiet) override {
        auto* document = dynamic_cast<cVPlnDB*>(db);
        if (document && kind == kICalendarFileKind) return ICal::Exporter::Export(*document, file);
        if (document && kind == ProjectMPP::kMPXFileKind) return EXPORT_MPX_To_File(document, file, quiet);
        if (kind != 12 || !document) return IForeignFileHost::exportForeignFile(db, file, kind, quiet);
        return ProjectXML::Exporter::Export(document, file, quiet);
    }
};

ExchangeForeignFileHost sExchangeForeignFileHost;

}  // namespace

void InstallExchangeHosts() { ForeignFileHost_Set(&sExchangeForeignFileHost); }
