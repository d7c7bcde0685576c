#include <cmath>
#include <string>

#include "core/xml/CXMLObject.h"
#include "document/cVPlnDB.h"
#include "engine/units/UnitsManager.h"
#include "exchange/projectxml/Importer.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML {

using namespace ImportText;

void Importer::ProcessLinks(XML::CXMLObject* project) {
    if (!project) throw std::string("Importer::ProcessLinks: Project node is NULL");
    XML::CXMLObject* tasks = Child(project, "Tasks");
    if (!tasks) return;
    for (XML::CXMLObject* task : tasks->GetObjects()) {
        if (task->GetXMLTag() != "Task") continue;
        const Long uid = ReadUID(task);
        for (XML::CXMLObject* child : task->GetObjects())
            if (child->GetXMLTag() == "PredecessorLink") ProcessLink(uid, child);
    }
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
