// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// The captions on the real widgets: a language file's lines shown as
// Windows-1252 text; the translations shipped in data/languages/ (each a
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
#include "common/Cp1252.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The controls a language file relabels, in the order of its lines.
std::array<const TCaptionedControl*, 7> RelabelledControls(const TForm1& form)
{
    return {&form.Button1, &form.Button3, &form.Panel1, &form.Panel2, &form.Panel3, &form.Panel4, &form.Panel5};
}

struct Language {
    const char* folder; // under data/languages/; empty: the built-in captions
    Captions captions;
};

const Language BuiltIn = {"", BuiltInCaptions};

const Language Shipped[] = {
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

TEST_P(ShippedLanguageFile, HoldsSevenWindows1252LinesEndingInCrLf)
{
    std::string expected;
    for (const auto& caption : GetParam().captions)
        expected += caption + "\r\n";
    EXPECT_EQ(ShippedFile(GetParam()), expected);
}

TEST_P(ShippedLanguageFile, RelabelsTheSevenControlsAndTheCatalogueStillLoads)
{
    StartedWithLanguage started(GetParam());
    EXPECT_TRUE(started.desktop.errorBoxes.empty());
    EXPECT_EQ(CaptionsOf(started.form), GetParam().captions);
    EXPECT_EQ(started.form.Edit3.Text(), "05");
    EXPECT_EQ(started.form.Edit5.Text(), "22");
}

// A user who opens the translation in a Linux editor and saves it gets UTF-8.
TEST_P(ShippedLanguageFile, SavedAgainInUtf8RelabelsTheControlsTheSame)
{
    TempFolder folder;
    folder.Write("m_ngc_ic.txt", SmallCatalogue);
    folder.Write("language.txt", Cp1252ToUtf8(ShippedFile(GetParam())));
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();
    EXPECT_TRUE(desktop.errorBoxes.empty());
    EXPECT_EQ(CaptionsOf(form), GetParam().captions);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguageFile, ::testing::ValuesIn(Shipped), TestNameOf);

class CaptionsInTheWindow : public ::testing::TestWithParam<Language> {};

TEST_P(CaptionsInTheWindow, EachFitsItsTwentyOnePixelControlInTheWindowsFont)
{
    StartedWithLanguage started(GetParam());
    MainWindow window(started.form);
    const QStringList families = ControlFont().families();
    for (const TCaptionedControl* control : RelabelledControls(started.form)) {
        const std::string& name = control->Name();
        const QWidget* widget = window.Widget(*control);
        ASSERT_EQ(widget->height(), control->Placement().Height) << name;
        ASSERT_TRUE(families.contains(QFontInfo(widget->font()).family()))
            << name << " is drawn in " << QFontInfo(widget->font()).family().toStdString()
            << ", none of the window's fonts is installed";

        const QRect area = CaptionArea(widget);
        const QSize text = QFontMetrics(widget->font()).size(Qt::TextSingleLine | Qt::TextShowMnemonic,
            CaptionShown(widget));
        EXPECT_LE(text.width(), area.width()) << name << " \"" << CaptionShown(widget).toStdString() << "\"";
        EXPECT_LE(text.height(), area.height()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionsInTheWindow,
    ::testing::Values(BuiltIn, Shipped[0], Shipped[1], Shipped[2]), TestNameOf);

// The file's bytes are Windows-1252 text: E9 shows as "é", 80 as "€". The
// same text saved in UTF-8, as Linux editors save it, with or without a
// byte-order mark, shows the same.
TEST(LanguageCaptions, TheWindowShowsTheFilesLinesAsWindows1252OrUtf8Text)
{
    const std::string windows1252 = "Cr\xE9" "er le lien\r\nOuvrir\r\n\x80 version\r\nChamp \xB0\r\nCatalogue\r\n"
                                    "\xC0lpha\r\n\xD0\xE9lta \x93\x94\r\n";
    const std::pair<const char*, std::string> files[] = {
        {"Windows-1252", windows1252},
        {"UTF-8", Cp1252ToUtf8(windows1252)},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + Cp1252ToUtf8(windows1252)},
    };
    for (const auto& [encoding, bytes] : files) {
        SCOPED_TRACE(encoding);
        ExpectCaptionsShown(bytes);
    }
}

}
