// The links of the tasks, written into the Task elements once every task has its UID. The type
// and lag of a link come from the predecessor's successor line that names the task's bar.
#include <string>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "document/cVPlnDB.h"
#include "engine/links/rLink.h"
#include "exchange/projectxml/Exporter.h"

namespace ProjectXML {

namespace {

Long ExportLinksType(Int type) {
    switch (type) {
    case 2:
        return 3;
    case 3:
        return 0;
    case 4:
        return 2;
    default:
        return 1;
    }
}

Long ExportLinksLagFormat(Long unit) {
    switch (unit) {
    case 2:
        return 5;
    case 6:
        return 9;
    case 8:
        return 11;
    case 15:
        return 3;
    default:
        return 7;
    }
}

}  // namespace

void Exporter::WriteLinks(XML::CXMLObject* project) {
    if (!project) throw "Exporter::WriteLinks: Project node is NULL";
    XML::CXMLObject* tasks = project->FindEmbeddedChild(std::string("Tasks"), false);
    if (!tasks) throw "could not find Tasks node";
    for (XML::CXMLObject* task : tasks->GetObjects()) WriteLink(task);
}

void Exporter::WriteLink(XML::CXMLObject* task) {
    if (!task || task->GetXMLTag() != "Task") throw "could not find Task node";
    XML::CXMLObject* uidNode = task->FindEmbeddedChild(std::string("UID"), false);
    if (!uidNode) return;
    auto at = m_taskToBar.find(XML::StringUtilities::LongFromString(uidNode->GetText()));
    const UInt bar = at == m_taskToBar.end() ? 0 : UInt(at->second);
    if (bar == 0) return;
    XML::CXMLGenericObject made("Task");
    ElementOut out(&made);
    WriteLinks(out, bar);
    if (made.GetObjectCount() == 0) return;
    std::vector<XML::CXMLObject*> links(made.GetObjects());
    for (XML::CXMLObject* link : links) made.DetachEmbeddedChild(link);
    // The schema puts the links before the custom values and baselines of the task.
    std::vector<XML::CXMLObject*> after;
    for (XML::CXMLObject* child : task->GetObjects())
        if (child->GetXMLTag() == "ExtendedAttribute" || child->GetXMLTag() == "Baseline")
            after.push_back(child);
    for (XML::CXMLObject* child : after) task->DetachEmbeddedChild(child);
    for (XML::CXMLObject* link : links) task->AddEmbeddedChild(link);
    for (XML::CXMLObject* child : after) task->AddEmbeddedChild(child);
}

void Exporter::WriteLinks(ElementOut& out, UInt bar) {
    Long count = 0;
    const rPredLinkTL* predecessors = m_db->getPredecessorLines(bar, count);
    const Long lagFormat = ExportLinksLagFormat(m_db->getDurationUnits());
    for (Long i = 0; predecessors && i < count; ++i) {
        const rPredLinkTL predecessor = predecessors[i];
        if (predecessor.file != kBarsFile) continue;
        Long successorCount = 0;
        const rSuccLinkTL* successors = m_db->getSuccessorLines(predecessor.id, successorCount);
        const rSuccLinkTL* line = nullptr;
        for (Long k = 0; successors && k < successorCount; ++k)
            if (successors[k].bar == bar) {
                line = &successors[k];
                break;
            }
        if (!line) continue;
        // A predecessor that is no task of the file (a hidden summary bar) would otherwise be
        // written as a link to the project summary task.
        auto from = m_barToTask.find(predecessor.id);
        if (from == m_barToTask.end() || from->second == 0) {
            W_Bug("Exporter::WriteLink: predecessor bar not exported, link left out", Long(predecessor.id),
                  Long(bar));
            continue;
        }
        out.Open("PredecessorLink");
        out.Leaf("PredecessorUID", from->second);
        out.Leaf("Type", ExportLinksType(line->link.type));
        out.Leaf("CrossProject", "0");
        out.Leaf("LinkLag", Long(line->link.lag * 10));
        out.Leaf("LagFormat", lagFormat);
        out.Close();
    }
}

}  // namespace ProjectXML
