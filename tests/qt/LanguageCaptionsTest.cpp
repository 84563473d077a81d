// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// The captions on the real widgets: a language file's lines shown in the
// program's code page; the translations shipped in data/languages/ (each a
// language.txt a user copies beside the catalogue), their bytes and what the
// window does with them; and whether every caption, the built-in ones
// included, fits its control in the window's font.

#include "Captions.h"
#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/Unit1.h"
#include "app/qt/ControlWidgets.h"
#include "app/qt/MainWindow.h"
#include "common/CodePage.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// These tests run in a Western locale, whose code page is Windows-1252,
// whatever locale the tests are started in (the code page is chosen at first
// use, after this). The window in the other code pages is tested on the real
// program, under their locales.
[[maybe_unused]] const bool WesternLocale = setenv("LC_ALL", "C.UTF-8", 1) == 0;

struct Language {
    const char* folder; // under data/languages/; empty: the built-in captions
    Captions captions; // UTF-8
};

Captions InUtf8(const Captions& western)
{
    const auto codePage = MakeCodePage(1252);
    Captions captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = codePage->ToUtf8(western[i]);
    return captions;
}

const Language BuiltIn = {"", InUtf8(BuiltInCaptions)};

const Language Shipped[] = {
    {"de",
        {"Link erzeugen", "Link \u00f6ffnen", "Version", "Bildfeld", "Katalog", "Alpha (h,m,s):",
            "Delta (+ oder -, \u00b0, ', \"):"}},
    {"fr",
        {"G\u00e9n\u00e9rer le lien", "Ouvrir le lien", "Version", "Champ de vue", "Catalogue", "Alpha (h,m,s) :",
            "Delta (+ ou -, \u00b0, ', \") :"}},
    {"es",
        {"Generar enlace", "Abrir enlace", "Versi\u00f3n", "Campo visual", "Cat\u00e1logo", "Alfa (h,m,s):",
            "Delta (+ o -, \u00b0, ', \"):"}},
    {"pl",
        {"Generuj \u0142\u0105cze", "Otw\u00f3rz \u0142\u0105cze", "Wersja", "Pole widzenia", "Katalog",
            "Rekt. (h, m, s):", "Dekl. (+ lub -, \u00b0, ', \"):"}},
    {"cs",
        {"Vytvo\u0159it odkaz", "Otev\u0159\u00edt odkaz", "Verze", "Zorn\u00e9 pole", "Katalog",
            "Rekt. (h, m, s):", "Dekl. (+ nebo -, \u00b0, ', \"):"}},
    {"ru",
        {"\u0421\u043e\u0437\u0434\u0430\u0442\u044c \u0441\u0441\u044b\u043b\u043a\u0443",
            "\u041e\u0442\u043a\u0440\u044b\u0442\u044c \u0441\u0441\u044b\u043b\u043a\u0443",
            "\u0412\u0435\u0440\u0441\u0438\u044f", "\u041f\u043e\u043b\u0435 \u0437\u0440\u0435\u043d\u0438\u044f",
            "\u041a\u0430\u0442\u0430\u043b\u043e\u0433",
            "\u041f\u0440. \u0432\u043e\u0441\u0445. (\u0447, \u043c, \u0441):",
            "\u0421\u043a\u043b. (+ \u0438\u043b\u0438 -, \u00b0, ', \"):"}},
    {"it",
        {"Genera link", "Apri link", "Versione", "Campo visivo", "Catalogo", "AR (h, m, s):",
            "Dec. (+ o -, \u00b0, ', \"):"}},
    {"nl",
        {"Link maken", "Link openen", "Versie", "Beeldveld", "Catalogus", "RK (u, m, s):",
            "Dec. (+ of -, \u00b0, ', \"):"}},
    {"pt",
        {"Gerar link", "Abrir link", "Vers\u00e3o", "Campo de vis\u00e3o", "Cat\u00e1logo", "AR (h, m, s):",
            "Dec. (+ ou -, \u00b0, ', \"):"}},
};

// The captions as the window holds them in Windows-1252: a letter it lacks is
// "?".
Captions InWindows1252(const Language& language)
{
    const auto western = MakeCodePage(1252);
    Captions captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = western->FromUtf8(language.captions[i]);
    return captions;
}

const char* NameOf(const Language& language)
{
    return *language.folder ? language.folder : "builtin";
}

void PrintTo(const Language& language, std::ostream* out)
{
    *out << NameOf(language);
}

std::string ShippedFile(const Language& language)
{
    const std::string path = std::string(CELESTRIX_SOURCE_DIR) + "/data/languages/" + language.folder + "/language.txt";
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The window state started in a folder with a catalogue and, unless the
// built-in captions are wanted, the shipped language file.
class StartedWithLanguage {
public:
    explicit StartedWithLanguage(const Language& language)
    {
        folder.Write("m_ngc_ic.txt", SmallCatalogue);
        if (*language.folder)
            folder.Write("language.txt", ShippedFile(language));
        form.Create();
    }

    TempFolder folder;
    RecordingDesktop desktop;
    TForm1 form{desktop, "celestrix"};
};

std::string TestNameOf(const ::testing::TestParamInfo<Language>& info)
{
    return NameOf(info.param);
}

// Where a widget draws its caption, and the caption as shown.
QRect CaptionArea(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return widget->contentsRect();
}

QString CaptionShown(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return "(no captioned widget)";
}

void ExpectCaptionsShown(const std::string& fileBytes)
{
    TempFolder folder;
    folder.Write("m_ngc_ic.txt", SmallCatalogue);
    folder.Write("language.txt", fileBytes);
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();
    MainWindow window(form);
    const std::array<const char*, 7> shown = {"Cr\u00e9er le lien", "Ouvrir", "\u20ac version", "Champ \u00b0",
        "Catalogue", "\u00c0lpha", "\u00d0\u00e9lta \u201c\u201d"};
    const auto relabelled = RelabelledControls(form);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(CaptionShown(window.Widget(*relabelled[i])), QString::fromUtf8(shown[i]))
            << relabelled[i]->Name();
    EXPECT_TRUE(desktop.errorBoxes.empty());
}

class ShippedLanguageFile : public ::testing::TestWithParam<Language> {};

// UTF-8 without a byte-order mark, as Linux editors save it; the zip for
// Windows adds the mark.
TEST_P(ShippedLanguageFile, HoldsSevenUtf8LinesEndingInCrLf)
{
    std::string expected;
    for (const std::string& caption : GetParam().captions)
        expected += caption + "\r\n";
    EXPECT_EQ(ShippedFile(GetParam()), expected);
}

// In a Western locale the German, French and Spanish captions read as they
// always have; the other languages' letters that Windows-1252 lacks are "?".
TEST_P(ShippedLanguageFile, RelabelsTheSevenControlsAndTheCatalogueStillLoads)
{
    StartedWithLanguage started(GetParam());
    EXPECT_TRUE(started.desktop.errorBoxes.empty());
    EXPECT_EQ(CaptionsOf(started.form), InWindows1252(GetParam()));
    EXPECT_EQ(started.form.Edit3.Text(), "05");
    EXPECT_EQ(started.form.Edit5.Text(), "22");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguageFile, ::testing::ValuesIn(Shipped), TestNameOf);

TEST(ShippedLanguageFiles, ReadInAWesternLocaleAsTheyAlwaysHave)
{
    const std::pair<const char*, Captions> before[] = {
        {"de",
            {"Link erzeugen", "Link \xF6" "ffnen", "Version", "Bildfeld", "Katalog", "Alpha (h,m,s):",
                "Delta (+ oder -, \xB0, ', \"):"}},
        {"fr",
            {"G\xE9n\xE9rer le lien", "Ouvrir le lien", "Version", "Champ de vue", "Catalogue", "Alpha (h,m,s) :",
                "Delta (+ ou -, \xB0, ', \") :"}},
        {"es",
            {"Generar enlace", "Abrir enlace", "Versi\xF3n", "Campo visual", "Cat\xE1logo", "Alfa (h,m,s):",
                "Delta (+ o -, \xB0, ', \"):"}},
    };
    for (const auto& [folder, captions] : before) {
        SCOPED_TRACE(folder);
        StartedWithLanguage started(Language{folder, {}});
        EXPECT_EQ(CaptionsOf(started.form), captions);
        // Saved again in Windows-1252, as a Windows editor saves it.
        TempFolder again;
        again.Write("m_ngc_ic.txt", SmallCatalogue);
        again.Write("language.txt", MakeCodePage(1252)->FromUtf8(ShippedFile(Language{folder, {}})));
        RecordingDesktop desktop;
        TForm1 form(desktop, "celestrix");
        form.Create();
        EXPECT_EQ(CaptionsOf(form), captions);
    }
}

class CaptionsInTheWindow : public ::testing::TestWithParam<Language> {};

// Each caption is measured as its language's locale shows it: in the widget's
// own font and area, whatever code page these tests run in.
TEST_P(CaptionsInTheWindow, EachFitsItsTwentyOnePixelControlInTheWindowsFont)
{
    StartedWithLanguage started(GetParam());
    MainWindow window(started.form);
    const QStringList families = ControlFont().families();
    const auto relabelled = RelabelledControls(started.form);
    for (std::size_t i = 0; i < relabelled.size(); ++i) {
        const std::string& name = relabelled[i]->Name();
        const QWidget* widget = window.Widget(*relabelled[i]);
        ASSERT_EQ(widget->height(), relabelled[i]->Placement().Height) << name;
        ASSERT_TRUE(families.contains(QFontInfo(widget->font()).family()))
            << name << " is drawn in " << QFontInfo(widget->font()).family().toStdString()
            << ", none of the window's fonts is installed";

        const QString caption = QString::fromUtf8(GetParam().captions[i]);
        const QRect area = CaptionArea(widget);
        const QSize text = QFontMetrics(widget->font()).size(Qt::TextSingleLine | Qt::TextShowMnemonic, caption);
        EXPECT_LE(text.width(), area.width()) << name << " \"" << caption.toStdString() << "\"";
        EXPECT_LE(text.height(), area.height()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionsInTheWindow,
    ::testing::Values(BuiltIn, Shipped[0], Shipped[1], Shipped[2], Shipped[3], Shipped[4], Shipped[5], Shipped[6],
        Shipped[7], Shipped[8]),
    TestNameOf);

// The file's bytes are Windows-1252 text: E9 shows as "\u00e9", 80 as
// "\u20ac". The same text saved in UTF-8, as Linux editors save it, with or
// without a byte-order mark, shows the same.
TEST(LanguageCaptions, TheWindowShowsTheFilesLinesAsWindows1252OrUtf8Text)
{
    const std::string windows1252 = "Cr\xE9" "er le lien\r\nOuvrir\r\n\x80 version\r\nChamp \xB0\r\nCatalogue\r\n"
                                    "\xC0lpha\r\n\xD0\xE9lta \x93\x94\r\n";
    const std::string utf8 = MakeCodePage(1252)->ToUtf8(windows1252);
    const std::pair<const char*, std::string> files[] = {
        {"Windows-1252", windows1252},
        {"UTF-8", utf8},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
    };
    for (const auto& [encoding, bytes] : files) {
        SCOPED_TRACE(encoding);
        ExpectCaptionsShown(bytes);
    }
}

}
