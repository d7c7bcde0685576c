// Registers the stored classes of the exchange formats with the object factory. None are stored
// yet: the start-up calls it in its place so that the first one needs no change there.
#pragma once

void RegisterExchangeObjTypes();
