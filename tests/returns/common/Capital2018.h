// The 2018 capital returns' e-declarations as the 2018 program ships them, PIT/ZG and ORD-ZU
// annexes included: one person's return of form `kod` (its set flag and ORD-ZU flag given),
// built and validated offline against the schema written for the tests in the data folder's 2018/.
#pragma once

#include "tests/edeclaration/EDeclarationFixture.h"

#include "returns/common/edeclaration/EDeklaracjaKapitalowa.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"

namespace edecltest {

struct Capital2018Env : testsupport::ScriptedEnv {
    Capital2018Env() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
};

// The annexes the written document carries, each as its element's qualified name, in order.
inline QStringList annexElements(const edeclaration::EDeklaracja& e) {
    QStringList out;
    for (const suite::xml::Element& a : e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).children())
        out << a.name();
    return out;
}

template <engine::Osoby<bool> engine::FormularzZestawienie::*zlozony,
          engine::Osoby<bool> engine::FormularzZestawienie::*ordzu>
struct Capital2018 : ::testing::Test {
    Capital2018(const char* kod, const edeclaration::OpisEDeklaracjiKapitalowej& opis, const char* schemat)
        : kod_(QString::fromLatin1(kod)), opis_(opis), schemat_(QString::fromLatin1(schemat)) {}

    Capital2018Env env;
    std::unique_ptr<engine::FormularzZestawienie> z = env.set();

    // The taxpayer's return with PIT/ZG copies named for the returns in `owners` (in copy order)
    // and an ORD-ZU when asked for.
    void compose(const QStringList& owners = {}, bool zOrdZu = false) {
        z->nSklada = 1;
        fillTaxpayer(*z);
        ((*z).*zlozony)[1] = true;
        ((*z).*ordzu)[1] = zOrdZu;
        z->nPitZG[1] = int(owners.size());
        z->StworzFormularze();
        for (int k = 1; k <= owners.size(); ++k)
            z->ZnajdzFormularz(1, QStringLiteral("PITZG"), k)->cInfo = owners[k - 1];
        set({{4, "2018"}, {5, "Urząd Skarbowy w Bolesławcu"}, {6, "1"}});
    }
    engine::FormularzDane& ret() { return *z->ZnajdzFormularz(1, kod_); }
    engine::FormularzDane* ordZu() { return z->ZnajdzFormularz(1, QStringLiteral("ORDZU"), std::nullopt, kod_); }
    void set(const std::vector<std::pair<int, const char*>>& values) {
        for (const auto& [n, v] : values)
            ret().T(n, QString::fromUtf8(v));
    }
    edeclaration::EDeklaracjaKapitalowa& build() {
        z->StworzEDeklaracje(&ret());
        auto* e = dynamic_cast<edeclaration::EDeklaracjaKapitalowa*>(z->ZnajdzEDeklaracje(&ret()));
        EXPECT_NE(e, nullptr);
        if (e) {
            EXPECT_EQ(&e->opis(), &opis_);
        }
        return *e;
    }
    // The document against the tests' schema of the form, offline.
    void expectValid(edeclaration::EDeklaracjaKapitalowa& e) {
        ASSERT_TRUE(e.oXMLDocument);
        suite::xml::resetRefusedUrls();
        suite::xml::useCatalog(edeclaration::KatalogSchematow() + QStringLiteral("/catalog.xml"));
        QStringList errors;
        EXPECT_TRUE(e.oXMLDocument->validate(dataPath(QStringLiteral("2018/") + schemat_), &errors))
            << errors.join(u'\n').toStdString();
        EXPECT_TRUE(suite::xml::refusedUrls().isEmpty()) << "nothing may come from the network";
    }

  private:
    QString kod_;
    const edeclaration::OpisEDeklaracjiKapitalowej& opis_;
    QString schemat_;
};

} // namespace edecltest
