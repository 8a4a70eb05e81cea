// The bridge's result sets: a Get call reports the rows, one Read call per row fills the
// buffers, and each row becomes a record. A failed call ends the operation with what was
// finished before it (an address is the exception: it stays empty and reading goes on).
#include "marketplace/WebApi.h"

#include "suite/HostContext.h"
#include "suite/Rounding.h"

namespace marketplace {

namespace {

// Hundredths of a złoty from the bridge.
suite::Decimal amountOfHundredths(const bridge::OutInt& v) {
    // The bridge passes amounts as whole hundredths: 12345 becomes 123.45, kept at two decimal
    // places.
    return suite::ZAOKRAGLIJ(suite::Decimal(v.value()) / suite::Decimal(100), 2);
}

} // namespace

// One page of sold or offered items: the Get call is given ordering, page number and page size and
// reports a row count, then the Read call is made once per row index from zero. A failed Get gives
// an empty list; a failed Read gives the rows finished before it.
template <class Item>
std::vector<Item> TargoWebApiClient::readItemsPage(const char* getFunction, const char* readFunction, int titleSize,
                                                   qint32 ordering, qint32 page, qint32 pageSize) {
    std::vector<Item> rows;
    bridge::InInt order(ordering), pageNo(page), size(pageSize);
    bridge::OutInt count;
    if (const qint32 r = frame(getFunction, order, pageNo, size, count); r != 0) {
        unhandledResult(QString::fromLatin1(getFunction), r);
        return rows;
    }
    // The page asked for, whatever count the bridge reports.
    const qint32 rowCount = qMin(count.value(), pageSize);
    // A negative count from the bridge leaves the loop unrun and the page empty.
    for (qint32 i = 0; i < rowCount; ++i) {
        bridge::InInt index(i);
        // Fresh buffers for each row, so nothing from the previous row can be read back; id and
        // time left hold 512 characters, the title titleSize.
        bridge::Buffer id(512), title(titleSize), endTimeLeft(512);
        bridge::OutInt priceType, price, bidders, soldQuantity;
        // The arguments are handed over in exactly the order the Read function takes them.
        if (const qint32 r =
                frame(readFunction, index, id, title, priceType, price, bidders, soldQuantity, endTimeLeft);
            r != 0) {
            unhandledResult(QString::fromLatin1(readFunction), r);
            return rows;
        }
        Item item;
        // The id is kept as code page 852 bytes, while title and time left are converted from code
        // page 1250.
        item.ItemId = id.taken();
        item.ItemTitle = title.converted();
        item.PriceType = priceType.value();
        item.PriceValue = amountOfHundredths(price);
        item.ItemBiddersCounter = bidders.value();
        item.ItemSoldQuantity = soldQuantity.value();
        item.ItemEndTimeLeft = endTimeLeft.converted();
        rows.push_back(std::move(item));
    }
    return rows;
}

std::vector<TargoSoldItem> TargoWebApiClient::GetMySoldItems(qint32 ordering, qint32 page, qint32 pageSize) {
    // A sold item's title buffer is nine characters longer than the others.
    return readItemsPage<TargoSoldItem>("GetMySoldItems", "ReadMySoldItem", 521, ordering, page, pageSize);
}

std::vector<TargoSellItem> TargoWebApiClient::GetMySellItems(qint32 ordering, qint32 page, qint32 pageSize) {
    return readItemsPage<TargoSellItem>("GetMySellItems", "ReadMySellItem", 512, ordering, page, pageSize);
}

// Reads the address the bridge currently has selected, so one of the select calls in
// readFormAddress must come first; on failure the address is returned with no member set.
TargoPostBuyFormAddress TargoWebApiClient::ReadPostBuyFormDataForSellerAddress() {
    bridge::Buffer city(512), company(512), fullName(512), nip(512), phone(512), postcode(512), street(512),
        created(512);
    bridge::OutInt country, type;
    TargoPostBuyFormAddress a;
    if (const qint32 r = frame("ReadPostBuyFormDataForSellerAddress", city, company, country, fullName, nip, phone,
                               postcode, street, type, created);
        r != 0) {
        unhandledResult(QStringLiteral("ReadPostBuyFormDataForSellerAddress"), r);
        return a;
    }
    a.City = city.converted();
    a.Company = company.converted();
    a.Country = country.value();
    a.FullName = fullName.converted();
    a.Nip = nip.converted();
    a.Phone = phone.converted();
    a.Postcode = postcode.converted();
    a.Street = street.converted();
    a.Type = type.value();
    // An empty or unreadable date buffer leaves CreatedDate as the empty date.
    a.CreatedDate = created.date(host_.dateFormat);
    return a;
}

// Returns false only when the select call fails; once it succeeds, into is always set, holding an
// address with no member set if its read then fails.
bool TargoWebApiClient::readFormAddress(const char* selectFunction, std::optional<TargoPostBuyFormAddress>& into) {
    if (const qint32 r = frame(selectFunction); r != 0) {
        unhandledResult(QString::fromLatin1(selectFunction), r);
        return false;
    }
    into = ReadPostBuyFormDataForSellerAddress();
    return true;
}

// Reads every post-buy form for one item; for each form the calls run in this order: the form row,
// then its items, then its invoice, shipment and GD addresses.
std::vector<TargoPostBuyForm> TargoWebApiClient::GetPostBuyFormsDataForSeller(const QString& itemId) {
    std::vector<TargoPostBuyForm> forms;
    // The item id goes to the bridge as NUL-terminated code page 852 text.
    bridge::InText item(itemId);
    bridge::OutInt formCount;
    if (const qint32 r = frame("GetPostBuyFormsDataForSeller", item, formCount); r != 0) {
        unhandledResult(QStringLiteral("GetPostBuyFormsDataForSeller"), r);
        return forms;
    }
    // A zero or negative form count gives an empty list.
    for (qint32 f = 0; f < formCount.value(); ++f) {
        // Reaching index kMaxForms means the bridge reports more forms than allowed; the limit is
        // reported and only the first kMaxForms forms are returned.
        if (f == kMaxForms) {
            tooMany(QStringLiteral("GetPostBuyFormsDataForSeller"), formCount.value(), kMaxForms);
            return forms;
        }
        bridge::InInt index(f);
        bridge::Buffer formId(512), buyerId(512), message(4096), payType(512), payId(512), payStatus(512),
            dateInit(512), dateRecv(512), dateCancel(512), gdInfo(512), buyerLogin(512), buyerEmail(512);
        bridge::OutInt itemCount, amount, postage, invoiceOption, shipmentId, paymentAmount, sentBySeller;
        // The argument order follows the Read function's parameters, with integers and buffers
        // interleaved.
        if (const qint32 r = frame("ReadPostBuyFormDataForSeller", index, formId, itemCount, buyerId, amount, postage,
                                   invoiceOption, message, payType, payId, payStatus, dateInit, dateRecv,
                                   dateCancel, shipmentId, gdInfo, paymentAmount, sentBySeller, buyerLogin,
                                   buyerEmail);
            r != 0) {
            unhandledResult(QStringLiteral("ReadPostBuyFormDataForSeller"), r);
            return forms;
        }
        TargoPostBuyForm form;
        form.FormId = formId.taken();
        // A form id of "0" is stored as an empty but set text.
        if (*form.FormId == u"0") form.FormId = QString();
        form.BuyerId = buyerId.taken();
        form.Amount = amountOfHundredths(amount);
        form.PostageAmount = amountOfHundredths(postage);
        form.InvoiceOption = invoiceOption.value();
        form.MsgToSeller = message.converted();
        form.PayType = payType.converted();
        form.PayId = payId.taken();
        form.PayStatus = payStatus.converted();
        // Dates use the host's date format; any that is blank or does not fit stays the empty
        // date.
        form.DateInit = dateInit.date(host_.dateFormat);
        form.DateRecv = dateRecv.date(host_.dateFormat);
        form.DateCancel = dateCancel.date(host_.dateFormat);
        form.ShipmentId = shipmentId.value();
        form.GdAdditionalInfo = gdInfo.taken();
        form.PaymentAmount = amountOfHundredths(paymentAmount);
        form.SentBySeller = sentBySeller.value();
        form.BuyerLogin = buyerLogin.taken();
        form.BuyerEmail = buyerEmail.taken();

        // Too many items: the form is dropped, as when an item cannot be read.
        if (itemCount.value() > kMaxFormItems) {
            // This form is not added and the forms after it are not read; the forms finished
            // before it are returned.
            tooMany(QStringLiteral("ReadPostBuyFormDataForSeller"), itemCount.value(), kMaxFormItems);
            return forms;
        }
        // Item indices count from zero within the form just read.
        for (qint32 k = 0; k < itemCount.value(); ++k) {
            bridge::InInt itemIndex(k);
            bridge::OutInt quantity, lineAmount, country, price;
            bridge::Buffer id(512), title(512);
            // On a failed item read the whole form is dropped along with any items already read
            // for it.
            if (const qint32 r = frame("ReadPostBuyFormDataForSellerItem", itemIndex, quantity, lineAmount, id,
                                       title, country, price);
                r != 0) {
                unhandledResult(QStringLiteral("ReadPostBuyFormDataForSellerItem"), r);
                return forms;
            }
            TargoPostBuyFormItem line;
            line.Quantity = quantity.value();
            line.Amount = amountOfHundredths(lineAmount);
            line.Id = id.taken();
            line.Title = title.converted();
            line.Country = country.value();
            line.Price = amountOfHundredths(price);
            // No unit price from the bridge: the line's own, exact to the amount type's places.
            if (line.Price->isZero() && *line.Quantity != 0) line.Price = *line.Amount / suite::Decimal(*line.Quantity);
            form.Items.push_back(std::move(line));
        }

        // The three selects run left to right and the first failure skips the rest; the form is
        // then dropped and no further forms are read.
        if (!readFormAddress("SetPostBuyFormDataForSellerInvoiceAddress", form.InvoiceAddress) ||
            !readFormAddress("SetPostBuyFormDataForSellerShipmentAddress", form.ShipmentAddress) ||
            !readFormAddress("SetPostBuyFormDataForSellerGdAddress", form.GdAddress))
            return forms;
        // A form is added only once its items and all three addresses have been read.
        forms.push_back(std::move(form));
    }
    return forms;
}

} // namespace marketplace
