// A set whose e-declarations were built, saved and read back another day, with the forms as the
// program registers them: the model comes back whole (the document written from it is the one
// built), so previewing, the comparison before signing and the creation moment are those of
// the e-declaration as built; a record saved without its model still reads.
#include "edeclaration/EDeklaracjaInterfejs.h"
#include "edeclaration/sending/PodpisDanymi.h"
#include "editions/2019/forms/Forms2019.h"
#include "suite/Value.h"
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/support/GuiEnvironment.h"

#include <QRegularExpression>


using engine::FormularzZestawienie;

namespace {

using Model = edeclaration::EDeklaracja;

struct ProgramEnv : testsupport::ScriptedEnv {
    ProgramEnv() {
        editions::registerForms2019(registry);
        start();
    }
};

// Every row of the preview as its labels and cells, a cell marked when it needs correcting.
QStringList podglad(Model& e) {
    QStringList out;
    auto dawny = edeclaration::EDeklaracjaInterfejs::ustawPokazywanie([&out](const edeclaration::EDeklaracjaInterfejs& o) {
        for (const auto& w : o.wiersze()) {
            QStringList r;
            for (const auto& p : w.aPola)
                r << (p.lPole ? p.pole.cWartosc + (p.pole.lOK ? QString() : QStringLiteral("(!)")) : p.opis.cWartosc);
            out << r.join(u'|');
        }
    });
    e.Podglad();
    edeclaration::EDeklaracjaInterfejs::ustawPokazywanie(dawny);
    return out;
}

// How the document written anew from the read model `w` differs from the one built as `e`;
// empty when it is the same.
QString roznicaDokumentu(const Model& e, const Model& w) {
    if (!w.oXMLDocument) return QStringLiteral("no document written");
    auto zbudowany = suite::xml::Document::parse(e.cDokument.toUtf8());
    auto napisany = suite::xml::Document::parse(w.oXMLDocument->save());
    if (!zbudowany || !napisany) return QStringLiteral("a document does not parse");
    return edecltest::diffElements(zbudowany->documentElement(), napisany->documentElement());
}

// The annexes as their classes and prefixes, in order.
QStringList klasyZalacznikow(const Model& e) {
    QStringList out;
    for (const auto& a : e.aZalaczniki)
        out << a->className() + u' ' + a->cPrzedrostek;
    return out;
}

struct Zestaw {
    const char* zeznanie; // "PIT37", "PIT36", "PIT28" or "PIT36L"
    int tryb;
};

struct Wczytany : ::testing::Test {
    ProgramEnv env;
    std::unique_ptr<FormularzZestawienie> z = env.set();
    std::unique_ptr<FormularzZestawienie> wczytany;

    // `przed` fills what else the set holds before the e-declaration is built.
    Model& zbuduj(const Zestaw& s, const std::function<void()>& przed = {}) {
        const QString kod = QString::fromLatin1(s.zeznanie);
        edecltest::fillPeople(*z, s.tryb == 2);
        z->nSklada = s.tryb;
        if (kod == QLatin1String("PIT37")) {
            z->lPit37[1] = true;
            z->nPit37PitO[1] = 1;
        } else if (kod == QLatin1String("PIT28")) {
            z->lPit28[1] = true;
            z->nPit28PitO[1] = 1;
        } else if (kod == QLatin1String("PIT36L")) {
            z->lPit36L[1] = true;
            z->nPit36LPitO[1] = 1;
        } else {
            z->lPit36[1] = true;
            z->nPit36PitO[1] = 1;
        }
        z->StworzFormularze();
        engine::FormularzDane* f = z->ZnajdzFormularz(1, kod);
        if (kod == QLatin1String("PIT37")) {
            edecltest::fillReturn(*f, s.tryb == 2);
        } else if (kod == QLatin1String("PIT28") || kod == QLatin1String("PIT36L")) {
            f->T(4, QStringLiteral("2019"));
            f->T(5, QStringLiteral("Urząd Skarbowy w Bolesławcu"));
            f->TSub(6, 1, QStringLiteral("1"));
        } else {
            f->T(5, QStringLiteral("2019"));
            f->T(9, QStringLiteral("Urząd Skarbowy w Bolesławcu"));
            f->T(10, QStringLiteral("1"));
        }
        z->ZnajdzFormularz(1, QStringLiteral("PITO"))->T(11, QStringLiteral("120.00"));
        if (przed) przed();
        z->StworzEDeklaracje(f);
        auto* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(f));
        EXPECT_NE(e, nullptr);
        // Built on another day than the one it is read back on.
        e->dDataUtworzenia = QDate(2020, 4, 1);
        e->cCzasUtworzenia = QStringLiteral("08:15:00");
        return *e;
    }
    Model* wczytaj() {
        const suite::Value strumien(z->Eksportuj());
        wczytany = env.set();
        EXPECT_TRUE(wczytany->Importuj(strumien));
        EXPECT_EQ(wczytany->aEDeklaracje.size(), 1u);
        return wczytany->aEDeklaracje.empty() ? nullptr : edeclaration::modelEDeklaracji(wczytany->aEDeklaracje[0].get());
    }
};

const Zestaw kZestawy[] = {{"PIT37", 1}, {"PIT37", 2}, {"PIT36", 1}, {"PIT28", 1}, {"PIT36L", 1}};

TEST_F(Wczytany, ModelComesBackAsBuilt) {
    for (const Zestaw& s : kZestawy) {
        SCOPED_TRACE(std::string(s.zeznanie) + " " + std::to_string(s.tryb));
        z = env.set();
        Model& e = zbuduj(s);
        ASSERT_EQ(e.aZalaczniki.size(), 1u);
        const QStringList wiersze = podglad(e);
        Model* w = wczytaj();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->className(), e.className());
        EXPECT_EQ(w->Serializuj(), e.Serializuj()) << "saved again, it is the same record";
        // The document written anew from the read model is the one built.
        EXPECT_EQ(roznicaDokumentu(e, *w), QString());
        EXPECT_EQ(podglad(*w), wiersze);
        // A PIT-36L's subject has no address rows.
        const int bezAdresu = s.zeznanie == std::string("PIT36L") ? 5 : 0;
        EXPECT_GE(wiersze.size(), (s.tryb == 2 ? 20 : 14) - bezAdresu) << wiersze.join(u'\n').toStdString();
        EXPECT_EQ(w->dDataUtworzenia, QDate(2020, 4, 1));
        EXPECT_EQ(w->cCzasUtworzenia, QStringLiteral("08:15:00"));
        EXPECT_EQ(w->PobierzTyp(), e.PobierzTyp());
        EXPECT_EQ(w->lMoznaPodpisacDanymi, e.lMoznaPodpisacDanymi);
        ASSERT_EQ(w->aZalaczniki.size(), 1u);
        EXPECT_EQ(w->aZalaczniki[0]->className(), e.aZalaczniki[0]->className());
        EXPECT_EQ(w->aZalaczniki[0]->oGlownaEDeklaracja, w);
        ASSERT_EQ(bool(w->oPodmiot2), bool(e.oPodmiot2));
        QString komunikat;
        EXPECT_EQ(w->SprawdzSchemat(true, &komunikat), e.SprawdzSchemat(true)) << komunikat.toStdString();
        if (s.zeznanie != std::string("PIT36")) {
            EXPECT_TRUE(w->SprawdzSchemat(true));
        }
    }
}

// Each annex kind of a PIT-36 comes back in its own class, in its place, and writes what it
// wrote when built (an annex of a class not registered for reading would be dropped).
TEST_F(Wczytany, EveryAnnexOfAPitThirtySixComesBackInItsClass) {
    edecltest::fillTaxpayer(*z);
    z->nSklada = 1;
    z->lPit36[1] = true;
    z->nPit36PitB[1] = 2;
    z->nPit36PitBR[1] = 1;
    z->lPit36PitZ[1] = true;
    z->nPitZG[1] = 1;
    z->nPit36PitO[1] = 1;
    z->nPit36PitDS[1] = 2;
    z->nPit36PitMIT[1] = 1;
    z->StworzFormularze();
    engine::FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    for (const auto& [n, v] : {std::pair{5, "2019"}, {6, "1"}, {9, "Urząd Skarbowy w Bolesławcu"}, {10, "1"}})
        f->T(n, QString::fromUtf8(v));
    auto annex = [&](const char* kod, int nr = 1) {
        return z->ZnajdzFormularz(1, QString::fromLatin1(kod), nr);
    };
    ASSERT_TRUE(annex("PITB", 2) && annex("PITBR") && annex("PITZ") && annex("PITZG") && annex("PITO") &&
                annex("PITDS", 2) && annex("PITMIT"));
    annex("PITB", 2)->TSub(11, 2, QStringLiteral("Nowak sp.k."));
    annex("PITB", 2)->TSub(20, 2, QStringLiteral("10.00"));
    annex("PITBR")->T(61, QStringLiteral("1"));
    annex("PITBR")->TSub(63, 2, QStringLiteral("Instytut"));
    annex("PITBR")->TSub(71, 2, QStringLiteral("Badania"));
    annex("PITZ")->T(27, QStringLiteral("5.00"));
    annex("PITZG")->T(6, QStringLiteral("Niemcy"));
    annex("PITDS", 2)->TSub(7, 3, QStringLiteral("Gierałtowiec 12"));
    annex("PITDS", 2)->TSub(8, 3, QStringLiteral("Drób rzeźny"));
    annex("PITDS", 2)->TSub(9, 3, QStringLiteral("05"));
    annex("PITMIT")->TSub(9, 1, QStringLiteral("Ciągnik"));
    z->StworzEDeklaracje(f);
    Model* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(f));
    ASSERT_NE(e, nullptr);
    const QStringList klasy = klasyZalacznikow(*e);
    ASSERT_EQ(klasy, (QStringList{"EDeklaracjaPitB zb36", "EDeklaracjaPitBR zbr36", "EDeklaracjaPitZ z36",
                                  "EDeklaracjaPitDS zds36", "EDeklaracjaPitO3x zo3x", "EDeklaracjaPitZG zg36",
                                  "EDeklaracjaPitMIT zmt36"}));

    Model* w = wczytaj();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(klasyZalacznikow(*w), klasy);
    EXPECT_EQ(w->Serializuj(), e->Serializuj());
    EXPECT_EQ(roznicaDokumentu(*e, *w), QString());
    QString komunikat;
    EXPECT_TRUE(w->SprawdzSchemat(true, &komunikat)) << komunikat.toStdString();
}

TEST_F(Wczytany, SigningComparesWithTheFormAsBuilt) {
    zbuduj({"PIT37", 1});
    Model* w = wczytaj();
    ASSERT_NE(w, nullptr);
    const auto* osoba = sending::osobaZFormularza(*w);
    ASSERT_NE(osoba, nullptr) << "the signing window is filled from the subject";
    EXPECT_EQ(osoba->cPESEL, QStringLiteral("80031512345"));
    EXPECT_EQ(osoba->nWyborNIPPESEL, std::optional<int>(1)) << "the PESEL is the one in use";
    struct Przypadek {
        const char* nip;
        const char* pesel;
        const char* data;
        const char* imie;
        const char* nazwisko;
        int pytan;
    };
    const Przypadek tabela[] = {
        {"525-000-00-07", "80031512345", "1980-03-15", "Jan", "Kowalski", 0},
        {"111-111-11-11", "80031512345", "1980-03-15", "Jan", "Nowak", 2},
        {"111-111-11-11", "90010112345", "1990-01-01", "Piotr", "Nowak", 5},
    };
    for (const Przypadek& p : tabela) {
        sending::DaneAutoryzujace d;
        d.cNIP = QString::fromLatin1(p.nip);
        d.cPESEL = QString::fromLatin1(p.pesel);
        d.cDataUrodzenia = QString::fromLatin1(p.data);
        d.cImiePierwsze = QString::fromLatin1(p.imie);
        d.cNazwisko = QString::fromLatin1(p.nazwisko);
        env.dialogs->shown.clear();
        env.dialogs->answers.assign(5, suite::Answer::Yes);
        EXPECT_TRUE(sending::zgodneZFormularzem(*osoba, d));
        EXPECT_EQ(int(env.dialogs->shown.size()), p.pytan) << p.nazwisko;
    }
}

TEST_F(Wczytany, RecordSavedWithoutItsModelStillReads) {
    Model& e = zbuduj({"PIT37", 1});
    // The record as the program saved it before the model was kept.
    QString stary = e.Serializuj();
    stary.remove(QRegularExpression(QStringLiteral("<(oModel|aZalaczniki) v=\"[^\"]*\"/>")));
    ASSERT_FALSE(stary.contains(QLatin1String("oModel")));
    auto w = engine::EDeklaracja::DeserializujMemo(stary, env.registry);
    ASSERT_NE(w, nullptr);
    auto* m = edeclaration::modelEDeklaracji(w.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->cDokument, e.cDokument);
    EXPECT_EQ(m->PobierzTyp(), QStringLiteral("PIT-37"));
    EXPECT_TRUE(m->SprawdzSchemat(true));
    // The subjects are read back from the document: previewed and compared as built.
    EXPECT_EQ(podglad(*m), podglad(e));
    const auto* osoba = sending::osobaZFormularza(*m);
    ASSERT_NE(osoba, nullptr);
    EXPECT_EQ(osoba->cPESEL, QStringLiteral("80031512345"));
    EXPECT_EQ(osoba->nWyborNIPPESEL, std::optional<int>(1));
    EXPECT_FALSE(m->Serializuj().contains(QLatin1String("oModel")))
        << "a model known only from the document is not saved as the model";
}

// PIT-2K goes right after the PIT/D it travels with on each return that can carry them, the
// whole document valid once the return is computed as opening it does, and both come back in
// their classes.
TEST_F(Wczytany, TheHousingAnnexesComeBackInTheirClasses) {
    for (const auto& [zeznanie, gdzie] : {std::pair{"PIT28", 1}, {"PIT36", 2}, {"PIT37", 3}}) {
        SCOPED_TRACE(zeznanie);
        z = env.set();
        z->lPitD = z->lPit2K = true;
        z->nPitDKogo = 1;
        z->nPitDGdzie = gdzie;
        Model& e = zbuduj({zeznanie, 1}, [&] {
            engine::FormularzDane* s = z->ZnajdzFormularz(std::nullopt, QStringLiteral("PIT2K"));
            ASSERT_NE(s, nullptr);
            s->T(10, QStringLiteral("250000.00"));
            s->T(14, QStringLiteral("2004"));
            s->Oblicz();
            z->ZnajdzFormularz(1, QString::fromLatin1(zeznanie))->Oblicz();
        });
        const QStringList klasy = klasyZalacznikow(e);
        const qsizetype d = klasy.indexOf(QStringLiteral("EDeklaracjaPitD zd"));
        ASSERT_GE(d, 0) << klasy.join(u',').toStdString();
        EXPECT_EQ(klasy.value(d + 1), QStringLiteral("EDeklaracjaPit2K z2k"));
        QString komunikat;
        EXPECT_TRUE(e.SprawdzSchemat(true, &komunikat)) << komunikat.toStdString();

        Model* w = wczytaj();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(klasyZalacznikow(*w), klasy);
        EXPECT_EQ(roznicaDokumentu(e, *w), QString());
    }
}

// A PIT-37 correction's ORD-ZU comes back in its class, last, and writes the same annex.
TEST_F(Wczytany, TheJustificationOfACorrectionComesBackLast) {
    edecltest::composeSet(*z, 1, false);
    engine::FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PIT37"));
    f->T(10, QStringLiteral("2"));
    f->Oblicz(10);
    engine::FormularzDane* o = z->ZnajdzFormularz(1, QStringLiteral("ORDZU"));
    ASSERT_NE(o, nullptr);
    o->TSub(13, 2, QStringLiteral("Pominięty przychód."));
    z->StworzEDeklaracje(f);
    Model* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(f));
    ASSERT_NE(e, nullptr);
    ASSERT_FALSE(e->aZalaczniki.empty());
    EXPECT_EQ(e->aZalaczniki.back()->className() + u' ' + e->aZalaczniki.back()->cPrzedrostek,
              QStringLiteral("EDeklaracjaOrdZU zzu"));

    Model* w = wczytaj();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->aZalaczniki.size(), e->aZalaczniki.size());
    EXPECT_EQ(w->aZalaczniki.back()->className(), QStringLiteral("EDeklaracjaOrdZU"));
    EXPECT_EQ(w->aZalaczniki.back()->oGlownaEDeklaracja, w);
    EXPECT_EQ(w->Serializuj(), e->Serializuj());
    EXPECT_EQ(roznicaDokumentu(*e, *w), QString());
}

// A DSF-1 comes back in its own class with its levy amounts, and writes the same document.
TEST_F(Wczytany, TheSolidarityLevyComesBackInItsClass) {
    edecltest::fillTaxpayer(*z);
    z->nSklada = 1;
    z->lDsf1[1] = true;
    z->StworzFormularze();
    engine::FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("DSF1"));
    f->T(18, QStringLiteral("1200000.00"));
    f->Oblicz();
    z->StworzEDeklaracje(f);
    Model* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(f));
    ASSERT_NE(e, nullptr);
    const QStringList wiersze = podglad(*e);
    Model* w = wczytaj();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->className(), QStringLiteral("EDeklaracjaDsf1"));
    EXPECT_EQ(w->Serializuj(), e->Serializuj());
    EXPECT_EQ(roznicaDokumentu(*e, *w), QString());
    EXPECT_EQ(podglad(*w), wiersze);
    EXPECT_TRUE(wiersze.contains(QStringLiteral("Należna danina solidarnościowa - kwota do zapłaty|8 000.00")))
        << wiersze.join(u'\n').toStdString();
}

} // namespace
