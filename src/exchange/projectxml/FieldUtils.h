// Changes of document fields that the Project XML adapters and importer share: moving a custom
// field between bars and activities, naming it, setting it from text and giving it a choice
// list. Texts come from the file as UTF-8; characters beyond 16 bits become surrogate pairs and
// malformed bytes U+FFFD.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"

class LRBfWrapper;
class cFld;
class cVPlnDB;
class cVPlnSRpt;
struct rFldDisp;

namespace ProjectXML::Utils {

class FieldUtils {
public:
    FieldUtils() = delete;

    // Bars (1) to activities (4) or back, when the view model has a column of (from, field); the
    // column follows the field. Other pairs of files change nothing.
    static void ChangeVRLFieldFileID(cVPlnSRpt* viewModel, UInt fromFile, UInt toFile, UInt field);
    static void SetVRLFieldName(cFld* field, const std::string& name);
    // Converted as a user entry into the wrapper's buffer of the file (no change report).
    static void SetVRLFieldValue(UInt file, UInt field, LRBfWrapper& buffers, const std::string& text,
                                 rFldDisp* display);
    // Replaces the field's choice list by a list of the texts, in order (an empty one too).
    static void SetVRLFieldValueList(cFld* field, const std::vector<std::string>& values, bool restrict);
};

// Whether activity next lies deeper in the outline than activity record; false when either is
// not an activity with display data.
bool TaskHasChild(cVPlnDB* doc, Long record, Long nextRecord);

}  // namespace ProjectXML::Utils
