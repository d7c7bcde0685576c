// The files the package benchmarks write: a private folder for a run, and a document's file
// package at a path.
#pragma once

#include <string>

#include "core/obj/RetainPointer.h"
#include "package/cVPlnDBFilePkg.h"

// A private folder under $TMPDIR (or /tmp) named after prefix, removed with everything in it when
// the run ends; /tmp itself when none could be made.
struct BenchFolder {
    std::string path;
    bool own = false;
    explicit BenchFolder(const char* prefix);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
};

ZOV::RetainPointer<cVPlnDBFilePkg> PackageOf(const std::string& path);
