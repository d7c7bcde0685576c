// Pieces the builders of both view models share: default columns and the columns of layouts.
#pragma once

#include "core/cTypes.h"

class cVPlnLayout;
class cVPlnLayoutTbl;
class cVPlnSRpt;
struct rColTL;

namespace builtin {
// A default column of the field, shown at position (NilI: not shown), with a heading of its own
// and kept in the column table; null when no column id is left.
rColTL* DefaultColumn(cVPlnSRpt* viewModel, UInt file, UInt field, Long position);
// The column's summary sums its values (value option 2, label style 3).
void SumInColumnSummary(cVPlnSRpt* viewModel, UInt file, UInt field);
bool LayoutHasColumn(const cVPlnLayout* layout, UInt id);
// Appends the first column of the field unless the layout holds it already.
void AddLayoutColumn(cVPlnSRpt* viewModel, cVPlnLayout* layout, UInt file, UInt field);
// Appends, in column-id order, every column in use that take accepts (null: all) and the layout
// does not hold yet.
void AddOtherColumns(cVPlnSRpt* viewModel, cVPlnLayout* layout, bool (*take)(const rColTL&));
// Each layout of the menu order gets the regenerate prefix, a space and its old name.
void PrefixLayouts(cVPlnLayoutTbl* table);
}  // namespace builtin
