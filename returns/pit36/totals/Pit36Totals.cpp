/*
 * Builds, updates and closes the PIT-36 totals windows, which collect several entries for one form
 * position in its sub-fields. okno maps a window number to its first position, column count and
 * income row: 1 and 2 are foreign tax and income, 3 to 6 contributions, 7 loss sources, 10 onward
 * the taxpayer's income rows and 50 onward the spouse's. ZROBSUMATORPIT36 builds a window from the
 * sub-fields. ZMIANASUMATORPIT36 recomputes derived cells after each change. ZAKONCZSUMATORPIT36
 * writes visible values back and repaints the owning page. PODSUMUJSUMATORPIT36 totals sub-fields
 * 2 onward into sub-field 1. Every registered callback holds OknaSumatorowPit36 by reference, so
 * it must outlive them.
 */
#include "returns/pit36/totals/Pit36Totals.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pit36/Pit36Services.h"
#include "returns/pit36/open/Pit36Opener.h"
#include "returns/pit36/pages/Pit36Pages.h"
#include "suite/Rounding.h"
#include "suite/UtilKit.h"

#include <QStringList>
#include <algorithm>

namespace pit36 {

namespace {

// Field type of every amount cell, and of the column kinds in windows 1 and 2.
constexpr int kTypKomorki = 7;
constexpr int kTypKomorkiTekstu = 0;

// Which positions a window shows: the first, how many columns (each the next position), and
// for an income window its row.
struct Okno {
    int pierwsza = 0;
    int kolumny = 0;
    int grupa = -1; // income-table row, -1 for the other windows
};

// A return is joint when its set files for two; a missing set counts as not joint.
bool wspolnie(const engine::FormularzZestawienie* set) {
    return set && set->nSklada == 2;
}

bool zawiera(std::span<const int> lista, int n) {
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

int wierszy(const OknaSumatorowPit36& t) {
    return int(t.rekord->tabela.size());
}

// A row spans positions od to doPozycji inclusive, e.g. od 40 and doPozycji 44 give 5 columns.
int kolumnyWiersza(const OknaSumatorowPit36& t, int n) {
    const WierszTabeli& w = t.rekord->tabela[n];
    return w.doPozycji - w.od + 1;
}

// Windows 3 to 6: the social contributions, health, and their foreign parts.
int pierwszaSkladki(const OknaSumatorowPit36& t, int numer) {
    const OknaRekordu& r = *t.rekord;
    // Windows 5 and 6 start two positions after windows 3 and 4; numer 3 to 6 picks index 0 to 3.
    const int pierwsze[] = {r.skladkiSpoleczne, r.skladkiZdrowotne, r.skladkiSpoleczne + 2, r.skladkiZdrowotne + 2};
    return pierwsze[numer - 3];
}

// Windows 1 to 6 have one column per person (two when joint), and window 7 has one. Any other
// number is decoded as 10 + row for the taxpayer or 50 + row for the spouse, whose first position
// is shifted by malzonek; e.g. 52 is the spouse's row 2. Unmatched numbers give nullopt.
std::optional<Okno> okno(const OknaSumatorowPit36& t, int numer, const engine::FormularzDane& fd) {
    const int kolumny = wspolnie(fd.Zestawienie()) ? 2 : 1;
    if (numer == 1 || numer == 2) return Okno{numer == 1 ? t.poz->podatekZagraniczny : t.poz->dochodZagraniczny, kolumny};
    if (numer >= 3 && numer <= 6) return Okno{pierwszaSkladki(t, numer), kolumny};
    if (numer == 7) return Okno{t.poz->zrodlaStrat, 1};
    for (int osoba = 0; osoba < 2; ++osoba) {
        const int n = numer - 10 - 40 * osoba;
        if (n >= 0 && n < wierszy(t))
            return Okno{t.rekord->tabela[n].od + t.rekord->malzonek * osoba, kolumnyWiersza(t, n), n};
    }
    return std::nullopt;
}

bool dodatkowe() {
    const engine::FormularzZestawienie* set = engine::session().oAktywneZestawienie.get();
    return set && set->lDodatkoweSumatory;
}

// Derived columns of the income windows: income and loss of five, income of the pensions.
bool wyliczana(int kolumny, int c) {
    // These columns are computed, not typed: income and loss in five-column rows, and income in
    // three-column rows.
    return (kolumny == 5 && (c == 3 || c == 4)) || (kolumny == 3 && c == 2);
}

QStringList tytulyKolumn(const OknaSumatorowPit36& t, int numer, const Okno& o) {
    // Contributions windows name the spouse's column with a record-supplied text. Other non-income
    // windows use plain person titles. Income windows title columns by their count, and four
    // columns take the first four of the five names.
    if (numer >= 3 && numer <= 6) return {QStringLiteral("Podatnik"), QString::fromUtf16(t.malzonekSkladek)};
    if (o.grupa < 0) return {QStringLiteral("Podatnik"), QStringLiteral("Małżonek")};
    if (o.kolumny == 2) return {QStringLiteral("Przychód"), QStringLiteral("Koszt")};
    if (o.kolumny == 3)
        return {QStringLiteral("Przychód"), QStringLiteral("Dochód"), QStringLiteral("Podatek")};
    if (o.kolumny == 1) return {QStringLiteral("Podatek")};
    return QStringList{QStringLiteral("Przychód"), QStringLiteral("Koszt"), QStringLiteral("Dochód"),
                       QStringLiteral("Strata"), QStringLiteral("Podatek")}
        .mid(0, o.kolumny);
}

// Fills the captions the shared background draws: column heads and kinds, row names from the
// top. The losses window has neither; its strip labels the persons itself.
void opisz(const OknaSumatorowPit36& t, int numer, const Okno& o, const QStringList& wiersze) {
    engine::NazwySumatora& nazwy = engine::nazwySumatora();
    // Row names are always reset to 14 empty entries. The column arrays only grow to 8 and are
    // never shrunk, so window 7 returns with stale column captions left in place.
    nazwy.sumatornazwywierszy = QStringList(14);
    if (nazwy.sumatornazwy.size() < 8) nazwy.sumatornazwy.resize(8);
    if (nazwy.sumatortypy.size() < 8) nazwy.sumatortypy.resize(8);
    if (numer == 7) return;
    const QStringList kolumny = tytulyKolumn(t, numer, o);
    for (int c = 0; c < o.kolumny && c < 8; ++c) {
        nazwy.sumatornazwy[c] = kolumny.value(c);
        nazwy.sumatortypy[c] = numer <= 2 ? kTypKomorki : 0;
    }
    for (int r = 0; r < wiersze.size() && r < 14; ++r)
        nazwy.sumatornazwywierszy[r] = wiersze[r];
}

// Cells are numbered row by row from 1: with 2 columns, row 3 column 2 is cell 6.
int komorka(const engine::Sumator& w, int r, int c) {
    return (r - 1) * w.ilSum + c;
}

void nowaKomorka(engine::Sumator& w, int r, int c, double x, double szer, const QString& tresc, int typ,
                 int dl, bool edytowalna, bool zerowpis = false) {
    // Row 1 is placed highest: with 5 rows it sits at y 245 and row 5 at y 5.
    const double y = 60.0 * (w.ilM - r) + 5;
    w.ustawPole(komorka(w, r, c), std::make_unique<engine::CPole>(
                                      QPointF(x + 20, y), QSizeF(szer - 40, 50), QPointF(x + 10, y),
                                      QSizeF(szer - 20, 50), tresc, typ, dl, false, edytowalna, 0, zerowpis));
}

QString widoczna(const engine::Sumator& w, int k) {
    const engine::CPole* f = w.pole(k);
    return f ? f->TrescWidoczna() : QString();
}

} // namespace

QList<int> SUMATORPIT36SMALLNRDLABIGNR12(const OknaSumatorowPit36& t) {
    QList<int> pierwsze;
    for (const WierszTabeli& w : t.rekord->tabela) pierwsze << w.od;
    return pierwsze;
}

// Gives 0 for a row index outside the table.
int SUMATORPIT36ILOSC(int n, const OknaSumatorowPit36& t) {
    return n >= 0 && n < wierszy(t) ? kolumnyWiersza(t, n) : 0;
}

// Returns null when there is no active form data or the number names no window. The window is
// placed against the field that opened it, on page strona.
std::unique_ptr<engine::Sumator> ZROBSUMATORPIT36(const OknaSumatorowPit36& t, int numer, int strona, int pole) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd) return nullptr;
    const std::optional<Okno> o = okno(t, numer, *fd);
    if (!o) return nullptr;
    const PozycjePit36& poz = *t.poz;
    const engine::Formularz* glowna = s.F.value(strona - 1);
    const engine::CPole* zrodlo = glowna ? glowna->pole(pole) : nullptr;
    // With the page or field missing, the window is placed as if the field were at y 0.
    const double y0 = zrodlo ? zrodlo->pos.y() : 0;

    QStringList tytulyWierszy;
    int wiersze = 10;
    double x = 280, y = 0, szer = 0, wys = 0;
    // Foreign-tax and foreign-income windows have 5 or 1 rows at x 380. Their y is not raised to
    // 50 and their size is left at 0.
    if (numer == 1 || numer == 2) {
        wiersze = numer == 1 ? 5 : 1;
        x = 380;
        y = y0 - 5 - 60.0 * (wiersze - 1);
    } else {
        if (numer == 7) {
            // The loss sources window has one text row per person, two only jointly.
            wiersze = wspolnie(s.oAktywneZestawienie.get()) ? 2 : 1;
            x = 235;
            szer = 1195;
            wys = 60.0 * wiersze;
        } else {
            if (o->grupa < 0) {
                // Non-income windows show 10 rows with extra totals, or otherwise 3 titled rows.
                // Income rows listed in wierszePrzyPodatku sit further right.
                wiersze = dodatkowe() ? 10 : 3;
                x = 1030;
            } else {
                x = zawiera(t.wierszePrzyPodatku, o->grupa) ? 1280 : 280;
            }
            // 400 for labels plus 250 per column; one extra row height holds the heads. For
            // example, 5 columns and 10 rows give 1650 by 660.
            szer = 400 + 250.0 * o->kolumny;
            wys = 60.0 * (wiersze + 1);
        }
        // The top row lines up with the source field, but the window is kept at least 50 up: y0
        // 800 with 10 rows gives 255.
        y = std::max(50.0, y0 - 5 - 60.0 * (wiersze - 1));
    }
    auto w =
        std::make_unique<engine::Sumator>(o->kolumny, 2100, 2950, 800, 1123, x, y, wiersze, 60, szer, wys);

    if (numer == 1) {
        // The caption names the persons' total income; the sum takes the children's too.
        const int d = poz.dochody, dm = poz.dochody + poz.malzonek, dz = poz.dochodDzieci;
        tytulyWierszy = {
            QStringLiteral("Dochód osiągnięty za granicą"),
            o->kolumny == 2 ? QStringLiteral("Łączny dochód (suma kwot z poz. %1, %2, %3 i %4)")
                                  .arg(d)
                                  .arg(dm)
                                  .arg(dz)
                                  .arg(dz + 1)
                            : QStringLiteral("Łączny dochód (suma kwot z poz. %1 i %2)").arg(d).arg(dm),
            QStringLiteral("Podatek zapłacony za granicą"), QStringLiteral("Obliczony limit odliczenia"),
            QStringLiteral("Przysługujące odliczenie (do wysokości limitu)")};
        // Row 2 shows the same four-position total, to 2 decimals, in every column and cannot be
        // typed in.
        const QString lacznie = suite::numberText(fd->W(d) + fd->W(dm) + fd->W(dz) + fd->W(dz + 1), 2);
        // For each person, rows 1 and 3 are typed from sub-fields 2 and 3. Row 4 is the computed
        // limit with its zero shown, and row 5 the deduction read from sub-field 4.
        for (int c = 1; c <= o->kolumny; ++c) {
            const int p = o->pierwsza + c - 1;
            const double kx = 950 + 350.0 * (c - 1);
            nowaKomorka(*w, 1, c, kx, 350, fd->Pole(p, 2), kTypKomorki, -1, true);
            nowaKomorka(*w, 2, c, kx, 350, lacznie, kTypKomorki, -1, false);
            nowaKomorka(*w, 3, c, kx, 350, fd->Pole(p, 3), kTypKomorki, -1, true);
            nowaKomorka(*w, 4, c, kx, 350, QString(), kTypKomorki, -1, false, true);
            nowaKomorka(*w, 5, c, kx, 350, fd->Pole(p, 4), kTypKomorki, -1, false);
        }
    } else if (numer == 2) {
        // The PIT/ZG copies give these figures on every computation, none leaving 0; only expert
        // mode, which types into any field, keeps what is typed here.
        tytulyWierszy = {QStringLiteral("Dochód osiągnięty za granicą")};
        for (int c = 1; c <= o->kolumny; ++c)
            nowaKomorka(*w, 1, c, 950 + 350.0 * (c - 1), 350, fd->Pole(o->pierwsza + c - 1, 2), kTypKomorki, -1,
                        false);
    } else if (numer == 7) {
        // The text cells are numbered by row alone, 1 and 2, and start from sub-fields 2 and 3 of
        // the sources position.
        for (int r = 1; r <= wiersze; ++r) {
            const double ry = 60.0 * (wiersze - r) + 5;
            w->ustawPole(r, std::make_unique<engine::CPole>(
                                QPointF(140, ry), QSizeF(1035, 50), QPointF(130, ry), QSizeF(1055, 50),
                                fd->Pole(o->pierwsza, r + 1), kTypKomorkiTekstu, 100, false, true, 0, false));
        }
    } else {
        for (int r = 1; r <= wiersze; ++r) {
            // Indexing the three titles is valid only because this branch has exactly 3 rows when
            // extra totals are off.
            tytulyWierszy << (o->grupa < 0 && !dodatkowe()
                                 ? QStringList{QStringLiteral("Wprowadzone"), QStringLiteral("PIT-11"),
                                               QStringLiteral("TV")}[r - 1]
                                 : QStringLiteral("Źródło ") + QString::number(r));
            for (int c = 1; c <= o->kolumny; ++c)
                nowaKomorka(*w, r, c, 400 + 250.0 * (c - 1), 250, fd->Pole(o->pierwsza + c - 1, r + 1),
                            kTypKomorki, -1, o->grupa < 0 || !wyliczana(o->kolumny, c));
        }
    }
    // The window number is kept so that the change and close code can branch on it.
    w->TypSum = numer;
    w->Tlo = [](engine::Formularz& f) { calculators::RysujSumator(static_cast<engine::Sumator&>(f)); };
    opisz(t, numer, *o, tytulyWierszy);
    w->wejsciowe = pole;
    // Fills the limit and deduction before showing the window. With one column, cell 2 also
    // resolves to column 1.
    if (numer == 1) {
        ZMIANASUMATORPIT36(t, *w, 1);
        ZMIANASUMATORPIT36(t, *w, 2);
    }
    w->nrglowny = strona;
    // The callback keeps a raw pointer, valid while this window lives, and t by reference.
    w->Zmiana = [&t, raw = w.get()](int, int k, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        ZMIANASUMATORPIT36(t, *raw, k);
    };
    w->nr = -1;
    const engine::FormularzDanePole* pierwsze = fd->Sub(o->pierwsza, 1);
    // Focus goes to the opened field's offset from the first sub-field's field, plus 1, e.g. pole
    // 120 against 118 gives 3. It is clamped into 1..ilPole, and window 7 always starts at 1.
    const int fokus = numer == 7 ? 1 : pole + 1 - (pierwsze ? pierwsze->nPole : 0);
    w->aktPole = std::clamp(fokus, 1, std::max(w->ilPole, 1));
    return w;
}

// Ignores non-positive cell numbers and windows without columns.
void ZMIANASUMATORPIT36(const OknaSumatorowPit36& t, engine::Sumator& w, int k) {
    if (k <= 0 || w.ilSum <= 0) return;
    w.przerysuj = false;
    // Keeps the visible text the cell had before recomputing.
    if (engine::CPole* f = w.pole(k)) f->poptresc = f->TrescWidoczna();
    // The cell's column: k % ilSum, with 0 meaning the last column, e.g. ilSum 2 and k 6 give 2.
    const int c = k % w.ilSum == 0 ? w.ilSum : k % w.ilSum;
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    // The income cap uses the taxpayer's income position for column 1 and the spouse's otherwise.
    // The message about too large an income is set only when k is in row 1.
    if (w.TypSum == 1 && fd && w.ilM >= 5) {
        const int q = t.poz->dochody + (c == 1 ? 0 : t.poz->malzonek);
        const suite::Decimal dochod = fd->W(q);
        if (k == c)
            w.OgrInfo(k, dochod, QString::fromUtf16(t.zaDuzyDochod) + suite::StrTrim(q) + QStringLiteral("."));
        w.Ogr(komorka(w, 1, c), dochod);
        const suite::Decimal lacznie = w.W(komorka(w, 2, c));
        // Limit = tax × foreign income / total income, e.g. 10000 × 20000 / 100000 = 2000. It is
        // left empty when the total is zero, which keeps the division from running.
        w.P(komorka(w, 4, c), lacznie.isZero() ? suite::Decimal()
                                               : POLICZPIT36PODATEK(*t.poz, *fd) * w.W(komorka(w, 1, c)) / lacznie);
        // The deduction is the foreign tax paid, capped at the limit.
        w.P(komorka(w, 5, c), w.W(komorka(w, 3, c)));
        w.Ogr(komorka(w, 5, c), w.W(komorka(w, 4, c)));
    } else if (w.TypSum >= 10 && w.TypSum < 90) {
        // Row index within the person's income windows, e.g. 52 gives 2.
        const int grupa = (w.TypSum - 10) % 40;
        const bool dochodStrata = zawiera(t.wierszeDochoduIStraty, grupa);
        for (int r = 1; r <= w.ilM; ++r) {
            const int k1 = komorka(w, r, 1);
            // The pensions row copies revenue into income. Income-and-loss rows set income to
            // revenue minus costs and loss to costs minus revenue, both through NZero.
            if (grupa == t.wierszEmerytur) {
                w.NZero(k1 + 1, w.W(k1));
            } else if (dochodStrata && w.ilSum >= 4) {
                w.NZero(k1 + 2, w.W(k1) - w.W(k1 + 1));
                w.NZero(k1 + 3, w.W(k1 + 1) - w.W(k1));
            }
        }
    }
    w.PrzerysujPola(true, k, true);
}

// Writes the visible cell texts back into sub-fields and moves the data onto the form, then
// repaints the owning page. Window 1 stores income, tax paid and deduction in sub-fields 2 to 4,
// and the deduction again in sub-field 1.
void ZAKONCZSUMATORPIT36(const OknaSumatorowPit36& t, engine::Sumator& w) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd) return;
    const int numer = w.TypSum;
    const PozycjePit36& poz = *t.poz;
    if (numer == 1) {
        for (int c = 1; c <= w.ilSum; ++c) {
            const int p = poz.podatekZagraniczny + c - 1;
            fd->TSub(p, 2, widoczna(w, komorka(w, 1, c)));
            fd->TSub(p, 3, widoczna(w, komorka(w, 3, c)));
            fd->TSub(p, 4, widoczna(w, komorka(w, 5, c)));
            fd->TSub(p, 1, widoczna(w, komorka(w, 5, c)));
        }
    } else if (numer == 2) {
        for (int c = 1; c <= w.ilSum; ++c) {
            fd->TSub(poz.dochodZagraniczny + c - 1, 2, widoczna(w, c));
            fd->TSub(poz.dochodZagraniczny + c - 1, 1, widoczna(w, c));
        }
    } else if (numer == 7) {
        fd->TSub(poz.zrodlaStrat, 2, widoczna(w, 1));
        // The spouse's sources text is stored only when the window made a second field.
        if (w.ilPole >= 2) fd->TSub(poz.zrodlaStrat, 3, widoczna(w, 2));
    } else {
        // Other windows hand their shown cells to the engine, then total them into sub-field 1.
        engine::ZSumatoraPokazanych(*fd, numer);
        PODSUMUJSUMATORPIT36(t, *fd, numer);
    }
    engine::DoFormularza(*fd);
    // Each window repaints its own page, with a forced repaint: window 1 page 4, window 2 page 3,
    // window 7 page 3 field 7, and the rest page 2 field 1.
    if (numer == 1)
        ZmianaPit36_4(w.nrglowny, 1, true);
    else if (numer == 2)
        ZmianaPit36_3(w.nrglowny, 1, true);
    else if (numer == 7)
        ZmianaPit36_3(3, 7, true);
    else
        ZmianaPit36_2(2, 1, true);
}

void PODSUMUJSUMATORPIT36(const OknaSumatorowPit36& t, engine::FormularzDane& fd, int numer, bool flaga,
                          std::optional<bool> tryb) {
    // Acts only on PIT36 data and only on windows 3 to 6 and 10 onward.
    if (fd.cFormularz != QLatin1String("PIT36")) return;
    if (numer < 3 || numer == 7 || (numer > 6 && numer < 10)) return;
    const std::optional<Okno> o = okno(t, numer, fd);
    if (!o) return;
    for (int c = 1; c <= o->kolumny; ++c) {
        const int p = o->pierwsza + c - 1;
        suite::Decimal suma;
        for (int sub = 2; sub <= fd.LiczbaSubPolWUzyciu(p); ++sub)
            suma += fd.WSub(p, sub);
        // The amount as typed, not as capped: a contribution held at its cap keeps its entries.
        const suite::Decimal wlasna = fd.WNOgrSub(p, 1);
        // When tryb is given, even false, and flaga is set, a typed amount that differs from the
        // entries replaces them: it goes into sub-field 2 and later entries are cleared. Otherwise
        // sub-field 1 gets the sum, e.g. entries 100 and 50 give 150.
        if (tryb && flaga && suma != wlasna) {
            for (int sub = 3; sub <= fd.LiczbaSubPolWUzyciu(p); ++sub)
                fd.PSub(p, sub, suite::Decimal());
            fd.PSub(p, 2, wlasna);
        } else {
            fd.PSub(p, 1, suma);
        }
    }
    // Recalculates the return after totalling, but only when flaga is not set.
    if (!flaga) ObliczPoZmianieZZewnatrz(*t.poz, fd);
}

// With extra totals on, this totals every income window of both persons: 10 onward and 50 onward,
// one per table row.
void podsumujTabeleDochodow(const OknaSumatorowPit36& t, engine::FormularzDane& fd) {
    const engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    if (!z || !z->lDodatkoweSumatory) return;
    for (int osoba = 0; osoba < 2; ++osoba)
        for (int n = 0; n < wierszy(t); ++n)
            PODSUMUJSUMATORPIT36(t, fd, 10 + 40 * osoba + n);
}

namespace {

// Exposes the summing through the SumatoryPit36 service. wpisz decides whether tryb is passed at
// all, and dodatkowe becomes flaga.
class SumatoryOkienPit36 : public SumatoryPit36 {
  public:
    explicit SumatoryOkienPit36(const OknaSumatorowPit36& t) : t_(t) {}
    void PODSUMUJSUMATORPIT36(engine::FormularzDane& fd, int okno, bool dodatkowe, bool wpisz) override {
        pit36::PODSUMUJSUMATORPIT36(t_, fd, okno, dodatkowe, wpisz ? std::optional<bool>(true) : std::nullopt);
    }

  private:
    const OknaSumatorowPit36& t_;
};

} // namespace

// Registers the window open and close pair under kTypPit36 and provides the summing service. Both
// keep t by reference.
void rejestrujSumatoryPit36(engine::FormRegistry& registry, const OknaSumatorowPit36& t) {
    engine::rejestrujSumatory(kTypPit36, {[&t](int numer, int strona, int pole) {
                                              return ZROBSUMATORPIT36(t, numer, strona, pole);
                                          },
                                          [&t](engine::Sumator& w) { ZAKONCZSUMATORPIT36(t, w); }});
    registry.provide<SumatoryPit36>(std::make_shared<SumatoryOkienPit36>(t));
}

} // namespace pit36
