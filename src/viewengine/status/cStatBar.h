// The status bar of a document window: a row of text sections showing the displayed view's
// layout and filter, name, tool and pointer date (or a preview's page and zoom), and in its
// place the progress meter of a long operation.
#pragma once

#include <vector>

#include "core/date/rMoment.h"
#include "core/text/cStr.h"
#include "viewengine/view/cUtil.h"

class cStatMeter;

// A print preview as the status bar shows it: its page, its page count and its magnification.
class IStatusPreview {
public:
    virtual ~IStatusPreview() = default;
    virtual Int statusPageNumber() const = 0;
    virtual Long statusPageCount() const = 0;
    virtual Double statusMagnification(bool* fit) const = 0;
};

class cStatBar : public cUtil {
public:
    static constexpr Int kObjectType = 560;
    enum eStyle : Long { kFramedText = 1, kOwnerSection = 3 };
    enum : Int { kModeText = 1, kModeMeter = 3 };

    struct rSection {
        cStr text;
        Int width = 0;
        eStyle style = kFramedText;
    };

    explicit cStatBar(IUtilViewHost& host);
    ~cStatBar() override;

    Int ObjectType() const override { return kObjectType; }
    Int utilityType() const override { return 1; }
    void Util_Activate(bool active) override;
    void drawContentInContext(ZOV::DrawingContext& context) const override;

    virtual void DrawSection(ZOV::DrawingContext& context, const cStr& text, eStyle style, Rect r) const;
    virtual void DrawMeter(ZOV::DrawingContext& context, Long current, Long maximum, Rect r) const;
    virtual void OnDraw(ZOV::DrawingContext& context) const;
    virtual void OnDrawSection(ZOV::DrawingContext& context, Long section, Rect r) const;
    virtual void OnDrawOwnerSection(ZOV::DrawingContext& context, Long section, Rect r) const;
    virtual void OnActivate(bool active);
    virtual void OnCreateSections();
    virtual void OnCreateMeterSections();

    static cStatBar* GetCurrent() { return mCurrent; }
    static void SetCurrent(cStatBar* bar);
    static void VDate();
    static void SetCursorMoment(rMoment moment);
    static rMoment GetCursorMoment() { return mCurrentMoment; }
    static cStatMeter* GetMeter() { return mMeter; }

    void VDateBar();
    void ShowMeter(cStatMeter* meter);
    void ClearMeter();
    void SetNumSections(Int n);
    void SetSectionText(Int section, const cStr* text);
    void SetSectionSize(Int section, Int width);
    void SetSectionStyle(Int section, eStyle style);
    Int NumSections() const { return Int(mSections.size()); }
    const rSection& Section(Int section) const { return mSections[size_t(section - 1)]; }
    Int Mode() const { return mMode; }
    bool IsBarActive() const { return mBarActive; }
    // One rectangle per section, side by side across the destination rectangle.
    std::vector<Rect> GetSectionRects() const;

    // The texts of the sections.
    void BuildStatusStr(const cUtil* view, cStr* out) const;
    void BuildCurViewStr(const cUtil* view, cStr* out) const;
    void BuildCurToolStr(const cUtil* view, cStr* out) const;
    void BuildCursorMonitorStr(const cUtil* view, cStr* out) const;
    void BuildPageNumberStr(const cUtil* view, cStr* out) const;
    void BuildZoomStr(const cUtil* view, cStr* out) const;

private:
    // The view the window displays, null when none.
    const cUtil* DisplayedView() const;

    std::vector<rSection> mSections;
    bool mBarActive = false;
    Int mMode = kModeText;

    static cStatBar* mCurrent;
    static cStatMeter* mMeter;
    static rMoment mCurrentMoment;
};
