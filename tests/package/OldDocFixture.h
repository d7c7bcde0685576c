// Writes schedule documents in the layouts of older releases (library version 14, section
// version 7 or 6) with the stream writer, so that the tests read them through the real reader.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "engine/links/rLink.h"

class cVPlnDB;

namespace olddoc {

// A new document with the real view models turned into an older release's schema: bars fields
// from 29, activities from 9 and resources from 12 removed (so custom fields can take those
// ids), the old link-text fields bars 19 and 20 and activities 7 and 8 added, and the GUID
// fields of the other files removed. Registered with the document manager like any new one.
cVPlnDB* NewOldSchemaDoc();

// The same for a document already built.
void MakeOldSchema(cVPlnDB* doc);

struct rOldLink;
// Every link of the document, by its successor tables (read before MakeOldSchema drops them).
std::vector<rOldLink> CurrentLinks(cVPlnDB* doc);

// A custom field under its old id.
void AddOldField(cVPlnDB* doc, UInt file, UInt id, Int fieldType);

// A bar in an activity of its own; with dates, a revised start and finish a week apart.
UInt AddBar(cVPlnDB* doc, bool withDates);

struct rOldLink {
    UInt pred, succ;
    Int type = kLink_FinishToStart;
    Long lag = 0;
};

// The document's stream: version record with library version 14 (generation), the
// record-database part as written now, then the section in its old layout; empty when a
// writer failed. Links are written
// into the old index tables; extraPredLines adds predecessor lines (pred -> succ) that have no
// successor line.
std::vector<char> WriteOldDoc(cVPlnDB* doc, Int sectionVersion, const std::vector<rOldLink>& links = {},
                              const std::vector<rOldLink>& extraPredLines = {}, Int generation = 14);

// The document written now, its section version changed to v (8: the last layout before the
// current one, whose reader repairs what version-8 writers left).
std::vector<char> WriteWithSectionVersion(cVPlnDB* doc, Int v);

// Reads the stream into a new document; the stream's error through err. With password, the
// stream says the document carries one.
cVPlnDB* ReadOldDoc(const std::vector<char>& bytes, Int* err, bool password = false);

}  // namespace olddoc
