// A tracking panel for tests: installed as the panel host while it lives, it keeps the data
// source it is given (deleting the one it replaces, as the platform's panel does) and records
// what each show and update would display: the operation's name and each element's title and
// value, as UTF-8.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "viewengine/track/ITrackPanelHost.h"

class RecordingTrackPanel : public ITrackPanelHost {
public:
    struct Shown {
        bool update = false;  // false for a show
        std::string operation;
        std::vector<std::string> titles;
        std::vector<std::string> values;
    };

    RecordingTrackPanel();
    ~RecordingTrackPanel() override;
    RecordingTrackPanel(const RecordingTrackPanel&) = delete;
    RecordingTrackPanel& operator=(const RecordingTrackPanel&) = delete;

    void showTrackPanel(TrackWindowDataSource* source) override;
    void updateTrackPanel() override;
    void hideTrackPanel() override;
    TrackWindowDataSource* currentDataSource() override { return mSource; }
    bool trackPanelShowing() override { return mShowing; }

    const std::vector<Shown>& shown() const { return mShown; }
    int hides() const { return mHides; }
    bool showing() const { return mShowing; }
    // Called after each show or update is recorded (a test draws the drag at that moment).
    std::function<void()> onShown;

private:
    void record(bool update);

    std::vector<Shown> mShown;
    TrackWindowDataSource* mSource = nullptr;
    ITrackPanelHost* mOld = nullptr;
    int mHides = 0;
    bool mShowing = false;
};
