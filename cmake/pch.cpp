// Carrier of the shared precompiled headers; compiles to nothing.
