#include "shell/app/ShellSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/text/cStr.h"
#include "storage/appdata/StandardFolders.h"

namespace {

// The variable's value, else the file's first line; empty when neither gives one.
std::string Setting(const char* variable, const char* fileName) {
    if (const char* v = std::getenv(variable); v && *v) return v;
    std::ifstream in(std::filesystem::path(StandardFolders::UserSettingsFolder()) / fileName);
    std::string line;
    if (in && std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        return line;
    }
    return std::string();
}

}  // namespace

std::string UpdateServiceAddress_FromSettings() {
    std::string value = Setting(kUpdateURLVariable, kUpdateURLFileName);
    if (value.empty()) cStr(503, 22, cStr::kXMLStrings).Str_Get_UTF8string(value);
    return value;
}

bool UpdateSendsIdentity_FromSettings() {
    const std::string v = Setting(kUpdateIdentityVariable, kUpdateIdentityFileName);
    return v == "1" || v == "yes" || v == "true";
}
