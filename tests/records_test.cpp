/*
 * Holds the record writer and reader to the C library: lines written must equal those of printf,
 * and numbers read must equal those of fscanf. Both comparisons use the same sample of awkward and
 * random doubles. The last test damages small files and checks the line, record and word named in
 * the failure.
 */
#include "common/records.h"

#include <bit>
#include <cfloat>
#include <cstdint>
#include <random>

#include "common/failure.h"
#include "tests/sandbox.h"

namespace zorva {
namespace {

using Records = Sandbox;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Awkward values, then doubles of random bits: enough to cross many buffer boundaries.
std::vector<double> sample_doubles() {
    // 1234567.5 and 1234568.5 are exact ties at six decimals; rounding to even turns both into
    // 1.234568e+06. The rest covers signed zeros, three-digit exponents, infinities, the ends of
    // the double range and both signs of NaN.
    std::vector<double> values = {0.0,       -0.0,      1e-100,  -1e100,       9.9999995, 1234567.5,
                                  1234568.5, -HUGE_VAL, DBL_MAX, DBL_TRUE_MIN, NAN,       -NAN};
    // The fixed seed gives both tests the same values in each run, so a mismatch can be repeated.
    std::mt19937_64 bits(1);
    while (values.size() < 10000) values.push_back(std::bit_cast<double>(bits()));
    return values;
}

TEST_F(Records, AreWrittenWithTheBytesOfPrintf) {
    std::vector<std::string> expected;
    OutputFile file(path("out"));
    for (const double d : sample_doubles()) {
        const Real e = Real{d} * d * d * d * d / 3;  // up to four exponent digits
        write_record(file, PlotRecord<double>{{d, 1, -d}, 2});
        expected.push_back(formatted("%13.6e %13.6e %13.6e %13.6e", d, 1.0, -d, 2.0));
        write_record(file, PlotRecord<Real>{{e, d, -e}, 2});
        expected.push_back(formatted("%13.6Le %13.6e %13.6Le %13.6e", e, d, -e, 2.0));
        write_record(file, BodyRecord<double>{{d, 1, 2}, {3, 4, 5}, -d});
        expected.push_back(formatted("%25.17e %25.17e %25.17e %25.17e %25.17e %25.17e %25.17e", d,
                                     1.0, 2.0, 3.0, 4.0, 5.0, -d));
        write_record(file, BodyRecord<Real>{{e, e, e}, {e, e, e}, e});
        // The seven fields are equal, so one formatted field is repeated with single blanks
        // between.
        const std::string field = formatted("%25.17Le", e);
        expected.push_back(field);
        for (int i = 1; i < 7; ++i) expected.back() += " " + field;
    }
    // Closed before the file is read back by name, so that no line is still waiting in a buffer.
    file.close();

    const std::vector<std::string> written = lines_of(read("out"));
    // Stops on a missing or extra line, which would otherwise put the loop's index out of range.
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < written.size(); ++i) ASSERT_EQ(written[i], expected[i]);
}

TEST_F(Records, NumbersAreReadWithTheValuesOfScanf) {
    // Covers mixed white space, hexadecimal, overflow and underflow. The last three numbers touch:
    // a sign that cannot continue a number starts the next one.
    std::string text =
        "+1.5\r\n1.0e+005\t-.5 5. 1E3 nan -nan NAN +inf -Infinity 1e999 -1e999 1e-999 -1e-999 "
        "1e5000 4e-320 0x1.8p1 0.1\f\v1.5e+00-2.5e+00+3";
    for (const double d : sample_doubles()) text += formatted(" %.17e %.6e", d, d);
    write("in", text);

    NumberReader doubles(path("in"), NotFound::plain);
    NumberReader reals(path("in"), NotFound::plain);
    std::FILE* const for_doubles = std::fopen(path("in").c_str(), "r");
    std::FILE* const for_reals = std::fopen(path("in").c_str(), "r");
    double d = 0;
    Real e = 0;
    // The C library decides how many numbers there are; both streams advance together with their
    // readers.
    while (std::fscanf(for_doubles, "%lf", &d) == 1 && std::fscanf(for_reals, "%Lf", &e) == 1) {
        // Compared as hexadecimal text, which shows each bit of the value, tells −0 from 0 and
        // lets NaN match NaN, as == would not.
        ASSERT_EQ(formatted("%a %La", doubles.real<double>(), reals.real<Real>()),
                  formatted("%a %La", d, e));
    }
    // Catches a loop that ended early because fscanf gave up on a word.
    EXPECT_TRUE(doubles.at_end());
    std::fclose(for_doubles);
    std::fclose(for_reals);
}

TEST_F(Records, DamageIsReportedWithItsPlace) {
    // Lines count from 1 and include blank ones, while records count from 1 after the count line,
    // even on the same line. 4294967297 is 2³² + 1, which would wrap to 1 if cut to 32 bits. The
    // string with a zero byte needs its length of 11 spelled out, or it would end there.
    const struct {
        std::string text, message;
    } cases[] = {
        {"", "line 1, count line: the file ends too early."},
        {"\n2.5 1 1 1", "line 2, count line: \"2.5\" is not an integer."},
        {"4294967297", "line 1, count line: \"4294967297\" is not an integer of 32 bits."},
        {"+1\n1 2 3 4\n1 2\n\n", "line 3, record 2: the file ends too early."},
        {"1 1 2 3 4 1 x 3 4", "line 1, record 2: \"x\" is not a number."},
        {"1\r\n1 2 3 4,5\r\n", "line 2, record 1: \"4,5\" is not a number."},
        {"1\n1 2 3 4.0e-", "line 2, record 1: \"4.0e-\" is not a number."},
        {"1\n1 2 3 1.2.3", "line 2, record 1: \"1.2.3\" is not a number."},
        {"1\n1 2 3 4-x", "line 2, record 1: \"4-x\" is not a number."},
        {"1\n1 2 +-3 4", "line 2, record 1: \"+-3\" is not a number."},
        {std::string("1\n1 2 3 4\0\33", 11), "line 2, record 1: \"4??\" is not a number."},
        {"1\n" + std::string(100000, '7'), "line 2, record 1: \"77777"},
    };
    for (const auto& [text, message] : cases) {
        write("in", text);
        const auto read_all = [&] {
            NumberReader reader(path("in"), NotFound::plain);
            read_count_line(reader);
            while (!reader.at_end()) read_plot_record(reader);
        };
        // Only a part is matched because the word of 100000 digits is given by its beginning
        // alone.
        EXPECT_THAT(read_all, ThrowsMessage<Failure>(HasSubstr(path("in") + ", " + message)));
    }
}

}  // namespace
}  // namespace zorva
