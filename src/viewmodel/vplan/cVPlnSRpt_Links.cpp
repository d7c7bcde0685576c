// Links between bars through the view model: both tables of a link kept in step, the cycle
// check, the walk that marks linked bars revised, links from the link columns' texts, and the
// bar validator's host that these give when no view installs one.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/links/LinkFieldParser.h"
#include "document/undo/cReLnkTbl.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/IEngineDocument.h"
#include "engine/assign/cAssignDB.h"
#include "engine/links/rLink.h"
#include "engine/validate/IBarEditHost.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// Field numbers in the bars file: getBarRecordID matches the first one, and validateLinks parses
// the other two as link texts.
constexpr UInt kBarNumberFld = 17;
constexpr UInt kPredTextFld = 49;
constexpr UInt kSuccTextFld = 50;

// One bit per bar id, up to the highest id of the bar file.
class BarBits {
public:
    explicit BarBits(const cVPlnDB& db) {
        const cFileObj* bars = db.DB_File(kBarsFile);
        // One word more than the division gives, so that the highest id has a bit too: a highest
        // id of 130 gives 3 words, for ids 0 to 191.
        mBits.assign(size_t(bars ? bars->File_Highest_RecID() : 0) / 64 + 1, 0);
    }
    // Sets the bit; false when it was set already (or the id is past the file).
    bool Mark(UInt id) {
        const size_t w = id / 64;
        if (w >= mBits.size()) return false;
        // The 64-bit one is needed because the shift goes up to 63, which is undefined for a plain
        // int.
        const uint64_t bit = uint64_t(1) << (id % 64);
        if (mBits[w] & bit) return false;
        mBits[w] |= bit;
        return true;
    }

private:
    std::vector<uint64_t> mBits;
};

// Every bar reachable from start along successor lines, start first, each once; stops early
// when visit answers true. Its own stack: a chain of any length or a loop of links ends.
template <class Visit>
bool WalkSuccessors(const cVPlnDB& db, UInt start, Visit&& visit) {
    BarBits seen(db);
    std::vector<UInt> stack{start};
    // Marked before the loop so that a link leading back to start does not push it again.
    seen.Mark(start);
    while (!stack.empty()) {
        const UInt bar = stack.back();
        stack.pop_back();
        // Called before the bar's lines are fetched, so a visitor may write to the database
        // without leaving the pointer below stale.
        if (visit(bar)) return true;
        Long count = 0;
        const rSuccLinkTL* lines = db.getSuccessorLines(bar, count);
        for (Long i = 0; lines && i < count; ++i) {
            rSuccLinkTL line;
            std::memcpy(&line, lines + i, sizeof line);
            // Marking at the push and not at the pop keeps a bar that several others lead to from
            // being stacked twice. With links from 1 to 2 and 1 to 3, the visits go 1, 3, 2.
            if (line.bar != 0 && seen.Mark(line.bar)) stack.push_back(line.bar);
        }
    }
    return false;
}

// The view model as the bar validator's host: links, deleting and the schedule pass.
class cViewModelBarEditHost : public IBarEditHost {
public:
    // Keeps a plain reference, so the view model must outlive the host; the one made in
    // VPlnSRpt_Own_BarEditHost is owned by the view model itself.
    explicit cViewModelBarEditHost(cVPlnSRpt& vm) : mVM(vm) {}
    void deleteBar(UInt bar, Long line) override { mVM.deleteBar(bar, line); }
    void markLinkedBarsRevised(UInt bar) override { mVM.markLinkedBarsRevised(bar); }
    UInt getBarRecordID(UInt rowId, UInt barId) override {
        return mVM.getBarRecordID(mVM.VPlnDB(), Long(rowId), barId);
    }
    // A row exists here only when an activity stands on it; an empty line does not count.
    bool rowExists(UInt rowId) override { return mVM.getActivityID(Long(rowId)) != 0; }
    bool isValidLink(UInt pred, UInt succ) override { return mVM.isValidLink(pred, succ); }
    bool addLink(UInt pred, UInt succ, Int type, Long lag, Long calendar) override {
        return mVM.addLink(pred, succ, type, lag, calendar);
    }
    void clearLink(UInt pred, UInt succ) override { mVM.clearLink(pred, succ); }
    void calculateSchedule() override { mVM.calculateSchedule(); }
    void unassignResource(UInt resource, UInt bar) override { mVM.VPlnSRpt_Remove_Assignment(resource, bar); }
    bool addAssignment(UInt resource, UInt bar, Double work, Double effort) override {
        return mVM.addAssignment(resource, bar, work, effort) != nullptr;
    }

private:
    cVPlnSRpt& mVM;
};

// A link's type, lag and lag calendar as addLink sets them: calendar code 0 gives a new link the
// default calendar and keeps an existing link's own. True when anything changed.
bool SetLinkFields(rLink& link, Int type, Long lag, Long lagCalendar, bool isNew) {
    // The earlier values are kept to tell whether the table needs storing. An existing link with
    // calendar 7 whose lag goes from 60 to 120 with code 0 keeps 7 and gives true; the same call
    // again gives false.
    const rLink was = link;
    link.type = type;
    link.lag = lag;
    if (lagCalendar != 0)
        link.lagCalendar = decltype(link.lagCalendar)(lagCalendar);
    else if (isNew)
        link.lagCalendar = decltype(link.lagCalendar)(kLagCal_Default);
    return isNew || was.type != link.type || was.lag != link.lag || was.lagCalendar != link.lagCalendar;
}

}  // namespace

IBarEditHost* cVPlnSRpt::VPlnSRpt_Own_BarEditHost() {
    // Made on first use and kept, so the pointer handed to the bar validator stays the same for as
    // long as the view model lives.
    if (!mOwnBarEditHost) mOwnBarEditHost = std::make_unique<cViewModelBarEditHost>(*this);
    return mOwnBarEditHost.get();
}

// Looks in one direction only, from a to its successor b; a link from b to a gives false.
bool cVPlnSRpt::isLinked(UInt a, UInt b) const {
    const cVPlnDB* db = VPlnDB();
    Long count = 0;
    const rSuccLinkTL* lines = db ? db->getSuccessorLines(a, count) : nullptr;
    for (Long i = 0; lines && i < count; ++i)
        if (lines[i].bar == b) return true;
    return false;
}

bool cVPlnSRpt::getLink(UInt bar, Long n, rSuccLinkTL* line) const {
    const cVPlnDB* db = VPlnDB();
    Long count = 0;
    const rSuccLinkTL* lines = db ? db->getSuccessorLines(bar, count) : nullptr;
    // Lines count from 1, so 0 and anything past the end are refused. With a null line the call
    // only tells whether the n-th link exists.
    if (!lines || n < 1 || n > count) return false;
    if (line) std::memcpy(line, lines + (n - 1), sizeof *line);
    return true;
}

// Searches the parent's successor lines, not the child's predecessors. Note the order of the
// arguments: child first.
bool cVPlnSRpt::getParentLink(UInt child, UInt parent, rSuccLinkTL* line) const {
    const cVPlnDB* db = VPlnDB();
    Long count = 0;
    const rSuccLinkTL* lines = db ? db->getSuccessorLines(parent, count) : nullptr;
    for (Long i = 0; lines && i < count; ++i)
        if (lines[i].bar == child) {
            if (line) std::memcpy(line, lines + i, sizeof *line);
            return true;
        }
    return false;
}

// A new link closes a loop exactly when its start can already be reached from its end. With 1 to 2
// and 2 to 3 in place, 3 to 1 is refused because the walk from 1 meets 3, while 1 to 3 is allowed.
// A link that exists already passes too, which lets addLink update it.
bool cVPlnSRpt::isValidLink(UInt from, UInt to) const {
    const cVPlnDB* db = VPlnDB();
    if (!db || from == to) return false;
    return !WalkSuccessors(*db, to, [&](UInt bar) { return bar == from; });
}

// Adds the link or updates the one already there, first in the predecessor's table and then in the
// successor's. True also covers a link that already had these values; false means that it was
// refused or that the first table could not be stored.
bool cVPlnSRpt::addLink(UInt pred, UInt succ, Int type, Long lag, Long lagCalendar) {
    cVPlnDB* db = VPlnDB();
    if (!db || pred == 0 || succ == 0 || type < kLink_None || type > kLink_StartToFinish) return false;
    if (db->isSummaryBar(pred) || db->isSummaryBar(succ) || !isValidLink(pred, succ)) return false;

    SuccessorsTable succs;
    db->getSuccessorsTable(pred, succs);
    bool changed = false;
    // Table lines are numbered from 1, which leaves 0 free to mean not found.
    Long at = 0;
    for (Long i = 1; i <= succs.mNumLines && at == 0; ++i)
        if (succs.Line(i).bar == succ) at = i;
    if (at == 0) {
        rSuccLinkTL line;
        line.bar = succ;
        SetLinkFields(line.link, type, lag, lagCalendar, true);
        succs.Append(line);
        changed = true;
    } else {
        rSuccLinkTL line = succs.Line(at);
        if (SetLinkFields(line.link, type, lag, lagCalendar, false)) {
            succs.Put_LDataPtr(at, &line);
            changed = true;
        }
    }
    // A nonzero result is a failure, and leaving here keeps the other table from naming a link
    // that this one lacks.
    if (changed && db->setSuccessorsTable(pred, succs) != 0) return false;

    PredecessorsTable preds;
    db->getPredecessorsTable(succ, preds);
    changed = false;
    at = 0;
    for (Long i = 1; i <= preds.mNumLines && at == 0; ++i) {
        const rPredLinkTL l = preds.Line(i);
        // Predecessor lines may also name text blocks or pictures, whose ids can equal a bar's, so
        // the file has to match as well.
        if (l.file == kBarsFile && l.id == pred) at = i;
    }
    if (at == 0) {
        rPredLinkTL line;
        line.file = kBarsFile;
        line.id = pred;
        SetLinkFields(line.link, type, lag, lagCalendar, true);
        preds.Append(line);
        changed = true;
    } else {
        rPredLinkTL line = preds.Line(at);
        if (SetLinkFields(line.link, type, lag, lagCalendar, false)) {
            preds.Put_LDataPtr(at, &line);
            changed = true;
        }
    }
    if (changed) db->setPredecessorsTable(succ, preds);
    return true;
}

// Changes only the lag of an existing link. No loop check is needed, since the set of links stays
// the same.
bool cVPlnSRpt::setLinkLag(UInt pred, UInt succ, Long lag) {
    cVPlnDB* db = VPlnDB();
    if (!db) return false;
    SuccessorsTable succs;
    db->getSuccessorsTable(pred, succs);
    Long at = 0;
    for (Long i = 1; i <= succs.mNumLines && at == 0; ++i)
        if (succs.Line(i).bar == succ) at = i;
    if (at == 0) return false;
    rSuccLinkTL line = succs.Line(at);
    bool succChanged = false;
    if (line.link.lag != lag) {
        line.link.lag = lag;
        succs.Put_LDataPtr(at, &line);
        succChanged = true;
    }
    PredecessorsTable preds;
    db->getPredecessorsTable(succ, preds);
    Long back = 0;
    for (Long i = 1; i <= preds.mNumLines && back == 0; ++i) {
        const rPredLinkTL l = preds.Line(i);
        if (l.file == kBarsFile && l.id == pred) back = i;
    }
    bool predChanged = false;
    if (back != 0) {
        rPredLinkTL l = preds.Line(back);
        if (l.link.lag != lag) {
            l.link.lag = lag;
            preds.Put_LDataPtr(back, &l);
            predChanged = true;
        }
    }
    // Written only after both tables have been read and searched, and each only when its lag
    // differs.
    if (succChanged) db->setSuccessorsTable(pred, succs);
    if (predChanged) db->setPredecessorsTable(succ, preds);
    // True when both tables hold the link, even if the lag was already the one asked for.
    return back != 0;
}

bool cVPlnSRpt::clearLink(UInt pred, UInt succ) {
    cVPlnDB* db = VPlnDB();
    if (!db) return false;
    // Recorded before anything is deleted, while the tables still hold the link.
    if (db->VPlnDB_Recording_OldVals() && db->VPlnDB_OldValMgr())
        if (cReLnkTbl* relink = db->VPlnDB_OldValMgr()->OldValMgr_ReLnkTbl())
            relink->ReLnkTbl_AddLink(kBarsFile, pred, succ, true, true);
    bool removed = false;
    SuccessorsTable succs;
    db->getSuccessorsTable(pred, succs);
    bool changed = false;
    // Goes backwards because a deletion moves the later lines up; a forward loop would skip the
    // line after each match. Duplicates of the link are removed as well.
    for (Long i = succs.mNumLines; i >= 1; --i)
        if (succs.Line(i).bar == succ) {
            succs.Del_Line(i);
            changed = true;
        }
    if (changed) {
        db->setSuccessorsTable(pred, succs);
        removed = true;
    }
    PredecessorsTable preds;
    db->getPredecessorsTable(succ, preds);
    changed = false;
    for (Long i = preds.mNumLines; i >= 1; --i) {
        const rPredLinkTL l = preds.Line(i);
        if (l.file == kBarsFile && l.id == pred) {
            preds.Del_Line(i);
            changed = true;
        }
    }
    if (changed) {
        db->setPredecessorsTable(succ, preds);
        removed = true;
    }
    // True when either table held the link, so a link known to one side only is cleared and
    // reported too.
    return removed;
}

void cVPlnSRpt::clearLinks(UInt bar) {
    cVPlnDB* db = VPlnDB();
    if (!db || bar == 0) return;
    SuccessorsTable succs;
    db->getSuccessorsTable(bar, succs);
    // Works on the local table while clearLink rewrites the stored one, so the loop is not
    // disturbed by its own deletions.
    for (Long i = succs.mNumLines; i >= 1; --i) clearLink(bar, succs.Line(i).bar);
    PredecessorsTable preds;
    db->getPredecessorsTable(bar, preds);
    for (Long i = preds.mNumLines; i >= 1; --i) {
        const rPredLinkTL l = preds.Line(i);
        if (l.file == kBarsFile) {
            // The check skips repeats: clearLink removes all lines of a pair at once, so a second
            // line for the same predecessor has nothing left to clear.
            if (isLinked(l.id, bar)) clearLink(l.id, bar);
        } else if (l.file == kTextBlocksFile || l.file == kPicturesFile) {
            // Text blocks and pictures are tied to the bar by leaders and not by schedule links,
            // so they are undone by a call of their own.
            db->VPlnDB_UnLink_Child_BlkLeaders(l.file, l.id, Int(kBarsFile), bar);
        }
    }
}

void cVPlnSRpt::markLinkedBarsRevised(UInt bar) {
    cVPlnDB* db = VPlnDB();
    if (!db || bar == 0) return;
    WalkSuccessors(*db, bar, [&](UInt b) {
        db->markBarRevised(b, true);
        // Never stops the walk, so the bar itself and each of its direct and indirect successors
        // are marked.
        return false;
    });
}

UInt cVPlnSRpt::getBarRecordID(cVPlnDB* document, Long row, UInt barNumber) const {
    if (!document) return 0;
    const UInt activity = getActivityID(row);
    if (activity == 0) return 0;
    Long count = 0;
    const rRowItemTL* items = document->getActivityItemLines(activity, count);
    // The row's first ordinary bar is the answer when no number is asked for or none matches. On a
    // row with bar 12 numbered 3 and bar 15 numbered 4, number 4 gives 15, while 0 and 9 both give
    // 12. Only a row without ordinary bars gives 0.
    UInt first = 0;
    for (Long i = 0; items && i < count; ++i) {
        if (items[i].file != Int(kBarsFile) || items[i].id == 0 || document->isSummaryBar(items[i].id))
            continue;
        const UInt bar = items[i].id;
        if (first == 0) first = bar;
        if (barNumber == 0) return bar;
        // The bar number is a 32-bit serial.
        const Long number = document->DB_Get_Long(kBarsFile, kBarsFile, kBarNumberFld, bar);
        if (number != NilL && number == Long(barNumber)) return bar;
    }
    return first;
}

void cVPlnSRpt::VPlnSRpt_Propagate(UInt bar, UInt field) {
    // This call ends without going further when the field is not a computed one; the second call
    // reaches the formulas that use the field in that case too.
    updateCalculationValue(bar, kBarsFile, field);
    updateCalculationsForModifiedValue(bar, kBarsFile, field);
}

// Turns the bar's two link texts into stored links. Links are only added or updated: one that the
// texts no longer name stays in place.
void cVPlnSRpt::validateLinks(UInt bar) {
    cVPlnDB* db = VPlnDB();
    if (!db || bar == 0 || db->isSummaryBar(bar)) return;
    auto tokens = [&](UInt field) {
        LinkFieldParser::LinkInfoList list;
        cStr text;
        db->DB_Cpy_ValueStr(kBarsFile, kBarsFile, field, bar, nullptr, &text);
        LinkFieldParser::Tokenize(text, list);
        return list;
    };
    // Drops tokens that found no bar, that name the bar itself or that lead to a summary bar; the
    // remaining tokens are still taken.
    auto usable = [&](UInt other) { return other != 0 && other != bar && !db->isSummaryBar(other); };
    auto lagOf = [&](const LinkFieldParser::LinkInfo& t, UInt p, UInt s) {
        const Long calendar = db->getLagWorkCalendarId(Long(p), Long(s), kLagCal_Default);
        const Double lag = t.getLagMinutes(*db, calendar);
        // A missing lag becomes 0, and fractions are cut toward zero: 90.7 gives 90 and -90.7
        // gives -90.
        return IS_NilD(lag) ? Long(0) : Long(std::trunc(lag));
    };

    // Both texts are read first: storing a link recomputes the link columns of its two bars.
    const LinkFieldParser::LinkInfoList predTokens = tokens(kPredTextFld);
    const LinkFieldParser::LinkInfoList succTokens = tokens(kSuccTextFld);
    for (const LinkFieldParser::LinkInfo& t : predTokens) {
        const UInt pred = getBarRecordID(db, Long(t.rowId), t.barId);
        // addLink makes the loop check again, but testing here first avoids working out a lag for
        // a link that would be refused.
        if (!usable(pred) || !isValidLink(pred, bar)) continue;
        // Calendar code 0 lets an existing link keep its own lag calendar. The other bar's
        // successor text is then brought up to date, since it gained or changed an entry.
        if (addLink(pred, bar, Int(t.linkType), lagOf(t, pred, bar), 0))
            VPlnSRpt_Propagate(pred, kSuccTextFld);
    }
    VPlnSRpt_Propagate(bar, kPredTextFld);

    for (const LinkFieldParser::LinkInfo& t : succTokens) {
        const UInt succ = getBarRecordID(db, Long(t.rowId), t.barId);
        // Tested against the links just made from the predecessor text. If both texts of bar 5
        // name bar 3, then 3 to 5 is stored first, and 5 to 3 is skipped here as a loop.
        if (!usable(succ) || !isValidLink(bar, succ)) continue;
        if (addLink(bar, succ, Int(t.linkType), lagOf(t, bar, succ), 0))
            VPlnSRpt_Propagate(succ, kPredTextFld);
    }
    // Done once after the loop, whether or not a link was added.
    VPlnSRpt_Propagate(bar, kSuccTextFld);
}
