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

namespace {

// PIT-28 (22): the header's purpose, then parts C to R in the form's order.
constexpr WierszPit28 kWiersze2019[] = {
    {.pierwsza = 6, .rodzaj = WP::RodzajKorekty},
    {.pierwsza = 19, .komorek = 7, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 6},
    {.pierwsza = 26, .komorek = 7, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 6},
    {.pierwsza = 33, .komorek = 3, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 2, .pomijajZerowy = true},
    {.pierwsza = 36, .komorek = 2, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 1, .pomijajZerowy = true,
     .wszystkieWymagane = true},
    {.pierwsza = 38, .komorek = 9, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 8},
    {.pierwsza = 47, .komorek = 9, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 8},
    {.pierwsza = 56, .komorek = 8, .rodzaj = WP::Procent},
    {.pierwsza = 64, .komorek = 8, .rodzaj = WP::Procent},
    {.pierwsza = 56, .komorek = 16, .rodzaj = WP::Udzial},
    {.pierwsza = 72, .komorek = 4},
    {.pierwsza = 76, .zawszeWymagana = 0},
    {.pierwsza = 77, .komorek = 4},
    {.pierwsza = 81, .komorek = 9},
    {.pierwsza = 90, .komorek = 9, .rodzaj = WP::KwotaC},
    {.pierwsza = 99, .rodzaj = WP::KwotaC, .zawszeWymagana = 0},
    {.pierwsza = 100, .komorek = 9},
    {.pierwsza = 109, .zawszeWymagana = 0},
    {.pierwsza = 110, .komorek = 2},
    {.pierwsza = 112, .zawszeWymagana = 0},
    {.pierwsza = 113, .komorek = 2, .zawszeWymagana = 0, .pomijajZerowy = true},
    {.pierwsza = 115},
    {.pierwsza = 116, .zawszeWymagana = 0},
    {.pierwsza = 117},
    {.pierwsza = 118, .rodzaj = WP::KwotaC, .zawszeWymagana = 0},
    {.pierwsza = 119, .komorek = 2, .rodzaj = WP::RokIKwotaC},
    {.pierwsza = 121, .rodzaj = WP::Wybor3},
    {.pierwsza = 122, .rodzaj = WP::KwotaCNieujemna},
    {.pierwsza = 123, .komorek = 2, .rodzaj = WP::JednaKwotaCZ},
    {.pierwsza = 125, .komorek = 13, .rodzaj = WP::KwotaCNieujemna, .zawszeWymagana = 11, .pomijajZerowy = true},
    {.pierwsza = 138, .rodzaj = WP::Opp},
    {.pierwsza = 142, .rodzaj = WP::Tekst},
    {.pierwsza = 143, .komorek = 3, .rodzaj = WP::Wybor},
    {.pierwsza = 147, .rodzaj = WP::Wybor2},
    {.pierwsza = 148, .rodzaj = WP::Wybor3},
    {.pierwsza = 149, .rodzaj = WP::Tekst},
    {.pierwsza = 146, .rodzaj = WP::Naturalna},
    {.pierwsza = 150, .rodzaj = WP::Naturalna},
    {.pierwsza = 151, .rodzaj = WP::Wybor},
    {.pierwsza = 152, .komorek = 2, .rodzaj = WP::WyborPodpol},
    {.pierwsza = 153, .rodzaj = WP::Rachunek},
};

constexpr ZalacznikPit28 kZalaczniki2019[] = {
    {ZP::PitO, "zo28"}, {ZP::PitD, "zd", "z2k"}, {ZP::Pit28B, "z28b"}, {ZP::OrdZu, "zzu"}};

constexpr std::pair<const char*, const char*> kPrzestrzenie2019[] = {
    {"xmlns:czmt", "2018/11/30/eD/SPRMT/"},   {"xmlns:etd", "2018/08/24/eD/DefinicjeTypy/"},
    {"xmlns:z28b", "2020/01/03/eD/PIT28B/"},  {"xmlns:z2k", "2018/11/30/eD/PIT2K/"},
    {"xmlns:zd", "2019/12/19/eD/PITD/"},      {"xmlns:zo28", "2020/01/03/eD/PITO28/"},
    {"xmlns:zzu", "2018/08/24/eD/ORDZU/"},
};

} // namespace

const OpisEDeklaracjiPit28 kEDeklaracjaPit28_2019{
    .klasa = "EDeklaracjaPit28",
    .naglowek = EDeklaracjaNaglowekPit28::kOpis,
    .wiersze = kWiersze2019,
    .zalaczniki = kZalaczniki2019,
    .wzor = "/wzor/2020/01/09/8995/",
    .przestrzenieMF = kPrzestrzenie2019,
    .lPoczta = false,
    .podatek = 118,
    .doZaplaty = 123,
    .nadplata = 124,
};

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
        if (QLatin1String(atrybut) == QLatin1String("xmlns:etd"))
            przestrzenie_ << qMakePair(QStringLiteral("xmlns:tns"), wzor);
    }
}

void EDeklaracjaPit28::DodajWiersz(const WierszPit28& wiersz, int pierwsza, bool wymagane) {
    WierszPit28 w = wiersz;
    w.pierwsza = pierwsza;
    w.wszystkieWymagane = wymagane;
    DodajWiersz(w);
}

void EDeklaracjaPit28::DodajWiersz(const WierszPit28& wiersz) {
    const engine::FormularzDane& fd = *oFD;
    const int ostatnia = wiersz.pierwsza + wiersz.komorek - 1;
    if (wiersz.pomijajZerowy && !CzyJestJakasKwota(wiersz.pierwsza, ostatnia)) return;
    switch (wiersz.rodzaj) {
    case WP::Udzial: {
        Decimal udzialy;
        for (int n = wiersz.pierwsza; n <= ostatnia; ++n)
            udzialy += fd.W(n);
        DodajPozycjeProcent(QStringLiteral("P_UDZ"), udzialy);
        return;
    }
    case WP::RokIKwotaC:
        if (!CzyJestJakasKwota(wiersz.pierwsza, ostatnia)) return;
        DodajPozycjeRok(nazwaPozycji(wiersz.pierwsza), fd.W(wiersz.pierwsza), true);
        // With the amount alone the year goes out as 0, which no year type takes.
        WymaganaWartoscNiezerowa(wiersz.pierwsza, QStringLiteral("Rok w polu %1 %2 wymaga uzupełnienia.")
                                                      .arg(wiersz.pierwsza)
                                                      .arg(QString::fromLatin1(opis_.naglowek.kod)));
        DodajPozycjeKwoteCNieujemna(nazwaPozycji(ostatnia), fd.W(ostatnia), true);
        return;
    case WP::JednaKwotaCZ:
        if (CzyJestJakasKwota(wiersz.pierwsza, ostatnia))
            DodajJednaKwoteCZ(wiersz.pierwsza, ostatnia);
        else
            DodajPozycjeKwoteCNieujemna(nazwaPozycji(wiersz.pierwsza), fd.W(wiersz.pierwsza), true);
        return;
    case WP::Opp:
        DodajOPP(wiersz.pierwsza);
        return;
    case WP::RodzajKorekty:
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
            for (int kopia = 1; kopia <= z->nPit28Pit28B[osoba]; ++kopia)
                DodajJakoZalacznik(przedrostek, z->ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), kopia));
            break;
        case ZP::OrdZu: {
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
    return dynamic_cast<const EDeklaracjaNaglowekPit28*>(oNaglowek.get());
}

void registerPit28EDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPit28>(registry, QStringLiteral("PIT28"), QStringLiteral("EDeklaracjaPit28"));
}

} // namespace edeclaration
