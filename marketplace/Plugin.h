// The plug-in's program-wide state: the host's context and the one marketplace client.
#pragma once

#include "marketplace/Targo.h"

#include <QString>
#include <memory>

namespace suite {
struct HostContext;
}

namespace marketplace {

struct PluginContext {
    suite::HostContext* host = nullptr;
    std::unique_ptr<TargoWebApi> oTargoWebApi;
    Tervalo* program = nullptr; // the accounting program's services
};

PluginContext& plugin();

// The host's error box (utilkit NIEPOWODZENIE).
void komunikatNiepowodzenia(const suite::HostContext& host, const QString& text);
// The host's yes/no question (utilkit PYTANIE); true for yes.
bool zapytajTakNie(const suite::HostContext& host, const QString& text);

} // namespace marketplace
