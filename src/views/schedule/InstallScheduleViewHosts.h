// What the schedule-family views install at start-up, after the view engine's hosts: the
// dialog launcher of their commands and the clipboard kinds of their private scraps.
#pragma once

void InstallScheduleViewHosts();
