// A bundle of the program's resources: a folder listed by its index.xml, with the information
// dictionary (resource "IN" 128, an XML file of keyed strings and arrays) and loose resource
// files found by name. The main bundle is the program's own resources.
#pragma once

#include <memory>
#include <string>

#include "platform/core/CFType.h"

class IAppResources;
class cFileAppResources;

namespace plat {

class Bundle {
public:
    // Reads folder/index.xml; a folder without one has no information dictionary.
    explicit Bundle(std::string folder);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // The program's resources; they are read through the application object.
    static Bundle& Main();

    // The value of the key in the information dictionary, a new reference the caller releases;
    // null when the key, the dictionary or its value is missing or malformed.
    CFTypeRef CopyInfoValue(const std::string& key) const;
    // The bytes of the resource file of that name, in the folder or one of its direct subfolders,
    // as a heap block (core/mem/cHdl.h) the caller frees; null when there is none.
    char* CopyResourceData(const std::string& name) const;

private:
    Bundle() = default;
    IAppResources* Resources() const;

    bool mMain = false;
    std::string mFolder;
    std::unique_ptr<cFileAppResources> mResources;
};

}  // namespace plat
