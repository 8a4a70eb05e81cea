// Opening a form in the form window, as every form's opener does it: end the form shown so
// far, make the form's data the shown one, prepare the window, make the page strip and the
// pages, fill them from the data and activate page 1. A form module describes its form and
// hands the description to UruchomFormularz.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Formularz;
class FormularzDane;
class TXGrupaZakladek;
class ZakladkaStrony;

// Builds one page of the form on the strip and the page's container.
using BudowniczyStrony = std::function<std::unique_ptr<Formularz>(TXGrupaZakladek*, ZakladkaStrony*)>;

struct OpisFormularza {
    int osoba = 0;                         // 0 the taxpayer, 1 the spouse
    QString kod;                           // form code: "PIT37"
    std::optional<int> nZalacznikNr;       // copy of a multi-copy annex
    std::optional<QString> cZalacznikDo;   // return the annex belongs to
    int typ = 0;                           // form type number, kept for reopening
    QString tytul;                         // the form's name on the strip; the registry's when empty
    long szary = 0, ciemny = 0, kolor = 0; // the form's light, dark and accent colours
    std::vector<BudowniczyStrony> strony;  // page 1 first
    // Copies the data into the pages; a whole-form refresh when empty.
    std::function<void(FormularzDane&)> wypelnij;
    // The form's check, run before printing; none when empty.
    std::function<bool()> sprawdz;
};

// Opens the described form; false when no initialised set is open or the set lacks the form
// (the window then shows no form). A page built without a change block gets the plain one.
bool UruchomFormularz(const OpisFormularza& opis);

// The plain change hook of page `strona`: hands the change of field `nPole` on page `nStrona`
// to the shown form's data and, when it took it, repaints page `strona` (only marks it when
// forced).
void ZmianaStrony(int strona, int nStrona, int nPole, bool wymus = false);
// The change block of page `strona` that calls the plain hook (the block's strip and tab are
// not passed on, so the hook runs unforced).
std::function<void(int, int, TXGrupaZakladek*, ZakladkaStrony*)> blokZmiany(int strona);

} // namespace engine
