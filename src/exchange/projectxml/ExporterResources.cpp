// The "Resources" section: every resource in the order of the resource view model, with its
// rates, calendar, total work and custom values.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "document/field/cRsrcRateFld.h"
#include "engine/assign/cAssignDB.h"
#include "exchange/projectxml/Exporter.h"
#include "exchange/projectxml/Utils.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML {

namespace {

// Goes down the lines of the resource view model and writes one Resource element per record.
// WriteResource numbers each resource from m_resourceUID and enters the pair in m_resourceToUID
// and m_uidToResource; the assignments read the first of these, so this section has to come before
// them. Calendar references go through CalendarUIDFor and need the calendars to be numbered
// already. Rates and costs are turned into text with a fixed six decimals.
std::string ExportResourcesFixed(Double value) {
    char text[64];
    // Six decimals come from %f, so 30 gives 30.000000. snprintf ends the text within the 64 bytes
    // whatever the size of the value.
    std::snprintf(text, sizeof text, "%f", double(value));
    return text;
}

}  // namespace

std::string Exporter::GetResourceName(UInt resource) const {
    std::string name = GetDBValue(kResourcesFile, 2, resource);
    Utils::StripListSeperators(name);
    return name;
}

// A rate field's rate per hour with six decimals; empty when the record has no rate.
std::string Exporter::GetRateText(UInt field, UInt resource) const {
    cFld* fld = m_db->DB_Fld(kResourcesFile, field);
    if (!fld) throw "fld is NULL";
    const rValue v = fld->Fld_Get_Value(resource, false);
    // The length is tested before the copy below, which reads a full Double from the raw bytes.
    if (v.empty() || v.size < Long(sizeof(Double))) return std::string();
    Double perMinute;
    // Copied instead of cast, because the bytes of a field value need not be aligned for a Double.
    std::memcpy(&perMinute, v.bytes(), sizeof perMinute);
    if (IS_NilD(perMinute)) return std::string();
    // Rates are stored per minute: 0.5 becomes 30.000000 per hour.
    return ExportResourcesFixed(perMinute * 60.0);
}

void Exporter::WriteResources(XML::CXMLObject* project) {
    if (!project) throw "Exporter::WriteResources: Project node is NULL";
    auto* resources = new XML::CXMLGenericObject("Resources");
    project->AddEmbeddedChild(resources);
    auto* model = dynamic_cast<cVPlnSRpt*>(m_db->VPlnDB_RsrcViewModel());
    // The Resources element is already attached, so without a view model it stays in the file,
    // empty.
    if (!model) return;
    for (Long n = 1; n <= model->SRpt_MstrRecDisTbl_NumLines(); ++n)
        if (UInt resource = model->SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(n))
            WriteResource(resource, resources);
}

// Takes the next UID, which also serves as the ID and as the UID of the resource's custom values.
void Exporter::WriteResource(UInt resource, XML::CXMLObject* resources) {
    if (!resources) throw "Exporter::WriteResource: Resources node is NULL";
    if (resource == 0) throw "Exporter::WriteResource: invalid recID";
    const Long uid = m_resourceUID;
    // Both directions are kept together, so that each UID leads back to its record and each record
    // to its UID.
    m_resourceToUID[resource] = uid;
    m_uidToResource[uid] = resource;

    const std::string name = GetResourceName(resource);
    std::string material;
    cStr(816, 3, cStr::kXMLStrings).Str_Get_UTF8string(material);
    // The kind is decided by comparing texts: the value of field 3 must equal the string loaded
    // above exactly, and any other text gives Type 1.
    const bool isMaterial = GetDBValue(kResourcesFile, 3, resource) == material;
    Double costPerUse = m_db->DB_Get_Double(kResourcesFile, kResourcesFile, 4, resource);
    // A record without a cost is written with 0, whereas one without a rate gets an empty text.
    if (IS_NilD(costPerUse)) costPerUse = 0;
    Long calendar = 0;
    m_db->getResourceWorkCalendarId(resource, calendar);
    // Without an assignment store the total work is 0; a missing total is turned into 0 where it
    // is written.
    const Double work = m_db->getAssignDB() ? m_db->getAssignDB()->getResourceWorkMinutes(resource) : 0.0;

    auto* r = new XML::CXMLGenericObject("Resource");
    resources->AddEmbeddedChild(r);
    AddTag(r, "UID", uid);
    AddTag(r, "ID", uid);
    AddTag(r, "Name", name);
    AddTag(r, "Type", Long(isMaterial ? 0 : 1));
    AddTag(r, "IsNull", "0");
    AddTag(r, "Initials", GetDBValue(kResourcesFile, 88, resource));
    AddTag(r, "MaterialLabel", GetDBValue(kResourcesFile, 20, resource));
    AddTag(r, "EmailAddress", GetDBValue(kResourcesFile, 120, resource));
    AddTag(r, "MaxUnits", "1.00");
    AddTag(r, "PeakUnits", "1.00");
    AddTag(r, "OverAllocated", "0");
    // In the order of the schema: work and rates before the calendar, custom values last.
    AddTag(r, "Work", BuildDuration(IS_NilD(work) ? 0.0 : work, UnitsManager::kWorkMinutes));
    AddTag(r, "StandardRate", GetRateText(cRsrcRateFld::kStandardRateFld, resource));
    AddTag(r, "OvertimeRate", GetRateText(cRsrcRateFld::kOvertimeRateFld, resource));
    // The cost per use is scaled by 100, so 2.5 is written as 250.000000; the rates above are not
    // scaled this way.
    AddTag(r, "CostPerUse", ExportResourcesFixed(costPerUse * 100.0));
    AddTag(r, "CalendarUID", CalendarUIDFor(calendar));
    cVPlnSRpt* schedule = scheduleModel();
    for (Utils::ICustomColumn* column : UsedColumns(m_resourceColumns)) {
        std::string value;
        // The bar argument is 0, as a resource value belongs to no bar.
        column->GetValue(schedule, resource, 0, value);
        if (column->IsValueLeftOut(value)) continue;
        auto* attribute = new XML::CXMLGenericObject("ExtendedAttribute");
        r->AddEmbeddedChild(attribute);
        AddTag(attribute, "UID", uid);
        AddTag(attribute, "FieldID", column->GetProjectFieldID());
        AddTag(attribute, "Value", value);
    }
    // Raised last, once the custom values have used the current number.
    ++m_resourceUID;
}

}  // namespace ProjectXML
