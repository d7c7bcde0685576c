// The master record order of the schedule view. Every walk over the tree keeps its own stack:
// a tree read from a damaged file may nest as deep as it likes without using the call stack.
#include "viewmodel/vplan/RestoreRecordManager.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/except/cZOVException.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/db/rValue.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

using Record = RestoreRecordManager::Record;

// The smallest stored record: its id and its child count.
constexpr Long kMinStoredRecord = 2 + 4;

// A count read from the stream that the bytes left cannot hold fails the read.
Int BadCount(cRWBf* stream) {
    // The error is both left on the stream and returned, so a caller that checks either one sees
    // the failure.
    stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
    return RWBf_Err_BadCount;
}

bool RestoreRecordManagerCountFits(cRWBf* stream, Long n) {
    // A record takes at least 6 bytes, so 20 bytes left admit a count of 3 at most. Dividing the
    // bytes instead of multiplying n keeps a huge count from overflowing.
    return n >= 0 && n <= stream->RWBf_Bytes_Left() / kMinStoredRecord;
}

// Lines count from 1. A missing table or a line out of range gives 0, the same answer as a line
// that holds no activity.
UInt LineRec(const cDynVLT* table, Long line) {
    if (!table || line < 1 || line > table->mNumLines) return 0;
    UInt id = 0;
    table->Get_LData(line, &id);
    return id;
}

// A match of a depth-first search: the list that holds it and its place there.
struct Found {
    // Null means no match. The pair holds only until the list is next changed.
    std::vector<Record>* list = nullptr;
    size_t index = 0;
};

// The first record with the id among the descendants of children, a record before its own
// children.
Found FindInChildren(std::vector<Record>& children, UInt id) {
    // One list on the way down and the index of the next entry to look at in it.
    struct Visit {
        std::vector<Record>* list;
        size_t index;
    };
    std::vector<Visit> stack{{&children, 0}};
    while (!stack.empty()) {
        Visit& top = stack.back();
        if (top.index >= top.list->size()) {
            stack.pop_back();
            continue;
        }
        std::vector<Record>* list = top.list;
        // The index moves on before the children are pushed, so the walk resumes at the next
        // sibling when they are done. The push may move the stack's storage, so top must not be
        // used after it.
        const size_t i = top.index++;
        Record& r = (*list)[i];
        if (r.id == id) return {list, i};
        if (!r.children.empty()) stack.push_back({&r.children, 0});
    }
    return {};
}

Found FindTopLevel(std::vector<Record>& records, UInt id) {
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].id == id) return {&records, i};
    return {};
}

// Removes a found record; its first child (with that child's children) takes its place.
void TakeOut(const Found& f) {
    Record& r = (*f.list)[f.index];
    if (r.children.empty()) {
        f.list->erase(f.list->begin() + Long(f.index));
        return;
    }
    // The child is moved out before r is overwritten, because assigning to r replaces the very
    // list the child sits in. A record 5 with children 7 and 8 becomes 7 with 7's own children; 8
    // goes with the old list.
    Record first = std::move(r.children.front());
    r = std::move(first);
}

cVPlnDB* DocOf(cSchedSRpt* owner) { return owner ? owner->VPlnDB() : nullptr; }

}  // namespace

// ---- Activities as the tree sees them ----

cActData* RestoreRecordManager::ActivityData(cSchedSRpt* owner, UInt rec) {
    cVPlnDB* doc = DocOf(owner);
    if (!doc || rec == 0) return nullptr;
    // The cast gives null for a record whose data is of another class, so callers need a single
    // null test for a missing document, record or activity.
    return dynamic_cast<cActData*>(doc->VPlnDB_RecData(kActivitiesFile, kActRecDataFld, rec));
}

std::vector<UInt> RestoreRecordManager::ChildrenTable(cSchedSRpt* owner, UInt rec) {
    std::vector<UInt> ids;
    cVPlnDB* doc = DocOf(owner);
    if (!doc || rec == 0) return ids;
    rValue v;
    doc->DB_Get_Value(kActivitiesFile, kActivitiesFile, kActChildrenFld, rec, false, v);
    if (v.empty()) return ids;
    // The table is a packed array of 16-bit ids, so the byte size is halved; an odd last byte is
    // ignored.
    ids.resize(size_t(v.size / 2));
    if (!ids.empty()) std::memcpy(ids.data(), v.bytes(), ids.size() * 2);
    return ids;
}

void RestoreRecordManager::SetChildrenTable(cSchedSRpt* owner, UInt rec, const std::vector<UInt>& ids) {
    cVPlnDB* doc = DocOf(owner);
    if (!doc || rec == 0) return;
    doc->DB_Put_Value(kActivitiesFile, kActChildrenFld, rec, rValue(ids.data(), 0, Long(ids.size() * 2)));
}

// ---- Record ----

Record::Record(const Record& other) : id(other.id) {
    // Pairs of a record to fill and its source; the ids of both are already equal when a pair is
    // pushed, so only the child lists remain to be copied.
    std::vector<std::pair<Record*, const Record*>> stack{{this, &other}};
    while (!stack.empty()) {
        auto [dst, src] = stack.back();
        stack.pop_back();
        // Each list is sized once, so the addresses pushed stay valid.
        dst->children.resize(src->children.size());
        for (size_t i = 0; i < src->children.size(); ++i) {
            dst->children[i].id = src->children[i].id;
            if (!src->children[i].children.empty()) stack.emplace_back(&dst->children[i], &src->children[i]);
        }
    }
}

Record& Record::operator=(const Record& other) {
    // The copy is complete before the old children are released, so other may be a record inside
    // this one.
    if (this != &other) *this = Record(other);
    return *this;
}

Record& Record::operator=(Record&& other) noexcept {
    if (this != &other) {
        // The old children go with this scope, after the new ones are in place (other may be
        // one of them).
        std::vector<Record> old = std::move(children);
        // Moving a vector leaves its elements where they are, so other can still be read here when
        // it lay among the old children.
        id = other.id;
        children = std::move(other.children);
    }
    return *this;
}

Record::~Record() {
    // The descendants are gathered into one flat list, and a record dies only after its children
    // have been moved out of it. The destructor calls therefore do not nest with the depth of the
    // tree.
    std::vector<Record> pending = std::move(children);
    while (!pending.empty()) {
        Record last = std::move(pending.back());
        pending.pop_back();
        for (Record& c : last.children) pending.push_back(std::move(c));
        last.children.clear();
    }
}

bool Record::operator==(const Record& other) const {
    std::vector<std::pair<const Record*, const Record*>> stack{{this, &other}};
    while (!stack.empty()) {
        auto [a, b] = stack.back();
        stack.pop_back();
        // The sizes must match before the loop below indexes both lists with the count of one.
        if (a->id != b->id || a->children.size() != b->children.size()) return false;
        for (size_t i = 0; i < a->children.size(); ++i) stack.emplace_back(&a->children[i], &b->children[i]);
    }
    return true;
}

void Record::build(UInt rec, cSchedSRpt* owner) {
    // Emptied first, so a record without an activity ends as id 0 with no children, the form of an
    // empty line.
    children.clear();
    id = 0;
    const cActData* data = RestoreRecordManager::ActivityData(owner, rec);
    if (!data) return;
    id = rec;
    // An activity that is not collapsed is a leaf in the tree, whatever its children table holds.
    if (!data->ActData_Collapsed()) return;
    // A children table that leads back to an activity already in the tree is not followed again.
    std::vector<bool> seen(size_t(MaxUI) + 1, false);
    // The vector has an entry for each 16-bit id, so an id from a damaged table cannot index past
    // its end.
    seen[rec] = true;
    std::vector<Record*> stack{this};
    while (!stack.empty()) {
        Record* r = stack.back();
        stack.pop_back();
        const cActData* d = RestoreRecordManager::ActivityData(owner, r->id);
        if (!d || !d->ActData_Collapsed()) continue;
        std::vector<UInt> kids;
        for (UInt k : RestoreRecordManager::ChildrenTable(owner, r->id)) {
            // Ids already in the tree are dropped, while 0 and ids without an activity stay as 0
            // to hold their place. A table of 4, 0, 9, 4 in which 9 has no activity gives 4, 0, 0.
            if (k != 0 && seen[k]) continue;
            const bool activity = k != 0 && RestoreRecordManager::ActivityData(owner, k);
            if (activity) seen[k] = true;
            kids.push_back(activity ? k : 0);
        }
        // Sized once before the addresses of its entries are pushed; growing the list later would
        // leave those pointers dangling.
        r->children.resize(kids.size());
        for (size_t i = 0; i < kids.size(); ++i) {
            r->children[i].id = kids[i];
            if (kids[i] != 0) stack.push_back(&r->children[i]);
        }
    }
}

void Record::restore(cSchedSRpt* owner) {
    // Post-order: a record's table is stored once all its children have theirs.
    std::vector<std::pair<Record*, bool>> stack{{this, false}};
    while (!stack.empty()) {
        auto [r, childrenDone] = stack.back();
        stack.pop_back();
        cActData* data = RestoreRecordManager::ActivityData(owner, r->id);
        // A record whose activity is gone is skipped with everything below it.
        if (!data) continue;
        if (!childrenDone) {
            // Pushed back beneath its children, so it comes up a second time, now with
            // childrenDone set, after all of them.
            stack.emplace_back(r, true);
            for (Record& c : r->children) stack.emplace_back(&c, false);
            continue;
        }
        std::vector<UInt> ids;
        ids.reserve(r->children.size());
        for (const Record& c : r->children) ids.push_back(c.id);
        RestoreRecordManager::SetChildrenTable(owner, r->id, ids);
        // The flag follows the list just stored: children 7 and 9 give a table of 7, 9 and a
        // collapsed activity, no children an empty table and an expanded one.
        data->ActData_Set_Collapsed(!ids.empty());
    }
}

bool Record::addRecord(const Record& record, UInt rec) {
    // The search covers the descendants and not this record itself; the manager looks through the
    // top level before it calls here.
    const Found f = FindInChildren(children, rec);
    if (!f.list) return false;
    (*f.list)[f.index] = record;
    return true;
}

bool Record::insertRecord(const Record& record, UInt rec) {
    const Found f = FindInChildren(children, rec);
    if (!f.list) return false;
    // Placed after the whole found record, whose children stay under it, so the new record becomes
    // its next sibling.
    f.list->insert(f.list->begin() + Long(f.index) + 1, record);
    return true;
}

bool Record::deleteRecord(UInt rec) {
    const Found f = FindInChildren(children, rec);
    if (!f.list) return false;
    TakeOut(f);
    return true;
}

Int Record::write(cRWBf* stream) const {
    if (!stream) return NilI;
    std::vector<const Record*> stack{this};
    while (!stack.empty()) {
        const Record* r = stack.back();
        stack.pop_back();
        Int err = stream->RWBf_Apnd_UInt(r->id);
        if (err == 0) err = stream->RWBf_Apnd_Long(Long(r->children.size()));
        if (err) return err;
        // Pushed in reverse so that the first child is written first, the order in which read
        // expects them. A record 5 with leaves 7 and 8 is stored as 5, 2, 7, 0, 8, 0.
        for (size_t i = r->children.size(); i-- > 0;) stack.push_back(&r->children[i]);
    }
    return 0;
}

Int Record::read(cRWBf* stream) {
    if (!stream) return NilI;
    children.clear();
    id = 0;
    Long count = 0;
    Int err = stream->RWBf_Get_UInt(id);
    if (err == 0) err = stream->RWBf_Get_Long(count);
    if (err) return err;
    if (!RestoreRecordManagerCountFits(stream, count)) return BadCount(stream);
    // Records are appended as they are read, so a count that the data does not back allocates
    // nothing. Only the deepest list grows while its entry is on top of the stack.
    struct Level {
        // A list being filled and the number of records it still lacks.
        std::vector<Record>* list;
        Long left;
    };
    std::vector<Level> stack;
    if (count > 0) stack.push_back({&children, count});
    while (!stack.empty()) {
        Level& top = stack.back();
        if (top.left == 0) {
            stack.pop_back();
            continue;
        }
        // Counted down before the push at the end of the loop, which may move the stack and make
        // top invalid.
        --top.left;
        std::vector<Record>* list = top.list;
        UInt rec = 0;
        Long n = 0;
        if ((err = stream->RWBf_Get_UInt(rec)) || (err = stream->RWBf_Get_Long(n))) return err;
        if (!RestoreRecordManagerCountFits(stream, n)) return BadCount(stream);
        list->emplace_back(rec);
        if (n == 0) continue;
        // A list stays on the stack until its last record and that record's children are read, so
        // the stack size is the nesting depth.
        if (Long(stack.size()) >= RestoreRecordManager::kMaxDepth) return BadCount(stream);
        stack.push_back({&list->back().children, n});
    }
    return 0;
}

// ---- Iterator ----

const Record* RestoreRecordManagerIterator::begin() {
    // Starts the walk anew. The iterator keeps pointers into the records, so after a change to
    // them it must begin again before next is called.
    mStack.clear();
    mTop = 0;
    mCurrent = mRecords.empty() ? nullptr : &mRecords[0];
    return mCurrent;
}

const Record* RestoreRecordManagerIterator::next() {
    if (!mCurrent) return nullptr;
    if (!mCurrent->children.empty()) {
        // Remembers the parent and which of its children is current, to find the sibling later.
        // Records 5 (with 7 and 8, and 9 under 7) and 6 come out as 5, 7, 9, 8, 6.
        mStack.push_back({mCurrent, 0});
        mCurrent = &mCurrent->children[0];
        return mCurrent;
    }
    // A leaf is followed by the next sibling of its nearest ancestor-or-self that has one;
    // finished levels are dropped on the way up.
    while (!mStack.empty()) {
        Visit& v = mStack.back();
        if (v.child + 1 < v.record->children.size()) {
            ++v.child;
            mCurrent = &v.record->children[v.child];
            return mCurrent;
        }
        mStack.pop_back();
    }
    // With the stack empty the current top-level record and all below it are done.
    ++mTop;
    mCurrent = mTop < mRecords.size() ? &mRecords[mTop] : nullptr;
    return mCurrent;
}

// ---- Manager ----

RestoreRecordManager::RestoreRecordManager(cSchedSRpt* owner) : mOwner(owner) {
    // The member functions use mOwner without testing it, so a null owner has to be stopped here.
    if (!owner)
        throw VADIZ::cZOVException("RestoreRecordManager::RestoreRecordManager: schedSRpt param = NULL",
                                   "VRL/Source/Schedsrpt", 2468);
}

RestoreRecordManager::~RestoreRecordManager() = default;

Int RestoreRecordManager::Obj_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Int err = stream->RWBf_Apnd_UInt(kClassVersion);
    // The order here is the stored layout and must match Obj_GetFrom_RWBf. After the first error
    // nothing more is appended.
    if (err == 0) err = stream->RWBf_Apnd_Long(mMstrLineHth);
    if (err == 0) err = stream->RWBf_Apnd_Long(Long(mRecords.size()));
    for (size_t i = 0; err == 0 && i < mRecords.size(); ++i) err = mRecords[i].write(stream);
    return err;
}

Int RestoreRecordManager::Obj_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Long height = 0, count = 0;
    Int err = stream->RWBf_Get_UInt(mVersion);
    if (err == 0) err = stream->RWBf_Get_Long(height);
    if (err == 0) err = stream->RWBf_Get_Long(count);
    if (err) return err;
    if (!RestoreRecordManagerCountFits(stream, count)) return BadCount(stream);
    std::vector<Record> records;
    for (Long i = 0; i < count; ++i) {
        records.emplace_back();
        // The records gather in a local list, so a failure part way leaves the present tree and
        // height untouched; mVersion has already taken the stored version by then.
        if ((err = records.back().read(stream))) return err;
    }
    // A tree is taken whole or not at all.
    mRecords = std::move(records);
    mMstrLineHth = height;
    return 0;
}

void RestoreRecordManager::build() {
    mRecords.clear();
    const cDynVLT* shown = mOwner->SRpt_RecDisTbl();
    const Long lines = shown ? shown->mNumLines : 0;
    mRecords.resize(size_t(lines));
    // Line n goes to index n - 1, and a line without an activity still gets a record with id 0, so
    // the tree keeps the line count.
    for (Long line = 1; line <= lines; ++line) mRecords[size_t(line - 1)].build(LineRec(shown, line), mOwner);
    mMstrLineHth = mOwner->SRpt_TotHthLines();
}

void RestoreRecordManager::convert() {
    const cDynVLT* shown = mOwner->SRpt_RecDisTbl();
    const cDynVLT* master = mOwner->SRpt_MstrRecDisTbl();
    // Without a separate master table the tree and height stay as they are.
    if (!master || master == shown) return;
    mRecords.clear();
    mRecords.resize(size_t(master->mNumLines));
    for (Long line = 1; line <= master->mNumLines; ++line)
        mRecords[size_t(line - 1)].build(LineRec(master, line), mOwner);
    mMstrLineHth = mOwner->SRpt_MstrTotHthLines();
}

void RestoreRecordManager::restore() {
    if (ISRE* editor = mOwner->SRpt_Num_SREs() >= 1 ? mOwner->SRpt_SRE(1) : nullptr)
        editor->SRE_Go_To_Line_Num(1, false);
    const Long height = mMstrLineHth;
    restoreMaster();
    // Set after the lines are back, and before the owner's own pass over its heights, which runs
    // last.
    mOwner->mTotHthLines = height;
    mOwner->SRpt_VDate_TotHthLines(false);
}

void RestoreRecordManager::restoreMaster() {
    cDynVLT* shown = mOwner->SRpt_RecDisTbl();
    if (!shown) return;
    // The activities get their children tables and flags back before the shown lines are rewritten
    // from the same records.
    for (Record& r : mRecords) r.restore(mOwner);
    shown->Set_NumLines(Long(mRecords.size()));
    // Copies the 16-bit id to the start of the line's data; table lines count from 1, records from
    // 0.
    for (size_t i = 0; i < mRecords.size(); ++i) std::memcpy(shown->L_Ptr(Long(i) + 1), &mRecords[i].id, 2);
    shown->Compact();
    mOwner->SRpt_Inval_LineTops();
    // The tree is used up here. It must be built or read again before another restore, since an
    // empty tree would set the shown table to 0 lines.
    mRecords.clear();
}

void RestoreRecordManager::addRecord(UInt rec, UInt replaced, Long height) {
    Record r;
    r.build(rec, mOwner);
    if (replaced != 0) {
        // The top level is tried first, then the children. The new record takes over the old one's
        // place, so the height does not change, and an id found nowhere changes nothing.
        if (Found f = FindTopLevel(mRecords, replaced); f.list) {
            mRecords[f.index] = std::move(r);
            return;
        }
        for (Record& top : mRecords)
            if (top.addRecord(r, replaced)) return;
        return;
    }
    // A new record follows that of the last shown line, not the end of the tree: with records 1,
    // 2, 3, 4 and 2 shown last, 9 gives 1, 2, 9, 3, 4. When that line has no top-level record, it
    // goes to the end.
    const cDynVLT* shown = mOwner->SRpt_RecDisTbl();
    const UInt last = LineRec(shown, shown ? shown->mNumLines : 0);
    const Found f = last != 0 ? FindTopLevel(mRecords, last) : Found{};
    if (f.list)
        mRecords.insert(mRecords.begin() + Long(f.index) + 1, std::move(r));
    else
        mRecords.push_back(std::move(r));
    mMstrLineHth += height;
}

void RestoreRecordManager::insertRecord(UInt rec, UInt above, Long height) {
    Record r;
    r.build(rec, mOwner);
    if (above == 0) {
        mRecords.insert(mRecords.begin(), std::move(r));
        mMstrLineHth += height;
        return;
    }
    // At a level other than 1 the record goes after the last descendant of above. If 5 is
    // collapsed over 7 and 9, and 9 is not collapsed, the anchor is 9 and the record joins 5's
    // children.
    UInt anchor = above;
    if (const cActData* data = ActivityData(mOwner, rec); data && data->ActData_Level() != 1)
        anchor = findDeepestChildRecID(rec, above);
    if (Found f = FindTopLevel(mRecords, anchor); f.list) {
        mRecords.insert(mRecords.begin() + Long(f.index) + 1, std::move(r));
        mMstrLineHth += height;
        return;
    }
    // Below the top level the record has no master line of its own, so the height stays.
    for (Record& top : mRecords)
        if (top.insertRecord(r, anchor)) return;
}

void RestoreRecordManager::deleteRecord(UInt rec, Long height) {
    // The record, then every activity of its children table, theirs in turn, in order. Records
    // that took a deleted parent's place on a master line do not take its height a second time.
    std::vector<bool> seen(size_t(MaxUI) + 1, false);
    std::vector<UInt> promoted;
    std::vector<UInt> todo{rec};
    while (!todo.empty()) {
        const UInt id = todo.back();
        todo.pop_back();
        // A children table that leads back to an id already handled would otherwise keep the loop
        // going forever.
        if (seen[id]) continue;
        seen[id] = true;
        // Read from the document's table, not from the tree, where the record may have been cut
        // down or be absent.
        const std::vector<UInt> kids = ChildrenTable(mOwner, id);
        if (Found f = FindTopLevel(mRecords, id); f.list) {
            const Record& r = mRecords[f.index];
            const bool wasPromoted = std::find(promoted.begin(), promoted.end(), id) != promoted.end();
            // Noted before TakeOut overwrites r. Deleting 5 with children 7 and 8 puts 7 on the
            // line and takes the height off once; 7 is then removed as promoted without a second
            // subtraction, and 8 is already gone.
            if (!r.children.empty()) promoted.push_back(r.children.front().id);
            TakeOut(f);
            if (!wasPromoted) mMstrLineHth -= height;
        } else {
            for (Record& top : mRecords)
                if (top.deleteRecord(id)) break;
        }
        // Pushed in reverse so that the first child, the one that may just have been promoted, is
        // handled next.
        for (size_t i = kids.size(); i-- > 0;)
            if (kids[i] != 0) todo.push_back(kids[i]);
    }
}

UInt RestoreRecordManager::findDeepestChildRecID(UInt, UInt above) {
    UInt current = above;
    std::vector<bool> seen(size_t(MaxUI) + 1, false);
    // The seen ids end the walk when the tables form a loop.
    while (current != 0 && !seen[current]) {
        seen[current] = true;
        const cActData* data = ActivityData(mOwner, current);
        if (!data || !data->ActData_Collapsed()) break;
        const std::vector<UInt> kids = ChildrenTable(mOwner, current);
        // An empty last entry cannot serve as an anchor, so the walk stays at the parent. With 5
        // collapsed over 7 and 9, 9 collapsed over 12, and 12 not collapsed, the result is 12.
        if (kids.empty() || kids.back() == 0) break;
        current = kids.back();
    }
    return current;
}
