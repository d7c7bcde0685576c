/*
 * Empty body: the call exists, but no type is registered here.
 */
#include "exchange/RegisterExchangeObjTypes.h"

void RegisterExchangeObjTypes() {}
