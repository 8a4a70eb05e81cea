#include "edeclaration/EDeklaracjaInterfejs.h"

#include "edeclaration/EDeklaracja.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace edeclaration {

namespace {

EDeklaracjaInterfejs::Pokaz& pokazywanie() {
    static EDeklaracjaInterfejs::Pokaz p;
    return p;
}

} // namespace

EDeklaracjaInterfejs::Pokaz EDeklaracjaInterfejs::ustawPokazywanie(Pokaz p) {
    Pokaz stary = std::move(pokazywanie());
    pokazywanie() = std::move(p);
    return stary;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::NowyWiersz(int wysokosc) {
    EDeklaracjaInterfejsWiersz w;
    w.nWysokosc = wysokosc;
    aWiersze.push_back(std::move(w));
    return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::NowyWierszOpisu() {
    return NowyWiersz(15);
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::NowyWierszPola() {
    return NowyWiersz(30);
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::DodajOpis(int x, const QString& tekst) {
    if (aWiersze.empty()) NowyWierszOpisu();
    EDeklaracjaInterfejsWiersz::Element e;
    e.opis = {x, tekst};
    aWiersze.back().aPola.push_back(std::move(e));
    return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::DodajPole(int x, int szer, const QString& wartosc, bool ok) {
    if (aWiersze.empty()) NowyWierszPola();
    EDeklaracjaInterfejsWiersz::Element e;
    e.lPole = true;
    e.pole = {x, szer, wartosc, ok};
    aWiersze.back().aPola.push_back(std::move(e));
    if (!ok) lWszystkiePolaOK = false;
    return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::Wypelnij() {
    if (oEDeklaracja) oEDeklaracja->WypelnijWierszeIntefejsu(*this);
    return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::WypelnijIUruchom() {
    Wypelnij();
    return Uruchom();
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::Uruchom() {
    if (pokazywanie()) {
        pokazywanie()(*this);
        return *this;
    }
    std::unique_ptr<QDialog> d = zbuduj();
    d->exec();
    return *this;
}

std::unique_ptr<QDialog> EDeklaracjaInterfejs::zbuduj() const {
    const int szer = kSzerokosc;
    const int wys = lUwagi ? 300 : 600;
    auto d = std::make_unique<QDialog>();
    d->setWindowTitle(QStringLiteral("E-Deklaracja"));
    d->setFixedSize(szer, wys);

    const QStringList naglowki =
        lUwagi ? QStringList{QStringLiteral("Do przygotowanego formularza zostały sporządzone uwagi."),
                             QStringLiteral("Proszę sprawdzić treść uwag i nanieść niezbędne poprawki do formularzy,"),
                             QStringLiteral("a następnie ponownie stworzyć e-deklarację.")}
               : QStringList{QStringLiteral("Na podstawie danych wprowadzonych do formularza zgromadzono następujące "
                                            "informacje."),
                             QStringLiteral("Proszę sprawdzić ich poprawność i w razie konieczności nanieść w "
                                            "formularzach niezbędne poprawki,"),
                             QStringLiteral("a następnie ponownie stworzyć e-deklarację.")};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(naglowki[i], d.get());
        l->setObjectName(QStringLiteral("naglowek%1").arg(i + 1));
        l->setGeometry(10, 10 + 15 * i, szer - 20, 15);
    }

    // The content area: rows hang from its top; a scroll bar only when they do not fit.
    const int widoczna = wys - 110;
    int suma = 0;
    for (const EDeklaracjaInterfejsWiersz& w : aWiersze)
        suma += w.nWysokosc;
    auto* obszar = new QScrollArea(d.get());
    obszar->setObjectName(QStringLiteral("obszar"));
    obszar->setGeometry(10, 65, szer - 20, widoczna);
    obszar->setFrameShape(QFrame::NoFrame);
    obszar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    obszar->setVerticalScrollBarPolicy(suma > widoczna ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    auto* wnetrze = new QWidget;
    wnetrze->setObjectName(QStringLiteral("wnetrze"));
    wnetrze->setFixedSize(szer - 20 - (suma > widoczna ? 16 : 0), std::max(suma, widoczna));
    int y = 0;
    for (const EDeklaracjaInterfejsWiersz& w : aWiersze) {
        for (const EDeklaracjaInterfejsWiersz::Element& e : w.aPola) {
            if (e.lPole) {
                auto* p = new QLineEdit(e.pole.cWartosc, wnetrze);
                p->setGeometry(e.pole.nX, y + (w.nWysokosc - 20) / 2, e.pole.nSzer, 20);
                p->setReadOnly(true);
                p->setEnabled(false);
                p->setProperty("wymagane", !e.pole.lOK);
                if (!e.pole.lOK) p->setStyleSheet(QStringLiteral("QLineEdit { background: #ffd0d0; }"));
            } else {
                auto* l = new QLabel(e.opis.cWartosc, wnetrze);
                l->adjustSize();
                l->move(e.opis.nX, y + (w.nWysokosc - 15) / 2);
            }
        }
        y += w.nWysokosc;
    }
    obszar->setWidget(wnetrze);

    auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), d.get());
    zamknij->setObjectName(QStringLiteral("zamknij"));
    zamknij->setGeometry(szer / 2 - 50, wys - 10 - 25, 100, 25);
    QObject::connect(zamknij, &QPushButton::clicked, d.get(), &QDialog::accept);
    zamknij->setFocus();
    return d;
}

} // namespace edeclaration
