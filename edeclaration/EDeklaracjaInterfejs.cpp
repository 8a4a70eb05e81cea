/*
 * Collects the rows of labels and value cells for one e-declaration's preview or notes window,
 * then shows them. An e-declaration fills the rows through WypelnijWierszeIntefejsu, calling
 * NowyWiersz, DodajOpis and DodajPole. Uruchom either hands the filled window to the process-wide
 * show function or builds it with zbuduj and runs it modally. zbuduj lays out a fixed-size dialog:
 * three wrapping heading lines, a scroll area holding the rows, and a close button at the bottom.
 */
#include "edeclaration/EDeklaracjaInterfejs.h"

#include "edeclaration/EDeklaracja.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace edeclaration {

namespace {

// A function-local static: made on first call and shared by every window; it stays empty until
// ustawPokazywanie stores a function.
EDeklaracjaInterfejs::Pokaz& pokazywanie() {
    static EDeklaracjaInterfejs::Pokaz p;
    return p;
}

} // namespace

EDeklaracjaInterfejs::Pokaz EDeklaracjaInterfejs::ustawPokazywanie(Pokaz p) {
    // The old function is moved out and the new one moved in at once, so the caller gets back
    // exactly what was set before.
    Pokaz stary = std::move(pokazywanie());
    pokazywanie() = std::move(p);
    return stary;
}

// A new row starts with no elements; DodajOpis and DodajPole always append to the last row.
EDeklaracjaInterfejs& EDeklaracjaInterfejs::NowyWiersz(int wysokosc) {
    EDeklaracjaInterfejsWiersz w;
    w.nWysokosc = wysokosc;
    aWiersze.push_back(std::move(w));
    return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::NowyWierszOpisu() {
    // A label row is 15 pixels high; zbuduj places a label (15 - 15) / 2 = 0 pixels below the
    // row's top.
    return NowyWiersz(15);
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::NowyWierszPola() {
    // A cell row is 30 pixels high; zbuduj centres the 20-pixel line edit in it, (30 - 20) / 2 = 5
    // pixels down.
    return NowyWiersz(30);
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::DodajOpis(int x, const QString& tekst) {
    // A label added before any row opens a label row.
    if (aWiersze.empty()) NowyWierszOpisu();
    EDeklaracjaInterfejsWiersz::Element e;
    e.opis = {x, tekst};
    aWiersze.back().aPola.push_back(std::move(e));
    return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::DodajPole(int x, int szer, const QString& wartosc, bool ok) {
    // A cell added before any row opens a cell row.
    if (aWiersze.empty()) NowyWierszPola();
    EDeklaracjaInterfejsWiersz::Element e;
    e.lPole = true;
    e.pole = {x, szer, wartosc, ok};
    aWiersze.back().aPola.push_back(std::move(e));
    // Only this clears the flag, and nothing sets it back, so one cell needing correction marks
    // the whole window.
    if (!ok) lWszystkiePolaOK = false;
    return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::Wypelnij() {
    // Without an e-declaration, the rows stay as they were added by hand.
    if (oEDeklaracja) oEDeklaracja->WypelnijWierszeIntefejsu(*this);
    return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::WypelnijIUruchom() {
    Wypelnij();
    return Uruchom();
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::Uruchom() {
    // A set show function replaces the modal run entirely, and no dialog is built.
    if (pokazywanie()) {
        pokazywanie()(*this);
        return *this;
    }
    // exec blocks until the window closes; the unique_ptr then deletes the dialog with all its
    // child widgets.
    std::unique_ptr<QDialog> d = zbuduj();
    d->exec();
    return *this;
}

std::unique_ptr<QDialog> EDeklaracjaInterfejs::zbuduj() const {
    const int szer = kSzerokosc;
    const int wys = lUwagi ? 300 : 600;
    auto d = std::make_unique<QDialog>();
    d->setWindowTitle(QStringLiteral("E-Deklaracja"));

    const QStringList naglowki =
        lUwagi ? QStringList{QStringLiteral("Do przygotowanego formularza zostały sporządzone uwagi."),
                             QStringLiteral("Proszę sprawdzić treść uwag i nanieść niezbędne poprawki do formularzy,"),
                             QStringLiteral("a następnie ponownie stworzyć e-deklarację.")}
               : QStringList{QStringLiteral("Na podstawie danych wprowadzonych do formularza zgromadzono następujące "
                                            "informacje."),
                             QStringLiteral("Proszę sprawdzić ich poprawność i w razie konieczności nanieść w "
                                            "formularzach niezbędne poprawki,"),
                             QStringLiteral("a następnie ponownie stworzyć e-deklarację.")};
    // A line too long for the window's width in the font at hand wraps; the content area below
    // gives up the height it takes.
    int gora = 10;
    // Each heading line takes at least 15 pixels, or more when it wraps; gora collects the total.
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(naglowki[i], d.get());
        l->setObjectName(QStringLiteral("naglowek%1").arg(i + 1));
        l->setWordWrap(true);
        const int h = std::max(15, l->heightForWidth(szer - 20));
        l->setGeometry(10, gora, szer - 20, h);
        gora += h;
    }
    // The extra height the wrapped headings take, beyond three single lines starting at 10.
    // Example: the first line wraps to 30, so gora = 10 + 30 + 15 + 15 = 70 and dodatek = 70 - 55
    // = 15. The content area then starts 15 lower and is 15 shorter.
    const int dodatek = gora - (10 + 3 * 15);
    d->setFixedSize(szer, wys);

    // The content area: rows hang from its top; a scroll bar only when they do not fit. A value
    // wider than its cell widens it and pushes the rest of its row along; what would then pass
    // the area's right edge goes on a line under the row.
    constexpr int kRamka = 8;   // a line edit's frame and margins around its text
    constexpr int kOdstep = 10; // between a pushed element and the one before it
    constexpr int kLinia = 25;  // a row's further line
    constexpr int kPrzewijanie = 16;
    // Example for the preview window with no wrapping: 600 - 110 - 0 = 490. The area runs from y
    // 65 to 555, which leaves room for the button at 565 to 590.
    const int widoczna = wys - 110 - dodatek;
    // 600 - 20 - 16 = 564. Reserving the scroll bar's width always keeps the line breaks the same
    // whether or not the bar appears.
    const int szerokosc = szer - 20 - kPrzewijanie; // the same whether the scroll bar shows or not
    auto* wnetrze = new QWidget;
    wnetrze->setObjectName(QStringLiteral("wnetrze"));
    int y = 0;
    for (const EDeklaracjaInterfejsWiersz& w : aWiersze) {
        int linia = 0, prawa = 0;
        // The x of the row's first element; a row's further lines start there.
        const int lewa = w.aPola.empty() ? 0 : (w.aPola.front().lPole ? w.aPola.front().pole.nX : w.aPola.front().opis.nX);
        for (const EDeklaracjaInterfejsWiersz::Element& e : w.aPola) {
            QWidget* el = nullptr;
            int potrzeba = 0, wysokosc = 0, odGory = 0;
            const int nX = e.lPole ? e.pole.nX : e.opis.nX;
            if (e.lPole) {
                auto* p = new QLineEdit(e.pole.cWartosc, wnetrze);
                p->setReadOnly(true);
                p->setEnabled(false);
                // The property marks the cells that need correction, for style sheets or for code
                // inspecting the built window.
                p->setProperty("wymagane", !e.pole.lOK);
                if (!e.pole.lOK) p->setStyleSheet(QStringLiteral("QLineEdit { background: #ffd0d0; }"));
                // The cell's given width, or its text's width plus the frame, whichever is larger.
                potrzeba = std::max(e.pole.nSzer, p->fontMetrics().horizontalAdvance(e.pole.cWartosc) + kRamka);
                wysokosc = 20;
                odGory = (w.nWysokosc - 20) / 2;
                el = p;
            } else {
                auto* l = new QLabel(e.opis.cWartosc, wnetrze);
                l->adjustSize();
                potrzeba = l->width();
                wysokosc = l->height();
                odGory = (w.nWysokosc - 15) / 2;
                el = l;
            }
            // The first element goes at its own x. Each later one goes at its own x, but at least
            // 10 pixels after the previous one ends. Example: the previous ends at 250 and nX is
            // 200, so x = 260.
            int x = prawa > 0 ? std::max(nX, prawa + kOdstep) : nX;
            // Only an element that is not first in the row can move to a further line, so a row's
            // first element never wraps.
            if (prawa > 0 && x + potrzeba > szerokosc) {
                ++linia;
                x = lewa;
            }
            // Wider than the whole area: it shows what fits, and all of it as its tooltip.
            const int szerokoscEl = std::min(potrzeba, std::max(0, szerokosc - x));
            if (szerokoscEl < potrzeba) el->setToolTip(e.lPole ? e.pole.cWartosc : e.opis.cWartosc);
            el->setGeometry(x, y + linia * kLinia + odGory, szerokoscEl, wysokosc);
            prawa = x + szerokoscEl;
        }
        // A row takes its own height plus 25 pixels for each further line it needed.
        y += w.nWysokosc + linia * kLinia;
    }
    const int suma = y;
    auto* obszar = new QScrollArea(d.get());
    obszar->setObjectName(QStringLiteral("obszar"));
    obszar->setGeometry(10, 65 + dodatek, szer - 20, widoczna);
    obszar->setFrameShape(QFrame::NoFrame);
    obszar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    obszar->setVerticalScrollBarPolicy(suma > widoczna ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The inner widget is at least as tall as the visible area, so the rows hang from the top. It
    // is 580 wide without the scroll bar and 564 with it.
    wnetrze->setFixedSize(szer - 20 - (suma > widoczna ? kPrzewijanie : 0), std::max(suma, widoczna));
    obszar->setWidget(wnetrze);

    auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), d.get());
    zamknij->setObjectName(QStringLiteral("zamknij"));
    // The button is centred (x 250 for the 600-wide window), 25 high, and 10 pixels above the
    // bottom edge.
    zamknij->setGeometry(szer / 2 - 50, wys - 10 - 25, 100, 25);
    // Accepting the dialog ends the exec in Uruchom.
    QObject::connect(zamknij, &QPushButton::clicked, d.get(), &QDialog::accept);
    zamknij->setFocus();
    return d;
}

} // namespace edeclaration
