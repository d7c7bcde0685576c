// The action columns of a view (the buttons column at the left of the grid) as the view model's
// layouts switch them: which action types have a column and which of those are displayed.
// The schedule view supplies them; a view model without them answers none.
#pragma once

#include "core/cTypes.h"

class IActnCol {
public:
    virtual ~IActnCol() = default;
    // One more than the highest action type: the types run from 1 up to, not including, it.
    virtual Int ActnCol_Num_ActnTypes() = 0;
    // The column of an action type; 0 or less when the type has none.
    virtual Int ActnCol_ColID_From_ActnType(Int type) = 0;
    virtual bool ActnCol_Displaying_ColID(Int column) = 0;
    virtual void ActnCol_Add_Column_To_ColDisTbl(Int column, Int type) = 0;
    // n is the position in the display table; 0 when the column is not displayed.
    virtual void ActnCol_Delete_Column_From_ColDisTbl(Long n) = 0;
    virtual Long ActnCol_ColDisNum_From_ColID(Int column) = 0;
    virtual void ActnCol_Clear_ColDisTbl() = 0;
    // Releases the display table.
    virtual void ActnCol_Disp_ColDisTbl() = 0;
    // Recomputes the widths; the total width of the displayed columns.
    virtual Int ActnCol_VDate_ColWth() = 0;
};
