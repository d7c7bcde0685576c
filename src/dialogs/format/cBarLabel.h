// One label of a bar style as the bar style editor keeps it: the document field it shows, how
// the value becomes text, its font, its box and where it sits from its anchor. Two labels are the
// same label when they show the same field. A label made with a document is the field-order
// comparator of the label pages.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/stream/rTInfo.h"
#include "database/field/rFldDisp.h"
#include "viewmodel/text/rItemBorder.h"

class cVPlnDB;

class cBarLabel {
public:
    cBarLabel();
    // The comparator; throws std::invalid_argument for a null document.
    explicit cBarLabel(cVPlnDB* document);

    bool operator==(const cBarLabel& other) const {
        return mFileID == other.mFileID && mFieldID == other.mFieldID;
    }

    // The document's default label font and the display format that suits the field's kind.
    void InitLabelFieldDisplay(cVPlnDB* document);
    // The kind the label options go by: 8 date, 9 time, 10 number, 11 duration, 1006 percent
    // complete, 2 a text result of a formula, 0 any other field or none.
    Int GetLabelFieldType(cVPlnDB* document) const;
    // The shown field's name; false, and the text unchanged, when there is no such field.
    bool GetLabel(cVPlnDB* document, std::wstring& text) const;
    // The field order: by name, a trailing number counted as a number (Text 2 before Text 10).
    bool operator()(const cBarLabel& a, const cBarLabel& b) const;

    rTInfo mTextInfo;
    Long mHorizontalOffset = 0;
    Long mVerticalOffset = 0;  // positive upwards
    rItemBorder mBorder;
    Long mFileID = 0;
    Long mFieldID = 0;
    rFldDisp mDisplayFormat;
    cVPlnDB* mDocument = nullptr;
    std::wstring mLabelText;
};
