// What the lump-sum import reads of the accounting program besides the partner and the firm:
// the year's table of lump-sum rates and the year's revenue register. Each is a small
// interface; the implementations read the firm's own files, in this format (dBase tables, code
// page 852, names without regard to case):
//
// - Rate table: "<firm folder>/Tabele/Rok.dbf" (2018 also "<firm folder>/Rok.dbf", the first
//   found of the edition's places), the records whose ROK (N) is the tax year,
//   in their order, are the entries 1, 2, ...; STAWKA (N) is the entry's rate in percent and
//   KOD (N) the register's rate code that selects the entry. A table without the year's
//   records has no entries.
// - Revenue register: "<firm folder>/<year>/Przychody.dbf", one record per register entry:
//   DATA_KS (D) the booking date, WARTOSC (N) the booked value, KSIEGA (N) the rate code,
//   NUMER_DOK (C) the document number, ZAKSIEG (L) booked. Only booked records dated in the
//   tax year count; deleted records do not.
//
// Both are read whole into memory; nothing is written.
#pragma once

#include "suite/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace importowanie {

class StawkiRyczaltu {
  public:
    virtual ~StawkiRyczaltu() = default;
    // Reads the year's entries from the firm folder; false with the reason for the user.
    virtual bool POBIERZSTAWKI(const QString& cKatalog, int rok, QString& przyczyna) = 0;
    // The rates in percent, entry 1 first.
    virtual const QList<suite::Decimal>& stawki() const = 0;
    // The entry (from 1) a register rate code selects; 0 for none.
    virtual int STAWKARYCZALTUBAZADOCOMBO(int kod) const = 0;
};

struct ZapisPrzychodu {
    int miesiac = 0; // booking month
    suite::Decimal wartosc;
    int ksiega = 0; // the rate code
    QString numerDok;
};

class EwidencjaPrzychodow {
  public:
    virtual ~EwidencjaPrzychodow() = default;
    // The booked records of the year; none with the reason for the user.
    virtual std::optional<std::vector<ZapisPrzychodu>> przygotuj(const QString& katalogRoku, int rok,
                                                                 QString& przyczyna) = 0;
};

class StawkiRyczaltuDbf : public StawkiRyczaltu {
  public:
    // `miejsca`: where under the firm folder the table may stand, tried in order.
    explicit StawkiRyczaltuDbf(QStringList miejsca = {QStringLiteral("Tabele/Rok.dbf")}) : miejsca_(std::move(miejsca)) {}
    bool POBIERZSTAWKI(const QString& cKatalog, int rok, QString& przyczyna) override;
    const QList<suite::Decimal>& stawki() const override { return stawki_; }
    int STAWKARYCZALTUBAZADOCOMBO(int kod) const override;

  private:
    QStringList miejsca_;
    QList<suite::Decimal> stawki_;
    QList<int> kody_;
};

class EwidencjaPrzychodowDbf : public EwidencjaPrzychodow {
  public:
    std::optional<std::vector<ZapisPrzychodu>> przygotuj(const QString& katalogRoku, int rok,
                                                         QString& przyczyna) override;
};

} // namespace importowanie
