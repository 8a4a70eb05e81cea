/*
 * Holds the single plug-in context and shows the host's error and yes/no boxes, falling back to
 * the kit's boxes when the host has no dialogs.
 */
#include "marketplace/Plugin.h"

#include "suite/Dialogs.h"
#include "suite/HostContext.h"

namespace marketplace {

PluginContext& plugin() {
    static PluginContext context;
    return context;
}

void komunikatNiepowodzenia(const suite::HostContext& host, const QString& text) {
    if (host.dialogs)
        host.dialogs->failure(text);
    else
        suite::NIEPOWODZENIE(text);
}

bool zapytajTakNie(const suite::HostContext& host, const QString& text) {
    return host.dialogs ? host.dialogs->question(text) == suite::Answer::Yes : suite::PYTANIE(text);
}

} // namespace marketplace
