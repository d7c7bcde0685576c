// Small helpers the mind-map reader and writer share: attribute texts, the map's date-time and
// GUID texts, the cleansing of topic texts and notes, and the ZIP container with its one
// "Document.xml" entry.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cStr;
class cVPlnDB;
namespace XML {
class CXMLObject;
}

namespace MindManagerXML::Utils {

// The largest "Document.xml" accepted, unpacked.
inline constexpr unsigned long long kMaxDocumentBytes = 256ull * 1024 * 1024;

// The direct child of that tag; null when node is null or has none.
XML::CXMLObject* Child(XML::CXMLObject* node, const char* tag);
std::wstring WideOf(const cStr& text);

void SetWorkCalendar(cVPlnDB* db, Long id);
// The attribute as text; out is left empty when the attribute is absent.
void GetAttributeCharacterData(XML::CXMLObject* node, const char* name, cStr& out);
void SetAttributeCharacterData(XML::CXMLObject* node, const char* name, const cStr& value);

// "2009-03-02T17:45:00" to the first working time of the project calendar at or after the day's
// start; the time after "T" is not used. False (moment empty) without a "T" or a valid date.
bool ParseDateTime(const std::wstring& text, rMoment& moment, cVPlnDB* db);
// Runs of CR and LF become one CR, leading ones dropped; without keepBreaks the CRs then
// become single blanks.
void CleanseText(cStr& text, bool keepBreaks);
// Two "<br>" in a row become one CR, a single one nothing.
void CleanseNotes(cStr& text, bool);
// "2009-03-02T08:00:00"; the empty text for an empty moment; minute 1440 is written 23:59.
void BuildDateTime(const rMoment& moment, std::wstring& out);
// The GUID's 16 bytes in Base64 (24 characters ending "==").
std::wstring EncodeGUID(const cStr& guid);

// The bytes of the entry "Document.xml" of the ZIP file at path. False, with the reason, for a
// file that is no ZIP, lacks the entry, cannot be read, holds a NUL byte or unpacks to more
// than kMaxDocumentBytes.
bool ReadDocumentEntry(const std::string& path, std::string& xml, std::string& failure);
// Writes a new ZIP at path holding "Document.xml" stored uncompressed. The archive is built in
// a temporary file that replaces path only once complete, so a failure leaves the old file.
bool WriteDocumentEntry(const std::string& path, const std::string& xml, std::string& failure);

}  // namespace MindManagerXML::Utils
