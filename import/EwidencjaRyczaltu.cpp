/*
 * Reads a firm's lump-sum rate table and revenue register from dBase files. POBIERZSTAWKI fills
 * the parallel lists of rates and codes in record order, and STAWKARYCZALTUBAZADOCOMBO looks codes
 * up in them, so it only answers after that call.
 */
#include "import/EwidencjaRyczaltu.h"

#include "suite/dbf/Table.h"

#include <QDir>

namespace importowanie {
namespace {

int calkowita(const suite::Decimal& d) { return int(d.rounded(0).toScaled().mantissa); }

} // namespace

bool StawkiRyczaltuDbf::POBIERZSTAWKI(const QString& cKatalog, int rok, QString& przyczyna) {
    // Cleared first, so a failed or repeated call never keeps the previous entries.
    stawki_.clear();
    kody_.clear();
    std::optional<suite::dbf::Table> t;
    for (const QString& m : miejsca_) {
        // The first place present is opened; if that open fails, later places are not tried.
        if (!suite::dbf::findNoCase(cKatalog, m)) continue;
        // chopped(4) drops ".dbf" from the place, e.g. "Tabele/Rok.dbf" gives "Tabele/Rok".
        t = suite::dbf::Table::open(QDir(cKatalog).filePath(QString(m).chopped(4)));
        break;
    }
    if (!t) {
        przyczyna = QStringLiteral("Błąd otwierania tabeli stawek ryczałtu.");
        return false;
    }
    for (bool jest = t->goTop(); jest; jest = t->skip()) {
        if (t->number(u"ROK") != suite::Decimal(rok)) continue;
        stawki_ << t->number(u"STAWKA");
        kody_ << calkowita(t->number(u"KOD"));
    }
    return true;
}

int StawkiRyczaltuDbf::STAWKARYCZALTUBAZADOCOMBO(int kod) const {
    const qsizetype i = kody_.indexOf(kod);
    // The first match wins for a duplicate code; index 2 gives entry 3.
    return i < 0 ? 0 : int(i) + 1;
}

std::optional<std::vector<ZapisPrzychodu>> EwidencjaPrzychodowDbf::przygotuj(const QString& katalogRoku, int rok,
                                                                             QString& przyczyna) {
    std::optional<suite::dbf::Table> t = suite::dbf::Table::open(QDir(katalogRoku).filePath(QStringLiteral("Przychody")));
    if (!t) {
        przyczyna = QStringLiteral("Błąd otwierania pliku z danymi księgowymi.");
        return std::nullopt;
    }
    std::vector<ZapisPrzychodu> zapisy;
    for (bool jest = t->goTop(); jest; jest = t->skip()) {
        const QDate data = t->date(u"DATA_KS");
        // Only the month is kept, since every kept record lies in the asked year.
        if (!t->logical(u"ZAKSIEG") || !data.isValid() || data.year() != rok) continue;
        zapisy.push_back({data.month(), t->number(u"WARTOSC"), calkowita(t->number(u"KSIEGA")),
                          t->text(u"NUMER_DOK").trimmed()});
    }
    return zapisy;
}

} // namespace importowanie
