// What the document commands of the exchange formats open above the shell: the iCalendar
// import into the document, the iCalendar export dialog, calendar publishing, unpublishing and
// the publish log, the mind-map import. The exchange library installs it at start-up; until an
// operation is built its command stays disabled and carrying it out only writes a log line.
#pragma once

class cVPlnDB;

class IDocumentExchangeHost {
public:
    enum eOperation {
        kImportICalendar,
        kExportICalendar,
        kPublishCalendar,
        kUnpublishCalendar,
        kPublishLog,
        kImportMindMap,
    };
    virtual ~IDocumentExchangeHost() = default;
    virtual bool Built(eOperation operation) const = 0;
    virtual void Run(eOperation operation, cVPlnDB& document) = 0;
};

// Not owned; null removes it.
void DocumentExchangeHost_Set(IDocumentExchangeHost* host);
IDocumentExchangeHost* DocumentExchangeHost_Get();
