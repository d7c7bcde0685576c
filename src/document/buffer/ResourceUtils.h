// Names of resources.
#pragma once

#include <string>

class cVPlnDB;

class ResourceUtils {
public:
    // The name, or the name followed by a blank and 2, 3, ...: the first that no resource of the
    // document holds. An empty name stands for the default resource name.
    static std::wstring MakeUnigueName(cVPlnDB* db, const std::wstring& name);
};
