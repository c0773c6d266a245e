// A second user of an address file while another runs a long job on it (deletes all marked
// rows, say): reads records, searches by address number and saves a record over and over, and
// watches the index's lock to see how long the other user holds it at a time.
#pragma once

#include <QString>

namespace benchmark {

// "benchmark N second-user FILE": runs until its standard input ends, then prints one line for
// each kind of access (its count, refusals, typical and longest wait) and one for the other
// user's holds of the index and the gaps between them.
int RunSecondUser(const QString& path);

} // namespace benchmark
