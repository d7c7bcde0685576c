#include "platform/layer/TNib.h"

#include "platform/core/InterfaceReader.h"
#include "platform/core/Menu.h"

using namespace plat;

TNib::TNib() = default;
TNib::~TNib() = default;

OSStatus TNib::Init(const std::string& name, const void*) {
    auto nib = InterfaceDescription::Open(name);
    if (!nib) return paramErr;
    mNib = std::move(nib);
    return noErr;
}

OSStatus TNib::CreateWindow(const std::string& name, Window** out) {
    if (!mNib) return paramErr;
    return mNib->CreateWindow(name, out);
}

OSStatus TNib::CreateMenu(const std::string& name, Menu** out) {
    if (!out) return paramErr;
    *out = nullptr;
    if (!mNib) return paramErr;
    return mNib->CreateMenu(name, out);
}

OSStatus TNib::SetMenuBar(const std::string& name) {
    if (!mNib) return paramErr;
    MenuRef bar = nullptr;
    OSStatus st = mNib->CreateMenuBar(name, &bar);
    if (st != noErr) return st;
    SetRootMenu(bar);
    ReleaseMenu(bar);
    return noErr;
}
