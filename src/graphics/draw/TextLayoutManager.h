// The text-measuring interface that every drawing context extends: current text attributes
// (with font-map translation), line measurements and origins, and the saved drawing state.
#pragma once

#include "core/cTypes.h"
#include "core/date/ITextLineWidth.h"
#include "graphics/geometry/Geometry.h"

class cFontMap;
class cStr;
struct rTInfo;

namespace ZOV {

enum HorizontalAlignment : Int { kAlignLeft = -1, kAlignCenter = 0, kAlignRight = 1 };
enum VerticalAlignment : Int { kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2 };

// A text layout manager is the width measure the date styles fit themselves with.
class TextLayoutManager : public ITextLineWidth {
public:
    ~TextLayoutManager() override;

    // The document font map that translates font-map ids, or null.
    virtual const cFontMap* fontMap() const = 0;
    // The current attributes with the font as a font-map id when there is a font map.
    virtual void getFontInfo(rTInfo& info) const;
    // Takes attributes whose font is a font-map id when there is a font map.
    virtual void setFontInfo(const rTInfo& info);
    // Attributes with the font given as a font number.
    virtual void setRawFontInfo(const rTInfo& info) = 0;
    // Ascent plus descent of the current font.
    virtual float heightForCurrentFont(float* ascent, float* descent) const;
    virtual void getStringLineMeasurements(const cStr& text, float* width, float* height, float* ascent,
                                           float* descent) const = 0;
    float stringLineWidth(const cStr& text, ULong start, ULong length) const override = 0;
    // ends[i] = the width of the first i + 1 characters of text[start ..] laid out as one line,
    // for i below length (cut to the characters there are): a line breaker takes the width of
    // any run as a difference of two ends. The base measures each prefix on its own.
    virtual void stringLineCharacterEnds(const cStr& text, ULong start, ULong length, float* ends) const;
    // The origin for the alignments of the current attributes.
    virtual Point2D stringLineOrigin(const cStr& text, const Rectangle& r) const;
    // The baseline origin at which the line is drawn in r.
    virtual Point2D stringLineOriginWithAlignment(const cStr& text, const Rectangle& r, HorizontalAlignment h,
                                                  VerticalAlignment v) const = 0;
    virtual void saveState() = 0;
    virtual void restoreState() = 0;
    virtual void getRawFontInfo(rTInfo& info) const = 0;

    // Brackets a change of drawing state: saves on construction, restores on destruction.
    class StateSaver {
    public:
        explicit StateSaver(TextLayoutManager& manager) : mManager(manager) { mManager.saveState(); }
        ~StateSaver() { mManager.restoreState(); }
        StateSaver(const StateSaver&) = delete;
        StateSaver& operator=(const StateSaver&) = delete;

    private:
        TextLayoutManager& mManager;
    };
};

}  // namespace ZOV
