// The stored classes of the resource view: the resource-row field, the row, its data views,
// their scales and the view table.
#pragma once

void RegisterResourceViewObjTypes();
