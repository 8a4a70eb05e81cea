// The print space on QPainter and QPrinter: a printer, or a PDF file written atomically
// (each separate document of a turn after the first goes to "<name>-2.pdf", "-3", ...).
// Printer units are mapped onto the whole A4 sheet. Text is Liberation Sans with its line
// (ascent and descent) as high as the font height.
#pragma once

#include "layout/Druk.h"

#include <QHash>
#include <memory>

class QPainter;
class QPrinter;
class QFont;

namespace layout {

class PrzestrzenQt : public PrzestrzenDruku {
public:
    // A non-empty pdf path writes PDF; otherwise the named printer, or the default one.
    PrzestrzenQt(const QString& plikPdf, const QString& drukarka);
    ~PrzestrzenQt() override;

    bool otworz(Rozmiar rozmiar) override;
    void zamknij() override;
    void poczatekDokumentu(const QString& nazwa) override;
    void koniecDokumentu() override;
    void nowaStrona() override;
    double szerokoscTekstu(const QString& tekst, double wysokosc) override;
    void tekst(Punkt start, const QString& tekst, double wysokosc) override;
    void prostokat(Punkt a, Punkt b, bool ramka, std::optional<QRgb> wypelnienie) override;
    QString blad() const override { return blad_; }

    // Files written in this turn, in order.
    QStringList zapisanePliki() const { return zapisane_; }

private:
    bool przygotujDrukarke();
    bool zacznijMalowanie();
    // The file the printer writes, beside the target and made as any new file of the user
    // (its mode left to the umask); empty, with the reason kept, when it cannot be made.
    QString plikObok(const QString& cel);
    bool zapiszNiepowodzenie(const QString& przyczyna);
    void skonczMalowanie();
    const QFont& czcionka(double wysokosc);
    QPointF naUrzadzenie(Punkt p) const;

    QString plikPdf_, nazwaDrukarki_, nazwaDokumentu_, plikTymczasowy_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    Rozmiar rozmiar_{2110, 2960};
    double sx_ = 1, sy_ = 1;
    double wysokoscNa1000_ = 0;
    QHash<int, QFont*> czcionki_;
    int dokumentow_ = 0;
    bool stronaOtwarta_ = false;
    QStringList zapisane_;
    QString blad_;
};

} // namespace layout
