#pragma once

// From the command line to settings, bodies and file names.

#include <string>

#include "common/program.h"
#include "integrator/run.h"

namespace zorva {

struct Job {
    StartForm form;
    std::string infile;       ///< the input file of a text start
    std::string outfile;      ///< the text output
    std::string outfile_bin;  ///< the state file
    Run run;                  ///< its progress is set for a continuation only
};

std::string usage_text(const char* program);

/// Reads or draws the bodies by the start form that `arguments` have, and refuses settings,
/// input or file names that cannot make a run. It writes nothing.
Job prepare_job(const Arguments& arguments);

}  // namespace zorva
