// The machine's IPv4 addresses as dotted text.
#pragma once

// A dotted IPv4 address or the empty text, at most 63 characters, always terminated.
class IPAddress {
public:
    IPAddress();
    explicit IPAddress(const char* text);
    bool operator==(const IPAddress& other) const;
    const char* c_str() const { return mText; }

private:
    char mText[64];
};

namespace Network {
enum InterfaceAddress { kLocal = 1, kBroadcast = 2, kNetMask = 3 };
// The first non-loopback interface's address of that kind; the kind's default
// ("127.0.0.1", "255.255.255.255", "255.255.255.0") without one; empty for any other kind.
void getInterfaceAddress(IPAddress& out, InterfaceAddress kind);
void getLocalAddress(IPAddress& out);
void getBroadcastAddress(IPAddress& out);
bool isLocalAddress(const IPAddress& address);
void getLoopbackAddress(IPAddress& out);
void getNullAddress(IPAddress& out);
}  // namespace Network
