// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/Unit1.h"

#include "app/ControlKinds.h"
#include "app/InstanceGuard.h"
#include "app/LanguageFile.h"
#include "link/LinkFile.h"
#include "link/SurveyLink.h"

#include <algorithm>

std::vector<std::string> SurveyItems()
{
    return {SurveyNames.begin(), SurveyNames.end()};
}

std::vector<std::string> FieldOfViewItems()
{
    std::vector<std::string> items;
    for (const auto& field : FieldsOfView)
        items.emplace_back(field.Label);
    return items;
}

TForm1::TForm1(Desktop& desktop, std::string applicationTitle)
    : desktop_(desktop)
    , applicationTitle_(std::move(applicationTitle))
{
    for (TEdit* box : CoordinateBoxesInModeOrder())
        box->SetEnabled(false);
    BindHandlers();
}

void TForm1::BindHandlers()
{
    Button1.OnClick = Bind(&TForm1::Button1Click);
    Button3.OnClick = Bind(&TForm1::Button3Click);
    CheckBox1.OnClick = Bind(&TForm1::CheckBox1Click);
    ComboBox1.OnCloseUp = Bind(&TForm1::Read);
    Edit8.OnChange = Bind(&TForm1::Read);
    for (TEdit* box : CoordinateBoxesInModeOrder())
        box->OnChange = Bind(&TForm1::Ederase);
    ComboBox3.OnChange = Bind(&TForm1::Ederase);
    ComboBox4.OnChange = Bind(&TForm1::Ederase);
}

std::vector<TEdit*> TForm1::CoordinateBoxesInModeOrder() const
{
    return InGroup<TEdit>(controls_, &ControlRow::ModeOrder);
}

std::vector<TEdit*> TForm1::CoordinateBoxesInFillOrder() const
{
    return InGroup<TEdit>(controls_, &ControlRow::FillOrder);
}

std::vector<TEdit*> TForm1::BoxesEmptiedWhenNotFound() const
{
    return InGroup<TEdit>(controls_, &ControlRow::EmptiedOrder);
}

// The controls the lines of the language file relabel, line by line.
std::vector<TCaptionedControl*> TForm1::CaptionsInLanguageOrder() const
{
    return InGroup<TCaptionedControl>(controls_, &ControlRow::LanguageLine);
}

void TForm1::Create()
{
    RunHandler(&TForm1::FormCreate);
}

TNotifyEvent TForm1::Bind(Handler handler)
{
    return [this, handler] { RunHandler(handler); };
}

// Every handler is entered here. An error that escapes the outermost handler
// is shown by the default error report and the program goes on with the next
// event; handlers run nested inside another let their errors reach it.
void TForm1::RunHandler(Handler handler)
{
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    if (handlerDepth_ > 0) {
        Depth nested(handlerDepth_);
        (this->*handler)();
        return;
    }
    Depth outermost(handlerDepth_);
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        ReportError(error.what());
    } catch (...) {
        ReportError("Unknown error");
    }
}

void TForm1::ReportError(const std::string& message)
{
    desktop_.ReportError(applicationTitle_, message);
}

void TForm1::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (OnInvalidate)
        OnInvalidate();
}

// The start-up sequence: the guard against a second copy and the language
// file come first, then the catalogue and the first lookup (M 1). An error
// ends the sequence where it happens.
void TForm1::FormCreate()
{
    if (AnotherCopyStopsStart())
        return;
    if (LanguageFileExists())
        LanguageRead();
    FileRead();
    InFileFind();
}

bool TForm1::AnotherCopyStopsStart()
{
    if (!desktop_.AnotherCopyRunning(applicationTitle_))
        return false;
    desktop_.ShowWarningBox(AlreadyRunningCaption, AlreadyRunningText);
    terminated_ = true;
    return true;
}

void TForm1::LanguageRead()
{
    ReadCaptions(CaptionsInLanguageOrder());
}

void TForm1::FileRead()
{
    ::FileRead(Catalogue);
}

void TForm1::Tell(const std::string& text, TellWhen when)
{
    if (OnTell)
        OnTell(text, when);
}

// The last lookup's result, told once the user pauses.
void TForm1::TellLookupResult()
{
    Tell(lookupResult_, TellWhen::AfterPause);
}

// The window takes no input while the catalogue is scanned and the boxes are
// written; every box written fires its change event on the way. The number
// box's tip then shows the result, and the result is kept for telling.
void TForm1::InFileFind()
{
    const std::string choice = ComboBox1.Text();
    const std::string number = Edit8.Text();
    struct DisabledWhileScanning {
        TForm1& form;
        explicit DisabledWhileScanning(TForm1& f) : form(f) { form.SetEnabled(false); }
        ~DisabledWhileScanning() { form.SetEnabled(true); }
    } disabled(*this);
    const auto fields = ScanForObject(Catalogue, Scan, choice, number);
    lookupResult_ = LookupResultText(fields, NoteOfFoundObject(Scan));
    if (fields) {
        const auto boxes = CoordinateBoxesInFillOrder();
        for (std::size_t i = 0; i < std::min(boxes.size(), fields->size()); ++i)
            boxes[i]->SetText((*fields)[i]);
    } else {
        for (TEdit* box : BoxesEmptiedWhenNotFound())
            box->SetText("");
    }
    Edit8.SetHint(lookupResult_);
}

void TForm1::Read()
{
    InFileFind();
    TellLookupResult();
}

void TForm1::Ederase()
{
    Edit1.SetText("");
}

void TForm1::Button1Click()
{
    if (CheckBox1.Checked())
        InFileFind();
    SignText = Edit2.Text();
    SurveyText = ComboBox4.Text();
    if (auto size = SizeTextForIndex(ComboBox3.ItemIndex()))
        SizeText = *size;
    if (!CheckBox1.Checked() || !Scan.NotFound) {
        Edit1.SetText(BuildLink({SurveyText, Edit3.Text(), Edit4.Text(), Edit7.Text(), SignText,
            Edit5.Text(), Edit6.Text(), Edit9.Text(), SizeText}));
    }
    Scan.NotFound = false;
    WriteLinkFile(Edit1.Text(), {CatalogueFileName, LanguageFileName});
    Tell("Link written to " + std::string(LinkFileName) + ".", TellWhen::AtOnce);
}

void TForm1::Button3Click()
{
    desktop_.OpenShortcut(LinkFileName);
}

void TForm1::CheckBox1Click()
{
    const bool catalogueMode = CheckBox1.Checked();
    ComboBox1.SetEnabled(catalogueMode);
    Edit8.SetEnabled(catalogueMode);
    if (catalogueMode) {
        InFileFind();
        TellLookupResult();
    }
    for (TEdit* box : CoordinateBoxesInModeOrder())
        box->SetEnabled(!catalogueMode);
    Edit1.SetText("");
}
