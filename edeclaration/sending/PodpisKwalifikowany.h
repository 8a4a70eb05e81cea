// The qualified signature of an e-declaration: XAdES-BES with a certificate from a PKCS#12
// file or a PKCS#11 token, its PIN asked each time.
#pragma once

namespace engine {
class EDeklaracja;
}

namespace sending {

// Refuses a sent e-declaration, asks before signing again, asks for the certificate file and
// its PIN (or for the card's PKCS#11 library and the card's PIN), signs and stores the Base64 document with
// signature type 1. True when signed.
bool PodpiszKwalifikowanym(engine::EDeklaracja& e);

} // namespace sending
