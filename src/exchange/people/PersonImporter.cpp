/*
 * Turns one person, held as a list of vCard-style attributes, into one resource by writing texts
 * into numbered fields. ImportPerson first rewrites the messaging lines, then opens a record
 * buffer through LRBfWrapper and calls the Extract methods, which choose a value by position,
 * label or preferred mark and pass it to Enter. mPerson and mWrapper carry the current record and
 * buffer between these methods; ImportPerson sets them, so the others work only when called from
 * it. At the end the buffer is entered and the new resource's id is read back.
 */
#include "exchange/people/PersonImporter.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/objfield/ObjRef.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "exchange/LRBfWrapper.h"
#include "graphics/legacy/cLegacyImage.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ZOV {

namespace {

// The instant-messaging services in the order their addresses fill fields 140 to 145, with
// the URI scheme an IMPP line gives them.
struct rPeopleMessaging {
    // The attribute name that PeopleNormalized gives a matching IMPP line and that ImportPerson
    // looks up later.
    const char* property;
    const char* scheme;
};
constexpr rPeopleMessaging kPeopleMessaging[] = {
    {"X-AIM", "aim"}, {"X-MSN", "msn"}, {"X-YAHOO", "ymsgr"}, {"X-ICQ", "icq"}, {"X-JABBER", "xmpp"},
};

// Types are compared exactly, so only upper-case ones such as "WORK" match the names used in this
// code.
bool PeopleHas(const plat::PersonAttribute& a, const char* type) {
    return std::find(a.types.begin(), a.types.end(), type) != a.types.end();
}

// A part that the line does not have reads as empty, so callers need no length check and Enter
// skips it.
std::string PeoplePart(const plat::PersonAttribute& a, size_t part) {
    return part < a.values.size() ? a.values[part] : std::string();
}

// The people of a company are named by it: a vCard 4 KIND, or the mark another program leaves.
bool PeopleIsCompany(const plat::PersonRecord& person) {
    for (const plat::PersonAttribute& a : person.attributes) {
        if ((a.name == "KIND" || a.name == "X-ADDRESSBOOKSERVER-KIND") && !a.values.empty()) {
            std::string v = a.values[0];
            for (char& c : v) c = char(std::tolower(static_cast<unsigned char>(c)));
            // "group" ends the search with false at once. Any other kind, such as "individual",
            // lets the loop go on, so a later X-ABSHOWAS can still make this a company.
            if (v == "org" || v == "organization" || v == "group") return v != "group";
        }
        if (a.name == "X-ABSHOWAS" && !a.values.empty() && a.values[0] == "COMPANY") return true;
    }
    return false;
}

// IMPP lines become the per-service properties the table reads.
std::vector<plat::PersonAttribute> PeopleNormalized(const plat::PersonRecord& person) {
    std::vector<plat::PersonAttribute> out;
    for (const plat::PersonAttribute& a : person.attributes) {
        if (a.name != "IMPP") {
            out.push_back(a);
            continue;
        }
        // The value has the form scheme:address. "xmpp:user" becomes an X-JABBER attribute with
        // the value "user"; copying the attribute keeps its types and preferred mark. A line
        // without a colon, or with a scheme that is not in the table, is dropped.
        const std::string value = PeoplePart(a, 0);
        const size_t colon = value.find(':');
        if (colon == std::string::npos) continue;
        const std::string scheme = value.substr(0, colon);
        for (const rPeopleMessaging& m : kPeopleMessaging)
            if (scheme == m.scheme) {
                plat::PersonAttribute b = a;
                b.name = m.property;
                b.values = {value.substr(colon + 1)};
                out.push_back(b);
            }
    }
    return out;
}

}  // namespace

PersonImporter::PersonImporter(cVPlnDB& document) : mDocument(document) {}

// One number can carry several types, so the more telling ones are tested first: CELL with HOME is
// "mobile", FAX with HOME is "homefax", and FAX without HOME is "workfax". Testing HOME earlier
// would put a home fax among the home telephones.
std::string PersonImporter::LabelOf(const plat::PersonAttribute& a) {
    if (a.name == "TEL") {
        if (PeopleHas(a, "FAX")) return PeopleHas(a, "HOME") ? "homefax" : "workfax";
        if (PeopleHas(a, "CELL")) return "mobile";
        if (PeopleHas(a, "PAGER")) return "pager";
        if (PeopleHas(a, "MAIN")) return "main";
        if (PeopleHas(a, "WORK")) return "work";
        if (PeopleHas(a, "HOME")) return "home";
        return "other";
    }
    if (a.name == "URL") {
        if (PeopleHas(a, "HOME")) return "homepage";
        if (PeopleHas(a, "WORK")) return "work";
        // Empty rather than "other": ImportPerson looks for exactly this when it needs an untyped
        // page for the home page field.
        return std::string();
    }
    if (PeopleHas(a, "WORK")) return "work";
    if (PeopleHas(a, "HOME")) return "home";
    // A messaging address without a type counts as a home one, as most programs write them.
    for (const rPeopleMessaging& m : kPeopleMessaging)
        if (a.name == m.property) return "home";
    return "other";
}

// Keeps the order of the record. The pointers lead into the record behind mPerson and must not
// outlive it.
std::vector<const plat::PersonAttribute*> PersonImporter::Values(const std::string& property) const {
    std::vector<const plat::PersonAttribute*> out;
    for (const plat::PersonAttribute& a : mPerson->attributes)
        if (a.name == property) out.push_back(&a);
    return out;
}

const plat::PersonAttribute* PersonImporter::ExtractPrimaryValue(const std::string& property,
                                                                 const char* label) const {
    for (const plat::PersonAttribute* a : Values(property)) {
        if (!a->preferred) continue;
        // Only the first preferred value is considered: if its label differs, the answer is null.
        // A null label accepts any.
        if (label && LabelOf(*a) != label) return nullptr;
        return a;
    }
    return nullptr;
}

// The preferred value wins, then the first one with the label in record order. The label must not
// be null here, since it is compared with a std::string.
const plat::PersonAttribute* PersonImporter::ExtractValueForPropertyAndLabel(const std::string& property,
                                                                             const char* label) const {
    if (const plat::PersonAttribute* primary = ExtractPrimaryValue(property, label)) return primary;
    for (const plat::PersonAttribute* a : Values(property))
        if (LabelOf(*a) == label) return a;
    return nullptr;
}

void PersonImporter::Enter(UInt field, const std::string& text) {
    // Empty text leaves the field as it is instead of clearing it, so a missing value cannot wipe
    // one entered before.
    if (text.empty() || !mWrapper) return;
    cVPlnLRBf* buffer = mWrapper->GetLRBf(kResourcesFile);
    if (!buffer) return;
    cStr value;
    value.Str_Cpy(text);
    buffer->setValue(kResourcesFile, field, nullptr, &value, nullptr);
}

void PersonImporter::ExtractStringProperty(const std::string& property, size_t part, UInt field,
                                           std::string* copy) {
    // Emptied before the early return, so a caller that tests the copy sees an empty text when the
    // property is absent.
    if (copy) copy->clear();
    const std::vector<const plat::PersonAttribute*> values = Values(property);
    if (values.empty()) return;
    const std::string text = PeoplePart(*values.front(), part);
    if (copy) *copy = text;
    Enter(field, text);
}

void PersonImporter::ExtractStringPropertyWithLabel(const std::string& property, const char* label,
                                                    UInt field, std::string* copy) {
    if (copy) copy->clear();
    const plat::PersonAttribute* a = ExtractValueForPropertyAndLabel(property, label);
    if (!a) return;
    const std::string text = PeoplePart(*a, 0);
    if (copy) *copy = text;
    Enter(field, text);
}

// Each part has a fixed field, so a missing city leaves a gap and does not move the rest: with
// firstField 50, the postal code (part 5, i = 3) goes to 53 either way.
void PersonImporter::ExtractAddressWithLabel(const char* label, UInt firstField) {
    const plat::PersonAttribute* a = ExtractValueForPropertyAndLabel("ADR", label);
    if (!a) return;
    // Street, city, state, postal code, country: parts 2 to 6 of an ADR line.
    for (size_t i = 0; i < 5; ++i) Enter(UInt(firstField + i), PeoplePart(*a, i + 2));
}

Long PersonImporter::ExtractMultipleStringPropertiesWithLabel(const std::string& property, const char* label,
                                                              UInt first, UInt end) {
    // The range is empty once the messaging fields are used up and first has reached 146. Without
    // this check a primary value would be written past the end.
    if (first >= end) return 0;
    Long written = 0;
    UInt field = first;
    const plat::PersonAttribute* primary = ExtractPrimaryValue(property, label);
    if (primary) {
        Enter(field++, PeoplePart(*primary, 0));
        ++written;
    }
    for (const plat::PersonAttribute* a : Values(property)) {
        if (field >= end) break;
        // The primary value is already in the first field. Comparing addresses is enough, because
        // both lookups point into the same record.
        if (a == primary || (label && LabelOf(*a) != label)) continue;
        Enter(field++, PeoplePart(*a, 0));
        ++written;
    }
    return written;
}

void PersonImporter::ExtractPhoto() {
    const std::vector<const plat::PersonAttribute*> photos = Values("PHOTO");
    if (photos.empty() || !mWrapper) return;
    const plat::PersonAttribute& photo = *photos.front();
    // Picture data carried in the record itself is used first; the address is looked at only when
    // there is none.
    std::vector<uint8_t> bytes = photo.data;
    if (bytes.empty()) {
        // A picture by address only from the address book's own photo folder, never from the
        // network or another place of the disk.
        std::string uri = PeoplePart(photo, 0);
        if (uri.rfind("file://", 0) != 0) return;
        plat::IDesktopServices* desktop = plat::DesktopServices_Get();
        const std::string folder = desktop ? desktop->PhotoFolder() : std::string();
        if (folder.empty()) return;
        std::error_code ec;
        const std::filesystem::path file = std::filesystem::weakly_canonical(uri.substr(7), ec);
        const std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
        if (ec) return;
        // The added slash keeps out neighbours with the same beginning: for the folder
        // "/home/u/photos", the file "/home/u/photos-old/a.jpg" does not match "/home/u/photos/".
        const std::string f = file.string(), b = base.string() + "/";
        if (f.compare(0, b.size(), b) != 0 || !std::filesystem::is_regular_file(file, ec)) return;
        const auto size = std::filesystem::file_size(file, ec);
        if (ec || size > uintmax_t(kMaxPhotoBytes)) return;
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Checked again because data embedded in the record has not been through the file size test
    // above.
    if (bytes.empty() || bytes.size() > size_t(kMaxPhotoBytes)) return;
    cVPlnLRBf* buffer = mWrapper->GetLRBf(kResourcesFile);
    if (!buffer) return;
    auto image = RetainPointer<cLegacyImage>::Adopt(new cLegacyImage(bytes.data(), ULong(bytes.size())));
    cObj* slot = image.get();
    // The buffer takes over the reference.
    buffer->setValue(kResourcesFile, 70, ObjRef_Value(&slot), nullptr);
    // Comes after setValue: until then the local pointer owns the image, and afterwards it must
    // let go, or the reference that the buffer now holds would be dropped at the end of this
    // method.
    image.release();
}

Long PersonImporter::ImportPerson(const plat::PersonRecord& person) {
    auto* resources = dynamic_cast<cVPlnSRpt*>(mDocument.VPlnDB_RsrcViewModel());
    // A string literal is thrown, not a std::exception, so only a catch (...) such as the one in
    // CreateResourcesFromAddressBook stops it.
    if (!resources) throw "PersonImporter::ImportPerson: no resource view model";
    plat::PersonRecord normalized;
    normalized.attributes = PeopleNormalized(person);
    mPerson = &normalized;
    Long id = 0;
    // Remembered so that the end of the method can tell whether the table has grown.
    const Long lines = resources->SRpt_RecDisTbl_NumLines();
    {
        LRBfWrapper wrapper(resources, kResourcesFile);
        mWrapper = &wrapper;
        std::string organization, first, last, main;
        ExtractStringProperty("UID", 0, 12, nullptr);
        ExtractStringProperty("ORG", 0, 90, &organization);
        // N: family name, given name, additional names, prefixes, suffixes.
        ExtractStringProperty("N", 1, 80, &first);
        ExtractStringProperty("N", 0, 82, &last);
        // Needs the three copies taken above, so the ORG and N lines have to be extracted before
        // this one.
        Enter(2, PeopleIsCompany(person) ? organization : first + " " + last);
        ExtractStringProperty("X-PHONETIC-FIRST-NAME", 0, 81, nullptr);
        ExtractStringProperty("X-PHONETIC-LAST-NAME", 0, 83, nullptr);
        ExtractStringProperty("N", 2, 84, nullptr);
        ExtractStringProperty("X-PHONETIC-MIDDLE-NAME", 0, 85, nullptr);
        ExtractStringProperty("N", 3, 86, nullptr);
        ExtractStringProperty("N", 4, 87, nullptr);
        ExtractStringProperty("NICKNAME", 0, 89, nullptr);
        ExtractStringProperty("TITLE", 0, 91, nullptr);
        ExtractStringProperty("ORG", 1, 92, nullptr);
        ExtractStringProperty("X-EVOLUTION-MANAGER", 0, 94, nullptr);
        ExtractStringProperty("X-EVOLUTION-ASSISTANT", 0, 95, nullptr);
        ExtractAddressWithLabel("work", 50);
        ExtractAddressWithLabel("home", 55);
        ExtractStringPropertyWithLabel("TEL", "main", 100, &main);
        // Without a main number, the preferred one of any label fills field 100. A preferred work
        // number then appears twice, in 100 and again in 101.
        if (main.empty())
            if (const plat::PersonAttribute* primary = ExtractPrimaryValue("TEL", nullptr))
                Enter(100, PeoplePart(*primary, 0));
        // The end is exclusive and leaves room for the fax or pager number entered below: work
        // takes 101 and 102 with its fax in 103, home 104 and 105 with its fax in 106, mobile 107
        // and 108 with the pager in 109.
        ExtractMultipleStringPropertiesWithLabel("TEL", "work", 101, 103);
        ExtractMultipleStringPropertiesWithLabel("TEL", "home", 104, 106);
        ExtractMultipleStringPropertiesWithLabel("TEL", "mobile", 107, 109);
        ExtractStringPropertyWithLabel("TEL", "workfax", 103, nullptr);
        ExtractStringPropertyWithLabel("TEL", "homefax", 106, nullptr);
        ExtractStringPropertyWithLabel("TEL", "pager", 109, nullptr);
        ExtractMultipleStringPropertiesWithLabel("EMAIL", nullptr, 120, 126);
        // The next free field, shared by all services. Two AIM addresses take 140 and 141, and the
        // next service found starts at 142; after 145 the rest is left out.
        UInt messaging = 140;
        for (const rPeopleMessaging& m : kPeopleMessaging)
            for (const char* label : {"work", "home"})
                messaging = UInt(messaging +
                                 ExtractMultipleStringPropertiesWithLabel(m.property, label, messaging, 146));
        std::string homePage;
        ExtractStringPropertyWithLabel("URL", "homepage", 161, &homePage);
        // Falls back to the first URL that has neither HOME nor WORK; a work page is never used as
        // the home page.
        if (homePage.empty())
            for (const plat::PersonAttribute* a : Values("URL"))
                if (LabelOf(*a).empty()) {
                    Enter(161, PeoplePart(*a, 0));
                    break;
                }
        ExtractStringPropertyWithLabel("URL", "work", 160, nullptr);
        ExtractStringProperty("NOTE", 0, 170, nullptr);
        ExtractPhoto();
        // Done after all fields are filled. Field 1 is read as the id only when enter() succeeds;
        // otherwise id stays 0 for the check below.
        cVPlnLRBf* buffer = wrapper.GetLRBf(kResourcesFile);
        if (buffer && buffer->enter()) id = buffer->getLong(kResourcesFile, 1);
        mWrapper = nullptr;
    }
    mPerson = nullptr;
    // If the buffer gave no id but the table has more lines than before, the record on the last
    // line is taken as the new resource. With no added line, the result stays 0 or below and the
    // caller stops.
    if (id <= 0 && resources->SRpt_RecDisTbl_NumLines() > lines)
        id = resources->SRpt_RecDisTbl_RecID(resources->SRpt_RecDisTbl_NumLines());
    return id;
}

}  // namespace ZOV
