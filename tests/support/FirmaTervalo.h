// A firm's year folder of the accounting program as the imports read it, written field by
// field: the partners table (personal data, shares, contributions memo) and the firm table.
#pragma once

#include "tests/support/DbfWriter.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace testsupport {

// One partner's row of the partners table: its fields follow the table's column order, from the
// name through the address, country, EP_MIES flag and memo to the twelve shares, then any extra
// values.
struct WspolnikTervalo {
    QString nazwisko = QStringLiteral("Kowal"), imie = QStringLiteral("Jan"), nip, urzad = QStringLiteral("0271"),
            pesel = QStringLiteral("80010112345"), dataUrodzenia = QStringLiteral("19800101"); // YYYYMMDD or ""
    // The eight entries fill WOJEWODZTW, POWIAT, GMINA, ULICA, NRDOMU, NRLOKALU, MIEJSCOWOS and
    // KOD in this order.
    std::array<QString, 8> adres = {QStringLiteral("MAZOWIECKIE"), QStringLiteral("Warszawa"), QStringLiteral("Warszawa"),
                                    QStringLiteral("Długa"), QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("Warszawa"), QStringLiteral("00-001")};
    QString kraj = QStringLiteral("POLSKA");
    bool epMies = false;
    // One share text per month, written to UDZIAL01 through UDZIAL12; the default gives "100" for
    // every month.
    std::array<QString, 12> udzialy = {QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"),
                                       QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"),
                                       QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100")};
    QString zus; // the ZUS_WSP memo
    // Must hold one value per extra field passed to zapiszWspolnikow, in the same order, since the
    // values are appended after the shares.
    QStringList dodatkowe; // values of the extra fields, in their order
};

// The memo of monthly contributions {month, social, health} of one year.
inline QString zusWspolnika(int rok, const std::vector<std::array<QString, 3>>& miesiace) {
    // For example, year 7 with one month {"1", "10.00", "5.00"} gives <SkladkiWspolnika><Rok
    // nr="7"><Miesiac nr="1" spoleczne="10.00" zdrowotne="5.00"/></Rok></SkladkiWspolnika>; an
    // empty list leaves only the Rok element.
    QString x = QStringLiteral("<SkladkiWspolnika><Rok nr=\"%1\">").arg(rok);
    for (const auto& m : miesiace)
        x += QStringLiteral("<Miesiac nr=\"%1\" spoleczne=\"%2\" zdrowotne=\"%3\"/>").arg(m[0], m[1], m[2]);
    return x + QStringLiteral("</Rok></SkladkiWspolnika>");
}

// "<rok>/Wspolnik" with its memo file; `dodatkowe` fields follow the standard ones.
inline void zapiszWspolnikow(const QString& katalogRoku, const std::vector<WspolnikTervalo>& wspolnicy,
                             const std::vector<DbfField>& dodatkowe = {}) {
    // These 17 standard columns must stay in step with the value list built below, since each row
    // is written by position.
    std::vector<DbfField> pola = {{"NAZWISKO", 'C', 30},   {"IMIE", 'C', 20},     {"NIP", 'C', 13},
                                  {"URZADSKARB", 'C', 40}, {"PESEL", 'C', 11},    {"DATAURODZE", 'D', 8},
                                  {"WOJEWODZTW", 'C', 20}, {"POWIAT", 'C', 20},   {"GMINA", 'C', 20},
                                  {"ULICA", 'C', 30},      {"NRDOMU", 'C', 8},    {"NRLOKALU", 'C', 8},
                                  {"MIEJSCOWOS", 'C', 30}, {"KOD", 'C', 6},       {"KRAJ", 'C', 20},
                                  {"EP_MIES", 'L', 1},     {"ZUS_WSP", 'M', 10}};
    static const char* const udzialy[12] = {"UDZIAL01", "UDZIAL02", "UDZIAL03", "UDZIAL04", "UDZIAL05", "UDZIAL06",
                                            "UDZIAL07", "UDZIAL08", "UDZIAL09", "UDZIAL10", "UDZIAL11", "UDZIAL12"};
    // Each share column is numeric, six wide with two decimals.
    for (const char* u : udzialy) pola.push_back({u, 'N', 6, 2});
    // Extra columns come after the twelve shares, matching where each partner's dodatkowe values
    // are appended.
    for (const DbfField& f : dodatkowe) pola.push_back(f);
    // The Dbt3 memo format holds the ZUS_WSP texts.
    DbfWriter w(pola, DbfWriter::MemoFormat::Dbt3);
    for (const WspolnikTervalo& s : wspolnicy) {
        QStringList v{s.nazwisko, s.imie, s.nip, s.urzad, s.pesel, s.dataUrodzenia};
        for (const QString& a : s.adres) v << a;
        // Logical columns take "T" or "F"; the memo text goes into ZUS_WSP.
        v << s.kraj << (s.epMies ? QStringLiteral("T") : QStringLiteral("F")) << s.zus;
        for (const QString& u : s.udzialy) v << u;
        v << s.dodatkowe;
        w.row(v);
    }
    // Creates the year folder and any missing parents before writing; an existing folder is left
    // as it is.
    QDir().mkpath(katalogRoku);
    w.write(katalogRoku + QStringLiteral("/Wspolnik"));
}

struct FirmaTervalo {
    bool ryczalt = true;
    // One flag per quarter for RYCZ_KW1 to RYCZ_KW4, all false by default.
    std::array<bool, 4> kwartalnie{};
    bool sumyZGroszami = true; // RYCZ_SUMNZ
    QString nip = QStringLiteral("123-456-32-18"), nazwa = QStringLiteral("Kowal i Wspólnicy");
    // The kind and place of activity and the firm's address (2018 reads them).
    QString rodzaj = QStringLiteral("Usługi"), miejsce, miejscowosc = QStringLiteral("Radom"),
            ulica = QStringLiteral("Krótka"), nrDomu = QStringLiteral("5"), nrLokalu = QStringLiteral("3");
};

inline void zapiszFirme(const QString& katalogRoku, const FirmaTervalo& f) {
    const auto l = [](bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); };
    QDir().mkpath(katalogRoku);
    // Builds the single-row firm table in one chained expression; NAZWA always holds "Firma", and
    // the values follow the column order by position.
    DbfWriter({{"NAZWA", 'C', 30}, {"RYCZALT", 'L', 1}, {"RYCZ_KW1", 'L', 1}, {"RYCZ_KW2", 'L', 1}, {"RYCZ_KW3", 'L', 1},
               {"RYCZ_KW4", 'L', 1}, {"RYCZ_SUMNZ", 'L', 1}, {"NIP", 'C', 13}, {"NAZWAPELNA", 'C', 60},
               {"RODZAJ_DZ", 'C', 40}, {"MIEJSCE_DZ", 'C', 60}, {"MIEJSCOWOS", 'C', 30}, {"ULICA", 'C', 30},
               {"NRDOMU", 'C', 8}, {"NRLOKALU", 'C', 8}})
        .row({QStringLiteral("Firma"), l(f.ryczalt), l(f.kwartalnie[0]), l(f.kwartalnie[1]), l(f.kwartalnie[2]),
              l(f.kwartalnie[3]), l(f.sumyZGroszami), f.nip, f.nazwa, f.rodzaj, f.miejsce, f.miejscowosc, f.ulica,
              f.nrDomu, f.nrLokalu})
        .write(katalogRoku + QStringLiteral("/FIRMA"));
}

} // namespace testsupport
