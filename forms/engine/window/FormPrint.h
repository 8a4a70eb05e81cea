// Printing the shown form: every page drawn as vectors, one page per sheet or as a folded
// booklet, to the printer the user chooses or to a PDF file. Before printing the pages are
// written into the form data and an empty required group asks whether to go on.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPrinter;

namespace engine {

class FormularzZestawienie;

// The printer choice before a print. The program installs the print dialog; the default
// asks for a PDF file through the dialogs, so that tests choose a file without a window.
class WyborDrukarki {
  public:
    virtual ~WyborDrukarki() = default;
    // Sets the printer up for a job named `nazwa`; false when the user cancelled.
    virtual bool wybierz(QPrinter& drukarka, const QString& nazwa) = 0;
};

class WyborDrukarkiPdf : public WyborDrukarki {
  public:
    bool wybierz(QPrinter& drukarka, const QString& nazwa) override;
};

class WyborDrukarkiQt : public WyborDrukarki {
  public:
    bool wybierz(QPrinter& drukarka, const QString& nazwa) override;
};

WyborDrukarki& wyborDrukarki();
// Installs the printer choice and returns the previous one.
std::unique_ptr<WyborDrukarki> ustawWyborDrukarki(std::unique_ptr<WyborDrukarki> wybor);

// The sides of the folded booklet of a form of `stron` pages, padded to a multiple of four:
// {left half, right half} per side, 0 for a blank half.
std::vector<std::array<int, 2>> ukladBroszury(int stron);
// Whether page `n` is printed under the print options: all, even, odd or the listed pages.
bool drukowanaStrona(int n);
// The completeness of the shown form as its check leaves it: first the form's name, then one
// {place, filled} per required group ("w poz.1", false when the group is empty).
std::vector<std::pair<QString, bool>>& FormularzPoprawny();
// The set's name for the print job; set by the document controller.
std::function<QString()>& nazwaZestawuDoWydruku();
// Prints the shown form; `lSeria`: one of a series printed after a single printer choice.
void DRUKUJFORMULARZ(bool lSeria = false);

// Prints every filed form of the set, both persons, in the set's fixed order, on one printer
// chosen once and as one document; then opens the set's basic return. Nothing when the set
// is not initialised or the choice is cancelled.
void DrukujWszystkieFormularze(FormularzZestawienie& zestaw);

} // namespace engine
