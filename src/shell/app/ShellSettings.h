// The user's settings of the application shell: an environment variable, else the first line of
// a file in the user's settings folder, else the shipped default.
#pragma once

#include <string>

inline constexpr const char* kUpdateURLVariable = "VANTREL_UPDATE_URL";
inline constexpr const char* kUpdateURLFileName = "update-url";
inline constexpr const char* kUpdateIdentityVariable = "VANTREL_UPDATE_SEND_IDENTITY";
inline constexpr const char* kUpdateIdentityFileName = "update-send-identity";

// The update service's address; the default is string (503, 22), which ships empty.
std::string UpdateServiceAddress_FromSettings();
// Whether the update request carries the login and the local address ("1", "yes" or "true");
// off by default.
bool UpdateSendsIdentity_FromSettings();
