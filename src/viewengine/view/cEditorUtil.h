// Base of the views bound to a timeline or calendar in a host view: the moment under a point,
// the page count, and what the status bar shows of them.
#pragma once

#include "core/date/rMoment.h"
#include "viewengine/view/cUtil.h"

class cEditorUtil : public cUtil {
public:
    using cUtil::cUtil;

    virtual rMoment momentForPoint(const ZOV::Point2D& p) const = 0;
    virtual Long pageCount() const = 0;

    // The name of the view model's current layout; empty when there is none.
    virtual void statusLayoutName(cStr* out) const;
    // The view's filter and sort status; empty when neither applies.
    virtual void statusFilterText(cStr* out) const;
    // The view model's options for the pointer date of the status bar.
    virtual void pointerDateOptions(bool* hide, bool* showDate, bool* showTime) const;
    // A print preview's magnification, with whether it fits the page to the window.
    virtual Double previewMagnification(bool* fit) const;

    void gotoToday(bool& checked, bool& enabled, void* argument) const override;
    void formatGridlines(bool& checked, bool& enabled, void* argument) const override;
    void setTimelineRange(bool& checked, bool& enabled, void* argument) const override;
    void defineFilters(bool& checked, bool& enabled, void* argument) const override;
    // The tools' actions stay cUtil's; only their menu state is answered here.
    using cUtil::selectPercentTool;
    using cUtil::selectReviseTool;
    void selectReviseTool(bool& checked, bool& enabled, void* argument) const override;
    void selectPercentTool(bool& checked, bool& enabled, void* argument) const override;
};
