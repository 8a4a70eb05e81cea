/*
 * Reads the firm's dBase tables and the saved advance file into memory. Both registers go through
 * czytajRejestr, which walks the year folders of the period and picks entries by document date.
 * The inventory reader turns month-end inventories into monthly cost changes, and the advance
 * reader sums chosen elements of a partner's month blocks. An unreadable table is reported in the
 * caller's `blad` text, which is checked after each table. The contributions reader extends its
 * base by collecting a labour fund for each month while the base parses the memo.
 */
#include "import/RejestryKPIR.h"

#include "suite/Value.h"
#include "suite/ValueCodec.h"
#include "suite/dbf/Table.h"
#include "suite/xml/Xml.h"

#include <QFile>
#include <QFileInfo>

namespace importowanie {
namespace {

const QString kNieczytelneKsiegi = QStringLiteral("Błąd otwierania pliku z danymi księgowymi.");

// The table `nazwa` of a year folder: none when the folder has no such table; a table that
// is there but cannot be read sets `blad`.
std::optional<suite::dbf::Table> tabelaRoku(const QString& katalogRoku, const QString& nazwa, QString& blad) {
    // Matching ignores letter case, so a file named "kpir.DBF" is found for "KPiR".
    const std::optional<QString> p = suite::dbf::findNoCase(katalogRoku, nazwa + QStringLiteral(".dbf"));
    if (!p || !QFileInfo(*p).isFile()) return std::nullopt;
    std::optional<suite::dbf::Table> t = suite::dbf::Table::open(*p);
    if (!t) blad = kNieczytelneKsiegi;
    return t;
}

// The entries of table `nazwa` of every year folder of the period; the kind of each entry is
// read from field `rodzaj` into `ZapisKsiegowy::*cel`.
std::optional<std::vector<ZapisKsiegowy>> czytajRejestr(const RejestrKsiegowy& r, const QString& nazwa,
                                                        const char16_t* rodzaj, int ZapisKsiegowy::*cel,
                                                        QString& blad) {
    std::vector<ZapisKsiegowy> zapisy;
    // An invalid bound gives an empty list, not a failure.
    if (!r.dataOd.isValid() || !r.dataDo.isValid()) return zapisy;
    // Every calendar year the period touches is read; a period from 2018-12-01 to 2019-01-31 reads
    // folders 2018 and 2019.
    for (int rok = r.dataOd.year(); rok <= r.dataDo.year(); ++rok) {
        const std::optional<QString> katalog = suite::dbf::findNoCase(r.KatalogDanych, QString::number(rok));
        if (!katalog) continue;
        std::optional<suite::dbf::Table> t = tabelaRoku(*katalog, nazwa, blad);
        // The test is on blad, not on t, so the caller must pass it empty or the reading stops at
        // the first year folder.
        if (!blad.isEmpty()) return std::nullopt;
        if (!t) continue;
        for (bool jest = t->goTop(); jest; jest = t->skip()) {
            const QDate dokument = t->date(u"DATADOK");
            // Selection is by document date with both ends included; the booking date only places
            // the entry in a month.
            if (!dokument.isValid() || dokument < r.dataOd || dokument > r.dataDo) continue;
            QDate ksiegowanie = t->date(u"DATAKSIEG");
            if (!ksiegowanie.isValid()) {
                // Unbooked documents are dropped unless the flag is set; when it is set, they
                // count in the month of their document date.
                if (!r.uwzgledniajNiezaksiegowaneDokumenty) continue;
                ksiegowanie = dokument;
            }
            ZapisKsiegowy z;
            z.rok = ksiegowanie.year();
            z.miesiac = ksiegowanie.month();
            z.wartosc = t->number(u"WARTOSC");
            // The member pointer picks which kind field receives the column, and the other field
            // stays 0.
            z.*cel = int(t->number(rodzaj).toInt());
            zapisy.push_back(z);
        }
    }
    return zapisy;
}

// The months the advance period reads.
std::vector<int> miesiaceOkresu(int POD_OKRES) {
    switch (POD_OKRES) {
    case 0: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Quarterly reads only the months that close a quarter.
    case 1: return {3, 6, 9, 12};
    case 2: return {6, 12};
    default: return {};
    }
}

suite::Decimal liczba(const suite::Value& v) {
    // Values stored as text go through Decimal::leading, since the advance file keeps numbers as
    // text.
    return v.isNumber() ? v.toNumber() : suite::Decimal::leading(v.toText());
}

} // namespace

std::optional<std::vector<ZapisKsiegowy>> PodatkowaKsiegaPrzychodowIRozchodow::przygotuj(QString& blad) const {
    return czytajRejestr(*this, QStringLiteral("KPiR"), u"KSIEGA", &ZapisKsiegowy::KSIEGA, blad);
}

std::optional<std::vector<ZapisKsiegowy>> EwidencjaNajmu::przygotuj(QString& blad) const {
    return czytajRejestr(*this, QStringLiteral("Najem"), u"NAJEM_TYP", &ZapisKsiegowy::NAJEM_TYP, blad);
}

std::optional<Miesiace> zmianyRemanentow(const QString& katalogRoku, QString& blad) {
    Miesiace d{};
    std::optional<suite::dbf::Table> t = tabelaRoku(katalogRoku, QStringLiteral("inwent"), blad);
    if (!blad.isEmpty()) return std::nullopt;
    // Without the table or its record 1, every month changes nothing.
    if (!t || !t->goTo(1)) return d;
    const int od = int(t->number(u"MIESIAC").toInt());
    const bool podlega = t->logical(u"PODLEGA");
    const bool pierwsza = t->logical(u"PIERWSZA");
    const suite::Decimal otwarcie = t->number(u"WARTOSC");
    // With PODLEGA of record 1 off, no inventories apply and all months stay 0.
    if (!podlega) return d;
    // A record the table lacks is an inventory not taken.
    const auto remanent = [&t](int miesiac) -> std::optional<suite::Decimal> {
        if (!t->goTo(miesiac + 1) || !t->logical(u"PODLEGA")) return std::nullopt;
        return t->number(u"WARTOSC");
    };
    // Months before MIESIAC are skipped, and a month with no inventory of its own keeps 0.
    for (int m = std::max(od, 1); m <= 12; ++m) {
        const std::optional<suite::Decimal> koniec = remanent(m);
        if (!koniec) continue;
        suite::Decimal zmiana = *koniec;
        bool poprzedni = false;
        // Looks back for the latest earlier inventory, no further than od; with inventories in
        // months 3 and 6, month 6 gets its value less month 3's.
        for (int k = m - 1; k >= od && k >= 0; --k) {
            // Month 0 is record 1 itself: the opening inventory, applying as record 1 does.
            const std::optional<suite::Decimal> w = k == 0 ? std::optional(otwarcie) : remanent(k);
            if (w) {
                zmiana -= *w;
                poprzedni = true;
                break;
            }
        }
        // When no earlier inventory was found, the opening value is subtracted only if PIERWSZA
        // marks that it exists.
        if (!poprzedni && pierwsza) zmiana -= otwarcie;
        d[std::size_t(m - 1)] = zmiana;
    }
    return d;
}

UkladZaliczek ukladZaliczek(int nPit, int nPitZaliczek) {
    // For example, nPit 2 with nPitZaliczek 0 gives elements 11 + 20 − 57 − 19 of an 80-element
    // block.
    if (nPit == 1) return nPitZaliczek == 0 ? UkladZaliczek{60, {21}, {}} : UkladZaliczek{300, {24}, {}};
    return nPitZaliczek == 0 ? UkladZaliczek{80, {11, 20}, {57, 19}} : UkladZaliczek{300, {24}, {}};
}

Miesiace czytajZaliczki(const QString& plik, const UkladZaliczek& uklad, int nWspolnik, int POD_OKRES,
                        bool& nieczytelny) {
    Miesiace a{};
    nieczytelny = false;
    if (!QFileInfo(plik).isFile()) return a;
    QFile f(plik);
    const suite::CodecLimits granice;
    // A file larger than the codec's total limit is refused before it is read.
    if (f.size() > granice.maxTotalBytes || !f.open(QIODevice::ReadOnly)) {
        nieczytelny = true;
        return a;
    }
    const suite::DecodeResult r = suite::decodeValue(f.readAll(), granice);
    if (!r.ok() || !r.value.isArray()) {
        nieczytelny = true;
        return a;
    }
    const suite::Value::Array& lista = r.value.toArray();
    const qsizetype L = uklad.dlugoscBloku;
    for (int m : miesiaceOkresu(POD_OKRES)) {
        // Earlier partners fill 12 blocks each; for partner 2, month 3 and L = 60 the start is 1 ×
        // 60 × 12 + 2 × 60 = 840.
        const qsizetype poczatek = qsizetype(nWspolnik - 1) * L * 12 + qsizetype(m - 1) * L;
        const auto element = [&](int e) -> std::optional<suite::Decimal> {
            const qsizetype i = poczatek + e - 1; // 0-based
            // A partner number below 1 or an index past the list marks the file unreadable and
            // returns the months already filled.
            if (nWspolnik < 1 || i < 0 || i >= lista.size()) return std::nullopt;
            return liczba(lista[i]);
        };
        suite::Decimal zaliczka;
        for (const auto& [elementy, znak] : {std::pair{&uklad.plus, 1}, std::pair{&uklad.minus, -1}})
            for (int e : *elementy) {
                const std::optional<suite::Decimal> w = element(e);
                if (!w) {
                    nieczytelny = true;
                    return a;
                }
                zaliczka += znak > 0 ? *w : -*w;
            }
        a[std::size_t(m - 1)] = zaliczka;
    }
    return a;
}

bool ZusWspolnikaZFunduszem::fromXML(const QString& xml, QString* blad) {
    // The fund is cleared before the parse and again when it fails, so a failed reading leaves no
    // partial or earlier values.
    fundusz_.fill({});
    if (ZusWspolnikaXml::fromXML(xml, blad)) return true;
    fundusz_.fill({});
    return false;
}

// The base reads the memo once and hands each month here for its labour fund.
bool ZusWspolnikaZFunduszem::czytajMiesiac(const suite::xml::Element& m, int nr) {
    // A month without the attribute adds nothing; a value that cannot be parsed makes this month
    // return false.
    if (!m.hasAttribute(QStringLiteral("funduszPracy"))) return true;
    const std::optional<suite::Decimal> w = suite::Decimal::parse(m.attribute(QStringLiteral("funduszPracy")));
    if (!w) return false;
    // += sums the values when the same month is handed over more than once.
    fundusz_[std::size_t(nr - 1)] += *w;
    return true;
}

suite::Decimal ZusWspolnikaZFunduszem::funduszPracyDoOdliczenia(int miesiac) const {
    // Months outside 1–12 give 0.
    return miesiac >= 1 && miesiac <= 12 ? fundusz_[std::size_t(miesiac - 1)] : suite::Decimal();
}

} // namespace importowanie
