// What the schedule-family views install at start-up, after the view engine's hosts: the
// dialog launcher of their commands, the clipboard kinds of their private scraps, the hover
// boxes' customisation manager and the find settings.
#pragma once

void InstallScheduleViewHosts();
// At quit: the hover boxes' customisations are written back and their manager goes.
void UninstallScheduleViewHosts();
