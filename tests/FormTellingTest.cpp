// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/Unit1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Checks what the form announces through its OnTell callback, and when. Lookups are told after a
// pause, a written link is told at once, and a failed write appears only as an error box. Told
// pairs the text with TellWhen so that gtest can compare vectors and print mismatches through
// PrintTo. The fixture installs OnTell after Create, so the start's own lookup is not recorded.
// LookupResultText, which builds the lookup texts, is tested directly at the end.
struct Told {
    std::string text;
    TellWhen when;
    bool operator==(const Told&) const = default;
};

// gtest finds this overload by argument lookup and uses it to print a readable Told in failure
// messages.
void PrintTo(const Told& told, std::ostream* out)
{
    *out << '"' << told.text << (told.when == TellWhen::AtOnce ? "\" at once" : "\" after a pause");
}

// Texts expected for SmallCatalogue entries: the catalogue's note, then the coordinates as Edit3
// through Edit9 show them.
const std::string M1Told = "SNR Tau Crab Nebula. Right ascension 05h 34m 31.97s, declination +22\xB0 00' 52.1\".";
const std::string N7000Told = "HII Cyg North America Nebula. Right ascension 20h 59m 17.1s, declination +44\xB0 31' 44\".";
const std::string NotFoundTold = "Not in the catalogue.";
const std::string LinkTold = "Link written to link.url.";

class Telling : public ::testing::Test {
protected:
    Telling()
    {
        folder.Write("m_ngc_ic.txt", SmallCatalogue);
        form.Create();
        // Installed after Create, so only actions taken inside a test are recorded.
        form.OnTell = [this](const std::string& text, TellWhen when) { told.push_back({text, when}); };
    }

    TempFolder folder;
    RecordingDesktop desktop;
    TForm1 form{desktop, "celestrix"};
    std::vector<Told> told;
};

// Each action that runs a lookup tells its result after the pause; the link
// is told at once, its own lookup not again; actions that look nothing up
// tell nothing.
TEST_F(Telling, EachActionTellsWhatItDid)
{
    using Action = std::function<void(TForm1&)>;
    struct Case {
        const char* name;
        Action before;
        Action action;
        std::vector<Told> told;
    };
    const Case cases[] = {
        {"number found", {}, [](TForm1& f) { f.Edit8.UserEdit("12"); },
            {{"GCl Oph. Right ascension 16h 47m 14.5s, declination -01\xB0 56' 52\".", TellWhen::AfterPause}}},
        {"number not found", {}, [](TForm1& f) { f.Edit8.UserEdit("2"); }, {{NotFoundTold, TellWhen::AfterPause}}},
        {"every typed character is a lookup", {},
            [](TForm1& f) {
                for (const char* typed : {"7", "70", "700", "7000"})
                    f.Edit8.UserEdit(typed);
            },
            {{NotFoundTold, TellWhen::AfterPause}, {NotFoundTold, TellWhen::AfterPause},
                {NotFoundTold, TellWhen::AfterPause}, {NotFoundTold, TellWhen::AfterPause}}},
        {"catalogue list closed",
            [](TForm1& f) {
                f.Edit8.UserEdit("7000");
                f.ComboBox1.UserSelect(1);
            },
            [](TForm1& f) { f.ComboBox1.UserCloseUp(); }, {{N7000Told, TellWhen::AfterPause}}},
        {"catalogue chosen with the list closed", {}, [](TForm1& f) { f.ComboBox1.UserSelect(1); }, {}},
        {"back to catalogue mode", [](TForm1& f) { f.CheckBox1.UserSetChecked(false); },
            [](TForm1& f) { f.CheckBox1.UserSetChecked(true); }, {{M1Told, TellWhen::AfterPause}}},
        {"manual mode looks nothing up", {}, [](TForm1& f) { f.CheckBox1.UserSetChecked(false); }, {}},
        {"generate link in catalogue mode", {}, [](TForm1& f) { f.Button1.Click(); }, {{LinkTold, TellWhen::AtOnce}}},
        {"generate link in manual mode", [](TForm1& f) { f.CheckBox1.UserSetChecked(false); },
            [](TForm1& f) { f.Button1.Click(); }, {{LinkTold, TellWhen::AtOnce}}},
        {"generate link for a number not found", [](TForm1& f) { f.Edit8.UserEdit("2"); },
            [](TForm1& f) { f.Button1.Click(); }, {{LinkTold, TellWhen::AtOnce}}},
        {"other lists", {},
            [](TForm1& f) {
                f.ComboBox3.UserSelect(2);
                f.ComboBox4.UserSelect(1);
            },
            {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        caseFolder.Write("m_ngc_ic.txt", SmallCatalogue);
        // Each case gets its own folder and form so that no state carries over. They all share the
        // fixture's desktop, so the final check covers every case.
        TForm1 caseForm{desktop, "celestrix"};
        caseForm.Create();
        // The setup step runs before OnTell is set, so anything it tells is not part of the
        // expected list.
        if (c.before)
            c.before(caseForm);
        std::vector<Told> caseTold;
        caseForm.OnTell = [&](const std::string& text, TellWhen when) { caseTold.push_back({text, when}); };
        c.action(caseForm);
        // An empty expected list means the action must tell nothing at all.
        EXPECT_EQ(caseTold, c.told);
    }
    EXPECT_TRUE(desktop.errorBoxes.empty());
}

TEST_F(Telling, AFailedLinkIsReportedNotTold)
{
    // A folder in link.url's place makes the write fail.
    std::filesystem::create_directory(folder.Path() / "link.url");
    form.Button1.Click();
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(desktop.errorBoxes.size(), 1u);
}

TEST_F(Telling, NumberBoxTipShowsTheLastLookupsResult)
{
    // The hint is set by the start's lookup even though nothing was being recorded then.
    EXPECT_EQ(form.Edit8.Hint(), M1Told) << "the start's lookup";
    form.Edit8.UserEdit("2");
    EXPECT_EQ(form.Edit8.Hint(), NotFoundTold);
    form.ComboBox1.UserSelect(1);
    form.Edit8.UserEdit("7000");
    EXPECT_EQ(form.Edit8.Hint(), N7000Told);
    form.Edit8.UserEdit("224");
    EXPECT_EQ(form.Edit8.Hint(), "G And Andromeda Galaxy. Right ascension 00h 42m 44.3s, declination +41\xB0 16' 09\".");
}

TEST(LookupResultText, JoinsTheNoteAndTheCoordinates)
{
    // Fields in order: hours, minutes, seconds, sign, degrees, arcminutes, arcseconds.
    const CoordinateFields fields{{"05", "34", "31.97", "+", "22", "00", "52.1"}};
    const std::string coordinates = "Right ascension 05h 34m 31.97s, declination +22\xB0 00' 52.1\".";
    const std::pair<const char*, std::string> cases[] = {
        {"SNR Tau Crab Nebula", "SNR Tau Crab Nebula. " + coordinates},
        {"Supernova remnant in Taurus: Crab Nebula.", "Supernova remnant in Taurus: Crab Nebula. " + coordinates},
        {"", coordinates},
    };
    // A note is joined to the coordinates by a blank. A note that already ends in a full stop gets
    // no second one, and an empty note leaves the coordinates alone.
    for (const auto& [note, text] : cases)
        EXPECT_EQ(LookupResultText(fields, note), text) << note;
    // With no fields, the text is the not-found sentence and the note is ignored.
    EXPECT_EQ(LookupResultText(std::nullopt, "a note"), NotFoundTold);
}

}
