/*
 * Checks that setting up a run takes memory within a fixed bound per body, and that the time loop
 * then takes none. The replaced global operator new adds up requested bytes, and the test resets
 * the sum before each of the two phases. It does so for each step method, with relmode 0 and 1.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "integrator/random_start.h"
#include "integrator/time_loop.h"

namespace {
// Frees are not subtracted, so this is at least the peak of the memory in use through operator
// new.
std::size_t bytes_allocated = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    bytes_allocated += size;
    return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace zorva {
namespace {

TEST(Memory, IsLinearInNAndTakenBeforeTheTimeLoop) {
    OutputFile file("/dev/null");
    int frames = 0;
    const FrameWriter write_frame = [&](std::span<const Body> bodies) {
        for (const Body& body : bodies) write_record(file, body);
        ++frames;
    };
    for (const int algmode : {0, 4, 5, 8}) {
        for (const int relmode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << algmode << " " << relmode);
            const int n = 100;
            const Settings settings{algmode, relmode, 0, 2, n, 0x1p-8, 0, 0, 0x1p-10, 1, 1, 1000};
            const StepMethod& method = *find_step_method(algmode);
            Generator generator = seeded_generator(1);

            // Reset only after the lookup, whose first call builds the method table and its
            // strings.
            bytes_allocated = 0;
            zorva::Run run{settings, {}, init_random(n, {100, 1, 1, 1}, generator)};
            System system(settings, run.bodies);
            const Stepper stepper = method.make(system.y.size());
            EXPECT_LE(bytes_allocated, n * most_bytes_per_body);

            run.progress = initial_progress(settings, system.y);
            // From here even the frame writer may not allocate, since it runs inside the loop.
            bytes_allocated = 0;
            integrate(run, StartForm::random, system, stepper, write_frame);
            EXPECT_EQ(bytes_allocated, 0);
        }
    }
    // Four methods times two relmodes make 8 runs, with 4 frames from each.
    EXPECT_EQ(frames, 4 * 8);
}

}  // namespace
}  // namespace zorva
