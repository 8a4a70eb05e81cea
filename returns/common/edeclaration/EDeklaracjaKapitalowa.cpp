/*
 * Builds the e-declaration of a capital return from one descriptor table. The constructor copies
 * the descriptor's signing and post flags and works out the root namespaces once. Stworz then
 * writes the return header, the filer, each table row through dodajWiersz, the PIT/ZG and ORD-ZU
 * annexes, and the preview amount, and lets the base class finish last. The header from
 * nowyNaglowek keeps a pointer to the same descriptor, and naglowekZeznania checks that pointer,
 * so only a header built for this form counts as the return's header.
 */
#include "returns/common/edeclaration/EDeklaracjaKapitalowa.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/KopiePitZG.h"
#include "forms/engine/page/NumberText.h"

namespace edeclaration {

using suite::Decimal;
using Rodzaj = WierszKapitalowy::Rodzaj;
using Regula = WierszKapitalowy::Regula;

namespace {

// Every namespace URI is this host with a path from the descriptor appended as it stands.
const QString kHostKapitalowych = QStringLiteral("http://crd.gov.pl");

QString naHoscie(const char* sciezka) {
    return kHostKapitalowych + QString::fromLatin1(sciezka);
}

} // namespace

// `opis_` is a reference, so the descriptor must live as long as this object; the registered
// tables are namespace-scope constants. The namespace list is built here once and served unchanged
// by przestrzenie().
EDeklaracjaKapitalowa::EDeklaracjaKapitalowa(engine::FormularzDane* fd, const OpisEDeklaracjiKapitalowej& opis)
    : EDeklaracjaZeznania(fd), opis_(opis), przestrzenie_(przestrzenieNazw(opis)) {
    // These are per-form base-class flags, so the generic e-declaration code sees each form's
    // signing and post settings.
    lMoznaPodpisacEPUAP = opis.lMoznaPodpisacEPUAP;
    lPoczta = opis.lPoczta;
}

// The default namespace and `tns` both name the form's own schema. The PIT/ZG prefix is read from
// the descriptor, so each form's annexes get their own prefix, for example "zg38" on PIT-38.
QList<QPair<QString, QString>> EDeklaracjaKapitalowa::przestrzenieNazw(const OpisEDeklaracjiKapitalowej& opis) {
    const QString wzor = naHoscie(opis.wzor);
    return {
        {QStringLiteral("xmlns"), wzor},
        {QStringLiteral("xmlns:etd"), naHoscie("/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/")},
        {QStringLiteral("xmlns:tns"), wzor},
        {QStringLiteral("xmlns:") + QString::fromLatin1(opis.przedrostekZG), naHoscie(opis.przestrzenZG)},
        {QStringLiteral("xmlns:zzu"), naHoscie("/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/")},
    };
}

// The order below is the document order: header, filer, positions in table order, annexes, then
// the preview amount, with the base Stworz last.
EDeklaracja& EDeklaracjaKapitalowa::Stworz() {
    const engine::FormularzDane& fd = *oFD;
    StworzNaglowekZeznania();
    // Only ever sets the flag, so a false in the descriptor leaves the base's value untouched.
    if (opis_.najpierwOswiadczenie) lNajpierwOswiadczeniePotemPouczenie = true;
    StworzPodmiot();

    for (const WierszKapitalowy& w : opis_.pozycje)
        dodajWiersz(w);
    dodajZalaczniki();

    // The sign picks the preview field. On PIT-38, 120.50 at position 48 sets the tax to pay, -30
    // sets an excess of 30, and 0 sets neither.
    const Decimal kwota = fd.W(opis_.pozycjaKwoty);
    if (kwota > Decimal(0)) cKwotaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(kwota, 2);
    if (kwota < Decimal(0)) cNadwyzkaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(-kwota, 2);
    return EDeklaracja::Stworz();
}

// Kinds written by one call return from the first switch. The amount kinds fall through to the
// loop over the row's range.
void EDeklaracjaKapitalowa::dodajWiersz(const WierszKapitalowy& w) {
    const engine::FormularzDane& fd = *oFD;
    switch (w.rodzaj) {
    case Rodzaj::RodzajKorekty:
        DodajPozycje(nazwaPozycji(w.od), rodzajKorekty(w.od));
        return;
    case Rodzaj::JednaZDwoch:
        DodajJednaKwote2Z(w.od, w.doPozycji);
        return;
    case Rodzaj::Opp:
        DodajOPP(w.od);
        return;
    case Rodzaj::Tekst:
        DodajPozycje(nazwaPozycji(w.od), fd.PoleWszystkie(w.od));
        return;
    default:
        break;
    }
    // A `doPozycji` of 0 means `od` alone, because max(od, 0) is od for a positive position.
    const int ostatnia = std::max(w.od, w.doPozycji);
    const bool grupa = w.regula == Regula::RazemGdyJakas || w.regula == Regula::GdyJakasZWymaganymi;
    // Under the grouped rules the whole range is left out when none of its positions holds an
    // amount.
    if (grupa && !CzyJestJakasKwota(w.od, ostatnia)) return;
    for (int n = w.od; n <= ostatnia; ++n) {
        // Zawsze and RazemGdyJakas require every position. Under GdyJakasZWymaganymi bit n - od
        // decides; for PIT-39's row 20..24 with 0b01001, only 20 (bit 0) and 23 (bit 3) are
        // required. GdyNieZero passes each position as not required.
        const bool wymagana = w.regula == Regula::Zawsze || w.regula == Regula::RazemGdyJakas ||
                              (w.regula == Regula::GdyJakasZWymaganymi && ((w.wymagane >> (n - w.od)) & 1u));
        const QString nazwa = nazwaPozycji(n);
        switch (w.rodzaj) {
        case Rodzaj::KwotaC:
            DodajPozycjeKwoteC(nazwa, fd.W(n), wymagana);
            break;
        case Rodzaj::Procent:
            DodajPozycjeProcent(nazwa, fd.W(n), wymagana);
            break;
        case Rodzaj::Naturalna:
            DodajPozycjeNaturalna(nazwa, fd.W(n), wymagana);
            break;
        // Kwota2 lands here, since the other non-amount kinds already returned above.
        default:
            DodajPozycjeKwote2(nazwa, fd.W(n), wymagana);
            break;
        }
    }
}

void EDeklaracjaKapitalowa::dodajZalaczniki() {
    const engine::FormularzDane& fd = *oFD;
    engine::FormularzZestawienie* z = fd.Zestawienie();
    // Annexes come from the set, so a form without one gets none.
    if (!z) return;
    // The person defaults to 1 when the form data has no filer set.
    const int osoba = fd.nSklada.value_or(1);
    // The copies the return counts in its PIT/ZG box, in copy order.
    for (engine::FormularzDane* zg : engine::WSZYSTKIEPITZG(*z, osoba, opis_.rodzajZG))
        DodajJakoZalacznik(QString::fromLatin1(opis_.przedrostekZG), zg, opis_.rodzajZG);
    // The ORD-ZU is looked up by person and by this return's form code. It is attached only when
    // ordZuMaUzasadnienie accepts it.
    engine::FormularzDane* ordzu =
        z->ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, QString::fromLatin1(opis_.formularz));
    if (ordZuMaUzasadnienie(ordzu)) DodajJakoZalacznik(QStringLiteral("zzu"), ordzu);
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaKapitalowa::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekKapitalowy>(oFD, opis_);
}

const EDeklaracjaNaglowek* EDeklaracjaKapitalowa::naglowekZeznania() const {
    // Both the cast and the descriptor pointer must match; a header of another type, or one built
    // from another form's table, yields nullptr.
    const auto* n = dynamic_cast<const EDeklaracjaNaglowekKapitalowy*>(oNaglowek.get());
    return n && n->opisFormularza == &opis_ ? n : nullptr;
}

} // namespace edeclaration
