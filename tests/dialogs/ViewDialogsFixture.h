// The view dialogs (layouts, sorts, the column name map) run headless on a new document: its
// schedule editor as a document window makes it and a resource editor on the same document,
// with a scripted prompt host; steps run while a modal dialog waits for input.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "platform/core/View.h"
#include "platform/layer/cMacListView.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cCommonSetup.h"
#include "ui/list/cListView.h"
#include "ui/pane/MessageID.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cViewObjectFactory.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace viewdialogs {

// Casts character by character without any encoding, so it and Wide below are meant for plain
// ASCII text; other characters do not survive the way there and back.
inline std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }
inline std::string Narrow(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return Narrow(w);
}
inline std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

inline cVPlnDB* NewDocument() { return BUILD_VPlnDB(false); }
inline void CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

class ViewDialogsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        gantt = std::make_unique<GanttFixture>(NewDocument, CloseDocument);
        // The pointers taken below belong to the gantt fixture and its document; they are not to
        // be used after gantt.reset().
        gantt->MakeEditor();
        doc = gantt->doc;
        schedule = gantt->editor;
        // Null if report 2 is not a resource report; ResourceEditor then returns null as well.
        resourceReport = dynamic_cast<cRsrcSRpt*>(doc->DB_Rpt(2));
        // Setting up the document may mark it as changed. The flag is cleared last, so a test that
        // looks at it sees only what happened after SetUp.
        doc->DB_Flag_Mod(false, nullptr);
    }
    void TearDown() override {
        // The resource editor works on the document that gantt closes, so it has to go first.
        if (resource) DISP_Obj(resource);
        resource = nullptr;
        gantt.reset();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    // Makes and shows the editor on the first call and returns the same one afterwards, so tests
    // that don't need it never pay for it. TearDown disposes of it.
    cRsrcSRE* ResourceEditor() {
        if (!resource && resourceReport) {
            resource = new cRsrcSRE(resourceHost, doc, resourceReport);
            resource->Util_Show(true);
        }
        return resource;
    }

    void Then(std::function<void()> step) { mBackend.Then(std::move(step)); }
    // A standard or dialog button of the window; a panel's own buttons answer to its controller.
    static void Press(VADIZ::cDialogWindow* w, ULong id) {
        ASSERT_NE(w, nullptr) << id;
        VADIZ::cPane* button = w->FindPaneByID(id);
        ASSERT_NE(button, nullptr) << id;
        w->HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
    }
    // Hands the click straight to the panel's helper instead of the window. Any id other than New,
    // Edit or Duplicate picks the Delete button.
    static void PressPanel(VADIZ::cCommonSetupHelper* h, ULong id) {
        ASSERT_NE(h, nullptr) << id;
        VADIZ::cPushButton* b = id == VADIZ::cCommonSetupHelper::kNew         ? h->mNewButton
                                : id == VADIZ::cCommonSetupHelper::kEdit      ? h->mEditButton
                                : id == VADIZ::cCommonSetupHelper::kDuplicate ? h->mCopyButton
                                                                              : h->mDeleteButton;
        ASSERT_NE(b, nullptr) << id;
        h->HandlePushButtonClick(b, id);
    }
    static void SelectRow(VADIZ::cListView* list, Long row) {
        ASSERT_NE(list, nullptr);
        list->ClearSelection();
        // Row 0 or less just leaves the list with nothing selected.
        if (row >= 1) list->SetItemSelection(row, 1, true, true);
    }
    // Scripts a mouse drag of the selected row `row` of one list of the window onto row
    // `targetRow` of another (0: below its rows), as the user makes it; `then` runs after the drop.
    void DragRowTo(VADIZ::cDialogWindow* w, ULong from, Long row, ULong to, Long targetRow,
                   std::function<void()> then) {
        auto* source = dynamic_cast<VADIZ::cMacListView*>(w->FindPaneByID(from));
        auto* target = dynamic_cast<VADIZ::cMacListView*>(w->FindPaneByID(to));
        ASSERT_TRUE(source && target);
        // The point to press or drop on, in window coordinates. A row gives the centre of its
        // first cell: in a view at y 100, a cell from 20 to 38 gives y 129. Row 0 gives a point 4
        // above the bottom edge, so a view of height 200 gives y 296; the rows must end above that
        // point for it to be below them.
        auto centre = [](VADIZ::cMacListView* list, Long r) {
            const plat::HIRect v = VADIZ::ToPlatView(list->GetControlRef())->FrameInWindow();
            if (r < 1) return plat::HIPoint{v.origin.x + v.size.width / 2, v.origin.y + v.size.height - 4};
            const VADIZ::cRect c = list->GetItemRect(r, 1);
            return plat::HIPoint{v.origin.x + (c.left + c.right) / 2.0,
                                 v.origin.y + (c.top + c.bottom) / 2.0};
        };
        // Both points are worked out before any input is sent, so the rows have to be in view
        // already and must not scroll in between.
        const plat::HIPoint press = centre(source, row), drop = centre(target, targetRow);
        plat::Window* window = VADIZ::ToPlatWindow(w->GetWindowRef());
        mBackend.Press(window, press.x, press.y);
        // A short move of 8 comes before the jump to the drop point, so the source list sees the
        // drag begin over itself.
        mBackend.Drag(window, press.x, press.y + 8);
        mBackend.Drag(window, drop.x, drop.y);
        mBackend.Release(window, drop.x, drop.y);
        // Queued behind the release, so it finds the lists as the drop left them.
        mBackend.Then(std::move(then));
    }
    // Asks the helper for each cell's text, as the list does when it needs one, so the result is
    // what the helper supplies now. A null list gives an empty result; the helper must not be null
    // if the list has rows.
    static std::vector<std::string> Rows(VADIZ::cListView* list, VADIZ::cPaneHelper* helper, ULong id,
                                         Long column = 1) {
        std::vector<std::string> out;
        for (Long r = 1; list && r <= list->GetRowCount(); ++r) {
            VADIZ::cListViewItem item(r, column, L"", 0, VADIZ::cListViewItem::kColumnType);
            helper->HandleListViewItemGet(list, id, item);
            out.push_back(Narrow(item.mText));
        }
        return out;
    }

    static constexpr ULong kOk = VADIZ::cDialogWindow::kOkButton;
    static constexpr ULong kCancel = VADIZ::cDialogWindow::kCancelButton;

    std::unique_ptr<GanttFixture> gantt;
    cVPlnDB* doc = nullptr;
    cSchedSRE* schedule = nullptr;
    cRsrcSRpt* resourceReport = nullptr;
    // Made on demand by ResourceEditor and owned by the fixture, unlike the three pointers above
    // it. It is built with resourceHost, which as a member is still there when TearDown disposes
    // of the editor.
    cRsrcSRE* resource = nullptr;
    cGanttFixtureHost resourceHost;
    ScriptedPrompts prompts;
};

}  // namespace viewdialogs
