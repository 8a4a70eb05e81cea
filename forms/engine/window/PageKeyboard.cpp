// Keys on a form page: first the focus moves (to another field, to the neighbouring page, or
// back from a totals window to its page), then the key acts on the field focused after the
// move: paste, copy, opening the field's totals window, or editing in place.
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/FieldEditing.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageStrip.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/page/SuwakFormularza.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/PageDisplay.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/engine/window/TotalsWindows.h"
#include "suite/Dialogs.h"
#include "suite/Trace.h"
#include "suite/gui/KeyCodes.h"

#include <QClipboard>
#include <algorithm>
#include <cmath>
#include <QGuiApplication>
#include <QMimeData>

namespace engine {

namespace {

namespace klawisz = suite::key;

bool widocznePole(const Formularz& page, int n) {
    const CPole* f = page.pole(n);
    return f && f->typ >= 0;
}

bool mozeEdytowac(const CPole& f) {
    return f.editable || trybEksperta();
}

void przejdzNaStrone(Formularz& page, int docelowa, bool odKonca, TXGrupaZakladek* Z) {
    Formularz* q = session().F.value(docelowa - 1);
    if (!q) return;
    q->aktPoleP = odKonca ? q->ilPole : 1;
    q->aktPole = q->aktPoleP;
    for (int i = 1; i <= q->ilPole; ++i) {
        if (!widocznePole(*q, i)) continue;
        q->aktPoleP = i;
        q->aktPole = i;
        if (!odKonca) break; // going forwards the first visible field wins, backwards the last
    }
    if (auto hook = page.NaZmianePola) hook(page.nr, 0, page.aktPoleP, Z);
    if (auto* grupa = dynamic_cast<GrupaZakladek*>(Z)) grupa->ustawAktywna(Z->Zakladka(docelowa));
}

// Moves the shown page `piksele` down (negative: up) as its vertical bar does. A move that the
// bar cannot follow, at the end of a page, shows the next page from its top (at the start: the
// previous page from its bottom), leaving the focused field as the keys do.
void przewin(Formularz& page, int piksele, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    SuwakFormularza* v = oknoFormularza().oScrV;
    if (!v || piksele == 0) return;
    if (v->value() != (piksele > 0 ? v->maximum() : v->minimum())) {
        v->setValue(std::clamp(v->value() + piksele, v->minimum(), v->maximum()));
        return;
    }
    const int docelowa = page.nr + (piksele > 0 ? 1 : -1);
    if (page.nr < 1 || docelowa < page.nrmin || docelowa > page.nrmax) return;
    Formularz* q = session().F.value(docelowa - 1);
    if (!q) return;
    if (page.aktPole >= 1 && page.aktPole <= page.ilPole) {
        page.aktPoleP = page.aktPole;
        if (!Odznacz(page, page.aktPole, Z, Zz)) return;
    }
    q->X = page.X;
    q->Y = piksele > 0 ? q->wY : 0;
    przejdzNaStrone(page, docelowa, piksele < 0, Z);
}

// Up and Shift+Tab; true when the key switched to the previous page.
bool doTylu(Formularz& page, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    const int ile = int(page.Pole.size());
    bool szukaj = true;
    if (page.aktPole >= 1 && page.aktPole <= ile) {
        page.aktPoleP = page.aktPole;
        szukaj = Odznacz(page, page.aktPole, Z, Zz);
    }
    if (!szukaj || ile == 0) return false;
    page.aktPole = page.aktPoleP;
    // A page whose fields are all hidden ends the walk after one round.
    for (int krok = 0; szukaj && krok <= ile + 1; ++krok) {
        if (page.aktPole >= 1 && page.aktPole <= ile) {
            if (page.aktPole > 1) {
                --page.aktPole;
            } else if (page.nr > page.nrmin && page.nr > 0) {
                przejdzNaStrone(page, page.nr - 1, true, Z);
                return true;
            } else {
                page.aktPole = page.aktPoleP;
            }
        } else {
            page.aktPole = page.ilPole;
        }
        if (widocznePole(page, page.aktPole)) szukaj = false;
    }
    if (szukaj) {
        page.aktPole = 0;
        return false;
    }
    pageSession().obsluga->Zaznacz(page, page.aktPole, Z, Zz, false, std::nullopt, true);
    return false;
}

// Down, Tab, Enter and the decimal keys of a boxed whole number; true when the key switched
// to the next page or closed the totals window.
bool doPrzodu(Formularz& page, int key, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    const int ile = int(page.Pole.size());
    bool szukaj = true;
    if (page.aktPole > 0) {
        page.aktPoleP = page.aktPole;
        const CPole* f = page.pole(page.aktPole);
        if (f && sumatorOtwieralny(*f) && key == klawisz::Enter)
            szukaj = false; // Enter opens the window in the second step
        else
            szukaj = Odznacz(page, page.aktPole, Z, Zz);
    }
    if (!szukaj || ile == 0) return false;
    page.aktPole = page.aktPoleP;
    for (int krok = 0; szukaj && krok <= ile + 1; ++krok) {
        if (page.aktPole > 0) {
            if (page.aktPole < page.ilPole) {
                ++page.aktPole;
            } else if (page.JestSum) {
                zamknijSumator(static_cast<Sumator&>(page), Z, Zz);
                return true;
            } else if (page.nr < page.nrmax && page.nr > 0) {
                przejdzNaStrone(page, page.nr + 1, false, Z);
                return true;
            } else {
                page.aktPole = page.aktPoleP;
            }
        } else {
            page.aktPole = 1;
        }
        if (widocznePole(page, page.aktPole)) szukaj = false;
    }
    if (szukaj) {
        page.aktPole = 0;
        return false;
    }
    pageSession().obsluga->Zaznacz(page, page.aktPole, Z, Zz, false, std::nullopt, true);
    return false;
}

void wklejZeSchowka(Formularz& page, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    std::optional<QString> tekst;
    if (const QClipboard* schowek = QGuiApplication::clipboard())
        if (const QMimeData* dane = schowek->mimeData(); dane && dane->hasText()) tekst = schowek->text();
    CPole* f = page.pole(page.aktPole);
    ObslugaStron& o = *pageSession().obsluga;
    // A field that takes no typing takes no paste either.
    if (!f || !tekst || !mozeEdytowac(*f)) return;
    // A number that would lose characters on the way in is refused, the field kept as it was.
    if (!wklejeniePrzyjete(*f, *tekst)) {
        suite::NIEPOWODZENIE(QStringLiteral("Wartość nieprawidłowa"));
        return;
    }
    page.Wklej(tekst);
    page.PoleKursor = int(f->tresc.size()) + 1;
    page.PoleKotwica = 0;
    // Checked as leaving the field would check it; a refused text stays to be corrected.
    if (!f->Sprawdz(false)) {
        o.pokazpole(page, Z, Zz, page.aktPole, true);
        suite::NIEPOWODZENIE(f->komunikatOdrzucenia());
        return;
    }
    if (auto zmiana = page.Zmiana) zmiana(page.nr, page.aktPole, Z, nullptr);
    o.pokaz(page, Z, Zz, true);
    o.pokazpole(page, Z, Zz, page.aktPole, true);
}

void kopiujDoSchowka(const Formularz& page) {
    if (QClipboard* schowek = QGuiApplication::clipboard()) {
        schowek->clear();
        schowek->setText(page.Kopiuj());
    }
}

void edytujWMiejscu(Formularz& page, int key, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    CPole* f = page.pole(page.aktPole);
    if (!f) return;
    ObslugaStron& o = *pageSession().obsluga;
    const SkutekEdycji skutek = edytujPole(*f, page.PoleKursor, page.PoleKotwica, key);
    auto zmiana = [&] {
        page.przerysuj = false;
        if (auto blok = page.Zmiana) blok(page.nr, page.aktPole, Z, nullptr);
    };
    switch (skutek) {
    case SkutekEdycji::Nic:
        return;
    case SkutekEdycji::Pole:
        o.pokazpole(page, Z, Zz, page.aktPole, true);
        return;
    case SkutekEdycji::Wybor:
        zmiana();
        if (page.przerysuj) o.pokaz(page, Z, Zz, false);
        o.pokazpole(page, Z, Zz, page.aktPole, true);
        return;
    case SkutekEdycji::WyborS21:
        zmiana();
        o.pokazpole(page, Z, Zz, page.aktPole, true);
        if (page.przerysuj) o.pokaz(page, Z, Zz, false);
        return;
    }
}

// The second step: the key on the field focused now.
void naPolu(Formularz& page, int key, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    if (page.aktPole < 1 || page.aktPole > int(page.Pole.size())) return;
    CPole* f = page.pole(page.aktPole);
    if (!f) return;
    if (key == klawisz::ShiftInsert || key == klawisz::CtrlV) {
        wklejZeSchowka(page, Z, Zz);
    } else if (key == klawisz::CtrlC) {
        kopiujDoSchowka(page);
    } else if (sumatorOtwieralny(*f)) {
        const bool otwiera = klawisz::isCharacter(key) || key == klawisz::Backspace || key == klawisz::Delete ||
                             key == klawisz::Enter;
        if (otwiera && mozeEdytowac(*f)) otworzSumator(page, Z, Zz);
    } else if (mozeEdytowac(*f)) {
        edytujWMiejscu(page, key, Z, Zz);
    }
}

} // namespace

void ObslugaOkna::Klawiatura(Formularz& page, int key, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    suite::TraceScope trace("Formularz:Klawiatura");
    if (page.ilPole < 1 || !Z || Z->Wybrana() != Zz) return;
    if (page.AktSum && page.FormSum) {
        Klawiatura(*page.FormSum, key, Z, Zz);
        return;
    }

    if ((key == klawisz::PageDown || key == klawisz::PageUp) && !page.JestSum) {
        if (SuwakFormularza* v = oknoFormularza().oScrV)
            przewin(page, key == klawisz::PageDown ? v->pageStep() : -v->pageStep(), Z, Zz);
        return;
    }
    if (key == klawisz::Esc) {
        if (!page.JestSum) return;
        zamknijSumator(static_cast<Sumator&>(page), Z, Zz);
        return;
    }
    if (key == klawisz::Up || key == klawisz::ShiftTab) {
        if (doTylu(page, Z, Zz)) return;
        naPolu(page, key, Z, Zz);
        return;
    }
    const CPole* f = page.pole(page.aktPole);
    if (f && f->bWykonaj &&
        (key == klawisz::Enter ||
         (!f->editable && (klawisz::isCharacter(key) || key == klawisz::Backspace || key == klawisz::Delete)))) {
        WykonajAktPole(page, Z, Zz);
        return;
    }
    const bool przecinekWKratkach =
        f && f->typ == 1 && f->pola && (key == '.' || key == ',');
    if (key == klawisz::Down || key == klawisz::Tab || key == klawisz::Enter || przecinekWKratkach) {
        if (doPrzodu(page, key, Z, Zz)) return;
    }
    naPolu(page, key, Z, Zz);
}

void ObslugaOkna::Kolko(Formularz& page, int zabki, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    if (page.ilPole < 1 || !Z || Z->Wybrana() != Zz || page.AktSum || page.JestSum) return;
    // Three lines of the page's text a notch, as wheels scroll elsewhere.
    przewin(page, zabki * int(std::lround(3 * page.wysokoscUrzadzenia(36))), Z, Zz);
}

} // namespace engine
