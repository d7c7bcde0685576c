/*
 * Serves a canned HTTP answer on the loopback address from a thread of its own and records what
 * clients send. Serve accepts one connection at a time; Handle reads the request, records it and
 * replies. Tests set the answer and read the records from another thread, so that state is guarded
 * by mMutex, and mChanged wakes the waiting calls. A byte in the stop pipe ends the polls so that
 * the destructor can join.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>

namespace testsupport {

namespace {

// Port 0 lets the system pick a free port, and getsockname reads back which one it was. On failure
// the result is -1 and the port is left as it was.
int Listen(int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return fd;
}

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    // Listening starts before the thread does, so the port is known and clients can connect as
    // soon as the constructor returns.
    mListen = Listen(&mPort);
    if (::pipe2(mStopPipe, O_CLOEXEC) != 0) mStopPipe[0] = mStopPipe[1] = -1;
    mThread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    if (mStopPipe[1] >= 0) {
        const char c = 'x';
        ssize_t ignored = ::write(mStopPipe[1], &c, 1);
        (void)ignored;
    }
    // The thread uses these descriptors, so they are closed after the join; mHeld needs no lock
    // from here on.
    if (mThread.joinable()) mThread.join();
    for (int fd : mHeld) ::close(fd);
    if (mListen >= 0) ::close(mListen);
    for (int fd : mStopPipe)
        if (fd >= 0) ::close(fd);
}

std::string LocalHttpServer::URL(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + path;
}

// extraHeaders is pasted in front of the blank line, so each header in it must end with CRLF.
// Connections already held by a silent spell stay unanswered.
void LocalHttpServer::Answer(int status, std::string body, std::string extraHeaders) {
    std::lock_guard<std::mutex> lock(mMutex);
    mStatus = status;
    mBody = std::move(body);
    mExtraHeaders = std::move(extraHeaders);
    mSilent = false;
}

void LocalHttpServer::Silent() {
    std::lock_guard<std::mutex> lock(mMutex);
    mSilent = true;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mRequests;
}

std::string LocalHttpServer::Request::Header(const std::string& name) const {
    auto lower = [](std::string s) {
        for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // The colon is part of the match, so "Content" does not find "Content-Length".
    const std::string wanted = lower(name) + ":";
    size_t at = 0;
    while (at < headers.size()) {
        size_t end = headers.find("\r\n", at);
        if (end == std::string::npos) end = headers.size();
        const std::string line = headers.substr(at, end - at);
        if (lower(line.substr(0, wanted.size())) == wanted) {
            std::string value = line.substr(wanted.size());
            while (!value.empty() && value.front() == ' ') value.erase(0, 1);
            return value;
        }
        at = end + 2;
    }
    return std::string();
}

std::vector<std::string> LocalHttpServer::RequestLines() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mLines;
}

// Counts from the server's start, not from this call, and returns false when the time runs out.
bool LocalHttpServer::WaitForRequests(size_t count, int boundSeconds) const {
    std::unique_lock<std::mutex> lock(mMutex);
    return mChanged.wait_for(lock, std::chrono::seconds(boundSeconds),
                             [&] { return mLines.size() >= count; });
}

// A connection counts once accepted, before any of its request is read.
bool LocalHttpServer::WaitForConnections(int count, int boundSeconds) const {
    std::unique_lock<std::mutex> lock(mMutex);
    return mChanged.wait_for(lock, std::chrono::seconds(boundSeconds), [&] { return mConnections >= count; });
}

int LocalHttpServer::ClosedPort() {
    int port = 0;
    const int fd = Listen(&port);
    if (fd >= 0) ::close(fd);
    return port;
}

std::string LocalHttpServer::PercentDecoded(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // "a%20b" gives "a b"; a percent sign with fewer than two characters after it is kept as
        // it stands.
        if (s[i] == '%' && i + 2 < s.size()) {
            out += char(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

void LocalHttpServer::Serve() {
    while (true) {
        pollfd fds[2] = {{mListen, POLLIN, 0}, {mStopPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // The stop pipe is checked first, so a waiting connection does not delay the end.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int fd = ::accept4(mListen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            ++mConnections;
        }
        mChanged.notify_all();
        Handle(fd);
    }
}

void LocalHttpServer::Handle(int fd) {
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {mStopPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) break;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, size_t(n));
    }
    // The body that the request's length announces, after a go-ahead when it waits for one.
    Request seen;
    const size_t headerEnd = request.find("\r\n\r\n");
    if (headerEnd != std::string::npos) {
        const size_t lineEnd = request.find("\r\n");
        seen.line = request.substr(0, lineEnd);
        // Keeps the CRLF of the last header line; without headers lineEnd equals headerEnd and the
        // length is 0.
        seen.headers = request.substr(lineEnd + 2, headerEnd + 2 - (lineEnd + 2));
        seen.body = request.substr(headerEnd + 4);
        const std::string length = seen.Header("Content-Length");
        const size_t wanted = length.empty() ? 0 : size_t(std::strtoul(length.c_str(), nullptr, 10));
        // A client that sends Expect may hold its body back until this interim reply; it is
        // skipped when the body has already arrived.
        if (!seen.Header("Expect").empty() && seen.body.size() < wanted) {
            const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            ::send(fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
        }
        while (seen.body.size() < wanted) {
            pollfd fds[2] = {{fd, POLLIN, 0}, {mStopPipe[0], POLLIN, 0}};
            // Five seconds without data end the wait, and a short body is recorded as far as it
            // came.
            if (::poll(fds, 2, 5000) <= 0 || fds[1].revents) break;
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) break;
            seen.body.append(buf, size_t(n));
        }
    }
    int status;
    std::string body, extra;
    bool silent;
    {
        // One lock covers recording the request and copying the answer, so an Answer call made
        // later affects the next request, not this one.
        std::lock_guard<std::mutex> lock(mMutex);
        mRequests.push_back(seen);
        mLines.push_back(request.substr(0, request.find("\r\n")));
        status = mStatus;
        body = mBody;
        extra = mExtraHeaders;
        silent = mSilent;
        // A silent connection is kept open, so the client sees neither a reply nor a close until
        // the destructor runs.
        if (silent) mHeld.push_back(fd);
    }
    mChanged.notify_all();
    if (silent) return;
    std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
                        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
                        extra + "\r\n" + body;
    // send may take part of the data, hence the loop; MSG_NOSIGNAL turns a vanished client into an
    // error return instead of a SIGPIPE that could end the tests.
    for (size_t at = 0; at < reply.size();) {
        const ssize_t n = ::send(fd, reply.data() + at, reply.size() - at, MSG_NOSIGNAL);
        if (n <= 0) break;
        at += size_t(n);
    }
    ::close(fd);
}

}  // namespace testsupport
