/*
 * Checks that KreatorF's refresh asks the form engine about the set, its form data and the form
 * window, and stops at the first one missing. Each case installs a recording StanFormularzy, runs
 * OdswiezFormularz once, puts the previous engine back and compares the calls made against the
 * expected list.
 */
#include "wizards/KreatorF.h"
#include "tests/support/GuiEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The form engine as the refresh sees it; every call it makes is written down.
class ZapisanyStan : public wizards::StanFormularzy {
  public:
    // The defaults describe a shown form, so a case only has to say which part is missing.
    bool zestawienie = true, dane = true, formularz = true;
    int strony = 0, wybranaStrona = 0;
    // Each recording override dereferences this, so it has to point at a list before the refresh
    // runs.
    QStringList *wywolania = nullptr;
    bool jestZestawienie() const override { return zestawienie; }
    bool jestDaneFormularza() const override { return dane; }
    void uaktualnij() override { *wywolania << "uaktualnij"; }
    bool jestFormularz() const override { return formularz; }
    int ileStron() const override { return strony; }
    // Only the page number is passed in; the fixed ",0,false" text matches the strings the cases
    // expect.
    void zmiana(int s) override { *wywolania << QStringLiteral("zmiana %1,0,false").arg(s); }
    // Exactly one page counts as selected, so a full refresh ends with a single pokaz naming that
    // page.
    bool wybrana(int s) const override { return s == wybranaStrona; }
    void pokaz(int s) override { *wywolania << QStringLiteral("pokaz %1").arg(s); }
};

TEST(KreatorFTest, RefreshFollowsTheShownFormsState) {
    struct Przypadek {
        const char* nazwa;
        bool zestawienie, dane, formularz;
        int strony, wybrana;
        QStringList oczekiwane;
    };
    // With a form shown, the refresh calls zmiana for each page from 1 to ileStron and then pokaz
    // for the selected tab. For example, 3 pages with tab 2 selected give zmiana 1, 2 and 3, then
    // pokaz 2.
    const std::vector<Przypadek> przypadki = {
        {"no set", false, true, true, 3, 2, {}},
        {"no form ever opened", true, false, true, 3, 2, {}},
        {"data but no form window", true, true, false, 3, 2, {"uaktualnij"}},
        {"three pages, tab 2 selected", true, true, true, 3, 2,
         {"uaktualnij", "zmiana 1,0,false", "zmiana 2,0,false", "zmiana 3,0,false", "pokaz 2"}},
        {"selected tab is the last page", true, true, true, 3, 3,
         {"uaktualnij", "zmiana 1,0,false", "zmiana 2,0,false", "zmiana 3,0,false", "pokaz 3"}},
    };
    for (const Przypadek& p : przypadki) {
        QStringList wywolania;
        auto stan = std::make_unique<ZapisanyStan>();
        stan->zestawienie = p.zestawienie;
        stan->dane = p.dane;
        stan->formularz = p.formularz;
        stan->strony = p.strony;
        stan->wybranaStrona = p.wybrana;
        stan->wywolania = &wywolania;
        // The engine being replaced is kept so that it can be put back before the calls are
        // compared.
        auto stary = wizards::setStanFormularzy(std::move(stan));
        wizards::KreatorF k;
        // The refresh returns the wizard itself.
        EXPECT_EQ(&k.OdswiezFormularz(), &k) << p.nazwa;
        wizards::setStanFormularzy(std::move(stary));
        EXPECT_EQ(wywolania, p.oczekiwane) << p.nazwa;
    }
}

} // namespace
