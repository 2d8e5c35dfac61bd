// The two real viewers, under an X server of their own.

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <optional>

#include "common/failure.h"
#include "common/files.h"
#include "tests/sandbox.h"

namespace zorva {
namespace {

using testing::EndsWith;
using testing::MatchesRegex;

/// One string per row, one letter per pixel.
using Picture = std::vector<std::string>;

/// Black is '.' and grey '#'; a capital is the dark shade of its letter, so 'Y' is olive.
Picture decode_bmp(const std::string& bytes) {
    // A pixel is stored blue, green, red, so field() reads it as 0xRRGGBB. A colour without a
    // letter makes letters.at throw, which fails the test instead of hiding an unexpected shade.
    const std::map<int, char> letters = {
        {0x000000, '.'}, {0xffffff, 'w'}, {0x808080, '#'}, {0xff0000, 'r'}, {0x00ff00, 'g'},
        {0x0000ff, 'b'}, {0xff00ff, 'm'}, {0xffff00, 'y'}, {0x00ffff, 'c'}, {0x800000, 'R'},
        {0x008000, 'G'}, {0x000080, 'B'}, {0x800080, 'M'}, {0x808000, 'Y'}, {0x008080, 'C'}};
    const auto field = [&](int offset, std::size_t size) {
        int value = 0;
        bytes.copy(reinterpret_cast<char*>(&value), size, static_cast<std::size_t>(offset));
        return value;
    };
    const int width = field(18, 4);
    Picture picture;
    for (int row = field(22, 4) - 1; row >= 0; --row) {
        // The file holds the bottom row first and pads rows to a multiple of 4 bytes: 16 pixels
        // fill 48 bytes exactly, while 5 pixels would take 15 and be stored in 16.
        const int start = field(10, 4) + row * ((3 * width + 3) / 4 * 4);
        picture.emplace_back();
        for (int x = 0; x < width; ++x) picture.back() += letters.at(field(start + 3 * x, 3));
    }
    return picture;
}

/// The plot file is a pipe, so a test knows how far the viewer has come without any timing.
class Viewers : public Sandbox {
protected:
    /// For a screen of 16 by 8 pixels: (u, v) lands in column u and row 8 − v.
    const std::string window = " plot 4 0 12 8 ";

    // The shell prints its process number and exec passes that number on to Xvfb, so TearDown can
    // signal the server itself. With -noreset the server lives on unchanged between the viewers of
    // one test.
    void SetUp() override {
        // The server names its display when it is ready.
        server_ =
            start("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 640x480x24 2>/dev/null");
        int display = 0;
        ASSERT_EQ(std::fscanf(server_, "%d %d", &server_process_, &display), 2) << "no Xvfb";
        setenv("DISPLAY", formatted(":%d", display).c_str(), 1);
        succeed("mkfifo plot");
    }

    void TearDown() override {
        // If SetUp got no process number this is skipped, as kill with 0 would signal the test's
        // whole process group.
        if (server_process_ > 0) kill(server_process_, SIGTERM);
        finish(server_);
    }

    void launch(const std::string& command, const std::string& configuration) {
        write("dotview.cfg", configuration);
        write("lineview.cfg", configuration);
        // O_RDWR lets the open succeed on Linux before there is a reader, and spares the test a
        // SIGPIPE if the viewer ends early. O_CLOEXEC keeps the write end out of the viewer, which
        // would otherwise hold its own input open and wait in vain for the end of the file.
        plot_.emplace(open(path("plot").c_str(), O_RDWR | O_CLOEXEC), "plot");
        viewer_ = start(command);
    }

    /// A viewer prints only as it ends.
    bool has_ended(int within_milliseconds = 1) const {
        // poll reports a hang-up even though POLLIN alone is asked for, so a viewer that ends
        // without printing counts as ended too.
        pollfd output{fileno(viewer_), POLLIN, 0};
        return poll(&output, 1, within_milliseconds) > 0;
    }

    /// Returns when the viewer has read `text`, or has ended.
    void feed(const std::string& text) {
        plot_->write(text);
        int unread = 0;
        // FIONREAD counts the bytes still in the pipe. has_ended() waits up to a millisecond,
        // which paces the loop, and it frees the test from a viewer that has quit with input
        // unread.
        while (ioctl(plot_->descriptor(), FIONREAD, &unread) == 0 && unread > 0 && !has_ended()) {
        }
    }

    /// The viewer reads on only when it has drawn all that it has.
    void feed_until_drawn(const std::string& records) {
        // An empty pipe shows that the records were read, not that they were drawn. The second
        // newline is taken when the viewer comes back for more, so both calls are needed.
        feed(records + "\n");
        feed("\n");
    }

    /// With no window manager, a window opens at the top left and gets keys while under the
    /// pointer.
    void press_a_key() { succeed("xdotool mousemove 2 2 key space"); }

    void end_file() { plot_.reset(); }

    Outcome end_file_and_press_a_key() {
        end_file();
        press_a_key();
        return finish(viewer_);
    }

    Picture picture_of(const std::string& viewer, const std::string& options,
                       const std::string& records, const char* configuration = "16 8 1 1 0 14") {
        // The options are delay, line width, plane flag and cmod. The configuration is width,
        // height, wintype, imsave, backcol and bordercol; the default saves a picture with a black
        // background and a grey border.
        launch(viewer + window + options, configuration);
        feed_until_drawn(records);
        const Outcome outcome = end_file_and_press_a_key();
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        return decode_bmp(read(viewer + ".bmp"));
    }

    std::FILE* viewer_ = nullptr;

private:
    std::FILE* server_ = nullptr;
    pid_t server_process_ = 0;
    std::optional<File> plot_;
};

TEST_F(Viewers, TracksJoinAndTheBorderIsRedrawn) {
    // The window's middle, x = 8, falls on the middle of the screen at one pixel per unit. The
    // second body goes from (9, 2), column 9 and row 6, to column 12 and row 3, then out to x =
    // 30. Its track crosses column 15, which must still end up grey.
    const std::string records =
        "2  2 6 0 1  9 2 0 1  "
        "   5 6 0 1  12 5 0 1  "
        "   5 3 0 1  30 5 0 1";
    EXPECT_EQ(picture_of("lineview", "0 5 1 2", records), (Picture{"################",  //
                                                                   "#..............#",  //
                                                                   "#.rrrr.........#",  //
                                                                   "#....r......ggg#",  //
                                                                   "#....r.....g...#",  //
                                                                   "#....r....g....#",  //
                                                                   "#........g.....#",  //
                                                                   "################"}));
}

TEST_F(Viewers, FlagChoosesThePlane) {
    const struct {
        std::string flag;
        // Where the point x = 2, y = 4, z = 6 must appear. Flag 3 plots y against z, so column 4
        // and row 8 - 6 = 2; flag 4 gives the same plane as flag 1.
        std::size_t column, row;
    } cases[] = {{"1", 2, 4}, {"2", 2, 2}, {"3", 4, 2}, {"4", 2, 4}};
    for (const auto& [flag, column, row] : cases) {
        const Picture picture = picture_of("lineview", "0 1 " + flag + " 1", "1 2 4 6 1 2 4 6 1");
        EXPECT_EQ(picture.at(row).find('r'), column) << flag;
    }
}

TEST_F(Viewers, TrackColoursRepeatAfterCmodBodies) {
    std::string frame;
    for (int i = 1; i <= 14; ++i) frame += formatted("%d 4 0 1\n", i);
    // There are twelve track colours, so even with a cmod of 20 body 13 is red again. A cmod of 0
    // gives all bodies the first colour.
    const std::pair<std::string, std::string> cases[] = {
        {"20", "wrgbmycRGBYMCrgw"}, {"3", "wrgbrgbrgbrgbrgw"}, {"0", "wrrrrrrrrrrrrrrw"}};
    for (const auto& [cmod, row] : cases) {
        EXPECT_EQ(
            picture_of("lineview", "0 1 1 " + cmod, "14\n" + frame + frame, "16 8 0 1 14 1").at(4),
            row);
    }
}

TEST_F(Viewers, DotsMoveAndEraseWhatTheyLeave) {
    // The first body starts on the border; the second, as it leaves, cuts into the first.
    const std::string records =
        "2  0 4 0 1  8 5 0 1  "
        "   2 4 0 1  6 3 0 1  "
        "   4 4 0 1  11 5 0 1";
    // Line width 4 gives dots of 3 by 3 pixels. The first body ends at column 4, row 4, and covers
    // columns 3 to 5. The second then leaves column 6, row 5, and erases columns 5 to 7 of rows 4
    // to 6, which takes two pixels from the first dot.
    EXPECT_EQ(picture_of("dotview", "0 4 1 1", records), (Picture{"################",  //
                                                                  "#..............#",  //
                                                                  "#.........www..#",  //
                                                                  "#..www....www..#",  //
                                                                  "#..ww.....www..#",  //
                                                                  "#..ww..........#",  //
                                                                  "#..............#",  //
                                                                  "################"}));
}

TEST_F(Viewers, DotSizeFollowsLineWidth) {
    // Widths 2, 5 and -1 give dots of 1, 5 and 3 pixels. The two extremes of int must fill the row
    // up to the borders, so the size has to be worked out without overflow.
    const std::pair<std::string, std::string> cases[] = {{"2", "rbbbbbbb.bbbbbbr"},
                                                         {"5", "rbbbbb.....bbbbr"},
                                                         {"-1", "rbbbbbb...bbbbbr"},
                                                         {"2147483647", "r..............r"},
                                                         {"-2147483648", "r..............r"}};
    for (const auto& [line_width, row] : cases) {
        const std::string options = "0 " + line_width + " 1 1";
        EXPECT_EQ(picture_of("dotview", options, "1 8 4 0 1 8 4 0 1", "16 8 1 1 4 2").at(4), row);
    }
}

TEST_F(Viewers, FarPointsKeepTheirDirectionAndNanDrawsNothing) {
    const std::string records =
        "3  10 3 0 1  -1e300 2 0 1  3 5 0 1  "
        "   1e12 1e12 0 1  1e300 2 0 1  nan 5 0 1";
    // From (10, 3) to (1e12, 1e12) the slope is almost exactly 1, so the red track climbs one row
    // per column; clamping the two coordinates separately could bend it. The third body shows not
    // even its starting point.
    EXPECT_EQ(picture_of("lineview", "0 1 1 3", records), (Picture{"################",  //
                                                                   "#.............r#",  //
                                                                   "#............r.#",  //
                                                                   "#...........r..#",  //
                                                                   "#..........r...#",  //
                                                                   "#.........r....#",  //
                                                                   "#gggggggggggggg#",  //
                                                                   "################"}));
    EXPECT_EQ(picture_of("dotview", "0 3 1 3", records).at(3), "#..............#");
}

TEST_F(Viewers, WaitForAKeyThenReportAndSaveOnlyIfAsked) {
    launch("dotview" + window + "2 1 1 1", "16 8 1 0 0 14");
    feed_until_drawn("1  1 1 1 1  2 2 2 1  3 3 3 1  4 4 4 1");
    end_file();
    EXPECT_FALSE(has_ended(500));
    press_a_key();
    const Outcome outcome = finish(viewer_);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output,
                MatchesRegex("\nTime:  [ 0-9]{9}\\.[0-9]{2}\n\nDummy:  4\\.500e\\+00\n"));
    succeed("test ! -e dotview.bmp");
}

TEST_F(Viewers, OneKeyEndsAnEndlessAnimation) {
    launch("lineview" + window + "0 1 1 1", "16 8 1 1 0 14");
    feed_until_drawn("1  2 4 0 1  5 4 0 1");
    // The pipe is still open, so this one key must end the animation and the wait after it. The
    // loop goes on feeding in case the viewer is blocked in a read, and repeats the last position
    // to leave the picture unchanged.
    press_a_key();
    while (!has_ended()) feed("5 4 0 1\n");
    EXPECT_EQ(finish(viewer_).status, 0);
    EXPECT_EQ(decode_bmp(read("lineview.bmp")).at(4), "#.rrrr.........#");
}

TEST_F(Viewers, DamageIsReportedAfterThePictureSoFarIsSaved) {
    const std::pair<std::string, std::string> cases[] = {
        {"9 4 x 1\n12 4 0 1\n", "\"x\" is not a number"}, {"9 4", "the file ends too early"}};
    for (const auto& [damage, problem] : cases) {
        launch("lineview" + window + "1 1 1 1", "16 8 1 1 0 14");
        feed_until_drawn("1  2 4 0 1  5 4 0 1");
        feed(damage);
        const Outcome outcome = end_file_and_press_a_key();
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output,
                    EndsWith("Dummy:  1.000e+00\nFile plot, line 3, record 3: " + problem + ".\n"));
        EXPECT_EQ(decode_bmp(read("lineview.bmp")).at(4), "#.rrrr.........#");
        // Without this, the second case could pass on the picture saved by the first.
        succeed("rm lineview.bmp");
    }
}

TEST_F(Viewers, APictureThatCannotBeSavedIsAFailure) {
    // A directory cannot be opened for writing at all. /dev/full can be opened but refuses the
    // data, so an error that shows up late must be noticed too.
    for (const char* obstacle : {"mkdir dotview.bmp", "ln -s /dev/full dotview.bmp"}) {
        succeed(obstacle);
        launch("dotview" + window + "0 1 1 1", "16 8 1 1 0 14");
        feed_until_drawn("1  1 1 1 1");
        const Outcome outcome = end_file_and_press_a_key();
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output, EndsWith("Dummy:  0.000e+00\nCannot write dotview.bmp.\n"));
        succeed("rm -d dotview.bmp");
    }
}

TEST_F(Viewers, ImpossibleGraphicsAreRefused) {
    const std::string refusal =
        "Graphics error or wrong resolution.\nTry to set resolution to 640 480.\n";
    // This is a regular file because opening the pipe "plot" without a writer would block the
    // viewer.
    write("frame", "1  1 1 1 1");
    succeed(R"(cp "$EXAMPLES"/*.cfg .)");
    for (const std::string viewer : {"dotview", "lineview"}) {
        expect_refusal("env -u DISPLAY " + viewer + " frame 0 0 1 1 0 1 1 1", refusal);
    }
    for (const std::string size : {"0 0", "-5 480", "20000 20000", "2147483647 2147483647"}) {
        write("dotview.cfg", size + " 1 0 0 14");
        expect_refusal("dotview frame 0 0 1 1 0 1 1 1", refusal);
    }
}

using ViewerInput = Sandbox;

TEST_F(ViewerInput, UsageIsAnAnswerOnlyWithoutArguments) {
    const std::string usage =
        "Usage: dotview plot-infile(x y z m) x1r y1r x2r y2r delayi line-widthi xyz-flagi cmodi\n\n"
        "xyz-flag = 1 => x y\nxyz-flag = 2 => x z\nxyz-flag = 3 => y z\n";
    EXPECT_EQ(succeed("dotview"), usage);
    expect_refusal("dotview 1 2 3 4 5 6 7 8", usage);
    expect_refusal("dotview 1 2 3 4 5 6 7 8 9 10", usage);
}

TEST_F(ViewerInput, IsRefusedInOrder) {
    expect_refusal("lineview plot 0 0 1 1 0 1 1 1", "File plot not found.\n");
    write("plot", "");
    expect_refusal("lineview plot 0 0 1 1 0 1 1 1", "File lineview.cfg not found.\n");

    const char* const sound = "16 8 1 1 14 14";
    // Faults are mended from left to right while later ones stay, so the message shows which check
    // comes first. The second case has four bad settings, an empty window and an empty plot file,
    // and must name wintype.
    const struct {
        std::string configuration, window, plot, line;
    } cases[] = {
        {"16 8 1 1 0", "0 0 0 0", "",
         "File lineview.cfg, line 1, bordercol: the file ends too early."},
        {"16 8 2 5 15 15", "0 0 0 0", "", "wintype must be 0 or 1."},
        {"16 8 0 5 15 15", "0 0 0 0", "", "imsave must be 0 or 1."},
        {"16 8 0 0 15 -1", "0 0 0 0", "", "bordercol must be between 0 or 14."},
        {"16 8 0 0 15 14", "0 0 0 0", "", "backcol must be between 0 and 14."},
        {sound, "1 0 1 1", "",
         "The world window has no usable width: x2 - x1 must be finite and not 0."},
        {sound, "0 0 1 nan", "",
         "The world window has no usable height: y2 - y1 must be finite and not 0."},
        {sound, "0 0 1 1", "0.5 1 1 1",
         "File plot, line 1, count line: \"0.5\" is not an integer."},
        {sound, "0 0 1 1", "0",
         "File plot, line 1, count line: n is 0, but there must be at least 1 body."},
        {sound, "0 0 1 1", "2147483647\n1 1 1 1",
         "File plot, line 2, record 2: the file ends too early."},
    };
    // The last case announces 2147483647 bodies but supplies one, and has to fail on the missing
    // record 2 rather than on memory for them all.
    for (const auto& [configuration, window, plot, line] : cases) {
        write("lineview.cfg", configuration);
        write("plot", plot);
        expect_refusal("lineview plot " + window + " 0 1 1 1", line + "\n");
    }
}

}  // namespace
}  // namespace zorva
