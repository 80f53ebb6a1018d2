// Taking a record's address out of a global, and removing the global.
#ifndef BRANNIC_MODEL_PUBLISH_H
#define BRANNIC_MODEL_PUBLISH_H

// Leaves the global `name` holding no address when it holds that of
// `record`; no user code runs. Done before the record is freed, so that
// nothing reaches it through the global whatever comes after.
void withdrawAddress(const char *name, const void *record);

// Removes the global through Octave's "clear" (callout.h), whose errors are
// dropped. That runs user code (a function of the user's in its place), so
// it comes last, when nothing is left to free: an interrupt raised there
// goes on to the host. The global's value is held (value.h: holdGlobal), so
// that no delete method of the user's runs inside the clear.
void removeGlobal(const char *name);

#endif
