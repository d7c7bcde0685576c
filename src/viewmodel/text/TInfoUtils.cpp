/*
 * Merges one text-attribute record into another field by field: a source field that holds its
 * unset marker leaves the target's field as it is. A record with just a size set thus changes the
 * size and keeps font, style, alignment and colour.
 */
#include "viewmodel/text/TInfoUtils.h"

bool COMPARE_SET_TInfo(rTInfo* target, const rTInfo* source, Int styleMode) {
    if (!target || !source) return false;
    bool set = false;
    if (source->font != NilI) {
        target->font = source->font;
        set = true;
    }
    if (source->size != NilI) {
        target->size = source->size;
        set = true;
    }
    if (source->style != kNilStyle) {
        // Counts as set even when the mode is none of the three and the target's style stays.
        set = true;
        switch (styleMode) {
        case kStyleReplace:
            target->style = source->style;
            break;
        case kStyleAnd:
            // Clearing bit 1 of style 3: the source holds ~1, and 3 & ~1 leaves 2.
            target->style = Char(target->style & source->style);
            break;
        case kStyleOr:
            target->style = Char(target->style | source->style);
            break;
        default:
            break;
        }
    }
    if (source->vAlign != kNilVAlign) {
        target->vAlign = source->vAlign;
        set = true;
    }
    if (source->hAlign != NilI) {
        target->hAlign = source->hAlign;
        set = true;
    }
    if (source->lineSpacing != NilI) {
        target->lineSpacing = source->lineSpacing;
        set = true;
    }
    if (!source->color.IsNull()) {
        target->color = source->color;
        set = true;
    }
    return set;
}
