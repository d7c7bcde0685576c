/*
 * Enters the project's resources as records, with their names, types, rates, custom values and
 * calendars, and files each record under its UID in m_resourceByUID. Names are kept distinct
 * through a set of collation keys that is built on first demand, extended after each commit and
 * dropped when the pass ends. Rates stay in m_rates with their date ranges, so that
 * GetRatesForDateTime can answer for other moments than the one used for the record.
 * ReadRatesRanges must have run for a UID before its rates are asked for.
 */
#include <string>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/IImportHost.h"
#include "exchange/LRBfWrapper.h"
#include "exchange/projectxml/FieldUtils.h"
#include "exchange/projectxml/Importer.h"
#include "exchange/projectxml/ImporterValues.h"
#include "exchange/projectxml/Utils.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML {

using namespace ImportText;

namespace {

// Field numbers within kResourcesFile. They go unchanged to the database and the row buffers, so a
// wrong number would read or write another field.
enum : UInt {
    kResourceName = 2,
    kResourceType = 3,
    kResourceCostPerUse = 4,
    kResourceStandardRate = 5,
    kResourceOvertimeRate = 6,
    kResourceCalendar = 16,
    kResourceBaseCalendar = 17,
};

void ResourcePutText(LRBfWrapper& buffers, UInt field, const cStr& text) {
    std::string utf8;
    text.Str_Get_UTF8string(utf8);
    Utils::FieldUtils::SetVRLFieldValue(kResourcesFile, field, buffers, utf8, nullptr);
}

// A name's collation key, the one that EQUAL_DATA's text comparison sees: "E" for the empty
// name; false for a value that equals no other (one byte, or a text the collation cannot fold).
bool NameKey(const rValue& value, std::string& key) {
    if (value.empty()) {
        key = "E";
        return true;
    }
    if (value.size < 2) return false;
    cStr text;
    text.Str_Cpy_Data(value.bytes(), 0, value.size, cStr::kKindUTF16);
    return text.Str_Equality_Key(key);
}

}  // namespace

void Importer::ProcessResources(XML::CXMLObject* project) {
    if (!project) throw std::string("Importer::ProcessResources: Project node is NULL");
    XML::CXMLObject* resources = Child(project, "Resources");
    if (!resources) return;
    // The index of names lives for this pass only: nothing else keeps it up to date.
    struct NameIndex {
        Importer& importer;
        explicit NameIndex(Importer& i) : importer(i) {}
        // Runs also when a resource throws, so a later pass cannot take a stale index for a
        // current one.
        ~NameIndex() {
            importer.m_resourceNameKeys.clear();
            importer.m_resourceNameKeysRead = false;
        }
    } index(*this);
    cLRBf::DefaultsMemo defaults;
    for (XML::CXMLObject* resource : resources->GetObjects()) ProcessResource(resource);
}

// UID 0 is skipped. A null resource still gets a record with its name and an entry in
// m_resourceByUID, but no type, rates, custom values or calendar.
void Importer::ProcessResource(XML::CXMLObject* resource) {
    if (!resource || resource->GetXMLTag() != "Resource")
        throw std::string("Importer::ProcessResource: could not find Resource node");
    const Long uid = ReadUID(resource);
    if (uid == 0) return;
    const bool null = IsNull(resource);
    cVPlnSRpt* viewModel = resourceModel();
    if (!viewModel) return;
    {
        LRBfWrapper buffers(viewModel, kResourcesFile);
        cStr name;
        ReadName(resource, name);
        EnterResourceName(buffers, name);
        if (!null) {
            cStr type;
            ReadType(resource, type);
            ResourcePutText(buffers, kResourceType, type);
            // Fills m_rates for this UID, from which the next call but one picks the rates in
            // force at the host's current time.
            ReadRatesRanges(resource, uid);
            cStr costPerUse, standard, overtime;
            GetRatesForDateTime(ImportHost().now(), uid, costPerUse, standard, overtime);
            std::string typeText;
            type.Str_Get_UTF8string(typeText);
            // A material keeps its cost per use in the record but loses the two other rates. The
            // entries in m_rates are not blanked, so GetRatesForDateTime still returns them.
            if (typeText == "Material") {
                standard.Str_Cpy("");
                overtime.Str_Cpy("");
            }
            EnterRates(buffers, costPerUse, standard, overtime);
            EnterCustomColumns(resource, buffers);
            EnterResourceCalendar(resource, buffers);
        }
        if (!buffers.Commit()) throw std::string("Importer::ProcessResource: " + buffers.failure());
    }
    // The new record is taken to be the last line of the view model's table. Nothing may add a row
    // between the commit and this point, or the UID would lead to another record.
    const UInt record = viewModel->SRpt_RecDisTbl_RecID(viewModel->SRpt_RecDisTbl_NumLines());
    m_resourceByUID[uid] = record;
    NoteResourceName(record);
}

// Builds the index from scratch by walking the record IDs from 1 to the highest and passing over
// free ones. It returns false, with the index marked unread, if the name field or file is missing
// or the field is not text; IsDuplicateResourceName then searches the database.
bool Importer::ReadResourceNameKeys() {
    m_resourceNameKeys.clear();
    m_resourceNameKeysRead = false;
    cFld* field = m_db->DB_Fld(kResourcesFile, kResourceName);
    cFileObj* file = m_db->DB_File(kResourcesFile);
    if (!field || !file || field->FieldDataType() != DTyp_Text) return false;
    const Long high = file->File_RecIDs()->mHighID;
    for (Long id = 1; id <= high; ++id) {
        if (file->File_Record_Free(UInt(id), nullptr)) continue;
        std::string key;
        if (NameKey(field->Fld_Get_Value(UInt(id), false), key)) m_resourceNameKeys.insert(std::move(key));
    }
    // These two numbers describe the file as the index saw it. NoteResourceName compares against
    // them to tell whether exactly one record has been added since.
    m_resourceHighID = high;
    m_resourceRecords = file->File_NumRecords();
    m_resourceNameKeysRead = true;
    return true;
}

// Keeps the index in step after a commit without reading the whole file again. If the index was
// taken at 12 records, the file must now hold 13; with 14 the index is marked unread, and the next
// duplicate check rebuilds it.
void Importer::NoteResourceName(UInt resource) {
    if (!m_resourceNameKeysRead) return;
    cFld* field = m_db->DB_Fld(kResourcesFile, kResourceName);
    cFileObj* file = m_db->DB_File(kResourcesFile);
    // Only the one new record is noted; any other change to the file, and the index is read again
    // when next asked.
    const bool one = file && field && resource != 0 && file->File_NumRecords() == m_resourceRecords + 1 &&
                     file->File_RecIDs()->mHighID >= m_resourceHighID &&
                     !file->File_Record_Free(resource, nullptr);
    if (!one) {
        m_resourceNameKeysRead = false;
        return;
    }
    std::string key;
    if (NameKey(field->Fld_Get_Value(resource, false), key)) m_resourceNameKeys.insert(std::move(key));
    m_resourceHighID = file->File_RecIDs()->mHighID;
    m_resourceRecords = file->File_NumRecords();
}

// Tries the plain name first and then numbers it from 2. With "Crane" and "Crane 2" taken, the
// result is "Crane 3", because the number is added to the base name and not to the last candidate.
void Importer::EnterResourceName(LRBfWrapper& buffers, cStr& name) {
    std::string base;
    name.Str_Get_UTF8string(base);
    cStr candidate;
    candidate.Str_Cpy(base);
    for (Long n = 2; IsDuplicateResourceName(buffers, candidate); ++n)
        candidate.Str_Cpy(base + " " + std::to_string(n));
    // The name was looked for among all the others just now: the buffer need not look again.
    cVPlnLRBf* buffer = buffers.GetLRBf(kResourcesFile);
    // The loop's first check has built the index if that was possible, so the flag now tells
    // whether the name was checked against it. Without the index the name takes the ordinary text
    // path.
    if (buffer && m_resourceNameKeysRead)
        buffer->setUniqueValue(kResourcesFile, kResourceName, nullptr, &candidate, nullptr);
    else
        ResourcePutText(buffers, kResourceName, candidate);
}

bool Importer::IsDuplicateResourceName(LRBfWrapper& /*buffers*/, cStr& name) {
    cFld* field = m_db->DB_Fld(kResourcesFile, kResourceName);
    if (!field) return false;
    rValue value;
    // The name is first converted to the field's own value, so that it is compared in the form in
    // which names are stored. A name that cannot be converted counts as no duplicate, which also
    // ends the caller's loop.
    if (!field->Fld_Conv_Str_To_Value(&name, nullptr, &value)) return false;
    if (m_resourceNameKeysRead || ReadResourceNameKeys()) {
        std::string key;
        return NameKey(value, key) && m_resourceNameKeys.count(key) != 0;
    }
    return m_db->DB_Get_RecID(kResourcesFile, kResourceName, value) != NilUI;
}

// Other type numbers, or a missing Type, leave the text empty. ProcessResource and
// IsResourceMaterialType compare with the word "Material", so the spelling must stay the same in
// all three places.
void Importer::ReadType(XML::CXMLObject* resource, cStr& type) {
    std::string text;
    type.Str_Cpy("");
    if (!Text(resource, "Type", text)) return;
    const Long value = LongOf(text);
    if (value == 0) type.Str_Cpy("Material");
    if (value == 1) type.Str_Cpy("Work");
}

void Importer::ReadRates(XML::CXMLObject* element, std::string& costPerUse, std::string& standard,
                         std::string& overtime) {
    std::string text;
    // The file gives this cost in hundredths, so "2500" becomes 25. The two rates below are taken
    // over as text, without scaling.
    if (Text(element, "CostPerUse", text))
        costPerUse = XML::StringUtilities::StringFromDouble(DoubleOf(text) / 100.0, 0, 0);
    Text(element, "StandardRate", standard);
    Text(element, "OvertimeRate", overtime);
}

void Importer::ReadRatesRanges(XML::CXMLObject* resource, Long uid) {
    // The cached range ends match the ranges by position, so they must go whenever the ranges are
    // read anew.
    m_rateEnds.erase(uid);
    Rates rates;
    ReadRates(resource, rates.costPerUse, rates.standardRate, rates.overtimeRate);
    std::map<RateRange, Rates> ranges;
    // The resource's own rates sit under the empty range. GetRatesForDateTime takes the first map
    // entry as the default, so the code relies on the empty range sorting before the dated ones.
    ranges[RateRange{}] = rates;
    // A list that breaks off (a Rate without its table or its dates) is not read at all: the
    // resource keeps its own rates, for itself and for its assignments.
    const std::map<RateRange, Rates> own = ranges;
    if (XML::CXMLObject* list = Child(resource, "Rates")) {
        for (XML::CXMLObject* rate : list->GetObjects()) {
            std::string table, from, to;
            if (!Text(rate, "RateTable", table)) {
                m_rates[uid] = own;
                return;
            }
            // Other rate tables are skipped before their dates are looked at, so a missing date in
            // one of them does not break off the list.
            if (LongOf(table) != 0) continue;
            if (!Text(rate, "RatesFrom", from) || !Text(rate, "RatesTo", to)) {
                m_rates[uid] = own;
                return;
            }
            // The same Rates object serves every turn. A Rate without CostPerUse therefore carries
            // on the value of the table 0 Rate before it, or the resource's own if it is the
            // first.
            ReadRates(rate, rates.costPerUse, rates.standardRate, rates.overtimeRate);
            ranges[RateRange{from, to}] = rates;
        }
    }
    m_rates[uid] = ranges;
}

// Picks the first dated range, in map order, that contains the moment. If none does, the
// resource's own rates apply.
void Importer::GetRatesForDateTime(const rMoment& moment, Long uid, cStr& costPerUse, cStr& standard,
                                   cStr& overtime) {
    // A resource whose rates could not be read has none.
    auto found = m_rates.find(uid);
    if (found == m_rates.end() || found->second.empty()) {
        costPerUse.Str_Cpy("");
        standard.Str_Cpy("");
        overtime.Str_Cpy("");
        return;
    }
    const auto& ranges = found->second;
    auto ends = m_rateEnds.find(uid);
    // The range ends are parsed once per resource and kept, so that repeated questions need not
    // convert the date texts again.
    if (ends == m_rateEnds.end()) {
        std::vector<RangeEnds> read;
        for (auto it = std::next(ranges.begin()); it != ranges.end(); ++it) {
            RangeEnds range;
            range.from = MomentOf(it->first.from);
            range.to = MomentOf(it->first.to);
            // A range with an unreadable end is marked and not left out, because leaving it out
            // would shift the positions of the ranges after it.
            range.ok = !range.from.isEmpty() && !range.to.isEmpty();
            read.push_back(range);
        }
        ends = m_rateEnds.emplace(uid, std::move(read)).first;
    }
    const Rates* chosen = &ranges.begin()->second;
    size_t n = 0;
    // Both lists are walked together. With two dated ranges the map has three entries and the ends
    // have two, so ends 0 belongs to the map's second entry.
    for (auto it = std::next(ranges.begin()); it != ranges.end(); ++it, ++n) {
        const RangeEnds& range = ends->second[n];
        if (range.ok && cDateTime::DateTime_Moment_In_Range(moment, range.from, range.to)) {
            chosen = &it->second;
            break;
        }
    }
    costPerUse.Str_Cpy(chosen->costPerUse);
    standard.Str_Cpy(chosen->standardRate);
    overtime.Str_Cpy(chosen->overtimeRate);
}

void Importer::EnterRates(LRBfWrapper& buffers, cStr& costPerUse, cStr& standard, cStr& overtime) {
    // The file's texts carry a decimal point; the fields read the user's.
    const std::pair<UInt, cStr*> fields[] = {{kResourceCostPerUse, &costPerUse},
                                             {kResourceStandardRate, &standard},
                                             {kResourceOvertimeRate, &overtime}};
    for (const auto& [field, text] : fields) {
        // The number is localized in a copy, so the caller's strings keep their decimal point.
        std::string utf8;
        text->Str_Get_UTF8string(utf8);
        ImportValues::LocalizeNumberText(utf8);
        Utils::FieldUtils::SetVRLFieldValue(kResourcesFile, field, buffers, utf8, nullptr);
    }
}

void Importer::EnterResourceCalendar(XML::CXMLObject* resource, LRBfWrapper& buffers) {
    const Long uid = ReadCalendarUID(resource);
    // -1 is Project's "no calendar of its own", as for tasks.
    if (uid == 0 || uid == -1) return;
    const Long id = CalendarFor(uid, "Importer::EnterResourceCalendar: no calendar has the UID");
    if (!id) return;
    WorkCalendarDB* table = m_db->getWorkCalendarDB();
    // The base calendar is entered together with the calendar itself, as 0 when the table does not
    // hold the calendar.
    const Long base = table->hasWorkCalendar(id) ? table->getWorkCalendar(id)->getBaseCalendarId() : 0;
    cVPlnLRBf* buffer = buffers.GetLRBf(kResourcesFile);
    ImportValues::PutLong(buffer, kResourcesFile, kResourceCalendar, id);
    ImportValues::PutLong(buffer, kResourcesFile, kResourceBaseCalendar, base);
}

// Reads the type back from the stored record, so the resource must have been committed before.
bool Importer::IsResourceMaterialType(UInt resource) {
    cStr text;
    m_db->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, kResourceType, resource, nullptr, &text);
    std::string utf8;
    text.Str_Get_UTF8string(utf8);
    return utf8 == "Material";
}

}  // namespace ProjectXML
