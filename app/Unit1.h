// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Controls.h"
#include "app/Desktop.h"
#include "app/Telling.h"
#include "catalogue/Lookup.h"
#include "link/SurveyLink.h"

#include <string>
#include <vector>

// The most characters a user may type into a coordinate box, the object's
// number and the declination's sign.
inline constexpr int CoordinateLimit = 4;
inline constexpr int NumberLimit = 4;
inline constexpr int SignLimit = 1;

// The items of the survey list and of the field-of-view list.
std::vector<std::string> SurveyItems();
std::vector<std::string> FieldOfViewItems();

// The main window: its controls with their initial contents, the handlers
// bound to their events, and the state the handlers share.
class TForm1 {
public:
    TForm1(Desktop& desktop, std::string applicationTitle);

    // Runs FormCreate, the start-up sequence; the window is still hidden.
    void Create();
    // Set when the start-up found another copy running: the program is to
    // end without showing the window.
    bool Terminated() const { return terminated_; }

    const std::string& ApplicationTitle() const { return applicationTitle_; }
    const std::string& Caption() const { return caption_; }
    bool Enabled() const { return enabled_; }
    TNotifyEvent OnInvalidate;
    // Hears what the window tells a screen-reader user (see app/Telling.h).
    TTellEvent OnTell;

    // Each control with its row (app/ControlRow.h), in creation order: the
    // picture first, beneath the others. A row gives what differs from the
    // defaults; the Tab walk, the client area, the groups below and what
    // screen readers call each control follow from the rows, so a control is
    // changed on its own line. Places are client pixels at 96 pixels per inch.
private:
    // Each control adds itself as it is made; declared before them.
    ControlList controls_;

public:
    TImage Image1{controls_, {.Name = "Image1", .Placement = {0, 0, 353, 202}, .Role = "Star field"}};
    TButton Button1{controls_, {.Name = "Button1", .Text = "Generate link", .Placement = {10, 13, 95, 21},
        .TabOrder = 3, .HandCursor = true, .Role = "Generate link", .LanguageLine = 0}};
    TEdit Edit1{controls_, {.Name = "Edit1", .Placement = {110, 13, 95, 21}, .TabOrder = 4, .Role = "Link",
        .EmptiedOrder = 6}};
    TEdit Edit3{controls_, {.Name = "Edit3", .MaxLength = CoordinateLimit, .Placement = {208, 128, 33, 21},
        .TabOrder = 7, .Role = "Right ascension hours", .ModeOrder = 0, .FillOrder = 0, .EmptiedOrder = 0}};
    TEdit Edit4{controls_, {.Name = "Edit4", .MaxLength = CoordinateLimit, .Placement = {248, 128, 33, 21},
        .TabOrder = 8, .Role = "Right ascension minutes", .ModeOrder = 1, .FillOrder = 1, .EmptiedOrder = 1}};
    TEdit Edit5{controls_, {.Name = "Edit5", .MaxLength = CoordinateLimit, .Placement = {208, 158, 33, 21},
        .TabOrder = 10, .Role = "Declination degrees", .ModeOrder = 3, .FillOrder = 4, .EmptiedOrder = 3}};
    TEdit Edit6{controls_, {.Name = "Edit6", .MaxLength = CoordinateLimit, .Placement = {248, 158, 33, 21},
        .TabOrder = 11, .Role = "Declination minutes", .ModeOrder = 4, .FillOrder = 5, .EmptiedOrder = 4}};
    TButton Button3{controls_, {.Name = "Button3", .Text = "Open link", .Placement = {215, 13, 106, 21},
        .TabOrder = 5, .HandCursor = true, .Role = "Open link", .LanguageLine = 1}};
    TComboBox ComboBox1{controls_, {.Name = "ComboBox1", .Items = {"M", "NGC", "IC"}, .ItemIndex = 0,
        .Placement = {215, 78, 60, 21}, .TabOrder = 0, .HandCursor = true, .Role = "Catalogue",
        .LabelledBy = &Panel3}};
    TEdit Edit8{controls_, {.Name = "Edit8", .Text = "1", .MaxLength = NumberLimit, .Placement = {288, 78, 33, 21},
        .TabOrder = 1, .Role = "Object number"}};
    TEdit Edit7{controls_, {.Name = "Edit7", .MaxLength = CoordinateLimit, .Placement = {288, 128, 33, 21},
        .TabOrder = 9, .Role = "Right ascension seconds", .ModeOrder = 2, .FillOrder = 2, .EmptiedOrder = 2}};
    TEdit Edit9{controls_, {.Name = "Edit9", .MaxLength = CoordinateLimit, .Placement = {288, 158, 33, 21},
        .TabOrder = 12, .Role = "Declination seconds", .ModeOrder = 5, .FillOrder = 6, .EmptiedOrder = 5}};
    TComboBox ComboBox3{controls_, {.Name = "ComboBox3", .Items = FieldOfViewItems(), .ItemIndex = 0,
        .Placement = {110, 78, 95, 21}, .TabOrder = 2, .HandCursor = true, .Role = "Field of view",
        .LabelledBy = &Panel2}};
    // The mode switch: checked is catalogue mode.
    TCheckBox CheckBox1{controls_, {.Name = "CheckBox1", .Text = "CheckBox1", .Checked = true,
        .Placement = {215, 52, 13, 13}, .TabOrder = 6, .HandCursor = true, .Role = "Catalogue mode"}};
    TComboBox ComboBox4{controls_, {.Name = "ComboBox4", .Items = SurveyItems(), .ItemIndex = InitialSurveyIndex,
        .Placement = {10, 78, 95, 21}, .TabOrder = 13, .HandCursor = true, .Role = "Survey",
        .LabelledBy = &Panel1}};
    TPanel Panel1{controls_, {.Name = "Panel1", .Text = "Version", .Placement = {10, 48, 95, 21}, .TabOrder = 14,
        .Role = "Survey label", .LanguageLine = 2}};
    TPanel Panel2{controls_, {.Name = "Panel2", .Text = "Field of view", .Placement = {110, 48, 95, 21},
        .TabOrder = 15, .Role = "Field of view label", .LanguageLine = 3}};
    TPanel Panel3{controls_, {.Name = "Panel3", .Text = "Catalog", .Placement = {240, 48, 81, 21}, .TabOrder = 16,
        .Role = "Catalogue label", .LanguageLine = 4}};
    TPanel Panel4{controls_, {.Name = "Panel4", .Text = "Alpha (H,M,S):", .Placement = {10, 128, 130, 21},
        .TabOrder = 17, .Role = "Right ascension label", .LanguageLine = 5}};
    TPanel Panel5{controls_, {.Name = "Panel5", .Text = "Delta (+ or -, \xB0, ', \"):", .Placement = {10, 158, 130, 21},
        .TabOrder = 18, .Role = "Declination label", .LanguageLine = 6}};
    TEdit Edit2{controls_, {.Name = "Edit2", .Text = "+", .MaxLength = SignLimit, .Placement = {176, 158, 21, 21},
        .TabOrder = 19, .Role = "Declination sign", .ModeOrder = 6, .FillOrder = 3}};

    // Every control, in creation order.
    const ControlList& Controls() const { return controls_; }

    // The coordinate boxes in the three orders the window goes through them:
    // the mode switch enables or disables them; the lookup writes a found
    // object's fields into them; a lookup that finds nothing empties the six
    // numeric ones and the link.
    std::vector<TEdit*> CoordinateBoxesInModeOrder() const;
    std::vector<TEdit*> CoordinateBoxesInFillOrder() const;
    std::vector<TEdit*> BoxesEmptiedWhenNotFound() const;

    // The catalogue, the last lookup, and the texts "Generate link" captured.
    LineStore Catalogue;
    LookupState Scan;
    std::string SignText;
    std::string SurveyText;
    std::string SizeText;

    // The default error report: the error's message under the application title.
    void ReportError(const std::string& message);

    void FormCreate();
    bool AnotherCopyStopsStart();
    void LanguageRead();
    void FileRead();
    void InFileFind();
    void Read();
    void Ederase();
    void Button1Click();
    void Button3Click();
    void CheckBox1Click();

private:
    using Handler = void (TForm1::*)();
    TNotifyEvent Bind(Handler handler);
    void RunHandler(Handler handler);
    void BindHandlers();
    std::vector<TCaptionedControl*> CaptionsInLanguageOrder() const;
    void SetEnabled(bool enabled);
    void Tell(const std::string& text, TellWhen when);
    void TellLookupResult();

    Desktop& desktop_;
    std::string applicationTitle_;
    std::string caption_ = "Celestrix v.3";
    bool enabled_ = true;
    bool terminated_ = false;
    int handlerDepth_ = 0;
    std::string lookupResult_;
};
