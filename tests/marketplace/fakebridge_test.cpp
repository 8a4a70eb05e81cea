// The fake bridge's own guard: a caller that breaks the calling contract is caught.
#include "TargoTesting.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <dlfcn.h>

namespace {

class TargoFakeBridgeTest : public targotest::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        install();
        handle_ = dlopen(QFile::encodeName(QDir(host_.programFolder).filePath("Biblioteki/ECommerce/TargoWebApi.dll")),
                         RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr);
    }
    void TearDown() override {
        if (handle_) dlclose(handle_);
        // The journal lines containing BROKEN must equal expectedBroken_ in content and order. A
        // test that sets nothing expects none.
        QStringList broken = journal().filter(QStringLiteral("BROKEN"));
        EXPECT_EQ(broken, expectedBroken_);
        // Caught on purpose here; the shared check must not fail the test for it.
        QFile::remove(dir_.filePath("fixture.json.journal"));
        BridgeTest::TearDown();
    }
    // Looks the export up by name in the loaded library and casts it to Fn.
    template <class Fn> Fn fn(const char* name) { return reinterpret_cast<Fn>(dlsym(handle_, name)); }

    void* handle_ = nullptr;
    QStringList expectedBroken_;
};

using GetItems = int32_t (*)(int32_t, int32_t, int32_t, int32_t*);
using ReadItem = int32_t (*)(int32_t, char*, char*, int32_t*, int32_t*, int32_t*, int32_t*, char*);

} // namespace

TEST_F(TargoFakeBridgeTest, CatchesReadsOutOfOrderAndStaleBuffers) {
    writeFixture({{"sold", QJsonArray{QJsonObject{{"id", "A"}}, QJsonObject{{"id", "B"}}}}});
    // sold starts at 7 so the bridge sees a non-zero out-value on entry; the other out-values
    // start at 0.
    int32_t count = 0, priceType = 0, price = 0, bidders = 0, sold = 7;
    ASSERT_EQ(fn<GetItems>("GetMySoldItems")(0, 0, 10, &count), 0);
    ASSERT_EQ(count, 2);
    // Each buffer is blanks ended by a NUL: 512 blanks for id and end, 521 for title.
    QByteArray id(513, ' '), title(522, ' '), end(513, ' ');
    id[512] = title[521] = end[512] = '\0';
    // A non-blank character at end[511] keeps endTimeLeft from being fresh blanks.
    end[511] = 'x';
    // Item 1 is read before item 0.
    fn<ReadItem>("ReadMySoldItem")(1, id.data(), title.data(), &priceType, &price, &bidders, &sold, end.data());
    fn<ReadItem>("ReadMySoldItem")(0, id.data(), title.data(), &priceType, &price, &bidders, &sold, end.data());
    // Set after the calls because TearDown is what compares the journal against it.
    expectedBroken_ = QStringList{"BROKEN ReadMySoldItem 1 out of order",
                                  "BROKEN out-value sold not 0 on entry",
                                  "BROKEN buffer endTimeLeft is not 512 fresh blanks"};
}
