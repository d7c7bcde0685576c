/*
 * The alerts here all end in QwikBox_Show_System_Alert, which turns a button set into titles, runs
 * the platform alert and keeps the index of the pressed button in mResult. The static show
 * functions first fetch their text, then allocate a box and let that call release it. Code that
 * needs more than "first button or not" passes false for dispose, reads mResult and releases the
 * box itself. The free functions at the end fix the button set and icon for common cases. gOpening
 * is the shared state: it links the live cOpeningFileAlerts objects and changes the headline of
 * the OK alerts.
 */
#include "shell/alerts/cQwikBox.h"

#include <cstdarg>
#include <cwchar>
#include <memory>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/text/cDialogStrings.h"
#include "platform/core/Backend.h"
#include "platform/layer/VRLApplicationDelegate.h"

namespace {

constexpr Long kAlertTexts = 801;
constexpr Long kAppTexts = 500;
// The formatted text of Show is cut to this many characters.
constexpr size_t kShowBuffer = 1024;

cStr Collection(Long collection, Long index) { return cStr(collection, index, cStr::kXMLStrings); }

cStr Wide(const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return s;
}

// The first "^" takes the variable; without one it is appended.
void PutIn(cStr& text, const cStr& variable) { text.Str_Insert_At_Mark(&variable, '^', false, true, false); }

bool FormatShow(const wchar_t* format, va_list args) {
    wchar_t buffer[kShowBuffer];
    const int n = std::vswprintf(buffer, kShowBuffer, format, args);
    // A text longer than the buffer is cut (vswprintf reports failure and leaves it unfinished).
    if (n < 0) buffer[kShowBuffer - 1] = L'\0';
    // No variable is put in here, so a "^" in the formatted text stays as it is.
    return cQwikBox::QwikBox_SHOW(std::wstring(buffer), cQwikBox::kOK, cQwikBox::kStop, 0);
}

// The headline of the OK alerts of a file being opened, with its name at the mark.
constexpr Long kOpeningFileHeadline = 252;
// The innermost live object, not owned; null while no file is being opened.
const cOpeningFileAlerts* gOpening = nullptr;

std::unique_ptr<VADIZ::cDialogStrings> DialogStrings(Long id) {
    return std::unique_ptr<VADIZ::cDialogStrings>(VADIZ::cDialogStrings::ReadDialogStrings(id));
}

}  // namespace

cQwikBox::cQwikBox(const cStr& message, Long buttType, Long iconType) {
    // The defaults must come first: they also set message, button set and icon, and would
    // overwrite the arguments. The headline and the mResult of -1 are what remains of them.
    QwikBox_Dflt_Constructor();
    mMessage = message;
    mButtType = buttType;
    mIconType = iconType;
}

cQwikBox::cQwikBox(const cStr& message, const cStr& variable, Long buttType, Long iconType)
    : cQwikBox(message, buttType, iconType) {
    PutIn(mMessage, variable);
}

void cQwikBox::QwikBox_Dflt_Constructor() {
    mMessage.Str_Cpy("Add Message Here.");
    mHeadline.Str_Get_From_Res(128, 1);
    mIconType = kStop;
    mButtType = kOK;
    mResult = -1;
}

// The platform's numbers do not follow the order of IconType: critical is 2, warning 0 and
// informational 1. A value outside the enumeration gives 3.
Int cQwikBox::QwikBox_AlertStyle(Long iconType) {
    switch (iconType) {
    case kStop:
        return 2;
    case kCaution:
        return 0;
    case kNote:
    case kQuestion:
        return 1;
    default:
        return 3;
    }
}

bool cQwikBox::QwikBox_Show_System_Alert(bool dispose, void*) {
    // One row for each button set, in the order of ButtType, with the titles in button order; 0
    // means no button. kAutoSave is 4, so it reads row 3: 147, 150, 146.
    static const Long kTitles[][3] = {
        {151, 0, 0}, {151, 150, 0}, {148, 149, 0}, {147, 150, 146}, {148, 150, 149},
    };
    cStr titles[3];
    // These point into titles, which must therefore live until DisplayAlert has returned. A button
    // set outside 1 to 5 leaves all three null, and the alert is still shown.
    const cStr* buttons[3] = {nullptr, nullptr, nullptr};
    if (mButtType >= 1 && mButtType <= 5)
        for (int i = 0; i < 3; ++i)
            if (Long id = kTitles[mButtType - 1][i]) {
                titles[i] = Collection(kAlertTexts, id);
                buttons[i] = &titles[i];
            }
    SET_CURSOR(0);
    // This has to come before DisplayAlert, which returns only with the result, too late to call a
    // user who is working in another program.
    if (!plat::CurrentBackend().IsFrontProcess()) plat::CurrentBackend().RequestAttention();
    mResult = ZOV::DisplayAlert(QwikBox_AlertStyle(mIconType), &mHeadline, &mMessage, buttons[0], buttons[1],
                                buttons[2]);
    // The answer is taken before the release, since the box may be gone afterwards. With dispose
    // false the caller still owns the box and can read mResult.
    const bool first = mResult == 0;
    if (dispose) release();
    return first;
}

bool cQwikBox::QwikBox_SHOW(const cStr& text, Long buttType, Long iconType) {
    // The destructor is private, so a box cannot live on the stack; it is made with new and given
    // up through release.
    return (new cQwikBox(text, buttType, iconType))->QwikBox_Show_System_Alert(true);
}

bool cQwikBox::QwikBox_SHOW(const std::wstring& text, Long buttType, Long iconType, Long) {
    return QwikBox_SHOW(Wide(text), buttType, iconType);
}

bool cQwikBox::QwikBox_SHOW(Long dialogStringsId, Long index, Long buttType, Long iconType, Long) {
    auto strings = DialogStrings(dialogStringsId);
    // Unreadable dialog strings count as "first button pressed" here, but as "not pressed" in
    // QwikBox_SHOW_Variable and Show.
    if (!strings) return true;
    return QwikBox_SHOW(Wide(strings->GetString(index)), buttType, iconType);
}

bool cQwikBox::QwikBox_SHOW_Variable(const std::wstring& text, const std::wstring& variable, Long buttType,
                                     Long iconType) {
    return QwikBox_SHOW_Variable(Wide(text), Wide(variable), buttType, iconType);
}

bool cQwikBox::QwikBox_SHOW_Variable(Long dialogStringsId, Long index, const std::wstring& variable,
                                     Long buttType, Long iconType) {
    auto strings = DialogStrings(dialogStringsId);
    if (!strings) return false;
    return QwikBox_SHOW_Variable(strings->GetString(index), variable, buttType, iconType);
}

bool cQwikBox::QwikBox_SHOW_Variable(const cStr& text, const cStr& variable, Long buttType, Long iconType) {
    return (new cQwikBox(text, variable, buttType, iconType))->QwikBox_Show_System_Alert(true);
}

bool cQwikBox::QwikBox_StrL_SHOW_Variable(Long listId, Long number, Long index, const cStr* variable,
                                          Long buttType, Long iconType) {
    // Only a positive listId selects the legacy list here, whereas QwikBox_Text takes any value
    // but 0 for one.
    cStr text = listId > 0 ? QwikBox_Text(listId, number, index) : Collection(number, index);
    const cStr none;
    return QwikBox_SHOW_Variable(text, variable ? *variable : none, buttType, iconType);
}

bool cQwikBox::Show(Long dialogStringsId, Long index, ...) {
    auto strings = DialogStrings(dialogStringsId);
    if (!strings) return false;
    // A copy, so that the pointer passed to FormatShow stays valid while the text is formatted.
    const std::wstring format = strings->GetString(index);
    va_list args;
    va_start(args, index);
    const bool first = FormatShow(format.c_str(), args);
    va_end(args);
    return first;
}

bool cQwikBox::Show(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const bool first = FormatShow(format ? format : L"", args);
    va_end(args);
    return first;
}

Long cQwikBox::QwikBox_SHOW_AutoSave_Review(Long count) {
    if (count < 2) return -1;
    auto* box = new cQwikBox(Collection(kAlertTexts, 139), kAutoSave, kStop);
    box->mHeadline = Collection(kAlertTexts, 138);
    cStr number;
    number.Str_Cpy_Long(count);
    // The count goes in before the second text. PutIn works at the first mark, or at the end when
    // there is none, so swapping the calls would swap their places.
    PutIn(box->mHeadline, number);
    const cStr second = Collection(805, 89);
    PutIn(box->mHeadline, second);
    // Not disposed by the call, because three buttons need the index in mResult and not just the
    // returned bool.
    box->QwikBox_Show_System_Alert(false);
    const Long result = box->mResult;
    box->release();
    return result;
}

// listId only chooses the source; it is not part of the address. In both cases number and index
// find the text.
cStr QwikBox_Text(Long listId, Long number, Long index) {
    cStr text;
    if (listId != 0)
        text.Str_Get_From_Res(Int(number), Int(index));
    else
        text = Collection(number, index);
    return text;
}

// Each object remembers the one before it and the destructor puts that one back, so they must end
// in reverse order, as local variables do. If file B is opened while A is being read, alerts name
// B, then A again once B's object is gone.
cOpeningFileAlerts::cOpeningFileAlerts(const cStr& fileName) : mName(fileName), mOuter(gOpening) {
    gOpening = this;
}

cOpeningFileAlerts::~cOpeningFileAlerts() { gOpening = mOuter; }

// An OK alert, headed with the name of the file being opened, if any.
static void ShowOKAlert(const cStr& text, const cStr* variable) {
    auto* box = variable ? new cQwikBox(text, *variable, cQwikBox::kOK, cQwikBox::kNote)
                         : new cQwikBox(text, cQwikBox::kOK, cQwikBox::kNote);
    // Done after construction, since the constructor sets the default headline.
    if (gOpening) {
        box->mHeadline = Collection(kAlertTexts, kOpeningFileHeadline);
        PutIn(box->mHeadline, gOpening->FileName());
    }
    box->QwikBox_Show_System_Alert(true);
}

void SHOW_OK_ALERT(Long listId, Long number, Long index) {
    ShowOKAlert(QwikBox_Text(listId, number, index), nullptr);
}

void SHOW_STR_OK_ALERT(Long listId, Long number, Long index, const std::wstring& variable) {
    const cStr text = Wide(variable);
    ShowOKAlert(QwikBox_Text(listId, number, index), &text);
}

void SHOW_STR_OK_ALERT(Long listId, Long number, Long index, const char* variable) {
    const cStr text(variable ? variable : "");
    ShowOKAlert(QwikBox_Text(listId, number, index), &text);
}

bool SHOW_CAN_ALERT(Long listId, Long number, Long index) {
    // Every result other than button index 0 comes out as true, so only a press of the first
    // button lets the caller go on.
    return !cQwikBox::QwikBox_SHOW(QwikBox_Text(listId, number, index), cQwikBox::kOKCancel, cQwikBox::kStop);
}

bool SHOW_STR_YESNO_ALERT(Long listId, Long number, Long index, const std::wstring& variable) {
    return !cQwikBox::QwikBox_SHOW_Variable(QwikBox_Text(listId, number, index), Wide(variable),
                                            cQwikBox::kYesNo, cQwikBox::kQuestion);
}

void SHOW_TYPING_ALERT(Long checkKind, Int code, Int lastCode, Int lengthLimit) {
    auto ok = [](Long index) {
        cQwikBox::QwikBox_SHOW(Collection(kAppTexts, index), cQwikBox::kOK, cQwikBox::kNote);
    };
    switch (checkKind) {
    case 0: {
        static const Long kIndex[] = {6, 8, 8, 8, 8, 9, 10};
        // NilI falls back to the last check code. With code NilI and lastCode 5 the table gives 9,
        // so text (500, 9) is shown; codes outside 0 to 6 show nothing.
        const Int c = code == NilI ? lastCode : code;
        if (c < 0 || c > 6) return;
        const cStr text = Collection(kAppTexts, kIndex[c]);
        W_Bug(text);
        cQwikBox::QwikBox_SHOW(text, cQwikBox::kOK, cQwikBox::kNote);
        return;
    }
    case 1: {
        cStr limit;
        // A limit of 0 or below is shown as 32000.
        limit.Str_Cpy_Long(lengthLimit > 0 ? lengthLimit : 32000);
        std::string utf8;
        limit.Str_Get_UTF8string(utf8);
        // This case goes through SHOW_STR_OK_ALERT, so it takes the file headline while a file is
        // being opened; the other cases call QwikBox_SHOW directly and keep the default headline.
        SHOW_STR_OK_ALERT(0, kAppTexts, 7, utf8.c_str());
        return;
    }
    case 2:
        ok(6);
        return;
    case 3:
        ok(8);
        return;
    default:
        return;
    }
}

cStr SaveErr_Text(Long error) {
    cStr text;
    if (error == 1) return text;
    // The text for errors without one of their own. Error 7 gives text 17 and ends in " [7]";
    // error 9 gives text 15 and ends in " [9]", so the number still tells such errors apart.
    Long k = 15;
    switch (error) {
    case 5:
        k = 19;
        break;
    case 6:
        k = 16;
        break;
    case 7:
        k = 17;
        break;
    case 8:
        k = 18;
        break;
    case 11:
        k = 21;
        break;
    case 12:
        k = 22;
        break;
    default:
        break;
    }
    text = Collection(kAppTexts, 14);
    text.Str_Cat(" ");
    text.Str_Cat(kAppTexts, k, cStr::kXMLStrings);
    text.Str_Cat(" [");
    text.Str_Cat_Long(error);
    text.Str_Cat("]");
    return text;
}

void SHOW_SaveErr_ALERT(Long error) {
    // Tested here as well, because the empty text of error 1 would otherwise bring up an empty
    // box.
    if (error == 1) return;
    cQwikBox::QwikBox_SHOW(SaveErr_Text(error), cQwikBox::kOK, cQwikBox::kCaution);
}
