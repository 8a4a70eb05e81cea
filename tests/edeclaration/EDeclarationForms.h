// Forms for the e-declaration tests and benchmarks: the real PIT-37 record with its
// e-declaration, every other form holding its contents in one field per position (ORD-ZU with
// its justification rows), and small annex e-declarations for the annexes whose modules do
// not write their own.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"
#include "returns/pit37/2019/edeclaration/EDeklaracjaPit37Rok.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit37/2019/Pit37Rok.h"
#include "returns/pit37/Pit37Record.h"
#include "tests/support/DeclaredForms.h"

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
        if (fd.cFormularz == QLatin1String("ORDZU"))
            for (int s = 2; s <= 9; ++s)
                fd.DodajPole(13, 1, 1, 2, -1);
    });
    pit37::registerPit37(r);
    edeclaration::registerPit37EDeclaration(r);
    struct Annex {
        const char* code;
        const char* element;
        const char* formCode;
        bool subjects;
    };
    for (const Annex& a : {Annex{"PITO", "Zalacznik_PIT_O", "PIT/O", true}, Annex{"PITD", "Zalacznik_PIT_D", "PIT/D", true},
                           Annex{"PIT2K", "Zalacznik_PIT-2K", "PIT-2K", true},
                           Annex{"ORDZU", "Zalacznik_ORD-ZU", "ORD-ZU", false},
                           Annex{"PITB", "Zalacznik_PIT_B", "PIT/B", true}, Annex{"PITBR", "Zalacznik_PIT_BR", "PIT/BR", true},
                           Annex{"PITZ", "Zalacznik_PIT_Z", "PIT/Z", true}, Annex{"PITDS", "Zalacznik_PIT_DS", "PIT/DS", true},
                           Annex{"PITM", "Zalacznik_PIT_M", "PIT/M", true}, Annex{"PITZG", "Zalacznik_PIT_ZG", "PIT/ZG", true},
                           Annex{"PITMIT", "Zalacznik_PIT_MIT", "PIT/MIT", true},
                           Annex{"PIT28B", "Zalacznik_PIT-28B", "PIT-28/B", true}}) {
        const QString element = QString::fromLatin1(a.element), kod = QString::fromLatin1(a.formCode);
        const bool subjects = a.subjects;
        r.find(QString::fromLatin1(a.code))->eDeclaration = [element, kod, subjects](engine::FormularzDane& fd) {
            return std::make_unique<TestZalacznik>(&fd, element, kod, subjects);
        };
    }
}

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

// The PIT-37 of a taxpayer employed all year, with an overpayment, a 1% request and an account.
inline void fillReturn(engine::FormularzDane& f, bool joint) {
    const std::pair<int, const char*> values[] = {
        {5, "2019"},      {6, joint ? "2" : "1"}, {9, "Urząd Skarbowy w Bolesławcu"},
        {10, "1"},        {40, "50000.00"},      {41, "3000.00"},
        {42, "47000.00"}, {44, "4100"},          {69, "50000.00"},
        {70, "3000.00"},  {71, "47000.00"},      {72, "4100"},
        {106, "5000.00"}, {111, "42000.00"},     {113, "42000"},
        {114, "6995.44"}, {116, "3000.00"},      {120, "3995.44"},
        {122, "3995"},    {124, "105"},          {130, "105.00"},
        {132, "0000123456"}, {133, "39.90"},     {134, "Schronisko"},
        {135, "1"},       {136, "tel. 600 000 000"}, {137, "1"},
        {145, "Jan Kowalski"},
    };
    for (const auto& [n, v] : values)
        f.T(n, QString::fromUtf8(v));
    if (joint) {
        const std::pair<int, const char*> spouse[] = {{73, "30000.00"}, {74, "3000.00"}, {75, "27000.00"},
                                                      {77, "2300"},     {102, "30000.00"}, {103, "3000.00"},
                                                      {104, "27000.00"}, {105, "2300"},    {107, "3000.00"}};
        for (const auto& [n, v] : spouse)
            f.T(n, QString::fromUtf8(v));
    }
    f.TSub(144, 1, QStringLiteral("1"));
    f.TSub(147, 1, QStringLiteral("12 3456 7890 1234 5678 9012 3456"));
}

// The taxpayer of the tests' sets, Jan Kowalski.
inline void fillTaxpayer(engine::FormularzZestawienie& z) {
    fillPerson(z.aDaneOsobowe[1], QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("80031512345"));
}

// The taxpayer and, when `spouse`, his wife Anna Kowalska.
inline void fillPeople(engine::FormularzZestawienie& z, bool spouse) {
    fillTaxpayer(z);
    if (spouse)
        fillPerson(z.aDaneOsobowe[2], QStringLiteral("Kowalska"), QStringLiteral("Anna"), QStringLiteral("82041512346"));
}

// A set of the given settlement mode (1 alone, 2 jointly, 3 separately) with the taxpayer's
// PIT-37 filled in and, when asked, its PIT/O, PIT/D, PIT-2K and ORD-ZU.
inline void composeSet(engine::FormularzZestawienie& set, int mode, bool annexes) {
    engine::FormularzZestawienie* z = &set;
    auto form = [z](int p) { return z->ZnajdzFormularz(p, QStringLiteral("PIT37")); };
    z->nSklada = mode;
    fillPeople(*z, mode != 1);
    z->lPit37[1] = true;
    if (mode == 3) z->lPit37[2] = true;
    if (annexes) {
        z->nPit37PitO[1] = 1;
        z->lPitD = true;
        z->lPit2K = true;
        z->nPitDKogo = 1;
        z->nPitDGdzie = 3;
        z->lPit37OrdZU[1] = true;
    }
    z->StworzFormularze();
    fillReturn(*form(1), mode == 2);
    if (annexes) {
        z->ZnajdzFormularz(1, QStringLiteral("PITO"))->T(1, QStringLiteral("760.00"));
        z->ZnajdzFormularz(1, QStringLiteral("PITD"))->T(2, QStringLiteral("1200.50"));
        z->ZnajdzFormularz(1, QStringLiteral("PIT2K"))->T(3, QStringLiteral("99.99"));
        engine::FormularzDane* ordzu = z->ZnajdzFormularz(1, QStringLiteral("ORDZU"));
        ordzu->TSub(13, 1, QStringLiteral("Korekta kosztów"));
        ordzu->TSub(13, 3, QStringLiteral("uzyskania przychodu."));
    }
}

} // namespace edecltest
