/*
 * Connects the exchange formats to the host interfaces through which the rest of the program
 * reaches them. Each class here is a thin adapter that picks a format by file kind or operation
 * and forwards the call. One static object of each is registered by InstallExchangeHosts, and a
 * caller gets these implementations only after that has run. Foreign files pass through in two
 * steps: foreignFileKind turns a name into a kind, and that kind then selects the importer or
 * exporter.
 */
#include "exchange/InstallExchangeHosts.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "exchange/ical/Exporter.h"
#include "exchange/ical/Importer.h"
#include "exchange/ical/ciCalendarImportExport.h"
#include "exchange/mindmap/Exporter.h"
#include "exchange/mindmap/IMindMapOptionsHost.h"
#include "exchange/mindmap/Importer.h"
#include "exchange/mindmap/cMindManager.h"
#include "exchange/mpx/ProjectMPP.h"
#include "exchange/people/PersonImporter.h"
#include "exchange/projectxml/Exporter.h"
#include "exchange/projectxml/ImportXML.h"
#include "exchange/publish/IEnterPasswordHost.h"
#include "exchange/publish/ciCalendarPublish.h"
#include "exchange/publish/ciCalendarPublishLog.h"
#include "exchange/text/cTextExchangeHost.h"
#include "shell/command/IDocumentExchangeHost.h"
#include "storage/pkg/IForeignFileHost.h"
#include "views/resource/command/IResourceViewDialogs.h"

namespace {

constexpr Int kICalendarFileKind = 13;

// Compares the last four bytes without regard to case, so "Plan.ICS" matches.
bool IsICalendarName(const cStr& name) {
    std::string text;
    name.Str_Get_UTF8string(text);
    // For a shorter name size() - 4 would wrap round to a huge offset and substr would throw.
    if (text.size() < 4) return false;
    std::string extension = text.substr(text.size() - 4);
    // The cast is needed because tolower is undefined for negative values, which the bytes of
    // non-ASCII UTF-8 text have where char is signed.
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".ics";
}

class ExchangeForeignFileHost : public IForeignFileHost {
public:
    // The first match wins: the iCalendar extension, then the MPX check, and ForeignFileKind only
    // when that check returned 0.
    Int foreignFileKind(const cStr& name) override {
        if (IsICalendarName(name)) return kICalendarFileKind;
        const Int kind = MPXForeignFileKind(name);
        return kind ? kind : ForeignFileKind(name);
    }
    cDB* importForeignFile(cFileInfo* file, Int kind, bool silent) override {
        // A file and no document is passed here; the document command in Run does the reverse and
        // passes its document without a file.
        if (kind == kICalendarFileKind) return ICal::Importer::Import(nullptr, file);
        if (kind == ProjectMPP::kMPXFileKind || kind == ProjectMPP::kMPPFileKind)
            return ImportMPXForeignFile(file, kind, silent);
        return ImportForeignFile(file, kind, silent);
    }
    bool exportForeignFile(cDB* db, cFileInfo* file, Int kind, bool quiet) override {
        // The cast gives null for a null db or one that is not a schedule document; every format
        // test below then fails and the base class answers.
        auto* document = dynamic_cast<cVPlnDB*>(db);
        if (document && kind == kICalendarFileKind) return ICal::Exporter::Export(*document, file);
        if (document && kind == ProjectMPP::kMPXFileKind) return EXPORT_MPX_To_File(document, file, quiet);
        if (document && kind == 15) return MindManagerXML::Exporter::Export(document, file, quiet);
        // Only kind 12 with a schedule document gets past this line; whatever else was not handled
        // above goes to the base class.
        if (kind != 12 || !document) return IForeignFileHost::exportForeignFile(db, file, kind, quiet);
        return ProjectXML::Exporter::Export(document, file, quiet);
    }
};

ExchangeForeignFileHost sExchangeForeignFileHost;

// The import's options come from their dialog.
class ExchangeMindMapOptionsHost : public IMindMapOptionsHost {
public:
    bool showOptions(cVPlnDB* db, MindManagerXML::Importer::Options& options, Int mode) override {
        // Mode 2 imports into the given document, and any other value makes a new one.
        return cMindManager::Show(db, options,
                                  mode == 2 ? cMindManager::IntoDocument : cMindManager::NewDocument);
    }
};

ExchangeMindMapOptionsHost sExchangeMindMapOptionsHost;

// The document commands of iCalendar, publishing and the mind-map import. Unpublishing waits
// for the password dialog of the dialogs library.
class ExchangeDocumentHost : public IDocumentExchangeHost {
public:
    // Tells which operations Run can carry out. Unpublishing depends on the password host at the
    // moment of the call, so the answer can change once that host is set.
    bool Built(eOperation operation) const override {
        switch (operation) {
        case kImportICalendar:
        case kExportICalendar:
        case kPublishCalendar:
        case kPublishLog:
        case kImportMindMap:
            return true;
        case kUnpublishCalendar:
            return EnterPasswordHost_Get() != nullptr;
        default:
            return false;
        }
    }
    // Exceptions from the importers and dialogs end here and go to the debug log, so the caller
    // learns nothing of a failure from this call.
    void Run(eOperation operation, cVPlnDB& document) override {
        try {
            switch (operation) {
            case kImportICalendar:
                ICal::Importer::Import(&document, nullptr);
                break;
            case kExportICalendar:
                ciCalendarImportExport::Show(&document, ciCalendarImportExport::kExportMode);
                break;
            case kPublishCalendar:
                ciCalendarPublish::Show(&document, 1);
                break;
            case kPublishLog:
                ciCalendarPublishLog::Show(document, ciCalendarPublishLog::kPublishLogMode);
                break;
            case kImportMindMap:
                // Asks for the file itself and never alerts.
                MindManagerXML::Importer::Import(nullptr, &document, true);
                break;
            case kUnpublishCalendar:
                // Asks again for the password host, so a call made without consulting Built first
                // does nothing instead of opening the log in unpublish mode.
                if (EnterPasswordHost_Get())
                    ciCalendarPublishLog::Show(document, ciCalendarPublishLog::kUnpublishMode);
                break;
            default:
                break;
            }
        } catch (const std::exception& e) {
            W_Bug_Str("ExchangeDocumentHost::Run", e.what());
        } catch (...) {
            W_Bug("ExchangeDocumentHost::Run failed");
        }
    }
};

ExchangeDocumentHost sExchangeDocumentHost;

class ExchangePeoplePickerHost : public IPeoplePickerHost {
public:
    // Appends the new ids to made and leaves entries already there in place. The returned count is
    // the importer's own, not the size of made.
    Long CreateResourcesFromAddressBook(cVPlnDB& document, std::vector<UInt>& made) override {
        std::vector<Long> ids;
        const Long count = ZOV::CreateResourcesFromAddressBook(document, &ids);
        for (Long id : ids) made.push_back(UInt(id));
        return count;
    }
};

ExchangePeoplePickerHost sExchangePeoplePickerHost;

}  // namespace

// The first four setters receive addresses of static objects, which stay valid until the program
// ends, so nobody has to release them.
void InstallExchangeHosts() {
    ForeignFileHost_Set(&sExchangeForeignFileHost);
    MindMapOptionsHost_Set(&sExchangeMindMapOptionsHost);
    DocumentExchangeHost_Set(&sExchangeDocumentHost);
    PeoplePickerHost_Set(&sExchangePeoplePickerHost);
    TextExchangeHost_Set(&cTextExchangeHost::Shared());
}
