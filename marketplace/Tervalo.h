// What the plug-in uses of the accounting program that loads it: its booking values, its
// tables, the customer-card editor and its warehouse services. The program implements these
// over its own tables; the plug-in never sees how they are stored, so any table layer (the
// program's DBF files, say) can stand behind them.
#pragma once

#include "suite/Decimal.h"
#include "suite/Value.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace marketplace {

// A query condition: the field equals the value. The value is bound, never pasted into a
// query text; texts compare with trailing blanks removed on both sides, case kept.
struct Rowne {
    QString pole;
    suite::Value wartosc;
};

// An open table or a query's result, positioned on one record. Closed when destroyed. Its
// locks belong to it alone: opening and closing the same table elsewhere in the process (the
// numbering does, while the document table is locked) must not release them, so a table
// layer over files uses open-file-description locks, not plain POSIX ones.
class Zbior {
public:
    virtual ~Zbior() = default;
    virtual bool eof() const = 0;
    virtual void skip() = 0;
    virtual int recno() const = 0;
    // Makes the record of that number current (deleted ones excepted); false when there is none.
    virtual bool goTo(int recno) = 0;
    // A field of the current record as stored (texts with their trailing blanks).
    virtual suite::Value pole(const QString& nazwa) const = 0;
    // Writes a field of the current record; false when it cannot be written.
    virtual bool zapisz(const QString& nazwa, const suite::Value& wartosc) = 0;
    // Appends an empty record, current and locked; false when it cannot.
    virtual bool recAppend() = 0;
    // Locks the current record, waiting until the lock is granted.
    virtual bool forceRecLock() = 0;
    virtual void recUnlock() = 0;
    // Locks the whole table against other writers, waiting until granted.
    virtual bool tableLock() = 0;
    virtual void tableUnlock() = 0;
};

class Tabele {
public:
    virtual ~Tabele() = default;
    // The records of the table meeting every condition, on the first; none when none match.
    virtual std::unique_ptr<Zbior> xql(const QString& tabela, const std::vector<Rowne>& warunki) = 0;
    // The whole table on its first record; none when it cannot be opened.
    virtual std::unique_ptr<Zbior> otworz(const QString& tabela) = 0;
};

// The customer-card editor of the program. It saves the card itself and runs bNaKoniec when
// it ends; the program owns it.
class EdycjaKlienta {
public:
    virtual ~EdycjaKlienta() = default;
    virtual void ustawNazweSkrocona(const QString& v) = 0;
    virtual void ustawNazwePelna(const QString& v) = 0;
    virtual void ustawAdres(const QString& v) = 0;
    virtual void ustawKod(const QString& v) = 0;
    virtual void ustawMiejscowosc(const QString& v) = 0;
    virtual void ustawNIP(const QString& v) = 0;
    virtual void ustawTelefon(const QString& v) = 0;
    virtual void ustawTargoLogin(const QString& v) = 0;
    virtual void ustawTargoEmail(const QString& v) = 0;
    virtual QString nazwaPelna() const = 0;
    virtual QString adres() const = 0;
    virtual QString kod() const = 0;
    virtual QString miejscowosc() const = 0;
    virtual QString nip() const = 0;
    virtual QString telefon() const = 0;

    std::function<void()> bNaKoniec;
};

// A warehouse document's key.
struct KluczDokumentu {
    int rok = 0;
    QString symbol;
    int miesiac = 0;
    int numer = 0;
};

// Goods: warehouse and index of a record of the goods table.
struct Towar {
    QString magazyn;
    QString index;
};

// The stock movement of a document's line.
class TransakcjaTowaru {
public:
    virtual ~TransakcjaTowaru() = default;
    // Takes the document's last line.
    virtual bool ostatniRekord() = 0;
    // The goods' weighted purchase price.
    virtual suite::Decimal cenaWazona() const = 0;
    // Books the movement of the line with the members below.
    virtual bool wykonaj(bool pytaj) = 0;
    virtual void zakoncz() = 0;

    suite::Decimal ilosc;
    suite::Decimal cenaObrotu;
    suite::Decimal cenaZakupu;
};

class Tervalo {
public:
    virtual ~Tervalo() = default;

    virtual int RokKsiegowy() const = 0;
    virtual int MiesiacKsiegowy() const = 0;
    // 0: documents numbered within the year.
    virtual int PreferowanaNumeracja() const = 0;
    // Decimals of warehouse quantities.
    virtual int MagazynIMPP() const = 0;

    virtual Tabele& tabele() = 0;

    // The editor on a new card, or on a record of an open table.
    virtual EdycjaKlienta* nowaKarta(const QString& tytul) = 0;
    virtual EdycjaKlienta* karta(const QString& tytul, Zbior& zbior, int recno) = 0;

    // Lets the user pick goods under the prompt; none when cancelled.
    virtual std::optional<Towar> wybierzTowar(const QString& cTekst) = 0;
    // The next number no document of that year, symbol and month holds.
    virtual int kolejnyWolny(int rok, const QString& symbol, int miesiac) = 0;
    // Inserts a line of the goods into the document under the name.
    virtual bool wstawTowar(const KluczDokumentu& klucz, const QString& nazwa, const Towar& towar) = 0;
    virtual std::unique_ptr<TransakcjaTowaru> transakcjaTowaru(const KluczDokumentu& klucz) = 0;
    // Completes the contractor's data of the document header that is the current record.
    virtual bool wstawDaneKontrahenta(Zbior& naglowek) = 0;
    // Net and gross totals of the document.
    virtual std::optional<std::pair<suite::Decimal, suite::Decimal>> wartoscDokumentuNettoIBrutto(
        const KluczDokumentu& klucz) = 0;
    virtual QString pelenNumer(const KluczDokumentu& klucz) = 0;
    // Opens the document in the program's warehouse-document editor.
    virtual void otworzDokument(const KluczDokumentu& klucz) = 0;
};

} // namespace marketplace
