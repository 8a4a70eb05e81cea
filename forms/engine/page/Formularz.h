// One page of a paper tax form as the program shows and prints it: 2100 by 2950 page units,
// origin at the lower left corner, y growing upwards; its fields; the background block that
// draws the printed form; and the drawing methods that turn page units into device units of
// the current target (the page bitmap on screen, the printer when printing).
//
// Drawing methods take points by value and never change the caller's values.
#pragma once

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/DrawTarget.h"

#include "suite/Decimal.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class TXGrupaZakladek;
class ZakladkaStrony;

// Thickness of the page scroll bars in pixels: 20 scaled by the desktop's DPI factor.
int SCROLLGRUBOSC();

class Formularz {
  public:
    // ilPole field slots; page size in page units; page size in device units at zoom 1; the
    // strip and the tab page that show the page; a text kept in `bitmapa`.
    Formularz(int ilPole, double pX, double pY, double wX1, double wY1, TXGrupaZakladek* strip,
              ZakladkaStrony* tab, const QString& bitmapa = QStringLiteral("rys"));
    virtual ~Formularz();
    Formularz(const Formularz&) = delete;
    Formularz& operator=(const Formularz&) = delete;

    // --- model -------------------------------------------------------------------------------
    // Field n (1-based); null for an empty slot or a number out of range.
    CPole* pole(int n) const;
    // Puts a field into slot n (1-based) and returns it.
    CPole& ustawPole(int n, std::unique_ptr<CPole> field);
    TXGrupaZakladek* strip() const { return strip_; }
    ZakladkaStrony* tab() const { return tab_; }
    // Expires with the page: a caller whose block may close or reopen the form checks it.
    std::weak_ptr<const bool> zywa() const { return zywa_; }

    void Aktywuj(TXGrupaZakladek* strip, ZakladkaStrony* tab);
    // Points drawing at the page bitmap (the totals bitmap for a totals window), offset 0.
    virtual void FormBegin(bool forTotals = false);
    void FormEnd();
    void MakeAllEditable();
    // Corrects every field in place; skipped while a field is waiting to be focused.
    void Sprawdz();
    // Every field left without typing gets back the zero its entry cleared.
    void przywrocWyczyszczone();
    void NaZmianePolaPrzyUtracieFocusu(TXGrupaZakladek* strip, ZakladkaStrony* tab);

    // --- clipboard -------------------------------------------------------------------------------
    // Puts a text into the focused field, or spreads it with word wrap over the group of fields
    // the focused field belongs to; each field keeps what typing would let into it. Nothing
    // without a text. No check, change block or drawing: the caller does those.
    Formularz& Wklej(const std::optional<QString>& tekst);
    // The focused field's text, or its group's texts joined by a carriage return and a space.
    QString Kopiuj() const;

    // --- values of fields ----------------------------------------------------------------------
    suite::Decimal W(int n) const;
    suite::Decimal WNOgr(int n) const;
    void P(int n, suite::Decimal v);
    void NZero(int n, suite::Decimal v);
    void Ogr(int n, suite::Decimal v);
    void OgrInfo(int n, suite::Decimal limit, const QString& text);
    void Info(const QString& text);

    // --- painting ------------------------------------------------------------------------------
    // Renders the page into its bitmap (full), composites an open totals window, and copies the
    // visible part onto the target; or prints it (print). False while a print job is running
    // and this is a window paint.
    bool Rysuj(DrawTarget* pagePS, DrawTarget* targetPS, bool print, bool clear, QPointF position,
               QSizeF size, bool full, bool totals = false);
    // Renders again the fields whose shown text changed, and field `fieldAlways`. False while
    // printing.
    bool PrzerysujPola(bool markOnly = false, int fieldAlways = 0, bool anyTab = false);
    void PrzerysujPole(int n);
    // Draws field n onto the page bitmap with its frame and copies it to the window.
    void RysujPole(DrawTarget* bitmapPS, DrawTarget* targetPS, QPointF offset, QSizeF visible, int n,
                   bool focused, bool totals = false);
    // Draws the contents of field n by its type, after clearing its background when asked.
    void RysujPoleEx(int n, bool focused, bool background);

    // --- drawing primitives, page units --------------------------------------------------------
    void Linia(QPointF a, QPointF b);
    void Prost(QPointF a, QPointF b);
    void ProstG(QPointF a, QPointF b);
    void ProstK(QPointF a, QPointF b, long colour);
    void ProstW(QPointF a, QPointF b, long colour);
    void ProstR(QPointF a, QPointF b, std::optional<long> colour);
    std::array<double, 4> PoliczProst(const std::array<double, 4>& r) const;

    // Text with the bottom of its line at p, squeezed to `width` when that is above 0,
    // aligned right or centred in it; `end` receives where it ends (starts, when right-aligned).
    void Tekst(QPointF p, double width, double size, const QString& text, bool right = false,
               bool centre = false, double* end = nullptr);
    // Tekst left-aligned, characters [od, od + ile) of `text` on the selection's highlight.
    void TekstZaznaczony(QPointF p, double width, double size, const QString& text, int od, int ile);
    double TekstWielkosc(const QString& text, double size);
    // Box of a form position with its caption in the top left corner.
    void FPole(QPointF pos, QSizeF size, const std::optional<QString>& caption = std::nullopt);

    void Wybor(QPointF pos, QSizeF size, const QString& text, int boxes);
    void WyborO(QPointF pos, QSizeF size, const QString& text);
    void WyborS(QPointF pos, double width, double height, const QString& text, int strike);
    void WyborNP(QPointF pos, double width, double height, const QString& text, const QStringList& options,
                 bool editable);

    // Combs of cells; the cells of caret places [first, second) are highlighted as selected.
    using Zaznaczone = std::pair<int, int>;
    void TekstPola(QPointF pos, double width, double height, const QString& text, int cells, int caret,
                   bool noLines = false, Zaznaczone zaznaczone = {});
    void TekstData(QPointF pos, double width, double height, const QString& text, int caret,
                   bool noLines = false, Zaznaczone zaznaczone = {});
    void TekstDataM(QPointF pos, double width, double height, const QString& text, int caret,
                    bool noLines = false, Zaznaczone zaznaczone = {});

    // --- unit conversion ---------------------------------------------------------------------
    QPointF doUrzadzenia(QPointF p) const;
    double szerokoscUrzadzenia(double w) const { return w * wX / pX; }
    double wysokoscUrzadzenia(double h) const { return h * wY / pY; }
    // The target of the next graphics operation: the print object when it draws by itself,
    // else the page's drawing space.
    DrawTarget* cel() const;

    // --- members -------------------------------------------------------------------------------
    QString bitmapa;
    double X = 0;
    double Y = 0;
    double wX = 0;
    double wY = 0;
    double pX = 2100;
    double pY = 2950;
    double oX = 0;
    double oY = 0;
    int ilPole = 0;
    std::vector<std::unique_ptr<CPole>> Pole;
    int aktPole = 0;
    int aktPoleP = 0;
    std::function<void(Formularz&)> Tlo;
    DrawTarget* oPSForm = nullptr;
    // (page number, field index, strip, tab page when the page loses the focus; null after a paste)
    std::function<void(int, int, TXGrupaZakladek*, ZakladkaStrony*)> Zmiana;
    // (page number, field index, aktPoleP, strip)
    std::function<void(int, int, int, TXGrupaZakladek*)> NaZmianePola;
    bool przerysuj = false;
    QSizeF PSPageSize;
    QRectF PSViewport;
    QPointF Pos;
    QPointF PosOst;
    bool wcisniety = false;
    int nr = 0;
    int nrglowny = -1;
    int nrmin = 0;
    int nrmax = 0;
    int PoleKursor = 0;
    // The other end of the selection in the focused field, as PoleKursor counts; 0: none.
    int PoleKotwica = 0;
    bool AktSum = false;
    Formularz* FormSum = nullptr;
    bool JestSum = false;
    std::function<void(int)> bPrzerysujPole;
    double XX = 0;
    double YY = 0;
    double wXX = 0;
    double wYY = 0;
    std::array<std::optional<double>, 2> MyszkaPos;

  protected:
    // A page that is no window of its own (a totals window): no window events are wired and
    // it starts unscrolled.
    struct BezOkna {};
    Formularz(BezOkna, int ilPole, double pX, double pY, double wX1, double wY1);

    // Points drawing at `space` with page size and viewport {wX, wY} and offset 0, saving X, Y.
    void wskazBitmape(DrawTarget* space);

  private:
    void polaczZOknem();
    // The field after n that continues n's group of fields; 0 when none does.
    int ciagGrupy(int n) const;
    void grzebien(QPointF pos, double width, double height, const QString& text, int caret, bool noLines,
                  int cells, double unit, const std::function<std::pair<double, double>(int)>& span,
                  Zaznaczone zaznaczone);
    FontSpec czcionka(double h) const;
    // A text ready to draw on the current target, device units: a blank stands in for an empty
    // text, d is the start of its base line, and its font is selected, narrowed to fit w when w
    // is above 0.
    struct UlozonyTekst {
        DrawTarget* t;
        QString s;
        QPointF d;
        double w;
        double h;
    };
    // Nothing when there is no target.
    std::optional<UlozonyTekst> ulozTekst(QPointF p, double width, double height, const QString& text);

    TXGrupaZakladek* strip_ = nullptr;
    ZakladkaStrony* tab_ = nullptr;
    std::shared_ptr<const bool> zywa_ = std::make_shared<const bool>(true);
};

} // namespace engine
