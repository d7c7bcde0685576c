// A small HTTP server of the tests on 127.0.0.1 and a free port. It records each request (its
// line, its header lines and its body) and answers every request as the test says: a status and
// a body, or nothing at all (the connection is accepted and never answered).
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return mPort; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string URL(const std::string& path = "/check") const;

    // Every request from now on gets this status and body; extra header lines end in "\r\n".
    void Answer(int status, std::string body, std::string extraHeaders = std::string());
    // Every request from now on is read and never answered; the connection stays open.
    void Silent();

    std::vector<std::string> RequestLines() const;
    struct Request {
        std::string line;
        // The header lines as sent, each ending in "\r\n".
        std::string headers;
        std::string body;
        // The value of a header (the first of that name, case-insensitive); empty when absent.
        std::string Header(const std::string& name) const;
    };
    std::vector<Request> Requests() const;
    int Connections() const { return mConnections; }
    // Waits until that many requests arrived; false when they did not within the bound (a
    // safety net against a hang, not a measurement).
    bool WaitForRequests(size_t count, int boundSeconds = 20) const;
    bool WaitForConnections(int count, int boundSeconds = 20) const;

    // A port of 127.0.0.1 on which nothing listens.
    static int ClosedPort();
    // The request line's target decoded: "%XX" escapes, "+" left as it is.
    static std::string PercentDecoded(const std::string& s);

private:
    void Serve();
    void Handle(int fd);

    int mListen = -1;
    int mPort = 0;
    int mStopPipe[2] = {-1, -1};
    std::thread mThread;
    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    std::vector<std::string> mLines;
    std::vector<Request> mRequests;
    std::vector<int> mHeld;
    std::atomic<int> mConnections{0};
    int mStatus = 200;
    std::string mBody;
    std::string mExtraHeaders;
    bool mSilent = false;
};

}  // namespace testsupport
