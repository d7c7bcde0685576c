#include "platform/gtk/GtkDesktopServices.h"

#include <gio/gio.h>
#include <libebook/libebook.h>

#include <cctype>
#include <fstream>
#include <iterator>

namespace plat {

namespace {

// A vCard file larger than this is not read.
constexpr std::streamoff kDesktopMaxVCardBytes = 64L * 1024 * 1024;

std::string DesktopUpper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// One person of an EVCard; false for a contact list, which the picker does not offer.
bool DesktopPersonOf(EVCard* card, PersonRecord& person) {
    person = PersonRecord();
    std::string formatted, nameParts;
    for (GList* a = e_vcard_get_attributes(card); a; a = a->next) {
        auto* attribute = static_cast<EVCardAttribute*>(a->data);
        PersonAttribute out;
        out.name =
            DesktopUpper(e_vcard_attribute_get_name(attribute) ? e_vcard_attribute_get_name(attribute) : "");
        if (out.name == "X-EVOLUTION-LIST" || out.name == "BEGIN" || out.name == "END") {
            if (out.name == "X-EVOLUTION-LIST") {
                GList* v = e_vcard_attribute_get_values(attribute);
                if (v && v->data && DesktopUpper(static_cast<const char*>(v->data)) == "TRUE") return false;
            }
            continue;
        }
        for (GList* p = e_vcard_attribute_get_params(attribute); p; p = p->next) {
            auto* param = static_cast<EVCardAttributeParam*>(p->data);
            const std::string name = DesktopUpper(
                e_vcard_attribute_param_get_name(param) ? e_vcard_attribute_param_get_name(param) : "");
            for (GList* v = e_vcard_attribute_param_get_values(param); v; v = v->next) {
                const std::string value = DesktopUpper(v->data ? static_cast<const char*>(v->data) : "");
                if (name == "TYPE" || name.empty()) {
                    if (value == "PREF")
                        out.preferred = true;
                    else
                        out.types.push_back(value);
                } else if (name == "PREF") {
                    out.preferred = true;
                }
            }
        }
        GList* encoding = e_vcard_attribute_get_param(attribute, "ENCODING");
        const bool binary = encoding && encoding->data &&
                            (DesktopUpper(static_cast<const char*>(encoding->data)) == "B" ||
                             DesktopUpper(static_cast<const char*>(encoding->data)) == "BASE64");
        if (binary) {
            GList* decoded = e_vcard_attribute_get_values_decoded(attribute);
            if (decoded && decoded->data) {
                auto* bytes = static_cast<GString*>(decoded->data);
                out.data.assign(bytes->str, bytes->str + bytes->len);
            }
        } else {
            for (GList* v = e_vcard_attribute_get_values(attribute); v; v = v->next)
                out.values.push_back(v->data ? static_cast<const char*>(v->data) : "");
        }
        if (out.name == "KIND" && !out.values.empty() && DesktopUpper(out.values[0]) == "GROUP") return false;
        if (out.name == "FN" && !out.values.empty()) formatted = out.values[0];
        if (out.name == "N" && out.values.size() >= 2) nameParts = out.values[1] + " " + out.values[0];
        person.attributes.push_back(std::move(out));
    }
    person.displayName = !formatted.empty() ? formatted : nameParts;
    return true;
}

}  // namespace

GtkDesktopServices& GtkDesktopServices::Shared() {
    static GtkDesktopServices* services = new GtkDesktopServices;
    return *services;
}

IDesktopServices::OpenResult GtkDesktopServices::OpenWithDefaultApplication(const std::string& mimeType,
                                                                            const std::string& path) {
    GAppInfo* app = g_app_info_get_default_for_type(mimeType.c_str(), FALSE);
    if (!app) return kNoApplication;
    GFile* file = g_file_new_for_path(path.c_str());
    GList files = {file, nullptr, nullptr};
    GError* error = nullptr;
    const gboolean ok = g_app_info_launch(app, &files, nullptr, &error);
    if (error) g_error_free(error);
    g_object_unref(file);
    g_object_unref(app);
    return ok ? kOpened : kLaunchFailed;
}

bool GtkDesktopServices::ReadAddressBook(std::vector<PersonRecord>& people, std::string& reason) {
    people.clear();
    GError* error = nullptr;
    ESourceRegistry* registry = e_source_registry_new_sync(nullptr, &error);
    if (!registry) {
        reason = error ? error->message : "no source registry";
        if (error) g_error_free(error);
        return false;
    }
    ESource* source = e_source_registry_ref_builtin_address_book(registry);
    // The address book's factory is started by the bus when it does not run yet.
    EClient* client = source ? e_book_client_connect_sync(source, 1, nullptr, &error) : nullptr;
    bool ok = false;
    if (client) {
        EBookQuery* query = e_book_query_any_field_contains("");
        gchar* sexp = e_book_query_to_string(query);
        GSList* contacts = nullptr;
        ok = e_book_client_get_contacts_sync(E_BOOK_CLIENT(client), sexp, &contacts, nullptr, &error);
        for (GSList* c = contacts; c; c = c->next) {
            PersonRecord person;
            if (DesktopPersonOf(E_VCARD(c->data), person)) people.push_back(std::move(person));
        }
        g_slist_free_full(contacts, g_object_unref);
        g_free(sexp);
        e_book_query_unref(query);
        g_object_unref(client);
    }
    if (!ok) reason = error ? error->message : "the address book could not be opened";
    if (error) g_error_free(error);
    if (source) g_object_unref(source);
    g_object_unref(registry);
    return ok;
}

bool GtkDesktopServices::ReadVCardFile(const std::string& path, std::vector<PersonRecord>& people) {
    people.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kDesktopMaxVCardBytes) return false;
    in.seekg(0);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each card from its BEGIN line to its END line.
    const std::string upper = DesktopUpper(text);
    size_t at = 0;
    bool any = false;
    while ((at = upper.find("BEGIN:VCARD", at)) != std::string::npos) {
        size_t end = upper.find("END:VCARD", at);
        if (end == std::string::npos) break;
        end += 9;
        const std::string card = text.substr(at, end - at);
        at = end;
        EVCard* vcard = e_vcard_new_from_string(card.c_str());
        if (!vcard) continue;
        any = true;
        PersonRecord person;
        if (DesktopPersonOf(vcard, person)) people.push_back(std::move(person));
        g_object_unref(vcard);
    }
    return any;
}

std::string GtkDesktopServices::PhotoFolder() {
    return std::string(g_get_user_data_dir()) + "/evolution/addressbook";
}

}  // namespace plat
