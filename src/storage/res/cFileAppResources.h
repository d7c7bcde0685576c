// The program's resources as loose files of one folder, listed by the folder's index.xml:
//   <resources>
//     <resource type="ST" id="132" file="strings/AppDataNames.txt" format="lines"/>
//   </resources>
// type is a number (decimal or 0x hexadecimal) or two characters packed big-endian ("ST" is
// 0x5354); file is relative to the folder and may not leave it. A resource of format "lines"
// is a UTF-8 text whose lines become an indexed-string list; one of format "legacylines" the
// same lines (a line in single quotes standing for what lies between them) as a string list of
// the older stored form, read by type and id (cStrLst); one of format "cstrings" a text whose
// lines become a count and NUL-terminated entries (the open dialogs' filter lists; see the
// .cpp); any other is the file's bytes.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/app/IAppResources.h"

class cUApp;

// Blocks are handed out and taken back as by the in-memory resources, which also keep each
// resource read.
class cFileAppResources : public cMemAppResources {
public:
    // Reads folder/index.xml; false when it is missing or malformed.
    bool Load(const std::string& folder);

    bool FindResource(Int type, Int id) override;
    char* GetResource(Int type, Int id) override;

    // The first folder holding an index.xml: Resources or resources in the shared data folder,
    // then the resource folder of the shared resource locator. Empty when there is none.
    static std::string FindResourceFolder();

private:
    enum Format { kBytes, kLines, kLegacyLines, kCStrings };
    struct Entry {
        std::string file;
        Format format = kBytes;
    };
    std::string mFolder;
    std::map<std::pair<Int, Int>, Entry> mEntries;
};

// Installs the resources of FindResourceFolder() on the application object; false when none
// was found (the object's resources are then left as they were).
bool InstallFileResources(cUApp* app);
