// Free functions over std::string and std::wstring: UTF-8 coding, XML escaping,
// trimming and line ends, character classes, and number and bool texts.
#pragma once

#include <iosfwd>
#include <string>

#include "core/cTypes.h"

namespace XML::StringUtilities {

// UTF-8 and widening. Invalid UTF-8 decodes to U+FFFD; results are the length cut to 16 bits.
UInt UTF8ToWString(const char* utf8, std::wstring& out);
UInt UTF8ToWString(const char* utf8, unsigned long length, std::wstring& out);
UInt WStringToUTF8(const std::wstring& in, std::string& out);
void NarrowToWideString(const std::string& in, std::wstring& out, bool utf8);

// XML output: the five markup characters escaped; control characters that XML 1.0
// forbids (all below 32 but tab, LF and CR) are left out.
std::ostream& WriteXMLString(std::ostream& os, const char* text);
std::ostream& WriteXMLString(std::ostream& os, const std::string& text);

// Trimming and filtering.
std::string Trim(const std::string& text, const char* set);
void TrimSurroundingSpace(std::wstring& text);
std::wstring RemoveTrim(const std::wstring& text, const wchar_t* set, bool remove);
std::wstring ToAlpha(const std::wstring& text);
std::wstring ValidateFilePath(const std::wstring& path);

// Line ends.
std::wstring CRtoCRLF(const std::wstring& text);
std::wstring CRLFtoCR(const std::wstring& text, bool convert);
std::string CRtoString(const std::string& text, const std::string& replacement);
std::wstring CRtoSpace(const std::wstring& text);
std::wstring CleanseNewline(const std::wstring& text);

// Case and character classes of the plain C locale.
std::wstring ToUpper(const std::wstring& text);
std::wstring ToLower(const std::wstring& text);
std::string ToLower(const std::string& text);
bool IsNumeric(const std::wstring& text);
bool IsAlpha(const std::wstring& text);
bool IsUpper(const std::wstring& text);
bool IsLower(const std::wstring& text);
bool IsLegalPassword(const std::wstring& text);

// Numbers and bools; width 0 means no padding.
std::string StringFromLong(Long value, Int width);
std::wstring WStringFromLong(Long value, Int width);
std::string StringFromDouble(Double value, Int width, Int decimals);
std::wstring WStringFromDouble(Double value, Int width, Int decimals);
Long LongFromString(const std::string& text);
Long LongFromString(const std::wstring& text);
Double DoubleFromString(const std::string& text);
Double DoubleFromString(const std::wstring& text);
bool BoolFromString(const std::string& text);
bool BoolFromString(const std::wstring& text);

}  // namespace XML::StringUtilities
