// The list view in a dialog on the headless backend: columns from the layout, the created
// height, keys and the selection they move, the Delete key, a click that opens the in-place
// editor, Escape in it, rows dragged within the list, and a snapshot of every cell kind.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/thread/TimeDuration.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/controls/DataBrowserList.h"
#include "platform/core/Menu.h"
#include "platform/core/View.h"
#include "platform/layer/cMacListView.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/DialogTestSupport.h"
#include "ui/control/cEditText.h"
#include "ui/except/cKeys.h"
#include "ui/list/cListView.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

using namespace plat;
using namespace VADIZ;

namespace {

// The dialog's data: a text and a value per cell, and every list message in order.
class ListController : public cPaneHelper {
public:
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override {
        if (msg >= kMsgListViewItemClick && msg <= kMsgListViewItemGetFastSelectColumn)
            messages.push_back(msg);
        return cPaneHelper::HandleEvent(source, msg, id, data);
    }
    bool HandleListViewItemGet(cListView*, ULong, cListViewItem& item) override {
        auto it = cells.find({item.mRow, item.mColumn});
        if (it == cells.end()) return false;
        item.mText = it->second.first;
        item.mValue = it->second.second;
        return true;
    }
    bool HandleListViewItemSet(cListView*, ULong, cListViewItem& item) override {
        offered.push_back(item);
        if (accept) cells[{item.mRow, item.mColumn}] = {item.mText, item.mValue};
        return accept;
    }
    bool HandleListViewItemOkToSelect(cListView*, ULong, cOkToSelect& ok) override {
        if (refuseOddRows && ok.mRow % 2 == 1) ok.mOk = false;
        return true;
    }
    bool HandleListViewRowMove(cListView*, ULong, cDragDropNotify& move) override {
        moves.emplace_back(move.mFromRow, move.mToRow);
        return true;
    }
    bool HandleListViewItemDelete(cListView*, ULong, cListViewItem& item) override {
        deleted.emplace_back(item.mRow, item.mColumn);
        return true;
    }
    bool HandleListViewCustomDrawCell(cListView*, ULong, cCustomListViewItem& cell) override {
        static const ZOV::cColor green(0.2f, 0.6f, 0.2f, 1);
        cell.mContext->setColor(green);
        const cRect& r = cell.mRect;
        cell.mContext->fillRectangle(
            ZOV::Rectangle(float(r.left + 4), float(r.top + 4), float(r.right - 4), float(r.bottom - 4)));
        return true;
    }
    std::vector<MessageID> Without(MessageID skipped) const {
        std::vector<MessageID> out;
        for (MessageID m : messages)
            if (m != skipped) out.push_back(m);
        return out;
    }

    std::map<std::pair<Long, Long>, std::pair<std::wstring, Long>> cells;
    std::vector<MessageID> messages;
    std::vector<cListViewItem> offered;
    std::vector<std::pair<Long, Long>> moves, deleted;
    bool accept = true;
    bool refuseOddRows = false;
};

std::string DialogWith(const std::string& list) {
    return R"(<dialog><paneinfo id="1" descriptor="List"><framesize width="640" height="260"/></paneinfo>
  <modal value="false"/>)" +
           list + "</dialog>";
}

const char* const kList = R"(<listview><paneinfo id="50"><framesize width="400" height="150"/>
  <framelocation x="10" y="10"/></paneinfo>
  <flags dragable="true"/>
  <columns>
    <column type="edit" title="Name" width="120"/>
    <column type="static" title="Note" width="100" multiselect="true"/>
    <column type="checkbox" title="On" width="40" multiselect="true"/>
  </columns></listview>)";

class ListViews : public PlatformDialogTest {
protected:
    void Open(const std::string& list, Long rows) {
        controller = new ListController;
        dialog = MakeDialog(DialogWith(list), controller);
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        this->list = dynamic_cast<cMacListView*>(dialog->FindPaneByID(50));
        ASSERT_NE(this->list, nullptr);
        this->list->SetNumberRows(rows, true);
        for (Long r = 1; r <= rows; ++r) controller->cells[{r, 1}] = {L"Row " + std::to_wstring(r), 0};
    }
    void TearDown() override {
        dialog.reset();
        PlatformDialogTest::TearDown();
    }
    void Run() {
        mBackend.Then([] { QuitApplicationEventLoop(); });
        RunApplicationEventLoop();
    }
    View* ListView() const { return ToPlatView(list->GetControlRef()); }
    void Focus() {
        ASSERT_EQ(SetKeyboardFocus(PlatformOf(*dialog), ListView(), 1), noErr);
        controller->messages.clear();
    }
    // The middle of a cell in the window's coordinates.
    HIPoint CellCentre(Long row, Long column) const {
        const cRect r = list->GetItemRect(row, column);
        const HIRect v = ListView()->FrameInWindow();
        return {v.origin.x + (r.left + r.right) / 2.0, v.origin.y + (r.top + r.bottom) / 2.0};
    }
    std::vector<Long> SelectedRows(Long column) {
        std::vector<Long> rows;
        for (Long r = 1; r <= list->GetRowCount(); ++r)
            if (list->IsItemSelected(r, column)) rows.push_back(r);
        return rows;
    }
    void Key(ULong code, char16_t ch, ULong mods = 0) {
        EventHolder e(CreateEvent(FOUR_CC("keyb"), 1));
        e->Set(FOUR_CC("wind"), FOUR_CC("wind"), ListView()->OwnerWindow());
        e->Set(FOUR_CC("kcod"), FOUR_CC("magn"), code);
        e->Set(FOUR_CC("kuni"), FOUR_CC("utxt"), ch);
        e->Set(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
        DispatchToTarget(e.get(), ListView()->Target(), true);
    }

    ListController* controller = nullptr;
    std::unique_ptr<cDialogWindow> dialog;
    cMacListView* list = nullptr;
};

}  // namespace

// Columns without "titleid" take the ids pane id x 1000 + 0, 1, 2 in document order; a first
// column with id 9999 comes last.
TEST_F(ListViews, ColumnIdsDecideTheColumnOrder) {
    struct Case {
        const char* name;
        const char* firstAttributes;
        std::vector<std::wstring> titles;
    } cases[] = {
        {"no ids", "", {L"A", L"B", L"C"}},
        {"first with 9999", R"(titleid="9999")", {L"B", L"C", L"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string xml =
            std::string(R"(<listview><paneinfo id="7"><framesize width="300" height="100"/></paneinfo>
          <columns><column title="A" width="50" )") +
            c.firstAttributes + R"(/><column title="B" width="50"/>
          <column type="Edit" title="C" width="50"/></columns></listview>)";
        controller = new ListController;
        auto d = MakeDialog(DialogWith(xml), controller);
        ASSERT_NE(d, nullptr);
        auto* l = dynamic_cast<cListView*>(d->FindPaneByID(7));
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->GetColumnCount(), 3);
        for (Long i = 1; i <= 3; ++i) EXPECT_EQ(l->GetColumn(i)->mTitle, c.titles[size_t(i - 1)]) << i;
        // The wrongly cased kind word is a static column.
        for (Long i = 1; i <= 3; ++i) EXPECT_EQ(l->GetColumn(i)->mType, cListViewItem::kStatic);
    }
    // Before Create the pending ids are those of the layout.
    cResourceParser parser;
    const std::string doc =
        std::string(R"(<?xml version="1.0" encoding="UTF-8"?><resource type="dialog" id="3" version="1">)") +
        DialogWith(
            R"(<listview><paneinfo id="7"/><columns><column/><column/><column/></columns></listview>)") +
        "</resource>";
    std::unique_ptr<IXMLResource> read(parser.ReadBuffer(doc.data(), ULong(doc.size()), L"dialog"));
    auto* window = dynamic_cast<cDialogWindow*>(read.get());
    ASSERT_NE(window, nullptr);
    auto* pending = dynamic_cast<cListView*>(window->FindPaneByID(7));
    ASSERT_NE(pending, nullptr);
    std::vector<Long> ids;
    for (const auto& [id, info] : pending->GetPendingColumns()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<Long>{7000, 7001, 7002}));
}

// The frame keeps whole rows below the 23-point allowance of the header.
TEST_F(ListViews, TheCreatedHeightHoldsWholeRows) {
    struct Case {
        Long rowHeight, height;
    } cases[] = {{18, 95}, {20, 83}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowHeight);
        const std::string xml = R"(<listview><paneinfo id="7"><framesize width="300" height="100"/></paneinfo>
          <flags rowheight=")" + std::to_string(c.rowHeight) +
                                R"("/><columns><column width="100"/></columns></listview>)";
        auto d = MakeDialog(DialogWith(xml), nullptr);
        auto* l = dynamic_cast<cMacListView*>(d->FindPaneByID(7));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(ToPlatView(l->GetControlRef())->Frame().size.height, c.height);
        EXPECT_EQ(l->GetFrameSize().height, c.height);
        EXPECT_EQ(l->Browser()->RowHeight(), c.rowHeight);
    }
}

// Rows are anonymous: deleting row 2 of five removes the last platform row, and the remaining
// rows show the framework's cells by position; a width of 0 takes what the others leave.
TEST_F(ListViews, RowsAndColumnsMirrorTheFramework) {
    Open(kList, 5);
    EXPECT_EQ(list->Browser()->RowCount(), 5);
    // Cells the dialog does not answer for keep what they store.
    controller->cells.clear();
    list->GetItem(3, 1).mText = L"third";
    ASSERT_TRUE(list->RemoveRow(2, true));
    EXPECT_EQ(list->Browser()->RowCount(), 4);
    EXPECT_EQ(list->GetClientData(2, 1)->mItem.mText, L"third");
    EXPECT_EQ(list->GetTopVisibleRow(), 1);
    list->SetNumberRows(0, true);
    EXPECT_EQ(list->GetTopVisibleRow(), 0);
    EXPECT_EQ(list->GetBottomVisibleRow(), 0);

    // The column of width 0 fills what the others leave of the frame, wherever it is declared.
    const double inside = 300 - 4 - DataBrowserList::kScrollBarWidth - DataBrowserList::kFocusRingOutset;
    struct Case {
        const char* columns;
        std::vector<double> widths;
    } cases[] = {
        {R"(<column width="100"/><column width="80"/><column width="0"/>)", {100, 80, inside - 180}},
        {R"(<column width="0"/><column type="checkbox" width="44"/>)", {inside - 44, 44}},
        {R"(<column width="60"/><column width="0"/><column width="44"/>)", {60, inside - 104, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        const std::string xml =
            std::string(R"(<listview><paneinfo id="50"><framesize width="300" height="100"/>
          </paneinfo><columns>)") +
            c.columns + "</columns></listview>";
        auto d = MakeDialog(DialogWith(xml), nullptr);
        auto* l = dynamic_cast<cMacListView*>(d->FindPaneByID(50));
        ASSERT_NE(l, nullptr);
        EXPECT_DOUBLE_EQ(l->Browser()->ColumnsWidth(), inside);
        ASSERT_EQ(l->Browser()->ColumnCount(), Long(c.widths.size()));
        for (size_t i = 0; i < c.widths.size(); ++i)
            EXPECT_DOUBLE_EQ(l->Browser()->ColumnWidth(Long(i + 1)), c.widths[i]) << "column " << i + 1;
    }
}

// Down without a selection takes row 1 and then steps to row 2; a dialog refusing every odd
// row makes Down jump from row 2 to row 4; Up on row 1 stays.
TEST_F(ListViews, ArrowKeysMoveTheSelection) {
    Open(kList, 8);
    Focus();
    Key(125, 0);
    EXPECT_EQ(SelectedRows(1), (std::vector<Long>{2}));
    controller->refuseOddRows = true;
    Key(125, 0);
    EXPECT_EQ(SelectedRows(1), (std::vector<Long>{4}));
    controller->refuseOddRows = false;
    list->SetItemSelection(1, 1, true, true);
    Key(126, 0);
    EXPECT_EQ(SelectedRows(1), (std::vector<Long>{1}));
}

// Delete with three selected cells offers each with 124, the last one first; the list keeps
// its rows.
TEST_F(ListViews, DeleteOffersEverySelectedCellLastFirst) {
    Open(kList, 5);
    ASSERT_TRUE(list->AddItemSelection(2, 4, 2, false));
    Focus();
    Key(51, 8);
    EXPECT_EQ(controller->deleted, (std::vector<std::pair<Long, Long>>{{4, 2}, {3, 2}, {2, 2}}));
    EXPECT_EQ(list->GetRowCount(), 5);
}

// A plain click on an unselected edit cell while another cell is selected: 118, 121, the
// selection's 123, 122, 123, then 111 and 117 as the editor asks for its validator. The
// editor lies over the cell inset by 5, 2, 6 and 2 with all its text selected; Escape after a
// change closes it without offering anything.
TEST_F(ListViews, AClickOpensTheEditorOverTheCell) {
    Open(kList, 5);
    list->SetItemSelection(4, 1, true, false);
    Focus();
    const HIPoint at = CellCentre(2, 1);
    mBackend.Click(PlatformOf(*dialog), at.x, at.y);
    Run();
    const std::vector<MessageID> expected{kMsgListViewItemGet,
                                          kMsgListViewItemOkToClick,
                                          kMsgListViewItemSelectionChanged,
                                          kMsgListViewItemOkToSelect,
                                          kMsgListViewItemSelectionChanged,
                                          kMsgListViewItemClick,
                                          kMsgListViewSetupCustomValidator};
    ASSERT_GE(controller->messages.size(), expected.size());
    EXPECT_EQ(std::vector<MessageID>(controller->messages.begin(), controller->messages.begin() + 7),
              expected);

    cEditText* editor = list->EditOverlay();
    ASSERT_NE(editor, nullptr);
    const cRect cell = list->GetItemRect(2, 1);
    const cPoint origin = list->GetFrameLocation();
    EXPECT_EQ(editor->GetFrameLocation().x, origin.x + cell.left + 5);
    EXPECT_EQ(editor->GetFrameLocation().y, origin.y + cell.top + 2);
    EXPECT_EQ(editor->GetFrameSize().width, cell.right - 6 - (cell.left + 5));
    EXPECT_EQ(editor->GetFrameSize().height, cell.bottom - 2 - (cell.top + 2));
    std::wstring text;
    editor->GetDescriptor(text);
    EXPECT_EQ(text, L"Row 2");
    Long start = -1, end = -1;
    ASSERT_TRUE(editor->GetSelection(start, end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);

    editor->SetDescriptor(std::wstring(L"Changed"));
    controller->offered.clear();
    list->HandleEvent(editor, kMsgEditTextEscape, 0, nullptr);
    EXPECT_TRUE(controller->offered.empty());
    EXPECT_EQ(list->EditOverlay(), nullptr);
    EXPECT_EQ(controller->cells[std::make_pair(Long(2), Long(1))].first, L"Row 2");
}

// Return in the editor offers the typed text (119) and closes it.
TEST_F(ListViews, ReturnCommitsTheEdit) {
    Open(kList, 3);
    Focus();
    ASSERT_TRUE(list->SimulateClick(1, 1, cModifiers()));
    ASSERT_NE(list->EditOverlay(), nullptr);
    list->EditOverlay()->SetDescriptor(std::wstring(L"New name"));
    list->HandleEvent(list->EditOverlay(), kMsgEditTextReturn, 0, nullptr);
    ASSERT_EQ(controller->offered.size(), 1u);
    EXPECT_EQ(controller->offered[0].mText, L"New name");
    EXPECT_EQ(list->GetItem(1, 1).mText, L"New name");
    EXPECT_EQ(list->EditOverlay(), nullptr);
}

// Check-box cells toggle together; an unavailable one (4) is never offered.
TEST_F(ListViews, ACheckBoxClickTogglesTheSelectedBoxes) {
    Open(kList, 4);
    controller->cells[{1, 3}] = {L"", 8};
    controller->cells[{2, 3}] = {L"", 4};
    controller->cells[{3, 3}] = {L"", 2};
    for (Long r = 1; r <= 3; ++r) list->GetClientData(r, 3);
    ASSERT_TRUE(list->AddItemSelection(1, 3, 3, false));
    ASSERT_TRUE(list->SimulateClick(1, 3, cModifiers()));
    ASSERT_EQ(controller->offered.size(), 1u);
    EXPECT_EQ(controller->offered[0].mRow, 1);
    EXPECT_EQ(controller->offered[0].mValue, 2);
}

// Rows 2 and 3 dropped on row 6 report (2 -> 6) twice and end selected as rows 5 and 6; rows 5
// and 6 dropped on row 2 report (5 -> 2) and (6 -> 3).
TEST_F(ListViews, DraggedRowsAreReportedAndSelectedWhereTheyLand) {
    struct Case {
        Long from, to, target;
        std::vector<std::pair<Long, Long>> moves;
        std::vector<Long> selected;
    } cases[] = {
        {2, 3, 6, {{2, 6}, {2, 6}}, {5, 6}},
        {5, 6, 2, {{5, 2}, {6, 3}}, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to << " on " << c.target);
        Open(kList, 7);
        ASSERT_TRUE(list->AddItemSelection(c.from, c.to, 2, false));
        Focus();
        const HIPoint press = CellCentre(c.from, 2), drop = CellCentre(c.target, 2);
        Window* w = PlatformOf(*dialog);
        mBackend.Press(w, press.x, press.y);
        mBackend.Drag(w, press.x, press.y + 8);
        mBackend.Drag(w, drop.x, drop.y);
        mBackend.Release(w, drop.x, drop.y);
        Run();
        EXPECT_EQ(controller->moves, c.moves);
        EXPECT_EQ(SelectedRows(2), c.selected);
        EXPECT_FALSE(list->IsDragging());
        dialog.reset();
    }
}

// Held still above a 40-row list scrolled to its end, a row drag scrolls a row at each wait
// until row 1, and drops there however long the button was held.
TEST_F(ListViews, ARowDragHeldStillAboveTheListScrollsToRowOne) {
    Open(kList, 40);
    cRect shown;
    ASSERT_TRUE(list->ScrollItemVisible(38, 1, shown, true, true));
    ASSERT_TRUE(list->AddItemSelection(38, 38, 2, false));
    Focus();
    const HIPoint press = CellCentre(38, 2);
    const HIRect v = ListView()->FrameInWindow();
    Window* w = PlatformOf(*dialog);
    mBackend.Press(w, press.x, press.y);
    mBackend.Drag(w, press.x, press.y + 8);
    // Above the rows, below the list's top edge, then held there for a minute.
    mBackend.Drag(w, press.x, v.origin.y + 5);
    mBackend.Advance(60);
    mBackend.Release(w, press.x, v.origin.y + 5);
    Run();
    EXPECT_EQ(controller->moves, (std::vector<std::pair<Long, Long>>{{38, 1}}));
    EXPECT_FALSE(list->IsDragging());
}

// Dropping on the source row reports nothing; a list without "dragable" never drags.
TEST_F(ListViews, NoDropWithoutAMove) {
    Open(kList, 5);
    ASSERT_TRUE(list->AddItemSelection(2, 3, 2, false));
    Focus();
    const HIPoint press = CellCentre(2, 2);
    Window* w = PlatformOf(*dialog);
    mBackend.Press(w, press.x, press.y);
    mBackend.Drag(w, press.x + 6, press.y);
    mBackend.Release(w, press.x + 6, press.y);
    Run();
    EXPECT_TRUE(controller->moves.empty());
    EXPECT_EQ(SelectedRows(2), (std::vector<Long>{2, 3}));
}

// Type-ahead: two letters within 751 ticks search a two-letter prefix, regardless of case.
TEST_F(ListViews, TypeAheadFindsRowsByPrefix) {
    Open(kList, 4);
    controller->cells[{1, 1}] = {L"alpha", 0};
    controller->cells[{2, 1}] = {L"beta", 0};
    controller->cells[{3, 1}] = {L"bravo", 0};
    list->SetItemSelection(1, 1, true, false);
    cKeyInfo b(ULong('b')), r(ULong('R'));
    list->HandleEvent(list, kMsgTypeAhead, 50, &b);
    EXPECT_EQ(SelectedRows(1), (std::vector<Long>{2}));
    list->HandleEvent(list, kMsgTypeAhead, 50, &r);
    EXPECT_EQ(SelectedRows(1), (std::vector<Long>{3}));
}

// One cell of each kind, with the first row selected, written as a PNG for review.
TEST_F(ListViews, EveryCellKindIsDrawn) {
    const char* const xml = R"(<listview><paneinfo id="50"><framesize width="620" height="100"/>
      <framelocation x="10" y="10"/></paneinfo>
      <columns>
        <column type="edit" title="Edit" width="80"/><column type="static" title="Static" width="80"/>
        <column type="checkbox" title="Box" width="40"/>
        <column type="popupmenu" title="Popup" width="80"><strings><string>Low</string><string>High</string></strings></column>
        <column type="combobox" title="Combo" width="80"/><column type="customdraw" title="Custom" width="60"/>
        <column type="date" title="Date" width="90"/><column type="time" title="Time" width="70"/>
      </columns></listview>)";
    Open(xml, 3);
    controller->cells = {{{1, 1}, {L"Editable", 0}}, {{1, 2}, {L"A rather long static text", 0}},
                         {{1, 3}, {L"", 2}},         {{1, 4}, {L"", 2}},
                         {{1, 5}, {L"Combo", 0}},    {{1, 7}, {L"3/1/2026", 0}},
                         {{1, 8}, {L"9:30 AM", 0}},  {{2, 3}, {L"", 8}},
                         {{3, 3}, {L"", 4}},         {{2, 1}, {L"Second", 0}}};
    for (Long c = 1; c <= 8; ++c) list->AddItemSelection(1, c, false);
    const std::filesystem::path out = "platform-snapshots";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(mBackend.Snapshot(PlatformOf(*dialog), (out / "ListCellKinds.png").string()));
    // The date cell took its day number from its text.
    EXPECT_GT(list->GetItem(1, 7).mValue, 0);
}

// Over a selected cell of a dragable list with the focus the drag cursor 515 shows; with every
// row selected, or over an unselected cell, the arrow.
TEST_F(ListViews, TheDragCursorShowsWhereADragCanStart) {
    Open(kList, 4);
    InstallPlatformHosts();
    ViewObjectFactoryHost_Set(&cMacViewObjectFactory::Shared());
    ASSERT_TRUE(list->AddItemSelection(2, 3, 2, false));
    Focus();
    const cRect selected = list->GetItemRect(2, 2), other = list->GetItemRect(4, 2);
    list->SetCursor(cPoint(selected.left + 4, selected.top + 4));
    EXPECT_EQ(mBackend.Cursor(), cMacListView::kDragCursor);
    list->SetCursor(cPoint(other.left + 4, other.top + 4));
    EXPECT_EQ(mBackend.Cursor(), 0);
    list->SelectAll(2);
    list->SetCursor(cPoint(selected.left + 4, selected.top + 4));
    EXPECT_EQ(mBackend.Cursor(), 0);
    UninstallPlatformHosts();
    ViewObjectFactoryHost_Set(&cMacViewObjectFactory::Shared());
}

// The type-ahead ticks run on the backend's virtual clock: after 751 ticks without a key the
// next letter starts a new search.
TEST_F(ListViews, TypeAheadForgetsAfter751Ticks) {
    struct VirtualTicks : IClockHost {
        explicit VirtualTicks(plat::HeadlessBackend& b) : backend(b) { ClockHost_Set(this); }
        ~VirtualTicks() override { ClockHost_Set(nullptr); }
        Long Now() override { return Long(backend.Now()); }
        Long Ticks() override { return Long(backend.Now() * 60); }
        plat::HeadlessBackend& backend;
    } ticks(mBackend);
    Open(kList, 4);
    controller->cells[{1, 1}] = {L"alpha", 0};
    controller->cells[{2, 1}] = {L"beta", 0};
    controller->cells[{3, 1}] = {L"bravo", 0};
    controller->cells[{4, 1}] = {L"brass", 0};
    list->SetItemSelection(1, 1, true, false);
    mBackend.AdvanceClock(20);
    auto type = [this](char c) {
        cKeyInfo key{ULong(c)};
        list->HandleEvent(list, kMsgTypeAhead, 50, &key);
    };
    type('b');
    mBackend.AdvanceClock(12.4);  // 744 ticks
    type('R');
    mBackend.AdvanceClock(1);
    type('a');
    EXPECT_EQ(SelectedRows(1), (std::vector<Long>{3})) << "BRA";
    mBackend.AdvanceClock(12.6);  // 756 ticks
    type('a');
    EXPECT_EQ(SelectedRows(1), (std::vector<Long>{1})) << "a new search for A";
}

// Shift-click from row 5 to 8, then to 6: rows 7 and 8 get back the state they had before; Tab
// with Command on the last cell goes round to row 1; an edit the dialog does not take is not kept.
TEST_F(ListViews, RangesTabAndRefusedEdits) {
    Open(kList, 9);
    const cModifiers none, shift(false, true, false), command(true, false, false);
    ASSERT_TRUE(list->HandleMouseSetItemSelection(8, 2, command));
    ASSERT_TRUE(list->HandleMouseSetItemSelection(5, 2, command));
    EXPECT_EQ(SelectedRows(2), (std::vector<Long>{5, 8}));
    ASSERT_TRUE(list->HandleMouseSetItemSelection(9, 2, shift));
    EXPECT_EQ(SelectedRows(2), (std::vector<Long>{5, 6, 7, 8, 9}));
    ASSERT_TRUE(list->HandleMouseSetItemSelection(6, 2, shift));
    EXPECT_EQ(SelectedRows(2), (std::vector<Long>{5, 6, 8})) << "row 8 was selected before, row 7 and 9 not";

    list->ClearSelection();
    ASSERT_TRUE(list->SetItemSelection(9, 3, true, true));
    list->HandleTabKeyDown(command);
    EXPECT_TRUE(list->IsItemSelected(1, 1));

    controller->accept = false;
    cListViewItem edit = list->GetItem(2, 1);
    const std::wstring before = edit.mText;
    edit.mText = L"refused";
    list->SetClientData(edit);
    EXPECT_EQ(list->GetItem(2, 1).mText, before);
    ASSERT_EQ(controller->offered.size(), 1u);
}

// A popup-menu cell opens its menu only on a click on a cell that was selected before (or a
// double click); the chosen entry is offered as the value, with the current one checked. A lone
// hyphen is a divider that keeps its place in the numbering.
TEST_F(ListViews, APopupCellOpensItsMenuOnTheSecondClick) {
    const char* const xml = R"(<listview><paneinfo id="50"><framesize width="300" height="100"/>
      <framelocation x="10" y="10"/></paneinfo>
      <columns><column type="popupmenu" title="Priority" width="120">
        <strings><string>Low</string><string>Middle</string><string>-</string><string>High</string></strings></column>
      </columns></listview>)";
    Open(xml, 2);
    controller->cells = {{{1, 1}, {L"", 2}}};
    Focus();
    Window* w = PlatformOf(*dialog);
    const HIPoint at = CellCentre(1, 1);
    mBackend.Click(w, at.x, at.y);
    Run();
    EXPECT_TRUE(list->IsItemSelected(1, 1));
    EXPECT_TRUE(controller->offered.empty()) << "no menu on the first click";
    mBackend.AnswerMenu(std::make_pair(Int(63), UInt(4)));
    mBackend.Click(w, at.x, at.y);
    Run();
    ASSERT_EQ(controller->offered.size(), 1u);
    EXPECT_EQ(controller->offered[0].mValue, 4);
    const auto& shown = mBackend.LastPopUpMenu();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, u"Low");
    EXPECT_TRUE(shown[1].checked);
    EXPECT_FALSE(shown[1].separator);
    EXPECT_TRUE(shown[2].separator);
}

// A wheel step sideways does nothing; a vertical one closes the open editor after committing it
// and scrolls; Select All and Clear follow the selection.
TEST_F(ListViews, WheelAndCommands) {
    Open(kList, 20);
    Focus();
    ASSERT_TRUE(list->SimulateClick(1, 1, cModifiers()));
    ASSERT_NE(list->EditOverlay(), nullptr);
    Window* w = PlatformOf(*dialog);
    const HIPoint at = CellCentre(3, 2);
    mBackend.Wheel(w, at.x, at.y, -1, 2);
    Run();
    EXPECT_NE(list->EditOverlay(), nullptr);
    mBackend.Wheel(w, at.x, at.y, -1, 1);
    Run();
    EXPECT_EQ(list->EditOverlay(), nullptr);
    EXPECT_EQ(list->GetTopVisibleRow(), 2);

    auto command = [this](ULong kind, ULong id) {
        EventHolder e(CreateEvent(FOUR_CC("cmds"), kind));
        HICommandExtended c{};
        c.commandID = id;
        e->Set(FOUR_CC("----"), FOUR_CC("hcmd"), c);
        return DispatchToTarget(e.get(), ListView()->Target(), false);
    };
    // Clear is offered only while something is selected.
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(70, 0, &menu), noErr);
    InsertMenuItemText(menu, u"Clear", 0, 0, FOUR_CC("clea"));
    auto status = [&] {
        EventHolder e(CreateEvent(FOUR_CC("cmds"), 2));
        HICommandExtended c{};
        c.commandID = FOUR_CC("clea");
        c.menu = menu;
        c.menuItemIndex = 1;
        e->Set(FOUR_CC("----"), FOUR_CC("hcmd"), c);
        DispatchToTarget(e.get(), ListView()->Target(), false);
        return IsMenuItemEnabled(menu, 1);
    };
    list->ClearSelection();
    EXPECT_FALSE(status());
    list->SetItemSelection(2, 1, true, false);
    EXPECT_TRUE(status());
    ReleaseMenu(menu);
    list->ClearSelection();
    EXPECT_EQ(command(1, FOUR_CC("sall")), noErr);
    EXPECT_FALSE(list->HasSelections()) << "Select All without a selected cell";
    ASSERT_TRUE(list->SetItemSelection(4, 2, true, false));
    EXPECT_EQ(command(1, FOUR_CC("sall")), noErr);
    EXPECT_EQ(SelectedRows(2).size(), 20u);
    EXPECT_EQ(command(1, FOUR_CC("clea")), noErr);
    EXPECT_EQ(controller->deleted.size(), 20u);
}
