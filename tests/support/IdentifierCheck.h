// The print check of a main return's identifiers as the form window runs it: the taxpayer's NIP
// and PESEL and the spouse's NIP typed into page 1 of the shown return, then the window's check.
#pragma once

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace testsupport {

struct IdentifierCase {
    int mode; // settlement mode of the set
    const char* nip;
    const char* pesel;
    const char* spouseNip;
    QList<QString> missing; // what the check names, in order
};

inline std::vector<IdentifierCase> identifierCases() {
    return {{1, "", "", "", {QStringLiteral("w poz.1")}},
            {1, "", "85010112345", "", {}},                   // PESEL alone will do
            {1, "  ", "", "", {QStringLiteral("w poz.1")}},   // blanks are empty
            {3, "5260001246", "", "", {}},                    // the spouse is not looked at
            {2, "", "", "", {QStringLiteral("w poz.1"), QStringLiteral("w poz.2")}},
            {2, "5260001246", "", "7680002466", {}}};
}

// Types the case's identifiers and runs the check: the list's head (the form's name) and the
// entries it names, each of which must be marked as failing.
inline std::pair<QString, QList<QString>> checkIdentifiers(const IdentifierCase& c) {
    engine::Formularz& page1 = *engine::session().F[0];
    page1.pole(2)->tresc = QString::fromUtf8(c.nip);
    page1.pole(3)->tresc = QString::fromUtf8(c.pesel);
    page1.pole(5)->tresc = QString::fromUtf8(c.spouseNip);
    auto& lista = engine::FormularzPoprawny();
    lista.assign(1, {QString(), true});
    engine::oknoFormularza().SprawdzFormularz();
    if (lista.empty()) return {};
    QList<QString> missing;
    for (std::size_t i = 1; i < lista.size(); ++i) {
        EXPECT_FALSE(lista[i].second) << lista[i].first.toStdString();
        missing << lista[i].first;
    }
    return {lista[0].first, missing};
}

} // namespace testsupport
