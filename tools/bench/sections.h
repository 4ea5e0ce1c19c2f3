#pragma once

/// The sections of the benchmark, one to a file.
namespace annals::bench {

/// From nothing to the first picture, and to the main screen after a long absence.
void start_up();

/// A person's day against its bare draws, and in a world five times as large.
void days();

/// Loading and saving a world with a million records, and what they cost in memory.
void saves();

/// Composing a portrait, and rasterising sprites at their first use.
void portraits();

/// The screens in a crowded world, drawn without a graphics card, and whether memory stays flat
/// while they are opened and closed.
void screens();

}  // namespace annals::bench
