/*
 * Checks that scaled turns a logical size into device pixels under the global dpiScale setting.
 * The size is left as it is when the system scales, or when the factor is zero, negative or NaN.
 * Otherwise it is multiplied, and a huge factor is limited to 1600 from 200, eight times.
 */
#include "suite/PrintSettings.h"
#include "suite/gui/Scale.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct ScaleCase {
    bool system;
    double factor;
    int logical;
    int expected;
};

class Scale : public testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, LogicalToDevice) {
    const ScaleCase& c = GetParam();
    // The setting is global, so each case saves it and puts it back.
    const suite::DpiScale saved = suite::dpiScale();
    suite::dpiScale() = {c.system, c.factor};
    EXPECT_EQ(suite::scaled(c.logical), c.expected);
    suite::dpiScale() = saved;
}

INSTANTIATE_TEST_SUITE_P(All, Scale,
                         testing::Values(ScaleCase{true, 2.0, 200, 200},    // the system scales
                                         ScaleCase{false, 1.5, 200, 300},   //
                                         ScaleCase{false, 0.0, 200, 200},   // no factor
                                         ScaleCase{false, -3.0, 200, 200},  //
                                         ScaleCase{false, 1e300, 200, 1600},
                                         ScaleCase{false, std::numeric_limits<double>::quiet_NaN(), 200, 200}));

} // namespace
