// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// Checks the catalogue the program ships, data/m_ngc_ic.txt, read through the
// program's own loader and lookup.

#include "catalogue/LineStore.h"
#include "catalogue/Lookup.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
// GCC 12 warns falsely inside <regex> when optimising (its bug 105562).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <string>
#include <utility>

namespace {

// Built from the source folder that the build defines, so the test reads the committed file.
const std::string ShippedCatalogue = std::string(CELESTRIX_SOURCE_DIR) + "/data/m_ngc_ic.txt";

// What tools/make_catalogue.py reports for the committed file.
constexpr int MessierLines = 110;
constexpr int NgcLines = 7839;
constexpr int IcLines = 5377;

class ShippedCatalogueTest : public testing::Test {
protected:
    // Loaded once for the whole suite; every test reads the same static store.
    static void SetUpTestSuite() { FileRead(store, ShippedCatalogue); }
    static LineStore store;
};
LineStore ShippedCatalogueTest::store;

struct SkyPosition {
    double raDegrees;
    double decDegrees;
};

// Fields 0–2 are the hours, minutes and seconds of right ascension, 3 is the sign and 4–6 the
// declination. Hours become degrees by ×15, so 05 34 31.94 gives 15 × 5.57554 ≈ 83.633°.
SkyPosition FromFields(const CoordinateFields& f)
{
    const double ra = 15.0 * (std::stod(f[0]) + std::stod(f[1]) / 60 + std::stod(f[2]) / 3600);
    const double dec = std::stod(f[4]) + std::stod(f[5]) / 60 + std::stod(f[6]) / 3600;
    // The sign applies to the whole declination, so a value with 0 degrees and some minutes keeps
    // its sign.
    return {ra, f[3] == "-" ? -dec : dec};
}

// The same conversion as FromFields, from numbers written in the test.
SkyPosition Published(double h, double m, double s, char sign, double d, double am, double as)
{
    const double dec = d + am / 60 + as / 3600;
    return {15.0 * (h + m / 60 + s / 3600), sign == '-' ? -dec : dec};
}

// Haversine formula, giving minutes of arc. Two points on one meridian 1/60° apart give h =
// sin²(dDec/2), so 2·asin(√h) is dDec and the result is 1.
double SeparationArcmin(SkyPosition a, SkyPosition b)
{
    constexpr double toRadians = std::numbers::pi / 180;
    const double dRa = (a.raDegrees - b.raDegrees) * toRadians;
    const double dDec = (a.decDegrees - b.decDegrees) * toRadians;
    const double h = std::pow(std::sin(dDec / 2), 2)
        + std::cos(a.decDegrees * toRadians) * std::cos(b.decDegrees * toRadians) * std::pow(std::sin(dRa / 2), 2);
    return 2 * std::asin(std::sqrt(h)) / toRadians * 60;
}

TEST_F(ShippedCatalogueTest, HasOneLinePerObjectInTheLayout)
{
    // A letter, a space and a number of up to four digits without a leading zero. Then come
    // two-digit fields with optional decimals on the seconds, the sign, and a note containing no
    // bar.
    const std::regex layout(R"([MNI] [1-9][0-9]{0,3}\|[0-9]{2}\|[0-9]{2}\|[0-9]{2}(\.[0-9]+)?\|[+-]\|)"
                            R"([0-9]{2}\|[0-9]{2}\|[0-9]{2}(\.[0-9]+)?\|[^|]*)");
    std::map<char, int> perLetter;
    std::set<std::pair<char, int>> seen;
    // One line per object, plus a final END line.
    ASSERT_EQ(store.LineCount, MessierLines + NgcLines + IcLines + 1);
    // Object lines run from index 1 to LineCount − 1; LineCount itself indexes the END line.
    for (int i = 1; i < store.LineCount; ++i) {
        const std::string line(store.Lines[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(std::regex_match(line, layout)) << "line " << i << ": " << line;
        // stoi reads the number after the letter and space and stops at the first bar.
        const std::pair<char, int> designation{line[0], std::stoi(line.substr(2))};
        // insert reports false for a designation already seen, which marks a duplicate.
        EXPECT_TRUE(seen.insert(designation).second) << "second line for " << line;
        ++perLetter[line[0]];
    }
    EXPECT_EQ(store.Lines[static_cast<std::size_t>(store.LineCount)], "END");
    EXPECT_EQ(perLetter['M'], MessierLines);
    EXPECT_EQ(perLetter['N'], NgcLines);
    EXPECT_EQ(perLetter['I'], IcLines);
    // Every Messier number from 1 to 110 must be present, not just 110 Messier lines.
    for (int m = 1; m <= MessierLines; ++m)
        EXPECT_TRUE(seen.contains({'M', m})) << "M " << m;
}

TEST_F(ShippedCatalogueTest, FindsWellKnownObjectsAtTheirPublishedPositions)
{
    struct Case {
        const char* choice;
        const char* number;
        SkyPosition published;  // J2000
        double toleranceArcmin;
    };
    const Case cases[] = {
        {"M", "1", Published(5, 34, 31.94, '+', 22, 0, 52.2), 1},
        {"M", "31", Published(0, 42, 44.3, '+', 41, 16, 9), 1},
        {"M", "40", Published(12, 22, 12.5, '+', 58, 4, 59), 1},
        {"M", "42", Published(5, 35, 17.3, '-', 5, 23, 28), 1},
        // The Pleiades span two degrees; published centres differ by more than a minute.
        {"M", "45", Published(3, 47, 24, '+', 24, 7, 0), 2},
        {"M", "102", Published(15, 6, 29.5, '+', 55, 45, 48), 1},  // NGC 5866
        {"NGC", "7000", Published(20, 59, 17.1, '+', 44, 31, 44), 1},
        {"IC", "434", Published(5, 41, 0, '-', 2, 27, 0), 1},
        {"IC", "5386", Published(0, 6, 28.4, '-', 3, 42, 58), 1},  // the same galaxy as NGC 7832
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " " + c.number);
        LookupState state;
        const auto fields = ScanForObject(store, state, c.choice, c.number);
        // NotFound is checked apart from the returned fields, so both ways of reporting a miss are
        // covered.
        ASSERT_FALSE(state.NotFound);
        ASSERT_TRUE(fields);
        // Distances are measured on the sky, so the cos(dec) factor and the 0/360° wrap in right
        // ascension do not inflate them.
        EXPECT_LT(SeparationArcmin(FromFields(*fields), c.published), c.toleranceArcmin);
    }
}

TEST_F(ShippedCatalogueTest, LeavesOutNonexistentObjectsAndComponents)
{
    const std::pair<const char*, const char*> absent[] = {
        {"NGC", "412"},   // nonexistent, though the source has a position
        {"IC", "1064"},   // nonexistent, no position
        {"NGC", "5194A"}, // lettered component
    };
    // A miss must return no fields and also set NotFound.
    for (const auto& [choice, number] : absent) {
        LookupState state;
        EXPECT_FALSE(ScanForObject(store, state, choice, number)) << choice << " " << number;
        EXPECT_TRUE(state.NotFound) << choice << " " << number;
    }
}

// The notes are read aloud and shown in the number box's tip: the type and
// the constellation in words, then the common names and the other name.
TEST_F(ShippedCatalogueTest, NotesReadAsWords)
{
    struct Case {
        const char* choice;
        const char* number;
        const char* note;
    };
    const Case cases[] = {
        {"M", "1", "Supernova remnant in Taurus: Crab Nebula. Also NGC 1952"},
        {"M", "45", "Open cluster in Taurus: Pleiades. Also Mel 22"},
        {"M", "40", "Double star in Ursa Major"},
        {"NGC", "7000", "HII region in Cygnus: North America Nebula"},
        {"NGC", "5904", "Globular cluster in Serpens Caput"},
        {"IC", "5386", "Galaxy in Pisces. Duplicate of NGC 7832"},
    };
    for (const auto& c : cases) {
        LookupState state;
        // The note is read from the lookup state that a successful scan left behind.
        ASSERT_TRUE(ScanForObject(store, state, c.choice, c.number)) << c.choice << " " << c.number;
        EXPECT_EQ(NoteOfFoundObject(state), c.note) << c.choice << " " << c.number;
    }

    // Every note starts with one of these type words. It may go on with " in" and a capitalised
    // constellation, then ": " or ". " and the rest.
    const std::regex spoken(R"((Star|Double star|Association of stars|Open cluster|Globular cluster|)"
                            R"(Star cluster with nebula|Galaxy|Galaxy pair|Galaxy triplet|Group of galaxies|)"
                            R"(Planetary nebula|HII region|Dark nebula|Emission nebula|Nebula|Reflection nebula|)"
                            R"(Supernova remnant|Nova|Object)( in [A-Z][^|:.]*)?([:.] [^|]*)?)");
    for (int i = 1; i < store.LineCount; ++i) {
        const std::string line(store.Lines[static_cast<std::size_t>(i)]);
        std::size_t bar = 0;
        // Eight bars end the designation and the seven coordinate fields, so bar ends just past
        // the last of them, where the note begins.
        for (int field = 0; field < 8; ++field)
            bar = line.find('|', bar) + 1;
        EXPECT_TRUE(std::regex_match(line.substr(bar), spoken)) << line;
    }
}

}
