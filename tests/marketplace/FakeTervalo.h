// The accounting program as the plug-in sees it, over tables held in memory: queries and
// scans, appends and locks (a numbering outside the document table's lock is BROKEN), a
// recording card editor, a scripted goods picker, document lines in a table of their own,
// stock lowered by each movement and totals worked out from the lines.
#pragma once

#include "ProgramTestowy.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <functional>
#include <map>

namespace targotest {

using Rekord = QMap<QString, suite::Value>;

class FakeTervalo : public ProgramTestowy {
public:
    class Karta : public marketplace::EdycjaKlienta {
    public:
        Karta(QString tytul, Rekord rekord, int recno) : tytul(std::move(tytul)), rekord(std::move(rekord)), recno(recno) {}
        void ustawNazweSkrocona(const QString& v) override { ustaw("NazwaSkrocona", v); }
        void ustawNazwePelna(const QString& v) override { ustaw("NazwaPelna", v); }
        void ustawAdres(const QString& v) override { ustaw("Adres", v); }
        void ustawKod(const QString& v) override { ustaw("Kod", v); }
        void ustawMiejscowosc(const QString& v) override { ustaw("Miejscowosc", v); }
        void ustawNIP(const QString& v) override { ustaw("NIP", v); }
        void ustawTelefon(const QString& v) override { ustaw("Telefon", v); }
        void ustawTargoLogin(const QString& v) override { ustaw("TargoLogin", v); }
        void ustawTargoEmail(const QString& v) override { ustaw("TargoEmail", v); }
        QString nazwaPelna() const override { return rekord.value("NAZWA_PEL").toText(); }
        QString adres() const override { return rekord.value("ADRES").toText(); }
        QString kod() const override { return rekord.value("KOD").toText(); }
        QString miejscowosc() const override { return rekord.value("MIEJSCOWOSC").toText(); }
        QString nip() const override { return rekord.value("NIP").toText(); }
        QString telefon() const override { return rekord.value("TELEFON").toText(); }
        // The user ends the editor.
        void zakoncz() {
            if (bNaKoniec) bNaKoniec();
        }

        QString tytul;
        Rekord rekord;
        int recno;
        QStringList wywolania; // "Setter=value" in call order

    private:
        void ustaw(const char* co, const QString& v) { wywolania << QString::fromLatin1(co) + u'=' + v; }
    };

    // Tables by name, any case.
    std::vector<Rekord>& tabela(const QString& nazwa) { return tabele_[nazwa.toUpper()]; }
    int otwartych(const QString& nazwa) const { return otwarte_.value(nazwa.toUpper()); }
    std::vector<Rekord> tabela_(const QString& nazwa) const {
        auto t = tabele_.find(nazwa.toUpper());
        return t == tabele_.end() ? std::vector<Rekord>{} : t->second;
    }

    QStringList dziennik;  // queries, opens, locks, appends, writes, kit calls in order
    QStringList zepsute;   // broken promises of the caller
    QSet<QString> awarie;  // operations that fail: "wstawTowar", "wykonaj", "OBROTYD.WARTOSC_D"...
    std::optional<int> numerWymuszony; // a numbering that gives a number already held
    std::function<void()> przyZapytaniu; // runs once, at the next query (the user acting meanwhile)
    QStringList podpowiedzi; // the picker's prompts
    std::vector<std::unique_ptr<Karta>> karty;

    std::unique_ptr<marketplace::Zbior> xql(const QString& nazwa, const std::vector<marketplace::Rowne>& warunki) override;
    std::unique_ptr<marketplace::Zbior> otworz(const QString& nazwa) override;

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

    // The lines of a document.
    std::vector<Rekord> linie(int numer) const;

private:
    class FakeZbior;
    class FakeTransakcja;
    friend class FakeZbior;
    friend class FakeTransakcja;

    std::map<QString, std::vector<Rekord>> tabele_;
    QMap<QString, int> otwarte_;
    QSet<QString> zablokowane_;        // tables locked whole
    QSet<QPair<QString, int>> rekordy_; // records locked
};

} // namespace targotest
