// The one source of a library that has no sources of its own (a library needs one).
