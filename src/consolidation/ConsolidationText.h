// Small helpers of the consolidation library: the stored UTF-16 text of a field, a text stored
// into one, and the alerts of the subsystem.
#pragma once

#include <string>

#include "core/cTypes.h"

class cDB;

namespace consolidation {

constexpr Long kAlerts = 801;
// The sub-project file is missing: locate it? (the path as variable text)
constexpr Long kAlertMissing = 181;
constexpr Long kAlertNotOpened = 182;
constexpr Long kAlertIsMaster = 183;
constexpr Long kAlertOlderFormat = 184;
constexpr Long kAlertIsThisMaster = 186;
constexpr Long kAlertAlreadyListed = 187;
// A merge or a removal that failed part-way (the file's name as variable text).
constexpr Long kAlertMergeFailed = 188;
constexpr Long kAlertRemoveFailed = 189;
// The calendar-difference log could not be saved (the path as variable text).
constexpr Long kAlertLogNotSaved = 190;

std::u16string StoredText(const cDB* db, UInt file, UInt field, UInt record);
Int StoreText(cDB* db, UInt file, UInt field, UInt record, const std::u16string& text);
std::u16string U16(const std::wstring& text);
std::wstring Wide(const std::u16string& text);

// The alert of collection 801 with a variable text; the button pressed (1 the first). Yes and
// no when question is set.
Int ShowAlert(Long item, const std::wstring& variable, bool question = false);

}  // namespace consolidation
