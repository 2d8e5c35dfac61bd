/*
 * Turns a run into the bytes of a state file and back. The two visitors fix the order of the
 * fields, and the encoder and both readers hand them an action, so a field moved there moves for
 * writing and reading alike. The header must be read before the bodies, from the same descriptor,
 * because nothing here seeks.
 */
#include "integrator/state_file.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include "common/failure.h"

namespace zorva {
namespace {

// Fields are copied as they lie in memory, so the host's byte order and int size are the file's.
static_assert(std::endian::native == std::endian::little && sizeof(int) == 4);

/// A field's bytes in the file, and how many of them carry its value.
template <class T>
struct Slot {
    static constexpr std::size_t width = 4, used = 4;
};
template <>
struct Slot<Real> {
    static constexpr std::size_t width = 12, used = 10;
};

// The layout, for the writer and the reader alike: `visit` sees each field in the file's order.

void visit_header(Settings& s, Progress& p, auto visit) {
    for (int* field : {&s.n, &s.algmode, &s.relmode, &s.barymode, &s.printmode}) visit(*field);
    for (Real* field :
         {&s.tmax, &p.tout, &s.dt, &p.step, &s.dtmin, &s.g, &s.mfr, &s.c, &p.t, &s.tp}) {
        visit(*field);
    }
}

void visit_body(Body& b, auto visit) {
    for (Real* field : {&b.r.x, &b.r.y, &b.r.z, &b.v.x, &b.v.y, &b.v.z, &b.m}) visit(*field);
}

/// False if the file ends before the field does.
template <class T>
bool read_field(const File& file, T& field) {
    char bytes[Slot<T>::width];
    // A read may deliver less than was asked, say 5 bytes of a real and then 7, so the loop
    // collects until the slot is full. An interrupted read leaves `have` alone and is tried again.
    for (std::size_t have = 0; have < sizeof bytes;) {
        const ssize_t received = read(file.descriptor(), bytes + have, sizeof bytes - have);
        if (received == 0) return false;
        if (received < 0 && errno != EINTR) throw system_failure("read", file.name());
        if (received > 0) have += static_cast<std::size_t>(received);
    }
    // The padding of a real is consumed but not checked.
    std::memcpy(&field, bytes, Slot<T>::used);
    return true;
}

}  // namespace

std::string encode_state(const Run& run) {
    std::string bytes;
    const auto append = [&]<class T>(const T& field) {
        bytes.append(reinterpret_cast<const char*>(&field), Slot<T>::used);
        bytes.append(Slot<T>::width - Slot<T>::used, '\0');
    };
    // The visitors need mutable fields, so they get copies, and the caller's `dt` stays as it was.
    Settings settings = run.settings;
    settings.dt = absolute_dt(settings) * dtsgn(settings);
    Progress progress = run.progress;
    visit_header(settings, progress, append);
    for (Body body : run.bodies) visit_body(body, append);
    return bytes;
}

Run read_state_header(const File& file) {
    Run run;
    visit_header(run.settings, run.progress, [&](auto& field) {
        if (read_field(file, field)) return;
        throw Failure(formatted("State file %s ends inside its header.", file.name().c_str()));
    });
    return run;
}

std::vector<Body> read_state_bodies(const File& file, int n) {
    std::vector<Body> bodies;
    // The vector grows as bodies arrive, so a header with a huge n and little data behind it fails
    // at the end of the file, not in one large allocation. If n is 0, nothing is read.
    for (int i = 0; i < n; ++i) {
        visit_body(bodies.emplace_back(), [&](Real& field) {
            if (read_field(file, field)) return;
            throw Failure(
                formatted("State file %s ends after %d of %d bodies.", file.name().c_str(), i, n));
        });
    }
    return bodies;
}

}  // namespace zorva
