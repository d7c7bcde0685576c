// The header and footer of a report's printed pages: three columns (left, centre, right) of
// cells each, every cell a text, a blank line or a formula evaluated per page, limited to some
// pages when asked.
#pragma once

#include <memory>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/stream/rTInfo.h"

class cRWBf;
class cFontMap;
class cSRpt;
class ISRE;
class cStr;
class cHFCalc;
class ISpellChecker;
struct rCellEInfo;
namespace ZOV {
class DrawingContext;
class ATSUITextLayoutManager;
}  // namespace ZOV

// Which part a call addresses.
enum HeadFootPos : Int { kHeadFootHeader = 0, kHeadFootFooter = 1 };

// One cell of a column.
struct rCellContent {
    // Kinds.
    static constexpr Int kText = 0;
    static constexpr Int kBlank = 1;  // an empty line that still takes its height
    static constexpr Int kCalc = 2;   // the text is a formula
    // Page options.
    static constexpr Int kEveryPage = 0;
    static constexpr Int kFirstPageOnly = 1;
    static constexpr Int kAllButFirst = 2;
    static constexpr Int kLastPageOnly = 3;

    Int column = 0;  // 0 left, 1 centre, 2 right
    Int kind = kText;
    Int pageOption = kEveryPage;
    rTInfo attrs;
    Int textIndex = 0;  // 1-based line of the strings table; 0 for none
};

class cHeadFoot : public cObj {
public:
    static constexpr Int kObjectType = 534;
    static constexpr Int kClassVersion = 5;
    static constexpr Int kNumColumns = 3;
    // String collections: the text of a formula that does not evaluate (item 1), and the variables
    // the dialog lists.
    static constexpr Long kCalcErrorTexts = 511;
    static constexpr Int kVariableTexts = 526;

    // Without an owner, for the stream's factory; the owner sets itself after reading.
    cHeadFoot();
    explicit cHeadFoot(cSRpt* owner);
    cHeadFoot(const cHeadFoot&) = delete;
    cHeadFoot& operator=(const cHeadFoot&) = delete;
    ~cHeadFoot() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cHeadFoot; }

    // A new, empty object of the same class with the same owner.
    virtual cHeadFoot* HeadFoot_GetNewDupObj();
    virtual Int HeadFoot_AutoFunction_StringCollectionID();
    virtual Int HeadFoot_Variable_StringCollectionID();
    // The current value of a variable: raw bytes (at most *length) and their length, or a text
    // for data type 1; false for a code the class does not know.
    virtual bool HeadFoot_GetCalcVar(Int code, char* value, Int* length, Int* dataType, cStr* text);
    // Finds the code of a variable name and records it in the formula (HFCalc_Set_Varbl_Code);
    // false for a name the class does not know. Each class asks its base first, then compares
    // the tooltip texts of its own collection in entry order (entry n is its first code + n - 1).
    // The base knows codes 1 to 8 (collection 526).
    virtual bool HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc);

    // A deep copy through a memory stream; null when it cannot be written.
    cHeadFoot* HeadFoot_Duplicate();
    cSRpt* HeadFoot_Owner() const { return mOwner; }
    void HeadFoot_Set_Owner(cSRpt* owner) { mOwner = owner; }

    bool HeadFoot_HeaderShown() const { return mHeaderShown; }
    bool HeadFoot_FooterShown() const { return mFooterShown; }
    void HeadFoot_Set_HeaderShown(bool on) { mHeaderShown = on; }
    void HeadFoot_Set_FooterShown(bool on) { mFooterShown = on; }
    // Hundredths of the display unit from the paper's top and bottom edges.
    Int HeadFoot_TopMargin() const { return mHeaderMargin; }
    Int HeadFoot_BottomMargin() const { return mFooterMargin; }
    // In display units; stored as hundredths, truncated toward zero.
    void HeadFoot_SetTopMargin(double margin);
    void HeadFoot_SetBottomMargin(double margin);
    // The rectangle of the part being drawn.
    Rect HeadFoot_Band() const { return mBand; }

    // Cells; rows from 1, columns 0 to 2.
    Long HeadFoot_NumCells(Int col, HeadFootPos pos) const;
    // The cell and, for a cell with text, its text (owned here); false for a missing cell.
    bool HeadFoot_GetCell(Long row, Int col, HeadFootPos pos, rCellContent* out, cStr** text);
    // The cell; a row past the end grows the column with blank cells up to it.
    rCellContent* HeadFoot_GetCellContent(Long row, Int col, HeadFootPos pos, rCellContent* out);
    // Replaces an existing cell of the content's column; its text stays.
    bool HeadFoot_SetCellContent(Long row, HeadFootPos pos, const rCellContent* content);
    static rCellContent HeadFoot_Build_CellContent(Int col, Int kind, const rTInfo* attrs);
    // Puts the cell at the row of its column (replacing one there), a copy of text with it; a text
    // beginning with "=" makes a formula cell.
    void HeadFoot_AddCell(rCellContent* content, Long row, HeadFootPos pos, const cStr* text);
    void HeadFoot_InsCell(rCellContent* content, Long row, HeadFootPos pos, const cStr* text);
    void HeadFoot_DelCell(Long row, Int col, HeadFootPos pos);
    bool HeadFoot_MoveCell(Long fromRow, Int col, HeadFootPos pos, Long toRow);
    void HeadFoot_TrimBlanks(Int col, HeadFootPos pos);
    void HeadFoot_Trim_AllCols_Blanks();
    // "= " and the formula, the text, or empty for a blank cell.
    void HeadFoot_GetCellDisplayText(Long row, Int col, HeadFootPos pos, cStr* out);
    bool HeadFoot_IsEmpty() const;
    // Mode 1 turns every cell's font-map id into a font number (one use less with adjustUse),
    // mode 2 a font number into an id of map (one use more with adjustUse).
    void HeadFoot_VDate_Fontmap(Int mode, bool adjustUse, cFontMap* map);
    // Checks the text cells; false when the pending edit cannot be finished or the user stops.
    bool checkSpelling(ISpellChecker& manager);

    // Layout and drawing.
    Int HeadFoot_GetCellHeight(Long row, Int col, HeadFootPos pos);
    void HeadFoot_Get_EInfo(rCellEInfo* out, const rTInfo* attrs);
    Int HeadFoot_GetHeaderHeight();
    Int HeadFoot_GetFooterHeight();
    // The area between the header and the footer of a page.
    void HeadFoot_Get_UsableRect(Rect paper, Rect page, Rect content, Rect* out);
    // The bands the header and the footer take on such a page; the empty rectangle for a part
    // that is not shown.
    void HeadFoot_Get_Bands(Rect paper, Rect page, Rect content, Rect* header, Rect* footer);
    void HeadFoot_Draw(ZOV::DrawingContext& context, Rect paper, Rect page, Rect content);
    void HeadFoot_Draw(ZOV::DrawingContext& context, Rect band, HeadFootPos pos);
    // The text a formula gives now; false, with the error text, when it does not evaluate.
    bool HeadFoot_Text_FromCalc(cStr* out, const cStr* formula);
    // Whether the cell shows on the page; page 0 shows every cell.
    bool HeadFoot_EvalPageOption(Long row, Int col, HeadFootPos pos, Int page);

    // The page being printed or previewed and the page count.
    Int HeadFoot_PageNum();
    Long HeadFoot_NumPages();
    // The owner's first live editor, or null.
    ISRE* HeadFoot_FrontSRE() const;
    cHFCalc* HeadFoot_Calc() const { return mCalc; }

protected:
    // The name among the names of a class's variables, nameOf(1 .. the number of tooltips of the
    // collection): records firstCode + entry - 1; false when none matches or the collection cannot
    // be read.
    static bool HeadFoot_Add_Collection_Variable(cStr* name, cHFCalc* calc, Long collection, Int firstCode,
                                                 cStr (*nameOf)(Long entry));
    // Value setters of HeadFoot_GetCalcVar: a 4-byte day number (type 7), a minute of the day
    // (type 8) in length 2 or 4, and a text (type 1).
    static bool HeadFoot_Date_Value(Long day, char* value, Int* length, Int* dataType);
    static bool HeadFoot_Time_Value(Int minute, Int size, char* value, Int* length, Int* dataType);
    static bool HeadFoot_Text_Value(const cStr& in, Int* dataType, cStr* text);

private:
    std::vector<rCellContent>* Column(Int col, HeadFootPos pos);
    const std::vector<rCellContent>* Column(Int col, HeadFootPos pos) const;
    const cStr* TextOf(const rCellContent& cell) const;
    void ReleaseText(rCellContent& cell);
    Int PartHeight(HeadFootPos pos);
    void Clear();
    Int ReadColumn(cRWBf* stream, Int col, HeadFootPos pos);

    Int mClassVersion = kClassVersion;
    cSRpt* mOwner = nullptr;
    cHFCalc* mCalc = nullptr;
    bool mHeaderShown = true;
    bool mFooterShown = true;
    Int mHeaderMargin = 50;
    Int mFooterMargin = 50;
    Rect mBand{};
    std::vector<rCellContent> mColumns[2][kNumColumns];
    std::vector<std::unique_ptr<cStr>> mStrings;
    // Measures cell heights with the owner's fonts.
    std::unique_ptr<ZOV::ATSUITextLayoutManager> mLayout;
    const cFontMap* mLayoutFontMap = nullptr;
};
