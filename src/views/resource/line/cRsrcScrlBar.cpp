#include "views/resource/line/cRsrcScrlBar.h"

cRsrcScrlBar::cRsrcScrlBar(Rect frame, IUtilViewHost& owner, Rect place, Int pixelsPerLine, Int pageLines,
                           UInt resource, cRsrcDataScrl* dataView, cRsrcSRE* editor)
    : cLSBar(frame, owner, place, 1, pixelsPerLine, pageLines), mResourceID(resource), mDataView(dataView),
      mEditor(editor) {}

Long cRsrcScrlBar::LSBar_Get_BitsToScroll(Long lines) { return cLSBar::LSBar_Get_BitsToScroll(lines); }
void cRsrcScrlBar::LSBar_Scroll_Contents(Long, Long) {}
