// A library that publishes no classes.
extern "C" int ComTestNoEntryValue() { return 1; }
