// The translations shipped in data/languages/: each is a language.txt a user
// copies beside the catalogue. The file's bytes, what the window does with
// it, and whether every caption fits its control in the window's font.

#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/Unit1.h"
#include "app/qt/ControlWidgets.h"
#include "app/qt/MainWindow.h"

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
    // Uses the same seven controls in the same order as CaptionsOf and Language::captions, so the
    // font test checks the very captions that the file test compares.
    return {&form.Button1, &form.Button3, &form.Panel1, &form.Panel2, &form.Panel3, &form.Panel4, &form.Panel5};
}

// The captions as Windows-1252 bytes, in the order of the file's lines.
struct Language {
    // An empty string marks BuiltIn: NameOf prints it as builtin, and StartedWithLanguage then
    // writes no language.txt, so the window keeps its own captions.
    const char* folder; // under data/languages/; empty: the built-in captions
    // These are the raw bytes that the file must hold and that the form must report, compared
    // without any conversion.
    std::array<std::string, 7> captions;
};

// BuiltIn stays out of Shipped because it has no file to read, so only the fit test uses it.
const Language BuiltIn = {"",
    {"Generate link", "Open link", "Version", "Field of view", "Catalog", "Alpha (H,M,S):",
        "Delta (+ or -, \xB0, ', \"):"}};

// Each folder name both names the test instance and finds data/languages/<folder>/language.txt.
// The German literal is split because a hex escape takes every hex digit after \x, so writing it
// as one piece would read the following ff as part of the \xF6 escape.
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
    // Only the first character is tested, so an empty folder name becomes builtin, which also
    // gives gtest a valid instance name.
    return *language.folder ? language.folder : "builtin";
}

// Lets gtest name the parameter in failure messages instead of dumping its caption bytes.
void PrintTo(const Language& language, std::ostream* out)
{
    *out << NameOf(language);
}

std::string ShippedFile(const Language& language)
{
    const std::string path = std::string(CELESTRIX_SOURCE_DIR) + "/data/languages/" + language.folder + "/language.txt";
    // The file is opened in binary so that CR LF line ends reach the comparison unchanged.
    // EXPECT_TRUE reports the path but does not stop the test, so a missing file gives empty bytes
    // and the test fails on content instead.
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::array<std::string, 7> CaptionsOf(const TForm1& form)
{
    // Listed in the order of the file's lines, so the array compares directly with
    // Language::captions.
    return {form.Button1.Caption(), form.Button3.Caption(), form.Panel1.Caption(), form.Panel2.Caption(),
        form.Panel3.Caption(), form.Panel4.Caption(), form.Panel5.Caption()};
}

// The window state started in a folder with a catalogue and, unless the
// built-in captions are wanted, the shipped language file.
class StartedWithLanguage {
public:
    // Members are built in declaration order before this body runs, so the folder exists when the
    // files are written. Create comes last because it reads both files.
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
        // For a button, the style gives the rectangle left for the text inside its bevel and
        // padding, computed from an option copied from the button itself.
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return widget->contentsRect();
}

QString CaptionShown(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    // Any widget that is not a push button is taken to be a QLabel here.
    return qobject_cast<const QLabel*>(widget)->text();
}

class ShippedLanguageFile : public ::testing::TestWithParam<Language> {};

TEST_P(ShippedLanguageFile, HoldsSevenWindows1252LinesEndingInCrLf)
{
    std::string expected;
    // Every caption is followed by CR LF, so the file must hold exactly seven lines, with nothing
    // before the first and nothing after the last.
    for (const auto& caption : GetParam().captions)
        expected += caption + "\r\n";
    EXPECT_EQ(ShippedFile(GetParam()), expected);
}

TEST_P(ShippedLanguageFile, RelabelsTheSevenControlsAndTheCatalogueStillLoads)
{
    StartedWithLanguage started(GetParam());
    EXPECT_TRUE(started.desktop.errorBoxes.empty());
    EXPECT_EQ(CaptionsOf(started.form), GetParam().captions);
    // Edit3 and Edit5 hold the first object's values, which shows the catalogue still loaded after
    // the language file.
    EXPECT_EQ(started.form.Edit3.Text(), "05");
    EXPECT_EQ(started.form.Edit5.Text(), "22");
}

// Only the shipped languages, since BuiltIn has no file to compare.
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
        // A wrong height or a fallback font would make the width check measure the wrong thing, so
        // either one ends the test for this language.
        ASSERT_EQ(widget->height(), control->Placement().Height) << name;
        ASSERT_TRUE(families.contains(QFontInfo(widget->font()).family()))
            << name << " is drawn in " << QFontInfo(widget->font()).family().toStdString()
            << ", none of the window's fonts is installed";

        const QRect area = CaptionArea(widget);
        // TextShowMnemonic keeps an & in a caption from being measured as a glyph.
        const QSize text = QFontMetrics(widget->font()).size(Qt::TextSingleLine | Qt::TextShowMnemonic,
            CaptionShown(widget));
        EXPECT_LE(text.width(), area.width()) << name << " \"" << CaptionShown(widget).toStdString() << "\"";
        EXPECT_LE(text.height(), area.height()) << name;
    }
}

// BuiltIn is checked alongside every shipped language, because the built-in captions must fit the
// same controls.
INSTANTIATE_TEST_SUITE_P(Languages, CaptionsInTheWindow,
    ::testing::Values(BuiltIn, Shipped[0], Shipped[1], Shipped[2]), TestNameOf);

}
