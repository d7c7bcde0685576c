// The scopes of a view model's search: the status-bar meter of the search running, and the
// editor's hidden scroll bars and the wait cursor, each ended however the search ends.
#pragma once

#include "core/cTypes.h"

class ISRE;
class IPrintMeterHost;

class VPlnSearchMeter {
public:
    explicit VPlnSearchMeter(Long maximum);
    ~VPlnSearchMeter();
    VPlnSearchMeter(const VPlnSearchMeter&) = delete;
    VPlnSearchMeter& operator=(const VPlnSearchMeter&) = delete;
    void Set(Long value);
    // The meter of the innermost search running; null outside a search.
    static VPlnSearchMeter* Active();

private:
    IPrintMeterHost* mHost;
    VPlnSearchMeter* mOuter;
};

class VPlnSearchScope {
public:
    explicit VPlnSearchScope(ISRE* editor);
    ~VPlnSearchScope();
    VPlnSearchScope(const VPlnSearchScope&) = delete;
    VPlnSearchScope& operator=(const VPlnSearchScope&) = delete;

private:
    ISRE* mEditor;
};
