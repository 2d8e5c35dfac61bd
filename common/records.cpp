/*
 * Turns the numbers of a `NumberReader` into settings and records, and records into lines of fixed
 * columns for an `OutputFile`. Each reading function first tells the reader which part comes next,
 * so that an error names it. Values are read strictly in file order, and a record goes out as one
 * whole line in a single write.
 */
#include "common/records.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "common/failure.h"

namespace zorva {
namespace {

template <class T>
Vector3<T> read_vector(NumberReader& reader) {
    // Braces guarantee evaluation from left to right, which parentheses would not; the components
    // depend on it.
    return {reader.real<T>(), reader.real<T>(), reader.real<T>()};
}

/// One line of `values`, each as "%<width>.<precision>e" prints it, with one blank between them.
template <int width, int precision, class T, std::size_t count>
void write_line(OutputFile& file, const std::array<T, count>& values) {
    // Room for a sign, a digit, the point and an exponent of four digits, which extended reals can
    // need. With precision 17 that is 26 characters.
    constexpr int longest = precision + sizeof("-0.e-0000") - 1;
    static_assert(width <= longest);
    std::array<char, (longest + 1) * count> line;
    char* end = line.data();
    for (const T value : values) {
        char digits[longest];
        char* const last =
            std::to_chars(digits, digits + longest, value, std::chars_format::scientific, precision)
                .ptr;
        // With width 13 and precision 6, 1.5 becomes the 12 characters 1.500000e+00 and gets one
        // blank. A text wider than the column gets none and lengthens the line.
        end = std::fill_n(end, width - (last - digits), ' ');
        end = std::copy(digits, last, end);
        *end++ = ' ';
    }
    // The blank after the last value becomes the line break.
    end[-1] = '\n';
    file.write({line.data(), end});
}

}  // namespace

Settings read_input_header(NumberReader& reader) {
    reader.begin("header");
    Settings s;
    // The order of this list and the next is the file format.
    for (int* value : {&s.algmode, &s.relmode, &s.barymode, &s.printmode, &s.n}) {
        *value = reader.integer();
    }
    for (Real* value : {&s.tmax, &s.tp, &s.dt, &s.dtmin, &s.g, &s.mfr, &s.c}) {
        *value = reader.real<Real>();
    }
    return s;
}

int read_count_line(NumberReader& reader) {
    reader.begin("count line");
    return reader.integer();
}

void write_count_line(OutputFile& file, int n, int width) {
    file.write(formatted("%*d\n", width, n));
}

template <class T>
BodyRecord<T> read_body_record(NumberReader& reader) {
    reader.begin_record();
    return {read_vector<T>(reader), read_vector<T>(reader), reader.real<T>()};
}

PlotRecord<double> read_plot_record(NumberReader& reader) {
    reader.begin_record();
    return {read_vector<double>(reader), reader.real<double>()};
}

template <class T>
void write_record(OutputFile& file, const BodyRecord<T>& record) {
    const auto& [r, v, m] = record;
    write_line<25, 17>(file, std::array{r.x, r.y, r.z, v.x, v.y, v.z, m});
}

template <class T>
void write_record(OutputFile& file, const PlotRecord<T>& record) {
    const auto& [r, m] = record;
    write_line<13, 6>(file, std::array{r.x, r.y, r.z, m});
}

// The templates are defined only here, so other sources can link just these instances.
template BodyRecord<double> read_body_record(NumberReader&);
template BodyRecord<Real> read_body_record(NumberReader&);
template void write_record(OutputFile&, const BodyRecord<double>&);
template void write_record(OutputFile&, const BodyRecord<Real>&);
template void write_record(OutputFile&, const PlotRecord<double>&);
template void write_record(OutputFile&, const PlotRecord<Real>&);

}  // namespace zorva
