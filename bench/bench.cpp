// Times the forces, the steps and the tools' record path, and prints each as a ratio to a yardstick
// from the same run. A figure is the best of many repetitions, which are interleaved at random.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "common/failure.h"
#include "integrator/random_start.h"
#include "integrator/step_methods.h"
#include "tools/converter.h"

using namespace zorva;

namespace {

/// Says what one iteration did: the benchmark's figure is the time per unit.
void set_units(benchmark::State& state, auto units) {
    // RatioTable divides each run's time by this counter, so every benchmark must set it. It
    // carries no rate flag, so it reaches the reporter as given.
    state.counters["units"] = static_cast<double>(units);
}

Settings solar_units(int relmode) { return {.relmode = relmode, .g = 1, .c = 173.14463268465693}; }

// A new generator with a fixed seed for each call, so that all repetitions for one n time the same
// bodies.
std::vector<Body> random_bodies(int n) {
    Generator generator = seeded_generator(1);
    return init_random(n, {.rmax = 10, .vmax = 1, .mmax = 1, .mmin = 0.1}, generator);
}

std::vector<Body> solar_system() {
    // The file is read as body records from its first number to its last, with no header or count
    // line.
    NumberReader file(ZORVA_SOURCE "/examples/solar-system-2000.txt", NotFound::named);
    std::vector<Body> bodies;
    while (!file.at_end()) bodies.push_back(read_body_record<Real>(file));
    return bodies;
}

/// The floor: one extended square root and one division, on independent values.
void root_and_division(benchmark::State& state) {
    std::vector<Real> values, results(500);
    for (const Body& body : random_bodies(500)) values.push_back(body.m);
    for (auto _ : state) {
        for (std::size_t i = 0; i < values.size(); ++i) results[i] = 1.3 / std::sqrt(values[i]);
        // Makes the results count as used; otherwise the compiler could drop the whole loop.
        benchmark::DoNotOptimize(results.data());
    }
    set_units(state, values.size());
}

void time_force(benchmark::State& state, int relmode, const std::vector<Body>& bodies) {
    // The system and the array for the result, three components per body, are set up before the
    // loop, so that only `compacc` is timed.
    System system(solar_units(relmode), bodies);
    std::vector<Real> a(3 * bodies.size());
    for (auto _ : state) compacc(system.forces, system.y, a);
}

void force_per_pair(benchmark::State& state, int relmode, int n) {
    time_force(state, relmode, random_bodies(n));
    // Each pair counts once: n = 11 gives 11 * 10 / 2 = 55 units.
    set_units(state, n * (n - 1) / 2);
}

void solar_force(benchmark::State& state, int relmode) {
    time_force(state, relmode, solar_system());
    // The unit is one whole evaluation, which makes the figure a yardstick for the steps below.
    set_units(state, 1);
}

void solar_step_per_evaluation(benchmark::State& state, int relmode, int algmode) {
    System system(solar_units(relmode), solar_system());
    const Stepper step = find_step_method(algmode)->make(system.y.size());
    const StateVector start = system.y;
    for (auto _ : state) {
        // Every iteration repeats the same step from the same state instead of moving on along the
        // orbit. The copy is part of the time.
        system.y = start;
        step(system, 0.5);
    }
    // The evaluations of all iterations, divided by their number, are those of one step. The time
    // per evaluation can then be set against `solar_force`, and what exceeds a ratio of 1 is the
    // method's own work.
    set_units(state, system.forces.evaluations / state.iterations());
}

constexpr int plot_records = 20'000;

/// A plot file that lasts as long as the program, by a name that opens it anew.
const std::string& plot_file() {
    static const std::string name = [] {
        // A temporary file has no name, but its descriptor's entry under /proc can be opened like
        // one, each time with a position of its own. The stream is left open because the link is
        // valid only as long as the descriptor.
        const std::string link = formatted("/proc/self/fd/%d", fileno(std::tmpfile()));
        OutputFile file(link);
        write_count_line(file, plot_records);
        for (const Body& body : random_bodies(plot_records)) {
            write_record(file, PlotRecord<Real>{body.r, body.m});
        }
        // Sends the buffered rest to the file before anyone reads it, and throws if that fails.
        file.close();
        return link;
    }();
    return name;
}

const Rotation tilt = rotation_by(23.44, Direction::to_equatorial);

// Opening and closing both files is timed too, spread over the 20,000 records.
void tiltupp_per_record(benchmark::State& state) {
    const std::string& name = plot_file();
    for (auto _ : state) {
        NumberReader input(name, NotFound::named);
        OutputFile output("/dev/null");
        rotate_file(input, output, Layout::plot, tilt);
        output.close();
    }
    set_units(state, plot_records);
}

// The counterpart of `tiltupp_per_record` in plain C: the same file, the same angle and the same
// output device, with y and z turned about the x axis.
void stdio_per_record(benchmark::State& state) {
    const std::string& name = plot_file();
    for (auto _ : state) {
        std::FILE* const input = std::fopen(name.c_str(), "r");
        std::FILE* const output = std::fopen("/dev/null", "w");
        int n = 0;
        if (std::fscanf(input, "%d", &n) == 1) std::fprintf(output, "%8d\n", n);
        // The count read above is only copied. The loop ends at the first record that does not
        // give four numbers, which includes the end of the file.
        for (double x, y, z, m; std::fscanf(input, "%lf %lf %lf %lf", &x, &y, &z, &m) == 4;) {
            std::fprintf(output, "%13.6e %13.6e %13.6e %13.6e\n", x, y * tilt.cos - z * tilt.sin,
                         y * tilt.sin + z * tilt.cos, m);
        }
        std::fclose(input);
        std::fclose(output);
    }
    set_units(state, plot_records);
}

// Registers the benchmarks and also receives their results. The name given to `add` links the two:
// it is the key of the best time and what other rows cite as their yardstick.
class RatioTable : public benchmark::BenchmarkReporter {
public:
    void add(const std::string& name, const std::string& yardstick, auto timed, auto... arguments) {
        benchmark::RegisterBenchmark(name.c_str(), timed, arguments...);
        rows_.emplace_back(name, yardstick);
    }

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Skips the aggregates over repetitions, such as the mean and the median, since only
            // single runs compete for the best time.
            if (run.run_type != Run::RT_Iteration) continue;
            const double time = run.GetAdjustedRealTime() / run.counters.at("units");
            // The first run of a name enters its time; later ones find the entry and can only
            // lower it.
            double& best = best_.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
        }
    }

    // Prints only after all runs, since with interleaving a yardstick may get its best time after
    // the rows that use it. A best of 250 ns against 100 ns prints as 2.50 x.
    void Finalize() override {
        for (const auto& [name, yardstick] : rows_) {
            // A filter on the command line can leave a benchmark out. Its row is then dropped, and
            // rows measured against it lose only their ratio.
            if (!best_.contains(name)) continue;
            std::printf("%-50s %9.1f ns", name.c_str(), best_[name]);
            if (best_.contains(yardstick)) {
                std::printf(" %6.2f x %s", best_[name] / best_[yardstick], yardstick.c_str());
            }
            std::printf("\n");
        }
    }

private:
    // A vector, unlike the map of times, keeps the order of registration for the printed table.
    std::vector<std::pair<std::string, std::string>> rows_;
    std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
    // Defaults, which the command line can override.
    std::string defaults[] = {"--benchmark_repetitions=200", "--benchmark_min_time=0.002",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> words = {argv[0]};
    for (std::string& option : defaults) words.push_back(option.data());
    // The user's words come last because a later option replaces an earlier one.
    words.insert(words.end(), argv + 1, argv + argc);
    int count = static_cast<int>(words.size());
    benchmark::Initialize(&count, words.data());
    // `Initialize` has removed the options it knows and lowered `count`, so whatever still follows
    // the program's name is a mistake.
    if (benchmark::ReportUnrecognizedArguments(count, words.data())) return 1;

    RatioTable table;
    table.add("floor", "", root_and_division);
    for (const int relmode : {0, 1}) {
        const char* const model = relmode == 1 ? "post-Newtonian" : "Newtonian";
        for (const int n : {2, 3, 11, 50, 200, 1000}) {
            table.add(formatted("%s force per pair, n = %d", model, n), "floor", force_per_pair,
                      relmode, n);
        }
        // One string serves as the name of this row and as the yardstick of the step rows, which
        // must match it exactly.
        const std::string evaluation = formatted("%s evaluation, n = 11", model);
        table.add(evaluation, "", solar_force, relmode);
        for (const int algmode : {0, 4, 5, 8}) {
            table.add(formatted("%s step per evaluation, algmode %d", model, algmode), evaluation,
                      solar_step_per_evaluation, relmode, algmode);
        }
    }
    table.add("tiltupp per record", "", tiltupp_per_record);
    table.add("fscanf and fprintf per record", "tiltupp per record", stdio_per_record);
    benchmark::RunSpecifiedBenchmarks(&table);
}
