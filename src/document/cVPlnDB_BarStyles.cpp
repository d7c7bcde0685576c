#include "document/cVPlnDB.h"
