// The printouts of the send window's "Drukuj UPO": the sending confirmation ("Potwierdzenie
// wysłania E-Deklaracji") and the official receipt ("Urzędowe Poświadczenie Odbioru Dokumentu
// Elektronicznego"). Both print on the printer the program's printer choice gives (a PDF file
// in tests), or on a print space the caller passes.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

namespace engine {
class EDeklaracja;
}
namespace layout {
class PrzestrzenDruku;
}

namespace gateway {

struct Upo;

// One row of the confirmation: rodzaj 0 is a value beside its label, 1 a long text under it.
struct WierszPotwierdzenia {
    int rodzaj = 0;
    QString etykieta, wartosc;
};
std::vector<WierszPotwierdzenia> wierszePotwierdzenia(const engine::EDeklaracja& e);

// One row of the receipt: a header of one or two texts, or one or two {label, value} fields.
struct WierszUpo {
    QStringList naglowek;
    QList<QPair<QString, QString>> pola;
};
std::vector<WierszUpo> wierszeUpo(const Upo& upo, const QString& tekst);

void DrukujPotwierdzenieWyslania(const engine::EDeklaracja& e, layout::PrzestrzenDruku* przestrzen = nullptr);
void DrukujUpo(const engine::EDeklaracja& e, layout::PrzestrzenDruku* przestrzen = nullptr);

} // namespace gateway
