// The plug-in's browsers: a table over an array of records held by the caller. Each column's
// block reads the record at nPos, and while a cell is painted nPos is that cell's row, so a
// block sees the row it paints. Optional paging asks a block for one page at a time.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QTableView;
class QToolButton;

namespace marketplace {

class PRZEGLADARKA : public QWidget {
public:
    explicit PRZEGLADARKA(QWidget* parent);
    ~PRZEGLADARKA() override;

    // Width in characters. The ordering code is the value `indeks` holds while the list is
    // ordered by the column (only for paged browsers); type "N" aligns numbers right.
    void addColumn(std::function<QString()> blok, int szerokosc, const QString& naglowek,
                   std::optional<int> porzadek = {}, const QString& typ = {});
    // Shows the rows; a paged browser fetches its first page.
    void create();
    // Repaints every row and marks the current one again (itemMarked runs).
    void refreshAll();
    void skoczNaPoczatek();
    // The first columns stay in place when the browser scrolls sideways.
    void setLeftFrozen(int kolumn);
    // The block gets the page (from 1) and the page size and returns the total of rows.
    void withPaging(std::function<int(int strona, int rozmiar)> blok);
    // Fetches a page through the paging block.
    void pokazStrone(int strona);

    int nPos = 1;
    int page = 1;
    int pageSize = 50;
    std::optional<int> indeks;
    std::function<void()> itemMarked;
    std::function<void()> itemselected;

    virtual int iloscWierszy() const = 0;

    // The cell as painted (row and column from 1); the headings; the number of pages.
    QString komorka(int wiersz, int kolumna);
    QStringList naglowki() const;
    std::optional<int> porzadek(int kolumna) const;
    int iloscStron() const;
    QTableView* widok() const { return widok_; }
    QTableView* widokZamrozony() const { return zamrozony_; }

private:
    class Model;
    struct Kolumna {
        std::function<QString()> blok;
        int szerokosc;
        QString naglowek;
        std::optional<int> porzadek;
        bool liczby;
    };
    void oznacz(int wiersz);
    void ustawSzerokosci();
    void zmienPorzadek(int sekcja);

    std::vector<Kolumna> kolumny_;
    Model* model_ = nullptr;
    QTableView* widok_ = nullptr;
    QTableView* zamrozony_ = nullptr;
    int zamrozonych_ = 0;
    std::function<int(int, int)> stronicowanie_;
    int razem_ = 0;
    QWidget* pasek_ = nullptr;
    QLabel* strona_ = nullptr;
    bool odswiezanie_ = false;
};

// A browser over a vector of records; `wiersz` is the record at nPos.
template <class Rekord> class PrzegladarkaTablicy : public PRZEGLADARKA {
public:
    using PRZEGLADARKA::PRZEGLADARKA;
    std::vector<Rekord> aArray;
    int iloscWierszy() const override { return int(aArray.size()); }
    // An empty record when nPos is off the rows, so that a block never reads past them.
    const Rekord& wiersz() const {
        static const Rekord pusty{};
        return nPos >= 1 && nPos <= int(aArray.size()) ? aArray[size_t(nPos - 1)] : pusty;
    }
};

// A browser over rows held in memory only; a subclass makes its empty row.
template <class Rekord> class PrzegladarkaTymczasowa : public PrzegladarkaTablicy<Rekord> {
public:
    using PrzegladarkaTablicy<Rekord>::PrzegladarkaTablicy;
    void Oproznij() {
        this->aArray.clear();
        this->nPos = 1;
    }

protected:
    virtual Rekord pustyWiersz() const = 0;
};

} // namespace marketplace
