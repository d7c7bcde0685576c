// Keeps the summary bars of one document in step with the bars below them.
#pragma once

#include "core/cTypes.h"

class IEngineDocument;

class SummaryBarEngine {
public:
    explicit SummaryBarEngine(IEngineDocument* document) : mDocument(document) {}
    virtual ~SummaryBarEngine() = default;
    SummaryBarEngine(const SummaryBarEngine&) = delete;
    SummaryBarEngine& operator=(const SummaryBarEngine&) = delete;

    IEngineDocument* getDocument() const { return mDocument; }

    // A bar changed: its row joins the range of rows whose summaries are out of date.
    void handleModifiedBar(UInt bar, UInt field);

private:
    IEngineDocument* mDocument;
};
