#include "returns/pitb/2019/edeclaration/EDeklaracjaPitBRok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pitb/edeclaration/SumyPitB.h"

namespace edeclaration {

using engine::FormularzDane;
using suite::Decimal;

namespace {

// A text kept on one line: each line break, however written, becomes one blank.
QString wJednejLinii(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

} // namespace

EDeklaracja& EDeklaracjaPitB::Stworz() {
    if (!oFD) return EDeklaracja::Stworz();
    FormularzDane& fd = *oFD;
    if (!oNaglowek) {
        oNaglowek = std::make_unique<EDeklaracjaNaglowekZalacznika>("PIT/B", "PIT/B (17)", "17");
        oNaglowek->Stworz();
    }
    podmiotPoNIP(*this, xParametryTworzenia != kParametrPit36);
    const QList<FormularzDane*> kopie = kopieZalacznika(fd);

    DodajPozycjeNaturalna(QStringLiteral("P_3"), Decimal(fd.W(3) > Decimal(0) ? 1 : 0), true);
    // Part B of every copy and part D come from the module's one sum of the copies: the one
    // annex stands for all of them.
    SumyPitB s;
    const engine::FormularzZestawienie* z = fd.Zestawienie();
    if (const auto* usluga = z ? z->registry().service<UslugaSumPitB>() : nullptr)
        s = usluga->sumy(*z, fd.KtoSklada(), fd.cZalacznikDo.value_or(QStringLiteral("PIT36")));
    DodajPozycjeKwote2(QStringLiteral("P_7"), s.przychod, true);
    DodajPozycjeKwote2(QStringLiteral("P_8"), s.koszty, true);
    if (s.koszty > s.przychod)
        DodajPozycjeKwote2(QStringLiteral("P_10"), s.koszty - s.przychod, true);
    else
        DodajPozycjeKwote2(QStringLiteral("P_9"), s.przychod - s.koszty, true);
    spolki(kopie);
    const auto kwota = [&](int n, bool obowiazkowa = true) {
        DodajPozycjeKwote2(nazwaPozycji(n), s.pozycja(n), obowiazkowa);
    };
    // Of an income and loss pair the one that is not 0, else the income.
    const auto jednaZ = [&](int dochod, int strata) { kwota(s.pozycja(strata).isZero() ? dochod : strata); };
    kwota(22);
    kwota(23);
    jednaZ(24, 25);
    kwota(26);
    jednaZ(27, 28);
    kwota(29, false);
    kwota(30);
    kwota(31);
    jednaZ(32, 33);
    DodajPozycje(QStringLiteral("P_34"), wJednejLinii(fd.Pole(34)));
    return EDeklaracja::Stworz();
}

// The partnerships of every copy, block 1 then 2; a block without a name is no partnership.
void EDeklaracjaPitB::spolki(const QList<FormularzDane*>& kopie) {
    for (const FormularzDane* k : kopie) {
        for (int j = 1; j <= 2; ++j) {
            if (bezTresci(k->Pole(11, j))) continue;
            DodajZbiornik(QStringLiteral("P_C")).DodajAtrybut(QStringLiteral("typ"), QStringLiteral("G"));
            DodajPozycje(QStringLiteral("P_C11"), k->Pole(11, j), true);
            DodajPozycjeUdzial(QStringLiteral("P_C12"), k->WSub(12, j), true);
            DodajPozycje(QStringLiteral("P_C13"), PrzygotujNIP(k->Pole(13, j)));
            for (int n = 14; n <= 17; ++n)
                DodajPozycjeKwote2(pozycjaGrupy("P_C", n), k->WSub(n, j), true);
            WymaganaTresc(k->Pole(13, j), QStringLiteral("NIP w polu PIT/B wymaga uzupełnienia."));
            const int wynik = k->WSub(20, j).isZero() ? 18 : 20;
            for (int n = wynik; n <= wynik + 1; ++n)
                DodajPozycjeKwote2(pozycjaGrupy("P_C", n), k->WSub(n, j), true);
            ZamknijZbiornik();
        }
    }
}

suite::xml::Element EDeklaracjaPitB::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_B"), {},
                               xParametryTworzenia == kParametrPit36, true);
}

void registerPitBEDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPitB>(registry, QStringLiteral("PITB"), QStringLiteral("EDeklaracjaPitB"));
    registerPitBREDeclaration(registry, kOpisPitBR2019);
}

} // namespace edeclaration
