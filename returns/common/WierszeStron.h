// Rows, notes and heads that the returns' pages share, over the page writer.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/SectionFields.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace zeznania {

// The next position's 500-wide caption box at x 1430 from `dol`, with its field 20 in and
// `przesuniecie` up.
inline void kwotaWiersza(engine::PageWriter& w, engine::PageCursor& k, double dol, engine::FieldSpec cechy,
                         double przesuniecie = 5) {
    cechy.recordPosition = k.position;
    w.positionBox({1430, dol}, {500, 80}, k.caption());
    w.field(k, {{1450, dol + przesuniecie}, {460, 50}, {1440, dol + przesuniecie}, {480, 50}}, cechy);
}

// A row of an amount part, 80 high: the label cell from x 235 to 1430 with its lines (height,
// text) at x 245, `szerokosc` wide, then the amount box of kwotaWiersza.
inline void wierszKwoty(engine::PageWriter& w, engine::PageCursor& k, double dol,
                        const QList<std::pair<double, QString>>& linie, engine::FieldSpec cechy,
                        double szerokosc = 1175, double przesuniecie = 5) {
    w.box({235, dol}, {1430, dol + 80});
    for (const auto& [y, tekst] : linie)
        w.text({245, y}, szerokosc, 36, tekst);
    kwotaWiersza(w, k, dol, cechy, przesuniecie);
}

// Lines of a return's head across the page at x 175, 30 apart from `y` down (the form's scope).
inline void linieNaglowka(engine::PageWriter& w, double y, std::initializer_list<QString> linie) {
    for (const QString& l : linie) {
        w.text({175, y}, 1745, 36, l);
        y -= 30;
    }
}

// A legal note of a return's head: its label ("Podstawa prawna:"; none on a continued line)
// and its text.
struct NotaPrawna {
    QString etykieta, tekst;
};

// The legal notes, 30 apart from `y` down: each label at x 175, ending a little before its text
// at x `xTekstu` (400 unless given), the text to the form's right edge.
inline void notyPrawne(engine::PageWriter& w, double y, std::initializer_list<NotaPrawna> noty,
                       double xTekstu = 400) {
    for (const NotaPrawna& n : noty) {
        if (!n.etykieta.isEmpty()) w.text({175, y}, xTekstu - 175 - 5, 36, n.etykieta);
        w.text({xTekstu, y}, 1930 - xTekstu, 36, n.tekst);
        y -= 30;
    }
}

// A footnote: its marker at x 165 and its lines at x 200, `krok` (25 unless given) apart from
// `y` down, set alike as one paragraph.
inline void przypis(engine::PageWriter& w, double y, const QString& znacznik, double szerokosc,
                    const QStringList& linie, double krok = 25) {
    w.text({165, y}, 35, 36, znacznik);
    QList<engine::PageWriter::Line> wiersze;
    for (const QString& l : linie) {
        wiersze.append({{200, y}, l});
        y -= krok;
    }
    w.paragraph(wiersze, szerokosc, 36);
}

// Page 1's top row, from the top section edge: the taxpayer's identifier box, then the
// document number and status beside it. The number's field takes slot `poleNumeru` when a
// form places it last; by default it follows the identifier box.
inline void identyfikatorINumerDokumentu(engine::PageWriter& w, engine::PageCursor& k, int poleNumeru = 0) {
    k = {sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_1(w, k);
    k.y = sections::kSectionsTop;
    engine::PageCursor numer = k;
    if (poleNumeru) numer.field = poleNumeru;
    sections::numerIStatusDokumentu(w, numer, engine::oknoFormularza().FormCiemny, 80);
    k.position = numer.position;
    if (!poleNumeru) k.field = numer.field;
}

// Page 1's head of the capital returns, from the top section edge: the taxpayer's identifier
// box, the document number and status, the title band in `kolorPasa` with the title `kod`, and
// the year (one digit per box, filled by the computation). Leaves the cursor at position 5.
// `poleNumeru` as for identyfikatorINumerDokumentu.
inline void glowaZeznaniaKapitalowego(engine::PageWriter& w, engine::PageCursor& k, const QString& kod,
                                      long kolorPasa, int poleNumeru = 0) {
    using engine::Align;
    identyfikatorINumerDokumentu(w, k, poleNumeru);
    w.shade({165, 2150}, {1930, 2655}, kolorPasa);
    w.text({175, 2590}, 0, 70, kod);
    w.text({400, 2625}, 1530, 36,
           QStringLiteral("Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w urzędach"));
    w.text({900, 2570}, 0, 50, QStringLiteral("ZEZNANIE O WYSOKOŚCI"), Align::Centre);
    w.text({900, 2525}, 0, 50, QStringLiteral("OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)"), Align::Centre);
    w.text({0, 2480}, 1030, 50, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    const int rok = k.position;
    w.positionBox({1050, 2440}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1170, 2445}, {260, 50}, {1060, 2445}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});
}

// Where part A's purpose choices stand: the two texts' x, the choice field's x and width, and
// the office field's length.
struct UkladCeluZeznania {
    double xZlozenia = 500, xKorekty = 900, xPola = 470, szerokoscPola = 400;
    int dlugoscUrzedu = 100;
};

// Part A of the 2018 returns from its heading at `naglowek`: the tax office (its field
// `przesuniecie` above its box's foot, the office wizard on it) and the purpose of filing, two
// boxes of 80 under the heading. Leaves the cursor at the foot of the purpose's box.
inline void miejsceICelZeznania(engine::PageWriter& w, engine::PageCursor& k, double naglowek,
                                double przesuniecie, UkladCeluZeznania uk = {}) {
    w.text({175, naglowek}, 1745, 60, QStringLiteral("A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"));
    const double urzadY = naglowek - 80, celY = naglowek - 160;
    const int urzad = k.position;
    w.positionBox({235, urzadY}, {1695, 80}, k.caption(QStringLiteral(". Urząd, do którego adresowane jest zeznanie 1)")));
    const int slot = k.field;
    w.field(k, {{255, urzadY + przesuniecie}, {1655, 50}, {245, urzadY + przesuniecie}, {1675, 50}},
            {.typ = 0, .dl = uk.dlugoscUrzedu, .recordPosition = urzad});
    sections::detail::giveAction(w, slot, akcjaKreatora([](KreatoryZeznan& z) { z.KreatorUS(); }));
    const int cel = k.position;
    w.positionBox({235, celY}, {1695, 80},
                  k.caption(QStringLiteral(". Cel złożenia formularza (zaznaczyć właściwy kwadrat):")));
    w.text({uk.xZlozenia, celY + 5}, 0, 36, QStringLiteral("1. złożenie zeznania"));
    w.text({uk.xKorekty, celY + 5}, 0, 36, QStringLiteral("2. korekta zeznania 2)"));
    w.field(k, {{uk.xPola, celY + 17}, {uk.szerokoscPola, 20}, {245, celY + 5}, {1675, 50}},
            {.tresc = QStringLiteral("1"), .typ = 20, .dl = 2, .recordPosition = cel});
    k.y = celY;
}

// A double rule across the page at cursor.y, its lines `odstep` apart; the cursor ends at the
// lower one.
inline void podwojnaLinia(engine::PageWriter& w, engine::PageCursor& k, double odstep) {
    w.line({165, k.y}, {1930, k.y});
    k.y -= odstep;
    w.line({165, k.y}, {1930, k.y});
}

// The run of parts from the flat-rate tax of art. 44 ust. 1b by month to the supplementary
// information, from the separator before it: four parts lettered from `litera` on (the months,
// income under art. 45 ust. 3c, the 1% request from the tax `podatek` and its amount `kwota1Procent`,
// supplementary information), separated as the paper forms have them: by double rules
// `odstep` apart, the first part's heading `rozmiarNaglowka` high.
inline void czesciOdArt44DoInformacji(engine::PageWriter& w, engine::PageCursor& k, const suite::PageStyle& s,
                                      char16_t litera, int podatek, int kwota1Procent, double odstep = 10,
                                      double rozmiarNaglowka = 56) {
    using engine::Align;
    const auto czesc = [litera](int n) { return QString(QChar(char16_t(litera + n))); };
    w.text({175, k.y - 60}, 1745, rozmiarNaglowka,
           czesc(0) +
               QStringLiteral(". ZRYCZAŁTOWANY PODATEK DOCHODOWY, O KTÓRYM MOWA W ART. 44 UST. 1b USTAWY"));
    w.text({235, k.y - 90}, 1695, 36,
           QStringLiteral(
               "Wypełniają osoby niemające miejsca zamieszkania na terytorium Rzeczypospolitej Polskiej uzyskujące przychody, o których mowa w art. 29"));
    k.y -= 115;
    w.text({235, k.y}, 1440, 36, QStringLiteral("ustawy, bez pośrednictwa płatników"));
    w.text({1680, k.y}, 230, 36, QStringLiteral("     zł"), Align::Right);
    sections::FORMULARZRAMKAZMIESIACAMI(w, k, QStringLiteral("Kwota podatku"));
    podwojnaLinia(w, k, odstep);
    sections::FORMULARZINFORMACJEODOCHODACHART45UST3C(w, k, s, czesc(1));
    podwojnaLinia(w, k, odstep);
    sections::FORMULARZWNIOSEKOJEDNYMPROCENCIE(w, k, s, czesc(2), podatek,
                                               akcjaKreatora([](KreatoryZeznan& z) { z.KreatorOPP(); }));
    podwojnaLinia(w, k, odstep);
    sections::FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, s, czesc(3), czesc(2), kwota1Procent);
}

} // namespace zeznania
