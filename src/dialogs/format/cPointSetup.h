// The point symbol editor (layout 2327): one custom bar point of the document, drawn as a polygon
// on a grid or taken from a picture, written into the document on OK. Show answers the symbol's
// id: 0 nothing made, 65535 the symbol was deleted, any other the id of the symbol made or kept.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/pane/cRect.h"

class cVLT;
namespace ZOV {
class cLegacyImage;
}
class cVPlnDB;

namespace VADIZ {
class cDialogWindow;
}

class cPointSetup : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2327;
    static constexpr UInt kDeleted = 65535;
    enum : ULong {
        kModePopUp = 1004,
        kPolygonEditor = 1005,
        kZoomPopUp = 1006,
        kClearPointsButton = 1007,
        kRevertButton = 1008,
        kRemovePointButton = 1009,
        kWeldButton = 1010,
        kSplitButton = 1011,
        kSeparator1 = 1012,
        kSeparator2 = 1013,
        kClosedCheck = 1014,
        kPicturePreview = 1015,
        kPasteButton = 1016,
        kClearPictureButton = 1017,
        kImportButton = 1018,
    };
    enum Mode : Long { kPolygonMode = 1, kPictureMode = 2 };

    static UInt Show(cVPlnDB* document, Int id);
    static cPointSetup* Shown();

    cPointSetup(cVPlnDB* document, UInt id);
    ~cPointSetup() override;

    // Editor points (origin at the box's centre, y upwards) and stored points (v, h from the top
    // left of the 24-pixel box).
    static VADIZ::cPoint EditorPoint(Int v, Int h) { return VADIZ::cPoint(h - 12, 12 - v); }
    static void StoredPoint(const VADIZ::cPoint& p, Int& v, Int& h) {
        h = Int(p.x + 12);
        v = Int(12 - p.y);
    }
    // The vertices of a polygon record of size bytes: none for a block under 10 bytes, and never
    // more than the block holds.
    static std::vector<VADIZ::cPoint> PolygonPoints(const char* block, Long size);
    // The polygon record of stored points: size, bounding rectangle, the points.
    static std::vector<char> PolygonRecord(const std::vector<VADIZ::cPoint>& editorPoints);

    void Load();
    void Save();
    // Takes the picture of an image object (scaled to fit 256 by 256); false when it has none.
    bool TakePicture(ZOV::cLegacyImage* image);

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override;
    bool HandleWindowActivate() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePolygonEditorSetup(VADIZ::cPolygonEditor* editor, ULong id) override;
    bool HandlePolygonEditorClick(VADIZ::cPolygonEditor* editor, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleSeperatorSetup(VADIZ::cSeparator* separator, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandleKeyDown(VADIZ::cPane* pane, ULong id, const cKeyInfo* key) override;

    cVPlnDB* mDocument;
    UInt mSymbolId;
    Long mMode = kPictureMode;
    std::vector<VADIZ::cPoint> mPoints;
    bool mClosed = false;
    bool mModified = false;
    Int mZoom = 10;
    std::vector<char> mData;
    VADIZ::cPolygonEditor* mEditor = nullptr;
    VADIZ::cCustomControl* mPreview = nullptr;
    VADIZ::cDialogWindow* mWindow = nullptr;

private:
    void ShowFor(VADIZ::cPane* pane, Long mode);
    void AfterEdit();
};
