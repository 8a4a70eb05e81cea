// The class objects behind the library's exports, one of each, made at the first call.
#pragma once

#include "marketplace/Targo.h"

namespace marketplace {

TargoClass& targoClass();
TargoLogowanieClass& targoLogowanieClass();
TargoWebApiClass& targoWebApiClass();
RecordClass<TargoPostBuyForm>& targoPostBuyFormClass();
RecordClass<TargoPostBuyFormAddress>& targoPostBuyFormAddressClass();
RecordClass<TargoPostBuyFormItem>& targoPostBuyFormItemClass();
RecordClass<TargoSellItem>& targoSellItemClass();
RecordClass<TargoSoldItem>& targoSoldItemClass();
TargoSprzedaneClass& targoSprzedaneClass();
TargoTransakcjeClass& targoTransakcjeClass();
TargoPrzegladarkaTransakcjiClass& targoPrzegladarkaTransakcjiClass();

} // namespace marketplace
