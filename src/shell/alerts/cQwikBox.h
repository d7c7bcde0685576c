// The message box of the whole program: a text, a headline, a button set and an alert style,
// shown as an application-modal platform alert; and the small show functions around it.
// Texts come by (string collection, index), from legacy string lists or dialog strings.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cQwikBox : public cObj {
public:
    // Reported as its type; never made by the object factory.
    static constexpr Int kObjectType = 524;

    // Button sets; the titles are texts of collection 801, the first button is the default.
    enum ButtType : Long {
        kOK = 1,           // (801, 151)
        kOKCancel = 2,     // (801, 151) (801, 150)
        kYesNo = 3,        // (801, 148) (801, 149)
        kAutoSave = 4,     // (801, 147) (801, 150) (801, 146)
        kYesCancelNo = 5,  // (801, 148) (801, 150) (801, 149)
    };
    // Alert styles: 1 critical, 2 warning, 3 and 4 informational.
    enum IconType : Long { kStop = 1, kCaution = 2, kNote = 3, kQuestion = 4 };

    cQwikBox(const cStr& message, Long buttType, Long iconType);
    // The variable goes in at the first "^" of the message (appended when there is none).
    cQwikBox(const cStr& message, const cStr& variable, Long buttType, Long iconType);

    Int ObjectType() const override { return kObjectType; }
    void QwikBox_Dflt_Constructor();
    // Shows the box; true when the first button was pressed. Releases the box when dispose.
    bool QwikBox_Show_System_Alert(bool dispose, void* window = nullptr);

    // Platform alert style of an icon type.
    static Int QwikBox_AlertStyle(Long iconType);

    static bool QwikBox_SHOW(const cStr& text, Long buttType, Long iconType);
    static bool QwikBox_SHOW(const std::wstring& text, Long buttType, Long iconType, Long unused);
    // String index of dialog strings id; true, showing nothing, when they cannot be read.
    static bool QwikBox_SHOW(Long dialogStringsId, Long index, Long buttType, Long iconType, Long unused);
    static bool QwikBox_SHOW_Variable(const std::wstring& text, const std::wstring& variable, Long buttType,
                                      Long iconType);
    // False, showing nothing, when the dialog strings cannot be read.
    static bool QwikBox_SHOW_Variable(Long dialogStringsId, Long index, const std::wstring& variable,
                                      Long buttType, Long iconType);
    static bool QwikBox_SHOW_Variable(const cStr& text, const cStr& variable, Long buttType, Long iconType);
    // A legacy string list (listId, number) when listId > 0, else string collection number.
    static bool QwikBox_StrL_SHOW_Variable(Long listId, Long number, Long index, const cStr* variable,
                                           Long buttType, Long iconType);
    // The dialog string (or the format) filled printf-style with wide arguments; OK button,
    // critical style. The text is cut at 1,023 characters.
    static bool Show(Long dialogStringsId, Long index, ...);
    static bool Show(const wchar_t* format, ...);

    // The autosave review of count changed documents: -1 (nothing shown) below 2, else the
    // index of the button pressed (0 save with prompts, 1 skip, 2 save all without prompts).
    static Long QwikBox_SHOW_AutoSave_Review(Long count);

    cStr mMessage;
    cStr mHeadline;
    Long mIconType = kStop;
    Long mButtType = kOK;
    Long mResult = -1;

private:
    ~cQwikBox() override = default;
};

// While one lives, the OK alerts shown (SHOW_OK_ALERT, SHOW_STR_OK_ALERT) are headed (801, 252)
// with the file's name: what refuses a file deep in its read says which file it was. The
// innermost one names the file; questions keep the program's headline.
class cOpeningFileAlerts {
public:
    explicit cOpeningFileAlerts(const cStr& fileName);
    ~cOpeningFileAlerts();
    cOpeningFileAlerts(const cOpeningFileAlerts&) = delete;
    cOpeningFileAlerts& operator=(const cOpeningFileAlerts&) = delete;
    const cStr& FileName() const { return mName; }

private:
    cStr mName;
    const cOpeningFileAlerts* mOuter;
};

// The text of a legacy string list when listId is not 0, else of string collection number.
cStr QwikBox_Text(Long listId, Long number, Long index);

void SHOW_OK_ALERT(Long listId, Long number, Long index);
void SHOW_STR_OK_ALERT(Long listId, Long number, Long index, const std::wstring& variable);
void SHOW_STR_OK_ALERT(Long listId, Long number, Long index, const char* variable);
// True when the user did not press the first button (cancelled).
bool SHOW_CAN_ALERT(Long listId, Long number, Long index);
// True when the user did not press the first button (answered No).
bool SHOW_STR_YESNO_ALERT(Long listId, Long number, Long index, const std::wstring& variable);
// The typing alert of a text editor's check: its check kind, the code (NilI: the editor's last
// check code, lastCode) and the length limit of the current editor (0: no editor, 32000).
void SHOW_TYPING_ALERT(Long checkKind, Int code, Int lastCode, Int lengthLimit);
// Nothing for error 1; else (500, 14), a space, the error's own text and " [error]".
void SHOW_SaveErr_ALERT(Long error);
// The text SHOW_SaveErr_ALERT shows; empty for error 1.
cStr SaveErr_Text(Long error);
