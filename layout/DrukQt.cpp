/*
 * Implements the print space on a QPrinter and QPainter. otworz checks for a GUI application and a
 * valid size, then builds a full-page A4 printer and derives the scale from printer units to
 * device pixels and the font's line-to-size ratio. Painting starts lazily with the first
 * nowaStrona of a document, and poczatekDokumentu, koniecDokumentu, zamknij and the destructor all
 * end an active painter. In PDF mode each document is painted into a new, randomly named file
 * beside its target and renamed onto it when the painter ends. Failures keep only the first reason
 * in blad_, and drawing is dropped while no page is open.
 */
#include "layout/DrukQt.h"

#include "layout/Slad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>

namespace layout {

PrzestrzenQt::PrzestrzenQt(const QString& plikPdf, const QString& drukarka)
    : plikPdf_(plikPdf), nazwaDrukarki_(drukarka) {}

PrzestrzenQt::~PrzestrzenQt() {
    skonczMalowanie();
    qDeleteAll(czcionki_);
}

// Only the first reason of a turn is kept, so later failures that follow from it do not hide it.
// It returns false so callers can return its result directly.
bool PrzestrzenQt::zapiszNiepowodzenie(const QString& przyczyna) {
    if (blad_.isEmpty()) blad_ = przyczyna;
    return false;
}

bool PrzestrzenQt::przygotujDrukarke() {
    // A fresh printer is made on every otworz, so no setting from an earlier turn carries over.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (plikPdf_.isEmpty()) {
        const QString nazwa =
            nazwaDrukarki_.isEmpty() ? QPrinterInfo::defaultPrinterName() : nazwaDrukarki_;
        // With no name given and no system default, the turn fails before any painting is
        // attempted.
        if (nazwa.isEmpty()) return zapiszNiepowodzenie(QStringLiteral("Nie ustawiono drukarki domyślnej."));
        if (QPrinterInfo::printerInfo(nazwa).isNull())
            return zapiszNiepowodzenie(QStringLiteral("Nie znaleziono drukarki \"%1\".").arg(nazwa));
        printer_->setPrinterName(nazwa);
    } else {
        printer_->setOutputFormat(QPrinter::PdfFormat);
    }
    // Full page with zero margins makes the paper rect the whole A4 sheet, so printer units cover
    // it edge to edge.
    printer_->setFullPage(true);
    printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    const QRectF r = printer_->paperRect(QPrinter::DevicePixel);
    // For example, a paper rect 4960 device pixels wide gives sx_ = 4960 / 2110 ≈ 2.351 pixels per
    // printer unit.
    sx_ = r.width() / rozmiar_.w;
    sy_ = r.height() / rozmiar_.h;
    QFont f(QStringLiteral("Liberation Sans"));
    // A probe font of 1000 pixels measures how tall a line (ascent plus descent) is per pixel of
    // font size. czcionka uses this to choose pixel sizes whose line is as high as requested.
    f.setPixelSize(1000);
    QFontMetricsF fm(f, printer_.get());
    wysokoscNa1000_ = fm.ascent() + fm.descent();
    // The negated comparison also rejects NaN, not only zero or negative values.
    if (!(wysokoscNa1000_ > 0 && sx_ > 0 && sy_ > 0))
        return zapiszNiepowodzenie(QStringLiteral("Nie można przygotować drukarki do wydruku."));
    return true;
}

bool PrzestrzenQt::otworz(Rozmiar rozmiar) {
    // Fonts and painting need the host's GUI application.
    blad_.clear();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        slad(QStringLiteral("Wydruk: brak aplikacji graficznej"));
        return zapiszNiepowodzenie(QStringLiteral("Drukowanie nie jest możliwe bez okien programu."));
    }
    // The negated form rejects zero, negative and NaN sizes alike.
    if (!(rozmiar.w > 0 && rozmiar.h > 0)) return zapiszNiepowodzenie(QStringLiteral("Nieprawidłowy rozmiar strony wydruku."));
    rozmiar_ = rozmiar;
    // Resetting the count makes the first document of the new turn write to the target path
    // itself, with no numeric suffix.
    dokumentow_ = 0;
    zapisane_.clear();
    nazwaDokumentu_.clear();
    return przygotujDrukarke();
}

void PrzestrzenQt::zamknij() { skonczMalowanie(); }

void PrzestrzenQt::poczatekDokumentu(const QString& nazwa) {
    // Ending the painter here gives each document its own painter, and so its own file or print
    // job. The name is applied when the next nowaStrona starts painting.
    skonczMalowanie();
    nazwaDokumentu_ = nazwa;
}

void PrzestrzenQt::koniecDokumentu() { skonczMalowanie(); }

bool PrzestrzenQt::zacznijMalowanie() {
    // Returns true at once while painting is under way. It returns false without a reason when
    // otworz never made a printer.
    if (painter_) return true;
    if (!printer_) return false;
    printer_->setDocName(nazwaDokumentu_);
    if (!plikPdf_.isEmpty()) {
        QString cel = plikPdf_;
        // For example, with target "/x/a.pdf" and dokumentow_ 1, the file is "/x/a-2.pdf". A
        // target without a suffix, such as "/x/a", becomes "/x/a-2.pdf".
        if (dokumentow_ > 0) {
            const QFileInfo fi(plikPdf_);
            cel = fi.dir().filePath(fi.completeBaseName() + QStringLiteral("-%1.").arg(dokumentow_ + 1) +
                                    (fi.suffix().isEmpty() ? QStringLiteral("pdf") : fi.suffix()));
        }
        // Written beside the target and renamed over it when complete.
        plikTymczasowy_ = plikObok(cel);
        if (plikTymczasowy_.isEmpty()) {
            slad(QStringLiteral("Wydruk: nie można utworzyć pliku"));
            return false;
        }
        printer_->setOutputFileName(plikTymczasowy_);
        // The target is recorded before begin so the error message and the rename in
        // skonczMalowanie can find it. It is removed again if begin fails.
        zapisane_ << cel;
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        if (!plikTymczasowy_.isEmpty()) {
            // The empty file that plikObok left behind is deleted, so a failed document leaves
            // nothing beside the target.
            QFile::remove(plikTymczasowy_);
            zapiszNiepowodzenie(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(zapisane_.value(zapisane_.size() - 1)));
        } else {
            zapiszNiepowodzenie(QStringLiteral("Nie można otworzyć drukarki \"%1\".").arg(printer_->printerName()));
        }
        plikTymczasowy_.clear();
        // Only PDF mode appended a target, so only then is one removed.
        if (!zapisane_.isEmpty() && !plikPdf_.isEmpty()) zapisane_.removeLast();
        return false;
    }
    painter_->setRenderHint(QPainter::Antialiasing, true);
    // Counted only after begin succeeds, so a failed document does not shift the suffix of the
    // next one.
    ++dokumentow_;
    return true;
}

void PrzestrzenQt::skonczMalowanie() {
    if (!painter_) return;
    const bool ok = painter_->end();
    painter_.reset();
    // Cleared so that the next document's first nowaStrona starts painting and does not call
    // newPage on a finished painter.
    stronaOtwarta_ = false;
    if (!plikTymczasowy_.isEmpty()) {
        // The target is the last entry pushed by zacznijMalowanie.
        const QString cel = zapisane_.isEmpty() ? plikPdf_ : zapisane_.last();
        // If end failed or the rename failed, the partial file is removed and the target is
        // dropped from zapisane_, so zapisanePliki lists only completed files.
        if (!ok || std::rename(QFile::encodeName(plikTymczasowy_).constData(), QFile::encodeName(cel).constData()) != 0) {
            QFile::remove(plikTymczasowy_);
            if (!zapisane_.isEmpty()) zapisane_.removeLast();
            slad(QStringLiteral("Wydruk: nie zapisano pliku"));
            zapiszNiepowodzenie(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(cel));
        }
        plikTymczasowy_.clear();
    }
}

QString PrzestrzenQt::plikObok(const QString& cel) {
    // QTemporaryFile would make it owner-only, and widening it by hand would make a bill with
    // PESEL, NIP and account numbers readable to all whatever the user's umask says.
    for (int proba = 0; proba < 32; ++proba) {
        const QString nazwa =
            cel + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
        QFile f(nazwa);
        // NewOnly makes open fail when the name exists, so an existing file is never overwritten.
        // The QFile closes on return, and the printer then writes into the empty file.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return nazwa;
        // When open failed but no file has that name, the cause is not a name collision (for
        // example, an unwritable directory), so further attempts would fail the same way.
        if (!QFileInfo::exists(nazwa)) {
            zapiszNiepowodzenie(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(cel));
            return {};
        }
    }
    zapiszNiepowodzenie(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(cel));
    return {};
}

void PrzestrzenQt::nowaStrona() {
    // The first call of a document starts painting, which is already on its first page, so no
    // newPage is issued. If starting fails, no page opens and all later drawing is skipped.
    if (!painter_) {
        if (!zacznijMalowanie()) return;
        stronaOtwarta_ = true;
        return;
    }
    // newPage is called only when a page is already open.
    if (stronaOtwarta_) printer_->newPage();
    stronaOtwarta_ = true;
}

const QFont& PrzestrzenQt::czcionka(double wysokosc) {
    // For example, height 30, sy_ 2.35 and wysokoscNa1000_ 1150 give 30 × 2.35 × 1000 / 1150 ≈
    // 61.3, which rounds to 61 px. The result is clamped to at least 1. Fonts are cached per pixel
    // size in czcionki_ and deleted by the destructor.
    const int px = std::max(1, int(std::lround(wysokosc * sy_ * 1000.0 / wysokoscNa1000_)));
    auto it = czcionki_.find(px);
    if (it == czcionki_.end()) {
        auto* f = new QFont(QStringLiteral("Liberation Sans"));
        f->setPixelSize(px);
        it = czcionki_.insert(px, f);
    }
    return **it;
}

// Flips the y axis. Printer units run upward from the bottom and device pixels downward from the
// top, so y = 2960 maps to 0 and y = 0 maps to 2960 × sy_.
QPointF PrzestrzenQt::naUrzadzenie(Punkt p) const { return {p.x * sx_, (rozmiar_.h - p.y) * sy_}; }

double PrzestrzenQt::szerokoscTekstu(const QString& tekst, double wysokosc) {
    // Without a printer, or for a non-positive or non-finite height, each character is taken as
    // half the height wide. This is the recorder's metric.
    if (!printer_ || !(wysokosc > 0) || !std::isfinite(wysokosc)) return double(tekst.size()) * wysokosc * 0.5;
    QFontMetricsF fm(czcionka(wysokosc), printer_.get());
    // Dividing by sx_ turns the device-pixel advance back into printer units.
    return fm.horizontalAdvance(tekst) / sx_;
}

void PrzestrzenQt::tekst(Punkt start, const QString& tekst, double wysokosc) {
    if (!painter_ || !stronaOtwarta_ || !(wysokosc > 0)) return;
    if (!std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(wysokosc)) return;
    const QFont& f = czcionka(wysokosc);
    painter_->setFont(f);
    painter_->setPen(Qt::black);
    QFontMetricsF fm(f, printer_.get());
    const QPointF d = naUrzadzenie(start);
    // The start point is the box's lower-left corner, but drawText takes a baseline. The baseline
    // is therefore raised by the descent.
    painter_->drawText(QPointF(d.x(), d.y() - fm.descent()), tekst);
}

void PrzestrzenQt::prostokat(Punkt a, Punkt b, bool ramka, std::optional<QRgb> wypelnienie) {
    if (!painter_ || !stronaOtwarta_) return;
    for (double v : {a.x, a.y, b.x, b.y})
        if (!std::isfinite(v)) return;
    // Normalizing lets the corners come in any order and still gives a positive width and height.
    const QRectF r = QRectF(naUrzadzenie(a), naUrzadzenie(b)).normalized();
    if (wypelnienie && qAlpha(*wypelnienie) != 0) painter_->fillRect(r, QColor::fromRgba(*wypelnienie));
    if (ramka) {
        QPen pen(Qt::black);
        // The pen is two-thirds of a printer unit wide, converted to device pixels.
        pen.setWidthF(2.0 * sx_ / 3.0);
        painter_->setPen(pen);
        painter_->setBrush(Qt::NoBrush);
        painter_->drawRect(r);
    }
}

} // namespace layout
