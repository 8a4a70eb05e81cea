/*
 * Drives a print job over a print surface and supplies the text and rectangle primitives that
 * layout elements draw with, plus a recording surface. Wydruk takes its surface from the options
 * or builds its own Qt surface for a PDF file or a printer, opens it in Poczatek, closes it in
 * Koniec or in its destructor, and keeps the first failure. Text is measured and drawn through the
 * surface and wrapped by paragraph, then by word, then inside an over-long word. Rejestrator is a
 * surface that stores every call as an operation tagged with the page count at that moment and
 * gives each character a width of half the text height.
 */
#include "layout/Druk.h"

#include "layout/DrukQt.h"

#include <QHash>
#include <algorithm>

namespace layout {

PrzestrzenDruku::~PrzestrzenDruku() = default;

// A surface from the options is borrowed; otherwise the job owns one in wlasna_, which lives
// exactly as long as the job.
Wydruk::Wydruk(const OpcjeWydruku* opcje) {
    if (opcje && opcje->przestrzen) {
        drukarka_.przestrzen = opcje->przestrzen;
    } else {
        wlasna_ = std::make_unique<PrzestrzenQt>(opcje ? opcje->plikPdf : QString(),
                                                 opcje ? opcje->drukarka : QString());
        drukarka_.przestrzen = wlasna_.get();
    }
    if (opcje) {
        drukarka_.trybDrukowania = opcje->trybDrukowania;
        drukarka_.zacieniowanie = opcje->zacieniowanie;
    }
}

Wydruk::~Wydruk() {
    // Closes output left open, for example when printing stops between Poczatek and Koniec.
    if (otwarty_) drukarka_.przestrzen->zamknij();
}

// Only the size is kept and the other arguments are unused; the job is active whenever it has a
// surface.
bool Wydruk::Rozpocznij(int, double szerokosc, double wysokosc, bool) {
    rozmiar_ = {szerokosc, wysokosc};
    Aktywny = drukarka_.przestrzen != nullptr;
    return Aktywny;
}

bool Wydruk::Poczatek() {
    if (!Aktywny) return false;
    otwarty_ = drukarka_.przestrzen->otworz(rozmiar_);
    if (!otwarty_) {
        Aktywny = false;
        zapamietajBlad(QStringLiteral("Nie można rozpocząć wydruku."));
    }
    return otwarty_;
}

void Wydruk::zapamietajBlad(const QString& zapasowy) {
    if (!wynik_.udany) return; // the first failure says the most
    const QString przyczyna = drukarka_.przestrzen ? drukarka_.przestrzen->blad() : QString();
    // With neither a surface message nor a fallback nothing is recorded, and since Koniec passes
    // no fallback, closing counts as a failure only when the surface reports an error.
    if (przyczyna.isEmpty() && zapasowy.isEmpty()) return;
    wynik_ = {false, przyczyna.isEmpty() ? zapasowy : przyczyna};
}

void Wydruk::NastepnaStrona() {
    if (otwarty_) drukarka_.przestrzen->nowaStrona();
}

void Wydruk::Koniec() {
    if (otwarty_) {
        drukarka_.przestrzen->zamknij();
        zapamietajBlad({});
    }
    otwarty_ = false;
    Aktywny = false; // one turn: one copy
}

// These wrappers do nothing on a null surface.
void DRUKARKAPOCZATEK(PrzestrzenDruku* p, const QString& nazwa) {
    if (p) p->poczatekDokumentu(nazwa);
}

void DRUKARKAKONIEC(PrzestrzenDruku* p) {
    if (p) p->koniecDokumentu();
}

void DRUKUJPROST(PrzestrzenDruku* p, Punkt a, Punkt b) {
    if (p) p->prostokat(a, b, true, std::nullopt);
}

void DRUKUJPROSTR(PrzestrzenDruku* p, Punkt a, Punkt b, QRgb kolor) {
    if (p) p->prostokat(a, b, true, kolor);
}

void DRUKUJPROSTW(PrzestrzenDruku* p, Punkt a, Punkt b, QRgb kolor) {
    if (p) p->prostokat(a, b, false, kolor);
}

namespace {

// Alignment 1 is right, 2 is centred, anything else is left: for width 100, text 40 and x 10,
// right gives 70 and centre gives 40.
double poczatekLinii(double x, double szerokosc, double szerokoscTekstu, int wyrownanie) {
    if (wyrownanie == 1) return x + szerokosc - szerokoscTekstu;
    if (wyrownanie == 2) return x + (szerokosc - szerokoscTekstu) / 2;
    return x;
}

// Single-line text draws line breaks as spaces; \r\n is replaced first so that it becomes one
// space, not two.
QString bezZnakowKontrolnych(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

// Splits one word that is wider than the width into pieces that fit (at least one
// character each, so that wrapping always ends). Each character is measured once and the
// piece's width runs along with it: measuring every piece and its rest anew would take time
// in the square of the word's length.
void tnijSlowo(PrzestrzenDruku& p, const QString& slowo, double szerokosc, double wysokosc, QStringList& linie,
               QString& reszta) {
    QHash<QString, double> szerokosci;
    qsizetype poczatek = 0;
    double biezaca = 0;
    for (qsizetype i = 0; i < slowo.size();) {
        // A surrogate pair is one character and is never cut.
        const qsizetype n = slowo[i].isHighSurrogate() && i + 1 < slowo.size() ? 2 : 1;
        const QString znak = slowo.mid(i, n);
        auto it = szerokosci.find(znak);
        if (it == szerokosci.end()) it = szerokosci.insert(znak, p.szerokoscTekstu(znak, wysokosc));
        // A piece is cut before the character that would overflow, but never while it is empty, so
        // a character wider than the width still forms a piece; at 10 per character and width 25,
        // abcde gives ab, cd and the rest e.
        if (i > poczatek && biezaca + *it > szerokosc) {
            linie << slowo.mid(poczatek, i - poczatek);
            poczatek = i;
            biezaca = 0;
        }
        biezaca += *it;
        i += n;
    }
    // The last piece goes back in reszta rather than into the lines, so zawinTekst can keep
    // filling that line with the next words.
    reszta = slowo.mid(poczatek);
}

} // namespace

// Every line-break style becomes a paragraph break, and each paragraph starts a new line, empty
// ones included. A paragraph that fits, or any paragraph when the width is not positive, stays
// whole; otherwise words are joined by single spaces while they fit, so runs of spaces in a
// wrapped paragraph collapse.
QStringList zawinTekst(PrzestrzenDruku& p, const QString& tekst, double szerokosc, double wysokosc) {
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList linie;
    const QStringList akapity = t.split(u'\n');
    for (const QString& akapit : akapity) {
        if (!(szerokosc > 0) || p.szerokoscTekstu(akapit, wysokosc) <= szerokosc) {
            linie << akapit;
            continue;
        }
        QString linia;
        const QStringList slowa = akapit.split(u' ', Qt::SkipEmptyParts);
        for (const QString& slowo : slowa) {
            const QString kandydat = linia.isEmpty() ? slowo : linia + u' ' + slowo;
            if (p.szerokoscTekstu(kandydat, wysokosc) <= szerokosc) {
                linia = kandydat;
                continue;
            }
            if (!linia.isEmpty()) linie << linia;
            // Any word that does not fit after the current line goes through tnijSlowo; one that
            // fits on a line of its own comes back whole as the rest and starts the new line.
            tnijSlowo(p, slowo, szerokosc, wysokosc, linie, linia);
        }
        // The last line is added even when it is empty, as for an over-wide paragraph made only of
        // spaces.
        linie << linia;
    }
    return linie;
}

void DRUKUJTEKST(PrzestrzenDruku* p, Punkt start, double szerokosc, double wysokosc, const QString& tekst,
                 int wyrownanie, Pudelko* pudelko, bool rysuj) {
    if (!p) return;
    const QString t = bezZnakowKontrolnych(tekst);
    const double tw = p->szerokoscTekstu(t, wysokosc);
    const double x = poczatekLinii(start.x, szerokosc, tw, wyrownanie);
    // The box spans the measured text from its aligned start and runs from y up to y plus the
    // height.
    if (pudelko) *pudelko = {x, start.y, x + tw, start.y + wysokosc};
    // With rysuj false the text is only measured, so the box is filled but nothing is drawn.
    if (rysuj && !t.isEmpty()) p->tekst({x, start.y}, t, wysokosc);
}

double DRUKUJTEKSTCALYWWIELULINIACH(PrzestrzenDruku* p, Punkt start, double szerokosc, double wysokosc,
                                    const QString& tekst, int wyrownanie, double krokLinii, Pudelko* pudelko,
                                    bool rysuj, std::optional<int> maksLinii) {
    // Empty text takes no room: a zero-size box at the start and a used height of 0.
    if (!p || tekst.isEmpty()) {
        if (pudelko) *pudelko = {start.x, start.y, start.x, start.y};
        return 0;
    }
    QStringList linie = zawinTekst(*p, tekst, szerokosc, wysokosc);
    // A limit below 1 still keeps one line.
    if (maksLinii && linie.size() > std::max(1, *maksLinii)) linie = linie.mid(0, std::max(1, *maksLinii));
    double x1 = start.x, x2 = start.x;
    bool pierwsza = true;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        const double tw = p->szerokoscTekstu(linie[i], wysokosc);
        const double x = poczatekLinii(start.x, szerokosc, tw, wyrownanie);
        if (pierwsza || x < x1) x1 = x;
        if (pierwsza || x + tw > x2) x2 = x + tw;
        pierwsza = false;
        // Line i sits at start.y minus i steps, so later lines go down as y falls.
        if (rysuj && !linie[i].isEmpty()) p->tekst({x, start.y - double(i) * krokLinii}, linie[i], wysokosc);
    }
    const double n = double(linie.size());
    // Example: 3 lines with step 50 and height 40 at y 1000 give a box from 900 to 1040 and a used
    // height of 150.
    if (pudelko) *pudelko = {x1, start.y - (n - 1) * krokLinii, x2, start.y + wysokosc};
    return n * krokLinii;
}

// With odmowa set, opening fails, which sends Wydruk::Poczatek down its failure path.
bool Rejestrator::otworz(Rozmiar) {
    if (odmowa) return false;
    operacje.push_back({Rodzaj::Otworz, {}, {}, {}, 0, false, {}, strony});
    return true;
}
void Rejestrator::zamknij() { operacje.push_back({Rodzaj::Zamknij, {}, {}, {}, 0, false, {}, strony}); }
void Rejestrator::poczatekDokumentu(const QString& nazwa) {
    operacje.push_back({Rodzaj::Dokument, nazwa, {}, {}, 0, false, {}, strony});
}
void Rejestrator::koniecDokumentu() {
    operacje.push_back({Rodzaj::KoniecDokumentu, {}, {}, {}, 0, false, {}, strony});
}
// The count rises before the operation is stored, so a page start carries the number of the page
// it begins, counting from 1.
void Rejestrator::nowaStrona() {
    ++strony;
    operacje.push_back({Rodzaj::Strona, {}, {}, {}, 0, false, {}, strony});
}
// Each character counts half the height, so 4 characters at height 40 are 80 wide, which makes
// wrapping predictable without a font.
double Rejestrator::szerokoscTekstu(const QString& tekst, double wysokosc) {
    return double(tekst.size()) * wysokosc * 0.5;
}
void Rejestrator::tekst(Punkt start, const QString& tekst, double wysokosc) {
    operacje.push_back({Rodzaj::Tekst, tekst, start, {}, wysokosc, false, {}, strony});
}
void Rejestrator::prostokat(Punkt a, Punkt b, bool ramka, std::optional<QRgb> wypelnienie) {
    operacje.push_back({Rodzaj::Prostokat, {}, a, b, 0, ramka, wypelnienie, strony});
}

// Keeps the operations in their recorded order, filtered to text only.
std::vector<Rejestrator::Operacja> Rejestrator::teksty() const {
    std::vector<Operacja> w;
    std::copy_if(operacje.begin(), operacje.end(), std::back_inserter(w),
                 [](const Operacja& o) { return o.rodzaj == Rodzaj::Tekst; });
    return w;
}

std::vector<Rejestrator::Operacja> Rejestrator::prostokaty() const {
    std::vector<Operacja> w;
    std::copy_if(operacje.begin(), operacje.end(), std::back_inserter(w),
                 [](const Operacja& o) { return o.rodzaj == Rodzaj::Prostokat; });
    return w;
}

} // namespace layout
