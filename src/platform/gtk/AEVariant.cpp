/*
 * Converts Apple event descriptors to GLib variants and back, so that they can travel over D-Bus.
 * Each direction is a pair of layers that call each other: the outer functions handle the (sv)
 * wrapper and the keyword dictionary, Typed and TypedToVariant handle the value for one type code,
 * and lists and records lead back to the outer layer for their members. The first refusal ends the
 * whole conversion, and its reason passes up through the shared why string. The text functions run
 * the same conversion on GVariant's printed form.
 */
#include "platform/gtk/AEVariant.h"

#include <cstring>

namespace plat {

namespace {

// The high byte comes first: 0x6C6F6E67 gives "long". The string has four characters whatever the
// code, zero bytes included, which is why TypedToVariant looks for '\0' before it passes such text
// on as a C string.
std::string CodeText(ULong c) { return {char(c >> 24), char(c >> 16), char(c >> 8), char(c)}; }

// The inverse of CodeText. The length is counted in bytes, so an accented letter in UTF-8 takes
// two of the four. The casts to uint8_t keep a byte above 0x7F from spreading its sign over the
// higher bytes. On failure *code is left unset.
bool TextCode(const char* s, ULong* code) {
    if (!s || std::strlen(s) != 4) return false;
    *code = (ULong(uint8_t(s[0])) << 24) | (ULong(uint8_t(s[1])) << 16) | (ULong(uint8_t(s[2])) << 8) |
            ULong(uint8_t(s[3]));
    return true;
}

bool IsText(ULong t) { return t == typeUTF8Text || t == typeChar || t == typeUnicodeText; }
bool IsCode(ULong t) { return t == typeEnumerated || t == typeType || t == typeAbsoluteOrdinal; }
bool IsRecordKind(ULong t) {
    return t == typeAERecord || t == typeObjectSpecifier || t == typeRangeDescriptor ||
           t == typeCompDescriptor;
}

// Returns false so that a caller can refuse in one return statement. A null why drops the reason.
bool Refuse(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}

// Borrows v; the caller keeps its reference. Lists and records are built in a local descriptor and
// moved to out at the end, so a refused member leaves out as it was.
bool Typed(ULong type, GVariant* v, AEDesc* out, std::string* why) {
    const std::string name = "'" + CodeText(type) + "'";
    // The g_variant_get calls demand a value of exactly their own type, so this check has to come
    // before them.
    auto needs = [&](const char* t) {
        return g_variant_is_of_type(v, G_VARIANT_TYPE(t)) ? true
                                                          : Refuse(why, name + " needs a value of type " + t);
    };
    // D-Bus carries no empty structure: any value stands for the nothing these hold.
    if (type == typeNull || type == typeTrue || type == typeFalse)
        return AECreateDesc(type, nullptr, 0, out) == noErr;
    if (type == typeSInt32) {
        if (!needs("i")) return false;
        *out = AELongDesc(g_variant_get_int32(v));
        return true;
    }
    if (type == typeBoolean) {
        if (!needs("b")) return false;
        *out = AEBoolDesc(g_variant_get_boolean(v));
        return true;
    }
    if (IsText(type)) {
        if (!needs("s")) return false;
        // 'TEXT', the system's 8-bit text, is UTF-8 here.
        *out = AETextDesc(g_variant_get_string(v, nullptr), type);
        return true;
    }
    if (IsCode(type)) {
        if (!needs("s")) return false;
        ULong code;
        if (!TextCode(g_variant_get_string(v, nullptr), &code))
            return Refuse(why, name + " needs a code of four characters, not '" +
                                   g_variant_get_string(v, nullptr) + "'");
        *out = AECodeDesc(type, code);
        return true;
    }
    if (type == typeFSS) {
        if (!needs("s")) return false;
        const char* path = g_variant_get_string(v, nullptr);
        // An empty string has its terminator at path[0], so it is refused here as well.
        if (path[0] != '/') return Refuse(why, std::string("not an absolute path: '") + path + "'");
        *out = AETextDesc(path, typeFSS);
        return true;
    }
    if (type == typeAEList) {
        if (!needs("av")) return false;
        AEDesc list;
        AECreateList(false, &list);
        GVariantIter it;
        g_variant_iter_init(&it, v);
        GVariant* item;
        while ((item = g_variant_iter_next_value(&it))) {
            // The iterator returns a new reference to the box, and unboxing returns another to its
            // content; the box can therefore go before the content is used.
            GVariant* inner = g_variant_get_variant(item);
            g_variant_unref(item);
            AEDesc d;
            const bool ok = AEDescFromVariant(inner, &d, why);
            g_variant_unref(inner);
            if (!ok) return false;
            // Index 0 appends, as in the Apple Event Manager, so the items keep the order of the
            // array.
            AEPutDesc(&list, 0, &d);
        }
        *out = std::move(list);
        return true;
    }
    if (IsRecordKind(type)) {
        if (!needs("a{sv}")) return false;
        AEDesc record;
        AECreateDesc(type, nullptr, 0, &record);
        if (!AEParamsFromVariant(v, &record, why)) return false;
        *out = std::move(record);
        return true;
    }
    return Refuse(why, "descriptors of type " + name + " are not taken");
}

bool TypedToVariant(const AEDesc& d, GVariant** value, std::string* why) {
    const ULong t = d.descriptorType;
    const std::string name = "'" + CodeText(t) + "'";
    // Comes before the tests of the type, so that a descriptor holding an object is refused
    // whatever its type code says.
    if (d.value.has_value()) return Refuse(why, "an object of type " + name + " cannot cross the bus");
    if (t == typeNull || t == typeTrue || t == typeFalse) {
        *value = g_variant_new_array(G_VARIANT_TYPE_VARIANT, nullptr, 0);
        return true;
    }
    // The size is tested with the type: a 'long' whose data is not four bytes falls through to the
    // refusal at the end instead of being misread.
    if (t == typeSInt32 && d.data.size() == 4) {
        Long v;
        std::memcpy(&v, d.data.data(), 4);
        *value = g_variant_new_int32(v);
        return true;
    }
    if (t == typeBoolean && d.data.size() == 1) {
        *value = g_variant_new_boolean(d.data[0] != 0);
        return true;
    }
    if (IsText(t) || t == typeFSS) {
        const std::string text(d.data.begin(), d.data.end());
        // A GVariant string must be UTF-8 and ends at its first NUL, so the full length is checked
        // before c_str() is used.
        if (!g_utf8_validate(text.data(), gssize(text.size()), nullptr) ||
            text.find('\0') != std::string::npos)
            return Refuse(why, "a text of type " + name + " is not valid UTF-8");
        *value = g_variant_new_string(text.c_str());
        return true;
    }
    if (IsCode(t) && d.data.size() == 4) {
        ULong code;
        std::memcpy(&code, d.data.data(), 4);
        const std::string text = CodeText(code);
        if (!g_utf8_validate(text.data(), 4, nullptr) || text.find('\0') != std::string::npos)
            return Refuse(why, "a code of type " + name + " is not text");
        *value = g_variant_new_string(text.c_str());
        return true;
    }
    if (t == typeAEList) {
        GVariantBuilder b;
        g_variant_builder_init(&b, G_VARIANT_TYPE("av"));
        for (const AEKeyDesc& item : d.items) {
            GVariant* v = AEDescToVariant(item.descContent, why);
            if (!v) {
                // Values already added belong to the builder; clearing it releases them.
                g_variant_builder_clear(&b);
                return false;
            }
            g_variant_builder_add(&b, "v", v);
        }
        *value = g_variant_builder_end(&b);
        return true;
    }
    if (IsRecordKind(t) || (d.isRecord && t == typeAppleEvent)) {
        GVariant* v = AEParamsToVariant(d, why);
        if (!v) return false;
        *value = v;
        return true;
    }
    return Refuse(why, "a value of type " + name + " cannot cross the bus");
}

}  // namespace

// Borrows value. The bare types are tried first; what is left must be the (sv) pair.
bool AEDescFromVariant(GVariant* value, AEDesc* out, std::string* why) {
    if (!value || !out) return Refuse(why, "no value");
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_INT32)) {
        *out = AELongDesc(g_variant_get_int32(value));
        return true;
    }
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) {
        *out = AETextDesc(g_variant_get_string(value, nullptr), typeUTF8Text);
        return true;
    }
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN)) {
        *out = AEBoolDesc(g_variant_get_boolean(value));
        return true;
    }
    if (!g_variant_is_of_type(value, G_VARIANT_TYPE("(sv)")))
        return Refuse(why, std::string("a descriptor is (sv) or a bare i, s or b, not ") +
                               g_variant_get_type_string(value));
    const gchar* typeName = nullptr;
    GVariant* inner = nullptr;
    // The & borrows the type name from value, while v gives a new reference to the inner value:
    // only inner has to be released, on both branches.
    g_variant_get(value, "(&sv)", &typeName, &inner);
    ULong type;
    bool ok;
    if (!TextCode(typeName, &type))
        ok = Refuse(why, std::string("a descriptor type is four characters, not '") + typeName + "'");
    else
        ok = Typed(type, inner, out, why);
    g_variant_unref(inner);
    return ok;
}

// out must already be a record or an event. Fields are added one at a time, so those before a
// refused one stay in it. An empty dictionary succeeds and adds nothing.
bool AEParamsFromVariant(GVariant* dict, AERecord* out, std::string* why) {
    if (!dict || !out || !g_variant_is_of_type(dict, G_VARIANT_TYPE_VARDICT))
        return Refuse(why, "the parameters are a{sv}");
    GVariantIter it;
    g_variant_iter_init(&it, dict);
    const gchar* key = nullptr;
    GVariant* v = nullptr;
    while (g_variant_iter_next(&it, "{&sv}", &key, &v)) {
        ULong code;
        AEDesc d;
        bool ok = TextCode(key, &code);
        if (!ok)
            Refuse(why, std::string("a keyword is four characters, not '") + key + "'");
        else
            ok = AEDescFromVariant(v, &d, why);
        // The iterator gives a new reference on each turn, so it is released before the early
        // return too.
        g_variant_unref(v);
        if (!ok) return false;
        AEPutKeyDesc(out, code, &d);
    }
    return true;
}

GVariant* AEDescToVariant(const AEDesc& desc, std::string* why) {
    GVariant* value = nullptr;
    if (!TypedToVariant(desc, &value, why)) return nullptr;
    // An event travels as a plain record, because Typed takes no event type; it comes back as a
    // record.
    const std::string type =
        CodeText(desc.descriptorType == typeAppleEvent ? typeAERecord : desc.descriptorType);
    return g_variant_new("(sv)", type.c_str(), value);
}

GVariant* AEParamsToVariant(const AERecord& record, std::string* why) {
    GVariantBuilder b;
    g_variant_builder_init(&b, G_VARIANT_TYPE_VARDICT);
    for (const AEKeyDesc& k : record.items) {
        GVariant* v = AEDescToVariant(k.descContent, why);
        if (!v) {
            g_variant_builder_clear(&b);
            return nullptr;
        }
        // The builder takes over the floating value and copies the key, which is a temporary.
        g_variant_builder_add(&b, "{sv}", CodeText(k.descKey).c_str(), v);
    }
    return g_variant_builder_end(&b);
}

bool AEDescFromVariantText(const std::string& text, AEDesc* out, std::string* why) {
    GError* error = nullptr;
    // With no expected type the parser infers one: the text 5 becomes an i and so a 'long'.
    GVariant* v = g_variant_parse(nullptr, text.c_str(), nullptr, nullptr, &error);
    if (!v) {
        Refuse(why, error ? error->message : "not a value");
        if (error) g_error_free(error);
        return false;
    }
    g_variant_ref_sink(v);
    const bool ok = AEDescFromVariant(v, out, why);
    g_variant_unref(v);
    return ok;
}

std::string AEDescToVariantText(const AEDesc& desc, std::string* why) {
    GVariant* v = AEDescToVariant(desc, why);
    // An empty string means that the descriptor was refused.
    if (!v) return {};
    g_variant_ref_sink(v);
    // TRUE adds type annotations, so that an empty list, printed with @av, can be parsed again
    // without a hint.
    gchar* s = g_variant_print(v, TRUE);
    std::string out = s;
    g_free(s);
    g_variant_unref(v);
    return out;
}

}  // namespace plat
