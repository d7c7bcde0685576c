// The scheduling pass of one document: early and late dates, floats and the entering of results.
#pragma once

class IEngineDocument;

class ScheduleEngine {
public:
    explicit ScheduleEngine(IEngineDocument* document) : mDocument(document) {}
    virtual ~ScheduleEngine() = default;
    ScheduleEngine(const ScheduleEngine&) = delete;
    ScheduleEngine& operator=(const ScheduleEngine&) = delete;

    IEngineDocument* getDocument() const { return mDocument; }

private:
    IEngineDocument* mDocument;
};
