#include <cmath>
#include <string>

#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/xml/CXMLObject.h"
#include "database/calc/cDBCalcMgr.h"
#include "document/cVPlnDB.h"
#include "document/field/cMultFld.h"
#include "engine/units/UnitsManager.h"
#include "exchange/projectxml/Importer.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML {

using namespace ImportText;

namespace {

constexpr UInt kBarPredecessorsText = 49;
constexpr UInt kBarSuccessorsText = 50;

// Whether a bar's link texts may wait until its tables are all stored: they are the document's
// own list fields, worked out from the bar's table and the rows, ids and kinds of the bars it
// names (which storing tables leaves as they are), and no formula uses them. Not while someone
// else defers them.
bool LinkTextsMayWait(cVPlnDB* db) {
    if (db->VPlnDB_Link_Texts_Deferred()) return false;
    if (!dynamic_cast<PredecessorsListFld*>(db->DB_Fld(kBarsFile, kBarPredecessorsText)) ||
        !dynamic_cast<SuccessorsListFld*>(db->DB_Fld(kBarsFile, kBarSuccessorsText)))
        return false;
    for (const cDBCalcMgr* calc : {db->DB_CalcMgr(), static_cast<cDBCalcMgr*>(db->DB_AppDynCalcMgr())})
        for (UInt text : {kBarPredecessorsText, kBarSuccessorsText}) {
            const cVLT* users = calc ? calc->DBCalcMgr_FileFld_UpdateTbl(kBarsFile, text) : nullptr;
            if (users && users->mNumLines > 0) return false;
        }
    return true;
}

// While it lives, the link texts of the tables stored wait; finish (or, should a link throw, the
// end) brings them up to date.
class LinkTextsWaiting {
public:
    LinkTextsWaiting(cVPlnDB* db, bool allowed) : mDB(allowed && LinkTextsMayWait(db) ? db : nullptr) {
        if (mDB) mDB->VPlnDB_Defer_Link_Texts(true);
    }
    ~LinkTextsWaiting() {
        try {
            finish();
        } catch (...) {
            W_Bug("ProjectXML::ProcessLinks: the link texts could not be brought up to date");
            if (mDB) mDB->VPlnDB_Defer_Link_Texts(false);
        }
    }
    LinkTextsWaiting(const LinkTextsWaiting&) = delete;
    LinkTextsWaiting& operator=(const LinkTextsWaiting&) = delete;
    bool waiting() const { return mDB != nullptr; }
    void finish() {
        if (!mDB) return;
        mDB->VPlnDB_Update_Deferred_Link_Texts();
        mDB->VPlnDB_Defer_Link_Texts(false);
        mDB = nullptr;
    }

private:
    cVPlnDB* mDB;
};

}  // namespace

void Importer::ProcessLinks(XML::CXMLObject* project) {
    if (!project) throw std::string("Importer::ProcessLinks: Project node is NULL");
    XML::CXMLObject* tasks = Child(project, "Tasks");
    if (!tasks) return;
    // Each stored table would work its bar's text out again: once for each of its links.
    LinkTextsWaiting waiting(m_db, m_linkTextsAfterTables);
    m_linkTextsWaiting = waiting.waiting();
    struct Forget {
        Importer* importer;
        ~Forget() { importer->m_linkTextsWaiting = false; }
    } forget{this};
    for (XML::CXMLObject* task : tasks->GetObjects()) {
        if (task->GetXMLTag() != "Task") continue;
        const Long uid = ReadUID(task);
        for (XML::CXMLObject* child : task->GetObjects())
            if (child->GetXMLTag() == "PredecessorLink") ProcessLink(uid, child);
    }
    waiting.finish();
}

void Importer::ProcessLink(Long successor, XML::CXMLObject* link) {
    if (!link || link->GetXMLTag() != "PredecessorLink")
        throw std::string("Importer::ProcessLink: could not find PredecessorLink node");
    std::string text;
    if (!Text(link, "PredecessorUID", text)) return;
    const Long predecessor = LongOf(text);
    std::string typeText;
    if (!Text(link, "Type", typeText)) return;
    TaskInfo& succInfo = m_taskInfo[successor];
    TaskInfo& predInfo = m_taskInfo[predecessor];
    const UInt succBar = m_barByTask[successor];
    const UInt predBar = m_barByTask[predecessor];
    // A summary's link makes or pins bars: the texts waiting are worked out before, as they were
    // when their tables were stored.
    if ((succInfo.summary || predInfo.summary) && m_linkTextsWaiting)
        m_db->VPlnDB_Update_Deferred_Link_Texts();
    if (succInfo.summary) {
        const UInt activity = m_activityByTask[successor];
        UInt bar = findMasterSummaryBarID(activity);
        if (!bar) bar = createSummaryBar(activity);
        if (bar) {
            m_db->setConstraintMoment(bar, succInfo.start);
            m_db->setConstraintType(bar, 3);
        }
        return;
    }
    if (predInfo.summary) {
        if (succBar) {
            m_db->setConstraintType(succBar, 3);
            m_db->setConstraintMoment(succBar, succInfo.start);
        }
        return;
    }
    if (!succBar || !predBar) return;
    const Long type = LongOf(typeText);
    if (type < 0 || type > 3) throw std::string("Importer::ProcessLink: invalid link type");
    static const Int kLinkTypes[] = {3, 1, 4, 2};
    Double lag = Text(link, "LinkLag", text) ? DoubleOf(text) / 10.0 : 0.0;
    if (lag != 0 && Text(link, "LagFormat", text)) {
        const Long format = LongOf(text);
        if (format == 19 || format == 20 || format == 51 || format == 52) {
            Double d = NilD;
            m_db->getRevisedDuration(succBar, d);
            if (d != NilD)
                lag = m_db->getUnitsManager().getMinutesFromUnits(d * lag / 100.0, m_db->getDurationUnits());
        }
    }
    if (!std::isfinite(lag) || std::fabs(lag) > 2.0e9) lag = 0;
    if (cVPlnSRpt* schedule = scheduleModel())
        schedule->addLink(predBar, succBar, kLinkTypes[type], Long(std::trunc(lag)), -3);
}

}  // namespace ProjectXML
