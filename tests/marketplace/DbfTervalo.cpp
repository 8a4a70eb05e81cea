#include "DbfTervalo.h"

#include "suite/Text.h"
#include "suite/dbf/TableFile.h"

#include <QDir>

using marketplace::KluczDokumentu;
using marketplace::Rowne;
using marketplace::Towar;
using suite::Decimal;
using suite::Value;
using suite::dbf::Equals;
using suite::dbf::TableFile;

namespace targotest {

namespace {

// Copies each condition field-for-field, in order.
std::vector<Equals> rownosci(const std::vector<Rowne>& warunki) {
    std::vector<Equals> e;
    for (const Rowne& w : warunki) e.push_back({w.pole, w.wartosc});
    return e;
}

// The four fields that identify a document's rows.
std::vector<Rowne> kluczDokumentu(const KluczDokumentu& k) {
    return {{"ROK", k.rok}, {"SYMBOL", k.symbol}, {"MIESIAC", k.miesiac}, {"NUMER", k.numer}};
}

} // namespace

// rekordy_ holds the selected record numbers and pos_ indexes them. zablokowany_ is the record
// this cursor last locked or appended, 0 for none.
class DbfTervalo::Zbior final : public marketplace::Zbior {
public:
    Zbior(DbfTervalo& program, std::unique_ptr<TableFile> plik, std::vector<int> rekordy)
        : program_(program), plik_(std::move(plik)), rekordy_(std::move(rekordy)) {}

    bool eof() const override { return pos_ >= rekordy_.size(); }
    void skip() override { ++pos_; }
    // Record number 0 stands for the end of the records.
    int recno() const override { return eof() ? 0 : rekordy_[pos_]; }
    // goTo selects every record of the table again, dropping the original conditions and taking in
    // records others have appended. A number that is not found leaves pos_ at the end, so the
    // cursor is at eof and false is returned.
    bool goTo(int recno) override {
        rekordy_ = plik_->select({});
        const auto r = std::find(rekordy_.begin(), rekordy_.end(), recno);
        pos_ = size_t(r - rekordy_.begin());
        return r != rekordy_.end();
    }
    // At eof this gives an empty Value without touching the file.
    Value pole(const QString& nazwa) const override { return eof() ? Value() : plik_->value(rekordy_[pos_], nazwa); }
    bool zapisz(const QString& nazwa, const Value& wartosc) override {
        if (eof()) return false;
        // The program writes only records it holds.
        if (!plik_->tableLocked() && zablokowany_ != rekordy_[pos_]) {
            program_.bledy << QStringLiteral("zapis bez blokady: ") + nazwa;
            return false;
        }
        QString blad;
        if (!plik_->write(rekordy_[pos_], nazwa, wartosc, &blad)) {
            program_.bledy << blad;
            return false;
        }
        return true;
    }
    // append returns 0 on failure. On success the new record becomes current and counts as held,
    // so its fields can be written without forceRecLock.
    bool recAppend() override {
        QString blad;
        const int recno = plik_->append(&blad);
        if (recno == 0) {
            program_.bledy << blad;
            return false;
        }
        rekordy_.push_back(recno);
        pos_ = rekordy_.size() - 1;
        zablokowany_ = recno;
        return true;
    }
    // The current record becomes the one recUnlock will release.
    bool forceRecLock() override {
        if (eof() || !plik_->lockRecord(rekordy_[pos_], true)) return false;
        zablokowany_ = rekordy_[pos_];
        return true;
    }
    // Releases the last locked record even if the cursor has moved since.
    void recUnlock() override {
        plik_->unlockRecord(zablokowany_);
        zablokowany_ = 0;
    }
    bool tableLock() override { return plik_->lockTable(true); }
    void tableUnlock() override { plik_->unlockTable(); }

private:
    DbfTervalo& program_;
    std::unique_ptr<TableFile> plik_;
    std::vector<int> rekordy_;
    size_t pos_ = 0;
    int zablokowany_ = 0;
};

// When the file cannot be opened, the reason goes to bledy and null is returned. With conditions
// and no match, null is returned too, so callers read null as "no rows". Without conditions, even
// an empty table gives a cursor, at eof.
std::unique_ptr<DbfTervalo::Zbior> DbfTervalo::zbior(const QString& tabela, const std::vector<Rowne>* warunki) {
    QString blad;
    std::unique_ptr<TableFile> plik = TableFile::open(QDir(folder_).filePath(tabela), &blad);
    if (!plik) {
        bledy << blad;
        return nullptr;
    }
    std::vector<int> rekordy = plik->select(warunki ? rownosci(*warunki) : std::vector<Equals>{});
    if (warunki && rekordy.empty()) return nullptr;
    return std::make_unique<Zbior>(*this, std::move(plik), std::move(rekordy));
}

std::unique_ptr<marketplace::Zbior> DbfTervalo::xql(const QString& tabela, const std::vector<Rowne>& warunki) {
    return zbior(tabela, &warunki);
}

std::unique_ptr<marketplace::Zbior> DbfTervalo::otworz(const QString& tabela) { return zbior(tabela, nullptr); }

// recno 0 marks a client that is not yet stored.
DbfTervalo::Karta::Karta(DbfTervalo& program, int recno) : program_(program), recno_(recno) {}

// A pending change in zmiany_ wins. Otherwise the field is read from KLIENT, and a new card or a
// missing record gives an empty string.
QString DbfTervalo::Karta::pole(const char* nazwa) const {
    if (auto z = zmiany_.find(QLatin1String(nazwa)); z != zmiany_.end()) return z->second;
    std::unique_ptr<marketplace::Zbior> k = program_.otworz(QStringLiteral("KLIENT"));
    return k && recno_ > 0 && k->goTo(recno_) ? k->pole(QLatin1String(nazwa)).toText() : QString();
}

// A new card appends a record, which comes locked; a stored one is found and locked. recno_ is
// then kept, so a later save updates the same record. Every change is written even after one
// fails, and the result is false if any failed. bNaKoniec runs after the unlock, but only when the
// record was reached.
bool DbfTervalo::Karta::zapisz() {
    std::unique_ptr<marketplace::Zbior> k = program_.otworz(QStringLiteral("KLIENT"));
    if (!k) return false;
    if (recno_ == 0 ? !k->recAppend() : !k->goTo(recno_) || !k->forceRecLock()) return false;
    recno_ = k->recno();
    bool zapisana = true;
    for (const auto& [pole, wartosc] : zmiany_) zapisana = k->zapisz(pole, wartosc) && zapisana;
    k->recUnlock();
    if (bNaKoniec) bNaKoniec();
    return zapisana;
}

// Cards are owned by karty, so the returned pointer stays valid while the program object lives.
marketplace::EdycjaKlienta* DbfTervalo::nowaKarta(const QString&) {
    karty.push_back(std::make_unique<Karta>(*this, 0));
    return karty.back().get();
}

marketplace::EdycjaKlienta* DbfTervalo::karta(const QString&, marketplace::Zbior&, int recno) {
    karty.push_back(std::make_unique<Karta>(*this, recno));
    return karty.back().get();
}

// The argument plays no part: the next prepared choice is returned.
std::optional<Towar> DbfTervalo::wybierzTowar(const QString&) {
    return nastepnyWybor();
}

// Returns the highest NUMER among the ObrotyD rows of that year, symbol and month, plus 1. With no
// rows, null is returned and the result is 1; numbers 3 and 7 give 8. The hook after the read lets
// two processes read the same highest number unless the caller holds a lock.
int DbfTervalo::kolejnyWolny(int r, const QString& symbol, int m) {
    // A table of its own, closed on return: the caller's lock on ObrotyD must outlive it.
    std::unique_ptr<marketplace::Zbior> d = xql(QStringLiteral("ObrotyD"), {{"ROK", r}, {"SYMBOL", symbol}, {"MIESIAC", m}});
    int najwyzszy = 0;
    for (; d && !d->eof(); d->skip()) najwyzszy = qMax(najwyzszy, int(d->pole(QStringLiteral("NUMER")).toNumber().toInt()));
    if (poOdczycieNumeru) poOdczycieNumeru();
    return najwyzszy + 1;
}

// The appended record is already held, so its fields can be written. Every field is tried even
// after one fails.
bool DbfTervalo::wstawTowar(const KluczDokumentu& k, const QString& nazwa, const Towar& towar) {
    std::unique_ptr<marketplace::Zbior> t = otworz(QStringLiteral("ObrotyT"));
    if (!t || !t->recAppend()) return false;
    const std::pair<const char*, Value> pola[] = {{"ROK", k.rok},           {"SYMBOL", k.symbol},
                                                  {"MIESIAC", k.miesiac},   {"NUMER", k.numer},
                                                  {"MAGAZYN", towar.magazyn}, {"INDEX", towar.index},
                                                  {"NAZWA", nazwa}};
    bool wstawiony = true;
    for (const auto& [pole, wartosc] : pola) wstawiony = t->zapisz(QLatin1String(pole), wartosc) && wstawiony;
    t->recUnlock();
    return wstawiony;
}

// linia_ is the document's last ObrotyT record, set by ostatniRekord. While it is 0, goTo finds
// nothing, so wykonaj fails and cenaWazona gives 0.
class DbfTervalo::Transakcja final : public marketplace::TransakcjaTowaru {
public:
    Transakcja(DbfTervalo& program, KluczDokumentu klucz) : program_(program), klucz_(std::move(klucz)) {}
    // The last record in select order wins. With no rows, linia_ keeps its earlier value.
    bool ostatniRekord() override {
        std::unique_ptr<marketplace::Zbior> l = linia();
        for (; l && !l->eof(); l->skip()) linia_ = l->recno();
        return linia_ > 0;
    }
    Decimal cenaWazona() const override {
        std::unique_ptr<marketplace::Zbior> t = towar();
        return t ? t->pole(QStringLiteral("CENA_WAZ")).toNumber() : Decimal(0);
    }
    // Writes the quantity and prices into the line's record, then lowers STAN of the matching
    // TOWAR record by ilosc, each under its own record lock.
    bool wykonaj(bool) override {
        std::unique_ptr<marketplace::Zbior> l = program_.otworz(QStringLiteral("ObrotyT"));
        if (!l || !l->goTo(linia_) || !l->forceRecLock()) return false;
        bool wykonana = l->zapisz(QStringLiteral("ILOSC"), ilosc);
        wykonana = l->zapisz(QStringLiteral("CENA"), cenaObrotu) && wykonana;
        wykonana = l->zapisz(QStringLiteral("CENA_ZAK"), cenaZakupu) && wykonana;
        l->recUnlock();
        // The stock is read again once its record is held: another process may have moved it.
        std::unique_ptr<marketplace::Zbior> t = towar();
        if (!t || !t->forceRecLock()) return false;
        const int recno = t->recno();
        // Repositions on the same record after the lock, so the STAN read below is taken while the
        // record is held.
        t->goTo(recno);
        wykonana = t->zapisz(QStringLiteral("STAN"), t->pole(QStringLiteral("STAN")).toNumber() - ilosc) && wykonana;
        t->recUnlock();
        return wykonana;
    }
    void zakoncz() override {}

private:
    std::unique_ptr<marketplace::Zbior> linia() const {
        return program_.xql(QStringLiteral("ObrotyT"), kluczDokumentu(klucz_));
    }
    // The TOWAR record whose MAGAZYN and INDEX match the line. Null if the line is gone or no
    // stock record matches.
    std::unique_ptr<marketplace::Zbior> towar() const {
        std::unique_ptr<marketplace::Zbior> l = program_.otworz(QStringLiteral("ObrotyT"));
        if (!l || !l->goTo(linia_)) return nullptr;
        return program_.xql(QStringLiteral("TOWAR"), {{"MAGAZYN", l->pole(QStringLiteral("MAGAZYN"))},
                                                      {"INDEX", l->pole(QStringLiteral("INDEX"))}});
    }

    DbfTervalo& program_;
    KluczDokumentu klucz_;
    int linia_ = 0;
};

std::unique_ptr<marketplace::TransakcjaTowaru> DbfTervalo::transakcjaTowaru(const KluczDokumentu& klucz) {
    return std::make_unique<Transakcja>(*this, klucz);
}

// A client not found by NAZWA_SKR leaves the header unchanged and counts as success. Otherwise the
// full name, with trailing blanks trimmed, goes into the header's NAZWA_PEL.
bool DbfTervalo::wstawDaneKontrahenta(marketplace::Zbior& naglowek) {
    std::unique_ptr<marketplace::Zbior> k =
        xql(QStringLiteral("KLIENT"), {{"NAZWA_SKR", naglowek.pole(QStringLiteral("NAZWA_SKR"))}});
    if (!k) return true;
    return naglowek.zapisz(QStringLiteral("NAZWA_PEL"),
                           suite::trimTrailingBlanks(k->pole(QStringLiteral("NAZWA_PEL")).toText()));
}

// Gross is the sum of ILOSC times CENA over the document's rows. Net is gross times 100/123,
// rounded to 2 places: 10 × 10 gives gross 100 and net 81.30. With no rows, both are 0, and a
// value is always returned.
std::optional<std::pair<Decimal, Decimal>> DbfTervalo::wartoscDokumentuNettoIBrutto(const KluczDokumentu& k) {
    Decimal brutto;
    for (std::unique_ptr<marketplace::Zbior> l = xql(QStringLiteral("ObrotyT"), kluczDokumentu(k)); l && !l->eof(); l->skip())
        brutto += l->pole(QStringLiteral("ILOSC")).toNumber() * l->pole(QStringLiteral("CENA")).toNumber();
    return std::pair{(brutto * Decimal(100) / Decimal(123)).rounded(2), brutto};
}

// The symbol and number run together with no separator, followed by a slash and the year.
QString DbfTervalo::pelenNumer(const KluczDokumentu& k) {
    return QStringLiteral("%1%2/%3").arg(k.symbol).arg(k.numer).arg(k.rok);
}

} // namespace targotest
