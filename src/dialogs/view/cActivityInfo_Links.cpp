// The activity form's link services: the current bar's predecessors and successors read from the
// two link tables, shown as cell texts, and changed through the schedule view, which keeps both
// tables of every link in step and recalculates.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <set>

#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/field/cTableFld.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "engine/links/rLink.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/alert/cQwikBox.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceManager.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The string layout that ShowLinkMessage reads from when the form itself has no text for a message
// number.
constexpr Long kLinksLayoutID = 3350;
constexpr UInt kLinksBarIDField = 17;
constexpr UInt kLinksBarBitsField = 25;
constexpr UInt kLinksActivityNameField = 2;
constexpr UInt kLinksActivityVisItems = 4;
constexpr Long kLinksLinkTypeNames = 666;
constexpr Long kLinksRowCollection = 508;
// Every lag stored is a whole number of minutes in 32 bits; NilL is the one value left out.
constexpr Double kLinksLargestLag = 2147483647.0;

std::wstring LinksTrimmed(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return {};
    const size_t last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

// A whole decimal number of at most 64 bits; false for anything else (an empty text included).
bool LinksWholeNumber(const std::wstring& text, long long& out) {
    const std::wstring t = LinksTrimmed(text);
    if (t.empty()) return false;
    wchar_t* end = nullptr;
    // wcstoll sets errno on overflow but does not reset it on success, so an old error would make
    // a good number fail. The end test then demands that the whole text was read: "12" passes and
    // "12a" does not.
    errno = 0;
    out = std::wcstoll(t.c_str(), &end, 10);
    return errno == 0 && end && *end == 0;
}

// The activity's name up to its first line break.
std::wstring LinksFirstLine(const std::wstring& text) {
    const size_t at = text.find_first_of(L"\r\n");
    return at == std::wstring::npos ? text : text.substr(0, at);
}

std::wstring LinksText(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

std::wstring LinksCollectionText(Long collection, Long index) {
    std::wstring out;
    cStr().Str_Get_From_XML_StringCollection(out, collection, index, cStr::kXMLStrings);
    return out;
}

}  // namespace

// ---- Reading the tables ----

Long cActivityInfo::GetPredLinkCount() const {
    if (!mDB || mBarID == 0) return 0;
    PredecessorsTable table;
    mDB->getPredecessorsTable(mBarID, table);
    Long count = 0;
    for (Long i = 1; i <= table.mNumLines; ++i)
        if (table.Line(i).file == kBarsFile) ++count;
    return count;
}

// Successor lines are all counted, without a test of the file, so a position in the list is also
// the line number in the table. GetSuccLinkTLs relies on this.
Long cActivityInfo::GetSuccLinkCount() const {
    if (!mDB || mBarID == 0) return 0;
    SuccessorsTable table;
    mDB->getSuccessorsTable(mBarID, table);
    return table.mNumLines;
}

// A predecessor line names the other bar, but the full link line used for type, lag and duration
// is kept in that bar's successors table. The method finds the line at pos first and then searches
// the other table for the one that points back to the current bar. Both results start out as nil
// and stay so when nothing is found.
void cActivityInfo::GetPredLinkTLs(Long pos, rLinkFromTL& from, rSuccLinkTL& succ) const {
    from = rLinkFromTL();
    succ = rSuccLinkTL();
    from.file = NilUI;
    succ.bar = NilUI;
    if (!mDB || mBarID == 0 || pos < 1) return;
    PredecessorsTable preds;
    mDB->getPredecessorsTable(mBarID, preds);
    Long seen = 0;
    for (Long i = 1; i <= preds.mNumLines; ++i) {
        // The count rises only for bar lines, because the file test comes first and cuts the
        // expression short. With a picture, bar 7 and bar 9 in the table, pos 2 passes the
        // picture, counts 1 at bar 7 and stops at bar 9.
        const rPredLinkTL line = preds.Line(i);
        // Text blocks and pictures hang on a bar by a leader, which is no link.
        if (line.file != kBarsFile || ++seen != pos) continue;
        SuccessorsTable succs;
        mDB->getSuccessorsTable(line.id, succs);
        for (Long j = 1; j <= succs.mNumLines; ++j) {
            const rSuccLinkTL s = succs.Line(j);
            if (s.bar != mBarID) continue;
            from.file = kBarsFile;
            from.id = line.id;
            from.link = line.link;
            succ = s;
            return;
        }
        return;
    }
}

void cActivityInfo::GetSuccLinkTLs(Long pos, rSuccLinkTL& succ) const {
    succ = rSuccLinkTL();
    succ.bar = NilUI;
    if (!mDB || mBarID == 0) return;
    SuccessorsTable table;
    mDB->getSuccessorsTable(mBarID, table);
    if (pos < 1 || pos > table.mNumLines) return;
    succ = table.Line(pos);
}

UInt cActivityInfo::LinkedBar(LinkType type, Long pos) const {
    if (type == kPredecessors) {
        rLinkFromTL from;
        rSuccLinkTL succ;
        GetPredLinkTLs(pos, from, succ);
        return from.file == kBarsFile ? from.id : 0;
    }
    rSuccLinkTL succ;
    GetSuccLinkTLs(pos, succ);
    return succ.bar;
}

// ---- Cell texts ----

std::wstring cActivityInfo::LinkString(UInt linked, const rSuccLinkTL& line, LinkFieldID field) const {
    if (!mDB || linked == 0) return {};
    cStr out;
    switch (field) {
    case kLinkBarID:
        mDB->DB_Cpy_ValueStr(kBarsFile, kBarsFile, kLinksBarIDField, linked, nullptr, &out);
        return LinksText(out);
    case kLinkRowNumber: {
        UInt activity = 0;
        mDB->getBarActivityID(linked, activity);
        const Long row = activity ? mDB->getRowID(activity) : 0;
        // A linked bar whose activity has no row at present shows a fixed text instead of a
        // number.
        if (row == 0 || row == NilL) return LinksCollectionText(kLinksRowCollection, 7);
        return std::to_wstring(row);
    }
    case kLinkTypeField:
        // One formatting call serves three columns: part 1 is the type, 2 the lag and 3 the
        // duration. All three need the successor line, which is why GetPredLinkString fetches it
        // too.
        mDB->VPlnDB_Str_From_SuccTL(&out, line, 1);
        return LinksText(out);
    case kLinkLag:
        mDB->VPlnDB_Str_From_SuccTL(&out, line, 2);
        return LinksText(out);
    case kLinkDuration:
        mDB->VPlnDB_Str_From_SuccTL(&out, line, 3);
        return LinksText(out);
    }
    return {};
}

std::wstring cActivityInfo::GetPredLinkString(Long pos, LinkFieldID field) const {
    rLinkFromTL from;
    rSuccLinkTL succ;
    GetPredLinkTLs(pos, from, succ);
    return LinkString(from.file == kBarsFile ? from.id : 0, succ, field);
}

std::wstring cActivityInfo::GetSuccLinkString(Long pos, LinkFieldID field) const {
    rSuccLinkTL succ;
    GetSuccLinkTLs(pos, succ);
    return LinkString(succ.bar, succ, field);
}

// ---- Edits by cell text ----

void cActivityInfo::SetLinkString(LinkType type, Long pos, LinkFieldID field,
                                  const std::wstring& text) const {
    // A link runs from the predecessor to the successor in both lists. With current bar 5, a
    // predecessor row for bar 3 gives from 3 and to 5, and a successor row for bar 8 gives from 5
    // and to 8. The edits below depend on this direction.
    UInt from = 0, to = 0;
    rLink link;
    if (type == kPredecessors) {
        rLinkFromTL pred;
        rSuccLinkTL succ;
        GetPredLinkTLs(pos, pred, succ);
        from = pred.file == kBarsFile ? pred.id : 0;
        to = mBarID;
        link = succ.link;
    } else {
        rSuccLinkTL succ;
        GetSuccLinkTLs(pos, succ);
        from = mBarID;
        to = succ.bar;
        link = succ.link;
    }
    switch (field) {
    case kLinkBarID: {
        // Bar ids are 32-bit numbers: the whole text is read, and a text that is no whole number
        // within them names no bar.
        long long value = 0;
        // The type of the argument selects the overload: ULong is a bar id and Long a row number.
        // An emptied cell is passed on as 0 for a bar id and as NilL for a row number, so dropping
        // a cast would change what the number means.
        if (LinksTrimmed(text).empty())
            MoveOrEnterLink(link, from, to, ULong(0), type);
        else if (!LinksWholeNumber(text, value) || value < 0 || value > 2147483647LL)
            ShowLinkMessage(4004);
        else
            MoveOrEnterLink(link, from, to, ULong(value), type);
        break;
    }
    case kLinkRowNumber: {
        long long value = 0;
        if (LinksTrimmed(text).empty())
            MoveOrEnterLink(link, from, to, NilL, type);
        else if (!LinksWholeNumber(text, value) || value < 1 || value > 2147483647LL)
            ShowLinkMessage(4007);
        else
            MoveOrEnterLink(link, from, to, Long(value), type);
        break;
    }
    case kLinkTypeField: {
        cStr s;
        s.Str_Cpy(text);
        ChangeLinkSource(link, from, to, &s);
        break;
    }
    case kLinkLag: {
        const std::wstring t = LinksTrimmed(text);
        // NilD stands for no entry, and ChangeLinkLag returns on it without touching the link. A
        // lag of zero must be typed as 0 and cannot be had by emptying the cell.
        Double lag = NilD;
        if (!t.empty()) {
            // A text that is no number changes nothing, as an emptied cell does.
            cStr s;
            s.Str_Cpy(t);
            if (s.Str_IsDouble(true)) lag = s.Str_Get_Double();
        }
        ChangeLinkLag(link, from, to, lag);
        break;
    }
    case kLinkDuration:
        // The link duration follows from the bars' dates; the computed value shows again.
        break;
    }
    SetDirty();
    ValidateHelperParent();
}

void cActivityInfo::SetPredLinkString(Long pos, LinkFieldID field, const std::wstring& text) const {
    SetLinkString(kPredecessors, pos, field, text);
}

void cActivityInfo::SetSuccLinkString(Long pos, LinkFieldID field, const std::wstring& text) const {
    SetLinkString(kSuccessors, pos, field, text);
}

// ---- Moving and adding links ----

bool cActivityInfo::LinkedEitherWay(UInt a, UInt b) const {
    cVPlnSRpt* model = mSRE ? mSRE->VPlnSRpt() : nullptr;
    return model && (model->isLinked(a, b) || model->isLinked(b, a));
}

// The overload for a typed bar id. An id of 0 leaves newBar at 0, the sign for EnterLink that the
// cell was emptied; an id that no bar has ends in a message.
void cActivityInfo::MoveOrEnterLink(const rLink& link, UInt from, UInt to, ULong barID, LinkType type) const {
    if (!mDB) return;
    UInt newBar = 0;
    if (barID != 0) {
        const Long value = Long(barID);
        newBar = mDB->DB_Get_RecID(kBarsFile, kLinksBarIDField, rValue(&value, 0, Long(sizeof value)));
        if (newBar == 0 || newBar == NilUI) {
            ShowLinkMessage(4004);
            return;
        }
    }
    const UInt present = type == kSuccessors ? to : from;
    // Entering the bar already shown must stop here. EnterLink would find it linked with the
    // current bar and report that as an error.
    if (newBar == present) return;
    EnterLink(link, from, to, newBar, type);
}

void cActivityInfo::MoveOrEnterLink(const rLink& link, UInt from, UInt to, Long rowNumber,
                                    LinkType type) const {
    if (!mDB || !mSRE) return;
    const UInt present = type == kSuccessors ? to : from;
    // An activity can have several bars, and the search by row below takes its bar number 1.
    // Typing the row already shown would otherwise move a link from the activity's second bar to
    // its first.
    if (present != 0 && rowNumber != NilL) {
        UInt activity = 0;
        mDB->getBarActivityID(present, activity);
        if (activity && mDB->getRowID(activity) == rowNumber) return;
    }
    UInt newBar = 0;
    if (rowNumber == NilL) {
        if (present == 0) return;
    } else {
        // Rows are looked up through the schedule report, so a view with another kind of model
        // gives activity 0 and, like an unknown row, ends in message 4007.
        auto* model = dynamic_cast<cSchedSRpt*>(mSRE->VPlnSRpt());
        const UInt activity = model ? model->getActivityID(rowNumber) : 0;
        newBar = activity ? mDB->VPlnDB_Activity_VisBar_RecID(activity, 1) : 0;
        if (newBar == 0) {
            ShowLinkMessage(4007);
            return;
        }
        // Summary bars are refused here with a message of their own, before EnterLink can answer
        // with the general one for links that are not allowed.
        if (mDB->isSummaryBar(newBar)) {
            ShowLinkMessage(4010);
            return;
        }
    }
    EnterLink(link, from, to, newBar, type);
}

// All edits that change a link's other end meet here. The tests run from the most specific message
// to the most general: the bar linked to itself, then a pair already linked, then a link that is
// refused. A newBar of 0 passes the first two, since it names no bar to compare.
void cActivityInfo::EnterLink(const rLink& link, UInt from, UInt to, UInt newBar, LinkType type) const {
    if (newBar != 0 && newBar == mBarID) {
        ShowLinkMessage(4005);
        return;
    }
    if (newBar != 0 && LinkedEitherWay(mBarID, newBar)) {
        ShowLinkMessage(4006);
        return;
    }
    if (type == kSuccessors) {
        if (to != 0) {
            // The view refuses a new end that would close a loop of links.
            if (!mSRE->SchedSRE_Move_BarLink(from, to, newBar, link, NilI, 0) && newBar != 0)
                ShowLinkMessage(4008);
        } else if (newBar != 0)
            LinkBars(mBarID, newBar);
    } else if (from != 0 && newBar != 0) {
        // The predecessor end is replaced: the old link goes and the new bar takes its type and
        // lags. A new link the view would refuse (one that closes a loop, or ends at a summary
        // bar) is refused first, so the old one is never lost.
        cVPlnSRpt* model = mSRE->VPlnSRpt();
        if (!model->isValidLink(newBar, to) || mDB->isSummaryBar(newBar) || mDB->isSummaryBar(to)) {
            ShowLinkMessage(4008);
            return;
        }
        // The old link has to go before the new one is entered, so the validity test above is made
        // while it still exists. Should addLink refuse all the same, the old link is entered again
        // with its type, lag and lag calendar.
        model->clearLink(from, to);
        if (!mSRE->addLink(newBar, to, link.type, link.lag, link.lagCalendar)) {
            mSRE->addLink(from, to, link.type, link.lag, link.lagCalendar);
            ShowLinkMessage(4008);
        }
    } else if (from != 0) {
        mSRE->SchedSRE_Move_BarLink(from, to, 0, link, NilI, 0);
    } else if (newBar != 0) {
        LinkBars(newBar, mBarID);
    }
    if (mMainUtil) mMainUtil->invalidate();
}

// A link made without an older one to copy from starts as finish to start, with no lag and the
// default lag calendar. The window is repainted before a refusal is reported.
void cActivityInfo::LinkBars(UInt from, UInt to) const {
    if (!mSRE) return;
    const bool linked = mSRE->addLink(from, to, kLink_FinishToStart, 0, kLagCal_Default);
    if (mMainUtil) mMainUtil->invalidate();
    if (!linked) ShowLinkMessage(4008);
}

// ---- Choosing the linked bar from a list ----

template <class Visit>
void cActivityInfo::ForEachCandidateBar(LinkType type, Long pos, Visit visit) const {
    if (!mDB || !mSRE) return;
    const UInt present = LinkedBar(type, pos);
    const std::vector<LinkBarChoice>& choices = LinkBarChoices();
    Long number = 0;
    for (const LinkBarChoice& c : choices) {
        if (c.bar != present && c.linked) continue;
        if (!visit(++number, c.bar, c.label, c.bar == present)) return;
    }
}

// Every row of both lists offers the same walk over the view; it is made once for each state of
// the document (its change count) and current bar, since the page asks for it row by row.
const std::vector<cActivityInfo::LinkBarChoice>& cActivityInfo::LinkBarChoices() const {
    cVPlnSRpt* model = mSRE ? mSRE->VPlnSRpt() : nullptr;
    auto* items =
        mDB ? dynamic_cast<cTableFld*>(mDB->DB_Fld(kActivitiesFile, kLinksActivityVisItems)) : nullptr;
    if (!model || !items) {
        // Without a model or an items table the key is cleared along with the list, so an older
        // key cannot match later and pass off the empty list as a finished one.
        mLinkBarChoices.clear();
        mLinkBarChoicesKey = {};
        return mLinkBarChoices;
    }
    const Long lines = model->SRpt_RecDisTbl_NumLines();
    // The current bar belongs in the key because it is left out of the list and decides the linked
    // marks. The line count is there too, since the walk below covers just the lines on display.
    // The reference returned is to the kept list, which a later call may rebuild.
    const LinkBarChoicesKey key{true, mDB->DB_Change_Count(), mBarID, lines};
    if (key == mLinkBarChoicesKey) return mLinkBarChoices;
    mLinkBarChoices.clear();
    mLinkBarChoicesKey = key;
    // The bars linked with the current bar either way, read from its own two tables (each link
    // is in both bars' tables).
    std::set<UInt> linked;
    {
        SuccessorsTable succs;
        mDB->getSuccessorsTable(mBarID, succs);
        for (Long i = 1; i <= succs.mNumLines; ++i) linked.insert(succs.Line(i).bar);
        PredecessorsTable preds;
        mDB->getPredecessorsTable(mBarID, preds);
        for (Long i = 1; i <= preds.mNumLines; ++i)
            if (preds.Line(i).file == kBarsFile) linked.insert(preds.Line(i).id);
    }
    for (Long line = 1; line <= lines; ++line) {
        const UInt activity = model->SRpt_RecDisTbl_RecID(line);
        if (activity == 0) continue;
        cStr nameStr;
        mDB->DB_Cpy_ValueStr(kActivitiesFile, kActivitiesFile, kLinksActivityNameField, activity, nullptr,
                             &nameStr);
        const std::wstring name = LinksFirstLine(LinksText(nameStr));
        // The items are numbered from 1 and the table gives no count here; a null pointer marks
        // the end of the activity's list.
        for (Long n = 1;; ++n) {
            const char* at = items->TableFld_Tbl_L_Ptr(activity, n);
            if (!at) break;
            UInt file = 0, bar = 0;
            // An item starts with two bytes for the file, followed by the record number. The parts
            // are copied by bytes because the pointer leads into raw table data with no alignment
            // to rely on.
            std::memcpy(&file, at, sizeof file);
            std::memcpy(&bar, at + 2, sizeof bar);
            if (file != kBarsFile || bar == mBarID) continue;
            // Summary bars are kept out of the list, in line with MoveOrEnterLink, which refuses
            // them when a row number is typed.
            if (mDB->DB_Get_Int(kBarsFile, kBarsFile, kLinksBarBitsField, bar) & kBarBit_Summary) continue;
            cStr idStr;
            mDB->DB_Cpy_ValueStr(kBarsFile, kBarsFile, kLinksBarIDField, bar, nullptr, &idStr);
            LinkBarChoice choice{bar, linked.count(bar) != 0, LinksText(idStr)};
            // A bar with id 12 in an activity named Design reads "12 - Design"; an activity
            // without a name leaves the id alone.
            if (!name.empty()) choice.label += L" - " + name;
            mLinkBarChoices.push_back(std::move(choice));
        }
    }
    return mLinkBarChoices;
}

void cActivityInfo::FillWithLinkBars(LinkType type, VADIZ::cListViewItem& item) const {
    item.mStrings.clear();
    item.mValue = 0;
    item.mText.clear();
    // A row number of NilUI becomes position 0, which matches no link, so no entry is marked as
    // present and the item's value stays 0.
    const Long pos = item.mRow == Long(NilUI) ? 0 : item.mRow;
    ForEachCandidateBar(type, pos, [&](Long number, UInt, const std::wstring& label, bool present) {
        item.mStrings[number] = label;
        if (present) {
            item.mValue = number;
            item.mText = label;
        }
        return true;
    });
}

// The number from the pop-up is turned back into a bar by repeating the walk that filled it. This
// holds only while the document and the current bar are as they were when the list was filled.
// Choice 0 means nothing was picked.
void cActivityInfo::SetLinkActivity(LinkType type, Long pos, Long choice) const {
    if (choice == 0) return;
    UInt chosen = 0;
    ForEachCandidateBar(type, pos, [&](Long number, UInt bar, const std::wstring&, bool) {
        if (number != choice) return true;
        chosen = bar;
        return false;
    });
    // The edit waits until the walk has ended, because it changes the document and the list being
    // walked is tied to the document's change count.
    if (chosen != 0 && mDB) {
        UInt from = 0, to = 0;
        rLink link;
        if (type == kPredecessors) {
            rLinkFromTL pred;
            rSuccLinkTL succ;
            GetPredLinkTLs(pos, pred, succ);
            from = pred.file == kBarsFile ? pred.id : 0;
            to = mBarID;
            link = succ.link;
        } else {
            rSuccLinkTL succ;
            GetSuccLinkTLs(pos, succ);
            from = mBarID;
            to = succ.bar;
            link = succ.link;
        }
        // The chosen bar itself, not looked up again by its bar id: that id may not fit 16 bits,
        // and a bar without one is still the bar chosen.
        const UInt present = type == kSuccessors ? to : from;
        if (chosen != present) EnterLink(link, from, to, chosen, type);
    }
    SetDirty();
    ValidateHelperParent();
}

void cActivityInfo::SetPredLinkActivity(Long pos, Long choice) const {
    SetLinkActivity(kPredecessors, pos, choice);
}

void cActivityInfo::SetSuccLinkActivity(Long pos, Long choice) const {
    SetLinkActivity(kSuccessors, pos, choice);
}

// ---- Link type and lag ----

void cActivityInfo::FillWithLinkType(VADIZ::cListViewItem& item, const std::wstring& text) const {
    item.mStrings.clear();
    item.mValue = 0;
    // The pop-up's order is shifted against the type numbers: entry 1 shows text 5, and entries 2
    // to 5 show types 1 to 4. Type 2 is therefore entry 3, and an entry number must not be used as
    // a link type.
    item.mStrings[1] = LinksCollectionText(kLinksLinkTypeNames, 5);
    for (Long i = 1; i <= 4; ++i) item.mStrings[i + 1] = LinksCollectionText(kLinksLinkTypeNames, i);
    for (const auto& [number, name] : item.mStrings) {
        if (name != text) continue;
        item.mValue = number;
        item.mText = name;
        return;
    }
}

// The names come from the same string collection that fills the pop-up, so a chosen entry is
// recognised in whatever language it is shown. When no name matches, type keeps the value it had.
bool cActivityInfo::LinkSrcFromStr(const cStr* text, Int& type) const {
    if (!text) return false;
    for (Int i = 1; i <= 4; ++i) {
        cStr name;
        name.Str_Cpy(LinksCollectionText(kLinksLinkTypeNames, i));
        if (text->Str_Cmp(&name) == 0) {
            type = i;
            return true;
        }
    }
    return false;
}

void cActivityInfo::ChangeLinkSource(const rLink& link, UInt from, UInt to, const cStr* text) const {
    if (!text || LinksTrimmed(LinksText(*text)).empty()) return;
    Int type = 0;
    if (!LinkSrcFromStr(text, type)) {
        ShowLinkMessage(4001);
        return;
    }
    // An unchanged type ends here without an update. Otherwise only the type is replaced, and the
    // lag and its calendar are passed back as they were.
    if (type == link.type || from == 0 || to == 0 || !mSRE) return;
    mSRE->updateLink(from, to, type, link.lag, link.lagCalendar);
    if (mMainUtil) mMainUtil->invalidate();
}

void cActivityInfo::ChangeLinkLag(const rLink& link, UInt from, UInt to, Double lag) const {
    if (IS_NilD(lag) || !std::isfinite(lag) || from == 0 || to == 0 || !mSRE || !mDB) return;
    // The lag is typed in the document's duration units and stored in minutes, with fractions cut
    // toward zero. In hours, 1.5 gives 90, while 0.33 gives 19.8 and is stored as 19.
    const Double minutes =
        std::trunc(mDB->getUnitsManager().getMinutesFromUnits(lag, mDB->getDurationUnits()));
    // A lag that does not fit the stored 32 bits is refused whole rather than cut.
    if (!(std::fabs(minutes) <= kLinksLargestLag)) {
        ShowLinkMessage(4011);
        return;
    }
    if (Long(minutes) == link.lag) return;
    mSRE->setLinkLag(from, to, Long(minutes));
    if (mMainUtil) mMainUtil->invalidate();
}

// ---- Deleting and going to a linked bar ----

void cActivityInfo::DeleteLink(LinkType type, Long pos) const {
    const UInt linked = LinkedBar(type, pos);
    if (linked == 0 || !mSRE) return;
    cVPlnSRpt* model = mSRE->VPlnSRpt();
    // clearLink takes the predecessor first, so the current bar is the second argument in one list
    // and the first in the other. The call goes to the model directly, and the recalculation and
    // repaint follow here.
    if (type == kPredecessors)
        model->clearLink(linked, mBarID);
    else
        model->clearLink(mBarID, linked);
    model->calculateSchedule();
    model->calculateSummaryBars(false);
    model->calculateGraphSummaries();
    model->calculateColumnSummaries();
    model->calculateCriticalPath();
    if (mMainUtil) mMainUtil->invalidate();
    SetDirty();
    ValidateHelperParent();
}

// The line is that of the linked bar's activity; 0 says there is none to go to. CanDoLinkAction
// and DoLinkAction both require more than 0, so the icon and the click agree on this point.
Long cActivityInfo::LinkedBarLine(LinkType type, Long pos) const {
    const UInt linked = LinkedBar(type, pos);
    if (linked == 0 || !mDB || !mSRE) return 0;
    UInt activity = 0;
    mDB->getBarActivityID(linked, activity);
    return activity ? mSRE->VPlnSRpt()->SRpt_RecDisTbl_RecLNum(activity) : 0;
}

bool cActivityInfo::CanDoLinkAction(LinkType type, Long pos) const {
    if (LinkedBar(type, pos) == 0) return false;
    const Long line = LinkedBarLine(type, pos);
    // Line 0 and -1 mean other things to CanGoTo: a bar on no line cannot be reached.
    return line > 0 && CanGoTo(line, 0);
}

void cActivityInfo::DrawLinkAction(ZOV::DrawingContext& context, LinkType type, Long pos,
                                   const VADIZ::cRect& cell) const {
    if (!CanDoLinkAction(type, pos)) return;
    cStr name;
    name.Str_Cpy("Info_Info.png");
    context.drawImageFromBundleResources(
        name, ZOV::Rectangle(float(cell.left), float(cell.top), float(cell.right), float(cell.bottom)));
}

void cActivityInfo::DoLinkAction(LinkType type, Long pos) {
    const UInt linked = LinkedBar(type, pos);
    if (linked == 0) return;
    const Long line = LinkedBarLine(type, pos);
    // The position is resolved again at the time of the click, and the bar is passed along with
    // the line because one line can hold several bars.
    if (line > 0) GoTo(line, linked);
}

void cActivityInfo::ShowLinkMessage(Long index) const {
    std::wstring text = DialogString(index);
    // The form's own strings are tried first. If they lack the number, the link layout is read for
    // this one message and freed on leaving the block. A text found in neither place means that no
    // box appears.
    if (text.empty()) {
        std::unique_ptr<VADIZ::cDialogStrings> own(
            VADIZ::cResourceManager::ReadDialogStrings(kLinksLayoutID));
        if (own) text = own->GetString(index);
    }
    if (text.empty()) return;
    cStr s;
    s.Str_Cpy(text);
    VADIZ::cQwikBox::QwikBox_SHOW(&s, VADIZ::cQwikBox::kButtOne, VADIZ::cQwikBox::kIconNote);
}
