// A set with the taxpayer's PIT-37 signed with authorisation data, the fake gateway as the
// production and test gateway (its CA trusted, short time limits), the program folder and the
// settings in a temporary folder, and a Wysylka acting on the set's e-declaration.
#pragma once

#include "edeclaration/gateway/Wysylka.h"
#include "edeclaration/sending/PodpisDanymi.h"
#include "suite/Settings.h"
#include "suite/Value.h"
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/support/FakeGateway.h"
#include "tests/support/GuiEnvironment.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace gatewaytest {

using Kind = suite::ScriptedDialogs::Shown::Kind;

// A receipt as the gateway issues it: the confirmation inside an enveloping XAdES signature.
inline QByteArray upo(const QString& ref, const QString& identyfikator = QStringLiteral("<PESEL1>80031512345</PESEL1>"),
                      const QString& kodUrzedu = QStringLiteral("0203")) {
    // The reference, the raw identifier XML and the office code are spliced in unescaped. Every
    // other field is fixed, so printout tests can look for the literal dates and the sender's
    // name. The signing time sits inside XAdES QualifyingProperties.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                           "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo/>"
                           "<ds:Object><Potwierdzenie wersjaSchemy=\"6.0\">"
                           "<NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów</NazwaPodmiotuPrzyjmujacego>"
                           "<NumerReferencyjny>") +
            ref +
            QStringLiteral("</NumerReferencyjny><SkrotDokumentu>c2tyb3Q=</SkrotDokumentu>"
                           "<SkrotZlozonejStruktury>c2tyb3Qy</SkrotZlozonejStruktury>"
                           "<NazwaStrukturyLogicznej>PIT-37(26)_v2-0E.xsd</NazwaStrukturyLogicznej>"
                           "<DataWplyniecia>2020-04-30T10:15:02</DataWplyniecia><StempelCzasu>MTIzNDU2</StempelCzasu>") +
            identyfikator + QStringLiteral("<KodUrzedu>") + kodUrzedu +
            QStringLiteral("</KodUrzedu><KodFormularza>PIT-37</KodFormularza><Przyjeto>true</Przyjeto></Potwierdzenie>"
                           "</ds:Object><ds:Object><xades:QualifyingProperties "
                           "xmlns:xades=\"http://uri.etsi.org/01903/v1.3.2#\"><xades:SignedProperties>"
                           "<xades:SignedSignatureProperties><xades:SigningTime>2020-04-30T10:15:09Z"
                           "</xades:SigningTime></xades:SignedSignatureProperties></xades:SignedProperties>"
                           "</xades:QualifyingProperties></ds:Object></ds:Signature>"))
        .toUtf8();
}

// Members start in declaration order: z comes from env, so env must come first. dawneUstawienia
// captures the settings folder before SetUp redirects it, and TearDown restores it.
struct Bramka : ::testing::Test {
    edecltest::Env env;
    std::unique_ptr<engine::FormularzZestawienie> z = env.set();
    testsupport::FakeGateway bramka;
    QTemporaryDir katalog;
    // Points at the e-declaration that z owns, so it is valid only while z lives.
    engine::EDeklaracja* e = nullptr;
    // Counts the saves Wysylka requests through its context; the save callback always reports
    // success.
    int zapisano = 0;
    std::unique_ptr<gateway::Wysylka> wysylka;
    QString dawneUstawienia = suite::Settings::folder();

    void SetUp() override {
        // Stops before any setting is written if the fake gateway could not start, and shows its
        // error.
        ASSERT_TRUE(bramka.ok()) << bramka.blad().toStdString();
        ASSERT_TRUE(katalog.isValid());
        // Every ustaw call below writes into the temporary folder rather than the user's settings.
        suite::Settings::setFolder(katalog.path());
        ustaw(QStringLiteral("AdresProdukcyjny"), bramka.url());
        ustaw(QStringLiteral("AdresTestowy"), bramka.url(QStringLiteral("/test/uslugi/dokumenty")));
        ustaw(QStringLiteral("PlikCA"), bramka.plikCA());
        // Connection and total time limits are kept short so a test facing a silent gateway ends
        // quickly.
        ustaw(QStringLiteral("LimitPolaczeniaMs"), QStringLiteral("2000"));
        ustaw(QStringLiteral("LimitCalkowityMs"), QStringLiteral("1500"));
        // The set is filled for form 1 first, because the e-declaration is built from the form's
        // contents.
        edecltest::composeSet(*z, 1, false);
        z->StworzEDeklaracje(formularz());
        e = z->ZnajdzEDeklaracje(formularz());
        ASSERT_NE(e, nullptr);
        sending::DaneAutoryzujace d;
        d.cPESEL = QStringLiteral("80031512345");
        d.cDataUrodzenia = QStringLiteral("1980-03-15");
        d.cImiePierwsze = QStringLiteral("Jan");
        d.cNazwisko = QStringLiteral("Kowalski");
        d.nKwotaGrosze = 4200000;
        // The declaration is signed with authorisation data for 2018; the amount 4200000 is in
        // grosze, that is 42000.00.
        ASSERT_TRUE(sending::PodpiszDanymi(*e, d, 2018));
        // Dialogs raised while preparing are dropped, so each test sees only its own.
        env.dialogs->shown.clear();
        gateway::KontekstWysylki k;
        // The chosen e-declaration is read through this on every call rather than copied, so it
        // always gives the current e.
        k.wybrana = [this] { return e; };
        k.zestawienie = z.get();
        k.zapiszZestawienie = [this] { return ++zapisano > 0; };
        k.katalogProgramu = katalog.path();
        wysylka = std::make_unique<gateway::Wysylka>(k);
    }
    // Diagnostics mode: the gateway is chosen in the address window.
    void wlaczDiagnostyke() {
        // A new Wysylka is built because the diagnostics flag travels in the context it is given;
        // the rest of the context is reused.
        gateway::KontekstWysylki k = wysylka->kontekst();
        k.diagnostyka = true;
        wysylka = std::make_unique<gateway::Wysylka>(k);
    }
    void TearDown() override { suite::Settings::setFolder(dawneUstawienia); }

    void ustaw(const QString& klucz, const QString& wartosc) {
        // Each call opens the Bramka ini, updates one key and saves, so the value is on disk
        // before the next setting.
        suite::Settings s = suite::Settings::ini(QStringLiteral("Bramka"));
        s.update(QStringLiteral("Bramka"), klucz, wartosc);
        ASSERT_TRUE(s.save());
    }
    engine::FormularzDane* formularz() { return z->ZnajdzFormularz(1, QStringLiteral("PIT37")); }
    // Replaces any unused answers; the scripted dialogs take them in order.
    void odpowiedzi(std::initializer_list<suite::Answer> a) { env.dialogs->answers.assign(a.begin(), a.end()); }
    // Returns the texts of shown dialogs of one kind, in the order they appeared.
    QStringList teksty(Kind rodzaj) const {
        QStringList out;
        for (const auto& s : env.dialogs->shown)
            if (s.kind == rodzaj) out << s.text;
        return out;
    }
    // Gives an empty string when no dialog was shown, so comparisons fail instead of reading past
    // an empty list.
    QString ostatni() const { return env.dialogs->shown.empty() ? QString() : env.dialogs->shown.back().text; }
    // Sends with "yes" to the question, "no" to saving and to the receipt request.
    void wyslij() {
        // The answers are taken in order: Yes to the send question, No to saving, No to the
        // receipt request.
        odpowiedzi({suite::Answer::Yes, suite::Answer::No, suite::Answer::No});
        wysylka->wyslij();
    }
    // The set saved and read back: the e-declaration's state as the file keeps it.
    engine::EDeklaracjaWysylka poWczytaniu() {
        // Exporting and importing into a fresh set shows what the file keeps. If nothing is
        // imported, a default state is returned, so the comparison fails instead of indexing an
        // empty list.
        const suite::Value strumien(z->Eksportuj());
        auto r = env.set();
        EXPECT_TRUE(r->Importuj(strumien));
        EXPECT_EQ(r->aEDeklaracje.size(), 1u);
        return r->aEDeklaracje.empty() ? engine::EDeklaracjaWysylka{} : r->aEDeklaracje[0]->oWysylka;
    }
};

} // namespace gatewaytest
