// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// Any bytes as language.txt: the window starts with the captions its first
// seven lines give (converted from UTF-8 when the file is UTF-8), still loads
// the catalogue, and changes neither file.

#include "FuzzSupport.h"
#include "RecordingDesktop.h"
#include "app/Unit1.h"
#include "common/CodePage.h"

#include <array>
#include <cstdint>

namespace {
constexpr std::size_t ReadBufferSize = 64 * 1024;
const std::string Catalogue = "M 1|05|34|31.97|+|22|00|52.1|\r\nEND\r\n";

// A first byte of C0 hex or above puts the rest of the input right before or
// across the end of the reader's first buffer, behind a long first caption.
std::string FileBytes(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    std::string bytes;
    if (data[0] >= 0xC0)
        bytes.assign(ReadBufferSize - (data[0] - 0xC0u), 'w');
    bytes.append(reinterpret_cast<const char*>(data) + 1, size - 1);
    return bytes;
}

// Whether text is UTF-8: each sequence, taken by its lead byte's bit pattern,
// must encode a Unicode scalar value in its shortest form.
bool IsUtf8(std::string_view text)
{
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
            : (lead & 0xF8) == 0xF0                                   ? 4
                                                                       : 0;
        if (length == 0 || i + length > text.size())
            return false;
        char32_t cp = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < Smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// The seven caption lines as the window should hold them: the file is UTF-8
// when its first line starts with a byte-order mark (dropped), or when all
// its lines are UTF-8 and one holds a byte beyond ASCII.
std::vector<std::string> ExpectedCaptionLines(std::string_view bytes)
{
    std::vector<std::string> lines = fuzz::ExpectedLines(bytes);
    const bool marked = !lines.empty() && lines.front().starts_with("\xEF\xBB\xBF");
    bool utf8 = true;
    bool beyondAscii = false;
    for (const auto& line : lines) {
        utf8 = utf8 && IsUtf8(line);
        for (char c : line)
            beyondAscii = beyondAscii || static_cast<unsigned char>(c) >= 0x80;
    }
    lines.resize(7);
    if (marked)
        lines.front().erase(0, 3);
    if (marked || (utf8 && beyondAscii)) {
        for (auto& line : lines)
            line = ActiveCodePage().FromUtf8(line);
    }
    return lines;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WorkingFolder().Write("m_ngc_ic.txt", Catalogue);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = FileBytes(data, size);
    fuzz::WorkingFolder().Write("language.txt", bytes);
    const std::vector<std::string> lines = ExpectedCaptionLines(bytes);

    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();

    fuzz::Check(desktop.errorBoxes.empty(), "a readable language file is reported as an error");
    const std::array<const TCaptionedControl*, 7> relabelled = {
        &form.Button1, &form.Button3, &form.Panel1, &form.Panel2, &form.Panel3, &form.Panel4, &form.Panel5};
    for (std::size_t i = 0; i < relabelled.size(); ++i)
        fuzz::Check(relabelled[i]->Caption() == fuzz::ExpectedTrim(lines[i]), "a caption differs from its line");
    fuzz::Check(form.Caption() == "Celestrix v.3", "the window's caption changed");
    fuzz::Check(form.CheckBox1.Caption() == "CheckBox1", "the check box's caption changed");
    fuzz::Check(form.Catalogue.LineCount == 2, "the catalogue was not loaded after the language file");
    fuzz::Check(form.Edit3.Text() == "05" && form.Edit9.Text() == "52.1", "the first lookup did not run");
    fuzz::Check(fuzz::WorkingFolder().Read("language.txt") == bytes, "the language file changed");
    fuzz::Check(fuzz::WorkingFolder().Read("m_ngc_ic.txt") == Catalogue, "the catalogue changed");
    return 0;
}
