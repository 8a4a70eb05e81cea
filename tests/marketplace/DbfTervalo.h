// The accounting program as the plug-in sees it, over its dBase tables in one folder: KLIENT
// (customers), TOWAR (goods with STAN, REZERWA, CENA_WAZ), ObrotyD (document headers) and
// ObrotyT (document lines). Numbering is the highest NUMER + 1 of the year, symbol and month;
// a line is a record of ObrotyT, its stock movement lowers STAN under the goods' record lock,
// and the totals come from the lines. Every table is opened afresh for each use, as the
// program does, so the plug-in's locks must survive other opens and closes of the same file.
#pragma once

#include "ProgramTestowy.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace targotest {

class DbfTervalo : public ProgramTestowy {
public:
    // The card editor: the setters' values go into KLIENT when the user ends it.
    class Karta : public marketplace::EdycjaKlienta {
    public:
        Karta(DbfTervalo& program, int recno);
        void ustawNazweSkrocona(const QString& v) override { zmiany_["NAZWA_SKR"] = v; }
        void ustawNazwePelna(const QString& v) override { zmiany_["NAZWA_PEL"] = v; }
        void ustawAdres(const QString& v) override { zmiany_["ADRES"] = v; }
        void ustawKod(const QString& v) override { zmiany_["KOD"] = v; }
        void ustawMiejscowosc(const QString& v) override { zmiany_["MIEJSCOWOSC"] = v; }
        void ustawNIP(const QString& v) override { zmiany_["NIP"] = v; }
        void ustawTelefon(const QString& v) override { zmiany_["TELEFON"] = v; }
        void ustawTargoLogin(const QString& v) override { zmiany_["S_LOGIN"] = v; }
        void ustawTargoEmail(const QString& v) override { zmiany_["S_EMAIL"] = v; }
        QString nazwaPelna() const override { return pole("NAZWA_PEL"); }
        QString adres() const override { return pole("ADRES"); }
        QString kod() const override { return pole("KOD"); }
        QString miejscowosc() const override { return pole("MIEJSCOWOSC"); }
        QString nip() const override { return pole("NIP"); }
        QString telefon() const override { return pole("TELEFON"); }
        // The user saves the card: written to KLIENT (appended when new), then bNaKoniec.
        bool zapisz();

    private:
        QString pole(const char* nazwa) const;
        DbfTervalo& program_;
        int recno_;
        std::map<QString, QString> zmiany_;
    };

    explicit DbfTervalo(QString folder) : folder_(std::move(folder)) {}

    std::vector<std::unique_ptr<Karta>> karty;
    QStringList bledy; // the table layer's messages
    // Runs between reading the highest number and returning the next one.
    std::function<void()> poOdczycieNumeru;

    std::unique_ptr<marketplace::Zbior> xql(const QString& tabela, const std::vector<marketplace::Rowne>& warunki) override;
    std::unique_ptr<marketplace::Zbior> otworz(const QString& tabela) override;

    marketplace::EdycjaKlienta* nowaKarta(const QString& tytul) override;
    marketplace::EdycjaKlienta* karta(const QString& tytul, marketplace::Zbior& zbior, int recno) override;
    std::optional<marketplace::Towar> wybierzTowar(const QString& cTekst) override;
    int kolejnyWolny(int rok, const QString& symbol, int miesiac) override;
    bool wstawTowar(const marketplace::KluczDokumentu& klucz, const QString& nazwa,
                    const marketplace::Towar& towar) override;
    std::unique_ptr<marketplace::TransakcjaTowaru> transakcjaTowaru(const marketplace::KluczDokumentu& klucz) override;
    bool wstawDaneKontrahenta(marketplace::Zbior& naglowek) override;
    std::optional<std::pair<suite::Decimal, suite::Decimal>> wartoscDokumentuNettoIBrutto(
        const marketplace::KluczDokumentu& klucz) override;
    QString pelenNumer(const marketplace::KluczDokumentu& klucz) override;

private:
    class Zbior;
    class Transakcja;
    std::unique_ptr<Zbior> zbior(const QString& tabela, const std::vector<marketplace::Rowne>* warunki);

    QString folder_;
};

} // namespace targotest
