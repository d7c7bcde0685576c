#include "graphics/text/FontFamilies.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "core/xml/XMLStringUtilities.h"

namespace ZOV {

namespace {

using XML::StringUtilities::ToLower;

// One row of the fixed table. The name is what callers see and look up, while the families decide
// what is drawn. The list must not be empty, since Resolve reads its front.
struct ClassicFont {
    Int number;
    const char* name;
    // Families that stand in for it, in order of preference; the last is fontconfig's generic one.
    std::vector<const char*> families;
};

const std::vector<ClassicFont>& ClassicFonts() {
    static const std::vector<ClassicFont> fonts = {
        {2, "New York", {"New York", "Nimbus Roman", "DejaVu Serif", "serif"}},
        {3, "Geneva", {"Geneva", "Nimbus Sans", "DejaVu Sans", "sans-serif"}},
        {4, "Monaco", {"Monaco", "DejaVu Sans Mono", "Nimbus Mono PS", "monospace"}},
        {16, "Palatino", {"Palatino", "P052", "DejaVu Serif", "serif"}},
        {20, "Times", {"Times", "Nimbus Roman", "DejaVu Serif", "serif"}},
        {21, "Helvetica", {"Helvetica", "Nimbus Sans", "DejaVu Sans", "sans-serif"}},
        {22, "Courier", {"Courier", "Nimbus Mono PS", "DejaVu Sans Mono", "monospace"}},
        {23, "Symbol", {"Symbol", "Standard Symbols PS", "DejaVu Sans", "sans-serif"}},
    };
    return fonts;
}

// True when fontconfig holds a font of exactly this family.
bool HasFamily(const char* family) {
    // Listing applies no substitution, so an alias such as "serif" counts only if an installed
    // font really bears that name.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    const bool found = set && set->nfont > 0;
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

// The family of the font fontconfig would choose for the name, or the name itself.
std::string MatchedFamily(const char* family) {
    std::string result = family;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    // FcFontMatch expects a pattern that has been through both substitutions: the configured
    // aliases first, then the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &status)) {
        // The string belongs to the match, so it is copied into the result before the match is
        // destroyed.
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
            result = reinterpret_cast<const char*>(name);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
}

std::string Resolve(const ClassicFont& font) {
    for (const char* family : font.families)
        if (HasFamily(family)) return family;
    // With none of the families listed, fontconfig picks the nearest to the first one, so its
    // aliases for the classic name still apply.
    return MatchedFamily(font.families.front());
}

// Main thread only, like all drawing.
std::map<Int, std::string>& Resolved() {
    static std::map<Int, std::string> resolved;
    return resolved;
}
// A family's position gives its number, so entries may only be appended: removing or reordering
// one would change the font of numbers already handed out.
std::vector<std::string>& Assigned() {
    static std::vector<std::string> assigned;
    return assigned;
}

}  // namespace

std::string FontFamilyForNumber(Int fontNumber) {
    auto& resolved = Resolved();
    if (auto it = resolved.find(fontNumber); it != resolved.end()) return it->second;
    std::string family = kApplicationFontFamily;
    const auto& assigned = Assigned();
    if (fontNumber >= kFirstAssignedFontNumber &&
        size_t(fontNumber - kFirstAssignedFontNumber) < assigned.size()) {
        family = assigned[size_t(fontNumber - kFirstAssignedFontNumber)];
    } else {
        // The loop runs on after a hit, so numbers in the table need to be unique.
        for (const ClassicFont& font : ClassicFonts())
            if (font.number == fontNumber) family = Resolve(font);
    }
    resolved[fontNumber] = family;
    return family;
}

std::string FontNameForNumber(Int fontNumber) {
    for (const ClassicFont& font : ClassicFonts())
        if (font.number == fontNumber) return font.name;
    return FontFamilyForNumber(fontNumber);
}

Int FontNumberForFamily(const std::string& family) {
    if (family.empty()) return NilI;
    const std::string key = ToLower(family);
    if (key == ToLower(kApplicationFontFamily)) return kApplicationFontNumber;
    for (const ClassicFont& font : ClassicFonts())
        if (key == ToLower(font.name)) return font.number;
    auto& assigned = Assigned();
    for (size_t i = 0; i < assigned.size(); ++i)
        if (ToLower(assigned[i]) == key) return Int(kFirstAssignedFontNumber + Int(i));
    // The highest number handed out is MaxI - 1; once the range is full, new families share the
    // application font's number.
    if (assigned.size() >= size_t(MaxI - kFirstAssignedFontNumber)) return kApplicationFontNumber;
    assigned.push_back(family);
    return Int(kFirstAssignedFontNumber + Int(assigned.size() - 1));
}

Int InstalledFontNumberForFamily(const std::string& family) {
    if (family.empty()) return NilI;
    const std::string key = ToLower(family);
    if (key == ToLower(kApplicationFontFamily)) return kApplicationFontNumber;
    for (const ClassicFont& font : ClassicFonts())
        if (key == ToLower(font.name)) return font.number;
    return HasFamily(family.c_str()) ? FontNumberForFamily(family) : NilI;
}

std::vector<std::string> InstalledFontFamilies() {
    std::vector<std::string> families;
    // An empty pattern matches every font.
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    std::set<std::string> seen;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* name = nullptr;
        // The first family name is the font's own; later ones are other languages' names.
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch || !name) continue;
        const std::string family = reinterpret_cast<const char*>(name);
        // Styles of one family, or spellings differing only in case, give one entry, in the
        // spelling met first.
        if (!family.empty() && seen.insert(ToLower(family)).second) families.push_back(family);
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::sort(families.begin(), families.end(), [](const std::string& a, const std::string& b) {
        const std::string la = ToLower(a), lb = ToLower(b);
        return la != lb ? la < lb : a < b;
    });
    return families;
}

}  // namespace ZOV
