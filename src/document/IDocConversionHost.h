// Converts documents written by older releases while the document section reader reads them.
// The conversions work through the view models and so live above the document: the package
// library installs the host. Without one an older document is refused (kErr_OldSection).
#pragma once

#include <memory>

#include "core/cTypes.h"

class cRWBf;
class cVPlnDB;

// One document's conversion: it keeps the old-to-new custom field ids for the whole read.
// Each step that returns an Int gives 0 or the error that ends the read.
class IDocConversion {
public:
    virtual ~IDocConversion() = default;
    // Library version 14 or lower, after the record-database part: the custom fields of the
    // bars, activities and resources files take their new ids.
    virtual Int resetFieldIDs(cVPlnDB& document) = 0;
    // The new id of bars field oldId (0 when it has none), for tables the reader converts itself.
    virtual UInt newBarFieldID(UInt oldId) = 0;
    // Section version 7 or lower, once the calendars are set up: the fields of the current
    // scheduling model and the resources' own work calendars.
    virtual Int buildVersion10Fields(cVPlnDB& document) = 0;
    // Section version 6 or lower, before the rest is converted: field references of the view
    // models, bar styles, formulas and recalculation tables follow the new ids.
    virtual Int convertCustomFields(cVPlnDB& document) = 0;
    // Section version 6 or lower, in place of the items of the section that it lacks.
    virtual Int convertVersion9(cVPlnDB& document, cRWBf& stream) = 0;
    // Section version 7 or lower, at the end of the read.
    virtual Int convertVersion10(cVPlnDB& document) = 0;
};

class IDocConversionHost {
public:
    virtual ~IDocConversionHost() = default;
    virtual std::unique_ptr<IDocConversion> beginDocConversion() = 0;
};

// Installs the host (not owned); null removes it.
void DocConversionHost_Set(IDocConversionHost* host);
IDocConversionHost* DocConversionHost_Get();
