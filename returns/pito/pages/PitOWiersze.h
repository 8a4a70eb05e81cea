// What the PIT/O pages of both years draw alike: the rows of parts B and C with their amount
// columns, the footnotes, the page object with its blocks, the wizard actions and page 4.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/pito/pages/PitOPages.h"

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace pito {

// One row of parts B and C: its height, the rectangle's right edge, its number, the
// description (x, width, lines 25 apart) and what stands in the columns.
struct WierszCzesci {
    double h;
    double x1, x2;
    const char* numer;
    double numerW;
    double opisX, opisW;
    QStringList opis;
    enum Kolumny { Kwoty, Rodzaj, LiczbaDzieci, Suma } kolumny = Kwoty;
    double polaDol = 75, polaWys = 50; // the amount fields' outer box: bottom below T, height
    double tekstDol = 75;              // the amount fields' text box: bottom below T
    const char* podpisRodzaju = ". Podać rodzaj : "; // the kind's box caption after its number
};

QStringList pod(std::initializer_list<const char*> linie);
// Rows of a part, the running cursor at the first row's top.
void wiersze(engine::PageWriter& w, engine::PageCursor& k, const std::vector<WierszCzesci>& rows, bool malzonek);
// The rows both years word alike: part B's rows 2 to 5, 7 and 8 (any other number), part C's
// rows 1, 2, 4 and 5 (any other number).
WierszCzesci wierszCzesciB(int nr);
WierszCzesci wierszCzesciC(int nr);
// Page 1's footnotes 1) to 4) from y down, footnote 3) naming the act's text as published
// (`dziennik`: "Dz.U. z 2019 r. poz. 1387,"); page 2's footnotes 5) (worded `piata`) and 6).
void stopkiStrony1(engine::PageWriter& w, double y, const char* dziennik);
void stopkiStrony2(engine::PageWriter& w, double y, const char* piata);
// A footnote: its marker and lines 25 apart, the first 30 below y.
void stopka(engine::PageWriter& w, double y, const char* znak, const QStringList& linie);

using ZmianaStronyPitO = void (*)(int strona, int pole, bool calaStrona);

// The page object of `pol` slots drawn and built by `pisz`, with its change and focus blocks.
std::unique_ptr<engine::Formularz> zrobStronePitO(int pol, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                  engine::PageFunction pisz, engine::PageLayout* uklad,
                                                  ZmianaStronyPitO zmiana);
// A wizard started from a field: through the registry's wizards, when there are any.
std::function<void()> akcjaKreatora(bool dzieci);
// The internet wizard on the taxpayer's internet field `pole` and, when the spouse's column is
// open, on the spouse's beside it.
void akcjeInternetu(engine::Formularz& p, int pole, bool malzonek);
// The children wizard on page 2's number of children and child relief (the spouse's when open),
// and on every field of a page from slot `od`.
void akcjeDzieciStrony2(engine::Formularz& p, bool malzonek);
void akcjeDzieci(engine::Formularz& p, int od);

// Page 4, children 4 to 6, the same in both years but for the banner and the page-number box.
void rysujStrone4PitO(engine::PageWriter& w, UstawieniaStron u, int wariant);

using RysujStronePitO = void (*)(engine::PageWriter& w, UstawieniaStron u);

// What a year's four pages differ in: each page's writing function, change hook and number of
// fields, and page 1's field of the internet wizard.
struct RokStronPitO {
    RysujStronePitO rysuj[kStron];
    ZmianaStronyPitO zmiana[kStron];
    const int* pol; // kStron counts
    int poleInternetu;
};

// Page `strona` of the year: the page object, then its wizard actions (the internet's on page 1,
// the children's on pages 2 to 4).
std::unique_ptr<engine::Formularz> zbudujStronePitO(const RokStronPitO& rok, int strona, engine::TXGrupaZakladek* z,
                                                    engine::ZakladkaStrony* zz, UstawieniaStron u,
                                                    engine::PageLayout* uklad);
// The same as a page builder of the year's table.
template <const RokStronPitO& rok, int strona>
std::unique_ptr<engine::Formularz> budowniczyPitO(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                  UstawieniaStron u, engine::PageLayout* uklad) {
    return zbudujStronePitO(rok, strona, z, zz, u, uklad);
}

} // namespace pito
