/*
 * Reads a partner's record and the firm's record from a year folder's dBase tables and turns them
 * into personal-data items and form entries. czytajWspolnika also fills the caller's ZusWspolnika
 * from the record's memo, and the monthly contributions are taken from that object. Each returned
 * record keeps its open table positioned on its own row, so later fields can still be read from
 * it.
 */
#include "import/TabeleFirmy.h"

#include "forms/engine/data/FormularzDane.h"
#include "import/ZusWspolnika.h"

#include <QDir>

namespace importowanie {

std::optional<DaneWspolnika> czytajWspolnika(const KontekstImportu& k, ZusWspolnika& zus, QString& przyczyna) {
    std::optional<suite::dbf::Table> t = suite::dbf::Table::open(QDir(k.katalogRoku).filePath(QStringLiteral("Wspolnik")));
    // The partner is record number nWspolnik; a missing table or record fails with the reason set.
    if (!t || !t->goTo(k.nWspolnik)) {
        przyczyna = QStringLiteral("Błąd otwierania pliku z danymi wspólników.");
        return std::nullopt;
    }
    DaneWspolnika w;
    const auto tekst = [&t](const char16_t* pole) { return t->text(pole).trimmed(); };
    w.NIP = tekst(u"NIP");
    w.URZADSKARB = tekst(u"URZADSKARB");
    w.NAZWISKO = tekst(u"NAZWISKO");
    w.IMIE = tekst(u"IMIE");
    w.PESEL = tekst(u"PESEL");
    w.WOJEWODZTW = tekst(u"WOJEWODZTW");
    w.POWIAT = tekst(u"POWIAT");
    w.GMINA = tekst(u"GMINA");
    w.ULICA = tekst(u"ULICA");
    w.NRDOMU = tekst(u"NRDOMU");
    w.NRLOKALU = tekst(u"NRLOKALU");
    w.MIEJSCOWOS = tekst(u"MIEJSCOWOS");
    w.KOD = tekst(u"KOD");
    w.KRAJ = tekst(u"KRAJ");
    w.DATAURODZE = t->date(u"DATAURODZE");
    w.EP_MIES = t->logical(u"EP_MIES");
    bool calyRok = true;
    for (int m = 1; m <= 12; ++m) {
        // UDZIAL01 to UDZIAL12 hold the monthly shares; calyRok stays true only if every one is
        // exactly 100.
        w.aUdzialy[std::size_t(m - 1)] = t->number(QStringLiteral("UDZIAL%1").arg(m, 2, 10, QChar(u'0')));
        if (w.aUdzialy[std::size_t(m - 1)] != suite::Decimal(100)) calyRok = false;
    }
    zus.cNazwisko = t->text(u"NAZWISKO");
    zus.cPESEL = t->text(u"PESEL");
    zus.nRok = k.rok;
    // When the memo cannot be read, fromXML gives the reason through przyczyna.
    if (!zus.fromXML(t->memo(u"ZUS_WSP"), &przyczyna)) return std::nullopt;
    for (int m = 1; m <= 12; ++m) {
        w.aSkladkiSpoleczne[std::size_t(m - 1)] = zus.ubezpieczenieSpoleczneDoOdliczenia(m);
        w.aSkladkiZdrowotne[std::size_t(m - 1)] = zus.ubezpieczenieZdrowotneDoOdliczenia(m);
    }
    int wspolnikow = 0;
    for (bool jest = t->goTop(); jest; jest = t->skip()) ++wspolnikow;
    // A sole partner counts as the whole firm even with shares below 100.
    w.lCalaFirma = calyRok || wspolnikow == 1;
    // Counting left the cursor past the last record, so the partner's record is selected again
    // before the table is handed over.
    t->goTo(k.nWspolnik);
    w.rekord = std::move(t);
    return w;
}

std::optional<DaneFirmy> czytajFirme(const KontekstImportu& k, QString& przyczyna) {
    std::optional<suite::dbf::Table> t = suite::dbf::Table::open(QDir(k.katalogRoku).filePath(QStringLiteral("Firma")));
    // The firm is the table's first record.
    if (!t || !t->goTop()) {
        przyczyna = QStringLiteral("Błąd otwierania pliku z danymi firmy.");
        return std::nullopt;
    }
    DaneFirmy f;
    for (int q = 1; q <= 4; ++q) f.kwartalnie[std::size_t(q - 1)] = t->logical(QStringLiteral("RYCZ_KW%1").arg(q));
    f.RYCZ_SUMNZ = t->logical(u"RYCZ_SUMNZ");
    f.NIP = t->text(u"NIP").trimmed();
    f.NAZWAPELNA = t->text(u"NAZWAPELNA").trimmed();
    f.rekord = std::move(t);
    return f;
}

QString miejsceDzialalnosci(const suite::dbf::Table& firma) {
    const auto tekst = [&firma](const char16_t* pole) { return firma.text(pole).trimmed(); };
    // A filled MIEJSCE_DZ wins; otherwise the place is built from the address, with the number as
    // "12/3", or just "3" when only the flat is given.
    QString miejsce = tekst(u"MIEJSCE_DZ");
    if (!miejsce.isEmpty()) return miejsce;
    miejsce = tekst(u"MIEJSCOWOS") + QLatin1Char(' ') + tekst(u"ULICA");
    const QString dom = tekst(u"NRDOMU"), lokal = tekst(u"NRLOKALU");
    if (!dom.isEmpty()) {
        miejsce += QLatin1Char(' ') + dom;
        if (!lokal.isEmpty()) miejsce += QLatin1Char('/') + lokal;
    } else if (!lokal.isEmpty())
        miejsce += QLatin1Char(' ') + lokal;
    return miejsce;
}

void wpiszDaneOsobowe(const DaneWspolnika& w, engine::DaneOsobowe& d) {
    d[1] = w.NIP;
    d[2] = w.URZADSKARB;
    d[3] = w.NAZWISKO;
    d[4] = w.IMIE;
    d[13] = w.PESEL;
    d[14] = w.NIP.isEmpty() ? QStringLiteral("1") : QStringLiteral("0");
    // The birth date becomes ddMMyyyy text, or stays empty when the field holds no valid date.
    d[8] = w.DATAURODZE.isValid() ? w.DATAURODZE.toString(QStringLiteral("ddMMyyyy")) : QString();
    const QString adres[] = {w.WOJEWODZTW, w.POWIAT, w.GMINA, w.ULICA, w.NRDOMU, w.NRLOKALU, w.MIEJSCOWOS, w.KOD};
    // The eight address parts go to items 15 to 22 in this order.
    for (int i = 0; i < 8; ++i) d[15 + i] = adres[i];
    d[24] = w.KRAJ;
}

void wpiszSposobem(engine::FormularzDane& f, const QString& sposob, int pozycja, int sub, const suite::Decimal& wartosc) {
    // kDodaj adds to the sub-field's current value and kNadpisz replaces it; any other mode writes
    // nothing.
    if (sposob == kDodaj) f.PSub(pozycja, sub, f.WNOgrSub(pozycja, sub) + wartosc);
    else if (sposob == kNadpisz) f.PSub(pozycja, sub, wartosc);
}

} // namespace importowanie
