/*
 * Keeps the installed factory in one pointer and supplies the default makers for classes that need
 * nothing from the platform. A platform factory derives from this class, implements the pure
 * virtual makers, may override these defaults, and is then installed through the Set function.
 * Code that creates windows fetches it through the Get function at the moment of use.
 */
#include "ui/window/cViewObjectFactory.h"

#include "ui/control/cArrowPopUp.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomGroupBox.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPolygonEditor.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cWorkCalendar.h"
#include "ui/pane/cPane.h"
#include "ui/pane/cView.h"
#include "ui/window/cDialogWindow.h"

namespace VADIZ {

namespace {
// Null until a factory is installed, so users must test it; the light windows answer null with a
// cZOVException.
cViewObjectFactory* sFactory = nullptr;
}

// A factory that is replaced here is not deleted.
void ViewObjectFactoryHost_Set(cViewObjectFactory* factory) { sFactory = factory; }
cViewObjectFactory* ViewObjectFactoryHost_Get() { return sFactory; }

// The framework's own classes; those of controls not built yet are none.
cCustomGroupBox* cViewObjectFactory::CreateCustomGroupBoxControl() const { return new cCustomGroupBox; }
cArrowPopUp* cViewObjectFactory::CreateArrowPopUpControl() const { return new cArrowPopUp; }
cBarPopUp* cViewObjectFactory::CreateBarPopUpControl() const { return new cBarPopUp; }
// The one maker here that returns null, so its result must be tested before use.
cWorkCalendarPopUp* cViewObjectFactory::CreateWorkCalendarPopUpControl() const { return nullptr; }
cColorPopUp* cViewObjectFactory::CreateColorPopUpControl() const { return new cColorPopUp; }
cControlGroup* cViewObjectFactory::CreateControlGroupControl() const { return new cControlGroup; }
cGroupBox* cViewObjectFactory::CreateGroupBoxControl() const { return new cGroupBox; }
cLineSizePopUp* cViewObjectFactory::CreateLineSizePopUpControl() const { return new cLineSizePopUp; }
cPatternPopUp* cViewObjectFactory::CreatePatternPopUpControl() const { return new cPatternPopUp; }
cPolygonEditor* cViewObjectFactory::CreatePolygonEditorControl() const { return new cPolygonEditor; }
cSpinBox* cViewObjectFactory::CreateSpinBoxControl() const { return new cSpinBox; }
cWorkCalendar* cViewObjectFactory::CreateWorkCalendarControl() const { return new cWorkCalendar; }

cWindow* cViewObjectFactory::CreateNormalWindow() const { return new cWindow; }
// The new dialog has no platform implementation yet; that is attached when its Create runs.
cDialogWindow* cViewObjectFactory::CreateDialogWindow() const { return new cDialogWindow; }
cPane* cViewObjectFactory::CreatePane() const { return new cPane; }
cView* cViewObjectFactory::CreateView() const { return new cView; }

}  // namespace VADIZ
