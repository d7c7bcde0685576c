#include "shell/update/Network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <cstring>

IPAddress::IPAddress() { mText[0] = '\0'; }

IPAddress::IPAddress(const char* text) {
    mText[0] = '\0';
    if (text) {
        std::strncpy(mText, text, sizeof mText - 1);
        mText[sizeof mText - 1] = '\0';
    }
}

bool IPAddress::operator==(const IPAddress& other) const { return std::strcmp(mText, other.mText) == 0; }

namespace {

IPAddress Text(const sockaddr* a) {
    char buf[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr, buf, sizeof buf);
    return IPAddress(buf);
}

}  // namespace

void Network::getInterfaceAddress(IPAddress& out, InterfaceAddress kind) {
    switch (kind) {
    case kNetMask:
        out = IPAddress("255.255.255.0");
        break;
    case kBroadcast:
        out = IPAddress("255.255.255.255");
        break;
    case kLocal:
        out = IPAddress("127.0.0.1");
        break;
    default:
        out = IPAddress();
        break;
    }
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0 || !list) return;
    const IPAddress loopback("127.0.0.1");
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        const IPAddress address = Text(i->ifa_addr);
        if (kind == kLocal) {
            if (address == loopback) continue;
            out = address;
            break;
        }
        if (kind == kBroadcast) {
            if (address == loopback || !i->ifa_broadaddr) continue;
            const IPAddress broadcast = Text(i->ifa_broadaddr);
            if (broadcast == loopback) continue;
            out = broadcast;
            break;
        }
        if (kind == kNetMask) {
            if (address == loopback || !i->ifa_netmask) continue;
            out = Text(i->ifa_netmask);
            break;
        }
        out = IPAddress();
    }
    freeifaddrs(list);
}

void Network::getLocalAddress(IPAddress& out) { getInterfaceAddress(out, kLocal); }
void Network::getBroadcastAddress(IPAddress& out) { getInterfaceAddress(out, kBroadcast); }

bool Network::isLocalAddress(const IPAddress& address) {
    IPAddress local;
    getLocalAddress(local);
    return address == local;
}

void Network::getLoopbackAddress(IPAddress& out) { out = IPAddress("127.0.0.1"); }
void Network::getNullAddress(IPAddress& out) { out = IPAddress("0.0.0.0"); }
