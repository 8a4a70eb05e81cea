/*
 * Draws and builds page 2 of the 2018 PIT-38: part E with the amount to pay (33 to 37), the shared
 * parts from F up to the information, parts J and K, then the footnotes and instructions, with a
 * double rule between the blocks. The cursor starts at the sections' top with position 33, and
 * each k.caption numbers its box with the current position and moves it on, so the order of the
 * drawing calls fixes the position numbers. ZmianaPit38_2 is page 2's change hook: it keeps a
 * typed 1% amount before the engine handles and repaints the change.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit38/2018/Pit38Record.h"
#include "returns/pit38/2018/pages/Pit38Pages.h"

namespace pit38::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// The 2018 form closes its parts with rules 5 apart.
constexpr double kOdstepLinii = 5;

// Part E, from y 2735: five rows of 80 under the heading.
void czescE(PageWriter& w, PageCursor& k) {
    // The heading sits 55 below the cursor and the currency caption 60 below it on the right; the
    // cursor then drops 60 to the top of the first row.
    w.text({175, k.y - 55}, 1745, 60, QStringLiteral("E. KWOTA DO ZAPŁATY"));
    w.text({1680, k.y - 60}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    k.y -= 60;
    // Draws one amount row 80 high: each line's offset counts from the row's top, so a line at 30
    // lands 30 below it, and the row's bottom is k.y - 80; the cursor then moves down by the same
    // 80. `przesuniecie` goes to wierszKwoty and is 5 unless given.
    const auto wiersz = [&](const QList<std::pair<double, QString>>& linie, engine::FieldSpec cechy,
                            double przesuniecie = 5) {
        QList<std::pair<double, QString>> naWysokosci;
        for (const auto& [odGory, tekst] : linie)
            naWysokosci.append({k.y - odGory, tekst});
        zeznania::wierszKwoty(w, k, k.y - 80, naWysokosci, cechy, 1175, przesuniecie);
        k.y -= 80;
    };
    // Position 33, with the two rows of window 97.
    wiersz({{30, QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten")},
            {55, QStringLiteral("nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. 34 i 35 oraz")},
            {80, QStringLiteral("w części F (po zaokrągleniu do pełnych złotych 5))")}},
           {.sumator = 97});
    // Position 34 opens window 99, where the record gives it twelve rows.
    wiersz({{30, QStringLiteral("Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1")},
            {55, QStringLiteral("pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej")}},
           {.sumator = 99});
    // Position 35 opens the same window 99 and is drawn with an offset of 7 instead of 5.
    wiersz({{30, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)")},
            {80, QStringLiteral("Kwota z poz. 35 nie może przekroczyć kwoty z poz. 34.")}},
           {.sumator = 99}, 7);
    // Positions 36 and 37 are computed, so neither can be typed into.
    wiersz({{30, QStringLiteral("Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą (po zaokrągleniu")},
            {55, QStringLiteral("do pełnych złotych 5)).")},
            {80, QStringLiteral("Od kwoty z poz. 34 należy odjąć kwotę z poz. 35.")}},
           {.editable = false, .zerowpis = true});
    wiersz({{30, QStringLiteral("KWOTA DO ZAPŁATY")}, {55, QStringLiteral("Suma kwot z poz. 32, 33 i 36.")}},
           {.editable = false, .zerowpis = true});
}

// Parts J and K: the count of PIT/ZG copies and the proxy's name (57, the signature, has no
// field).
void czesciJiK(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 60}, 1745, 60, QStringLiteral("J. INFORMACJE O ZAŁĄCZNIKACH"));
    k.y -= 60;
    w.text({235, k.y - 30}, 1745, 36, QStringLiteral("W poz. 56 należy podać liczbę załączników."));
    k.y -= 30;
    // Taken before k.caption numbers the box and moves on, so the field below is bound to the same
    // position, 56.
    int poz = k.position;
    w.positionBox({235, k.y - 80}, {1695, 80}, k.caption(QStringLiteral(". PIT/ZG")));
    // The computation counts the copies, so typing here would be lost.
    w.field(k, {{255, k.y - 73}, {810, 50}, {245, k.y - 73}, {830, 50}},
            {.typ = 1, .dl = 100, .editable = false, .recordPosition = poz});
    k.y -= 80;
    zeznania::podwojnaLinia(w, k, kOdstepLinii);
    w.text({175, k.y - 55}, 1745, 60, QStringLiteral("K. PODPIS PODATNIKA / PEŁNOMOCNIKA"));
    k.y -= 55;
    w.positionBox({235, k.y - 80}, {600, 80}, k.caption(QStringLiteral(". Podpis podatnika")));
    // The signature box just took 57, so this is 58, the proxy's name, which the record declares
    // with pole(58).
    poz = k.position;
    w.positionBox({835, k.y - 80}, {1095, 80}, k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    w.field(k, {{855, k.y - 73}, {1055, 50}, {845, k.y - 73}, {1075, 50}},
            {.typ = 0, .dl = 400, .recordPosition = poz});
    // Moves past the 80-high row plus 90 of space before the footnotes.
    k.y -= 80 + 60 + 30;
}

// The footnotes 1) to 5) from y 915, then the instructions.
void przypisyIPouczenia(PageWriter& w, double y) {
    // Each footnote: its marker, its lines and the width its text is set to.
    const struct {
        const char* znacznik;
        QStringList linie;
        double szerokosc;
    } przypisy[] = {
        {"1)",
         {QStringLiteral("Przez urząd, do którego adresowane jest zeznanie, rozumie się urząd skarbowy, przy pomocy którego właściwy dla podatnika naczelnik urzędu skarbowego"),
          QStringLiteral("\twykonuje swoje zadania.")},
         1730},
        {"2)",
         {QStringLiteral("Zgodnie z art. 81 ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz. U. z 2018 r. poz. 800, z późn. zm.), korekta zeznania wymaga dołączenia"),
          QStringLiteral("pisemnego uzasadnienia przyczyn korekty.")},
         1730},
        {"3)",
         {QStringLiteral("Należy wykazać także dochody (przychody):"),
          QStringLiteral("- z części E informacji PIT-8C, do których nie mają zastosowania przepisy art. 19 ustawy z dnia 12 listopada 2003 r. o zmianie ustawy o podatku"),
          QStringLiteral("   dochodowym od osób fizycznych oraz niektórych innych ustaw (Dz. U. poz. 1956, z późn. zm.),")},
         1730},
        {"4)",
         {QStringLiteral("Stawka podatku wynosi 19%. Jeżeli ma zastosowanie umowa o unikaniu podwójnego opodatkowania, należy podać stawkę podatku wynikającą"),
          QStringLiteral("z tej umowy.")},
         1720},
        {"5)",
         {QStringLiteral("Zgodnie z art. 63 par. 1a ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa, w przypadku zryczałtowanego podatku dochodowego, o którym"),
          QStringLiteral("mowa w art. 30a ust. 1 pkt 1-3 ustawy, kwotę należy zaokrąglić do pełnych groszy w górę.")},
         1720},
    };
    for (const auto& p : przypisy) {
        zeznania::przypis(w, y, QString::fromLatin1(p.znacznik), p.szerokosc, p.linie);
        // Each line takes 25 plus 5 between footnotes; footnote 1), with two lines, moves y down
        // 55.
        y -= 25.0 * p.linie.size() + 5;
        // Footnote 3)'s last line is narrower.
        if (QLatin1String(p.znacznik) == QLatin1String("3)")) {
            // At y + 5, which is 25 below the third line of footnote 3), so it reads as a fourth
            // line, at the narrower width 1330.
            w.text({200, y + 5}, 1330, 36, QStringLiteral("- uzyskane za granicą, o których mowa w art. 30b ust. 1 ustawy."));
            y -= 25;
        }
    }
    // The heading stands 35 under the last footnote's line.
    y += 25 - 30;
    w.text({165, y}, 1765, 36, QStringLiteral("Pouczenia"), Align::Centre);
    y -= 30;
    const QString pouczenia[] = {
        QStringLiteral("W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 37 i 38-49 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do"),
        QStringLiteral("wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2018 r. poz. 1314, z późn. zm.)."),
    };
    // Each instruction line takes 25.
    for (const QString& p : pouczenia) {
        w.text({165, y}, 1765, 36, p);
        y -= 25;
    }
    // An extra 15 sets off the closing warning from the instructions.
    y -= 15;
    w.text({165, y}, 1765, 36,
           QStringLiteral("Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym."));
}

} // namespace

void RysujPit38_2(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    // Grey band behind the rows, between these two corners.
    w.shade({165, 1005}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // Starts at the sections' top with position 33, so part E's first row is 33.
    PageCursor k{sections::kSectionsTop, 33, 1};
    czescE(w, k);
    zeznania::podwojnaLinia(w, k, kOdstepLinii);
    // Part F onward takes its letter and the positions of the tax due (32) and of the 1% amount
    // (52) from kPit38, with the 2018 rule spacing and a heading size of 60.
    zeznania::czesciOdArt44DoInformacji(w, k, u.styl(), u'F', kPit38.podatek.nalezny, kPit38.wspolne.kwota1Procent,
                                        kOdstepLinii, 60);
    zeznania::podwojnaLinia(w, k, kOdstepLinii);
    czesciJiK(w, k);
    przypisyIPouczenia(w, k.y);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-38"), kWariant, 2, kStron);
}

// The typed 1% amount is only kept when there is an active form data; the page refresh below runs
// either way.
void ZmianaPit38_2(int strona, int pole, bool wymus) {
    if (engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane)
        zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, kPit38.wspolne.kwota1Procent);
    // Page 2 of the form, with `wymus` passed on.
    engine::ZmianaStrony(2, strona, pole, wymus);
}

std::unique_ptr<engine::Formularz> ZrobPit38_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    // The change lambda passes no `wymus`, so user edits take the default false.
    return zeznania::zrobStrone(
        kPolStrony2, z, zz, [u](PageWriter& w) { RysujPit38_2(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit38_2(strona, pole); });
}

} // namespace pit38::rok2018
