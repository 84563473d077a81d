#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/Unit1.h"
#include "app/qt/MainWindow.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

QString ShownText(const MainWindow& window, const TControl& control)
{
    QWidget* widget = window.Widget(control);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return "(no captioned widget)";
}

// The file's bytes are Windows-1252 text: E9 shows as "é", 80 as "€".
TEST(LanguageCaptions, TheWindowShowsTheFilesLinesAsWindows1252Text)
{
    TempFolder folder;
    folder.Write("m_ngc_ic.txt", SmallCatalogue);
    folder.Write("language.txt", "Cr\xE9" "er le lien\r\nOuvrir\r\n\x80 version\r\nChamp \xB0\r\nCatalogue\r\n"
                                 "\xC0lpha\r\n\xD0\xE9lta \x93\x94\r\n");
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();
    MainWindow window(form);
    const std::pair<const TControl*, const char*> shown[] = {
        {&form.Button1, "Cr\u00e9er le lien"},
        {&form.Button3, "Ouvrir"},
        {&form.Panel1, "\u20ac version"},
        {&form.Panel2, "Champ \u00b0"},
        {&form.Panel3, "Catalogue"},
        {&form.Panel4, "\u00c0lpha"},
        {&form.Panel5, "\u00d0\u00e9lta \u201c\u201d"},
    };
    for (const auto& [control, text] : shown)
        EXPECT_EQ(ShownText(window, *control), QString::fromUtf8(text)) << control->Name();
    EXPECT_TRUE(desktop.errorBoxes.empty());
}

}
