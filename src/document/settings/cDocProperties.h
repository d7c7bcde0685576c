// The properties of a document: nine texts the user types (title, author and the like), a due
// date, the project's dates and duration, the data properties the document computes before each
// save and the custom properties a file brought. They are not part of the document's object
// stream: the document file package writes them as a big-endian trailer at the very end of the
// file, found from the end without reading anything else (the metadata importer reads it too).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cDocProperties : public cObj {
public:
    // Key to (type word, value), ordered by key code by code.
    using KTV_Map = std::map<std::wstring, std::pair<std::wstring, std::wstring>>;
    // Key to display name.
    using Key_Map = std::map<std::wstring, std::wstring>;

    // The nine texts, in trailer order.
    enum Text : Int {
        kTitle = 0,
        kSubject,
        kAuthor,
        kManager,
        kCompany,
        kCategory,
        kKeywords,
        kComments,
        kHyperlinkBase,
        kNumTexts
    };

    static constexpr ULong kTrailerVersion = 1;
    static constexpr ULong kTrailerMagic = 0xF7B9D4BF;
    // Items 1 and 11 to 14 of the body: version, three moments and the duration.
    static constexpr ULong kFixedBodyBytes = 24;
    // The longest UTF-8 form a text record can hold (its count is a signed 16-bit number).
    static constexpr Long kMaxTextBytes = 32767;
    // Errors of the record operations besides the file layer's own.
    static constexpr Int kErr_BadTrailer = -4620;

    // Nine empty texts, the due date now, no project dates, empty maps.
    cDocProperties();
    cDocProperties(const cDocProperties& other);
    cDocProperties& operator=(const cDocProperties& other);
    cObj* NewSameClassObject() const override { return new cDocProperties; }

    const std::wstring& DocProperties_Text(Int which) const;
    void DocProperties_Set_Text(Int which, const std::wstring& text);

    // Moments as seconds since 1 January 1970; 0 is none. One outside the signed 32-bit range
    // is written as 0.
    int64_t mDueDate = 0;
    int64_t mProjectStart = 0;
    int64_t mProjectFinish = 0;
    // Work time from project start to finish, in seconds.
    Double mProjectDuration = 0;

    const KTV_Map& DocProperties_DataProperties() const { return mDataProperties; }
    const KTV_Map& DocProperties_CustomProperties() const { return mCustomProperties; }
    KTV_Map& DocProperties_CustomProperties() { return mCustomProperties; }
    const Key_Map& DocProperties_TranslatedKeys() const { return mTranslatedKeys; }
    // Empties the data properties and their display names (before they are computed again).
    void DocProperties_ClearDataProperties();

    // Records the display name of key, then stores (type, value) under it in the data properties.
    void DocProperties_AddVRLDataProperty(const std::wstring& key, const std::wstring& type,
                                          const std::wstring& value, const std::wstring& displayName);
    // Nothing for an empty key; an empty display name maps the key to itself.
    void DocProperties_AddTranslatedKeyProperty(const std::wstring& key, const std::wstring& displayName);
    // Stores (type, value) under key, replacing what it held; a "list" value is stored in its
    // normal form (distinct items ascending, each followed by ";"). The map's size afterwards.
    static Long DocProperties_AddDataPropertyToContainer(const std::wstring& key, const std::wstring& type,
                                                         const std::wstring& value, KTV_Map& map);
    std::wstring DocProperties_TranslatedKeyFromKey(const std::wstring& key) const;
    // The normal form of a list value.
    static std::wstring DocProperties_NormalList(const std::wstring& value);

    // Whether the open file (a file reference of cFileInfo) ends with the trailer's magic.
    bool DocProperties_FileHasPropertyData(Int fileRef);
    // Reads the trailer of the open file into this object; false when a read fails or the trailer
    // does not hold together (the fields read so far keep their new values). A body length of 0
    // is a file without properties: true, nothing changed.
    bool DocProperties_Read(Int fileRef);
    // Reads the trailer when the open file has one, as the two calls above do: false only when
    // it has one that fails to read.
    bool DocProperties_Read_If_Present(Int fileRef);
    // Writes the trailer at the open file's current position; false when a write fails.
    bool DocProperties_Write(Int fileRef);

    // Record operations, each answering the file layer's 16-bit error code (0 on success). While
    // DocProperties_Read runs they read only inside the trailer's body.
    Int DocProperties_Read_wstring(Int fileRef, std::wstring& out);
    Int DocProperties_Read_Double(Int fileRef, Double& out);
    Int DocProperties_Read_KTV_Map(Int fileRef, KTV_Map& out);
    Int DocProperties_Write_wstring(Int fileRef, const std::wstring& text, Long& written);
    Int DocProperties_Write_KTV_Map(Int fileRef, const KTV_Map& map, Long& written);

    // The whole trailer as it is written: body, body length and magic.
    std::string DocProperties_TrailerBytes() const;
    // The UTF-8 form a text is stored with: control characters other than tab, line feed and
    // carriage return dropped, cut at the last whole character within kMaxTextBytes.
    static std::string DocProperties_StoredUTF8(const std::wstring& text);
    // The text as a trailer gives it back. The reader takes every text (keys included) in this
    // form and the writer orders and merges keys by it, so a trailer read and written again
    // reads back the same; a property lost to a merged key is logged.
    static std::wstring DocProperties_StoredText(const std::wstring& text);

private:
    Int ReadBytes(Int fileRef, char* buffer, Long count);
    Int ReadULong(Int fileRef, ULong& out);

    std::wstring mTexts[kNumTexts];
    KTV_Map mDataProperties;
    KTV_Map mCustomProperties;
    Key_Map mTranslatedKeys;
    // Bytes of the body not read yet while a trailer is read; negative outside a read.
    int64_t mBodyLeft = -1;
    // The file's last bytes into mBody (false and mBody empty when they cannot be read), and the
    // trailer read from them.
    bool ReadFileEnd(Int fileRef, Long size);
    bool ReadFromEnd(Int fileRef, Long size);
    // While a trailer is read, its body as one read gave it and how far the records have taken
    // it: the records read from here rather than a file read each.
    std::string mBody;
    size_t mBodyAt = 0;
    bool mBuffered = false;
};
