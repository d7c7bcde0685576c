// What a drag operation shows in the floating tracking panel: its name and a list of titled
// values. The bar-drag tracking of the schedule view makes one per operation; the panel owns it.
#pragma once

class cStr;

class TrackWindowDataSource {
public:
    virtual ~TrackWindowDataSource() = default;
    virtual int elementCount() const = 0;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual void operationName(cStr& out) const = 0;
    virtual void titleForElement(int i, cStr& out) const = 0;
    virtual void valueForElement(int i, cStr& out) const = 0;
};
