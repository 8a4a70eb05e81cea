/*
 * Writes the e-declaration's building blocks as XML elements and as rows of the preview window:
 * single positions, containers of positions, the header with its form code, identifiers of natural
 * and non-natural persons, Polish and foreign addresses, and subjects that hold a person and an
 * address. An element's name is its cPrzedrostek plus a default local name unless the caller
 * passes one, and its children take cPrzedrostekDlaDzieci. A part marked lDziedziczPrzedrostek has
 * both prefixes overwritten by its owner's child prefix just before it is written. In the preview,
 * each caption row is followed by a field row at the same x offsets, and a field may carry a
 * validity flag.
 */
#include "edeclaration/Elementy.h"

#include "edeclaration/EDeklaracja.h"
#include "edeclaration/EDeklaracjaInterfejs.h"
#include "suite/Dialogs.h"
#include "suite/Text.h"

namespace edeclaration {

using suite::xml::Element;

namespace {

// This is the validity flag for required preview fields: it is false for an empty text or one made
// only of blanks.
bool niepustyBezSpacji(const QString& s) {
    return !suite::trimBlanks(s).isEmpty();
}

} // namespace

// --- positions ---------------------------------------------------------------------------

EDeklaracjaPozycja::EDeklaracjaPozycja(const QString& nazwa, const QString& wartosc, bool obowiazkowe,
                                       bool ostrzegaj)
    : cNazwa(nazwa), cWartosc(suite::trimBlanks(wartosc)), lObowiazkowe(obowiazkowe) {
    // The value is trimmed when stored, so a required value made only of blanks counts as empty.
    // The warning appears only when `ostrzegaj` is also set.
    if (cWartosc.isEmpty() && lObowiazkowe && ostrzegaj)
        suite::NIEPOWODZENIE(QStringLiteral("Pole ") + cNazwa +
                             QStringLiteral(" jest puste. Deklaracja może być nieprawidłowa."));
}

// Line breaks are removed from the stored value itself, not just from the copy. A required
// position still writes an empty element, and a position without a name is never written. The
// parent is returned, not the new child.
Element EDeklaracjaPozycja::StworzXML(Element oRodzic) {
    cWartosc.remove(u'\n');
    cWartosc.remove(u'\r');
    const QString tekst = suite::trimBlanks(cWartosc);
    if ((!tekst.isEmpty() || lObowiazkowe) && !cNazwa.isEmpty()) oRodzic.addChild(cNazwa, tekst);
    return oRodzic;
}

// Attributes keep the order they were added in, and repeated names are all kept.
EDeklaracjaPozycjaZbiornik& EDeklaracjaPozycjaZbiornik::DodajAtrybut(const QString& nazwa, const QString& wartosc) {
    aAtrybuty.emplace_back(nazwa, wartosc);
    return *this;
}

// A container with no positions is skipped unless it is required, in which case it writes an empty
// element. Children are written before attributes, and the parent is returned.
Element EDeklaracjaPozycjaZbiornik::StworzXML(Element oRodzic) {
    if ((aPozycje.empty() && !lObowiazkowe) || cNazwa.isEmpty()) return oRodzic;
    Element e = oRodzic.addChild(cNazwa);
    for (auto& p : aPozycje)
        p->StworzXML(e);
    for (const auto& [n, v] : aAtrybuty)
        e.setAttribute(n, v);
    return oRodzic;
}

// --- header ------------------------------------------------------------------------------

EDeklaracjaNaglowekKodFormularza& EDeklaracjaNaglowekKodFormularza::Stworz(const QString& kod,
                                                                           const QString& systemowy,
                                                                           const QString& podatek,
                                                                           const QString& rodzaj,
                                                                           const QString& wersja) {
    // Only stores the texts; each empty one later leaves its attribute out.
    cKodFormularza = kod;
    cKodSystemowy = systemowy;
    cKodPodatku = podatek;
    cRodzajZobowiazania = rodzaj;
    cWersjaSchemy = wersja;
    return *this;
}

// The form code element is always written, even when empty. Each attribute is added only when its
// text is non-empty.
Element EDeklaracjaNaglowekKodFormularza::StworzXML(Element oNaglowek) const {
    Element e = oNaglowek.addChild(QStringLiteral("KodFormularza"), cKodFormularza);
    if (!cKodPodatku.isEmpty()) e.setAttribute(QStringLiteral("kodPodatku"), cKodPodatku);
    if (!cKodSystemowy.isEmpty()) e.setAttribute(QStringLiteral("kodSystemowy"), cKodSystemowy);
    if (!cRodzajZobowiazania.isEmpty()) e.setAttribute(QStringLiteral("rodzajZobowiazania"), cRodzajZobowiazania);
    if (!cWersjaSchemy.isEmpty()) e.setAttribute(QStringLiteral("wersjaSchemy"), cWersjaSchemy);
    return e;
}

// A default form code is made only when none is set, so a header whose form code is already set
// keeps it.
EDeklaracjaNaglowek& EDeklaracjaNaglowek::Stworz() {
    if (!oKodFormularza) {
        oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
        oKodFormularza->Stworz();
    }
    return *this;
}

// Returns a null element and writes nothing when there is no purpose.
Element EDeklaracjaNaglowek::StworzXMLCelZlozenia(Element oNaglowek) const {
    if (cCelZlozenia.isEmpty()) return {};
    Element e = oNaglowek.addChild(QStringLiteral("CelZlozenia"), cCelZlozenia);
    if (!cCelZlozeniaPoz.isEmpty()) e.setAttribute(QStringLiteral("poz"), cCelZlozeniaPoz);
    return e;
}

// The purpose comes before the year and period unless lCelZlozeniaPoRokOkres moves it after them.
// The year, period and dates are written only when non-empty, each with a poz attribute when its
// position name is set. The period's element is Kwartal or Miesiac depending on lOkresKwartal. The
// office code comes last.
Element EDeklaracjaNaglowek::StworzXML(Element oRodzic) const {
    Element n = oRodzic.addChild(QStringLiteral("Naglowek"));
    if (oKodFormularza) oKodFormularza->StworzXML(n);
    if (!cWariantFormularza.isEmpty()) n.addChild(QStringLiteral("WariantFormularza"), cWariantFormularza);
    if (!lCelZlozeniaPoRokOkres) StworzXMLCelZlozenia(n);
    auto zPoz = [&n](const QString& nazwa, const QString& tekst, const QString& poz) {
        if (tekst.isEmpty()) return;
        Element e = n.addChild(nazwa, tekst);
        if (!poz.isEmpty()) e.setAttribute(QStringLiteral("poz"), poz);
    };
    zPoz(QStringLiteral("Rok"), cRok, cRokPoz);
    zPoz(lOkresKwartal ? QStringLiteral("Kwartal") : QStringLiteral("Miesiac"), cOkres, cOkresPoz);
    zPoz(QStringLiteral("OkresOd"), cOkresOd, cOkresOdPoz);
    zPoz(QStringLiteral("OkresDo"), cOkresDo, cOkresDoPoz);
    if (lCelZlozeniaPoRokOkres) StworzXMLCelZlozenia(n);
    if (!cKodUrzedu.isEmpty()) n.addChild(QStringLiteral("KodUrzedu"), cKodUrzedu);
    return n;
}

// --- identifiers -------------------------------------------------------------------------

Element EDeklaracjaIdentyfikatorOsobyFizycznej::StworzXML(Element oRodzic, const QString& lokalna) {
    // When nWyborNIPPESEL is set, only NIP (choice 0) or only PESEL (any other value) is written,
    // first and even when empty. When it is not set, NIP goes first and PESEL after the birth
    // date, each only when non-empty.
    Element e = oRodzic.addChild(cPrzedrostek + (lokalna.isEmpty() ? QStringLiteral("OsobaFizyczna") : lokalna));
    const QString p = cPrzedrostekDlaDzieci;
    if (nWyborNIPPESEL) {
        if (*nWyborNIPPESEL == 0)
            e.addChild(p + QStringLiteral("NIP"), cNIP);
        else
            e.addChild(p + QStringLiteral("PESEL"), cPESEL);
    } else if (!cNIP.isEmpty()) {
        e.addChild(p + QStringLiteral("NIP"), cNIP);
    }
    if (!cImiePierwsze.isEmpty()) e.addChild(p + QStringLiteral("ImiePierwsze"), cImiePierwsze);
    if (!cNazwisko.isEmpty()) e.addChild(p + QStringLiteral("Nazwisko"), cNazwisko);
    if (!cDataUrodzenia.isEmpty()) e.addChild(p + QStringLiteral("DataUrodzenia"), cDataUrodzenia);
    if (!nWyborNIPPESEL && !cPESEL.isEmpty()) e.addChild(p + QStringLiteral("PESEL"), cPESEL);
    return e;
}

// The preview follows the same choice: with a choice, one identifier column plus the birth date;
// without one, NIP, PESEL and birth date side by side.
void EDeklaracjaIdentyfikatorOsobyFizycznej::WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& o) const {
    if (nWyborNIPPESEL) {
        const bool nip = *nWyborNIPPESEL == 0;
        o.NowyWierszOpisu()
            .DodajOpis(20, nip ? QStringLiteral("NIP") : QStringLiteral("PESEL"))
            .DodajOpis(140, QStringLiteral("Data urodzenia"));
        o.NowyWierszPola()
            .DodajPole(20, 100, nip ? cNIP : cPESEL, nip ? EDeklaracja::SprawdzNIP(cNIP) : EDeklaracja::SprawdzPESEL(cPESEL))
            .DodajPole(140, 100, cDataUrodzenia, EDeklaracja::SprawdzDate(cDataUrodzenia));
    } else {
        o.NowyWierszOpisu()
            .DodajOpis(20, QStringLiteral("NIP"))
            .DodajOpis(140, QStringLiteral("PESEL"))
            .DodajOpis(260, QStringLiteral("Data urodzenia"));
        o.NowyWierszPola()
            .DodajPole(20, 100, cNIP, EDeklaracja::SprawdzNIP(cNIP))
            .DodajPole(140, 100, cPESEL, EDeklaracja::SprawdzPESEL(cPESEL))
            .DodajPole(260, 100, cDataUrodzenia, EDeklaracja::SprawdzDate(cDataUrodzenia));
    }
    o.NowyWierszOpisu().DodajOpis(20, QStringLiteral("Imię pierwsze")).DodajOpis(260, QStringLiteral("Nazwisko"));
    o.NowyWierszPola()
        .DodajPole(20, 220, cImiePierwsze, niepustyBezSpacji(cImiePierwsze))
        .DodajPole(260, 220, cNazwisko, niepustyBezSpacji(cNazwisko));
}

// NIP, full name and REGON are each written only when non-empty, in that order.
Element EDeklaracjaIdentyfikatorOsobyNiefizycznej::StworzXML(Element oRodzic, const QString& lokalna) {
    Element e = oRodzic.addChild(cPrzedrostek + (lokalna.isEmpty() ? QStringLiteral("OsobaNiefizyczna") : lokalna));
    const QString p = cPrzedrostekDlaDzieci;
    if (!cNIP.isEmpty()) e.addChild(p + QStringLiteral("NIP"), cNIP);
    if (!cPelnaNazwa.isEmpty()) e.addChild(p + QStringLiteral("PelnaNazwa"), cPelnaNazwa);
    if (!cREGON.isEmpty()) e.addChild(p + QStringLiteral("REGON"), cREGON);
    return e;
}

void EDeklaracjaIdentyfikatorOsobyNiefizycznej::WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& o) const {
    o.NowyWierszOpisu().DodajOpis(20, QStringLiteral("NIP")).DodajOpis(140, QStringLiteral("REGON"));
    o.NowyWierszPola()
        .DodajPole(20, 100, cNIP, EDeklaracja::SprawdzNIP(cNIP))
        .DodajPole(140, 100, cREGON, EDeklaracja::SprawdzREGON(cREGON));
    o.NowyWierszOpisu().DodajOpis(20, QStringLiteral("Pełna nazwa"));
    o.NowyWierszPola().DodajPole(20, 440, cPelnaNazwa, niepustyBezSpacji(cPelnaNazwa));
}

// --- addresses ---------------------------------------------------------------------------

Element EDeklaracjaAdresPolski::StworzXML(Element oRodzic, const QString& lokalna) {
    // Country, province, county, commune, house number, place and postal code are always written,
    // even when empty. Street, flat number and post office are written only when non-empty.
    Element e = oRodzic.addChild(cPrzedrostek + (lokalna.isEmpty() ? QStringLiteral("AdresPol") : lokalna));
    const QString p = cPrzedrostekDlaDzieci;
    e.addChild(p + QStringLiteral("KodKraju"), cKodKraju);
    e.addChild(p + QStringLiteral("Wojewodztwo"), cWojewodztwo);
    e.addChild(p + QStringLiteral("Powiat"), cPowiat);
    e.addChild(p + QStringLiteral("Gmina"), cGmina);
    if (!cUlica.isEmpty()) e.addChild(p + QStringLiteral("Ulica"), cUlica);
    e.addChild(p + QStringLiteral("NrDomu"), cNrDomu);
    if (!cNrLokalu.isEmpty()) e.addChild(p + QStringLiteral("NrLokalu"), cNrLokalu);
    e.addChild(p + QStringLiteral("Miejscowosc"), cMiejscowosc);
    e.addChild(p + QStringLiteral("KodPocztowy"), cKodPocztowy);
    if (!cPoczta.isEmpty()) e.addChild(p + QStringLiteral("Poczta"), cPoczta);
    return e;
}

void EDeklaracjaAdresPolski::WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& o) const {
    o.NowyWierszOpisu()
        .DodajOpis(20, QStringLiteral("Kraj"))
        .DodajOpis(140, QStringLiteral("Województwo"))
        .DodajOpis(280, QStringLiteral("Powiat"))
        .DodajOpis(420, QStringLiteral("Gmina"));
    o.NowyWierszPola()
        .DodajPole(20, 100, EDeklaracja::ZdekodujKodKraju(cKodKraju), EDeklaracja::SprawdzKodKraju(cKodKraju))
        .DodajPole(140, 120, cWojewodztwo, niepustyBezSpacji(cWojewodztwo))
        .DodajPole(280, 120, cPowiat, niepustyBezSpacji(cPowiat))
        .DodajPole(420, 120, cGmina, niepustyBezSpacji(cGmina));
    o.NowyWierszOpisu()
        .DodajOpis(20, QStringLiteral("Ulica"))
        .DodajOpis(180, QStringLiteral("Nr Domu"))
        .DodajOpis(240, QStringLiteral("Nr Lokalu"))
        .DodajOpis(300, QStringLiteral("Miejscowość"));
    o.NowyWierszPola()
        .DodajPole(20, 140, cUlica)
        .DodajPole(180, 40, cNrDomu, niepustyBezSpacji(cNrDomu))
        .DodajPole(240, 40, cNrLokalu)
        .DodajPole(300, 160, cMiejscowosc, niepustyBezSpacji(cMiejscowosc));
    // The post office caption and field appear only when it holds text other than blanks. They
    // then extend the postal code's two rows and are always marked valid.
    const bool poczta = niepustyBezSpacji(cPoczta);
    o.NowyWierszOpisu().DodajOpis(20, QStringLiteral("Kod Pocztowy"));
    if (poczta) o.DodajOpis(110, QStringLiteral("Poczta"));
    o.NowyWierszPola().DodajPole(20, 70, cKodPocztowy, niepustyBezSpacji(cKodPocztowy));
    if (poczta) o.DodajPole(110, 120, cPoczta, true);
}

// Only the country and the place are always written; the other parts are left out when empty.
Element EDeklaracjaAdresZagraniczny::StworzXML(Element oRodzic, const QString& lokalna) {
    Element e = oRodzic.addChild(cPrzedrostek + (lokalna.isEmpty() ? QStringLiteral("AdresZagr") : lokalna));
    const QString p = cPrzedrostekDlaDzieci;
    e.addChild(p + QStringLiteral("KodKraju"), cKodKraju);
    if (!cKodPocztowy.isEmpty()) e.addChild(p + QStringLiteral("KodPocztowy"), cKodPocztowy);
    e.addChild(p + QStringLiteral("Miejscowosc"), cMiejscowosc);
    if (!cUlica.isEmpty()) e.addChild(p + QStringLiteral("Ulica"), cUlica);
    if (!cNrDomu.isEmpty()) e.addChild(p + QStringLiteral("NrDomu"), cNrDomu);
    if (!cNrLokalu.isEmpty()) e.addChild(p + QStringLiteral("NrLokalu"), cNrLokalu);
    return e;
}

void EDeklaracjaAdresZagraniczny::WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& o) const {
    o.NowyWierszOpisu()
        .DodajOpis(20, QStringLiteral("Kraj"))
        .DodajOpis(160, QStringLiteral("Miejscowość"))
        .DodajOpis(300, QStringLiteral("Kod Pocztowy"));
    o.NowyWierszPola()
        .DodajPole(20, 120, EDeklaracja::ZdekodujKodKraju(cKodKraju), EDeklaracja::SprawdzKodKraju(cKodKraju))
        .DodajPole(160, 120, cMiejscowosc, niepustyBezSpacji(cMiejscowosc))
        .DodajPole(300, 60, cKodPocztowy);
    o.NowyWierszOpisu()
        .DodajOpis(20, QStringLiteral("Ulica"))
        .DodajOpis(180, QStringLiteral("Nr Domu"))
        .DodajOpis(250, QStringLiteral("Nr Lokalu"));
    o.NowyWierszPola().DodajPole(20, 160, cUlica).DodajPole(180, 50, cNrDomu).DodajPole(250, 50, cNrLokalu);
}

// Sets a Polish address as the default only when no inner address exists.
void EDeklaracjaAdres::Stworz() {
    if (!oAdres) oAdres = std::make_unique<EDeklaracjaAdresPolski>();
}

// The inner address is written without a local name, so it keeps its own default element name. Its
// prefixes are refreshed from this wrapper first when it inherits them.
Element EDeklaracjaAdres::StworzXML(Element oRodzic, const QString& lokalna) {
    Element e = oRodzic.addChild(cPrzedrostek + (lokalna.isEmpty() ? QStringLiteral("AdresZamieszkaniaSiedziby") : lokalna));
    if (!cRodzajAdresu.isEmpty()) e.setAttribute(QStringLiteral("rodzajAdresu"), cRodzajAdresu);
    if (oAdres) {
        if (oAdres->lDziedziczPrzedrostek) oAdres->cPrzedrostek = oAdres->cPrzedrostekDlaDzieci = cPrzedrostekDlaDzieci;
        oAdres->StworzXML(e);
    }
    return e;
}

void EDeklaracjaAdres::WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& o) const {
    if (oAdres) oAdres->WypelnijWierszeIntefejsu(o);
}

// --- subjects ----------------------------------------------------------------------------

Element EDeklaracjaPodmiot::StworzXML(Element oRodzic, const QString& lokalna) {
    // The element name falls back to cPodmiotXML. The poz attribute depends on the virtual zPoz
    // and a non-empty cPoz. The address is written only when zAdresem allows it, under the name
    // that nazwaAdresu gives.
    Element e = oRodzic.addChild(cPrzedrostek + (lokalna.isEmpty() ? cPodmiotXML : lokalna));
    if (!cRola.isEmpty()) e.setAttribute(QStringLiteral("rola"), cRola);
    if (zPoz() && !cPoz.isEmpty()) e.setAttribute(QStringLiteral("poz"), cPoz);
    if (oOsoba) {
        if (oOsoba->lDziedziczPrzedrostek) oOsoba->cPrzedrostek = oOsoba->cPrzedrostekDlaDzieci = cPrzedrostekDlaDzieci;
        oOsoba->StworzXML(e);
    }
    if (oAdres && zAdresem()) {
        if (oAdres->lDziedziczPrzedrostek) oAdres->cPrzedrostek = oAdres->cPrzedrostekDlaDzieci = cPrzedrostekDlaDzieci;
        oAdres->StworzXML(e, nazwaAdresu());
    }
    return e;
}

// Subclasses share this, so the preview shows the address under the same zAdresem rule as the XML.
void EDeklaracjaPodmiot::wierszeOsobyIAdresu(EDeklaracjaInterfejs& o) const {
    if (oOsoba) oOsoba->WypelnijWierszeIntefejsu(o);
    if (oAdres && zAdresem()) oAdres->WypelnijWierszeIntefejsu(o);
}

void EDeklaracjaPodmiot::WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& o) const {
    wierszeOsobyIAdresu(o);
}

void EDeklaracjaPodmiotDowolnyBezAdresu::Stworz() {
    if (!oOsoba) oOsoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
}

// Adds an address wrapper, Polish by default, on top of the person that the base variant creates.
// Parts that already exist are kept.
void EDeklaracjaPodmiotDowolny::Stworz() {
    EDeklaracjaPodmiotDowolnyBezAdresu::Stworz();
    if (!oAdres) {
        oAdres = std::make_unique<EDeklaracjaAdres>();
        oAdres->Stworz();
    }
}

void EDeklaracjaOsobaFizyczna::Stworz() {
    if (!oOsoba) oOsoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
    if (!oAdres) {
        oAdres = std::make_unique<EDeklaracjaAdres>();
        oAdres->Stworz();
    }
}

void EDeklaracjaOsobaFizyczna::WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& o) const {
    // An empty caption row comes first, then the role as a caption above the person's and
    // address's rows.
    o.NowyWierszOpisu();
    o.NowyWierszOpisu().DodajOpis(20, cRola);
    wierszeOsobyIAdresu(o);
}

} // namespace edeclaration
