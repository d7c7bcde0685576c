// Small text helpers of the publishing dialogs.
#pragma once

#include <string>

class cStr;

namespace PublishTexts {

std::string Utf8(const std::wstring& text);
std::string Utf8(const cStr& text);
std::wstring Wide(const std::string& utf8);
std::wstring Wide(const cStr& text);
// The text with the piece in place of its last '^' (the piece appended when there is none).
std::wstring AtMark(std::wstring text, const std::wstring& piece);
// The characters an address may not hold, percent-escaped as UTF-8; the others stay.
std::string Escaped(const std::string& utf8);
// The message box of (801, 129), completed by a line feed and the code in brackets.
void ShowPublishFailed(long code);

}  // namespace PublishTexts
