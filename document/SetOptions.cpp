// The options menu's switches of the open set and the address copy.
#include "document/Serializator.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Dialogs.h"

namespace document {

namespace {
// Line separator that every confirmation text below is built with.
const QString kCrLf = QStringLiteral("\r\n");
// Closing question added to each confirmation, always after an empty line.
const QString kNaPewno = QString::fromUtf8("Czy jesteś pewien, że chcesz kontynuować?");
} // namespace

// Flips the session-wide flag in place through the reference. It asks nothing, does not redraw,
// and works even with no set open, since it never reads oAktywneZestawienie.
void Serializator::przelaczPokazujInformacje() {
    bool& p = engine::session().POKAZUJ_INFORMACJE;
    p = !p;
}

// With no active set nothing happens. The question's text depends on the flag's current value: a
// shorter warning when it is on and about to be switched off, a longer one when it is off.
// Declining the question leaves the flag unchanged.
void Serializator::przelaczTrybEksperta() {
    engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    if (!z) return;
    const QString tekst =
        z->lTrybEksperta
            ? QString::fromUtf8("Uwaga! Zamierzasz właśnie wyłączyć tryb eksperta.") + kCrLf +
                  QString::fromUtf8("Powrót z trybu eksperta do trybu normalnego nie spowoduje automatycznego przeliczenia wszystkich wartości.") +
                  kCrLf + kCrLf + kNaPewno
            : QString::fromUtf8("Uwaga! Zamierzasz właśnie włączyć tryb eksperta!") + kCrLf +
                  QString::fromUtf8("Włącznie trybu eksperta jest opcją przeznaczoną dla zaawansowanych użytkowników.") +
                  kCrLf +
                  QString::fromUtf8("Włączenie tej opcji umożliwi wprowadzanie wartości do pól automkatycznie wyliczanych przez program.") +
                  kCrLf +
                  QString::fromUtf8(
                      "Należy przy tym pamiętać, że po wejściu w tryb ekspoerta żadne pole nie zostanie wypełnione automatycznie. Wszystkich obliczeń należy dokonywać ręcznie. Powrót z trybu eksperta do trybu normalnego nie spowoduje automatycznego przeliczenia wszystkich wartości.") +
                  kCrLf + kCrLf + kNaPewno;
    if (!suite::PYTANIE(tekst)) return;
    z->lTrybEksperta = !z->lTrybEksperta;
    // pokazAktualny is an optional callback, called only after a change was made, so a declined
    // question never redraws.
    if (pokazAktualny) pokazAktualny();
}

// Same confirm-then-toggle pattern, but the switch is made by the set's own
// PrzelaczDodatkoweSumatory rather than by flipping the field here.
void Serializator::przelaczDodatkoweSumatory() {
    engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    if (!z) return;
    const QString tekst =
        z->lDodatkoweSumatory
            ? QString::fromUtf8("Uwaga! Zamierzasz właśnie wyłączyć dodatkowe sumatory.") + kCrLf +
                  QString::fromUtf8("Dane w polach pozostaną, jednakże po ponownym włączeniu sumatorów, konieczne będzie wypełnienie ich od nowa.") +
                  kCrLf + kCrLf + kNaPewno
            : QString::fromUtf8("Uwaga! Zamierzasz właśnie włączyć dodatkowe sumatory.") + kCrLf +
                  QString::fromUtf8("Włącznie dodatkowych sumatorów spowodować może zmianę wartości obecnie wpisanych.") +
                  kCrLf + kNaPewno;
    if (!suite::PYTANIE(tekst)) return;
    z->PrzelaczDodatkoweSumatory();
    if (pokazAktualny) pokazAktualny();
}

// The only set switch in this menu that toggles without a confirmation question.
void Serializator::przelaczReczneSkladkiUbezpieczenDlaOdliczenDzieci() {
    engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    if (!z) return;
    z->przelaczReczneSkladkiUbezpieczenDlaOdliczenDzieci();
    if (pokazAktualny) pokazAktualny();
}

void Serializator::kopiujDaneAdresowe() {
    engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    // Works only on an initialised set whose nSklada is 2 or 3; any other value returns silently,
    // with no message to the user.
    if (!z || !z->Zainicjalizowany() || (z->nSklada != 2 && z->nSklada != 3)) return;
    if (!suite::PYTANIE(QString::fromUtf8(
            "Czy jesteś pewien, że chcesz skopiować dane adresowe podatnika do danych małżonka?")))
        return;
    z->KopiujDaneAdresowePodatnikaDoMalzonka();
    if (pokazAktualny) pokazAktualny();
}

} // namespace document
