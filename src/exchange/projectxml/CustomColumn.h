// The adapters between a Project custom field (an extended attribute such as Text3, Cost1 or
// Finish7) and the document field, or day and time field pair, that holds it; and the two tables
// of them, task and resource, keyed by the Project field name, that the reader and writer build.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/cTypes.h"

class LRBfWrapper;
class cVPlnDB;
class cVPlnSRpt;
namespace XML {
class CXMLObject;
}

namespace ProjectXML::Utils {

// Every operation finds its document fields first and does nothing without them (a column whose
// field is missing is empty). The view model is the document's schedule view model.
class ICustomColumn {
public:
    virtual ~ICustomColumn() = default;

    virtual bool IsColumnEmpty(cVPlnSRpt* viewModel) = 0;
    // The value of the activity's (or, for bar fields, the bar's) record as the file writes it;
    // resource columns take the resource as the activity and 0 as the bar.
    virtual void GetValue(cVPlnSRpt* viewModel, UInt activity, UInt bar, std::string& text) = 0;
    // Enters the "Value" child of the extended-attribute element into the wrapper's new record.
    virtual void SetValue(XML::CXMLObject* element, LRBfWrapper& buffers) = 0;
    virtual void GetName(cVPlnSRpt* viewModel, std::string& name) = 0;
    virtual void SetName(cVPlnSRpt* viewModel, std::string name) = 0;
    virtual void SetValueList(cVPlnDB* doc, const std::vector<std::string>& choices, bool restrict) = 0;
    // The column and bar summaries of a Project roll-up code.
    virtual void SetSummaryOptions(cVPlnSRpt* viewModel, Long summaryType) = 0;
    virtual bool HasBarSummaryOptions(cVPlnDB* doc) = 0;
    // Moves the field between bars (1) and activities (4).
    virtual void SetFileID(cVPlnDB* doc, UInt file) = 0;
    virtual Long GetProjectFieldID() = 0;
    virtual void GetProjectFieldName(std::string& name) = 0;
    // Whether the value is what a record without the attribute reads as, so it need not be written.
    virtual bool IsValueLeftOut(const std::string& /*value*/) const { return false; }
};

// Kinds of a standard column's value.
enum : Long {
    kNumberColumn = 1,
    kTextColumn = 2,
    kFlagColumn = 3,
    kCostColumn = 4,
    kDurationColumn = 5,
};

// One document field.
class StandardCustomColumn : public ICustomColumn {
public:
    StandardCustomColumn(UInt file, UInt field, Long kind, Long projectFieldID, const std::string& name);

    bool IsColumnEmpty(cVPlnSRpt* viewModel) override;
    bool IsValueLeftOut(const std::string& value) const override;
    void GetValue(cVPlnSRpt* viewModel, UInt activity, UInt bar, std::string& text) override;
    void SetValue(XML::CXMLObject* element, LRBfWrapper& buffers) override;
    void GetName(cVPlnSRpt* viewModel, std::string& name) override;
    void SetName(cVPlnSRpt* viewModel, std::string name) override;
    void SetValueList(cVPlnDB* doc, const std::vector<std::string>& choices, bool restrict) override;
    void SetSummaryOptions(cVPlnSRpt* viewModel, Long summaryType) override;
    bool HasBarSummaryOptions(cVPlnDB* doc) override;
    void SetFileID(cVPlnDB* doc, UInt file) override;
    Long GetProjectFieldID() override { return mProjectFieldID; }
    void GetProjectFieldName(std::string& name) override { name = mProjectFieldName; }

    UInt GetFileID() const { return mFile; }
    UInt GetFieldID() const { return mField; }
    Long GetKind() const { return mKind; }

private:
    UInt mFile;
    UInt mField;
    Long mKind;
    Long mProjectFieldID;
    std::string mProjectFieldName;
};

// A moment kept in a day-number field and a minute-of-the-day field.
class DateCustomColumn : public ICustomColumn {
public:
    DateCustomColumn(UInt dateFile, UInt dateField, UInt timeFile, UInt timeField, Long projectFieldID,
                     const std::string& name);

    bool IsColumnEmpty(cVPlnSRpt* viewModel) override;
    void GetValue(cVPlnSRpt* viewModel, UInt activity, UInt bar, std::string& text) override;
    void SetValue(XML::CXMLObject* element, LRBfWrapper& buffers) override;
    void GetName(cVPlnSRpt* viewModel, std::string& name) override;
    void SetName(cVPlnSRpt* viewModel, std::string name) override;
    void SetValueList(cVPlnDB*, const std::vector<std::string>&, bool) override {}
    void SetSummaryOptions(cVPlnSRpt* viewModel, Long summaryType) override;
    bool HasBarSummaryOptions(cVPlnDB* doc) override;
    void SetFileID(cVPlnDB* doc, UInt file) override;
    Long GetProjectFieldID() override { return mProjectFieldID; }
    void GetProjectFieldName(std::string& name) override { name = mProjectFieldName; }

    UInt GetDateFileID() const { return mDateFile; }
    UInt GetDateFieldID() const { return mDateField; }
    UInt GetTimeFileID() const { return mTimeFile; }
    UInt GetTimeFieldID() const { return mTimeField; }

private:
    UInt mDateFile;
    UInt mDateField;
    UInt mTimeFile;
    UInt mTimeField;
    Long mProjectFieldID;
    std::string mProjectFieldName;
};

// Project field name (compared byte by byte) to its adapter; the tables' owner owns the adapters.
using FieldTable = std::map<std::string, ICustomColumn*>;

// Fills the task table (120 adapters) and the resource table (70), first freeing what they held.
void CreateFieldTables(FieldTable& taskTable, FieldTable& resourceTable);
// Frees every adapter of both tables and empties them.
void DisposeFieldTables(FieldTable& taskTable, FieldTable& resourceTable);

}  // namespace ProjectXML::Utils
