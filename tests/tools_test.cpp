// The eight real tools.

#include "tests/sandbox.h"

namespace zorva {
namespace {

// Each test puts small inputs into the sandbox, by hand or with integrate, runs the tools as shell
// commands and compares what they print or leave in "out".
class Tools : public Sandbox {
protected:
    /// Leaves "plot" (three bodies, four frames) and "verify" from the real integrator.
    void integrate() {
        // Both runs share these settings and differ only in the fourth argument, which selects the
        // kind of output. The blanks at both ends separate the string from its neighbours. "plot"
        // gets a count line and 4 · 3 records, "verify" 3 records.
        const std::string settings = " 7 3 0.3 0.1 0.01 0.001 1 0.1 100 2 0.5 1 0.25 ";
        succeed("zorval 4 0 0 0" + settings + "plot state");
        succeed("zorval 4 0 0 1" + settings + "verify state");
    }

    const std::string kepra_header =
        "\nnr      a               e               incl            lom             stom            "
        "M\n";
    const std::string refdiff_header =
        "\n  nr              (au)                (m)          (au/day)            (m/day)\n";
};

TEST_F(Tools, KepraPrintsARowForEachFurtherBody) {
    // The states were made from the elements, by solving Kepler's equation.
    write("in",
          "2 -3 5 0.5 0.25 -0.75 1.75\n"
          "-0.855159222804813 -3.51220757866371 3.95971579527197 "
          "0.508608553908312 -0.493080358822691 -0.839558172344357 0.5  "
          "7.17523708448733 -4.78419313036429 9.28890576008625 "
          "-0.0321606797179083 -0.109188933315481 -0.898333125883681 1.25\r\n");
    // The first body is neither at the origin nor at rest, so these elements come out only from
    // relative positions and velocities. It gets no row itself, and the numbering starts at 1 with
    // the second body.
    EXPECT_EQ(succeed("kepra in"), kepra_header +
                                       " 1    2.5000000000    0.3000000000   20.0000000000   "
                                       "40.0000000000  -70.0000000000  130.0000000000\n"
                                       " 2    7.0000000000    0.6000000000  140.0000000000  "
                                       "250.0000000000   50.0000000000  305.0000000000\n\n");
    // With no body or just one there is no orbit to print, yet the tool still succeeds with its
    // header and closing blank line.
    for (const char* no_further_body : {"", "1 2 3 4 5 6 7"}) {
        write("in", no_further_body);
        EXPECT_EQ(succeed("kepra in"), kepra_header + "\n");
    }
}

TEST_F(Tools, TheRealPlanetsHaveTheirEclipticElements) {
    // The example is turned to the ecliptic first, since inclinations and nodes depend on the
    // reference plane.
    succeed(R"(tiltdnv "$EXAMPLES/solar-system-2000.txt" ecliptic 2451545)");
    const auto table = table_of(succeed("kepra ecliptic"));
    // An assertion, because the rows are indexed below.
    ASSERT_EQ(table.size(), 10);
    // Published mean elements for J2000, from which the osculating ones differ a little.
    const struct {
        std::size_t nr;
        double a, e, incl, lom, stom;
    } planets[] = {
        {1, 0.3871, 0.2056, 7.005, 77.46, 48.33},
        {2, 0.7233, 0.0068, 3.395, 131.6, 76.68},
        {5, 1.5237, 0.0934, 1.850, 336.06, 49.56},
    };
    for (const auto& [nr, a, e, incl, lom, stom] : planets) {
        // Rows are numbered from 1, hence the −1. The planet with a = 1.5237, Mars, is fifth and
        // not fourth.
        const std::vector<double>& row = table[nr - 1];
        EXPECT_NEAR(row[1], a, 5e-5);
        EXPECT_NEAR(row[2], e, 1e-4);
        EXPECT_NEAR(row[3], incl, 5e-4);
        // The pericentre gets the widest tolerance: on an orbit as round as e = 0.0068, a slight
        // change of shape turns it a long way.
        EXPECT_NEAR(row[4], lom, 0.3);
        EXPECT_NEAR(row[5], stom, 0.01);
    }
}

TEST_F(Tools, PulvoReportsTheFirstTwoBodies) {
    // The states were made from a and e; the period follows by Kepler's third law.
    write("in",
          "9 9 9 9 0  1 2 3 4 5 6 7\n"
          "-0.855159222804813 -3.51220757866371 3.95971579527197 "
          "0.0101345923230695 0.00838214724720933 -0.0314002168766165 4e-4\n"
          "2 -3 5 0.01 0.02 -0.03 1.5e-4\nnever read");
    // The bodies come from the second and third lines; the text after them must not matter. Their
    // masses are in au³/day², so the period is 2π √(2.5³ / (4e-4 + 1.5e-4)) ≈ 1059.03 days.
    EXPECT_EQ(succeed("pulvo in"), R"(
Pulsar data
===========

m1 =      1.351752 Msun

m2 =      0.506907 Msun

a =   3.739947e+11 m =   2.50000000 au

P =    91500249.67 s = 1059.03066748 days

e =       0.300000

)");
}

TEST_F(Tools, RefdiffPrintsARowForEachReferenceRecord) {
    // The differences are (2, 3, 6) / 8, of length 7/8, and (1, 4, 8) / 64, of length 9/64.
    write("reference", "1 2 3 4 5 6 7\n8 9 10 11 12 13 14\n");
    // The masses differ from the reference, 15 against 7 and 16 against 14, without showing in the
    // rows. Reading stops with the reference, before the words that are not numbers.
    write("computed", "1.25 1.625 3.75 3.984375 5.0625 6.125 15\n8 9 10 11 12 13 16\nnever read");
    EXPECT_EQ(
        succeed("refdiff reference computed"),
        refdiff_header +
            "   0    8.750000000000e-01 130898136848.50    1.406250000000e-01 21037200564.94\n"
            "   1    0.000000000000e+00           0.00    0.000000000000e+00           0.00\n"
            "\n");
    // The reference sets the number of rows, so an empty one gives none, whatever the other file
    // holds.
    EXPECT_EQ(succeed("refdiff /dev/null computed"), refdiff_header + "\n");
}

TEST_F(Tools, TrackpickCopiesOneBodysLinesUnchanged) {
    integrate();
    // Twelve lines are the count line and 11 of the 12 records.
    succeed("head -n 12 plot >short");  // the last frame lacks its third body
    const std::vector<std::string> lines = lines_of(read("short"));
    const std::pair<std::string, std::vector<std::size_t>> cases[] = {
        {"2", {2, 5, 8, 11}}, {"7", {3, 6, 9}}, {"0", {}}, {"-1", {}}};
    // Index 0 is the count line, so body 2 of three is at 2, 5, 8 and 11. A number beyond the last
    // body picks the last: 7 copies the lines of body 3, of which the shortened file has three.
    // Zero and negative numbers copy none, and the count line is written all the same.
    for (const auto& [ii, copied] : cases) {
        std::string expected = "     1\n";
        for (const std::size_t line : copied) expected += lines.at(line) + "\n";
        EXPECT_EQ(succeed("trackpick short out " + ii), "");
        EXPECT_EQ(read("out"), expected);
    }
}

TEST_F(Tools, ConvertersTurnTheYAxisTowardZOrAwayFromIt) {
    // The obliquity of 1900 May 17 is 23.4522465720°. The results are from a separate calculation
    // in exact fractions; products rounded to double would change their last digits.
    write("plot", "     1\n2 3.25 7.5 9\n");
    // With c = 0.91739 and s = 0.39798, the cosine and sine of the obliquity, "up" gives y c − z s
    // = 2.98152 − 2.98488 = −0.00336 and z c + y s = 8.17389; "down" swaps the sign of s.
    // Velocities turn in the same way, while x and the mass pass through.
    write("verify", "2 3.25 7.5 5 -1.75 4.5 9\n");
    const std::pair<std::string, std::string> cases[] = {
        {"tiltupp plot", "       1\n 2.000000e+00 -3.360211e-03  8.173891e+00  9.000000e+00\n"},
        {"tiltdnp plot", "       1\n 2.000000e+00  5.966409e+00  5.586991e+00  9.000000e+00\n"},
        {"tiltupv verify",
         "  2.00000000000000000e+00  -3.36021079289972047e-03   8.17389067146016046e+00 "
         "  5.00000000000000000e+00  -3.39636687817990923e+00   3.43179137314645866e+00 "
         "  9.00000000000000000e+00\n"},
        {"tiltdnv verify",
         "  2.00000000000000000e+00   5.96640882865157618e+00   5.58699075436755432e+00 "
         "  5.00000000000000000e+00   1.85494545486776019e-01   4.82473748235016942e+00 "
         "  9.00000000000000000e+00\n"},
    };
    for (const auto& [command, rotated] : cases) {
        // Julian day 2415156.5 is midnight at the start of 1900 May 17, so both forms must give
        // the same bytes.
        for (const char* date : {"2415156.5", "-date 1900 5 17"}) {
            succeed(command + " out " + date);
            EXPECT_EQ(read("out"), rotated) << command << " " << date;
        }
    }
}

TEST_F(Tools, ConvertersReportTheObliquityOfEitherFormOfDate) {
    // Words after a complete date are ignored. The two values near 23.43929 differ because a
    // calendar date means midnight, half a day before day 2451545. The keyword is matched in its
    // exact case: "-Date" is not taken for it and leads to another obliquity.
    const std::pair<std::string, std::string> cases[] = {{"2451545 more", "23.4392916667"},
                                                         {"-date 2000 1 1 more", "23.4392918447"},
                                                         {"-Date 2000 1 1", "24.1593473644"}};
    for (const auto& [date, eps] : cases) {
        // An empty input is valid for the verify form, which has no count line; the plot form
        // reports it as ending too early.
        EXPECT_EQ(succeed("tiltupv /dev/null out " + date),
                  "\neps =  " + eps + " at actual date.\n" +
                      "eps =  23.4392916667 at 2000 January 1.5 (jd 2451545.0).\n\n");
        EXPECT_EQ(read("out"), "");
    }
}

TEST_F(Tools, UpAndDownAgainReturnsTheInput) {
    integrate();
    succeed("tiltupv verify up -date 1900 5 17 && tiltdnv up verify.back -date 1900 5 17");
    succeed("tiltupp plot up 2400000 && tiltdnp up plot.back 2400000");
    // The tolerances follow the digits written: 18 significant ones for "verify", but only 7 for
    // "plot", where the rounding of two passes adds up.
    for (const auto& [name, rounding] :
         {std::pair<std::string, double>{"verify", 1e-15}, {"plot", 2e-6}}) {
        const auto before = table_of(read(name));
        const auto after = table_of(read(name + ".back"));
        ASSERT_EQ(after.size(), name == "plot" ? 13 : 3);
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_THAT(after[i], testing::Pointwise(testing::DoubleNear(rounding), before[i]));
            // The turn is about the x axis, so the first and last columns, x and the mass, must
            // return exactly. In the count line both are the same number.
            EXPECT_EQ(after[i].front(), before[i].front());
            EXPECT_EQ(after[i].back(), before[i].back());
        }
    }
}

TEST_F(Tools, UsageIsAnAnswerOnlyWithoutArguments) {
    // The four converters share this text with two forms of the date and differ only in the
    // command and file names.
    const auto converter = [](const std::string& command) {
        return "\nUsage 1: " + command + " julian-dayr\n\nUsage 2: " + command +
               " -date yeari monthi dayi\n\n";
    };
    const struct {
        std::string tool, wrong_arguments, usage;
    } cases[] = {
        {"kepra", " a b", "Usage: kepra solsyst-verify-infile\n"},
        {"pulvo", " a b", "Usage: pulvo pulsar-infile\n"},
        {"trackpick", " a b", "Usage: trackpick plot-infile plot-outfile ii\n"},
        {"refdiff", " a", "Usage: refdiff solsyst-reference-infile solsyst-verify-infile\n"},
        {"tiltupv", " a b", converter("tiltupv ecl-verify-infile eq-verify-outfile")},
        {"tiltupp", " a b -date", converter("tiltupp ecl-plot-infile eq-plot-outfile")},
        {"tiltdnv", " a b -date 2000 1", converter("tiltdnv eq-verify-infile ecl-verify-outfile")},
        {"tiltdnp", " a", converter("tiltdnp eq-plot-infile ecl-plot-outfile")},
    };
    for (const auto& [tool, wrong_arguments, usage] : cases) {
        // The same text goes to standard output in both cases; only the exit status tells a
        // request for help, 0, from a mistake, 1.
        EXPECT_EQ(succeed(tool), usage);
        expect_refusal(tool + wrong_arguments, usage);
    }
}

TEST_F(Tools, UnusableFilesAreRefusedAndNothingIsTouched) {
    write("in", "1\n1 2 3 4\n");
    // The link and "./in" below show that files are compared by identity and not by name.
    // Otherwise opening the output would empty the input before it was read.
    succeed("ln -s in link");
    const std::pair<std::string, std::string> cases[] = {
        {"kepra none", "File none not found."},
        {"tiltdnp none in 0", "File none not found."},
        {"pulvo none", "File not found."},
        {"trackpick none in 1", "File not found."},
        {"refdiff none in", "File not found."},
        {"refdiff in none", "File not found."},
        {"trackpick in link 1", "The input file in and the output file link are the same file."},
        {"tiltupp ./in in 0", "The input file ./in and the output file in are the same file."},
        {"trackpick in no/out 1", "Cannot create no/out: No such file or directory."},
        {"tiltupp in . 0", "Cannot create .: Is a directory."},
    };
    for (const auto& [command, line] : cases) expect_refusal(command, line + "\n");
    EXPECT_EQ(read("in"), "1\n1 2 3 4\n");
}

TEST_F(Tools, DamagedInputEndsTheWorkAfterItsWholeRecords) {
    write("whole", "0 0 0 0 0 0 1\n1 0 0 0 1 0 0\n2 0 0 0 0.5 0 0\n");
    write("short", "0 0 0 0 0 0 1\n1 0 0 0 1 0 0\n");
    write("cut", "0 0 0 0 0 0 1\n1 0 0 0 1 0 0\n2 0 0");
    write("plot", "1\n1 2 3 4\n1 2 3 4\n1 2 *** 4\n1 2 3 4\n");
    write("input", "4 0 0 0 2 1 1 1 1 1 0 1\n0 0 0 0 0 0 1\n");
    const std::string cut = "File cut, line 3, record 3: the file ends too early.";
    const std::string stars = "File plot, line 4, record 3: \"***\" is not a number.";
    // The count line is a row of its own, so tiltupp yields 3 rows from two whole records. kepra
    // yields 1 from two records, since the first body has no row.
    const struct {
        std::string command, line;
        std::size_t rows;  ///< printed or written, with the count line
    } cases[] = {
        {"kepra cut", cut, 1},
        {"kepra .", "File ., line 1: cannot be read: Is a directory.", 0},
        {"refdiff cut whole", cut, 2},
        {"refdiff whole short", "File short, line 2, record 3: the file ends too early.", 2},
        {"pulvo input", "File input, line 2, record 2: the file ends too early.", 0},
        {"tiltdnv cut out 0", cut, 2},
        {"tiltupp plot out 0", stars, 3},
        {"trackpick plot out 1", stars, 3},
        {"tiltupp /dev/null out 0", "File /dev/null, line 1, count line: the file ends too early.",
         0},
    };
    for (const auto& [command, line, rows] : cases) {
        // Clears rows of the case before and gives the tools that only print an "out" that can be
        // read.
        write("out", "");
        expect_failure(command, line);
        // The second run fetches the text, which expect_failure does not return. Its message
        // starts with a word, so table_of does not count it as a row.
        const std::string printed = run(command).output;
        EXPECT_EQ(table_of(printed + read("out")).size(), rows) << command;
    }
}

TEST_F(Tools, FailedWritesAreFailures) {
    integrate();
    // Writing to /dev/full fails for lack of space, although opening it succeeds.
    for (const std::string command : {"trackpick plot /dev/full 1", "tiltdnv verify /dev/full 0"}) {
        expect_failure(command, "Cannot write /dev/full: No space left on device.");
    }
    // The endless input checks that kepra stops by itself once it cannot write, not at the time
    // limit. Closing the error stream of yes keeps its complaint about the broken pipe out of the
    // log.
    for (const std::string command : {"kepra verify", "yes 1 2>&- | kepra /dev/stdin"}) {
        // The order matters: errors are first sent to the captured output, then standard output
        // alone goes to /dev/full. Reversed, the message would be lost there too.
        expect_refusal(command + " 2>&1 >/dev/full", "Cannot write standard output.\n");
    }
}

}  // namespace
}  // namespace zorva
