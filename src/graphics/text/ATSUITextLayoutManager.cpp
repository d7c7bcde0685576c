#include "graphics/text/ATSUITextLayoutManager.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/text/FontFamilies.h"

namespace ZOV {

namespace {

// Drawing and measuring use the same font options, so that a line drawn anywhere is as wide as
// it was measured: no hinting of outlines or metrics, glyphs at fractional positions.
void SetUpContext(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Points are drawing units.
    pango_cairo_context_set_resolution(context, 72.0);
    pango_context_set_round_glyph_positions(context, FALSE);
}

// The characters start .. start + length - 1 of the text, as UTF-8.
std::string Utf8Part(const cStr& text, ULong start, ULong length) {
    const Long n = text.Str_Length();
    if (start == 0 && length >= ULong(n)) {
        std::string utf8;
        text.Str_Get_UTF8string(utf8);
        return utf8;
    }
    if (Long(start) >= n || length == 0) return std::string();
    const Long last = Long(std::min<ULong>(ULong(n) - 1, ULong(start) + length - 1));
    cStr part;
    text.Str_Get(&part, Long(start), last);
    std::string utf8;
    part.Str_Get_UTF8string(utf8);
    return utf8;
}

// The attributes that change how a line is laid out: the font number, the point size (the
// preferred size for 0, NilI and below) and the bold, italic and underline bits; outline and
// shadow change nothing, the colour is the drawing's.
struct FontKey {
    Int font = NilI;
    Int size = 0;
    Char style = 0;
    bool operator==(const FontKey&) const = default;
};

FontKey KeyOf(const rTInfo& info) {
    FontKey key;
    key.font = info.font;
    key.size = (info.size == 0 || info.size == NilI || info.size < 0)
                   ? ATSUITextLayoutManager::kPreferredFontSize
                   : info.size;
    key.style = Char(info.style & 7);
    return key;
}

// The family of the font number (the application font, fontconfig's "Sans", for NilI and
// numbers that stand for no family), the size, bold and italic.
void ApplyFont(PangoLayout* layout, const FontKey& key) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FontFamilyForNumber(key.font).c_str());
    pango_font_description_set_size(font, key.size * PANGO_SCALE);
    pango_font_description_set_weight(font, (key.style & 1) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, (key.style & 2) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

// Kerning and ligatures are off, as every line is laid out without adjustments; underline
// from the style bits.
PangoAttrList* NewAttributes(bool underline) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_font_features_new("kern 0, liga 0, clig 0"));
    if (underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    return attrs;
}

// Lines laid out in one Pango context, the last ones used kept with their text and attributes,
// so that a label measured and then drawn, or drawn again at the next repaint, is laid out once.
class LineCache {
public:
    struct Line {
        PangoLayout* layout = nullptr;
        std::string name;  // the attributes and the text: the line's entry in the index
        FontKey key;
        bool used = false;
        // The context's serial when the measurements were taken: a change of the font map
        // or of the context lays the line out again.
        guint serial = 0;
        bool measured = false;
        float before = 0, after = 0, ascent = 0, descent = 0;
        size_t newer = 0, older = 0;
    };

    LineCache(PangoContext* context, size_t capacity) : mContext(context), mLines(capacity) {
        mIndex.reserve(capacity);
        // Slots in order of use, most recent first; all unused at first.
        for (size_t i = 0; i < capacity; ++i) {
            mLines[i].newer = i == 0 ? kNone : i - 1;
            mLines[i].older = i + 1 == capacity ? kNone : i + 1;
        }
        mNewest = 0;
        mOldest = capacity - 1;
    }
    ~LineCache() {
        for (Line& line : mLines)
            if (line.layout) g_object_unref(line.layout);
        if (mPlain) pango_attr_list_unref(mPlain);
        if (mUnderlined) pango_attr_list_unref(mUnderlined);
    }
    LineCache(const LineCache&) = delete;
    LineCache& operator=(const LineCache&) = delete;

    // The line of the text in the attributes, laid out anew only when it is not kept; the
    // line least recently used makes room for it.
    Line& lookup(const std::string& utf8, const FontKey& key) {
        mName.assign(reinterpret_cast<const char*>(&key.font), sizeof key.font);
        mName.append(reinterpret_cast<const char*>(&key.size), sizeof key.size);
        mName.push_back(char(key.style));
        mName.append(utf8);
        // A label is measured and then drawn at once: the newest line is tried before the index.
        if (mLines[mNewest].used && mLines[mNewest].name == mName) return mLines[mNewest];
        if (auto it = mIndex.find(mName); it != mIndex.end()) {
            toFront(it->second);
            return mLines[it->second];
        }
        const size_t slot = mOldest;
        Line& line = mLines[slot];
        if (line.used) mIndex.erase(line.name);
        if (!line.layout) {
            line.layout = pango_layout_new(mContext);
            pango_layout_set_single_paragraph_mode(line.layout, TRUE);
            pango_layout_set_width(line.layout, -1);
        }
        if (!line.used || line.key.font != key.font || line.key.size != key.size ||
            (line.key.style & 3) != (key.style & 3))
            ApplyFont(line.layout, key);
        if (!line.used || (line.key.style & 4) != (key.style & 4))
            pango_layout_set_attributes(line.layout, attributes((key.style & 4) != 0));
        pango_layout_set_text(line.layout, utf8.data(), int(utf8.size()));
        line.name = mName;
        line.key = key;
        line.used = true;
        line.measured = false;
        mIndex.emplace(std::string_view(line.name), slot);
        toFront(slot);
        return line;
    }

    // The line's offsets and font extents, taken once while the context stays the same.
    const Line& measured(Line& line) {
        const guint serial = pango_context_get_serial(mContext);
        if (line.measured && line.serial == serial) return line;
        PangoRectangle logical;
        pango_layout_get_extents(line.layout, nullptr, &logical);
        const float baseline = float(pango_layout_get_baseline(line.layout)) / PANGO_SCALE;
        line.before = float(logical.x) / PANGO_SCALE;
        line.after = float(logical.x + logical.width) / PANGO_SCALE;
        line.ascent = baseline - float(logical.y) / PANGO_SCALE;
        line.descent = float(logical.y + logical.height) / PANGO_SCALE - baseline;
        // Taken after laying out, which may itself have moved the serial on.
        line.serial = pango_context_get_serial(mContext);
        line.measured = true;
        return line;
    }

private:
    static constexpr size_t kNone = size_t(-1);

    void toFront(size_t slot) {
        if (slot == mNewest) return;
        Line& line = mLines[slot];
        mLines[line.newer].older = line.older;
        if (line.older != kNone)
            mLines[line.older].newer = line.newer;
        else
            mOldest = line.newer;
        line.newer = kNone;
        line.older = mNewest;
        mLines[mNewest].newer = slot;
        mNewest = slot;
    }

    PangoAttrList* attributes(bool underline) {
        PangoAttrList*& list = underline ? mUnderlined : mPlain;
        if (!list) list = NewAttributes(underline);
        return list;
    }

    PangoContext* mContext;
    std::vector<Line> mLines;
    // Keyed on the lines' own names, which stay put while indexed (a slot leaves the index
    // before its name changes), so that laying out a line copies its name only once.
    std::unordered_map<std::string_view, size_t> mIndex;
    std::string mName;
    size_t mNewest = 0, mOldest = 0;
    PangoAttrList* mPlain = nullptr;
    PangoAttrList* mUnderlined = nullptr;
};

PangoContext* NewContext() {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    SetUpContext(c);
    return c;
}

// The measuring context of the thread, unbound to any surface, with the lines laid out in it.
// Every manager measures alike, so the managers of a thread share it (a view draws each repaint
// through a new context); the thread's own, as Pango's font map is one per thread. A screenful
// of grid cells and labels is kept.
struct ThreadLines {
    static constexpr size_t kLines = 512;
    PangoContext* context = NewContext();
    LineCache lines{context, kLines};
    ~ThreadLines() { g_object_unref(context); }
};

LineCache& MeasuringLines() {
    thread_local ThreadLines lines;
    return lines.lines;
}

bool IsIdentity(const cairo_matrix_t& m) { return m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1; }

}  // namespace

// A line is drawn from the layout it was measured with where the drawing's transform is only a
// translation: with metrics unhinted, Pango lays a line out alike for every such transform (it
// ignores the translation) and whatever the surface's font options, and the glyphs are rendered
// with the surface's options either way. Under any other transform the line is laid out for it,
// in a context of the manager's own that follows the drawing's transform and surface.
struct ATSUITextLayoutManager::Engine {
    static constexpr size_t kDrawLines = 16;
    PangoContext* drawContext = nullptr;
    std::unique_ptr<LineCache> drawLines;
    // What drawContext was last set up for.
    cairo_matrix_t drawMatrix{};
    cairo_font_options_t* drawSurfaceOptions = nullptr;

    Engine() = default;
    ~Engine() {
        drawLines.reset();
        if (drawSurfaceOptions) cairo_font_options_destroy(drawSurfaceOptions);
        if (drawContext) g_object_unref(drawContext);
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The lines for drawing into cr under a transform that scales, turns or shears.
    LineCache& linesFor(cairo_t* cr) {
        if (!drawContext) {
            drawContext = NewContext();
            drawLines = std::make_unique<LineCache>(drawContext, kDrawLines);
            drawSurfaceOptions = cairo_font_options_create();
        }
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        cairo_font_options_t* surface = cairo_font_options_create();
        cairo_surface_get_font_options(cairo_get_target(cr), surface);
        // Updating the context always counts as a change and lays every line out again: it is
        // updated only when the transform or the surface's font options differ.
        const bool same = drawContextSet && m.xx == drawMatrix.xx && m.yx == drawMatrix.yx &&
                          m.xy == drawMatrix.xy && m.yy == drawMatrix.yy &&
                          cairo_font_options_equal(surface, drawSurfaceOptions);
        if (!same) {
            pango_cairo_update_context(cr, drawContext);
            drawMatrix = m;
            std::swap(surface, drawSurfaceOptions);
            drawContextSet = true;
        }
        cairo_font_options_destroy(surface);
        return *drawLines;
    }

    bool drawContextSet = false;
};

ATSUITextLayoutManager::ATSUITextLayoutManager(const cFontMap* fontMap)
    : mFontMap(fontMap), mEngine(std::make_unique<Engine>()) {
    mFontStates.emplace_back();
}

ATSUITextLayoutManager::~ATSUITextLayoutManager() = default;

void ATSUITextLayoutManager::setRawFontInfo(const rTInfo& info) { mFontStates.back() = info; }

void ATSUITextLayoutManager::getRawFontInfo(rTInfo& info) const { info = mFontStates.back(); }

void ATSUITextLayoutManager::getMeasurementsForText(const cStr& text, ULong start, ULong length,
                                                    float* before, float* after, float* ascent,
                                                    float* descent) const {
    LineCache& lines = MeasuringLines();
    const LineCache::Line& line =
        lines.measured(lines.lookup(Utf8Part(text, start, length), KeyOf(mFontStates.back())));
    if (before) *before = line.before;
    if (after) *after = line.after;
    if (ascent) *ascent = line.ascent;
    if (descent) *descent = line.descent;
}

void ATSUITextLayoutManager::getStringLineMeasurements(const cStr& text, float* width, float* height,
                                                       float* ascent, float* descent) const {
    float before = 0, after = 0, a = 0, d = 0;
    getMeasurementsForText(text, 0, ULong(MaxL), &before, &after, &a, &d);
    if (width) *width = after - before;
    if (height) *height = a + d;
    if (ascent) *ascent = a;
    if (descent) *descent = d;
}

float ATSUITextLayoutManager::stringLineWidth(const cStr& text, ULong start, ULong length) const {
    if (text.Str_Empty()) return 0;
    float before = 0, after = 0;
    getMeasurementsForText(text, start, length, &before, &after, nullptr, nullptr);
    return after - before;
}

void ATSUITextLayoutManager::stringLineCharacterEnds(const cStr& text, ULong start, ULong length,
                                                     float* ends) const {
    const Long n = text.Str_Length();
    if (!ends || Long(start) >= n || length == 0) return;
    const ULong count = std::min<ULong>(length, ULong(n) - start);
    // The run as UTF-8, with the last unit of the character that starts at each byte.
    std::string utf8;
    std::vector<ULong> lastUnit;
    utf8.reserve(size_t(count));
    lastUnit.reserve(size_t(count));
    for (ULong i = 0; i < count; ++i) {
        ULong c = text.Str_Chr_At_Pos(Long(start + i));
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count) {
            const ULong low = text.Str_Chr_At_Pos(Long(start + i + 1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
        char bytes[4];
        int size = 0;
        if (c < 0x80) {
            bytes[size++] = char(c);
        } else if (c < 0x800) {
            bytes[size++] = char(0xC0 | (c >> 6));
            bytes[size++] = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes[size++] = char(0xE0 | (c >> 12));
            bytes[size++] = char(0x80 | ((c >> 6) & 0x3F));
            bytes[size++] = char(0x80 | (c & 0x3F));
        } else {
            bytes[size++] = char(0xF0 | (c >> 18));
            bytes[size++] = char(0x80 | ((c >> 12) & 0x3F));
            bytes[size++] = char(0x80 | ((c >> 6) & 0x3F));
            bytes[size++] = char(0x80 | (c & 0x3F));
        }
        utf8.append(bytes, size_t(size));
        lastUnit.insert(lastUnit.end(), size_t(size), i);
    }
    PangoLayout* layout = MeasuringLines().lookup(utf8, KeyOf(mFontStates.back())).layout;
    const float unset = -1;
    std::fill(ends, ends + count, unset);
    // The runs of the one line in order, each character's logical width added on.
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    std::vector<int> widths;
    Long x = 0;
    for (GSList* r = line ? line->runs : nullptr; r; r = r->next) {
        auto* run = static_cast<PangoGlyphItem*>(r->data);
        const int chars = run->item->num_chars;
        widths.assign(size_t(std::max(chars, 0)), 0);
        pango_glyph_item_get_logical_widths(run, utf8.data(), widths.data());
        const char* p = utf8.data() + run->item->offset;
        for (int k = 0; k < chars && p < utf8.data() + utf8.size(); ++k) {
            x += widths[size_t(k)];
            ends[lastUnit[size_t(p - utf8.data())]] = float(x) / PANGO_SCALE;
            p = g_utf8_next_char(p);
        }
    }
    // The first half of a pair ends where the character before it ends.
    float previous = 0;
    for (ULong i = 0; i < count; ++i) {
        if (ends[i] == unset) ends[i] = previous;
        previous = ends[i];
    }
}

Point2D ATSUITextLayoutManager::textLineOriginWithAlignment(const cStr& text, const Rectangle& r,
                                                            HorizontalAlignment h,
                                                            VerticalAlignment v) const {
    float before = 0, after = 0, ascent = 0, descent = 0;
    getMeasurementsForText(text, 0, ULong(MaxL), &before, &after, &ascent, &descent);
    const float width = after - before;
    float x = 0, y = 0;
    switch (h) {
    case kAlignRight:
        x = r.maxX() - width - 1;
        break;
    case kAlignCenter:
        x = (r.maxX() + r.minX() - width) / 2;
        break;
    case kAlignLeft:
        x = r.minX() - before + 1;
        break;
    default:
        break;
    }
    switch (v) {
    case kAlignBottom:
        y = r.maxY() - descent - 1;
        break;
    case kAlignMiddle:
        y = (r.minY() + r.maxY() + ascent + descent) / 2 - descent;
        break;
    case kAlignTop:
        y = r.minY() + ascent + 1;
        break;
    default:
        break;
    }
    return Point2D(x, y);
}

Point2D ATSUITextLayoutManager::stringLineOriginWithAlignment(const cStr& text, const Rectangle& r,
                                                              HorizontalAlignment h,
                                                              VerticalAlignment v) const {
    return textLineOriginWithAlignment(text, r, h, v);
}

void ATSUITextLayoutManager::drawLayoutLine(OSContextRef context, const cStr& text, const Point2D& p,
                                            double alpha) const {
    cairo_t* cr = reinterpret_cast<cairo_t*>(context);
    if (!cr || text.Str_Empty()) return;
    std::string utf8;
    text.Str_Get_UTF8string(utf8);
    const rTInfo& info = mFontStates.back();
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    LineCache& lines = IsIdentity(m) ? MeasuringLines() : mEngine->linesFor(cr);
    PangoLayout* layout = lines.lookup(utf8, KeyOf(info)).layout;
    // The text's own colour, not the context's.
    const cColor colour = info.color.IsNull() ? cColor(0, 0, 0, 1) : cColor(info.color, 1);
    cairo_save(cr);
    cairo_set_source_rgba(cr, colour.redComponent(), colour.greenComponent(), colour.blueComponent(), alpha);
    cairo_move_to(cr, p.x(), p.y());
    pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, 0));
    cairo_restore(cr);
}

void ATSUITextLayoutManager::saveState() { mFontStates.push_back(mFontStates.back()); }

void ATSUITextLayoutManager::restoreState() {
    if (mFontStates.size() > 1) mFontStates.pop_back();
}

}  // namespace ZOV
