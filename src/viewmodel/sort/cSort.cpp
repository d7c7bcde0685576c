#include "viewmodel/sort/cSort.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/except/cZOVException.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/cDblFld.h"
#include "database/field/cFld.h"
#include "database/field/cIntFld.h"
#include "document/cVPlnDB.h"
#include "viewmodel/print/IPrJobView.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/rSortTL.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr Int kItemBar = 1;

// The status-bar meter of the sort, ended however the sort ends.
class SortMeter {
public:
    explicit SortMeter(Long maximum) : mHost(PrintMeterHost_Get()) {
        if (mHost) mHost->PrintMeter_Begin(801, 50, maximum);
    }
    ~SortMeter() {
        if (mHost) mHost->PrintMeter_End();
    }
    void Set(Long value) {
        if (mHost) mHost->PrintMeter_Set(value);
    }

private:
    IPrintMeterHost* mHost;
};

bool IsTextType(Int t) { return t == DTyp_Text; }
bool IsNumberType(Int t) {
    return t == DTyp_Double || t == DTyp_Long || t == DTyp_Date || t == DTyp_Short || t == DTyp_Time ||
           t == DTyp_UShort;
}

// The value a row without the key's record sorts as.
Double DefaultNumber(Int t) { return t == DTyp_UShort ? 0.0 : -1.0; }

// An empty value reads as the Nil value it is stored as.
Double NumberOf(Int t, const rValue& v) {
    switch (t) {
    case DTyp_Double:
        return Fld_Value_Double(v);
    case DTyp_Long:
    case DTyp_Date:
        return Double(Fld_Value_Long(v));
    case DTyp_Short:
    case DTyp_Time:
        return Double(Fld_Value_Int(v));
    default: {
        UInt u = NilUI;
        if (!v.empty() && v.size == 2) std::memcpy(&u, v.bytes(), 2);
        return Double(u);
    }
    }
}

}  // namespace

// Every key value of every row, read once before sorting: texts upper-cased, numbers as
// doubles (which hold every 16- and 32-bit value exactly).
struct cSort::Keys {
    struct Key {
        Int type = 0;
        bool descending = false;
        std::vector<std::u16string> texts;
        std::vector<Double> numbers;
    };
    std::vector<Key> keys;

    // Negative when row a goes before row b on the keys, positive after, 0 when all are equal.
    int Compare(Long a, Long b) const {
        for (const Key& k : keys) {
            int c = 0;
            if (IsTextType(k.type)) {
                const int r = k.texts[size_t(a)].compare(k.texts[size_t(b)]);
                c = r < 0 ? -1 : (r > 0 ? 1 : 0);
            } else {
                const Double x = k.numbers[size_t(a)], y = k.numbers[size_t(b)];
                c = x < y ? -1 : (x > y ? 1 : 0);
            }
            if (c != 0) return k.descending ? -c : c;
        }
        return 0;
    }
    bool Less(Long a, Long b) const { return Compare(a, b) < 0; }
};

namespace {

// The record a key on `file` reads for a row; 0 when the row has none.
UInt KeyRecord(const cVPlnDB* db, UInt file, UInt rec) {
    if (rec == 0) return 0;
    if (file == kActivitiesFile || file == kResourcesFile) return rec;
    if (file != kBarsFile) return 0;
    UInt bar = 0;
    db->VPlnDB_Get_Next_Item(rec, nullptr, kItemBar, 1, &bar, nullptr, false);
    return bar;
}

// The rows of one run [b, e) of `order`, ordered as an outline: a row's parent is the nearest
// row above it in the run with a smaller level; the children of a row keep their branches and
// are ordered by the keys, each stretch of children of one level among itself (children of
// different levels compare equal through their ancestors and keep their order).
void SortOutlineRun(const std::vector<cSortInfo>& rows, const auto& keys, std::vector<Long>& order, Long b,
                    Long e) {
    const Long n = e - b;
    std::vector<Long> parent(size_t(n), -1);
    std::vector<Long> stack;
    for (Long i = 0; i < n; ++i) {
        const Int level = rows[size_t(order[size_t(b + i)])].mLevel;
        while (!stack.empty() && rows[size_t(order[size_t(b + stack.back())])].mLevel >= level)
            stack.pop_back();
        parent[size_t(i)] = stack.empty() ? n : stack.back();
        stack.push_back(i);
    }
    // Children of each node in their first order, node n standing for the run's roots.
    std::vector<Long> first(static_cast<size_t>(n + 2), 0), kids(static_cast<size_t>(n));
    for (Long i = 0; i < n; ++i) ++first[size_t(parent[size_t(i)] + 1)];
    for (Long p = 1; p <= n + 1; ++p) first[size_t(p)] += first[size_t(p - 1)];
    std::vector<Long> fill(first.begin(), first.end() - 1);
    for (Long i = 0; i < n; ++i) kids[size_t(fill[size_t(parent[size_t(i)])]++)] = i;

    auto rowOf = [&](Long i) { return order[size_t(b + i)]; };
    for (Long p = 0; p <= n; ++p) {
        Long s = first[size_t(p)];
        const Long end = first[size_t(p + 1)];
        while (s < end) {
            Long t = s + 1;
            const Int level = rows[size_t(rowOf(kids[size_t(s)]))].mLevel;
            while (t < end && rows[size_t(rowOf(kids[size_t(t)]))].mLevel == level) ++t;
            if (t - s > 1)
                std::stable_sort(kids.begin() + s, kids.begin() + t,
                                 [&](Long x, Long y) { return keys.Less(rowOf(x), rowOf(y)); });
            s = t;
        }
    }
    // Each branch whole, in the new order of the siblings.
    std::vector<Long> out;
    out.reserve(size_t(n));
    std::vector<std::pair<Long, Long>> walk;  // node, next child position
    walk.emplace_back(n, first[size_t(n)]);
    while (!walk.empty()) {
        auto& [node, next] = walk.back();
        if (next == first[size_t(node + 1)]) {
            walk.pop_back();
            continue;
        }
        const Long child = kids[size_t(next++)];
        out.push_back(rowOf(child));
        walk.emplace_back(child, first[size_t(child)]);
    }
    std::copy(out.begin(), out.end(), order.begin() + b);
}

}  // namespace

cSort::cSort(cVPlnSRpt* viewModel, cVPlnSort* sort, bool keepOutline, Long level)
    : mVPlnSRpt(viewModel), mVPlnSort(sort), mKeepOutline(keepOutline), mLevel(level) {
    Sort();
}

void cSort::Sort() {
    if (!mVPlnSRpt || !mVPlnSort) return;
    cVPlnDB* db = mVPlnSRpt->VPlnDB();
    const Long count = mVPlnSRpt->SRpt_RecDisTbl_NumLines();
    if (!db || count < 1) return;
    SortMeter meter(count);

    std::vector<cSortInfo> rows(static_cast<size_t>(count));
    for (Long i = 1; i <= count; ++i) {
        cSortInfo& r = rows[size_t(i - 1)];
        r.mVPlnSort = mVPlnSort;
        r.mRecID = mVPlnSRpt->SRpt_RecDisTbl_RecID(i);
        r.mLevel = db->VPlnDB_Activity_Level(r.mRecID);
        r.mLineNum = i;
    }

    Keys keys;
    for (Long n = 1; n <= mVPlnSort->VPlnSort_NumLines(); ++n) {
        const rSortTL* line = mVPlnSort->VPlnSort_SortTLPtr(n);
        if (!IsTextType(line->dataType) && !IsNumberType(line->dataType)) continue;
        const bool text = IsTextType(line->dataType);
        if (!text && line->fileID != kBarsFile && line->fileID != kActivitiesFile &&
            line->fileID != kResourcesFile)
            throw VADIZ::cZOVException("cSortInfo::GetSortData<class T>: aFileID is invalid",
                                       "ZovLibs/Header/SortInfo", 97);
        cFld* f = db->DB_Fld(line->fileID, line->fldID);
        if (!f) {
            if (text)
                throw VADIZ::cZOVException(
                    "cSortInfo::GetStringData: mVplnSort->VPlnDB() failed to return a valid sort field",
                    "ZovLibs/Source/SortInfo", 245);
            throw VADIZ::cZOVException(
                "cSortInfo::GetSortData<class T>: mVplnSort->VPlnDB() failed to return a valid sort field",
                "ZovLibs/Header/SortInfo", 81);
        }
        Keys::Key k;
        k.type = line->dataType;
        k.descending = line->direction == kSortDescending;
        if (text)
            k.texts.resize(size_t(count));
        else
            k.numbers.resize(size_t(count));
        const rFldDisp format = f->Fld_Dflt_FldDisp();
        cStr s;
        for (Long i = 0; i < count; ++i) {
            const UInt rec = KeyRecord(db, line->fileID, rows[size_t(i)].mRecID);
            if (rec == 0) {
                if (!text) k.numbers[size_t(i)] = DefaultNumber(k.type);
                continue;
            }
            rValue v = f->Fld_Get_Value(rec, false);
            // A calculated value may live in storage that the next read reuses.
            if (f->Fld_Val_Calced(rec)) mVPlnSort->VPlnSort_Set_ValBufHdl(&v);
            if (text) {
                f->Fld_Cpy_Value_To_Str(v, &format, &s);
                std::u16string& t = k.texts[size_t(i)];
                t.resize(size_t(s.Str_Length()));
                for (Long c = 0; c < s.Str_Length(); ++c)
                    t[size_t(c)] = char16_t(u_toupper(UChar32(s.Str_Chr_At_Pos(c))));
            } else {
                k.numbers[size_t(i)] = NumberOf(k.type, v);
            }
        }
        keys.keys.push_back(std::move(k));
    }

    std::vector<Long> order(static_cast<size_t>(count));
    for (Long i = 0; i < count; ++i) order[size_t(i)] = i;
    if (!keys.keys.empty()) {
        if (!mKeepOutline) {
            std::stable_sort(order.begin(), order.end(), [&](Long a, Long b) { return keys.Less(a, b); });
        } else {
            for (Long i = 0; i < count;) {
                if (rows[size_t(i)].mLevel < mLevel) {
                    ++i;
                    continue;
                }
                Long j = i + 1;
                while (j < count && rows[size_t(j)].mLevel >= mLevel) ++j;
                if (j - i >= 2) SortOutlineRun(rows, keys, order, i, j);
                i = j;
            }
        }
    }
    meter.Set(count / 2);

    std::vector<UInt> recs(static_cast<size_t>(count));
    for (Long i = 0; i < count; ++i) recs[size_t(i)] = rows[size_t(order[size_t(i)])].mRecID;
    mVPlnSRpt->SRpt_Replace_RecDisTbl_Records(recs.data(), count);
    meter.Set(count);
}
