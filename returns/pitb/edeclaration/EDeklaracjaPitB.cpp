/*
 * Builds the PIT/BR annex body from a record's positions and attaches a person's PIT/B and PIT/BR
 * copies to a main return's e-declaration. Stworz writes the header once, then the subject, then
 * the positions in form order, and finally the research units of part F. The attaching functions
 * find copy 1 through the set's per-person counts. They then add it, and for PIT/B optionally each
 * later copy, under the return's prefixes. Registration ties a year's OpisPitBR to both the form
 * and its class name, so each year writes with its own header and unit range.
 */
#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Text.h"

namespace edeclaration {

using engine::FormularzDane;
using suite::Decimal;

QString pozycjaGrupy(const char* grupa, int n) {
    return QString::fromLatin1(grupa) + QString::number(n);
}

void podmiotPoNIP(EDeklaracjaWspolne& e, bool zRola) {
    e.StworzPodmiot({}, QStringLiteral("NIP"), false);
    // Without a subject there is nothing to adjust, so neither the role nor the identifier is
    // touched.
    if (!e.oPodmiot) return;
    if (!zRola) e.oPodmiot->cRola.clear();
    identyfikatorBezPrzedrostka(e.oPodmiot.get());
}

// --- PIT/BR ----------------------------------------------------------------------------

EDeklaracja& EDeklaracjaPitBR::Stworz() {
    // The instance made for reading by class name has no form data, so only the base creation
    // runs.
    if (!oFD) return EDeklaracja::Stworz();
    FormularzDane& fd = *oFD;
    // The header is built once; a repeated Stworz keeps the header from the first call.
    if (!oNaglowek) {
        oNaglowek = std::make_unique<EDeklaracjaNaglowekZalacznika>("PIT/BR", opis_.kodSystemowy, opis_.wariant);
        oNaglowek->Stworz();
    }
    // PIT/BR keeps no role on its subject.
    podmiotPoNIP(*this, false);

    DodajPozycjeWybor2(QStringLiteral("P_9"), fd.W(9));
    // The two dates of 10 and 11 go out only when position 9 holds 1; any other choice leaves them
    // out.
    if (fd.W(9) == Decimal(1)) {
        DodajPozycje(QStringLiteral("P_10"), PrzygotujDate(fd.Pole(10)), true);
        DodajPozycje(QStringLiteral("P_11"), PrzygotujDate(fd.Pole(11)), true);
    }
    DodajPozycjeWybor2(QStringLiteral("P_12"), fd.W(12));
    DodajKwoty2(13, 32);
    // Positions 33 to 37 go out only as a group, when at least one of them holds an amount.
    if (CzyJestJakasKwota(33, 37)) {
        DodajKwoty2(33, 36);
        DodajKwoty2(37, 37, true);
    }
    // With pozycje38do42Razem false, the condition is always true, so 38 to 42 go out even when
    // all are empty.
    if (!opis_.pozycje38do42Razem || CzyJestJakasKwota(38, 42)) {
        DodajKwoty2(38, 41);
        DodajKwoty2(42, 42, true);
    }
    DodajKwoty2(43);
    DodajKwoty2(44, 44, true);
    DodajKwoty2(45, 51);
    // Positions 52 to 54 go out only when 52 has text; an empty name drops the NIP and its choice
    // too.
    if (!bezTresci(tekstPozycji(52))) {
        DodajTekst(52, true);
        // Digits only, as the partner's NIP in PIT/B: the document's NIP type takes no dashes.
        DodajNIP(53, true);
        DodajPozycjeWybor2(QStringLiteral("P_54"), fd.W(54));
    }
    DodajKwoty2(55, 58);
    DodajPozycjeWybor2(QStringLiteral("P_59"), fd.W(59));
    DodajPozycjeWybor2(QStringLiteral("P_60"), fd.W(60));
    DodajPozycjeWybor(QStringLiteral("P_61"), fd.W(61));
    DodajPozycjeWybor(QStringLiteral("P_62"), fd.W(62));
    // Units are gathered only when 61 is non-zero, and from every copy of the annex, not just this
    // record.
    if (!fd.W(61).isZero()) jednostki(kopieZalacznika(fd));
    return EDeklaracja::Stworz();
}

// The research units of every copy, 1 to 3 each; a unit with nothing typed is none.
void EDeklaracjaPitBR::jednostki(const QList<FormularzDane*>& kopie) {
    // Each copy holds up to three units as sub-fields 1 to 3 of positions 63 to the year's last
    // unit position (73 in 2018, 72 in 2019).
    for (const FormularzDane* k : kopie) {
        for (int j = 1; j <= 3; ++j) {
            bool wypelniona = false;
            // The scan stops at the first position with text, so one typed field makes the whole
            // unit go out.
            for (int n = 63; n <= opis_.ostatniaJednostki && !wypelniona; ++n)
                wypelniona = !bezTresci(k->Pole(n, j));
            if (!wypelniona) continue;
            // Each unit is its own P_F element, opened here and closed after its last position.
            DodajZbiornik(QStringLiteral("P_F")).DodajAtrybut(QStringLiteral("typ"), QStringLiteral("G"));
            DodajPozycje(QStringLiteral("P_F63"), k->Pole(63, j), true);
            DodajPozycje(QStringLiteral("P_F64A"), PrzygotujKodKraju(k->Pole(64, j)), true);
            // 71 is written apart from 65 to 70 and 72 onward so it alone gets the extra flag;
            // pozycjaGrupy("P_F", 65) names "P_F65".
            for (int n = 65; n <= 70; ++n)
                DodajPozycje(pozycjaGrupy("P_F", n), k->Pole(n, j));
            DodajPozycje(QStringLiteral("P_F71"), k->Pole(71, j), true);
            for (int n = 72; n <= opis_.ostatniaJednostki; ++n)
                DodajPozycje(pozycjaGrupy("P_F", n), k->Pole(n, j));
            ZamknijZbiornik();
        }
    }
}

// The fourth argument is true only when the annex is created with PIT-36's parameter 1.
suite::xml::Element EDeklaracjaPitBR::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_BR"), {},
                               xParametryTworzenia == kParametrPit36, true);
}

// --- attaching -------------------------------------------------------------------------

FormularzDane* kopiaDoZalaczenia(const engine::FormularzZestawienie& z, int osoba, const QString& kod,
                                 const ZalacznikiDzialalnosci& zeznanie) {
    // Only persons 1 and 2 have annexes; any other number gives null.
    if (osoba != 1 && osoba != 2) return nullptr;
    // Any return code other than "PIT36" is taken as PIT-36L.
    const bool pit36 = QLatin1String(zeznanie.zeznanie) == QLatin1String("PIT36");
    const bool pitB = kod == QLatin1String("PITB");
    // The count comes from the member for the kind and the return; "PITBR" on "PIT36L" reads
    // nPit36LPitBR[osoba].
    const int ile = pitB ? (pit36 ? z.nPit36PitB : z.nPit36LPitB)[osoba] : (pit36 ? z.nPit36PitBR : z.nPit36LPitBR)[osoba];
    if (ile <= 0) return nullptr;
    // Copy number 1 stands for the person's annexes here.
    return z.ZnajdzFormularz(osoba, kod, 1, QString::fromLatin1(zeznanie.zeznanie));
}

void dodajZalacznikiDzialalnosci(EDeklaracjaWspolne& e, const QList<int>& osoby,
                                 const ZalacznikiDzialalnosci& zeznanie) {
    // With no form data or no set, nothing is attached.
    const engine::FormularzZestawienie* z = e.oFD ? e.oFD->Zestawienie() : nullptr;
    if (!z) return;
    // The outer loop is the kind, so every listed person's PIT/B goes out before any person's
    // PIT/BR.
    const std::pair<const char*, const char*> rodzaje[] = {{"PITB", zeznanie.przedrostekPitB},
                                                           {"PITBR", zeznanie.przedrostekPitBR}};
    for (const auto& [kod, przedrostek] : rodzaje)
        for (int o : osoby) {
            const QString k = QString::fromLatin1(kod), doZeznania = QString::fromLatin1(zeznanie.zeznanie);
            FormularzDane* pierwsza = kopiaDoZalaczenia(*z, o, k, zeznanie);
            e.DodajJakoZalacznik(QString::fromLatin1(przedrostek), pierwsza, zeznanie.parametr);
            // Later copies follow only for PIT/B, when copy 1 was found and the year sends each
            // copy on its own.
            if (!pierwsza || !zeznanie.kazdaKopiaPitB || k != QLatin1String("PITB")) continue;
            const int ile = (doZeznania == QLatin1String("PIT36") ? z->nPit36PitB : z->nPit36LPitB)[o];
            // With a count of 3, copies 2 and 3 follow copy 1, in copy order.
            for (int nr = 2; nr <= ile; ++nr)
                e.DodajJakoZalacznik(QString::fromLatin1(przedrostek), z->ZnajdzFormularz(o, k, nr, doZeznania),
                                     zeznanie.parametr);
        }
}

void registerPitBREDeclaration(engine::FormRegistry& registry, const OpisPitBR& opis) {
    // Both factories keep a reference to opis, so the description must outlive the registry's use
    // of them.
    if (engine::FormDef* d = registry.find(QStringLiteral("PITBR")))
        d->eDeclaration = [&opis](FormularzDane& fd) { return std::make_unique<EDeklaracjaPitBR>(&fd, opis); };
    // The reading factory creates the annex without form data, which Stworz answers with the base
    // creation alone.
    registry.addEDeclarationClass(QString::fromLatin1(opis.klasa),
                                  [&opis] { return std::make_unique<EDeklaracjaPitBR>(nullptr, opis); });
}

} // namespace edeclaration
