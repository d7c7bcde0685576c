// The application's modal message box as the framework uses it: texts from the string
// collections, shown through the prompt host (core/app/IPromptHost.h).
#pragma once

#include <string>

#include "core/cTypes.h"

class cStr;

// In the framework's namespace: the shell's message box object of the same name is a class of its own.
namespace VADIZ {

class cQwikBox {
public:
    cQwikBox() = delete;

    // Button sets: one button, two buttons, two buttons titled by strings 148 and 149 of 801.
    enum ButtType : Int { kButtOne = 1, kButtTwo = 2, kButtCustom = 3 };
    enum IconType : Int { kIconNote = 1, kIconStop = 2, kIconCaution = 4 };

    // True when the first (default) button was pressed.
    static bool QwikBox_SHOW(const cStr* text, ButtType buttons, IconType icon);
    // Text index of the string collection; true without showing anything when the text is missing.
    static bool QwikBox_SHOW(Long collection, Long index, ButtType buttons, IconType icon, Long = 0);

    // One-button boxes whose text is a printf-style format with one argument. The format must
    // hold exactly one conversion of the argument's kind; any other format is shown as it is
    // (with a log line), so a stray conversion in a text never reads a missing argument.
    static bool Show(Long collection, Long index, Double value);
    static bool Show(Long collection, Long index, Long value);
    static bool Show(Long collection, Long index, const std::wstring& value);
    static bool Show(const std::wstring& format, Long value);

    // The formatting of Show, without the box.
    static std::wstring Format(const std::wstring& format, Double value);
    static std::wstring Format(const std::wstring& format, Long value);
    static std::wstring Format(const std::wstring& format, const std::wstring& value);
};

}  // namespace VADIZ
