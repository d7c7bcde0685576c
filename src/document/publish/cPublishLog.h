// The log of the calendars published from a document, in order of publication. Written inside
// the document's own section.
#pragma once

#include <vector>

#include "core/date/rMoment.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cPublishLog : public cObj {
public:
    static constexpr Int kObjectType = 720;
    static constexpr Int kVersion = 1;

    enum PublishService : Int {
        kPublishHostedService = 0,
        kPublishDotMac = 1,
        kPublishWebServer = 2,
    };

    struct PublishLogEntry {
        PublishService mService = kPublishHostedService;
        // With its ".ics" extension.
        cStr mFileName;
        // The full, unescaped address (web-server entries).
        cStr mURL;
        // The user name only: no password is ever kept.
        cStr mLogin;
        // Local time of the publication.
        rMoment mMoment{0, 0};
    };

    cPublishLog() = default;
    cPublishLog(const cPublishLog&) = delete;
    cPublishLog& operator=(const cPublishLog&) = delete;

    Int ObjectType() const override;
    // The document's own section: no object record header.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    // Before the 0-based index (0 to count; count appends); an index past the end appends.
    void InsertPublishLogEntryAtIndex(const PublishLogEntry& entry, unsigned index);
    // Below count; any other index changes nothing.
    void RemovePublishLogEntryAtIndex(unsigned index);

    unsigned GetPublishLogEntryCount() const { return unsigned(mEntries.size()); }
    const PublishLogEntry& GetPublishLogEntryAtIndex(unsigned index) const { return mEntries.at(index); }

private:
    std::vector<PublishLogEntry> mEntries;
};
