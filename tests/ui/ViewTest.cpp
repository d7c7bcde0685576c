#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "ui/pane/cObjectList.h"
#include "ui/pane/cView.h"

using namespace VADIZ;
using uitest::HookPane;
using uitest::MakePane;
using uitest::MakeView;
using uitest::RecordingHelper;

namespace {

// A root view shown, enabled and active, with a recording controller.
struct Tree {
    std::vector<std::string> log;
    cView root;
    explicit Tree(bool on = true) {
        root.SetPaneInfo(cPaneInfo(100, {0, 0}, {400, 300}, L"", true, true));
        root.AttachPaneHelper(new RecordingHelper(&log, "c"));
        if (on) {
            root.SuperEnable();
            root.SuperActivate();
            root.SuperShow();
        }
        log.clear();
    }
};

}  // namespace

TEST(View, DeepestPaneUnderAPointIsTheLastRead) {
    cView root;
    MakeView(&root, 1, {0, 0}, {50, 50});
    cView* second = MakeView(&root, 2, {100, 0}, {50, 50});
    cView* third = MakeView(&root, 3, {10, 10}, {50, 50});
    cPane* inner = MakePane(third, new cPane, 4, {0, 0}, {5, 5});
    root.SuperShow();
    EXPECT_EQ(root.FindDeepSubPaneContaining(20, 20), third);
    EXPECT_EQ(root.FindDeepSubPaneContaining(12, 12), inner);
    EXPECT_EQ(root.FindDeepSubPaneContaining(5, 5), root.GetSubPanes().GetItem(1));
    EXPECT_EQ(root.FindDeepSubPaneContaining(300, 300), nullptr);
    // Hidden panes are not found.
    third->Hide();
    EXPECT_EQ(root.FindDeepSubPaneContaining(20, 20), root.GetSubPanes().GetItem(1));
    // Hit tests need enabled panes and are not recursive.
    EXPECT_EQ(root.FindSubPaneHitBy(110, 10), nullptr);
    root.SuperEnable();
    EXPECT_EQ(root.FindSubPaneHitBy(110, 10), second);
}

TEST(View, FindPaneByIdPrefersTheView) {
    cView root;
    root.SetPaneID(7);
    cView* sub = MakeView(&root, 8, {0, 0}, {1, 1});
    cPane* a = MakePane(sub, new cPane, 7, {0, 0}, {1, 1});
    cPane* b = MakePane(sub, new cPane, 9, {0, 0}, {1, 1});
    MakePane(&root, new cPane, 9, {0, 0}, {1, 1});
    EXPECT_EQ(root.FindPaneByID(7), &root);
    EXPECT_EQ(sub->FindPaneByID(7), a);
    EXPECT_EQ(root.FindPaneByID(9), b);
    EXPECT_EQ(root.FindPaneByID(42), nullptr);
}

TEST(View, BroadcastReachesEveryPaneBelowWithItsOwnId) {
    Tree t;
    cView* view = MakeView(&t.root, 1, {0, 0}, {10, 10});
    MakePane(view, new cPane, 2, {0, 0}, {1, 1});
    MakePane(&t.root, new cPane, 3, {0, 0}, {1, 1});
    t.root.BroadcastPaneMessage(kMsgSetup, nullptr);
    EXPECT_EQ(t.log, (std::vector<std::string>{"c:13:1", "c:34:2", "c:34:3"}));
}

TEST(View, HidingAndShowingAView) {
    Tree t;
    cView* view = MakeView(&t.root, 1, {0, 0}, {10, 10});
    MakePane(view, new HookPane(&t.log), 2, {0, 0}, {1, 1});
    MakePane(view, new HookPane(&t.log), 3, {0, 0}, {1, 1});
    cPane* hidden = MakePane(view, new HookPane(&t.log), 4, {0, 0}, {1, 1});
    hidden->Hide();
    view->SuperShow();
    t.log.clear();

    view->Hide();
    EXPECT_EQ(t.log, (std::vector<std::string>{"c:16:2", "2 HideSelf", "c:17:2", "c:16:3", "3 HideSelf",
                                               "c:17:3", "c:16:1", "c:17:1"}));
    EXPECT_EQ(view->GetSubPanes().GetItem(1)->GetVisibleState(), cPane::kLatent);
    EXPECT_EQ(hidden->GetVisibleState(), cPane::kOff);
    t.log.clear();
    view->Show();
    EXPECT_EQ(t.log, (std::vector<std::string>{"c:14:1", "c:15:1", "c:14:2", "2 ShowSelf", "c:15:2", "c:14:3",
                                               "3 ShowSelf", "c:15:3"}));
}

TEST(View, ADisabledViewDoesNotInvalidateItsPanes) {
    Tree t;
    cView* view = MakeView(&t.root, 1, {0, 0}, {10, 10});
    MakePane(view, new HookPane(&t.log), 2, {0, 0}, {1, 1});
    view->SuperEnable();
    view->SuperShow();
    t.log.clear();
    view->Invalidate();
    EXPECT_EQ(t.log, std::vector<std::string>{"2 Invalidate"});
    view->Disable();
    t.log.clear();
    view->Invalidate();
    EXPECT_TRUE(t.log.empty());
}

TEST(View, MovingAViewMovesItsPanes) {
    cView root;
    cView* view = MakeView(&root, 1, {10, 10}, {100, 100});
    cPane* pane = MakePane(view, new cPane, 2, {5, 5}, {1, 1});
    EXPECT_EQ(pane->GetFrameLocation(), cPoint(15, 15));
    view->MoveFrameBy(20, 30, false);
    EXPECT_EQ(pane->GetFrameLocation(), cPoint(35, 45));
    cPoint p;
    pane->GetOSEmbedderFrameLocation(p);
    EXPECT_EQ(p, cPoint(35, 45));
    view->ResizeFrameBy(5, -5, false);
    EXPECT_EQ(view->GetFrameSize(), cSize(105, 95));
}

TEST(View, CreateOrientsTheTreeChildrenFirst) {
    Tree t(false);
    cView* view = MakeView(&t.root, 1, {0, 0}, {10, 10});
    MakePane(view, new HookPane(&t.log), 2, {0, 0}, {1, 1});
    t.root.Create();
    // Nothing shows while the root is latent, and no window is there to send pre-setup.
    EXPECT_EQ(view->GetVisibleState(), cPane::kLatent);
    EXPECT_TRUE(t.log.empty());
    t.root.SuperEnable();
    EXPECT_EQ(view->GetEnabledState(), cPane::kOn);
    EXPECT_EQ(view->GetSubPanes().GetItem(1)->GetEnabledState(), cPane::kOn);
}

TEST(Alignment, TwoButtonsAlignedRight) {
    cView root;
    root.SetPaneInfo(cPaneInfo(100, {0, 0}, {500, 300}, L"", true, true));
    cView* row = MakeView(&root, 1, {20, 200}, {400, 30});
    cPane* first = MakePane(row, new cPane, 8, {0, 0}, {80, 20});
    cPane* second = MakePane(row, new cPane, 7, {0, 0}, {80, 20});
    first->SetAlignment(cPane::kHorizRight, 12, cPane::kVertNone, 0);
    second->SetAlignment(cPane::kHorizRight, 12, cPane::kVertNone, 0);
    root.AlignPanes();
    cPoint p;
    first->GetLocalFrameLocation(p);
    EXPECT_EQ(p, cPoint(308, 0));
    second->GetLocalFrameLocation(p);
    EXPECT_EQ(p, cPoint(216, 0));
    EXPECT_EQ(first->GetFrameLocation(), cPoint(328, 200));
}

TEST(Alignment, Cases) {
    struct Case {
        const char* name;
        Long horiz, hoffset, vert, voffset;
        cPoint from, to;
    } cases[] = {
        {"right and bottom end at x 0", cPane::kHorizRight, 0, cPane::kVertBottom, 5, {7, 7}, {0, 175}},
        {"right and centred", cPane::kHorizRight, 10, cPane::kVertCenter, 0, {7, 7}, {290, 90}},
        {"centre is relative", cPane::kHorizCenter, 0, cPane::kVertNone, 0, {8, 3}, {158, 3}},
        {"top overrides the left x", cPane::kHorizLeft, 6, cPane::kVertTop, 4, {50, 50}, {0, 4}},
        {"left alone", cPane::kHorizLeft, 6, cPane::kVertNone, 0, {50, 50}, {6, 0}},
        {"none stays", cPane::kHorizNone, 6, cPane::kVertNone, 4, {50, 50}, {50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cView root;
        root.SetPaneInfo(cPaneInfo(100, {0, 0}, {400, 200}, L"", true, true));
        cPane* pane = MakePane(&root, new cPane, 1, c.from, {100, 20});
        pane->SetAlignment(c.horiz, c.hoffset, c.vert, c.voffset);
        root.AlignPanes();
        cPoint p;
        pane->GetLocalFrameLocation(p);
        EXPECT_EQ(p, c.to);
    }
}

TEST(Alignment, NeighboursNarrowTheAreaButHiddenOnesDoNot) {
    cView root;
    root.SetPaneInfo(cPaneInfo(100, {0, 0}, {400, 200}, L"", true, true));
    cPane* pane = MakePane(&root, new cPane, 1, {0, 50}, {100, 20});
    cPane* left = MakePane(&root, new cPane, 2, {0, 40}, {60, 40});
    cPane* off = MakePane(&root, new cPane, 3, {300, 40}, {60, 40});
    off->Hide();
    pane->SetAlignment(cPane::kHorizLeft, 4, cPane::kVertNone, 0);
    root.AlignPanes();
    cPoint p;
    pane->GetLocalFrameLocation(p);
    EXPECT_EQ(p, cPoint(64, 0));
    (void)left;
    // A hidden pane is not aligned itself.
    off->SetAlignment(cPane::kHorizLeft, 0, cPane::kVertNone, 0);
    root.AlignPanes();
    off->GetLocalFrameLocation(p);
    EXPECT_EQ(p, cPoint(300, 40));
}

TEST(ObjectList, Positions) {
    cObjectList<int*> list;
    int* a = new int(1);
    int* b = new int(2);
    int* c = new int(3);
    EXPECT_EQ(list.AddItem(a, 0), 1);
    EXPECT_EQ(list.AddItem(b, 0), 2);
    EXPECT_EQ(list.AddItem(c, 0), 3);
    int* d = new int(4);
    EXPECT_EQ(list.AddItem(d, 1), 1);
    EXPECT_EQ(list.GetItem(1), d);
    int* e = new int(5);
    EXPECT_EQ(list.AddItem(e, 7), 5);
    EXPECT_EQ(list.GetItem(5), e);
    EXPECT_EQ(list.RemoveItem(b), 4);
    EXPECT_EQ(list.RemoveItem(b), 4);
    delete b;
    EXPECT_EQ(list.DeleteItem(1), 3);
    EXPECT_EQ(list.GetItem(1), a);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_EQ(list.GetItem(4), nullptr);
    EXPECT_EQ(list.DeleteAll(), 3);
    EXPECT_EQ(list.Count(), 0);
}
