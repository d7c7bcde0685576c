// The built-in fields that older documents lack, added while they are converted.
#pragma once

#include "core/cTypes.h"

class CustomFieldIDCounter;
class cVPlnDB;

// After the renumbering: the built-in fields of the current schema that a version-9 document
// lacks in its seven files; the old link-text columns (bars 19, 20; activities 7, 8) move to
// the fields that replace them.
void Version9_Build_Field_Sets(cVPlnDB& doc, CustomFieldIDCounter& counter);
// Bars fields 59 to 64 of the current scheduling model, each with a column that is not shown.
void Version10_Build_Bar_Fields(cVPlnDB& doc);
// Resources fields 16 to 174 with their columns in the resource view model.
void Version10_Build_Resource_Fields(cVPlnDB& doc);
// Every resource gets a work calendar of its own in the calendar table, a copy of its old one
// (resources field 10, removed afterwards) or of the document's default resource calendar.
void Version10_Convert_Resource_Calendars(cVPlnDB& doc);
// The read ends with this when the names of the custom fields (dialog strings 661 and 668)
// are missing.
inline constexpr Int kErr_V9_MissingNames = -192;

// The stock of empty custom fields in every range, from the first id the renumbering left free,
// each with a column that is not shown; 0, or kErr_V9_MissingNames with nothing added.
Int Version9_Build_Custom_Ranges(cVPlnDB& doc, const CustomFieldIDCounter& counter);
// Image custom fields: activities 1880 to 1889, resources 930 to 939, with their columns.
Int Version10_Build_Image_Fields(cVPlnDB& doc);
