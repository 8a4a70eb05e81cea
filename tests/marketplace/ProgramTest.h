// A transactions window inside the fake accounting program: the test puts a form in the
// window's browser and customers and goods in the program's tables.
#pragma once

#include "FakeTervalo.h"
#include "TargoTesting.h"
#include "marketplace/Plugin.h"
#include "marketplace/Transakcje.h"
#include "tests/support/GuiEnvironment.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

namespace targotest {

// Street, postcode, city and country are fixed, so a test varies only the name, NIP, phone and
// company; the default phone and the fixed street, postcode and city are the same values klient
// puts in a customer record.
inline marketplace::TargoPostBuyFormAddress adres(const char* fullName, const char* nip = "",
                                                  const char* phone = "600100200", const char* company = "") {
    marketplace::TargoPostBuyFormAddress a;
    a.FullName = QString::fromUtf8(fullName);
    a.Nip = QString::fromUtf8(nip);
    a.Phone = QString::fromUtf8(phone);
    a.Company = QString::fromUtf8(company);
    a.Street = QStringLiteral("Polna 3");
    a.Postcode = QStringLiteral("00-950");
    a.City = QStringLiteral("Warszawa");
    a.Country = 1;
    return a;
}

// Uses the same street, postcode, city and phone as adres, so a form's address and a stored
// customer differ only where a test passes a different name or NIP; the login and both e-mail
// columns start empty.
inline Rekord klient(const char* skrot, const char* pelna, const char* nip = "") {
    return {{"NAZWA_SKR", QString::fromUtf8(skrot)}, {"NAZWA_PEL", QString::fromUtf8(pelna)},
            {"NIP", QString::fromUtf8(nip)},          {"NIP_KOD", QStringLiteral("PL")},
            {"PRZED_HAND", QStringLiteral("Jan")},    {"ADRES", QStringLiteral("Polna 3")},
            {"KOD", QStringLiteral("00-950")},        {"MIEJSCOWOSC", QStringLiteral("Warszawa")},
            {"TELEFON", QStringLiteral("600100200")}, {"S_LOGIN", QString()},
            {"S_EMAIL", QString()},                   {"EMAIL", QString()}};
}

inline marketplace::TargoPostBuyFormItem zamowiony(const char* title, int quantity, int price) {
    marketplace::TargoPostBuyFormItem i;
    i.Title = QString::fromUtf8(title);
    i.Quantity = quantity;
    i.Price = suite::Decimal(price);
    // Amount is quantity times price in whole units, e.g. zamowiony("x", 3, 20) gives 60, computed
    // as int before the Decimal is made.
    i.Amount = suite::Decimal(quantity * price);
    return i;
}

// The document kind to choose when the kind dialog comes; empty cancels it.
inline void wybierzRodzaj(const QString& rodzaj) {
    // A zero timer runs the lambda from the event loop once the modal dialog is up; the
    // object-name check makes it do nothing when another dialog, or none, is active, and
    // TearDown's processEvents drains a timer whose dialog never came.
    QTimer::singleShot(0, [rodzaj] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->objectName() != QLatin1String("wyborTypuDokumentu")) return;
        if (rodzaj.isEmpty()) {
            d->reject();
            return;
        }
        auto* lista = d->findChild<QComboBox*>(QStringLiteral("typDokumentu"));
        // findText gives -1 for a kind not in the list, which leaves no item selected before OK is
        // clicked.
        lista->setCurrentIndex(lista->findText(rodzaj));
        d->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
}

class ProgramTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // The plug-in reaches the host and the fake program through these raw pointers, so
        // TearDown clears them before the fixture's members are destroyed.
        marketplace::plugin().host = &host_;
        marketplace::plugin().program = &program_;
        okno_ = marketplace::TargoTransakcjeOkno::nowe(nullptr);
        ASSERT_NE(okno_, nullptr);
    }
    void TearDown() override {
        // A kind dialog the test expected but the code never showed.
        QApplication::processEvents();
        delete okno_;
        marketplace::plugin().host = nullptr;
        marketplace::plugin().program = nullptr;
        // Any calling rule the plug-in broke against the fake program fails the test here, before
        // the base TearDown checks the bridge's journal.
        EXPECT_EQ(program_.zepsute, QStringList());
        BridgeTest::TearDown();
    }

    void pokaz(const marketplace::TargoPostBuyForm& f) {
        okno_->przegladarka()->aArray = {f};
        okno_->przegladarka()->nPos = 1;
    }
    static void wybierzRodzaj(const QString& rodzaj) { targotest::wybierzRodzaj(rodzaj); }
    // Only question dialogs, in the order shown; failure and other dialogs are skipped.
    QStringList questions() const {
        QStringList q;
        for (const auto& s : dialogs_.shown)
            if (s.kind == suite::ScriptedDialogs::Shown::Question) q << s.text;
        return q;
    }
    // Keeps the log lines that start with "xql KLIENT" or "open KLIENT", i.e. queries and opens of
    // tables whose names begin with KLIENT, in logged order.
    QStringList queries() const { return program_.dziennik.filter(QRegularExpression("^(xql|open) KLIENT")); }

    FakeTervalo program_;
    marketplace::TargoTransakcjeOkno* okno_ = nullptr;
};

} // namespace targotest
