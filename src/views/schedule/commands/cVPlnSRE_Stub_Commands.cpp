// Placeholders until the editor's commands are built (their owner deletes this file).
#include "views/schedule/editor/cVPlnSRE.h"

bool cVPlnSRE::displaysTimeline() const { return true; }
cLegacyImage* cVPlnSRE::ImageAtRowColumn(Long, Long) const { return nullptr; }
cLegacyImage* cVPlnSRE::SelectedImage() const { return nullptr; }
bool cVPlnSRE::InsertImageAtRowColumn(cLegacyImage*, Long, Long) { return true; }
bool cVPlnSRE::isActionColumnVisible(Long) const { return false; }
void cVPlnSRE::toggleActionColumnVisible(Long) {}
