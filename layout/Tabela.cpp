/*
 * A table element: a list of column widths and a list of rows, each row a list of cells holding
 * child elements. Drukuj first turns the widths into column edges, then lays out each row cell by
 * cell inside the indented cell box. In the measuring pass every cell records its height and the
 * row keeps the largest. The printing pass uses that row height to size the frames and to step
 * down to the next row. Rows whose jesliJest name is absent from the print context are skipped.
 */
#include "layout/Druk.h"
#include "layout/Elementy.h"
#include "layout/Kontekst.h"
#include "layout/Slad.h"
#include "layout/Xml.h"

#include <algorithm>

namespace layout {

bool WWE_Tabela_Wiersz_Pole::WczytajZXml(const WWE_Tabela&, const XmlWezel& w) {
    return WygladWydrukuElement::PrzeczytajElementyZXml(w, aElementy);
}

bool WWE_Tabela_Wiersz::WczytajZXml(const WWE_Tabela& tabela, const XmlWezel& w) {
    cJesliJestID = w.getAtribute(QStringLiteral("jesliJest"));
    aPola.clear();
    bool wynik = true;
    for (const XmlWezel& wp : w.select(QStringLiteral("/pole"))) {
        auto pole = std::make_unique<WWE_Tabela_Wiersz_Pole>();
        // A cell that fails to load is left out and makes the row's result false; the other cells
        // are kept.
        if (pole->WczytajZXml(tabela, wp))
            aPola.push_back(std::move(pole));
        else
            wynik = false;
    }
    return wynik;
}

bool WWE_Tabela::WczytajZXml(const XmlWezel& w) {
    czytajLiczbeZXML(w, QStringLiteral("wciecie"), nWciecie);
    czytajLogicznaZXML(w, QStringLiteral("ramka"), lRamka);
    aSzerokosciKolumn.clear();
    for (const XmlWezel& ws : w.select(QStringLiteral("/szerokosc"))) {
        SzerokoscKolumny s;
        czytajLiczbeLubProcentZXML(ws, QStringLiteral("kolumny"), s.bezwzgledna, s.ulamek);
        aSzerokosciKolumn.push_back(s);
    }
    aWiersze.clear();
    bool wynik = true;
    for (const XmlWezel& ww : w.select(QStringLiteral("/wiersz"))) {
        auto wiersz = std::make_unique<WWE_Tabela_Wiersz>();
        // The same holds for rows: a failing row is left out and the table's result is false.
        if (wiersz->WczytajZXml(*this, ww))
            aWiersze.push_back(std::move(wiersz));
        else
            wynik = false;
    }
    return wynik;
}

void WWE_Tabela::Drukuj(KontekstWygladuWydruku& k) {
    slad(QStringLiteral("# Tabela"));
    const bool druk = k.drukowanie();
    PrzestrzenDruku* p = k.oDrukarka ? k.oDrukarka->przestrzen : nullptr;
    const double startX = k.aAt.x;
    const double gora = k.aAt.y;
    const double w = nWciecie;
    // What was occupied before the table stays occupied, as with every container.
    const Obszar przedTabela = k.WymienObszar(k.aObszar);

    // e holds n + 1 column edges starting at the available area's left edge. With no columns e[0]
    // is the only edge, no cell is laid out and the table has no width.
    const size_t n = aSzerokosciKolumn.size();
    std::vector<double> e(n + 1);
    const Pole4 a = k.aDostepnyObszar;
    e[0] = a[0];
    for (size_t i = 0; i < n; ++i) {
        double szer = 0;
        if (aSzerokosciKolumn[i].bezwzgledna)
            szer = *aSzerokosciKolumn[i].bezwzgledna;
        else if (aSzerokosciKolumn[i].ulamek)
            szer = (a[2] - a[0]) * *aSzerokosciKolumn[i].ulamek;
        // A missing or zero width shares what is left up to the right edge evenly among the
        // remaining columns: in 0..300 with widths 100, none, none, column 2 gets (300 − 100) / 2
        // = 100 and column 3 gets (300 − 200) / 1 = 100.
        if (szer == 0) szer = (a[2] - e[i]) / double(n - i);
        e[i + 1] = e[i] + szer;
        slad(QStringLiteral("  kolumna %1 : ").arg(i + 1) + sladLiczby(szer));
    }

    int nrWiersza = 0;
    for (const auto& wiersz : aWiersze) {
        ++nrWiersza;
        // A row with a jesliJest name prints only when the print context holds that name; skipped
        // rows still count in the trace numbering.
        if (!czyPustyTekst(wiersz->cJesliJestID) && !k.oKontekstWydruku->CzyJest(wiersz->cJesliJestID)) continue;
        slad(QStringLiteral("  wiersz %1").arg(nrWiersza));
        // Measuring starts each row from zero height; printing keeps the height found while
        // measuring.
        if (!druk) wiersz->nZmierzonaWysokoscWiersza = 0.0;
        const double wierszX = k.aAt.x;
        const double wierszGora = k.aAt.y;
        const double wysokosc = wiersz->nZmierzonaWysokoscWiersza.value_or(0);
        // Cells past the declared columns have no edges: they are left out.
        const size_t kolumn = std::min(wiersz->aPola.size(), n);
        for (size_t c = 0; c < kolumn; ++c) {
            WWE_Tabela_Wiersz_Pole& pole = *wiersz->aPola[c];
            // Each cell starts with a fresh occupied area, so its measured height is its own.
            k.WymienObszar();
            Pole4 komorka{e[c], 0.0, e[c + 1], wierszGora};
            // Only the printing pass knows the row height, and the cell box then spans the row
            // height plus the indent above and below. While measuring, the bottom of the box stays
            // at 0.
            if (druk) komorka[1] = wierszGora - k.SkompresujPionowoRozmiar(wysokosc + 2 * w);
            if (druk && lRamka)
                DRUKUJPROST(p, k.TransformujPolozenie(Punkt{komorka[0], k.SkompresujPionowoPolozenie(komorka[1])}),
                            k.TransformujPolozenie(Punkt{komorka[2], k.SkompresujPionowoPolozenie(komorka[3])}));
            const Pole4 wnetrze{komorka[0] + w, komorka[1] + w, komorka[2] - w, komorka[3] - w};
            k.aAt = {wnetrze[0], wnetrze[3]};
            const Liczba granica = k.nDolnaGranica;
            // The interior bottom becomes the lower bound that children, such as bottom-aligned
            // text, align against.
            k.nDolnaGranica = wnetrze[1];
            const Pole4 dostepny = k.WymienDostepnyObszar(wnetrze);

            DrukujElementy(k, pole.aElementy);

            if (!druk) {
                // A cell's height is the distance from its interior top to the lowest occupied y;
                // a cell that occupied nothing counts as 0.
                pole.nZmierzonaWysokoscPola = k.aObszar[1] ? wnetrze[3] - *k.aObszar[1] : 0.0;
                wiersz->nZmierzonaWysokoscWiersza =
                    std::max(*wiersz->nZmierzonaWysokoscWiersza, *pole.nZmierzonaWysokoscPola);
                slad(QStringLiteral("    wysokosc pola ") + sladLiczby(*pole.nZmierzonaWysokoscPola));
            }
            k.WymienDostepnyObszar(dostepny);
            k.nDolnaGranica = granica;
        }
        // The next row starts below this one by its height plus both indents.
        k.aAt = {wierszX, wierszGora - k.SkompresujPionowoRozmiar(wiersz->nZmierzonaWysokoscWiersza.value_or(0) + 2 * w)};
    }
    const double dol = k.aAt.y;
    k.aAt.x = startX;
    // The whole table, from the first to the last column edge and from its top to the final cursor
    // y, is added to the occupied area, followed by the area saved before the table.
    k.ZajmijObszar(Obszar{e[0], dol, e[n], gora});
    k.ZajmijObszar(przedTabela);
}

} // namespace layout
