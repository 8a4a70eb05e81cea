// The import wizard: reads one firm's data of the tax year from the accounting program's
// installation. Its steps choose the program folder, the firm, the person, the partner, the
// entry modes and, on the ledger road, the return and the advance file; the choices reach the
// import proper as one KontekstImportu. Binding a firm changes only that context: the
// program's own data folders stay as they are.
#pragma once

#include "forms/engine/window/FormWindow.h"
#include "import/Sciezki.h"
#include "suite/Edition.h"
#include "suite/gui/Kreator.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace importowanie {

// The ways of entering contributions and monthly amounts the user chooses from.
inline const QString kDodaj = QStringLiteral("Dodaj do wprowadzonych");
inline const QString kNadpisz = QStringLiteral("Nadpisz");
inline const QString kPomin = QStringLiteral("Pomiń");

// What the import proper is given.
struct KontekstImportu {
    QString cKatalog;     // the firm's folder
    QString katalogRoku;  // its folder of the edition's tax year
    int nKto = 0;         // 0 the taxpayer, 1 the spouse
    bool lRyczalt = false;
    int nWspolnik = 0;    // physical record number in the partners table; 0 none matched
    QString nSposobWprowadzaniaZUSUbZdr;  // "Dodaj do wprowadzonych", "Nadpisz" or "Pomiń"
    QString nSposobWprowadzaniaZaliczek;
    bool lImportujRyczalt85Najem = false;
    int nPit = 0;         // ledger road: 0 PIT-36, 1 PIT-36L
    int nPitZaliczek = 0; // ledger road: 0 the full advance file, 1 the simplified one
    QString plikZaliczek; // ledger road: the advance file chosen by nPit and nPitZaliczek
    int rok = 0;          // the edition's tax year
    // Where the firm folder may hold its rate table, in the order tried (the edition's).
    QStringList miejscaStawek{QStringLiteral("Tabele/Rok.dbf")};
    // Brings the forms tree in line with the set after an import added an annex copy.
    std::function<void()> stworzMenu;
};

struct WynikImportu {
    bool udany = false;
    QString cPrzyczyna, cPrzyczyna2;           // why not
    std::optional<int> nNrZalacznikaWpisywanego; // the annex copy (from 1) that received the data
    QStringList linie; // what the completion page names after its own lines (records passed over)
    // The kind of that copy on the lump-sum road, as the forms tree opens it: 9 PIT-28/A,
    // 10 PIT-28/B; none: PIT-28/B.
    std::optional<int> nTypZalacznikaWpisywanego = std::nullopt;
    // The person (from 0) whose forms received the amounts when not the importing one.
    std::optional<int> nKtoWpisywany = std::nullopt;
};

using ImportWlasciwy = std::function<WynikImportu(const KontekstImportu&)>;

// The import proper of each road, installed by the program at start-up; until then the road
// ends on the failure page.
void rejestrujImportRyczaltu(ImportWlasciwy import);
void rejestrujImportKPIR(ImportWlasciwy import);

// What the wizard takes from the program.
struct Otoczenie {
    QString KatalogProgramu;      // the settlement program's folder
    QString cKatalogZDanymiFirmy; // the firm folder given with "-f"
    int rok = 0;                  // the edition's tax year
    suite::ImportWizard kreator;  // how the edition's wizard differs
    ImportWlasciwy importujRyczalt, importujKPIR; // the registered ones when empty
    std::function<void()> stworzMenu;             // the controller's forms tree
    // Opens a form by its type, as the forms tree does.
    std::function<bool(int typ, const engine::ArgumentyOtwarcia&)> otworz;
};

class Importowanie : public suite::Kreator {
  public:
    // Builds the first step; uruchom() shows it.
    explicit Importowanie(Otoczenie otoczenie);

    // Shows the wizard until it closes; after the completion step opens the form that
    // received the data.
    void wykonaj();

    struct Firma {
        QString nazwa;
        QString katalog;
    };
    const std::vector<Firma>& aFirma() const { return aFirma_; }
    const KontekstImportu& kontekst() const { return k_; }
    const QString& cPrzyczyna() const { return cPrzyczyna_; }
    const QString& cPrzyczyna2() const { return cPrzyczyna2_; }
    std::optional<int> nNrZalacznikaWpisywanego() const { return nNrZalacznikaWpisywanego_; }
    // The firm folder's program folder found from the typed main file.
    static QString katalogZPliku(const QString& plik);
    // The firm list order: the basic firm first, then by name in code page 852.
    static void sortujFirmy(std::vector<Firma>& firmy);

    void wskazKatalog();
    void wyluskajFirmy();
    void wybierzFirme();
    void importujWybierzPM(const Firma& firma);
    void wybierzPM();
    void wybierzPMokresl();
    void importujWybierzWspolnika();
    void wybierzWspolnika();
    void wybierzSposobWprowadzaniaZUSUbZdr();
    void wybierzSposobWprowadzaniaZaliczek();
    void wybierzSposobWprowadzaniaRyczaltu85();
    void wybierzSposobWprowadzaniaRyczaltu85Okresl(bool najem);
    void importuj();
    void importujRyczalt();
    void wybierzPitKPIR();
    void wybierzPitKPIRokresl();
    void wybierzZrodloZaliczekPKPiR();
    void wybierzZrodloZaliczekPKPiRokresl();
    void importujKPIR();
    void importowanieZakonczone();
    void bladImportowania();
    void brakDanych();
    void wyswietlPoImportowaniu();

  private:
    bool sprawdzKatalogFirmy(const QString& katalog) const;
    // The firm folder holds a rate table where the edition looks for one.
    bool maTabeleStawek(const QString& katalog) const;
    // A page with a drop-down list whose Next runs `dalej` with the row chosen.
    void lista(const QString& id, std::function<void()> ponownie, const QStringList& linie, const QStringList& pozycje,
               int wybrana, std::function<void(const suite::OdpowiedzPola&)> dalej);
    // A page with a choice of two whose Next runs `okresl`.
    void wybor(const QString& id, void (Importowanie::*ponownie)(), const QString& linia, const QString& pierwszy,
               const QString& drugi, void (Importowanie::*okresl)());
    // The choice made on that page; none, after going to the failure page with `brak`, when
    // none was made.
    std::optional<bool> odpowiedz(const QString& id, const QString& brak);
    void wybierzSposob(const QString& id, const QString& linia, QString KontekstImportu::*cel,
                       std::function<void()> dalej);
    void zakoncz(const ImportWlasciwy& import, const QString& brak);
    QString plikZaliczek(int nPit, int nPitZaliczek) const;

    Otoczenie o_;
    KontekstImportu k_;
    QString cPrzyczyna_, cPrzyczyna2_;
    std::optional<int> nNrZalacznikaWpisywanego_, nTypZalacznikaWpisywanego_, nKtoWpisywany_;
    QStringList linieWyniku_;
    std::vector<Firma> aFirma_;
    WpisyKatalogu wpisy_; // the firm folders, reachable while the wizard runs
    struct Wspolnik {
        QString nazwa;
        int rekord = 0;
    };
    std::vector<Wspolnik> wspolnicy_;
    bool wyswietl_ = false;
    bool zaimportowano_ = false; // the import ran: its outcome page offers no Back
};

// The import command: runs the wizard over the program's folders, set and forms.
void ImportujZProgramuKsiegowego();

} // namespace importowanie
