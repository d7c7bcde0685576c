/*
 * Gives the Gantt view its own drop target, bound to the editor.
 */
#include "views/schedule/drop/cSchedSREDropTarget.h"
#include "views/schedule/gantt/cSchedSRE.h"

cDropTarget* cSchedSRE::VPlnSRE_Build_DropTarget() { return new cSchedSREDropTarget(this); }
