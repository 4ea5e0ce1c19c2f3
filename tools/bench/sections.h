#pragma once

/// The sections of the benchmark, one to a file.
namespace annals::bench {

/// Loading and saving a world with a million records, and what they cost in memory.
void saves();

}  // namespace annals::bench
