// The application's preferences: typed values by key, per application id, kept in memory and
// written to a file of the per-user settings folder (XDG config) when synchronised.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cTypes.h"

namespace plat {

struct PrefValue {
    enum Kind { kData, kArray, kNumber, kString, kBool };
    Kind kind = kData;
    std::vector<char> data;
    std::vector<PrefValue> array;
    double number = 0;
    std::u16string string;
    bool boolean = false;

    static PrefValue Data(std::vector<char> bytes);
    static PrefValue Array(std::vector<PrefValue> items);
    static PrefValue Number(double n);
    bool operator==(const PrefValue& o) const;
};

class Preferences {
public:
    // The current application's id.
    static constexpr const char* kCurrentApplication = "vantrel-schedule";

    // The value of the key, read from the file on first use of the application id.
    static std::optional<PrefValue> CopyAppValue(const std::string& key, const std::string& appID);
    // A value of nothing removes the key.
    static void SetAppValue(const std::string& key, std::optional<PrefValue> value, const std::string& appID);
    // Writes the application's values to its file; false when the file cannot be written.
    static bool AppSynchronize(const std::string& appID);
    // The file of an application id.
    static std::string FilePath(const std::string& appID);
    // Forgets what was read, so that the next use reads the file again (tests move XDG_CONFIG_HOME).
    static void Reset();

    // The stored form and its reader; a damaged text gives false and no values.
    static std::string Serialize(const std::map<std::string, PrefValue>& values);
    static bool Parse(const std::string& text, std::map<std::string, PrefValue>& out);
};

}  // namespace plat
