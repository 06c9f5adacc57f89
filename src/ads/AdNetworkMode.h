// How the simulated ad network answers: with ads, with nothing at all, or with failures.
#pragma once

/// Sim fills every load after the network's latency; Fail answers every load with a
/// failure after the same latency; Off never loads or shows anything.
enum class AdNetworkMode { Sim, Off, Fail };
