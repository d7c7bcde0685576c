/*
 * Converts between the text of the Resources column and a list of assignments. Reading splits the
 * text at commas, then takes each piece apart into a name and the optional bracket content;
 * writing joins the entries again in list order. Contour names are compared in lower case, so
 * reading ignores the case the user typed. Diff works on two parsed lists and finds the
 * assignments an edit took away.
 */
#include "document/field/ResourceNameFieldParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>

#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "engine/work/WorkContour.h"

namespace {

std::wstring Trimmed(const std::wstring& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::iswspace(wint_t(s[a]))) ++a;
    while (b > a && std::iswspace(wint_t(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::wstring ResourceNameFieldParserLower(std::wstring s) {
    for (auto& c : s) c = wchar_t(std::towlower(wint_t(c)));
    return s;
}

std::wstring ContourName(Long type, bool shortName) {
    cStr name;
    if (shortName)
        WorkContour::getWorkContourShortString(type, name);
    else
        WorkContour::getWorkContourString(type, name);
    std::wstring out;
    name.Str_Get(out);
    return out;
}

// The integer that C's %ld reads at the start of the text (leading blanks and a sign allowed);
// 0 when there is none.
long LeadingLong(const std::wstring& text) {
    // A character outside ASCII becomes a question mark, which ends the number for strtol instead
    // of being misread as a digit.
    std::string narrow;
    for (wchar_t c : text) narrow.push_back(c < 128 ? char(c) : '?');
    return std::strtol(narrow.c_str(), nullptr, 10);
}

}  // namespace

bool compareWorkContourStringToEnum(const std::wstring& text, Long type) {
    return text == ResourceNameFieldParserLower(ContourName(type, false)) ||
           text == ResourceNameFieldParserLower(ContourName(type, true));
}

// Tries the types in ascending order, so a name shared by two types yields the lower one.
Long getWorkContourType(const std::wstring& text) {
    for (Long type = kFlatContour; type <= kCustomContour; ++type)
        if (compareWorkContourStringToEnum(text, type)) return type;
    return 0;
}

// Only settings that differ from the defaults are written: effort 0.5 gives "Bob[50%]", another
// contour alone gives its name in the brackets, and both give "[50% " followed by the name. Full
// effort with the default contour leaves the bare name.
void ResourceNameFieldParser::Stringenize(const ResourceInfoList& list, std::wstring& text) {
    text.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const ResourceInfo& r = list[i];
        if (i > 0) text += L", ";
        text += r.name;
        const bool otherContour = r.workContour != ResourceInfo::s_defaultWorkContour;
        if (r.percentEffort != ResourceInfo::s_defaultPercentEffort) {
            // An infinite or NaN effort has no integer form, so the whole text is given up, not
            // just this entry.
            if (!std::isfinite(r.percentEffort)) {
                text.clear();
                return;
            }
            // Ties to even, as the default rounding mode does.
            text += L"[" + std::to_wstring(static_cast<long long>(std::nearbyint(r.percentEffort * 100.0))) +
                    L"%";
            text += otherContour ? L" " : L"]";
        } else if (otherContour) {
            text += L"[";
        }
        if (otherContour) {
            const std::wstring name = ContourName(r.workContour, false);
            // Without a name the contour could not be read back, so this too empties the whole
            // text.
            if (name.empty()) {
                text.clear();
                return;
            }
            text += name + L"]";
        }
    }
}

void ResourceNameFieldParser::Stringenize(const ResourceInfoList& list, cStr& text) {
    std::wstring s;
    Stringenize(list, s);
    text.Str_Cpy(s);
}

std::vector<std::wstring> ResourceNameFieldParser::splitResources(const std::wstring& text) {
    std::vector<std::wstring> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(L',', start);
        // The end of the text serves as a last comma; start then becomes size + 1 and ends the
        // loop. "A,,B" yields "A" and "B".
        if (comma == std::wstring::npos) comma = text.size();
        if (comma > start) pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return pieces;
}

// Only a missing name makes a piece fail. Bracket content that cannot be understood leaves the
// defaults in place, and a missing closing bracket is tolerated.
bool ResourceNameFieldParser::parseResources(const std::wstring& piece, ResourceInfo& info) {
    info = ResourceInfo{};
    const size_t open = piece.find(L'[');
    info.name = Trimmed(piece.substr(0, open));
    if (info.name.empty()) return false;
    if (open == std::wstring::npos) return true;
    const std::wstring rest = Trimmed(piece.substr(open + 1));
    if (rest.empty()) return true;

    // The number ends at the percent sign, else at the closing bracket, else at the end, so
    // "Bob[50]" reads as 50 percent as well.
    const size_t percent = rest.find(L'%');
    size_t numberEnd = percent;
    if (numberEnd == std::wstring::npos) numberEnd = rest.find(L']');
    if (numberEnd == std::wstring::npos) numberEnd = rest.size();
    const std::wstring number = rest.substr(0, numberEnd);

    std::wstring contour;
    size_t after = numberEnd;
    while (after < rest.size() && rest[after] == L'%') ++after;
    if (percent != std::wstring::npos) {
        const size_t close = rest.find(L']', after);
        contour =
            Trimmed(rest.substr(after, close == std::wstring::npos ? std::wstring::npos : close - after));
    }
    // With nothing after a percent sign, the text in the number's place may itself be a contour
    // name, as in a bracket holding only the contour.
    const bool fromNumber = contour.empty();
    std::wstring candidate = ResourceNameFieldParserLower(fromNumber ? number : contour);
    if (const size_t close = candidate.find(L']'); close != std::wstring::npos) candidate.resize(close);
    if (const Long type = getWorkContourType(candidate); type != 0) {
        info.workContour = type;
        // The text was a contour name and not a number, so the effort keeps its default.
        if (fromNumber) return true;
    }
    // LeadingLong gives 0 both for a typed zero and for no number; the numeric test below tells
    // them apart, so that only the former sets the effort to 0.0.
    const long n = LeadingLong(number);
    if (n != 0)
        info.percentEffort = Double(n) / 100.0;
    else if (XML::StringUtilities::IsNumeric(Trimmed(number)))
        info.percentEffort = 0.0;
    return true;
}

void ResourceNameFieldParser::Tokenize(const std::wstring& text, ResourceInfoList& list) {
    list.clear();
    for (const std::wstring& piece : splitResources(text)) {
        ResourceInfo info;
        if (parseResources(piece, info)) list.push_back(info);
    }
}

void ResourceNameFieldParser::Tokenize(const cStr& text, ResourceInfoList& list) {
    std::wstring s;
    text.Str_Get(s);
    Tokenize(s, list);
}

void ResourceNameFieldParser::Diff(ResourceInfoList& newList, ResourceInfoList& oldList,
                                   ResourceInfoList& removed) {
    // The binary search needs newList sorted by the same functor. Only names are compared, so an
    // entry whose percent or contour changed does not count as removed. The caller's lists stay in
    // the new order.
    removed.clear();
    std::stable_sort(newList.begin(), newList.end(), ResourceInfoSortFunctor());
    std::stable_sort(oldList.begin(), oldList.end(), ResourceInfoSortFunctor());
    for (const ResourceInfo& old : oldList) {
        const bool kept = std::binary_search(newList.begin(), newList.end(), old, ResourceInfoSortFunctor());
        if (!kept) removed.push_back(old);
    }
}

bool ResourceNameFieldParser::IsValidResourceName(const std::wstring& name) {
    return name.find_first_of(L",[]") == std::wstring::npos;
}
