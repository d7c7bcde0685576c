// Descriptors on the session bus. A descriptor is (sv): its four-character type and a value
// typed by it: 'null', 'true', 'fals' nothing (D-Bus has no empty structure: any value is taken,
// and an empty av is sent); 'long' i; 'bool' b; 'utf8', 'TEXT', 'utxt' s; 'enum',
// 'type', 'abso' s of four characters; 'fss ' s, an absolute path; 'list' av of descriptors;
// 'reco', 'obj ', 'rang', 'cmpd' a{sv} of descriptors by keyword (an 'obj ' without 'from' is in
// the application). A bare i, s or b stands for 'long', 'utf8' or 'bool'. Anything else, a code
// that is not four characters or a relative path is refused; tokens never cross the bus.
#pragma once

#include <glib.h>

#include <string>

#include "platform/core/AppleEvents.h"

namespace plat {

// A descriptor from a value ((sv), or a bare i, s or b); false with the reason when refused.
bool AEDescFromVariant(GVariant* value, AEDesc* out, std::string* why);
// The parameters of an a{sv} into the record (an event, or a record descriptor).
bool AEParamsFromVariant(GVariant* dict, AERecord* out, std::string* why);
// The descriptor as a floating (sv); null with the reason for what cannot cross the bus.
GVariant* AEDescToVariant(const AEDesc& desc, std::string* why);
// The record's fields as a floating a{sv}.
GVariant* AEParamsToVariant(const AERecord& record, std::string* why);

// The same in GVariant's text form (g_variant_print and g_variant_parse), for tests and tools.
bool AEDescFromVariantText(const std::string& text, AEDesc* out, std::string* why);
std::string AEDescToVariantText(const AEDesc& desc, std::string* why);

}  // namespace plat
