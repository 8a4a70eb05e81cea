#include "wizards/KreatorInternet.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/Text.h"
#include "suite/gui/PolaKreatora.h"

#include <QPointer>
#include <algorithm>

namespace wizards {

namespace {

using engine::FormularzDane;
using suite::Decimal;

const QString kKwota = QStringLiteral("Kwota odliczenia");
const QString kKrokKwoty = QStringLiteral("OdliczenieInternetu");
// The internet row: the taxpayer's position (its sub-field 2 holds the amount to divide, which
// no page shows) and the spouse's, which the computation derives from that amount.
constexpr int kPozycja = 25;
constexpr int kPozycjaMalzonka = 26;

// The yearly limit as the texts write it ("760").
QString limit(const engine::FormularzZestawienie& z) { return suite::StrTrim(z.edition().tax.deductions.internetYearly); }

bool jestDoPodzialu(const FormularzDane& f) { return !suite::trimBlanks(f.Pole(kPozycja, 2)).isEmpty(); }

// Another PIT/O of the person gives the deduction up: its internet amount goes, and so does
// an amount an earlier run left there to divide, with the spouse's share derived from it;
// otherwise its next computation would claim the expense again.
void oddajOdliczenie(FormularzDane& f) {
    f.PSub(kPozycja, 1, Decimal());
    if (!jestDoPodzialu(f)) return;
    f.TSub(kPozycja, 2, QString());
    f.P(kPozycjaMalzonka, Decimal());
}

} // namespace

KreatorInternet::KreatorInternet() : KreatorOdliczeniePitO(QStringLiteral("Odliczenia od Internetu")) {}

QString KreatorInternet::NazwaOdliczeniaPrzyWyborzeFormularza() const {
    return QStringLiteral("odliczenie od Internetu");
}

void KreatorInternet::Start() { PitODoKtoregoFormularza(); }

void KreatorInternet::OdliczenieInternetu() {
    const engine::FormularzZestawienie* z = zestaw();
    auto* pole = new suite::POLEZLOTOWKI;
    // A PIT/O that has the deduction shows what it holds; none is attached here.
    if (const FormularzDane* p = WybierzPitO(false))
        pole->UstawDana(std::max(p->WSub(kPozycja, 2), p->W(kPozycja) + p->W(kPozycjaMalzonka)));
    const QPointer<suite::POLEZLOTOWKI> fokus(pole);
    nowyKrok()
        .ustawID(kKrokKwoty)
        .ustawObecny([this] { OdliczenieInternetu(); })
        .dodajLinie(QString::fromUtf8("Proszę podać kwotę wydaną na połączenie z Internetem w roku ") +
                    QString::number(z ? z->edition().year : 0) + QStringLiteral("."))
        .dodajLinie(QString::fromUtf8("Pamiętaj, że suma odliczeń od Internetu nie może przekroczyć ") +
                    (z ? limit(*z) : QString()) + QString::fromUtf8("zł."))
        .dodajElement(pole)
        .dodajDoPol(kKwota, pole)
        .ustawGdyOtwarty([fokus] {
            if (fokus) fokus->setFocus();
        })
        .utworz()
        .ustawDalej([this](std::optional<bool>) { Koniec(); });
}

void KreatorInternet::Koniec() {
    suite::KrokKreatora& k =
        nowyKrok().ustawID(QStringLiteral("Koniec")).ustawObecny([this] { Koniec(); }).ustawKoniec();
    FormularzDane* p = WybierzPitO(false);
    if (!p) {
        p = WybierzPitO(true);
        if (p) k.dodajLinie(QString::fromUtf8("Dodano formularz PIT/O, w którym będą umieszczone odliczenia."));
    }
    const bool wpisano = WpiszDaneDoPitO(p);
    if (wpisano) {
        const engine::FormularzZestawienie* z = zestaw();
        k.dodajLinie(QString::fromUtf8("Pomyślnie wpisano odliczenie do zestawienia formularzy."))
            .dodajLinie(QString())
            .dodajLinie(QString::fromUtf8(
                "Proszę pamiętać, że kwota może nie być w całości odliczona, jeśli jest większa od dochodu"))
            .dodajLinie(QString::fromUtf8("lub gdy przekracza maksymalną dopuszczalną kwotę odliczenia od Internetu ") +
                        (z ? limit(*z) : QString()) + QString::fromUtf8("zł."))
            .dodajLinie(QString())
            .dodajLinie(QString::fromUtf8("Kwotę odliczenia można sprawdzić w formularzu PIT/O w pozycji ") +
                        QString::number(kPozycja) + QStringLiteral("."));
    } else {
        k.dodajLinie(QString::fromUtf8("Nie udało się wprowadzić odliczenia do zestawienia formularzy."));
    }
    k.utworz();
    // Written: going back and on again would write it once more.
    if (wpisano) k.zablokujWstecz();
}

bool KreatorInternet::WpiszDaneDoPitO(FormularzDane* pito) {
    const auto kwota = dozor(kKrokKwoty, kKwota);
    engine::FormularzZestawienie* z = zestaw();
    if (!pito || !z || !kwota || kwota->wartosc.metaType() != QMetaType::fromType<Decimal>()) return false;
    const QList<FormularzDane*> kopie = z->WybierzWszystkie(pito->nSklada, QStringLiteral("PITO"));
    for (FormularzDane* f : kopie)
        if (f != pito) oddajOdliczenie(*f);
    // Stored as typed; the annex's computation caps it.
    pito->PSub(kPozycja, 2, kwota->wartosc.value<Decimal>());
    pito->Oblicz();
    for (FormularzDane* f : kopie)
        if (f != pito) {
            oddajOdliczenie(*f);
            f->Oblicz();
        }
    OdswiezFormularz();
    return true;
}

void KREATORINTERNET() {
    if (!engine::session().oAktywneZestawienie || !KreatorOdliczeniePitO::przejmijWpisane()) return;
    KreatorInternet k;
    k.Start();
    k.uruchom();
}

} // namespace wizards
