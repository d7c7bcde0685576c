/*
 * Implements the application object and the type-tag registry behind its object factory.
 * Registration changes a map under a lock and withdraws the published copy; the next look-up
 * builds a new copy, and later look-ups read that without locking. The free factory function goes
 * through wUApp when there is one, so a subclass can override how objects are made. Resource calls
 * are passed to the installed source and find nothing without one.
 */
#include "core/app/cUApp.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/app/IAppResources.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"

cUApp* wUApp = nullptr;

namespace {

// A null maker marks a retired tag.
struct Registry {
    using Makers = std::unordered_map<Int, tObjMaker>;
    // The registrations as a look-up reads them: the tags of the program's classes, all small,
    // by place, any other in a map.
    struct Copy {
        // Tags 0 to 1023 are looked up by index; 1024 and up, and negative tags, go to the map.
        static constexpr Int kDirect = 1024;
        std::vector<tObjMaker> direct = std::vector<tObjMaker>(size_t(kDirect), nullptr);
        // Tells a retired tag from one never registered, as both have a null maker in direct.
        std::vector<bool> known = std::vector<bool>(size_t(kDirect), false);
        Makers others;
        explicit Copy(const Makers& makers) {
            for (const auto& [tag, make] : makers) {
                if (tag >= 0 && tag < kDirect) {
                    direct[size_t(tag)] = make;
                    known[size_t(tag)] = true;
                } else {
                    others.emplace(tag, make);
                }
            }
        }
        // False for a tag never registered.
        bool Find(Int tag, tObjMaker& make) const {
            if (tag >= 0 && tag < kDirect) {
                make = direct[size_t(tag)];
                return known[size_t(tag)];
            }
            auto it = others.find(tag);
            if (it == others.end()) return false;
            make = it->second;
            return true;
        }
    };
    std::mutex mutex;
    Makers makers;
    // What a record's maker is looked up in without the lock, as a document's hundreds of
    // records are read: a copy of makers taken at the first look-up after a change. A copy that
    // a change set aside is kept, for a reader that still holds it; tags are registered at
    // start-up, so there are few.
    std::atomic<const Copy*> published{nullptr};
    // Owns each copy ever published. Dropping one early would leave a reader that took its
    // reference without the lock with a dangling one.
    std::vector<std::unique_ptr<const Copy>> copies;

    // The acquire load pairs with the release store, so a reader that sees the pointer also sees
    // the finished copy. The second check under the lock is for a thread that waited while another
    // built the copy.
    const Copy& Published() {
        if (const Copy* m = published.load(std::memory_order_acquire)) return *m;
        std::lock_guard<std::mutex> lock(mutex);
        if (const Copy* m = published.load(std::memory_order_relaxed)) return *m;
        copies.push_back(std::make_unique<const Copy>(makers));
        published.store(copies.back().get(), std::memory_order_release);
        return *copies.back();
    }
};

Registry& registry() {
    // Built at the first call, so registration does not depend on the order of static
    // initialisation.
    static Registry r;
    return r;
}

Long gCountryCode = 1;

}  // namespace

struct cUApp::ScrapTypes {
    std::map<Int, ULong> types;
};

cUApp::cUApp() : mScrapTypes(std::make_unique<ScrapTypes>()) {
    // The first object stays installed; one created while it lives does not replace it.
    if (!wUApp) wUApp = this;
}

cUApp::~cUApp() {
    if (wUApp == this) wUApp = nullptr;
}

cObj* cUApp::UApp_Obj_From_ObjType(cRWBf* stream, Int tag) { return ObjFromRegistry(stream, tag); }

ULong cUApp::UApp_GetScrapType(Int kind) {
    auto it = mScrapTypes->types.find(kind);
    return it == mScrapTypes->types.end() ? 0 : it->second;
}

void cUApp::UApp_Set_ScrapType(Int kind, ULong type) { mScrapTypes->types[kind] = type; }

void cUApp::UApp_Get_AppData_TypeStr(cStr* out, Int, Int) {
    if (out) out->Str_Cpy();
}

bool cUApp::UApp_FindResource(Int type, Int id) { return mResources && mResources->FindResource(type, id); }

const VADIZ::cDialogStrings* cUApp::getInterfaceStrings() {
    constexpr Long kInterfaceStrings = 11111;
    static std::unique_ptr<VADIZ::cDialogStrings> s_strings;
    // A failed read leaves the pointer null, so the next call tries again.
    if (!s_strings) s_strings.reset(VADIZ::cDialogStrings::ReadDialogStrings(kInterfaceStrings));
    return s_strings.get();
}

ULong cUApp::UApp_GetResOSType(Int typeNumber) {
    static const char* const kKinds[] = {"Wnd ", "UWnd", "Util", "TEI#", "Int#", "StrL", "UlSL",
                                         "MxSL", "FCSL", "BnSL", "CMSL", "MISL", "MHSL", "FCMp",
                                         "BnMp", "CtlL", "ApDf", "FsTp", "MENI", "ACCI"};
    static const ULong kTypes[] = {FOUR_CC("dlgs"), FOUR_CC("dstr"), FOUR_CC("CmVw"), FOUR_CC("strs"),
                                   FOUR_CC("qtip"), FOUR_CC("tls "), FOUR_CC("popu")};
    if (typeNumber >= 1 && typeNumber <= 20) {
        const char* k = kKinds[typeNumber - 1];
        // Packs the first character highest: kind 1, 'Wnd ', gives 0x576E6420. The casts to
        // uint8_t keep a signed char from spreading its sign into the higher bytes.
        return (ULong(uint8_t(k[0])) << 24) | (ULong(uint8_t(k[1])) << 16) | (ULong(uint8_t(k[2])) << 8) |
               uint8_t(k[3]);
    }
    if (typeNumber >= 2000 && typeNumber <= 2006) return kTypes[typeNumber - 2000];
    return FOUR_CC("ANON");
}

char* cUApp::UApp_GetResource(Int type, Int id) {
    return mResources ? mResources->GetResource(type, id) : nullptr;
}

Long cUApp::UApp_SizeResource(char* handle) {
    return mResources && handle ? mResources->SizeResource(handle) : 0;
}

void cUApp::UApp_FreeResource(char* handle) {
    if (mResources && handle) mResources->FreeResource(handle);
}

void cUApp::UApp_Set_Resources(std::unique_ptr<IAppResources> resources) {
    // Destroys the former source. Blocks it lent should be given back first, because
    // UApp_FreeResource afterwards reaches only the new source.
    mResources = std::move(resources);
}

Long cUApp::getCountryCode() { return gCountryCode; }

void cUApp::setCountryCode(Long code) { gCountryCode = code; }

void RegisterObjType(Int tag, tObjMaker make) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.makers.find(tag);
    // Two classes under one tag would read each other's records.
    if (it != r.makers.end() && it->second != make)
        W_BUG("RegisterObjType - *** MAJOR ERROR *** tag registered twice: ", 1, tag);
    // Repeating a registration returns before the published copy is withdrawn, so it costs no new
    // copy.
    if (it != r.makers.end() && it->second == make) return;
    r.makers[tag] = make;
    // Done while the lock is held, so no thread can publish a copy of the old map after this.
    // Readers of the former copy carry on with it.
    r.published.store(nullptr, std::memory_order_release);
}

void RegisterRetiredObjType(Int tag) { RegisterObjType(tag, nullptr); }

bool IsObjTypeRegistered(Int tag) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.makers.count(tag) != 0;
}

std::vector<Int> RegisteredObjTypes() {
    std::vector<Int> tags;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        tags.reserve(r.makers.size());
        for (const auto& entry : r.makers) tags.push_back(entry.first);
    }
    // The hash map has no order of its own.
    std::sort(tags.begin(), tags.end());
    return tags;
}

cObj* ObjFromRegistry(cRWBf* stream, Int tag) {
    tObjMaker make = nullptr;
    // Find separates the two cases: false means never registered, while true with a null maker
    // means retired.
    if (!registry().Published().Find(tag, make)) return new cObj;
    return make ? make(stream, tag) : nullptr;
}

cObj* UApp_Obj_From_ObjType(cRWBf* stream, Int tag) {
    return wUApp ? wUApp->UApp_Obj_From_ObjType(stream, tag) : ObjFromRegistry(stream, tag);
}
