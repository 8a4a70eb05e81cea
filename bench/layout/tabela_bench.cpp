// A 10,000-row table laid out and rendered to PDF by the layout engine, against the same
// table rendered by Qt's QTextDocument to PDF.
#include "layout/Dokument.h"
#include "layout/Druk.h"
#include "layout/Kontekst.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <benchmark/benchmark.h>

namespace {

// 10,000 rows at 50 a page gives 200 pages.
constexpr int kWierszy = 10000;
constexpr int kWierszyNaStrone = 50;

// Creates one QGuiApplication on the first call, through a static initialiser; if QT_QPA_PLATFORM
// is unset it is set to offscreen so the benchmark runs without a display.
void aplikacja() {
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nazwa[] = "bench";
        static char* argv[] = {nazwa, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

// Builds the layout XML: 200 pages, each a table whose first column is 15% wide, whose third is
// 25% wide and whose middle column has no width given.
QByteArray ukladTabeli() {
    QByteArray xml = "<wygladWydruku nazwa='tabela'>";
    for (int s = 0; s < kWierszy / kWierszyNaStrone; ++s) {
        xml += "<strona><tabela wciecie='5'><szerokosc kolumny='15%'/><szerokosc/><szerokosc kolumny='25%'/>";
        for (int w = 0; w < kWierszyNaStrone; ++w) {
            // Row numbers run on across pages, so page s = 1, row w = 0 gives 51.
            const int nr = s * kWierszyNaStrone + w + 1;
            // The row number is written into the XML as literal text, while {towar} and {kwota:N2}
            // are filled from the print context each time it is printed.
            xml += "<wiersz><pole><tekst>" + QByteArray::number(nr) +
                   "</tekst></pole><pole><tekst>{towar}</tekst></pole>"
                   "<pole><tekst wyrownanie='prawo'>{kwota:N2}</tekst></pole></wiersz>";
        }
        xml += "</tabela></strona>";
    }
    return xml + "</wygladWydruku>";
}

// The layout is parsed and the context filled before the loop, so only printing to PDF is timed,
// three times, to the same file.
void BM_LayouterTabelaDoPdf(benchmark::State& state) {
    aplikacja();
    layout::WygladWydruku w;
    if (!w.WczytajZDanych(ukladTabeli())) state.SkipWithError("layout not loaded");
    layout::KontekstWydruku k;
    k.UstawWartosc(QStringLiteral("towar"), QStringLiteral("Usługa doradcza"));
    k.UstawWartosc(QStringLiteral("kwota"), 1234.5);
    QTemporaryDir dir;
    layout::OpcjeWydruku o;
    o.plikPdf = dir.filePath(QStringLiteral("tabela.pdf"));
    for (auto _ : state) w.Drukuj(&k, &o);
}
BENCHMARK(BM_LayouterTabelaDoPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// One unbroken 12,000-character value wrapped over the page's width and printed to PDF:
// cutting it into pieces costs time in its length, not in its square.
void BM_LayouterDlugieSlowoDoPdf(benchmark::State& state) {
    // A single text element with wieleLinii='tak' holds the value, so the layout engine must break
    // it into lines across the page.
    aplikacja();
    layout::WygladWydruku w;
    if (!w.WczytajZDanych("<wygladWydruku><strona><tekst wieleLinii='tak'>{slowo}</tekst></strona></wygladWydruku>"))
        state.SkipWithError("layout not loaded");
    QString slowo;
    // Cycles through 'a' to 'z', so the 12,000 characters contain no space at which to break.
    for (int i = 0; i < 12000; ++i) slowo += QChar(u'a' + i % 26);
    layout::KontekstWydruku k;
    k.UstawWartosc(QStringLiteral("slowo"), slowo);
    QTemporaryDir dir;
    layout::OpcjeWydruku o;
    o.plikPdf = dir.filePath(QStringLiteral("slowo.pdf"));
    for (auto _ : state)
        if (!w.Drukuj(&k, &o).udany) state.SkipWithError("not printed");
}
BENCHMARK(BM_LayouterDlugieSlowoDoPdf)->Unit(benchmark::kMillisecond);

// Qt baseline: the document is rebuilt in every iteration, so filling the table is timed along
// with printing, and the amount is a ready string rather than a formatted value.
void BM_QTextDocumentTabelaDoPdf(benchmark::State& state) {
    aplikacja();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("qt.pdf")));
    for (auto _ : state) {
        QTextDocument d;
        QTextCursor c(&d);
        QTextTable* t = c.insertTable(kWierszy, 3);
        const QString kwota = QStringLiteral("1 234,50");
        for (int r = 0; r < kWierszy; ++r) {
            t->cellAt(r, 0).firstCursorPosition().insertText(QString::number(r + 1));
            t->cellAt(r, 1).firstCursorPosition().insertText(QStringLiteral("Usługa doradcza"));
            t->cellAt(r, 2).firstCursorPosition().insertText(kwota);
        }
        d.print(&printer);
    }
}
BENCHMARK(BM_QTextDocumentTabelaDoPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
