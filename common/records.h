#pragma once

// The layouts of the text files through which the programs meet. `zorval` reads and writes them
// in extended precision (`T` is `Real`), the tools and the viewers in double.

#include "common/number_reader.h"
#include "common/output_file.h"
#include "common/real.h"
#include "common/vector3.h"

namespace zorva {

/// A line of an input, verify or extended file: x y z vx vy vz m, written "%25.17e".
template <class T>
struct BodyRecord {
    Vector3<T> r, v;
    T m{};
};

/// A line of a plot file: x y z m, written "%13.6e".
template <class T>
struct PlotRecord {
    Vector3<T> r;
    T m{};
};

/// The settings of a run, in the order of the input file's header.
struct Settings {
    int algmode = 0;    ///< the step method
    int relmode = 0;    ///< 0 Newtonian, 1 first post-Newtonian
    int barymode = 0;   ///< 1: a fresh start subtracts the barycentre
    int printmode = 0;  ///< the layout of the text output
    int n = 0;          ///< the number of bodies
    Real tmax = 0;      ///< the end, in elapsed time
    Real tp = 0;        ///< the output interval
    Real dt = 0;        ///< the largest step; its sign is the direction of time
    Real dtmin = 0;     ///< the smallest step
    Real g = 0;         ///< the gravitational constant
    Real mfr = 0;       ///< the distance floor of the forces
    Real c = 0;         ///< the speed of light
};

Settings read_input_header(NumberReader& reader);

/// The number of bodies, which opens a plot or extended file.
int read_count_line(NumberReader& reader);
void write_count_line(OutputFile& file, int n, int width = 8);

template <class T>
BodyRecord<T> read_body_record(NumberReader& reader);
PlotRecord<double> read_plot_record(NumberReader& reader);

template <class T>
void write_record(OutputFile& file, const BodyRecord<T>& record);
template <class T>
void write_record(OutputFile& file, const PlotRecord<T>& record);

}  // namespace zorva
