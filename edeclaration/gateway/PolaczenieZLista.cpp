/*
 * Installs the list's send actions into the shared sending::akcjeWysylki, so the e-declaration
 * list can open the send window, send and check. Each action calls otoczenie at run time and
 * builds a new Wysylka from the list's context, so current settings apply. Sending and checking
 * refresh the list afterwards; the send window refreshes it itself after each button.
 */
#include "edeclaration/gateway/PolaczenieZLista.h"

#include "edeclaration/gateway/Wysylka.h"
#include "edeclaration/sending/PlanEDeklaracji.h"

namespace gateway {

namespace {

// Copies the list's selection and refresh callbacks together with the program-wide settings. The
// set is fetched once, when the action starts.
Wysylka wysylkaDlaListy(const sending::KontekstListy& lista, const OtoczenieWysylki& o) {
    KontekstWysylki k;
    k.wybrana = lista.wybrana;
    k.zestawienie = lista.zestawienie ? lista.zestawienie() : nullptr;
    k.zapiszZestawienie = o.zapiszZestawienie;
    k.katalogProgramu = o.katalogProgramu;
    k.diagnostyka = o.diagnostyka;
    k.odswiezListe = lista.odswiez;
    return Wysylka(std::move(k));
}

QWidget* oknoListy(const sending::KontekstListy& lista) { return lista.okno ? lista.okno() : nullptr; }

void odswiez(const sending::KontekstListy& lista) {
    if (lista.odswiez) lista.odswiez();
}

} // namespace

void polaczZListaEDeklaracji(std::function<OtoczenieWysylki()> otoczenie) {
    sending::AkcjeWysylki& a = sending::akcjeWysylki();
    a.OknoWysylki = [otoczenie](const sending::KontekstListy& lista) {
        wysylkaDlaListy(lista, otoczenie()).OknoWysylki(oknoListy(lista));
    };
    a.wyslij = [otoczenie](const sending::KontekstListy& lista) {
        wysylkaDlaListy(lista, otoczenie()).wyslij(oknoListy(lista));
        odswiez(lista);
    };
    a.sprawdz = [otoczenie](const sending::KontekstListy& lista) {
        wysylkaDlaListy(lista, otoczenie()).sprawdz(oknoListy(lista));
        odswiez(lista);
    };
}

} // namespace gateway
