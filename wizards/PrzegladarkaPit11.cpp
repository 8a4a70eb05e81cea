/*
 * The PIT-11 wizard's browser of information rows, and the two amount windows it opens. A row's
 * type picks the window: type 2 edits the row's kwoty40A in the PIT-40A/11A layout, any other type
 * edits kwoty in the PIT-11 layout set by the shape given to the browser. Both windows register
 * their amount fields under a part.row.column id, load each field from the row's block and write
 * it back through the field's callback. Once a window is built, polaczSasiadow links the arrow-key
 * neighbours from a grid of those ids.
 */
#include "wizards/PrzegladarkaPit11.h"

#include "suite/Text.h"
#include "wizards/SumyPit11.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace wizards {

using suite::Decimal;
using suite::Value;

namespace {

// The fourth column, Dane, whose icon opens a row's amounts window.
constexpr int kKolumnaDanych = 4;
// What a line edit keeps beside its text inside its frame (its text margins and cursor).
constexpr int kMarginesPola = 8;

QLabel* napis(const char* tekst) { return new QLabel(QString::fromUtf8(tekst)); }
// 1 gives the social contributions caption; any other value gives the health one.
QLabel* napisSkladki(int j) {
    return new QLabel(QStringLiteral("Składki na ubezpieczenie ") +
                      (j == 1 ? QStringLiteral("społeczne") : QStringLiteral("zdrowotne")));
}

} // namespace

// --- The browser ---

PrzegladarkaPit11::PrzegladarkaPit11(QWidget* rodzic, suite::WizardStyle::Pit11 ksztalt)
    : PrzegladarkaKreator(rodzic), ksztalt_(std::move(ksztalt)) {
    addColumn([](int n) -> QVariant { return QString::number(n); }, 2, QStringLiteral("Lp"));
    addColumn([this](int n) -> QVariant { return suite::trimBlanks(wiersz(n).opis); }, 45, QStringLiteral("Opis"));
    // Type 2 shows the second type name; any other type shows the first.
    addColumn([this](int n) -> QVariant { return TYPYDLAPRZEGLADARKIPIT11()[wiersz(n).typ == 2 ? 1 : 0]; }, 20,
              QStringLiteral("Typ"));
    const QIcon obrazek = QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    addColumn([obrazek](int) -> QVariant { return obrazek; }, 5, QStringLiteral("Dane"), true);
    pokazOkno = [](suite::PrzegladarkaKreatorOkno& o) { o.Activate(); };
    // Opens a window only for a click in the Dane column on an existing row. The window holds a
    // reference to the row's amount block and lives only while pokazOkno runs.
    itemSelected = [this](int n) {
        if (colPos != kKolumnaDanych || n < 1 || n > iloscWierszy()) return false;
        engine::InformacjaPit11& f = wiersz(n);
        if (f.typ == 2) {
            PrzegladarkaPit40A11AZrodla o(f.opis, f.kwoty40A, this);
            if (pokazOkno) pokazOkno(o);
        } else {
            PrzegladarkaPit11Zrodla o(f.opis, f.kwoty, this, ksztalt_);
            if (pokazOkno) pokazOkno(o);
        }
        return true;
    };
}

QStringList PrzegladarkaPit11::TYPYDLAPRZEGLADARKIPIT11() {
    return {QStringLiteral("PIT-11"), QStringLiteral("PIT-40A/11A")};
}

// A new row is type 1 with both amount blocks empty; a window fills an empty block when it opens.
engine::InformacjaPit11 PrzegladarkaPit11::pustyWiersz() {
    return {QStringLiteral("Formularz PIT-11"), 1, Value::Array{}, Value::Array{}};
}

suite::KomorkaKreatora* PrzegladarkaPit11::StworzKomorke(int kolumna, QWidget* rodzic) {
    if (nPos < 1 || nPos > iloscWierszy()) return nullptr;
    if (kolumna == 2) {
        auto* k = new suite::KomorkaZPola<suite::POLETEKSTOWE>(rodzic, 100);
        k->ustawZwrot([this](int w, const QVariant& v) { wiersz(w).opis = v.toString(); });
        return k;
    }
    if (kolumna == 3) {
        auto* k = new suite::KOMORKAZWIJANA(rodzic);
        for (const QString& t : TYPYDLAPRZEGLADARKIPIT11()) k->addItem(t);
        k->ustawZwrot([this](int w, const QVariant& v) {
            // Any text other than the second type name, including one not in the list, stores type
            // 1.
            wiersz(w).typ = TYPYDLAPRZEGLADARKIPIT11().indexOf(v.toString()) == 1 ? 2 : 1;
        });
        return k;
    }
    return nullptr; // the row number, and the column that opens the amounts
}

// --- The amounts windows ---

OknoZrodelPit11::OknoZrodelPit11(Value& dane, QWidget* rodzic) : PrzegladarkaKreatorOkno(rodzic), aDaneRef(dane) {}

// For example part 1, row 3, column 5 gives "1.3.5".
QString OknoZrodelPit11::idPola(int czesc, int wiersz, int kolumna) {
    return QStringLiteral("%1.%2.%3").arg(czesc).arg(wiersz).arg(kolumna);
}

suite::POLEZLOTOWKI* OknoZrodelPit11::pole(int czesc, int wiersz, int kolumna) {
    WpisPola* w = znajdzPole(idPola(czesc, wiersz, kolumna));
    // The cast relies on every field under these ids being made by dodaj.
    return w ? static_cast<suite::POLEZLOTOWKI*>(w->oPole.data()) : nullptr;
}

suite::POLEZLOTOWKI* OknoZrodelPit11::dodaj(int czesc, int wiersz, int kolumna) {
    auto* k = new suite::POLEZLOTOWKI;
    // Wide enough for a year's pay of six figures with its grosze, with the field's frame and
    // margins: narrower, the field shows the end of such an amount with its first digit cut.
    QStyleOptionFrame ramka;
    ramka.initFrom(k->edytor());
    const QSize tekst(k->edytor()->fontMetrics().horizontalAdvance(QStringLiteral("999999.99")),
                      k->edytor()->fontMetrics().height());
    // Sizes the editor for the text 999999.99 plus the margin, measured through the style's
    // line-edit frame.
    k->edytor()->setMinimumWidth(
        k->edytor()->style()->sizeFromContents(QStyle::CT_LineEdit, &ramka, tekst + QSize(kMarginesPola, 0), k->edytor()).width());
    // Starts from the block's cell and writes back on accept, an empty field as an empty Value.
    k->UstawDana(KomorkaBloku(aDaneRef, czesc, wiersz, kolumna));
    dodajPole(k, idPola(czesc, wiersz, kolumna), [this, k, czesc, wiersz, kolumna](PrzegladarkaKreatorOkno&) {
        const std::optional<Decimal> v = k->kwota();
        UstawKomorkeBloku(aDaneRef, czesc, wiersz, kolumna, v ? Value(*v) : Value());
    });
    return k;
}

// Each entry of siatka lists one navigation row of field ids, with an empty id where there is no
// field. A field's neighbour in each direction is the nearest enabled field along it, so gaps and
// disabled fields are skipped.
void OknoZrodelPit11::polaczSasiadow(const QList<QStringList>& siatka) {
    const auto wlaczone = [&](int r, int c) -> suite::PoleKreatora* {
        if (r < 0 || r >= siatka.size() || c < 0 || c >= siatka[r].size() || siatka[r][c].isEmpty()) return nullptr;
        WpisPola* w = znajdzPole(siatka[r][c]);
        return w && w->oPole && w->oPole->isEnabled() ? w->oPole.data() : nullptr;
    };
    const auto najblizszy = [&](int r, int c, int dr, int dc) -> suite::PoleKreatora* {
        // The walk stops at the grid's edge; no column past the fifth is searched, matching the
        // widest navigation row.
        for (r += dr, c += dc; r >= 0 && r < siatka.size() && c >= 0 && c < 5; r += dr, c += dc)
            if (suite::PoleKreatora* p = wlaczone(r, c)) return p;
        return nullptr;
    };
    for (int r = 0; r < siatka.size(); ++r)
        for (int c = 0; c < siatka[r].size(); ++c) {
            WpisPola* w = siatka[r][c].isEmpty() ? nullptr : znajdzPole(siatka[r][c]);
            if (!w) continue;
            w->oPrawo = najblizszy(r, c, 0, 1);
            w->oLewo = najblizszy(r, c, 0, -1);
            w->oGora = najblizszy(r, c, -1, 0);
            w->oDol = najblizszy(r, c, 1, 0);
        }
}

PrzegladarkaPit11Zrodla::PrzegladarkaPit11Zrodla(const QString& opis, Value& dane, QWidget* rodzic,
                                                 const suite::WizardStyle::Pit11& ksztalt)
    : OknoZrodelPit11(dane, rodzic) {
    init(QSize(620, 515), ksztalt.windowTitle + opis);
    // A missing or empty block is replaced by a new one built for the shape and stored in the row
    // itself.
    if (!aDaneRef.isArray() || aDaneRef.toArray().isEmpty()) aDaneRef = NowyBlokPit11(ksztalt);

    auto* pojemnik = new QWidget;
    auto* s = new QGridLayout(pojemnik);
    dodajElement(pojemnik);
    s->addWidget(napis("Proszę uzupełnić pola na podstawie drugiej strony PIT-11"), 0, 0, 1, 6);
    s->addWidget(napis("(opisy są skrócone, przedstawione w celu ułatwienia znalezienia odpowiednich pól w PIT-11)"),
                 1, 0, 1, 6);
    const char* const naglowki[5] = {"Przychód", "Koszt", "Dochód", "Zwolniony", "Zaliczka"};
    for (int c = 0; c < 5; ++c) s->addWidget(napis(naglowki[c]), 2, 1 + c);
    // The grid of names the arrow keys follow: a line per source and second line, then the
    // contributions (abroad under the advances) and the exempt revenues.
    QList<QStringList> siatka;
    int linia = 3;
    const int zrodel = int(ksztalt.sources.size());
    // The cost and exempt columns appear only for the source rows the shape lists; the skipped
    // cells stay as empty ids in the navigation row.
    for (int w = 1; w <= zrodel; ++w, ++linia) {
        s->addWidget(new QLabel(ksztalt.sources[w - 1]), linia, 0);
        QStringList nazwy(5);
        for (int c = 1; c <= 5; ++c) {
            if ((c == 2 && !ksztalt.costRows.contains(w)) || (c == 4 && !ksztalt.exemptRows.contains(w))) continue;
            s->addWidget(dodaj(1, w, c), linia, c);
            nazwy[c - 1] = idPola(1, w, c);
        }
        siatka.append(nazwy);
        // Values 6 and 7 of a source take a line of their own under the Przychód and Koszt
        // columns, and fill the first two navigation columns.
        if (ksztalt.secondLineRows.contains(w)) {
            ++linia;
            QStringList druga(5);
            for (int c = 6; c <= 7; ++c) {
                s->addWidget(dodaj(1, w, c), linia, c - 5);
                druga[c - 6] = idPola(1, w, c);
            }
            siatka.append(druga);
        }
    }
    // A contribution's foreign share sits under Zaliczka, so its id goes in the fifth navigation
    // column and up and down reach the advances above it.
    for (int j = 1; j <= 2; ++j, ++linia) {
        s->addWidget(napisSkladki(j), linia, 0);
        s->addWidget(dodaj(2, j, 1), linia, 1);
        s->addWidget(napis("w tym zagraniczne"), linia, 3);
        s->addWidget(dodaj(2, j, 2), linia, 5);
        siatka.append({idPola(2, j, 1), {}, {}, {}, idPola(2, j, 2)});
    }
    // At most two exempt revenue rows are shown, whatever number the shape gives.
    for (int j = 1; j <= std::min(2, ksztalt.exemptRevenueRows); ++j, ++linia) {
        s->addWidget(new QLabel(QStringLiteral("Przychody zwolnione ") +
                                (j == 1 ? QStringLiteral("(praca)") : QStringLiteral("(umowy zlecenia)"))),
                     linia, 0);
        s->addWidget(dodaj(3, j, 1), linia, 1);
        siatka.append({idPola(3, j, 1), {}, {}, {}, {}});
    }
    // Must run before polaczSasiadow, because it disables the income fields that the neighbour
    // search skips.
    for (int w = 1; w <= zrodel; ++w) ustawDochod(w);
    polaczSasiadow(siatka);
}

// Income is revenue − cost + value 6 − value 7, leaving out absent fields and taking empty ones as
// 0: 1000, 250, 100 and 30 give 820. It is recomputed only when focus leaves an enabled component,
// so on opening the field shows the stored figure.
void PrzegladarkaPit11Zrodla::ustawDochod(int wiersz) {
    suite::POLEZLOTOWKI* dochod = pole(1, wiersz, 3);
    if (!dochod) return;
    dochod->disable();
    const std::vector<std::pair<int, int>> skladniki{{1, 1}, {2, -1}, {6, 1}, {7, -1}};
    const auto przelicz = [this, wiersz, dochod, skladniki](suite::PoleKreatora&) {
        Decimal d;
        for (auto [c, znak] : skladniki)
            if (suite::POLEZLOTOWKI* p = pole(1, wiersz, c)) {
                const Decimal k = p->kwota().value_or(Decimal());
                d += znak > 0 ? k : -k;
            }
        dochod->UstawDana(d);
    };
    // Disabled or absent components get no hook.
    for (auto [c, znak] : skladniki)
        if (suite::POLEZLOTOWKI* p = pole(1, wiersz, c); p && p->isEnabled()) p->killInputFocus = przelicz;
}

PrzegladarkaPit40A11AZrodla::PrzegladarkaPit40A11AZrodla(const QString& opis, Value& dane, QWidget* rodzic)
    : OknoZrodelPit11(dane, rodzic) {
    init(QSize(380, 265), QStringLiteral("Pit-40A/11A ") + opis);
    // As in the PIT-11 window, a missing or empty block is created in the row itself.
    if (!aDaneRef.isArray() || aDaneRef.toArray().isEmpty()) aDaneRef = NowyBlokPit40A();

    auto* pojemnik = new QWidget;
    auto* s = new QGridLayout(pojemnik);
    dodajElement(pojemnik);
    s->addWidget(napis("Proszę uzupełnić pola na podstawie sekcji D i E PIT-40A/11A"), 0, 0, 1, 3);
    s->addWidget(napis("(opisy są skrócone, przedstawione w celu ułatwienia znalezienia"), 1, 0, 1, 3);
    s->addWidget(napis(" odpowiednich pól w PIT-40A/11A)"), 2, 0, 1, 3);
    s->addWidget(napis("Przychód"), 3, 1);
    s->addWidget(napis("Zaliczka"), 3, 2);
    QList<QStringList> siatka;
    const char* const wiersze[2] = {"1. Emerytury", "2. Zasiłki z ubezpieczenia"};
    // Two sources take a revenue and an advance each. The contribution rows below use only the
    // first column, so moving down from the second source's advance finds no field.
    for (int w = 1; w <= 2; ++w) {
        s->addWidget(napis(wiersze[w - 1]), 3 + w, 0);
        s->addWidget(dodaj(1, w, 1), 3 + w, 1);
        s->addWidget(dodaj(1, w, 2), 3 + w, 2);
        siatka.append({idPola(1, w, 1), idPola(1, w, 2)});
    }
    for (int j = 1; j <= 2; ++j) {
        s->addWidget(napisSkladki(j), 5 + j, 0);
        s->addWidget(dodaj(2, j, 1), 5 + j, 1);
        siatka.append({idPola(2, j, 1), {}});
    }
    polaczSasiadow(siatka);
}

} // namespace wizards
