// Keeps a module's code in the process while something needs it.
#ifndef BRANNIC_MODEL_MODULE_H
#define BRANNIC_MODEL_MODULE_H

// Records made by a module run their virtual operations in its code, and a
// driver may hold its method table, so user code that unlocks and clears a
// module must not take that code away.

// Keeps the calling module's image for good: the host may forget the module,
// but loading it again finds the same code and the same module state. False
// when the image could not be found.
bool pinModule();

// Another reference to the calling module's image, which keeps it mapped
// until it is given back; NULL when none could be had.
void *holdModuleImage();

// Gives such a reference back. The caller's own code must then still be
// mapped through another reference (the host's, while it runs the module).
void releaseModuleImage(void *ref);

#endif
