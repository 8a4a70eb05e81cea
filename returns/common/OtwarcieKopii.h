// Opening one copy of an annex filed in copies (PIT/O, PIT/B, ...) in the form window: the copy
// asked for, or the last one when it does not exist; the strip's copy panel moving between
// the copies and adding one; the shown copy kept in the window's selectors for reopening.
//
// Only an explicit add (the panel's new copy, or a caller that attaches) adds a copy. A copy
// number left from before a detach or an import would otherwise attach an empty annex that
// goes out with the return.
#pragma once

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zeznania {

// One annex filed in copies, as its opener describes it. `numer` is the main return in the
// opener's own numbering.
struct OpisKopii {
    QString kod; // form code: "PITB"
    int typ = 0; // form type, kept for reopening
    QString tytul; // the strip's form name; the pages' tabs are their numbers
    std::vector<engine::BudowniczyStrony> strony;
    long szary = 0, ciemny = 0, kolor = 0;
    // The set's count of the person's copies on return `numer`, and the return's form code
    // (empty for a number that names no return). An annex counted per person alone (PIT/ZG)
    // has no `kodZeznania` and no `doKtorego`.
    std::function<engine::Osoby<int>&(engine::FormularzZestawienie&, int numer)> kopii;
    std::function<QString(int numer)> kodZeznania;
    // The window's selectors of the shown copy: per person the copy from 0, and the return.
    engine::Osoby<int> engine::OknoFormularza::* ktory = nullptr;
    std::optional<int> engine::OknoFormularza::* doKtorego = nullptr;
    // The whole-form refresh and the check; the end hook run when the copy closes.
    std::function<void()> uzupelnij;
    std::function<bool()> sprawdz;
    std::function<void()> zakoncz;
};

// A copy of annex `kod` in the annexes' greys, the shown copy kept in the window's selector
// `ktory`, with no check of its own: an empty copy prints without a question. The opener adds
// how the set counts its copies and the refresh.
inline std::shared_ptr<OpisKopii> opisKopii(const QString& kod, int typ, const QString& tytul,
                                            std::vector<engine::BudowniczyStrony> strony,
                                            engine::Osoby<int> engine::OknoFormularza::* ktory) {
    auto o = std::make_shared<OpisKopii>();
    o->kod = kod;
    o->typ = typ;
    o->tytul = tytul;
    o->strony = std::move(strony);
    o->szary = engine::kolorRGB(220, 220, 220);
    o->ciemny = engine::kolorRGB(150, 150, 150);
    o->kolor = engine::kolorRGB(220, 220, 220);
    o->ktory = ktory;
    o->sprawdz = [] { return true; };
    return o;
}

// An annex to PIT-36 (return 0) or PIT-36L (any other); the set counts its copies in `pit36`
// and `pit36L`.
inline std::shared_ptr<OpisKopii>
opisZalacznikaPit36(const QString& kod, int typ, const QString& tytul, std::vector<engine::BudowniczyStrony> strony,
                    engine::Osoby<int> engine::FormularzZestawienie::* pit36,
                    engine::Osoby<int> engine::FormularzZestawienie::* pit36L,
                    engine::Osoby<int> engine::OknoFormularza::* ktory,
                    std::optional<int> engine::OknoFormularza::* doKtorego, std::function<void()> uzupelnij) {
    auto o = opisKopii(kod, typ, tytul, std::move(strony), ktory);
    o->kopii = [pit36, pit36L](engine::FormularzZestawienie& z, int numer) -> engine::Osoby<int>& {
        return numer == 0 ? z.*pit36 : z.*pit36L;
    };
    o->kodZeznania = [](int numer) { return numer == 0 ? QStringLiteral("PIT36") : QStringLiteral("PIT36L"); };
    o->doKtorego = doKtorego;
    o->uzupelnij = std::move(uzupelnij);
    return o;
}

// Shows copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) annex on return
// `numer`. Past the last copy: one copy is added when `dodaj`, else the last is shown. False,
// with nothing shown, when the set is not ready or holds no such copy.
inline bool UruchomKopie(std::shared_ptr<const OpisKopii> opis, int osoba, int numer, int kopia,
                         bool dodaj) {
    engine::FormSession& s = engine::session();
    engine::FormularzZestawienie* z = s.oAktywneZestawienie.get();
    if (!z || !z->Zainicjalizowany()) return false;
    std::optional<QString> zeznanie;
    if (opis->kodZeznania) {
        zeznanie = opis->kodZeznania(numer);
        if (zeznanie->isEmpty()) return false;
    }
    const int p = std::clamp(osoba + 1, 1, 2);
    engine::Osoby<int>& ile = opis->kopii(*z, numer);
    kopia = std::max(kopia, 0);
    if (kopia + 1 > ile[p]) {
        if (dodaj) z->DodajFormularz(p, opis->kod, zeznanie);
        if (ile[p] == 0) return false;
        kopia = ile[p] - 1;
    }

    engine::OpisFormularza o;
    o.osoba = osoba;
    o.kod = opis->kod;
    o.nZalacznikNr = kopia + 1;
    o.cZalacznikDo = zeznanie;
    o.typ = opis->typ;
    o.tytul = opis->tytul;
    o.strony = opis->strony;
    o.szary = opis->szary;
    o.ciemny = opis->ciemny;
    o.kolor = opis->kolor;
    if (opis->uzupelnij) o.wypelnij = [u = opis->uzupelnij](engine::FormularzDane&) { u(); };
    o.sprawdz = opis->sprawdz;
    engine::OknoFormularza& okno = engine::oknoFormularza();
    if (opis->doKtorego) okno.*(opis->doKtorego) = numer;
    (okno.*(opis->ktory))[p] = kopia;
    if (!engine::UruchomFormularz(o)) return false;
    if (opis->zakoncz) okno.ZakonczIZapiszForm = opis->zakoncz;
    const int n = ile[p];
    if (okno.grupa)
        okno.grupa->deklaracja(
            kopia, n, [opis, osoba, numer, kopia] { UruchomKopie(opis, osoba, numer, kopia - 1, false); },
            [opis, osoba, numer, kopia] { UruchomKopie(opis, osoba, numer, kopia + 1, false); },
            [opis, osoba, numer, n] { UruchomKopie(opis, osoba, numer, n, true); });
    return true;
}

} // namespace zeznania
