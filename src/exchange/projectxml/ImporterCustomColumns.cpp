/*
 * Reads a project's WBS masks and custom column definitions into the document, and enters the
 * custom values that tasks and resources carry. ProcessCustomColumn matches a definition to a
 * column the importer already knows and files it in m_columnByFieldID; the two Enter methods look
 * their values up in that map. The definitions must therefore be processed before tasks and
 * resources, or the values are passed over without an error.
 */
#include <string>
#include <vector>

#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/buffer/cLRBf.h"
#include "document/cVPlnDB.h"
#include "document/outline/cWBSProp.h"
#include "exchange/LRBfWrapper.h"
#include "exchange/projectxml/Importer.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML {

using namespace ImportText;

// Adds one line per WBSMask, in file order, to whatever the property table already holds. A
// project without WBSMasks, or a schedule without WBS properties, is left unchanged.
void Importer::ProcessWBSFormat(XML::CXMLObject* project) {
    if (!project) throw std::string("Importer::ProcessWBSFormat: Project node is NULL");
    XML::CXMLObject* masks = Child(project, "WBSMasks");
    if (!masks) return;
    auto* schedule = dynamic_cast<cSchedSRpt*>(scheduleModel());
    cWBSProp* wbs = schedule ? schedule->SchedSRpt_WBSProp() : nullptr;
    if (!wbs) return;
    for (XML::CXMLObject* mask : masks->GetObjects()) {
        if (mask->GetXMLTag() != "WBSMask") continue;
        std::string text;
        const Long type = Text(mask, "Type", text) ? LongOf(text) : 0;
        const Long length = Text(mask, "Length", text) ? LongOf(text) : 0;
        std::string separator;
        Text(mask, "Separator", separator);
        cWBSProp::rWBSPropTblLn line;
        // The stored sequence is the file's type plus one, so 0 to 3 become 1 to 4. A missing type
        // reads as 0 and gives 1, and so does one out of range, such as 7 or -1.
        line.sequence = UInt(type >= 0 && type <= 3 ? type + 1 : 1);
        line.length = ULong(length);
        line.separator.clear();
        XML::StringUtilities::UTF8ToWString(separator.c_str(), line.separator);
        wbs->Add_WBSPropTblLn(line);
    }
}

void Importer::ProcessCustomColumns(XML::CXMLObject* project) {
    if (!project) throw std::string("Importer::ReadCustomColumns: Project node is NULL");
    XML::CXMLObject* attributes = Child(project, "ExtendedAttributes");
    if (!attributes) return;
    for (XML::CXMLObject* attribute : attributes->GetObjects())
        if (attribute->GetXMLTag() == "ExtendedAttribute") ProcessCustomColumn(attribute);
}

// The first character of the FieldID picks the view model: '1' the schedule, '2' the resources.
// Other IDs, the empty one included, are ignored, while a missing FieldID node throws.
void Importer::ProcessCustomColumn(XML::CXMLObject* attribute) {
    std::string fieldID;
    if (!Text(attribute, "FieldID", fieldID))
        throw std::string("Importer::ReadCustomColumn: couldn't find FieldID node");
    cVPlnSRpt* viewModel = nullptr;
    if (!fieldID.empty() && fieldID[0] == '1')
        viewModel = scheduleModel();
    else if (!fieldID.empty() && fieldID[0] == '2')
        viewModel = resourceModel();
    else
        return;
    if (!viewModel) return;
    std::string fieldName;
    if (!Text(attribute, "FieldName", fieldName))
        throw std::string("Importer::ReadExtendedAttribute: couldn't find FieldName node");
    Utils::ICustomColumn* column = GetColumn(viewModel, fieldName);
    if (!column) return;
    // Registered before the remaining nodes are read, so a column with a formula or without a
    // value list can still receive values. If an ID is defined twice, the later column replaces
    // the earlier one.
    m_columnByFieldID[fieldID] = column;
    std::string text;
    if (Text(attribute, "Alias", text)) column->SetName(viewModel, text);
    if (Text(attribute, "RollupType", text)) column->SetSummaryOptions(viewModel, LongOf(text));
    if (Child(attribute, "Formula")) return;
    XML::CXMLObject* list = Child(attribute, "ValueList");
    if (!list) return;
    std::vector<std::string> values;
    for (XML::CXMLObject* entry : list->GetObjects()) {
        std::string value;
        Text(entry, "Value", value);
        // Blank entries are dropped. If none remain, SetValueList is not called and RestrictValues
        // has no effect.
        if (!value.empty()) values.push_back(value);
    }
    const bool restrict = Flag(attribute, "RestrictValues");
    if (!values.empty()) column->SetValueList(m_db, values, restrict);
}

// The table is chosen by comparing pointers, so the argument must be one of the importer's own two
// view models. An unknown name gives nullptr, on which ProcessCustomColumn skips the definition.
Utils::ICustomColumn* Importer::GetColumn(cVPlnSRpt* viewModel, const std::string& fieldName) {
    Utils::FieldTable* table = nullptr;
    if (viewModel == scheduleModel())
        table = &m_taskFields;
    else if (viewModel == resourceModel())
        table = &m_resourceFields;
    else
        throw std::string("Importer::GetColumn: invalid srpt pointer");
    auto it = table->find(fieldName);
    return it == table->end() ? nullptr : it->second;
}

// Values go into the caller's buffers, so the caller has to commit them afterwards. Fields without
// a registered column are skipped.
void Importer::EnterCustomColumns(XML::CXMLObject* item, LRBfWrapper& buffers) {
    for (XML::CXMLObject* child : item->GetObjects()) {
        if (child->GetXMLTag() != "ExtendedAttribute") continue;
        std::string fieldID;
        if (!Text(child, "FieldID", fieldID)) continue;
        auto it = m_columnByFieldID.find(fieldID);
        if (it != m_columnByFieldID.end() && it->second) it->second->SetValue(child, buffers);
    }
}

// ProcessTask calls this for summary tasks in place of EnterCustomColumns.
void Importer::EnterSummaryTaskValues(XML::CXMLObject* task, LRBfWrapper& buffers) {
    for (XML::CXMLObject* child : task->GetObjects()) {
        if (child->GetXMLTag() != "ExtendedAttribute") continue;
        std::string fieldID;
        if (!Text(child, "FieldID", fieldID)) continue;
        auto it = m_columnByFieldID.find(fieldID);
        if (it == m_columnByFieldID.end() || !it->second) continue;
        Utils::ICustomColumn* column = it->second;
        // A column with bar summaries takes its value from the tasks below.
        if (column->HasBarSummaryOptions(m_db)) continue;
        column->SetValue(child, buffers);
        // This changes the shared column and not just this task's row: later lookups through
        // m_columnByFieldID meet the same object.
        column->SetFileID(m_db, kActivitiesFile);
        // The field moved to the activities: the plans of both files' defaults are read again.
        cLRBf::DefaultsMemo::Forget();
        column->SetValue(child, buffers);
    }
}

}  // namespace ProjectXML
