// The real program, on runs that succeed.

#include <cmath>

#include "common/failure.h"
#include "integrator/report.h"
#include "tests/sandbox.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Zorval : public Sandbox {
protected:
    /// A text start of the four bodies into "out" and "state".
    std::string run_four_bodies(const std::string& header) {
        // cat joins the header from echo and the stored bodies into one input file, so the header
        // has to give n as 4.
        return succeed("echo " + header + R"( | cat - "$DATA/four-bodies.txt" >in &&)" +
                       "zorval -file in out state");
    }

    /// The same for one body whose x is the time, under RK5, whose weights add up to exactly 1.
    std::string run_clock(int printmode, const std::string& tmax_tp_dt_dtmin) {
        // The body starts at x = 0 with speed 1, and being alone it feels no force, so x equals t.
        // With the weights adding up to exactly 1, tests can compare times for equality.
        write("in",
              formatted("5 0 0 %d 1 %s 1 0 0  0 0 0 1 0 0 2", printmode, tmax_tp_dt_dtmin.c_str()));
        return succeed("zorval -file in out state");
    }

    std::vector<double> frame_times() {
        std::vector<double> times;
        for (const auto& row : table_of(read("out"))) {
            // Skips the count line, which has a single number; in the other rows the first column
            // is x.
            if (row.size() > 1) times.push_back(row[0]);
        }
        return times;
    }
};

TEST_F(Zorval, ReproducesTheKnownAnswersToTheLastDigit) {
    for (const int algmode : {0, 4, 5, 8}) {
        for (const int relmode : {0, 1}) {
            run_four_bodies(
                formatted("%d %d 1 1 4 10 1 0.005 0.000001 1.3 0 300", algmode, relmode));
            succeed(
                formatted(R"(diff out "$DATA/ends/algmode%d-relmode%d.txt")", algmode, relmode));
        }
    }
    // With tmax 0 there are no steps, so this compares the random bodies as they were drawn.
    succeed("zorval 4 0 0 2 7 3 0 1 0.01 0.0001 1 0 100 2 0.5 1 0.25 out state");
    succeed(R"(diff out "$DATA/ends/seed7.txt")");
}

TEST_F(Zorval, TakesTheLeadingNumberOfEachArgumentAndIgnoresFurtherOnes) {
    // This has to match the seed 7 run above: "4.9" counts as 4, "x" and "none" as 0, "2au" as 2
    // and "25e-2" as 0.25. "-7th" gives -7, so the sign of the seed must not matter.
    succeed("zorval 4.9 x +0 ' 2' -7th 3 none 1 0.01 0.0001 1 0 100 2au .5 1 25e-2 out state more");
    succeed(R"(diff out "$DATA/ends/seed7.txt")");
    // The seed is too large for an int and must be clamped to -2147483648, which the next run
    // passes directly. That value has no positive counterpart in an int.
    succeed("zorval 4 0 0 2 -99999999999 3 0 1 1 1 1 0 1 1 1 1 1 clamped state");
    succeed("zorval 4 0 0 2 -2147483648 3 0 1 1 1 1 0 1 1 1 1 1 out state && diff out clamped");
}

TEST_F(Zorval, WritesEachLayout) {
    const auto layout = [&](int printmode) {
        // dt is negative, so the body runs backwards for 0.5: x = 2 - 8 * 0.5 = -2, y = 3 + 6 *
        // 0.5 = 6 and z = 5 - 12 * 0.5 = -1. The three modes give short rows with the mass, the
        // end alone in full, and all frames in full.
        write("in", formatted("5 0 0 %d 1  0.5 0.5 -0.25 0.125 9 0 0  2 3 5 8 -6 12 7", printmode));
        succeed("zorval -file in out state");
        return read("out");
    };
    const std::string start =
        "  2.00000000000000000e+00   3.00000000000000000e+00   5.00000000000000000e+00 ";
    const std::string end =
        " -2.00000000000000000e+00   6.00000000000000000e+00  -1.00000000000000000e+00 ";
    const std::string v_and_m =
        "  8.00000000000000000e+00  -6.00000000000000000e+00   1.20000000000000000e+01 "
        "  7.00000000000000000e+00\n";
    EXPECT_EQ(layout(0),
              "       1\n"
              " 2.000000e+00  3.000000e+00  5.000000e+00  7.000000e+00\n"
              "-2.000000e+00  6.000000e+00 -1.000000e+00  7.000000e+00\n");
    EXPECT_EQ(layout(1), end + v_and_m);
    EXPECT_EQ(layout(2), "       1\n" + start + v_and_m + end + v_and_m);
}

TEST_F(Zorval, FramesFallOnTheFirstStepEndAtOrAfterEachOutputTime) {
    // With "8 4 3 0.5" steps end at 3 and 6, so the frame due at 4 comes at 6, and the last step
    // is cut to 2. With "8 4.04 1 0.5" the tolerance is 0.05: 4 is enough for 4.04, but 8 is not
    // for 8.08.
    const struct {
        int printmode;
        const char* tmax_tp_dt_dtmin;
        std::vector<double> times;
    } cases[] = {
        {0, "8 4 1 0.5", {0, 4, 8}},
        {0, "8 4 3 0.5", {0, 6, 8}},    // late, and the last step is cut
        {0, "8 4 1 0", {0, 5}},         // no tolerance: an output time must be passed
        {0, "8 4.04 1 0.5", {0, 4}},    // within a tenth of dtmin, then beyond it
        {0, "4 0.5 2 0.5", {0, 2, 4}},  // one frame per step at most
        {0, "6 0 1 2", {0, 2, 4, 6}},   // dtmin wins over dt
        {0, "1 1 4 0.5", {0, 4}},       // the first step is not cut
        {0, "0 1 1 0.5", {0}},
        {1, "8 1 1 0", {8}},  // no output event, but a result
        {1, "0 1 1 0.5", {}},
    };
    for (const auto& [printmode, settings, times] : cases) {
        run_clock(printmode, settings);
        EXPECT_EQ(frame_times(), times) << settings;
    }
}

TEST_F(Zorval, BodiesPassInsideMfrWhileTheTimeStandsStill) {
    // The sign of mfr must make no difference.
    for (const char* mfr : {"0.1", "-0.1"}) {
        succeed(formatted("zorval 8 0 1 1 1 2 3 1 0.01 0 1 %s 1 1 0 1 1 out state", mfr));
        // Fixed steps of 1e-4 give 0.15450.
        EXPECT_THAT(read("out"), testing::StartsWith("  1.54470793298781243e-01 "));
    }
}

TEST_F(Zorval, AConstantPairDistanceIsNoCollision) {
    const struct {
        const char* input;
        double x;  ///< of body 1 at the end
    } cases[] = {
        // Side by side, and in one place.
        {"8 0 0 1 2 1 1 0.01 0 0 0 1  5 0 0 2 0 0 1  6 0 0 2 0 0 1", 7},
        {"8 0 0 1 2 1 1 0.1 0.01 1 1 1  5 0 0 2 0 0 1  5 0 0 2 0 0 1", 7},
        // A circular binary far away, which turns by 6 radians.
        {"8 0 0 1 2 0.01 1 1e-4 0 1 0 173  "
         "0.0005 0 1.65e9 0 0.3 0 1.8e-4  -0.0005 0 1.65e9 0 -0.3 0 1.8e-4",
         0.0005 * std::cos(6)},
        // Steps too short to show in the distance, and even in the positions.
        {"4 0 0 1 2 1e-15 1 1e-17 0 1 0 1  0.5 0 0 0 2 0 8  -0.5 0 0 0 -2 0 8", 0.5},
        {"4 0 0 1 2 1e-19 1 1e-21 0 1 0 1  0.5 0 0 -2 0 0 8  -0.5 0 0 2 0 0 8", 0.5},
    };
    for (const auto& [input, x] : cases) {
        // printmode is 1 in all these inputs, so the first row of "out" is body 1 at the end. In
        // the first case that is x = 5 + 2 * 1 = 7.
        write("in", input);
        succeed("zorval -file in out state");
        EXPECT_NEAR(table_of(read("out")).at(0).at(0), x, 1e-14) << input;
    }
}

TEST_F(Zorval, ASoundRunGoesOnHoweverFarItsEnd) {
    for (const char* input : {
             // A circular binary, and a pair side by side, near and far.
             "8 0 0 0 2 1e30 0 0.01 0 1 0 1  0.5 0 0 0 2 0 8  -0.5 0 0 0 -2 0 8",
             "4 0 0 0 2 1e30 0 0.01 0 1 0 1  5 0 0 2 0 0 0  6 0 0 2 0 0 0",
             "4 0 0 0 2 1e30 0 0.01 0 1 0 1  5 0 1e15 2 0 0 0  6 0 1e15 2 0 0 0",
             // Two test particles on neighbouring orbits, whose drift is at first lost in rounding.
             "4 0 0 0 3 100 0 0.01 0 1 0 1  0 0 0 0 0 0 20  "
             "3 4 0 -1.6 1.2 0 0  3.000001 4 0 -1.6 1.2 0 0",
         }) {
        write("in", input);
        // Descriptor 3 takes over the pipe before standard output goes to the log, so head counts
        // frames and not the report. tp is 0, which gives a frame per step. head leaves after 9000
        // lines, which cuts the run short; the pipeline's status is that of wc, so the writer's
        // end does not count as a failure.
        EXPECT_EQ(succeed("zorval -file in /dev/fd/3 state 3>&1 >log | head -n 9000 | wc -l"),
                  "9000\n")
            << input;
    }
}

TEST_F(Zorval, StateFileHasItsLayout) {
    // The bodies are too light to bend each other's paths.
    write("in",
          "5 1 0 2 3  0.1 0.25 -0.3 0.125 9 10 11\n"
          "1 2 3 4 5 6 1e-30  21 22 23 -7 -8 -9 2e-30  41 42 43 12 13 14 3e-30");
    succeed("zorval -file in out state");

    // These are n, algmode, relmode, barymode and printmode.
    const int integers[] = {3, 5, 1, 0, 2};
    std::string expected(reinterpret_cast<const char*>(integers), sizeof integers);
    const auto append = [&](std::initializer_list<Real> values) {
        for (const Real value : values) {
            // A number has 10 meaningful bytes in a slot of 12, and the two spare bytes are
            // written as zeros. Copying sizeof(Real) bytes instead would bring in undefined
            // padding.
            expected.append(reinterpret_cast<const char*>(&value), 10).append(2, '\0');
        }
    };
    // Only dt is rounded to double. The one step, uncut, leaves a negative remainder.
    const Real t = 0.3;
    // In order: tmax, the next output time, the next step, the time left, dtmin, the tenth to
    // twelfth header values, t and tp. The step of 0.3 has passed the output time 0.25, so the
    // next is 0.5, and 0.1 - 0.3 = -0.2 is left.
    append({0.1L, 0.5, -t, 0.1L - t, 0.125, 9, 10, 11, t, 0.25});
    // dt is negative, so positions move against their velocities: x = 1 - 4 * 0.3.
    append({1 - 4 * t, 2 - 5 * t, 3 - 6 * t, 4, 5, 6, 1e-30L});
    append({21 + 7 * t, 22 + 8 * t, 23 + 9 * t, -7, -8, -9, 2e-30L});
    append({41 - 12 * t, 42 - 13 * t, 43 - 14 * t, 12, 13, 14, 3e-30L});
    EXPECT_EQ(read("state"), expected);
}

TEST_F(Zorval, ARandomStartTakesTheSettingsOfATextStart) {
    // dtmin is the step, so the state files' headers do not depend on the bodies.
    const std::string settings = " 4 1.5 0.75 -0.125 0.25 3 7 300";
    run_four_bodies("5 1 0 2" + settings);
    // 140 bytes are the state file's header, 5 * 4 + 10 * 12, so the bodies may differ. The two
    // mass limits are given in reverse, 6 before 5.5, and must still bound the mass.
    succeed("zorval 5 1 0 2 9" + settings + " 2 0.5 6 5.5 out random && cmp -n 140 state random");
    EXPECT_NEAR(table_of(read("out")).back().at(6), 5.75, 0.25);  // between mmin and mmax
}

TEST_F(Zorval, AContinuedRunEqualsAnUnbrokenOneWithEveryMethod) {
    for (const int algmode : {0, 4, 5, 8}) {
        for (const int printmode : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << algmode << " " << printmode);
            // With dt = dtmin both runs take the same steps.
            const char* const rest = "0.125 -0.015625 0.015625 1.3 5 300";
            // Steps of 1/64 are exact in binary. The unbroken run takes 32 of them; the other
            // stops after 12, at 0.1875, between the output times 0.125 and 0.25, so the pending
            // output time must survive in the state file. In verify mode the final result has to
            // replace the earlier one.
            run_four_bodies(formatted("%d 1 1 %d 4 0.5 %s", algmode, printmode, rest));
            const std::string unbroken = read("out") + read("state");
            run_four_bodies(formatted("%d 1 1 %d 4 0.1875 %s", algmode, printmode, rest));
            succeed("zorval -append out state 0.5");
            EXPECT_EQ(read("out") + read("state"), unbroken);
        }
    }
}

TEST_F(Zorval, AContinuationStartsWithTheStoredStep) {
    run_clock(0, "1 0 4 0.5");  // overshoots to 4 and stores a step of −3
    // The stored step leads back from 4 to 1. A full step of 4 then reaches 5, and the last one is
    // cut to 1 to end at 6.
    succeed("zorval -append new state 6");
    succeed("mv new out");
    EXPECT_THAT(frame_times(), ElementsAre(1, 5, 6));
    EXPECT_EQ(lines_of(read("out")).size(), 3);  // no count line
}

TEST_F(Zorval, AVerifyContinuationWithoutAStepKeepsItsResult) {
    run_clock(1, "8 1 1 0.5");
    // The stored time, 8, is already past the new tmax of 3, so no step is taken and the earlier
    // result must not be lost.
    EXPECT_THAT(succeed("zorval -append out state 3"), HasSubstr("Tend  =     8.000000000000\n"));
    EXPECT_THAT(frame_times(), ElementsAre(8));
}

TEST_F(Zorval, ReportsInFull) {
    // The barycentre moves uniformly. The errors are from a separate calculation in exact
    // fractions, each operation rounded to 64 bits.
    write("in",
          "5 0 0 2 2  0.75 0.5 -0.25 0.125 1.5 0 0\n"
          "2 -3 5 0.5 0.25 -0.75 3  -2 3 7 -0.25 1.25 1 5");
    std::string report = succeed("zorval -file in out state");
    // 11 is the length of the label, and the seconds fill a field of 12 characters. They differ
    // from run to run, so their form is checked first and then they are replaced to compare the
    // rest exactly.
    const std::size_t seconds = report.find("CPU-time = ") + 11;
    EXPECT_THAT(report.substr(seconds, 12), testing::MatchesRegex(" +[0-9]+\\.[0-9]{2}"));
    EXPECT_EQ(report.replace(seconds, 12, "..."), R"(
Zorva
=====

Input from text file:            in

Extended mode output to text file:   out

Binary output to file:               state

Non relativistic (Newtonian) calculation.

Runge-Kutta 5-order integration.

Long double precision (80 bit numbers).

Not subtract barycentrum.

Number of bodies =      2

dtsgn = -1

dt    =     0.250000000000; dtmin   =     0.125000000000

Tmax  =     0.750000000000; Tmax/dt =     3.000000000000

Calculating...

Tend  =     0.750000000000

CPU-time = ... s

                       X                      Y                      Z
-------------------------------------------------------------------------------
Rbar_ini =    -5.000000000000e-01     7.500000000000e-01     6.250000000000e+00

Rbar_end =    -5.234375000000e-01     9.375000000000e-02     5.992187500000e+00

Vbar_ini =     3.125000000000e-02     8.750000000000e-01     3.437500000000e-01

Vbar_end =     3.125000000000e-02     8.750000000000e-01     3.437500000000e-01

RK45-errors:           X                      Y                      Z
-------------------------------------------------------------------------------
         1    -1.799807754557e-09     4.910186093511e-09    -2.341531525581e-08
         2     1.079884652473e-09    -2.946111663392e-09     1.404918915062e-08

)");
}

TEST_F(Zorval, ReportFollowsTheModes) {
    const std::string random = succeed("zorval 0 1 1 0 7 2 0 1 1 1 1 0 100 2 0.5 1 1 out state");
    EXPECT_THAT(random, HasSubstr("Random spherical distribution of bodies.\n\n"
                                  "Plot mode output to text file:   out\n\n"
                                  "Binary output to file:           state\n\n"
                                  "Relativistic (PPN) calculation.\n\n"
                                  "Bulirsch-Stoer integration (bseps = 1.000e-17).\n\n"
                                  "Long double precision (80 bit numbers).\n\n"
                                  "Subtract barycentrum.\n\n"));
    // The report must end here: Bulirsch-Stoer has no table of errors after the barycentre.
    EXPECT_THAT(random, testing::ContainsRegex("\nVbar_end =[^\n]*\n\n$"));

    EXPECT_THAT(run_four_bodies("4 0 0 1 4 0 1 1 1 1 0 0"), HasSubstr("Runge-Kutta 4-order integ"));
    // Before the subtraction, the bodies' mean x is 0.291 / 3 and their mean vx is −0.028 / 3.
    const std::string subtracted = run_four_bodies("8 0 1 1 4 0 1 1 1 1 0 0");
    const std::pair<std::string, double> rows[] = {{"Rbar_ini =", 0.291 / 3},
                                                   {"Rbar_end =", 0},
                                                   {"Vbar_ini =", -0.028 / 3},
                                                   {"Vbar_end =", 0}};
    for (const auto& [label, x] : rows) {
        EXPECT_NEAR(std::stod(subtracted.substr(subtracted.find(label)).substr(label.size())), x,
                    1e-14)
            << label;
    }
    const std::string continued = succeed("zorval -append out state 0");
    EXPECT_THAT(continued, HasSubstr("Input from binary file:          state\n\n"
                                     "Verify mode output to text file: out\n\n"));
    EXPECT_THAT(continued, HasSubstr("\nRunge-Kutta 8-order integration.\n"));
    EXPECT_THAT(continued, HasSubstr("\nRK78-errors:           X "));
}

TEST_F(Zorval, WithoutArgumentsShowsItsUsage) {
    const std::vector<std::string> usage = lines_of(succeed("zorval"));
    // Stops the test if lines are missing, as the indices below would then reach past the end.
    ASSERT_EQ(usage.size(), 22);
    EXPECT_EQ(usage[1], "Usage 1: zorval algmodei relmodei barymodei printmodei");
    EXPECT_EQ(usage[5], "Usage 2: zorval -file infile outfile outfile.bin");
    EXPECT_EQ(usage[12], "Usage 3: zorval -append outfile infile.bin tmaxr");
}

TEST_F(Zorval, StateFileKeepsItsLinkAndPermissionsUnderAnyName) {
    // 255 bytes is the usual limit for a file name on Linux, so a temporary name made by
    // lengthening this one could not be created.
    const std::string target = "sub/" + std::string(255, 'n');
    run_clock(0, "1 1 1 0.5");
    // Two links lead to the target, each relative to its own directory, and the target does not
    // exist before the first run.
    succeed("mkdir sub && rm state && ln -s sub/link state && ln -s ../" + target + " sub/link");
    succeed("zorval -file in out state && chmod 640 state && zorval -append out state 2");
    // One body takes 140 + 84 = 224 bytes. stat does not follow links, so it shows whether either
    // was replaced by a file.
    EXPECT_EQ(succeed("stat -c %F state sub/link && stat -c '%a %s' " + target),
              "symbolic link\nsymbolic link\n640 224\n");
    // The link and its target are all that may remain, with no temporary file beside them.
    EXPECT_EQ(succeed("ls -A sub | wc -l"), "2\n");
}

TEST_F(Zorval, WritesDirectlyToWhatIsNotARegularFile) {
    run_clock(0, "1 1 1 0.5");
    // The program runs in the background because writing to a pipe blocks until cmp reads it. The
    // input is unchanged, so the bytes must equal the earlier state file. wait passes on the
    // program's own status, and test -p shows that the pipe was not replaced by a regular file.
    succeed("mkfifo pipe; zorval -file in out pipe & cmp pipe state && wait $! && test -p pipe");
    succeed("zorval -file in /dev/null /dev/null && test -c /dev/null");
}

TEST(Report, CpuTimeIsRightBeyond32BitsOfTicks) {
    // With the million ticks a second of POSIX, one day is 8.64e10 ticks, well past 2^32, about
    // 4.29e9.
    EXPECT_EQ(cpu_seconds(5, 5 + 86400 * CLOCKS_PER_SEC), 86400);
}

}  // namespace
}  // namespace zorva
