// The set of forms of one settlement: the persons' data, the settlement mode and switches,
// the filing flags and annex counts per person, one FormularzDane per filed return or annex,
// the e-declarations, the payers' information forms, the children and the child-relief
// working figures.
//
// Flags and counts say what the set holds, aFormularzDane holds the objects; after
// StworzFormularze only DodajFormularz and the detach methods change them, always together.
// The year's texts (the year, the suggested-name texts, the record-stream version) come from
// the edition, the forms' tables from the registry; both must outlive the set. The members are
// those of every year; a form the year lacks is not in its registry, so its flag or count is
// never set (PIT-28/A's nPit28Pit28A in 2019, DSF-1's and PIT/O under PIT-36L's in 2018).
#pragma once

#include "forms/engine/data/OneBased.h"
#include "suite/Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace suite {
struct Edition;
}

namespace engine {

class FormularzDane;
class FormularzZestawienieEksport;
class FormRegistry;
class EDeklaracja;

// A payer's information form (PIT-11 or PIT-40A/11A) as the wizard stores it.
struct InformacjaPit11 {
    QString opis;          // description
    int typ = 1;           // 1 PIT-11, 2 PIT-40A/11A
    suite::Value kwoty;    // array of the amounts per income source
    suite::Value kwoty40A; // array of the PIT-40A/11A amounts; empty in sets before version 17

    friend bool operator==(const InformacjaPit11&, const InformacjaPit11&) = default;
};

// The identity keys of a form, as the detach methods report the forms they removed.
struct FormKey {
    std::optional<int> nSklada;
    QString cFormularz;
    std::optional<int> nZalacznikNr;
    std::optional<QString> cZalacznikDo;

    friend bool operator==(const FormKey&, const FormKey&) = default;
};

// A record stream that cannot be read: not a list, a count or value out of its bounds, a
// list-valued record that is not a serialised list. The message is for the user; it names
// no personal data.
class StreamError : public std::runtime_error {
  public:
    explicit StreamError(const QString& message);
    QString message() const { return message_; }

  private:
    QString message_;
};

// Bounds the reader holds a stream to. The writer never exceeds them: attaching refuses
// copies beyond the registry's maxCopies, and the wizards keep below the other two.
struct StreamLimits {
    static constexpr int kMaxPit11NaOsobe = 200; // information forms per person
    static constexpr int kMaxDzieci = 100;       // child rows
    static constexpr int kMaxEDeklaracji = 500;  // saved e-declarations
};

class FormularzZestawienie {
  public:
    // Init: a set with the values of Wyczysc and no forms.
    FormularzZestawienie(const suite::Edition& edition, const FormRegistry& registry);
    ~FormularzZestawienie();
    FormularzZestawienie(const FormularzZestawienie&) = delete;
    FormularzZestawienie& operator=(const FormularzZestawienie&) = delete;

    const suite::Edition& edition() const { return *edition_; }
    const FormRegistry& registry() const { return *registry_; }

    // --- Reset, creation and lookup ---
    FormularzZestawienie& Wyczysc();
    // Empties every form, each then offering what a new one does, and the collected data; the
    // forms, persons and switches stay.
    FormularzZestawienie& WyczyscFormularze();
    bool CzySkladanyWspolnie(const QString& cFormularz) const;
    QString TlumaczNazweNaPrzyjazna(const QString& cFormularz) const;
    static QString TlumaczNazweNaPrzyjazna(const FormRegistry& registry, const QString& cFormularz);
    // Creates the forms the flags and counts name, once; false (and nothing) when done before.
    bool StworzFormularze();
    // Appends one form; omitted person 1, copy number 1, code and return code "".
    void StworzFormularz(std::optional<int> nSklada = {}, std::optional<QString> cFormularz = {},
                         std::optional<int> nZalacznikNr = {}, std::optional<QString> cZalacznikDo = {});
    // First form whose keys match (an omitted key, or a form's empty key, matches anything).
    FormularzDane* ZnajdzFormularz(std::optional<int> nSklada = {}, std::optional<QString> cFormularz = {},
                                   std::optional<int> nZalacznikNr = {},
                                   std::optional<QString> cZalacznikDo = {}) const;
    QList<FormularzDane*> WybierzWszystkie(std::optional<int> nSklada = {},
                                           std::optional<QString> cFormularz = {},
                                           std::optional<int> nZalacznikNr = {},
                                           std::optional<QString> cZalacznikDo = {}) const;
    // Makes the matching form the session's shown form's data (null when none matches).
    void AktywizujFormularz(std::optional<int> nSklada = {}, std::optional<QString> cFormularz = {},
                            std::optional<int> nZalacznikNr = {}, std::optional<QString> cZalacznikDo = {});

    // --- Attaching and detaching ---
    // Attaches one form or one further annex copy; returns the new form, null when refused.
    FormularzDane* DodajFormularz(std::optional<int> nSklada, const QString& cFormularz,
                                  std::optional<QString> cZalacznikDo = {});
    // Detaches the first form with these keys, with the annexes that belong to it; returns the
    // forms removed (their keys before renumbering), the detached one first; empty when
    // nothing was detached.
    QList<FormKey> OdlaczFormularz(std::optional<int> nSklada, std::optional<QString> cFormularz,
                                   std::optional<int> nZalacznikNr = {},
                                   std::optional<QString> cZalacznikDo = {});
    QList<FormKey> OdlaczFormularzWskazany(const FormularzDane* fd);
    bool Zainicjalizowany() const { return !lInicjalizacja; }

    // --- Set-wide operations ---
    QString SugerowanaNazwa() const;
    FormularzZestawienie& ObliczWszystko(int przebiegi = 3);
    FormularzZestawienie& PrzelaczDodatkoweSumatory();
    FormularzZestawienie& przelaczReczneSkladkiUbezpieczenDlaOdliczenDzieci();
    void UruchomPodstawowy();
    QStringList PobierzTabliceIdFormularzy() const;
    static suite::Value PustyWierszDzieci();
    FormularzZestawienie& UstalLiczbeDzieci(int liczba);
    // The child relief of the set's own children into their rows and aDzieciUZ, with the
    // contributions and the refund of the unused relief (UlgaNaDzieci.h).
    FormularzZestawienie& ObliczOdliczeniaDzieci();
    // The same over a given list (the relief window's working copy); the structure, when
    // given, receives the totals, the contributions and the refund.
    FormularzZestawienie& ObliczOdliczeniaDzieci(QList<suite::Value>& lista, suite::Value* struktura = nullptr);
    void KopiujDaneAdresowePodatnikaDoMalzonka();

    // --- E-declarations ---
    FormularzDane* ZnajdzFormularzEDeklaracji(const QString& id) const;
    EDeklaracja* ZnajdzEDeklaracje(const FormularzDane* fd) const;
    EDeklaracja* ZnajdzEDeklaracje(const QString& id) const;
    void UsunEDeklaracje(const FormularzDane* fd);
    void UsunEDeklaracje(const QString& id);
    FormularzZestawienie& StworzEDeklaracje(FormularzDane* fd);
    void StworzEDeklaracjeWszystkie();
    // 1 when a kept e-declaration changed, 2 when one was added, 3 both, 0 neither.
    int SprawdzZmianyWEDeklaracjachIDodajBrakujace();

    // --- Record stream ---
    suite::Value::Array Eksportuj() const;
    // Fills this fresh set from a stream; false for a stream of a newer format version.
    // Throws StreamError on a malformed stream: the set is then to be dropped (the caller
    // keeps its previous set), cInfoImportowania holds "Nieznany błąd w trakcie importowania.".
    bool Importuj(const suite::Value& strumien);
    // The persons' data of a saved stream, one row or two; StreamError on a broken stream.
    static QList<DaneOsobowe> ImportujDaneOsobowe(const suite::Value& strumien);
    static void CzytajDaneOsobowe(FormularzZestawienieEksport& lista, int wersja, Osoby<DaneOsobowe>& dane);

    // --- Members ---
    QString cRok;
    QString cInfoImportowania;
    bool lWczytanyZStarszychLat = false;
    bool lTrybEksperta = false;
    bool lDodatkoweSumatory = false;
    bool lReczneSkladkiUbezpieczenDlaOdliczenDzieci = false;
    Osoby<DaneOsobowe> aDaneOsobowe;
    int nSklada = 1;                    // 1 the taxpayer alone, 2 spouses jointly, 3 separately
    int nOpcjaWspolnegoRozliczania = 1; // joint variant: 1 art. 6 ust. 2, otherwise art. 6a ust. 1
    bool lWychowujeSamotnieDzieci = false;
    bool lPitD = false;
    int nPitDKogo = 1;  // person PIT/D and PIT-2K belong to
    int nPitDGdzie = 1; // return PIT/D goes with: 1 PIT-28, 2 PIT-36, 3 PIT-37
    bool lPit2K = false;
    Osoby<bool> lPit28, lPit36, lPit36L, lPit37;
    Osoby<int> nPit36PitB, nPit36LPitB, nPit36PitBR, nPit36LPitBR, nPit36PitMIT, nPit36LPitMIT, nPit36PitDS,
        nPit36LPitDS;
    Osoby<bool> lPit36PitZ, lPit36LPitZ;
    Osoby<int> nPit36PitO, nPit36LPitO, nPit37PitO, nPit28PitO;
    Osoby<bool> lPitM;
    Osoby<int> nPit28Pit28A, nPit28Pit28B;
    Osoby<int> nPit36Opcja;
    Osoby<bool> lPit38, lPit39;
    Osoby<int> nPitZG, nPitZGGdzie;
    Osoby<bool> lPit28OrdZU, lPit36OrdZU, lPit36LOrdZU, lPit37OrdZU, lPit38OrdZU, lPit39OrdZU, lDsf1OrdZU;
    Osoby<bool> lDsf1;
    std::vector<std::unique_ptr<FormularzDane>> aFormularzDane;
    std::vector<std::unique_ptr<EDeklaracja>> aEDeklaracje;
    Osoby<QList<InformacjaPit11>> aPit11;
    QList<suite::Value> aDzieci; // child rows (arrays of 13 items)
    suite::Value aDzieciUZ;      // child-relief working figures (array of 7)
    bool lInicjalizacja = true;  // the forms have not been created yet

  private:
    // Empties the form, which then offers what a new one does (a return's statutory rate).
    void wyczyscJakNowy(FormularzDane& fd) const;
    void usunObiekt(const FormularzDane* fd);
    void numerujKopie(const FormKey& k, Osoby<int>& licznik, int osoba);
    void usunKopie(const FormularzDane* fd, Osoby<int>& licznik, int osoba, QList<FormKey>& usuniete);
    void odlaczPitD(const FormularzDane* fd, QList<FormKey>& usuniete);
    void usunPojedynczy(const FormularzDane* fd, bool& flaga, QList<FormKey>& usuniete);
    void odlaczZalacznikiZeznania(int osoba, const QString& zeznanie, QList<FormKey>& usuniete);
    void czytajWczesnyUklad(const suite::Value::Array& a);
    void czytajBlokOsoby(FormularzZestawienieEksport& lista, int wersja, int osoba);
    void zapiszBlokOsoby(FormularzZestawienieEksport& lista, int wersja, int osoba) const;
    void czytajFormularze(FormularzZestawienieEksport& lista, int wersja);

    const suite::Edition* edition_;
    const FormRegistry* registry_;
};

// The class of the edition that wrote a record stream of the given format version, as
// `edition` sees it: versions above its own class fall into its class.
int WERSJANADUZA(int wersja, const suite::Edition& edition);

} // namespace engine
