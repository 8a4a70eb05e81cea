/*
 * Binds the module's table-taking declaration, computation, recount and registration to the 2019
 * table. Callers that pass no table therefore get 2019 research units ending at position 72.
 */
#include "returns/pitbr/2019/PitBRRok.h"

#include "returns/pitbr/PitBRCompute.h"
#include "returns/pitbr/PitBRRecord.h"

namespace pitbr {

void InicjalizujFormularzDanePITBR(engine::FormularzDane& fd) {
    InicjalizujFormularzDanePITBR(fd, kPitBR2019);
}

void ObliczFormularzDanePitBR(engine::FormularzDane& fd, int zmieniona, int sub, bool pelny) {
    ObliczFormularzDanePitBR(fd, zmieniona, sub, pelny, kPitBR2019);
}

void przeliczPitBR(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    przeliczPitBR(z, osoba, zeznanie, kPitBR2019);
}

void registerPitBR(engine::FormRegistry& registry) {
    registerPitBR(registry, kPitBR2019);
}

} // namespace pitbr
