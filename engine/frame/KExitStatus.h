#pragma once
// The process exit status for a result of the program entry. The entry keeps
// the engine's own codes (100500 for a normal end); POSIX statuses are 8 bits
// and only 0 means success, so main() passes the code through here.
//
//   entry result                      status
//   100500  normal end                0
//   -100500 start failed/forced close 1
//   -108    missing callback          2
//   -1      load error                3
//   anything else                     4

namespace KAD {

int exitStatus(int entryResult);

}  // namespace KAD
