#include "shell/update/cUpdateNotification.h"

void cUpdateNotification::Show(bool) {}
