// The application object's base: the stored-object factory over the type-tag registry,
// the application's resources and clipboard kinds, and the language of the build.
// The program keeps its one application object in wUApp; tests install one of their own.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "core/cTypes.h"

class cObj;
class cRWBf;
class cStr;
class IAppResources;
namespace VADIZ {
class cDialogStrings;
}

class cUApp {
public:
    // Becomes wUApp when none is installed.
    cUApp();
    // Clears wUApp when it is this object.
    virtual ~cUApp();
    cUApp(const cUApp&) = delete;
    cUApp& operator=(const cUApp&) = delete;

    // A new, unread object (count 1) of the class registered for the tag; a plain cObj for an
    // unknown tag; null for a retired class.
    virtual cObj* UApp_Obj_From_ObjType(cRWBf* stream, Int tag);
    // The four-character clipboard type of an application clipboard kind, 0 when none is registered.
    virtual ULong UApp_GetScrapType(Int kind);
    // Registers the clipboard type of a kind (start-up).
    void UApp_Set_ScrapType(Int kind, ULong type);
    // The name template of an application-data record of type 0 or less, which the storage
    // library asks for: none (an empty text) unless a subclass has one.
    virtual void UApp_Get_AppData_TypeStr(cStr* out, Int type, Int id);

    // The four-character type of a resource kind: 1 'Wnd ' to 20 'ACCI' (windows, views, string
    // lists, maps, tables), and the layout-resource type numbers 2000 'dlgs', 2001 'dstr',
    // 2002 'CmVw', 2003 'strs', 2004 'qtip', 2005 'tls ', 2006 'popu'; 'ANON' for any other.
    // The resources themselves are listed under the type numbers.
    static ULong UApp_GetResOSType(Int typeNumber);

    bool UApp_FindResource(Int type, Int id);
    // A handle (heap block) to the resource, or null when absent.
    char* UApp_GetResource(Int type, Int id);
    Long UApp_SizeResource(char* handle);
    void UApp_FreeResource(char* handle);
    // Installs the resource source (owned); null removes it, after which no resource is found.
    void UApp_Set_Resources(std::unique_ptr<IAppResources> resources);
    IAppResources* UApp_Resources() const { return mResources.get(); }

    // The interface string table (dialog strings 11111), read on first use and kept; null when
    // it cannot be read.
    static const VADIZ::cDialogStrings* getInterfaceStrings();

    // Code of the build's language (1 English, 20 German, 40 Japanese, ...); a setting, 1 by default.
    static Long getCountryCode();
    static void setCountryCode(Long code);

private:
    std::unique_ptr<IAppResources> mResources;
    struct ScrapTypes;
    std::unique_ptr<ScrapTypes> mScrapTypes;
};

extern cUApp* wUApp;

// Makes a new, unread object of a registered class; may return null (a retired class).
using tObjMaker = cObj* (*)(cRWBf* stream, Int tag);

// The type-tag registry. Each area registers its stored classes through one explicit
// function at start-up (static initialisers are dropped from static libraries).
void RegisterObjType(Int tag, tObjMaker make);
// A retired tag: the factory answers null for it.
void RegisterRetiredObjType(Int tag);
bool IsObjTypeRegistered(Int tag);
// The registry's answer for a tag: the registered maker's object, null for a retired tag,
// a plain cObj for an unknown one. The base factory is this.
cObj* ObjFromRegistry(cRWBf* stream, Int tag);
// The factory that the stream uses: wUApp's, or the registry when no application object exists.
cObj* UApp_Obj_From_ObjType(cRWBf* stream, Int tag);

// Registers T under its T::kObjectType. The maker is `new T`, or T::NewUnreadObject() for a
// class that has no empty constructor (whoever reads the object sets the rest). A class with
// T::NewObjectToRead(stream) gets that object when one is asked for to be read from a stream
// (it is read at once, so it need not be made whole first), and `new T` otherwise.
template <class T>
void RegisterObjType() {
    if constexpr (requires { T::NewUnreadObject(); })
        RegisterObjType(T::kObjectType, [](cRWBf*, Int) -> cObj* { return T::NewUnreadObject(); });
    else if constexpr (requires(cRWBf * s) { T::NewObjectToRead(s); }) {
        // A subclass must make its own: one that only inherits its base's would make the base.
        static_assert(std::is_same_v<decltype(T::NewObjectToRead(nullptr)), T*>,
                      "NewObjectToRead must make an object of the class itself");
        RegisterObjType(T::kObjectType,
                        [](cRWBf* s, Int) -> cObj* { return s ? T::NewObjectToRead(s) : new T; });
    } else
        RegisterObjType(T::kObjectType, [](cRWBf*, Int) -> cObj* { return new T; });
}
// Every registered tag, retired ones included, in increasing order.
std::vector<Int> RegisteredObjTypes();
