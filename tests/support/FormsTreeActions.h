// The forms tree's rows as a test clicks them: the actions of one form type, in tree order.
#pragma once

#include "document/FormsTree.h"
#include "forms/engine/data/FormularzZestawienie.h"

#include <functional>
#include <vector>

namespace testsupport {

inline std::vector<document::Akcja> akcjeDrzewa(const engine::FormularzZestawienie& z, int typ) {
    std::vector<document::Akcja> akcje;
    const std::function<void(const document::Wezel&)> zbierz = [&](const document::Wezel& w) {
        if (w.akcja && w.akcja->typ == typ) akcje.push_back(*w.akcja);
        for (const document::Wezel& d : w.dzieci)
            zbierz(d);
    };
    zbierz(document::strukturaDrzewa(z));
    return akcje;
}

} // namespace testsupport
