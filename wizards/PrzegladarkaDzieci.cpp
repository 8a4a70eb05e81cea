/*
 * The children wizard's browser of child rows, and the window that edits one child's monthly
 * reliefs and limits. Each row is a suite::Value array whose items are reached 1-based through
 * element and ustawElement. Cells write back through the browser by row number. Picking the relief
 * column builds a PrzegladarkaDzieciOdliczenia over a copy of every row. There each change reads
 * the fields into the copy, has the active set recompute it and writes the results back into the
 * fields, while the callbacks registered with each field write into the browser's own row.
 */
#include "wizards/PrzegladarkaDzieci.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "suite/Text.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace wizards {

namespace {

using suite::Value;
namespace w = engine::wiersz_dziecka;

// The sixth column added in the constructor, after Lp, Imię, Nazwisko, PESEL and Data urodzenia:
// the relief icon that opens the window.
constexpr int kKolumnaOdliczen = 6;

// Indices are 1-based, so item 1 is a[0]; zero, negative or past-the-end indices give an empty
// Value, which lets rows shorter than the item layout read as empty.
Value element(const Value& v, int i) {
    const Value::Array& a = v.toArray();
    return i >= 1 && i <= a.size() ? a[i - 1] : Value();
}

// Sets item `i` of a row, or element `e` of that item when `e` is given.
void ustawElement(Value& wiersz, int i, Value x, int e = 0) {
    // Works on a copy of the array and assigns it back at the end, padding with empty Values
    // first: setting item 5 of a 3-item row appends two empties and fills the last. The inner
    // array of item i is padded the same way for element e.
    Value::Array a = wiersz.toArray();
    while (a.size() < i)
        a.append(Value());
    if (e > 0) {
        Value::Array b = a[i - 1].toArray();
        while (b.size() < e)
            b.append(Value());
        b[e - 1] = std::move(x);
        a[i - 1] = std::move(b);
    } else {
        a[i - 1] = std::move(x);
    }
    wiersz = std::move(a);
}

// The cells reach their row through the browser when they act, never through a reference kept
// from their making: the list may have been copied, and be detached, in between.

// The PESEL cell: a full PESEL that names a real day gives the row its birth date.
class KomorkaPeselu : public suite::KOMORKATEKSTOWA {
  public:
    KomorkaPeselu(QWidget* rodzic, PrzegladarkaDzieci& p, int n)
        : suite::KOMORKATEKSTOWA(rodzic, 11, QStringLiteral("0123456789")) {
        // The change is dropped when the row count no longer reaches n, that is when the row has
        // been removed since the cell was made.
        bZmiana = [&p, n](suite::PoleKreatora& pole) {
            const QString pesel = pole.pobierzDana().toString();
            if (pesel.size() != 11 || !sections::peselMaIstniejacaDate(pesel) || n > p.iloscWierszy()) return;
            // The PESEL's date comes back as a ddMMyyyy string; a result that does not parse
            // leaves the birth date as it was.
            const QDate d = QDate::fromString(sections::ZROBDATEZPESELU(pesel), QStringLiteral("ddMMyyyy"));
            if (d.isValid()) ustawElement(p.wiersz(n), w::kDataUrodzenia, d);
        };
    }
};

// The date cell opens on the row's date, not on the text the table shows.
class KomorkaDatyUrodzenia : public suite::KOMORKADATY {
  public:
    KomorkaDatyUrodzenia(QWidget* rodzic, const PrzegladarkaDzieci& p, int n)
        : suite::KOMORKADATY(rodzic), p_(p), n_(n) {}
    // Ignores the value offered and reads the date from the row itself; a row past the list, or an
    // item that is not a valid date, opens the editor empty.
    void ustawDana(const QVariant&) override {
        const QDate d =
            n_ <= p_.iloscWierszy() ? element(p_.pobierzDana()[n_ - 1], w::kDataUrodzenia).toDate() : QDate();
        suite::KOMORKADATY::ustawDana(d.isValid() ? QVariant(d) : QVariant());
    }

  private:
    const PrzegladarkaDzieci& p_;
    int n_;
};

// Field ids for the window's lookups: month 3 of person 2 is "M2_3", column 2 of the combined
// limit row is "K3_2".
QString nazwaMiesiaca(int p, int m) { return QStringLiteral("M%1_%2").arg(p).arg(m); }
QString nazwaKwoty(int r, int i) { return QStringLiteral("K%1_%2").arg(r).arg(i); }

// Joins items 4 and 3 of the person's data with a space, trimming each; when both are blank the
// result trims to empty and the default caption is used.
QString nazwaOsoby(const engine::FormularzZestawienie& z, int osoba, const QString& domyslna) {
    const engine::DaneOsobowe& d = z.aDaneOsobowe[osoba];
    const QString n = suite::trimBlanks(suite::trimBlanks(d[4]) + QLatin1Char(' ') + suite::trimBlanks(d[3]));
    return n.isEmpty() ? domyslna : n;
}

} // namespace

PrzegladarkaDzieci::PrzegladarkaDzieci(QWidget* rodzic) : PrzegladarkaKreator(rodzic) {
    // Yields a column getter that reads item i of row n, trimmed of blanks.
    const auto tekst = [this](int i) {
        return [this, i](int n) -> QVariant { return suite::trimBlanks(element(wiersz(n), i).toText()); };
    };
    addColumn([](int n) -> QVariant { return QString::number(n); }, 2, QStringLiteral("Lp"));
    // Widths in average letters: digits are wider, so the 11 of a PESEL take 12 and a date's
    // "2008-08-08" and its heading 14; a first name of 10 letters reads whole in 11.
    addColumn(tekst(w::kImie), 11, QString::fromUtf8("Imię"));
    addColumn(tekst(w::kNazwisko), 13, QStringLiteral("Nazwisko"));
    addColumn(tekst(w::kPesel), 12, QStringLiteral("PESEL"));
    addColumn([this](int n) -> QVariant { return DtoRRRRDDMM(element(wiersz(n), w::kDataUrodzenia)); }, 14,
              QStringLiteral("Data urodzenia"));
    const QIcon obrazek = QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    addColumn([obrazek](int) -> QVariant { return obrazek; }, 5, QStringLiteral("Odliczenia"), true);
    pokazOdliczenia = [](PrzegladarkaDzieciOdliczenia& o) { o.Activate(); };
    // Opens the window only for a click in the relief column on an existing row, and returns false
    // for anything else. The window is a local, so it lives only while pokazOdliczenia runs.
    itemSelected = [this](int n) {
        if (colPos != kKolumnaOdliczen || n < 1 || n > iloscWierszy()) return false;
        PrzegladarkaDzieciOdliczenia o(*this, n, this);
        if (pokazOdliczenia) pokazOdliczenia(o);
        return true;
    };
}

Value PrzegladarkaDzieci::pustyWiersz() { return engine::FormularzZestawienie::PustyWierszDzieci(); }

// Only the row under the cursor gets an editor. Its number is fixed into the cell, and each write
// goes back through this->wiersz with the row number the cell reports.
suite::KomorkaKreatora* PrzegladarkaDzieci::StworzKomorke(int kolumna, QWidget* rodzic) {
    if (nPos < 1 || nPos > iloscWierszy()) return nullptr;
    const int n = nPos;
    // Builds a return callback that stores the edited text as item i of the reported row.
    const auto doElementu = [this](int i) {
        return [this, i](int wiersz, const QVariant& v) { ustawElement(this->wiersz(wiersz), i, v.toString()); };
    };
    switch (kolumna) {
    case 2:
    case 3: {
        auto* k = new suite::KomorkaZPola<suite::POLETEKSTOWE>(rodzic, 100);
        k->ustawZwrot(doElementu(kolumna == 2 ? w::kImie : w::kNazwisko));
        return k;
    }
    case 4: {
        auto* k = new KomorkaPeselu(rodzic, *this, n);
        k->ustawZwrot(doElementu(w::kPesel));
        return k;
    }
    case 5: {
        auto* k = new KomorkaDatyUrodzenia(rodzic, *this, n);
        k->ustawZwrot([this](int wiersz, const QVariant& v) {
            Value& r = this->wiersz(wiersz);
            // The editor opens empty over a stored text that names no day: left empty, it
            // changed nothing, and the stored text stays.
            if (!v.toDate().isValid() && element(r, w::kDataUrodzenia).isText()) return;
            ustawElement(r, w::kDataUrodzenia, Value(v.toDate()));
        });
        return k;
    }
    default: return nullptr; // the row number, and the relief column that opens its window
    }
}

QString PrzegladarkaDzieci::DtoRRRRDDMM(const Value& data) {
    if (!data.isDate()) return QStringLiteral("RRRR-MM-DD");
    const QDate d = data.toDate();
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// --- The relief window ---

PrzegladarkaDzieciOdliczenia::PrzegladarkaDzieciOdliczenia(PrzegladarkaDzieci& przegladarka, int nDziecko,
                                                           QWidget* rodzic)
    : PrzegladarkaKreatorOkno(rodzic), przegladarka_(przegladarka), nDziecko_(nDziecko) {
    // Without an active set the window keeps these captions and shows one person.
    cPodatnik = QStringLiteral("Podatnik");
    cMalzonek = QString::fromUtf8("Małżonek");
    if (const engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get()) {
        cPodatnik = nazwaOsoby(*z, 1, cPodatnik);
        cMalzonek = nazwaOsoby(*z, 2, cMalzonek);
        // Any filing mode other than 1 shows the spouse as well.
        if (z->nSklada != 1) nIleOsob = 2;
    }
    // The height is 205 for one person (275 − 70) and 315 for two (275 + 40).
    init(QSize(830, 275 + (nIleOsob == 1 ? -70 : 40)), QStringLiteral("Odliczenia na dziecko"));
    // The set recomputes over the whole list, so the window keeps its own copy of every row; the
    // browser's rows change only through the fields' callbacks.
    aDzieciKopia_ = przegladarka.pobierzDana();
    aDzieciKopia_[nDziecko - 1] = engine::SkopiujDziecko(aDzieciKopia_[nDziecko - 1]);

    // Many fields: one container with a grid, the months in columns 0 to 5, the limits in 6, 7.
    auto* pojemnik = new QWidget;
    auto* siatka = new QGridLayout(pojemnik);
    dodajElement(pojemnik);
    siatka->addWidget(new QLabel(QString::fromUtf8("Proszę zaznaczyć, w których miesiącach następują odliczenia")),
                      0, 0, 1, 6);
    siatka->addWidget(new QLabel(QStringLiteral("Limit proponowany\nprzez program")), 0, 6, Qt::AlignCenter);
    siatka->addWidget(new QLabel(QString::fromUtf8("Faktyczny limit\n(proszę uzupełnić, jeśli\ninny od proponowanego)")),
                      0, 7, Qt::AlignCenter);
    static const char* const kMiesiace[12] = {"styczeń",  "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
                                              "lipiec",   "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
    const auto zmiana = [this](suite::PoleKreatora&) { PobierzObliczIUaktualnij(); };
    // Places column i of limit row r at grid column 6 or 7 on the given grid row and registers it
    // as K<r>_<i>. Its callback writes element i of the given item in the browser's row. Column 1
    // is read-only.
    const auto kwota = [&](int r, int i, int wiersz, int item) {
        auto* k = new suite::POLEZLOTOWKI;
        siatka->addWidget(k, wiersz, 6 + i - 1);
        k->bZmiana = zmiana;
        aOdliczeniaKwoty[std::size_t(r - 1)][std::size_t(i - 1)] = k;
        dodajPole(k, nazwaKwoty(r, i), [this, k, item, i](PrzegladarkaKreatorOkno&) {
            const std::optional<suite::Decimal> v = k->kwota();
            ustawElement(przegladarka_.wiersz(nDziecko_), item, v ? Value(*v) : Value(), i);
        });
        if (i == 1) k->disable(); // the program's figure
    };
    int wiersz = 1;
    // Each person takes a caption row and two month rows: person 1 rows 1 to 3, person 2 rows 4 to
    // 6, then the combined limit on row 7 with its note on row 8. The limit fields sit beside the
    // first month row.
    for (int p = 1; p <= nIleOsob; ++p) {
        siatka->addWidget(new QLabel(p == 1 ? cPodatnik : cMalzonek), wiersz++, 0, 1, 6);
        const int item = w::kMiesiacePodatnika + p - 1;
        for (int m = 1; m <= 12; ++m) {
            auto* c = new suite::POLEZAZNACZENIA(nullptr, QString::fromUtf8(kMiesiace[m - 1]));
            // Months 1 to 6 fill the first row and 7 to 12 the second: month 8 goes to row wiersz
            // + 1, column 1.
            siatka->addWidget(c, wiersz + (m - 1) / 6, (m - 1) % 6);
            c->ustawDana(element(element(dziecko(), item), m).toLogical());
            c->bZmiana = zmiana;
            aOdliczenia[std::size_t(p - 1)][std::size_t(m - 1)] = c;
            dodajPole(c, nazwaMiesiaca(p, m), [this, c, item, m](PrzegladarkaKreatorOkno&) {
                // Writes into the browser's row, not into the window's copy.
                ustawElement(przegladarka_.wiersz(nDziecko_), item, c->pobierzDana().toBool(), m);
            });
        }
        for (int i = 1; i <= 2; ++i)
            kwota(p, i, wiersz, w::kLimitPodatnika + p - 1);
        wiersz += 2;
    }
    if (nIleOsob == 2) {
        siatka->addWidget(new QLabel(QString::fromUtf8("Łączny limit na dziecko")), wiersz, 0, 1, 6);
        for (int i = 1; i <= 2; ++i)
            kwota(3, i, wiersz, w::kLimitDziecka);
        siatka->addWidget(new QLabel(QString::fromUtf8("Proponowane limity dla podatnika i małżonka będą automatycznie ograniczone tak do łącznego limitu")),
                          wiersz + 1, 0, 1, 8);
    }

    // The arrow keys: along and between the month rows, to the limits on the right.
    const auto M = [this](int p, int m) { return znajdzPole(nazwaMiesiaca(p, m))->oPole; };
    const auto K = [this](int r, int i) { return znajdzPole(nazwaKwoty(r, i))->oPole; };
    const auto wpisM = [this](int p, int m) { return znajdzPole(nazwaMiesiaca(p, m)); };
    const auto wpisK = [this](int r, int i) { return znajdzPole(nazwaKwoty(r, i)); };
    for (int p = 1; p <= nIleOsob; ++p) {
        for (int m = 1; m <= 5; ++m) {
            wpisM(p, m)->oPrawo = M(p, m + 1);
            wpisM(p, m + 1)->oLewo = M(p, m);
            wpisM(p, m + 6)->oPrawo = M(p, m + 7);
            wpisM(p, m + 7)->oLewo = M(p, m + 6);
        }
        for (int m = 1; m <= 6; ++m) {
            wpisM(p, m)->oDol = M(p, m + 6);
            wpisM(p, m + 6)->oGora = M(p, m);
        }
        // Both month rows leave rightwards to the proposed limit, and the proposed limit leads
        // back left to month 6.
        wpisM(p, 6)->oPrawo = wpisM(p, 12)->oPrawo = K(p, 1);
        wpisK(p, 1)->oLewo = M(p, 6);
        wpisK(p, 1)->oPrawo = K(p, 2);
        wpisK(p, 2)->oLewo = K(p, 1);
    }
    // With two persons, person 1's lower months lead down into person 2's upper months, person 2's
    // lower months lead down into the combined limit, and the limit columns chain from top to
    // bottom.
    if (nIleOsob == 2) {
        wpisK(3, 1)->oLewo = M(2, 6);
        wpisK(3, 1)->oPrawo = K(3, 2);
        wpisK(3, 2)->oLewo = K(3, 1);
        for (int m = 1; m <= 6; ++m) {
            wpisM(1, m + 6)->oDol = M(2, m);
            wpisM(2, m)->oGora = M(1, m + 6);
            wpisM(2, m + 6)->oDol = K(3, 1);
        }
        for (int i = 1; i <= 2; ++i) {
            wpisK(1, i)->oDol = K(2, i);
            wpisK(2, i)->oGora = K(1, i);
            wpisK(2, i)->oDol = K(3, i);
            wpisK(3, i)->oGora = K(2, i);
        }
    }
    // Fills the fields from a first computation, so the program's figures show on opening.
    ObliczIUaktualnij();
}

void PrzegladarkaDzieciOdliczenia::PobierzObliczIUaktualnij() {
    // Setting the fields below reports changes too.
    if (uaktualniane_) return;
    // Reads every field into the copy's child, months as booleans and empty amounts as empty
    // Values, then recomputes and refills the fields.
    Value& d = aDzieciKopia_[nDziecko_ - 1];
    const auto kwota = [](const suite::POLEZLOTOWKI* k) {
        const std::optional<suite::Decimal> v = k->kwota();
        return v ? Value(*v) : Value();
    };
    for (int p = 1; p <= nIleOsob; ++p) {
        for (int m = 1; m <= 12; ++m)
            ustawElement(d, w::kMiesiacePodatnika + p - 1,
                         aOdliczenia[std::size_t(p - 1)][std::size_t(m - 1)]->pobierzDana().toBool(), m);
        for (int i = 1; i <= 2; ++i)
            ustawElement(d, w::kLimitPodatnika + p - 1, kwota(aOdliczeniaKwoty[std::size_t(p - 1)][std::size_t(i - 1)]), i);
    }
    if (nIleOsob == 2)
        for (int i = 1; i <= 2; ++i)
            ustawElement(d, w::kLimitDziecka, kwota(aOdliczeniaKwoty[2][std::size_t(i - 1)]), i);
    ObliczIUaktualnij();
}

void PrzegladarkaDzieciOdliczenia::ObliczIUaktualnij() {
    engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    // With no active set nothing is computed and the fields keep what they show.
    if (!z) return;
    z->ObliczOdliczeniaDzieci(aDzieciKopia_);
    // Set while the fields are written, so that their change callbacks, which lead to
    // PobierzObliczIUaktualnij, return at once instead of starting another computation.
    uaktualniane_ = true;
    const Value& d = dziecko();
    // A field that already reads as the figure keeps its text: rewriting the field being typed
    // into would turn "5" into "5.00" before the next key.
    const auto kwota = [](suite::POLEZLOTOWKI* k, const Value& v) {
        const std::optional<suite::Decimal> d = v.isNumber() ? std::optional(v.toNumber()) : std::nullopt;
        // Also clears a field whose figure is empty while its text is not blank, such as text that
        // yields no amount.
        if (k->kwota() != d || (!d && !k->edytor()->text().trimmed().isEmpty())) k->UstawDana(d);
    };
    for (int p = 1; p <= nIleOsob; ++p) {
        for (int m = 1; m <= 12; ++m)
            aOdliczenia[std::size_t(p - 1)][std::size_t(m - 1)]->ustawDana(
                element(element(d, w::kMiesiacePodatnika + p - 1), m).toLogical());
        for (int i = 1; i <= 2; ++i)
            kwota(aOdliczeniaKwoty[std::size_t(p - 1)][std::size_t(i - 1)],
                  element(element(d, w::kLimitPodatnika + p - 1), i));
    }
    if (nIleOsob == 2)
        for (int i = 1; i <= 2; ++i)
            kwota(aOdliczeniaKwoty[2][std::size_t(i - 1)], element(element(d, w::kLimitDziecka), i));
    uaktualniane_ = false;
}

} // namespace wizards
