// The HTTP requests of calendar publishing over libcurl: a PUT of a file and a DELETE. Only
// https addresses are asked (http only to the loopback interface), without a user name or
// password in the address; certificates are checked, redirects are not followed, and a server
// that does not answer is given up after the connect and low-speed limits. The user name and
// password go to libcurl apart, never inside the address.
#pragma once

#include <string>

class CURLWrapper {
public:
    static constexpr long kConnectTimeoutSeconds = 15;
    // A transfer slower than one byte a second for this long is given up.
    static constexpr long kLowSpeedSeconds = 30;
    // The code of an address that is refused before any request.
    static constexpr long kRefusedAddress = -2;

    // Whether the address may be asked: https, or http to a loopback host, and no user
    // information (a password would be written wherever the address goes).
    static bool IsAllowedAddress(const std::string& url);
    // The HTTP status of the reply when the transfer completed, else libcurl's result code;
    // -1 when no request could be made, kRefusedAddress for an address that is not allowed.
    // An empty user name sends no authentication at all.
    static long httpPUT(const std::string& path, const std::string& url, const std::string& user,
                        const std::string& password);
    static long httpDELETE(const std::string& url, const std::string& user, const std::string& password);
};
