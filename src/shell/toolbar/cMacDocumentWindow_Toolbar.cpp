#include "shell/window/cMacDocumentWindow.h"

void cMacDocumentWindow::registerToolBarItems() {}
