#include "dialogs/format/cPointSetup.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/legacy/cLegacyImage.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPolygonEditor.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSeparator.h"
#include "ui/except/cKeys.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

cPointSetup* sShownPointSetup = nullptr;
constexpr Int kZooms[8] = {6, 8, 10, 12, 14, 16, 18, 20};
// The file kind of pictures in the open-file dialog.
constexpr Int kPictureFiles = 6;
constexpr Long kMaxPicture = 256;
constexpr Int kPolygonShape = 1, kPictureShape = 2;
constexpr Long kPolygonHeader = 10;

void PutInt(char* at, Int v) { std::memcpy(at, &v, 2); }
Int GetInt(const char* at) {
    Int v;
    std::memcpy(&v, at, 2);
    return v;
}

}  // namespace

cPointSetup* cPointSetup::Shown() { return sShownPointSetup; }

UInt cPointSetup::Show(cVPlnDB* document, Int id) {
    const UInt passed = UInt(id);
    if (!document) return passed;
    if (passed != 0) {
        Int shape = 0;
        document->VPlnDB_Get_BarPoint(passed, nullptr, nullptr, false, &shape, nullptr, nullptr, nullptr);
        if (shape != kPolygonShape && shape != kPictureShape) return passed;
    }
    UInt result = passed;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", "UI/Dialogs/uiPointSetup", __LINE__);
        auto* controller = new cPointSetup(document, passed);
        controller->mWindow = window.get();
        window->AttachPaneHelper(controller);
        window->Create();
        sShownPointSetup = controller;
        window->Show();
        sShownPointSetup = nullptr;
        result = controller->mSymbolId;
    } catch (const std::exception& e) {
        W_Bug((std::string("cPointSetup::Show - ") + e.what()).c_str());
    }
    sShownPointSetup = nullptr;
    return result;
}

cPointSetup::cPointSetup(cVPlnDB* document, UInt id) : mDocument(document), mSymbolId(id) { Load(); }

cPointSetup::~cPointSetup() {
    if (sShownPointSetup == this) sShownPointSetup = nullptr;
}

std::vector<cPoint> cPointSetup::PolygonPoints(const char* block, Long size) {
    std::vector<cPoint> points;
    if (!block || size < kPolygonHeader) return points;
    const Long n = (size - kPolygonHeader) / 4;
    for (Long i = 0; i < n; ++i) {
        const char* at = block + kPolygonHeader + 4 * i;
        points.push_back(EditorPoint(GetInt(at), GetInt(at + 2)));
    }
    return points;
}

std::vector<char> cPointSetup::PolygonRecord(const std::vector<cPoint>& editorPoints) {
    const Long n = Long(editorPoints.size());
    std::vector<char> out(size_t(kPolygonHeader + 4 * n), 0);
    Int top = MaxI, left = MaxI, bottom = -MaxI, right = -MaxI;
    for (Long i = 0; i < n; ++i) {
        Int v = 0, h = 0;
        StoredPoint(editorPoints[size_t(i)], v, h);
        PutInt(out.data() + kPolygonHeader + 4 * i, v);
        PutInt(out.data() + kPolygonHeader + 4 * i + 2, h);
        top = std::min(top, v);
        left = std::min(left, h);
        bottom = std::max(bottom, v);
        right = std::max(right, h);
    }
    PutInt(out.data(), Int(out.size()));
    if (n > 0) {
        PutInt(out.data() + 2, top);
        PutInt(out.data() + 4, left);
        PutInt(out.data() + 6, bottom);
        PutInt(out.data() + 8, right);
    }
    return out;
}

void cPointSetup::Load() {
    if (mSymbolId == 0 || !mDocument) return;
    Int shape = 0;
    char* data = nullptr;
    Long offset = 0, size = 0;
    mDocument->VPlnDB_Get_BarPoint(mSymbolId, nullptr, nullptr, true, &shape, &data, &offset, &size);
    mData.clear();
    if (data && size > 0) mData.assign(data + offset, data + offset + size);
    if (shape == kPictureShape) {
        mMode = kPictureMode;
        return;
    }
    if (shape != kPolygonShape) return;
    mMode = kPolygonMode;
    if (!mData.empty()) {
        mPoints = PolygonPoints(mData.data(), Long(mData.size()));
    } else {
        auto table = ZOV::RetainPointer<cVLT>::Adopt(mDocument->VPlnDB_Get_PolyPtTbl(mSymbolId));
        if (!table) return;
        for (Long i = 1; i <= table->mNumLines; ++i) {
            Int pair[2] = {};
            if (table->Get_LData(i, pair)) mPoints.push_back(EditorPoint(pair[0], pair[1]));
        }
    }
    mClosed = mPoints.size() >= 3 && mPoints.front() == mPoints.back();
    if (mClosed) mPoints.pop_back();
}

void cPointSetup::Save() {
    auto erase = [this] {
        if (mSymbolId != 0) mDocument->VPlnDB_Delete_BarPoint(mSymbolId);
        mSymbolId = kDeleted;
    };
    if (!mDocument) return;
    Int kind = kPictureShape;
    ZOV::RetainPointer<cVLT> table;
    if (mMode == kPictureMode) {
        if (mData.empty()) {
            erase();
            return;
        }
    } else {
        if (!mEditor) return;
        mPoints = mEditor->GetPoints();
        mClosed = mEditor->Shape().mConnected;
        if (mPoints.empty()) {
            erase();
            return;
        }
        std::vector<cPoint> stored = mPoints;
        if (mClosed) stored.push_back(stored.front());
        table = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(4));
        for (const cPoint& p : stored) {
            Int pair[2];
            StoredPoint(p, pair[0], pair[1]);
            table->Ins_LDataPtr(0, pair);
        }
        if (table->mNumLines >= 3) mData = PolygonRecord(stored);
        kind = kPolygonShape;
    }
    const char* data = mData.empty() ? nullptr : mData.data();
    const Long size = Long(mData.size());
    if (mSymbolId == 0)
        mSymbolId = mDocument->VPlnDB_Add_BarPoint(kind, data, 0, size, table.get(), 0);
    else
        mDocument->VPlnDB_Enter_BarPoint(kind, data, 0, size, table.get(), mSymbolId);
}

bool cPointSetup::TakePicture(ZOV::cLegacyImage* image) {
    if (!image) return false;
    auto scaled = ZOV::RetainPointer<ZOV::cImage>::Adopt(
        image->createCopyImageScaledToMaxWidthHeight(kMaxPicture, kMaxPicture, true));
    auto* legacy = dynamic_cast<ZOV::cLegacyImage*>(scaled.get());
    const char* pict = legacy ? legacy->Pict() : nullptr;
    const Long size = pict ? PICT_SIZE(pict) : 0;
    if (!pict || size <= 0) return false;
    mData.assign(pict, pict + size);
    SetDirty();
    if (mPreview) mPreview->Invalidate();
    return true;
}

bool cPointSetup::HandleApplyButtonClick() {
    Save();
    return true;
}

bool cPointSetup::HandleWindowActivate() {
    ValidateHelperParent();
    return true;
}

bool cPointSetup::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kPolygonEditor) {
        mEditor = dynamic_cast<cPolygonEditor*>(pane);
        if (mEditor) {
            mEditor->Load(mPoints, mClosed);
            mEditor->SetUniformScale(mZoom);
        }
        return true;
    }
    if (id == kPicturePreview) {
        mPreview = dynamic_cast<cCustomControl*>(pane);
        return true;
    }
    return false;
}

void cPointSetup::ShowFor(cPane* pane, Long mode) {
    if (pane) mMode == mode ? pane->Show() : pane->Hide();
}

void cPointSetup::AfterEdit() {
    SetDirty();
    mModified = true;
    ValidateHelperParent();
}

bool cPointSetup::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    if (id == kModePopUp) {
        menu->Enable();
        menu->SetControlValue(mMode);
        return true;
    }
    if (id == kZoomPopUp) {
        ShowFor(menu, kPolygonMode);
        const Int* at = std::find(std::begin(kZooms), std::end(kZooms), mZoom);
        menu->SetControlValue(at == std::end(kZooms) ? 3 : Long(at - std::begin(kZooms) + 1));
        return true;
    }
    return false;
}

bool cPointSetup::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    const Long item = menu->GetControlValue();
    if (id == kModePopUp) {
        if (item != kPolygonMode && item != kPictureMode) return true;
        if (item != mMode) {
            // The shared block holds the other mode's data: a polygon record is never taken as
            // a picture, nor a picture as a polygon.
            mData.clear();
            if (mPreview) mPreview->Invalidate();
        }
        mMode = item;
        SetDirty();
        ValidateHelperParent();
        return true;
    }
    if (id == kZoomPopUp) {
        if (item < 1 || item > 8) return true;
        mZoom = kZooms[item - 1];
        if (mEditor) mEditor->SetUniformScale(mZoom);
        return true;
    }
    return false;
}

bool cPointSetup::HandlePolygonEditorSetup(cPolygonEditor* editor, ULong id) {
    if (id != kPolygonEditor) return false;
    ShowFor(editor, kPolygonMode);
    return true;
}

bool cPointSetup::HandlePolygonEditorClick(cPolygonEditor*, ULong id) {
    if (id != kPolygonEditor) return false;
    AfterEdit();
    return true;
}

bool cPointSetup::HandlePushButtonSetup(cPushButton* button, ULong id) {
    switch (id) {
    case kClearPointsButton:
        ShowFor(button, kPolygonMode);
        return true;
    case kRevertButton:
        ShowFor(button, kPolygonMode);
        mModified ? button->Enable() : button->Disable();
        return true;
    case kRemovePointButton:
        ShowFor(button, kPolygonMode);
        mEditor && mEditor->mSelectedPoint >= 0 ? button->Enable() : button->Disable();
        return true;
    case kWeldButton:
    case kSplitButton:
        ShowFor(button, kPolygonMode);
        mEditor && mEditor->mSelectedSegment >= 0 ? button->Enable() : button->Disable();
        return true;
    case kPasteButton:
        ShowFor(button, kPictureMode);
        FIND_SCRAP_PICT() ? button->Enable() : button->Disable();
        return true;
    case kClearPictureButton:
    case kImportButton:
        ShowFor(button, kPictureMode);
        button->Enable();
        return true;
    default:
        return false;
    }
}

bool cPointSetup::HandlePushButtonClick(cPushButton*, ULong id) {
    switch (id) {
    case kClearPointsButton:
        if (!mEditor) return false;
        mEditor->ClearPoints();
        AfterEdit();
        return true;
    case kRevertButton:
        if (!mEditor) return false;
        mEditor->Revert();
        SetDirty();
        mModified = false;
        ValidateHelperParent();
        return true;
    case kRemovePointButton:
        if (!mEditor) return false;
        if (mEditor->mSelectedPoint >= 0) mEditor->RemovePoint(int(mEditor->mSelectedPoint));
        AfterEdit();
        return true;
    case kWeldButton:
        if (!mEditor) return false;
        if (mEditor->mSelectedSegment >= 0) mEditor->WeldSegment(int(mEditor->mSelectedSegment));
        AfterEdit();
        return true;
    case kSplitButton:
        if (!mEditor) return false;
        if (mEditor->mSelectedSegment >= 0) mEditor->SplitSegment(int(mEditor->mSelectedSegment));
        AfterEdit();
        return true;
    case kPasteButton: {
        if (!mPreview) return false;
        auto image = ZOV::RetainPointer<ZOV::cLegacyImage>::Adopt(
            ZOV::cGraphicImportExport::ImportScrapIntoImageObject(nullptr));
        TakePicture(image.get());
        return true;
    }
    case kClearPictureButton:
        if (!mPreview) return false;
        mData.clear();
        SetDirty();
        mPreview->Invalidate();
        return true;
    case kImportButton: {
        auto file = ZOV::RetainPointer<cFileInfo>::Adopt(
            cFilePkg::FilePkg_SFGET_FileInfo(kPictureFiles, false, true));
        if (!file) return true;
        auto image = ZOV::RetainPointer<ZOV::cLegacyImage>::Adopt(
            ZOV::cGraphicImportExport::ImportFileIntoImageObject(file.get(), true));
        TakePicture(image.get());
        return true;
    }
    default:
        return false;
    }
}

bool cPointSetup::HandleSeperatorSetup(cSeparator* separator, ULong id) {
    if (id != kSeparator1 && id != kSeparator2) return false;
    ShowFor(separator, kPolygonMode);
    return true;
}

bool cPointSetup::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kClosedCheck) return false;
    ShowFor(box, kPolygonMode);
    const bool closed = mEditor ? mEditor->Shape().mConnected : mClosed;
    box->SetControlValue(closed ? cStandardControl::kValueOn : cStandardControl::kValueOff);
    return true;
}

bool cPointSetup::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kClosedCheck) return false;
    if (mEditor) mEditor->SetConnected(box->GetControlValue() == cStandardControl::kValueOn);
    mModified = true;
    ValidateHelperParent();
    return true;
}

bool cPointSetup::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kPicturePreview) return false;
    ShowFor(control, kPictureMode);
    return true;
}

bool cPointSetup::HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong id) {
    if (id != kPicturePreview) return false;
    if (mData.empty() || !info.mContext || mMode != kPictureMode) return true;
    ZOV::DrawingContext& dc = *info.mContext;
    const cRect& r = info.mRect;
    dc.setColor(ZOV::cColor::white);
    dc.fillRectangle(ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
    Rect inset{Int(r.top + 8), Int(r.left + 8), Int(r.bottom - 8), Int(r.right - 8)};
    // The picture readers take a block of the heap's own kind, which knows its size.
    char* block = DATA_TO_HDL(mData.data(), 0, Long(mData.size()));
    const Rect frame = GET_PICT_RECT(block);
    DISP_HDL(block);
    const Rect fitted =
        frame.right > frame.left && frame.bottom > frame.top ? PROPORTION_RECT(frame, inset, 1) : inset;
    dc.drawLegacyImageInRectangle(
        mData.data(), ULong(mData.size()),
        ZOV::Rectangle(float(fitted.left), float(fitted.top), float(fitted.right), float(fitted.bottom)));
    return true;
}

bool cPointSetup::HandleKeyDown(cPane*, ULong, const cKeyInfo* key) {
    if (!mEditor) return false;
    if (key && (key->mKeys.mKeyCode == cKeys::kDelete || key->mKeys.mKeyCode == cKeys::kBackspace)) {
        if (mEditor->mSelectedPoint >= 0) mEditor->RemovePoint(int(mEditor->mSelectedPoint));
        AfterEdit();
    }
    return true;
}
