// The 2018 program's forms driven together as a user's full set drives them: in each settlement
// mode every return with every annex it takes, a value typed into each position, the set
// computed, each return's e-declaration built, and the set saved and read back unchanged.
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/support/ProgramTest.h"
#include "tests/support/RecordTests.h"
#include "tests/editions/WholeSet.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/KopiePitZG.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using editionstest::switchEverythingOn;
using engine::FormularzZestawienie;

namespace {

struct Program2018 : testsupport::ScriptedEnv {
    Program2018() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
};

// The NIP box of each return, hidden while the person is identified by PESEL (as here): nothing
// is typed there, and the header empties it again when the set is read.
const std::pair<const char*, int> kHiddenNip[] = {{"PIT28", 2}, {"PIT36", 3}, {"PIT36L", 2},
                                                  {"PIT37", 3}, {"PIT38", 2}, {"PIT39", 2}};

bool hiddenNip(const FormularzDane& fd, int n) {
    return std::any_of(std::begin(kHiddenNip), std::end(kHiddenNip),
                       [&fd, n](const auto& h) { return fd.cFormularz == QLatin1String(h.first) && n == h.second; });
}

// What the set wrote before anything was typed: the personal data, the office, the year, the
// statutory rates. Left as it is; every other position gets a value.
bool filledBySet(const QString& t) {
    return !t.isEmpty() && t != QLatin1String("0") && t != QLatin1String("0.00");
}

QString nameOf(const FormularzDane& fd) {
    return QStringLiteral("%1 of %2 copy %3 with %4")
        .arg(fd.cFormularz)
        .arg(fd.nSklada.value_or(0))
        .arg(fd.nZalacznikNr.value_or(0))
        .arg(fd.cZalacznikDo.value_or(QString()));
}

// Each return made a correction, so that it keeps its ORD-ZU: the position of its purpose.
const std::pair<const char*, int> kPurpose[] = {{"PIT28", 6}, {"PIT36", 10}, {"PIT36L", 6},
                                                {"PIT37", 10}, {"PIT38", 6},  {"PIT39", 6}};

// A value typed into every position the set left empty: an amount where the record keeps two
// decimals, 1 (a choice, a count) elsewhere; each return made a correction and its ORD-ZU given
// a justification. A return's computation attaches and detaches annexes by its boxes (PIT/Z by
// PIT-36's, ORD-ZU by the purpose), so the forms it brings are walked in turn until the set keeps
// its forms.
void typeEverywhere(FormularzZestawienie& z) {
    for (const auto& [code, position] : kPurpose)
        for (int p : {1, 2})
            if (FormularzDane* fd = z.ZnajdzFormularz(p, QString::fromLatin1(code))) testsupport::type(*fd, position, "2");
    QSet<QString> typed; // by name, so that a form the computation brings back is not walked twice
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<FormularzDane*> forms;
        for (const auto& f : z.aFormularzDane)
            if (!typed.contains(nameOf(*f))) forms.push_back(f.get());
        if (forms.empty()) return;
        const auto present = [&z](const FormularzDane* fd) {
            return std::any_of(z.aFormularzDane.begin(), z.aFormularzDane.end(),
                               [fd](const auto& f) { return f.get() == fd; });
        };
        for (FormularzDane* fd : forms) {
            typed.insert(nameOf(*fd));
            for (int n = 1; n <= fd->LiczbaPol() && present(fd); ++n) {
                bool rows = false; // a totals window hands its rows back at once
                for (int s = 1; s <= fd->LiczbaSubPolWUzyciu(n) && present(fd); ++s) {
                    if (filledBySet(fd->Pole(n, s)) || hiddenNip(*fd, n)) continue;
                    const QString v = fd->Sub(n, s)->nIlMPPrzecinku == 2
                                          ? QStringLiteral("%1.%2").arg(10 + n % 90).arg(10 + s % 90)
                                          : QStringLiteral("1");
                    fd->TSub(n, s, v);
                    if (fd->Sub(n, s)->nSumator > 0)
                        rows = true;
                    else
                        fd->Oblicz(n, s);
                }
                if (rows && present(fd)) fd->Oblicz(n, 1);
            }
            if (present(fd) && fd->cFormularz == QLatin1String("ORDZU")) testsupport::type(*fd, 13, "Korekta przychodu.");
        }
    }
    ADD_FAILURE() << "the set's forms keep changing as values are typed";
}

bool isMainReturn(const FormularzZestawienie& z, const FormularzDane& fd) {
    const engine::FormDef* d = z.registry().find(fd.cFormularz);
    return d && d->kind == engine::FormKind::MainReturn;
}

// How many annexes the set gives return `r`: those attached to it by the person (by both spouses
// on a joint return), PIT-28/B and the first PIT-28/A on PIT-28 (the form takes one PIT-28/A; the
// return notes the others), PIT/M and the PIT-36 copies of PIT/ZG on PIT-36, and PIT/D with
// PIT-2K where the set sends them.
int annexesOf(const FormularzZestawienie& z, const FormularzDane& r) {
    const bool joint = z.nSklada == 2 && (r.cFormularz == QLatin1String("PIT36") || r.cFormularz == QLatin1String("PIT37"));
    const QStringList pitDWith{QStringLiteral("PIT28"), QStringLiteral("PIT36"), QStringLiteral("PIT37")};
    int n = 0;
    for (const auto& f : z.aFormularzDane) {
        const QString& c = f->cFormularz;
        if (c == QLatin1String("PITD") || c == QLatin1String("PIT2K")) {
            n += r.nSklada == z.nPitDKogo && pitDWith.value(z.nPitDGdzie - 1) == r.cFormularz;
            continue;
        }
        if (f->nSklada != r.nSklada && !joint) continue;
        if (f->cZalacznikDo == r.cFormularz && !isMainReturn(z, *f))
            ++n;
        else if (r.cFormularz == QLatin1String("PIT28"))
            n += c == QLatin1String("PIT28B") || (c == QLatin1String("PIT28A") && f->nZalacznikNr == 1);
        else if (r.cFormularz == QLatin1String("PIT36"))
            n += c == QLatin1String("PITM") || (c == QLatin1String("PITZG") && engine::rodzajKopiiPitZG(f->cInfo) <= 1);
    }
    return n;
}

class WholeSet2018 : public ::testing::TestWithParam<int> {};

TEST_P(WholeSet2018, ComputesSendsAndReadsBackEveryForm) {
    const int mode = GetParam();
    Program2018 env;
    std::shared_ptr<FormularzZestawienie> z = env.set();
    engine::session().oAktywneZestawienie = z;
    switchEverythingOn(*z, mode);
    ASSERT_TRUE(z->StworzFormularze());
    z->ObliczWszystko();
    ASSERT_NO_FATAL_FAILURE(typeEverywhere(*z));
    z->ObliczWszystko();

    QSet<QString> codes;
    std::vector<FormularzDane*> returns;
    for (const auto& f : z->aFormularzDane) {
        codes.insert(f->cFormularz);
        EXPECT_FALSE(f->lObliczeniePrzerwane) << nameOf(*f).toStdString();
        if (isMainReturn(*z, *f)) returns.push_back(f.get());
    }
    for (const char* c : {"PIT28", "PIT28A", "PIT28B", "PIT36", "PITB", "PITBR", "PITZ", "PITDS", "PITMIT", "PITO",
                          "PITZG", "ORDZU", "PIT36L", "PIT37", "PIT38", "PIT39", "PITD", "PIT2K", "PITM"})
        EXPECT_TRUE(codes.contains(QString::fromLatin1(c))) << c;

    for (FormularzDane* r : returns) {
        SCOPED_TRACE(nameOf(*r).toStdString());
        z->StworzEDeklaracje(r);
        EDeklaracja* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(r));
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->oXMLDocument);
        EXPECT_EQ(int(e->aZalaczniki.size()), annexesOf(*z, *r));
        const QList<suite::xml::Element> carried =
            e->oXMLDocument->documentElement().firstChild(QStringLiteral("Zalaczniki")).children();
        EXPECT_EQ(carried.size(), qsizetype(e->aZalaczniki.size()));
        // The office the personal data names is the one the return goes to.
        EXPECT_EQ(e->oXMLDocument->documentElement()
                      .firstChild(QStringLiteral("Naglowek"))
                      .firstChild(QStringLiteral("KodUrzedu"))
                      .text(),
                  QStringLiteral("0202"));
        const QStringList notes = r->cFormularz == QLatin1String("PIT28")
                                      ? QStringList{QStringLiteral("Do e-deklaracji dołączono tylko pierwszy załącznik "
                                                                   "PIT-28/A; kolejne (1) nie zostały dołączone.")}
                                      : QStringList{};
        EXPECT_EQ(e->aUwagi, notes);
    }
    ASSERT_EQ(z->aEDeklaracje.size(), returns.size());

    std::unique_ptr<FormularzZestawienie> back;
    ASSERT_NO_FATAL_FAILURE(testsupport::zapiszIOtworz(env, *z, back));
    for (const auto& f : z->aFormularzDane)
        if (!back->ZnajdzFormularz(f->nSklada, f->cFormularz, f->nZalacznikNr, f->cZalacznikDo))
            ADD_FAILURE() << "lost: " << nameOf(*f).toStdString();
    ASSERT_EQ(back->aFormularzDane.size(), z->aFormularzDane.size());
    for (const auto& f : z->aFormularzDane) {
        SCOPED_TRACE(nameOf(*f).toStdString());
        const FormularzDane* b = back->ZnajdzFormularz(f->nSklada, f->cFormularz, f->nZalacznikNr, f->cZalacznikDo);
        ASSERT_NE(b, nullptr);
        testsupport::sprawdzTeSamePola(*b, *f);
    }
    ASSERT_EQ(back->aEDeklaracje.size(), z->aEDeklaracje.size());
    for (FormularzDane* r : returns) {
        SCOPED_TRACE(nameOf(*r).toStdString());
        const EDeklaracja* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(r));
        const FormularzDane* rb = back->ZnajdzFormularz(r->nSklada, r->cFormularz);
        ASSERT_NE(rb, nullptr);
        const EDeklaracja* eb = edeclaration::modelEDeklaracji(back->ZnajdzEDeklaracje(rb));
        ASSERT_NE(eb, nullptr);
        ASSERT_TRUE(eb->oXMLDocument);
        EXPECT_EQ(eb->Serializuj(), e->Serializuj());
        auto built = suite::xml::Document::parse(e->cDokument.toUtf8());
        auto written = suite::xml::Document::parse(eb->oXMLDocument->save());
        ASSERT_TRUE(built && written);
        EXPECT_EQ(edecltest::diffElements(built->documentElement(), written->documentElement()), QString());
    }

    // Built again, as the program builds one, after the whole set is computed: the read set's
    // returns carry what the saved set's do, so its flags and counts came back too. Limits are
    // not saved, the computation sets them again; but PIT-36L limits its deductions from income
    // only when one of them is typed (the one typed served first), so a read set's are unlimited
    // until the next such edit, and its document is left out here.
    z->ObliczWszystko();
    back->ObliczWszystko();
    for (FormularzDane* r : returns) {
        if (r->cFormularz == QLatin1String("PIT36L")) continue;
        SCOPED_TRACE(nameOf(*r).toStdString());
        FormularzDane* rb = back->ZnajdzFormularz(r->nSklada, r->cFormularz);
        z->StworzEDeklaracje(r);
        back->StworzEDeklaracje(rb);
        const EDeklaracja* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(r));
        const EDeklaracja* eb = edeclaration::modelEDeklaracji(back->ZnajdzEDeklaracje(rb));
        ASSERT_TRUE(e && e->oXMLDocument && eb && eb->oXMLDocument);
        EXPECT_EQ(edecltest::diffElements(e->oXMLDocument->documentElement(), eb->oXMLDocument->documentElement()),
                  QString());
    }
}

class WholeSet2018Printed : public testsupport::ProgramTest {
  protected:
    WholeSet2018Printed() : ProgramTest(editions::edition2018()) {}
    void SetUp() override { uruchomProgram(editions::registerForms2018); }
};

// The taxpayer's whole set, filled in, printed to one PDF: nothing fails and every form gives at
// least one sheet. The forms' own notices on the typed figures (deductions cut to the income, an
// identifier's checksum) are what a user sees on such figures, and are left out of account.
TEST_F(WholeSet2018Printed, EveryFormPrints) {
    auto z = nowyZestaw(1);
    switchEverythingOn(*z, 1);
    ASSERT_TRUE(z->StworzFormularze());
    z->ObliczWszystko();
    ASSERT_NO_FATAL_FAILURE(typeEverywhere(*z));
    z->ObliczWszystko();
    const QString pdf = dir.filePath(QStringLiteral("zestaw.pdf"));
    dialogs->fileNames.push_back(pdf);
    dialogs->shown.clear();
    engine::DrukujWszystkieFormularze(*z);
    for (const auto& d : dialogs->shown)
        EXPECT_NE(d.kind, suite::ScriptedDialogs::Shown::Failure) << d.text.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression sheet(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
    EXPECT_GE(QString::fromLatin1(file.readAll()).count(sheet), qsizetype(z->aFormularzDane.size()));
}

std::string modeName(const ::testing::TestParamInfo<int>& info) {
    const char* names[] = {"Alone", "Jointly", "Separately"};
    return names[info.param - 1];
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeSet2018, ::testing::Values(1, 2, 3), modeName);

} // namespace
