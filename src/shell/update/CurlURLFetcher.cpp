#include "shell/update/CurlURLFetcher.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <mutex>

#include "core/log/W_Bug.h"

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Escaped(CURL* curl, const std::string& s) {
    char* e = curl_easy_escape(curl, s.data(), int(s.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

struct Body {
    std::vector<char> bytes;
    bool tooLong = false;
};

size_t Write(char* data, size_t size, size_t n, void* user) {
    auto* body = static_cast<Body*>(user);
    const size_t len = size * n;
    if (body->bytes.size() + len > CurlURLFetcher::kMaxBody) {
        body->tooLong = true;
        return 0;
    }
    body->bytes.insert(body->bytes.end(), data, data + len);
    return len;
}

// The scheme and host of an address, lower case; false when it cannot be parsed.
bool SchemeAndHost(const std::string& url, std::string& scheme, std::string& host) {
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* s = nullptr;
    char* h = nullptr;
    ok = ok && curl_url_get(u, CURLUPART_SCHEME, &s, 0) == CURLUE_OK &&
         curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK;
    if (ok) {
        scheme = s;
        host = h;
        for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : host) c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    curl_free(s);
    curl_free(h);
    curl_url_cleanup(u);
    return ok;
}

}  // namespace

IURLFetcher* SocketFactory::createURLFetcher() { return new CurlURLFetcher; }

bool CurlURLFetcher::IsLoopbackHost(const std::string& host) {
    if (host == "localhost") return true;
    std::string h = host;
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

bool CurlURLFetcher::IsAllowedAddress(const std::string& url) {
    std::string scheme, host;
    if (!SchemeAndHost(url, scheme, host)) return false;
    return scheme == "https" || (scheme == "http" && IsLoopbackHost(host));
}

std::string CurlURLFetcher::RequestURL() const {
    if (!IsAllowedAddress(mURL)) return std::string();
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) return std::string();
    std::string url = mURL;
    // A fragment would swallow the fields.
    url = url.substr(0, url.find('#'));
    bool hasQuery = url.find('?') != std::string::npos;
    for (const auto& [key, value] : mFields) {
        url += hasQuery ? "&" : "?";
        hasQuery = true;
        url += Escaped(curl, key) + "=" + Escaped(curl, value);
    }
    curl_easy_cleanup(curl);
    return url;
}

bool CurlURLFetcher::fetch() {
    const std::string url = RequestURL();
    if (url.empty()) {
        W_Bug("CurlURLFetcher::fetch - refused an address that is neither https nor loopback");
        return false;
    }
    std::string scheme, host;
    SchemeAndHost(url, scheme, host);
    GlobalInit();
    CURL* curl = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!curl || !multi) {
        if (curl) curl_easy_cleanup(curl);
        if (multi) curl_multi_cleanup(multi);
        return false;
    }
    Body body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // The loopback service is reached directly, never through a proxy of the environment.
    if (IsLoopbackHost(host)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (mMethod == POST) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, 0L);
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_multi_add_handle(multi, curl);
    int running = 1;
    bool cancelled = false;
    while (running) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (!running) break;
        if (mCancelled && mCancelled()) {
            cancelled = true;
            break;
        }
        // Short waits, so that a quit ends the request at once.
        curl_multi_poll(multi, nullptr, 0, 10, nullptr);
    }
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    if (!cancelled)
        if (CURLMsg* msg = [&] {
                int left = 0;
                CURLMsg* m = nullptr;
                while ((m = curl_multi_info_read(multi, &left)))
                    if (m->msg == CURLMSG_DONE) return m;
                return static_cast<CURLMsg*>(nullptr);
            }())
            result = msg->data.result;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, curl);
    curl_easy_cleanup(curl);
    curl_multi_cleanup(multi);
    if (result != CURLE_OK || status != 200 || body.tooLong) return false;
    mData = std::move(body.bytes);
    return true;
}
