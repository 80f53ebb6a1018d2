// Removing a global that holds a record's address.
#ifndef BRANNIC_MODEL_PUBLISH_H
#define BRANNIC_MODEL_PUBLISH_H

// Clears the global `name`, which holds the address of `record`, through
// Octave's "clear" (callout.h). The record is freed next whatever user code
// makes of that call: when "clear" fails, or returns with the variable
// still holding that address (a function of the user's in its place,
// Octave's recursion limit), the variable is left holding no address.
void removeGlobal(const char *name, const void *record);

#endif
