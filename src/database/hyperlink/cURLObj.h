// A hyperlink value: a display name and an address, drawn as link text in a cell, opened when
// clicked and copied to the clipboard. Addresses typed by users are completed and resolved
// against the document that holds the link before they are opened.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cDB;
class cRWBf;
class cUtil;
struct rTInfo;
namespace ZOV {
class DrawingContext;
}

class cURLObj : public cObj {
public:
    // Errors of opening besides the launcher's: the user declined, or the target is a program.
    static constexpr Int kErr_NotOpened = -1;
    static constexpr Int kErr_UserCanceled = -128;
    static constexpr Int kErr_Executable = -54;

    cURLObj();
    ~cURLObj() override;

    static constexpr Int kObjectType = 538;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    // The hyperlink properties dialog; true when the user confirmed it.
    virtual bool URLObj_Show_PropertiesDialog();

    // The display name; the address when it has none; empty when both are empty.
    void URLObj_Get_DisplayNameStr(cStr* out) const;
    // Also sets the address while that is empty.
    void URLObj_Set_DisplayNameStr(const cStr* name);
    void URLObj_Get_AddressStr(cStr* out) const;
    void URLObj_Set_AddressStr(const cStr* address);
    const cStr& URLObj_DisplayName() const { return mDisplayName; }
    const cStr& URLObj_Address() const { return mAddress; }

    // Opens the address, completed and resolved against document (the one that holds the
    // link) when validate is set; true when it was opened.
    bool URLObj_Launch(bool validate, const cDB* document);
    // Opens an address through a temporary link; the outcome is not reported.
    static void URLObj_QuickLaunch(cStr* address, bool validate, const cDB* document = nullptr);
    // Completes the address into result (called with an empty result) and tells whether it can
    // be opened; filePath receives the UTF-8 path of the file that a file link names. Relative
    // paths resolve against document's hyperlink base or folder.
    static bool URLObj_Validate_AddressStr(cStr* address, cStr* result, bool validate, std::string* filePath,
                                           const cDB* document);
    // Opens a URL or file path on the desktop: 0 when opened. Web and mail addresses open at
    // once; anything else is asked first; programs are never opened.
    static Int URLObj_MacOSXlaunchServiceLaunchURL(cStr* url);

    // Draws the display name (showName) or the address as link text.
    void URLObj_Draw(ZOV::DrawingContext& context, const Rect& textRect, const Rect& clip,
                     const rTInfo& textInfo, bool showName) const;
    // Follows the mouse while the button is held; when it is released inside the cell the
    // link is opened (resolved against document) and the answer is true.
    bool URLObj_Track_Mouse(cUtil& view, const Point& start, const Rect& cell, const Rect& clip,
                            const rTInfo* textInfo, bool showName, const cDB* document);
    // Puts the address on the clipboard as text; false (and an empty clipboard) without one.
    bool URLObj_CopyLink_toClipBoard();

    const cZOVColor& URLObj_LinkColor() const { return mLinkColor; }
    Char URLObj_LinkStyle() const { return mLinkStyle; }

private:
    cStr mDisplayName;
    cStr mAddress;
    // Stored and read back with the other two; not used otherwise.
    cStr mThird;
    // Not stored.
    cStr mFourth;
    cZOVColor mLinkColor;
    // Style bits added to the cell's style when drawing (4: underline).
    Char mLinkStyle = 4;
};
