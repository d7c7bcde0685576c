#include "exchange/InstallExchangeHosts.h"

void InstallExchangeHosts() {}
