#include "forms/engine/window/TotalsWindows.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PageStrip.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/PageDisplay.h"

#include <map>

namespace engine {

namespace {

std::map<int, SumatoryFormularza>& sumatoryFormularzy() {
    static std::map<int, SumatoryFormularza> m;
    return m;
}

std::map<int, SumatoryFormularza>& kalkulatory() {
    static std::map<int, SumatoryFormularza> m;
    return m;
}

void wpiszSumatory(std::map<int, SumatoryFormularza>& m, int klucz, SumatoryFormularza s) {
    if (s.zrob || s.zakoncz || s.zmiana)
        m[klucz] = std::move(s);
    else
        m.erase(klucz);
}

// Who builds and closes window `numer` of the shown form; null when nobody.
const SumatoryFormularza* obslugaSumatora(int numer) {
    if (numerKalkulatora(numer)) {
        const auto it = kalkulatory().find(numer);
        return it == kalkulatory().end() ? nullptr : &it->second;
    }
    const std::optional<int> typ = oknoFormularza().TypFormularza;
    if (!typ) return nullptr;
    const auto it = sumatoryFormularzy().find(*typ);
    return it == sumatoryFormularzy().end() ? nullptr : &it->second;
}

} // namespace

NazwySumatora& nazwySumatora() {
    static NazwySumatora n;
    return n;
}

void rejestrujSumatory(int typ, SumatoryFormularza sumatory) {
    wpiszSumatory(sumatoryFormularzy(), typ, std::move(sumatory));
}

void rejestrujKalkulator(int numer, SumatoryFormularza sumatory) {
    wpiszSumatory(kalkulatory(), numer, std::move(sumatory));
}

bool sumatorOtwieralny(const CPole& f) {
    return f.sumator > 0 && !f.blokujSumator;
}

Sumator* ZROBSUMATOR(int numer, int strona, int pole) {
    NazwySumatora& nazwy = nazwySumatora();
    nazwy.sumatornazwy = QStringList(8);
    nazwy.sumatornazwywierszy = QStringList(14);
    nazwy.sumatortypy = QList<int>(8, 0);
    const SumatoryFormularza* s = obslugaSumatora(numer);
    if (!s || !s->zrob) return nullptr;
    // Copies: building may register windows of its own.
    const auto zrob = s->zrob;
    std::unique_ptr<Sumator> okno = zrob(numer, strona, pole);
    if (!okno) return nullptr;
    if (!okno->Zmiana)
        okno->Zmiana = [raw = okno.get()](int, int c, TXGrupaZakladek*, ZakladkaStrony*) { ZMIANASUMATOR(*raw, c); };
    okno->TypSum = numer;
    okno->wejsciowe = pole;
    okno->nrglowny = strona;
    okno->nr = -1;
    if (okno->aktPole < 1 || okno->aktPole > okno->ilPole) okno->aktPole = okno->ilPole > 0 ? 1 : 0;
    if (const CPole* f = okno->pole(okno->aktPole)) okno->PoleKursor = int(f->tresc.size()) + 1;
    okno->zapamietajTresci();
    OknoFormularza& o = oknoFormularza();
    o.sumator = std::move(okno);
    session().FSum = o.sumator.get();
    return o.sumator.get();
}

void ZMIANASUMATOR(Sumator& okno, int pole) {
    if (const SumatoryFormularza* s = obslugaSumatora(okno.TypSum); s && s->zmiana) {
        const auto zmiana = s->zmiana;
        zmiana(okno, pole);
        return;
    }
    if (pole <= 0) return;
    okno.przerysuj = false;
    CPole* f = okno.pole(pole);
    if (!f || f->tresc == f->poptresc) return;
    f->poptresc = f->tresc;
    if (okno.ilSum <= 0) return;
    const int k = pole % okno.ilSum == 0 ? okno.ilSum : pole % okno.ilSum;
    const int typ = nazwySumatora().sumatortypy.value(k - 1);
    if (typ <= 0) return;
    suite::Decimal suma;
    for (int m = 1; m <= okno.ilM; ++m)
        suma += okno.W((m - 1) * okno.ilSum + k);
    // The totals row exists where the module built the window with a field row more than ilM.
    const int n = okno.ilM * okno.ilSum + k;
    if (CPole* total = n <= okno.ilPole ? okno.pole(n) : nullptr)
        total->tresc = typ == 3 ? suma.toText(2) : suma.toShortText();
    okno.PrzerysujPola(true, pole, true);
    okno.przerysuj = true;
}

int ZAKONCZSUMATOR(Sumator& okno, TXGrupaZakladek* Z, ZakladkaStrony*) {
    // Closed already: the message about a refused entry took the focus from the page, and
    // losing the focus closes the window. Its results are not written twice, but the caller
    // still gives the focus back to the field the window was opened from.
    if (session().FSum != &okno) return okno.wejsciowe;
    // What the window's field was refused for is not written back.
    if (CPole* f = okno.pole(okno.aktPole); f && !f->Sprawdz(false))
        f->tresc = f->wyczyszczonaTresc.value_or(f->poptresc);
    FormSession& sesja = session();
    Formularz* page = sesja.F.value(okno.nrglowny - 1);
    // The page is without its window before the results are written back: the closer's
    // recomputation repaints it, and a message it shows must not close the window again.
    if (page && page->FormSum == &okno) page->AktSum = false;
    int wynik = 0;
    if (const SumatoryFormularza* s = obslugaSumatora(okno.TypSum); s && s->zakoncz) {
        const auto zakoncz = s->zakoncz;
        // Writing the results back re-totals and recomputes the form: a stop there leaves the
        // form as before the window, rows included, and is named once. Rows the user changed
        // are an edit of their own: their stop is named whatever stopped before.
        if (FormularzDane* fd = sesja.oAktywnyFormularzDane) {
            if (okno.zmieniony()) fd->lObliczeniePrzerwane = false;
            if (!fd->WykonajChronione([&] { zakoncz(okno); })) DoFormularza(*fd);
        } else {
            zakoncz(okno);
        }
        wynik = okno.wejsciowe;
    }
    if (page && page->FormSum == &okno) page->FormSum = nullptr;
    okno.destroy();
    if (sesja.FSum == &okno) sesja.FSum = nullptr;
    if (page && Z) pageSession().obsluga->pokaz(*page, Z, Z->Wybrana(), true);
    return wynik;
}

void zamknijSumator(Sumator& okno, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    Odznacz(okno, okno.aktPole, Z, Zz);
    Formularz* p = session().F.value(okno.nrglowny - 1);
    const int n = ZAKONCZSUMATOR(okno, Z, Zz);
    if (!p) return;
    ObslugaStron& o = *pageSession().obsluga;
    o.Zaznacz(*p, n, Z, Zz, false, std::nullopt, true);
    o.pokaz(*p, Z, Z ? Z->Wybrana() : nullptr, false);
}

void ZAKONCZSUMATORJAKJEST(Formularz& page, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    if (!page.AktSum) return;
    if (auto* okno = dynamic_cast<Sumator*>(page.FormSum))
        ZAKONCZSUMATOR(*okno, Z, Zz);
    else
        page.AktSum = false;
}

void otworzSumator(Formularz& page, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    const CPole* f = page.pole(page.aktPole);
    if (!f) return;
    Sumator* okno = ZROBSUMATOR(f->sumator, page.nr, page.aktPole);
    page.FormSum = okno;
    session().FSum = okno;
    // No window of that number: nothing opens and the field keeps the focus.
    if (!okno) return;
    Odznacz(page, page.aktPole, Z, Zz);
    page.AktSum = true;
    okno->X = 0;
    okno->Y = 0;
    FormBitmaps& b = formBitmaps();
    if (b.made())
        okno->Rysuj(b.oFormSum(), b.oForm(), false, false, {okno->XX, okno->YY}, {okno->wXX, okno->wYY},
                    true, true);
    ObslugaStron& o = *pageSession().obsluga;
    o.pokaz(page, Z, Z ? Z->Wybrana() : nullptr, false);
    o.Zaznacz(*okno, okno->aktPole, Z, Zz, false, std::nullopt, true);
}

void ObslugaOkna::ZakonczSumatorJakJest(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab) {
    ZAKONCZSUMATORJAKJEST(page, strip, tab);
}

} // namespace engine
