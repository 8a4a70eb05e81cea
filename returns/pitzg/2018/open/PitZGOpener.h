// Opening a 2018 PIT/ZG copy in the form window: the annex's copy opener on the one 2018 page.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pitzg {

// Opens copy `kopia` (from 0; below 0 the first) of person `osoba`'s (0 the taxpayer, 1 the
// spouse) PIT/ZG. A copy past the last is added when `dodaj`, else the last is shown. False
// when nothing is shown.
bool UruchomPitZG_2018(int osoba, int kopia = 0, bool dodaj = false);

// Makes the form window open PIT/ZG by its form type, the record's open block reach the opener
// (neither adds a copy), and the computation reach the open page's fields.
void registerPitZGOpener_2018(engine::FormRegistry& registry);

} // namespace pitzg
