// Precompiled GoogleTest headers are built once and reused by every test.
