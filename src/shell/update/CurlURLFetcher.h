// The URL fetcher over libcurl. Only https addresses are fetched, and http ones only when they
// name the loopback interface; certificates are checked, connecting may take 10 s and the whole
// request 30 s, at most three redirects are followed and only to https. A reply counts only with
// status 200 and a body of at most 64 KiB.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/update/IURLFetcher.h"

class CurlURLFetcher : public IURLFetcher {
public:
    static constexpr long kConnectTimeoutSeconds = 10;
    static constexpr long kTotalTimeoutSeconds = 30;
    static constexpr long kMaxRedirects = 3;
    static constexpr size_t kMaxBody = 64 * 1024;

    void setURL(std::string url) override { mURL = std::move(url); }
    void setMethod(FetchMethod method) override { mMethod = method; }
    void addField(std::string key, std::string value) override { mFields[std::move(key)] = std::move(value); }
    bool fetch() override;
    const char* getData() const override { return mData.data(); }
    Long getDataLen() const override { return Long(mData.size()); }
    void setCancelTest(std::function<bool()> cancelled) override { mCancelled = std::move(cancelled); }

    // The address with the fields appended, each key and value percent-escaped, in key order;
    // empty when the address may not be fetched.
    std::string RequestURL() const;
    // Whether an address may be fetched: https, or http to a loopback host.
    static bool IsAllowedAddress(const std::string& url);
    static bool IsLoopbackHost(const std::string& host);

private:
    std::map<std::string, std::string> mFields;
    std::string mURL;
    FetchMethod mMethod = POST;
    std::vector<char> mData;
    std::function<bool()> mCancelled;
};
