// Precompiled headers of the benchmarks over the persistence, built once and reused by each.
