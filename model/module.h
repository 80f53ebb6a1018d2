// What keeps a module's code in the process.
//
// One mechanism: a reference to the module's image, taken from the dynamic
// linker for an image that is already loaded (which runs none of its code).
// While one is held the image stays mapped whatever user code does to the
// module (munlock, clear, clear mex, clear all): Octave may forget the
// module, and when it loads it again it finds the same image, code and
// state. References are held
//   - by a block module while it has live instances (sfun_glue.h);
//   - by the block driver for each module whose methods a run calls;
//   - for good by a module whose records other modules destroy (a command
//     that made one, the stand-in kernel) or whose state must outlive any
//     clear (the block host).
// Octave's own lock (mexLock) is not used: user code can undo it.
#ifndef BRANNIC_MODEL_MODULE_H
#define BRANNIC_MODEL_MODULE_H

// A reference to the loaded image at `path`; NULL when none is loaded there.
void *referenceImage(const char *path);

// A reference to the calling module's own image; NULL when it cannot be had.
void *referenceOwnImage();

// Gives a reference back (NULL is ignored). The code that runs on must lie
// in an image still referenced otherwise (the host's, while it runs the
// module).
void dropImageReference(void *ref);

// Keeps the calling module's image for good; false when it cannot be had.
bool keepImageForGood();

#endif
