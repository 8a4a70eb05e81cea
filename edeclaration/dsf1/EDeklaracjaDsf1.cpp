/*
 * Builds the DSF-1 e-declaration from one form's data. Stworz creates the declaration header and
 * subject, sets the subject's role and adds positions P_18 to P_25 from the form's rows. It then
 * keeps the computed tax and the amount due as text. When the set holds a matching ORD-ZU with a
 * justification, it adds a note. The other overrides supply the XML namespaces, the DSF-1 header
 * type and the amount captions that the base class asks for.
 */
#include "edeclaration/dsf1/EDeklaracjaDsf1.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/NumberText.h"
#include "suite/Text.h"
#include "suite/Rounding.h"

namespace edeclaration {

using suite::Decimal;

namespace {

// Used both as the default namespace and as the "tns" prefix.
const QString kDsf1Wzor = QStringLiteral("http://crd.gov.pl/wzor/2020/02/17/9125/");

} // namespace

EDeklaracjaDsf1::EDeklaracjaDsf1(engine::FormularzDane* fd) : EDeklaracjaZeznania(fd) {
    // Cleared after the base constructor, which therefore cannot override it.
    lPoczta = false;
}

const QList<QPair<QString, QString>>& EDeklaracjaDsf1::przestrzenieNazw() {
    static const QList<QPair<QString, QString>> ns{
        {QStringLiteral("xmlns"), kDsf1Wzor},
        {QStringLiteral("xmlns:etd"), schematMF("2018/08/24/eD/DefinicjeTypy/")},
        {QStringLiteral("xmlns:tns"), kDsf1Wzor},
    };
    return ns;
}

EDeklaracja& EDeklaracjaDsf1::Stworz() {
    engine::FormularzDane& fd = *oFD;
    StworzNaglowekZeznania();
    StworzPodmiot();
    if (oPodmiot) oPodmiot->cRola = QStringLiteral("Składający");
    EDeklaracja::Stworz();

    DodajPozycjeKwote2Nieujemna(QStringLiteral("P_18"), fd.W(18), true);
    DodajPozycjeKwote2Nieujemna(QStringLiteral("P_19"), fd.W(19));
    DodajPozycjeKwote2Nieujemna(QStringLiteral("P_20"), fd.W(20));
    DodajPozycjeKwote2Nieujemna(QStringLiteral("P_21"), fd.W(21), true);
    DodajPozycjeKwoteCNieujemna(QStringLiteral("P_22"), fd.W(22), true);
    DodajPozycjeKwote2Nieujemna(QStringLiteral("P_23"), fd.W(23), true);
    DodajPozycjeKwote2Nieujemna(QStringLiteral("P_24"), fd.W(24));
    DodajPozycjeKwoteCNieujemna(QStringLiteral("P_25"), fd.W(25), true);

    // Row 23 formatted to 2 decimals. The amount due stays empty unless row 25 is above zero, e.g.
    // 0 gives "".
    cWyliczonyPodatek = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(23), 2);
    cKwotaPodatku = fd.W(25) > Decimal(0) ? engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(25), 2) : QString();

    // The document has no place for an ORD-ZU: say so rather than drop the justification unseen.
    if (engine::FormularzZestawienie* z = fd.Zestawienie()) {
        // Looks for an ORDZU form attached to DSF1 for the same person; nSklada defaults to 1 when
        // unset.
        const engine::FormularzDane* ordzu =
            z->ZnajdzFormularz(fd.nSklada.value_or(1), QStringLiteral("ORDZU"), std::nullopt, QStringLiteral("DSF1"));
        if (fd.Pole(5) == QLatin1String("2") && ordZuMaUzasadnienie(ordzu))
            DodajUwage(QStringLiteral("Uzasadnienie przyczyn korekty (ORD-ZU) nie jest wysyłane z deklaracją DSF-1."));
    }
    return EDeklaracja::Stworz();
}

const QList<QPair<QString, QString>>& EDeklaracjaDsf1::przestrzenie() const {
    return przestrzenieNazw();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaDsf1::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekDsf1>(oFD);
}

const EDeklaracjaNaglowek* EDeklaracjaDsf1::naglowekZeznania() const {
    // Null when no header exists yet or it is not the DSF-1 type.
    return dynamic_cast<const EDeklaracjaNaglowekDsf1*>(oNaglowek.get());
}

EDeklaracjaZeznania::OpisyKwot EDeklaracjaDsf1::opisyKwot() const {
    return {"Danina solidarnościowa", "Należna danina solidarnościowa - kwota do zapłaty", nullptr};
}

void registerDsf1EDeclaration(engine::FormRegistry& registry) {
    // The second name is the same string that className() returns.
    rejestrujEDeklaracje<EDeklaracjaDsf1>(registry, QStringLiteral("DSF1"), QStringLiteral("EDeklaracjaDsf1"));
}

} // namespace edeclaration
