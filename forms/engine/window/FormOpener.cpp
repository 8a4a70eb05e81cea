/*
 * Opens a described form: it ends any form shown so far, activates the form's data in the open set
 * and resets the window's hooks. It then builds the page strip and one page per builder, fills the
 * pages from the data and activates page 1. Each page gets its number and page range. Unless its
 * builder gave one, a page also gets a change block that routes a field edit through ZmianaStrony
 * to the record's exchange and back to a repaint of that page.
 */
#include "forms/engine/window/FormOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"

namespace engine {

bool UruchomFormularz(const OpisFormularza& opis) {
    FormSession& s = session();
    OknoFormularza& o = oknoFormularza();
    if (s.JestFormularz) {
        ZakonczenieFormularza();
        if (o.grupa) o.grupa->usunWszystkie();
    }
    FormularzZestawienie* set = s.oAktywneZestawienie.get();
    if (!set || !set->Zainicjalizowany()) return false;

    // A jointly filed form takes 0; otherwise it takes the form's person. The set is therefore
    // asked for 1 when the form is joint or the taxpayer's, and 2 when it is the spouse's.
    o.KtoSklada = set->CzySkladanyWspolnie(opis.kod) ? 0 : opis.osoba;
    set->AktywizujFormularz(o.KtoSklada + 1, opis.kod, opis.nZalacznikNr, opis.cZalacznikDo);
    FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd) return false;

    // None of the previous form's hooks stays installed: each is a no-op until this form sets its
    // own.
    s.ObslugaKlawiatury = [](int) {};
    o.ZakonczIZapiszForm = [] {};
    o.PrzeczytajForm = [] {};
    o.SprawdzFormularz = [] { return true; };
    if (!INICJALIZACJAFORMULARZA()) return false;
    o.TypFormularza = opis.typ;

    TWORZGRUPEZAKLADEK();
    GrupaZakladek& grupa = *o.grupa;
    const FormDef* def = set->registry().find(opis.kod);
    grupa.formularz(!opis.tytul.isEmpty() || !def ? opis.tytul : def->tabTitle);
    for (std::size_t n = 1; n <= opis.strony.size(); ++n)
        grupa.dodaj(QString::number(n));

    o.FormSzaryK = opis.szary;
    o.FormCiemnyK = opis.ciemny;
    o.FormKolorK = opis.kolor;
    o.FormSzary = o.FormSzaryK;
    o.FormCiemny = o.FormCiemnyK;
    o.FormKolor = o.FormKolorK;

    o.Filosc = int(opis.strony.size());
    std::vector<std::unique_ptr<Formularz>> strony;
    for (int n = 1; n <= o.Filosc; ++n) {
        std::unique_ptr<Formularz> page = opis.strony[std::size_t(n - 1)](&grupa, grupa.Zakladka(n));
        Q_ASSERT_X(page, "UruchomFormularz", "a page builder made no page");
        page->nr = n;
        page->nrmin = 1;
        page->nrmax = o.Filosc;
        if (!page->Zmiana) page->Zmiana = blokZmiany(n);
        strony.push_back(std::move(page));
    }
    ustawStrony(std::move(strony));

    grupa.dostosuj();
    // Runs only after ustawStrony, because the whole-form refresh writes into the pages installed
    // there.
    if (opis.wypelnij)
        opis.wypelnij(*fd);
    else
        UaktualnijFormularz(*fd);
    if (opis.sprawdz) o.SprawdzFormularz = opis.sprawdz;
    if (!s.F.isEmpty()) s.F[0]->Aktywuj(&grupa, grupa.Zakladka(1));
    return true;
}

void ZmianaStrony(int strona, int nStrona, int nPole, bool wymus) {
    FormSession& s = session();
    if (!s.oAktywnyFormularzDane) return;
    // Nothing is repainted when the data refused the edit or found it unchanged.
    if (!ZmianaWFormularzu(*s.oAktywnyFormularzDane, nStrona, nPole, wymus)) return;
    if (Formularz* page = s.F.value(strona - 1)) page->PrzerysujPola(wymus, nPole);
}

std::function<void(int, int, TXGrupaZakladek*, ZakladkaStrony*)> blokZmiany(int strona) {
    return [strona](int nStrona, int nPole, TXGrupaZakladek*, ZakladkaStrony*) {
        ZmianaStrony(strona, nStrona, nPole);
    };
}

} // namespace engine
