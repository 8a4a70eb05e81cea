// Painting a dense form page (200 fields, 400 captions, 300 rules) and the densest real page,
// PIT-36 page 3 of a joint return with every amount filled, into the page bitmap and onto the
// window, at zoom 1 and 2, and rendering again one changed field.
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/PageWriter.h"
#include "forms/engine/page/PainterTargets.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 20;
constexpr int kColumns = 10;
constexpr int kFields = kRows * kColumns;

void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// Twenty rows of ten position boxes (200 fields and captions), each row with ten more texts
// and fifteen rules.
void densePage(engine::PageWriter& w) {
    using engine::PageWriter;
    QList<PageWriter::Column> columns;
    for (int c = 0; c < kColumns; ++c)
        columns.append({165 + 176.5 * c, 176.5, QStringLiteral(". Kwota")});
    engine::PageCursor k{2780, 1, 1};
    for (int r = 0; r < kRows; ++r) {
        w.text({175, k.y - 30}, 1755, 36,
               QStringLiteral("Wiersz %1: przychody, koszty i dochód z tytułu").arg(r + 1));
        w.text({175, k.y - 55}, 1755, 36, QStringLiteral("(w pełnych złotych)"), engine::Align::Right);
        k.y -= 60;
        w.line({165, k.y}, {1930, k.y});
        w.positionRow(k, columns, 70, {.typ = 3});
        for (int i = 0; i < 13; ++i)
            w.line({165 + 135.0 * i, k.y}, {165 + 135.0 * i, k.y - 5});
        w.line({165, k.y - 5}, {1930, k.y - 5});
        for (int i = 0; i < 8; ++i)
            w.text({175 + 220.0 * i, k.y - 5}, 200, 30, QStringLiteral("zł,  gr"), engine::Align::Right);
        k.y -= 6;
    }
}

// The engine at a zoom with its bitmaps set up, a page (made by `make` once the zoom is set)
// with its fields filled, scrolled to the lower left corner, and a window to show it in.
struct Fixture {
    template <class Make>
    Fixture(double zoom, Make make) {
        ensureApplication();
        engine::FORMULARZEINIT();
        engine::session().FormSkala = zoom;
        engine::STWORZBITMAPYFORMULARZY();
        page = make();
        for (int i = 1; i <= page->ilPole; ++i)
            if (engine::CPole* f = page->pole(i); f && f->typ >= 0 && f->typ < 20)
                f->tresc = QString::number(i * 1234.5, 'f', 2);
        page->X = page->Y = 0;
    }
    void paint() { page->Rysuj(engine::formBitmaps().oForm(), &window, false, true, {0, 0}, {1000, 900}, true); }

    std::unique_ptr<engine::Formularz> page;
    engine::ImageTarget window{QSize(1000, 900)};
};

std::unique_ptr<engine::Formularz> dense() {
    auto page = std::make_unique<engine::Formularz>(kFields, 2100, 2950, 800, 1123, nullptr, nullptr);
    engine::buildPage(*page, densePage);
    return page;
}

// PIT-36 page 3 (income tables, deductions, 83 fields) as the joint return shows it.
std::unique_ptr<engine::Formularz> pit36Page3() {
    return pit36::kBudowniczowie[2](nullptr, nullptr, {.wspolnie = true}, nullptr);
}

template <auto Make>
void BM_FullPaint(benchmark::State& state) {
    Fixture f(double(state.range(0)), Make);
    for (auto _ : state) {
        f.paint();
        benchmark::DoNotOptimize(f.window.image());
    }
}
BENCHMARK(BM_FullPaint<dense>)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullPaint<pit36Page3>)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RepaintOneChangedField(benchmark::State& state) {
    Fixture f(double(state.range(0)), dense);
    f.paint();
    f.page->PrzerysujPola();
    int n = 0;
    for (auto _ : state) {
        f.page->pole(100)->tresc = QString::number(++n);
        f.page->PrzerysujPola();
        benchmark::DoNotOptimize(engine::formBitmaps().oForm()->image());
    }
}
BENCHMARK(BM_RepaintOneChangedField)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
