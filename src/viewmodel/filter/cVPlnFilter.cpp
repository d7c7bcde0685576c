/*
 * Holds a list of filter lines, evaluates them against a record and provides the date-range,
 * naming and storage helpers that derived filters build on. Each line compares a field's value
 * with a fixed key, another field or a function, and the results are joined from left to right on
 * a small stack that handles parentheses. For a search, PreSearch builds a cache for each line and
 * PostSearch drops it; evaluation also works without it, only with more lookups. Typed keys are
 * turned into stored bytes by the field itself and shown again the same way. Copies are made by
 * writing the filter to a stream and reading it back.
 */
#include "viewmodel/filter/cVPlnFilter.h"

#include <algorithm>
#include <cstring>

#include "core/app/IPromptHost.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/field/cFld.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cDBFldCalc.h"
#include "document/cVPlnDB.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/filter/rRangeBound.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// Equality on lines of this file goes through BarFieldsEqual, which compares values as they are
// shown.
constexpr UInt kBarFile = 1;
constexpr Int kNumFunctions = 4;
// Elapsed duration units of months, quarters and years.
constexpr Long kElapsedMonths = 7;
constexpr Long kElapsedQuarters = 9;
constexpr Long kElapsedYears = 11;

// Empty values of the shorter integer types arrive here widened to Double, so their nil values
// count as empty as well.
bool IsNil(Double d) { return IS_NilD(d) || d == Double(NilI) || d == Double(NilL); }

// A number of the field's type: an empty one on either side matches 0 on the other.
bool NumbersEqual(Double a, Double b) {
    const bool na = IsNil(a), nb = IsNil(b);
    // Empty matches empty or 0, so an empty value equals 0 but not 5.
    if (na || nb) return (na && nb) || (na && b == 0.0) || (nb && a == 0.0);
    return a == b;
}

cStr DisplayText(cFld* field, const rValue& value) {
    cStr text;
    rFldDisp disp = field->Fld_Dflt_FldDisp();
    field->Fld_Cpy_Value_To_Str(value, &disp, &text);
    // Searches count two bytes per character, so display texts are made wide here before FindText
    // or a key comparison sees them.
    text.Str_Convert_To_Wide();
    return text;
}

rMoment MomentFromDays(int64_t day, Int minute) {
    // The sum is made in 64 bits and then limited, so a huge count can neither overflow the day
    // nor end on NilL, the empty value.
    day = std::clamp<int64_t>(day, int64_t(NilL) + 1, int64_t(MaxL));
    return rMoment(Long(day), minute);
}

}  // namespace

cVPlnFilter::cVPlnFilter(cVPlnSRpt* viewModel)
    : mName(kNameStrings, kDfltNameItem, cStr::kXMLStrings), mLines(new cFltrLinesTbl),
      mViewModel(viewModel) {}

// The filter owns its lines table and disposes of it; the view model is only referred to.
cVPlnFilter::~cVPlnFilter() { DISP_Obj(mLines); }

Int cVPlnFilter::ObjectType() const { return kObjectType; }

cObj* cVPlnFilter::NewSameClassObject() const { return new cVPlnFilter(mViewModel); }

cVPlnDB* cVPlnFilter::VPlnFilter_DB() const { return mViewModel ? mViewModel->VPlnDB() : nullptr; }

rFilterTL* cVPlnFilter::Line(Long n) const { return mLines->FltrLinesTbl_TL(n); }

Long cVPlnFilter::VPlnFilter_NumLines() const { return mLines->mNumLines; }

// ---- Lines ----------------------------------------------------------------------------------

void cVPlnFilter::VPlnFilter_Set_FileID_FldID(Long n, UInt file, UInt field) {
    // Starting from a fresh line drops the old key, wildcards, linker and parentheses along with
    // the old field.
    rFilterTL line;
    line.mFileID = file;
    line.mFldID = field;
    line.mComparer = file == kStatusFile && field == kStatusField ? Int(kFltr_Equals) : Int(kFltr_Contains);
    cVPlnDB* db = VPlnFilter_DB();
    cFld* f = db ? db->DB_Fld(file, field) : nullptr;
    line.mDataType = f ? f->FieldDataType() : 1;
    if (n >= 1 && n <= mLines->mNumLines) {
        // The old key block is cleared while the line still refers to it; the new line written
        // next knows nothing of it.
        mLines->FltrLinesTbl_Set_KeyBlk(n, nullptr, 0);
        mLines->Put_LDataPtr(n, &line);
    } else {
        mLines->Ins_LDataPtr(0, &line);
    }
    VPlnFilter_Lines_Changed();
}

void cVPlnFilter::VPlnFilter_Set_Comparer(Long n, Int comparer) {
    rFilterTL* l = Line(n);
    if (!l) return;
    // The status field accepts no comparer but equals. VPlnFilter_Get_Comparer applies the same
    // rule on reading, so a line that holds another comparer is evaluated as equals too.
    l->mComparer = l->mFileID == kStatusFile && l->mFldID == kStatusField ? Int(kFltr_Equals) : comparer;
    VPlnFilter_Lines_Changed();
}

Int cVPlnFilter::VPlnFilter_Get_Comparer(Long n) const {
    const rFilterTL* l = Line(n);
    if (!l) return 0;
    return l->mFileID == kStatusFile && l->mFldID == kStatusField ? Int(kFltr_Equals) : l->mComparer;
}

void cVPlnFilter::VPlnFilter_Set_Linker(Long n, Int linker) {
    if (rFilterTL* l = Line(n)) l->mLinker = linker;
}

Int cVPlnFilter::VPlnFilter_Get_Linker(Long n) const {
    const rFilterTL* l = Line(n);
    return l ? l->mLinker : 0;
}

void cVPlnFilter::VPlnFilter_Set_OpenParen(Long n, bool on) {
    if (rFilterTL* l = Line(n)) l->mOpenParen = on;
}

bool cVPlnFilter::VPlnFilter_OpenParen(Long n) const {
    const rFilterTL* l = Line(n);
    return l && l->mOpenParen;
}

void cVPlnFilter::VPlnFilter_Set_CloseParen(Long n, bool on) {
    if (rFilterTL* l = Line(n)) l->mCloseParen = on;
}

bool cVPlnFilter::VPlnFilter_CloseParen(Long n) const {
    const rFilterTL* l = Line(n);
    return l && l->mCloseParen;
}

UInt cVPlnFilter::VPlnFilter_Get_FileID(Long n) const {
    const rFilterTL* l = Line(n);
    return l ? l->mFileID : 0;
}

UInt cVPlnFilter::VPlnFilter_Get_FldID(Long n) const {
    const rFilterTL* l = Line(n);
    return l ? l->mFldID : 0;
}

Int cVPlnFilter::VPlnFilter_Get_DataType(Long n) const {
    const rFilterTL* l = Line(n);
    return l ? l->mDataType : 1;
}

Int cVPlnFilter::VPlnFilter_Get_KeySize(Long n) const {
    const rFilterTL* l = Line(n);
    return l ? l->mKeySize : 0;
}

cFld* cVPlnFilter::VPlnFilter_Get_Fld(Long n) const {
    const rFilterTL* l = Line(n);
    cVPlnDB* db = VPlnFilter_DB();
    return l && db ? db->DB_Fld(l->mFileID, l->mFldID) : nullptr;
}

void cVPlnFilter::VPlnFilter_Set_Key(Long n, const char* data, Long offset, Long size) {
    rFilterTL* l = Line(n);
    if (!l) return;
    // Missing data or a size that does not fit an Int gives an empty key instead of a cut-off one.
    if (!data || size < 0 || size > MaxI) size = 0;
    mLines->FltrLinesTbl_Set_KeyBlk(n, data ? data + offset : nullptr, size);
    l->mKeySize = Int(size);
    VPlnFilter_Lines_Changed();
}

bool cVPlnFilter::ValToValSource(Long choice, UInt& first, UInt& second, Int& dataType) const {
    // Choices 1 to 4 are the functions and higher ones count on into the user's field table:
    // choice 6 is row 2 of that table. Choices below 1 are refused.
    if (choice >= 1 && choice <= kNumFunctions) {
        first = kFltr_FunctionKey;
        second = UInt(choice);
        dataType = cVPlnDB::VPlnDB_Function_DataType(Int(choice));
        return true;
    }
    cVPlnDB* db = VPlnFilter_DB();
    if (!mViewModel || !db || choice <= kNumFunctions) return false;
    // The table is built for this call and adopted, so it is released on every return path.
    auto fields = ZOV::RetainPointer<cVLT>::Adopt(mViewModel->VPlnSRpt_Build_User_FldPosTbl(false, true));
    UInt pos[2] = {0, 0};
    if (!fields || !fields->Get_LData(choice - kNumFunctions, pos)) return false;
    cFld* f = db->DB_Fld(pos[0], pos[1]);
    if (!f) return false;
    first = pos[0];
    second = pos[1];
    dataType = f->FieldDataType();
    return true;
}

bool cVPlnFilter::StoreValToValKey(Long n, UInt first, UInt second, Int dataType) {
    rFilterTL* l = Line(n);
    if (!l) return false;
    // Two values can be compared only if their data types agree. On a mismatch the user is told
    // and the line keeps its former key.
    if (dataType != l->mDataType) {
        PromptHost().SHOW_OK_ALERT(0, kAlerts, kDataTypeAlert);
        return false;
    }
    const UInt key[2] = {first, second};
    // The block holds two UInts, 4 bytes in all, while mKeySize gets a marker and not that length.
    // Code that reads a key must therefore test for the marker before it uses mKeySize as a size.
    mLines->FltrLinesTbl_Set_KeyBlk(n, reinterpret_cast<const char*>(key), 4);
    l->mKeySize = kFltr_ValToValKey;
    VPlnFilter_Lines_Changed();
    return true;
}

bool cVPlnFilter::VPlnFilter_Enter_New_ValToVal_Key(Long n, Long choice) {
    UInt first = 0, second = 0;
    Int dataType = 0;
    if (!Line(n) || !ValToValSource(choice, first, second, dataType)) return false;
    return StoreValToValKey(n, first, second, dataType);
}

bool cVPlnFilter::VPlnFilter_Enter_Key_Value(Long n, const cStr& typed) {
    rFilterTL* l = Line(n);
    if (!l) return false;
    cStr text(typed);
    text.Str_Convert_To_Wide();
    l->mWildCard = 0;
    VPlnFilter_Lines_Changed();
    // Three dashes ask for an empty value, and VPlnFilter_Get_Key_Str shows such a key the same
    // way.
    if (text.Str_Cmp("---") == 0 && text.Str_Length() == 3) {
        l->mKeySize = kFltr_EmptyKey;
        return true;
    }
    const Long len = text.Str_Length();
    if (len >= 3 && text.Str_Chr_At_Pos(0) == '[' && text.Str_Chr_At_Pos(len - 1) == ']') {
        cStr inner;
        text.Str_Get(&inner, 1, len - 2);
        const Long k = inner.Str_Length();
        auto matches = [&](const cStr& name) {
            // The typed text need only be the beginning of a name, in either case. The functions
            // are tried before the fields and the first match wins, so a short text can pick a
            // function over a field.
            return name.Str_Length() >= k && inner.Str_niCmp(&name, k) == 0;
        };
        for (Int f = 1; f <= kNumFunctions; ++f) {
            if (matches(cStr(kFunctionNames, f, cStr::kXMLStrings)))
                return StoreValToValKey(n, kFltr_FunctionKey, UInt(f), cVPlnDB::VPlnDB_Function_DataType(f));
        }
        cVPlnDB* db = VPlnFilter_DB();
        if (mViewModel && db) {
            auto fields =
                ZOV::RetainPointer<cVLT>::Adopt(mViewModel->VPlnSRpt_Build_User_FldPosTbl(false, false));
            for (Long i = 1; fields && i <= fields->mNumLines; ++i) {
                UInt pos[2] = {0, 0};
                fields->Get_LData(i, pos);
                cFld* f = db->DB_Fld(pos[0], pos[1]);
                if (f && matches(f->Fld_Name()))
                    return StoreValToValKey(n, pos[0], pos[1], f->FieldDataType());
            }
        }
        // A bracketed text that names nothing is taken as it stands.
    }
    cFld* field = VPlnFilter_Get_Fld(n);
    if (!field) return false;
    // Stars are taken off only text keys of at least two characters, so a single star stays an
    // ordinary character. A trailing star adds 2 and a leading one adds 1: "ab*" gives key "ab"
    // with 2, begins with, and "*ab*" gives 3, contains.
    if (l->mDataType == 1 && text.Str_Length() >= 2) {
        if (text.Str_Chr_At_Pos(text.Str_Length() - 1) == '*') {
            l->mWildCard = Int(l->mWildCard + 2);
            text.Str_Delete(text.Str_Length() - 1, text.Str_Length() - 1);
        }
        if (text.Str_Length() >= 1 && text.Str_Chr_At_Pos(0) == '*') {
            l->mWildCard = Int(l->mWildCard + 1);
            text.Str_Delete(0, 0);
        }
    }
    rFldDisp disp = field->Fld_Dflt_FldDisp();
    rValue value;
    // The field itself parses the text, so the key is stored in the same form as the field's
    // values. Text it cannot read is refused.
    if (!field->Fld_Conv_Str_To_Value(&text, &disp, &value)) {
        l->mWildCard = 0;
        return false;
    }
    VPlnFilter_Set_Key(n, value.data, value.offset, value.size);
    return true;
}

void cVPlnFilter::VPlnFilter_Get_ValToVal_Str(Long n, cStr& text) const {
    text.Str_Cpy();
    const rFilterTL* l = Line(n);
    // The block is checked as well as the marker, because the copy below reads 4 bytes from it.
    if (!l || l->mKeySize != kFltr_ValToValKey || !l->mKeyHdl) return;
    UInt key[2];
    std::memcpy(key, l->mKeyHdl, 4);
    if (key[0] == kFltr_FunctionKey) {
        text = cStr(kFunctionNames, key[1], cStr::kXMLStrings);
    } else if (cVPlnDB* db = VPlnFilter_DB()) {
        if (cFld* f = db->DB_Fld(key[0], key[1])) f->Fld_Cpy_Name(&text);
    }
    text.Str_Bracket();
}

void cVPlnFilter::VPlnFilter_Get_Key_Str(Long n, cStr& text) const {
    text.Str_Cpy();
    const rFilterTL* l = Line(n);
    if (!l) return;
    // The two markers are dealt with first; past them mKeySize is a real byte count.
    if (l->mKeySize == kFltr_EmptyKey) {
        text.Str_Cpy("---");
        return;
    }
    if (l->mKeySize == kFltr_ValToValKey) {
        VPlnFilter_Get_ValToVal_Str(n, text);
        return;
    }
    cFld* field = VPlnFilter_Get_Fld(n);
    if (!field) return;
    const rValue key = l->mKeyHdl && l->mKeySize > 0 ? rValue(l->mKeyHdl, 0, l->mKeySize) : rValue();
    text = DisplayText(field, key);
    if (l->mDataType != 1) return;
    // Puts back the stars that VPlnFilter_Enter_Key_Value took off, so the shown text can be typed
    // in again with the same meaning.
    if (l->mWildCard & 1) text.Str_Insert_Char(0, '*');
    if (l->mWildCard & 2) text.Str_Insert_Char(MaxL, '*');
}

void cVPlnFilter::VPlnFilter_VDate_For_Mod_Column(UInt file, UInt field, bool deleted) {
    for (Long n = 1; n <= mLines->mNumLines; ++n) {
        rFilterTL* l = Line(n);
        if (l->mFileID == file && l->mFldID == field) {
            if (deleted) {
                // The line stays in place without its field, so the numbers of the other lines do
                // not shift. VPlnFilter_FilterLine_Result counts a line whose field cannot be
                // found as met.
                VPlnFilter_Set_FileID_FldID(n, 0, 0);
            } else {
                mLines->FltrLinesTbl_Set_KeyBlk(n, nullptr, 0);
                l->mKeySize = kFltr_EmptyKey;
            }
            mChanged = true;
            // The line's own key is already gone, so it needs no check as a value-to-value key.
            continue;
        }
        if (l->mKeySize == kFltr_ValToValKey && l->mKeyHdl) {
            UInt key[2];
            std::memcpy(key, l->mKeyHdl, 4);
            // A line on another field may still compare with the changed one. It then asks for an
            // empty value, so that the key no longer names that field.
            if (key[0] == file && key[1] == field) {
                mLines->FltrLinesTbl_Set_KeyBlk(n, nullptr, 0);
                l->mKeySize = kFltr_EmptyKey;
                mChanged = true;
            }
        }
    }
    VPlnFilter_Lines_Changed();
}

// ---- Evaluation -----------------------------------------------------------------------------

bool cVPlnFilter::VPlnFilter_Record_Meets(UInt) { return false; }

rValue cVPlnFilter::VPlnFilter_FilterLine_KeyValue(UInt file, UInt field, UInt id1, UInt) {
    cVPlnDB* db = VPlnFilter_DB();
    cFld* f = db ? db->DB_Fld(file, field) : nullptr;
    return f ? f->Fld_Get_Value(id1, true) : rValue();
}

void cVPlnFilter::VPlnFilter_PreSearch_Records() { VPlnFilter_Cache_Lines(true); }

void cVPlnFilter::VPlnFilter_PostSearch_Records(ISRE*) { VPlnFilter_Cache_Lines(false); }

void cVPlnFilter::VPlnFilter_Cache_Lines(bool on) {
    // Clearing before the resize gives each line a fresh entry, so no key text or number from an
    // earlier search survives. Without a database the cache stays off and lines are looked up one
    // by one.
    mCache.clear();
    mCacheOn = false;
    cVPlnDB* db = VPlnFilter_DB();
    if (!on || !db) return;
    mCache.resize(size_t(mLines->mNumLines));
    for (Long n = 1; n <= mLines->mNumLines; ++n) {
        rLineCache& c = mCache[size_t(n - 1)];
        c.field = db->DB_Fld(Line(n)->mFileID, Line(n)->mFldID);
        c.plainText = PlainTextField(c.field);
    }
    mCacheOn = true;
}

bool cVPlnFilter::KeyValue(const rFilterTL& line, UInt id1, UInt id2, rValue& key, char* scratch,
                           Long scratchSize) {
    key.clear();
    // A fixed key points straight into the line's block, without a copy, and lasts only as long as
    // that block. An empty fixed key is still a valid key and returns true.
    if (line.mKeySize != kFltr_ValToValKey) {
        if (line.mKeyHdl && line.mKeySize > 0) key = rValue(line.mKeyHdl, 0, line.mKeySize);
        return true;
    }
    if (!line.mKeyHdl) return false;
    UInt source[2];
    std::memcpy(source, line.mKeyHdl, 4);
    // A function key holds the function number in its second half; any other holds the file and
    // field to read. That read goes through a virtual method, so a derived filter can choose which
    // record's id to use.
    if (source[0] == kFltr_FunctionKey) {
        if (cVPlnDB* db = VPlnFilter_DB())
            db->VPlnDB_Get_Function_Val(Int(source[1]), scratch, scratchSize, &key);
    } else {
        key = VPlnFilter_FilterLine_KeyValue(source[0], source[1], id1, id2);
    }
    // Unlike a fixed key, a key taken from a field or function must have a value, or the line
    // fails.
    return !key.empty();
}

Double cVPlnFilter::DisplayNumber(cFld* field, const rValue& value) {
    const cStr text = DisplayText(field, value);
    // Text that is empty or cannot be read back becomes NilD, which NumbersEqual treats as empty.
    if (text.Str_Empty()) return NilD;
    rFldDisp disp = field->Fld_Dflt_FldDisp();
    rValue back;
    if (!field->Fld_Conv_Str_To_Value(&text, &disp, &back)) return NilD;
    return field->Fld_Conv_Val_To_Dbl(back);
}

Double cVPlnFilter::ShownNumber(rLineCache* cache, cFld* field, const rValue& value) {
    // A value's text depends on the value and the field's display format only, and a search
    // meets the same few values again and again.
    constexpr size_t kSlots = 256;
    // Only values of up to 8 bytes fit the 64-bit form that identifies a slot's content. Others,
    // and calls without a cache, are worked out directly.
    if (!cache || value.size < 0 || value.size > 8) return DisplayNumber(field, value);
    uint64_t bytes = 0;
    if (!value.empty()) std::memcpy(&bytes, value.bytes(), size_t(value.size));
    // The size is kept beside the bytes because an empty value and a stored zero both have all
    // bytes 0 but may be shown differently.
    const Int size = value.empty() ? Int(0) : Int(value.size);
    if (cache->shown.empty()) cache->shown.resize(kSlots);
    // The top 8 bits of the product pick one of the 256 slots. Two values may share a slot, so the
    // check below compares size and bytes, and a newcomer simply replaces the old entry.
    const size_t slot = size_t(((bytes ^ uint64_t(size)) * 0x9E3779B97F4A7C15ull) >> 56) % kSlots;
    rLineCache::rShown& s = cache->shown[slot];
    if (s.size != size || s.bytes != bytes) {
        s.size = size;
        s.bytes = bytes;
        s.number = DisplayNumber(field, value);
    }
    return s.number;
}

bool cVPlnFilter::BarFieldsEqual(cFld* field, UInt record, const rValue& value, const rValue& key, Long n,
                                 bool cacheable) {
    switch (field->FieldDataType()) {
    case DTyp_Text:
    case DTyp_Hyperlink:
        // Two values that both show as nothing are equal, even if their stored bytes differ.
        if (DisplayText(field, value).Str_Empty() && DisplayText(field, key).Str_Empty()) return true;
        return field->Fld_Equal_Values(record, value, key, true);
    case DTyp_Double:
    case DTyp_Long:
    case DTyp_Short:
    case DTyp_UShort:
    case DTyp_Date:
    case DTyp_Time: {
        // Equal values show alike; only values that differ need their texts.
        if (field->Fld_Equal_Values(record, value, key, true)) return true;
        // The values compare as shown: each is written in the field's display form and read
        // back by the field (which also maps status texts to their numbers).
        Double k;
        rLineCache* lineCache = mCacheOn && n <= Long(mCache.size()) ? &mCache[size_t(n - 1)] : nullptr;
        // The key's number is kept only for a fixed key, since one read from a field or function
        // can change from record to record. The record's own value can use the slots in either
        // case.
        rLineCache* c = cacheable ? lineCache : nullptr;
        if (c && c->keyNumberReady) {
            k = c->keyNumber;
        } else {
            k = DisplayNumber(field, key);
            if (c) {
                c->keyNumber = k;
                c->keyNumberReady = true;
            }
        }
        // With a display form of two decimals, 1.001 and 1.004 are both shown as 1.00 and read
        // back as 1, so they count as equal here although the stored numbers differ.
        return NumbersEqual(ShownNumber(lineCache, field, value), k);
    }
    default:
        return field->Fld_Equal_Values(record, value, key, true);
    }
}

bool cVPlnFilter::FindText(const cStr& key, const cStr& text, Int mode) {
    // The search takes byte counts and the wide texts use two bytes per character, hence the
    // doubled lengths.
    return cStr::Str_Find_Chars(key.Str_Get_DataPtr(), key.Str_Length() * 2, text.Str_Get_DataPtr(),
                                text.Str_Length() * 2, mode, true, nullptr);
}

bool cVPlnFilter::PlainTextField(cFld* field) {
    return field && (field->FieldType() == FldTyp_Txt || field->FieldType() == FldTyp_Note);
}

bool cVPlnFilter::FindInValue(const cStr& key, cFld* field, const rValue& value, bool plainText, Int mode) {
    if (!plainText) return FindText(key, DisplayText(field, value), mode);
    // Plain text is searched in the stored bytes, which saves building a display text for each
    // record. Clearing the lowest bit of the size drops an odd last byte that cannot form a whole
    // character.
    return cStr::Str_Find_Chars(key.Str_Get_DataPtr(), key.Str_Length() * 2, value.bytes(),
                                value.empty() ? 0 : value.size & ~Long(1), mode, true, nullptr);
}

bool cVPlnFilter::VPlnFilter_FilterLine_Result(UInt record, UInt id1, UInt id2, Long n) {
    const rFilterTL* l = Line(n);
    if (!l) return true;
    const bool cached = mCacheOn && n <= Long(mCache.size());
    cFld* field = cached ? mCache[size_t(n - 1)].field : VPlnFilter_Get_Fld(n);
    // A line whose field cannot be found sets no condition, so it counts as met.
    if (!field) return true;
    const rValue value = field->Fld_Get_Value(record, false);
    // The buffer for a function's value is declared here and not in KeyValue, so it is still there
    // when the key is compared.
    char scratch[8] = {};
    rValue key;
    // Without a key value the line fails for every comparer, not equals included.
    if (!KeyValue(*l, id1, id2, key, scratch, Long(sizeof(scratch)))) return false;
    const bool fixedKey = l->mKeySize != kFltr_ValToValKey;
    cStr uncachedKey;
    auto keyText = [&]() -> const cStr& {
        // Only a fixed key has the same text for all records. Other key texts are made anew in a
        // local string, which lives until the comparison is done.
        if (!fixedKey || !cached) {
            uncachedKey = DisplayText(field, key);
            return uncachedKey;
        }
        rLineCache& c = mCache[size_t(n - 1)];
        if (!c.keyTextReady) {
            c.keyText = DisplayText(field, key);
            c.keyTextReady = true;
        }
        return c.keyText;
    };
    const bool plainText = cached ? mCache[size_t(n - 1)].plainText : PlainTextField(field);
    const Int comparer = VPlnFilter_Get_Comparer(n);
    switch (comparer) {
    case kFltr_Equals:
    case kFltr_NotEquals: {
        bool equal;
        // The stored wildcard bits double as the search mode: 1 ends with, 2 begins with, 3
        // contains. Wildcards apply only to equals and not equals.
        if (l->mWildCard >= 1 && l->mWildCard <= 3)
            equal = FindInValue(keyText(), field, value, plainText, l->mWildCard);
        else if (l->mFileID == kBarFile)
            equal = BarFieldsEqual(field, record, value, key, n, fixedKey);
        else
            equal = field->Fld_Equal_Values(record, value, key, true);
        return comparer == kFltr_Equals ? equal : !equal;
    }
    case kFltr_Less:
    case kFltr_Greater:
    case kFltr_LessOrEqual:
    case kFltr_GreaterOrEqual: {
        // The field's order is tested for exactly -1, 0 or 1, so any other result fails all four
        // comparers.
        const Int order = field->Fld_Compare_Values(record, value, key);
        switch (comparer) {
        case kFltr_Less:
            return order == -1;
        case kFltr_Greater:
            return order == 1;
        case kFltr_LessOrEqual:
            return order == -1 || order == 0;
        default:
            return order == 0 || order == 1;
        }
    }
    case kFltr_Contains:
        return FindInValue(keyText(), field, value, plainText, 3);
    case kFltr_BeginsWith:
        return FindInValue(keyText(), field, value, plainText, 2);
    case kFltr_EndsWith:
        return FindInValue(keyText(), field, value, plainText, 1);
    default:
        return false;
    }
}

void cVPlnFilter::VPlnFilter_Pop_SearchStack(Int& depth, rSearchStackLine* stack) {
    // The bottom level has nothing below it to join, so a closing parenthesis there has no effect.
    if (depth <= 0) return;
    rSearchStackLine& below = stack[depth - 1];
    const rSearchStackLine& top = stack[depth];
    if (below.linker == kFltr_Or)
        below.result = below.result || top.result;
    else if (below.linker == kFltr_And)
        below.result = below.result && top.result;
    // The joined level takes over the upper line's linker, because a linker says how its line is
    // tied to the next one. And does not bind tighter than or: A or B and C is worked out as (A or
    // B) and C.
    below.linker = top.linker;
    --depth;
}

bool cVPlnFilter::VPlnFilter_Push_SearchStack(const rFilterTL& line, bool result, Int& depth,
                                              rSearchStackLine* stack) {
    // Refuses before writing, so the stack array is not overrun. The caller has to stop, as the
    // line has not been counted.
    if (depth + 1 >= kSearchStackSize) return false;
    ++depth;
    stack[depth].result = result;
    stack[depth].linker = line.mLinker == 0 ? Int(kFltr_And) : line.mLinker;
    // A line without an opening parenthesis joins the level below at once, while one with it stays
    // on a level of its own. For A or (B and C), B waits at depth 1, C joins it there, and C's
    // closing parenthesis then joins the group to A.
    if (!line.mOpenParen) VPlnFilter_Pop_SearchStack(depth, stack);
    if (line.mCloseParen) VPlnFilter_Pop_SearchStack(depth, stack);
    return true;
}

bool cVPlnFilter::VPlnFilter_Parens_Fit() const {
    rSearchStackLine stack[kSearchStackSize];
    // Tries out the nesting through the same push as the evaluation, so both agree on the limit.
    // The results passed in are irrelevant, as depth depends on the parentheses alone.
    Int depth = -1;
    for (Long n = 1; n <= mLines->mNumLines; ++n)
        if (!VPlnFilter_Push_SearchStack(*Line(n), false, depth, stack)) return false;
    return true;
}

bool cVPlnFilter::VPlnFilter_Lines_Meet(UInt record, UInt id1, UInt id2) {
    // A filter without lines lets every record through.
    if (mLines->mNumLines == 0) return true;
    rSearchStackLine stack[kSearchStackSize];
    Int depth = -1;
    for (Long n = 1; n <= mLines->mNumLines; ++n) {
        const bool result = VPlnFilter_FilterLine_Result(record, id1, id2, n);
        if (!VPlnFilter_Push_SearchStack(*Line(n), result, depth, stack)) {
            W_Bug("cVPlnFilter::VPlnFilter_Lines_Meet - parentheses nest too deep", n);
            return false;
        }
    }
    return depth >= 0 && stack[depth].result;
}

// ---- Date ranges ----------------------------------------------------------------------------

bool cVPlnFilter::VPlnFilter_Get_Moments_NamedRange(Int n, rMoment& start, rMoment& finish) {
    // A number outside 1 to 22, NilI among them, means no named range; start and finish are then
    // left as they were.
    if (n < 1 || n > 22) return false;
    start.clear();
    finish.clear();
    // The numbers fall into groups of six for past, current and coming periods, followed by four
    // spans of days. So 9 is the third current period, 15 the third coming one, and 20 the next 14
    // days.
    if (n <= 6)
        cDateTime::DateTime_Get_Range_Last(n, start, finish, true);
    else if (n <= 12)
        cDateTime::DateTime_Get_Range(Int(n - 6), start, finish, true);
    else if (n <= 18)
        cDateTime::DateTime_Get_Range_Next(Int(n - 12), start, finish, true);
    else
        cDateTime::DateTime_Get_Range_Next_nDays(n == 19   ? 7
                                                 : n == 20 ? 14
                                                 : n == 21 ? 30
                                                           : 90,
                                                 start, finish, true);
    return true;
}

void cVPlnFilter::VPlnFilter_Get_Moments_CustomRange(UInt record, const rRangeBound& bound, rMoment& moment) {
    if (bound.kind == rRangeBound::kMoment) {
        moment = bound.moment;
    } else if (bound.kind == rRangeBound::kFormula) {
        Long day = 0;
        // A formula without a usable result leaves the moment as the caller passed it, as does a
        // bound of any other kind. A result is a day number and gets minute 0.
        if (VPlnFilter_Calculate_Range_Value(record, bound.formula, day)) moment = rMoment(day, 0);
    }
}

void cVPlnFilter::VPlnFilter_Get_Moments_CustomRange(UInt, const rRangeBound&, rMoment&, bool, bool,
                                                     const rRangeExtend&) {}

bool cVPlnFilter::VPlnFilter_Calculate_Range_Value(UInt record, cDBFldCalc* formula, Long& value) {
    if (!formula) return false;
    // A formula may have been read before a database was at hand, so it is given one at first use.
    // Without one it yields no value.
    if (!formula->DBFldCalc_DB()) formula->DBFldCalc_Set_DB(VPlnFilter_DB());
    if (!formula->DBFldCalc_DB()) return false;
    cCalcAtom atom(false);
    if (!formula->DBFldCalc_Evaluate(record, &atom) || atom.CalcAtom_IsEmpty(false)) return false;
    switch (atom.CalcAtom_DataType()) {
    case DTyp_Date:
    case DTyp_Double:
    case DTyp_Long:
    case DTyp_Short:
    case DTyp_UShort:
        // A numeric result is cut to whole units, so 2.9 counts as 2; other data types, such as
        // text, give no value.
        value = CalcAtom_Trunc(atom.CalcAtom_Value());
        return true;
    default:
        return false;
    }
}

void cVPlnFilter::VPlnFilter_Extend_Range_Bound(UInt, rMoment& moment, Long count, Int unit) {
    // An empty moment stays empty, since there is no date to move.
    if (moment.isEmpty() || count == 0) return;
    switch (unit) {
    case 1: {
        // Whole days are split off first, so the minutes stay small. From minute 60, a count of
        // -26 gives -1 day and -2 hours, which makes -60 minutes; the carry then leads to minute
        // 1380 two days earlier.
        const int64_t minutes = int64_t(moment.minute) + int64_t(count % 24) * 60;
        int64_t day = int64_t(moment.day) + count / 24;
        Int minute = Int(minutes);
        // Keeps the minute within its day, carrying whole days.
        if (minutes < 0) {
            day -= 1;
            // Minute 1440 is allowed to stand as the end of the same day: 1380 plus one hour stays
            // 1440, while 1390 plus one hour becomes minute 10 of the next day.
            minute = Int(minutes + 1440);
        } else if (minutes > 1440) {
            day += 1;
            minute = Int(minutes - 1440);
        }
        moment = MomentFromDays(day, minute);
        break;
    }
    case 3:
        moment = MomentFromDays(int64_t(moment.day) + 7 * int64_t(count), moment.minute);
        break;
    case 4:
    case 5:
    case 6: {
        const Long type = unit == 4 ? kElapsedMonths : unit == 5 ? kElapsedQuarters : kElapsedYears;
        rMoment out = moment;
        // Months, quarters and years vary in length, so the calendar routines do the counting.
        // They are given a positive length, so the sign chooses between going forward to a finish
        // and back to a start.
        if (count > 0)
            cDateTime::CalculateFinishDate(moment, Double(count), out, type);
        else
            cDateTime::CalculateStartDate(moment, -Double(count), out, type);
        if (!out.isEmpty()) moment = out;
        break;
    }
    default:
        // Unit 2, days, ends up here together with any unknown unit.
        moment = MomentFromDays(int64_t(moment.day) + count, moment.minute);
        break;
    }
}

Int cVPlnFilter::VPlnFilter_Convert_UnitsManagerUnits_To_RangeFilterUnits(Int unit) {
    // Units come in pairs, so 7 and 8 both become 4. Anything outside 1 to 12 becomes 2, days.
    if (unit >= 1 && unit <= 12) return Int((unit + 1) / 2);
    return 2;
}

Int cVPlnFilter::VPlnFilter_Convert_RangeFilterUnits_To_UnitsManagerUnits(Int unit) {
    // Gives the odd number of each pair, so 4 becomes 7. Converting back returns the same unit,
    // but an even units-manager number does not survive the round trip.
    if (unit >= 1 && unit <= 6) return Int(2 * unit - 1);
    return 3;
}

// ---- Names, copies --------------------------------------------------------------------------

bool cVPlnFilter::VPlnFilter_Equal_Name(const cStr& text) const {
    cStr a(mName), b(text);
    a.Str_Convert_To_Wide();
    b.Str_Convert_To_Wide();
    // The comparison is exact and respects case. Equal lengths are needed first, as the bytes are
    // compared over the length of one text only.
    if (a.Str_Length() != b.Str_Length()) return false;
    return a.Str_Length() == 0 ||
           std::memcmp(a.Str_Get_DataPtr(), b.Str_Get_DataPtr(), size_t(a.Str_Length()) * 2) == 0;
}

cVPlnFilter* cVPlnFilter::VPlnFilter_Get_Dflt(cVPlnSRpt* viewModel) {
    cVPlnFilter* filter = viewModel ? viewModel->VPlnSRpt_New_Filter() : nullptr;
    if (filter) filter->mName = cStr(kNameStrings, kDfltNameItem, cStr::kXMLStrings);
    return filter;
}

cVPlnFilter* cVPlnFilter::VPlnFilter_Duplicate(cVPlnSRpt* viewModel) {
    // The view model given here makes the new filter, so it has to be one whose filter class can
    // read this filter's record.
    cVPlnFilter* copy = viewModel ? viewModel->VPlnSRpt_New_Filter() : nullptr;
    if (!copy) return nullptr;
    auto stream = ZOV::RetainPointer<cExpRWBf>::Adopt(new cExpRWBf);
    // The write is virtual, so the parts of a derived class are copied as well. If it fails, the
    // unfinished copy is disposed of and null returned.
    if (!INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native) || Obj_ApndTo_RWBf(stream.get()) != 0) {
        DISP_Obj(copy);
        return nullptr;
    }
    // The buffered data must be written out and the position set back to the start before the same
    // stream can be read.
    stream->RWBf_Flush_Blk();
    stream->RWBf_Set_Position(0);
    stream->RWBf_Set_Last_Err(0);
    return static_cast<cVPlnFilter*>(stream->RWBf_Get_Obj(copy));
}

// ---- Stored form ----------------------------------------------------------------------------

// Object record (32-bit 0, 16-bit tag of the concrete class), then, writer's byte order:
//   Int   class version (4)
//   the name, as a string
//   Bool  show in menu, Bool separator after, Bool changed, Bool inverse
//   the lines table in place (cFltrLinesTbl)
//   Bool  restore first, Bool expand first
//   Bool  fit timeline after (version 4 on)
Int cVPlnFilter::Obj_ApndTo_RWBf(cRWBf* stream) {
    // The base call puts the object's tag first. Derived classes call this method before adding
    // their own fields, so the order here is fixed for them too.
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (!err) err = stream->RWBf_Apnd_Int(kClassVersion);
    if (!err) err = mName.Str_ApndTo_RWBf(stream);
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mShowInMenu));
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mSeparatorAfter));
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mChanged));
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mInverse));
    if (!err) err = mLines->FltrLinesTbl_ApndTo_RWBf(stream);
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mRestoreFirst));
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mExpandFirst));
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mFitTimelineAfter));
    return err;
}

Int cVPlnFilter::Obj_GetFrom_RWBf(cRWBf* stream) {
    VPlnFilter_Lines_Changed();
    // Reading starts at the class version, so whoever calls this must already have consumed the
    // record's tag.
    Int err = stream->RWBf_Get_Int(mReadVersion);
    if (!err) err = mName.Str_GetFrom_RWBf(stream);
    if (!err) err = stream->RWBf_Get_Bool(mShowInMenu);
    if (!err) err = stream->RWBf_Get_Bool(mSeparatorAfter);
    if (!err) err = stream->RWBf_Get_Bool(mChanged);
    if (!err) err = stream->RWBf_Get_Bool(mInverse);
    if (!err) err = mLines->FltrLinesTbl_GetFrom_RWBf(stream);
    if (!err && !VPlnFilter_Parens_Fit()) {
        // The editor never nests deeper; such lines would overrun the evaluation stack.
        W_Bug("cVPlnFilter::Obj_GetFrom_RWBf - parentheses nest too deep");
        err = kErr_ParensTooDeep;
        // The error is set on the stream too, so a caller that checks only the stream's last error
        // still finds it.
        stream->RWBf_Set_Last_Err(err);
    }
    if (!err) err = stream->RWBf_Get_Bool(mRestoreFirst);
    if (!err) err = stream->RWBf_Get_Bool(mExpandFirst);
    // Streams before version 4 end without this flag. Reading it there would take bytes of
    // whatever follows, so the flag keeps its present value.
    if (!err && mReadVersion >= 4) err = stream->RWBf_Get_Bool(mFitTimelineAfter);
    return err;
}

Int cVPlnFilter::VPlnFilter_Apnd_Formula(cRWBf* stream, cDBFldCalc* formula) {
    // The reference serves only as a presence mark, so a null formula is valid and writes nothing
    // more.
    Int err = stream->RWBf_Apnd_DataRef(formula);
    if (!err && formula) err = formula->Obj_ApndTo_RWBf(stream);
    return err;
}

Int cVPlnFilter::VPlnFilter_Get_Formula(cRWBf* stream, cVPlnDB* db, cDBFldCalc*& formula) {
    // The old formula goes first, so reading into a filter in use does not leak it, and an error
    // or an absent formula leaves null behind.
    DISP_Obj(formula);
    formula = nullptr;
    Long present = 0;
    Int err = stream->RWBf_Get_DataRef(present);
    if (err || !present) return err;
    formula = static_cast<cDBFldCalc*>(stream->RWBf_Get_Obj(new cDBFldCalc));
    if (!formula) {
        err = stream->RWBf_Last_Err();
        // A formula that was announced but could not be read must not pass as success, so an error
        // is returned even if the stream reports none.
        return err ? err : Int(RWBf_Err_BadClass);
    }
    if (db) formula->DBFldCalc_Set_DB(db);
    return 0;
}
