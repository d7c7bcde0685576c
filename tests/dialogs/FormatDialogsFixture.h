// The link, leader, item, outline code, auto-fit and alignment grid dialogs run headless on the
// ABC document (three linked bars, a text block with a leader to B and a picture): each opens
// through its seam, scripted steps run while it waits, then one of its buttons closes it.
#pragma once

#include <functional>

#include "ViewDialogsFixture.h"
#include "dialogs/InstallDialogsHosts.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/pane/MessageID.h"

namespace formatdialogs {

using VADIZ::cDialogWindow;

class FormatDialogsTest : public viewdialogs::ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
        if (mRows > 0)
            gantt->BuildMany(mRows);
        else
            abc = gantt->BuildABC();
        schedule = gantt->editor;
        if (!schedule->isShown()) schedule->Util_Show(false);
        doc->DB_Flag_Mod(false, nullptr);
    }
    void TearDown() override {
        mBackend.ClearScript();
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }

    static cDialogWindow* WindowOf(VADIZ::cPaneHelper* controller) {
        return controller ? dynamic_cast<cDialogWindow*>(controller->mHelperParent) : nullptr;
    }
    template <class T>
    static T* Pane(cDialogWindow* w, ULong id) {
        return w ? dynamic_cast<T*>(w->FindPaneByID(id)) : nullptr;
    }
    static void SetNumber(cDialogWindow* w, ULong id, Long value) {
        auto* spin = Pane<VADIZ::cSpinBox>(w, id);
        ASSERT_NE(spin, nullptr) << id;
        spin->SetInteger(value);
        spin->HandleEvent(spin, VADIZ::kMsgSpinBoxModified, id, nullptr);
    }
    static void ChooseRadio(cDialogWindow* w, ULong group, ULong radio) {
        auto* g = Pane<VADIZ::cControlGroup>(w, group);
        ASSERT_NE(g, nullptr) << group;
        g->SetControlValue(Long(radio));
        g->HandleEvent(g, VADIZ::kMsgControlGroupClick, group, nullptr);
    }
    static void ChooseEntry(cDialogWindow* w, ULong id, Long entry) {
        auto* p = Pane<VADIZ::cPopUpMenu>(w, id);
        ASSERT_NE(p, nullptr) << id;
        p->SetControlValue(entry);
        p->HandleEvent(p, VADIZ::kMsgPopUpMenuClick, id, nullptr);
    }
    static void Click(cDialogWindow* w, ULong id, Long value) {
        auto* box = Pane<VADIZ::cCheckBox>(w, id);
        ASSERT_NE(box, nullptr) << id;
        box->SetControlValue(value);
        box->HandleEvent(box, VADIZ::kMsgCheckBoxClick, id, nullptr);
    }

    // Opens the dialog (open answers what its seam answered), runs the steps on the controller
    // that Shown() names, then presses the button; false when the dialog never showed.
    template <class Dialog>
    bool Run(const std::function<bool()>& open, const std::function<void(Dialog&, cDialogWindow*)>& steps,
             ULong button, bool* answer = nullptr) {
        bool ran = false;
        Then([&, button] {
            Dialog* d = Dialog::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            steps(*d, WindowOf(d));
            Press(WindowOf(d), button);
        });
        const bool result = open();
        mBackend.ClearScript();
        if (answer) *answer = result;
        return ran;
    }

    GanttFixture::ABC abc;
    // Set by a fixture that wants the large document of that many rows in place of ABC.
    Long mRows = 0;
};

}  // namespace formatdialogs
