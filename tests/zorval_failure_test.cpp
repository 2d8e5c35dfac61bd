// The real program, on runs that must not pass for results.

#include <unistd.h>

#include "tests/sandbox.h"

namespace zorva {
namespace {

using testing::HasSubstr;

class ZorvalFailure : public Sandbox {
protected:
    const std::string two_bodies = "\n1 0 0 0 0.5 0 1\n-1 0 0 0 -0.5 0 1\n";

    /// Leaves "in", "out" and "state" of a sound run.
    void run_soundly() {
        write("in", "4 0 0 2 2 1 0.25 0.125 0.01 1 0 100" + two_bodies);
        succeed("zorval -file in out state");
    }

    /// The names and contents of all files.
    std::string snapshot() { return succeed("find . -type f | sort | xargs cksum"); }
};

TEST_F(ZorvalFailure, WrongCommandLinesAreRefusedInOrder) {
    // From tmax to c and the four limits of the random start. c is 0 here, so the cases with
    // relmode 1 carry that fault as well, and it is reported only once the modes and n are in
    // order.
    const std::string rest = " 1 1 0.1 0.01 1 0 0 1 1 1 1 out state";
    const std::pair<std::string, const char*> cases[] = {
        {"1", "\nToo few parameters !\n\n"},
        {"-File in out state", "\nToo few parameters !\n\n"},
        {"-file in out state more", "\nToo few parameters !\n\n"},
        {"4 0 0 0 1" + rest, "\nToo few parameters !\n\n"},
        {"-file in out state", "File not found.\n"},
        {"-append out state 1", "File not found.\n"},
        {"3 2 2 3 1 0" + rest, "\nWrong algmode, choose (0/4/5/8) !\n\n"},
        {"4 -1 2 3 1 0" + rest, "\nWrong relmode, choose (0/1) !\n\n"},
        {"4 1 2 3 1 0" + rest, "\nWrong barymode, choose (0/1) !\n\n"},
        {"4 1 1 3 1 0" + rest, "\nWrong printmode, choose (0/1/2) !\n\n"},
        {"4 0 1 2 1 0" + rest, "n is 0, but there must be at least 1 body.\n"},
        {"4 0 1 2 1 9999999999" + rest, "n is 2147483647: not enough memory.\n"},
        {"4 1 1 2 1 3" + rest, "c must not be 0 with relmode 1.\n"},
    };
    for (const auto& [arguments, output] : cases) expect_refusal("zorval " + arguments, output);
    // Not even an empty output file may be left behind by a refused command line.
    EXPECT_EQ(succeed("ls -A"), "");
}

TEST_F(ZorvalFailure, UnusableInputIsRefusedBeforeAnythingIsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"4 0 0 0 2 1 1", "File in, line 1, header: the file ends too early."},
        {"4 0 0 0 2.5 1 1 1 1 1 0 1", "File in, line 1, header: \"2.5\" is not an integer."},
        {"4 0 0 0 3 1 1 1 1 1 0 1" + two_bodies,
         "File in, line 3, record 3: the file ends too early."},
        {"4 0 0 0 1 1 1 1 1 1 0 1\n1 2 3 four 5 6 7",
         "File in, line 2, record 1: \"four\" is not a number."},
        {"4 0 0 0 1 1 1 1 1 1 0 1\n1 2 3 4 5 6 nan",
         "Run stopped at t = 0: the state of body 1 is not finite."},
        {"4 0 1 0 2 1 1 1 1 0 0 1" + two_bodies,
         "barymode 1 needs a barycentre, but the total weight of the bodies is 0."},
        {"4 1 1 0 2 1 1 1 1 1 0 1  1 1 1 0 0 0 1  1 1 1 0 0 0 1",
         "Run stopped at t = 0: barymode 1 needs a barycentre, but it is not finite."},
    };
    for (const auto& [input, line] : cases) {
        write("in", input);
        expect_refusal("zorval -file in out state", line + "\n");
    }
    EXPECT_EQ(succeed("ls -A"), "in\n");

    write("in", "4 0 0 0 2 1 1 1 1 0 0 1" + two_bodies);  // no subtraction, so no harm
    // The total weight is 0 as in the barymode 1 case above, but with barymode 0 the run has to
    // succeed and may show nan in its report.
    EXPECT_THAT(succeed("zorval -file in out state"), HasSubstr("nan"));
}

TEST_F(ZorvalFailure, DamagedStateFilesAreRefused) {
    run_soundly();
    const std::string state = read("state");
    // Works on a copy and replaces as many bytes as it inserts, so the length stays right and the
    // patched value is the sole fault.
    const auto patched = [&](std::size_t offset, const std::string& bytes) {
        return std::string(state).replace(offset, bytes.size(), bytes);
    };
    // The header is 5 integers and 10 numbers of 12 bytes, 20 + 120 = 140, and a body is 7 * 12 =
    // 84, so the whole file has 308 bytes and both cuts are one byte short. The time starts at 20
    // + 8 * 12 = 116, which puts its exponent at 124; all exponent bits set turn the stored 1 into
    // infinity.
    const std::pair<std::string, const char*> cases[] = {
        {state.substr(0, 139), "State file state ends inside its header.\n"},
        {state.substr(0, 307), "State file state ends after 1 of 2 bodies.\n"},
        {patched(0, "\xff\xff\xff\xff"), "n is -1, but there must be at least 1 body.\n"},
        {patched(4, "\7"), "\nWrong algmode, choose (0/4/5/8) !\n\n"},
        {patched(124, "\xff\x7f"), "Run stopped at t = inf: the stored time is not finite.\n"},
        // The top byte of a mass: without its integer bit it is no number to the processor.
        {patched(303, "\1"), "Run stopped at t = 1: the state of body 2 is not finite.\n"},
    };
    for (const auto& [bytes, output] : cases) {
        write("state", bytes);
        // Taken after the damage is written, so it shows that the refusal changes neither the
        // damaged file nor the text output.
        const std::string before = snapshot();
        expect_refusal("zorval -append out state 2", output);
        EXPECT_EQ(snapshot(), before);
    }
    expect_refusal("zorval -append out . 2", "Cannot read .: Is a directory.\n");
}

TEST_F(ZorvalFailure, OneFileInTwoRolesIsRefusedUnderAnySpelling) {
    run_soundly();
    // The hard link shares a file with "in" under a name that no path comparison would match. The
    // target of "dangling" does not exist yet, so there the roles must be compared by where the
    // file would be created.
    succeed("ln in hard && ln -s state soft && ln -s new dangling && mkdir sub");
    const std::string before = snapshot();
    const std::pair<std::string, std::string> cases[] = {
        {"-file in ./in state", "input file in and the text output ./in"},
        {"-file in out hard", "input file in and the state file hard"},
        {"-file in new sub/../new", "text output new and the state file sub/../new"},
        {"-file in dangling new", "text output dangling and the state file new"},
        {"-append soft state 2", "text output soft and the state file state"},
    };
    for (const auto& [arguments, roles] : cases) {
        expect_refusal("zorval " + arguments, "The " + roles + " are the same file.\n");
    }
    // Opening an output for writing would already have emptied it, so the comparison must come
    // before that.
    EXPECT_EQ(snapshot(), before);
    succeed("zorval -file in new sub/new");  // one name, but two files
}

TEST_F(ZorvalFailure, OutputsThatCannotBeCreatedAreRefusedAtOnce) {
    run_soundly();
    const std::string before = snapshot();
    // Linux file systems commonly allow 255 bytes for a name.
    const std::string too_long(300, 'n');
    const std::pair<std::string, std::string> cases[] = {
        {"no/out state", "no/out: No such file or directory"},
        {"out no/state", "no/state: No such file or directory"},
        {"out ''", ": No such file or directory"},
        {"out .", ".: Is a directory"},
        {"out " + too_long, too_long + ": File name too long"},
    };
    for (const auto& [files, reason] : cases) {
        expect_refusal("zorval -file in " + files, "Cannot create " + reason + ".\n");
    }
    // "out" exists from the sound run, so it must survive even when the state file is the one that
    // cannot be created.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ZorvalFailure, AReadOnlyStateFileIsRefusedAtOnce) {
    run_soundly();
    // The directory stays writable, so replacing the file by renaming would be possible; the
    // missing write permission on "state" itself must be respected. The program is copied here so
    // that another user can run it.
    succeed(R"(cp "$BIN/zorval" . && chmod a+rwx . * && chmod a-w state)");
    const std::string before = snapshot();
    // Root is not bound by permission bits, so the program has to run as an ordinary user.
    const std::string not_as_root = geteuid() == 0 ? "setpriv --reuid 65534 " : "";
    expect_refusal(not_as_root + "./zorval -append out state 2",
                   "Cannot create state: Permission denied.\n");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ZorvalFailure, AnotherUsersStateFileInASharedDirectoryIsRefusedAtOnce) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as two users";
    run_soundly();
    // In a directory with the sticky bit, a file can be renamed or removed by its owner, the
    // directory's owner or root. The file itself is writable here, so replacing it is the one
    // thing that fails.
    succeed(R"(cp "$BIN/zorval" . && chmod a+rwx * && chmod 1777 .)");
    expect_refusal("setpriv --reuid 65534 ./zorval -append out state 2",
                   "Cannot replace state: Operation not permitted.\n");
}

TEST_F(ZorvalFailure, FailedWritesLeaveTheOldStateFileWholeAndShowNoSummary) {
    succeed("zorval 4 0 0 0 1 20 0.01 0.01 0.01 0.01 1 1 1 9 1 1 1 out state");
    const std::string before = snapshot();
    expect_failure("zorval -append /dev/full state 0.1",
                   "Calculating...\n\nCannot write /dev/full: No space left on device.");
    // The 20 bodies need 140 + 20 * 84 = 1820 bytes of state, which fits into 8 blocks, while the
    // new frames do not. Passing the limit raises SIGXFSZ, which ends a process by default, so the
    // message also shows that the signal does not do so here.
    expect_failure("ulimit -f 8 && zorval -append out state 0.1",
                   "Calculating...\n\nCannot write out: File too large.");
    expect_failure("ulimit -f 1 && zorval -append /dev/null state 0.1",
                   "Calculating...\n\nCannot write state: File too large.");
    // The order of the redirections matters: standard error is first tied to the captured stream,
    // and then standard output alone is broken or closed.
    for (const std::string redirection : {">/dev/full", ">&-"}) {
        expect_refusal("zorval -append out state 0.1 2>&1 " + redirection,
                       "Cannot write standard output.\n");
    }
    // The snapshot covers "out" too, so a failed continuation must not leave added frames there.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ZorvalFailure, RunsThatCannotGoOnStopAndKeepTheirFrames) {
    run_soundly();
    const std::string state = read("state");
    // Two unit masses at rest, 2 apart, which fall straight at each other.
    const std::string falling = "  1 0 0 0 0 0 1  -1 0 0 0 0 0 1";
    const std::string frozen = "cannot move two colliding bodies.";
    const struct {
        std::string input, message;
        // Lines expected in "out": one count line and one line per body and frame. 7 lines for two
        // bodies are three frames, for example at t = 0, 1 and 2 before a stop at 2.22.
        std::size_t lines;
    } cases[] = {
        {"4 0 0 0 2 1 1 0 0 1 0 1" + two_bodies,
         "Run stopped at t = 0: a step of 0 cannot advance the time.", 3},
        {"4 0 0 0 2 1 1 nan 1 1 0 1" + two_bodies,
         "Run stopped at t = 0: a step of nan cannot advance the time.", 3},
        // The steps shrink without end toward the collision at t = π/√2.
        {"8 0 0 0 2 9 1 0.01 0 1 0 1" + falling, "Run stopped at t = 2.2214414690", 7},
        // Inside mfr they shrink on, down to zero.
        {"8 0 0 0 2 9 1 0.01 0 1 0.1 1" + falling, "a step of 0 cannot advance the time.", 7},
        // A near miss, which the time cannot resolve.
        {"8 0 0 0 2 3 1 0.01 0 1 0 1  1 0 0 0 1e-8 0 1  -1 0 0 0 -1e-8 0 1",
         "Run stopped at t = 2.2214414690", 7},
        // Without gravity they meet at t = 1, but their positions cannot show the last of it.
        {"4 0 0 0 2 9 5 0.01 0 0 0 1  1000 0 0 1 0 0 1  1002 0 0 -1 0 0 1", frozen, 3},
        // The same far away, where the end is in reach and they would arrive stuck together.
        {"4 0 0 0 2 1.1 5 0.01 0 0 0 1  0 0 1e13 0 0 1 1  0 0 10000000000002 0 0 -1 1", frozen, 3},
        // The same inside mfr, with the time standing still as well, at a step of dtmin.
        {"4 0 0 0 2 9 5 0.5 1e-25 0 3 1  1 0 0 1 0 0 1  3 0 0 -1 0 0 1", frozen, 3},
        // A slow pair, which a fast body's short steps freeze while it is still well apart.
        {"4 0 0 0 3 30 1 0.1 0 1 0.1 1  100 0 0 0 0 0 1e-9  100.000000000001 0 0 -0.001 0 0 1e-9  "
         "0 0 0 0 10 0 1e-9",
         frozen, 4},
        {"4 0 0 0 2 9 0 1 1 1 0 1  1 1 1 1 0 0 1  1 1 1 0 0 0 1",
         "Run stopped at t = 0: the next step's state is not finite.", 3},
        {"0 0 0 0 2 9 0.75 0.125 0.125 1 0 1" + falling, "\nbsstep failed\n", 7},
    };
    for (const auto& [input, message, lines] : cases) {
        SCOPED_TRACE(input);
        write("in", input);
        const Outcome outcome = run("zorval -file in out state");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output, HasSubstr(message));
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("Tend")));
        EXPECT_EQ(lines_of(read("out")).size(), lines);
        // This is still the state of the sound run, because a run that stops must not replace it.
        EXPECT_EQ(read("state"), state);
    }
}

}  // namespace
}  // namespace zorva
