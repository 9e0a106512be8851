// What the program puts right before anything else runs: the standard files, and the three
// signals that ask it to end.
#pragma once

namespace zivra {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. Started with one of them
// closed (`2>&-`), the next file the program opens would take its number: the X connection
// as descriptor 2 took every message meant for stderr into the X stream, and the program
// hung for good waiting for the server's answer to that garbage.
void openMissingStandardFiles();

// Sets SIGTERM, SIGINT and SIGHUP to end the process at once, unblocked, until Termination
// takes them over once the window is shown: before that nothing has changed that a save
// would keep, and the toolkit may wait for something that never comes (a session bus that
// takes connections and never answers) before its event loop could act on a request.
// Inherited dispositions do not stand in the way: a shell starts a background job with
// SIGINT ignored.
void endAtOnceOnSignals();

}  // namespace zivra
