/*
 * Sends one blocking request per call on a fresh libcurl handle. httpPUT and httpDELETE first
 * check the address, then see that libcurl is initialised, set the shared options through
 * CURLWrapperCommon, add their own and pass the handle to CURLWrapperPerform, which runs and frees
 * it. The reply body is thrown away, so the returned number is all a caller learns.
 */
#include "exchange/publish/CURLWrapper.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <mutex>

#include "core/log/W_Bug.h"
#include "shell/update/CurlURLFetcher.h"

namespace {

void CURLWrapperInit() {
    // The flag lets simultaneous callers run the global set-up once, the others waiting until it
    // is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t CURLWrapperRead(char* buffer, size_t size, size_t count, void* stream) {
    const int fd = *static_cast<int*>(stream);
    const ssize_t n = ::read(fd, buffer, size * count);
    // A count of 0 tells libcurl that the body has ended, so a failed read must return the abort
    // code instead.
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

int CURLWrapperSeek(void* stream, curl_off_t offset, int origin) {
    const int fd = *static_cast<int*>(stream);
    return ::lseek(fd, off_t(offset), origin) < 0 ? CURL_SEEKFUNC_FAIL : CURL_SEEKFUNC_OK;
}

// Claims all bytes as consumed: a smaller count would make libcurl fail the transfer, and without
// a callback it would write the reply to standard output.
size_t CURLWrapperDiscard(char*, size_t size, size_t count, void*) { return size * count; }

bool CURLWrapperLoopback(const std::string& url) {
    CURLU* u = curl_url();
    char* host = nullptr;
    bool loopback = false;
    if (u && curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
        std::string h = host;
        // Host names ignore case, so LOCALHOST has to compare as localhost.
        for (char& c : h) c = char(std::tolower(static_cast<unsigned char>(c)));
        loopback = CurlURLFetcher::IsLoopbackHost(h);
    }
    curl_free(host);
    curl_url_cleanup(u);
    return loopback;
}

// The options every request of publishing has.
void CURLWrapperCommon(CURL* curl, const std::string& url, const std::string& user,
                       const std::string& password, long authentication) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CURLWrapper::kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, CURLWrapper::kLowSpeedSeconds);
    // Keeps libcurl from using signals for its timeouts, which does not go well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CURLWrapperDiscard);
    // An empty proxy also switches off proxies named in the environment, so a loopback request
    // goes straight to this machine.
    if (CURLWrapperLoopback(url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (!user.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, authentication);
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
        if (!password.empty()) curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    }
}

long CURLWrapperPerform(CURL* curl) {
    const CURLcode result = curl_easy_perform(curl);
    // Two kinds of number share the result: a completed transfer may give 404, while a failed
    // connection gives libcurl's own 7.
    long status = long(result);
    if (result == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    return status;
}

}  // namespace

bool CURLWrapper::IsAllowedAddress(const std::string& url) {
    if (!CurlURLFetcher::IsAllowedAddress(url)) return false;
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* user = nullptr;
    char* password = nullptr;
    // No user information at all: "https://u:p@host/" and "https://u@host/" are refused.
    if (ok && curl_url_get(u, CURLUPART_USER, &user, 0) == CURLUE_OK && user) ok = false;
    if (ok && curl_url_get(u, CURLUPART_PASSWORD, &password, 0) == CURLUE_OK && password) ok = false;
    // Pointers that were not filled are still null, which curl_free accepts.
    curl_free(user);
    curl_free(password);
    curl_url_cleanup(u);
    return ok;
}

long CURLWrapper::httpPUT(const std::string& path, const std::string& url, const std::string& user,
                          const std::string& password) {
    if (!IsAllowedAddress(url)) return kRefusedAddress;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    const curl_off_t size = ::fstat(fd, &st) == 0 ? curl_off_t(st.st_size) : 0;
    CURLWrapperInit();
    long result = -1;
    if (CURL* curl = curl_easy_init()) {
        CURLWrapperCommon(curl, url, user, password, CURLAUTH_BASIC);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &CURLWrapperRead);
        // libcurl keeps this address, not the number, so fd must stay open and in scope until the
        // transfer has ended.
        curl_easy_setopt(curl, CURLOPT_READDATA, &fd);
        // libcurl sends the body again after an authentication round.
        curl_easy_setopt(curl, CURLOPT_SEEKFUNCTION, &CURLWrapperSeek);
        curl_easy_setopt(curl, CURLOPT_SEEKDATA, &fd);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, size);
        result = CURLWrapperPerform(curl);
    }
    ::close(fd);
    return result;
}

long CURLWrapper::httpDELETE(const std::string& url, const std::string& user, const std::string& password) {
    if (!IsAllowedAddress(url)) return kRefusedAddress;
    CURLWrapperInit();
    CURL* curl = curl_easy_init();
    if (!curl) return -1;
    // With a user name, CURLAUTH_ANY lets libcurl learn from the server which methods it offers
    // before choosing one, at the price of an extra round; there is no body here to send again.
    CURLWrapperCommon(curl, url, user, password, CURLAUTH_ANY);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
    // Alone this would make a HEAD request; the custom word above replaces HEAD with DELETE, and
    // no reply body is awaited.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    return CURLWrapperPerform(curl);
}
