// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Controls.h"
#include "app/Desktop.h"
#include "app/Telling.h"
#include "catalogue/Lookup.h"

#include <array>
#include <string>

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

    // The controls, in creation order: the picture first, beneath the others.
    TImage Image1;        // the star-field picture behind everything
    TButton Button1;      // "Generate link"
    TEdit Edit1;          // the link: the generated URL
    TEdit Edit3;          // right ascension, hours
    TEdit Edit4;          // right ascension, minutes
    TEdit Edit5;          // declination, degrees
    TEdit Edit6;          // declination, minutes
    TButton Button3;      // "Open link"
    TComboBox ComboBox1;  // the catalogue: M, NGC or IC
    TEdit Edit8;          // the object's number in the catalogue
    TEdit Edit7;          // right ascension, seconds
    TEdit Edit9;          // declination, seconds
    TComboBox ComboBox3;  // the field of view
    TCheckBox CheckBox1;  // the mode switch: checked is catalogue mode
    TComboBox ComboBox4;  // the survey
    TPanel Panel1;        // label of the survey list
    TPanel Panel2;        // label of the field-of-view list
    TPanel Panel3;        // label of the catalogue choice
    TPanel Panel4;        // label of the right-ascension boxes
    TPanel Panel5;        // label of the declination boxes
    TEdit Edit2;          // declination, sign

private:
    struct ControlRow {
        TControl& Control;
        ControlPlacement Placement;
        int TabOrder;
        bool HandCursor;
        const char* Role;
    };
    // Each control's place (client pixels at 96 pixels per inch), its turn in
    // the Tab walk, whether the mouse shows the hand over it, and its role.
    std::array<ControlRow, 21> ControlTable()
    {
        constexpr bool Hand = true;
        constexpr bool Arrow = false;
        return {{
            {Image1, {0, 0, 353, 202}, NoTabOrder, Arrow, "Star field"},
            {Button1, {10, 13, 95, 21}, 3, Hand, "Generate link"},
            {Edit1, {110, 13, 95, 21}, 4, Arrow, "Link"},
            {Edit3, {208, 128, 33, 21}, 7, Arrow, "Right ascension hours"},
            {Edit4, {248, 128, 33, 21}, 8, Arrow, "Right ascension minutes"},
            {Edit5, {208, 158, 33, 21}, 10, Arrow, "Declination degrees"},
            {Edit6, {248, 158, 33, 21}, 11, Arrow, "Declination minutes"},
            {Button3, {215, 13, 106, 21}, 5, Hand, "Open link"},
            {ComboBox1, {215, 78, 60, 21}, 0, Hand, "Catalogue"},
            {Edit8, {288, 78, 33, 21}, 1, Arrow, "Object number"},
            {Edit7, {288, 128, 33, 21}, 9, Arrow, "Right ascension seconds"},
            {Edit9, {288, 158, 33, 21}, 12, Arrow, "Declination seconds"},
            {ComboBox3, {110, 78, 95, 21}, 2, Hand, "Field of view"},
            {CheckBox1, {215, 52, 13, 13}, 6, Hand, "Catalogue mode"},
            {ComboBox4, {10, 78, 95, 21}, 13, Hand, "Survey"},
            {Panel1, {10, 48, 95, 21}, 14, Arrow, "Survey label"},
            {Panel2, {110, 48, 95, 21}, 15, Arrow, "Field of view label"},
            {Panel3, {240, 48, 81, 21}, 16, Arrow, "Catalogue label"},
            {Panel4, {10, 128, 130, 21}, 17, Arrow, "Right ascension label"},
            {Panel5, {10, 158, 130, 21}, 18, Arrow, "Declination label"},
            {Edit2, {176, 158, 21, 21}, 19, Arrow, "Declination sign"},
        }};
    }

public:
    // Every control, in creation order.
    std::array<TControl*, 21> Controls();

    // The coordinate boxes in the three orders the window goes through them:
    // the mode switch enables or disables them; the lookup writes a found
    // object's fields into them; a lookup that finds nothing empties the six
    // numeric ones and the link.
    std::array<TEdit*, 7> CoordinateBoxesInModeOrder();
    std::array<TEdit*, CoordinateFieldCount> CoordinateBoxesInFillOrder();
    std::array<TEdit*, 7> BoxesEmptiedWhenNotFound();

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
    void SetLooks();
    std::array<TCaptionedControl*, 7> CaptionsInLanguageOrder();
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
