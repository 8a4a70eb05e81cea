// A ledger firm's year folders as the ledger import reads them, written field by field: the
// firm table with its ledger setting, the partners' further fields, the ledger and the rental
// register, the inventories and the advance files (value codec).
#pragma once

#include "suite/Value.h"
#include "suite/ValueCodec.h"
#include "tests/support/DbfWriter.h"
#include "tests/support/FirmaTervalo.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace testsupport {

// The partner fields the ledger import reads beyond the shared ones, in this order.
inline std::vector<DbfField> polaWspolnikaKsiegi() {
    static const std::vector<QByteArray> nazwy = [] {
        std::vector<QByteArray> n;
        for (const char* p : {"NAPRZ", "NAKOS"})
            for (int m = 1; m <= 12; ++m) n.push_back(QByteArray(p) + QByteArray::number(m).rightJustified(2, '0'));
        return n;
    }();
    std::vector<DbfField> pola = {{"POD_OKRES", 'N', 1}, {"FP_PIT", 'L', 1}, {"NAUDZ01", 'N', 6, 2}};
    for (const QByteArray& n : nazwy) pola.push_back({n.constData(), 'N', 12, 2});
    pola.push_back({"POCZTA", 'C', 30});
    return pola;
}

struct WspolnikKsiegi {
    int podOkres = 0;
    bool fpPit = false;
    QString naudz01; // a rental share alone keeps a partner without business shares on offer
    std::array<QString, 12> najemPrzychody{}, najemKoszty{};
    QString poczta;
    QStringList wartosci() const {
        QStringList v{QString::number(podOkres), fpPit ? QStringLiteral("T") : QStringLiteral("F"), naudz01};
        for (const QString& p : najemPrzychody) v << p;
        for (const QString& k : najemKoszty) v << k;
        v << poczta;
        return v;
    }
};

inline void zapiszWspolnikowKsiegi(const QString& katalogRoku, std::vector<WspolnikTervalo> wspolnicy,
                                   const std::vector<WspolnikKsiegi>& ksiegi) {
    for (std::size_t i = 0; i < wspolnicy.size(); ++i)
        wspolnicy[i].dodatkowe = (i < ksiegi.size() ? ksiegi[i] : WspolnikKsiegi{}).wartosci();
    zapiszWspolnikow(katalogRoku, wspolnicy, polaWspolnikaKsiegi());
}

// The firm table of a ledger firm; `wedlugDatyDokumentu` books the ledger by document date.
inline void zapiszFirmeKsiegi(const QString& katalogRoku, const FirmaTervalo& f, bool wedlugDatyDokumentu = false) {
    QDir().mkpath(katalogRoku);
    const auto l = [](bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); };
    DbfWriter({{"NAZWA", 'C', 30}, {"RYCZALT", 'L', 1}, {"NIP", 'C', 13}, {"NAZWAPELNA", 'C', 60}, {"KPIRDATDOK", 'L', 1}})
        .row({QStringLiteral("Firma"), l(false), f.nip, f.nazwa, l(wedlugDatyDokumentu)})
        .write(katalogRoku + QStringLiteral("/Firma"));
}

// One amount of the ledger (kind: its column) or the rental register (kind: 1 revenue, 2 cost);
// dates YYYYMMDD, an empty booking date for a document not booked.
struct ZapisRejestru {
    QString dataDokumentu, dataKsiegowania;
    int rodzaj = 0;
    QString wartosc;
};

inline void zapiszRejestr(const QString& katalogRoku, const char* tabela, const std::vector<ZapisRejestru>& zapisy) {
    const bool ksiega = QByteArray(tabela) == "KPiR";
    DbfWriter w({{"DATADOK", 'D', 8}, {"DATAKSIEG", 'D', 8}, {ksiega ? "KSIEGA" : "NAJEM_TYP", 'N', 2}, {"WARTOSC", 'N', 14, 2}});
    for (const ZapisRejestru& z : zapisy) w.row({z.dataDokumentu, z.dataKsiegowania, QString::number(z.rodzaj), z.wartosc});
    QDir().mkpath(katalogRoku);
    w.write(katalogRoku + u'/' + QString::fromLatin1(tabela));
}

// Record 1 {first month, inventories apply, opening inventory, its value}, then one
// {taken, value} per month from month 1.
struct Remanenty {
    int miesiac = 1;
    bool podlega = true, pierwsza = false;
    QString wartosc;
    std::vector<std::pair<bool, QString>> miesiace;
};

inline void zapiszRemanenty(const QString& katalogRoku, const Remanenty& r) {
    const auto l = [](bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); };
    DbfWriter w({{"MIESIAC", 'N', 2}, {"PODLEGA", 'L', 1}, {"PIERWSZA", 'L', 1}, {"WARTOSC", 'N', 14, 2}});
    w.row({QString::number(r.miesiac), l(r.podlega), l(r.pierwsza), r.wartosc});
    for (const auto& [podlega, wartosc] : r.miesiace) w.row({QString(), l(podlega), QString(), wartosc});
    w.write(katalogRoku + QStringLiteral("/inwent"));
}

// An advance file of `elementow` number texts ("0" unless given; keys from 1).
inline void zapiszZaliczki(const QString& plik, qsizetype elementow, const std::map<qsizetype, QString>& wartosci) {
    suite::Value::Array lista(elementow, suite::Value(QStringLiteral("0")));
    for (const auto& [i, v] : wartosci) lista[i - 1] = suite::Value(v);
    DbfWriter::put(plik, suite::encodeValue(suite::Value(lista)));
}

} // namespace testsupport
