// The wizards' row browser: a table over the caller's rows, which it edits in place. The
// columns give each cell's value; a column's cell editor (StworzKomorke) writes the typed value
// back through its ustawZwrot block with the row's number and the value.
#pragma once

#include "suite/gui/PolaKreatora.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <functional>
#include <vector>

class QTableView;

namespace suite {

// A cell editor: a field with the block that stores its value into row `wiersz` (1-based).
class KomorkaKreatora {
  public:
    virtual ~KomorkaKreatora() = default;
    virtual PoleKreatora& pole() = 0;
    void ustawZwrot(std::function<void(int wiersz, const QVariant& wartosc)> zwrot) { zwrot_ = std::move(zwrot); }
    void zwroc(int wiersz) {
        if (zwrot_) zwrot_(wiersz, pole().pobierzDana());
    }

  private:
    std::function<void(int, const QVariant&)> zwrot_;
};

template <class Pole> class KomorkaZPola : public Pole, public KomorkaKreatora {
  public:
    using Pole::Pole;
    PoleKreatora& pole() override { return *this; }
};

using KOMORKALICZBY = KomorkaZPola<POLELICZBY>;
using KOMORKATEKSTOWA = KomorkaZPola<POLEWYBIORCZE>; // (parent, length, character set)
using KOMORKAZWIJANA = KomorkaZPola<POLEZWIJANE>;
using KOMORKADATY = KomorkaZPola<POLEDATY>;

class PrzegladarkaKreatorBaza : public QWidget {
  public:
    explicit PrzegladarkaKreatorBaza(QWidget* rodzic = nullptr);
    ~PrzegladarkaKreatorBaza() override;
    // A column: the cell value of a row (1-based), width in characters, heading; a picture
    // column's value is a QPixmap or QIcon.
    void addColumn(std::function<QVariant(int wiersz)> wartosc, int szerokosc, const QString& naglowek,
                   bool obrazek = false);
    QTableView* widok() const { return widok_; }
    // The current row (1-based, 0 for none) and column.
    int nPos = 0;
    int colPos = 0;
    // The cell editor open now.
    QPointer<QWidget> oXbp;

    // Hooks: a row chosen (Enter, a double click, a click on a picture cell), true when the
    // owner acted on it, which keeps the key that chose it from the window around; any row
    // changed by an editor.
    std::function<bool(int wiersz)> itemSelected;
    std::function<void()> upDate;
    // Repaints after the rows changed outside.
    void odswiez();

    virtual int iloscWierszy() const = 0;
    // The editor for a cell of column `kolumna` (1-based) of the current row; none: read only.
    virtual KomorkaKreatora* StworzKomorke(int kolumna, QWidget* rodzic);

    // A row's colours in a column: foreground and background, an invalid colour for the default.
    using Kolory = std::function<std::pair<QColor, QColor>(int wiersz)>;
    void ustawKolory(int kolumna, Kolory kolory);

    struct Kolumna {
        std::function<QVariant(int)> wartosc;
        int szerokosc;
        QString naglowek;
        bool obrazek;
        Kolory kolory = {};
    };
    const std::vector<Kolumna>& kolumny() const { return kolumny_; }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    class Model;
    class Delegat;
    bool wybierz(const QModelIndex& i);
    bool obrazek(const QModelIndex& i) const;
    std::vector<Kolumna> kolumny_;
    // Row count as of the last odswiez: the view may ask for it while a subclass is being destroyed.
    int wierszy_ = 0;
    Model* model_;
    QTableView* widok_;
    QPersistentModelIndex wcisniety_; // the cell a left button went down on
};

template <class W> class PrzegladarkaKreator : public PrzegladarkaKreatorBaza {
  public:
    using PrzegladarkaKreatorBaza::PrzegladarkaKreatorBaza;
    // The rows to start from.
    void UstawDana(QList<W> wiersze) {
        wiersze_ = std::move(wiersze);
        dopasuj();
    }
    // Exactly n rows: the first n given, then new ones from pustyWiersz.
    void ustawIlosc(int n) {
        ilosc_ = n;
        dopasuj();
    }
    const QList<W>& pobierzDana() const { return wiersze_; }
    W& wiersz(int n) { return wiersze_[n - 1]; }
    int iloscWierszy() const override { return static_cast<int>(wiersze_.size()); }

  protected:
    virtual W pustyWiersz() { return W{}; }

  private:
    void dopasuj() {
        if (ilosc_ >= 0) {
            while (wiersze_.size() > ilosc_)
                wiersze_.removeLast();
            while (wiersze_.size() < ilosc_)
                wiersze_.append(pustyWiersz());
        }
        odswiez();
    }
    QList<W> wiersze_;
    qsizetype ilosc_ = -1;
};

} // namespace suite
