/*
 * A text element: a template filled from the print context and written as one line or wrapped over
 * many lines. It supports horizontal and vertical alignment, a font size, a width and extra
 * spacing. The measuring pass records the text's height in nZmierzonyTekst. The printing pass uses
 * that height to align against the lower bound and to move the cursor by the same amount, so both
 * passes leave the cursor at the same place. The box the drawing reports is added to the occupied
 * area.
 */
#include "layout/Druk.h"
#include "layout/Elementy.h"
#include "layout/Kontekst.h"
#include "layout/Slad.h"
#include "layout/Xml.h"

namespace layout {

namespace {

// The tables map words to the codes Drukuj tests: 0 left, 1 right, 2 centre; vertically 0 top, 1
// bottom, 2 centre; for wrapping 0 no, 1 yes.
const TablicaSlow& slowaWyrownaniaTekstu() {
    static const TablicaSlow t{{0, {QStringLiteral("lewo")}}, {1, {QStringLiteral("prawo")}}, {2, {QStringLiteral("srodek")}}};
    return t;
}

const TablicaSlow& slowaWyrownaniaPionowego() {
    static const TablicaSlow t{{0, {QStringLiteral("gora")}}, {1, {QStringLiteral("dol")}}, {2, {QStringLiteral("srodek")}}};
    return t;
}

const TablicaSlow& slowaWieluLinii() {
    static const TablicaSlow t{
        {0, {QStringLiteral("nie"), QStringLiteral("n"), QStringLiteral("f"), QStringLiteral(".f."), QStringLiteral("false")}},
        {1, {QStringLiteral("tak"), QStringLiteral("t"), QStringLiteral(".t."), QStringLiteral("true")}}};
    return t;
}

} // namespace

bool WWE_Tekst::WczytajZXml(const XmlWezel& w) {
    oTresc = WygladWydrukuTresc(w.getValue());
    zmapujWartoscZXML(w, QStringLiteral("wyrownanie"), nWyrownaniePoziome, slowaWyrownaniaTekstu());
    // Both attribute names feed the same field and are read in this order.
    zmapujWartoscZXML(w, QStringLiteral("wyrownaniePoziome"), nWyrownaniePoziome, slowaWyrownaniaTekstu());
    zmapujWartoscZXML(w, QStringLiteral("wyrownaniePionowe"), nWyrownaniePionowe, slowaWyrownaniaPionowego());
    zmapujWartoscZXML(w, QStringLiteral("wieleLinii"), nWieleLinii, slowaWieluLinii());
    czytajLiczbeZXML(w, QStringLiteral("czcionka"), nCzcionka);
    czytajLiczbeLubProcentZXML(w, QStringLiteral("dlugosc"), nDlugosc, nDlugoscProcent);
    czytajLiczbeLubProcentZXML(w, QStringLiteral("dodatkowyOdstep"), nDodatkowyOdstep, nDodatkowyOdstepProcent);
    return true;
}

void WWE_Tekst::Drukuj(KontekstWygladuWydruku& k) {
    const QString tekst = oTresc.Przetworz(*k.oKontekstWydruku);
    const bool druk = k.drukowanie();
    PrzestrzenDruku* p = k.oDrukarka ? k.oDrukarka->przestrzen : nullptr;
    // The filled text may hold personal data: only its length is traced.
    slad(QStringLiteral("# Tekst : (%1 znaków)").arg(tekst.size()));

    // Vertical alignment needs a measured height and a lower bound, so it applies only in the
    // printing pass.
    if (druk && nZmierzonyTekst && k.nDolnaGranica) {
        if (nWyrownaniePionowe == 1) {
            slad(QStringLiteral("  wyrownaj (pion) do dolu"));
            // Bottom alignment puts the top of the text its measured height above the lower bound.
            k.aAt.y = k.SkompresujPionowoPolozenie(*k.nDolnaGranica + *nZmierzonyTekst);
        } else if (nWyrownaniePionowe == 2) {
            slad(QStringLiteral("  wyrownaj (pion) na srodek"));
            // Centre alignment takes the middle between the cursor and the lower bound, then
            // raises it by half the text height.
            k.aAt.y = (k.aAt.y + k.SkompresujPionowoPolozenie(*k.nDolnaGranica)) / 2;
            k.aAt.y += k.SkompresujPionowoRozmiar(*nZmierzonyTekst) / 2;
        }
    }
    // One font size is taken off before drawing. The multi-line branch subtracts it again from the
    // returned height, so the first line is not counted twice.
    k.aAt.y -= k.SkompresujPionowoRozmiar(nCzcionka);

    double w = 0;
    if (nDlugosc)
        w = *nDlugosc;
    else if (nDlugoscProcent && *nDlugoscProcent != 0)
        w = *nDlugoscProcent * (k.aDostepnyObszar[2] - k.aAt.x);
    // Right and centre alignment need a width to align within; without one they use all the room
    // up to the right edge.
    if (w == 0 && (nWyrownaniePoziome == 1 || nWyrownaniePoziome == 2)) w = k.aDostepnyObszar[2] - k.aAt.x;

    // Extra spacing is a fraction of the font size and is added after the text in both passes.
    const double odstep = k.SkompresujPionowoRozmiar(nCzcionka * nDodatkowyOdstepProcent.value_or(0));
    const double f = k.TransformujWysokosc(nCzcionka);
    Pudelko b{};
    // Without a print space no box is reported, and nothing is added to the occupied area.
    bool maPudelko = p != nullptr;
    if (nWieleLinii == 1 && !tekst.isEmpty()) {
        slad(QStringLiteral(" wiele linii"));
        const double h = DRUKUJTEKSTCALYWWIELULINIACH(p, k.TransformujPolozenie(k.aAt), k.TransformujSzerokosc(w), f,
                                                       tekst, nWyrownaniePoziome, k.SkompresujPionowoRozmiar(f), &b, druk);
        if (!druk || !nZmierzonyTekst) {
            k.aAt.y -= h - k.SkompresujPionowoRozmiar(nCzcionka);
            if (!druk) nZmierzonyTekst = k.SkompresujPionowoRozmiar(h);
        } else {
            // The printing pass moves by the height recorded in the measuring pass (which
            // already holds the extra spacing), so both passes end at the same place.
            k.aAt.y -= k.SkompresujPionowoRozmiar(*nZmierzonyTekst) - k.SkompresujPionowoRozmiar(nCzcionka) - odstep;
        }
    } else {
        slad(QStringLiteral(" jedna linia"));
        // A single line measures as one font size.
        if (!druk) nZmierzonyTekst = k.SkompresujPionowoRozmiar(nCzcionka);
        DRUKUJTEKST(p, k.TransformujPolozenie(k.aAt), k.TransformujSzerokosc(w), f, tekst, nWyrownaniePoziome, &b, druk);
    }
    if (maPudelko) k.ZajmijObszar(k.OdtransformujObszar(Obszar{b[0], b[1], b[2], b[3]}));

    // The measured height includes the extra spacing, which the printing branch subtracts back
    // out, so the printing pass moves by exactly the measured height in total.
    if (!druk) nZmierzonyTekst = nZmierzonyTekst.value_or(0) + odstep;
    k.aAt.y -= odstep;
}

} // namespace layout
