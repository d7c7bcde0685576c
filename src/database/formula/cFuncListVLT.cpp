/*
 * Keeps formula functions as packed 14-byte lines in the inherited table and turns them into
 * display text. Lines are numbered from 1 and read back through FuncListVLT_Line, which subsets,
 * sorting and text lookup share. A line holds only where its text comes from, so sorting and
 * selection load the pattern first.
 */
#include "database/formula/cFuncListVLT.h"

#include <cstring>
#include <utility>
#include <vector>

#include "core/text/cStr.h"

namespace {
constexpr Int kFuncListVLTLine = 14;

void Store(char* p, const rFuncListTL& l) {
    // The order must match the one in which FuncListVLT_Line rebuilds the record.
    const Int fields[7] = {l.key, l.nameSource, l.nameList, l.helpSource, l.helpList, l.index, l.selection};
    std::memcpy(p, fields, sizeof fields);
}
}  // namespace

cFuncListVLT::cFuncListVLT() : cVLT(kFuncListVLTLine) {}

cObj* cFuncListVLT::NewSameClassObject() const { return new cFuncListVLT; }

void cFuncListVLT::FuncListVLT_Append(const rFuncListTL& line) {
    char p[kFuncListVLTLine];
    Store(p, line);
    Ins_LDataPtr(0, p);
}

rFuncListTL cFuncListVLT::FuncListVLT_Line(Long n) const {
    rFuncListTL l;
    const char* p = Line_Ptr(n);
    // A line without data reads as all zeros, so its key is 0.
    if (!p) return l;
    Int f[7];
    std::memcpy(f, p, sizeof f);
    l = rFuncListTL{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
    return l;
}

cFuncListVLT* cFuncListVLT::FuncListVLT_Create_Subset(Int key) const {
    auto* subset = new cFuncListVLT;
    for (Long i = 1; i <= mNumLines; ++i)
        if (FuncListVLT_Line(i).key == key) subset->Ins_LDataPtr(0, L_Ptr(i));
    return subset;
}

void cFuncListVLT::FuncListVLT_Sort_By_Name() {
    std::vector<std::pair<Long, cStr>> work;
    for (Long i = 1; i <= mNumLines; ++i) {
        cStr text;
        if (FuncListVLT_Get_FuncStr(i, &text) == 0) continue;
        // Insertion sort: only a result of 1 stops the walk, so a text goes in behind its equals.
        auto at = work.begin();
        while (at != work.end() && at->second.Str_Cmp(&text) != 1) ++at;
        work.insert(at, std::make_pair(i, text));
    }
    if (work.empty()) {
        Set_NumLines(0);
        return;
    }
    // The sorted lines are gathered in a separate buffer because L_Ptr still points into the table
    // being replaced.
    std::vector<char> lines(size_t(work.size()) * kFuncListVLTLine);
    for (size_t k = 0; k < work.size(); ++k)
        std::memcpy(lines.data() + k * kFuncListVLTLine, L_Ptr(work[k].first), kFuncListVLTLine);
    Set_LinesHdl_Data(lines.data(), 0, Long(lines.size()));
}

Int cFuncListVLT::FuncListVLT_Get_FuncStr(Long n, cStr* text) const {
    const rFuncListTL l = FuncListVLT_Line(n);
    if (!text) return l.key;
    if (l.nameSource == kFuncListSource_XML)
        text->Str_Get_From_XML_StringCollection(l.nameList, l.index, cStr::kXMLStrings);
    else
        text->Str_Get_From_Res(l.nameSource, l.nameList, l.index);
    return l.key;
}

Int cFuncListVLT::FuncListVLT_Get_FuncStr(Long n, cStr* text, bool* hasSelection, Long* selStart,
                                          Long* selLength) const {
    cStr pattern;
    const Int key = FuncListVLT_Get_FuncStr(n, &pattern);
    if (text) text->Str_Cpy(&pattern);
    const Int kind = FuncListVLT_Line(n).selection;
    bool has = false;
    Long start = 0, length = 0;
    if ((kind == FuncSel_FirstArg || kind == FuncSel_AllArgs) && !pattern.Str_Empty()) {
        has = true;
        // For "IF(a,b)" the parenthesis is at 2, so start is 3. The first argument ends at the
        // comma at 4, length 1; the whole list ends at the parenthesis at 6, length 3.
        const Long open = pattern.Str_Chr('(');
        start = open + 1;
        const UInt closer = kind == FuncSel_AllArgs ? ')' : ',';
        Long end = start;
        while (end < pattern.Str_Length() && pattern.Str_Chr_At_Pos(end) != closer) ++end;
        length = end - start;
    }
    if (hasSelection) *hasSelection = has;
    if (selStart) *selStart = start;
    if (selLength) *selLength = length;
    return key;
}

void cFuncListVLT::FuncListVLT_Get_FuncHelpStr(Long n, cStr* text) const {
    if (!text) return;
    const rFuncListTL l = FuncListVLT_Line(n);
    // nameSource decides here too: an XML line takes its help from the name's own list and index,
    // while helpSource and helpList count only for resources.
    if (l.nameSource == kFuncListSource_XML)
        text->Str_Get_From_XML_StringCollection(l.nameList, l.index, cStr::kXMLTooltips);
    else
        text->Str_Get_From_Res(l.helpSource, l.helpList, l.index);
}
