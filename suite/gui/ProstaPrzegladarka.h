// The simple table browser the wizards embed to pick a row of a dictionary table (tax
// offices, public-benefit organisations, agricultural branches). It opens its table by name,
// lists its records and searches as the user types: a search box over the first column's
// heading shows the typed text and the list narrows to the records whose search field holds
// it anywhere (case ignored); after a pause without typing the box goes, the list staying as it
// was narrowed, until the next search (Escape or Backspace alone gives every record again).
// While no search runs a hint box says what to do.
#pragma once

#include "suite/gui/PrzegladarkaKreator.h"

#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QTimer;

namespace suite {

// A table as the browser reads it: records numbered from 1, fields by name.
class Zbior {
  public:
    virtual ~Zbior() = default;
    virtual int iloscRekordow() const = 0;
    // A field's value; empty for an unknown field or record.
    virtual QVariant pole(int rekord, const QString& nazwa) const = 0;
};

// Opens a table by its name; null when it cannot be opened. The program installs the reader
// of its tables here.
using OtwieranieZbioru = std::function<std::shared_ptr<Zbior>(const QString& nazwa)>;
OtwieranieZbioru& OTWORZZBIOR();

class TXProstaPrzegladarka : public PrzegladarkaKreatorBaza {
  public:
    // Opens the table; a table that cannot be opened gives an empty list.
    TXProstaPrzegladarka(QWidget* rodzic, const QString& tabela);
    // Over rows the owner already holds (a dictionary that is no table file).
    TXProstaPrzegladarka(QWidget* rodzic, std::shared_ptr<Zbior> zbior);
    ~TXProstaPrzegladarka() override;

    // The hints shown without a search: with the input focus and without it.
    TXProstaPrzegladarka& InformacjaNaFocusie(const QString& naFocusie = domyslnaInformacja(),
                                              const QString& bezFocusu = {});
    static QString domyslnaInformacja();

    // A column showing a field of the records.
    void dodajKolumne(const QString& pole, int szerokosc, const QString& naglowek);
    // The record shown in a row (1-based); 0 for none.
    int rekord(int wiersz) const;
    // The record under the cursor; 0 for none.
    int biezacyRekord() const { return rekord(nPos); }

    // A key: the incremental search when it is one of the search's keys. True when the search
    // used it up (the table's own type-ahead would move the cursor off the record found).
    bool keyboard(int kod);
    void RefreshAll();
    void SetInputFocus();
    void killInputFocus();
    // Ends a running search: the next key starts a new one; the rows shown stay.
    void zniszczOknoWyszukiwania();
    // Puts the cursor on a record (the first row when it is not listed) and reports it.
    void ustawBiezacy(int rekord);

    int iloscWierszy() const override { return static_cast<int>(widoczne_.size()); }

    std::shared_ptr<Zbior> WorkSpace;
    // The searched field; "NAZWA" when the owner sets none.
    QString cFieldName;
    QString cInformacjiNaFocusie = domyslnaInformacja();
    QString cInformacjiNaBrakuFocusu;
    // The text typed in the current search.
    QString cScan;
    // The pause after the last key that ends a search, in milliseconds.
    int nPrzerwa = 1500;
    // The search's pause timer; null before the first key and once a search has ended.
    QTimer* oThread = nullptr;
    QFrame* oknoWyszukiwania = nullptr;
    QLabel* wyszukaj = nullptr; // the typed text inside the search box
    QFrame* oknoInformacjiNaFocusie = nullptr;
    QLabel* informacja = nullptr; // the hint's text

    // The cursor moved to another record.
    std::function<void(int rekord)> itemMarked;

  private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void pokazOknoWyszukiwania();
    void stworzOknoInformacjiNaFocusie(bool focus);
    void zniszczOknoInformacjiNaFocusie();
    QFrame* ramkaNaglowka(const QColor* tlo, const QString& napis, QLabel** etykieta);
    // Lists the records that pass the current search text, or all of them.
    void filtruj(const QString& tekst);
    void oznaczony();

    std::vector<int> widoczne_;
    bool maFocus_ = false;
    bool cichy_ = false; // no itemMarked while the rows are rebuilt
};

} // namespace suite
