#include "viewengine/track/cTrackingManager.h"

namespace ZOV {

void cTrackingManager::trackToPoint(Point) {}
bool cTrackingManager::shouldCancelTracking() const { return mShouldCancel; }
void cTrackingManager::setShouldCancelTracking(bool cancel) { mShouldCancel = cancel; }
bool cTrackingManager::didStartTracking() const { return false; }
void cTrackingManager::finishTrackingOperation() {}
bool cTrackingManager::doesOverlayDrawing() const { return false; }
DrawingFunctionObject* cTrackingManager::createOverlayDrawingFunction() const { return nullptr; }

}  // namespace ZOV
