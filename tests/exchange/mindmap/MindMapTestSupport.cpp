/*
 * Builds mind map XML from the innermost topic outwards, zips it to a temporary path and reads an
 * imported document back as one Row per line of the schedule view. A test nests Topic in Central
 * and Central in Map, then WriteMap and FileOf turn the result into input for the importer. Text
 * is joined in unescaped, so callers must pass strings that are already valid XML.
 */
#include "exchange/mindmap/MindMapTestSupport.h"

#include <gtest/gtest.h>

#include "core/server/cIDSrv.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "exchange/mindmap/Utils.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace mindmaptest {

std::string Map(const std::string& body, const char* root) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + root +
           " xmlns:ap=\"http://schemas.mindjet.com/MindManager/Application/2003\">" + body + "</" + root +
           ">";
}

std::string Central(const std::string& subTopics, const std::string& extra) {
    return "<ap:OneTopic>" + Topic("Plan", extra, subTopics) + "</ap:OneTopic>";
}

std::string Topic(const std::string& text, const std::string& extra, const std::string& subTopics,
                  const std::string& oid) {
    // The OId attribute is left out when oid is empty, so a topic without an id differs from one
    // with a blank id.
    std::string s = "<ap:Topic" + (oid.empty() ? std::string() : " OId=\"" + oid + "\"") + ">";
    if (!subTopics.empty()) s += "<ap:SubTopics>" + subTopics + "</ap:SubTopics>";
    s += "<ap:Text PlainText=\"" + text + "\"/>" + extra + "</ap:Topic>";
    return s;
}

std::string TempPath(const std::string& name) {
    return std::string(testing::TempDir()) + "vrl_mindmap_" + name;
}

cFileInfo* FileOf(const std::string& path) {
    cStr p(path.c_str());
    return new cFileInfo(0, 0, &p);
}

bool WriteMap(const std::string& path, const std::string& xml) {
    std::string failure;
    return MindManagerXML::Utils::WriteDocumentEntry(path, xml, failure);
}

// The mode is recorded before the cancel check, so a test can see it even after a cancel, which
// leaves the options untouched.
bool ScriptedOptions::showOptions(cVPlnDB* db, MindManagerXML::Importer::Options& options, Int mode) {
    lastMode = mode;
    if (cancel) return false;
    // The base call comes first so that the scripted summarizeParents has the last word over
    // whatever it puts into the options.
    IMindMapOptionsHost::showOptions(db, options, mode);
    options.summarizeParents = summarizeParents;
    return true;
}

std::vector<Row> Rows(cVPlnDB* db) {
    std::vector<Row> rows;
    auto* schedule = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_SchedViewModel());
    // Lines count from 1. Without a schedule view the loop never starts and the result is empty.
    for (Long line = 1; schedule && line <= schedule->SRpt_RecDisTbl_NumLines(); ++line) {
        Row row;
        row.activity = schedule->SRpt_RecDisTbl_RecID(line);
        cStr name;
        db->getActivityName(row.activity, name);
        name.Str_Get_UTF8string(row.name);
        row.level = db->VPlnDB_Activity_Level(row.activity);
        // The number of visible bars isn't asked for. The loop counts up from 1 until the document
        // answers 0 or NilUI.
        for (Long n = 1;; ++n) {
            const UInt bar = db->VPlnDB_Activity_VisBar_RecID(row.activity, n);
            if (bar == 0 || bar == NilUI) break;
            row.bars.push_back(bar);
        }
        const cFileObj* bars = db->DB_File(kBarsFile);
        const cIDSrv* ids = bars ? bars->File_RecIDs() : nullptr;
        // Summary bars are found by walking the whole bar file up to its highest id and keeping
        // those this activity owns. Freed records are skipped before anything is asked about the
        // bar.
        for (Long id = 1; ids && id <= ids->mHighID; ++id) {
            if (db->DB_File_Record_Free(kBarsFile, UInt(id), nullptr) || !db->isSummaryBar(UInt(id)))
                continue;
            UInt owner = 0;
            db->getBarActivityID(UInt(id), owner);
            if (owner == row.activity) row.summaries.push_back(UInt(id));
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace mindmaptest
