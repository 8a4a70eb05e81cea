// The exchange between a form's data record and the open form: its pages (session().F) and
// its totals window (session().FSum). An edit on a page is read into the record, the form is
// recomputed through its compute hook, and every page-bound position is written back so that
// the page can repaint the fields whose text changed.
//
// They belong with the record, but the record's layer knows nothing of pages: so they are
// free functions here, one layer up, taking the record.
//
// Bindings that point past the open pages or at missing fields never touch memory: the
// whole-form read and write report them (trace lines, failure messages) and go on; the
// one-position paths skip them with a trace line.
#pragma once

namespace engine {

class FormularzDane;

// Reports an edit of field `pole` on page `strona` of the open form (0 for none). Returns true
// when the record read the page, recomputed and wrote the pages back; false when the edit was
// refused (field check failed) or changed nothing. `wymuszone` skips both tests.
bool ZmianaWFormularzu(FormularzDane& fd, int strona = 0, int pole = 0, bool wymuszone = false);

// Reads caps and contents of the page-bound sub-fields of one position (all positions for 0
// or a number the record lacks) from the pages. Only the shown form's record reads.
void ZFormularza(FormularzDane& fd, int pozycja = 0);

// Writes caps and contents of the page-bound sub-fields into page `strona`, or into all pages
// (with a failure message for every binding that has no field) when `strona` is below 1.
void DoFormularza(FormularzDane& fd, int strona = 0);

// Recomputes the whole form and writes it into the pages.
void UaktualnijFormularz(FormularzDane& fd);

// Reads the contents of the sub-fields bound to totals window `okno` from the open totals
// window: of one position, or of all for 0. A field number beyond the window reads as "".
void ZSumatora(FormularzDane& fd, int okno, int pozycja = 0);

// As ZSumatora for all positions, but a sub-field whose cell the open window does not have
// keeps its contents: a window shown with fewer rows than its positions hold (additional totals
// switched off) must not empty the rows it hides, which still count in the position.
void ZSumatoraPokazanych(FormularzDane& fd, int okno);

// Writes caps and contents of the sub-fields bound to totals window `okno` into the open one.
void DoSumatora(FormularzDane& fd, int okno);

// Recomputes the first position shown in totals window `okno` and writes the window.
void UaktualnijSumator(FormularzDane& fd, int okno);

} // namespace engine
