// What the PIT-37 computation asks of its neighbours: the services every main return shares.
#pragma once

#include "returns/common/UslugiZeznan.h"

namespace pit37 {

using zeznania::DrzewoFormularzy;
using zeznania::PolaOtwartegoFormularza;
using zeznania::UslugiOrdZu;
using zeznania::UslugiPitD;
using zeznania::UslugiPitO;

} // namespace pit37
