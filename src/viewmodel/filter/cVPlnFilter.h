// A named, stored set of criteria that a view model applies to the records of its view: the
// lines of column-value criteria, how they are joined, the keys typed for them and the date
// ranges the concrete kinds (activity and resource filters) test. The view model runs the
// search: PreSearch once, Record_Meets for each record, PostSearch.
#pragma once

#include <cstdint>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"

class cDBFldCalc;
class cFld;
class cFltrLinesTbl;
class ISRE;
class cVPlnDB;
class cVPlnSRpt;
struct rFilterTL;
struct rRangeBound;
struct rRangeExtend;

// One entry of the evaluation stack: a result so far and the linker that joins it to the next.
struct rSearchStackLine {
    bool result = false;
    Int linker = 1;
};

class cVPlnFilter : public cObj {
public:
    static constexpr Int kObjectType = 709;
    static constexpr Int kClassVersion = 4;
    // Entries of the evaluation stack; deeper parentheses are refused on reading.
    static constexpr Int kSearchStackSize = 4;
    // A stored filter whose parentheses nest deeper than the stack holds.
    static constexpr Int kErr_ParensTooDeep = -4620;
    // Collections: 677 item 1 the default name, 660 items 1-4 the function names, alert 801/75.
    static constexpr Long kNameStrings = 677;
    static constexpr Long kDfltNameItem = 1;
    static constexpr Long kFunctionNames = 660;
    static constexpr Long kAlerts = 801;
    static constexpr Long kDataTypeAlert = 75;
    // The bar status field always compares with equals.
    static constexpr UInt kStatusFile = 1;
    static constexpr UInt kStatusField = 63;

    explicit cVPlnFilter(cVPlnSRpt* viewModel = nullptr);
    ~cVPlnFilter() override;
    cVPlnFilter(const cVPlnFilter&) = delete;
    cVPlnFilter& operator=(const cVPlnFilter&) = delete;

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // ---- The search (slots after cObj's, in order) ----
    virtual bool VPlnFilter_Record_Meets(UInt record);
    // The value a value-to-value key names: the base reads the field for id1.
    virtual rValue VPlnFilter_FilterLine_KeyValue(UInt file, UInt field, UInt id1, UInt id2);
    virtual void VPlnFilter_PreSearch_Records();
    virtual void VPlnFilter_PostSearch_Records(ISRE* editor);
    // Named range 1-22 measured from now; false for any other n.
    virtual bool VPlnFilter_Get_Moments_NamedRange(Int n, rMoment& start, rMoment& finish);
    // The bound's moment for the record (kind 1 its moment, kind 2 its formula's date); any
    // other kind leaves moment.
    virtual void VPlnFilter_Get_Moments_CustomRange(UInt record, const rRangeBound& bound, rMoment& moment);
    // The same, then pushed out by the extension when extend is set (earlier with negate).
    virtual void VPlnFilter_Get_Moments_CustomRange(UInt record, const rRangeBound& bound, rMoment& moment,
                                                    bool extend, bool negate, const rRangeExtend& extension);
    // A formula's result for the record as a whole number: a date gives its day number, a
    // number itself truncated; false (value untouched) for any other result.
    virtual bool VPlnFilter_Calculate_Range_Value(UInt record, cDBFldCalc* formula, Long& value);
    // Moves the moment by count range units (negative: earlier).
    virtual void VPlnFilter_Extend_Range_Bound(UInt record, rMoment& moment, Long count, Int unit);

    // ---- Lines (1-based; an absent line reads as 0, or as data type 1) ----
    // Replaces line n (appends when n is past the end) by a fresh line on the field.
    void VPlnFilter_Set_FileID_FldID(Long n, UInt file, UInt field);
    void VPlnFilter_Set_Comparer(Long n, Int comparer);
    Int VPlnFilter_Get_Comparer(Long n) const;
    void VPlnFilter_Set_Linker(Long n, Int linker);
    Int VPlnFilter_Get_Linker(Long n) const;
    void VPlnFilter_Set_OpenParen(Long n, bool on);
    bool VPlnFilter_OpenParen(Long n) const;
    void VPlnFilter_Set_CloseParen(Long n, bool on);
    bool VPlnFilter_CloseParen(Long n) const;
    UInt VPlnFilter_Get_FileID(Long n) const;
    UInt VPlnFilter_Get_FldID(Long n) const;
    Int VPlnFilter_Get_DataType(Long n) const;
    Int VPlnFilter_Get_KeySize(Long n) const;
    // The line's field, or null.
    cFld* VPlnFilter_Get_Fld(Long n) const;
    // Stores a copy of size bytes from data + offset as the key.
    void VPlnFilter_Set_Key(Long n, const char* data, Long offset, Long size);
    // Parses what the user typed for line n; true when a key was stored.
    bool VPlnFilter_Enter_Key_Value(Long n, const cStr& text);
    // Compares line n with function choice (1-4) or with entry choice - 4 of the view model's
    // user fields; false after the data-type alert, the line unchanged.
    bool VPlnFilter_Enter_New_ValToVal_Key(Long n, Long choice);
    // The key as the user sees it.
    void VPlnFilter_Get_Key_Str(Long n, cStr& text) const;
    // A value-to-value key's source in brackets; empty for another key.
    void VPlnFilter_Get_ValToVal_Str(Long n, cStr& text) const;
    // A column of the document was deleted or changed.
    void VPlnFilter_VDate_For_Mod_Column(UInt file, UInt field, bool deleted);
    Long VPlnFilter_NumLines() const;
    cFltrLinesTbl* VPlnFilter_Lines() const { return mLines; }

    // ---- Evaluation ----
    // Line n tested on record; id1 and id2 go to KeyValue for a key naming another field.
    bool VPlnFilter_FilterLine_Result(UInt record, UInt id1, UInt id2, Long n);
    // One line's result pushed onto the stack as the joining rule asks; false when the stack
    // would overflow (the stack is then left as it was).
    static bool VPlnFilter_Push_SearchStack(const rFilterTL& line, bool result, Int& depth,
                                            rSearchStackLine* stack);
    // Joins the top entry into the one below it.
    static void VPlnFilter_Pop_SearchStack(Int& depth, rSearchStackLine* stack);
    // Whether the lines' parentheses fit the stack.
    bool VPlnFilter_Parens_Fit() const;
    // Every line tested on one record, joined by the stack; no lines is met.
    bool VPlnFilter_Lines_Meet(UInt record, UInt id1, UInt id2);

    // ---- Names, copies ----
    bool VPlnFilter_Equal_Name(const cStr& text) const;
    const cStr& VPlnFilter_Name() const { return mName; }
    void VPlnFilter_Set_Name(const cStr& name) { mName = name; }
    // A new filter of the view model's kind named by the default name; null without one.
    static cVPlnFilter* VPlnFilter_Get_Dflt(cVPlnSRpt* viewModel);
    // A copy through a memory stream into a new filter of the view model's kind; null on failure.
    cVPlnFilter* VPlnFilter_Duplicate(cVPlnSRpt* viewModel);

    // Duration unit of the units manager to range unit, and back to an elapsed duration unit.
    static Int VPlnFilter_Convert_UnitsManagerUnits_To_RangeFilterUnits(Int unit);
    static Int VPlnFilter_Convert_RangeFilterUnits_To_UnitsManagerUnits(Int unit);

    cVPlnSRpt* VPlnFilter_ViewModel() const { return mViewModel; }
    void VPlnFilter_Set_ViewModel(cVPlnSRpt* viewModel) { mViewModel = viewModel; }
    cVPlnDB* VPlnFilter_DB() const;

    // Flags.
    bool mShowInMenu = true;
    bool mSeparatorAfter = false;
    bool mChanged = false;
    bool mInverse = false;
    bool mRestoreFirst = true;
    bool mExpandFirst = true;
    bool mFitTimelineAfter = true;

protected:
    // A bound's or extension's formula in a stored range part: a presence mark, then the formula's
    // object record. Reading replaces the formula and gives the new one the document.
    static Int VPlnFilter_Apnd_Formula(cRWBf* stream, cDBFldCalc* formula);
    static Int VPlnFilter_Get_Formula(cRWBf* stream, cVPlnDB* db, cDBFldCalc*& formula);

    // A record's result by criteria mode: 1 the first test (dates or allocation), 2 the column
    // test, 3 both, 4 either; the column test runs only when the mode needs it.
    template <class First, class Columns>
    static bool VPlnFilter_Join_Criteria(Int mode, First first, Columns columns) {
        switch (mode) {
        case 1:
            return first();
        case 2:
            return columns();
        case 3:
            return first() && columns();
        case 4:
            return first() || columns();
        default:
            return false;
        }
    }

    // What a search keeps of each line while it runs, so that keys are not converted anew for
    // every record.
    struct rLineCache {
        cFld* field = nullptr;
        // The field keeps its values as the UTF-16 text it shows.
        bool plainText = false;
        bool keyNumberReady = false;
        Double keyNumber = NilD;
        bool keyTextReady = false;
        cStr keyText;
        // Record values already shown and read back, by their bytes (values of up to 8 bytes).
        struct rShown {
            Int size = -1;
            uint64_t bytes = 0;
            Double number = NilD;
        };
        std::vector<rShown> shown;
    };
    // Builds (on) or drops the cache; lines changed meanwhile drop it.
    void VPlnFilter_Cache_Lines(bool on);
    rFilterTL* Line(Long n) const;
    void VPlnFilter_Lines_Changed() { mCacheOn = false; }

    cStr mName;
    cFltrLinesTbl* mLines = nullptr;
    cVPlnSRpt* mViewModel = nullptr;
    Int mReadVersion = kClassVersion;

private:
    // The key of a line as a value and whether the line can be met at all with it.
    bool KeyValue(const rFilterTL& line, UInt id1, UInt id2, rValue& key, char* scratch, Long scratchSize);
    // The field's display text of a value read back as a number of the field's type.
    static Double DisplayNumber(cFld* field, const rValue& value);
    // The same through the line's cache of values seen in this search.
    static Double ShownNumber(rLineCache* cache, cFld* field, const rValue& value);
    bool BarFieldsEqual(cFld* field, UInt record, const rValue& value, const rValue& key, Long n,
                        bool cacheable);
    static bool FindText(const cStr& key, const cStr& text, Int mode);
    // The key searched in the record's text: the stored units of a plain text field, else the
    // field's display text.
    bool FindInValue(const cStr& key, cFld* field, const rValue& value, bool plainText, Int mode);
    static bool PlainTextField(cFld* field);
    // The choice's source: function (file 65534, n) or a user field; false when there is none.
    bool ValToValSource(Long choice, UInt& first, UInt& second, Int& dataType) const;
    bool StoreValToValKey(Long n, UInt first, UInt second, Int dataType);

    std::vector<rLineCache> mCache;
    bool mCacheOn = false;
};
