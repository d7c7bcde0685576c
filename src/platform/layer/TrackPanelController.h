// The tracking panel: a small translucent floating window that hangs under the mouse while a
// drag runs and shows the operation's name and its titled values (from "TrackPanel").
#pragma once

#include <memory>

#include "platform/core/PlatTypes.h"
#include "viewengine/track/ITrackPanelHost.h"

class TrackWindowDataSource;
namespace plat {
class Window;
class View;
struct NibObjects;
}  // namespace plat

class TrackPanelController {
public:
    // Made on first use, kept until exit.
    static TrackPanelController& sharedTrackPanelController();

    TrackPanelController();
    ~TrackPanelController();
    TrackPanelController(const TrackPanelController&) = delete;
    TrackPanelController& operator=(const TrackPanelController&) = delete;

    plat::Window* window();
    TrackWindowDataSource* dataSource() const { return mDataSource; }
    // Takes the data source; another one than the current replaces (deletes) it.
    void setDataSource(TrackWindowDataSource* source);
    // Refreshes the values and hangs the window centred 10 points under the mouse.
    void moveToCursor();
    void showWindow();
    void close();

    // The form's cells: titles and values of the elements (as many as the description has).
    int cellCount() const;
    plat::View* titleCell(int i) const;
    plat::View* valueCell(int i) const;

private:
    void ensureWindow();

    plat::Window* mWindow = nullptr;
    std::unique_ptr<plat::NibObjects> mObjects;
    TrackWindowDataSource* mDataSource = nullptr;
};

namespace ZOV {
void showTrackPanel(TrackWindowDataSource* source);
void updateTrackPanel();
void hideTrackPanel();
TrackWindowDataSource* currentDataSource();

// The views' panel host over the shared panel controller.
class TrackPanelHost : public ITrackPanelHost {
public:
    static TrackPanelHost& Shared();
    void showTrackPanel(TrackWindowDataSource* source) override { ZOV::showTrackPanel(source); }
    void updateTrackPanel() override { ZOV::updateTrackPanel(); }
    void hideTrackPanel() override { ZOV::hideTrackPanel(); }
    TrackWindowDataSource* currentDataSource() override { return ZOV::currentDataSource(); }
    bool trackPanelShowing() override;
};
}  // namespace ZOV
