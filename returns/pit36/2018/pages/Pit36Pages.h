// The seven pages of the 2018 PIT-36 (variant 26), each one writing function that walks down
// the page as the 2018 paper form has it: run once it builds the page's fields, run by the
// background block it draws the form. Field slots follow the 2018 record's page bindings.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <initializer_list>

namespace pit36::dochody {
struct Tabela;
}

namespace pit36::rok2018 {

inline constexpr int kStron = 7;
inline constexpr int kWariant = 26;
inline const QString kKodFormularza = QStringLiteral("PIT-36/PIT-36S");
inline constexpr int kPolStron[kStron] = {39, 79, 72, 37, 113, 84, 27};

using zeznania::UstawieniaStron;

// The 2018 income-sources table (part D): thirteen blocks, the spouse's cells 55 on.
const dochody::Tabela& tabelaDochodow2018();

// A part's band from cursor.y: a double rule, the title `tytulOd` under the lower rule, the
// unit of the amounts ("zł,  gr") and the band's note `jednostkaOd` under it; the cursor then
// falls by `spadek`.
struct Pasek {
    QString tytul;
    double tytulOd = 60;
    double tytulSzerokosc = 1745; // narrower where the title would reach the unit
    double jednostkaOd = 85;
    double spadek = 85;
    QString uwaga = {};
    double uwagaX = 235;
    double uwagaSzerokosc = 1435; // ends before the unit
};
void pasekCzesci(engine::PageWriter& w, engine::PageCursor& k, const Pasek& p);

// Footnotes under a page's parts: for each the cursor falls by `krok`, then its mark (x 165,
// none when empty) and text (x 200) stand 30 under it.
struct Przypis {
    double krok;
    const char* znak;
    const char* tekst;
};
void przypisy(engine::PageWriter& w, engine::PageCursor& k, std::initializer_list<Przypis> lista);

void RysujPit36(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_3(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_4(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_5(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_6(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_7(engine::PageWriter& w, UstawieniaStron u);

// Builders, page by page: the page with its fields, background block, change block and (pages 3
// to 5) focus block; the layout argument, when not null, receives the builder's notes. The
// opener takes this table.
extern const zeznania::BudowniczyStronyZeznania kBudowniczowie[kStron];

// Change hooks. Pages 1 to 4 and 6 take the 2019 form's (pit36::ZmianaPit36 to ZmianaPit36_4,
// engine::ZmianaStrony for page 6): they hand the change to the shown form's data and repaint
// their own page, only marking it when forced (the windows' and calculators' closers force
// page 4's). Page 5's also re-applies part L; page 7's keeps the typed 1% in 416's sub-field 2.
void ZmianaPit36_5(int strona, int pole, bool wymus = false);
void ZmianaPit36_7(int strona, int pole, bool wymus = false);

// Switches part L (positions 323 to 327 of the open page 5) between blank and shown by the
// set's children and the amounts shown; true when it switched (see zeznania::ustawPolaUlgiNaDzieci).
bool USTAWPOLADZIECIPIT36();

} // namespace pit36::rok2018
