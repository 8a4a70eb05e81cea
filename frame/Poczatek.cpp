/*
 * Builds the welcome wizard's single step in the constructor and runs it modally from POCZATEK.
 * The step's yes/no answer decides whether the controller starts a new set or opens a saved one,
 * once the wizard has closed.
 */
#include "frame/Poczatek.h"

#include "document/Serializator.h"

namespace frame {

Poczatek::Poczatek(document::Serializator& serializator, const QString& powitanie, const QString& naglowek)
    : suite::Kreator(QStringLiteral("Ekran powitalny"), naglowek), serializator_(serializator),
      powitanie_(powitanie) {
    // The step exists before uruchom is called.
    Start();
}

void Poczatek::Start() {
    nowyKrok()
        .ustawID(QStringLiteral("Start"))
        .ustawObecny([this] { Start(); })
        .dodajLinie(powitanie_)
        .dodajLinie(QString::fromUtf8(
            "Program, który masz przed sobą pozwoli Ci w prosty sposób wypełnić deklaracje podatkowe,"))
        .dodajLinie(QString::fromUtf8("niezbędne w celu rozliczenia rocznego z Fiskusem."))
        .dodajLinie(QString::fromUtf8("Jeżeli jesteś gotowy i chcesz rozpocząć pracę z programem zaznacz odpowiedni kwadracik, a następnie"))
        .dodajLinie(QString::fromUtf8("naciśnij przycisk \"Dalej\""))
        .dodajTakNie(QString::fromUtf8("Chcę utworzyć &nowe zestawienie deklaracji podatkowych."),
                     QString::fromUtf8("Chcę &otworzyć wcześniej utworzone zestawienie deklaracji podatkowych"))
        .ustawDalej([this](std::optional<bool> odpowiedz) {
            // Without a choice there is nothing to start; the window stays.
            if (!odpowiedz) return;
            // The wizard closes first; then true starts a new set and false opens a saved one.
            zamknij();
            if (*odpowiedz)
                serializator_.Nowy();
            else
                serializator_.Otworz();
        })
        .utworz();
}

void POCZATEK(document::Serializator& serializator, const QString& powitanie, const QString& naglowek) {
    // The wizard lives on the stack for the whole modal run and holds only a reference to the
    // controller.
    Poczatek p(serializator, powitanie, naglowek);
    p.uruchom();
}

} // namespace frame
