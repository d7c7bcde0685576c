/*
 * Builds windows, view trees and menus from an XML description. Open fetches the text from an
 * application resource and passes it to FromText, which keeps a clone of the root element; the
 * Create methods find their elements in that clone by name. BuildView calls the maker registered
 * for a view's kind, so RegisterViewKind has to run before a description using that kind is built.
 * While building, it records outlets and attributes in the caller's NibObjects.
 */
#include "platform/core/InterfaceReader.h"

#include <cstdlib>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Resource type "IB"; the descriptions by name.
constexpr Int kInterfaceType = Int(('I' << 8) | 'B');
struct Known {
    const char* name;
    Int id;
};
// Open takes the identifier 0 as not found, so no entry may use it. Two names may share an
// identifier: ScheduleFormatBar and ScheduleViewFormatBar both lead to 132.
constexpr Known kDescriptions[] = {{"MainMenu", 128},
                                   {"DocumentWindow", 129},
                                   {"TrackPanel", 130},
                                   {"ZOVGraphicalDatePicker", 131},
                                   {"ScheduleFormatBar", 132},
                                   {"ResourceFormatBar", 133},
                                   {"CalendarFormatBar", 134},
                                   {"ContextMenus", 140},
                                   // The format bars by the view identifiers of their views.
                                   {"ScheduleViewFormatBar", 132},
                                   {"ResourceViewFormatBar", 133},
                                   {"CalendarViewFormatBar", 134}};

// Made on first use and never destroyed, so kinds can be registered by static initialisers in
// whatever order they run, and the map is still there during exit.
std::map<std::string, ViewMaker>& Makers() {
    static auto* makers = new std::map<std::string, ViewMaker>;
    return *makers;
}

ViewDescription DescriptionOf(const XML::CXMLObject& e) {
    ViewDescription desc;
    // The attributes are copied first because the fields below are read back from the map. Those
    // without a field of their own stay available to makers and callers as text.
    for (const auto& [key, value] : e.GetAttributes()) desc.attributes[key] = value.mValue;
    desc.kind = desc.Text("kind");
    desc.name = desc.Text("name");
    desc.frame = MakeRect(desc.Number("x"), desc.Number("y"), desc.Number("width"), desc.Number("height"));
    return desc;
}

// The view of the element and its sub-views; null when a kind is unknown.
View* BuildView(const XML::CXMLObject& e, NibObjects& objects, int depth) {
    ViewDescription desc = DescriptionOf(e);
    auto it = Makers().find(desc.kind);
    // The outermost view has depth 0, so seventeen levels can be nested. A deeper element fails
    // like an unknown kind, and the failure passes up through every level above it.
    if (it == Makers().end() || depth > 16) {
        W_Bug("InterfaceDescription: no view kind ", cStr(desc.kind.c_str()));
        return nullptr;
    }
    View* view = it->second(desc);
    if (!view) return nullptr;
    view->SetFrame(desc.frame);
    // A view found by its id: "signature" (four characters) and "number".
    if (const std::string sig = desc.Text("signature"); sig.size() == 4)
        view->SetID(desc.Code("signature"), desc.Number("number", 0));
    for (const XML::CXMLObject* child : e.GetObjects()) {
        if (child->GetXMLTag() != "view") continue;
        View* sub = BuildView(*child, objects, depth + 1);
        if (!sub) {
            // Sub-views built before the failure may already stand in objects. The Create methods
            // therefore empty it when they get null, or its outlets would point to deleted views.
            delete view;
            return nullptr;
        }
        view->AddSubview(sub);
    }
    // A view is recorded after its sub-views, so if an outer view and an inner one share a name,
    // the outer one becomes the outlet. The name has to be used before desc is moved away below.
    if (!desc.name.empty()) objects.outlets[desc.name] = view;
    objects.descriptions[view] = std::move(desc);
    return view;
}

std::u16string AttributeUtf16(const std::string& s) {
    cStr text;
    text.Str_Cpy(s);
    std::u16string out;
    std::wstring wide;
    text.Str_Get(wide);
    for (wchar_t c : wide) out += char16_t(c);
    return out;
}

// Packs four bytes with the first one highest: "abcd" gives 0x61626364. Text of another length
// gives 0. The casts through uint8_t keep bytes above 0x7F from being sign-extended over the
// others.
ULong Code(const std::string& s) {
    if (s.size() != 4) return 0;
    return (ULong(uint8_t(s[0])) << 24) | (ULong(uint8_t(s[1])) << 16) | (ULong(uint8_t(s[2])) << 8) |
           uint8_t(s[3]);
}

// A key equivalent "S", or "Shift+S" / "Alt+S" / "Shift+Alt+S": the character typed with the
// command key and the modifiers named before it. False for anything else.
bool KeyEquivalent(const std::string& text, char16_t* key, ULong* modifiers) {
    ULong mods = 0;
    size_t at = 0;
    // A plus sign separates only when something follows it. "Shift++" thus gives Shift with the
    // key '+', and a lone "+" is the key itself.
    for (size_t plus; (plus = text.find('+', at)) != std::string::npos && plus + 1 < text.size(); at = plus + 1) {
        const std::string name = text.substr(at, plus - at);
        if (name == "Shift")
            mods |= 0x200;
        else if (name == "Alt")
            mods |= 0x800;
        else
            return false;
    }
    // Exactly one printable ASCII character, not a space, may remain. The results are written only
    // after this test, so the caller's values stay untouched on failure.
    if (text.size() - at != 1 || uint8_t(text[at]) < 0x21 || uint8_t(text[at]) > 0x7E) return false;
    *key = char16_t(text[at]);
    *modifiers = mods;
    return true;
}

// Builds a menu with its items and sub-menus. The caller owns the reference it gets, and has to
// release it or hand it on.
MenuRef BuildMenu(const XML::CXMLObject& e, int depth) {
    MenuRef menu = nullptr;
    Long id = 0;
    e.GetAttribute("id", id);
    CreateNewMenu(Int(id), 0, &menu);
    std::string title;
    if (e.GetAttribute("title", title)) menu->SetTitle(AttributeUtf16(title));
    for (const XML::CXMLObject* item : e.GetObjects()) {
        if (item->GetXMLTag() != "item") continue;
        bool separator = false;
        item->GetAttribute("separator", separator);
        std::string text, command, key;
        item->GetAttribute("title", text);
        item->GetAttribute("command", command);
        // The count before the insertion puts the item behind the last one. Items are numbered
        // from 1, so with two present the new one goes in after 2 and is addressed as index + 1 =
        // 3 below.
        const UInt index = CountMenuItems(menu);
        InsertMenuItemText(menu, separator ? u"" : AttributeUtf16(text), index,
                           separator ? ULong(kMenuItemAttrSeparator) : 0, separator ? 0 : Code(command));
        char16_t keyChar = 0;
        ULong modifiers = 0;
        if (item->GetAttribute("key", key) && KeyEquivalent(key, &keyChar, &modifiers))
            SetMenuItemCommandKey(menu, index + 1, keyChar, modifiers);
        const XML::CXMLObject* sub = item->FindEmbeddedChild(std::string("menu"), false);
        // Beyond this depth the item itself is kept, but without its sub-menu, which also bounds
        // the recursion.
        if (sub && depth < 8) {
            MenuRef child = BuildMenu(*sub, depth + 1);
            SetMenuItemHierarchicalMenu(menu, index + 1, child);
            // Gives up the reference BuildMenu returned. This has to come after the item was given
            // the menu, which might otherwise be gone before it is attached.
            ReleaseMenu(child);
        }
    }
    return menu;
}

}  // namespace

std::string ViewDescription::Text(const std::string& key, const std::string& fallback) const {
    auto it = attributes.find(key);
    return it == attributes.end() ? fallback : it->second;
}

Long ViewDescription::Number(const std::string& key, Long fallback) const {
    auto it = attributes.find(key);
    if (it == attributes.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    // The whole text has to be a decimal number: "12" gives 12, while "12px" stops at the 'p' and
    // gives the fallback.
    return end && *end == 0 ? Long(v) : fallback;
}

ULong ViewDescription::Code(const std::string& key) const {
    const std::string t = Text(key);
    // Four characters are packed as a code unless the first is a digit, so "abcd" becomes
    // 0x61626364 but "1234" is the number 1234. Text that is neither gives 0.
    if (t.size() == 4 && !(t[0] >= '0' && t[0] <= '9')) return plat::Code(t);
    return ULong(Number(key, 0));
}

// The map holds plain pointers and does not own the views, so an answer is good only as long as
// the view lives.
View* NibObjects::Outlet(const std::string& name) const {
    auto it = outlets.find(name);
    return it == outlets.end() ? nullptr : it->second;
}

const ViewDescription* NibObjects::DescriptionOf(const View* view) const {
    auto it = descriptions.find(view);
    return it == descriptions.end() ? nullptr : &it->second;
}

// Registering a kind again replaces its earlier maker.
void RegisterViewKind(const std::string& kind, ViewMaker maker) { Makers()[kind] = maker; }

InterfaceDescription::~InterfaceDescription() = default;

std::unique_ptr<InterfaceDescription> InterfaceDescription::FromText(const std::string& text) {
    XML::CXMLDocument doc;
    XML::CXMLObject* root = doc.ReadXMLStream(text.data(), text.size());
    if (!root || root->GetXMLTag() != "interface") return nullptr;
    std::unique_ptr<InterfaceDescription> d(new InterfaceDescription);
    root->GetAttribute("name", d->mName);
    // The document is local to this function; the clone lets the description live on after it.
    d->mRoot.reset(root->MakeNewClone());
    return d;
}

std::unique_ptr<InterfaceDescription> InterfaceDescription::Open(const std::string& name) {
    Int id = 0;
    for (const Known& k : kDescriptions)
        if (name == k.name) id = k.id;
    IAppResources* res = wUApp ? wUApp->UApp_Resources() : nullptr;
    if (!id || !res) return nullptr;
    char* data = res->GetResource(kInterfaceType, id);
    if (!data) return nullptr;
    // Copied before the resource is freed. The length comes from the resource's size, so the data
    // need not end in a zero byte.
    std::string text(data, size_t(res->SizeResource(data)));
    res->FreeResource(data);
    auto d = FromText(text);
    if (!d)
        W_Bug("InterfaceDescription::Open: the interface description does not parse: ", cStr(name.c_str()));
    return d;
}

// For callers that need no outlets: the collected objects are dropped on return, while the views
// stay in the window.
OSStatus InterfaceDescription::CreateWindow(const std::string& name, Window** out) const {
    NibObjects objects;
    return CreateWindow(name, out, &objects);
}

OSStatus InterfaceDescription::CreateView(const std::string& name, NibObjects* out) const {
    if (!out || !mRoot) return paramErr;
    *out = NibObjects();
    const XML::CXMLObject* e = mRoot->FindEmbeddedChild("name", std::string(name), false);
    // The lookup goes by name alone, so the tag is checked on what it found: a window of that name
    // is answered with paramErr and not built as a view.
    if (!e || e->GetXMLTag() != "view") return paramErr;
    out->root = BuildView(*e, *out, 0);
    if (!out->root) {
        *out = NibObjects();
        return paramErr;
    }
    return noErr;
}

OSStatus InterfaceDescription::CreateWindow(const std::string& name, Window** out,
                                            NibObjects* objects) const {
    if (!out || !mRoot) return paramErr;
    *out = nullptr;
    const XML::CXMLObject* e = mRoot->FindEmbeddedChild("name", std::string(name), false);
    if (!e || e->GetXMLTag() != "window") return paramErr;
    // These values hold for attributes the element lacks: without any, it becomes a document
    // window of 400 by 300 at 0, 0.
    Long cls = kDocumentWindowClass, x = 0, y = 0, w = 400, h = 300;
    e->GetAttribute("class", cls);
    e->GetAttribute("x", x);
    e->GetAttribute("y", y);
    e->GetAttribute("width", w);
    e->GetAttribute("height", h);
    ULong attributes = kWindowStandardHandlerAttribute | kWindowCompositingAttribute;
    bool flag = false;
    // Both the answer and the value are tested, so a missing attribute and one that says false
    // alike leave the close box out.
    if (e->GetAttribute("closebox", flag) && flag) attributes |= kWindowCloseBoxAttribute;
    if (e->GetAttribute("resizable", flag) && flag) attributes |= kWindowResizableAttribute;
    Window* window = CreateNewWindow(ULong(cls), attributes, MakeRect(x, y, w, h));
    std::string title;
    if (e->GetAttribute("title", title)) SetWindowTitle(window, AttributeUtf16(title));
    if (objects) {
        *objects = NibObjects();
        objects->root = window->Content();
        for (const XML::CXMLObject* child : e->GetObjects()) {
            if (child->GetXMLTag() != "view") continue;
            View* sub = BuildView(*child, *objects, 0);
            if (!sub) {
                // One sub-view that cannot be built fails the whole window, including the
                // sub-views already added. The caller's out stays null, since it is set only at
                // the end.
                DisposeWindow(window);
                *objects = NibObjects();
                return paramErr;
            }
            window->Content()->AddSubview(sub);
        }
    }
    *out = window;
    return noErr;
}

OSStatus InterfaceDescription::CreateMenu(const std::string& name, MenuRef* out) const {
    if (!out || !mRoot) return paramErr;
    *out = nullptr;
    // Only the description's own menus: those of the menu bar are found through the bar.
    for (const XML::CXMLObject* e : mRoot->GetObjects()) {
        std::string own;
        if (e->GetXMLTag() != "menu" || !e->GetAttribute("name", own) || own != name) continue;
        *out = BuildMenu(*e, 0);
        return noErr;
    }
    return paramErr;
}

OSStatus InterfaceDescription::CreateMenuBar(const std::string& name, MenuRef* out) const {
    if (!out || !mRoot) return paramErr;
    *out = nullptr;
    const XML::CXMLObject* e = mRoot->FindEmbeddedChild("name", std::string(name), false);
    if (!e || e->GetXMLTag() != "menubar") return paramErr;
    MenuRef bar = nullptr;
    CreateNewMenu(0, 0, &bar);
    for (const XML::CXMLObject* m : e->GetObjects()) {
        if (m->GetXMLTag() != "menu") continue;
        MenuRef menu = BuildMenu(*m, 0);
        const UInt index = CountMenuItems(bar);
        // The bar is itself a menu, with one item for each menu it holds. The first goes in at
        // index 0 under its menu's title, and the menu is then attached to item 1.
        InsertMenuItemText(bar, menu->Title(), index, 0, 0);
        SetMenuItemHierarchicalMenu(bar, index + 1, menu);
        ReleaseMenu(menu);
    }
    *out = bar;
    return noErr;
}

}  // namespace plat
