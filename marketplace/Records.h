// The marketplace records: plain values filled once by the bridge data calls and then only
// read. An empty optional is a member the bridge never set (NIL); an empty QDate inside a
// set date is the empty date.
#pragma once

#include "suite/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace marketplace {

using OptText = std::optional<QString>;
using OptInt = std::optional<qint32>;
using OptAmount = std::optional<suite::Decimal>;
using OptDate = std::optional<QDate>;

// Members shared by a sold item and an item on sale, in the bridge's order.
struct TargoItemRecord {
    OptText ItemId;
    OptText ItemTitle;
    OptInt PriceType;
    OptAmount PriceValue;
    OptInt ItemBiddersCounter;
    OptInt ItemSoldQuantity;
    OptText ItemEndTimeLeft;
};

struct TargoSoldItem : TargoItemRecord {};
struct TargoSellItem : TargoItemRecord {};

struct TargoPostBuyFormItem {
    OptInt Quantity;
    OptAmount Amount;
    OptText Id;
    OptText Title;
    OptInt Country;
    OptAmount Price;
};

struct TargoPostBuyFormAddress {
    OptText City;
    OptText Company;
    OptInt Country; // 1 is Poland
    OptText FullName;
    OptText Nip;
    OptText Phone;
    OptText Postcode;
    OptText Street;
    OptInt Type;
    OptDate CreatedDate;
};

struct TargoPostBuyForm {
    OptText FormId;
    OptText BuyerId;
    OptAmount Amount;
    OptAmount PostageAmount;
    OptInt InvoiceOption;
    OptText MsgToSeller;
    OptText PayType;
    OptText PayId;
    OptText PayStatus;
    OptDate DateInit;
    OptDate DateRecv;
    OptDate DateCancel;
    OptInt ShipmentId;
    OptText GdAdditionalInfo;
    OptAmount PaymentAmount;
    OptInt SentBySeller;
    OptText BuyerLogin;
    OptText BuyerEmail;
    std::vector<TargoPostBuyFormItem> Items;
    std::optional<TargoPostBuyFormAddress> InvoiceAddress;
    std::optional<TargoPostBuyFormAddress> ShipmentAddress;
    std::optional<TargoPostBuyFormAddress> GdAddress;

    int ItemsCount() const { return int(Items.size()); }
};

} // namespace marketplace
