#include "frame/Polecenia.h"

namespace frame {

void Polecenia::uruchom(Polecenie p) const {
    // A copy: the target may register another one while it runs.
    if (const std::function<void()> cel = cele_[index(p)]) cel();
}

Polecenia& polecenia() {
    static Polecenia p;
    return p;
}

QString niedostepnePolecenie() {
    return QString::fromUtf8("Ta funkcja nie jest jeszcze dostępna w tej wersji programu.");
}

} // namespace frame
