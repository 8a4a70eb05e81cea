// One input field of a form page: where it lies (page units), its type code, its contents as
// text, the cap written over it, and the flags that steer editing, drawing and printing.
// The field validates and normalises its own text by type and produces the text that the
// drawing paints; it draws nothing itself.
#pragma once

#include "forms/engine/page/NumberText.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace engine {

class CPole {
  public:
    // Arguments in the order the page builders pass them; the last four are optional. `dl` is
    // the maximum length for most types and the upper bound for the range types.
    CPole(QPointF pos, QSizeF size, QPointF _pos, QSizeF _size, const QString& tresc, int typ, int dl = 1,
          bool pola = false, bool editable = false, int sumator = 0, bool zerowpis = false,
          int ilMPprzecinku = 2, bool zachowajPuste = false, bool pozwalajWpisacPustePole = false);

    // Contents to show: the cap when it is set and smaller than the contents.
    QString TrescWidoczna() const;
    QString trescwpisana() const { return tresc; }
    // True when the text is valid for the type; with lPopraw some invalid texts are corrected.
    // An editable amount field (types 3 and 7) refuses, as typed, an amount beyond
    // 999 999 999.99 either way, which the return's arithmetic could not carry.
    bool Sprawdz(bool lPopraw);
    // The failure message for a text the check refuses: "Wartość nieprawidłowa", and the limit
    // the text breaks where that is the amount's length.
    QString komunikatOdrzucenia() const;
    // The text to paint: the editing form with a "|" caret before character k when k > 0,
    // else the display form.
    QString Pisz(int k) const;
    CPole& UstalPoleGlowne(int nPoleGlowne, int nDziel = 100);
    // Puts back the zero that entering the field cleared when nothing was typed since; however
    // the field is left (a key, a click, focus loss, closing, printing, saving), it keeps its value.
    void przywrocWyczyszczona();

    // Value of the contents, and of the cap (empty cap: none).
    NumberText wartosc() const { return NumberText::leading(tresc); }

    QPointF pos;
    QSizeF size;
    QPointF _pos;
    QSizeF _size;
    std::function<void()> bWykonaj;
    QString tresc;
    QString ograniczenie;
    QString poptresc;
    QString poptrescwpisana;
    int ilMPprzecinku = 2;
    int typ = 0;
    bool zerowpis = false;
    bool zachowajPuste = false;
    bool pozwalajWpisacPustePole = false;
    long kolorTla = 0;
    bool lDrukuj = true;
    QStringList aNiepotrzebneSkreslic;
    int dl = 1;
    std::optional<int> zakres;
    bool pola = false;
    bool editable = false;
    int sumator = 0;
    bool blokujSumator = false;
    int nrPolaGlownego = 0;
    int nDzielDlaPolaGlownego = 0;
    // The zero amount that entering the field cleared for fresh typing; empty when entering
    // cleared nothing. Leaving the field untouched puts it back.
    std::optional<QString> wyczyszczonaTresc;

    // Earliest and latest year a date or month-year field accepts.
    static constexpr int kRokMin = 1900;
    static constexpr int kRokMax = 2099;

  private:
    bool sprawdzDate(bool lPopraw);
    bool sprawdzMiesiacRok(bool lPopraw);
};

} // namespace engine
