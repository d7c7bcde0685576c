// The update notification dialog (layout 5080): the result of an update check with the offer to
// open the download page, or, in checking mode, a check of its own on a worker polled by a
// 50 ms main-loop timer.
#pragma once

class cUpdateNotification {
public:
    // Runs the dialog modally; every failure on the way is caught and dropped.
    static void Show(bool checking);
};
