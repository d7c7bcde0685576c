// One HTTP request whose fields travel in the query string, and the body of its reply.
#pragma once

#include <functional>
#include <string>

#include "core/cTypes.h"

class IURLFetcher {
public:
    enum FetchMethod { GET = 1, POST = 2 };

    virtual ~IURLFetcher() = default;
    virtual void setURL(std::string url) = 0;
    virtual void setMethod(FetchMethod method) = 0;
    // Replaces an earlier value of the same key.
    virtual void addField(std::string key, std::string value) = 0;
    // Sends the request and waits; true when an accepted reply arrived. Blocks: workers only.
    virtual bool fetch() = 0;
    // The body of the last successful fetch, owned by the fetcher.
    virtual const char* getData() const = 0;
    virtual Long getDataLen() const = 0;
    // Asked while the request runs; true ends it at once as a failure (the program quits).
    virtual void setCancelTest(std::function<bool()> cancelled) = 0;
};

namespace SocketFactory {
// A new fetcher owned by the caller: no fields, empty address, method POST, no data.
IURLFetcher* createURLFetcher();
}  // namespace SocketFactory
