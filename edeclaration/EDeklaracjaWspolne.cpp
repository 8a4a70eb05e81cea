/*
 * Shared helpers for the forms' e-declaration body classes. They read the form's data through oFD
 * (numbers from W and WSub, texts from Pole) and turn numbered form positions into model positions
 * named "P_n". They also build the taxpayer and spouse subjects from that data and add notes for
 * content that is missing. Finally, they make annexes from other forms, attach them, and write an
 * annex's element under the main document or as a document of its own. With no form data, the
 * numbers read as 0 and the texts as empty, so the helpers still run.
 */
#include "edeclaration/EDeklaracjaWspolne.h"

#include "edeclaration/PodmiotyZDanych.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Rounding.h"
#include "suite/Text.h"

namespace edeclaration {

using suite::Decimal;
using suite::xml::Element;

// Example: 45 gives "P_45".
QString nazwaPozycji(int n) {
    return QStringLiteral("P_") + QString::number(n);
}

bool bezTresci(const QString& t) {
    return suite::trimBlanks(t).isEmpty();
}

// Appends the given path to the base address of the domain schemas of the Ministry of Finance.
QString schematMF(const char* sciezka) {
    return QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/") + QString::fromLatin1(sciezka);
}

// Example: "12 3456 7890" loses its spaces, is 10 long and starts with two digits, so it becomes
// "PL1234567890". A number starting with letters is left as it is.
QString numerRachunku(QString konto) {
    konto.remove(u' ');
    if (konto.size() >= 10 && konto[0].isDigit() && konto[1].isDigit()) konto.prepend(QStringLiteral("PL"));
    return konto;
}

// Checks sub-fields 1 to 9 of position 13: any non-blank one means there is a justification. A
// null form has none.
bool ordZuMaUzasadnienie(const engine::FormularzDane* ordzu) {
    if (!ordzu) return false;
    for (int s = 1; s <= 9; ++s)
        if (!suite::trimBlanks(ordzu->Pole(13, s)).isEmpty()) return true;
    return false;
}

EDeklaracjaNaglowek& EDeklaracjaNaglowekZalacznika::Stworz() {
    // The annex's own code, system code, schema version and variant are set before the base Stworz
    // runs on them. No purpose of filing is required.
    oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    oKodFormularza->Stworz(QString::fromLatin1(kod_), QString::fromLatin1(kodSystemowy_), {}, {},
                           QString::fromLatin1(wersjaSchemy_));
    cWariantFormularza = QString::fromLatin1(wariant_);
    lCelZlozeniaWymagany = false;
    return EDeklaracjaNaglowek::Stworz();
}

// The identifier stops taking its subject's prefix (StworzXMLZalacznika copies it only when
// inheriting). It is written unprefixed, and its children are written with "etd:".
void identyfikatorBezPrzedrostka(EDeklaracjaPodmiot* podmiot) {
    if (!podmiot || !podmiot->oOsoba) return;
    podmiot->oOsoba->lDziedziczPrzedrostek = false;
    podmiot->oOsoba->cPrzedrostek.clear();
    podmiot->oOsoba->cPrzedrostekDlaDzieci = QStringLiteral("etd:");
}

// An annex's subject: identified by NIP, with no address and no role attribute.
void podmiotZalacznikaPoNIP(EDeklaracjaWspolne& e) {
    e.StworzPodmiot({}, QStringLiteral("NIP"), false);
    if (e.oPodmiot) e.oPodmiot->cRola.clear();
    identyfikatorBezPrzedrostka(e.oPodmiot.get());
}

QList<engine::FormularzDane*> kopieZalacznika(engine::FormularzDane& fd) {
    const engine::FormularzZestawienie* z = fd.Zestawienie();
    // Without a set, only this form is returned. With one, every form of the same kind for the
    // same filer and the same parent annex is returned.
    if (!z) return {&fd};
    return z->WybierzWszystkie(fd.nSklada, fd.cFormularz, std::nullopt, fd.cZalacznikDo);
}

EDeklaracjaWspolne::EDeklaracjaWspolne(engine::FormularzDane* fd) : EDeklaracja(fd) {
    lMoznaPodpisacDanymi = true;
    lMoznaPodpisacEPUAP = false;
}

Decimal EDeklaracjaWspolne::w(int n) const {
    return oFD ? oFD->W(n) : Decimal(0);
}

QString EDeklaracjaWspolne::rodzajKorekty(int n, int pierwszePole) const {
    if (!oFD) return {};
    // "1" when sub-field pierwszePole is not 0, "2" when only the next one is not, and "" when
    // both are 0.
    if (!oFD->WSub(n, pierwszePole).isZero()) return QStringLiteral("1");
    if (!oFD->WSub(n, pierwszePole + 1).isZero()) return QStringLiteral("2");
    return {};
}

QString EDeklaracjaWspolne::tekstPozycji(int n) const {
    if (!oFD) return {};
    QString t;
    // The sub-fields in use, each trimmed and joined by single spaces; the trimming after each
    // step drops the blanks left by empty ones. Example: "ul.", "", "Długa" gives "ul." twice,
    // then "ul. Długa".
    for (int s = 1; s <= oFD->LiczbaSubPolWUzyciu(n); ++s)
        t = suite::trimBlanks(suite::trimBlanks(t) + u' ' + suite::trimBlanks(oFD->Pole(n, s)));
    return t;
}

// --- subjects ----------------------------------------------------------------------------

void EDeklaracjaWspolne::podmiot(bool malzonek, const QString& poz, const QString& wybor, bool zAdresem) {
    // The taxpayer is written as "Podmiot1" and the spouse as "Podmiot2"; either one replaces any
    // subject already held in its slot.
    auto p = std::make_unique<EDeklaracjaOsobaFizyczna>(malzonek ? QStringLiteral("Podmiot2")
                                                                 : QStringLiteral("Podmiot1"));
    p->cRola = malzonek ? QStringLiteral("Małżonek") : QStringLiteral("Podatnik");
    p->cPoz = poz;
    auto id = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
    // The identifier is filled from the form only when there is form data, but its Stworz always
    // runs.
    if (oFD) EDEKUTILS_WYPELNIJPODMIOTOSOBA(*this, *id, *oFD, wybor, malzonek);
    id->Stworz();
    p->oOsoba = std::move(id);
    // A joint return may leave the spouse's address empty (where the edition's form says so):
    // the subject is then the person alone, with no empty address elements and no notes.
    const bool bezAdresu = malzonek && oFD && !politykaEDeklaracji(this).spouseAddressAlways &&
                           adresNieWpisany(*oFD, true);
    if (zAdresem && !bezAdresu) {
        auto a = std::make_unique<EDeklaracjaAdres>();
        a->cRodzajAdresu = QStringLiteral("RAD");
        if (oFD) EDEKUTILS_WYPELNIJPODMIOTADRES(*this, *a, *oFD, malzonek);
        // The inner address is built before the outer one.
        if (a->oAdres) a->oAdres->Stworz();
        a->Stworz();
        p->oAdres = std::move(a);
    }
    p->Stworz();
    // The reset comes after the subject's Stworz. So for a spouse with no written address, the
    // subject ends with no address whatever Stworz did.
    if (bezAdresu) p->oAdres.reset();
    (malzonek ? oPodmiot2 : oPodmiot) = std::move(p);
}

EDeklaracjaWspolne& EDeklaracjaWspolne::StworzPodmioty(const QString& pozPodatnika, const QString& pozMalzonka,
                                                       bool malzonekGdyWspolnie, const QString& wyborPodatnika,
                                                       const QString& wyborMalzonka, bool malzonekZawsze,
                                                       bool zAdresem) {
    podmiot(false, pozPodatnika, wyborPodatnika, zAdresem);
    const engine::FormularzZestawienie* z = oFD ? oFD->Zestawienie() : nullptr;
    // The spouse is added when the set is filed jointly (nSklada 2) and the caller asks for that,
    // or whenever malzonekZawsze is set. Without a set, only malzonekZawsze adds the spouse.
    if ((z && z->nSklada == 2 && malzonekGdyWspolnie) || malzonekZawsze)
        podmiot(true, pozMalzonka, wyborMalzonka, zAdresem);
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::StworzPodmiot(const QString& poz, const QString& wybor, bool zAdresem) {
    return StworzPodmioty(poz, {}, false, wybor, {}, false, zAdresem);
}

// --- amounts -----------------------------------------------------------------------------

bool EDeklaracjaWspolne::CzyJestJakasKwota(int pierwsza, std::optional<int> ostatnia) const {
    // The range is inclusive and defaults to the single position; a last position before the first
    // gives false.
    const int last = ostatnia.value_or(pierwsza);
    for (int n = pierwsza; n <= last; ++n)
        if (!w(n).isZero()) return true;
    return false;
}

// One table row: per position a kind ('2' with groszy, 'C' whole złoty) and 'R' when required,
// e.g. "2R 2 2R 2 CR 2 2". The row is added whole when any of its positions is not 0.
void EDeklaracjaWspolne::dodajWiersz(int n, const char* uklad, bool zawsze) {
    const QStringList pola = QString::fromLatin1(uklad).split(u' ');
    // The row's width is the number of layout tokens. Example: "2R CR" at n = 50 checks P_50 and
    // P_51, and adds them only if one is not 0 or zawsze is set.
    if (!zawsze && !CzyJestJakasKwota(n, n + int(pola.size()) - 1)) return;
    for (qsizetype i = 0; i < pola.size(); ++i) {
        const int p = n + int(i);
        const bool wym = pola[i].contains(u'R');
        // "N": a negative amount goes out as 0.
        const Decimal kwota = pola[i].contains(u'N') && w(p).isNegative() ? Decimal(0) : w(p);
        // Only the first character chooses the kind: 'C' gives whole złoty, anything else gives
        // groszy.
        if (pola[i].startsWith(u'C'))
            DodajPozycjeKwoteC(nazwaPozycji(p), kwota, wym);
        else
            DodajPozycjeKwote2(nazwaPozycji(p), kwota, wym);
    }
}

// Fixed row layouts; the digits and letters name the positions from n onwards, as dodajWiersz
// reads them.
void EDeklaracjaWspolne::DodajKwoty2222C22(int n) { dodajWiersz(n, "2R 2 2R 2 CR 2 2"); }
void EDeklaracjaWspolne::DodajKwoty2222C2(int n) { dodajWiersz(n, "2R 2 2R 2 CR 2"); }
void EDeklaracjaWspolne::DodajKwoty2222C(int n) { dodajWiersz(n, "2R 2 2R 2 CR"); }
void EDeklaracjaWspolne::DodajKwoty2222CNieujemne(int n) { dodajWiersz(n, "2RN 2N 2RN 2N CRN"); }
void EDeklaracjaWspolne::DodajKwoty2222(int n) { dodajWiersz(n, "2R 2 2R 2"); }
void EDeklaracjaWspolne::DodajKwoty222C(int n, bool zawsze) { dodajWiersz(n, "2R 2 2R CR", zawsze); }
void EDeklaracjaWspolne::DodajKwoty22C(int n) { dodajWiersz(n, "2R 2R CR"); }
void EDeklaracjaWspolne::DodajKwoty2C(int n) { dodajWiersz(n, "2R CR"); }

void EDeklaracjaWspolne::DodajKwotySkladki(int pierwsza, std::optional<int> druga) {
    // Nothing is added when the first amount is 0 and the second is absent or 0. Otherwise the
    // first position is required and the second optional.
    if (w(pierwsza).isZero() && !(druga && !w(*druga).isZero())) return;
    DodajPozycjeKwote2(nazwaPozycji(pierwsza), w(pierwsza), true);
    if (druga) DodajPozycjeKwote2(nazwaPozycji(*druga), w(*druga), false);
}

void EDeklaracjaWspolne::DodajKwoty2(int pierwsza, std::optional<int> ostatnia, bool obowiazkowe, bool grupa) {
    const int last = ostatnia.value_or(pierwsza);
    // As a group, the positions are added only when any amount is not 0, and then each one is
    // required. Without the group, each is added as it is.
    if (grupa) {
        if (!CzyJestJakasKwota(pierwsza, last)) return;
        obowiazkowe = true;
    }
    for (int n = pierwsza; n <= last; ++n)
        DodajPozycjeKwote2(nazwaPozycji(n), w(n), obowiazkowe);
}

void EDeklaracjaWspolne::DodajKwotyC(int pierwsza, std::optional<int> ostatnia, bool obowiazkowe) {
    // Every position in the range is added, zeros included.
    for (int n = pierwsza; n <= ostatnia.value_or(pierwsza); ++n)
        DodajPozycjeKwoteC(nazwaPozycji(n), w(n), obowiazkowe);
}

void EDeklaracjaWspolne::DodajKwoty2Wszystkie(int pierwsza, std::optional<int> ostatnia, bool obowiazkowe,
                                              bool zawsze) {
    const int last = ostatnia.value_or(pierwsza);
    if (!zawsze && !CzyJestJakasKwota(pierwsza, last)) return;
    for (int n = pierwsza; n <= last; ++n)
        DodajPozycjeKwote2(nazwaPozycji(n), w(n), obowiazkowe);
}

void EDeklaracjaWspolne::DodajKwotyCWszystkie(int pierwsza, std::optional<int> ostatnia, bool obowiazkowe,
                                              bool zawsze) {
    const int last = ostatnia.value_or(pierwsza);
    if (!zawsze && !CzyJestJakasKwota(pierwsza, last)) return;
    for (int n = pierwsza; n <= last; ++n)
        DodajPozycjeKwoteC(nazwaPozycji(n), w(n), obowiazkowe);
}

void EDeklaracjaWspolne::DodajJednaKwote2Z(int pierwsza, std::optional<int> alternatywa) {
    const int alt = alternatywa.value_or(pierwsza);
    // Example: pierwsza 30 and alternatywa 31 with W(31) = 0 add P_30 only, as required. Exactly
    // one position is always added.
    const int p = w(alt).isZero() ? pierwsza : alt;
    DodajPozycjeKwote2(nazwaPozycji(p), w(p), true);
}

void EDeklaracjaWspolne::DodajJednaKwoteCZ(int pierwsza, std::optional<int> alternatywa) {
    const int alt = alternatywa.value_or(pierwsza);
    const int p = w(alt).isZero() ? pierwsza : alt;
    DodajPozycjeKwoteC(nazwaPozycji(p), w(p), true);
}

// --- other positions -------------------------------------------------------------------

void EDeklaracjaWspolne::DodajRachunekBanku(int kraj, int konto) {
    // Example: kraj 80 gives "P_80A" with the country code, when a country is written. SWIFT from
    // sub-field 2 is added when given. The account from sub-field 1 is always added, as required.
    if (!oFD) return;
    const QString panstwo = oFD->Pole(kraj);
    if (!bezTresci(panstwo)) DodajPozycje(nazwaPozycji(kraj) + u'A', PrzygotujKodKraju(panstwo));
    const QString swift = oFD->Pole(konto, 2);
    if (!bezTresci(swift)) DodajPozycje(nazwaPozycji(konto) + QStringLiteral("_2"), swift);
    DodajPozycje(nazwaPozycji(konto) + QStringLiteral("_1"), numerRachunku(oFD->Pole(konto, 1)), true);
}

void EDeklaracjaWspolne::DodajOPP(int n) {
    // The name at n and the amount at n+1 must both be given, or none of the four positions is
    // added. The text at n+2 is optional; n+3 is a choice.
    if (!oFD || suite::trimBlanks(oFD->Pole(n)).isEmpty() || w(n + 1).isZero()) return;
    DodajPozycje(nazwaPozycji(n), oFD->Pole(n), true);
    DodajPozycjeKwote2(nazwaPozycji(n + 1), w(n + 1), true);
    DodajPozycje(nazwaPozycji(n + 2), oFD->Pole(n + 2), false);
    DodajPozycjeWybor(nazwaPozycji(n + 3), w(n + 3));
}

void EDeklaracjaWspolne::DodajTekst(int n, bool obowiazkowe) {
    DodajPozycje(nazwaPozycji(n), tekstPozycji(n), obowiazkowe);
}

void EDeklaracjaWspolne::DodajTeksty(int pierwsza, std::optional<int> ostatnia, bool obowiazkowe) {
    for (int n = pierwsza; n <= ostatnia.value_or(pierwsza); ++n)
        DodajTekst(n, obowiazkowe);
}

void EDeklaracjaWspolne::DodajNIP(int n, bool obowiazkowe) {
    // With no form data, an empty text is prepared.
    DodajPozycje(nazwaPozycji(n), PrzygotujNIP(oFD ? oFD->Pole(n) : QString()), obowiazkowe);
}

void EDeklaracjaWspolne::DodajProcent(int n, bool obowiazkowe) {
    DodajPozycjeProcent(nazwaPozycji(n), w(n), obowiazkowe);
}

void EDeklaracjaWspolne::DodajUdzial(int n, bool obowiazkowe) {
    DodajPozycjeUdzial(nazwaPozycji(n), w(n), obowiazkowe);
}

// --- notes -------------------------------------------------------------------------------

void EDeklaracjaWspolne::WymaganaTresc(int pozycja, const QString& uwaga) {
    WymaganaTresc(tekstPozycji(pozycja), uwaga);
}

void EDeklaracjaWspolne::WymaganaTresc(const QString& tekst, const QString& uwaga) {
    // DodajUwage keeps each note once, however many positions ask for it.
    if (suite::trimBlanks(tekst).isEmpty()) DodajUwage(uwaga);
}

void EDeklaracjaWspolne::WymaganaWartoscNiezerowa(int pozycja, const QString& uwaga) {
    WymaganaWartoscNiezerowa(tekstPozycji(pozycja), uwaga);
}

void EDeklaracjaWspolne::WymaganaWartoscNiezerowa(const QString& tekst, const QString& uwaga) {
    // A text reading as zero adds the note.
    if (suite::numberValue(tekst).isZero()) DodajUwage(uwaga);
}

// --- annexes -----------------------------------------------------------------------------

bool EDeklaracjaWspolne::DodajJakoZalacznik(const QString& przedrostek, engine::FormularzDane* zalacznik,
                                            int parametr) {
    // A null form, or one whose e-declaration is of no model class, attaches nothing and gives
    // false.
    if (!zalacznik) return false;
    std::unique_ptr<EDeklaracja> annex = modelEDeklaracji(zalacznik->StworzEDeklaracje());
    if (!annex) return false;
    // The prefix and the creation parameter are set before the annex is handed over.
    annex->cPrzedrostek = przedrostek;
    annex->xParametryTworzenia = parametr;
    DodajZalacznik(std::move(annex));
    return true;
}

Element EDeklaracjaWspolne::StworzXMLZalacznika(Element oRodzic, const QString& nazwa, const QString&,
                                                bool zPodmiotami, bool tylkoIdentyfikacja) {
    // With no parent, a new document is made with this element at its root. With a parent, the
    // element is appended under it and no document is made.
    if (!oRodzic) {
        oXMLDocument = std::make_unique<suite::xml::Document>();
        oXMLDeklaracja = oXMLDocument->rootNode().addChild(nazwa);
    } else {
        oXMLDeklaracja = oRodzic.addChild(nazwa);
    }
    if (oNaglowek) oNaglowek->StworzXML(oXMLDeklaracja);
    if (zPodmiotami) {
        // Only the subjects' identifiers are written, directly under the element and named by
        // cPodmiotXML, without addresses. The role is added as an attribute when it is not empty.
        if (tylkoIdentyfikacja) {
            for (EDeklaracjaPodmiot* p : {oPodmiot.get(), oPodmiot2.get()}) {
                if (!p || !p->oOsoba) continue;
                EDeklaracjaIdentyfikator& id = *p->oOsoba;
                if (id.lDziedziczPrzedrostek) {
                    id.cPrzedrostek = p->cPrzedrostek;
                    id.cPrzedrostekDlaDzieci = p->cPrzedrostekDlaDzieci;
                }
                Element e = id.StworzXML(oXMLDeklaracja, p->cPodmiotXML);
                if (!p->cRola.isEmpty()) e.setAttribute(QStringLiteral("rola"), p->cRola);
            }
        } else {
            if (oPodmiot) oPodmiot->StworzXML(oXMLDeklaracja);
            if (oPodmiot2) oPodmiot2->StworzXML(oXMLDeklaracja);
        }
        // Runs only when subjects are written.
        StworzPoPodmiocieXML(oXMLDeklaracja);
    }
    DodajPozycjeXML(oXMLDeklaracja);
    DodajOswiadczeniaIPouczeniaXML();
    // Only an annex with a prefix gets one, applied after all of its children have been added.
    if (!cPrzedrostek.isEmpty()) oXMLDeklaracja.setPrefix(cPrzedrostek);
    return oXMLDeklaracja;
}

} // namespace edeclaration
