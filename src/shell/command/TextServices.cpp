#include "shell/command/TextServices.h"

#include <algorithm>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "database/hyperlink/IHyperlinkHost.h"
#include "database/hyperlink/cURLObj.h"
#include "document/cVPlnDB.h"
#include "shell/command/IShellDialogsHost.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

constexpr UInt kCR = 13;
constexpr UInt kLF = 10;

bool IsBlank(UInt c) { return c == ' ' || c == '\t'; }

// The line without the blanks around it: an address never begins or ends with one.
cStr Trimmed(const cStr& line) {
    Long first = 0, last = line.Str_Length();
    while (first < last && IsBlank(line.Str_Chr_At_Pos(first))) ++first;
    while (last > first && IsBlank(line.Str_Chr_At_Pos(last - 1))) --last;
    cStr out;
    out.Str_Cpy(&line, first, last - first);
    return out;
}

}  // namespace

bool CurTE_Text_Valid_URL(cStr* out, Long* position) {
    if (!CurTE) return false;
    Int start = 0, end = 0;
    CurTE->TE_Get_Sel(&start, &end);
    if (end <= start) return false;
    if (!out) return true;
    if (!position) return false;
    if (*position < 0) *position = 0;
    cStr text;
    CurTE->TE_Cpy_String(text);
    const Long stop = std::min<Long>(end, text.Str_Length());
    const Long from = Long(start) + *position;
    if (from >= stop) return false;
    Long at = from;
    while (at < stop) {
        const UInt c = text.Str_Chr_At_Pos(at);
        if (c == kCR || c == kLF) break;
        ++at;
    }
    out->Str_Cpy(&text, from, at - from);
    if (at < stop) {
        // The line break is passed over too; a carriage return and a line feed are one break.
        Long next = at + 1;
        if (text.Str_Chr_At_Pos(at) == kCR && next < stop && text.Str_Chr_At_Pos(next) == kLF) ++next;
        *position = next - start;
    } else {
        *position = stop - start + 1;
    }
    return true;
}

bool CurTE_Text_Open_URL() {
    if (!CurEditUtil || !CurTE) return false;
    cVPlnSRE* front = cVPlnSRE::frontSRE(true);
    cVPlnDB* document = front ? front->utilDB() : nullptr;
    if (!document) return false;
    cStr path;
    HyperlinkHost().DocumentPaths(document, nullptr, &path);
    W_Bug("CurTE_Text_Open_URL - path = ", path);
    // The lines are read before any is opened: a question about one may change the edit.
    std::vector<cStr> addresses;
    Long position = 0;
    for (cStr line; CurTE_Text_Valid_URL(&line, &position);) {
        cStr address = Trimmed(line);
        // An empty line is no address: opening it would ask for one.
        if (!address.Str_Empty()) addresses.push_back(address);
    }
    for (cStr& address : addresses) cURLObj::URLObj_QuickLaunch(&address, true, document);
    return true;
}

void SHOW_TEXT_ATTR() {
    cUtil* front = cVPlnSRE::frontSRE(true);
    if (!front) front = cSREPrintPreview::frontSREPrintPreview(true);
    if (!front || !ENT_CUR_Util_SEL()) return;
    ShellDialogs().ShowTextAttributes();
}

bool TEXT_ATTR_Has_Target() {
    return cVPlnSRE::frontSRE(true) != nullptr || cSREPrintPreview::frontSREPrintPreview(true) != nullptr;
}
