/*
 * Stands in for the tracking panel and turns each show or update into a snapshot of texts pulled
 * from the current data source. The source is owned here from the moment it is shown until another
 * replaces it or the panel is destroyed; hiding only changes the flag and the count.
 */
#include "support/RecordingTrackPanel.h"

#include "core/text/cStr.h"
#include "viewengine/track/TrackWindowDataSource.h"

namespace {
std::string RecordingTrackPanel_Utf8(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    std::string out;
    for (wchar_t c : w) {
        const unsigned long u = static_cast<unsigned long>(c);
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            // Two bytes carry 5 and 6 bits: U+00E9 becomes C3 A9.
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else {
            // Three bytes carry 4, 6 and 6 bits: U+2013 becomes E2 80 93.
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}
}  // namespace

RecordingTrackPanel::RecordingTrackPanel() {
    mOld = TrackPanelHost_Get();
    TrackPanelHost_Set(this);
}

RecordingTrackPanel::~RecordingTrackPanel() {
    TrackPanelHost_Set(mOld);
    delete mSource;
}

void RecordingTrackPanel::showTrackPanel(TrackWindowDataSource* source) {
    // Showing the same source again must not delete it, as it is about to be read.
    if (source != mSource) {
        delete mSource;
        mSource = source;
    }
    mShowing = true;
    record(false);
}

void RecordingTrackPanel::updateTrackPanel() { record(true); }

void RecordingTrackPanel::hideTrackPanel() {
    ++mHides;
    mShowing = false;
}

void RecordingTrackPanel::record(bool update) {
    Shown s;
    s.update = update;
    // With no source the snapshot is still recorded, with empty texts.
    if (mSource) {
        cStr text;
        mSource->operationName(text);
        s.operation = RecordingTrackPanel_Utf8(text);
        for (int i = 0; i < mSource->elementCount(); ++i) {
            mSource->titleForElement(i, text);
            s.titles.push_back(RecordingTrackPanel_Utf8(text));
            mSource->valueForElement(i, text);
            s.values.push_back(RecordingTrackPanel_Utf8(text));
        }
    }
    mShown.push_back(s);
    // Runs after the push, so the callback already finds this snapshot last in shown().
    if (onShown) onShown();
}
