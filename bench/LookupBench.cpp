// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// One scan of the store for an object, beside a memchr walk over the same bytes that finds the same line.
#include "BenchCatalogue.h"
#include "Baselines.h"
#include "TempFolder.h"
#include "catalogue/Lookup.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

// Holds one catalogue file read two ways: into the LineStore that ScanForObject walks, and as raw
// bytes for the ScanForLine baseline over the same text.
struct Catalogue {
    LineStore store;
    std::string bytes;
};

// Caches one Catalogue per path in a function-local map, so each file is read once per run, on its
// first benchmark, and never inside a timed loop.
const Catalogue& Loaded(const std::filesystem::path& path)
{
    static std::map<std::filesystem::path, std::unique_ptr<Catalogue>> loaded;
    // operator[] inserts an empty pointer for a new path, which the null test below turns into a
    // fresh load.
    auto& catalogue = loaded[path];
    if (!catalogue) {
        catalogue = std::make_unique<Catalogue>();
        FileRead(catalogue->store, path.string());
        catalogue->bytes = ReadBytes(path);
    }
    return *catalogue;
}

std::filesystem::path ShippedCatalogueFile()
{
    return std::filesystem::path(CELESTRIX_SOURCE_DIR) / "data" / CatalogueFileName;
}

// The file is given as a function, so its path is only worked out when a benchmark runs. Only
// choice's first character reaches the line prefix, just as ScanForObject uses it: IC5386Shipped
// looks for "I 5386|".
struct Query {
    std::filesystem::path (*file)();
    const char* choice;
    const char* number;

    // How the object's line starts: its letter, the separator, the number, a bar.
    std::string LinePrefix() const { return std::string(1, choice[0]) + " " + number + "|"; }
};

std::filesystem::path Generated()
{
    return GeneratedCatalogueFile();
}

const Query LastLine20000{Generated, LastObjectChoice, LastObjectNumber};
// MissingNumber makes both scans walk to the end of the file without a match.
const Query NotFound20000{Generated, LastObjectChoice, MissingNumber};
const Query M1Shipped{ShippedCatalogueFile, "M", "1"};
const Query IC5386Shipped{ShippedCatalogueFile, "IC", "5386"};

void Lookup_ScanForObject(benchmark::State& state, const Query& query)
{
    const Catalogue& catalogue = Loaded(query.file());
    LookupState scan;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScanForObject(catalogue.store, scan, query.choice, query.number));
        benchmark::ClobberMemory();
    }
    const int expected = ScanForLine(catalogue.bytes, query.LinePrefix());
    if (scan.NotFound != (expected == 0) || (expected != 0 && scan.LineIndex != expected + 1))
        state.SkipWithError("the lookup and the scan disagree");
}

// The prefix is built before the loop, so only the byte search is timed.
void Lookup_Scan(benchmark::State& state, const Query& query)
{
    const Catalogue& catalogue = Loaded(query.file());
    const std::string_view bytes = catalogue.bytes;
    const std::string prefix = query.LinePrefix();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanForLine(bytes, prefix));
}

// Each query is registered for both functions, so the two timings sit side by side.
BENCHMARK_CAPTURE(Lookup_ScanForObject, last_line_20000, LastLine20000);
BENCHMARK_CAPTURE(Lookup_Scan, last_line_20000, LastLine20000);
BENCHMARK_CAPTURE(Lookup_ScanForObject, not_found_20000, NotFound20000);
BENCHMARK_CAPTURE(Lookup_Scan, not_found_20000, NotFound20000);
BENCHMARK_CAPTURE(Lookup_ScanForObject, M1_shipped, M1Shipped);
BENCHMARK_CAPTURE(Lookup_Scan, M1_shipped, M1Shipped);
BENCHMARK_CAPTURE(Lookup_ScanForObject, IC5386_shipped, IC5386Shipped);
BENCHMARK_CAPTURE(Lookup_Scan, IC5386_shipped, IC5386Shipped);

}
