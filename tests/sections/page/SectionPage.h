// A demonstration page for one shared section: built through the page writer, then drawn
// onto a recorder with a fresh cursor, so that a test sees the fields, the builder's notes,
// where both walks ended and every text drawn.
#pragma once

#include "editions/2018/Edition2018.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PageWriter.h"
#include "forms/engine/page/RecordingTarget.h"
#include "forms/sections/page/Sections.h"
#include "tests/support/GuiEnvironment.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace sectiontest {

using Write = std::function<void(engine::PageWriter&, engine::PageCursor&)>;

struct SectionPage {
    std::unique_ptr<engine::Formularz> page;
    engine::PageLayout layout;
    engine::PageCursor built;
    engine::PageCursor drawn;
    engine::RecordingTarget target;

    // `fields` slots; the walks start at `start`.
    SectionPage(int fields, engine::PageCursor start, const Write& write) {
        engine::FORMULARZEINIT();
        engine::pageSession().oDruk = nullptr;
        page = std::make_unique<engine::Formularz>(fields, 2100, 2950, 2100, 2950, nullptr, nullptr);
        layout = engine::buildPage(*page, [&](engine::PageWriter& w) {
            engine::PageCursor k = start;
            write(w, k);
            (w.drawing() ? drawn : built) = k;
        });
        page->oPSForm = &target;
        page->X = page->Y = 0;
        page->Tlo(*page);
    }

    QStringList problems() const { return engine::checkLayout(layout, *page); }
    QStringList texts() const { return target.texts(); }
    // (position, sub-field) of each field in slot order.
    std::vector<std::pair<int, int>> bindings() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& f : layout.fields)
            out.emplace_back(f.recordPosition, f.recordSub);
        return out;
    }
};

// The text drawn with exactly `text`, or null.
inline const engine::RecordingTarget::Op* textOp(const engine::RecordingTarget& t, const QString& text) {
    for (const auto& op : t.ops)
        if (op.kind == engine::RecordingTarget::Op::Text && op.text == text) return &op;
    return nullptr;
}

inline bool hasLine(const engine::RecordingTarget& t, QPointF a, QPointF b) {
    for (const auto& op : t.ops)
        if (op.kind == engine::RecordingTarget::Op::Line && op.a == a && op.b == b) return true;
    return false;
}

inline bool hasBox(const engine::RecordingTarget& t, QPointF a, QPointF b) {
    for (const auto& op : t.ops)
        if (op.kind == engine::RecordingTarget::Op::Box && op.a == a && op.b == b) return true;
    return false;
}

// Positions first .. first + count - 1, sub-field 1 each.
inline std::vector<std::pair<int, int>> run(int first, int count) {
    std::vector<std::pair<int, int>> out;
    for (int n = first; n < first + count; ++n)
        out.emplace_back(n, 1);
    return out;
}

inline std::vector<std::pair<int, int>> operator+(std::vector<std::pair<int, int>> a,
                                                  const std::vector<std::pair<int, int>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace sectiontest
