// The import wizard played by a script: the program's main file typed on the first step (when
// given), the list rows and answers given by step id, actions run when a step shows, Back where
// asked; otherwise Next. It records what each list offered and which steps had no Back.
#pragma once

#include "suite/gui/Kreator.h"
#include "suite/gui/PolaKreatora.h"

#include <QComboBox>
#include <functional>
#include <map>

namespace testsupport {

class SkryptImportu : public suite::SkryptKreatora {
  public:
    QString plik;                                // typed on "WskazKatalog"; empty: left as shown
    std::map<QString, int> wiersze;              // list row chosen, from 1
    std::map<QString, bool> odpowiedzi;          // choice of two: true the first
    std::map<QString, std::function<void()>> przy; // run when the step shows
    std::map<QString, int> wstecz;               // Back instead of Next, so many times
    QStringList linie;                           // of the last step shown
    std::map<QString, QStringList> listy;        // the items of each list shown
    std::map<QString, int> wybrane;              // the row preselected on each list shown
    QStringList bezWstecz;                       // the steps shown without Back

    void pokaz(suite::Kreator& k) override {
        for (int i = 0; k.otwarty() && i < 40; ++i) {
            const suite::KrokKreatora* krok = k.oKrok();
            const QString id = krok->id();
            kroki << id;
            linie = krok->linie();
            if (id == QLatin1String("WskazKatalog") && !plik.isEmpty())
                static_cast<suite::PoleKreatora*>(krok->element())->ustawDana(plik);
            if (auto* lista = dynamic_cast<suite::POLEZWIJANE*>(krok->element())) {
                QStringList pozycje;
                for (int r = 0; r < lista->lista()->count(); ++r) pozycje << lista->lista()->itemText(r);
                listy[id] = pozycje;
                wybrane[id] = lista->indeks();
                if (wiersze.count(id)) lista->ustawDana(wiersze[id]);
            }
            if (odpowiedzi.count(id)) k.wybierz(odpowiedzi[id]);
            if (const auto f = przy.find(id); f != przy.end()) f->second();
            if (!k.mozeWstecz()) bezWstecz << id;
            if (wstecz[id] > 0) {
                --wstecz[id];
                k.wstecz();
                continue;
            }
            k.dalej();
        }
        if (k.otwarty()) k.anuluj();
    }
};

} // namespace testsupport
