/*
 * Holds the program-wide exchange host pointer; setting it replaces the previous host without
 * deleting it.
 */
#include "shell/command/IDocumentExchangeHost.h"

namespace {
IDocumentExchangeHost* gDocumentExchangeHost = nullptr;
}

void DocumentExchangeHost_Set(IDocumentExchangeHost* host) { gDocumentExchangeHost = host; }
IDocumentExchangeHost* DocumentExchangeHost_Get() { return gDocumentExchangeHost; }
