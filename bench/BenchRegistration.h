// The groups of benchmarks of the board program, registered by its main in this order.
#pragma once

/// GetAvailablePair against the literal and breadth-first loops on every board kind.
void RegisterPairSearchBenchmarks();
/// GetWayBetweenTwoCell on typical pairs.
void RegisterPathBenchmarks();
/// Every strategy's DoPair, and the reshuffle of stuck boards.
void RegisterMoveBenchmarks();
