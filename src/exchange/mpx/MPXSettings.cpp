/*
 * Finds the folders the Java conversion needs. The runtime and jar folders come from the user's
 * setting first and then from fallbacks, and neither is checked for existence here; the cache
 * folder is created on demand, and an empty text reports that it could not be.
 */
#include "exchange/mpx/MPXSettings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "storage/appdata/StandardFolders.h"

namespace {

// Makes each missing level of an absolute path with mode 0700; false when one cannot be made
// or is no folder.
bool MPXSettingsMakeFolders(const std::string& path) {
    std::string at;
    size_t i = 0;
    while (i <= path.size()) {
        size_t end = path.find('/', i);
        if (end == std::string::npos) end = path.size();
        // For "/home/u" the prefixes are an empty one, which is skipped, then "/home" and
        // "/home/u".
        at = path.substr(0, end);
        i = end + 1;
        if (at.empty()) continue;
        // EEXIST is also reported for a plain file, so the check after the loop makes sure that
        // the full path is a folder.
        if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string JavaRuntimeFolder_FromSettings() {
    std::string value = StandardFolders::UserSetting(kJavaRuntimeVariable, kJavaRuntimeFileName);
    if (value.empty())
        if (const char* home = std::getenv("JAVA_HOME"); home && *home) value = home;
    if (value.empty()) value = "/usr/lib/jvm/default-java";
    return value;
}

std::string JavaJarFolder_FromSettings() {
    std::string value = StandardFolders::UserSetting(kJavaFolderVariable, kJavaFolderFileName);
    if (value.empty()) value = VANTREL_INSTALL_JAVA_DIR;
    // The caller appends jar names directly to this text.
    if (value.back() != '/') value += '/';
    return value;
}

std::string ConversionCacheFolder() {
    std::string base;
    // A relative value is ignored, as if the variable were unset.
    if (const char* v = std::getenv("XDG_CACHE_HOME"); v && v[0] == '/') base = v;
    if (base.empty()) {
        const std::string home = StandardFolders::Home();
        if (home.empty() || home[0] != '/') return std::string();
        base = home + "/.cache";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    const std::string folder = base + "/" + StandardFolders::kAppFolderName;
    return MPXSettingsMakeFolders(folder) ? folder : std::string();
}
