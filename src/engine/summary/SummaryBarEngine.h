// Keeps the summary bars of one document in step with the bars below them.
#pragma once

class IEngineDocument;

class SummaryBarEngine {
public:
    explicit SummaryBarEngine(IEngineDocument* document) : mDocument(document) {}
    virtual ~SummaryBarEngine() = default;
    SummaryBarEngine(const SummaryBarEngine&) = delete;
    SummaryBarEngine& operator=(const SummaryBarEngine&) = delete;

    IEngineDocument* getDocument() const { return mDocument; }

private:
    IEngineDocument* mDocument;
};
