// What the builders of a new document's fields share: a field class named by its stored tag,
// and the recipe by which one built-in field is made and added.
#pragma once

#include "core/cTypes.h"

class cFld;
class cFileObj;
class cStr;

namespace schema {

// Extras a field receives after it is initialised, before it is added to its file.
enum class Extra : Char {
    None,
    DurationFlag,     // bit 0 of the third word of the duration display
    NoDecimals,       // number display with no decimals
    DefaultYes,       // static default: the flag field's yes word
    DefaultNo,        // static default: the flag field's no word
    DefaultNow,       // default: the current date and time, as text
    LinkFlag,         // deleting the linked activity deletes the record
    HiddenFromForms,  // options 16: left out of the information forms' field lists
    NoOptions,        // options 0
    Unique,           // no two records may hold the same value
    Proposals,        // choice list of proposed entries (collection 670)
    Currency,         // number display with the currency symbol and 2 decimals
    OptionOne,        // options 1
};

// One line of a file's field table: the ids first..last, all of one class, made alike.
struct rBuiltInFld {
    UInt first, last;
    Int tag;
    bool reportable, second;
    Extra extra;
};

// A new, uninitialised field of the class stored under tag; id is the field id it will get
// (the resource totals take it as their kind). Null for a tag that is no field class.
cFld* New_Field(Int tag, UInt id);

// Applies an extra to an initialised field.
void Apply_Extra(cFld* field, Extra extra);

// A new field of the tag's class initialised with the name (and default name) and the flags;
// the caller's reference. Null for a tag that is no field class.
cFld* Make_Field(Int tag, UInt id, const cStr& name, bool reportable, bool second);

// Adds field to file under id; the file takes the caller's reference. False, the field
// released, when the file refuses the id.
bool Add_Field(cFileObj* file, cFld* field, UInt id);

}  // namespace schema
