// The notes editor (layout 5060): one text field of one record in a window larger than a cell,
// titled with the field's name. The caller's text is replaced only when OK closes it.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFld;
class cVPlnDB;

namespace VADIZ {
class cDialogWindow;
class cEditText;
class cView;
}  // namespace VADIZ

class cNotes : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 5060;
    enum : ULong { kBody = 1002, kTextEdit = 1003 };

    // The text in and out (its lines end in CR LF); answers 1 whatever happened. *confirmed
    // (when given) tells whether OK closed the dialog.
    static Long Show(cVPlnDB* db, long file, long field, std::wstring& text, bool* confirmed = nullptr);
    static cNotes* Shown();

    cNotes(cVPlnDB* db, long file, long field, const std::wstring& text);

    const std::wstring& Text() const { return mText; }
    const std::wstring& FieldName() const { return mFieldName; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextSetupCustomValidator(VADIZ::cEditText* edit, ULong id,
                                            VADIZ::ICustomValidator** validator) override;

private:
    std::wstring mFieldName;
    std::wstring mText;
    // The text as the edit field shows it, one line feed a line.
    std::wstring mShown;
    bool mTextShown = false;
    long mFileID = 0;
    long mFieldID = 0;
    cVPlnDB* mDB = nullptr;
    cFld* mFld = nullptr;
    VADIZ::cEditText* mTextEdit = nullptr;
    VADIZ::cView* mView = nullptr;
};
