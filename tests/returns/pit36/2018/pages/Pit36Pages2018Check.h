// The 2018 PIT-36 pages built alone on the 2018 page style, and the bindings the record of
// registerForms2018 gives each page.
#pragma once

#include "tests/support/PageLayoutCheck.h"
#include "tests/support/PdfWords.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PainterTargets.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"

#include <QPrinter>

namespace pit36test2018 {

using testsupport::Built;

inline Built build(int strona, zeznania::UstawieniaStron u = {}) {
    u.edycja = &editions::edition2018();
    return testsupport::build(
        [&](engine::PageLayout* l) { return pit36::rok2018::kBudowniczowie[strona - 1](nullptr, nullptr, u, l); });
}

// The fields the record binds to page `strona` in a set of settlement mode `nSklada`.
inline std::map<int, testsupport::Binding> rekord(int strona, int nSklada) {
    return testsupport::recordBindings([](engine::FormRegistry& r) { editions::registerForms2018(r); },
                                       QStringLiteral("PIT36"), strona, nSklada, std::nullopt, std::nullopt,
                                       editions::edition2018());
}

// The record's checks; the line through "PIT-36S" in page 1's title is the form's own.
inline void zgodnaZRekordem(Built& b, const std::map<int, testsupport::Binding>& rekord) {
    EXPECT_EQ(engine::checkLayout(b.layout, *b.page), QStringList{});
    EXPECT_EQ(testsupport::builtBindings(b), rekord);
    QStringList tekst = testsupport::textsThatDoNotFit(b);
    tekst.removeIf([](const QString& p) {
        return p.startsWith(QStringLiteral("\"PIT-36S\"")) && p.endsWith(QStringLiteral("przecięty linią"));
    });
    EXPECT_EQ(tekst.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(testsupport::fieldTextsThatDoNotFit(b).join(QLatin1Char('\n')).toStdString(), "");
}

// Page `strona` in every settlement mode, with and without the income rows' windows: its
// field count and the record's checks.
inline void expectPageMatchesRecord(int strona) {
    for (int nSklada : {1, 2, 3})
        for (bool sumatory : {false, true}) {
            SCOPED_TRACE(testing::Message() << "strona " << strona << ", składa " << nSklada << ", sumatory "
                                            << sumatory);
            Built b = build(strona, {.wspolnie = nSklada == 2, .malzonek = nSklada != 1, .dodatkoweSumatory = sumatory});
            EXPECT_EQ(b.page->ilPole, pit36::rok2018::kPolStron[strona - 1]);
            zgodnaZRekordem(b, rekord(strona, nSklada));
        }
}

// Page `strona` alone printed to the PDF `plik`, and the words read back from it; none when the
// printer cannot start.
inline QList<testsupport::Slowo> wydruk(int strona, const QString& plik) {
    Built b = build(strona);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(plik);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    {
        engine::PrinterTarget target(printer);
        if (!target.isActive()) return {};
        const QRectF area = target.printableArea();
        b.page->Rysuj(&target, &target, true, false, area.topLeft(), area.size(), true);
    }
    return testsupport::slowaPdf(plik);
}

} // namespace pit36test2018
