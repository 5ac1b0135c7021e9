#pragma once
// The commands of kadres. Each reads data exactly as the game does and
// throws Failure (one line for the user) on bad input.

#include "KadresOptions.h"

#include <ostream>

namespace kadres {

// The bytes of one reference, as the game would get them.
void catReference(const Options& options, std::ostream& out);
// Every reference the cache knows after mounting, one a line.
void listReferences(const Options& options, std::ostream& out);
// A kadlzo container of operands[0] written to operands[1], and back.
void packFile(const Options& options);
void unpackFile(const Options& options);
// The text the game would show for a string id.
void printString(const Options& options, std::ostream& out);

}  // namespace kadres
