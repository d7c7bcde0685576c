// How the work of an assignment is spread over its working time: total work, percent effort
// and a table of pieces in duration minutes, shaped by one of nine contour strategies.
#pragma once

#include <memory>
#include <vector>

#include "core/cTypes.h"
#include "engine/work/WorkRange.h"

class cRWBf;
class cStr;
class WorkContour;

enum WORK_CONTOUR : Long {
    kFlatContour = 1,
    kBackLoadContour = 2,
    kFrontLoadContour = 3,
    kDoublePeakContour = 4,
    kEarlyPeakContour = 5,
    kLatePeakContour = 6,
    kTurtleContour = 7,
    kBellContour = 8,
    kCustomContour = 9,
};

using WorkRangeTable = std::vector<WorkRange>;

// A contour shape; holds no data, one object per contour.
class IWorkContour {
public:
    virtual ~IWorkContour() = default;
    virtual WORK_CONTOUR getWorkContourType() const = 0;
    virtual void buildContourTable(const WorkContour& contour, WorkRangeTable& table) = 0;
    virtual void percentEffortChanged(const WorkContour& contour, Double oldEffort,
                                      WorkRangeTable& table) = 0;
    virtual void percentEffortChanged(const WorkContour& contour, Double start, Double finish, Double effort,
                                      WorkRangeTable& table) = 0;
    virtual void workChanged(const WorkContour& contour, Double oldWork, WorkRangeTable& table) = 0;
    virtual Double calculateWorkMinutesForDurationMinutes(const WorkContour& contour,
                                                          Double duration) const = 0;
};

#define VANTREL_WORK_CONTOUR_CLASS(Name)                                                                     \
    class Name : public IWorkContour {                                                                       \
    public:                                                                                                  \
        WORK_CONTOUR getWorkContourType() const override;                                                    \
        void buildContourTable(const WorkContour& contour, WorkRangeTable& table) override;                  \
        void percentEffortChanged(const WorkContour& contour, Double oldEffort,                              \
                                  WorkRangeTable& table) override;                                           \
        void percentEffortChanged(const WorkContour& contour, Double start, Double finish, Double effort,    \
                                  WorkRangeTable& table) override;                                           \
        void workChanged(const WorkContour& contour, Double oldWork, WorkRangeTable& table) override;        \
        Double calculateWorkMinutesForDurationMinutes(const WorkContour& contour,                            \
                                                      Double duration) const override;                       \
    };

VANTREL_WORK_CONTOUR_CLASS(FlatWorkContour)
VANTREL_WORK_CONTOUR_CLASS(BackLoadWorkContour)
VANTREL_WORK_CONTOUR_CLASS(FrontLoadWorkContour)
VANTREL_WORK_CONTOUR_CLASS(DoublePeakWorkContour)
VANTREL_WORK_CONTOUR_CLASS(EarlyPeakWorkContour)
VANTREL_WORK_CONTOUR_CLASS(LateWorkContour)
VANTREL_WORK_CONTOUR_CLASS(TurtleWorkContour)
VANTREL_WORK_CONTOUR_CLASS(BellWorkContour)
VANTREL_WORK_CONTOUR_CLASS(CustomWorkContour)

#undef VANTREL_WORK_CONTOUR_CLASS

class ContourFactory {
public:
    // Types 1 to 9; any other value gives the flat shape.
    static std::unique_ptr<IWorkContour> Create(Long type);
};

class WorkContour {
public:
    static constexpr Int kVersion = 2;

    // Flat, work 0, effort 1.0, table [0, 0] at 1.0.
    WorkContour();
    // Copies work, effort and table; the shape is a new object of the same type.
    WorkContour(const WorkContour& other);
    WorkContour& operator=(const WorkContour& other);
    virtual ~WorkContour();

    Double getWorkMinutes() const { return mWorkMinutes; }
    Double getPercentEffort() const { return mPercentEffort; }
    const WorkRangeTable& getWorkContourTable() const { return mTable; }
    WORK_CONTOUR getWorkContourType() const { return mShape->getWorkContourType(); }

    void setWorkMinutes(Double work);
    void setPercentEffort(Double effort);
    // Sets the effort over one span of duration minutes; the contour becomes custom.
    void setPercentEffort(Double start, Double finish, Double effort);
    void setWorkContourType(Long type);

    // Sum of the durations of the pieces that carry work.
    Double getDurationMinutes() const;
    Double calculateWorkMinutes(Double a, Double b) const;
    // The work done above effort p (p = 1.0: overtime).
    Double calculateWorkMinutesAbovePercentEffort(Double p) const;
    Double calculateWorkMinutesForDurationMinutes(Double duration) const;

    // Refuses (RWBf_Err_BadCount, also the stream's error) a table that isLayable refuses.
    Int read(cRWBf* stream);
    Int write(cRWBf* stream) const;
    // Whether a calendar can lay the pieces: each finite, of non-negative length, starting no
    // earlier than the one before finishes, and within 100 years of duration minute 0.
    static bool isLayable(const WorkRangeTable& table);

    static void getWorkContourString(Long type, cStr& name);
    static void getWorkContourShortString(Long type, cStr& name);

private:
    WorkRangeTable mTable;
    Double mWorkMinutes = 0.0;
    Double mPercentEffort = 1.0;
    std::unique_ptr<IWorkContour> mShape;
};
