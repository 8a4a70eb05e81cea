/*
 * Opens PIT/O copies in the form window and keeps the open pages in step with the annex data.
 * UruchomPitO picks the main return, prepares one builder per page and a copy description, then
 * hands it to zeznania::UruchomKopie. The description's callbacks map a return number to the set's
 * per-person copy counts and to the return's code. A field change reaches the active form data
 * through przekazZmianePitO, and the page is then repainted. UZUPELNIJPITO refreshes every page by
 * running each page's change hook over the whole page. registerPitOOpener reaches the opener both
 * by form type and through a registry service.
 */
#include "returns/pito/open/PitOOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/pito/PitOFigures.h"
#include "returns/pito/PitOPozycje.h"
#include "returns/pito/PitORecord.h"
#include "returns/pito/pages/PitOPages.h"
#include "returns/pito/pages/PitOWiersze.h"
#include "suite/Dialogs.h"
#include "suite/Text.h"
#include "suite/Trace.h"

#include <algorithm>

namespace pito {

using engine::FormularzZestawienie;

namespace {

// Numbers 1 to 3 pick their own counters, and every other number, 4 included, falls to PIT-36L.
engine::Osoby<int>& kopieZeznania(FormularzZestawienie& z, int numer) {
    switch (numer) {
    case 1:
        return z.nPit36PitO;
    case 2:
        return z.nPit37PitO;
    case 3:
        return z.nPit28PitO;
    default:
        return z.nPit36LPitO;
    }
}

// This follows the same numbering as kopieZeznania, with every other number again falling to
// PIT-36L.
engine::Osoby<bool>& skladaZeznanie(FormularzZestawienie& z, int numer) {
    switch (numer) {
    case 1:
        return z.lPit36;
    case 2:
        return z.lPit37;
    case 3:
        return z.lPit28;
    default:
        return z.lPit36L;
    }
}

// A text counts as empty when nothing is left after trimBlanks.
bool puste(const QString& t) {
    return suite::trimBlanks(t).isEmpty();
}

// The change of one page: the open annex reads it, recomputes and writes itself back; the page
// repaints.
void zmiana(int strona, int pole, bool calaStrona) {
    // When the annex reports no change, nothing is repainted. F is zero-based and QList::value
    // gives a null pointer for a missing page, so page 1 is F[0].
    if (!przekazZmianePitO(strona, pole, calaStrona)) return;
    if (engine::Formularz* page = engine::session().F.value(strona - 1)) page->PrzerysujPola(calaStrona, pole);
}

// The kinds of main return the set's PIT/O joins, by the opener's number, smallest first.
QList<int> rodzajeZeznan(const FormularzZestawienie& z) {
    // The codes come from the PITO form's list of returns. Codes whose number is not positive, and
    // repeated numbers, are dropped, and the sort makes the first match in UruchomPitO the
    // smallest number.
    QList<int> out;
    if (const engine::FormDef* d = z.registry().find(QStringLiteral("PITO")))
        for (const QString& kod : d->returns)
            if (const int n = numerZeznania(kod); n > 0 && !out.contains(n)) out << n;
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

bool przekazZmianePitO(int strona, int pole, bool calaStrona) {
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (!fd) return false;
    // A single field's change is decided by ZmianaWFormularzu, and its result is returned.
    if (!calaStrona) return engine::ZmianaWFormularzu(*fd, strona, pole);
    // The whole page is read and recomputed in full, so no single position counts as typed.
    engine::ZFormularza(*fd);
    fd->Oblicz();
    engine::DoFormularza(*fd);
    return true;
}

void zmianaStronyPierwszejPitO(const PozycjePitO& t, int strona, int pole, bool calaStrona) {
    engine::FormSession& s = engine::session();
    engine::Formularz* p1 = s.F.value(0);
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!p1 || !fd) return;
    sections::ZMIANAFORMULARZNIPPESEL_2(*p1, pole);
    // `n` is the record position behind the changed page field, and it is compared with the year's
    // positions below.
    const int n = fd->ZnajdzNrPola(strona, pole);
    const engine::CPole* f = p1->pole(pole);
    // A missing field never counts as changed. Otherwise the field counts as changed when its
    // visible text differs from its poptresc.
    const bool zmienione = f && f->TrescWidoczna() != f->poptresc;
    // An amount typed by hand replaces the one the internet wizard left to divide.
    if ((n == t.b.internet || n == t.b.internet + 1) && zmienione) fd->TSub(t.b.internet, 2, QString());
    const int rodzaj = t.b.inne - 1;
    // pustaSuma is true when the position's sub-field 1 has no field on page 1 or when that
    // field's visible text is blank. The note appears only if both total columns are empty.
    if (n == rodzaj && zmienione && puste(fd->PoleWszystkie(rodzaj))) {
        const auto pustaSuma = [&](int poz) {
            const engine::FormularzDanePole* e = fd->Sub(poz, 1);
            const engine::CPole* c = e ? p1->pole(e->nPole) : nullptr;
            return !c || puste(c->TrescWidoczna());
        };
        if (pustaSuma(t.b.suma) && pustaSuma(t.b.suma + 1))
            p1->Info(QStringLiteral("Nie podano nazwy źródła odliczenia."));
    }
    // The common step runs last, so the edits made above to the data are included in the
    // recomputation.
    zmiana(1, pole, calaStrona);
}

void SprawdzDzieciNaZamknieciuPITO() {
    engine::FormSession& s = engine::session();
    const engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    // The check is skipped when notes are off, when there is no data or set, or when the set has a
    // single filer.
    if (!s.pokazujNotatki() || !fd || !fd->Zestawienie() || fd->Zestawienie()->nSklada == 1) return;
    QList<engine::FormularzDane*> kopie;
    ZBIERZZALICZNIKIPITO(*fd, kopie);
    int dzieci = 0;
    // Child rows are counted over every copy. A row counts when sub-field 1 has text, or when
    // sub-fields 2, 3 and 4 all have text; a row with a name and surname but no date does not
    // count.
    for (const engine::FormularzDane* k : kopie)
        for (int n = kPierwszeDziecko; n < kPierwszeDziecko + kDzieci; ++n)
            if (!puste(k->Pole(n, 1)) || (!puste(k->Pole(n, 2)) && !puste(k->Pole(n, 3)) && !puste(k->Pole(n, 4))))
                ++dzieci;
    if (dzieci == 1)
        suite::POWIADOMIENIE(QStringLiteral("Jeśli Wasz łączny dochód wynosi ponad 112,000 zł, nie przysługuje Wam odliczenie z tytułu wychowywania jednego dziecka i kwota ta powinna wynosić 0 zł.\r\n\r\nInformację tę możesz wyłączyć w menu Opcje."));
}

bool UruchomPitO(const RokStronPitO& strony, int osoba, int numer, int kopia, bool dodaj) {
    engine::FormSession& s = engine::session();
    FormularzZestawienie* z = s.oAktywneZestawienie.get();
    if (!z || !z->Zainicjalizowany()) return false;
    // Person 0 maps to 1 and person 1 to 2; any other value is clamped into that range.
    const int p = std::clamp(osoba + 1, 1, 2);
    const QList<int> rodzaje = rodzajeZeznan(*z);
    // With no return given, the first pass takes the smallest return on which this person already
    // has a copy. The second pass runs only if that found none and takes the smallest return the
    // person files. If both fail, numer stays 0.
    if (numer == 0) {
        for (int n : rodzaje)
            if (numer == 0 && kopieZeznania(*z, n)[p] > 0) numer = n;
        for (int n : rodzaje)
            if (numer == 0 && skladaZeznanie(*z, n)[p]) numer = n;
    }
    suite::trace(QStringLiteral("MEMVAR->oAktywneZestawienie:nSklada = ") + QString::number(z->nSklada));
    const UstawieniaStron u = zeznania::ustawieniaPrzyOtwarciu();
    std::vector<engine::BudowniczyStrony> budowniczowie;
    // Each builder captures `strony` by reference, so the caller's RokStronPitO must outlive the
    // open pages. The page number is captured by value.
    for (int n = 1; n <= kStron; ++n)
        budowniczowie.push_back([&strony, n, u](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
            return zbudujStronePitO(strony, n, g, t, u, nullptr);
        });
    auto o = zeznania::opisKopii(QStringLiteral("PITO"), kTypPitO,
                                 QStringLiteral("PIT/O (") + kodZeznania(numer) + u')', std::move(budowniczowie),
                                 &engine::OknoFormularza::KtorySkladaO);
    o->kopii = kopieZeznania;
    // A return the set's PIT/O does not join names no copy.
    o->kodZeznania = [rodzaje](int n) { return rodzaje.contains(n) ? kodZeznania(n) : QString(); };
    o->doKtorego = &engine::OknoFormularza::DoKtoregoSkladaO;
    // This callback also holds `strony` by reference.
    o->uzupelnij = [&strony] { UZUPELNIJPITO(strony); };
    o->zakoncz = SprawdzDzieciNaZamknieciuPITO;
    return zeznania::UruchomKopie(o, osoba, numer, kopia, dodaj);
}

void UZUPELNIJPITO(const RokStronPitO& strony) {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    // The form is updated before page 1's identifier boxes are refilled. Then every page's hook
    // runs with field 1 and a whole-page change, using zero-based access to strony.zmiana.
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_2(*p1);
    for (int n = 1; n <= kStron; ++n)
        strony.zmiana[n - 1](n, 1, true);
}

void registerPitOOpener(engine::FormRegistry& registry, const RokStronPitO& strony) {
    // Missing opening arguments become 0, which means the taxpayer, automatic choice of return,
    // and the first copy. No copy is ever added from here.
    engine::rejestrujOtwieracz(kTypPitO, [&strony](const engine::ArgumentyOtwarcia& a) {
        return UruchomPitO(strony, a.osoba.value_or(0), a.doKtorego.value_or(0), a.kopia.value_or(0), false);
    });
    // Registry callers reach the same opener with dodaj set to false.
    registry.provide<OtwieraniePitO>(std::make_shared<OtwieraniePitO>(OtwieraniePitO{
        [&strony](int osoba, int numer, int kopia) { return UruchomPitO(strony, osoba, numer, kopia, false); }}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pito
