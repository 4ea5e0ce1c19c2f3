#pragma once

/// The sections of the benchmark, one to a file.
namespace annals::bench {

/// Runs `work` in a process of its own, so that it starts cold, and returns its peak memory in MB.
/// Throws when it fails.
long in_own_process(void (*work)());

/// From nothing to the first picture, and to the main screen after a long absence.
void start_up();

/// A person's day against its bare draws, and in a world five times as large.
void days();

/// Loading and saving a world with a million records, and one with twice as many persons, and
/// what they cost in memory.
void saves();

/// Composing a portrait, and rasterising sprites at their first use.
void portraits();

/// The screens in a crowded world, drawn without a graphics card, and whether memory stays flat
/// while they are opened and closed.
void screens();

}  // namespace annals::bench
