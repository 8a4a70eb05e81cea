// A document controller that records what the frame asks of it.
#pragma once

#include "document/Serializator.h"

#include <QStringList>

namespace frametest {

class RecordingController : public document::Serializator {
  public:
    void Nowy() override { calls << "Nowy"; }
    bool Otworz(const QString& f) override {
        calls << "Otworz:" + f;
        return false;
    }
    bool Zapisz(const QString& f) override {
        calls << "Zapisz:" + f;
        return false;
    }
    void Drukuj() override { calls << "Drukuj"; }
    bool Zamknij() override {
        calls << "Zamknij";
        return allowClose;
    }
    QStringList calls;
    bool allowClose = true;
};

} // namespace frametest
