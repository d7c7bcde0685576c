// The floating tracking panel as the views reach it: drags hand it a data source to show, ask it
// to follow the pointer and refresh, and close it. The platform installs its panel controller;
// without a host the views show no panel.
#pragma once

class TrackWindowDataSource;

class ITrackPanelHost {
public:
    virtual ~ITrackPanelHost() = default;
    // Takes the source (a different one replaces and deletes the one held), moves to the
    // pointer and shows.
    virtual void showTrackPanel(TrackWindowDataSource* source) = 0;
    // Moves to the pointer and shows the current source's values again.
    virtual void updateTrackPanel() = 0;
    virtual void hideTrackPanel() = 0;
    // The source the panel holds; null when it holds none.
    virtual TrackWindowDataSource* currentDataSource() = 0;
    // Whether the panel is on screen (shown and not hidden since).
    virtual bool trackPanelShowing() = 0;
};

// Not owned; null removes it.
void TrackPanelHost_Set(ITrackPanelHost* host);
ITrackPanelHost* TrackPanelHost_Get();
