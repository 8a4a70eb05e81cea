/*
 * Builds a PIT-28 e-declaration from one person's record, driven by the year's description. Stworz
 * writes the header and the subject, then each row run through DodajWiersz, then the annexes, and
 * sets the preview amounts before the base class assembles the document. Kinds that write a single
 * item or a fixed group are finished in DodajWiersz's first switch; the per-cell kinds fall
 * through to its loop.
 */
#include "returns/pit28/edeclaration/EDeklaracjaPit28.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/NumberText.h"
#include "suite/Text.h"

namespace edeclaration {

using suite::Decimal;
using WP = WierszPit28::Rodzaj;
using ZP = ZalacznikPit28::Rodzaj;

EDeklaracjaPit28::EDeklaracjaPit28(engine::FormularzDane* fd, const OpisEDeklaracjiPit28& opis)
    : EDeklaracjaZeznania(fd), opis_(opis) {
    lMoznaPodpisacEPUAP = true;
    lPoczta = opis.lPoczta;
    // The template twice, as "xmlns" and "xmlns:tns"; the MF schemas in order between, "tns"
    // after "etd" as the attributes sort.
    const QString wzor = QStringLiteral("http://crd.gov.pl") + QString::fromLatin1(opis.wzor);
    przestrzenie_ << qMakePair(QStringLiteral("xmlns"), wzor);
    for (const auto& [atrybut, sciezka] : opis.przestrzenieMF) {
        przestrzenie_ << qMakePair(QString::fromLatin1(atrybut), schematMF(sciezka));
        // When no MF schema is listed under "xmlns:etd", "xmlns:tns" is not added at all.
        if (QLatin1String(atrybut) == QLatin1String("xmlns:etd"))
            przestrzenie_ << qMakePair(QStringLiteral("xmlns:tns"), wzor);
    }
}

void EDeklaracjaPit28::DodajWiersz(const WierszPit28& wiersz, int pierwsza, bool wymagane) {
    // Works on a copy, so shared constexpr runs such as kKwoty7 keep their unplaced values.
    WierszPit28 w = wiersz;
    w.pierwsza = pierwsza;
    w.wszystkieWymagane = wymagane;
    DodajWiersz(w);
}

void EDeklaracjaPit28::DodajWiersz(const WierszPit28& wiersz) {
    const engine::FormularzDane& fd = *oFD;
    const int ostatnia = wiersz.pierwsza + wiersz.komorek - 1;
    // The last position of a run from 40 with 7 cells is 46; pomijajZerowy drops the run before
    // any kind is written when every position in it is zero.
    if (wiersz.pomijajZerowy && !CzyJestJakasKwota(wiersz.pierwsza, ostatnia)) return;
    switch (wiersz.rodzaj) {
    // The run's shares are summed into one P_UDZ percentage, so shares of 50 and 50 go out as 100.
    case WP::Udzial: {
        Decimal udzialy;
        for (int n = wiersz.pierwsza; n <= ostatnia; ++n)
            udzialy += fd.W(n);
        DodajPozycjeProcent(QStringLiteral("P_UDZ"), udzialy);
        return;
    }
    case WP::RokIKwotaC:
        // Nothing is written when both the year (first position) and the amount (last position)
        // are zero.
        if (!CzyJestJakasKwota(wiersz.pierwsza, ostatnia)) return;
        DodajPozycjeRok(nazwaPozycji(wiersz.pierwsza), fd.W(wiersz.pierwsza), true);
        // With the amount alone the year goes out as 0, which no year type takes.
        WymaganaWartoscNiezerowa(wiersz.pierwsza, QStringLiteral("Rok w polu %1 %2 wymaga uzupełnienia.")
                                                      .arg(wiersz.pierwsza)
                                                      .arg(QString::fromLatin1(opis_.naglowek.kod)));
        DodajPozycjeKwoteCNieujemna(nazwaPozycji(ostatnia), fd.W(ostatnia), true);
        return;
    case WP::JednaKwotaCZ:
        // With both amounts zero, the first position goes out as a required 0.
        if (CzyJestJakasKwota(wiersz.pierwsza, ostatnia))
            DodajJednaKwoteCZ(wiersz.pierwsza, ostatnia);
        else
            DodajPozycjeKwoteCNieujemna(nazwaPozycji(wiersz.pierwsza), fd.W(wiersz.pierwsza), true);
        return;
    case WP::Opp:
        DodajOPP(wiersz.pierwsza);
        return;
    case WP::RodzajKorekty:
        // Only when sub-field 1 holds "2" is the kind, taken from sub-field 2, written under the
        // position's name with an "A" suffix.
        if (fd.Pole(wiersz.pierwsza, 1) == QLatin1String("2"))
            DodajPozycje(nazwaPozycji(wiersz.pierwsza) + u'A', rodzajKorekty(wiersz.pierwsza, 2));
        return;
    case WP::Rachunek:
        // Part R: the holder, the bank's country as a code, the SWIFT code before the number.
        if (bezTresci(fd.Pole(wiersz.pierwsza + 2, 1))) return;
        DodajPozycje(nazwaPozycji(wiersz.pierwsza), fd.Pole(wiersz.pierwsza));
        DodajRachunekBanku(wiersz.pierwsza + 1, wiersz.pierwsza + 2);
        return;
    case WP::WyborPodpol:
        for (int k = 1; k <= wiersz.komorek; ++k)
            DodajPozycjeWybor(nazwaPozycji(wiersz.pierwsza) + QStringLiteral("_%1").arg(k), fd.WSub(wiersz.pierwsza, k));
        return;
    default:
        break;
    }
    for (int k = 0; k < wiersz.komorek; ++k) {
        const int n = wiersz.pierwsza + k;
        const QString nazwa = nazwaPozycji(n);
        // kKwoty7 (zawszeWymagana 6) requires only its seventh cell, unless it is placed with
        // wymagane true, which requires all seven. A run with -1 never requires a cell.
        const bool obowiazkowe =
            k == wiersz.zawszeWymagana || (wiersz.wszystkieWymagane && wiersz.zawszeWymagana >= 0);
        switch (wiersz.rodzaj) {
        case WP::Kwota2Nieujemna: DodajPozycjeKwote2Nieujemna(nazwa, fd.W(n), obowiazkowe); break;
        case WP::Kwota2: DodajPozycjeKwote2(nazwa, fd.W(n), obowiazkowe); break;
        case WP::KwotaC: DodajPozycjeKwoteC(nazwa, fd.W(n), obowiazkowe); break;
        case WP::KwotaCNieujemna: DodajPozycjeKwoteCNieujemna(nazwa, fd.W(n), obowiazkowe); break;
        case WP::Procent: DodajPozycjeProcent(nazwa, fd.W(n), obowiazkowe); break;
        case WP::Wybor: DodajPozycjeWybor(nazwa, fd.W(n)); break;
        case WP::Wybor2: DodajPozycjeWybor2(nazwa, fd.W(n)); break;
        case WP::Wybor3: DodajPozycjeWybor3(nazwa, fd.W(n)); break;
        case WP::Naturalna: DodajPozycjeNaturalna(nazwa, fd.W(n)); break;
        case WP::Tekst: DodajPozycje(nazwa, fd.PoleWszystkie(n)); break;
        default: break;
        }
    }
}

EDeklaracja& EDeklaracjaPit28::Stworz() {
    StworzNaglowekZeznania();
    StworzPodmiot();
    for (const WierszPit28& w : opis_.wiersze)
        DodajWiersz(w);
    dodajZalaczniki();

    UstawKwotyPodgladu(opis_.podatek, opis_.doZaplaty, opis_.nadplata);
    return EDeklaracja::Stworz();
}

void EDeklaracjaPit28::dodajZalaczniki() {
    const engine::FormularzDane& fd = *oFD;
    engine::FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    // A record with no filer set is treated as person 1's.
    const int osoba = fd.nSklada.value_or(1);
    const QString pit28 = QStringLiteral("PIT28");
    for (const ZalacznikPit28& a : opis_.zalaczniki) {
        const QString przedrostek = QString::fromLatin1(a.przedrostek);
        switch (a.rodzaj) {
        case ZP::PitO:
            if (z->nPit28PitO[osoba] > 0)
                DodajJakoZalacznik(przedrostek, z->ZnajdzFormularz(osoba, QStringLiteral("PITO"), 1, pit28));
            break;
        case ZP::PitD:
            // The PIT/D goes out once, with the PIT-28 of the person it names: spouses never file
            // one PIT-28 together, so a joint set's goes with that person's alone, the one whose
            // part O counts it.
            if (z->lPitD && z->nPitDGdzie == 1 && z->nPitDKogo == osoba &&
                DodajJakoZalacznik(przedrostek, z->ZnajdzFormularz(1, QStringLiteral("PITD"))))
                DodajJakoZalacznik(QString::fromLatin1(a.przedrostek2K), z->ZnajdzFormularz(1, QStringLiteral("PIT2K")));
            break;
        case ZP::Pit28A:
            // The form takes one copy (P_147 is a mark); their revenue is in part C all the
            // same, so the copies left out are named rather than dropped unseen.
            if (z->nPit28Pit28A[osoba] > 0 &&
                DodajJakoZalacznik(przedrostek, z->ZnajdzFormularz(osoba, QStringLiteral("PIT28A"), 1)) &&
                z->nPit28Pit28A[osoba] > 1)
                DodajUwage(QStringLiteral("Do e-deklaracji dołączono tylko pierwszy załącznik PIT-28/A; kolejne (%1) nie zostały dołączone.")
                               .arg(z->nPit28Pit28A[osoba] - 1));
            break;
        case ZP::Pit28B:
            // Copies 1 to the set's count are each attached under the same prefix.
            for (int kopia = 1; kopia <= z->nPit28Pit28B[osoba]; ++kopia)
                DodajJakoZalacznik(przedrostek, z->ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), kopia));
            break;
        case ZP::OrdZu: {
            // Looked up with no copy number, under the person's PIT28.
            engine::FormularzDane* ordzu = z->ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, pit28);
            if (ordZuMaUzasadnienie(ordzu)) DodajJakoZalacznik(przedrostek, ordzu);
            break;
        }
        }
    }
}

const QList<QPair<QString, QString>>& EDeklaracjaPit28::przestrzenie() const {
    return przestrzenie_;
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit28::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekPit28>(oFD, opis_.naglowek);
}

const EDeklaracjaNaglowek* EDeklaracjaPit28::naglowekZeznania() const {
    // Null when the current header is not a PIT-28 one.
    return dynamic_cast<const EDeklaracjaNaglowekPit28*>(oNaglowek.get());
}

} // namespace edeclaration
