// The import wizard played by a script: the program's main file typed on the first step, the
// list rows and answers given by step id, actions run when a step shows, Back where asked;
// otherwise Next.
#pragma once

#include "suite/gui/Kreator.h"
#include "suite/gui/PolaKreatora.h"

#include <QComboBox>
#include <functional>
#include <map>

namespace testsupport {

class SkryptImportu : public suite::SkryptKreatora {
  public:
    QString plik;                                // typed on "WskazKatalog"
    std::map<QString, int> wiersze;              // list row chosen, from 1
    std::map<QString, bool> odpowiedzi;          // choice of two: true the first
    std::map<QString, std::function<void()>> przy; // run when the step shows
    std::map<QString, int> wstecz;               // Back instead of Next, so many times
    QStringList linie;                           // of the last step shown

    void pokaz(suite::Kreator& k) override {
        for (int i = 0; k.otwarty() && i < 40; ++i) {
            const suite::KrokKreatora* krok = k.oKrok();
            const QString id = krok->id();
            kroki << id;
            linie = krok->linie();
            if (id == QLatin1String("WskazKatalog")) static_cast<suite::PoleKreatora*>(krok->element())->ustawDana(plik);
            if (auto* lista = dynamic_cast<suite::POLEZWIJANE*>(krok->element()); lista && wiersze.count(id))
                lista->ustawDana(wiersze[id]);
            if (odpowiedzi.count(id)) k.wybierz(odpowiedzi[id]);
            if (const auto f = przy.find(id); f != przy.end()) f->second();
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
