// Shared fixture of the e-declaration tests: the 2019 edition, a registry whose forms hold
// their contents in one field per position (with the extra sub-fields the PIT-37 document
// reads: 10, 11, 143, 144, 147, 148, and ORD-ZU's justification rows), the PIT-37
// e-declaration, small annex e-declarations for PIT/O, PIT/D, PIT-2K and ORD-ZU, scripted
// dialogs, and helpers to compare documents element by element.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"
#include "edeclaration/pit37/EDeklaracjaPit37.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Dialogs.h"
#include "suite/xml/Xml.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/Values.h"

#include <QFile>
#include <gtest/gtest.h>

namespace edecltest {

// An annex body as the annex modules write theirs: a header, the filer's identification
// when asked for, and positions 1 to 3 of its form (ORD-ZU: its justification text).
class TestZalacznik : public edeclaration::EDeklaracjaWspolne {
  public:
    TestZalacznik(engine::FormularzDane* fd, QString element, QString kod, bool podmioty)
        : EDeklaracjaWspolne(fd), element_(std::move(element)), kod_(std::move(kod)), podmioty_(podmioty) {}
    QString className() const override { return QStringLiteral("TestZalacznik"); }
    EDeklaracja& Stworz() override {
        oNaglowek = std::make_unique<edeclaration::EDeklaracjaNaglowek>();
        oNaglowek->oKodFormularza = std::make_unique<edeclaration::EDeklaracjaNaglowekKodFormularza>();
        oNaglowek->oKodFormularza->Stworz(kod_, kod_ + QStringLiteral(" (1)"), {}, {}, QStringLiteral("1-0E"));
        oNaglowek->cWariantFormularza = QStringLiteral("1");
        if (podmioty_) StworzPodmiot();
        if (oFD->cFormularz == QLatin1String("ORDZU"))
            DodajTekst(13);
        else
            DodajKwoty2(1, 3);
        return EDeklaracja::Stworz();
    }
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override {
        return StworzXMLZalacznika(oRodzic, element_, QStringLiteral("nie jest potrzebne"), podmioty_, true);
    }

  private:
    QString element_, kod_;
    bool podmioty_;
};

inline void declareForms(engine::FormRegistry& r) {
    testsupport::declarePositions(r, testsupport::onPageOne, [](engine::FormularzDane& fd) {
        if (fd.cFormularz == QLatin1String("PIT37")) {
            for (int s = 2; s <= 10; ++s)
                fd.DodajPole(10, 1, 1, 2, -1);
            for (int n : {11, 143, 144, 147, 148})
                fd.DodajPole(n, 4, 900 + n);
        } else if (fd.cFormularz == QLatin1String("ORDZU")) {
            for (int s = 2; s <= 9; ++s)
                fd.DodajPole(13, 1, 1, 2, -1);
        }
    });
    edeclaration::registerPit37EDeclaration(r);
    struct Annex {
        const char* code;
        const char* element;
        const char* formCode;
        bool subjects;
    };
    for (const Annex& a : {Annex{"PITO", "Zalacznik_PIT_O", "PIT/O", true}, Annex{"PITD", "Zalacznik_PIT_D", "PIT/D", true},
                           Annex{"PIT2K", "Zalacznik_PIT-2K", "PIT-2K", true},
                           Annex{"ORDZU", "Zalacznik_ORD-ZU", "ORD-ZU", false}}) {
        const QString element = QString::fromLatin1(a.element), kod = QString::fromLatin1(a.formCode);
        const bool subjects = a.subjects;
        r.find(QString::fromLatin1(a.code))->eDeclaration = [element, kod, subjects](engine::FormularzDane& fd) {
            return std::make_unique<TestZalacznik>(&fd, element, kod, subjects);
        };
    }
}

struct Env {
    suite::Edition edition = editions::edition2019();
    engine::FormRegistry registry;
    suite::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<suite::Dialogs> previous;

    Env() {
        engine::registerFormTables(registry);
        declareForms(registry);
        auto d = std::make_unique<suite::ScriptedDialogs>();
        dialogs = d.get();
        previous = suite::setDialogs(std::move(d));
        engine::FORMULARZEINIT();
    }
    ~Env() {
        engine::FORMULARZEINIT();
        suite::setDialogs(std::move(previous));
    }
    std::unique_ptr<engine::FormularzZestawienie> set() const {
        return std::make_unique<engine::FormularzZestawienie>(edition, registry);
    }
    QStringList failures() const {
        QStringList out;
        for (const auto& s : dialogs->shown)
            if (s.kind == suite::ScriptedDialogs::Shown::Failure) out << s.text;
        return out;
    }
};

// A person's data as the personal-data wizard leaves it: PESEL in use, a Polish address.
inline void fillPerson(engine::DaneOsobowe& d, const QString& surname, const QString& name, const QString& pesel) {
    d[1] = QStringLiteral("525-000-00-07");
    d[2] = QStringLiteral("Urząd Skarbowy w Bolesławcu");
    d[3] = surname;
    d[4] = name;
    d[8] = QStringLiteral("15031980");
    d[13] = pesel;
    d[14] = QStringLiteral("1");
    d[15] = QStringLiteral("DOLNOŚLĄSKIE");
    d[16] = QStringLiteral("BOLESŁAWIECKI");
    d[17] = QStringLiteral("BOLESŁAWIEC");
    d[18] = QStringLiteral("Kwiatowa");
    d[19] = QStringLiteral("12");
    d[20] = QStringLiteral("3");
    d[21] = QStringLiteral("Bolesławiec");
    d[22] = QStringLiteral("59-700");
    d[23] = QStringLiteral("Bolesławiec");
}

// Compares two elements and their subtrees: namespace, local name, attributes in order and the
// text of leaf elements. Returns the first difference, empty when equal.
inline QString diffElements(const suite::xml::Element& a, const suite::xml::Element& b, const QString& path = {}) {
    const QString here = path + u'/' + a.localName();
    if (a.localName() != b.localName()) return here + QStringLiteral(": name ") + b.localName();
    if (a.namespaceUri() != b.namespaceUri()) return here + QStringLiteral(": namespace ") + b.namespaceUri();
    if (a.attributes() != b.attributes()) return here + QStringLiteral(": attributes differ");
    const QList<suite::xml::Element> ca = a.children(), cb = b.children();
    if (ca.isEmpty() && cb.isEmpty()) return a.text() == b.text() ? QString() : here + QStringLiteral(": text ") + b.text();
    for (qsizetype i = 0; i < std::min(ca.size(), cb.size()); ++i)
        if (QString d = diffElements(ca[i], cb[i], here); !d.isEmpty()) return d;
    if (ca.size() != cb.size())
        return here + QStringLiteral(": %1 children, expected %2").arg(cb.size()).arg(ca.size());
    return {};
}

// A file of the tests' data folder (golden documents, schemas for the XML layer's tests).
inline QString dataPath(const QString& name) {
    return qEnvironmentVariable("TAXALON_TEST_DATA") + QStringLiteral("/edeclaration/") + name;
}

} // namespace edecltest
