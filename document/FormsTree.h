// What the forms tree shows for a set: a structure of nodes rebuilt from the set on every
// change of its composition, in the single, joint and separate layouts. A node's action names
// the opener (by form type) and its arguments; the tree view runs it through the controller.
#pragma once

#include "forms/engine/window/FormWindow.h"

#include <QString>
#include <optional>
#include <vector>

namespace engine {
class FormularzZestawienie;
}

namespace document {

// Pictures of the tree's items.
enum Obrazek : int {
    kObrazekGrupa = 3,       // a heading
    kObrazekFormularz = 4,   // a form sheet
    kObrazekZalacznik = 5,   // a sheet with a paper clip
    kObrazekPodatnik = 6,    // the taxpayer's form beside the spouse's
    kObrazekMalzonek = 7,    // the spouse's form
};

// An opener call: the form type number and the arguments the opener takes.
struct Akcja {
    int typ = 0;
    engine::ArgumentyOtwarcia argumenty;

    friend bool operator==(const Akcja&, const Akcja&) = default;
};

struct Wezel {
    std::optional<QString> caption; // none: no item of its own (the root)
    std::optional<Akcja> akcja;     // none: a heading that opens nothing
    int obrazek = 0;
    QString info; // with the caption, what identifies an item
    std::vector<Wezel> dzieci;

    friend bool operator==(const Wezel&, const Wezel&) = default;
};

// A node; a missing info is "". Called with the caption and picture only, a heading.
Wezel MAKECHILD(const QString& caption, int obrazek, std::optional<Akcja> akcja = {}, const QString& info = {});
// Appends the child to the parent and returns the appended copy.
Wezel& ADDCHILD(Wezel& rodzic, Wezel dziecko);

// The root node for the set: empty while the set is not initialised.
Wezel strukturaDrzewa(const engine::FormularzZestawienie& z);

} // namespace document
