// The formula editor (layout 2000): writes and checks the formula of a calculation, either a
// calculated column's or the one a filter criterion compares against. Show answers true only
// when the user confirmed with a formula that passed the check.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cDB;
class cVPlnSRpt;
class cCalculation;

class cCalculationSetup : public VADIZ::cPaneHelper {
public:
    static bool Show(cDB* db, cVPlnSRpt* report, long fileID, long fieldID, cCalculation* calculation);
};
