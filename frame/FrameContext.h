// The frame's state for one run: the edition, the folders, the command line's company
// folder, the document controller and the main window.
#pragma once

#include "frame/Folders.h"

#include <QStringList>
#include <functional>

namespace suite {
struct Edition;
}
namespace document {
class Serializator;
}

namespace frame {

class Okno;

struct FrameContext {
    const suite::Edition* edition = nullptr;
    QStringList aParametry;          // the program's arguments, as received
    QString cKatalogZDanymiFirmy;    // company-data folder given with "-f"
    Folders folders;
    document::Serializator* Serializator = nullptr;
    Okno* GOkno = nullptr;
    QStringList podaneUwagi;         // keys of the notices given once per run, already given
};

FrameContext& context();

} // namespace frame
