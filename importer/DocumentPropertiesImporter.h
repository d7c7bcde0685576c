// Reads the document-properties trailer at the end of one schedule document and stores what it
// finds as search attributes. It reads only the trailer, through a read-only descriptor at
// 64-bit offsets, and never outside the trailer's body; one object serves one file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MDImporterPlugin.h"

namespace vsmd {

class DocumentPropertiesImporter {
public:
    DocumentPropertiesImporter() = default;
    ~DocumentPropertiesImporter();
    DocumentPropertiesImporter(const DocumentPropertiesImporter&) = delete;
    DocumentPropertiesImporter& operator=(const DocumentPropertiesImporter&) = delete;

    // Imports one file; attributes stored before a failure stay in the sink.
    bool importFileAtPath(const char* path, MDAttributeSink* attributes);

    // Value kinds of the trailer's type words.
    enum Kind { kDate = 0, kInteger = 1, kDouble = 2, kString = 3, kList = 4, kOther = 5 };
    static Kind translateTypeToEnum(const std::string& type);
    static std::string translateKey(const std::string& key);
    // Tokens between separators; leading white space and line ends of each token skipped.
    static std::vector<std::string> tokenize(const std::string& text, const char* separators);
    static int32_t parseInt32(const std::string& text);
    static double parseDouble(const std::string& text);
    static bool validUTF8(const std::string& bytes);

private:
    // Finds the trailer and stands at its first text; false when there is none that holds.
    bool fileHasPropertyData();
    // Reads exactly size bytes inside the body; false when they do not lie inside it.
    bool readBytesTo(void* buffer, size_t size);
    bool readShort(int16_t& out);
    bool readLong(int32_t& out);
    bool readDouble(double& out);
    // A text record: false when it cannot be read; valid false (and an empty text) when its
    // bytes are not strict UTF-8.
    bool readUTF8String(std::string& out, bool& valid);

    bool importString(const char* name);
    bool importTokenizedString(const std::string& name, const char* separators, const char* secondName);
    bool importDate(const char* name);
    bool importNumber(const char* name);
    bool importMap();

    void placeText(const std::string& name, const std::string& value);
    void placeArray(const std::string& name, const std::vector<std::string>& values);

    int mFd = -1;
    MDAttributeSink* mAttributes = nullptr;
    int64_t mPosition = 0;
    int64_t mBodyEnd = 0;
};

}  // namespace vsmd
