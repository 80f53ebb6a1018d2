// fake_table: TEST TOOL ONLY, not part of the system. Modules that export a
// method table the block driver must refuse, one fault per module, chosen
// by a define:
//
//   FAKE_TAG         a wrong tag               FAKE_BIG         a symbol larger than a table
//   FAKE_VERSION     a wrong version           FAKE_SMALL       a symbol smaller than a table's head
//   FAKE_SIMSTRUCT   a wrong SimStruct size    FAKE_FUNCTION    a function of the table's name
//   FAKE_TABLESIZE   a wrong table size        FAKE_MISALIGNED  a table at a misaligned address
//   FAKE_PORTS       a wrong port limit        FAKE_OUTSIDE     a symbol beyond the image
//   FAKE_SOURCES     other sources' table      FAKE_NULL        a method that is not there
//   FAKE_SHIFT       a good table whose image's GNU hash header the build
//                    then gives a shift of 40 (fake_shift.sh)
//
// They are loaded without being called (load_image), and none of their code
// may ever run: each function aborts.
#include <cstdint>
#include <cstdlib>

#include "sfun_methods.h"

namespace {

SimStruct *noFind(double) { abort(); }
const char *noStep(SimStruct *, double) { abort(); }
const char *noEnd(SimStruct *) { abort(); }
const char *noCall(int, mxArray **, int, const mxArray **) { abort(); }

constexpr SfunMethods table() {
  SfunMethods t = {SFUN_METHODS_TAG, SFUN_METHODS_VERSION, sizeof(SfunMethods), sizeof(SimStruct),
                   BRANNIC_MAX_PORTS, BRANNIC_SOURCES_ID, noFind, noStep, noStep, noEnd, noCall};
#if defined(FAKE_TAG)
  t.tag[0] = 'x';
#elif defined(FAKE_VERSION)
  t.version += 1;
#elif defined(FAKE_SIMSTRUCT)
  t.simStructSize += 8;
#elif defined(FAKE_TABLESIZE)
  t.tableSize -= 8;
#elif defined(FAKE_PORTS)
  t.maxPorts += 1;
#elif defined(FAKE_SOURCES)
  t.sources[0] = t.sources[0] == 'x' ? 'y' : 'x';
#elif defined(FAKE_NULL)
  t.outputs = nullptr;
#endif
  return t;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void mexFunction(int, mxArray **, int, const mxArray **) {
  abort();
}

#if defined(FAKE_FUNCTION)
extern "C" __attribute__((visibility("default"))) void brannic_block_methods() { abort(); }
#elif defined(FAKE_BIG)
struct Bigger {
  SfunMethods t;
  char more[8];
};
extern "C" __attribute__((visibility("default"))) const Bigger brannic_block_methods = {table(), {}};
#elif defined(FAKE_SMALL)
extern "C" __attribute__((visibility("default"))) const uint64_t brannic_block_methods = 0;
#elif defined(FAKE_MISALIGNED) || defined(FAKE_OUTSIDE)
// The symbol is set by hand, off a good table: one byte past an aligned
// start, or far past the end of the image.
static_assert(sizeof(SfunMethods) == 104, "the .size below");
struct __attribute__((packed)) Shifted {
  char pad;
  SfunMethods t;
};
extern "C" __attribute__((used, aligned(16))) const Shifted brannic_fake_holder = {0, table()};
#if defined(FAKE_MISALIGNED)
asm(".globl brannic_block_methods\n.type brannic_block_methods, @object\n.size brannic_block_methods, 104\n"
    ".set brannic_block_methods, brannic_fake_holder + 1\n");
#else
asm(".globl brannic_block_methods\n.type brannic_block_methods, @object\n.size brannic_block_methods, 104\n"
    ".set brannic_block_methods, brannic_fake_holder + 0x10000000\n");
#endif
#else
extern "C" __attribute__((visibility("default"))) const SfunMethods brannic_block_methods = table();
#endif
