// JSON text for batch mode's --json lines and --state: every line it writes
// is well-formed UTF-8, whatever bytes the texts hold.
#pragma once

#include <string>

#include "toolkit/snapshot.h"

namespace batch {

// JSON text of a snapshot: one line, or indented for people.
std::string ToJson(const toolkit::SnapshotValue& value, bool indented = false);

// A JSON string. Well-formed UTF-8 passes as it is; every other byte, and
// every control character, is escaped as \u00XX.
std::string JsonQuote(const std::string& text);

}  // namespace batch
