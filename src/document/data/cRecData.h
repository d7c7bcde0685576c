// Display data of one row of a grid view: line height, page break, background and bottom line.
// The schedule and resource rows each keep one in their record-data field.
#pragma once

#include "core/color/cZOVColor.h"
#include "core/obj/cObj.h"

namespace ZOV {
class DrawingContext;
}

class cRecData : public cObj {
public:
    static constexpr Int kObjectType = 358;
    static constexpr Int kClassVersion = 2;

    explicit cRecData(Int lineHeight = 20);

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    // A copy of the fields, as the stream round trip of cObj::Clone leaves them; a class built
    // on this one still goes through the stream.
    cObj* Clone() const override;

    // Takes every setting of the other row data, its height included.
    void RecData_Copy_Settings(const cRecData& other);
    // Stores a new height and gives the former one through old when asked.
    virtual void RecData_Set_LineHth(Int height, Int* old);
    Int RecData_LineHth() const { return mLineHeight; }

    bool RecData_PageBreak() const { return mPageBreak; }
    void RecData_Set_PageBreak(bool on) { mPageBreak = on; }
    const cZOVColor& RecData_BackColor() const { return mBackColor; }
    void RecData_Set_BackColor(const cZOVColor& c) { mBackColor = c; }
    Int RecData_BackPattern() const { return mBackPattern; }
    void RecData_Set_BackPattern(Int p) { mBackPattern = p; }
    const cZOVColor& RecData_BotLineColor() const { return mBotLineColor; }
    void RecData_Set_BotLineColor(const cZOVColor& c) { mBotLineColor = c; }
    Int RecData_ValueC() const { return mValueC; }
    void RecData_Set_ValueC(Int v) { mValueC = v; }
    // Hundredths of a point; NilI for no width.
    Int RecData_BotLineWidth() const { return mBotLineWidth; }
    void RecData_Set_BotLineWidth(Int w) { mBotLineWidth = w; }
    // The two display modes: 1 the standard drawing; 2, 3 or 4 parts of the row drawn from the
    // row's own background and bottom-line settings.
    Int RecData_BackMode() const { return mBackMode; }
    void RecData_Set_BackMode(Int m) { mBackMode = m; }
    Int RecData_LineMode() const { return mLineMode; }
    void RecData_Set_LineMode(Int m) { mLineMode = m; }
    bool RecData_FlagF() const { return mFlagF; }
    void RecData_Set_FlagF(bool on) { mFlagF = on; }
    // Sets the bottom-line colour (unless null) and width (unless NilI) on the context; true
    // when either was set.
    bool RecData_Set_BotLinePen(ZOV::DrawingContext& context) const;
    // Whether the row is drawn from its own data (a display mode of 2 or 4).
    bool RecData_Drawn_From_Data() const;

protected:
    // What a read leaves other than the stored fields of a copy: the class's version, and the
    // colours' null flags (not stored) as a new object has them.
    void RecData_Set_As_Read();
    // The stored form's bytes after the object header, and their reading from the loaded block.
    static constexpr Long kStoredBytes = 34;
    void RecData_Get_Loaded(cRWBfLoaded& in);

private:
    // Ordered by size, so that no padding lies between them: a document holds one of these for
    // every activity row, and the activity's data (cActData) takes up where these end.
    Int mVersion = kClassVersion;
    Int mLineHeight;
    Int mBackPattern = 1;
    Int mValueC = 0;
    Int mBotLineWidth = 25;
    Int mBackMode = 1;
    Int mLineMode = 1;
    bool mPageBreak = false;
    bool mFlagF = false;
    cZOVColor mBackColor = cZOVColor::white;
    cZOVColor mBotLineColor = cZOVColor::red;
};
