#include "dialogs/cColumnFormatDispatcher.h"

#include "core/log/W_Bug.h"

void cColumnFormatDispatcher::ShowColumnFormat(cUtil&, Int page, Int item) {
    W_Bug("dialog not available, answered as cancelled: format column, page and item", page, item);
}
