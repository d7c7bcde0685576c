// The text of the Resources column, such as "Anna, Bob[50%]": per assignment the resource's
// name, optionally followed in brackets by its percent of effort, its work contour's name or
// both (percent first). Reading, writing and the difference that applying an edit needs; no
// state of its own.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"

class cStr;

class ResourceNameFieldParser {
public:
    struct ResourceInfo {
        static constexpr Long s_defaultWorkContour = 1;
        static constexpr Double s_defaultPercentEffort = 1.0;

        std::wstring name;
        Long workContour = s_defaultWorkContour;
        Double percentEffort = s_defaultPercentEffort;

        bool operator==(const ResourceInfo& o) const {
            return name == o.name && workContour == o.workContour && percentEffort == o.percentEffort;
        }
    };
    using ResourceInfoList = std::vector<ResourceInfo>;

    // Name ascending by character code.
    struct ResourceInfoSortFunctor {
        bool operator()(const ResourceInfo& a, const ResourceInfo& b) const { return a.name < b.name; }
    };

    // Writes list as text, in list order; the empty text when writing fails.
    static void Stringenize(const ResourceInfoList& list, cStr& text);
    static void Stringenize(const ResourceInfoList& list, std::wstring& text);
    // Empties list and fills it with the entries of text, in text order; pieces without a name
    // are dropped. On failure the list is left empty.
    static void Tokenize(const cStr& text, ResourceInfoList& list);
    static void Tokenize(const std::wstring& text, ResourceInfoList& list);
    // The pieces of text between commas, empty pieces skipped.
    static std::vector<std::wstring> splitResources(const std::wstring& text);
    // Reads one piece; false when it names no resource.
    static bool parseResources(const std::wstring& piece, ResourceInfo& info);
    // Sorts both lists; removed gets every old entry whose name is not in the new list.
    static void Diff(ResourceInfoList& newList, ResourceInfoList& oldList, ResourceInfoList& removed);

    // The characters that delimit the column's text. A resource name holding one of them could
    // not be read back as one resource, so names are refused when they hold one.
    static bool IsValidResourceName(const std::wstring& name);
};

// The contour type 1 to 9 whose long or short name, in lower case, equals text (already in
// lower case); 0 when none.
Long getWorkContourType(const std::wstring& text);
bool compareWorkContourStringToEnum(const std::wstring& text, Long type);
