// A form page built alone, off screen, and set against its record: which (position, sub-field)
// each page field shows by the page's layout and by the record's declaration, and the texts its
// background draws.
#pragma once

#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PageWriter.h"
#include "forms/engine/page/RecordingTarget.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace testsupport {

using Binding = std::pair<int, int>; // (position, sub-field)

// Page field -> (position, sub-field) as the record of `forma`, registered by `rejestruj`,
// declares the fields of page `strona` in a set of `edition`; a field that shows several
// sub-fields is named by its first.
inline std::map<int, Binding> recordBindings(void (*rejestruj)(engine::FormRegistry&), const QString& forma,
                                             int strona, int nSklada,
                                             std::optional<int> nZalacznikNr = std::nullopt,
                                             std::optional<QString> cZalacznikDo = std::nullopt,
                                             const suite::Edition& edition = editions::edition2019()) {
    engine::FormRegistry registry;
    engine::registerFormTables(registry);
    rejestruj(registry);
    engine::FormularzZestawienie set(edition, registry);
    set.nSklada = nSklada;
    engine::FormularzDane fd(&set, 1, forma, nZalacznikNr, std::move(cZalacznikDo));
    std::map<int, Binding> out;
    for (int p = 1; p <= fd.LiczbaPol(); ++p)
        for (int s = 1; s <= int(fd.aPole[p - 1].size()); ++s) {
            const engine::FormularzDanePole& e = fd.aPole[p - 1][s - 1];
            if (e.nSumator == 0 && e.nStrona == strona) out.emplace(e.nPole, Binding{p, s});
        }
    return out;
}

struct Built {
    std::unique_ptr<engine::Formularz> page;
    engine::PageLayout layout;
};

// A page from its builder, the form engine reset first so that no earlier page is about.
template <class Zrob>
Built build(Zrob zrob) {
    engine::FORMULARZEINIT();
    Built b;
    b.page = zrob(&b.layout);
    return b;
}

// Page field -> (position, sub-field) as the built page's layout fills the fields.
inline std::map<int, Binding> builtBindings(const Built& b) {
    std::map<int, Binding> built;
    for (const engine::PageLayout::Field& f : b.layout.fields)
        built[f.slot] = {f.recordPosition, f.recordSub};
    return built;
}

// What the page's background draws, recorded rather than painted.
inline std::vector<engine::RecordingTarget::Op> drawnTextOps(Built& b) {
    engine::RecordingTarget target;
    engine::pageSession().oDruk = nullptr;
    b.page->oPSForm = &target;
    b.page->X = b.page->Y = 0;
    b.page->Tlo(*b.page);
    return target.of(engine::RecordingTarget::Op::Text);
}

inline QStringList drawnTexts(Built& b) {
    QStringList out;
    for (const engine::RecordingTarget::Op& op : drawnTextOps(b))
        out << op.text;
    return out;
}

// How often text `lewy` stands on one line with text `prawy` to its right: the heads of the
// taxpayer's and spouse's amount columns, and their units.
inline int sideBySide(const std::vector<engine::RecordingTarget::Op>& ops, const QString& lewy,
                      const QString& prawy) {
    int n = 0;
    for (const auto& l : ops)
        for (const auto& r : ops)
            if (l.text == lewy && r.text == prawy && std::abs(l.a.y() - r.a.y()) < 0.5 && l.a.x() < r.a.x()) ++n;
    return n;
}

// The page draws the heads of the two amount columns side by side `glowki` times and their
// units `jednostki` times.
inline void expectColumnHeads(Built& b, int glowki, int jednostki) {
    const auto ops = drawnTextOps(b);
    EXPECT_EQ(sideBySide(ops, QStringLiteral("podatnik"), QStringLiteral("małżonek")), glowki);
    EXPECT_EQ(sideBySide(ops, QStringLiteral("zł,  gr"), QStringLiteral("zł,  gr")), jednostki);
}

// Who may type a field of a main return's page and which totals window it opens, by the
// settlement and the additional-totals switch.
struct FieldCase {
    int strona, pole;
    bool wspolnie, sumatory;
    bool editable;
    int sumator;
};

inline void expectField(const Built& b, const FieldCase& c) {
    const engine::CPole* f = b.page->pole(c.pole);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->editable, c.editable);
    EXPECT_EQ(f->sumator, c.sumator);
}

} // namespace testsupport
