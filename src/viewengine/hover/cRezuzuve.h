// Hover boxes: the small borderless windows a monitor shows over an item. cRezuzuve is the
// window and its life cycle, cSimpleZep one line of text, cGridZep a grid of cells and cTableZep
// a two-column table of labels and values with clickable link cells.
#pragma once

#include <memory>

#include "core/cTypes.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"

class cRezuzuveMon;
class cVLT;
namespace ZOV {
class ATSUITextLayoutManager;
class DrawingContext;
}  // namespace ZOV

class cRezuzuve {
public:
    explicit cRezuzuve(cRezuzuveMon* monitor);
    virtual ~cRezuzuve();
    cRezuzuve(const cRezuzuve&) = delete;
    cRezuzuve& operator=(const cRezuzuve&) = delete;

    virtual bool Rezuzuve_Show();
    virtual bool Rezuzuve_Hide();
    virtual bool Rezuzuve_Redraw(ZOV::DrawingContext& dc);
    virtual bool Rezuzuve_Mouse(Int, Int) { return false; }
    virtual bool Rezuzuve_Cursor(Int, Int) { return false; }
    virtual bool Rezuzuve_PreShow() { return true; }
    virtual void Rezuzuve_PostShow();
    virtual void Rezuzuve_Draw(ZOV::DrawingContext& dc, const Rect& r) = 0;
    // The screen rectangle the box wants; false when it cannot size itself.
    virtual bool Rezuzuve_VDate_Rect(Rect* r) = 0;

    bool Rezuzuve_Create(Rect r);
    void Rezuzuve_Setup_TI(rTInfo& attrs);
    void invalidateRect(const Rect& r);
    // The box's own text layout, so that it measures before any window exists.
    ZOV::ATSUITextLayoutManager& asyncTextLayoutManager();

    cRezuzuveMon* monitor() const { return mMonitor; }
    const Rect& screenRect() const { return mScreenRect; }
    const Rect& localRect() const { return mLocalRect; }
    void* window() const { return mWindow; }

protected:
    cRezuzuveMon* mMonitor;
    Rect mScreenRect{0, 0, 0, 0};
    Rect mLocalRect{0, 0, 0, 0};
    void* mWindow = nullptr;
    std::unique_ptr<ZOV::ATSUITextLayoutManager> mLayout;
};

class cSimpleZep : public cRezuzuve {
public:
    // Entry index (> 0) of legacy list (type, id), or of string collection id when type is 0.
    cSimpleZep(cRezuzuveMon* monitor, Int type, Int id, Int index);
    cSimpleZep(cRezuzuveMon* monitor, const cStr* text);
    bool Rezuzuve_VDate_Rect(Rect* r) override;
    void Rezuzuve_Draw(ZOV::DrawingContext& dc, const Rect& r) override;
    const cStr& message() const { return mMessage; }

private:
    cStr mMessage;
};

class cGridZep : public cRezuzuve {
public:
    using cRezuzuve::cRezuzuve;
    bool Rezuzuve_VDate_Rect(Rect* r) override;
    void Rezuzuve_Draw(ZOV::DrawingContext& dc, const Rect& r) override;
    bool Rezuzuve_Mouse(Int h, Int v) override;
    bool Rezuzuve_Cursor(Int h, Int v) override;
    virtual Int GridZep_CellHth(Int) { return 20; }
    virtual Int GridZep_CellWid(Int) { return 40; }
    virtual void GridZep_VDate_Dim() {
        mRows = 3;
        mColumns = 3;
    }
    virtual void GridZep_Draw_Cell(ZOV::DrawingContext& dc, Int row, Int column, const Rect& r) = 0;
    virtual bool GridZep_Mouse(Int, Int) { return false; }
    virtual bool GridZep_Cursor(Int, Int) { return false; }
    virtual bool GridZep_Post_Cursor(Int, Int) { return false; }

    void GridZep_VDate_CellDim();
    void GridZep_Locate_Point(Int h, Int v, Int* row, Int* column);
    void GridZep_Get_Rect(Int row, Int column, Rect* r);
    Int totalHeight() const { return mTotHeight; }
    Int totalWidth() const { return mTotWidth; }

protected:
    Int mTotHeight = 0;
    Int mTotWidth = 0;
    Int mRows = 0;
    Int mColumns = 0;
    Point mLastPoint{0, 0};
    Int mHoverRow = 0;
    Int mHoverColumn = 0;
};

// Column 1 labels, column 2 values; a kind fills its rows into the table.
class cTableZep : public cGridZep {
public:
    // Cell types.
    enum : Int { kCellEmpty = 0, kCellText = 1, kCellFree = 2, kCellLink = 3 };
    // Texts longer than this are cut to 37 characters and "...".
    static constexpr Long kMaxShownChars = 40;
    static constexpr Int kMaxColumnWidth = 300;

    using cGridZep::cGridZep;
    ~cTableZep() override;
    bool Rezuzuve_PreShow() override;
    void GridZep_VDate_Dim() override;
    Int GridZep_CellHth(Int row) override;
    Int GridZep_CellWid(Int column) override;
    void GridZep_Draw_Cell(ZOV::DrawingContext& dc, Int row, Int column, const Rect& r) override;
    bool GridZep_Mouse(Int row, Int column) override;
    bool GridZep_Cursor(Int row, Int column) override;
    bool GridZep_Post_Cursor(Int row, Int column) override;

    virtual void TableZep_VDate_Color(Int, Int, class cZOVColor&) {}
    virtual void TableZep_VDate_Style(Int, Int, Char&) {}
    virtual Int TableZep_CellType(Int, Int) { return kCellText; }
    virtual void TableZep_Draw_Free(ZOV::DrawingContext&, Int, Int, const Rect&) {}
    virtual Rect TableZep_Calc_Free(Int, Int) { return Rect{0, 0, 0, 0}; }
    virtual void TableZep_Link_Hit(Int, Int) {}
    virtual bool TableZep_Create_Table();
    virtual cVLT* CreateDataTableObject() = 0;
    virtual bool TableZep_Build_Table() = 0;
    // The text of a cell; false when it has none.
    virtual bool TableZep_Get_Value(Int row, Int column, cStr* out) = 0;

    void TableZep_Calc_TextHth();
    Int TableZep_Calc_ColWid(Int column);
    static void TableZep_Adjust_Str(cStr* text);
    cVLT* table() const { return mTable; }
    Long labelWidth() const { return mLabelWidth; }
    Long valueWidth() const { return mValueWidth; }

protected:
    cVLT* mTable = nullptr;  // owned
    Long mTextHeight = 0;
    Long mLinkHeight = 0;
    Long mLabelWidth = 0;
    Long mValueWidth = 0;
    bool mLinkHover = false;
};
