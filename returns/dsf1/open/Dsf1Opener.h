// Opening a person's DSF-1 in the form window, refreshing its page from the form data, and the
// check the printing runs before it prints the form.
#pragma once

namespace engine {
class FormRegistry;
}

namespace dsf1 {

inline constexpr int kTypDsf1 = 23; // form type of DSF-1 in the form window

// Opens person `nOsoba`'s DSF-1 (0 the taxpayer, 1 the spouse): each spouse files their own,
// also when settling jointly. False when the set is not ready or holds no DSF-1 for the person.
bool UruchomDsf1(int nOsoba);
// Recomputes the open return, writes it into the page and refills the identifier box.
void UZUPELNIJDSF1();
// Notes an empty identifier of position 1 in the printing's completeness list.
void SprawdzFormularzDsf1();

// Makes the form window open DSF-1 by its form type and the record's open hook reach the
// opener.
void registerDsf1Opener(engine::FormRegistry& registry);

} // namespace dsf1
