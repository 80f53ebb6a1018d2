// Texts formatted printf-style into a string as long as the text.
#ifndef BRANNIC_MODEL_TEXT_H
#define BRANNIC_MODEL_TEXT_H

#include <cstdarg>
#include <string>

// Throws std::bad_alloc when the room cannot be had.
std::string formatText(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formatTextV(const char *fmt, va_list ap);

#endif
