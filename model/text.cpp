/*
 * Formats in two vsnprintf passes, one to measure and one to write.
 */
#include "text.h"

#include <cstdio>

std::string formatTextV(const char *fmt, va_list ap) {
  va_list again;
  // The measuring pass uses up ap, so the writing pass needs its own copy.
  va_copy(again, ap);
  int len = vsnprintf(nullptr, 0, fmt, ap);
  std::string out;
  if (len > 0) {
    out.resize(static_cast<size_t>(len));
    vsnprintf(&out[0], out.size() + 1, fmt, again);
  }
  va_end(again);
  return out;
}

std::string formatText(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string out = formatTextV(fmt, ap);
  va_end(ap);
  return out;
}
