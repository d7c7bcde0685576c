/*
 * Makes the Gantt editor create a cSchedActnColView bound to itself.
 */
#include "views/schedule/actions/cSchedActnColView.h"
#include "views/schedule/gantt/cSchedSRE.h"

cActnColView* cSchedSRE::VPlnSRE_New_ActnColView() const {
    return new cSchedActnColView(const_cast<cSchedSRE&>(*this));
}
