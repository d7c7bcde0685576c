#include "document/settings/cDocProperties.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/xml/XMLStringUtilities.h"
#include "storage/file/FileErrors.h"
#include "storage/file/cFileInfo.h"

// The trailer, at the end of the file after the object stream; every number big-endian:
//   0      ULong   version, 1 (readers take any value)
//   4      9 text records: title, subject, author, manager, company, category, keywords,
//          comments, hyperlink base. A record is an Int byte count n and n bytes of UTF-8;
//          a count below 1 is an empty text with no bytes.
//   ...    Long    due date, seconds since 1970 (0 none)
//          Long    project start
//          Long    project finish
//          Double  project duration, seconds
//          ULong   count c of data properties, then c entries of three text records (key,
//                  type word, value) in ascending key order
//          ULong   count of custom properties, entries of the same form
//   L-8    ULong   body length N: the bytes from the version up to here
//   L-4    ULong   magic F7 B9 D4 BF

namespace {

// Smallest entry of a map: three empty text records.
constexpr ULong kDocPropertiesMinEntryBytes = 6;
// The bytes read at once from the end of a file for its trailer: a trailer is usually a few
// hundred bytes long; a longer one's body is read by itself.
constexpr Long kDocPropertiesTailRead = 4096;

void PutU32(std::string& out, ULong v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

ULong GetU32(const unsigned char* b) {
    return (ULong(b[0]) << 24) | (ULong(b[1]) << 16) | (ULong(b[2]) << 8) | ULong(b[3]);
}

void PutDouble(std::string& out, Double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(char(bits >> shift));
}

// Seconds that do not fit the stored 32 bits are none rather than a wrapped, wrong date.
ULong DocPropertiesStoredSeconds(int64_t seconds) {
    if (seconds < std::numeric_limits<int32_t>::min() || seconds > std::numeric_limits<int32_t>::max())
        return 0;
    return ULong(int32_t(seconds));
}

void DocPropertiesPutText(std::string& out, const std::wstring& text) {
    const std::string utf8 = cDocProperties::DocProperties_StoredUTF8(text);
    const UInt n = UInt(utf8.size());
    out.push_back(char(n >> 8));
    out.push_back(char(n));
    out += utf8;
}

// Keys are written in their stored form, in the order of that form. Two keys that differ only in
// what the stored form leaves out would come back as one key, so the later (in key order) stands
// and the other is logged as dropped.
void PutMap(std::string& out, const cDocProperties::KTV_Map& map) {
    std::map<std::wstring, const cDocProperties::KTV_Map::value_type*> stored;
    for (const auto& entry : map) {
        auto [it, fresh] = stored.try_emplace(cDocProperties::DocProperties_StoredText(entry.first), &entry);
        if (fresh) continue;
        W_Bug_Str("cDocProperties - property dropped, its key is stored as that of a later one: ",
                  cDocProperties::DocProperties_StoredUTF8(it->second->first).c_str());
        it->second = &entry;
    }
    PutU32(out, ULong(stored.size()));
    for (const auto& [key, entry] : stored) {
        DocPropertiesPutText(out, key);
        DocPropertiesPutText(out, entry->second.first);
        DocPropertiesPutText(out, entry->second.second);
    }
}

std::string Body(const std::wstring (&texts)[cDocProperties::kNumTexts], int64_t due, int64_t start,
                 int64_t finish, Double duration, const cDocProperties::KTV_Map& data,
                 const cDocProperties::KTV_Map& custom) {
    std::string out;
    PutU32(out, cDocProperties::kTrailerVersion);
    for (const std::wstring& t : texts) DocPropertiesPutText(out, t);
    PutU32(out, DocPropertiesStoredSeconds(due));
    PutU32(out, DocPropertiesStoredSeconds(start));
    PutU32(out, DocPropertiesStoredSeconds(finish));
    PutDouble(out, duration);
    PutMap(out, data);
    PutMap(out, custom);
    return out;
}

}  // namespace

cDocProperties::cDocProperties()
    : mDueDate(cDateTime::DateTime_time_t_From_Moment(cDateTime::DateTime_Cur_Moment())) {}

cDocProperties::cDocProperties(const cDocProperties& other) : cObj(other) { *this = other; }

cDocProperties& cDocProperties::operator=(const cDocProperties& other) {
    if (this == &other) return *this;
    for (Int i = 0; i < kNumTexts; ++i) mTexts[i] = other.mTexts[i];
    mDueDate = other.mDueDate;
    mProjectStart = other.mProjectStart;
    mProjectFinish = other.mProjectFinish;
    mProjectDuration = other.mProjectDuration;
    mDataProperties = other.mDataProperties;
    mCustomProperties = other.mCustomProperties;
    mTranslatedKeys = other.mTranslatedKeys;
    return *this;
}

const std::wstring& cDocProperties::DocProperties_Text(Int which) const {
    static const std::wstring kNone;
    return which >= 0 && which < kNumTexts ? mTexts[which] : kNone;
}

void cDocProperties::DocProperties_Set_Text(Int which, const std::wstring& text) {
    if (which >= 0 && which < kNumTexts) mTexts[which] = text;
}

void cDocProperties::DocProperties_ClearDataProperties() {
    mDataProperties.clear();
    mTranslatedKeys.clear();
}

void cDocProperties::DocProperties_AddVRLDataProperty(const std::wstring& key, const std::wstring& type,
                                                      const std::wstring& value,
                                                      const std::wstring& displayName) {
    DocProperties_AddTranslatedKeyProperty(key, displayName);
    DocProperties_AddDataPropertyToContainer(key, type, value, mDataProperties);
}

void cDocProperties::DocProperties_AddTranslatedKeyProperty(const std::wstring& key,
                                                            const std::wstring& displayName) {
    if (key.empty()) return;
    mTranslatedKeys[key] = displayName.empty() ? key : displayName;
}

Long cDocProperties::DocProperties_AddDataPropertyToContainer(const std::wstring& key,
                                                              const std::wstring& type,
                                                              const std::wstring& value, KTV_Map& map) {
    const bool list = type == L"list" && !value.empty();
    map[key] = {type, list ? DocProperties_NormalList(value) : value};
    return Long(map.size());
}

std::wstring cDocProperties::DocProperties_NormalList(const std::wstring& value) {
    std::set<std::wstring> items;
    size_t from = 0;
    while (from <= value.size()) {
        size_t end = value.find(L';', from);
        if (end == std::wstring::npos) end = value.size();
        if (end > from) items.insert(value.substr(from, end - from));
        from = end + 1;
    }
    std::wstring out;
    for (const std::wstring& item : items) out += item + L";";
    return out;
}

std::wstring cDocProperties::DocProperties_TranslatedKeyFromKey(const std::wstring& key) const {
    auto it = mTranslatedKeys.find(key);
    return it == mTranslatedKeys.end() ? key : it->second;
}

std::string cDocProperties::DocProperties_StoredUTF8(const std::wstring& text) {
    std::wstring kept;
    kept.reserve(text.size());
    for (wchar_t c : text)
        if (c >= 32 || c == L'\t' || c == L'\n' || c == L'\r') kept.push_back(c);
    std::string utf8;
    XML::StringUtilities::WStringToUTF8(kept, utf8);
    if (utf8.size() > size_t(kMaxTextBytes)) {
        // Back up over continuation bytes to the lead byte of the character that does not fit.
        size_t cut = size_t(kMaxTextBytes);
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
        utf8.resize(cut);
    }
    return utf8;
}

std::wstring cDocProperties::DocProperties_StoredText(const std::wstring& text) {
    std::wstring out;
    XML::StringUtilities::UTF8ToWString(DocProperties_StoredUTF8(text).c_str(), out);
    return out;
}

std::string cDocProperties::DocProperties_TrailerBytes() const {
    std::string out = Body(mTexts, mDueDate, mProjectStart, mProjectFinish, mProjectDuration, mDataProperties,
                           mCustomProperties);
    PutU32(out, ULong(out.size()));
    PutU32(out, kTrailerMagic);
    return out;
}

bool cDocProperties::DocProperties_FileHasPropertyData(Int fileRef) {
    Long size = 0;
    if (cFileInfo::FileInfo_File_GetEOF(fileRef, &size) != 0 || size < 4) return false;
    unsigned char b[4];
    Long count = 4;
    if (cFileInfo::FileInfo_File_ReadAt(fileRef, reinterpret_cast<char*>(b), size - 4, &count) != 0 ||
        count != 4)
        return false;
    return GetU32(b) == kTrailerMagic;
}

bool cDocProperties::DocProperties_Write(Int fileRef) {
    const std::string bytes = DocProperties_TrailerBytes();
    return cFileInfo::FileInfo_File_Write(fileRef, bytes.data(), 0, Long(bytes.size())) == 0;
}

Int cDocProperties::ReadBytes(Int fileRef, char* buffer, Long count) {
    if (count < 0) return FileErr::kParam;
    if (mBodyLeft >= 0) {
        if (count > mBodyLeft) return kErr_BadTrailer;
        mBodyLeft -= count;
    }
    if (count == 0) return 0;
    if (mBuffered) {
        // The file ended inside the body: the bytes it had, then the end, as a file read gives.
        const size_t have = std::min(size_t(count), mBody.size() - mBodyAt);
        std::memcpy(buffer, mBody.data() + mBodyAt, have);
        mBodyAt += have;
        return have == size_t(count) ? Int(0) : FileErr::kEOF;
    }
    Long got = count;
    const Int err = cFileInfo::FileInfo_File_Read(fileRef, buffer, 0, &got);
    if (err) return err;
    return got == count ? Int(0) : FileErr::kEOF;
}

Int cDocProperties::ReadULong(Int fileRef, ULong& out) {
    unsigned char b[4];
    const Int err = ReadBytes(fileRef, reinterpret_cast<char*>(b), 4);
    if (err == 0) out = GetU32(b);
    return err;
}

Int cDocProperties::DocProperties_Read_wstring(Int fileRef, std::wstring& out) {
    out.clear();
    unsigned char b[2];
    Int err = ReadBytes(fileRef, reinterpret_cast<char*>(b), 2);
    if (err) return err;
    const Int n = Int(UInt((UInt(b[0]) << 8) | b[1]));
    if (n < 1) return 0;
    std::string text(static_cast<size_t>(n), '\0');
    if ((err = ReadBytes(fileRef, text.data(), n))) return err;
    // A NUL byte is the control character U+0000, which the stored form leaves out; the decoder
    // would stop at it and lose the rest.
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    // Plain ASCII without control characters, nearly every property, is its own stored form.
    if (text.size() <= size_t(kMaxTextBytes) && std::all_of(text.begin(), text.end(), [](char c) {
            const unsigned char u = static_cast<unsigned char>(c);
            return (u >= 32 && u < 0x80) || u == '\t' || u == '\n' || u == '\r';
        })) {
        out.assign(text.begin(), text.end());
        return 0;
    }
    std::wstring decoded;
    XML::StringUtilities::UTF8ToWString(text.c_str(), decoded);
    // Taken in the form the writer stores, so that a trailer read and written again reads the same.
    out = DocProperties_StoredText(decoded);
    return 0;
}

Int cDocProperties::DocProperties_Read_Double(Int fileRef, Double& out) {
    unsigned char b[8];
    const Int err = ReadBytes(fileRef, reinterpret_cast<char*>(b), 8);
    if (err) return err;
    uint64_t bits = 0;
    for (unsigned char c : b) bits = (bits << 8) | c;
    std::memcpy(&out, &bits, 8);
    return 0;
}

Int cDocProperties::DocProperties_Read_KTV_Map(Int fileRef, KTV_Map& out) {
    out.clear();
    ULong count = 0;
    Int err = ReadULong(fileRef, count);
    if (err) return err;
    W_Bug("cDocProperties::DocProperties_Read_KTV_Map - entries", Long(count));
    // A count the bytes left cannot hold is a damaged trailer, not billions of empty reads.
    if (mBodyLeft >= 0 && uint64_t(count) * kDocPropertiesMinEntryBytes > uint64_t(mBodyLeft))
        return kErr_BadTrailer;
    for (ULong i = 0; i < count; ++i) {
        std::wstring key, type, value;
        if ((err = DocProperties_Read_wstring(fileRef, key))) return err;
        if ((err = DocProperties_Read_wstring(fileRef, type))) return err;
        if ((err = DocProperties_Read_wstring(fileRef, value))) return err;
        auto [it, fresh] = out.try_emplace(key, type, value);
        if (!fresh) {
            W_Bug_Str("cDocProperties - property replaced by a later entry of the same key: ",
                      DocProperties_StoredUTF8(key).c_str());
            it->second = {type, value};
        }
    }
    return 0;
}

Int cDocProperties::DocProperties_Write_wstring(Int fileRef, const std::wstring& text, Long& written) {
    std::string bytes;
    DocPropertiesPutText(bytes, text);
    written = Long(bytes.size());
    return cFileInfo::FileInfo_File_Write(fileRef, bytes.data(), 0, written);
}

Int cDocProperties::DocProperties_Write_KTV_Map(Int fileRef, const KTV_Map& map, Long& written) {
    std::string bytes;
    PutMap(bytes, map);
    written = Long(bytes.size());
    return cFileInfo::FileInfo_File_Write(fileRef, bytes.data(), 0, written);
}

bool cDocProperties::ReadFileEnd(Int fileRef, Long size) {
    // The file's end in one read that leaves the mark: the magic, the length word and, unless the
    // trailer is long, the body before it.
    const Long tail = std::min(size, kDocPropertiesTailRead);
    mBody.resize(size_t(tail));
    Long got = tail;
    if (cFileInfo::FileInfo_File_ReadAt(fileRef, mBody.data(), size - tail, &got) != 0 || got != tail) {
        std::string().swap(mBody);
        return false;
    }
    return true;
}

bool cDocProperties::DocProperties_Read_If_Present(Int fileRef) {
    Long size = 0;
    // The file's size and end are learnt once for the test and the read.
    if (cFileInfo::FileInfo_File_GetEOF(fileRef, &size) == 0 && size >= 8 && ReadFileEnd(fileRef, size)) {
        if (GetU32(reinterpret_cast<const unsigned char*>(mBody.data()) + mBody.size() - 4) !=
            kTrailerMagic) {
            std::string().swap(mBody);
            return true;
        }
        return ReadFromEnd(fileRef, size);
    }
    return !DocProperties_FileHasPropertyData(fileRef) || DocProperties_Read(fileRef);
}

bool cDocProperties::DocProperties_Read(Int fileRef) {
    Long size = 0;
    if (cFileInfo::FileInfo_File_GetEOF(fileRef, &size) != 0 || size < 8) return false;
    if (!ReadFileEnd(fileRef, size)) return false;
    return ReadFromEnd(fileRef, size);
}

bool cDocProperties::ReadFromEnd(Int fileRef, Long size) {
    mBodyLeft = -1;
    const Long tail = Long(mBody.size());
    Long got = 0;
    const ULong n = GetU32(reinterpret_cast<const unsigned char*>(mBody.data()) + tail - 8);
    // The body lies wholly before the length word: never before the file's start. The mark is
    // left after the length word, where reading it would have left it.
    const bool sound = n == 0 || (n >= kFixedBodyBytes && int64_t(n) <= int64_t(size) - 8);
    if (n == 0 || !sound) {
        std::string().swap(mBody);
        cFileInfo::FileInfo_File_SetPosWithin(fileRef, size - 4);
        return sound;
    }
    const Long bodyAt = Long(int64_t(size) - 8 - int64_t(n));
    mBodyLeft = n;
    // The body in one read rather than a read a record; where the read fails it is read record
    // by record from its start, as before, so that the records before the failure still count.
    if (int64_t(n) + 8 <= int64_t(tail)) {
        mBody.erase(0, size_t(tail - 8 - Long(n)));
        mBody.resize(size_t(n));
        mBodyAt = 0;
        mBuffered = true;
    } else {
        got = Long(n);
        mBody.resize(size_t(n));
        const Int bodyErr = cFileInfo::FileInfo_File_ReadAt(fileRef, mBody.data(), bodyAt, &got);
        if (bodyErr == 0 || bodyErr == FileErr::kEOF) {
            mBody.resize(size_t(got));
            mBodyAt = 0;
            mBuffered = true;
        } else if (cFileInfo::FileInfo_File_SetPos(fileRef, 1, bodyAt) != 0) {
            mBodyLeft = -1;
            std::string().swap(mBody);
            return false;
        }
    }
    bool ok = [&] {
        ULong version = 0, due = 0, start = 0, finish = 0;
        if (ReadULong(fileRef, version)) return false;
        for (std::wstring& t : mTexts)
            if (DocProperties_Read_wstring(fileRef, t)) return false;
        if (ReadULong(fileRef, due)) return false;
        mDueDate = int32_t(due);
        if (ReadULong(fileRef, start)) return false;
        mProjectStart = int32_t(start);
        if (ReadULong(fileRef, finish)) return false;
        mProjectFinish = int32_t(finish);
        if (DocProperties_Read_Double(fileRef, mProjectDuration)) return false;
        if (DocProperties_Read_KTV_Map(fileRef, mDataProperties)) return false;
        return DocProperties_Read_KTV_Map(fileRef, mCustomProperties) == 0;
    }();
    // The file is left where the records' own reads would have left it.
    // The records lie before the length word, within the size learnt.
    if (mBuffered) cFileInfo::FileInfo_File_SetPosWithin(fileRef, bodyAt + Long(mBodyAt));
    mBuffered = false;
    std::string().swap(mBody);
    mBodyLeft = -1;
    // The display names belong to the data properties of the next save.
    mTranslatedKeys.clear();
    return ok;
}
