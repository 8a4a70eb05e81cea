// Printer replies as the drivers read them: any bytes the line brings must end in a result and
// a status, never in a crash or a read past the reply.
#include "fiscal/Driver.h"
#include "fiscal/Protocol.h"
#include "fiscal/SerialPlatform.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace {

// A line that accepts every write and answers every read from the fuzzer's bytes.
class ReplayLine final : public fiscal::SerialPlatform {
public:
    QByteArray input;
    bool open(int) override { return true; }
    bool initialise(int, int, char, int, int) override { return true; }
    bool setReadMode(int, std::optional<int>) override { return true; }
    bool setSendMode(int, int) override { return true; }
    void setHardwareHandshake(int, bool) override {}
    void setSoftwareHandshake(int, bool) override {}
    void flush(int) override {}
    int send(int, QByteArrayView) override { return 0; }
    QByteArray read(int, int count) override {
        const QByteArray out = input.left(count);
        input.remove(0, out.size());
        return out;
    }
    bool close(int) override { return true; }
};

template <class D> D& driver(ReplayLine*& line) {
    static ReplayLine* const l = new ReplayLine;
    static D* const d = [] {
        auto* made = new D(std::unique_ptr<fiscal::SerialPlatform>(l));
        made->setHost({QStringLiteral("/dev/null"), {}, {}}); // the log has nowhere to go
        made->CpOpen(1, 9600, 0, 8, 1, 0);
        return made;
    }();
    line = l;
    return *d;
}

template <class D> void readAll(const QByteArray& bytes) {
    ReplayLine* line = nullptr;
    D& d = driver<D>(line);
    const auto run = [&](auto&& op) {
        line->input = bytes;
        op();
    };
    run([&] { d.RefreshEx(); });
    run([&] { d.GetVersion(); });
    run([&] { d.GetLastError(); });
    run([&] { d.Refresh(); });
    run([&] {
        QDate date;
        QString time;
        d.ReadClock(date, time);
    });
    run([&] {
        QList<suite::Decimal> rates;
        d.GetTaxRates(rates);
    });
    run([&] { d.LastReceiptNumber(); });
    for (int item = 1; item <= fiscal::DriverCore::kStatusItems; ++item) (void)d.GetProperty(item).toText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)fiscal::StrDelimToArray(fiscal::StrExtractPacketData(bytes), ";/");
    readAll<fiscal::OrvexDriver>(bytes);
    readAll<fiscal::NorviLumoDriver>(bytes);
    return 0;
}
