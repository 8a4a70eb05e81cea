/*
 * Builds what every annual return's e-declaration shares: the header read from the return's record
 * through its description of positions, the opening with the office check, the statement and the
 * subjects, the income rows for one or two persons, the preview amounts and rows, the namespace
 * attributes on the root, and the write-back of the gateway's reference number.
 * StworzPoczatekZeznania calls StworzNaglowekZeznania, which calls StworzNaglowek before the
 * office code on oNaglowek is checked. The three preview amounts are stored with the set and read
 * back under the same three names.
 */
#include "edeclaration/EDeklaracjaZeznania.h"

#include "edeclaration/EDeklaracjaInterfejs.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/NumberText.h"
#include "forms/engine/window/FormExchange.h"
#include "suite/Rounding.h"

namespace edeclaration {

// Each entry becomes an (attribute, URI) pair in table order, where the URI is the schema host
// followed by the entry's path. An empty table gives an empty list.
QList<QPair<QString, QString>> przestrzenieZTabeli(std::span<const PrzestrzenNazw> tabela) {
    QList<QPair<QString, QString>> ns;
    for (const PrzestrzenNazw& p : tabela)
        ns.append({QString::fromLatin1(p.atrybut), QStringLiteral("http://crd.gov.pl") + QString::fromLatin1(p.sciezka)});
    return ns;
}

// Without a form record (oFD null), the purpose, year and office are read as empty texts. The
// liability kind is always "Z". The form code is made fresh on every call, so the base Stworz,
// which runs last, keeps it and does not substitute its default.
EDeklaracjaNaglowek& EDeklaracjaNaglowekZeznania::Stworz() {
    oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    oKodFormularza->Stworz(QString::fromLatin1(opis_.kod), QString::fromLatin1(opis_.nazwa), QString::fromLatin1(opis_.kodPodatku),
                           QStringLiteral("Z"), QString::fromLatin1(opis_.schemat));
    cWariantFormularza = QString::fromLatin1(opis_.wariant);
    lCelZlozeniaWymagany = true;
    cCelZlozenia = oFD ? oFD->Pole(opis_.pozycjaCelu) : QString();
    cCelZlozeniaPoz = nazwaPozycji(opis_.pozycjaCelu);
    cRok = oFD ? oFD->Pole(opis_.pozycjaRoku) : QString();
    cKodUrzedu = EDeklaracja::PrzygotujKodUrzedu(oFD ? oFD->Pole(opis_.pozycjaUrzedu) : QString());
    // An office the dictionary does not know ("0") writes no office code at all: no office has
    // that code, and the body notes the office instead.
    if (suite::numberValue(cKodUrzedu).isZero()) cKodUrzedu.clear();
    return EDeklaracjaNaglowek::Stworz();
}

void EDeklaracjaZeznania::StworzNaglowekZeznania() {
    StworzNaglowek();
    // This must follow StworzNaglowek, because it reads the office code that the header set.
    WymaganaWartoscNiezerowa(oNaglowek->cKodUrzedu, QStringLiteral("Nie rozpoznano kodu Urzędu Skarbowego."));
    cPouczenia = QStringLiteral("1");
}

void EDeklaracjaZeznania::StworzPoczatekZeznania() {
    StworzNaglowekZeznania();
    lNajpierwOswiadczeniePotemPouczenie = true;
    cOswiadczenie = QStringLiteral("1");

    // When there is a spouse's subject, it drops its own prefixes and writes its person as the
    // identifier alone. Its address wrapper takes the subject's child prefix when written. The
    // inner address is pinned to "etd:" with inheritance off, so EDeklaracjaAdres::StworzXML
    // leaves that prefix in place.
    StworzPodmioty();
    if (oPodmiot2) {
        EDeklaracjaPodmiot& p = *oPodmiot2;
        p.cPrzedrostek.clear();
        p.cPrzedrostekDlaDzieci.clear();
        identyfikatorBezPrzedrostka(&p);
        if (p.oAdres) {
            p.oAdres->lDziedziczPrzedrostek = true;
            if (p.oAdres->oAdres) {
                p.oAdres->oAdres->lDziedziczPrzedrostek = false;
                p.oAdres->oAdres->cPrzedrostek = QStringLiteral("etd:");
                p.oAdres->oAdres->cPrzedrostekDlaDzieci = QStringLiteral("etd:");
            }
        }
    }
}

// The taxpayer's rows come first, at offset 0. They are repeated shifted by `malzonek` only when
// the set's nSklada is 2. For example, a group at 30 with malzonek 12 writes 30, then 42. Without
// a record or a set, only the taxpayer's rows are written.
void EDeklaracjaZeznania::DodajDochody(std::span<const WierszDochodowEDeklaracji> wiersze, int malzonek) {
    using G = WierszDochodowEDeklaracji::Grupa;
    const engine::FormularzZestawienie* zestaw = oFD ? oFD->Zestawienie() : nullptr;
    const bool wspolnie = zestaw && zestaw->nSklada == 2;
    for (int off : {0, malzonek}) {
        if (off != 0 && !wspolnie) break;
        for (const WierszDochodowEDeklaracji& w : wiersze) {
            const int n = w.pierwsza + off;
            switch (w.grupa) {
            case G::Kwoty2222C22: DodajKwoty2222C22(n); break;
            case G::Kwoty2222C2: DodajKwoty2222C2(n); break;
            case G::Kwoty22C: DodajKwoty22C(n); break;
            case G::Kwoty2222C: DodajKwoty2222C(n); break;
            case G::Kwoty2222: DodajKwoty2222(n); break;
            case G::Kwoty222C: DodajKwoty222C(n); break;
            // The taxpayer's totals row always goes out, the spouse's only when it holds an amount.
            case G::Razem: DodajKwoty222C(n, off == 0); break;
            }
        }
    }
}

// This dereferences oFD, so a form record must be attached. The tax is always set; an amount that
// is not above zero leaves its earlier text untouched.
void EDeklaracjaZeznania::UstawKwotyPodgladu(int podatek, int doZaplaty, int nadplata) {
    const engine::FormularzDane& fd = *oFD;
    cWyliczonyPodatek = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(podatek), 2);
    if (fd.W(doZaplaty) > suite::Decimal(0)) cKwotaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(doZaplaty), 2);
    if (fd.W(nadplata) > suite::Decimal(0)) cNadwyzkaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(nadplata), 2);
}

suite::xml::Element EDeklaracjaZeznania::StworzXML(suite::xml::Element oRodzic) {
    suite::xml::Element root = EDeklaracja::StworzXML(oRodzic);
    for (const auto& [atrybut, uri] : przestrzenie())
        root.setAttribute(atrybut, uri);
    return root;
}

// The year and office rows appear only when naglowekZeznania is non-null, then come the base's
// rows. An amount's row is shown only when it has text and a non-null caption, so a subclass hides
// an amount by returning a null caption.
void EDeklaracjaZeznania::WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& o) {
    if (const EDeklaracjaNaglowek* n = naglowekZeznania()) {
        o.NowyWierszOpisu().DodajOpis(20, QStringLiteral("Rok")).DodajOpis(180, QStringLiteral("Urząd Skarbowy"));
        o.NowyWierszPola()
            .DodajPole(20, 50, n->cRok)
            .DodajPole(180, 300, ZdekodujKodUrzedu(n->cKodUrzedu), SprawdzKodUrzedu(n->cKodUrzedu));
    }
    EDeklaracja::WypelnijWierszeIntefejsu(o);
    const OpisyKwot opisy = opisyKwot();
    const std::pair<const QString*, const char*> kwoty[] = {
        {&cWyliczonyPodatek, opisy[0]},
        {&cKwotaPodatku, opisy[1]},
        {&cNadwyzkaPodatku, opisy[2]},
    };
    for (const auto& [tekst, opis] : kwoty) {
        if (tekst->isEmpty() || !opis) continue;
        o.NowyWierszPola().DodajOpis(20, QString::fromUtf8(opis)).DodajPole(420, 120, *tekst);
    }
}

// Nothing happens unless the set holds the form registered under cNazwaID. After the write, the
// form open in the session, if any, is updated and redrawn, whichever form it is.
void EDeklaracjaZeznania::UzupelnijNumerReferencyjny(engine::FormularzZestawienie& zestawienie) {
    engine::FormularzDane* fd = zestawienie.ZnajdzFormularzEDeklaracji(cNazwaID);
    if (!fd) return;
    fd->T(opisZeznania().pozycjaNumeru, oWysylka.cGS_RefID);
    if (engine::FormularzDane* otwarty = engine::session().oAktywnyFormularzDane) {
        engine::UaktualnijFormularz(*otwarty);
        OdrysujBiezacyFormularz();
    }
}

// The three amounts are appended under their member names, which ustawDodatkowePole matches when
// reading them back. Other names go to the base.
QList<QPair<QString, QString>> EDeklaracjaZeznania::dodatkowePola() const {
    QList<QPair<QString, QString>> p = EDeklaracjaWspolne::dodatkowePola();
    p.append({QStringLiteral("cWyliczonyPodatek"), cWyliczonyPodatek});
    p.append({QStringLiteral("cKwotaPodatku"), cKwotaPodatku});
    p.append({QStringLiteral("cNadwyzkaPodatku"), cNadwyzkaPodatku});
    return p;
}

void EDeklaracjaZeznania::ustawDodatkowePole(const QString& nazwa, const QString& wartosc) {
    if (nazwa == QLatin1String("cWyliczonyPodatek"))
        cWyliczonyPodatek = wartosc;
    else if (nazwa == QLatin1String("cKwotaPodatku"))
        cKwotaPodatku = wartosc;
    else if (nazwa == QLatin1String("cNadwyzkaPodatku"))
        cNadwyzkaPodatku = wartosc;
    else
        EDeklaracjaWspolne::ustawDodatkowePole(nazwa, wartosc);
}

} // namespace edeclaration
