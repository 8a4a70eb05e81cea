// A form page built alone, off screen, and set against its record: which (position, sub-field)
// each page field shows by the page's layout and by the record's declaration, and the texts its
// background draws. Also the same text-fits check over a window of widgets (the wizards, the
// e-declaration preview).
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
#include "returns/common/UstawieniaStron.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTransform>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <QRectF>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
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
    engine::registerFormTables(registry, edition);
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

// Page `strona` (from 1) of a form's page builders, on the page style of `edition` (2019 unless
// given).
inline Built buildPage(std::initializer_list<zeznania::BudowniczyStronyZeznania> strony, int strona,
                       const suite::Edition& edition = editions::edition2019()) {
    const zeznania::UstawieniaStron u{.edycja = &edition};
    return build([&](engine::PageLayout* l) { return strony.begin()[strona - 1](nullptr, nullptr, u, l); });
}

// The page `zrob` builds on the page style of `edition`, the spouse's fields open by `spouse`.
inline Built buildPage(zeznania::BudowniczyStronyZeznania zrob, const suite::Edition& edition, bool spouse) {
    const zeznania::UstawieniaStron u{.malzonek = spouse, .edycja = &edition};
    return build([&](engine::PageLayout* l) { return zrob(nullptr, nullptr, u, l); });
}

// What the builder noted about the field in slot `slot`.
inline const engine::PageLayout::Field& noted(const Built& b, int slot) {
    for (const engine::PageLayout::Field& f : b.layout.fields)
        if (f.slot == slot) return f;
    ADD_FAILURE() << "no field " << slot;
    return b.layout.fields.front();
}

// Page field -> (position, sub-field) as the built page's layout fills the fields.
inline std::map<int, Binding> builtBindings(const Built& b) {
    std::map<int, Binding> built;
    for (const engine::PageLayout::Field& f : b.layout.fields)
        built[f.slot] = {f.recordPosition, f.recordSub};
    return built;
}

// What the page's background draws, recorded rather than painted, in device units of the
// sheet at zoom 1.
inline std::vector<engine::RecordingTarget::Op> drawnOps(Built& b) {
    engine::RecordingTarget target;
    engine::pageSession().oDruk = nullptr;
    b.page->oPSForm = &target;
    b.page->X = b.page->Y = 0;
    b.page->Tlo(*b.page);
    b.page->oPSForm = nullptr;
    return target.ops;
}

inline std::vector<engine::RecordingTarget::Op> drawnTextOps(Built& b) {
    std::vector<engine::RecordingTarget::Op> texts;
    for (engine::RecordingTarget::Op& op : drawnOps(b))
        if (op.kind == engine::RecordingTarget::Op::Text) texts.push_back(std::move(op));
    return texts;
}

// What a lone drawing call draws on an empty page of a form's size, to find the same drawing
// (place, size, text) among a form page's.
inline std::vector<engine::RecordingTarget::Op> drawnAlone(const std::function<void(engine::PageWriter&)>& write) {
    Built b = build([&](engine::PageLayout* l) {
        auto page = std::make_unique<engine::Formularz>(0, 2100, 2950, 800, 1123, nullptr, nullptr);
        *l = engine::buildPage(*page, [&](engine::PageWriter& w) { write(w); });
        return page;
    });
    return drawnOps(b);
}

// The page drew what `write` draws alone: its first text (or, without one, its first box) at
// the same place, in the same font.
inline bool drewAsAlone(const std::vector<engine::RecordingTarget::Op>& ops,
                        const std::function<void(engine::PageWriter&)>& write) {
    using Op = engine::RecordingTarget::Op;
    const std::vector<Op> alone = drawnAlone(write);
    auto e = std::find_if(alone.begin(), alone.end(), [](const Op& o) { return o.kind == Op::Text; });
    if (e == alone.end()) e = std::find_if(alone.begin(), alone.end(), [](const Op& o) { return o.kind == Op::Box; });
    if (e == alone.end()) return false;
    return std::any_of(ops.begin(), ops.end(), [&](const Op& o) {
        return o.kind == e->kind && o.a == e->a && o.b == e->b && o.text == e->text &&
               o.font.height == e->font.height && o.font.width == e->font.width;
    });
}

// The page drew the last line of a paragraph where `write` draws it alone, at its height, and
// set as narrow as the paragraph's line above it: a paragraph's lines are set alike.
inline bool drewAsParagraphsLastLine(const std::vector<engine::RecordingTarget::Op>& ops,
                                     const std::function<void(engine::PageWriter&)>& write) {
    using Op = engine::RecordingTarget::Op;
    const std::vector<Op> alone = drawnAlone(write);
    const auto e = std::find_if(alone.begin(), alone.end(), [](const Op& o) { return o.kind == Op::Text; });
    if (e == alone.end()) return false;
    const auto o = std::find_if(ops.begin(), ops.end(), [&](const Op& x) {
        return x.kind == Op::Text && x.a == e->a && x.text == e->text && x.font.height == e->font.height;
    });
    if (o == ops.end()) return false;
    const Op* nad = nullptr;
    for (const Op& x : ops)
        if (x.kind == Op::Text && x.a.x() == o->a.x() && x.a.y() > o->a.y() && (!nad || x.a.y() < nad->a.y()))
            nad = &x;
    return nad && nad->font.height == o->font.height && nad->font.width == o->font.width;
}

// The ink of a drawn text (y upwards): its advance from the start point without the blanks
// at its ends, and from the baseline up to the height of capitals, measured with the page font
// as every target measures it.
inline QRectF textInk(const engine::RecordingTarget::Op& op) {
    static const QFontMetricsF metrics(engine::referenceFont());
    const QString& t = op.text;
    qsizetype lead = 0, end = t.size();
    while (lead < end && t[lead].isSpace())
        ++lead;
    while (end > lead && t[end - 1].isSpace())
        --end;
    const double left = engine::measureWith(op.font, t.left(lead)).width();
    const double right = engine::measureWith(op.font, t.left(end)).width();
    const double height = metrics.capHeight() * engine::referenceScaleY(op.font);
    return QRectF(op.a.x() + left, op.a.y(), right - left, height);
}

namespace detail {

// The outline of a drawn text's glyphs where it stands on the sheet (y upwards), set in the
// page font as every target sets it: accents, descenders and all.
inline QPainterPath glyphs(const engine::RecordingTarget::Op& op) {
    QPainterPath p;
    p.addText(QPointF(0, 0), engine::referenceFont(), op.text);
    QTransform t;
    t.translate(op.a.x(), op.a.y());
    t.scale(engine::referenceScaleX(op.font), -engine::referenceScaleY(op.font));
    return t.map(p);
}

// What the eye reads of a drawn text: from its baseline up to the height of its small letters
// (of its capitals when it has none), across its ink. Accents, ascenders and descenders may
// reach into a neighbour's margin, as a form's tight lines have them; nothing may reach into
// this.
inline QRectF body(const engine::RecordingTarget::Op& op, const QRectF& ink) {
    static const QFontMetricsF metrics(engine::referenceFont());
    const bool male = std::any_of(op.text.begin(), op.text.end(), [](QChar c) { return c.isLower(); });
    const double wysokosc = (male ? metrics.xHeight() : metrics.capHeight()) * engine::referenceScaleY(op.font);
    return QRectF(QPointF(ink.left(), op.a.y()), QPointF(ink.right(), op.a.y() + wysokosc));
}

} // namespace detail

// Every text among the drawn `ops` that cannot be read whole: text that leaves `sheet` or the
// smallest box drawn around its start, that a rule crosses, whose letters another text's glyphs
// reach into, that a rule beside it touches, that a field's ground (`pola`, as the screen paints
// a field) or a shade drawn after it covers, that runs into the next text on its line, or a
// paragraph line set wider or narrower than the lines above and below it; each named by `name`.
// `sx`, `sy`: drawing units per page unit (a tenth of a millimetre on paper). Accents, ascenders
// and descenders may reach into a neighbour's margin, as a form's tight lines have them. Empty
// when all text fits.
inline QStringList textsThatDoNotFit(const std::vector<engine::RecordingTarget::Op>& ops, const QRectF& sheet,
                                     const std::function<QString(const engine::RecordingTarget::Op&)>& name,
                                     double sx = 1, double sy = 1,
                                     const std::vector<std::pair<int, QRectF>>& pola = {}) {
    using Op = engine::RecordingTarget::Op;
    constexpr double kMargin = 0.5;
    // In page units: how far another text's glyphs may reach into a text's letters, how much of
    // them a field's ground or a shade may hide (a strip of a screen pixel at zoom 1 shows), and
    // how near a rule may stand beside a letter (nearer, it reads as touching).
    constexpr double kSiegniecie = 1.5, kZakrycie = 3, kLuz = 2.5;
    const auto inside = [](const QRectF& inner, const QRectF& outer) {
        return inner.left() >= outer.left() - kMargin && inner.right() <= outer.right() + kMargin &&
               inner.top() >= outer.top() - kMargin && inner.bottom() <= outer.bottom() + kMargin;
    };
    // Whether `a` covers at least `w` by `h` (page units) of `b`.
    const auto zakrywa = [&](const QRectF& a, const QRectF& b, double w, double h) {
        const QRectF c = a.intersected(b);
        return !c.isEmpty() && c.width() >= w * sx && c.height() >= h * sy;
    };
    struct Tekst {
        std::size_t kolejnosc; // among the drawing's operations
        const Op* op;
        QPainterPath ksztalt;
        QRectF ink, trzon;
    };
    std::vector<Tekst> texts;
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (ops[i].kind == Op::Text && !ops[i].text.trimmed().isEmpty()) {
            QPainterPath g = detail::glyphs(ops[i]);
            const QRectF ink = g.boundingRect();
            texts.push_back({i, &ops[i], std::move(g), ink, detail::body(ops[i], ink)});
        }
    // Rules and the edges of boxes, each as the strip of its stroke, a page unit wide as printed;
    // a shade drawn later over the whole of one hides it.
    std::vector<QRectF> linie;
    std::size_t kolejnosc = 0;
    const auto edge = [&](QPointF a, QPointF b) {
        const QRectF r = QRectF(a, b).normalized();
        for (std::size_t k = kolejnosc + 1; k < ops.size(); ++k) {
            const QRectF f = QRectF(ops[k].a, ops[k].b).normalized();
            if (ops[k].kind == Op::Box && ops[k].mode == engine::BoxMode::Filled && f.left() <= r.left() + kMargin &&
                f.right() >= r.right() - kMargin && f.top() <= r.top() + kMargin && f.bottom() >= r.bottom() - kMargin)
                return;
        }
        linie.push_back(r.adjusted(-sx / 2, -sy / 2, sx / 2, sy / 2));
    };
    for (; kolejnosc < ops.size(); ++kolejnosc) {
        const Op& op = ops[kolejnosc];
        if (op.kind == Op::Line) edge(op.a, op.b);
        if (op.kind == Op::Box && op.mode == engine::BoxMode::Outline) {
            const QRectF r = QRectF(op.a, op.b).normalized();
            edge(r.topLeft(), r.topRight());
            edge(r.bottomLeft(), r.bottomRight());
            edge(r.topLeft(), r.bottomLeft());
            edge(r.topRight(), r.bottomRight());
        }
    }
    // How deep the glyphs of `a` reach into the letters of `b`.
    const auto siega = [&](const Tekst& a, const Tekst& b) {
        if (!a.ink.intersects(b.trzon)) return false;
        QPainterPath trzon;
        trzon.addRect(b.trzon);
        const QRectF c = a.ksztalt.intersected(trzon).boundingRect();
        return c.width() >= kSiegniecie * sx && c.height() >= kSiegniecie * sy;
    };

    QStringList problems;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Tekst& t = texts[i];
        const Op& op = *t.op;
        if (!inside(t.ink, sheet)) problems << name(op) + QStringLiteral(" poza arkuszem");
        const QPointF start(t.trzon.left() + 1, t.trzon.center().y());
        std::optional<QRectF> ramka;
        for (const Op& o : ops) {
            if (o.kind != Op::Box) continue;
            const QRectF r = QRectF(o.a, o.b).normalized();
            if (r.contains(start) && (!ramka || r.width() * r.height() < ramka->width() * ramka->height())) ramka = r;
        }
        if (ramka && !inside(t.trzon, *ramka)) problems << name(op) + QStringLiteral(" wychodzi poza ramkę");
        for (const QRectF& l : linie) {
            const QRectF c = l.intersected(t.trzon);
            if (!c.isEmpty() && c.width() > kMargin && c.height() > kMargin) {
                problems << name(op) + QStringLiteral(" przecięty linią");
                break;
            }
            // A rule beside the letters, nearer than a quarter of a millimetre to their ink.
            const bool obok = l.width() < l.height() && l.top() < t.trzon.bottom() && l.bottom() > t.trzon.top();
            if (obok && l.intersects(t.ink.adjusted(-kLuz * sx, 0, kLuz * sx, 0)) &&
                t.ksztalt.intersects(l.adjusted(-kLuz * sx, 0, kLuz * sx, 0))) {
                problems << name(op) + QStringLiteral(" dotyka linii");
                break;
            }
        }
        for (const auto& [n, r] : pola)
            if (zakrywa(r, t.trzon, kZakrycie, kZakrycie)) problems << name(op) + QStringLiteral(" zakryty polem %1").arg(n);
        for (std::size_t k = t.kolejnosc + 1; k < ops.size(); ++k) {
            const Op& o = ops[k];
            if (o.kind == Op::Box && o.mode == engine::BoxMode::Filled &&
                zakrywa(QRectF(o.a, o.b).normalized(), t.trzon, kZakrycie, kZakrycie)) {
                problems << name(op) + QStringLiteral(" zakryty tłem");
                break;
            }
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Tekst& u = texts[j];
            if (!u.ink.intersects(t.ink.adjusted(-t.ink.height(), 0, t.ink.height(), 0))) continue;
            if (zakrywa(t.trzon, u.trzon, kSiegniecie, kSiegniecie) || siega(u, t) || siega(t, u)) {
                problems << name(op) + QStringLiteral(" zachodzi na ") + name(*u.op);
                continue;
            }
            // Two texts on one line with less than half a blank between them, and no rule, read as
            // one word.
            const double nizszy = std::min(t.trzon.height(), u.trzon.height());
            if (t.trzon.top() >= u.trzon.bottom() || u.trzon.top() >= t.trzon.bottom()) continue;
            if (std::min(t.trzon.bottom(), u.trzon.bottom()) - std::max(t.trzon.top(), u.trzon.top()) < nizszy / 2) continue;
            // Punctuation set against a word ("PIT-28/PIT-28S*") belongs to it.
            const auto slowo = [](const QString& s) {
                return std::count_if(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber(); }) > 0;
            };
            if (!slowo(t.op->text) || !slowo(u.op->text)) continue;
            const Tekst& lewy = t.ink.left() <= u.ink.left() ? t : u;
            const Tekst& prawy = &lewy == &t ? u : t;
            // A bracket opening against a word reads apart from it, as a form code and its
            // variant print: "PIT-37(25)".
            if (prawy.op->text.trimmed().startsWith(QLatin1Char('('))) continue;
            const double odstep = prawy.ink.left() - lewy.ink.right();
            const double spacjaLewego = engine::measureWith(lewy.op->font, QStringLiteral(" ")).width();
            const double spacjaPrawego = engine::measureWith(prawy.op->font, QStringLiteral(" ")).width();
            // A heading keeps a blank of its own before the smaller text that follows it.
            const bool naglowek = lewy.op->font.height > 1.1 * prawy.op->font.height;
            if (odstep >= (naglowek ? spacjaLewego : std::max(spacjaLewego, spacjaPrawego) / 2)) continue;
            const QRectF miedzy(QPointF(lewy.ink.right(), std::max(t.trzon.top(), u.trzon.top())),
                                QPointF(std::max(prawy.ink.left(), lewy.ink.right()), std::min(t.trzon.bottom(), u.trzon.bottom())));
            const bool rozdzielone = std::any_of(linie.begin(), linie.end(), [&](const QRectF& l) {
                return l.width() < l.height() && l.left() >= miedzy.left() - sx && l.right() <= miedzy.right() + sx &&
                       l.top() <= miedzy.bottom() && l.bottom() >= miedzy.top();
            });
            if (!rozdzielone) problems << name(*lewy.op) + QStringLiteral(" zlewa się z ") + name(*prawy.op);
        }
    }
    // A footnote's lines (right of its marker "3)", each under the last by at most its height)
    // are set alike: one narrowed to its own width, or not at all, stands out.
    static const QRegularExpression znacznik(QStringLiteral("^\\d+\\)$"));
    const auto jestZnacznik = [&](const Tekst& t) { return znacznik.match(t.op->text.trimmed()).hasMatch(); };
    // A line a marker of its own stands beside starts the next footnote.
    const auto zaczynaPrzypis = [&](const Tekst& wiersz) {
        return std::any_of(texts.begin(), texts.end(), [&](const Tekst& m) {
            return jestZnacznik(m) && std::abs(m.op->a.y() - wiersz.op->a.y()) <= kMargin && m.op->a.x() < wiersz.op->a.x();
        });
    };
    for (const Tekst& m : texts) {
        if (!jestZnacznik(m)) continue;
        const Tekst* wiersz = nullptr;
        for (const Tekst& t : texts)
            if (std::abs(t.op->a.y() - m.op->a.y()) <= kMargin && t.op->a.x() > m.op->a.x() &&
                (!wiersz || t.op->a.x() < wiersz->op->a.x()))
                wiersz = &t;
        while (wiersz) {
            const Tekst* nastepny = nullptr;
            for (const Tekst& t : texts) {
                const double krok = wiersz->op->a.y() - t.op->a.y();
                if (std::abs(t.op->a.x() - wiersz->op->a.x()) <= kMargin && krok > 0 && krok <= wiersz->op->font.height &&
                    (!nastepny || t.op->a.y() > nastepny->op->a.y()))
                    nastepny = &t;
            }
            if (nastepny && zaczynaPrzypis(*nastepny)) break;
            if (nastepny && (nastepny->op->font.height != wiersz->op->font.height ||
                             std::abs(nastepny->op->font.width - wiersz->op->font.width) > 1))
                problems << name(*nastepny->op) + QStringLiteral(" pismem innym niż wiersz nad nim");
            wiersz = nastepny;
        }
    }
    return problems;
}

// What a page's (or a window's) background draws, in device units of its zoom, y upwards.
inline std::vector<engine::RecordingTarget::Op> backgroundOps(engine::Formularz& f) {
    engine::RecordingTarget target;
    engine::DrawTarget* przed = f.oPSForm;
    const double x = f.X, y = f.Y;
    f.oPSForm = &target;
    f.X = f.Y = 0;
    f.Tlo(f);
    f.oPSForm = przed;
    f.X = x;
    f.Y = y;
    return target.ops;
}

// The same over what a page draws, as it prints (at a printer's resolution, where narrowing a
// text is fine-grained and so leaves it widest), on the part of the sheet that lands on paper.
inline QStringList textsThatDoNotFit(engine::Formularz& page) {
    using Op = engine::RecordingTarget::Op;
    constexpr double kDruk = 8;
    const double wX = page.wX, wY = page.wY;
    page.wX *= kDruk;
    page.wY *= kDruk;
    engine::pageSession().oDruk = nullptr;
    const std::vector<Op> ops = backgroundOps(page);
    page.wX = wX;
    page.wY = wY;
    const double sx = kDruk * wX / page.pX, sy = kDruk * wY / page.pY;
    // The part of a page that lands on paper: the paper form's outer margins are not printed.
    const QRectF printed(QPointF(142.3, 178.8), QPointF(1953.4, 2816));
    const QRectF sheet(printed.x() * sx, printed.y() * sy, printed.width() * sx, printed.height() * sy);
    // The ground the screen paints under a field's value.
    std::vector<std::pair<int, QRectF>> pola;
    const auto naArkuszu = [&](QPointF pos, QSizeF size) {
        return QRectF(pos.x() * sx, pos.y() * sy, size.width() * sx, size.height() * sy);
    };
    for (int n = 1; n <= page.ilPole; ++n) {
        const engine::CPole* f = page.pole(n);
        if (!f) continue;
        if (f->typ >= -1 && f->typ < 20) pola.emplace_back(n, naArkuszu(f->pos, f->size));
        if (f->typ == 23) pola.emplace_back(n, naArkuszu(f->_pos, f->_size));
    }
    // Named by its start in page units.
    return textsThatDoNotFit(
        ops, sheet,
        [&](const Op& t) {
            return QStringLiteral("\"%1\" (%2, %3)").arg(t.text).arg(t.a.x() / sx, 0, 'f', 0).arg(t.a.y() / sy, 0, 'f', 0);
        },
        sx, sy, pola);
}

inline QStringList textsThatDoNotFit(Built& b) {
    return textsThatDoNotFit(*b.page);
}

// Every field whose own drawing (a strike-out caption, say) runs out of the field sideways,
// drawn as printed like `textsThatDoNotFit`; named by slot and text.
inline QStringList fieldTextsThatDoNotFit(Built& b) {
    using Op = engine::RecordingTarget::Op;
    constexpr double kMargin = 0.5, kDruk = 8;
    const double wX = b.page->wX, wY = b.page->wY;
    b.page->wX *= kDruk;
    b.page->wY *= kDruk;
    const double sx = b.page->wX / b.page->pX;
    engine::pageSession().oDruk = nullptr;
    b.page->X = b.page->Y = 0;
    QStringList problems;
    for (int n = 1; n <= b.page->ilPole; ++n) {
        const engine::CPole* f = b.page->pole(n);
        if (!f) continue;
        engine::RecordingTarget target;
        b.page->oPSForm = &target;
        b.page->RysujPoleEx(n, false, false);
        const double left = std::min(f->pos.x(), f->_pos.x()) * sx;
        const double right = std::max(f->pos.x() + f->size.width(),
                                      f->_pos.x() + f->_size.width()) * sx;
        for (const Op& op : target.ops) {
            if (op.kind != Op::Text || op.text.trimmed().isEmpty()) continue;
            const QRectF ink = textInk(op);
            if (ink.left() < left - kMargin || ink.right() > right + kMargin)
                problems << QStringLiteral("pole %1: \"%2\"").arg(n).arg(op.text);
        }
    }
    b.page->oPSForm = nullptr;
    b.page->wX = wX;
    b.page->wY = wY;
    return problems;
}

inline QStringList drawnTexts(Built& b) {
    QStringList out;
    for (const engine::RecordingTarget::Op& op : drawnTextOps(b))
        out << op.text;
    return out;
}

// The texts the background of a page open in the form window draws.
inline QStringList drawnTexts(engine::Formularz& page) {
    engine::RecordingTarget target;
    engine::DrawTarget* before = page.oPSForm;
    page.oPSForm = &target;
    page.Tlo(page);
    page.oPSForm = before;
    QStringList out;
    for (const engine::RecordingTarget::Op& op : target.ops)
        if (op.kind == engine::RecordingTarget::Op::Text) out << op.text;
    return out;
}

// The font height the first drawn text `text` is written in; 0, a failure added, when none is.
inline double drawnTextHeight(Built& b, const QString& text) {
    for (const engine::RecordingTarget::Op& op : drawnTextOps(b))
        if (op.text == text) return op.font.height;
    ADD_FAILURE() << "not drawn: " << text.toStdString();
    return 0;
}

// Whether a box is drawn with its lower left corner at page point (x, y).
inline bool drawsBoxAt(Built& b, double x, double y) {
    for (const engine::RecordingTarget::Op& op : drawnOps(b))
        if (op.kind == engine::RecordingTarget::Op::Box && op.a.x() == x * b.page->wX / 2100 &&
            op.a.y() == y * b.page->wY / 2950)
            return true;
    return false;
}

// A built page against the bindings its record declares: every slot filled once, each field
// inside the box drawn for it, the same (position, sub-field) per field, and all text fitting
// the sheet and its boxes.
inline void expectMatchesRecord(Built& b, const std::map<int, Binding>& record) {
    EXPECT_EQ(engine::checkLayout(b.layout, *b.page), QStringList{});
    EXPECT_EQ(builtBindings(b), record);
    EXPECT_EQ(textsThatDoNotFit(b).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(fieldTextsThatDoNotFit(b).join(QLatin1Char('\n')).toStdString(), "");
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

// A one-person return's page, built by `zrob` (a page builder taking the page settings and the
// notes), in every settlement mode: `pola` fields, matching the record of `forma`, which
// `rejestruj` declares.
template <class Zrob>
void expectPageMatchesRecordInEveryMode(Zrob zrob, void (*rejestruj)(engine::FormRegistry&),
                                        const QString& forma, int strona, int pola) {
    for (int nSklada : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "strona " << strona << ", składa " << nSklada);
        Built b = build([&](engine::PageLayout* l) { return zrob(nullptr, nullptr, {}, l); });
        EXPECT_EQ(b.page->ilPole, pola);
        expectMatchesRecord(b, recordBindings(rejestruj, forma, strona, nSklada));
    }
}

// The page's captions number the positions `pierwszy` to `ostatni`, without gaps and none of
// the next page's.
inline void expectCaptionsNumber(Built& b, int pierwszy, int ostatni) {
    const QStringList t = drawnTexts(b);
    const auto zaczynaSie = [&](int n) {
        const QString numer = QString::number(n) + QLatin1Char('.');
        return std::any_of(t.begin(), t.end(), [&](const QString& s) { return s.startsWith(numer); });
    };
    for (int n = pierwszy; n <= ostatni; ++n)
        EXPECT_TRUE(zaczynaSie(n)) << n;
    EXPECT_FALSE(zaczynaSie(ostatni + 1));
}

// Whether the page's walk noted a box (an outline, a shade or a position box) of exactly `r`.
inline bool notesBox(const Built& b, const QRectF& r) {
    return std::any_of(b.layout.boxes.begin(), b.layout.boxes.end(),
                       [&](const QRectF& x) { return x.normalized() == r.normalized(); });
}

// How often each position number stands in front of a drawn caption ("12." alone or "12. Ulica");
// the answers "1. tak" and "2. nie" are not captions.
inline std::map<int, int> captionNumberCounts(Built& b) {
    std::map<int, int> out;
    for (const QString& t : drawnTexts(b)) {
        if (t == QStringLiteral("1. tak") || t == QStringLiteral("2. nie")) continue;
        qsizetype cyfr = 0;
        while (cyfr < t.size() && t[cyfr].isDigit())
            ++cyfr;
        if (cyfr == 0 || cyfr >= t.size() || t[cyfr] != u'.') continue;
        if (cyfr + 1 < t.size() && t[cyfr + 1] != u' ') continue;
        ++out[t.left(cyfr).toInt()];
    }
    return out;
}

// The page draws each of `drawn` whole as one text, none of `absent`, and a text that starts
// with `start` when given (a banner line that ends in an address, say).
inline void expectDrawnTexts(Built& b, const std::vector<const char*>& drawn, const std::vector<const char*>& absent,
                             const QString& start = {}) {
    const QStringList t = drawnTexts(b);
    for (const char* s : drawn)
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    for (const char* s : absent)
        EXPECT_FALSE(t.contains(QString::fromUtf8(s))) << s;
    if (!start.isEmpty()) {
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const QString& s) { return s.startsWith(start); })) << start.toStdString();
    }
}

// Every text of a window that the user cannot read whole: a label, button or field cut by its
// own box, a widget cut by the window or a box around it (a scrolled area may be taller than
// its view, never wider), two texts overprinting each other, and a list cell narrower than its
// text unless its tooltip holds the text. A window not shown yet is shown (off screen), which
// lays it out; empty when all fits.
inline QStringList widgetTextsThatDoNotFit(QWidget& okno) {
    // Line edits and buttons keep a few pixels of frame and margin around their text.
    constexpr int kRamka = 8;
    if (!okno.isVisible()) okno.show();
    QStringList problems;
    const auto name = [](const QWidget* w, const QString& t) {
        return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), t);
    };
    const auto textOf = [](const QWidget* w) -> std::optional<QString> {
        if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
        // A field scrolls its text while the user types into it; one that shows a value, typed
        // before or not, must hold it.
        if (const auto* e = qobject_cast<const QLineEdit*>(w); e && !e->hasFocus())
            return e->text();
        return std::nullopt;
    };
    struct Tekst {
        QWidget* w;
        QRect gdzie; // in the window
        QString tekst;
    };
    std::vector<Tekst> texts;
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&okno)) continue;
        // Cut by a box around it; past a scrolled area's contents only sideways.
        QRect r = w->geometry();
        bool tylkoWszerz = false;
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            const QRect box = p->rect();
            const bool cut = r.left() < box.left() || r.right() > box.right() ||
                             (!tylkoWszerz && (r.top() < box.top() || r.bottom() > box.bottom()));
            if (cut && textOf(w) && !textOf(w)->isEmpty()) {
                problems << name(w, *textOf(w)) + QStringLiteral(" wychodzi poza ") +
                                QLatin1String(p->metaObject()->className());
                break;
            }
            if (p == &okno) break;
            const QWidget* widok = p->parentWidget();
            const auto* obszar = widok ? qobject_cast<const QScrollArea*>(widok->parentWidget()) : nullptr;
            if (obszar && obszar->widget() == p) tylkoWszerz = true;
            r.translate(p->pos());
        }
        // Cut by its own box.
        const std::optional<QString> t = textOf(w);
        if (t && !t->isEmpty()) {
            const QFontMetrics fm = w->fontMetrics();
            int potrzeba = fm.horizontalAdvance(*t), ma = w->width();
            if (const auto* l = qobject_cast<const QLabel*>(w)) {
                const QRect c = l->contentsRect();
                ma = c.width();
                if (l->wordWrap()) potrzeba = 0;
                const int wysokosc = l->wordWrap() ? l->heightForWidth(c.width()) : fm.height();
                if (wysokosc > c.height())
                    problems << name(w, *t) + QStringLiteral(" ucięty z góry lub z dołu (%1 > %2)").arg(wysokosc).arg(c.height());
            } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
                potrzeba = b->sizeHint().width();
            } else {
                potrzeba += kRamka;
            }
            if (potrzeba > ma) problems << name(w, *t) + QStringLiteral(" ucięty (%1 > %2)").arg(potrzeba).arg(ma);
            // Where the text stands in the window: a label's as aligned in its box, else the box.
            QRect gdzie = w->rect();
            if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap())
                gdzie = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                            QSize(std::min(potrzeba, ma), fm.height()), l->contentsRect());
            // Only what shows: a scrolled area's view clips the rows scrolled out of it.
            QRect widac(w->mapTo(&okno, gdzie.topLeft()), gdzie.size());
            for (QWidget* p = w->parentWidget(); p && p != &okno; p = p->parentWidget())
                widac &= QRect(p->mapTo(&okno, QPoint(0, 0)), p->size());
            if (!widac.isEmpty()) texts.push_back({w, widac, *t});
        }
        // List cells.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            QAbstractItemModel& m = *v->model();
            const auto* tabela = qobject_cast<const QTableView*>(v);
            const QFontMetrics fm = v->fontMetrics();
            for (int row = 0; row < m.rowCount(); ++row)
                for (int col = 0; col < m.columnCount(); ++col) {
                    const QModelIndex i = m.index(row, col);
                    const QString tekst = i.data(Qt::DisplayRole).toString();
                    const int szer = tabela ? tabela->columnWidth(col) : v->viewport()->width();
                    if (tekst.isEmpty() || fm.horizontalAdvance(tekst) + kRamka <= szer) continue;
                    if (i.data(Qt::ToolTipRole).toString() == tekst) continue;
                    problems << QStringLiteral("komórka \"%1\" ucięta (%2 > %3)")
                                    .arg(tekst)
                                    .arg(fm.horizontalAdvance(tekst) + kRamka)
                                    .arg(szer);
                }
            if (tabela && m.columnCount() > 0 &&
                tabela->columnViewportPosition(m.columnCount() - 1) + tabela->columnWidth(m.columnCount() - 1) >
                    v->viewport()->width())
                problems << QStringLiteral("kolumny wychodzą poza listę");
        }
    }
    // Two texts over each other (a field holding another widget's text is not).
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const Tekst& x = texts[a];
            const Tekst& y = texts[b];
            if (x.w->isAncestorOf(y.w) || y.w->isAncestorOf(x.w)) continue;
            if (x.gdzie.intersects(y.gdzie))
                problems << name(x.w, x.tekst) + QStringLiteral(" zachodzi na ") + name(y.w, y.tekst);
        }
    return problems;
}

} // namespace testsupport
