// The names the layout, sort and range lists give a new entry and a duplicate: the base text, a
// space and the first free number; a duplicate of a duplicate counts on after its marker
// instead of adding a second one. Names are compared exactly.
#pragma once

#include <functional>
#include <string>

// "<base> <n>" for the first n from 1 that taken does not answer true for.
std::wstring SetupList_NewName(const std::wstring& base,
                               const std::function<bool(const std::wstring&)>& taken);
// From "<row text> " cut at the last marker, "<text><marker> <n>" for the first free n.
std::wstring SetupList_DuplicateName(const std::wstring& rowText, const std::wstring& marker,
                                     const std::function<bool(const std::wstring&)>& taken);
