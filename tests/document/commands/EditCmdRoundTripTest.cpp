// Every edit command of the schedule, done, undone, redone and undone again over the spy view:
// after each undo the document and the view model are as they were before the edit, after each
// redo as they were after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/DocTestSupport.h"
#include "document/commands/DeleteCmds.h"
#include "document/commands/EditCmdSpies.h"
#include "document/commands/LinkCmds.h"
#include "document/commands/MoveCmds.h"
#include "document/commands/PageEditorCmds.h"
#include "document/commands/SizeCmds.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "document/undo/cReLnkTbl.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/links/rLink.h"
#include "support/ByteImage.h"

using ZOV::RetainPointer;

namespace {

// What a command may change, by name: every field of every record, the leaders of text blocks
// and pictures, the assignments from both sides, and the spy view model's and view's state.
using State = std::map<std::string, std::string>;

// Bytes go through unsigned char first: a negative char would otherwise widen to eight digits and
// be cut to "ff" by the three-byte buffer. Byte 0x9c becomes "9c", so each byte gives exactly two
// digits. With n of 0 the pointer is not read, which lets Snap pass null for a column table
// without lines.
std::string Hex(const char* p, size_t n) {
    std::string out;
    char b[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", unsigned(static_cast<unsigned char>(p[i])));
        out += b;
    }
    return out;
}
std::string Hex(const std::vector<char>& v) { return Hex(v.data(), v.size()); }

// Gives an object's contents as text, so two snapshots can be compared although the object may
// live at another address after an undo. A null object reads "null", which keeps it apart from an
// object that writes no bytes.
std::string Streamed(cObj* o) {
    if (!o) return "null";
    auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
    o->Obj_ApndTo_RWBf(w.get());
    return Hex(Written(w.get()));
}

// The table's lines in order of their bytes: link order is not kept by relinking.
std::string SortedLines(const char* p, size_t n, size_t lineSize) {
    std::vector<std::string> lines;
    // Steps by whole lines: a remainder shorter than lineSize is left out, so Hex does not read
    // past the end of the value.
    for (size_t at = 0; at + lineSize <= n; at += lineSize) lines.push_back(Hex(p + at, lineSize));
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& l : lines) out += l + " ";
    return out;
}

// Returns an empty string when no difference is found, which is what the tests compare with.
// Otherwise it gives one line of text for each differing key.
std::string Diff(const State& want, const State& got) {
    std::string out;
    auto show = [](const State& s, const std::string& k) {
        auto it = s.find(k);
        return it == s.end() ? std::string("(none)") : it->second.substr(0, 120);
    };
    // The keys of both states are merged, so a record that only one side has is reported too, with
    // "(none)" for the other. Sorting before std::unique is needed because unique drops
    // neighbouring duplicates only.
    std::vector<std::string> keys;
    for (const auto& [k, v] : want) keys.push_back(k);
    for (const auto& [k, v] : got) keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const std::string& k : keys)
        if (show(want, k) != show(got, k) || want.count(k) != got.count(k))
            out += k + ": wanted " + show(want, k) + ", got " + show(got, k) + "\n";
    return out;
}

// The state without the GUIDs of bars (field 51), text blocks and pictures (7) and activities
// (13).
State WithoutGuids(State s) {
    // The loop has no increment of its own because erase already returns the next entry. The
    // reference k dies with the erased entry, so it must not be used after that.
    for (auto it = s.begin(); it != s.end();) {
        const std::string& k = it->first;
        // rfind(x, 0) == 0 tests for a prefix. The space after the file number keeps "file 1 "
        // from matching a file 10, and the space before "field" with the whole number makes "
        // field 7" miss field 57. The size checks keep size() - 9 from wrapping round on a short
        // key such as "frozen".
        const bool guid =
            (k.rfind("file 1 ", 0) == 0 && k.size() > 9 && k.substr(k.size() - 9) == " field 51") ||
            ((k.rfind("file 2 ", 0) == 0 || k.rfind("file 3 ", 0) == 0) &&
             k.substr(k.size() - 8) == " field 7") ||
            (k.rfind("file 4 ", 0) == 0 && k.size() > 9 && k.substr(k.size() - 9) == " field 13");
        it = guid ? s.erase(it) : std::next(it);
    }
    return s;
}

// Holds one document with its spy view model and view, and the helpers that fill them. There is no
// SetUp: a test calls Reset itself, and the table test does so again for each case, since the
// members are null until then.
class EditCmdRoundTrip : public testing::Test {
public:
    // The current command lives outside the fixture and was built on mView, so it is disposed of
    // here, before the fixture's members are destroyed.
    void TearDown() override { DISP_CurCmnd(); }

    // Takes things down from the top: the command, then the view it was built on, then the view
    // model, and last the document that both were given as plain pointers. Building goes the other
    // way round. The new activity record in mItemRow is the row on which NewBar puts its bars; it
    // is not added to the view model's lines.
    void Reset() {
        DISP_CurCmnd();
        mView.reset();
        mVM.reset();
        mDoc = NewScheduleDocument();
        mVM = std::make_unique<CmdSpyViewModel>(mDoc.get());
        mView = std::make_unique<CmdSpyView>(mDoc.get(), mVM.get());
        mView->mItemRow = mView->NewRecord(kActivitiesFile);
    }

    template <class C, class... Args>
    void Load(Int label, Args... args) {
        // The arguments are passed on by value through a template, so their types are those
        // written at the call. That is why callers write Long(3) or cast a table pointer to const
        // cVLT*.
        LOAD_UNDO(new C(mView.get()), &mWindow, nullptr, kUndoLabelCollection, label, args...);
    }
    // A drag's command: built as the drag starts, made current when it ends.
    template <class C, class... Args>
    C* Build(Int label, Args... args) {
        // Building and loading are separate so that a case can change the view model in between.
        // The command sees the sizes from before the drag, and becomes current only with the later
        // loadCommand. The plain pointer is not deleted here.
        auto* c = new C(mView.get());
        cCommandManager::buildCommand(*c, &mWindow, nullptr, kUndoLabelCollection, label, args...);
        return c;
    }

    // A bar entered through a row edit buffer, which completes it as a new bar.
    UInt NewBar(Long startDay) {
        // Loading record 0 starts the buffer without an existing bar, and the id is read only
        // after enter() has stored it. NewBar(100) gives a bar from 100/480 to 104/1020 at 25
        // percent; cases use start days ten apart so that their bars differ.
        auto b = RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(mDoc.get(), kBarsFile));
        b->load(0);
        b->LRBf_Put_RecID(kActivitiesFile, mView->mItemRow);
        b->setScheduledStartMoment(rMoment(startDay, 480));
        b->setScheduledFinishMoment(rMoment(startDay + 4, 1020));
        b->setPercentComplete(0.25);
        b->enter();
        return b->LRBf_MasterRecID();
    }
    UInt NewTextBlock(Long day) {
        // Writes the fields straight into the document, without a row edit buffer.
        const UInt id = mView->NewRecord(kTextBlocksFile);
        mDoc->setMoment(id, kTextBlocksFile, 1, 2, rMoment(day, 60));
        // The braces zero the members that are not set below, so the bytes stored as the field's
        // value, which Snap compares in hex, do not hold leftovers from the stack.
        rTxtItem item{};
        item.header.position = Point{30, 90};
        mDoc->DB_Put_Value(kTextBlocksFile, 4, id, rValue(&item, 0, Long(sizeof item)));
        const Int offset = 5;
        // The last argument of rValue is a byte count and has to match the variable: 2 for an Int
        // here, 4 for the Long in NewPicture.
        mDoc->DB_Put_Value(kTextBlocksFile, 3, id, rValue(&offset, 0, 2));
        return id;
    }
    UInt NewPicture() {
        const UInt id = mDoc->DB_File(kPicturesFile)->File_New_RecID();
        const Long day = 200;
        mDoc->DB_Put_Value(kPicturesFile, 1, id, rValue(&day, 0, 4));
        return id;
    }
    // Leaders of the item: to a moment on a row, or to a bar; with a style of width 3.
    void LeaderToMoment(UInt file, UInt item, Long day) {
        // The 0 after the item id adds a leader rather than replacing one: two calls for the same
        // block give it leaders 1 and 2, as the cCmdDelLnkItem case relies on. Each leader gets a
        // style object of its own, which is not deleted here.
        auto* style = new cLinkStyle;
        style->mLineWidth = 3;
        mDoc->VPlnDB_Put_BlkLeader(file, item, 0, rMoment(day, 0), 1, 0, style);
    }
    void LeaderToBar(UInt file, UInt item, UInt bar) {
        auto* style = new cLinkStyle;
        style->mLineWidth = 3;
        // The fifth argument decides what the leader points to: a bar id here, an rMoment in
        // LeaderToMoment.
        mDoc->VPlnDB_Put_BlkLeader(file, item, 0, bar, 0, 2, style);
    }
    // Makes n activities and shows them as the view model's lines, so line numbers in a selection
    // have records behind them. Snap then sees both the records and the order of the lines.
    void Rows(int n) {
        for (int i = 0; i < n; ++i) mVM->mLines.push_back(mView->NewRecord(kActivitiesFile));
    }
    UInt NewPageItem() { return mView->NewPageItem(20, 40, 0); }
    UInt NewResource() { return mDoc->DB_File(kResourcesFile)->File_New_RecID(); }

    // Turns the whole testable state into text by key. A thing that does not exist has no key, so
    // Diff reports an added or deleted record, leader or assignment as "(none)" on one side. State
    // that is not read here can differ after an undo without a test noticing, so a new kind of
    // change needs its own entry.
    State Snap() const {
        State s;
        for (UInt file = kBarsFile; file <= kResourcesFile; ++file) {
            const cFileObj* f = mDoc->DB_File(file);
            if (!f) continue;
            for (UInt r = 1; r <= f->File_Highest_RecID(); ++r) {
                // Deleted records leave gaps among the ids, so the ids up to the highest are tried
                // and the free ones passed over.
                if (f->File_Record_Free(r, nullptr)) continue;
                const std::string rec = "file " + std::to_string(file) + " record " + std::to_string(r);
                // Gives the record a key even if its fields are all empty; otherwise an undo that
                // left an empty record behind would go unseen.
                s[rec] = "in use";
                for (Long p = 1; p <= f->File_NumFldPositions(); ++p) {
                    // Positions count from 1 and are not field ids. The id goes into the key and
                    // picks the special cases below.
                    const UInt id = f->File_Fld_ID(p);
                    cFld* field = f->File_Fld(id);
                    if (!field) continue;
                    const rValue v = f->File_Get_Value(id, r, false);
                    // An empty value gets no key, so a field that was cleared equals one that was
                    // never set.
                    if (v.empty()) continue;
                    // A calculated total over nothing reads 0 once computed and empty before.
                    if (dynamic_cast<cCalcFld*>(field) && v.size == 8 &&
                        std::all_of(v.bytes(), v.bytes() + 8, [](char c) { return c == 0; }))
                        continue;
                    // Object fields are streamed because their value only refers to the object,
                    // and a reference can change while the contents stay the same. The two link
                    // tables of a bar, fields 57 and 58, are sorted by line since an undo may put
                    // links back in another order. Other values are compared byte for byte.
                    std::string text;
                    if (field->Fld_Stores_Objects())
                        text = Streamed(ObjRef_Obj(v));
                    else if (file == kBarsFile && id == 57)
                        text = SortedLines(v.bytes(), size_t(v.size), sizeof(rPredLinkTL));
                    else if (file == kBarsFile && id == 58)
                        text = SortedLines(v.bytes(), size_t(v.size), sizeof(rSuccLinkTL));
                    else
                        text = Hex(v.bytes(), size_t(v.size));
                    s[rec + " field " + std::to_string(id)] = text;
                }
            }
        }
        for (UInt file : {kTextBlocksFile, kPicturesFile}) {
            const cIOT* index = file == kTextBlocksFile ? mDoc->VPlnDB_TxtBlkLeaderIndex()
                                                        : mDoc->VPlnDB_PictBlkLeaderIndex();
            // The number of lines in the index bounds the item ids. Both loops test their table
            // for null in the condition, so a file without an index and an item without leaders
            // add nothing.
            for (Long id = 1; index && id <= index->mNumLines; ++id) {
                const cVLT* t = mDoc->VPlnDB_BlkLinkTbl(file, UInt(id));
                for (Long n = 1; t && n <= t->mNumLines; ++n) {
                    rLeaderTL l;
                    t->Get_LData(n, &l);
                    // The leader in memory holds a pointer to its style, which would differ
                    // between equal leaders. The stored form is compared instead, and the style's
                    // contents are added through Streamed.
                    char stored[kStoredLeaderTLSize];
                    rLeaderTL_To_Stored(l, stored);
                    s["leader " + std::to_string(file) + "/" + std::to_string(id) + " #" +
                      std::to_string(n)] = Hex(stored, sizeof stored) + " style " + Streamed(l.style);
                }
            }
        }
        // Assignments are read twice, by bar with their work and effort, and by resource with the
        // bar's id. An undo that restores one side and forgets the other therefore shows up.
        const cAssignDB* a = mDoc->getAssignDB();
        for (UInt bar = 1; bar <= mDoc->getHighestBarId(); ++bar) {
            for (Long p = 1; p <= a->countResourcesAssigned(bar); ++p) {
                const cAssignment* as = a->getAssignmentByPosition(bar, p);
                if (!as) continue;
                s["assignment of bar " + std::to_string(bar) + " #" + std::to_string(p)] =
                    std::to_string(as->getResourceID()) + " " + std::to_string(as->getWorkMinutes()) + " " +
                    std::to_string(as->getPercentEffort());
            }
        }
        for (UInt r = 1; r <= mDoc->getHighestResourceId(); ++r) {
            const cRsrcAssTbl* t = a->getAssignedTasks(r);
            for (Long n = 1; t && n <= t->mNumLines; ++n)
                s["task of resource " + std::to_string(r) + " #" + std::to_string(n)] =
                    std::to_string(t->RsrcAssTbl_RsrcAssTL(n).bar);
        }
        // The lines go into one entry in their order, so a row restored at the wrong place counts
        // as a difference even if its record is right.
        std::string lines;
        for (UInt l : mVM->mLines) lines += std::to_string(l) + " ";
        s["view model lines"] = lines;
        for (const auto& [c, w] : mVM->mWidths) s["width " + std::to_string(c)] = std::to_string(w);
        for (const auto& [l, h] : mVM->mHeights) s["height " + std::to_string(l)] = std::to_string(h);
        for (const auto& [k, h] : mVM->mSubHeights)
            s["data line " + std::to_string(k.first) + "/" + std::to_string(k.second)] = std::to_string(h);
        s["timeline width"] = std::to_string(mVM->mTimelineWidth);
        s["frozen"] = std::to_string(mVM->mFrozen);
        s["layout"] = std::to_string(mVM->mLayout[0]) + " " + std::to_string(mVM->mLayout[1]) + " " +
                      std::to_string(mVM->mLayout[2]);
        // Three cases are kept apart: "none" for no table, an empty text for a table without
        // lines, and the lines in hex. L_Ptr is asked only when the table has a line block.
        s["columns"] = mVM->mColumns ? Hex(mVM->mColumns->mLinesHdl ? mVM->mColumns->L_Ptr(1) : nullptr,
                                           size_t(mVM->mColumns->mNumLines * mVM->mColumns->mSizeLine))
                                     : "none";
        s["hide value"] = std::to_string(mView->mHideValue);
        return s;
    }

    // Members are destroyed in reverse order, so the view goes before the view model and the view
    // model before the document they point to. Keep this order when adding members.
    RetainPointer<cVPlnDB> mDoc;
    std::unique_ptr<CmdSpyViewModel> mVM;
    std::unique_ptr<CmdSpyView> mView;
    CmdSpyWindow mWindow;
};

// Makes a table of one line. The caller owns the result and adopts it at once; lineSize must be
// the size of the struct behind line, as that many bytes make up the line.
cVLT* TableOf(Int lineSize, const void* line) {
    auto* t = new cVLT(lineSize);
    t->Ins_LDataPtr(1, line);
    return t;
}

TEST_F(EditCmdRoundTrip, EveryCommandUndoesRedoesAndUndoesAgain) {
    using T = EditCmdRoundTrip;
    struct Case {
        const char* name;
        // Builds the document and the selection; then makes the command current and edits as
        // the view does.
        std::function<void(T&)> setup;
        std::function<void(T&)> edit;
        // A redo that adds records anew gives them new GUIDs.
        bool newGuids = false;
    };
    const Case cases[] = {
        {"cCmdSzCol",
         [](T& t) {
             // Column 2 is not touched by the edit, so the snapshots also show whether undo and
             // redo leave other columns alone.
             t.mVM->mWidths = {{2, 80}, {3, 80}};
         },
         [](T& t) {
             // Built while the column is still 80 wide and loaded after it has become 120, as in a
             // real drag. With the build after the change there would be no old width left to
             // find.
             auto* c = t.Build<cCmdSzCol>(kUndoLabelSzCol, Long(3));
             t.mVM->SRpt_Set_Rpt_ColWth(3, 120);
             cCommandManager::loadCommand(*c);
         }},
        {"cCmdMoveItem",
         [](T& t) {
             const UInt a = t.NewBar(100), block = t.NewTextBlock(100);
             t.mView->Select(kSel_Items,
                             {Item_SelTL(1, kBarsFile, a), Item_SelTL(1, kTextBlocksFile, block)});
         },
         [](T& t) {
             const rSelTL a = t.mView->Selection()[0], block = t.mView->Selection()[1];
             // The bar moves by 3 * 1440 + 90 = 4410 and the text block by 4320 and an offset of
             // 4, so a command that mixed up the two tables would not get back to the first state.
             const rMoveBarTL bar{a.b, 1, 3 * 1440 + 90};
             const rMoveItemTL item{kTextBlocksFile, block.b, 3 * 1440, 4};
             auto bars = RetainPointer<cVLT>::Adopt(TableOf(Int(sizeof bar), &bar));
             auto items = RetainPointer<cVLT>::Adopt(TableOf(Int(sizeof item), &item));
             // The same four numbers go to the command and to the edit, so the redo can be
             // compared with what the edit did. The references to both tables end with this
             // lambda, before the first undo runs.
             const Int move[4] = {1, 2, 0, 3};
             t.Load<cCmdMoveItem>(kUndoLabelMove, 1, 2, 0, 3, static_cast<const cVLT*>(bars.get()),
                                  static_cast<const cVLT*>(items.get()));
             t.mView->VPlnSRE_Move_Bar_Item_Tbls(bars.get(), items.get(), move);
         }},
        {"cCmdMoveLnkItem, a bar link",
         [](T& t) {
             const UInt a = t.NewBar(100), b = t.NewBar(110);
             t.NewBar(120);
             t.mVM->addLink(a, b, kLink_FinishToStart, 60, kLagCal_Default);
             t.mVM->mItemsAt[{1, 1}] = {kBarsFile, a};
         },
         [](T& t) {
             t.Load<cCmdMoveLnkItem>(kUndoLabelMoveLink, Long(1), 1, 1);
             // The literal ids 1, 2 and 3 are the bars that setup made, in that order. Keep them
             // in step if setup changes: the link to bar 2 goes to bar 3 and becomes start to
             // start.
             t.mView->SchedSRE_Move_BarLink(1, 2, 3, kLink_StartToStart, 60, kLagCal_Default);
         }},
        {"cCmdMoveLnkItem, a leader",
         [](T& t) {
             t.NewBar(100);
             t.NewBar(110);
             // The edit names this block and the bars by literal ids, so they have to stay the
             // first records of their files.
             const UInt block = t.NewTextBlock(100);
             t.LeaderToMoment(kTextBlocksFile, block, 104);
             t.mVM->mItemsAt[{1, 1}] = {kTextBlocksFile, block};
         },
         [](T& t) {
             t.Load<cCmdMoveLnkItem>(kUndoLabelMoveLeader, Long(1), 1, 1);
             // The leader's end is dropped on bar 2.
             t.mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, 1, 1, 2, 0, 2, new cLinkStyle);
         }},
        {"cCmdDelLnkItem",
         [](T& t) {
             // Bar a has two links and the block two leaders, but one of each is selected. The
             // unselected link to c and the leader to day 104 have to survive the delete and both
             // undos.
             const UInt a = t.NewBar(100), b = t.NewBar(110), c = t.NewBar(120);
             t.mVM->addLink(a, b, kLink_FinishToStart, 60, kLagCal_Default);
             t.mVM->addLink(a, c, kLink_StartToStart, 5, kLagCal_Default);
             const UInt block = t.NewTextBlock(100), pict = t.NewPicture();
             t.LeaderToMoment(kTextBlocksFile, block, 104);
             t.LeaderToBar(kTextBlocksFile, block, b);
             t.LeaderToMoment(kPicturesFile, pict, 106);
             t.mVM->mItemsAt[{1, 1}] = {kBarsFile, a};
             t.mVM->mItemsAt[{1, 2}] = {kTextBlocksFile, block};
             t.mVM->mItemsAt[{1, 3}] = {kPicturesFile, pict};
             // The first of the bar's links, the block's leader to the bar, the picture's leader.
             t.mView->Select(kSel_LinkItems,
                             {LnkItem_SelTL(1, 1, 1), LnkItem_SelTL(1, 2, 2), LnkItem_SelTL(1, 3, 1)});
         },
         [](T& t) {
             t.Load<cCmdDelLnkItem>(kUndoLabelClear);
             t.mView->SchedSRE_Delete_Selected_LnkItems(true);
         }},
        {"cCmdSzItem",
         [](T& t) {
             const UInt block = t.NewTextBlock(100);
             t.mVM->mItemsAt[{2, 1}] = {kTextBlocksFile, block};
         },
         [](T& t) {
             // ASSERT_TRUE returns from this lambda only. If it fails, the case goes on in the
             // test body, where the check of CurCmnd follows.
             rItemSize before;
             ASSERT_TRUE(t.mView->SchedSRE_Get_Item_Size(kTextBlocksFile, 1, &before));
             t.Load<cCmdSzItem>(kUndoLabelSzItem, int(kTextBlocksFile), 1, Long(2), &before);
             // The left edge, the top and both sizes change.
             rItemSize after = before;
             after.moment = rMoment(104, 0);
             after.vOffset = Int(before.vOffset + 7);
             after.size = Point{50, 80};
             t.mView->SchedSRE_Size_Item(kTextBlocksFile, 1, after);
         }},
        {"cCmdPasteItem",
         [](T& t) {
             t.mView->mItemScrap = {0, 0};
         },
         [](T& t) {
             t.Load<cCmdPasteItem>(kUndoLabelPaste);
             t.mView->SchedSRE_Paste_VPTI_Scrap();
         },
         true},
        {"cCmdPgEPasteItm",
         [](T& t) {
             t.NewPageItem();
             t.mView->mItemScrap = {1, 2};
         },
         [](T& t) {
             t.Load<cCmdPgEPasteItm>(kUndoLabelPaste);
             t.mView->VPlnPgE_Paste_VPTI_Scrap();
         },
         true},
        {"cCmdDelLine",
         [](T& t) {
             t.Rows(4);
             t.mView->Select(kSel_Rows, {rSelTL{3, 0, 0}, rSelTL{1, 0, 0}});
         },
         [](T& t) {
             t.Load<cCmdDelLine>(kUndoLabelClear);
             t.mView->VPlnSRE_Delete_Selected_Records(true, true);
         }},
        {"cCmdPasteLine",
         [](T& t) {
             t.Rows(3);
             t.mView->Select(kSel_Rows, {rSelTL{2, 0, 0}});
             t.mView->mRowScrap = {L"pasted 1", L"pasted 2"};
         },
         [](T& t) {
             t.Load<cCmdPasteLine>(kUndoLabelPaste);
             t.mView->VPlnSRE_Paste_VPTR_Scrap(true);
         },
         true},
        {"cCmdDelItem",
         [](T& t) {
             // The chain x, a, b, y has a link into the deleted pair, one inside it and one out of
             // it. The inner link belongs to two deleted bars and must come back once, while x and
             // y stay and must get their ends of the outer links back.
             const UInt x = t.NewBar(90), a = t.NewBar(100), b = t.NewBar(110), y = t.NewBar(120);
             t.mVM->addLink(x, a, kLink_FinishToStart, 60, kLagCal_Default);
             t.mVM->addLink(a, b, kLink_StartToStart, -30, kLagCal_Default);
             t.mVM->addLink(b, y, kLink_FinishToFinish, 15, kLagCal_Default);
             const UInt block = t.NewTextBlock(100);
             t.LeaderToBar(kTextBlocksFile, block, a);
             // Two resources on one effort-driven bar: each removal spreads its work.
             const UInt r = t.NewResource(), r2 = t.NewResource();
             // addAssignment takes the resource first and the bar second, the other way round from
             // the lookups in Snap. Different work and effort for each resource show a swap of the
             // two.
             t.mDoc->getAssignDB()->addAssignment(r, a, 480, 1.0);
             t.mDoc->getAssignDB()->addAssignment(r2, a, 120, 0.5);
             t.mView->Select(kSel_Items, {Item_SelTL(1, kBarsFile, a), Item_SelTL(2, kBarsFile, b)});
         },
         [](T& t) {
             t.Load<cCmdDelItem>(kUndoLabelClear);
             t.mView->VPlnSRE_Delete_Selected_Items(true);
         }},
        {"cCmdDelAssign",
         [](T& t) {
             const UInt a = t.NewBar(100), b = t.NewBar(110);
             const UInt r1 = t.NewResource(), r2 = t.NewResource();
             t.mDoc->getAssignDB()->addAssignment(r1, a, 480, 1.0);
             t.mDoc->getAssignDB()->addAssignment(r1, b, 240, 0.5);
             t.mDoc->getAssignDB()->addAssignment(r2, a, 120, 0.25);
             // The lines now stand for resources, so bar a appears on both and the line of the
             // selection tells which assignment is meant. Resource r1 also works on b, which is
             // not selected, so that assignment has to stay.
             t.mVM->mLines = {r1, r2};
             t.mView->mResourceView = true;
             t.mView->Select(kSel_Items, {Item_SelTL(1, kBarsFile, a), Item_SelTL(2, kBarsFile, a)});
         },
         [](T& t) {
             t.Load<cCmdDelAssign>(kUndoLabelClear);
             t.mView->VPlnSRE_Delete_Selected_Items(true);
         }},
        {"cCmdCutItem",
         [](T& t) {
             const UInt x = t.NewBar(90), a = t.NewBar(100), b = t.NewBar(110);
             t.mVM->addLink(x, a, kLink_FinishToStart, 0, kLagCal_Default);
             t.mVM->addLink(a, b, kLink_FinishToStart, 0, kLagCal_Default);
             t.mView->Select(kSel_Items, {Item_SelTL(1, kBarsFile, a)});
         },
         [](T& t) {
             t.Load<cCmdCutItem>(kUndoLabelCut);
             // The copy reads the selected items, so it has to come before they are deleted.
             t.mView->SchedSRE_Copy_Sel_Items();
             t.mView->VPlnSRE_Delete_Selected_Items(false);
         }},
        {"cCmdSzLine",
         [](T& t) {
             t.mVM->mHeights = {{2, 20}, {4, 30}};
             t.mView->Select(kSel_Rows, {rSelTL{4, 0, 0}, rSelTL{2, 0, 0}});
         },
         [](T& t) {
             auto* c = t.Build<cCmdSzLine>(kUndoLabelSzLine, Long(4));
             t.mVM->mHeights = {{2, 50}, {4, 50}};
             cCommandManager::loadCommand(*c);
         }},
        {"cCmdSzSubLine",
         [](T& t) {
             // Keys are a line and a data line within it, matching the first two members of each
             // selection entry. The unequal heights 16 and 20 have to be restored separately.
             t.mVM->mSubHeights = {{{1, 2}, 16}, {{3, 1}, 20}};
             t.mView->Select(kSel_RsrcDataLines, {rSelTL{1, 2, 0}, rSelTL{3, 1, 0}});
         },
         [](T& t) {
             auto* c = t.Build<cCmdSzSubLine>(kUndoLabelSzSubLine, Long(1), Long(2));
             t.mVM->mSubHeights = {{{1, 2}, 30}, {{3, 1}, 30}};
             cCommandManager::loadCommand(*c);
         }},
        {"cCmdAutoFit, rows",
         [](T& t) {
             t.Rows(3);
             // Row 3 has a height but is not selected, so it should read 20 throughout.
             t.mVM->mHeights = {{1, 20}, {2, 25}, {3, 20}};
             t.mView->Select(kSel_Rows, {rSelTL{2, 0, 0}, rSelTL{1, 0, 0}});
         },
         [](T& t) {
             t.Load<cCmdAutoFit>(kUndoLabelAutoFit);
             t.mView->SRE_Best_Fit();
         }},
        {"cCmdAutoFit, columns",
         [](T& t) {
             t.mVM->mWidths = {{2, 80}, {3, 60}};
             // The same SRE_Best_Fit call serves this case and the one before; the kind of
             // selection makes it fit columns here.
             t.mView->Select(kSel_Columns, {Cell_SelTL(0, 2), Cell_SelTL(0, 3)});
         },
         [](T& t) {
             t.Load<cCmdAutoFit>(kUndoLabelAutoFit);
             t.mView->SRE_Best_Fit();
         }},
        {"cCmdNewBar", [](T& t) { t.NewBar(100); },
         [](T& t) {
             // This edit comes before the command because the command is given the id of the bar
             // just made. The bar from setup stays, so undo has to remove the second bar and not
             // the first.
             const UInt bar = t.NewBar(110);
             t.Load<cCmdNewBar>(kUndoLabelNewBar, Long(2), int(bar));
         }},
        {"cCmdNewPgeTxtItm", [](T& t) { t.NewPageItem(); },
         [](T& t) {
             t.mView->VPlnPgE_Add_PgItm_TxtItem(3, Point{0, 0}, true);
             // The new item's line and id are taken from the selection, which the add call leaves
             // on it. at(0) throws if nothing is selected, rather than reading past the end.
             const rSelTL added = t.mView->Selection().at(0);
             t.Load<cCmdNewPgeTxtItm>(kUndoLabelNewPgeTxtItm, added.line, int(added.b), 3);
         },
         true},
        {"cCmdMovePgEItem",
         [](T& t) {
             const UInt p1 = t.NewPageItem(), p2 = t.NewPageItem();
             t.mView->Select(kSel_Items,
                             {Item_SelTL(1, kTextBlocksFile, p1), Item_SelTL(2, kTextBlocksFile, p2)});
         },
         [](T& t) {
             t.Load<cCmdMovePgEItem>(kUndoLabelMove, 5, -3);
             t.mView->VPlnPgE_Move_Sel_Items(5, -3);
         }},
        {"cCmdSzPgEItem",
         [](T& t) {
             const UInt p = t.NewPageItem();
             t.mView->Select(kSel_Items, {Item_SelTL(1, kTextBlocksFile, p)});
         },
         [](T& t) {
             t.Load<cCmdSzPgEItem>(kUndoLabelSzItem, int(kTextBlocksFile), Long(1), 4);
             t.mView->VPlnPgE_Size_Item(kTextBlocksFile, 1, Rect{20, 20, 90, 140}, 4);
         }},
        {"cCmdDelPgEItem",
         [](T& t) {
             // The middle item p2 is not selected. It shows that the delete skips it and that undo
             // puts the other two back around it.
             const UInt p1 = t.NewPageItem(), p2 = t.NewPageItem(), p3 = t.NewPageItem();
             (void)p2;
             t.mView->Select(kSel_Items,
                             {Item_SelTL(1, kTextBlocksFile, p1), Item_SelTL(3, kTextBlocksFile, p3)});
         },
         [](T& t) {
             t.Load<cCmdDelPgEItem>(kUndoLabelClear);
             t.mView->VPlnPgE_Delete_Selected_PgItems(true);
         }},
        {"cCmdShiftItem",
         [](T& t) {
             const UInt a = t.NewBar(100), b = t.NewBar(110);
             t.mView->Select(kSel_Items, {Item_SelTL(1, kBarsFile, a), Item_SelTL(2, kBarsFile, b)});
         },
         [](T& t) {
             const rMoment offset(3, 0);
             t.Load<cCmdShiftItem>(kUndoLabelShift, &offset, 0);
             t.mView->SchedSRE_Apply_Shift(offset, 0);
         }},
        {"cCmdFillBar", [](T& t) { t.NewBar(100); },
         [](T& t) {
             t.Load<cCmdFillBar>(kUndoLabelFillBar, Long(1), 1);
             // Bar 1 is the one from setup, at 0.25 from NewBar, so undo has to return from 0.9 to
             // that.
             t.mDoc->setPercentComplete(1, 0.9);
         }},
        {"cCmdInsertLine", [](T& t) { t.Rows(2); },
         [](T& t) {
             // The row is inserted first and the command then told its line, as with a new bar.
             // Redo has to make the record again, hence the flag for new GUIDs.
             t.mView->SRE_Insert_New_RptLine(2, true);
             t.Load<cCmdInsertLine>(kUndoLabelInsertLine, Long(2));
         },
         true},
        {"cCmdCngeSelBars",
         [](T& t) {
             // Bar x is linked to a but not selected, so its link with lag 30 has to come through
             // the undo unchanged.
             const UInt x = t.NewBar(90), a = t.NewBar(100), b = t.NewBar(110);
             t.mVM->addLink(x, a, kLink_FinishToStart, 30, kLagCal_Default);
             t.mView->Select(kSel_Items, {Item_SelTL(1, kBarsFile, a), Item_SelTL(2, kBarsFile, b)});
         },
         [](T& t) {
             t.Load<cCmdCngeSelBars>(kUndoLabelCngeSelBars);
             t.mView->SchedSRE_Do_Sel_Link_Op(true);
         }},
        {"cCmdCngeSelBars of link items",
         [](T& t) {
             const UInt a = t.NewBar(100), b = t.NewBar(110), c = t.NewBar(120);
             t.mVM->addLink(a, b, kLink_FinishToStart, 60, kLagCal_Default);
             t.mVM->addLink(a, c, kLink_StartToStart, 5, kLagCal_Default);
             t.mVM->mItemsAt[{1, 1}] = {kBarsFile, a};
             t.mView->Select(kSel_LinkItems, {LnkItem_SelTL(1, 1, 1), LnkItem_SelTL(1, 1, 2)});
         },
         [](T& t) {
             t.Load<cCmdCngeSelBars>(kUndoLabelCngeSelBars);
             t.mView->SchedSRE_Do_Sel_Link_Op(false);
         }},
        {"cCmdUnLnkBar",
         [](T& t) {
             // The selected bar is in the middle, with a predecessor and a successor, so links on
             // both of its sides are at stake.
             const UInt x = t.NewBar(90), a = t.NewBar(100), b = t.NewBar(110);
             t.mVM->addLink(x, a, kLink_FinishToStart, 30, kLagCal_Default);
             t.mVM->addLink(a, b, kLink_StartToStart, -15, kLagCal_Default);
             t.mView->Select(kSel_Items, {Item_SelTL(2, kBarsFile, a)});
         },
         [](T& t) {
             t.Load<cCmdUnLnkBar>(kUndoLabelUnLnkBar);
             t.mView->SchedSRE_Do_Sel_Link_Op(false);
         }},
        {"cCmdResetDates",
         [](T& t) {
             const UInt a = t.NewBar(100), b = t.NewBar(110);
             for (UInt bar : {a, b}) {
                 auto row = RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(t.mDoc.get(), kBarsFile));
                 // Loads the existing bar, unlike NewBar's load(0), so enter() changes it instead
                 // of making another. Without these dates the reset would have nothing to clear,
                 // and the check that the edit changed something would fail.
                 row->load(bar);
                 row->setRevisedStartMoment(rMoment(102, 480));
                 row->setRevisedFinishMoment(rMoment(108, 1020));
                 row->setActualStartMoment(rMoment(101, 480));
                 row->enter();
             }
             t.mView->Select(kSel_Items, {Item_SelTL(1, kBarsFile, a), Item_SelTL(2, kBarsFile, b)});
         },
         [](T& t) {
             t.Load<cCmdResetDates>(kUndoLabelResetDates, 1, 0);
             t.mView->VPlnSRE_Reset_Bar_Dates(true, false);
         }},
        {"cCmdFreezeCol", [](T& t) { t.mVM->mFrozen = 4; },
         [](T& t) { t.Load<cCmdFreezeCol>(kUndoLabelFreezeCol, t.mVM->SRpt_Freeze_RptColumn(2)); }},
        {"cCmdHideCol",
         [](T& t) {
             t.mVM->mColumns = RetainPointer<cVLT>::Adopt(new cVLT(4));
             const Long cols[2] = {1, 2};
             for (Long c : cols) t.mVM->mColumns->Ins_LDataPtr(0, &c);
             for (int i = 0; i < 3; ++i) t.mVM->mLayout[i] = Int(10 + i);
             t.mView->mHideValue = 7;
         },
         [](T& t) {
             // The copy is taken before the edit replaces mColumns. This command is handed the old
             // state, 10, 11, 12, the hide value 7 and the table, and the edit then sets 1, 2, 3,
             // the value 5 and a table with one column.
             RetainPointer<cVLT> before = cEditCmd::EditCmd_Copy_Table(t.mVM->mColumns.get());
             t.Load<cCmdHideCol>(kUndoLabelHideCol, 10, 11, 12, Long(7),
                                 static_cast<const cVLT*>(before.get()));
             const Long shown = 2;
             t.mVM->mColumns = RetainPointer<cVLT>::Adopt(new cVLT(4));
             t.mVM->mColumns->Ins_LDataPtr(0, &shown);
             for (int i = 0; i < 3; ++i) t.mVM->mLayout[i] = Int(1 + i);
             t.mView->mHideValue = 5;
         }},
    };
    std::vector<std::string> names;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        names.push_back(c.name);
        // A fresh document for each case restarts the record ids, which the literal ids in the
        // edits depend on.
        Reset();
        c.setup(*this);
        const State before = Snap();
        c.edit(*this);
        // A failed ASSERT ends the whole test, so the cases after this one do not run either. The
        // EXPECT checks below let the remaining cases go on.
        ASSERT_NE(CurCmnd, nullptr);
        const State after = Snap();
        // Without this check an edit that does nothing would pass the undo and redo checks
        // trivially.
        ASSERT_NE(Diff(before, after), "") << "the edit changed nothing";
        // The same call undoes a done command and redoes an undone one, so the number of calls
        // matters. The status is checked after each to tell which way it went.
        DO_CurCmnd();
        EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kUndone);
        EXPECT_EQ(Diff(before, Snap()), "") << "after the undo";
        DO_CurCmnd();
        EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kDone);
        // GUIDs are removed from both sides or from neither. The undo checks keep them, so a
        // deleted record that comes back must have its old GUID, even in the cases marked for new
        // ones.
        EXPECT_EQ(Diff(c.newGuids ? WithoutGuids(after) : after, c.newGuids ? WithoutGuids(Snap()) : Snap()),
                  "")
            << "after the redo";
        // The second undo works on what the redo made. It catches a command that still holds ids
        // or data from the first run.
        DO_CurCmnd();
        EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kUndone);
        EXPECT_EQ(Diff(before, Snap()), "") << "after the second undo";
        DISP_CurCmnd();
    }
    // Every command class of the schedule is in the table.
    for (const char* cls :
         {"cCmdSzCol",      "cCmdMoveItem",     "cCmdMoveLnkItem", "cCmdDelLnkItem",  "cCmdSzItem",
          "cCmdPasteItem",  "cCmdPgEPasteItm",  "cCmdDelLine",     "cCmdPasteLine",   "cCmdDelItem",
          "cCmdDelAssign",  "cCmdCutItem",      "cCmdSzLine",      "cCmdSzSubLine",   "cCmdAutoFit",
          "cCmdNewBar",     "cCmdNewPgeTxtItm", "cCmdMovePgEItem", "cCmdSzPgEItem",   "cCmdDelPgEItem",
          "cCmdShiftItem",  "cCmdFillBar",      "cCmdInsertLine",  "cCmdCngeSelBars", "cCmdUnLnkBar",
          "cCmdResetDates", "cCmdFreezeCol",    "cCmdHideCol"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) {
            // Compares the start of the name only, since some cases add a description:
            // "cCmdAutoFit, rows" counts for cCmdAutoFit.
            return n.rfind(cls, 0) == 0;
        })) << cls;
}

// Undo and redo of a change to selected link items act on those link items again, whatever the
// user selected since.
TEST_F(EditCmdRoundTrip, ChangedLinkItemsAreSelectedAgainByUndoAndRedo) {
    Reset();
    const UInt a = NewBar(100), b = NewBar(110), c = NewBar(120);
    mVM->addLink(a, b, kLink_FinishToStart, 60, kLagCal_Default);
    mVM->addLink(a, c, kLink_StartToStart, 5, kLagCal_Default);
    mVM->mItemsAt[{1, 1}] = {kBarsFile, a};
    mView->Select(kSel_LinkItems, {LnkItem_SelTL(1, 1, 1), LnkItem_SelTL(1, 1, 2)});
    Load<cCmdCngeSelBars>(kUndoLabelCngeSelBars);
    mView->SchedSRE_Do_Sel_Link_Op(false);
    for (const char* step : {"undo", "redo"}) {
        SCOPED_TRACE(step);
        // Selecting a bar before each step makes the check meaningful: the link items can only be
        // selected afterwards if the command has selected them again.
        mView->Select(kSel_Items, {Item_SelTL(1, kBarsFile, b)});
        DO_CurCmnd();
        EXPECT_EQ(mView->SRE_SelType(), kSel_LinkItems);
    }
}

// A bar dragged to another row changes its activity through a row buffer, as the view's writer
// does; undo gives it back to its first row, and both rows read as before.
TEST_F(EditCmdRoundTrip, UndoOfAMoveToAnotherRowPutsTheBarBackOnItsRow) {
    Reset();
    const UInt a = NewBar(100);
    // The second activity is made before the snapshot, so the difference checked later comes from
    // the move and not from a new record.
    const UInt other = mView->NewRecord(kActivitiesFile);
    mView->Select(kSel_Items, {Item_SelTL(1, kBarsFile, a)});
    const State before = Snap();
    const rMoveBarTL bar{a, 1, 0};
    auto bars = RetainPointer<cVLT>::Adopt(TableOf(Int(sizeof bar), &bar));
    // The command is loaded while the bar is still on its first row. The item table is null, as no
    // text block or picture moves along, and the time shift in the bar's line is 0.
    Load<cCmdMoveItem>(kUndoLabelMove, 3, int(kBarsFile), int(a), 20, static_cast<const cVLT*>(bars.get()),
                       static_cast<const cVLT*>(nullptr));
    auto b = RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(mDoc.get(), kBarsFile));
    b->load(a);
    b->setBarActivity(other);
    b->enter();
    // Makes sure the bar really changed rows, as otherwise the comparison after the undo would
    // prove nothing.
    ASSERT_NE(Diff(before, Snap()), "") << "the bar did not change rows";
    DO_CurCmnd();
    EXPECT_EQ(Diff(before, Snap()), "");
}

}  // namespace
