#include "FakeTervalo.h"

#include "suite/Text.h"

using marketplace::KluczDokumentu;
using marketplace::Rowne;
using marketplace::Towar;
using marketplace::Zbior;
using suite::Decimal;
using suite::Value;

namespace targotest {

namespace {

// Texts compare with trailing blanks removed on both sides, case kept.
bool rowne(const Value& a, const Value& b) {
    // If either side is text, both are compared as text with trailing blanks trimmed. "AB  "
    // equals "AB", but "ab" does not. Otherwise, if either side is a number, they are compared
    // numerically.
    if (a.isText() || b.isText()) return suite::trimTrailingBlanks(a.toText()) == suite::trimTrailingBlanks(b.toText());
    if (a.isNumber() || b.isNumber()) return a.toNumber() == b.toNumber();
    return a == b;
}

// Renders a value for journal lines: logicals as T or F, numbers in short text, dates in ISO form,
// nil as NIL.
QString tekstWartosci(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Logical: return v.toLogical() ? "T" : "F";
    case Value::Kind::Number: return v.toNumber().toShortText();
    case Value::Kind::Date: return v.toDate().toString(Qt::ISODate);
    case Value::Kind::Nil: return "NIL";
    default: return v.toText();
    }
}

// All four key fields must match. SYMBOL is compared exactly, with no trimming, unlike rowne.
bool tegoDokumentu(const Rekord& r, const KluczDokumentu& k) {
    return r.value("ROK").toNumber() == Decimal(k.rok) && r.value("SYMBOL").toText() == k.symbol &&
           r.value("MIESIAC").toNumber() == Decimal(k.miesiac) && r.value("NUMER").toNumber() == Decimal(k.numer);
}

} // namespace

// Counts open cursors per table in otwarte_. It also remembers which record it locked and whether
// it holds the table lock, so its destructor can report what was left locked.
class FakeTervalo::FakeZbior final : public Zbior {
public:
    FakeZbior(FakeTervalo& host, QString tabela, std::vector<int> wiersze)
        : host_(host), tabela_(std::move(tabela)), wiersze_(std::move(wiersze)) {
        ++host_.otwarte_[tabela_];
    }
    ~FakeZbior() override {
        --host_.otwarte_[tabela_];
        // Only this cursor's own record lock and table lock are checked. A lock taken through
        // another cursor of the same table is not reported here.
        if (host_.rekordy_.contains({tabela_, zablokowany_})) host_.zepsute << "closed with a record locked";
        if (host_.zablokowane_.contains(tabela_) && blokuje_) host_.zepsute << "closed with the table locked";
    }
    bool eof() const override { return pos_ >= wiersze_.size(); }
    void skip() override { ++pos_; }
    // recno is one-based: row index 4 gives recno 5, and 0 at end of file.
    int recno() const override { return eof() ? 0 : wiersze_[pos_] + 1; }
    bool goTo(int recno) override {
        host_.dziennik << QStringLiteral("goTo %1 %2").arg(tabela_).arg(recno);
        // Only rows in this cursor's selection can be reached. A record outside the query's result
        // returns false and leaves the position where it was.
        const auto w = std::find(wiersze_.begin(), wiersze_.end(), recno - 1);
        if (w == wiersze_.end()) return false;
        pos_ = size_t(w - wiersze_.begin());
        return true;
    }
    Value pole(const QString& nazwa) const override {
        return eof() ? Value() : host_.tabele_[tabela_][size_t(wiersze_[pos_])].value(nazwa);
    }
    bool zapisz(const QString& nazwa, const Value& wartosc) override {
        if (eof()) return false;
        // A write without a lock is reported but still carried out. It is journaled before the
        // awarie check, so a write forced to fail by TABLE.FIELD still appears in the journal.
        if (!host_.rekordy_.contains({tabela_, wiersze_[pos_]})) host_.zepsute << "write without a lock: " + nazwa;
        host_.dziennik << QStringLiteral("zapisz %1.%2=%3").arg(tabela_, nazwa, tekstWartosci(wartosc));
        if (host_.awarie.contains(tabela_ + u'.' + nazwa)) return false;
        host_.tabele_[tabela_][size_t(wiersze_[pos_])][nazwa] = wartosc;
        return true;
    }
    // Appends an empty record, adds it to this cursor's selection, moves onto it and holds its
    // record lock. With append listed in awarie, nothing changes.
    bool recAppend() override {
        host_.dziennik << "append " + tabela_;
        if (host_.awarie.contains("append")) return false;
        std::vector<Rekord>& t = host_.tabele_[tabela_];
        t.emplace_back();
        wiersze_.push_back(int(t.size()) - 1);
        pos_ = wiersze_.size() - 1;
        zablokowany_ = wiersze_[pos_];
        host_.rekordy_.insert({tabela_, zablokowany_});
        return true;
    }
    bool forceRecLock() override {
        if (eof()) return false;
        host_.dziennik << "lock record " + tabela_;
        zablokowany_ = wiersze_[pos_];
        host_.rekordy_.insert({tabela_, zablokowany_});
        return true;
    }
    void recUnlock() override {
        host_.dziennik << "unlock record " + tabela_;
        // Releases only the record this cursor locked last. tableUnlock, in contrast, drops the
        // table lock whichever cursor took it.
        host_.rekordy_.remove({tabela_, zablokowany_});
        zablokowany_ = -1;
    }
    bool tableLock() override {
        host_.dziennik << "lock " + tabela_;
        // Locking an already locked table fails, even from the cursor that holds the lock.
        if (host_.zablokowane_.contains(tabela_)) return false;
        host_.zablokowane_.insert(tabela_);
        blokuje_ = true;
        return true;
    }
    void tableUnlock() override {
        host_.dziennik << "unlock " + tabela_;
        host_.zablokowane_.remove(tabela_);
        blokuje_ = false;
    }

private:
    FakeTervalo& host_;
    QString tabela_;
    std::vector<int> wiersze_;
    size_t pos_ = 0;
    int zablokowany_ = -1;
    bool blokuje_ = false;
};

class FakeTervalo::FakeTransakcja final : public marketplace::TransakcjaTowaru {
public:
    FakeTransakcja(FakeTervalo& host, KluczDokumentu klucz) : host_(host), klucz_(std::move(klucz)) {}
    // Scans OBROTYT from the end to find the document's last line. Until it succeeds, cenaWazona
    // gives 0 and wykonaj fails.
    bool ostatniRekord() override {
        std::vector<Rekord>& linie = host_.tabele_["OBROTYT"];
        for (int i = int(linie.size()) - 1; i >= 0; --i)
            if (tegoDokumentu(linie[size_t(i)], klucz_)) {
                linia_ = i;
                return true;
            }
        return false;
    }
    Decimal cenaWazona() const override {
        const Rekord* t = towar();
        return t ? t->value("CENA_WAZ").toNumber() : Decimal(0);
    }
    // Writes the caller-set ilosc, cenaObrotu and cenaZakupu into the line, then lowers the
    // matching goods' STAN: 10 less 3 gives 7. If no goods match, only the line changes. The bool
    // argument is ignored.
    bool wykonaj(bool) override {
        host_.dziennik << "wykonaj";
        if (linia_ < 0 || host_.awarie.contains("wykonaj")) return false;
        Rekord& l = host_.tabele_["OBROTYT"][size_t(linia_)];
        l["ILOSC"] = ilosc;
        l["CENA"] = cenaObrotu;
        l["CENA_ZAK"] = cenaZakupu;
        if (Rekord* t = const_cast<Rekord*>(towar())) (*t)["STAN"] = (*t)["STAN"].toNumber() - ilosc;
        return true;
    }
    void zakoncz() override {}

private:
    // Goods are matched on MAGAZYN and INDEX through rowne, so trailing blanks do not matter. The
    // first match wins.
    const Rekord* towar() const {
        if (linia_ < 0) return nullptr;
        const Rekord& l = host_.tabele_["OBROTYT"][size_t(linia_)];
        for (Rekord& t : host_.tabele_["TOWAR"])
            if (rowne(t.value("MAGAZYN"), l.value("MAGAZYN")) && rowne(t.value("INDEX"), l.value("INDEX"))) return &t;
        return nullptr;
    }

    FakeTervalo& host_;
    KluczDokumentu klucz_;
    int linia_ = -1;
};

std::unique_ptr<Zbior> FakeTervalo::xql(const QString& nazwa, const std::vector<Rowne>& warunki) {
    // The hook is cleared before it runs, so it fires on the next query only, even if the hook
    // itself queries.
    if (przyZapytaniu) std::exchange(przyZapytaniu, nullptr)();
    const QString t = nazwa.toUpper();
    QStringList opis;
    for (const Rowne& w : warunki) opis << w.pole + u'=' + tekstWartosci(w.wartosc);
    dziennik << "xql " + t + u' ' + opis.join(" AND ");
    std::vector<int> wiersze;
    const std::vector<Rekord>& rekordy = tabele_[t];
    for (int i = 0; i < int(rekordy.size()); ++i)
        if (std::all_of(warunki.begin(), warunki.end(),
                        [&](const Rowne& w) { return rowne(rekordy[size_t(i)].value(w.pole), w.wartosc); }))
            wiersze.push_back(i);
    // A query with no matching rows gives null rather than an empty cursor. otworz always gives a
    // cursor.
    if (wiersze.empty()) return nullptr;
    return std::make_unique<FakeZbior>(*this, t, std::move(wiersze));
}

std::unique_ptr<Zbior> FakeTervalo::otworz(const QString& nazwa) {
    const QString t = nazwa.toUpper();
    dziennik << "open " + t;
    std::vector<int> wiersze(tabele_[t].size());
    for (int i = 0; i < int(wiersze.size()); ++i) wiersze[size_t(i)] = i;
    return std::make_unique<FakeZbior>(*this, t, std::move(wiersze));
}

marketplace::EdycjaKlienta* FakeTervalo::nowaKarta(const QString& tytul) {
    // A new card starts from an empty record with recno 0.
    karty.push_back(std::make_unique<Karta>(tytul, Rekord{}, 0));
    return karty.back().get();
}

marketplace::EdycjaKlienta* FakeTervalo::karta(const QString& tytul, Zbior& zbior, int recno) {
    // The mismatch is reported, but the card still opens on KLIENT row recno-1. at throws when
    // recno is out of range.
    if (zbior.recno() != recno) zepsute << "card on another record than the table's current";
    karty.push_back(std::make_unique<Karta>(tytul, tabele_["KLIENT"].at(size_t(recno - 1)), recno));
    return karty.back().get();
}

std::optional<Towar> FakeTervalo::wybierzTowar(const QString& cTekst) {
    podpowiedzi << cTekst;
    return nastepnyWybor();
}

int FakeTervalo::kolejnyWolny(int r, const QString& symbol, int m) {
    dziennik << QStringLiteral("kolejnyWolny %1 %2 %3").arg(r).arg(symbol).arg(m);
    // numerWymuszony overrides the count. Otherwise, with numbers 3 and 7 stored for the same
    // year, symbol and month, the result is 8. With none stored, it is 1.
    if (!zablokowane_.contains("OBROTYD")) zepsute << "numbered outside the document table's lock";
    if (numerWymuszony) return *numerWymuszony;
    int najwyzszy = 0;
    for (const Rekord& d : tabele_["OBROTYD"])
        if (d.value("ROK").toNumber() == Decimal(r) && d.value("SYMBOL").toText() == symbol &&
            d.value("MIESIAC").toNumber() == Decimal(m))
            najwyzszy = qMax(najwyzszy, int(d.value("NUMER").toNumber().toInt()));
    return najwyzszy + 1;
}

bool FakeTervalo::wstawTowar(const KluczDokumentu& k, const QString& nazwa, const Towar& towar) {
    dziennik << "wstawTowar " + nazwa;
    if (awarie.contains("wstawTowar")) return false;
    // The new line has no ILOSC or CENA until wykonaj fills them in.
    tabele_["OBROTYT"].push_back({{"ROK", k.rok}, {"SYMBOL", k.symbol}, {"MIESIAC", k.miesiac}, {"NUMER", k.numer},
                                  {"MAGAZYN", towar.magazyn}, {"INDEX", towar.index}, {"NAZWA", nazwa}});
    return true;
}

std::unique_ptr<marketplace::TransakcjaTowaru> FakeTervalo::transakcjaTowaru(const KluczDokumentu& klucz) {
    return std::make_unique<FakeTransakcja>(*this, klucz);
}

bool FakeTervalo::wstawDaneKontrahenta(Zbior& naglowek) {
    dziennik << "wstawDane";
    if (naglowek.eof()) zepsute << "contractor data without a current header";
    return true;
}

std::optional<std::pair<Decimal, Decimal>> FakeTervalo::wartoscDokumentuNettoIBrutto(const KluczDokumentu& k) {
    Decimal brutto;
    for (const Rekord& l : tabele_["OBROTYT"])
        if (tegoDokumentu(l, k)) brutto += l.value("ILOSC").toNumber() * l.value("CENA").toNumber();
    // Gross is the sum of ILOSC times CENA, and net is gross times 100/123, rounded to two places.
    // 123.00 gives 100.00, and 10.00 gives 8.13.
    return std::pair{(brutto * Decimal(100) / Decimal(123)).rounded(2), brutto};
}

QString FakeTervalo::pelenNumer(const KluczDokumentu& k) {
    // Joins symbol, number and year as symbol+number/year, with no padding.
    return QStringLiteral("%1%2/%3").arg(k.symbol).arg(k.numer).arg(k.rok);
}

// Matches on NUMER alone, across every year, symbol and month.
std::vector<Rekord> FakeTervalo::linie(int numer) const {
    std::vector<Rekord> wynik;
    if (auto t = tabele_.find("OBROTYT"); t != tabele_.end())
        for (const Rekord& l : t->second)
            if (l.value("NUMER").toNumber() == Decimal(numer)) wynik.push_back(l);
    return wynik;
}

} // namespace targotest
