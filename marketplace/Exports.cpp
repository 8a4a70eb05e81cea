// The library's only exports: one class function per class.
#include "marketplace/ClassObjects.h"

// Exports each function under its unmangled name with default visibility, so the host can find it
// by name even when the rest of the library is built with hidden symbols.
#define TARGO_EXPORT extern "C" __attribute__((visibility("default")))

// Each function returns the address of one static class object; the pointer stays valid while the
// library is loaded and is not the caller's to free.
TARGO_EXPORT marketplace::TargoClass* TARGO() { return &marketplace::targoClass(); }
TARGO_EXPORT marketplace::TargoLogowanieClass* TARGOLOGOWANIE() { return &marketplace::targoLogowanieClass(); }
TARGO_EXPORT marketplace::TargoWebApiClass* TARGOWEBAPI() { return &marketplace::targoWebApiClass(); }
TARGO_EXPORT marketplace::RecordClass<marketplace::TargoPostBuyForm>* TARGOPOSTBUYFORM() {
    return &marketplace::targoPostBuyFormClass();
}
TARGO_EXPORT marketplace::RecordClass<marketplace::TargoPostBuyFormAddress>* TARGOPOSTBUYFORMADDRESS() {
    return &marketplace::targoPostBuyFormAddressClass();
}
TARGO_EXPORT marketplace::RecordClass<marketplace::TargoPostBuyFormItem>* TARGOPOSTBUYFORMITEM() {
    return &marketplace::targoPostBuyFormItemClass();
}
TARGO_EXPORT marketplace::RecordClass<marketplace::TargoSellItem>* TARGOSELLITEM() {
    return &marketplace::targoSellItemClass();
}
TARGO_EXPORT marketplace::RecordClass<marketplace::TargoSoldItem>* TARGOSOLDITEM() {
    return &marketplace::targoSoldItemClass();
}
// The window classes follow the same pattern; their create methods take the parent widget.
TARGO_EXPORT marketplace::TargoSprzedaneClass* TARGOSPRZEDANE() { return &marketplace::targoSprzedaneClass(); }
TARGO_EXPORT marketplace::TargoTransakcjeClass* TARGOTRANSAKCJE() { return &marketplace::targoTransakcjeClass(); }
TARGO_EXPORT marketplace::TargoPrzegladarkaTransakcjiClass* TARGOPRZEGLADARKATRANSAKCJI() {
    return &marketplace::targoPrzegladarkaTransakcjiClass();
}
