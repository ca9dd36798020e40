#pragma once
// The start-up content check: every content file is loaded and validated before anything
// runs. On problems it prints them, one line each, and the program exits with status 2.

#include <iosfwd>
#include <string>

namespace salvo {

// Returns whether the content is valid; writes the problems (and a summary) to `out`.
bool CheckContent(std::ostream& out);
// The same, with the report appended to `report` (no stream needed).
bool CheckContent(std::string& report);

}  // namespace salvo
