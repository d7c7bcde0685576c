#include "shell/app/ShellSettings.h"

#include "core/text/cStr.h"
#include "storage/appdata/StandardFolders.h"

std::string UpdateServiceAddress_FromSettings() {
    std::string value = StandardFolders::UserSetting(kUpdateURLVariable, kUpdateURLFileName);
    if (value.empty()) cStr(503, 22, cStr::kXMLStrings).Str_Get_UTF8string(value);
    return value;
}

bool UpdateSendsIdentity_FromSettings() {
    const std::string v = StandardFolders::UserSetting(kUpdateIdentityVariable, kUpdateIdentityFileName);
    return v == "1" || v == "yes" || v == "true";
}
