#include "dialogs/view/cCalculationSetup.h"

#include "core/log/W_Bug.h"

bool cCalculationSetup::Show(cDB* db, cVPlnSRpt* report, long fileID, long fieldID,
                             cCalculation* calculation) {
    if (!db || !report || !calculation) return false;
    W_Bug("dialog not available, answered as cancelled: formula, file and field", fileID, fieldID);
    return false;
}
