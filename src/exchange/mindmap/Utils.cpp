/*
 * Converts between the map file's representation and the program's own: attributes to text
 * objects, date strings to moments, line breaks to the form used in names and notes, and the
 * packed document to an XML string and back. The node helpers accept null, which lets callers
 * chain lookups without testing each step. The conversion helpers keep no state between calls. The
 * two archive functions report failure through their return value and a message, and release the
 * archive on each path.
 */
#include "exchange/mindmap/Utils.h"

#include <zip.h>

#include <cwctype>
#include <memory>

#include "core/clip/GUID.h"
#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"

namespace MindManagerXML::Utils {

namespace {

// Shared by reading and writing, so a written file can be found again by the reader.
constexpr const char* kDocumentEntry = "Document.xml";

// The message belongs to the error object, so it is copied into a string before zip_error_fini
// releases it.
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

XML::CXMLObject* Child(XML::CXMLObject* node, const char* tag) {
    return node ? node->FindEmbeddedChild(std::string(tag), false) : nullptr;
}

std::wstring WideOf(const cStr& text) {
    std::wstring wide;
    text.Str_Get(wide);
    return wide;
}

void SetWorkCalendar(cVPlnDB* db, Long id) {
    if (db) db->setProjectWorkCalendarId(kThisFileGUID, id);
}

// Clearing first means that a null node or a missing attribute yields empty text, not the caller's
// old value.
void GetAttributeCharacterData(XML::CXMLObject* node, const char* name, cStr& out) {
    out.Str_Cpy(std::wstring());
    std::wstring value;
    if (node && node->GetAttribute(name, value)) out.Str_Cpy(value);
}

void SetAttributeCharacterData(XML::CXMLObject* node, const char* name, const cStr& value) {
    if (node) node->SetAttribute(name, WideOf(value));
}

// Only the date before the "T" is used; the time of day is dropped. "2024-03-05T08:30:00" gives
// the parts 2024, 3 and 5, minute 0, and is then moved forward by the project calendar if there is
// one. Text without a "T" fails, and a failure leaves the freshly reset moment.
bool ParseDateTime(const std::wstring& text, rMoment& moment, cVPlnDB* db) {
    moment = rMoment();
    const auto t = text.find(L'T');
    if (t == std::wstring::npos) return false;
    // Year, month and day: three runs of digits, in that order.
    Long parts[3] = {0, 0, 0};
    int count = 0;
    bool inDigits = false;
    for (std::size_t i = 0; i < t; ++i) {
        const wchar_t c = text[i];
        if (c >= L'0' && c <= L'9') {
            if (!inDigits) {
                // A fourth run of digits means this is not a plain date.
                if (count == 3) return false;
                ++count;
                inDigits = true;
            }
            // Tested before multiplying, which bounds the number however long the run of digits
            // is: 100000 may still grow to 1000009, and the next digit is refused.
            if (parts[count - 1] > 100000) return false;
            parts[count - 1] = parts[count - 1] * 10 + (c - L'0');
        } else {
            inDigits = false;
        }
    }
    if (count != 3 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31) return false;
    const Long day = cDateTime::DateTime_DayNum_From_DateStrict(Int(parts[1]), Int(parts[2]), Int(parts[0]));
    // The range test above lets a date such as February 31 through; the day number conversion has
    // the last word, with NilL as its refusal.
    if (day == NilL) return false;
    moment.day = day;
    moment.minute = 0;
    if (db)
        if (cWrkCal* calendar = db->getProjectWorkCalendar(kThisFileGUID)) calendar->snapDateForward(moment);
    return true;
}

// Folds each run of line breaks into one carriage return and drops breaks at the start, while a
// run at the end still leaves one. "\nA\r\n\r\nB\n" becomes "A\rB\r", or "A B " when breaks are
// not kept.
void CleanseText(cStr& text, bool keepBreaks) {
    const std::wstring in = WideOf(text);
    std::wstring out;
    bool inBreak = false;
    for (wchar_t c : in) {
        if (c == L'\r' || c == L'\n') {
            if (!inBreak && !out.empty()) out += L'\r';
            inBreak = true;
        } else {
            inBreak = false;
            out += c;
        }
    }
    if (!keepBreaks)
        for (wchar_t& c : out)
            if (c == L'\r') c = L' ';
    text.Str_Cpy(out);
}

// A run of n break tags becomes n - 1 carriage returns, so a lone tag disappears. In "a<br><br>b"
// the first tag sees a second one and turns into a return, then the second is removed, giving
// "a\rb". After a removal the loop steps over one character, which cannot start another tag
// because twice was false.
void CleanseNotes(cStr& text, bool) {
    std::wstring s = WideOf(text);
    static const std::wstring kBreak = L"<br>";
    for (std::size_t i = 0; i + 4 <= s.size(); ++i) {
        if (s.compare(i, 4, kBreak) != 0) continue;
        const bool twice = s.compare(i + 4, 4, kBreak) == 0;
        s.replace(i, 4, twice ? L"\r" : L"");
    }
    text.Str_Cpy(s);
}

void BuildDateTime(const rMoment& moment, std::wstring& out) {
    out.clear();
    if (cDateTime::DateTime_Empty_Moment(moment)) return;
    Int month = 0, day = 0, year = 0;
    cDateTime::DateTime_Date_From_DayNum(moment.day, &month, &day, &year);
    Long hour = moment.minute / 60, minute = moment.minute % 60;
    // A moment at the very end of a day has minute 1440, which would print as hour 24; it is
    // written as 23:59 instead. Minute 545 gives 09:05.
    if (hour >= 24) {
        hour = 23;
        minute = 59;
    }
    auto two = [](Long v) { return (v <= 9 ? L"0" : L"") + std::to_wstring(v); };
    out = std::to_wstring(year) + L"-" + two(month) + L"-" + two(day) + L"T" + two(hour) + L":" +
          two(minute) + L":00";
}

std::wstring EncodeGUID(const cStr& guid) {
    cStr base64;
    encodeGUIDToBase64(guid, base64);
    return WideOf(base64);
}

// On failure xml is empty and failure holds the reason. The entry's closer is declared after the
// archive's, so it runs first and the entry is closed while its archive is still open.
bool ReadDocumentEntry(const std::string& path, std::string& xml, std::string& failure) {
    xml.clear();
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        failure = "not a ZIP file: " + ZipErrorText(code);
        return false;
    }
    std::unique_ptr<zip_t, void (*)(zip_t*)> closer(archive, [](zip_t* z) { zip_discard(z); });
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, kDocumentEntry, 0, &stat) != 0) {
        failure = "no Document.xml";
        return false;
    }
    // The size is meaningful only when its valid bit is set, so an archive that does not state one
    // gets past this early test.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > kMaxDocumentBytes) {
        failure = "Document.xml is too large";
        return false;
    }
    zip_file_t* entry = zip_fopen(archive, kDocumentEntry, 0);
    if (!entry) {
        failure = std::string("cannot open Document.xml: ") + zip_strerror(archive);
        return false;
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entryCloser(entry, zip_fclose);
    std::string buffer(1 << 20, '\0');
    for (;;) {
        const zip_int64_t n = zip_fread(entry, buffer.data(), buffer.size());
        if (n < 0) {
            failure = std::string("cannot read Document.xml: ") + zip_file_strerror(entry);
            xml.clear();
            return false;
        }
        if (n == 0) break;
        // The stated size may lie: the bound holds while reading too.
        if (xml.size() + std::size_t(n) > kMaxDocumentBytes) {
            failure = "Document.xml is too large";
            xml.clear();
            return false;
        }
        xml.append(buffer.data(), std::size_t(n));
    }
    // This also turns away XML stored as UTF-16, where plain ASCII characters contain zero bytes.
    if (xml.find('\0') != std::string::npos) {
        failure = "Document.xml holds a NUL byte";
        xml.clear();
        return false;
    }
    return true;
}

bool WriteDocumentEntry(const std::string& path, const std::string& xml, std::string& failure) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        failure = "cannot create the ZIP file: " + ZipErrorText(code);
        return false;
    }
    // The final 0 leaves ownership of the bytes with the caller: the library reads them during
    // zip_close, so xml must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, xml.data(), xml.size(), 0);
    if (!source) {
        failure = std::string("cannot write Document.xml: ") + zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    const zip_int64_t index = zip_file_add(archive, kDocumentEntry, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        failure = std::string("cannot add Document.xml: ") + zip_strerror(archive);
        // The archive takes over the source only when the add succeeds, so this is the one path
        // that frees it by hand.
        zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) != 0) {
        failure = std::string("cannot store Document.xml: ") + zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    // The temporary archive replaces the target only here.
    if (zip_close(archive) != 0) {
        failure = std::string("cannot write the ZIP file: ") + zip_strerror(archive);
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        return false;
    }
    return true;
}

}  // namespace MindManagerXML::Utils
