#include "viewers/core.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "common/failure.h"
#include "common/records.h"
#include "viewers/colours.h"

namespace zorva {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* usage_after_name =
    " plot-infile(x y z m) x1r y1r x2r y2r delayi line-widthi xyz-flagi cmodi\n"
    "\n"
    "xyz-flag = 1 => x y\n"
    "xyz-flag = 2 => x z\n"
    "xyz-flag = 3 => y z";

/// Reads the count line and the frame after it. Memory grows with what the file really holds.
std::vector<PlanePoint> read_first_frame(NumberReader& plot, int xyz_flag) {
    const int n = read_count_line(plot);
    if (n < 1) plot.fail(formatted("n is %d, but there must be at least 1 body", n));
    std::vector<PlanePoint> points;
    for (int i = 0; i < n; ++i) points.push_back(plane_point(read_plot_record(plot).r, xyz_flag));
    return points;
}

/// A harmonic sum, for the time that it takes. `volatile` makes every call compute it anew.
double busy_delay(int terms) {
    const volatile double one = 1;
    double sum = 0;
    for (int j = 0; j < terms; ++j) sum += one / (j + 1);
    return sum;
}

void draw_border(Display& display, const ViewSettings& settings) {
    const int right = settings.width - 1;
    const int bottom = settings.height - 1;
    const Pixel corners[] = {{0, 0}, {right, 0}, {right, bottom}, {0, bottom}};
    for (int side = 0; side < 4; ++side) {
        display.draw_line({corners[side], corners[(side + 1) % 4]}, settings.bordercol);
    }
}

struct Animation {
    double delay_total = 0;
    std::string damage;  ///< what ended it early, if the plot file did
};

/// Draws the records after the first frame, up to the end of the file, a key or a damaged record.
Animation animate(Display& display, const ViewSettings& settings, const Drawing& draw,
                  NumberReader& plot, std::vector<PlanePoint> previous) {
    const Projection projection(settings.window, settings.width, settings.height);
    Animation animation;
    try {
        for (std::size_t i = 0; !plot.at_end(); i = (i + 1) % previous.size()) {
            const PlanePoint point = plane_point(read_plot_record(plot).r, settings.xyz_flag);
            if (display.key_is_waiting()) break;
            draw(display, projection, static_cast<int>(i + 1), previous[i], point);
            previous[i] = point;
            animation.delay_total += busy_delay(settings.delay);
        }
    } catch (const Failure& damage) {
        animation.damage = damage.what();
    }
    return animation;
}

}  // namespace

void view(const Arguments& arguments, const std::string& name,
          Drawing (*set_up)(const ViewSettings&)) {
    if (arguments.count() != 9) {
        return show_usage(arguments, "Usage: " + arguments[0] + usage_after_name);
    }
    NumberReader plot(arguments[1], NotFound::named);
    ViewSettings settings = read_view_settings(arguments, name + ".cfg");

    // A bad first frame is refused before a window opens. Its reading counts toward the time.
    const auto reading_start = Clock::now();
    std::vector<PlanePoint> first_frame = read_first_frame(plot, settings.xyz_flag);
    const auto reading_time = Clock::now() - reading_start;
    const int n = static_cast<int>(first_frame.size());
    settings.cmod = std::clamp(settings.cmod, 1, std::min(n, track_colours));

    std::optional<Display> display(settings);
    const auto start = Clock::now();
    display->fill({{0, 0}, {settings.width - 1, settings.height - 1}}, settings.backcol);
    draw_border(*display, settings);
    const auto [delay_total, damage] =
        animate(*display, settings, set_up(settings), plot, std::move(first_frame));
    while (!display->key_is_waiting()) {
    }
    draw_border(*display, settings);
    const bool save_failed = settings.imsave == 1 && !display->save(name + ".bmp");
    display.reset();

    const auto elapsed = reading_time + (Clock::now() - start);
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(elapsed).count();
    print("\nTime:  %12.2f\n", static_cast<double>(milliseconds) / 1000.0);
    print("\nDummy:  %8.3e\n", delay_total);

    if (save_failed) {
        if (!damage.empty()) print("%s\n", damage.c_str());
        throw Failure("Cannot write " + name + ".bmp.");
    }
    if (!damage.empty()) throw Failure(damage);
}

}  // namespace zorva
