// A stand-in for the marketplace bridge library: the fifteen functions the plug-in calls,
// answering from a JSON fixture that the test writes (path in TARGO_FAKE_BRIDGE). It journals
// every call to "<fixture>.journal", answers a chosen call with a chosen result, may report more
// rows, forms or items than it holds ("reportedCounts", "reportedItems"), and writes a
// "BROKEN" line when the plug-in breaks the calling contract: call order, fresh buffers, zeroed
// out-values. Texts go out in code page 1250, as the real bridge sends them.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <cstring>
#include <iconv.h>

// Gives each exported bridge function C linkage and default visibility, so the plug-in can look it
// up by its plain name when it loads the library.
#define BRIDGE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The operation in progress. GetMySoldItems, GetMySellItems and GetPostBuyFormsDataForSeller each
// start one, and the matching Read calls step through its rows.
enum class Op { None, Sold, Sell, Forms };
// Where the next call of a forms operation must land: the form's items, then a Set and a Read for
// each of the invoice, shipment and gd addresses, then Done. selectAddress and the address reader
// advance by adding one to the value, so this order is load-bearing: SetInvoice+1 is ReadInvoice,
// ReadInvoice+1 is SetShipment, and ReadGd+1 is Done.
enum class Step { Form, Items, SetInvoice, ReadInvoice, SetShipment, ReadShipment, SetGd, ReadGd, Done };

// All the fake's state, created at load and deleted at unload. rows holds the current operation's
// fixture array and next holds the index the next Read must ask for. form, formItems, nextItem and
// address belong to the form read last.
struct BridgeState {
    QString fixturePath;
    QJsonObject fixture;
    bool fixtureRead = false;
    QHash<QString, int> callCounts;
    Op op = Op::None;
    // Set by begin when the fixture fails any call. While it is set, outsideOperation stops
    // reporting calls that arrive before the operation is finished, and a new form may be read
    // with addresses still unread.
    bool opFailed = false;
    QJsonArray rows;
    int next = 0;
    Step step = Step::Done;
    QJsonObject form;
    int formItems = 0;
    int nextItem = 0;
    QJsonObject address;
};

// Every exported function dereferences this pointer, so they all rely on the load constructor
// having run first.
BridgeState* state = nullptr;

// Opens the journal anew in append mode for each line, so every line is on disk as soon as it is
// written, and lines from earlier loads in the same file are kept. With no fixture path, nothing
// is journaled.
void journal(const QString& line) {
    if (!state || state->fixturePath.isEmpty()) return;
    QFile f(state->fixturePath + QStringLiteral(".journal"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write((line + u'\n').toUtf8());
}

void broken(const QString& what) { journal(QStringLiteral("BROKEN ") + what); }

// Parses the fixture once, on first use, so the test must write the file before the plug-in's
// first call. An unreadable file or a non-object JSON leaves an empty object, and then every key
// reads as missing.
const QJsonObject& fixture() {
    if (!state->fixtureRead) {
        state->fixtureRead = true;
        QFile f(state->fixturePath);
        if (f.open(QIODevice::ReadOnly)) state->fixture = QJsonDocument::fromJson(f.readAll()).object();
    }
    return state->fixture;
}

// The output buffer is sized at four bytes per input byte plus four, then cut to what iconv used.
// A 10-byte input gets 44 bytes, and if 30 are left unused the result is 14 bytes. If the
// conversion pair cannot be opened, the input is returned unchanged.
QByteArray convert(const QByteArray& in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    QByteArray out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    out.truncate(out.size() - qsizetype(dstLeft));
    return out;
}

// Texts coming from the plug-in are read as code page 852. Answers go back out through put in code
// page 1250.
QString incoming(const char* text) { return QString::fromUtf8(convert(QByteArray(text), "UTF-8", "CP852")); }

// Starts a call: journals it and gives the result the fixture chose for it (0 when none).
int32_t begin(const char* name, int index = -1) {
    // Failures are counted per function name over the library's whole life. A fail entry with
    // function Login, call 2 and result 5 makes the second Login return 5 and marks the current
    // operation as failed.
    const QString n = QString::fromLatin1(name);
    journal(index < 0 ? n : n + u' ' + QString::number(index));
    const int nth = ++state->callCounts[n];
    for (const QJsonValue& v : fixture().value(QStringLiteral("fail")).toArray()) {
        const QJsonObject f = v.toObject();
        if (f.value(QStringLiteral("function")).toString() == n && f.value(QStringLiteral("call")).toInt() == nth) {
            state->opFailed = true;
            return f.value(QStringLiteral("result")).toInt();
        }
    }
    return 0;
}

// Writes a text as the bridge does: from the start, ended by one NUL, the rest left blank. A
// text as long as the buffer fills all of it, with no NUL.
void put(char* buffer, int size, const QString& text, const char* what) {
    // Checks for a fresh buffer: size blanks followed by a NUL at buffer[size], so the caller must
    // supply size+1 bytes. Only the first non-blank byte is reported.
    for (int i = 0; i < size; ++i)
        if (buffer[i] != ' ') {
            broken(QStringLiteral("buffer %1 is not %2 fresh blanks").arg(QLatin1String(what)).arg(size));
            break;
        }
    if (buffer[size] != '\0') broken(QStringLiteral("buffer %1 has no NUL after its %2 characters").arg(QLatin1String(what)).arg(size));
    // A 3-byte text in a 512-byte buffer copies 3 bytes and puts a NUL at index 3, leaving bytes 4
    // to 511 blank. A 600-byte text copies only 512 bytes, and the caller's own NUL at index 512
    // ends it.
    const QByteArray bytes = convert(text.toUtf8(), "CP1250", "UTF-8");
    const int n = int(qMin<qsizetype>(bytes.size(), size));
    std::memcpy(buffer, bytes.constData(), size_t(n));
    if (n < size) buffer[n] = '\0';
}

// Out-values must arrive as zero. A non-zero value is reported, but it is still overwritten.
void putInt(int32_t* out, int32_t value, const char* what) {
    if (*out != 0) broken(QStringLiteral("out-value %1 not 0 on entry").arg(QLatin1String(what)));
    *out = value;
}

QString text(const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toString(); }
// toInteger of a missing key gives 0, so any number the fixture leaves out reads as zero.
int32_t number(const QJsonObject& o, const char* key) { return int32_t(o.value(QLatin1String(key)).toInteger()); }

// Listings finish once every row has been read. Forms finish once every form has been read and the
// last one has reached Done, or when there were no forms. With two forms both read but the
// second's gd address still unread, the operation is not finished.
bool opFinished() {
    switch (state->op) {
    case Op::None: return true;
    case Op::Sold:
    case Op::Sell: return state->next >= state->rows.size();
    case Op::Forms: return state->next >= state->rows.size() && (state->rows.isEmpty() || state->step == Step::Done);
    }
    return true;
}

// Nothing may come between the steps of an operation unless one of its calls failed.
void outsideOperation(const char* name) {
    // Each Get runs this check through startOperation, and each standalone call runs it directly,
    // so a call that breaks off a listing or form midway is reported.
    if (!opFinished() && !state->opFailed)
        broken(QStringLiteral("%1 called inside an unfinished operation").arg(QLatin1String(name)));
}

// First checks that the previous operation finished, then resets. The step starts at Done so that
// the first form read passes its check.
void startOperation(const char* name, Op op, const QJsonArray& rows) {
    outsideOperation(name);
    state->op = op;
    state->opFailed = false;
    state->rows = rows;
    state->next = 0;
    state->step = Step::Done;
}

// The count a Get reports: the rows there are, or the fixture's "reportedCounts" for the key
// (a bridge that overstates).
int32_t reportedCount(const char* key) {
    // Uses the same key as the rows: sold, sell or forms. With forms set to 3 in reportedCounts
    // and only two forms held, the plug-in's third read falls outside the rows and is reported as
    // out of order.
    const QJsonValue reported = fixture().value(QStringLiteral("reportedCounts")).toObject().value(QLatin1String(key));
    return reported.isUndefined() ? int32_t(state->rows.size()) : int32_t(reported.toInteger());
}

// begin runs before startOperation, and startOperation clears opFailed. The count is written even
// when the Get's result is a chosen failure.
int32_t getItems(const char* name, Op op, const char* key, int32_t* count) {
    const int32_t r = begin(name);
    startOperation(name, op, fixture().value(QLatin1String(key)).toArray());
    putInt(count, reportedCount(key), "count");
    return r;
}

// Items must be read in sequence from 0. After items 0 and 1 have been read, asking for item 3 is
// reported and next stays at 2. On such a break nothing is written, and the call returns the
// chosen result, or 2 when none was chosen.
int32_t readItem(const char* name, Op op, int32_t i, char* id, char* title, int titleSize, int32_t* priceType,
                 int32_t* price, int32_t* bidders, int32_t* sold, char* endTimeLeft) {
    const int32_t r = begin(name, i);
    if (state->op != op || i != state->next || i >= state->rows.size()) {
        broken(QStringLiteral("%1 %2 out of order").arg(QLatin1String(name)).arg(i));
        return r ? r : 2;
    }
    ++state->next;
    const QJsonObject row = state->rows.at(i).toObject();
    // id and endTimeLeft always use 512-byte buffers. The title's size comes from the caller.
    put(id, 512, text(row, "id"), "id");
    put(title, titleSize, text(row, "title"), "title");
    putInt(priceType, number(row, "priceType"), "priceType");
    putInt(price, number(row, "price"), "price");
    putInt(bidders, number(row, "bidders"), "bidders");
    putInt(sold, number(row, "sold"), "sold");
    put(endTimeLeft, 512, text(row, "endTimeLeft"), "endTimeLeft");
    return r;
}

// Moves a Set step on to its Read step and keeps the form's address object under key for the
// following Read. Out of order, it returns the chosen result, or 3 when none was chosen.
int32_t selectAddress(const char* name, Step expected, const char* key) {
    const int32_t r = begin(name);
    if (state->op != Op::Forms || state->step != expected) {
        broken(QStringLiteral("%1 out of order").arg(QLatin1String(name)));
        return r ? r : 3;
    }
    state->step = Step(int(expected) + 1);
    state->address = state->form.value(QLatin1String(key)).toObject();
    return r;
}

// Runs when the library is loaded, before any exported call. It reads the fixture path from the
// environment and journals load, so tests can count loads and unloads.
__attribute__((constructor)) void fakeBridgeLoaded() {
    state = new BridgeState;
    state->fixturePath = qEnvironmentVariable("TARGO_FAKE_BRIDGE");
    journal(QStringLiteral("load"));
}

// After this runs, state is null. Any later call would dereference it.
__attribute__((destructor)) void fakeBridgeUnloaded() {
    journal(QStringLiteral("unload"));
    delete state;
    state = nullptr;
}

} // namespace

// Both texts are decoded from 852 before comparing. loggedIn is 1 only when both login and
// password match. The result comes from begin, whether or not they match.
BRIDGE_EXPORT int32_t Login(const char* login, const char* password, int32_t* loggedIn) {
    const int32_t r = begin("Login");
    outsideOperation("Login");
    const bool ok = incoming(login) == text(fixture(), "login") && incoming(password) == text(fixture(), "password");
    putInt(loggedIn, ok ? 1 : 0, "loggedIn");
    return r;
}

BRIDGE_EXPORT int32_t MyAccountItemsCount(const char* kind, int32_t* count) {
    const int32_t r = begin("MyAccountItemsCount");
    outsideOperation("MyAccountItemsCount");
    // The decoded kind is the key into the fixture's counts object. An unknown kind gives 0.
    putInt(count, number(fixture().value(QStringLiteral("counts")).toObject(), incoming(kind).toUtf8().constData()),
           "count");
    return r;
}

BRIDGE_EXPORT int32_t GetLastFault(char* fault, char* message) {
    const int32_t r = begin("GetLastFault");
    outsideOperation("GetLastFault");
    put(fault, 512, text(fixture(), "faultCode"), "fault");
    put(message, 4096, text(fixture(), "fault"), "message");
    return r;
}

BRIDGE_EXPORT int32_t GetLastException(char* message) {
    const int32_t r = begin("GetLastException");
    outsideOperation("GetLastException");
    put(message, 4096, text(fixture(), "exception"), "message");
    return r;
}

// The three int arguments are ignored. The listing depends only on the fixture's sold array.
BRIDGE_EXPORT int32_t GetMySoldItems(int32_t, int32_t, int32_t, int32_t* count) {
    return getItems("GetMySoldItems", Op::Sold, "sold", count);
}

BRIDGE_EXPORT int32_t ReadMySoldItem(int32_t i, char* id, char* title, int32_t* priceType, int32_t* price,
                                     int32_t* bidders, int32_t* sold, char* endTimeLeft) {
    return readItem("ReadMySoldItem", Op::Sold, i, id, title, 521, priceType, price, bidders, sold, endTimeLeft);
}

BRIDGE_EXPORT int32_t GetMySellItems(int32_t, int32_t, int32_t, int32_t* count) {
    return getItems("GetMySellItems", Op::Sell, "sell", count);
}

BRIDGE_EXPORT int32_t ReadMySellItem(int32_t i, char* id, char* title, int32_t* priceType, int32_t* price,
                                     int32_t* bidders, int32_t* sold, char* endTimeLeft) {
    return readItem("ReadMySellItem", Op::Sell, i, id, title, 512, priceType, price, bidders, sold, endTimeLeft);
}

BRIDGE_EXPORT int32_t GetPostBuyFormsDataForSeller(const char* itemId, int32_t* count) {
    const int32_t r = begin("GetPostBuyFormsDataForSeller");
    // Forms are looked up by the decoded item id, and an unknown id gives an empty operation. The
    // count comes from the single forms key of reportedCounts, whatever the item.
    startOperation("GetPostBuyFormsDataForSeller", Op::Forms,
                   fixture().value(QStringLiteral("forms")).toObject().value(incoming(itemId)).toArray());
    putInt(count, reportedCount("forms"), "count");
    return r;
}

BRIDGE_EXPORT int32_t ReadPostBuyFormDataForSeller(int32_t f, char* formId, int32_t* itemCount, char* buyerId,
                                                   int32_t* amount, int32_t* postage, int32_t* invoiceOption,
                                                   char* message, char* payType, char* payId, char* payStatus,
                                                   char* dateInit, char* dateRecv, char* dateCancel,
                                                   int32_t* shipmentId, char* gdInfo, int32_t* paymentAmount,
                                                   int32_t* sentBySeller, char* buyerLogin, char* buyerEmail) {
    const int32_t r = begin("ReadPostBuyFormDataForSeller", f);
    // A new form may be read only when the previous form has gone through every step, unless a
    // call failed along the way.
    if (state->op != Op::Forms || f != state->next || f >= state->rows.size() ||
        (state->step != Step::Done && !state->opFailed)) {
        broken(QStringLiteral("ReadPostBuyFormDataForSeller %1 out of order").arg(f));
        return r ? r : 2;
    }
    ++state->next;
    state->form = state->rows.at(f).toObject();
    state->formItems = int(state->form.value(QStringLiteral("items")).toArray().size());
    state->nextItem = 0;
    // A form with no items goes straight to the invoice address.
    state->step = state->formItems > 0 ? Step::Items : Step::SetInvoice;
    const QJsonObject& o = state->form;
    put(formId, 512, text(o, "id"), "formId");
    // A form's reportedItems overrides itemCount, so the plug-in can be told of more items than
    // exist. Once the last real item is read, the step has already moved to SetInvoice, so a read
    // beyond it is reported.
    const QJsonValue reportedItems = o.value(QStringLiteral("reportedItems"));
    putInt(itemCount, reportedItems.isUndefined() ? state->formItems : int32_t(reportedItems.toInteger()), "itemCount");
    put(buyerId, 512, text(o, "buyerId"), "buyerId");
    putInt(amount, number(o, "amount"), "amount");
    putInt(postage, number(o, "postage"), "postage");
    putInt(invoiceOption, number(o, "invoiceOption"), "invoiceOption");
    put(message, 4096, text(o, "message"), "message");
    put(payType, 512, text(o, "payType"), "payType");
    put(payId, 512, text(o, "payId"), "payId");
    put(payStatus, 512, text(o, "payStatus"), "payStatus");
    put(dateInit, 512, text(o, "dateInit"), "dateInit");
    put(dateRecv, 512, text(o, "dateRecv"), "dateRecv");
    put(dateCancel, 512, text(o, "dateCancel"), "dateCancel");
    putInt(shipmentId, number(o, "shipmentId"), "shipmentId");
    put(gdInfo, 512, text(o, "gdInfo"), "gdInfo");
    putInt(paymentAmount, number(o, "paymentAmount"), "paymentAmount");
    putInt(sentBySeller, number(o, "sentBySeller"), "sentBySeller");
    put(buyerLogin, 512, text(o, "buyerLogin"), "buyerLogin");
    put(buyerEmail, 512, text(o, "buyerEmail"), "buyerEmail");
    return r;
}

BRIDGE_EXPORT int32_t ReadPostBuyFormDataForSellerItem(int32_t k, int32_t* quantity, int32_t* amount, char* id,
                                                       char* title, int32_t* country, int32_t* price) {
    const int32_t r = begin("ReadPostBuyFormDataForSellerItem", k);
    if (state->op != Op::Forms || state->step != Step::Items || k != state->nextItem) {
        broken(QStringLiteral("ReadPostBuyFormDataForSellerItem %1 out of order").arg(k));
        return r ? r : 2;
    }
    // Reading the form's last item opens the address steps.
    if (++state->nextItem == state->formItems) state->step = Step::SetInvoice;
    const QJsonObject o = state->form.value(QStringLiteral("items")).toArray().at(k).toObject();
    putInt(quantity, number(o, "quantity"), "quantity");
    putInt(amount, number(o, "amount"), "amount");
    put(id, 512, text(o, "id"), "id");
    put(title, 512, text(o, "title"), "title");
    putInt(country, number(o, "country"), "country");
    putInt(price, number(o, "price"), "price");
    return r;
}

BRIDGE_EXPORT int32_t SetPostBuyFormDataForSellerInvoiceAddress() {
    return selectAddress("SetPostBuyFormDataForSellerInvoiceAddress", Step::SetInvoice, "invoice");
}

BRIDGE_EXPORT int32_t SetPostBuyFormDataForSellerShipmentAddress() {
    return selectAddress("SetPostBuyFormDataForSellerShipmentAddress", Step::SetShipment, "shipment");
}

BRIDGE_EXPORT int32_t SetPostBuyFormDataForSellerGdAddress() {
    return selectAddress("SetPostBuyFormDataForSellerGdAddress", Step::SetGd, "gd");
}

BRIDGE_EXPORT int32_t ReadPostBuyFormDataForSellerAddress(char* city, char* company, int32_t* country,
                                                          char* fullName, char* nip, char* phone, char* postcode,
                                                          char* street, int32_t* type, char* created) {
    const int32_t r = begin("ReadPostBuyFormDataForSellerAddress");
    // Any of the three Read steps is accepted and moves the step on by one. ReadGd moves to Done
    // and so closes the form.
    const Step s = state->step;
    if (state->op != Op::Forms || (s != Step::ReadInvoice && s != Step::ReadShipment && s != Step::ReadGd)) {
        broken(QStringLiteral("ReadPostBuyFormDataForSellerAddress out of order"));
        return r ? r : 3;
    }
    state->step = Step(int(s) + 1);
    const QJsonObject& o = state->address;
    put(city, 512, text(o, "city"), "city");
    put(company, 512, text(o, "company"), "company");
    putInt(country, number(o, "country"), "country");
    put(fullName, 512, text(o, "fullName"), "fullName");
    put(nip, 512, text(o, "nip"), "nip");
    put(phone, 512, text(o, "phone"), "phone");
    put(postcode, 512, text(o, "postcode"), "postcode");
    put(street, 512, text(o, "street"), "street");
    putInt(type, number(o, "type"), "type");
    put(created, 512, text(o, "created"), "created");
    return r;
}
