#include "wizards/KreatorInternet.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pito/PitOPozycje.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/Text.h"
#include "suite/gui/PolaKreatora.h"

#include <QPointer>
#include <algorithm>
#include <optional>

namespace wizards {

namespace {

using engine::FormularzDane;
using suite::Decimal;

const QString kKwota = QStringLiteral("Kwota odliczenia");
const QString kKrokKwoty = QStringLiteral("OdliczenieInternetu");

// The internet row of the year's PIT/O: the taxpayer's position (its sub-field 2 holds the
// amount to divide, which no page shows) and the spouse's, which the computation derives from
// that amount. None without the PIT/O's table.
struct Wiersz {
    int pozycja, malzonka;
};
std::optional<Wiersz> wiersz(const engine::FormularzZestawienie* z) {
    const auto* poz = z ? z->registry().service<pito::PozycjePitO>() : nullptr;
    if (!poz) return std::nullopt;
    return Wiersz{poz->b.internet, poz->b.internet + 1};
}

// The yearly limit as the texts write it ("760").
QString limit(const engine::FormularzZestawienie& z) { return suite::StrTrim(z.edition().tax.deductions.internetYearly); }

bool jestDoPodzialu(const FormularzDane& f, Wiersz w) { return !suite::trimBlanks(f.Pole(w.pozycja, 2)).isEmpty(); }

// Another PIT/O of the person gives the deduction up: its internet amount goes, and so does
// an amount an earlier run left there to divide, with the spouse's share derived from it;
// otherwise its next computation would claim the expense again.
void oddajOdliczenie(FormularzDane& f, Wiersz w) {
    f.PSub(w.pozycja, 1, Decimal());
    if (!jestDoPodzialu(f, w)) return;
    f.TSub(w.pozycja, 2, QString());
    f.P(w.malzonka, Decimal());
}

QString tytulKreatora() {
    const engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    return z ? z->edition().wizardStyle.internetTitle : suite::WizardStyle().internetTitle;
}

} // namespace

KreatorInternet::KreatorInternet() : KreatorOdliczeniePitO(tytulKreatora(), tytulKreatora()) {}

QString KreatorInternet::NazwaOdliczeniaPrzyWyborzeFormularza() const {
    return QStringLiteral("odliczenie od Internetu");
}

bool KreatorInternet::LiczySieW(const QString& kod) const {
    const engine::FormularzZestawienie* z = zestaw();
    const auto* poz = z ? z->registry().service<pito::PozycjePitO>() : nullptr;
    const pito::ZeznanieDlaPitO* r = poz ? poz->zeznanie(kod) : nullptr;
    return !r || r->liczy(poz->b.internet);
}

void KreatorInternet::Start() { PitODoKtoregoFormularza(); }

void KreatorInternet::OdliczenieInternetu() {
    const engine::FormularzZestawienie* z = zestaw();
    auto* pole = new suite::POLEZLOTOWKI;
    // A PIT/O that has the deduction shows what it holds; none is attached here.
    const auto w = wiersz(z);
    if (const FormularzDane* p = w ? WybierzPitO(false) : nullptr)
        pole->UstawDana(std::max(p->WSub(w->pozycja, 2), p->W(w->pozycja) + p->W(w->malzonka)));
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
                        QString::number(wiersz(z)->pozycja) + QStringLiteral("."));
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
    const auto w = wiersz(z);
    if (!pito || !w || !kwota || kwota->wartosc.metaType() != QMetaType::fromType<Decimal>()) return false;
    const QList<FormularzDane*> kopie = z->WybierzWszystkie(pito->nSklada, QStringLiteral("PITO"));
    for (FormularzDane* f : kopie)
        if (f != pito) oddajOdliczenie(*f, *w);
    // Stored as typed; the annex's computation caps it.
    pito->PSub(w->pozycja, 2, kwota->wartosc.value<Decimal>());
    pito->Oblicz();
    for (FormularzDane* f : kopie)
        if (f != pito) {
            oddajOdliczenie(*f, *w);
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
