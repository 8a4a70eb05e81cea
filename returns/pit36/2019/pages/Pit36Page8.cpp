/*
 * Draws page 8 of the 2019 PIT-36 form: part V (the account for the refund), part W from a shared
 * builder, part X (declaration and proxy), then the numbered notes and the instructions below
 * them, and the page number. The cursor starts at y 2735 with position 464. czescV and czescX read
 * k.position before calling k.caption, so the fields they add record to the position that the box
 * shows. objasnieniaIPouczenia gets only a copy of k.y, so it must run after every cursor-driven
 * block. The page's change hook hands everything to the engine's generic page-change handler for
 * page 8.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"

namespace pit36 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// A numbered note below the form: its lines, and after which of them the next line stands 35
// lower instead of 30.
struct Objasnienie {
    // Label drawn at the note's left margin, e.g. "6)".
    const char* numer;
    // The note's lines, as UTF-8 text, drawn top to bottom.
    QList<const char*> linie;
    // One-based line numbers after which the step down is 35 instead of 30. For note 6, {5, 6}
    // gives 4 × 30 + 2 × 35 = 190 for its six lines. For note 7, {1} leaves 35 after its only
    // line.
    QList<int> dalej;
};

// Built once on first use. Each note is drawn in list order.
const QList<Objasnienie>& objasnienia() {
    static const QList<Objasnienie> o{
        {"1)",
         {"Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz. U. z 2019 r. poz. 900, z późn. zm.)."},
         {}},
        {"2)",
         {"W przypadku zaznaczenia w poz. 11 kwadratu nr 2, korektę składa się wraz z uzasadnieniem przyczyn korekty."},
         {}},
        {"3)",
         {"Sposób obliczenia dochodu (straty) z pozarolniczej działalności gospodarczej nie ma zastosowania do podatników, którzy zaznaczyli kwadraty w poz. 40-43",
          "(wypełniają informację PIT/Z) lub doliczają dochód z kwalifikowanych praw własności intelektualnej, niepodlegający opodatkowaniu na podstawie art. 30ca",
          "ust.1 ustawy, tj według stawki 5%."},
         {}},
        {"4)",
         {"W wierszu 3 nie wykazuje się przychodu, kosztów uzyskania przychodu, które podatnik wykazuje w załączniku PIT/IP."},
         {}},
        {"5)",
         {"Podatnicy, którzy zaznaczyli kwadraty w poz. 40 i/lub 41 (wypełniają informację PIT/Z), sumują kwoty z wierszy od 1 do 10, nie uwzględniając",
          "kwot dochodu z poz. 78 i 135."},
         {}},
        {"6)",
         {"Należy wpisać kwotę składek zapłaconych od przychodów zwolnionych na podstawie art. 21 ust. 1 pkt 148 ustawy oraz kwotę składek, o których mowa w",
          "art. 26 ust. 1 pkt 2 i 2a oraz art. 27b ust.1 i 2 ustawy, tj. zapłaconych w roku podatkowym i podlegających odliczeniu (wykazanych przez płatnika lub",
          "samodzielnie wpłaconych do ZUS lub zagranicznych systemów ubezpieczeń), pomniejszonych o składki odliczone w PIT-36L, PIT-28 lub wykazane jako",
          "odliczone w PIT-16A lub PIT-19A. W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych, którzy pozostają w związku małżeńskim",
          "przez cały rok podatkowy, należy wypełnić zarówno poz. 346 jak i poz. 347. Zasada ta obejmuje również podatnika, który zawarł związek małżeński przed",
          "rozpoczęciem roku podatkowego, a jego małżonek zmarł w trakcie roku podatkowego."},
         {5, 6}},
        {"7)", {"Poz. 349 wypełnia się jedynie w przypadku łącznego opodatkowania dochodów małżonków."}, {1}},
        {"8)",
         {"W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych, którzy pozostają w związku małżeńskim przez cały rok podatkowy,",
          "składających odrębne zeznania PIT-36 albo PIT-37, suma kwot z poz. \"Przysługująca kwota różnicy\" PIT-36 i PIT-37, każdego z małżonków, nie może",
          "przekroczyć sumy kwot z poz. 346 i 347. Na podstawie art. 72 § 1a Ordynacja podatkowa, kwotę obliczoną zgodnie z art. 27f ust. 8-10 ustawy traktuje się",
          "na równie z nadpłatą."},
         {3, 4}},
        {"9)",
         {"Zgodnie z art.63 § 1a ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa, w przypadku zryczałtowanego podatku dochodowego, o którym mowa",
          "w art.30a ust. 1 pkt 1-3 ustawy, kwotę należy zaokrąglić do pełnych groszy w górę."},
         {2}},
    };
    return o;
}

// Instruction lines drawn one under another, 30 apart, after the notes.
constexpr const char* kPouczenia[] = {
    "W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 363 albo 364, 367-414 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi",
    "podstawę do wystawienia tytułu wykonawczego, w tym również na odsetki od kwot wykazanych w poz. 242-271, 273-278, 280-285, 287-292, 294-323, 325-330,",
    "332-337, 339-344 i 415-438, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2019 r.",
    "poz. 1438, z późn. zm.).",
    "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.",
};

// Part V: a heading, a five-line paragraph, the tick for who reports the account, then three
// account rows from shared builders.
void czescV(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 55}, 1745, 55, QStringLiteral("V. RACHUNEK OSOBISTY WŁAŚCIWY DO ZWROTU NADPŁATY"));
    const char* uwagi[] = {
        "Jeżeli z zeznania wynika nadpłata w tej części można wskazać rachunek bankowy lub w spółdzielczej kasie oszczędnościowo-kredytowej (SKOK),",
        "inny niż związany z prowadzoną działalnością gospodarczą, na który ma nastąpić jej zwrot. Podaje się rachunek, którego posiadaczem",
        "(współposiadaczem) jest podatnik lub małżonek. Wskazanie rachunku, którego posiadaczem (współposiadaczem) nie jest podatnik, a jest nim",
        "małżonek, jest możliwe jedynie w przypadku zaznaczenia w poz. 6 kwadratu nr 2. Wskazany rachunek aktualizuje poprzednio zgłoszony rachunek",
        "służący do zwrotu podatku lub nadpłaty osoby wskazanej w poz. 464.",
    };
    // One paragraph, narrowed to the form's right edge.
    QList<PageWriter::Line> akapit;
    for (int i = 0; i < 5; ++i)
        akapit.append({{235, k.y - 75 - 25.0 * i}, QString::fromUtf8(uwagi[i])});
    w.paragraph(akapit, 1685, 36);
    // 200 clears the paragraph's last line at 175 below, with room for its text height.
    k.y -= 200;

    // Who reports the account: one tick per person, editable in every settlement mode.
    const int osoba = k.position;
    w.positionBox(
        {235, k.y - 80}, {1695, 80},
        k.caption(QStringLiteral(". Osoba zgłaszająca rachunek (należy zaznaczyć właściwe kwadraty; kw. nr 2 można zaznaczyć wyłącznie w przyp zaznaczenia w poz. 6 kw. nr 2):")));
    w.text({800, k.y - 67}, 1745, 36, QStringLiteral("1. podatnik"));
    w.text({1200, k.y - 67}, 1745, 36, QStringLiteral("2. małżonek"));
    // i = 0 puts the taxpayer's tick at x 770, next to the label at 800. i = 1 moves it 400 right,
    // to 1170, next to "2. małżonek" at 1200.
    for (int i = 0; i < 2; ++i)
        w.field(k, {{770.0 + 400 * i, k.y - 60}, {20, 20}, {750.0 + 400 * i, k.y - 75}, {350, 50}},
                {.typ = 22, .dl = -1, .editable = true, .recordPosition = osoba, .recordSub = i + 1});
    // The tick box is 80 high. The account rows below start under it.
    k.y -= 80;
    sections::wierszRachunku(
        w, k,
        QStringLiteral(". Posiadacz rachunku (należy wskazać imię i nazwisko posiadacza, gdy jest to rk wspólny - imiona i nazwiska wszystkich współposiadaczy):"));
    sections::wierszRachunku(
        w, k,
        QStringLiteral(". Kraj siedziby banku (oddziału) (uzupełnić wyłącznie, gdy wskazano rachunek zagraniczny)"));
    sections::numerRachunku(
        w, k, QStringLiteral(". Pełny numer rachunku (w przypadku rachunku zagranicznego należy podać kod SWIFT)"));
}

// Part X: a heading, a two-line declaration, then a row of three boxes of which only the proxy's
// takes input.
void czescX(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 55}, 1745, 55,
           QStringLiteral("X. OŚWIADCZENIE I PODPIS PODATNIKA / MAŁŻONKA / PEŁNOMOCNIKA"));
    w.paragraph({{{235, k.y - 75},
                  QStringLiteral(" W przypadku zastosowania art. 6 ust. 2a ustawy, oświadczam pod rygorem odpowiedzialności karnej za fałszywe zeznania, że jest spełniony")},
                 {{235, k.y - 100}, QStringLiteral(" warunek przewidziany w tym przepisie.")}},
                1685, 36);
    // 125 covers the declaration's two lines, at 75 and 100 below, plus one more line step.
    k.y -= 125;
    // The signatures are on paper only.
    w.positionBox({235, k.y - 80}, {500, 80}, k.caption(QStringLiteral(". Podpis podatnika")));
    w.positionBox({735, k.y - 80}, {500, 80}, k.caption(QStringLiteral(". Podpis małżonka")));
    // As in part V, the position is read before caption, so the proxy's text field binds to this
    // box.
    const int pelnomocnik = k.position;
    w.positionBox({1235, k.y - 80}, {695, 80},
                  k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    // A text field of up to 400 characters inside the 695-wide proxy box, inset 20 on the left.
    w.field(k, {{1255, k.y - 73}, {655, 50}, {1245, k.y - 73}, {675, 50}},
            {.typ = 0, .dl = 400, .editable = true, .recordPosition = pelnomocnik});
    // The row of three boxes is 80 high.
    k.y -= 80;
}

// Takes y by value: nothing drawn here moves the page cursor, and the notes run down from the y
// that part X left.
void objasnieniaIPouczenia(PageWriter& w, double y) {
    y -= 40;
    // "Objaśnienia" is centred across the full 1765 width, 40 below the last block.
    w.text({165, y - 30}, 1765, 36, QStringLiteral("Objaśnienia"), Align::Centre);
    y -= 65;
    // Each note's number goes at x 165, level with its first line. The lines themselves are
    // indented to x 200.
    for (const Objasnienie& o : objasnienia()) {
        w.text({165, y - 30}, 1720, 36, QString::fromUtf8(o.numer));
        // The note's lines are set alike.
        QList<PageWriter::Line> wiersze;
        for (int i = 0; i < o.linie.size(); ++i) {
            wiersze.append({{200, y - 30}, QString::fromUtf8(o.linie[i])});
            // The step after line i + 1 depends on dalej. For note 3 (three lines, empty dalej), y
            // falls 90.
            y -= o.dalej.contains(i + 1) ? 35 : 30;
        }
        // All of a note's lines go out as one paragraph at the note's width of 1720.
        w.paragraph(wiersze, 1720, 36);
    }
    // An extra 10 separates the last note from the instructions heading.
    y -= 10;
    w.text({165, y - 30}, 1765, 36, QStringLiteral("Pouczenia"), Align::Centre);
    y -= 55;
    // Each instruction line is drawn as its own text at the full 1765 width.
    for (const char* l : kPouczenia) {
        w.text({165, y - 30}, 1765, 36, QString::fromUtf8(l));
        y -= 30;
    }
}

} // namespace

// Only the top of the page is shaded, from y 1830 to 2735. The notes and instructions sit below
// it.
void RysujPit36_8(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 1830}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{2735, 464, 1};
    czescV(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZKDRMALZENSTWO(w, k, u.styl(), QStringLiteral("W"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescX(w, k);
    // The notes start from where part X left the cursor.
    objasnieniaIPouczenia(w, k.y);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36"), 27, 8, kStron);
}

// Page 8 has no page-specific handling, so each change goes to the generic handler with page
// number 8.
void ZmianaPit36_8(int strona, int pole, bool wymus) {
    engine::ZmianaStrony(8, strona, pole, wymus);
}

} // namespace pit36
