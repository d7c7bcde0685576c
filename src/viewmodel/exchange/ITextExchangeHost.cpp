/*
 * Holds the one installed exchange host, null until set; a later set replaces it.
 */
#include "viewmodel/exchange/ITextExchangeHost.h"

namespace {
ITextExchangeHost* gTextExchangeHost = nullptr;
}  // namespace

void TextExchangeHost_Set(ITextExchangeHost* host) { gTextExchangeHost = host; }
ITextExchangeHost* TextExchangeHost_Get() { return gTextExchangeHost; }
