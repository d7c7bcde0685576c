/*
 * Shows message boxes through the prompt host, with texts given by the caller or looked up in a
 * string collection. A text that takes a value passes through Format, which lets swprintf see it
 * only if OneConversion finds exactly one conversion of the value's kind; a mismatch there would
 * be undefined behaviour. A refused text is logged and shown unformatted. The functions that show
 * a box return true when the host answers 1.
 */
#include "ui/alert/cQwikBox.h"

#include <cwchar>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"

namespace VADIZ {

namespace {

enum class Conv { None, Bad, Double, Long, String };

// The one conversion of the format and where it starts; Bad for two or more, or for flags,
// widths and length modifiers that do not fit the kinds we pass.
Conv OneConversion(const std::wstring& f) {
    Conv found = Conv::None;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != L'%') continue;
        size_t j = i + 1;
        // A doubled percent sign is literal text, so 100%% of %d counts as one conversion, Long.
        if (j < f.size() && f[j] == L'%') {
            i = j;
            continue;
        }
        while (j < f.size() && std::wcschr(L"-+ #0", f[j])) ++j;
        while (j < f.size() && f[j] >= L'0' && f[j] <= L'9') ++j;
        if (j < f.size() && f[j] == L'.') {
            ++j;
            while (j < f.size() && f[j] >= L'0' && f[j] <= L'9') ++j;
        }
        // One l is taken: %ld is Long and %ls is String, while %lld, %lf and a plain %s are Bad. A
        // * for the width ends up Bad too, as it would need a second argument.
        bool wide = false, lng = false;
        if (j < f.size() && f[j] == L'l') {
            lng = wide = true;
            ++j;
        }
        // Reached with a % that nothing completes, or with a second conversion.
        if (j >= f.size() || found != Conv::None) return Conv::Bad;
        const wchar_t c = f[j];
        if (std::wcschr(L"fFgGeE", c))
            found = lng ? Conv::Bad : Conv::Double;
        else if (std::wcschr(L"dil", c) && c != L'l')
            found = Conv::Long;
        else if (c == L's' || c == L'S')
            found = (wide || c == L'S') ? Conv::String : Conv::Bad;
        else
            return Conv::Bad;
        i = j;
    }
    return found;
}

// The format must have passed OneConversion for the type of value. A negative result does not tell
// the size needed, so the buffer grows fourfold: a format of 10 characters tries 522, 2088, 8352,
// 33408 and 133632, then comes back unformatted. The limit also ends the loop when the failure is
// not one of space.
template <class T>
std::wstring Printf(const std::wstring& format, T value) {
    std::vector<wchar_t> buf(format.size() + 512);
    for (;;) {
        int n = std::swprintf(buf.data(), buf.size(), format.c_str(), value);
        if (n >= 0) return std::wstring(buf.data(), size_t(n));
        if (buf.size() > 65536) return format;
        buf.resize(buf.size() * 4);
    }
}

std::wstring Refused(const std::wstring& format) {
    W_Bug("cQwikBox::Show - the text does not take the argument; shown as it is");
    return format;
}

// Turns a %d or %i into %ld so that the 32-bit argument is read as what it is.
std::wstring LongFormat(const std::wstring& f) {
    // %5d becomes %5ld, and %ld stays as it is. Doubled percent signs are copied as a pair, so the
    // second is not mistaken for the start of a conversion. Called only after OneConversion has
    // answered Long.
    std::wstring out;
    for (size_t i = 0; i < f.size(); ++i) {
        out.push_back(f[i]);
        if (f[i] != L'%') continue;
        if (i + 1 < f.size() && f[i + 1] == L'%') {
            out.push_back(f[++i]);
            continue;
        }
        size_t j = i + 1;
        while (j < f.size() && !std::wcschr(L"dil", f[j])) out.push_back(f[j++]);
        if (j < f.size() && f[j] != L'l') out.push_back(L'l');
        if (j < f.size() && f[j] == L'l') out.push_back(f[j++]);
        if (j < f.size()) out.push_back(f[j]);
        i = j;
    }
    return out;
}

std::wstring Text(Long collection, Long index) {
    std::wstring out;
    cStr s;
    s.Str_Get_From_XML_StringCollection(out, collection, index, cStr::kXMLStrings);
    return out;
}

bool Box(const std::wstring& text, cQwikBox::ButtType buttons, cQwikBox::IconType icon) {
    cStr s;
    s.Str_Cpy(text);
    return PromptHost().QwikBox_SHOW_Variable(s, cStr(), Int(buttons), Int(icon)) == 1;
}

}  // namespace

// A null text still shows a box, with an empty string.
bool cQwikBox::QwikBox_SHOW(const cStr* text, ButtType buttons, IconType icon) {
    return PromptHost().QwikBox_SHOW_Variable(text ? *text : cStr(), cStr(), Int(buttons), Int(icon)) == 1;
}

bool cQwikBox::QwikBox_SHOW(Long collection, Long index, ButtType buttons, IconType icon, Long) {
    std::wstring text = Text(collection, index);
    // No box is shown for an empty text, and the caller gets the same answer as if it had been
    // accepted.
    if (text.empty()) return true;
    return Box(text, buttons, icon);
}

std::wstring cQwikBox::Format(const std::wstring& format, Double value) {
    return OneConversion(format) == Conv::Double ? Printf(format, double(value)) : Refused(format);
}

// The cast to long matches the %ld that LongFormat produces, whatever the width of long.
std::wstring cQwikBox::Format(const std::wstring& format, Long value) {
    return OneConversion(format) == Conv::Long ? Printf(LongFormat(format), long(value)) : Refused(format);
}

std::wstring cQwikBox::Format(const std::wstring& format, const std::wstring& value) {
    return OneConversion(format) == Conv::String ? Printf(format, value.c_str()) : Refused(format);
}

// The type of value picks the overload, and with it the conversion the text must hold: %.2f fits
// here, but %d is refused even for a whole number passed as a Double.
bool cQwikBox::Show(Long collection, Long index, Double value) {
    return Box(Format(Text(collection, index), value), kButtOne, kIconNote);
}

bool cQwikBox::Show(Long collection, Long index, Long value) {
    return Box(Format(Text(collection, index), value), kButtOne, kIconNote);
}

bool cQwikBox::Show(Long collection, Long index, const std::wstring& value) {
    return Box(Format(Text(collection, index), value), kButtOne, kIconNote);
}

bool cQwikBox::Show(const std::wstring& format, Long value) {
    return Box(Format(format, value), kButtOne, kIconNote);
}

}  // namespace VADIZ
