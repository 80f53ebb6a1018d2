// Finding a block module's method table in its loaded images, and trusting it, without running any of its code.
//
// dlsym would do the lookup, but it may run code of the image (an IFUNC
// resolver); so the image's own dynamic symbol table is searched here, with
// its GNU or SysV hash table. Nothing is read from an image before it is
// known to lie in one of its readable loaded segments: what the image says
// about itself may be anything.
#include "block_tables.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "module.h"
#include "process.h"

namespace sfun_host {

namespace {

const char *const NOT_A_BLOCK = "not a block module";
const char *const OTHER_DRIVER = "its module was built for another driver";

// What a table's first fields must hold before the rest may be read.
struct TableHead {
  char tag[16];
  uint32_t version, tableSize, simStructSize, maxPorts;
  char sources[32];
};
static_assert(offsetof(SfunMethods, find) >= sizeof(TableHead), "the head comes first");

// One loaded image, as the dynamic linker reports it.
class Image {
 public:
  explicit Image(const dl_phdr_info *info) : base_(info->dlpi_addr) {
    for (int i = 0; i < info->dlpi_phnum; i++) {
      const ElfW(Phdr) &ph = info->dlpi_phdr[i];
      if (ph.p_type == PT_LOAD && (ph.p_flags & PF_R) && nRanges_ < MAX_RANGES) {
        lo_[nRanges_] = base_ + ph.p_vaddr;
        hi_[nRanges_] = lo_[nRanges_] + ph.p_memsz;
        nRanges_++;
      } else if (ph.p_type == PT_DYNAMIC) {
        dynamic_ = base_ + ph.p_vaddr;
        dynamicBytes_ = ph.p_memsz;
      }
    }
  }

  // Whether [p, p + len) lies wholly in one readable loaded segment.
  bool readable(uintptr_t p, size_t len) const {
    for (int i = 0; i < nRanges_; i++)
      if (p >= lo_[i] && p < hi_[i] && len <= hi_[i] - p) return true;
    return false;
  }

  // A dynamic entry's address: the dynamic linker may have relocated it
  // in place already, or not.
  uintptr_t address(ElfW(Addr) v) const { return readable(v, 1) ? v : base_ + v; }

  uintptr_t base() const { return base_; }
  uintptr_t dynamic() const { return dynamic_; }
  size_t dynamicBytes() const { return dynamicBytes_; }

 private:
  static const int MAX_RANGES = 16;
  uintptr_t base_;
  uintptr_t lo_[MAX_RANGES] = {}, hi_[MAX_RANGES] = {};
  int nRanges_ = 0;
  uintptr_t dynamic_ = 0;
  size_t dynamicBytes_ = 0;
};

uint32_t gnuHash(const char *s) {
  uint32_t h = 5381;
  for (; *s; s++) h = h * 33 + static_cast<unsigned char>(*s);
  return h;
}

uint32_t sysvHash(const char *s) {
  uint32_t h = 0;
  for (; *s; s++) {
    h = (h << 4) + static_cast<unsigned char>(*s);
    uint32_t g = h & 0xf0000000u;
    if (g) h ^= g >> 24;
    h &= ~g;
  }
  return h;
}

// An image's dynamic symbol table and its hash tables.
class Symbols {
 public:
  explicit Symbols(const Image &image) : image_(image) {
    uintptr_t d = image.dynamic();
    size_t n = image.dynamicBytes() / sizeof(ElfW(Dyn));
    if (!d) return;
    for (size_t i = 0; i < n; i++) {
      ElfW(Dyn) e;
      if (!read(d + i * sizeof e, &e)) return;
      if (e.d_tag == DT_NULL) break;
      switch (e.d_tag) {
        case DT_SYMTAB: symtab_ = image.address(e.d_un.d_ptr); break;
        case DT_STRTAB: strtab_ = image.address(e.d_un.d_ptr); break;
        case DT_STRSZ: strsz_ = e.d_un.d_val; break;
        case DT_SYMENT: syment_ = e.d_un.d_val; break;
        case DT_GNU_HASH: gnuHash_ = image.address(e.d_un.d_ptr); break;
        case DT_HASH: sysvHash_ = image.address(e.d_un.d_ptr); break;
        default: break;
      }
    }
  }

  // The defined symbol of that name; false when there is none.
  bool find(const char *name, ElfW(Sym) *out) const {
    if (!symtab_ || !strtab_ || syment_ != sizeof(ElfW(Sym))) return false;
    if (gnuHash_) return findGnu(name, out);
    if (sysvHash_) return findSysv(name, out);
    return false;
  }

 private:
  template <typename T>
  bool read(uintptr_t p, T *out) const {
    if (!image_.readable(p, sizeof(T))) return false;
    std::memcpy(out, reinterpret_cast<const void *>(p), sizeof(T));
    return true;
  }

  bool symbol(uint32_t index, ElfW(Sym) *out) const {
    return read(symtab_ + static_cast<uintptr_t>(index) * sizeof(ElfW(Sym)), out);
  }

  // Whether the string at st_name of the string table is `name`.
  bool named(const ElfW(Sym) &s, const char *name) const {
    size_t len = std::strlen(name) + 1;
    if (s.st_name >= strsz_ || len > strsz_ - s.st_name) return false;
    uintptr_t p = strtab_ + s.st_name;
    return image_.readable(p, len) && std::memcmp(reinterpret_cast<const void *>(p), name, len) == 0;
  }

  bool defined(const ElfW(Sym) &s) const { return s.st_shndx != SHN_UNDEF; }

  bool findGnu(const char *name, ElfW(Sym) *out) const {
    uint32_t head[4];  // buckets, first hashed symbol, bloom words, bloom shift
    if (!read(gnuHash_, &head)) return false;
    uint32_t nbuckets = head[0], symoffset = head[1], bloomWords = head[2], shift = head[3];
    // A shift as wide as the hash is no table a linker writes.
    if (nbuckets == 0 || bloomWords == 0 || shift >= 32) return false;
    const unsigned bits = sizeof(ElfW(Addr)) * 8;
    uint32_t h = gnuHash(name);
    uintptr_t bloom = gnuHash_ + sizeof head;
    ElfW(Addr) word;
    if (!read(bloom + ((h / bits) % bloomWords) * sizeof word, &word)) return false;
    ElfW(Addr) mask = (static_cast<ElfW(Addr)>(1) << (h % bits)) | (static_cast<ElfW(Addr)>(1) << ((h >> shift) % bits));
    if ((word & mask) != mask) return false;
    uintptr_t buckets = bloom + static_cast<uintptr_t>(bloomWords) * sizeof word;
    uintptr_t chain = buckets + static_cast<uintptr_t>(nbuckets) * sizeof(uint32_t);
    uint32_t index;
    if (!read(buckets + (h % nbuckets) * sizeof index, &index) || index < symoffset) return false;
    // Each step reads the next chain entry; a chain ends with its low bit set.
    for (;; index++) {
      uint32_t ch;
      if (!read(chain + static_cast<uintptr_t>(index - symoffset) * sizeof ch, &ch)) return false;
      ElfW(Sym) s;
      if ((ch | 1) == (h | 1) && symbol(index, &s) && named(s, name) && defined(s)) {
        *out = s;
        return true;
      }
      if (ch & 1) return false;
      if (index == UINT32_MAX) return false;
    }
  }

  bool findSysv(const char *name, ElfW(Sym) *out) const {
    uint32_t head[2];  // buckets, chain entries
    if (!read(sysvHash_, &head)) return false;
    uint32_t nbucket = head[0], nchain = head[1];
    if (nbucket == 0) return false;
    uintptr_t buckets = sysvHash_ + sizeof head;
    uintptr_t chain = buckets + static_cast<uintptr_t>(nbucket) * sizeof(uint32_t);
    uint32_t index;
    if (!read(buckets + (sysvHash(name) % nbucket) * sizeof index, &index)) return false;
    // A chain longer than the table has a loop in it.
    for (uint32_t steps = 0; index != STN_UNDEF && index < nchain && steps < nchain; steps++) {
      ElfW(Sym) s;
      if (symbol(index, &s) && named(s, name) && defined(s)) {
        *out = s;
        return true;
      }
      if (!read(chain + static_cast<uintptr_t>(index) * sizeof index, &index)) return false;
    }
    return false;
  }

  const Image &image_;
  uintptr_t symtab_ = 0, strtab_ = 0, gnuHash_ = 0, sysvHash_ = 0;
  size_t strsz_ = 0, syment_ = 0;
};

enum Verdict { NO_TABLE = 0, FOR_OTHER_DRIVER = 1, USABLE = 2 };

// What the image exports as the table, and where.
Verdict judge(const Image &image, const SfunMethods **table) {
  ElfW(Sym) s;
  if (!Symbols(image).find(SFUN_METHODS_SYMBOL, &s)) return NO_TABLE;
  // Binding and type pack alike in both classes.
  int bind = ELF64_ST_BIND(s.st_info);
  if (ELF64_ST_TYPE(s.st_info) != STT_OBJECT || (bind != STB_GLOBAL && bind != STB_WEAK) || s.st_shndx == SHN_ABS)
    return NO_TABLE;
  uintptr_t p = image.base() + s.st_value;
  if (p % alignof(SfunMethods) != 0 || s.st_size < sizeof(TableHead) || !image.readable(p, s.st_size))
    return NO_TABLE;
  TableHead head;
  std::memcpy(&head, reinterpret_cast<const void *>(p), sizeof head);
  if (std::memcmp(head.tag, SFUN_METHODS_TAG, sizeof head.tag) != 0) return NO_TABLE;
  char sources[sizeof head.sources] = BRANNIC_SOURCES_ID;
  if (s.st_size != sizeof(SfunMethods) || head.version != SFUN_METHODS_VERSION ||
      head.tableSize != sizeof(SfunMethods) || head.simStructSize != sizeof(SimStruct) ||
      head.maxPorts != BRANNIC_MAX_PORTS || std::memcmp(head.sources, sources, sizeof sources) != 0)
    return FOR_OTHER_DRIVER;
  const SfunMethods *t = reinterpret_cast<const SfunMethods *>(p);
  // A method that is not there would be called all the same.
  if (!t->find || !t->zeroCrossings || !t->outputs || !t->terminate || !t->call) return NO_TABLE;
  *table = t;
  return USABLE;
}

struct Search {
  std::string file;
  std::vector<FoundTable> *found;
  Verdict best;
};

const char *baseName(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

int searchImage(struct dl_phdr_info *info, size_t, void *data) {
  Search *s = static_cast<Search *>(data);
  const char *name = info->dlpi_name ? info->dlpi_name : "";
  if (s->file != baseName(name)) return 0;
  const SfunMethods *table = nullptr;
  Verdict v = judge(Image(info), &table);
  if (v > s->best) s->best = v;
  if (v == USABLE) s->found->push_back(FoundTable{name, table});
  return 0;
}

struct Match {
  uintptr_t base;
  const void *p;
  bool contains;
};

// Whether the image at `base` is loaded, still containing p in a readable segment.
int matchImage(struct dl_phdr_info *info, size_t, void *data) {
  Match *m = static_cast<Match *>(data);
  if (info->dlpi_addr != m->base) return 0;
  m->contains = Image(info).readable(reinterpret_cast<uintptr_t>(m->p), sizeof(SfunMethods));
  return 1;
}

}  // namespace

std::string findTables(const std::string &module, std::vector<FoundTable> *found) {
  found->clear();
  Search s{module + ".mex", found, NO_TABLE};
  dl_iterate_phdr(searchImage, &s);
  if (s.best == USABLE) return "";
  return s.best == FOR_OTHER_DRIVER ? OTHER_DRIVER : NOT_A_BLOCK;
}

void *referenceTableImage(const FoundTable &t) {
  void *ref = referenceImage(t.path.c_str());
  if (!ref) return nullptr;
  struct link_map *map = nullptr;
  Match m{0, t.methods, false};
  if (dlinfo(ref, RTLD_DI_LINKMAP, &map) == 0 && map) {
    m.base = map->l_addr;
    dl_iterate_phdr(matchImage, &m);
  }
  if (!m.contains) {
    dropImageReference(ref);
    return nullptr;
  }
  return ref;
}

const FoundTable *ownerAmong(const std::vector<FoundTable> &found, double handle) {
  const void *owner = brannic_block_owner(handle);
  if (!owner) return nullptr;
  for (const FoundTable &t : found)
    if (t.methods == owner && t.methods->find(handle)) return &t;
  return nullptr;
}

const SfunMethods *ownerTable(const std::string &module, double handle, void **ref) {
  *ref = nullptr;
  std::vector<FoundTable> found;
  if (!findTables(module, &found).empty()) return nullptr;
  const FoundTable *t = ownerAmong(found, handle);
  if (!t) return nullptr;
  *ref = referenceTableImage(*t);
  return *ref ? t->methods : nullptr;
}

}  // namespace sfun_host
